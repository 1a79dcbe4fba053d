// Compound-file access for the FlashPix reader.
#include "fpxcfb.h"

#include <cstring>
#include <initializer_list>

#include "bytes.h"
#include "imgerr.h"

namespace {

constexpr int32_t Cfb_Sector = 512, Cfb_Mini = 64, Cfb_Entry = 128, Cfb_Max_Fat = 109;
constexpr uint32_t Cfb_Last = 0xFFFFFFFAu;   // this and above end a chain

// One 512-byte sector k of the file.
bool Cfb_Read_Sector(const FpxFile &aF, uint32_t aK, uint8_t *aOut) {
  int64_t at = aF.mBase + (int64_t(aK) + 1) * Cfb_Sector;
  return img_seek(aF.mFd, at, 0) == at && Img_Read_All(aF.mFd, aOut, Cfb_Sector);
}

// The chain from aStart through aTable: at most aMax links; false when it
// loops (runs past aMax) or leaves the table.
bool Cfb_Chain(const uint32_t *aTable, uint32_t aLen, uint32_t aStart, uint32_t aMax, ImgBuf *aOut,
               uint32_t *aCount) {
  *aCount = 0;
  if (!aOut->Alloc(size_t(aMax ? aMax : 1) * 4)) return false;
  uint32_t *out = aOut->As<uint32_t>();
  for (uint32_t s = aStart; s < Cfb_Last; s = aTable[s]) {
    if (s >= aLen || *aCount >= aMax) return false;
    out[(*aCount)++] = s;
  }
  return true;
}

// A table stored in the sectors of aChain, as little-endian u32 values.
bool Cfb_Read_Table(const FpxFile &aF, const uint32_t *aChain, uint32_t aSectors, ImgBuf *aOut, uint32_t *aLen) {
  *aLen = aSectors * (Cfb_Sector / 4);
  if (!aOut->Alloc(size_t(*aLen ? *aLen : 1) * 4)) return false;
  uint8_t b[Cfb_Sector];
  for (uint32_t i = 0; i < aSectors; ++i) {
    if (!Cfb_Read_Sector(aF, aChain[i], b)) return false;
    for (int k = 0; k < Cfb_Sector / 4; ++k)
      aOut->As<uint32_t>()[i * (Cfb_Sector / 4) + uint32_t(k)] = Bytes_Get_U32(b + 4 * k, Byte_Little);
  }
  return true;
}

void Cfb_Parse_Entry(const uint8_t *aB, FpxEntry *aE) {
  ByteRdr r(aB, Cfb_Entry);
  memset(aE->mName, 0, sizeof aE->mName);
  r.Seek(64);
  int chars = r.Get_U16() / 2 - 1;
  for (int i = 0; i < chars && i < 31; ++i) {
    uint16_t c = Bytes_Get_U16(aB + 2 * i, Byte_Little);
    aE->mName[i] = char(c > 0 && c < 128 ? c : '?');
  }
  aE->mType = r.Get_U8();
  r.Skip(1);   // colour
  aE->mLeft = r.Get_U32();
  aE->mRight = r.Get_U32();
  aE->mChild = r.Get_U32();
  r.Seek(116);
  aE->mStart = r.Get_U32();
  aE->mSize = r.Get_U32();
}

bool Cfb_Read_Directory(FpxFile *aF, uint32_t aFirst) {
  ImgBuf chain;
  uint32_t n = 0;
  if (!Cfb_Chain(aF->mFat.As<uint32_t>(), aF->mFatLen, aFirst, aF->mFatLen, &chain, &n) || n == 0) return false;
  aF->mEntryCount = n * (Cfb_Sector / Cfb_Entry);
  if (!aF->mEntries.Alloc(sizeof(FpxEntry) * aF->mEntryCount)) return false;
  uint8_t b[Cfb_Sector];
  for (uint32_t i = 0; i < n; ++i) {
    if (!Cfb_Read_Sector(*aF, chain.As<uint32_t>()[i], b)) return false;
    for (int k = 0; k < Cfb_Sector / Cfb_Entry; ++k)
      Cfb_Parse_Entry(b + k * Cfb_Entry, &aF->mEntries.As<FpxEntry>()[i * 4 + uint32_t(k)]);
  }
  return true;
}

}  // namespace

int32_t Fpx_Cfb_Open(FpxFile *aF, ImgFd aFd, int64_t aBase) {
  aF->mFd = aFd;
  aF->mBase = aBase;
  uint8_t h[Cfb_Sector];
  if (img_seek(aFd, aBase, 0) != aBase || !Img_Read_All(aFd, h, Cfb_Sector)) return ImgErr_Invalid;
  ByteRdr r(h, sizeof h);
  r.Seek(30);
  uint16_t shift = r.Get_U16(), miniShift = r.Get_U16();
  r.Seek(44);
  uint32_t fatSectors = r.Get_U32(), firstDir = r.Get_U32();
  r.Seek(56);
  aF->mCutoff = r.Get_U32();
  uint32_t firstMini = r.Get_U32();
  if (shift != 9 || miniShift != 6 || fatSectors < 1 || fatSectors > Cfb_Max_Fat) return ImgErr_Invalid;
  uint32_t difat[Cfb_Max_Fat];
  r.Seek(76);
  for (uint32_t i = 0; i < fatSectors; ++i) difat[i] = r.Get_U32();
  if (!Cfb_Read_Table(*aF, difat, fatSectors, &aF->mFat, &aF->mFatLen) || !Cfb_Read_Directory(aF, firstDir))
    return ImgErr_Invalid;
  const uint32_t *fat = aF->mFat.As<uint32_t>();
  ImgBuf miniChain;
  uint32_t n = 0;
  if (firstMini < Cfb_Last && (!Cfb_Chain(fat, aF->mFatLen, firstMini, aF->mFatLen, &miniChain, &n) ||
                               !Cfb_Read_Table(*aF, miniChain.As<uint32_t>(), n, &aF->mMiniFat, &aF->mMiniFatLen)))
    return ImgErr_Invalid;
  const FpxEntry &root = aF->Entry(0);
  if (root.mType != 5) return ImgErr_Invalid;
  if (root.mStart < Cfb_Last && !Cfb_Chain(fat, aF->mFatLen, root.mStart, aF->mFatLen, &aF->mRootChain, &aF->mRootLen))
    return ImgErr_Invalid;
  return 0;
}

int32_t Fpx_Cfb_Find(const FpxFile &aF, const char *aName, int32_t aUnder) {
  if (aUnder < 0) {
    for (uint32_t i = 0; i < aF.mEntryCount; ++i)
      if (aF.Entry(i).mType && strcmp(aF.Entry(i).mName, aName) == 0) return int32_t(i);
    return -1;
  }
  // The storage's children form a tree through their left and right links;
  // a damaged tree is walked at most once over per entry.
  ImgBuf stack;
  if (!stack.Alloc(size_t(aF.mEntryCount) * 4)) return -1;
  uint32_t *st = stack.As<uint32_t>(), top = 0, visits = 0;
  uint32_t first = aF.Entry(uint32_t(aUnder)).mChild;
  if (first < aF.mEntryCount) st[top++] = first;
  while (top > 0 && visits++ < aF.mEntryCount) {
    const FpxEntry &e = aF.Entry(st[--top]);
    if (strcmp(e.mName, aName) == 0) return int32_t(&e - &aF.Entry(0));
    for (uint32_t next : {e.mLeft, e.mRight})
      if (next < aF.mEntryCount && top < aF.mEntryCount) st[top++] = next;
  }
  return -1;
}

int32_t Fpx_Stream_Open(const FpxFile &aF, uint32_t aEntry, FpxStream *aS) {
  const FpxEntry &e = aF.Entry(aEntry);
  if (e.mType != 2) return ImgErr_Invalid;
  aS->mFile = &aF;
  aS->mSize = e.mSize;
  aS->mMini = e.mSize < aF.mCutoff;
  aS->mPos = 0;
  uint32_t unit = aS->mMini ? Cfb_Mini : Cfb_Sector;
  uint32_t need = uint32_t((uint64_t(e.mSize) + unit - 1) / unit);
  const ImgBuf &table = aS->mMini ? aF.mMiniFat : aF.mFat;
  uint32_t len = aS->mMini ? aF.mMiniFatLen : aF.mFatLen;
  if (need == 0) return 0;
  if (need > len || !Cfb_Chain(table.As<uint32_t>(), len, e.mStart, len, &aS->mChain, &aS->mChainLen) ||
      aS->mChainLen < need)
    return ImgErr_Invalid;
  return 0;
}

void img_fpx_seek(FpxStream *aS, uint32_t aPos) { aS->mPos = aPos; }

int32_t img_fpx_stream_read(FpxStream *aS, uint8_t *aOut, int32_t aCount) {
  const FpxFile &f = *aS->mFile;
  uint32_t unit = aS->mMini ? Cfb_Mini : Cfb_Sector;
  int32_t done = 0;
  while (done < aCount && aS->mPos < aS->mSize) {
    uint32_t s = aS->mChain.As<uint32_t>()[aS->mPos / unit], in = aS->mPos % unit;
    uint32_t n = unit - in;
    if (n > aS->mSize - aS->mPos) n = aS->mSize - aS->mPos;
    if (n > uint32_t(aCount - done)) n = uint32_t(aCount - done);
    int64_t at;
    if (aS->mMini) {
      uint64_t mp = uint64_t(s) * Cfb_Mini + in;
      if (mp / Cfb_Sector >= f.mRootLen) return -1;
      at = f.mBase + (int64_t(f.mRootChain.As<uint32_t>()[mp / Cfb_Sector]) + 1) * Cfb_Sector + int64_t(mp % Cfb_Sector);
    } else {
      at = f.mBase + (int64_t(s) + 1) * Cfb_Sector + in;
    }
    if (img_seek(f.mFd, at, 0) != at || !Img_Read_All(f.mFd, aOut + done, int32_t(n))) return -1;
    done += int32_t(n);
    aS->mPos += n;
  }
  return done;
}
