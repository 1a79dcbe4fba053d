// Fuzz target: any bytes through detection and the decode dispatch into a
// handle, under small decode limits; a decoded image is written again by
// every writer that takes it (BMP plain and run-length, packed DIB, icon,
// clipboard file, PNG, JPEG, PCX, Targa, Sun raster, X window dump, IFF,
// X bitmap and X pixmap, WPG, TIFF, EPS and the fax raster files) and
// decoded back.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "imgdec.h"
#include "imghdl.h"
#include "imgsave.h"
#include "imgtype.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *aData, size_t aSize) {
  Img_Set_Decode_Limits(1 << 20, 16 << 20);
  IMGLOW_get_filetype_mem(aData, aSize);
  ImgHdl h = IMG_create_handle(aData, aSize);
  if (h < 0) return 0;
  static std::vector<uint8_t> out(8 << 20);
  static const int32_t kTypes[] = {
      1, 12, 48, 25, 27, 43, 13,
      2, 3, 32, 37, 36, 26, 55, 20, 35, 5,
      0, 7, 8, 10, 16, 51, 14, 18, 42, 29,
  };
  for (int32_t type : kTypes) {
    int32_t n = IMG_save_bitmap_mem(h, out.data(), out.size(), type);
    if (n <= 0) continue;
    ImgHdl back = IMG_create_handle(out.data(), size_t(n));
    if (back < 0) {
      // A writer that codes whole bytes of a row (the fax rasters) may widen
      // an image past the small limits above; it must still read back under
      // limits that leave room for that.
      Img_Set_Decode_Limits(8 << 20, 128 << 20);
      back = IMG_create_handle(out.data(), size_t(n));
      Img_Set_Decode_Limits(1 << 20, 16 << 20);
    }
    if (back < 0) __builtin_trap();   // what was written must read back
    IMG_delete_bitmap(back);
  }
  IMG_delete_bitmap(h);
  return 0;
}
