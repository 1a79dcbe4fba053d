// The I/O layer: descriptors over system files and the bounded memory
// stream, the caller's replacement routines, scrambling and the temporary
// block table.
#include "imgio.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "imgerr.h"
#include "os.h"

namespace {

ImgReadFn wReadFn;
ImgWriteFn wWriteFn;
ImgSeekFn wSeekFn;
uint8_t wScramble;
uint8_t wKeyByte;

struct MemStream {
  uint8_t *mBase = nullptr;
  size_t mSize = 0;
  size_t mPos = 0;
  bool mReadOnly = false;
} wMem;

void *wTemp[Img_Temp_Slots];

// Default file operations over the OS layer; the descriptor is the OsFile.
ImgFd Os_Ops_Open(const char *aPath, int aMode) {
  UniChar wide[1024];
  size_t n = strlen(aPath);
  if (n == 0 || n >= 1024) return Img_No_Fd;
  size_t w = Os_Narrow_To_Wide(aPath, n, wide, 1023);
  wide[w] = 0;
  int mode = aMode == Img_Open_Read ? Os_Open_Read
             : aMode == Img_Open_ReadWrite ? Os_Open_ReadWrite
             : aMode == Img_Open_CreateNew ? Os_Open_CreateNew : Os_Open_Create;
  OsFile f = nullptr;
  if (Os_File_Open(wide, mode, aMode == Img_Open_Read ? Os_Share_Read : Os_Share_None, &f) != 0 || !f)
    return Img_No_Fd;
  return reinterpret_cast<ImgFd>(f);
}
void Os_Ops_Close(ImgFd aFd) { Os_File_Close(reinterpret_cast<OsFile>(aFd)); }
int64_t Os_Ops_Read(ImgFd aFd, void *aBuf, size_t aCount) {
  size_t got = 0;
  if (Os_File_Read(reinterpret_cast<OsFile>(aFd), aBuf, aCount, &got) != 0 && got == 0) return -1;
  return static_cast<int64_t>(got);
}
int64_t Os_Ops_Write(ImgFd aFd, const void *aBuf, size_t aCount) {
  size_t put = 0;
  if (Os_File_Write(reinterpret_cast<OsFile>(aFd), aBuf, aCount, &put) != 0 && put == 0) return -1;
  return static_cast<int64_t>(put);
}
int64_t Os_Ops_Seek(ImgFd aFd, int64_t aOffset, int aOrigin) {
  OsFile f = reinterpret_cast<OsFile>(aFd);
  int64_t base = 0;
  if (aOrigin == 1) {
    if (Os_File_Tell(f, &base) != 0) return -1;
  } else if (aOrigin != 0) {
    if (Os_File_Size(f, &base) != 0) return -1;
  }
  int64_t pos = base + aOffset;
  if (pos < 0 || Os_File_Seek(f, pos) != 0) return -1;
  return pos;
}
bool Io_Wide_Path(const char *aPath, UniChar *aOut, size_t aCap) {
  size_t n = strlen(aPath);
  if (n == 0 || n >= aCap) return false;
  aOut[Os_Narrow_To_Wide(aPath, n, aOut, aCap - 1)] = 0;
  return true;
}
bool Os_Ops_Exists(const char *aPath) {
  UniChar w[1024];
  return Io_Wide_Path(aPath, w, 1024) && Os_File_Exists(w);
}
int Os_Ops_Replace(const char *aFrom, const char *aTo) {
  UniChar a[1024], b[1024];
  if (!Io_Wide_Path(aFrom, a, 1024) || !Io_Wide_Path(aTo, b, 1024)) return 3;
  return Os_File_Replace(a, b);
}
int Os_Ops_Delete(const char *aPath) {
  UniChar w[1024];
  return Io_Wide_Path(aPath, w, 1024) ? Os_File_Delete(w) : 3;
}

bool Os_Ops_Temp_Dir(char *aOut, size_t aCap) {
  UniChar w[512];
  if (aCap < 2 || Os_Temp_Dir(w, 512) != 0) return false;
  size_t n = 0;
  while (n < 511 && w[n]) ++n;
  size_t got = Os_Wide_To_Narrow(w, n, aOut, aCap - 1);
  aOut[got] = 0;
  return got > 0 && got < aCap - 1;
}

const ImgFileOps kOsOps = {Os_Ops_Open,   Os_Ops_Close,   Os_Ops_Read,   Os_Ops_Write,   Os_Ops_Seek,
                           Os_Ops_Exists, Os_Ops_Replace, Os_Ops_Delete, Os_Ops_Temp_Dir};
uint32_t wTempSerial;
const ImgFileOps *wOps = &kOsOps;

void Io_Scramble(void *aBuf, int32_t aCount) {
  uint8_t *p = static_cast<uint8_t *>(aBuf);
  for (int32_t i = 0; i < aCount; ++i) p[i] ^= wKeyByte;
}

int32_t Io_Mem_Read(void *aBuf, int32_t aCount) {
  if (!wMem.mBase || wMem.mPos >= wMem.mSize || aCount <= 0) return 0;
  size_t n = wMem.mSize - wMem.mPos;
  if (n > size_t(aCount)) n = size_t(aCount);
  memcpy(aBuf, wMem.mBase + wMem.mPos, n);
  wMem.mPos += n;
  return int32_t(n);
}

int32_t Io_Mem_Write(const void *aBuf, int32_t aCount) {
  if (!wMem.mBase || wMem.mReadOnly || wMem.mPos >= wMem.mSize || aCount <= 0) return 0;
  size_t n = wMem.mSize - wMem.mPos;
  if (n > size_t(aCount)) n = size_t(aCount);
  memcpy(wMem.mBase + wMem.mPos, aBuf, n);
  wMem.mPos += n;
  return int32_t(n);
}

int64_t Io_Mem_Seek(int64_t aOffset, int aOrigin) {
  int64_t base = aOrigin == 0 ? 0 : aOrigin == 1 ? int64_t(wMem.mPos) : int64_t(wMem.mSize);
  int64_t pos = 0;
  if (__builtin_add_overflow(base, aOffset, &pos) || pos < 0 || uint64_t(pos) > wMem.mSize) return -1;
  wMem.mPos = size_t(pos);
  return pos;
}

}  // namespace

void Img_Set_File_Ops(const ImgFileOps *aOps) { wOps = aOps ? aOps : &kOsOps; }
const ImgFileOps *Img_Get_File_Ops() { return wOps; }

int32_t IMGLOW_set_fileio(ImgReadFn aRead, ImgWriteFn aWrite, ImgSeekFn aSeek) {
  wReadFn = aRead;
  wWriteFn = aWrite;
  wSeekFn = aSeek;
  return 0;
}

int32_t IMG_set_encrypt(int32_t aSwitch, int32_t aKey) {
  uint32_t k = uint32_t(aKey);
  uint8_t sum = uint8_t((k & 0xFF) + ((k >> 8) & 0xFF) + ((k >> 16) & 0xFF) + (k >> 24));
  wScramble = uint8_t(aSwitch & 0xFF);
  wKeyByte = sum ? sum : 0x6B;
  return 0;
}

int64_t img_seek(ImgFd aFd, int64_t aOffset, int aOrigin) {
  if (wSeekFn) {
    if (aOffset < INT32_MIN || aOffset > INT32_MAX) return -1;
    return wSeekFn(aFd, int32_t(aOffset), aOrigin);
  }
  if (aFd == Img_Mem_Fd) return Io_Mem_Seek(aOffset, aOrigin);
  if (aFd == Img_No_Fd) return -1;
  return wOps->mSeek(aFd, aOffset, aOrigin);
}

int32_t img_read(ImgFd aFd, void *aBuf, int32_t aCount) {
  if (aCount <= 0) return 0;
  if (wReadFn) return wReadFn(aFd, aBuf, aCount);
  int32_t n;
  if (aFd == Img_Mem_Fd) {
    n = Io_Mem_Read(aBuf, aCount);
  } else {
    if (aFd == Img_No_Fd) return -1;
    int64_t r = wOps->mRead(aFd, aBuf, size_t(aCount));
    n = r < 0 ? -1 : int32_t(r);
  }
  if (wScramble && n > 0) Io_Scramble(aBuf, n);
  return n;
}

namespace {
int32_t Io_Write_Plain(ImgFd aFd, const void *aBuf, int32_t aCount) {
  if (aFd == Img_Mem_Fd) return Io_Mem_Write(aBuf, aCount);
  if (aFd == Img_No_Fd) return -1;
  int64_t r = wOps->mWrite(aFd, aBuf, size_t(aCount));
  return r < 0 ? -1 : int32_t(r);
}

// Scrambled data goes out through a buffer of its own: the caller's bytes
// are never written to, so constant tables and read-only blocks may be
// handed in. Ends at the first short piece; the bytes written so far.
int32_t Io_Write_Scrambled(ImgFd aFd, const void *aBuf, int32_t aCount) {
  uint8_t piece[4096];
  const uint8_t *p = static_cast<const uint8_t *>(aBuf);
  int32_t done = 0;
  while (done < aCount) {
    int32_t n = aCount - done < int32_t(sizeof piece) ? aCount - done : int32_t(sizeof piece);
    for (int32_t i = 0; i < n; ++i) piece[i] = uint8_t(p[done + i] ^ wKeyByte);
    int32_t put = Io_Write_Plain(aFd, piece, n);
    if (put < 0) return done ? done : put;
    done += put;
    if (put < n) break;
  }
  return done;
}
}  // namespace

int32_t img_write(ImgFd aFd, const void *aBuf, int32_t aCount) {
  if (aCount <= 0) return 0;
  if (wWriteFn) return wWriteFn(aFd, aBuf, aCount);
  return wScramble ? Io_Write_Scrambled(aFd, aBuf, aCount) : Io_Write_Plain(aFd, aBuf, aCount);
}

int32_t Img_Read_Upto(ImgFd aFd, void *aBuf, int32_t aCount) {
  uint8_t *p = static_cast<uint8_t *>(aBuf);
  int32_t done = 0;
  while (done < aCount) {
    int32_t n = img_read(aFd, p + done, aCount - done);
    if (n <= 0) break;
    done += n;
  }
  return done;
}

bool Img_Read_All(ImgFd aFd, void *aBuf, int32_t aCount) {
  return aCount <= 0 || Img_Read_Upto(aFd, aBuf, aCount) == aCount;
}

ByteRdr Img_Read_Fields(ImgFd aFd, uint8_t *aBuf, int32_t aCap, ByteOrder aOrder) {
  return ByteRdr(aBuf, size_t(Img_Read_Upto(aFd, aBuf, aCap)), aOrder);
}

int32_t Img_Write_All(ImgFd aFd, const void *aBuf, int32_t aCount) {
  if (aCount <= 0) return 0;
  return img_write(aFd, aBuf, aCount) == aCount ? 0 : ImgErr_Write;
}

namespace {
// The end of a descriptor's data by a seek there and back; -1 unknown.
int64_t Io_Seek_End(ImgFd aFd) {
  int64_t here = img_seek(aFd, 0, 1);
  if (here < 0) return -1;
  int64_t end = img_seek(aFd, 0, 2);
  img_seek(aFd, here, 0);
  return end;
}
}  // namespace

int64_t img_file_size(ImgFd aFd) {
  return aFd == Img_Mem_Fd && !wSeekFn ? int64_t(wMem.mPos) : Io_Seek_End(aFd);
}

int64_t Img_Stream_Length(ImgFd aFd) {
  return aFd == Img_Mem_Fd && !wSeekFn ? int64_t(wMem.mSize) : Io_Seek_End(aFd);
}

ImgFd Img_File_Open(const char *aPath, int aMode) {
  if (!aPath || !*aPath) return Img_No_Fd;
  return wOps->mOpen(aPath, aMode);
}

void img_close(ImgFd aFd) {
  if (aFd != Img_No_Fd && aFd != Img_Mem_Fd) wOps->mClose(aFd);
}

ImgFd img_open_temp(char *aName, int aMode) {
  if (!aName) return Img_No_Fd;
  if (aMode == 1) return Img_File_Open(aName, Img_Open_Read);
  if (aMode != 0) return Img_No_Fd;
  char dir[Img_Temp_Name_Size - 40];
  if (!wOps->mTempDir(dir, sizeof dir)) return Img_No_Fd;
  // A new name for every call, and a file that did not exist before, so
  // neither two decodes nor two processes share a temporary file.
  for (int tries = 0; tries < 100; ++tries) {
    uint32_t serial = ++wTempSerial;
    if (img_sprintf(aName, Img_Temp_Name_Size, "%simg%08lx%04lx.tmp", dir,
                    static_cast<unsigned long>(Os_Tick_Count()), static_cast<unsigned long>(serial & 0xFFFF)) < 0)
      return Img_No_Fd;
    ImgFd fd = wOps->mOpen(aName, Img_Open_CreateNew);
    if (fd != Img_No_Fd) return fd;
  }
  return Img_No_Fd;
}

void img_mem_stream_open(void *aBase, size_t aSize) {
  wMem.mBase = static_cast<uint8_t *>(aBase);
  wMem.mSize = aBase ? aSize : 0;
  wMem.mPos = 0;
  wMem.mReadOnly = false;
}

void Img_Mem_Stream_Open_Read(const void *aBase, size_t aSize) {
  img_mem_stream_open(const_cast<void *>(aBase), aSize);
  wMem.mReadOnly = true;
}

size_t img_mem_stream_pos() { return wMem.mPos; }

void *img_temp_alloc(size_t aSize) {
  for (void *&slot : wTemp) {
    if (slot) continue;
    slot = Os_Heap_Alloc(aSize ? aSize : 1, false);
    return slot;
  }
  return nullptr;   // every slot in use: the caller reports memory
}

void img_temp_free(void *aPtr) {
  if (!aPtr) return;
  for (void *&slot : wTemp) {
    if (slot != aPtr) continue;
    Os_Heap_Free(slot);
    slot = nullptr;
    return;
  }
}

void img_temp_free_all() {
  for (int i = Img_Temp_Slots - 1; i >= 0; --i) {
    if (wTemp[i]) Os_Heap_Free(wTemp[i]);
    wTemp[i] = nullptr;
  }
}

int Img_Temp_Count() {
  int n = 0;
  for (void *p : wTemp) n += p != nullptr;
  return n;
}

void img_swap16(void *aPtr, size_t aCount) {
  uint8_t *p = static_cast<uint8_t *>(aPtr);
  for (size_t i = 0; i < aCount; ++i, p += 2) {
    uint8_t t = p[0];
    p[0] = p[1];
    p[1] = t;
  }
}

void img_swap32(void *aPtr, size_t aCount) {
  uint8_t *p = static_cast<uint8_t *>(aPtr);
  for (size_t i = 0; i < aCount; ++i, p += 4) {
    uint8_t a = p[0], b = p[1];
    p[0] = p[3];
    p[1] = p[2];
    p[2] = b;
    p[3] = a;
  }
}

void img_from_le16(void *aPtr, size_t aCount) {
  uint8_t *p = static_cast<uint8_t *>(aPtr);
  for (size_t i = 0; i < aCount; ++i, p += 2) {
    uint16_t v = Bytes_Get_U16(p, Byte_Little);
    memcpy(p, &v, 2);
  }
}

void img_from_le32(void *aPtr, size_t aCount) {
  uint8_t *p = static_cast<uint8_t *>(aPtr);
  for (size_t i = 0; i < aCount; ++i, p += 4) {
    uint32_t v = Bytes_Get_U32(p, Byte_Little);
    memcpy(p, &v, 4);
  }
}

int32_t img_sprintf(char *aBuf, size_t aCap, const char *aFmt, ...) {
  if (!aBuf || aCap == 0) return -1;
  va_list ap;
  va_start(ap, aFmt);
  int n = vsnprintf(aBuf, aCap, aFmt, ap);
  va_end(ap);
  return n < 0 || size_t(n) >= aCap ? -1 : n;
}
