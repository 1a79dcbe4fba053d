// Fuzz target: PICT files through detection and the opcode walk into a
// handle, with small decode limits; a picture decoded is written as PICT
// again and must read back. Odd first bytes patch a valid picture made
// here (an 8-bit PackBitsRect, or a DirectBitsRect when the second byte is
// odd) instead of standing for a file.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "fuzzseed.h"
#include "imgdec.h"
#include "imgsave.h"
#include "imgtype.h"
#include "pixtest_util.h"

namespace {

std::vector<uint8_t> Seed(int32_t aBits) {
  ImgHdl h = pixtest::Decode(pixtest::Make_Bmp(pixtest::Make_Pic(37, 9, aBits, 5)));
  std::vector<uint8_t> out = pixtest::Save_Mem(h, 15);
  IMG_delete_bitmap(h);
  return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *aData, size_t aSize) {
  static const std::vector<uint8_t> seeds[2] = {Seed(8), Seed(24)};
  Img_Set_Decode_Limits(1 << 20, 16 << 20);
  std::vector<uint8_t> in = Fuzz_Input(aData, aSize, seeds[aSize > 1 ? aData[1] & 1 : 0]);
  ImgHdl h = IMG_create_handle(in.data(), in.size());
  if (h < 0) return 0;
  static std::vector<uint8_t> out(8 << 20);
  int32_t n = IMG_save_bitmap_mem(h, out.data(), out.size(), 15);
  if (n > 0) {
    ImgHdl back = IMG_create_handle(out.data(), size_t(n));
    if (back < 0) __builtin_trap();   // what was written must read back
    IMG_delete_bitmap(back);
  }
  IMG_delete_bitmap(h);
  return 0;
}
