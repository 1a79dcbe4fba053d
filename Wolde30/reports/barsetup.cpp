// Bar Setup's typed entries: part sizes and the outline width.
#include "barsetup.h"

#include <cmath>

#include "numfmt.h"

namespace {

bool Is_Blank(const cStr *aText) {
  for (int32_t i = 0; aText && i < aText->mLen; ++i)
    if (aText->Str_Get_Char(i) != ' ' && aText->Str_Get_Char(i) != '\t') return false;
  return true;
}

BarSetupEntry Parse(const cStr *aText, double aScale, int16_t *aOut) {
  if (Is_Blank(aText)) {
    *aOut = 0;
    return BarSetup_Stored;
  }
  double v = 0;
  if (!NumFmt_Parse_Num(aText, &v) || std::isnan(v)) return BarSetup_NotNum;
  double scaled = std::trunc(v * aScale + (v >= 0 ? 1e-9 : -1e-9));
  if (scaled < 0 || scaled > INT16_MAX) return BarSetup_Invalid;
  *aOut = static_cast<int16_t>(scaled);
  return BarSetup_Stored;
}

}  // namespace

BarSetupEntry BarSetup_Parse_Size(const cStr *aText, int16_t *aOut) { return Parse(aText, 1, aOut); }

BarSetupEntry BarSetup_Parse_Outline(const cStr *aText, int16_t *aHundredths) {
  return Parse(aText, 100, aHundredths);
}

void BarSetup_Format_Outline(int16_t aHundredths, cStr *aOut) {
  NumFmt fmt;
  NumFmt_Init_Dflt(&fmt, 2);
  NumFmt_Format_Num(aHundredths / 100.0, fmt, true, aOut);
}

namespace {

cStr *Own_Copy(const cStr *aText) {
  if (!aText) return nullptr;
  cStr *s = new cStr;
  if (s) s->Str_Set(aText);
  return s;
}

}  // namespace

bool cBarSetup::BarSetup_Open(GrBarLineTL *aList, int32_t aLine, DateTime aNow) {
  GrBarEntry *e = aList ? aList->GrBarLineTL_Entry(aLine) : nullptr;
  if (!e) return false;
  GrBarLine_Free_Labels(&mLine);
  mList = aList;
  mLineNum = aLine;
  mNow = aNow;
  mLine = e->Line;
  mLine.Start.LabelText = Own_Copy(e->Line.Start.LabelText);
  mLine.Finish.LabelText = Own_Copy(e->Line.Finish.LabelText);
  mLooks = e->Looks;
  mStartShape = e->Line.StartShape;
  mFinishShape = e->Line.FinishShape;
  return true;
}

bool cBarSetup::BarSetup_Cell_Selectable(int16_t aRow, int16_t aWhich) const {
  const GrBarPoint &p = aWhich == GrBar_Finish ? mLine.Finish : mLine.Start;
  return aRow == BarComp_Date || p.DateFile != 0;
}

bool cBarSetup::BarSetup_Part_Selectable(int16_t aPart) const {
  bool start = mLine.Start.DateFile != 0, finish = mLine.Finish.DateFile != 0;
  if (aPart == BarPart_Start) return start;
  if (aPart == BarPart_Finish) return finish;
  return start && finish;
}

void cBarSetup::BarSetup_Clear_End(int16_t aWhich) {
  GrBarPoint *p = GrBarLine_Get_Point(&mLine, aWhich);
  if (p) p->DateFile = p->DateFld = 0;
}

bool cBarSetup::BarSetup_Apply(int16_t *aCode) {
  *aCode = 0;
  if (!mList || !mList->GrBarLineTL_Entry(mLineNum)) return false;
  if (!GrBarLine_VDate(&mLine, true, aCode)) return false;
  mList->GrBarLineTL_Set_Line(mLineNum, mLine);
  mList->GrBarLineTL_Set_Look(mLineNum, mLooks, mStartShape, mFinishShape);
  return true;
}
