// Fuzz target: the renderer and the view arithmetic with whatever geometry a
// caller may hand over: a small handle of any held depth, any crop
// rectangle, destinations up to 1024 x 1024 in each mode, and every zoom,
// scroll, aspect, fit and mapping computation on arbitrary 32-bit values.
// Every crop that comes back must lie inside the image; nothing may read
// outside the bitmap or overflow.
#include <cstddef>
#include <cstdint>

#include "bytes.h"
#include "imgrender.h"
#include "imgset.h"
#include "imgview.h"
#include "pixtest_util.h"

namespace {

void Check_Crop(const ImgRect &c, int32_t w, int32_t h) {
  if (c.mX < 0 || c.mY < 0 || c.mW < 1 || c.mH < 1 || int64_t(c.mX) + c.mW > w || int64_t(c.mY) + c.mH > h)
    __builtin_trap();
}

void Draw_Nothing(void *, ImgHdl) {}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *aData, size_t aSize) {
  ByteRdr r(aData, aSize);
  const int32_t kBits[4] = {1, 4, 8, 24};
  int32_t bits = kBits[r.Get_U8() & 3];
  int32_t iw = 1 + (r.Get_U8() & 63), ih = 1 + (r.Get_U8() & 63);
  ImgView v;
  v.mImgW = iw;
  v.mImgH = ih;
  v.mCliW = r.Get_I32();
  v.mCliH = r.Get_I32();
  v.mCrop = ImgRect{r.Get_I32(), r.Get_I32(), r.Get_I32(), r.Get_I32()};
  ImgRect any{r.Get_I32(), r.Get_I32(), r.Get_I32(), r.Get_I32()};
  int32_t zoom = r.Get_I32(), pos = r.Get_I32(), carry = r.Get_I32() & 255, to = r.Get_I32(), px = 0, z = 0;
  int32_t sw = 0, sh = 0;
  Check_Crop(Img_View_Fit_Crop(v.mCrop, iw, ih), iw, ih);
  Check_Crop(Img_View_Zoom(v, zoom), iw, ih);
  Check_Crop(Img_View_Zoom_1to1(v, zoom, zoom & 1, &sw, &sh), iw, ih);
  for (int32_t kind = 0; kind < 3; ++kind) Check_Crop(Img_View_Zoom_Rect(v, any, kind), iw, ih);
  Check_Crop(Img_View_Crop_Scroll(v, any, zoom & 2, &z), iw, ih);
  int32_t np = Img_View_Scroll_Pos(to, pos, zoom & 7, to);
  if (np < 0) __builtin_trap();
  Img_View_Scroll_Move(&pos, &carry, to, v.mCliW, v.mCrop.mW, &px);
  ImgRect crop, dest;
  Img_View_Strip(v, any, &crop, &dest);
  Check_Crop(crop, iw, ih);
  ImgView a = v;
  if (Img_View_Aspect(&a, any, zoom, pos, &dest)) Check_Crop(a.mCrop, iw, ih);
  a = v;
  if (Img_View_Fit(&a, any, zoom & 1, &dest, &z)) Check_Crop(a.mCrop, iw, ih);
  int32_t x = any.mX, y = any.mY;
  Img_View_Image_To_Wnd(v, &x, &y);
  Img_View_Wnd_To_Image(v, &x, &y);

  // The renderer on a handle whose crop rectangle is whatever came in.
  pixtest::Pic p = pixtest::Make_Pic(iw, ih, bits, uint32_t(aSize));
  ImgHdl h = pixtest::Decode(pixtest::Make_Bmp(p));
  if (h < 0) return 0;
  ImgHdlRec *rec = Img_Handle_Rec(h);
  rec->mCropRect = v.mCrop;
  rec->mGamma = r.Get_I32();
  rec->mContrast = r.Get_I32();
  rec->mBrightness = r.Get_I32();
  IMGLOW_set_alias(zoom & 8);
  uint8_t tone[256];
  int32_t mode = (r.Get_U8() % 3);
  if (mode == Img_Mode_Mono) Img_Tone_Table_Mono(rec, zoom & 16, tone);
  else img_tone_table(h, tone);
  int32_t dw = r.Get_U16() % 1025 - 1, dh = r.Get_U16() % 1025 - 1;
  Img_Render_Bands(h, any.mX, any.mY, dw, dh, mode, false, tone, Draw_Nothing, nullptr);
  IMGLOW_set_alias(0);
  IMG_delete_bitmap(h);
  return 0;
}
