// The text of a time-scale label (see scalelbl.h).
#include "scalelbl.h"

#include "scaleitr.h"
#include "scaleln.h"
#include "srpt.h"

void ScaleLine_Format_Label(const cSRpt *aRpt, const ScaleLine &aLine, const DateTime &aStart, int32_t aIndex,
                            cStr *aOut) {
  aOut->Str_Set_CStr("");
  const LabelStl &s = aLine.Label;
  if (aLine.Custom) {
    cStr pre, suf;
    pre.Str_Set_WStr(s.PrefixText);
    suf.Str_Set_WStr(s.SuffixText);
    aOut->Str_Set(&pre);
    aOut->Str_Append_Long(ScaleLine_Custom_Num(s, aIndex));
    aOut->Str_Append(&suf);
    return;
  }
  if (aStart.mDay == NilLong) return;
  int16_t month = 1, dom = 1;
  int32_t year = 0;
  Date_DayNum_To_MDY(aStart.mDay, &month, &dom, &year);
  int16_t start = s.StartMonth >= 1 && s.StartMonth <= 12 ? s.StartMonth : 1;
  switch (aLine.Units) {
    case 1: TimeStl_Format_Time(aStart.mMins, s.Time, aOut); break;
    case 3: DateStl_Format_Date(aStart.mDay + (aRpt && aRpt->WeekNaming == 2 ? 6 : 0), s.Date, aOut); break;
    case 5: Date_Quarter_Label(static_cast<int16_t>((month - 1) / 3 + 1), s.Quarter, aOut); break;
    case 7: Date_FiscalQuarter_Label(static_cast<int16_t>((month - start + 12) % 12 / 3 + 1), s.Quarter, aOut); break;
    case 8: Date_FiscalYear_Label(start > 1 && month >= start ? year + 1 : year, s.FYear, aOut); break;
    default: DateStl_Format_Date(aStart.mDay, s.Date, aOut); break;
  }
}
