// TIFF: the reader of one page (strips or tiles; uncompressed, PackBits,
// LZW through the plug-in, CCITT, JPEG; the predictor; one plane or
// separate planes), the directory questions (pages, file type, orientation,
// one tag), and the writers of one-strip pages.
//
// The reader takes every offset, count and size from the file as untrusted:
// a directory chain that comes back to a directory already read ends there,
// every table and strip must lie inside the file, and a strip the rows need
// but the table lacks ends the decode with ImgErr_Read; a table of one
// strip holds every row, whatever RowsPerStrip says. A JPEGInterchangeFormat
// pointer that finds no start of image is tried at the first strip instead.
// Compressions that are not decoded (Deflate among them) answer
// ImgErr_Compression after the header callback. The file's Artist and
// DateTime are not taken over into the texts that the writers put into new
// pages.
#pragma once

#include <cstdint>

#include "bytes.h"
#include "imgtype.h"

// One directory entry as read: the value field kept as its 4 bytes.
struct TiffEntry {
  uint16_t mTag = 0, mType = 0;
  uint32_t mCount = 0;
  uint8_t mField[4] = {};
};

// The directory being decoded, with the stream it came from.
struct TiffInfo {
  ImgFd mFd = Img_No_Fd;
  int64_t mBase = 0, mFileLen = -1;
  ByteOrder mOrder = Byte_Little;
  int32_t mHeight = 0, mWidth = 0;
  uint32_t mRowsPerStrip = 0xFFFFFFFEu;
  int32_t mSpp = 1, mBps = 1, mCompression = 1, mPhotometric = 0;
  TiffEntry mColorMap, mGrayCurve;
  bool mHasColorMap = false, mHasGrayCurve = false;
  int32_t mGrayUnit = 0;
  int32_t mXRes = 0, mYRes = 0, mResUnit = 2;
  int32_t mFillOrder = 1, mPlanar = 1, mPredictor = 1;
  uint32_t mJpegIf = 0, mJpegIfLen = 0;
  TiffEntry mJpegQ, mJpegDc, mJpegAc, mJpegTables;
  uint32_t mSubsampling = 0;   // horizontal factor in the low half
  bool mHasSubsampling = false;
  bool mTiled = false;
  int32_t mTileW = 0, mTileH = 0;
  int32_t mOrientation = 0;
  uint32_t mT4Options = 0;
  TiffEntry mOffsets, mCounts;
  bool mHasCounts = false;
};

// Reads the value at aIndex of an entry (BYTE, SHORT, LONG; a RATIONAL's
// numerator), from its field or from the file; false when it is not there.
bool Tiff_Entry_Value(const TiffInfo &aI, const TiffEntry &aE, uint32_t aIndex, uint32_t *aOut);

int32_t img_read_tiff(int32_t aStart, ImgRowFn aRow, void *aCtx, ImgDibHdrFn aHdr, ImgFd aFd);
bool img_is_tiff(const uint8_t *aFirst);
// From the descriptor's position (the TIFF's start):
int32_t img_tiff_count_pages(ImgFd aFd);
int32_t img_tiff_filetype(ImgFd aFd);
int32_t img_tiff_orientation(ImgFd aFd);
// 0 with the value, 1 when an ASCII tag's text (at most aTextMax bytes,
// terminated when room is left) was copied, or a negative code.
int32_t img_tiff_get_tag(ImgFd aFd, int32_t aTag, uint32_t *aValue, char *aText, int32_t aTextMax, int32_t aPage);

// The writers of the TIFF file types; each writes one page as one strip,
// behind the pages of an output that already holds a little-endian TIFF.
int32_t img_write_tiff_raw(ImgFd aFd, const uint8_t *aHdr, ImgSrcFn aSrc, void *aCtx);         // 0
int32_t img_write_tiff_mh(ImgFd aFd, const uint8_t *aHdr, ImgSrcFn aSrc, void *aCtx);          // 7
int32_t img_write_tiff_t4(ImgFd aFd, const uint8_t *aHdr, ImgSrcFn aSrc, void *aCtx);          // 8
int32_t img_write_tiff_lzw(ImgFd aFd, const uint8_t *aHdr, ImgSrcFn aSrc, void *aCtx);         // 9
int32_t img_write_tiff_g4(ImgFd aFd, const uint8_t *aHdr, ImgSrcFn aSrc, void *aCtx);          // 10
int32_t img_write_tiff_packbits(ImgFd aFd, const uint8_t *aHdr, ImgSrcFn aSrc, void *aCtx);    // 16
int32_t img_write_tiff_jpeg(ImgFd aFd, const uint8_t *aHdr, ImgSrcFn aSrc, void *aCtx);        // 40
int32_t img_write_tiff_g4_msb(ImgFd aFd, const uint8_t *aHdr, ImgSrcFn aSrc, void *aCtx);      // 51
// True when a 4- or 8-bit header's colour table is not its grey ramp
// (entry i at level i; 17 x i for 4 bits).
bool img_tiff_needs_colormap(const uint8_t *aHdr);
