// Pixel scroll bars.
#include "bsbar.h"

#include "bug.h"
#include "wnd.h"

cBSBar *BSBar_New(cBSBar *aObj, const Rect &aContRect, cWnd *aOwner, const Rect &aPlace, int16_t aOrient,
                  int16_t aCreateFlags, int16_t aArrowStep, int16_t aPageStep) {
  if (!SBar_New(aObj, aContRect, aOwner, aPlace, aOrient, aCreateFlags)) return nullptr;
  aObj->mSmallStep = aArrowStep;
  aObj->mBigStep = aPageStep;
  return aObj;
}

void cBSBar::SBar_Calc_Thumb() {
  mThumbExt = BSBar_Thumb_Extent(SBar_Length(mBarRect, mOrient), SBar_Width(), mMin, mMax, mViewSize,
                                 mContentSize, (mFlags & SBarFlag_Proportional) != 0);
}

int32_t cBSBar::BSBar_Page_Step() const { return mBigStep == NilShort ? mViewSize : mBigStep; }

void cBSBar::BSBar_Scroll_Contents(int32_t aPixels) { Bug_Str_Long("BSBar_Scroll_Contents - NumBits", aPixels); }

bool cBSBar::BSBar_Clamp_Delta(int32_t *aDelta) const {
  return ::BSBar_Clamp_Delta(aDelta, mPos, mRange, mEvenSteps != 0);
}

int32_t cBSBar::BSBar_Scroll_By(int32_t aDelta, bool aMoveThumb) {
  int32_t d = aDelta;
  if (!BSBar_Clamp_Delta(&d)) return 0;
  if (SBar_Owner_Port()) mOwner->Wnd_Draw_Update();
  BSBar_Scroll_Contents(d);
  Rect exposed[2];
  SBar_Scroll_Pixels(-d, exposed);
  if (aMoveThumb) {
    mPos += d;
    SBar_Set_Value(mPos, true);
  }
  SBar_Update_Exposed(exposed);
  return d;
}

void cBSBar::SBar_Track_To(int32_t aValue) {
  int64_t v = aValue;
  if (mEvenSteps && (v & 1)) v += v < 0 ? -1 : 1;
  const int64_t d = v - mPos;
  BSBar_Scroll_By(int32_t(d > INT32_MAX ? INT32_MAX : d < INT32_MIN ? INT32_MIN : d), true);
}

void cBSBar::BSBar_Set_Sizes(int32_t aViewSize, int32_t aContentSize) {
  if (aViewSize == mViewSize && aContentSize == mContentSize) return;
  mViewSize = aViewSize;
  mContentSize = aContentSize;
  mRange = BSBar_Calc_Range(aViewSize, aContentSize, mEvenSteps != 0);
  if (mPos > mRange) {
    // The caller redraws: no pixels are scrolled.
    BSBar_Scroll_Contents(mRange - mPos);
    mPos = mRange;
  }
  SBar_Set_Max(mRange, true);
  if (mRange != 0) SBar_Set_Value(mPos, true);
}
