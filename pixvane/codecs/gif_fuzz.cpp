// Fuzz target: GIF files through detection, the structure walk and the LZW
// plug-in into a handle, with small decode limits; pages 0 to 2 of each
// input. Odd first bytes patch a valid two-image file made here (a local
// table, transparency, interlacing) instead of standing for a file.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "fuzzseed.h"
#include "imgdec.h"
#include "imgtype.h"
#include "pixtest_gif.h"
#include "pixtest_lzw.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *aData, size_t aSize) {
  static pixtest::LzwPlugin plug;
  static std::vector<uint8_t> seed = [] {
    pixtest::GifPic a = pixtest::Gif_Pic(21, 9, 16, 1), b = pixtest::Gif_Pic(7, 11, 4, 2);
    a.mGce = a.mTransp = true;
    a.mClearEvery = 40;
    b.mLocal = pixtest::Gif_Colours(4);
    b.mMinBits = 2;
    b.mInterlaced = true;
    return pixtest::Gif_File(pixtest::Gif_Colours(16), {a, b});
  }();
  Img_Set_Decode_Limits(1 << 20, 16 << 20);
  std::vector<uint8_t> in = Fuzz_Input(aData, aSize, seed);
  for (int32_t page = 0; page < 3; ++page) {
    ImgHdl h = IMG_decompress_bitmap_mem(in.data(), in.size(), page);
    if (h >= 0) IMG_delete_bitmap(h);
  }
  return 0;
}
