// Line scroll bars.
#include "linesbar.h"

#include "wnd.h"

cLineSBar *LineSBar_New(cLineSBar *aObj, const Rect &aContRect, cWnd *aOwner, const Rect &aPlace,
                        int16_t aOrient, int16_t aCreateFlags, int16_t aPixelsPerLine, int16_t aLinesPerPage) {
  if (!SBar_New(aObj, aContRect, aOwner, aPlace, aOrient, aCreateFlags)) return nullptr;
  aObj->mSmallStep = aPixelsPerLine;
  aObj->mBigStep = aLinesPerPage;
  aObj->mMax = aObj->mMin = aObj->mValue = 1;
  aObj->SBar_Calc_Thumb();
  return aObj;
}

void cLineSBar::SBar_Calc_Thumb() {
  mThumbExt = LineSBar_Thumb_Extent(SBar_Length(mBarRect, mOrient), SBar_Width(), mMin, mMax, mSmallStep,
                                    (mFlags & SBarFlag_Proportional) != 0);
}

void cLineSBar::SBar_Page_Up() {
  LineSBar_Will_Page(-1);
  LineSBar_Scroll_To(int64_t(mValue) - mMin > mBigStep ? mValue - mBigStep : mMin);
}

void cLineSBar::SBar_Page_Down() {
  LineSBar_Will_Page(1);
  LineSBar_Scroll_To(int64_t(mMax) - mValue > mBigStep ? mValue + mBigStep : mMax);
}

int32_t cLineSBar::LineSBar_Scroll_To(int32_t aLine) {
  const int32_t line = aLine < mMin ? mMin : aLine > mMax ? mMax : aLine;
  if (line == mValue) return 0;
  const int32_t lines = line - mValue;
  const int32_t p = -LineSBar_Lines_To_Pixels(lines);
  if (SBar_Owner_Port()) mOwner->Wnd_Draw_Update();
  LineSBar_Scroll_Contents(lines, p);
  Rect exposed[2];
  SBar_Scroll_Pixels(p, exposed);
  SBar_Owner_Port();
  SBar_Set_Value(line, true);
  SBar_Update_Exposed(exposed);
  return p;
}
