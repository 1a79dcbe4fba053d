// The ten transition effects, piece by piece.
#include "imgeffect.h"

#include "imgdec.h"
#include "imgerr.h"

namespace {

int32_t wDelay;

struct Fx {
  int32_t mW, mH, mDelay, mEvery;
  ImgEffectCopyFn mCopy;
  void *mCtx;
  bool mAbort = false;

  void Piece(int32_t x, int32_t y, int32_t w, int32_t h, int32_t aWeight) {
    if (mAbort) return;
    int64_t n = int64_t(mDelay) * aWeight;
    for (int64_t i = 0; i < n; ++i) {
      mCopy(mCtx, x, y, w, h);
      if (i % mEvery == 0 && Img_Report_Progress(mH) < 0) {
        mAbort = true;
        return;
      }
    }
  }

  // The border cells of a block of c x r cells, clockwise from the top-left.
  void Ring(int32_t x0, int32_t y0, int32_t c, int32_t r, int32_t cw, int32_t ch, int32_t aWeight) {
    int32_t right = x0 + (c - 1) * cw, bottom = y0 + (r - 1) * ch;
    for (int32_t i = 0; i < c && !mAbort; ++i) Piece(x0 + i * cw, y0, cw, ch, aWeight);
    for (int32_t i = 0; i < r && !mAbort; ++i) Piece(right, y0 + i * ch, cw, ch, aWeight);
    for (int32_t i = 0; i < c && !mAbort; ++i) Piece(right - i * cw, bottom, cw, ch, aWeight);
    for (int32_t i = 0; i < r - 1 && !mAbort; ++i) Piece(x0, bottom - i * ch, cw, ch, aWeight);
  }
};

void Fx_Checker(Fx &f) {
  int32_t w = f.mW, h = f.mH;
  int32_t cw = w / 8 + (w % 8 ? 1 : 0), ch = h / 8, lim = h;
  if (h % 8) {
    ++ch;
    lim = 7 * ch;
  }
  int32_t q = w / 4 < 1 ? 1 : w / 4;
  for (int pass = 0; pass < 2 && !f.mAbort; ++pass) {
    int32_t weight = pass ? 3 : 4, o = pass ? cw : 0, y = 0;
    for (; y < lim && !f.mAbort; y += ch) {
      for (int32_t x = 0; x < w && !f.mAbort; x += q) f.Piece(o + x, y, cw, ch, weight);
      o = o ? 0 : cw;
    }
    if (h % 8)
      for (int32_t x = 0; x < w && !f.mAbort; x += q) f.Piece(o + x, y, cw, ch + 6, 3);
  }
}

void Fx_Curtains(Fx &f) {
  int32_t s = f.mW / 8;
  if (s % 8) s += f.mW % 8;
  for (int32_t i = 0; i < s && !f.mAbort;) {
    for (int32_t k = 1; k <= 7; k += 2) f.Piece(k * s + i, 0, 1, f.mH, 1);
    ++i;
    for (int32_t k = 1; k <= 7; k += 2) f.Piece(k * s - i, 0, 1, f.mH, 1);
  }
}

void Fx_Boxes(Fx &f) {
  int32_t w = f.mW, h = f.mH;
  int32_t cw = w / 8 + w % 8, ch = h / 8 + h % 8;
  int32_t x = w / 2 - cw, y = h / 2 - ch + (h % 8 ? 1 : 0), n = 2;
  for (; y > -ch && x > -cw && !f.mAbort; n += 2, x -= cw, y -= ch) f.Ring(x, y, n, n, cw, ch, 4);
}

void Fx_Steps(Fx &f) {
  int32_t w = f.mW, h = f.mH;
  if (w < 8) return;   // the cell height divides by w / 8
  int32_t ch = h / (w / 8);
  int32_t x = w / 2 - 8, y = h / 2 - ch, c = 2, r = 2;
  while (x >= 0 && !f.mAbort) {
    f.Ring(x, y, c, r, 8, ch, 1);
    c += 2;
    x -= 8;
    if (y != 0) {
      r += 2;
      y -= ch;
    }
  }
}

void Fx_Bands(Fx &f) {
  int32_t w = f.mW, h = f.mH;
  int32_t cw = w / 8 + (w % 8 ? 1 : 0), ch = h / 8 + (h % 8 ? 1 : 0);
  int32_t m = w / 2 - cw, e = w - cw - 1;
  for (int32_t k = 0; k < 8 && !f.mAbort; ++k) {
    int32_t y = k * ch, bh = k ? ch : ch + 1;
    for (int32_t i = 0; i < 4; ++i) {
      if (k % 2 == 0) {
        f.Piece(i * cw, y, cw + 1, bh, 5);
        f.Piece(e - i * cw, y, cw + 1, bh, 5);
      } else {
        f.Piece(m - i * cw, y, cw + 1, ch, 5);
        f.Piece(e - (m - i * cw), y, cw + 1, ch, 5);
      }
    }
  }
}

void Fx_Steps_Of(Fx &f, int32_t aEffect) {
  int32_t w = f.mW, h = f.mH;
  switch (aEffect) {
    case 1:
      for (int32_t r = 0; r < h && !f.mAbort; ++r) f.Piece(0, r, w, 1, 3);
      break;
    case 2:
      for (int32_t r = h - 1; r >= 0 && !f.mAbort; --r) f.Piece(0, r, w, 1, 3);
      break;
    case 3:
      for (int32_t c = w - 8; c >= 0 && !f.mAbort; c -= 8) f.Piece(c, 0, 8, h, 2);
      f.Piece(0, 0, 8, h, 2);
      break;
    case 4:
      for (int32_t c = 0; c < w && !f.mAbort; c += 8) f.Piece(c, 0, 8, h, 2);
      break;
    case 5: {
      int32_t s = h / 4 + h % 4;
      for (int32_t i = 0; i < s && !f.mAbort; ++i)
        for (int32_t k = 0; k < 4; ++k) f.Piece(0, i + k * s, w, 1, 2);
      break;
    }
    case 6: Fx_Checker(f); break;
    case 7: Fx_Boxes(f); break;
    case 8: Fx_Curtains(f); break;
    case 9: Fx_Steps(f); break;
    case 10: Fx_Bands(f); break;
    default: break;
  }
}

}  // namespace

int32_t Img_Effect_Run(int32_t aEffect, int32_t aW, int32_t aH, int32_t aDelay, ImgEffectCopyFn aCopy, void *aCtx) {
  int32_t every = aEffect == 6 || aEffect == 7 || aEffect == 10 ? 10 : aEffect == 8 ? 80 : aEffect == 9 ? 140 : 40;
  Fx f{aW, aH, aDelay, every, aCopy, aCtx};
  if (aW > 0 && aH > 0) Fx_Steps_Of(f, aEffect);
  if (f.mAbort) return ImgErr_Stopped;
  f.Piece(0, 0, aW, aH, 1);
  return 0;
}

int32_t IMGLOW_set_wipedelay(int32_t aDelay) {
  wDelay = aDelay;
  return 0;
}

int32_t Img_Get_Wipedelay() { return wDelay; }

int32_t Img_Effect_Delay_From_Ms(uint32_t aMs) {
  uint64_t t = uint64_t(aMs) * 5;
  return t == 0 ? 42 : int32_t(5500 / t);
}
