// The FlashPix reader's access to its compound file (structured storage):
// the allocation tables, the directory, and streams read by position
// through their sector chains, regular or mini.
//
// Only the layout FlashPix files use is taken: 512-byte sectors, 64-byte
// mini sectors and an allocation table of at most 109 sectors (the ones the
// header lists); anything else is refused with -3, as is a chain that runs
// short of its stream, loops or leaves the table. Reads never go past a
// stream's size.
#pragma once

#include <cstdint>

#include "imgcodec.h"
#include "imgio.h"

struct FpxEntry {
  char mName[32];        // the UTF-16 name cut to bytes (0x3F for wide characters)
  uint8_t mType;         // 1 storage, 2 stream, 5 root
  uint32_t mLeft, mRight, mChild;
  uint32_t mStart, mSize;
};

struct FpxFile {
  ImgFd mFd = Img_No_Fd;
  int64_t mBase = 0;      // where the compound file begins
  uint32_t mCutoff = 0;   // streams shorter than this live in the mini stream
  ImgBuf mFat, mMiniFat;  // next-sector tables (u32 each)
  uint32_t mFatLen = 0, mMiniFatLen = 0;
  ImgBuf mEntries;        // FpxEntry
  uint32_t mEntryCount = 0;
  ImgBuf mRootChain;      // the mini stream's sectors
  uint32_t mRootLen = 0;
  const FpxEntry &Entry(uint32_t i) const { return mEntries.As<FpxEntry>()[i]; }
};

// One stream: its sectors (or mini sectors) in order.
struct FpxStream {
  const FpxFile *mFile = nullptr;
  bool mMini = false;
  uint32_t mSize = 0;
  ImgBuf mChain;
  uint32_t mChainLen = 0;
  uint32_t mPos = 0;
};

// Reads the header, the allocation tables and the directory of the
// compound file at aBase.
int32_t Fpx_Cfb_Open(FpxFile *aFile, ImgFd aFd, int64_t aBase);
// The first directory entry with that name, searched in the subtree under
// storage aUnder's child (or, for aUnder -1, through the whole directory);
// -1 when none.
int32_t Fpx_Cfb_Find(const FpxFile &aFile, const char *aName, int32_t aUnder = -1);
int32_t Fpx_Stream_Open(const FpxFile &aFile, uint32_t aEntry, FpxStream *aStream);
// Sets the stream's position; past the end, reads give nothing.
void img_fpx_seek(FpxStream *aStream, uint32_t aPos);
// Up to aCount bytes from the stream's position on, which moves past them;
// the count read (short at the end of the stream), or -1 for a read that
// failed inside it.
int32_t img_fpx_stream_read(FpxStream *aStream, uint8_t *aOut, int32_t aCount);
