// Bitmap handles and the bitmap record. A handle is a small non-negative
// index into the process-wide handle table; its record (ImgHdlRec) owns the
// packed DIB that holds the image: a 40-byte header, a colour table of
// 2^bits entries (none for 24 bits) and the rows bottom-up, each padded to 4
// bytes. A handle holds depths 1, 4, 8 and 24 only. Inside the library the
// header's resolution fields carry dots per inch.
//
// Headers and colour tables travel as bytes in their exact stored layout;
// DibHdr is the unpacked form, read and written field by field.
#pragma once

#include <cstddef>
#include <cstdint>

#include "bytes.h"
#include "imgerr.h"

typedef int32_t ImgHdl;

constexpr size_t Dib_Hdr_Size = 40;
constexpr size_t Dib_Max_Table = 1024;                     // 256 entries of 4 bytes
constexpr size_t Dib_Hdr_Block = Dib_Hdr_Size + Dib_Max_Table;   // the 1064-byte header block
constexpr uint32_t Dib_Transp_Flag = 0x1000;
constexpr uint32_t Dib_Comp_Rgba = 200;                    // the library's mark of 32-bit pixels

struct DibHdr {
  uint32_t mSize = 40;
  int32_t mWidth = 0;
  int32_t mHeight = 0;
  uint16_t mPlanes = 1;
  uint16_t mBits = 0;
  uint32_t mCompression = 0;
  uint32_t mSizeImage = 0;
  int32_t mXRes = 0;
  int32_t mYRes = 0;
  uint32_t mClrUsed = 0;
  uint32_t mClrImportant = 0;
};
void DibHdr_Read(const uint8_t *aBytes, DibHdr *aHdr);
// The 40 bytes at the reader's offset; a header cut short fails the reader.
void DibHdr_Read(ByteRdr &aRdr, DibHdr *aHdr);
void DibHdr_Write(const DibHdr &aHdr, uint8_t *aBytes);

// Size rules. img_bytes_per_row answers 0 when the row does not fit 31 bits.
int32_t img_bytes_per_row(int32_t aWidth, int32_t aBits);
int32_t img_palette_size(const uint8_t *aHdr);
int32_t Img_Table_Size(int32_t aBits);   // the same rule from a depth
bool Img_Depth_Is_Held(int32_t aBits);
// Rows x row bytes of a DIB, checked; false on overflow.
bool Img_Pixel_Bytes(int32_t aWidth, int32_t aHeight, int32_t aBits, size_t *aOut);

struct ImgRect {
  int32_t mX = 0, mY = 0, mW = 0, mH = 0;
};

struct ImgHdlRec {
  ImgRect mDispRect;
  ImgRect mCropRect;
  intptr_t mDibMem = 0;       // the block's handle (a global block on Windows)
  uint32_t mRop = 0;
  intptr_t mDispPalette = 0;
  uint8_t *mDib = nullptr;    // header, colour table, rows
  size_t mDibSize = 0;
  int32_t mWidth = 0, mHeight = 0;
  int32_t mRowBytes = 0;
  int32_t mRowMark = -1;
  int32_t mGamma = 0;
  int32_t mBrightness = 0, mContrast = 0;
  int32_t mScrollCarryX = 0, mScrollCarryY = 0;
  intptr_t mPrevPalette = 0;
  int32_t mTranspDraw = 0;
  int32_t mTranspColor = 0;
  int32_t mTranspSet = 0;
  int32_t mAspectZoom = 0;
  int32_t mScrollRangeX = 0, mScrollRangeY = 0;
  int32_t mRedisplayGuard = 0;
  bool mKeep = false;         // the DIB belongs to the caller
};

constexpr uint32_t Img_Rop_SrcCopy = 0x00CC0020;

// Where DIB blocks come from. The default is the heap; the Windows library
// installs global memory so that callers can lock what IMG_bitmap_info gives.
struct ImgDibOps {
  uint8_t *(*mAlloc)(size_t aSize, intptr_t *aMem);   // zero-filled; null when refused
  void (*mFree)(intptr_t aMem);
};
void Img_Set_Dib_Ops(const ImgDibOps *aOps);   // null restores the default
uint8_t *Img_Dib_Alloc(size_t aSize, intptr_t *aMem);
void Img_Dib_Free(intptr_t aMem);

ImgHdl img_new_handle();
int32_t img_check_handle(ImgHdl aHdl);
ImgHdlRec *Img_Handle_Rec(ImgHdl aHdl);   // null for a bad handle
int32_t img_free_handle(ImgHdl aHdl);
// Frees the record of a handle over the caller's bitmap, and its display
// palette; a bitmap a transform gave the handle is the library's and freed.
int32_t img_free_handle_keep(ImgHdl aHdl);
// Deletes a handle's display palette: set by the display side, which makes
// them (a portable build has none).
typedef void (*ImgPaletteFreeFn)(ImgHdlRec *aRec);
void Img_Set_Palette_Free(ImgPaletteFreeFn aFn);
int32_t Img_Handle_Slots();               // the table's slot count
int32_t img_palette_has_color(ImgHdl aHdl);
// The tone table of a gamma (x 100, more than 0), brightness and contrast:
// the level each channel or gray level is drawn or saved at.
void img_tone_levels(int32_t aGamma, int64_t aBrightness, int64_t aContrast, uint8_t aTbl[256]);
void img_get_row(const uint8_t *aBase, uint8_t *aBuf, int32_t aRow, int32_t aBytes);
// The pixel rows of a handle's DIB.
uint8_t *Img_Dib_Pixels(ImgHdlRec *aRec);

// Exports of the handle family (the flat library forwards to these).
int32_t IMG_delete_bitmap(ImgHdl aHdl);
int32_t IMG_delete_bitmap_keep(ImgHdl aHdl);
// The DIB's memory block on success (pointer-sized), else a negative code.
intptr_t IMG_bitmap_info(ImgHdl aHdl, int32_t *aWidth, int32_t *aHeight, int32_t *aBits);
int32_t IMGLOW_get_bitmap_header(ImgHdl aHdl, uint8_t *aBuf);
int32_t IMG_ifl_version(int32_t *aMajor, int32_t *aMinor);
