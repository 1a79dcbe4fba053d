// Saving a handle through the encode dispatch.
#include "imgsave.h"

#include <cstdio>
#include <cstring>

#include "imgdec.h"
#include "imgerr.h"
#include "imgrow.h"
#include "imgtype.h"
#include "os.h"

namespace {

// The header handed to the writer: the handle's header and table with the
// crop rectangle's size and the transparent colour's flag.
int32_t Save_Prepare_Header(ImgHdlRec *aRec, uint8_t *aHdr, ImgFetchCtx *aCtx) {
  if (!aRec->mDib) return ImgErr_Memory;
  DibHdr h;
  DibHdr_Read(aRec->mDib, &h);
  ImgRect c = aRec->mCropRect;
  // The crop rectangle is kept inside the bitmap, so no row is read outside it.
  if (c.mX < 0 || c.mY < 0 || c.mX >= h.mWidth || c.mY >= h.mHeight) c = ImgRect{0, 0, h.mWidth, h.mHeight};
  if (c.mW < 1 || c.mW > h.mWidth - c.mX) c.mW = h.mWidth - c.mX;
  if (c.mH < 1 || c.mH > h.mHeight - c.mY) c.mH = h.mHeight - c.mY;
  int32_t off = h.mBits == 1 ? (c.mX + 7) / 8 : h.mBits == 4 ? (c.mX + 1) / 2 : h.mBits == 8 ? c.mX : 3 * c.mX;
  int32_t rowBytes = img_bytes_per_row(h.mWidth, h.mBits);
  // Whole bytes only: a 1- or 4-bit crop starts at the next byte, and the
  // saved width must still fit the row from there.
  int32_t maxW = h.mBits == 1 ? (rowBytes - off) * 8 : h.mBits == 4 ? (rowBytes - off) * 2
                 : h.mBits == 8 ? rowBytes - off : (rowBytes - off) / 3;
  if (c.mW > maxW) c.mW = maxW;
  if (c.mW < 1) return ImgErr_Invalid;
  memcpy(aHdr, aRec->mDib, Dib_Hdr_Size + size_t(img_palette_size(aRec->mDib)));
  h.mWidth = c.mW;
  h.mHeight = c.mH;
  if (aRec->mTranspSet == 1) h.mClrUsed = uint32_t(aRec->mTranspColor) | Dib_Transp_Flag;
  DibHdr_Write(h, aHdr);
  aCtx->mPixels = Img_Dib_Pixels(aRec);
  aCtx->mHeight = aRec->mHeight;
  aCtx->mRowBytes = aRec->mRowBytes;
  aCtx->mCropOffset = off;
  aCtx->mCropTop = c.mY;
  return 0;
}

// True when an existing file may take a page of this type: TIFF pages go
// only behind a little-endian TIFF, DCX pages only into a DCX. The
// descriptor is left at the start.
bool Save_Appends_To(ImgFd aFd, int32_t aType) {
  static const uint8_t kDcx[4] = {0xB1, 0x68, 0xDE, 0x3A};
  uint8_t h[4] = {};
  bool read = Img_Read_Upto(aFd, h, 4) == 4;
  bool fits = img_detect_slot(aType) == 0 ? memcmp(h, "II*\0", 4) == 0 : memcmp(h, kDcx, 4) == 0;
  return img_seek(aFd, 0, 0) == 0 && read && fits;
}

// Opens the target of a named save; aTemp gets the scratch name when the
// file is written beside the target.
ImgFd Save_Open_Target(const char *aPath, int32_t aType, char *aTemp, size_t aCap) {
  const ImgFileOps *ops = Img_Get_File_Ops();
  aTemp[0] = 0;
  if (Img_Type_Appends(aType)) {
    ImgFd fd = ops->mExists(aPath) ? Img_File_Open(aPath, Img_Open_ReadWrite) : Img_No_Fd;
    if (fd == Img_No_Fd) return Img_File_Open(aPath, Img_Open_Create);
    if (Save_Appends_To(fd, aType)) return fd;
    // Anything else is replaced by a new file, never written over in place.
    img_close(fd);
  }
  if (!ops->mExists(aPath)) return Img_File_Open(aPath, Img_Open_Create);
  for (int i = 0; i < 100; ++i) {
    if (snprintf(aTemp, aCap, "%s.%lx~%d", aPath, static_cast<unsigned long>(Os_Tick_Count()), i) >= int(aCap))
      break;
    if (ops->mExists(aTemp)) continue;
    ImgFd fd = Img_File_Open(aTemp, Img_Open_Create);
    if (fd != Img_No_Fd) return fd;
  }
  aTemp[0] = 0;
  return Img_No_Fd;
}

// The handle's brightness and contrast, at a neutral gamma (saving never
// applies gamma), into aTone. A colour table with colour is toned in the
// header; 24-bit and 8-bit gray rows are toned byte by byte as they are
// fetched. The packed pixels of 1- and 4-bit images are indices, not
// levels, so their table is toned whatever it holds.
void Save_Tone(ImgHdl aHdl, const ImgHdlRec *aRec, uint8_t *aHdr, ImgFetchCtx *aCtx, uint8_t aTone[256]) {
  if (aRec->mBrightness == 0 && aRec->mContrast == 0) return;
  img_tone_levels(100, aRec->mBrightness, aRec->mContrast, aTone);
  DibHdr h;
  DibHdr_Read(aRec->mDib, &h);
  int32_t bits = h.mBits;
  if (bits == 24 || (bits == 8 && !img_palette_has_color(aHdl))) {
    aCtx->mTone = aTone;
    return;
  }
  img_xlat_bytes(aHdr + Dib_Hdr_Size, aTone, img_palette_size(aRec->mDib));
}

}  // namespace

int32_t img_fetch_row(void *aCtx, uint8_t *aBuf, int32_t aRowNum, int32_t aBytes) {
  ImgFetchCtx *c = static_cast<ImgFetchCtx *>(aCtx);
  int32_t r = Img_Report_Progress(c->mHeight);
  if (r < 0) return r;
  int32_t src = c->mHeight - c->mCropTop - aRowNum - 1;
  if (src < 0 || src >= c->mHeight || aBytes < 0) return ImgErr_Invalid;
  // A writer may ask for the padded row: copy what the row holds, zero the rest.
  int32_t have = c->mRowBytes - c->mCropOffset;
  int32_t n = aBytes < have ? aBytes : have;
  memcpy(aBuf, c->mPixels + size_t(src) * size_t(c->mRowBytes) + size_t(c->mCropOffset), size_t(n));
  if (n < aBytes) memset(aBuf + n, 0, size_t(aBytes - n));
  if (c->mTone) img_xlat_bytes(aBuf, c->mTone, n);
  return 0;
}

namespace {
// The handle's header and its row source, prepared and handed to aSave.
template <typename SaveFn>
int32_t Save_Handle(ImgHdl aHdl, SaveFn aSave) {
  ImgHdlRec *rec = Img_Handle_Rec(aHdl);
  if (!rec) return ImgErr_Handle;
  uint8_t hdr[Dib_Hdr_Block];
  ImgFetchCtx ctx;
  ctx.mHdl = aHdl;
  int32_t r = Save_Prepare_Header(rec, hdr, &ctx);
  if (r < 0) return r;
  uint8_t tone[256];
  Save_Tone(aHdl, rec, hdr, &ctx, tone);
  return aSave(hdr, &ctx);
}
}  // namespace

int32_t IMG_save_bitmap_fd(ImgHdl aHdl, ImgFd aFd, int32_t aType) {
  return Save_Handle(aHdl, [&](const uint8_t *aHdr, ImgFetchCtx *aCtx) {
    return IMGLOW_save_bitmap(aFd, aHdr, aType, img_fetch_row, aCtx);
  });
}

int32_t IMG_save_bitmap_mem(ImgHdl aHdl, void *aAddr, size_t aSize, int32_t aType) {
  return Save_Handle(aHdl, [&](const uint8_t *aHdr, ImgFetchCtx *aCtx) {
    return IMGLOW_save_bitmap_mem(aAddr, aSize, aHdr, aType, img_fetch_row, aCtx);
  });
}

int32_t IMG_save_bitmap(ImgHdl aHdl, const char *aPath, int32_t aType) {
  if (img_check_handle(aHdl) < 0) return ImgErr_Handle;
  if (!aPath || !*aPath) return ImgErr_Create;
  if (aType == -1) aType = Img_Type_Of_Path(aPath);
  if (!Img_Writer_For_Type(aType)) return ImgErr_Type;
  char temp[1200];
  const ImgFileOps *ops = Img_Get_File_Ops();
  bool fresh = !ops->mExists(aPath);
  ImgFd fd = Save_Open_Target(aPath, aType, temp, sizeof temp);
  if (fd == Img_No_Fd) return ImgErr_Create;
  int32_t r = IMG_save_bitmap_fd(aHdl, fd, aType);
  img_close(fd);
  if (!temp[0]) {
    if (r < 0 && fresh) ops->mDelete(aPath);   // nothing half-made stays behind
    return r;
  }
  if (r >= 0 && ops->mReplace(temp, aPath) != 0) r = ImgErr_Create;
  if (r < 0) ops->mDelete(temp);
  return r;
}
