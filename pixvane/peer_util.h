// The differential tests' comparison of a picture with what a peer tool
// made of it: a binary PGM or PPM (tooltest.h) whose every pixel must equal
// the picture's colour. Native only.
#pragma once

#include <string>

#include "pixtest_util.h"
#include "tooltest.h"

namespace pixtest {

inline std::string Compare_Peer(const std::string &aPath, const Pic &aP) {
  tooltest::Pnm img;
  if (!tooltest::Pnm_Parse(tooltest::Load(aPath), &img) || img.mMax != 255) return "unreadable peer output";
  if (img.mW != aP.mW || img.mH != aP.mH)
    return "size " + std::to_string(img.mW) + "x" + std::to_string(img.mH);
  for (int32_t y = 0; y < aP.mH; ++y)
    for (int32_t x = 0; x < aP.mW; ++x) {
      uint32_t c = Pic_Rgb(aP, x, y);
      for (int k = 0; k < 3; ++k) {
        uint32_t want = (c >> (16 - 8 * k)) & 255;
        if (img.At(x, y, img.mChan == 3 ? k : 0) != want)
          return "pixel " + std::to_string(x) + "," + std::to_string(y);
      }
    }
  return "";
}

}  // namespace pixtest
