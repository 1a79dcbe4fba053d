// The test programs' sample picture: four coloured quadrants, red top left,
// green top right, blue bottom left and yellow bottom right, as a packed
// 24-bit DIB and as painted on the current port. Header only: test programs
// include it; nothing else does.
#pragma once

#include <windows.h>

#include <cstring>

#include "grshape.h"
#include "grstate.h"
#include "mem.h"

inline constexpr uint32_t kTestQuads[4] = {0xFF0000, 0x00C000, 0x0000FF, 0xFFFF00};

// A bottom-up DIB of aW x aH with its 40-byte header; the caller owns it.
inline Hdl Test_Quads_DIB(int aW, int aH) {
  int32_t row = (aW * 3 + 3) & ~3;
  Hdl h = Hdl_New(40 + row * aH);
  memset(h, 0, size_t(40 + row * aH));
  BITMAPINFOHEADER bi{};
  bi.biSize = 40;
  bi.biWidth = aW;
  bi.biHeight = aH;
  bi.biPlanes = 1;
  bi.biBitCount = 24;
  memcpy(h, &bi, 40);
  for (int y = 0; y < aH; ++y)
    for (int x = 0; x < aW; ++x) {
      uint32_t c = kTestQuads[(y < aH / 2 ? 0 : 2) + (x < aW / 2 ? 0 : 1)];
      uint8_t *p = h + 40 + (aH - 1 - y) * row + x * 3;
      p[0] = uint8_t(c);
      p[1] = uint8_t(c >> 8);
      p[2] = uint8_t(c >> 16);
    }
  return h;
}

inline void Test_Paint_Quads(int aW, int aH) {
  Gr_Pen_Normal();
  for (int q = 0; q < 4; ++q) {
    int16_t x = int16_t((q % 2) * aW / 2), y = int16_t((q / 2) * aH / 2);
    Gr_Set_Color(RGB(kTestQuads[q] >> 16, (kTestQuads[q] >> 8) & 0xFF, kTestQuads[q] & 0xFF));
    Gr_Paint_Rect(Rect{x, y, int16_t(x + aW / 2), int16_t(y + aH / 2)});
  }
}
