// Between the tool tests' PNM images and the handles: a colour PNM as a
// 24-bit picture, and a handle's pixels compared with a PNM by colour.
// Native only, as tooltest.h.
#pragma once

#include <string>

#include "pixtest_util.h"
#include "tooltest.h"

namespace pixtest {

inline Pic Pnm_Pic(const tooltest::Pnm &aImg) {
  Pic p;
  p.mW = aImg.mW;
  p.mH = aImg.mH;
  p.mBits = 24;
  p.mPix.resize(size_t(aImg.mW) * size_t(aImg.mH));
  for (int y = 0; y < aImg.mH; ++y)
    for (int x = 0; x < aImg.mW; ++x)
      p.At(x, y) = uint32_t(aImg.At(x, y, 0)) << 16 | uint32_t(aImg.At(x, y, 1)) << 8 | aImg.At(x, y, 2);
  return p;
}

// "" when every pixel of the handle has the PNM's colour (a gray PNM's
// level in all three components), else the first that differs.
inline std::string Same_As_Pnm(ImgHdl aHdl, const tooltest::Pnm &aImg) {
  DibHdr h = Hdl_Hdr(aHdl);
  if (h.mWidth != aImg.mW || h.mHeight != aImg.mH) return "size differs";
  for (int y = 0; y < aImg.mH; ++y)
    for (int x = 0; x < aImg.mW; ++x) {
      uint32_t c = Hdl_Rgb(aHdl, x, y);
      for (int k = 0; k < 3; ++k)
        if (int((c >> (16 - 8 * k)) & 255) != aImg.At(x, y, aImg.mChan == 1 ? 0 : k))
          return "pixel " + std::to_string(x) + "," + std::to_string(y);
    }
  return "";
}

}  // namespace pixtest
