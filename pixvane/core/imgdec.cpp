// Decoding into a handle. The handle is made first; the reader's header
// callback (img_make_bitmap) allocates its DIB and the row callback
// (img_store_row) reduces, squeezes and stores each row. Whatever fails,
// the handle is freed again and the error answered.
#include "imgdec.h"

#include <cstring>

#include "bytes.h"
#include "imgerr.h"
#include "imgrow.h"
#include "imgtype.h"
#include "os.h"

const uint8_t img_dither_matrix[8][8] = {
    {4, 128, 32, 160, 8, 136, 40, 168},   {192, 64, 224, 96, 200, 72, 232, 104},
    {48, 176, 16, 144, 56, 184, 24, 152}, {240, 112, 208, 80, 248, 120, 216, 88},
    {12, 140, 44, 172, 4, 132, 36, 164},  {204, 76, 236, 108, 196, 68, 228, 100},
    {60, 188, 28, 156, 52, 180, 20, 148}, {252, 124, 220, 92, 244, 116, 212, 84},
};

namespace {

bool wProgressOn;
ImgProgressFn wProgressFn;
void *wProgressCtx;
int32_t wReduction;
int32_t wMaxWidth, wMaxHeight;

bool Dec_Squeezes(const DibHdr &aIn) {
  return wMaxWidth > 0 && wMaxHeight > 0 && aIn.mWidth > wMaxWidth && aIn.mHeight > wMaxHeight;
}

int32_t Dec_Output_Depth(int32_t aBits, int32_t *aRequest) {
  int32_t q = *aRequest;
  if ((q == 8 && aBits == 24) || (q == 4 && aBits >= 8) || (q == 1 && aBits >= 4)) return q;
  *aRequest = 0;
  return aBits;
}

void Dec_Reduce_Row_4(const uint8_t *aTbl, int32_t aBits, uint8_t *aRow, int32_t aWidth, const uint8_t *aTh) {
  for (int32_t k = 0; k < aWidth; k += 2) {
    uint8_t v[8] = {};
    for (int32_t j = 0; j < 2 && k + j < aWidth; ++j) {
      const uint8_t *p = Img_Pixel_Bgr(aRow, aTbl, aBits, k + j);
      int32_t b = p[0], g = p[1], r = p[2];
      int32_t l = (75 * g + 38 * r + 14 * b) / 128 - 40;
      v[4 * j] = uint8_t(b);
      v[4 * j + 1] = uint8_t(g);
      v[4 * j + 2] = uint8_t(r);
      v[4 * j + 3] = uint8_t(l < 0 ? 0 : l);
    }
    uint8_t th[2] = {aTh[k & 7], aTh[(k + 1) & 7]};
    uint8_t out = img_dither_irgb_pair(v, th);
    if (k + 1 >= aWidth) out &= 0xF0;
    aRow[k >> 1] = out;
  }
}

void Dec_Reduce_Row_1(const uint8_t *aTbl, int32_t aBits, uint8_t *aRow, int32_t aWidth, const uint8_t *aTh) {
  for (int32_t k = 0; k < aWidth; k += 8) {
    uint8_t out = 0;
    for (int32_t j = 0; j < 8 && k + j < aWidth; ++j) {
      const uint8_t *p = Img_Pixel_Bgr(aRow, aTbl, aBits, k + j);
      int32_t b = p[0], g = p[1], r = p[2];
      if ((75 * g + 38 * r + 14 * b) / 128 > aTh[(k + j) & 7]) out |= uint8_t(0x80 >> j);
    }
    aRow[k >> 3] = out;
  }
}

void Dec_Scale_Row(uint8_t *aSrc, uint8_t *aOut, int32_t aBits, uint32_t aStep, int32_t aCount) {
  switch (aBits) {
    case 1: img_scale_row_1(aSrc, aOut, aStep, aCount, 0); break;
    case 4: img_scale_row_4(aSrc, aOut, aStep, aCount); break;
    case 8: img_scale_row_8(aSrc, aOut, aStep, aCount); break;
    default: img_scale_row_24(aSrc, aOut, aStep, aCount); break;
  }
}

void Dec_Free_Scratch(ImgDecodeCtx *aCtx) {
  Os_Heap_Free(aCtx->mScratch);
  aCtx->mScratch = nullptr;
  aCtx->mScratchSize = 0;
}

// The DIB block: header, the output depth's table, the rows.
int32_t Dec_Alloc_Dib(ImgHdlRec *aRec, int32_t aBits) {
  size_t px = 0, total = 0;
  if (!Img_Pixel_Bytes(aRec->mWidth, aRec->mHeight, aBits, &px) ||
      !Chk_Add_Size(px, Dib_Hdr_Size + size_t(Img_Table_Size(aBits)), &total))
    return ImgErr_Memory;
  if (aRec->mDibMem) Img_Dib_Free(aRec->mDibMem);
  aRec->mDibMem = 0;
  aRec->mDib = Img_Dib_Alloc(total, &aRec->mDibMem);
  aRec->mDibSize = aRec->mDib ? total : 0;
  return aRec->mDib ? 0 : ImgErr_Memory;
}

// The record's drawing state as a decode leaves it.
void Dec_Init_Record(ImgHdlRec *aRec, const DibHdr &aIn) {
  aRec->mRop = Img_Rop_SrcCopy;
  aRec->mTranspDraw = 0;
  aRec->mGamma = 150;
  aRec->mRowMark = -1;
  if (aIn.mClrUsed & Dib_Transp_Flag) {
    aRec->mTranspColor = int32_t(aIn.mClrUsed & 0xFFF);
    aRec->mTranspSet = 1;
  }
}

ImgHdl Dec_Run_Decode(ImgFd aFd, int32_t aOffset, int32_t aPage, const void *aMem, size_t aMemSize) {
  ImgHdl h = img_new_handle();
  if (h < 0) return h;
  ImgDecodeCtx ctx;
  ctx.mHdl = h;
  ctx.mDepth = wReduction;
  int32_t r = aMem ? IMGLOW_decompress_bitmap_mem(aMem, aMemSize, aPage, img_store_row, &ctx, img_make_bitmap)
                   : IMGLOW_decompress_bitmap(aFd, aOffset, aPage, img_store_row, &ctx, img_make_bitmap);
  Dec_Free_Scratch(&ctx);
  if (r >= 0 && !Img_Handle_Rec(h)->mDib) r = ImgErr_Invalid;
  if (r < 0) {
    img_free_handle(h);
    return r;
  }
  return h;
}

}  // namespace

int32_t Img_Report_Progress(int32_t aTotalRows) {
  return wProgressOn && wProgressFn ? wProgressFn(wProgressCtx, aTotalRows) : 0;
}

int32_t img_make_bitmap(const uint8_t *aHdr, void *aCtx) {
  ImgDecodeCtx *ctx = static_cast<ImgDecodeCtx *>(aCtx);
  ctx->mHdr = aHdr;
  ImgHdlRec *rec = Img_Handle_Rec(ctx->mHdl);
  if (!rec) return ImgErr_Handle;
  DibHdr in;
  DibHdr_Read(aHdr, &in);
  // A handle holds 1, 4, 8 and 24 bits: readers convert other depths.
  if (in.mWidth < 1 || in.mHeight < 1 || !Img_Depth_Is_Held(in.mBits)) return ImgErr_Invalid;
  int32_t r = Img_Check_Decode_Size(in.mWidth, in.mHeight, in.mBits);
  if (r < 0) return r;
  Dec_Init_Record(rec, in);
  int32_t depth = Dec_Output_Depth(in.mBits, &ctx->mDepth);
  bool squeeze = Dec_Squeezes(in);
  rec->mWidth = squeeze ? wMaxWidth : in.mWidth;
  rec->mHeight = squeeze ? wMaxHeight : in.mHeight;
  if (squeeze && in.mWidth / wMaxWidth >= 65536) return ImgErr_Invalid;
  rec->mRowBytes = img_bytes_per_row(rec->mWidth, depth);
  rec->mCropRect = ImgRect{0, 0, rec->mWidth, rec->mHeight};
  if ((r = Dec_Alloc_Dib(rec, depth)) < 0) return r;
  // A working row big enough for the reader's row and the scaled one.
  size_t scratch = size_t(img_bytes_per_row(in.mWidth, in.mBits)) + size_t(rec->mRowBytes) + 16;
  Dec_Free_Scratch(ctx);
  if (!(ctx->mScratch = static_cast<uint8_t *>(Os_Heap_Alloc(scratch, true)))) return ImgErr_Memory;
  ctx->mScratchSize = scratch;
  DibHdr out = in;
  out.mBits = uint16_t(depth);
  out.mWidth = rec->mWidth;
  out.mHeight = rec->mHeight;
  DibHdr_Write(out, rec->mDib);
  if (ctx->mDepth) {
    static const char *const kMethod[9] = {"", "tiff", "", "", "dither", "", "", "", "332"};
    img_default_palette(rec->mDib, kMethod[depth]);
  } else {
    memcpy(rec->mDib + Dib_Hdr_Size, aHdr + Dib_Hdr_Size, size_t(Img_Table_Size(depth)));
  }
  return 1;
}

void img_reduce_row(const uint8_t *aHdr, uint8_t *aRow, int32_t aDepth, int32_t aRowNum) {
  DibHdr h;
  DibHdr_Read(aHdr, &h);
  const uint8_t *th = img_dither_matrix[aRowNum & 7];
  const uint8_t *tbl = aHdr + Dib_Hdr_Size;
  if (aDepth == 8) img_rgb_to_332(aRow, aRow, h.mWidth, th);
  else if (aDepth == 4) Dec_Reduce_Row_4(tbl, h.mBits, aRow, h.mWidth, th);
  else if (aDepth == 1) Dec_Reduce_Row_1(tbl, h.mBits, aRow, h.mWidth, th);
}

int32_t img_store_row(const uint8_t *aRow, void *aCtx, int32_t aRowNum, int32_t aBytes) {
  ImgDecodeCtx *ctx = static_cast<ImgDecodeCtx *>(aCtx);
  ImgHdlRec *rec = Img_Handle_Rec(ctx->mHdl);
  if (!rec || !rec->mDib || !ctx->mHdr) return ImgErr_Invalid;
  DibHdr in;
  DibHdr_Read(ctx->mHdr, &in);
  int32_t r = Img_Report_Progress(in.mHeight);
  if (r < 0) return r;
  if (aRowNum < 0 || aRowNum >= in.mHeight) return ImgErr_Invalid;
  int32_t inBytes = img_bytes_per_row(in.mWidth, in.mBits);
  uint8_t *dst = Img_Dib_Pixels(rec);
  if (!ctx->mDepth && !Dec_Squeezes(in) && aBytes >= inBytes) {
    memcpy(dst + size_t(rec->mHeight - aRowNum - 1) * size_t(rec->mRowBytes), aRow, size_t(rec->mRowBytes));
    return 0;
  }
  // Work on a copy of the row, cut or padded to the reader's row bytes, so
  // that nothing reads past what the reader handed over.
  uint8_t *row = ctx->mScratch;
  memcpy(row, aRow, size_t(aBytes < inBytes ? (aBytes > 0 ? aBytes : 0) : inBytes));
  if (aBytes < inBytes) memset(row + (aBytes > 0 ? aBytes : 0), 0, size_t(inBytes - (aBytes > 0 ? aBytes : 0)));
  int32_t depth = in.mBits;
  if (ctx->mDepth) {
    img_reduce_row(ctx->mHdr, row, ctx->mDepth, aRowNum);
    depth = ctx->mDepth;
  }
  int32_t dest = aRowNum;
  if (Dec_Squeezes(in)) {
    dest = int32_t(int64_t(aRowNum) * wMaxHeight / in.mHeight);
    if (dest == rec->mRowMark) return 0;
    rec->mRowMark = dest;
    uint8_t *scaled = ctx->mScratch + inBytes + 8;
    uint32_t step = uint32_t((uint64_t(in.mWidth) << 16) / uint64_t(wMaxWidth));
    Dec_Scale_Row(row, scaled, depth, step, wMaxWidth);
    row = scaled;
  }
  if (dest >= rec->mHeight) return 0;
  int32_t n = img_bytes_per_row(rec->mWidth, depth);
  memcpy(dst + size_t(rec->mHeight - dest - 1) * size_t(rec->mRowBytes), row, size_t(n));
  return 0;
}

void img_default_palette(uint8_t *aHdr, const char *aMethod) {
  int32_t bits = Bytes_Get_U16(aHdr + 14, Byte_Little);
  uint8_t *t = aHdr + Dib_Hdr_Size;
  if (bits < 1 || bits > 8) return;
  int32_t n = 1 << bits;
  auto set = [&](int32_t k, int32_t b, int32_t g, int32_t r) {
    t[4 * k] = uint8_t(b);
    t[4 * k + 1] = uint8_t(g);
    t[4 * k + 2] = uint8_t(r);
    t[4 * k + 3] = 0;
  };
  if (bits == 1) {
    set(0, 0, 0, 0);
    set(1, 255, 255, 255);
  } else if (strcmp(aMethod, "tiff") == 0) {
    for (int32_t k = 0; k < n; ++k) set(k, k * (256 / n), k * (256 / n), k * (256 / n));
  } else if (strcmp(aMethod, "332") == 0 || strcmp(aMethod, "targa") == 0) {
    for (int32_t k = 0; k < n && k < 256; ++k) set(k, (k % 4) * 255 / 3, ((k / 4) % 8) * 255 / 7, (k / 32) * 255 / 7);
  } else {
    int32_t lo = strcmp(aMethod, "dither") == 0 ? 200 : 128;
    for (int32_t k = 0; k < 16 && k < n; ++k) {
      int32_t v = k < 8 ? lo : 255;
      set(k, (k & 4) ? v : 0, (k & 2) ? v : 0, (k & 1) ? v : 0);
    }
  }
}

int32_t img_put_row(const uint8_t *aSrc, uint8_t *aDst, int32_t aRow, int32_t aBytes, int32_t aTotal) {
  int32_t r = Img_Report_Progress(aTotal);
  if (r < 0) return r;
  memcpy(aDst + size_t(aRow) * size_t(aBytes), aSrc, size_t(aBytes));
  return 0;
}

ImgHdl IMG_decompress_bitmap_fd(ImgFd aFd, int32_t aOffset, int32_t aPage) {
  return Dec_Run_Decode(aFd, aOffset, aPage, nullptr, 0);
}

ImgHdl IMG_decompress_bitmap_mem(const void *aAddr, size_t aSize, int32_t aPage) {
  if (!aAddr || aSize == 0) return ImgErr_Open;
  return Dec_Run_Decode(Img_Mem_Fd, 0, aPage, aAddr, aSize);
}

ImgHdl IMG_decompress_bitmap(const char *aPath) {
  ImgFd fd = Img_File_Open(aPath, Img_Open_Read);
  if (fd == Img_No_Fd) return ImgErr_Open;
  ImgHdl h = IMG_decompress_bitmap_fd(fd, 0, 0);
  img_close(fd);
  return h;
}

ImgHdl IMG_create_handle(const void *aAddr, size_t aSize) { return IMG_decompress_bitmap_mem(aAddr, aSize, 0); }

ImgHdl Img_Create_Handle_As_Is(const void *aAddr, size_t aSize) {
  int32_t depth = wReduction, w = wMaxWidth, h = wMaxHeight;
  wReduction = wMaxWidth = wMaxHeight = 0;
  ImgHdl hdl = IMG_create_handle(aAddr, aSize);
  wReduction = depth;
  wMaxWidth = w;
  wMaxHeight = h;
  return hdl;
}

ImgHdl IMG_create_handle_keep(uint8_t *aDib, size_t aSize, intptr_t aMem) {
  if (!aDib || aSize < Dib_Hdr_Size) return ImgErr_Invalid;
  DibHdr h;
  DibHdr_Read(aDib, &h);
  size_t px = 0, total = 0;
  if (h.mSize != 40 || h.mCompression != 0 || !Img_Depth_Is_Held(h.mBits) ||
      !Img_Pixel_Bytes(h.mWidth, h.mHeight, h.mBits, &px) ||
      !Chk_Add_Size(px, Dib_Hdr_Size + size_t(Img_Table_Size(h.mBits)), &total) || total > aSize)
    return ImgErr_Invalid;
  ImgHdl hdl = img_new_handle();
  if (hdl < 0) return hdl;
  // The caller's bitmap is used as it stands: no squeeze, no reduction.
  ImgHdlRec *rec = Img_Handle_Rec(hdl);
  Dec_Init_Record(rec, h);
  rec->mWidth = h.mWidth;
  rec->mHeight = h.mHeight;
  rec->mRowBytes = img_bytes_per_row(h.mWidth, h.mBits);
  rec->mCropRect = ImgRect{0, 0, h.mWidth, h.mHeight};
  rec->mDib = aDib;
  rec->mDibMem = aMem;
  rec->mDibSize = aSize;
  rec->mKeep = true;
  return hdl;
}

namespace {
struct InfoCtx {
  uint8_t *mOut;
};
int32_t Dec_Info_Hdr(const uint8_t *aHdr, void *aCtx) {
  memcpy(static_cast<InfoCtx *>(aCtx)->mOut, aHdr, Dib_Hdr_Size);
  return ImgErr_Stopped;
}
int32_t Dec_Info_Row(const uint8_t *, void *, int32_t, int32_t) { return ImgErr_Stopped; }
}  // namespace

int32_t IMGLOW_get_fileinfo(const char *aPath, uint8_t *aHdrOut) {
  ImgFd fd = Img_File_Open(aPath, Img_Open_Read);
  if (fd == Img_No_Fd) return ImgErr_Open;
  InfoCtx ctx{aHdrOut};
  int32_t r = IMGLOW_decompress_bitmap(fd, 0, 0, Dec_Info_Row, &ctx, Dec_Info_Hdr);
  img_close(fd);
  return r == ImgErr_Stopped ? 0 : r;
}

int32_t IMGLOW_set_decompsize(int32_t aMaxWidth, int32_t aMaxHeight) {
  wMaxWidth = aMaxWidth;
  wMaxHeight = aMaxHeight;
  return 0;
}

int32_t IMGLOW_set_decomp_reduction(int32_t aDepth) {
  wReduction = aDepth;
  return 0;
}

int32_t IMG_set_statusbar(void *aCtx, ImgProgressFn aFn, int32_t aSwitch) {
  if (aSwitch) {
    wProgressFn = aFn;
    wProgressCtx = aCtx;
  }
  wProgressOn = aSwitch != 0;
  return 0;
}
