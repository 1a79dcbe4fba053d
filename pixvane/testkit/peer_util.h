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

// A decoded handle as a 24-bit picture of its colours.
inline Pic Handle_Pic(ImgHdl aHdl) {
  DibHdr d = Hdl_Hdr(aHdl);
  Pic p;
  p.mW = d.mWidth;
  p.mH = d.mHeight;
  p.mBits = 24;
  for (int32_t y = 0; y < d.mHeight; ++y)
    for (int32_t x = 0; x < d.mWidth; ++x) p.mPix.push_back(Hdl_Rgb(aHdl, x, y));
  return p;
}

// The handle's pixels against ImageMagick's reading of aFile, given with
// its format ("cut", "psd[0]"...).
inline std::string Compare_With_Magick(const Bytes &aFile, const std::string &aFormat, ImgHdl aHdl) {
  std::string in = tooltest::Scratch() + "magick.in", out = tooltest::Scratch() + "magick.ppm";
  tooltest::Save(in, aFile.data(), aFile.size());
  std::string name = aFormat + ":" + in;
  size_t sub = aFormat.find('[');
  if (sub != std::string::npos) name = aFormat.substr(0, sub) + ":" + in + aFormat.substr(sub);
  if (tooltest::Shell("convert '" + name + "' -depth 8 ppm:" + out) != 0) return "ImageMagick refused the file";
  return Compare_Peer(out, Handle_Pic(aHdl));
}

}  // namespace pixtest
