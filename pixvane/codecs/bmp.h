// The Windows bitmap family: BMP files and packed DIBs (type 1 read; types
// 1, 12 run-length and 48 packed DIB written), and the DIB reading and
// writing that icons (ico.h) and clipboard files (clp.h) share with them.
// All fields are little-endian and read field by field.
#pragma once

#include "imghdl.h"
#include "imgtype.h"

constexpr uint16_t Bmp_Magic = 0x4D42;   // "BM" read as a little-endian 16-bit value

bool img_detect_bmp(const uint8_t *aFirst, ImgFd aFd, int64_t aBase);
int32_t img_read_bmp(int32_t aStart, ImgRowFn aRow, void *aCtx, ImgDibHdrFn aHdr, ImgFd aFd);

int32_t img_write_bmp(ImgFd aFd, const uint8_t *aHdr, ImgSrcFn aSrc, void *aCtx);
int32_t img_write_bmp_rle(ImgFd aFd, const uint8_t *aHdr, ImgSrcFn aSrc, void *aCtx);
int32_t img_write_dib(ImgFd aFd, const uint8_t *aHdr, ImgSrcFn aSrc, void *aCtx);

// 0, or 180 for top-down rows; a JPEG-compressed BMP answers its stream's
// orientation. From the descriptor's position.
int32_t img_bmp_orientation(ImgFd aFd);
// 12 when the BMP at the descriptor's position is compressed, else 1.
int32_t img_bmp_subtype(ImgFd aFd);

// Row encoders of type 12: encode and write one row; 0, -1 or -9.
int32_t img_rle8_row(ImgFd aFd, const uint8_t *aRow, int32_t aCount);
int32_t img_rle4_row(ImgFd aFd, const uint8_t *aRow, int32_t aCount);

// What the icon and clipboard readers share: the packed DIB at aAt (a
// 40-byte header, its colour table, the rows) read and delivered as a BMP
// file's. An icon's stored height counts its mask rows too; a metafile's
// run-length rows follow the metafile rules (bmp.cpp, RleDec).
int32_t Dib_Read_Embedded(int64_t aAt, bool aIcon, ImgRowFn aRow, void *aCtx, ImgDibHdrFn aHdr, ImgFd aFd,
                          bool aMetafile = false);

// What the writers share: the caller's header, checked, with the sizes of
// its rows, colour table and pixels.
struct DibWriteGeom {
  DibHdr mHdr;
  int32_t mRowBytes = 0;
  int32_t mTable = 0;
  uint32_t mPixBytes = 0;
};
int32_t Dib_Writer_Geometry(const uint8_t *aHdr, DibWriteGeom *aG);
// Writes the information header aInfo, its resolution turned from dots per
// inch to pixels per metre (rounded or cut; 0, 0 unless both are set), then
// the caller's colour table.
int32_t Dib_Write_Info(ImgFd aFd, DibHdr aInfo, bool aRound, const uint8_t *aHdr, const DibWriteGeom &aG);
// The rows from the source as they are, bottom row first.
int32_t Dib_Write_Rows(ImgFd aFd, const DibWriteGeom &aG, ImgSrcFn aSrc, void *aCtx);
