// Zoom, scroll and fitted-display arithmetic.
#include "imgview.h"

#include "imgcodec.h"

namespace {

int64_t At_Least_1(int64_t v) { return v < 1 ? 1 : v; }

int32_t Clamp64(int64_t v, int32_t aLo, int32_t aHi) {
  return v < aLo ? aLo : v > aHi ? aHi : int32_t(v);
}

// Offsets and size of the area the whole image takes when fitted into the
// client area with its proportions.
void View_Fitted(const ImgView &aV, int64_t *aOffX, int64_t *aOffY, int64_t *aCw, int64_t *aCh) {
  *aOffX = *aOffY = 0;
  *aCw = aV.mCliW;
  *aCh = aV.mCliH;
  const ImgRect &c = aV.mCrop;
  if (c.mX != 0 || c.mY != 0 || c.mW != aV.mImgW || c.mH != aV.mImgH || aV.mImgW < 1 || aV.mImgH < 1) return;
  int64_t hh = *aCw * aV.mImgH / aV.mImgW;
  if (*aCh < hh) {
    int64_t ww = *aCh * aV.mImgW / aV.mImgH;
    *aOffX = (*aCw - ww) / 2;
    *aCw = ww;
  } else {
    *aOffY = (*aCh - hh) / 2;
    *aCh = hh;
  }
}

}  // namespace

ImgRect Img_View_Fit_Crop(ImgRect c, int32_t aImgW, int32_t aImgH) {
  int32_t w = aImgW < 1 ? 1 : aImgW, h = aImgH < 1 ? 1 : aImgH;
  c.mW = Img_Clamp(c.mW, 1, w);
  c.mH = Img_Clamp(c.mH, 1, h);
  c.mX = Img_Clamp(c.mX, 0, w - c.mW);
  c.mY = Img_Clamp(c.mY, 0, h - c.mH);
  return c;
}

ImgRect Img_View_Zoom(const ImgView &aV, int32_t aZoom) {
  int64_t nw = aV.mImgW, nh = aV.mImgH;
  if (aZoom > 100) {
    nw = int64_t(aV.mImgW / (aZoom * 0.01));
    nh = int64_t(aV.mCliH) * nw / At_Least_1(aV.mCliW);
  }
  ImgRect c = aV.mCrop;
  int64_t x = c.mX + (c.mW - nw) / 2, y = c.mY + (c.mH - nh) / 2;
  c.mX = Clamp64(x, 0, INT32_MAX);
  c.mY = Clamp64(y, 0, INT32_MAX);
  c.mW = Clamp64(nw, 1, INT32_MAX);
  c.mH = Clamp64(nh, 1, INT32_MAX);
  return Img_View_Fit_Crop(c, aV.mImgW, aV.mImgH);
}

ImgRect Img_View_Zoom_1to1(const ImgView &aV, int32_t aZoom, bool aKeepCentre, int32_t *aShownW, int32_t *aShownH) {
  int64_t z = aZoom < 0 ? 0 : aZoom;
  int64_t zw = z ? z * 100 * aV.mImgW / 10000 : aV.mCliW, zh = z ? z * 100 * aV.mImgH / 10000 : aV.mCliH;
  int64_t sw = aV.mCliW < zw ? aV.mCliW : zw, sh = aV.mCliH < zh ? aV.mCliH : zh;
  if (sw < 0) sw = 0;
  if (sh < 0) sh = 0;
  int64_t nw = aV.mImgW, nh = aV.mImgH;
  if (z && sw < zw) nw = sw * 10000 / (z * 100);
  if (z && sh < zh) nh = sh * 10000 / (z * 100);
  ImgRect c = aV.mCrop;
  int64_t x = c.mX, y = c.mY;
  if (aKeepCentre) {
    x += (c.mW - nw) >> 1;
    y += (c.mH - nh) >> 1;
  }
  c = ImgRect{Clamp64(x, 0, INT32_MAX), Clamp64(y, 0, INT32_MAX), Clamp64(nw, 1, INT32_MAX), Clamp64(nh, 1, INT32_MAX)};
  *aShownW = int32_t(sw > 0xFFFF ? 0xFFFF : sw);
  *aShownH = int32_t(sh > 0x7FFF ? 0x7FFF : sh);
  return Img_View_Fit_Crop(c, aV.mImgW, aV.mImgH);
}

ImgRect Img_View_Zoom_Rect(const ImgView &aV, const ImgRect &aRect, int32_t aKind) {
  const ImgRect &c = aV.mCrop;
  int64_t cw = At_Least_1(aV.mCliW), ch = At_Least_1(aV.mCliH);
  int64_t x = aRect.mX, y = aRect.mY, w = aRect.mW, h = aRect.mH;
  if (aKind == 1) {
    x = c.mX;
    y = c.mY;
    w = int64_t(c.mW) * cw / At_Least_1(aRect.mW);
    h = int64_t(c.mH) * ch / At_Least_1(aRect.mH);
  } else if (aKind == 2) {
    x = c.mX + int64_t(c.mW) * aRect.mX / cw;
    y = c.mY + int64_t(c.mH) * aRect.mY / ch;
    w = int64_t(c.mW) * aRect.mW / cw;
    h = int64_t(c.mH) * aRect.mH / ch;
  }
  ImgRect n{Clamp64(x, 0, INT32_MAX), Clamp64(y, 0, INT32_MAX), Clamp64(w, 1, INT32_MAX), Clamp64(h, 1, INT32_MAX)};
  return Img_View_Fit_Crop(n, aV.mImgW, aV.mImgH);
}

ImgRect Img_View_Crop_Scroll(const ImgView &aV, ImgRect aCrop, bool aKeepAspect, int32_t *aZoom) {
  if (aKeepAspect) aCrop.mH = Clamp64(int64_t(aV.mCliH) * aCrop.mW / At_Least_1(aV.mCliW), 1, INT32_MAX);
  if (aCrop.mX < 0) aCrop.mX = 0;
  if (aCrop.mY < 0) aCrop.mY = 0;
  ImgRect c = aCrop;
  c.mW = Img_Clamp(c.mW, 1, aV.mImgW - Img_Clamp(c.mX, 0, aV.mImgW - 1));
  c.mH = Img_Clamp(c.mH, 1, aV.mImgH - Img_Clamp(c.mY, 0, aV.mImgH - 1));
  c = Img_View_Fit_Crop(c, aV.mImgW, aV.mImgH);
  int64_t z = int64_t(aV.mCliW) * 100 / c.mW;
  *aZoom = Clamp64(z, 0, INT32_MAX);
  return c;
}

int32_t Img_View_Scroll_Pos(int32_t aRange, int32_t aPos, int32_t aCode, int32_t aThumb) {
  int32_t r = aRange < 0 ? 0 : aRange;
  int32_t line = r / 16 ? r / 16 : r / 4 ? r / 4 : r;
  int32_t page = r / 4 ? r / 4 : r;
  int64_t p = aPos;
  switch (aCode) {
    case 0: p -= line; break;
    case 1: p += line; break;
    case 2: p -= page; break;
    case 3: p += page; break;
    case 5: p = aThumb; break;
    default: break;
  }
  return Clamp64(p, 0, r);
}

bool Img_View_Scroll_Move(int32_t *aPos, int32_t *aCarry, int32_t aNew, int32_t aClient, int32_t aCropSize,
                          int32_t *aPixels) {
  *aPixels = 0;
  // Wide enough for any positions and client size a caller may pass.
  __int128 wide = (__int128(*aPos) - aNew) * aClient * 256 / At_Least_1(aCropSize) + *aCarry;
  int64_t a = wide > INT64_MAX / 2 ? INT64_MAX / 2 : wide < INT64_MIN / 2 ? INT64_MIN / 2 : int64_t(wide);
  if (a == 0) return false;
  *aPos = aNew;
  *aCarry = int32_t(a & 255);
  *aPixels = Clamp64(a >> 8, INT32_MIN, INT32_MAX);
  return true;
}

namespace {
// One direction of a strip: window span [aFrom, aTo) over a crop of aSize
// image pixels from aOrigin shown in aClient window pixels.
void View_Strip_Span(int64_t aFrom, int64_t aTo, int64_t aOrigin, int64_t aSize, int64_t aClient, int32_t *aImgPos,
                     int32_t *aImgLen, int32_t *aWndPos, int32_t *aWndLen) {
  int64_t i0 = aFrom * aSize / aClient, i1 = (aTo * aSize + aClient - 1) / aClient;
  if (i1 <= i0) i1 = i0 + 1;
  int64_t w0 = i0 * aClient / aSize, w1 = (i1 * aClient + aSize - 1) / aSize;
  *aImgPos = Clamp64(aOrigin + i0, 0, INT32_MAX);
  *aImgLen = Clamp64(i1 - i0, 1, INT32_MAX);
  *aWndPos = Clamp64(w0, INT32_MIN, INT32_MAX);
  *aWndLen = Clamp64(w1 - w0, 1, INT32_MAX);
}
}  // namespace

void Img_View_Strip(const ImgView &aV, const ImgRect &aStrip, ImgRect *aCrop, ImgRect *aDest) {
  const ImgRect &c = aV.mCrop;
  int64_t cw = At_Least_1(aV.mCliW), ch = At_Least_1(aV.mCliH);
  View_Strip_Span(aStrip.mX, int64_t(aStrip.mX) + aStrip.mW, c.mX, At_Least_1(c.mW), cw, &aCrop->mX, &aCrop->mW,
                  &aDest->mX, &aDest->mW);
  View_Strip_Span(aStrip.mY, int64_t(aStrip.mY) + aStrip.mH, c.mY, At_Least_1(c.mH), ch, &aCrop->mY, &aCrop->mH,
                  &aDest->mY, &aDest->mH);
  *aCrop = Img_View_Fit_Crop(*aCrop, aV.mImgW, aV.mImgH);
}

int32_t Img_View_Bar_Range(int32_t aImg, int32_t aCrop) {
  int32_t r = aImg - aCrop;
  return r < 20 ? 0 : r;
}

bool Img_View_Aspect(ImgView *aV, const ImgRect &aDest, int32_t aZoom, int32_t aOldZoom, ImgRect *aDisp) {
  int64_t w = aDest.mW, h = aDest.mH, W = aV->mImgW, H = aV->mImgH;
  if (w < 1 || h < 1 || aZoom < 0 || W < 1 || H < 1) return false;
  ImgRect &c = aV->mCrop;
  if (aZoom) {
    int64_t nw = w * 100 / aZoom, nh = h * 100 / aZoom;
    if (nw > W || nh > H) {
      nw = W;
      nh = nw * h / w;
      if (nh > H) {
        nh = H;
        nw = nh * w / h;
      }
    }
    *aDisp = aDest;
    int64_t x = c.mX, y = c.mY;
    if (aZoom != aOldZoom) {
      x += (c.mW - nw) / 2;
      y += (c.mH - nh) / 2;
    }
    c = ImgRect{Clamp64(x, 0, INT32_MAX), Clamp64(y, 0, INT32_MAX), Clamp64(nw, 1, INT32_MAX), Clamp64(nh, 1, INT32_MAX)};
  } else {
    int64_t hh = w * H / W;
    if (h < hh) {
      int64_t dw = h * W / H;
      *aDisp = ImgRect{int32_t((w - dw) / 2), 0, int32_t(dw), int32_t(h)};
    } else {
      *aDisp = ImgRect{0, int32_t((h - hh) / 2), int32_t(w), int32_t(hh)};
    }
    c = ImgRect{0, 0, int32_t(W), int32_t(H)};
  }
  c = Img_View_Fit_Crop(c, aV->mImgW, aV->mImgH);
  return true;
}

bool Img_View_Fit(ImgView *aV, const ImgRect &aDest, bool aWidth, ImgRect *aDisp, int32_t *aZoom) {
  int64_t w = aDest.mW, h = aDest.mH, W = aV->mImgW, H = aV->mImgH;
  *aZoom = 0;
  if (w < 1 || h < 1 || W < 1 || H < 1) return false;
  if (aWidth) {
    int64_t vh = W * h / w, dh = h, y = aDest.mY;
    if (H < vh) {
      vh = H;
      dh = H * w / W;
      y = (h - dh) / 2;
    }
    aV->mCrop = Img_View_Fit_Crop(ImgRect{0, 0, int32_t(W), Clamp64(vh, 1, INT32_MAX)}, aV->mImgW, aV->mImgH);
    *aDisp = ImgRect{aDest.mX, int32_t(y), int32_t(w), int32_t(dh)};
    *aZoom = Clamp64(dh * 100 / At_Least_1(vh), 0, INT32_MAX);
  } else {
    int64_t vw = w * H / h, dw = w, x = aDest.mX;
    if (W < vw) {
      vw = W;
      dw = W * h / H;
      x = (w - dw) / 2;
    }
    aV->mCrop = Img_View_Fit_Crop(ImgRect{0, 0, Clamp64(vw, 1, INT32_MAX), int32_t(H)}, aV->mImgW, aV->mImgH);
    *aDisp = ImgRect{int32_t(x), aDest.mY, int32_t(dw), int32_t(h)};
    *aZoom = Clamp64(dw * 100 / At_Least_1(vw), 0, INT32_MAX);
  }
  return true;
}

void Img_View_Image_To_Wnd(const ImgView &aV, int32_t *aX, int32_t *aY) {
  int64_t ox, oy, cw, ch;
  View_Fitted(aV, &ox, &oy, &cw, &ch);
  int64_t dx = int64_t(*aX) - aV.mCrop.mX, dy = int64_t(*aY) - aV.mCrop.mY;
  *aX = uint16_t(ox + cw * dx / At_Least_1(aV.mCrop.mW));
  *aY = uint16_t(ch * dy / At_Least_1(aV.mCrop.mH) + oy);
}

void Img_View_Wnd_To_Image(const ImgView &aV, int32_t *aX, int32_t *aY) {
  int64_t ox, oy, cw, ch;
  View_Fitted(aV, &ox, &oy, &cw, &ch);
  *aX = uint16_t((*aX - ox) * aV.mCrop.mW / At_Least_1(cw) + aV.mCrop.mX);
  *aY = uint16_t(aV.mCrop.mY + (*aY - oy) * aV.mCrop.mH / At_Least_1(ch));
}
