// The TIFF reader's own pieces, shared by its units: directories and their
// chain, reads at a directory's offsets, and the JPEG strips.
#pragma once

#include <cstdint>
#include <new>

#include "imgcodec.h"
#include "tiff.h"

constexpr int32_t Tiff_Comp_T4_2d = 45;   // Compression 3 with two-dimensional coding
constexpr uint16_t Tiff_Max_Entries = 1000;
constexpr int32_t Tiff_Max_Pages = 4096;

struct TiffDir {
  uint16_t mCount = 0;
  TiffEntry mEntries[Tiff_Max_Entries];
  uint32_t mNext = 0;
};

// A T too large for the stack, in a block of the OS layer; null when the
// block cannot be had. Destroyed and freed at the end of the scope.
template <class T>
class TiffHeap {
 public:
  TiffHeap() {
    if (mBuf.Alloc(sizeof(T))) mObj = new (mBuf.Data()) T();
  }
  ~TiffHeap() {
    if (mObj) mObj->~T();
  }
  TiffHeap(const TiffHeap &) = delete;
  TiffHeap &operator=(const TiffHeap &) = delete;
  T *Get() const { return mObj; }

 private:
  ImgBuf mBuf;
  T *mObj = nullptr;
};

// The header of the TIFF at aBase: byte order into aI, the first
// directory's offset. ImgErr_Type without a byte order mark.
int32_t Tiff_Open(TiffInfo *aI, ImgFd aFd, int64_t aBase, uint32_t *aFirstIfd);
// Directory aPage of the chain from aFirst; ImgErr_No_Page when the chain
// ends or loops before it.
int32_t Tiff_Walk(TiffInfo *aI, uint32_t aFirst, int32_t aPage, TiffDir *aDir);
int32_t Tiff_Read_Dir(const TiffInfo &aI, uint32_t aOff, TiffDir *aDir);
void Tiff_Parse(TiffInfo *aI, const TiffDir &aDir);
// True when the file holds aLen bytes at aOff (counted from the base).
bool Tiff_Holds(const TiffInfo &aI, uint64_t aOff, uint64_t aLen);
bool Tiff_Read_At(const TiffInfo &aI, uint64_t aOff, void *aOut, uint32_t aLen);

// JPEG data: a whole stream (compression 7 strips, with the JPEGTables tag
// put in front, or a JPEGInterchangeFormat stream) or a strip of bare
// entropy-coded data with the tables in tags (compression 6). Rows of the
// stream go on as rows aFirstRow.. of the image, no further than aRows.
int32_t Tiff_Jpeg_Chunk(const TiffInfo &aI, uint64_t aOff, uint64_t aLen, int32_t aFirstRow, int32_t aRows,
                        ImgRowFn aRow, void *aCtx);
// Refuses with ImgErr_Read the old-style layouts not decoded.
int32_t Tiff_Jpeg_Check(const TiffInfo &aI);
