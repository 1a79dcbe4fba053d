// Fuzz target: TIFF files through the reader into a handle (pages 0 to 2),
// the directory questions and the EPS reader around them, under small
// decode limits, with the LZW plug-in's code. Odd first bytes patch a
// valid file made here by our writers: three pages (a colour-mapped raw
// page, a Group 4 page and a PackBits page) behind each other.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "fuzzseed.h"
#include "imgdec.h"
#include "imgtype.h"
#include "pixtest_lzw.h"
#include "pixtest_util.h"
#include "tiff.h"

namespace {

std::vector<uint8_t> Seed() {
  std::vector<uint8_t> f;
  pixtest::Pic pal = pixtest::Make_Pic(19, 7, 8, 1), bw = pixtest::Make_Pic(37, 9, 1, 2);
  bw.mTable = {0, 0xFFFFFF};
  for (auto [pic, type] : {std::pair{pal, 0}, {bw, 10}, {bw, 16}}) {
    pixtest::Guard h(pixtest::Decode(pixtest::Make_Bmp(pic)));
    std::vector<uint8_t> page = pixtest::Save_Mem(h.mH, type);
    if (f.empty()) {
      f = page;
      continue;
    }
    // Link the new page's IFD (at 8 in its own file) at the end of f.
    uint32_t at = uint32_t(f.size()), shift = at - 8;
    ByteRdr r(page.data(), page.size());
    r.Seek(8);
    uint16_t n = r.Get_U16();
    for (uint16_t k = 0; k < n; ++k) {
      uint8_t *e = page.data() + 10 + 12 * k;
      uint16_t type16 = Bytes_Get_U16(e + 2, Byte_Little);
      uint32_t count = Bytes_Get_U32(e + 4, Byte_Little);
      uint32_t size = type16 == 3 ? 2 : type16 == 5 ? 8 : type16 == 2 ? 1 : 4;
      uint16_t tag = Bytes_Get_U16(e, Byte_Little);
      if (uint64_t(count) * size > 4 || tag == 273)
        Bytes_Put_U32(e + 8, Bytes_Get_U32(e + 8, Byte_Little) + shift, Byte_Little);
    }
    // The last next-IFD field of f.
    uint32_t ifd = Bytes_Get_U32(f.data() + 4, Byte_Little);
    for (;;) {
      uint32_t field = ifd + 2 + 12 * Bytes_Get_U16(f.data() + ifd, Byte_Little);
      uint32_t next = Bytes_Get_U32(f.data() + field, Byte_Little);
      if (!next) {
        Bytes_Put_U32(f.data() + field, at, Byte_Little);
        break;
      }
      ifd = next;
    }
    f.insert(f.end(), page.begin() + 8, page.end());
  }
  return f;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *aData, size_t aSize) {
  static pixtest::LzwPlugin plug;
  static std::vector<uint8_t> seed = Seed();
  Img_Set_Decode_Limits(1 << 20, 16 << 20);
  std::vector<uint8_t> in = Fuzz_Input(aData, aSize, seed, "MM");   // the seed is "II"
  for (int32_t page = 0; page < 3; ++page) {
    ImgHdl h = IMG_decompress_bitmap_mem(in.data(), in.size(), page);
    if (h >= 0) IMG_delete_bitmap(h);
  }
  IMGLOW_get_filetype_mem(in.data(), in.size());
  Img_Mem_Stream_Open_Read(in.data(), in.size());
  img_tiff_count_pages(Img_Mem_Fd);
  Img_Mem_Stream_Open_Read(in.data(), in.size());
  img_tiff_orientation(Img_Mem_Fd);
  uint32_t v = 0;
  char text[40];
  Img_Mem_Stream_Open_Read(in.data(), in.size());
  img_tiff_get_tag(Img_Mem_Fd, 315, &v, text, int32_t(sizeof text), 1);
  return 0;
}
