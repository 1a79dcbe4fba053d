// The imaging library bridge: ordinal binding, the temporary BMP road and
// the export call.
#include "imgbridge.h"

#include <cstdlib>
#include <cstring>

#include "appdata.h"
#include "bmpfile.h"
#include "bug.h"
#include "fileinfo.h"
#include "filepkg.h"

namespace {

typedef int32_t(__cdecl *DeleteFn)(int32_t);
typedef int32_t(__cdecl *SaveFn)(int32_t, const char *, int32_t);
typedef int32_t(__cdecl *DecodeFdFn)(intptr_t, int32_t, int32_t);
typedef int32_t(__cdecl *CreateFn)(const void *);
typedef int32_t(__cdecl *QualityFn)(int32_t);
typedef int32_t(__cdecl *SaveFdFn)(int32_t, intptr_t, int32_t);
typedef int32_t(__cdecl *OctreeFn)(int32_t, int32_t, int32_t, int32_t);

struct Lib {
  HMODULE mod = nullptr;
  DeleteFn del = nullptr;
  SaveFn save = nullptr;
  DecodeFdFn decodeFd = nullptr;
  CreateFn create = nullptr;
  QualityFn quality = nullptr;
  SaveFdFn saveFd = nullptr;
  OctreeFn octree = nullptr;
} gLib;

template <class T> T Bind(int aOrdinal) {
  return reinterpret_cast<T>(reinterpret_cast<void *>(GetProcAddress(gLib.mod, MAKEINTRESOURCEA(aOrdinal))));
}

// A handle saved by the safe save: the library writes into the scratch
// file, which replaces the target only when the library succeeded, so a
// failed save leaves the previous file as it was. A new scratch file also
// keeps the library from appending pages to an existing TIFF.
struct ImgSavePkg : FilePkg {
  int32_t mHdl = -1;
  int32_t mType = 0;
  int32_t mImgErr = 0;
  ErrCd FilePkg_Write() override {
    mImgErr = gLib.saveFd(mHdl, reinterpret_cast<intptr_t>(mFile), mType);
    return mImgErr < 0 ? static_cast<ErrCd>(mImgErr) : 0;
  }
};

}  // namespace

bool Img_Bind() {
  if (gLib.mod) return gLib.del != nullptr;
  gLib.mod = LoadLibraryA("pixvane.dll");
  if (!gLib.mod) return false;
  gLib.del = Bind<DeleteFn>(4);
  gLib.save = Bind<SaveFn>(11);
  gLib.decodeFd = Bind<DecodeFdFn>(12);
  gLib.create = Bind<CreateFn>(13);
  gLib.quality = Bind<QualityFn>(40);
  gLib.saveFd = Bind<SaveFdFn>(43);
  gLib.octree = Bind<OctreeFn>(64);
  if (!(gLib.del && gLib.save && gLib.decodeFd && gLib.create && gLib.quality && gLib.saveFd && gLib.octree)) {
    gLib.del = nullptr;
    return false;
  }
  return true;
}

int32_t Img_Create_Handle(Hdl aDIB, bool aReduce) {
  if (!Img_Bind()) return ImgErr_NoLibrary;
  int32_t n = aDIB ? Hdl_Size(aDIB) : 0;
  Bug_Str_Long("Creating image handle from SrcData - Size = ", n);
  // The library bounds the image by the global block that holds it.
  HGLOBAL g = n > 0 ? GlobalAlloc(GMEM_FIXED, SIZE_T(n)) : nullptr;
  if (!g) return -1;
  memcpy(g, aDIB, size_t(n));
  int32_t h = gLib.create(g);
  GlobalFree(g);
  if (h >= 0 && aReduce) {
    int32_t r = gLib.octree(h, 8, 0, 256);
    if (r < 0 && r != -7) {
      gLib.del(h);
      return r;
    }
  }
  return h;
}

int16_t Img_Save_File(int32_t aHdl, const UniChar *aPath, int32_t aType) {
  if (!Img_Bind()) return ImgErr_NoLibrary;
  ImgSavePkg *pkg = new ImgSavePkg;
  if (!Obj_Finish_New(pkg)) return -6;
  pkg->mHdl = aHdl;
  pkg->mType = aType;
  ErrCd err = pkg->FilePkg_Set_Path(aPath);
  if (!err) err = pkg->FilePkg_Save_To_Disk();
  int32_t imgErr = pkg->mImgErr;
  Disp_Obj(pkg);
  if (imgErr < 0) return static_cast<int16_t>(imgErr);
  return err ? -6 : static_cast<int16_t>(imgErr);
}

int16_t Img_Decode_File(HANDLE aFile, int32_t *aHdl) {
  Bug_Str("Decoding the file through the imaging library");
  if (!Img_Bind()) return *aHdl = ImgErr_NoLibrary;
  *aHdl = gLib.decodeFd(reinterpret_cast<intptr_t>(aFile), 0, 0);
  return 0;
}

static bool Read_Exact(HANDLE aFile, void *aBuf, int32_t aSize) {
  DWORD got = 0;
  return ReadFile(aFile, aBuf, DWORD(aSize), &got, nullptr) && got == DWORD(aSize);
}

Hdl Img_Read_BMP_File(HANDLE aFile, int32_t *aSize) {
  *aSize = 0;
  Bug_Str("***Reading Device SrcData from File ...");
  uint8_t head[BmpFile_Header_Bytes];
  LARGE_INTEGER size{};
  if (SetFilePointer(aFile, 0, nullptr, FILE_BEGIN) == INVALID_SET_FILE_POINTER || !GetFileSizeEx(aFile, &size) ||
      !Read_Exact(aFile, head, BmpFile_Header_Bytes)) {
    Bug_Str("Error w/ PC BMP - insufficient header");
    Bug_Str("***Read Device SrcData Failed");
    return nullptr;
  }
  int32_t n = BmpFile_DIB_Size(head, size.QuadPart);
  if (n <= 0) {
    Bug_Str("***Read Device SrcData Failed");
    return nullptr;
  }
  Hdl block = Hdl_New(n);
  if (!block) {
    Bug_Str_Long("Error w/ PC BMP - aDHdl NIL - Size = ", n);
    return nullptr;
  }
  if (!Read_Exact(aFile, block, n) || !BmpFile_DIB_Is_Whole(block, n)) {
    Disp_Hdl(block);
    Bug_Str("***Read Device SrcData Failed");
    return nullptr;
  }
  *aSize = n;
  Bug_Str_Long("***Read Device SrcData (BMP) successfully - Sz = ", n);
  return block;
}

void Img_Temp_Path(UniChar *aOut, int32_t aCap) {
  const cFileInfo *dir = AppData_User_Dir();
  aOut[0] = 0;
  if (dir && FileInfo_Full_Path(dir, reinterpret_cast<const UniChar *>(L"TempImag.tmp"), aOut, aCap)) return;
  wchar_t tmp[MAX_PATH];
  DWORD n = GetTempPathW(MAX_PATH, tmp);
  if (n == 0 || n + 13 > DWORD(aCap)) return;
  wcscat(tmp, L"TempImag.tmp");
  memcpy(aOut, tmp, (wcslen(tmp) + 1) * sizeof(wchar_t));
}

Hdl Img_Handle_To_DIB(int32_t aHdl, int32_t *aSize) {
  *aSize = 0;
  if (!Img_Bind()) return nullptr;
  UniChar path[UApp_Path_Max];
  Img_Temp_Path(path, UApp_Path_Max);
  Bug_Str("***Creating temp device image file: TempImag.tmp");
  HANDLE f = CreateFileW(reinterpret_cast<const wchar_t *>(path), GENERIC_READ | GENERIC_WRITE, 0, nullptr,
                         CREATE_ALWAYS, FILE_ATTRIBUTE_TEMPORARY, nullptr);
  if (f == INVALID_HANDLE_VALUE) {
    Bug_Str_Long("Err Opening - aErr = ", int32_t(GetLastError()));
    return nullptr;
  }
  Hdl block = nullptr;
  if (gLib.saveFd(aHdl, reinterpret_cast<intptr_t>(f), ImgType_BMP) == 0) {
    Bug_Str("***Reading Device SrcData from Temp File ...");
    block = Img_Read_BMP_File(f, aSize);
  }
  if (!CloseHandle(f)) {
    Bug_Str("Error Closing");
    Disp_Hdl(block);
    *aSize = 0;
    return nullptr;
  }
  DeleteFileW(reinterpret_cast<const wchar_t *>(path));
  return block;
}

void Img_Delete_Handle(int32_t aHdl) {
  if (aHdl >= 0 && Img_Bind()) gLib.del(aHdl);
}

void Img_Free_DIB(Hdl aDIB) {
  if (aDIB) Disp_Hdl(aDIB);
}

int32_t Img_JPEG_Quality() {
  OsFile file = nullptr;
  int32_t size = 0;
  Hdl text = READ_AppData(&file, 1, 1, Img_JPEG_Quality_Number, &size);
  if (!text) return 99;
  char digits[16] = {};
  memcpy(digits, text, size_t(size < 15 ? size : 15));
  AppData_Free(text);
  return atoi(digits);
}

int16_t Img_Set_JPEG_Quality(int32_t aQuality) {
  if (!Img_Bind()) return ImgErr_NoLibrary;
  return static_cast<int16_t>(gLib.quality(aQuality));
}

int16_t Img_Export_DIB(Hdl aDIB, const UniChar *aPath, int32_t aType, bool aReduce) {
  if (!aDIB) return -1;
  if (aType == ImgType_JPEG) Img_Set_JPEG_Quality(Img_JPEG_Quality());
  int32_t h = Img_Create_Handle(aDIB, aReduce);
  Img_Free_DIB(aDIB);
  if (h < 0) return static_cast<int16_t>(h);
  int16_t err = Img_Save_File(h, aPath, aType);
  Img_Delete_Handle(h);
  return err;
}
