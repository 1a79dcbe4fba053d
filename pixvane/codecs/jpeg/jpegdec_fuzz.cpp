// Fuzz target of the JPEG reader: any input ends in a result, never a fault.
#include "fuzzseed.h"
#include "jpegdec.h"
#include "jpegenc.h"
#include "jpegseed_fuzz.h"

static std::vector<uint8_t> Seed() {
  ImgDib d;
  Fuzz_Picture(&d, 35, 19, 24);
  img_jpeg_set_quality(85);
  ImgSink out;
  Jpg_Write_Mem(&d.mHdr, Img_Dib_Source, &d, &out);
  return std::vector<uint8_t>(out.Data(), out.Data() + out.Size());
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *aData, size_t aLen) {
  static const std::vector<uint8_t> seed = Seed();
  static const std::vector<uint8_t> prog(kProgressiveSeed, kProgressiveSeed + sizeof kProgressiveSeed);
  static const ImgLimits lim = Fuzz_Limits();
  // the second byte's low bit picks the seed the patches go to
  std::vector<uint8_t> f = Fuzz_Input(aData, aLen, aLen > 1 && (aData[1] & 8) ? prog : seed);
  ImgDib d;
  Img_Dib_Decode(Jpg_Read_Mem, f.data(), f.size(), &d, false, &lim);
  Jpg_Orientation_Mem(f.data(), f.size());
  return 0;
}
