// Handle state and the library's process-wide settings.
#include "imgset.h"

#include <cstring>

#include "bmp.h"
#include "fax.h"
#include "gif.h"
#include "imgio.h"
#include "imgtype.h"
#include "jpegenc.h"
#include "pcd.h"
#include "tiff.h"

namespace {

int32_t wAutoColor;
ImgDispFn wDispFn;
intptr_t wDispArg;

// Opens aPath and answers its detection name in aName; the descriptor or -1.
ImgFd Set_Open_Detect(const char *aPath, char aName[4]) {
  aName[0] = 0;
  ImgFd fd = Img_File_Open(aPath, Img_Open_Read);
  if (fd != Img_No_Fd) img_detect_type(fd, aName);
  return fd;
}

}  // namespace

int32_t IMG_get_croprect(ImgHdl aHdl, int32_t *aX, int32_t *aY, int32_t *aW, int32_t *aH) {
  ImgHdlRec *rec = Img_Handle_Rec(aHdl);
  if (!rec) return ImgErr_Handle;
  const ImgRect &c = rec->mCropRect;
  if (aX) *aX = c.mX;
  if (aY) *aY = c.mY;
  if (aW) *aW = c.mW;
  if (aH) *aH = c.mH;
  return 0;
}

int32_t IMG_set_croprect(ImgHdl aHdl, int32_t aX, int32_t aY, int32_t aW, int32_t aH) {
  ImgHdlRec *rec = Img_Handle_Rec(aHdl);
  if (!rec) return ImgErr_Handle;
  // An origin outside the bitmap would make saving and drawing read outside it.
  int32_t x = Img_Clamp(aX, 0, rec->mWidth > 0 ? rec->mWidth - 1 : 0);
  int32_t y = Img_Clamp(aY, 0, rec->mHeight > 0 ? rec->mHeight - 1 : 0);
  rec->mCropRect = ImgRect{x, y, Img_Clamp(aW, 0, rec->mWidth - x), Img_Clamp(aH, 0, rec->mHeight - y)};
  return 0;
}

int32_t IMGLOW_get_palette(ImgHdl aHdl, uint8_t *aBuf) {
  ImgHdlRec *rec = Img_Handle_Rec(aHdl);
  if (!rec) return ImgErr_Handle;
  if (!rec->mDib || !aBuf) return ImgErr_Memory;
  memcpy(aBuf, rec->mDib + Dib_Hdr_Size, size_t(img_palette_size(rec->mDib)));
  return 0;
}

int32_t IMGLOW_put_palette(ImgHdl aHdl, const uint8_t *aBuf) {
  ImgHdlRec *rec = Img_Handle_Rec(aHdl);
  if (!rec) return ImgErr_Handle;
  if (!rec->mDib || !aBuf) return ImgErr_Memory;
  memcpy(rec->mDib + Dib_Hdr_Size, aBuf, size_t(img_palette_size(rec->mDib)));
  return 0;
}

int32_t IMGLOW_set_transp_color(ImgHdl aHdl, int32_t aColor) {
  ImgHdlRec *rec = Img_Handle_Rec(aHdl);
  if (!rec) return ImgErr_Handle;
  rec->mTranspColor = aColor;
  rec->mTranspSet = 1;
  return 0;
}

int32_t IMGLOW_get_transp_color(ImgHdl aHdl) {
  ImgHdlRec *rec = Img_Handle_Rec(aHdl);
  if (!rec) return ImgErr_Handle;
  return rec->mTranspSet == 1 ? rec->mTranspColor : ImgErr_No_Transp;
}

int32_t IMG_set_gamma(ImgHdl aHdl, int32_t aGamma) {
  ImgHdlRec *rec = Img_Handle_Rec(aHdl);
  if (!rec) return ImgErr_Handle;
  rec->mGamma = aGamma ? aGamma : 100;
  return 0;
}

int32_t IMGLOW_autocolor(int32_t aSwitch) {
  wAutoColor = aSwitch;
  return 0;
}

int32_t Img_Get_Autocolor() { return wAutoColor; }

int32_t IMGLOW_set_dispfunc(ImgDispFn aFn, intptr_t aArg) {
  wDispFn = aFn;
  wDispArg = aArg;
  return 0;
}

ImgDispFn Img_Get_Dispfunc(intptr_t *aArg) {
  if (aArg) *aArg = wDispArg;
  return wDispFn;
}

int32_t IMGLOW_set_comp_quality(int32_t aQuality) { return img_jpeg_set_quality(aQuality); }

// The formats that store an orientation: BMP (and the JPEG stream inside
// one), PhotoCD, TIFF and CALS; the others answer -7.
int32_t IMGLOW_get_image_orientation(const char *aPath) {
  char name[4];
  ImgFd fd = Set_Open_Detect(aPath, name);
  if (fd == Img_No_Fd) return ImgErr_Open;
  int32_t r = strcmp(name, "bmp") == 0 ? img_bmp_orientation(fd) : ImgErr_Type;
  if (strcmp(name, "pcd") == 0) r = img_pcd_orientation(fd);
  if (strcmp(name, "tif") == 0) r = img_tiff_orientation(fd);
  if (strcmp(name, "cal") == 0) r = img_cals_orientation(fd);
  img_close(fd);
  return r;
}

// Animation delays live in GIF files; every other file answers -7.
int32_t IMGLOW_get_anim_delay(const char *aPath) {
  char name[4];
  ImgFd fd = Set_Open_Detect(aPath, name);
  if (fd == Img_No_Fd) return ImgErr_Open;
  int32_t r = strcmp(name, "gif") == 0 ? img_gif_anim_delay(fd) : ImgErr_Type;
  img_close(fd);
  return r;
}

// Tags live in TIFF files; every other file answers -7.
int32_t IMGLOW_get_tiff_tag(int32_t aTag, int32_t aTextSize, uint32_t *aValue, const char *aPath, char *aText) {
  char name[4];
  ImgFd fd = Set_Open_Detect(aPath, name);
  if (fd == Img_No_Fd) return ImgErr_Open;
  int32_t r = strcmp(name, "tif") == 0 ? img_tiff_get_tag(fd, aTag, aValue, aText, aTextSize, 0) : ImgErr_Type;
  img_close(fd);
  return r;
}
