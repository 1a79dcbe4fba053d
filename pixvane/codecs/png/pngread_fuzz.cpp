// Fuzz target of the PNG reader and its inflater: any input ends in a
// result, never a fault.
#include "fuzzseed.h"
#include "pngread.h"
#include "pngwrite.h"

static std::vector<uint8_t> Seed() {
  ImgDib d;
  Fuzz_Picture(&d, 29, 13, 8);
  ImgSink out;
  Png_Write_Mem(&d.mHdr, Img_Dib_Source, &d, &out);
  return std::vector<uint8_t>(out.Data(), out.Data() + out.Size());
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *aData, size_t aLen) {
  static const std::vector<uint8_t> seed = Seed();
  static const ImgLimits lim = Fuzz_Limits();
  std::vector<uint8_t> f = Fuzz_Input(aData, aLen, seed);
  ImgDib d;
  Img_Dib_Decode(Png_Read_Mem, f.data(), f.size(), &d, false, &lim);
  return 0;
}
