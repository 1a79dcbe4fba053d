// Fuzz target: any bytes as CCITT data through every decoder. The first
// two bytes choose the mode (Modified Huffman, T.4, two-dimensional T.4,
// T.6, unaligned), the fill order, the photometric value and the width;
// the rest is the data. Odd first bytes instead patch a valid page coded
// here by the coders, decoded in the mode that made it.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "ccitt.h"
#include "fuzzseed.h"
#include "imghdl.h"
#include "imgio.h"

namespace {

constexpr int32_t kRows = 40;

int32_t Count_Row(const uint8_t *, void *aCtx, int32_t aRowNo, int32_t) {
  if (aRowNo < 0 || aRowNo >= kRows) __builtin_trap();   // never a row past the call's
  ++*static_cast<int32_t *>(aCtx);
  return 0;
}

int32_t Seed_Row(void *, uint8_t *aBuf, int32_t aRow, int32_t aBytes) {
  for (int32_t i = 0; i < aBytes; ++i) aBuf[i] = uint8_t((i * 37 + aRow * 11) % 7 ? 0xFF : 0x0F ^ aRow);
  return 0;
}

std::vector<uint8_t> Seed(bool a2d) {
  uint8_t hdr[Dib_Hdr_Block] = {};
  DibHdr d;
  d.mWidth = 300;
  d.mHeight = kRows;
  d.mBits = 1;
  DibHdr_Write(d, hdr);
  std::vector<uint8_t> out(1 << 16);
  img_mem_stream_open(out.data(), out.size());
  int32_t r = a2d ? img_ccitt_encode_2d(Img_Mem_Fd, hdr, Seed_Row, nullptr, false, Ccitt_Mode_G4)
                  : img_ccitt_encode_1d(Img_Mem_Fd, hdr, Seed_Row, nullptr, false, Ccitt_Mode_T4);
  out.resize(r < 0 ? 0 : img_mem_stream_pos());
  return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *aData, size_t aSize) {
  static std::vector<uint8_t> g4 = Seed(true), t4 = Seed(false);
  if (aSize < 3) return 0;
  CcittOpts o;
  std::vector<uint8_t> data;
  if (aData[0] & 1) {
    bool two = aData[1] & 1;
    data = Fuzz_Input(aData, aSize, two ? g4 : t4);
    o.mWidth = 300;
    o.mCompression = two ? Ccitt_Mode_G4 : Ccitt_Mode_T4;
  } else {
    static const int32_t kModes[] = {Ccitt_Mode_Mh, Ccitt_Mode_T4, Ccitt_Mode_T4_2d, Ccitt_Mode_G4, 0};
    o.mCompression = kModes[(aData[0] >> 1) % 5];
    o.mWidth = 1 + (aData[1] | (aData[0] >> 4) << 8) % 3000;
    o.mFillOrder = aData[0] & 8 ? 2 : 1;
    o.mPhotometric = aData[0] & 4 ? 0 : 1;
    data.assign(aData + 2, aData + aSize);
  }
  o.mHeight = kRows;
  o.mStopAtPageEnd = aData[1] & 2;
  Img_Mem_Stream_Open_Read(data.data(), data.size());
  ImgIn in(Img_Mem_Fd, int64_t(data.size()));
  int32_t rows = 0;
  Ccitt_Decode(in, kRows, 0, o, Count_Row, &rows);
  if (rows > kRows) __builtin_trap();
  return 0;
}
