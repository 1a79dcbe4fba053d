#include "formpalcpan.h"

ErrCd cFormPalCPan::CPan_Load_Res(int16_t aResID) {
  ErrCd err = cCPan::CPan_Load_Res(aResID);
  if (!err) mDefSize = Pt{int16_t(mRect.right - mRect.left), int16_t(mRect.bottom - mRect.top)};
  return err;
}

Rect *cFormPalCPan::Util_Fit_Rect(Rect *aOut, intptr_t aOffer, intptr_t, intptr_t, intptr_t, intptr_t) {
  const Rect o = *reinterpret_cast<const Rect *>(aOffer);
  *aOut = Rect{o.left, o.top, int16_t(o.left + mDefSize.x), int16_t(o.top + mDefSize.y)};
  return aOut;
}

void cFormPalCPan::Util_Set_Rect(const Rect &aRect, int16_t, bool aInval) { cCPan::Util_Set_Rect(aRect, 1, aInval); }
