// Application-data folders and files, and the application-data buffer.
#include "appdata.h"

#include "bug.h"
#include "bytes.h"
#include "fileslists.h"
#include "reslook.h"
#include "wtext.h"

cFileInfo *wAppDataDirTbl[AppDir_Count] = {nullptr, nullptr, nullptr, nullptr};

namespace {

constexpr int32_t kAppdataPathMax = UApp_Path_Max;
constexpr int32_t kAppdataNameMax = 260;

struct Sep {
  UniChar mText[2] = {Os_Path_Sep(), 0};
};

bool Program_Dir(UniChar *aOut, int32_t aCap) {
  if (Os_Program_Path(aOut, static_cast<size_t>(aCap))) return false;
  int32_t sep = WText_Last_Sep(aOut);
  if (sep < 0) return false;
  aOut[sep + 1] = 0;
  return true;
}

cFileInfo *Dir_Of(int16_t aDir) {
  return aDir >= 0 && aDir < AppDir_Count ? wAppDataDirTbl[aDir] : nullptr;
}

// The folder's location and the file's name; false when either is missing.
bool File_Of(int16_t aDir, int16_t aType, int16_t aNumber, cFileInfo **aLoc, UniChar *aName) {
  *aLoc = Dir_Of(aDir);
  return *aLoc && AppData_Get_FileName(aName, kAppdataNameMax, aType, aNumber) == 0 && aName[0];
}

int Write_Whole(OsFile aFile, Hdl aBlock, int32_t aOffset, const void *aPtr, int32_t aSize) {
  int err = FileInfo_File_Write(aFile, aBlock, aOffset, aPtr, aSize);
  if (err) Bug_Beep_Str("WRITE_AppData()");
  return err;
}

// The file is written beside its place and moved over it once complete.
ErrCd Write_Safely(cFileInfo *aLoc, const UniChar *aName, Hdl aBlock, int32_t aOffset,
                   const void *aPtr, int32_t aSize) {
  UniChar path[kAppdataPathMax], scratch[kAppdataPathMax];
  if (!FileInfo_Full_Path(aLoc, aName, path, kAppdataPathMax) || !WText_Copy(scratch, kAppdataPathMax, path) ||
      !WText_Append_Ascii(scratch, kAppdataPathMax, ".new"))
    return -1;
  OsFile f = nullptr;
  int err = Os_File_Open(scratch, Os_Open_Create, Os_Share_None, &f);
  if (err) return static_cast<ErrCd>(err);
  err = Write_Whole(f, aBlock, aOffset, aPtr, aSize);
  if (!err) err = Os_File_Flush(f);
  int closeErr = Os_File_Close(f);
  if (!err) err = closeErr;
  if (!err) err = Os_File_Replace(scratch, path);
  if (err) Os_File_Delete(scratch);
  return static_cast<ErrCd>(err);
}

AppDataHooks gHooks = {nullptr, nullptr};

}  // namespace

void AppData_Install_Hooks(const AppDataHooks &aHooks) { gHooks = aHooks; }

void AppData_Get_Str(uint16_t aList, uint16_t aItem, UniChar *aOut, int32_t aCap) {
  if (UApp_Load_Str(aList, aItem, aOut, aCap) >= 0) return;
  Bug_Beep_Str("No AppData Strings!");
  WText_Copy(aOut, aCap, u"QorErr");
}

bool AppData_Is_Enabled() {
  UniChar product[kAppdataNameMax];
  AppData_Get_Str(AppData_Product_List, 1, product, kAppdataNameMax);
  return !WText_Equal_Ascii(product, "none", false);
}

cFileInfo *AppData_Make_Dir(const UniChar *aBase, bool aCreate, const UniChar *aName) {
  UniChar path[kAppdataPathMax];
  if (!WText_Copy(path, kAppdataPathMax, aBase) || !WText_Append(path, kAppdataPathMax, aName) ||
      !WText_Append(path, kAppdataPathMax, Sep().mText))
    return nullptr;
  if (aCreate) Os_Dir_Create(path);
  return FileInfo_New(path);
}

cFileInfo *AppData_Profile_Dir(bool aCreate) {
  UniChar base[kAppdataPathMax], maker[kAppdataNameMax];
  if (Os_Profile_Dir(base, kAppdataPathMax) || !WText_Append(base, kAppdataPathMax, Sep().mText)) return nullptr;
  AppData_Get_Str(AppData_Folders_List, 2, maker, kAppdataNameMax);
  return AppData_Make_Dir(base, aCreate, maker);
}

void AppData_Free_Dirs() {
  for (cFileInfo *&dir : wAppDataDirTbl) {
    if (dir) Disp_Obj(dir);
    dir = nullptr;
  }
}

void AppData_Init_Dirs() {
  AppData_Free_Dirs();
  UniChar prog[kAppdataPathMax], name[kAppdataNameMax];
  if (!AppData_Is_Enabled() || !Program_Dir(prog, kAppdataPathMax)) return;
  AppData_Get_Str(AppData_Folders_List, 1, name, kAppdataNameMax);
  wAppDataDirTbl[AppDir_Prog] = AppData_Make_Dir(prog, false, name);
  if (cFileInfo *maker = AppData_Profile_Dir(true)) {
    AppData_Get_Str(AppData_Product_List, 1, name, kAppdataNameMax);
    bool existed = FileInfo_Dir_Exists(maker, name);
    wAppDataDirTbl[AppDir_User] = AppData_Make_Dir(FileInfo_Get_Path(maker), true, name);
    if (!existed && FileInfo_Dir_Exists(maker, name) && gHooks.mSetFirstRun) gHooks.mSetFirstRun();
    Disp_Obj(maker);
  }
  AppData_Get_Str(AppData_Folders_List, 3, name, kAppdataNameMax);
  wAppDataDirTbl[AppDir_PlugIn] = AppData_Make_Dir(prog, false, name);
  AppData_Get_Str(AppData_Folders_List, 4, name, kAppdataNameMax);
  wAppDataDirTbl[AppDir_Bin] = AppData_Make_Dir(prog, false, name);
}

const cFileInfo *AppData_Prog_Dir() { return wAppDataDirTbl[AppDir_Prog]; }
const cFileInfo *AppData_User_Dir() { return wAppDataDirTbl[AppDir_User]; }
const cFileInfo *AppData_PlugIn_Dir() { return wAppDataDirTbl[AppDir_PlugIn]; }
const cFileInfo *AppData_Bin_Dir() { return wAppDataDirTbl[AppDir_Bin]; }

ErrCd AppData_Get_FileName(UniChar *aOut, int32_t aCap, int16_t aType, int16_t aNumber) {
  if (aCap > 0) aOut[0] = 0;
  if (aType <= 0) {
    if (gHooks.mGetName) gHooks.mGetName(aOut, aCap, aType, aNumber);
    return 0;
  }
  UniChar pattern[kAppdataNameMax];
  if (UApp_Load_Str(AppData_Names_List, static_cast<uint16_t>(aType), pattern, kAppdataNameMax) <= 0) {
    Bug_Beep_Str("Invalid AppData Type");
    return -1;
  }
  int32_t caret = -1;
  for (int32_t i = 0; pattern[i]; ++i)
    if (pattern[i] == u'^') caret = i;
  if (aNumber <= 0) return WText_Copy(aOut, aCap, pattern) ? 0 : -1;
  bool ok = WText_Copy(aOut, aCap, pattern, caret < 0 ? WStr_Len(pattern) : caret) &&
            WText_Append_Num(aOut, aCap, aNumber) &&
            (caret < 0 || WText_Append(aOut, aCap, pattern + caret + 1));
  return ok ? 0 : -1;
}

Hdl READ_AppData(OsFile *aFile, int16_t aDir, int16_t aType, int16_t aNumber, int32_t *aSize) {
  cFileInfo *loc = nullptr;
  UniChar name[kAppdataNameMax];
  *aSize = 0;
  if (!File_Of(aDir, aType, aNumber, &loc, name)) return nullptr;
  bool own = !aFile || !*aFile;
  OsFile f = own ? nullptr : *aFile;
  if (own && FileInfo_OpenExist(loc, name, &f)) return nullptr;
  int32_t size = 0, got = 0;
  Hdl h = nullptr;
  if (FileInfo_File_Size(f, &size) == 0) {
    if (!own) Os_File_Seek(f, 0);
    h = Hdl_New(size);
    got = size;
    if (h && FileInfo_File_Read(f, h, 0, nullptr, &got) != 0) {
      Disp_Hdl(h);
      h = nullptr;
    }
  }
  if (!h) Bug_Beep_Str("READ_AppData()");
  else *aSize = got;
  if (own) Os_File_Close(f);
  return h;
}

ErrCd WRITE_AppData(OsFile *aFile, int16_t aDir, int16_t aType, int16_t aNumber, Hdl aBlock,
                    int32_t aOffset, const void *aPtr, int32_t aSize) {
  cFileInfo *loc = nullptr;
  UniChar name[kAppdataNameMax];
  if (!File_Of(aDir, aType, aNumber, &loc, name)) return -1;
  if (aDir == AppDir_Prog) Os_Dir_Create(FileInfo_Get_Path(loc));   // not made at start-up
  if (!aFile || !*aFile) return Write_Safely(loc, name, aBlock, aOffset, aPtr, aSize);
  int err = FileInfo_File_SetEOF(*aFile, 0);
  if (!err) err = Write_Whole(*aFile, aBlock, aOffset, aPtr, aSize);
  return static_cast<ErrCd>(err);
}

void AppData_Free(Hdl aBlock) { Disp_Hdl(aBlock); }

bool EXISTS_AppData(int16_t aDir, int16_t aType, int16_t aNumber) {
  cFileInfo *loc = nullptr;
  UniChar name[kAppdataNameMax];
  return File_Of(aDir, aType, aNumber, &loc, name) && FileInfo_Exists(loc, name);
}

cFileInfo *FILEINFO_AppData(int16_t aDir, int16_t aType, int16_t aNumber) {
  UniChar path[kAppdataPathMax];
  if (!EXISTS_AppData(aDir, aType, aNumber) || !PATH_AppData(aDir, aType, aNumber, path, kAppdataPathMax))
    return nullptr;
  return FileInfo_New(path);
}

void DELETE_AppData(int16_t aDir, int16_t aType, int16_t aNumber) {
  cFileInfo *loc = nullptr;
  UniChar name[kAppdataNameMax];
  if (File_Of(aDir, aType, aNumber, &loc, name)) FileInfo_Delete(loc, name);
}

bool PATH_AppData(int16_t aDir, int16_t aType, int16_t aNumber, UniChar *aOut, int32_t aCap) {
  cFileInfo *loc = nullptr;
  UniChar name[kAppdataNameMax];
  if (aCap > 0) aOut[0] = 0;
  return File_Of(aDir, aType, aNumber, &loc, name) && FileInfo_Full_Path(loc, name, aOut, aCap);
}

// Stored as 2-byte characters without a terminator.
void AppData_Get_LastDir(UniChar *aOut, int32_t aCap) {
  int32_t size = 0;
  if (aCap > 0) aOut[0] = 0;
  Hdl h = READ_AppData(nullptr, AppDir_User, 1, AppData_LastDir_Num, &size);
  if (!h) return;
  ByteRdr rdr(h, static_cast<size_t>(size), Byte_Little);
  int32_t n = 0;
  while (rdr.Left() >= 2 && n + 1 < aCap) aOut[n++] = rdr.Get_U16();
  if (aCap > 0) aOut[n] = 0;
  AppData_Free(h);
}

void AppData_Set_LastDir(const UniChar *aPath) {
  int32_t sep = WText_Last_Sep(aPath);
  if (sep < 0) return;
  Hdl h = Hdl_New_Array(sep, 2);
  if (!h) return;
  ByteWtr wtr(h, static_cast<size_t>(sep) * 2, Byte_Little);
  for (int32_t i = 0; i < sep; ++i) wtr.Put_U16(aPath[i]);
  WRITE_AppData(nullptr, AppDir_User, 1, AppData_LastDir_Num, h, 0, nullptr, sep * 2);
  Disp_Hdl(h);
}

// ---- application-data buffer ------------------------------------------------

ErrCd cAppDataRWBf::RWBf_Fill() {
  if (mData) {
    mPos = 0;
    return Keep(0);
  }
  int32_t size = 0;
  Hdl h = READ_AppData(nullptr, static_cast<int16_t>(mDir), static_cast<int16_t>(mFileType),
                       static_cast<int16_t>(mNumber), &size);
  if (!h) return Keep(ErrStream);
  mData = h;
  mCapacity = mEnd = size;
  mFromFile = 1;
  mPos = 0;
  return Keep(0);
}

cAppDataRWBf *AppDataRWBf_New(int16_t aDir, int16_t aType, int16_t aNumber) {
  cAppDataRWBf *buf = new cAppDataRWBf;
  if (!buf || !Obj_Finish_New(buf)) return nullptr;
  buf->mGrowStep = 512;
  AppDataRWBf_Set_Keys(buf, aDir, aType, aNumber, false);
  return buf;
}

ErrCd AppDataRWBf_Set_Keys(cAppDataRWBf *aBuf, int16_t aDir, int16_t aType, int16_t aNumber,
                           bool aLoadNow) {
  aBuf->mDir = static_cast<uint16_t>(aDir);
  aBuf->mFileType = static_cast<uint16_t>(aType);
  aBuf->mNumber = static_cast<uint16_t>(aNumber);
  return aLoadNow ? aBuf->RWBf_Fill() : 0;
}

bool AppDataRWBf_Save(cAppDataRWBf *aBuf) {
  if (aBuf->mData && aBuf->RWBf_Flush()) return false;
  return WRITE_AppData(nullptr, static_cast<int16_t>(aBuf->mDir), static_cast<int16_t>(aBuf->mFileType),
                       static_cast<int16_t>(aBuf->mNumber), aBuf->mData, 0, nullptr, aBuf->mEnd) == 0;
}
