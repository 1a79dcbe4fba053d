// What the Windows library gives the portable core: descriptors that are
// file handles of the caller (CreateFile handles) and DIB blocks in global
// memory, so that a caller may lock the block IMG_bitmap_info answers.
#include <windows.h>

#include "imghdl.h"
#include "imgio.h"
#include "imgsys_win.h"
#include "txtimp_win.h"

namespace {

ImgFd Win_Open(const char *aPath, int aMode) {
  DWORD access = aMode == Img_Open_Read ? GENERIC_READ : GENERIC_READ | GENERIC_WRITE;
  DWORD disp = aMode == Img_Open_Create ? CREATE_ALWAYS : aMode == Img_Open_CreateNew ? CREATE_NEW : OPEN_EXISTING;
  DWORD share = aMode == Img_Open_Read ? FILE_SHARE_READ : 0;
  HANDLE h = CreateFileA(aPath, access, share, nullptr, disp, FILE_ATTRIBUTE_NORMAL, nullptr);
  return h == INVALID_HANDLE_VALUE ? Img_No_Fd : reinterpret_cast<ImgFd>(h);
}

void Win_Close(ImgFd aFd) { CloseHandle(reinterpret_cast<HANDLE>(aFd)); }

int64_t Win_Read(ImgFd aFd, void *aBuf, size_t aCount) {
  DWORD got = 0;
  if (aCount > 0x7FFFFFFF) aCount = 0x7FFFFFFF;
  if (!ReadFile(reinterpret_cast<HANDLE>(aFd), aBuf, DWORD(aCount), &got, nullptr)) return -1;
  return got;
}

int64_t Win_Write(ImgFd aFd, const void *aBuf, size_t aCount) {
  DWORD put = 0;
  if (aCount > 0x7FFFFFFF) aCount = 0x7FFFFFFF;
  if (!WriteFile(reinterpret_cast<HANDLE>(aFd), aBuf, DWORD(aCount), &put, nullptr)) return -1;
  return put;
}

int64_t Win_Seek(ImgFd aFd, int64_t aOffset, int aOrigin) {
  LARGE_INTEGER to, now;
  to.QuadPart = aOffset;
  DWORD how = aOrigin == 0 ? FILE_BEGIN : aOrigin == 1 ? FILE_CURRENT : FILE_END;
  if (!SetFilePointerEx(reinterpret_cast<HANDLE>(aFd), to, &now, how)) return -1;
  return now.QuadPart;
}

bool Win_Exists(const char *aPath) {
  DWORD a = GetFileAttributesA(aPath);
  return a != INVALID_FILE_ATTRIBUTES && !(a & FILE_ATTRIBUTE_DIRECTORY);
}

int Win_Replace(const char *aFrom, const char *aTo) {
  return MoveFileExA(aFrom, aTo, MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) ? 0 : int(GetLastError());
}

int Win_Delete(const char *aPath) { return DeleteFileA(aPath) ? 0 : int(GetLastError()); }

bool Win_Temp_Dir(char *aOut, size_t aCap) {
  DWORD n = GetTempPathA(DWORD(aCap), aOut);
  return n > 0 && n < aCap;
}

const ImgFileOps kWinOps = {Win_Open,   Win_Close,  Win_Read,   Win_Write,   Win_Seek,
                            Win_Exists, Win_Replace, Win_Delete, Win_Temp_Dir};

uint8_t *Win_Global_Alloc(size_t aSize, intptr_t *aMem) {
  HGLOBAL h = GlobalAlloc(GHND, aSize);
  uint8_t *p = h ? static_cast<uint8_t *>(GlobalLock(h)) : nullptr;
  if (h && !p) GlobalFree(h);
  *aMem = p ? reinterpret_cast<intptr_t>(h) : 0;
  return p;
}

void Win_Global_Release(intptr_t aMem) {
  HGLOBAL h = reinterpret_cast<HGLOBAL>(aMem);
  GlobalUnlock(h);
  GlobalFree(h);
}

const ImgDibOps kGlobalDib = {Win_Global_Alloc, Win_Global_Release};

}  // namespace

void Img_Win_Install() {
  Img_Set_File_Ops(&kWinOps);
  Img_Set_Dib_Ops(&kGlobalDib);
  Img_Win_Install_Lzw();
  Txt_Install();
}

size_t Img_Win_Block_Left(const void *aAddr, intptr_t *aMem) {
  if (aMem) *aMem = 0;
  if (!aAddr) return 0;
  HGLOBAL h = GlobalHandle(aAddr);
  if (!h) return 0;
  SIZE_T size = GlobalSize(h);
  const uint8_t *base = static_cast<const uint8_t *>(GlobalLock(h));
  if (!base) return 0;
  GlobalUnlock(h);
  const uint8_t *at = static_cast<const uint8_t *>(aAddr);
  if (at < base || at >= base + size) return 0;
  if (aMem) *aMem = reinterpret_cast<intptr_t>(h);
  return size - size_t(at - base);
}
