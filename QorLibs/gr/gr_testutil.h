// Test helpers of the graphics layer: an offscreen canvas (a 32-bit
// top-down DIB section in a memory context, white at the start) made the
// current port, whose pixels are read back after drawing; and ASCII
// pictures of its pixels for compact expectations.
#pragma once

#include <windows.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "grport.h"
#include "grstate.h"

struct Canvas {
  HDC mDC = nullptr;
  HBITMAP mBitmap = nullptr;
  HGDIOBJ mOld = nullptr;
  uint32_t *mBits = nullptr;
  int mW, mH;

  Canvas(int w, int h, bool aOpenPort = true) : mW(w), mH(h) {
    BITMAPINFO bi{};
    bi.bmiHeader.biSize = sizeof bi.bmiHeader;
    bi.bmiHeader.biWidth = w;
    bi.bmiHeader.biHeight = -h;
    bi.bmiHeader.biPlanes = 1;
    bi.bmiHeader.biBitCount = 32;
    void *bits = nullptr;
    mDC = CreateCompatibleDC(nullptr);
    mBitmap = CreateDIBSection(mDC, &bi, DIB_RGB_COLORS, &bits, nullptr, 0);
    mBits = static_cast<uint32_t *>(bits);
    mOld = SelectObject(mDC, mBitmap);
    Clear(0xFFFFFF);
    if (aOpenPort) Gr_Set_Port(nullptr, mDC);
  }
  ~Canvas() {
    if (GrPort.mDC == mDC) Gr_Release_Port();
    SelectObject(mDC, mOld);
    DeleteObject(mBitmap);
    DeleteDC(mDC);
  }
  void Clear(uint32_t aRGB) {
    GdiFlush();
    for (int i = 0; i < mW * mH; ++i) mBits[i] = aRGB;
  }
  // 0xRRGGBB of a pixel; 0xFF000000 outside the canvas.
  uint32_t At(int x, int y) const {
    GdiFlush();
    if (x < 0 || y < 0 || x >= mW || y >= mH) return 0xFF000000u;
    return mBits[y * mW + x] & 0xFFFFFF;
  }
  bool Ink(int x, int y) const { return At(x, y) != 0xFFFFFF; }
  int Count_Ink() const {
    int n = 0;
    for (int y = 0; y < mH; ++y)
      for (int x = 0; x < mW; ++x) n += Ink(x, y);
    return n;
  }
  // One line per row: '#' for ink, '.' for white, over a window of the canvas.
  std::string Picture(int x0, int y0, int w, int h) const {
    std::string s;
    for (int y = y0; y < y0 + h; ++y) {
      for (int x = x0; x < x0 + w; ++x) s += Ink(x, y) ? '#' : '.';
      s += '\n';
    }
    return s;
  }
  // The bounding box of every pixel that differs from white; empty when none.
  RECT Ink_Box() const {
    RECT r{mW, mH, 0, 0};
    for (int y = 0; y < mH; ++y)
      for (int x = 0; x < mW; ++x)
        if (Ink(x, y)) {
          if (x < r.left) r.left = x;
          if (y < r.top) r.top = y;
          if (x + 1 > r.right) r.right = x + 1;
          if (y + 1 > r.bottom) r.bottom = y + 1;
        }
    return r;
  }
};

// A background that is not uniform, so that inversion shows everywhere.
inline void Stripes(Canvas &c) {
  GdiFlush();
  for (int y = 0; y < c.mH; ++y)
    for (int x = 0; x < c.mW; ++x) c.mBits[y * c.mW + x] = ((x / 2 + y / 3) % 3) * 0x305070u + 0x102030u;
}

inline std::vector<uint32_t> Pixels(const Canvas &c) {
  GdiFlush();
  return std::vector<uint32_t>(c.mBits, c.mBits + c.mW * c.mH);
}

// 0xRRGGBB of a pixel (top row 0) of a packed 24-bit bottom-up DIB block.
inline uint32_t Dib24_At(const uint8_t *aDib, int aW, int aH, int x, int y) {
  const uint8_t *p = aDib + 40 + (aH - 1 - y) * ((aW * 3 + 3) / 4 * 4) + x * 3;
  return uint32_t(p[2]) << 16 | uint32_t(p[1]) << 8 | p[0];
}

// Joins rows into one picture for comparison with Canvas::Picture.
inline std::string Rows(std::initializer_list<const char *> aRows) {
  std::string s;
  for (const char *r : aRows) (s += r) += '\n';
  return s;
}

// Whether a GDI object still exists.
inline bool Gdi_Alive(HGDIOBJ aObj) { return aObj && GetObjectType(aObj) != 0; }
