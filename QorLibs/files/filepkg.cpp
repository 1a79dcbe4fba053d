// File packages, stream packages and the safe save.
#include "filepkg.h"

#include "bug.h"
#include "fileslists.h"
#include "reslook.h"
#include "wtext.h"

namespace {

constexpr int32_t kFilepkgPathMax = UApp_Path_Max;

ErrCd Fail_Save(ErrCd aErr) {
  Os_Beep(0x40);
  Bug_Str_Long("_Save_To_Disk - ErrCd = ", aErr);
  return aErr;
}

// Scratch names a save may take in one folder: "TmpSFile.tsf", then
// "TmpSFile1.tsf" and on, one for each save going on at the same moment.
constexpr int kScratchNames = 64;

bool Scratch_Name(const UniChar *aBase, int aNumber, UniChar *aOut, int32_t aCap) {
  int32_t dot = WStr_Len(aBase) - 4;   // before ".tsf"
  if (aNumber == 0) return WText_Copy(aOut, aCap, aBase);
  return WText_Copy(aOut, aCap, aBase, dot) && WText_Append_Num(aOut, aCap, aNumber) &&
         WText_Append(aOut, aCap, aBase + dot);
}

// Creates a scratch file of this save's own, new and held alone, and names
// it in aOut. A name that exists belongs to a save going on, unless its file
// is a leftover that no one holds: that one is removed and the name taken.
// The document's own name is never one of them.
int Create_Scratch(const UniChar *aBase, const UniChar *aDoc, UniChar *aOut, int32_t aCap, OsFile *aFile) {
  int err = 80;
  // 80: the name exists; 32: another save holds the file under it.
  for (int n = 0; n < kScratchNames && (err == 80 || err == 32); ++n) {
    if (!Scratch_Name(aBase, n, aOut, aCap)) return 206;   // the name does not fit
    if (WText_Cmp_NoCase(aOut, aDoc) == 0) continue;
    err = Os_File_Open(aOut, Os_Open_CreateNew, Os_Share_Scratch, aFile);
    if (err == 80 && Os_File_Delete(aOut) == 0) err = Os_File_Open(aOut, Os_Open_CreateNew, Os_Share_Scratch, aFile);
  }
  return err;
}

}  // namespace

ErrCd FilePkg_Map_Err(int aWinErr) {
  switch (aWinErr) {
    case 5:
    case 12:
    case 80: return Pkg_Access;
    case 32: return Pkg_Open_Elsewhere;
    case 19: return Pkg_Write_Protected;
    case 21: return Pkg_Not_Ready;
    case 2: return Pkg_Not_Found;
    default: return static_cast<ErrCd>(aWinErr);
  }
}

FilePkg *FilePkg_New() {
  FilePkg *pkg = new FilePkg;
  return pkg ? static_cast<FilePkg *>(Obj_Finish_New(pkg)) : nullptr;
}

void FilePkg::Obj_Init() {
  mLoc = FileInfo_New(nullptr);
  if (!mLoc) mErr = ErrStream;
  mFile = nullptr;
}

void FilePkg::Obj_Dispose() {
  FilePkg_Close_File();
  mFile = nullptr;   // a handle that would not close is not kept either
  if (mLoc) Disp_Obj(mLoc);
  mLoc = nullptr;
  cObj::Obj_Dispose();
}

ErrCd FilePkg::FilePkg_Set_Path(const UniChar *aPath) { return FileInfo_Set_Path(mLoc, aPath); }

ErrCd FilePkg::FilePkg_Set_FileInfo(const cFileInfo *aLoc, const UniChar *aName, bool aSaved,
                                    bool aChanged) {
  UniChar path[kFilepkgPathMax];
  if (!FileInfo_Full_Path(aLoc, aName, path, kFilepkgPathMax)) return mErr = -1;
  FilePkg_Set_Saved(aSaved, aChanged);
  return FilePkg_Set_Path(path);
}

void FilePkg::FilePkg_Set_Saved(bool aSaved, bool aChanged) {
  mSaved = aSaved;
  mChanged = aChanged;
}

void FilePkg::FilePkg_Set_Access(bool aKeepOpen, bool aReadOnly) {
  mKeepOpen = aKeepOpen;
  mReadOnly = aReadOnly;
}

void FilePkg::FilePkg_Set_Data(Hdl aBlock, int32_t aSize) {
  mData = aBlock;
  mDataSize = aSize;
}

void FilePkg::FilePkg_Free_Data() {
  Disp_Hdl(mData);
  mData = nullptr;
  mDataSize = 0;
}

ErrCd FilePkg::FilePkg_File_Size(int32_t *aSize) {
  *aSize = 0;
  if (!mFile) return -1;
  return FilePkg_Map_Err(FileInfo_File_Size(mFile, aSize));
}

OsFile FilePkg::FilePkg_Swap_Hdl(OsFile aFile, bool aCloseFirst) {
  OsFile old = mFile;
  if (aCloseFirst && old) {
    Os_File_Close(old);
    old = nullptr;
  }
  mFile = aFile;
  return old;
}

ErrCd FilePkg::FilePkg_Open_File(bool aTruncate, bool aReadOnly, bool aShared, bool aMustExist,
                                 const UniChar *aPath) {
  ErrCd err = FilePkg_Close_File();
  if (err) return err;
  int mode = aMustExist ? (aReadOnly ? Os_Open_Read : Os_Open_ReadWrite) : Os_Open_Always;
  int share = !aShared ? Os_Share_None : aReadOnly ? Os_Share_All : Os_Share_Read;
  int winErr = Os_File_Open(aPath, mode, share, &mFile);
  if (winErr) {
    mFile = nullptr;
    Bug_Str_Long("Could not Open - ", winErr);
    return FilePkg_Map_Err(winErr);
  }
  mReadOnly = aReadOnly;
  return aTruncate ? FilePkg_Map_Err(FileInfo_File_SetEOF(mFile, 0)) : 0;
}

ErrCd FilePkg::FilePkg_Close_File() {
  if (!mFile) return 0;
  int err = Os_File_Close(mFile);
  if (!err) mFile = nullptr;
  return FilePkg_Map_Err(err);
}

bool FilePkg::FilePkg_Get_TSFile_Path(UniChar *aOut, int32_t aCap) {
  const UniChar *path = FilePkg_Path();
  int32_t sep = WText_Last_Sep(path);
  return WText_Copy(aOut, aCap, path, sep + 1) && WText_Append_Ascii(aOut, aCap, "TmpSFile.tsf");
}

void FilePkg::FilePkg_Get_Name(UniChar *aOut, int32_t aCap) {
  const UniChar *path = FilePkg_Path();
  WText_Copy(aOut, aCap, path + WText_Last_Sep(path) + 1);
}

ErrCd FilePkg::FilePkg_Read() {
  int32_t size = 0;
  ErrCd err = FilePkg_File_Size(&size);
  if (err) return err;
  bool fresh = !mData;
  if (fresh) mData = Hdl_New(size);
  if (!mData) return -1;
  if (!fresh && Hdl_Size(mData) < size) return -1;
  int32_t got = size;
  err = FilePkg_Map_Err(FileInfo_File_Read(mFile, mData, 0, nullptr, &got));
  if (err) {
    if (fresh) {
      Disp_Hdl(mData);
      mData = nullptr;
    }
    mDataSize = 0;
    return err;
  }
  mDataSize = size;
  return 0;
}

ErrCd FilePkg::FilePkg_Write() {
  if (!mData) return 0;
  return FilePkg_Map_Err(FileInfo_File_Write(mFile, mData, 0, nullptr, mDataSize));
}

ErrCd FilePkg::FilePkg_Open_From_Disk() {
  ErrCd err = FilePkg_Open_File(false, mReadOnly, true, true, FilePkg_Path());
  if (!err) err = FilePkg_Read();
  if (!err) FilePkg_Set_Saved(true, false);
  if (err) {
    Os_Beep(0x40);
    Bug_Str_Long("_Open_From_Disk - ErrCd = ", err);
  }
  if (!(mKeepOpen && !mReadOnly)) FilePkg_Close_File();
  return mErr = err;
}

// The content goes completely into a scratch file of this save's own and to
// the disk before the document is touched; the scratch file stays held until
// it has replaced the document, in one step of the file system, so no other
// save can take it. The document keeps its attributes.
ErrCd FilePkg::FilePkg_Save_To_Disk() {
  UniChar base[kFilepkgPathMax], tmp[kFilepkgPathMax];
  if (!FilePkg_Path()[0] || !FilePkg_Get_TSFile_Path(base, kFilepkgPathMax)) return mErr = Fail_Save(Pkg_Not_Found);
  OsFile old = FilePkg_Swap_Hdl(nullptr, false);
  ErrCd err = FilePkg_Map_Err(Create_Scratch(base, FilePkg_Path(), tmp, kFilepkgPathMax, &mFile));
  if (!err) err = FilePkg_Write();
  if (!err) err = FilePkg_Map_Err(Os_File_Flush(mFile));
  if (err) {
    if (mFile) {
      Os_File_Close(mFile);
      Os_File_Delete(tmp);
    }
    mFile = old;   // never closed: still good
    return mErr = Fail_Save(err);
  }
  Bug_Str("FilePkg_Write Successful");
  bool wasOpen = old != nullptr;
  if (old) Os_File_Close(old);   // a file held open cannot be replaced
  OsFile scratch = mFile;
  mFile = nullptr;
  int moved = Os_File_Replace(tmp, FilePkg_Path());
  int closeErr = Os_File_Close(scratch);
  if (moved != 0) {
    // The replace is atomic: the old file is still there, unless it was
    // gone before, and then the scratch file is the only copy.
    if (Os_File_Exists(FilePkg_Path())) Os_File_Delete(tmp);
    if (wasOpen) FilePkg_Open_File(false, mReadOnly, true, true, FilePkg_Path());
    return mErr = Fail_Save(-1);
  }
  if (closeErr) Bug_Str_Long("_Save_To_Disk - closing the saved file: ", closeErr);
  Bug_Str("FilePkg_Rename_TSFile Successful");
  if (mKeepOpen) err = FilePkg_Open_File(false, false, true, true, FilePkg_Path());
  FilePkg_Set_Saved(true, false);
  if (err) Fail_Save(err);
  return mErr = err;
}

ErrCd FilePkg::FilePkg_Ask_And_Open(uint16_t aKind) {
  if (!FilePkg_Open_Dialog(aKind)) return Pkg_Cancelled;
  return FilePkg_Open_From_Disk();
}

ErrCd FilePkg::FilePkg_Open(uint16_t aKind) {
  return FilePkg_Path()[0] ? FilePkg_Open_From_Disk() : FilePkg_Ask_And_Open(aKind);
}

ErrCd FilePkg::FilePkg_SaveAs(uint16_t aKind) {
  if (!FilePkg_SaveAs_Dialog(aKind)) return Pkg_Cancelled;
  mSaved = 0;
  return FilePkg_Save_To_Disk();
}

ErrCd FilePkg::FilePkg_Save(uint16_t aKind) {
  return mSaved ? FilePkg_Save_To_Disk() : FilePkg_SaveAs(aKind);
}

ErrCd FilePkg_Write_File(const cFileInfo *aLoc, const UniChar *aName, const uint8_t *aData, int32_t aLen) {
  if (aLen < 0 || (aLen > 0 && !aData)) return ErrStream;
  FilePkg *pkg = FilePkg_New();
  if (!pkg) return ErrStream;
  ErrCd err = pkg->FilePkg_Set_FileInfo(aLoc, aName, false, true);
  if (!err) {
    pkg->FilePkg_Set_Data(const_cast<uint8_t *>(aData), aLen);
    err = pkg->FilePkg_Save_To_Disk();
    pkg->FilePkg_Set_Data(nullptr, 0);   // the caller's bytes, not the package's
  }
  Disp_Obj(pkg);
  return err;
}

cFileInfo *FilePkg::FilePkg_Get_FileInfo() { return FileInfo_New(FilePkg_Path()); }

bool FilePkg::FilePkg_Has_Ext(const UniChar *aExt) { return FileInfo_Has_Ext(mLoc, aExt); }

cFileInfo *FilePkg_Ask_Open_FileInfo(uint16_t aKind, bool aFolderOnly) {
  FilePkg *pkg = FilePkg_New();
  if (!pkg) return nullptr;
  cFileInfo *loc = nullptr;
  if (pkg->FilePkg_Open_Dialog(aKind)) {
    const UniChar *path = pkg->FilePkg_Path();
    loc = FileInfo_New(nullptr);
    if (loc && FileInfo_Set_Path(loc, path, aFolderOnly ? WText_Last_Sep(path) + 1 : -1)) {
      Disp_Obj(loc);
      loc = nullptr;
    }
  }
  Disp_Obj(pkg);
  return loc;
}

cFileInfo *FilePkg_Ask_Save_FileInfo(uint16_t aKind, const UniChar *aSuggested) {
  FilePkg *pkg = FilePkg_New();
  if (!pkg) return nullptr;
  cFileInfo *loc = nullptr;
  if (pkg->FilePkg_Set_Path(aSuggested) == 0 && pkg->FilePkg_SaveAs_Dialog(aKind))
    loc = pkg->FilePkg_Get_FileInfo();
  Disp_Obj(pkg);
  return loc;
}

int32_t FilePkg_Filter(uint16_t aKind, UniChar *aOut, int32_t aCap) {
  if (aCap < 2) return 0;
  int32_t len = UApp_Load_Str(FilePkg_Filters_List, aKind, aOut, aCap - 1);
  if (len < 0) len = 0;
  for (int32_t i = 0; i < len; ++i)
    if (aOut[i] == u'@') aOut[i] = 0;
  aOut[len] = 0;
  aOut[len + 1 < aCap ? len + 1 : len] = 0;
  return len;
}

void FilePkg_Filter_Ext(const UniChar *aFilter, int32_t aIndex, UniChar *aOut, int32_t aCap) {
  if (aCap > 0) aOut[0] = 0;
  const UniChar *p = aFilter;
  for (int32_t pair = 1; *p; ++pair) {
    p += WStr_Len(p) + 1;   // the description
    if (!*p) return;
    if (pair == aIndex) {
      int32_t dot = WText_Find(p, u'.');
      if (dot >= 0) WText_Copy(aOut, aCap, p + dot);
      return;
    }
    p += WStr_Len(p) + 1;   // the pattern
  }
}

namespace {
// Whether a pattern of the filter ("*.bmp", or several joined by ';') ends
// in the extension of aLen characters at aExt (from its '.').
bool Filter_Has_Ext(const UniChar *aFilter, const UniChar *aExt, int32_t aLen) {
  const UniChar *p = aFilter;
  while (*p) {
    p += WStr_Len(p) + 1;   // the description
    if (!*p) return false;
    for (const UniChar *pat = p; *pat;) {
      int32_t n = 0;
      while (pat[n] && pat[n] != u';') ++n;
      if (n >= aLen && WText_Equal(pat + n - aLen, aLen, aExt, aLen, true) &&
          (n == aLen || pat[n - aLen - 1] == u'*'))
        return true;
      pat += pat[n] ? n + 1 : n;
    }
    p += WStr_Len(p) + 1;   // the pattern
  }
  return false;
}
}  // namespace

bool FilePkg_Fix_Ext(UniChar *aPath, int32_t aCap, const UniChar *aExt, const UniChar *aFilter) {
  int32_t extLen = WStr_Len(aExt), len = WStr_Len(aPath);
  if (extLen == 0 || WText_Find(aExt, u'*') >= 0) return true;
  int32_t sep = WText_Last_Sep(aPath), dot = -1;
  for (int32_t i = sep + 1; i < len; ++i)
    if (aPath[i] == u'.') dot = i;
  if (dot >= 0 && WText_Equal(aPath + dot, len - dot, aExt, extLen, true)) return true;
  if (dot >= 0 && dot + 1 < len && aFilter && Filter_Has_Ext(aFilter, aPath + dot, len - dot)) return true;
  return WText_Append(aPath, aCap, aExt);
}

// ---- stream packages -----------------------------------------------------------

StrmPkg *StrmPkg_New(StrmPkg *aStorage, int32_t aBufSize, cObj *aRoot) {
  if (!aStorage || !Obj_Finish_New(aStorage)) return nullptr;
  aStorage->mBufSize = aBufSize;
  aStorage->mRoot = aRoot;
  return aStorage;
}

void StrmPkg::Obj_Init() {
  FilePkg::Obj_Init();
  mBufSize = StrmPkg_Buf_Size;
}

ErrCd StrmPkg::StrmPkg_New_RWBf() {
  mBuf = FileRWBf_Make(mBufSize, mFile);
  return mBuf ? 0 : Pkg_No_Buffer;
}

void StrmPkg::StrmPkg_Drop_RWBf() {
  if (mBuf) Disp_Obj(mBuf);
  mBuf = nullptr;
}

ErrCd StrmPkg::FilePkg_Read() {
  if (StrmPkg_New_RWBf()) return Pkg_No_Buffer;
  mBuf->FileRWBf_Set_File(mFile);
  ErrCd err = mBuf->RWBf_Fill();
  if (!err) err = StrmPkg_Read_Root();
  StrmPkg_Drop_RWBf();
  return err;
}

ErrCd StrmPkg::FilePkg_Write() {
  if (StrmPkg_New_RWBf()) return Pkg_No_Buffer;
  mBuf->FileRWBf_Set_File(mFile);
  ErrCd err = StrmPkg_Write_Root();
  if (!err) err = mBuf->RWBf_Flush();
  StrmPkg_Drop_RWBf();
  return FilePkg_Map_Err(err);
}

ErrCd StrmPkg::StrmPkg_Read_Root() {
  if (!mBuf) return Pkg_No_Buffer;
  cObj *root = mRoot ? mBuf->RWBf_Get_Obj(mRoot) : mBuf->RWBf_Get_New_Obj();
  mRoot = root;   // a failed read disposed the given root
  ErrCd err = mBuf->Obj_Err();
  return root ? err : (err ? err : ErrStream);
}

ErrCd StrmPkg::StrmPkg_Write_Root() {
  if (!mBuf) return Pkg_No_Buffer;
  if (!mRoot) return Pkg_No_Root;
  return mRoot->Obj_PutTo_RWBf(mBuf);
}
