// TIFF sample conversion: source rows as a directory lays them out (one
// plane, samples interleaved; the predictor already undone) into rows of
// the bitmap the reader reported, handed to the row callback.
//
// Tiff_Conv_Check decides the bitmap's depth from the directory and refuses
// with ImgErr_Read what no rule converts; the colour table comes with it.
#pragma once

#include <cstdint>

#include "imgcodec.h"
#include "tiff.h"

// Bytes of one source row of aSamples samples of aBps bits per pixel.
size_t Tiff_Src_Row_Bytes(int32_t aWidth, int32_t aSamples, int32_t aBps);

// Undoes horizontal differencing over one row of aPixels pixels of
// aSamples samples (16-bit ones in the file's byte order), never past the
// row's aRowBytes bytes. Samples of fewer than 8 bits are differenced as
// bytes: each byte adds the one aSamples before it for 3 to 5 samples, the
// one before it otherwise.
void Tiff_Undo_Predictor(uint8_t *aRow, size_t aRowBytes, int32_t aPixels, int32_t aSamples, int32_t aBps,
                         ByteOrder aOrder);

// Interleaves row aY of separate planes (aPlanes of them, each aPlaneRow
// bytes a row, 8- or 16-bit samples) into one source row.
void Tiff_Interleave(const uint8_t *const *aPlanes, int32_t aCount, int32_t aWidth, int32_t aBps, uint8_t *aOut);

class TiffConv {
 public:
  // The bitmap's depth (1, 4, 8, 24) and its colour table into aHdr, or
  // ImgErr_Read / ImgErr_Invalid for layouts that are not converted.
  static int32_t Check(const TiffInfo &aI, ImgHeader *aHdr);
  int32_t Start(const TiffInfo &aI, int32_t aOutBits, ImgRowFn aRow, void *aCtx);
  // Converts a source row (changed in place) and hands it on as row aRowNo.
  int32_t Put(uint8_t *aSrc, int32_t aRowNo);

 private:
  const TiffInfo *mI = nullptr;
  ImgRowFn mRow = nullptr;
  void *mCtx = nullptr;
  int32_t mOutBits = 0, mOutBytes = 0;
  size_t mSrcBytes = 0;
  ImgBuf mOut;
  void Rgb_Row(const uint8_t *aSrc, uint8_t *aOut) const;
};
