// The text of a time-scale label (see scalelbl.h).
#include "scalelbl.h"

#include <cstring>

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
    case 3:
      if (s.WeekNum) {
        // A week numbered rather than dated keeps its week-label style in
        // the bytes of the date style.
        WeekLblStl week;
        static_assert(sizeof week <= sizeof s.Date, "the week style lies over the date style");
        memcpy(&week, &s.Date, sizeof week);
        Date_Week_Label(Date_Week_Number(aStart.mDay, aRpt ? aRpt->SRpt_Get_WeekStart() : 1), aStart.mDay, week, aOut);
      } else {
        DateStl_Format_Date(aStart.mDay + (aRpt && aRpt->WeekNaming == 2 ? 6 : 0), s.Date, aOut);
      }
      break;
    case 5: Date_Quarter_Label(static_cast<int16_t>((month - 1) / 3 + 1), s.Quarter, aOut); break;
    case 7: Date_FiscalQuarter_Label(static_cast<int16_t>((month - start + 12) % 12 / 3 + 1), s.Quarter, aOut); break;
    case 8: Date_FiscalYear_Label(start > 1 && month >= start ? year + 1 : year, s.FYear, aOut); break;
    default: DateStl_Format_Date(aStart.mDay, s.Date, aOut); break;
  }
}

namespace {

// Lowers one date part, in turn from *aNext; false when only one part of
// kind 1 is left.
bool Lower_Date(DateStl *aStl, int *aNext) {
  uint8_t *parts[4] = {&aStl->mYear, &aStl->mDay, &aStl->mMonth, &aStl->mWeekday};
  int shown = 0;
  for (uint8_t *p : parts) shown += *p > 0;
  for (int k = 0; k < 4; ++k) {
    uint8_t *p = parts[(*aNext + k) % 4];
    if (*p == 0 || (*p == 1 && shown <= 1)) continue;
    // Years of kind 3 and more show the full year as kind 2 does.
    *p = static_cast<uint8_t>(p == &aStl->mYear && *p > 2 ? 1 : *p - 1);
    *aNext = (*aNext + k + 1) % 4;
    return true;
  }
  return false;
}

int32_t Uni_Len(const UniChar *aText) {
  int32_t n = 0;
  while (n < ScaleLine_Text_Cap && aText[n]) ++n;
  return n;
}

bool Shorten(ScaleLine *aLine, int *aNext) {
  LabelStl &s = aLine->Label;
  if (aLine->Custom) {
    int32_t p = Uni_Len(s.PrefixText), q = Uni_Len(s.SuffixText);
    if (!p && !q) return false;
    (q >= p ? s.SuffixText : s.PrefixText)[0] = 0;
    return true;
  }
  switch (aLine->Units) {
    case 1:
      if (s.Time.mMinsKind) {
        s.Time.mMinsKind = 0;
        return true;
      }
      if (s.Time.mText[TStl_MorningStr][0] || s.Time.mText[TStl_AfterNoonStr][0]) {
        s.Time.mText[TStl_MorningStr][0] = s.Time.mText[TStl_AfterNoonStr][0] = 0;
        return true;
      }
      return false;
    case 5:
      if (s.Quarter.mPrefix > 0) {
        --s.Quarter.mPrefix;
        return true;
      }
      if (s.Quarter.mNumStyle > 1) {
        --s.Quarter.mNumStyle;
        return true;
      }
      return false;
    case 2: case 4: case 6: return Lower_Date(&s.Date, aNext);
    case 3: return !s.WeekNum && Lower_Date(&s.Date, aNext);
    default: return false;
  }
}

// A numbered week tries its style with a lower number style, one kind at a
// time down to 1; then the prefix one kind shorter, and the year one kind
// shorter, each from the style as it was. The first that fits is kept; when
// none does, the last tried.
bool Week_Num_Fits(ScaleLine *aLine, int32_t aWth, LabelMsrProc aMsr, void *aArg) {
  WeekLblStl was;
  memcpy(&was, &aLine->Label.Date, sizeof was);
  WeekLblStl tries[16];
  int n = 0;
  tries[n++] = was;
  for (int16_t k = static_cast<int16_t>(was.mNumStyle - 1); k >= 1 && n < 14; --k) {
    tries[n] = was;
    tries[n++].mNumStyle = k;
  }
  if (was.mPrefix >= 1) {
    tries[n] = was;
    --tries[n++].mPrefix;
  }
  if (was.mYearKind >= 2) {
    tries[n] = was;
    --tries[n++].mYearKind;
  }
  const int32_t day = Date_MDY_To_DayNum(9, 24, 1980);
  for (int i = 0; i < n; ++i) {
    memcpy(&aLine->Label.Date, &tries[i], sizeof tries[i]);
    cStr text;
    Date_Week_Label(50, day, tries[i], &text);
    if (aMsr(text, aArg) < aWth) return true;
  }
  return false;
}

}  // namespace

bool ScaleLine_Label_Fits(ScaleLine *aLine, int32_t aWth, LabelMsrProc aMsr, void *aArg) {
  if (!aLine->Custom && (aLine->Units == 7 || aLine->Units == 8)) return true;
  if (!aLine->Custom && aLine->Units == 3 && aLine->Label.WeekNum) return Week_Num_Fits(aLine, aWth, aMsr, aArg);
  DateTime sample = {Date_MDY_To_DayNum(9, 24, 1980), 12 * 60};
  LabelStl keep = aLine->Label;
  // The sample number of a custom label is 88 whatever its numbering.
  aLine->Label.StartNum = 88;
  aLine->Label.StepNum = 0;
  int next = 0;
  for (int step = 0; step < 64; ++step) {
    cStr text;
    if (aLine->Units == 5 && !aLine->Custom)
      Date_Quarter_Label(4, aLine->Label.Quarter, &text);
    else
      ScaleLine_Format_Label(nullptr, *aLine, sample, 1, &text);
    if (aMsr(text, aArg) < aWth) break;
    if (!Shorten(aLine, &next)) {
      aLine->Label.StartNum = keep.StartNum;
      aLine->Label.StepNum = keep.StepNum;
      return false;
    }
  }
  aLine->Label.StartNum = keep.StartNum;
  aLine->Label.StepNum = keep.StepNum;
  return true;
}
