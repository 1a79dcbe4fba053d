// Files and folders over the OS layer.
#include "fileinfo.h"

#include "bug.h"
#include "bytes.h"
#include "rwbf.h"
#include "wtext.h"

namespace {

const UniChar kEmpty[1] = {0};
constexpr int32_t kFileinfoPathMax = 1024;

bool Path_Of(const cFileInfo *aLoc, const UniChar *aName, UniChar *aOut) {
  return aLoc && FileInfo_Full_Path(aLoc, aName, aOut, kFileinfoPathMax);
}

}  // namespace

void cFileInfo::Obj_Dispose() {
  Disp_Hdl(mPath);
  mPath = nullptr;
  cObj::Obj_Dispose();
}

// Tag block, the four location words, a presence word and the path in the
// string stream form: version 1, byte count, 2-byte characters.
ErrCd cFileInfo::Obj_PutFlds_RWBf(cRWBf *aBuf) {
  ErrCd err = cObj::Obj_PutFlds_RWBf(aBuf);
  if (!err) err = aBuf->RWBf_Put_ULong(mLoc1);
  if (!err) err = aBuf->RWBf_Put_ULong(mLoc2);
  if (!err) err = aBuf->RWBf_Put_Short(mLoc3);
  if (!err) err = aBuf->RWBf_Put_Long(mLoc4);
  if (!err) err = aBuf->RWBf_Put_Ptr(mPath);
  if (!err && mPath) {
    int32_t len = WStr_Len(FileInfo_Get_Path(this));
    err = aBuf->RWBf_Put_Short(1);
    if (!err) err = aBuf->RWBf_Put_Long(len * 2);
    for (int32_t i = 0; !err && i < len; ++i)
      err = aBuf->RWBf_Put_UShort(FileInfo_Get_Path(this)[i]);
  }
  return mErr = err;
}

ErrCd cFileInfo::Obj_GetFlds_RWBf(cRWBf *aBuf) {
  mPath = nullptr;   // the image may have brought a stale word
  cObj::Obj_GetFlds_RWBf(aBuf);
  uint32_t present = 0;
  ErrCd err = aBuf->RWBf_Get_ULong(&mLoc1);
  if (!err) err = aBuf->RWBf_Get_ULong(&mLoc2);
  if (!err) err = aBuf->RWBf_Get_Short(&mLoc3);
  if (!err) err = aBuf->RWBf_Get_Long(&mLoc4);
  if (!err) err = aBuf->RWBf_Get_Ptr(&present);
  if (err || !present) return mErr = err;
  int16_t version = 0;
  int32_t bytes = 0;
  err = aBuf->RWBf_Get_Short(&version);
  if (!err) err = aBuf->RWBf_Get_Long(&bytes);
  if (!err && (bytes < 0 || bytes % 2 || bytes / 2 >= kFileinfoPathMax || bytes > aBuf->RWBf_Bytes_Left()))
    err = ErrStream;
  if (err) return mErr = err;
  int32_t len = bytes / 2;
  mPath = Hdl_New_Array(len + 1, 2);
  if (!mPath) return mErr = ErrStream;
  UniChar *text = reinterpret_cast<UniChar *>(mPath);
  for (int32_t i = 0; !err && i < len; ++i) {
    uint16_t c = 0;
    err = aBuf->RWBf_Get_UShort(&c);
    text[i] = c;
  }
  text[len] = 0;
  return mErr = err;
}

cFileInfo *FileInfo_New(const UniChar *aPath) {
  cFileInfo *loc = new cFileInfo;
  if (!loc || !Obj_Finish_New(loc)) return nullptr;
  if (FileInfo_Set_Path(loc, aPath)) {
    Disp_Obj(loc);
    return nullptr;
  }
  return loc;
}

const UniChar *FileInfo_Get_Path(const cFileInfo *aLoc) {
  return aLoc && aLoc->mPath ? reinterpret_cast<const UniChar *>(aLoc->mPath) : kEmpty;
}

ErrCd FileInfo_Set_Path(cFileInfo *aLoc, const UniChar *aPath, int32_t aLen) {
  if (aLen < 0) aLen = WStr_Len(aPath);
  Hdl h = Hdl_New_Array(int64_t{aLen} + 1, 2);
  if (!h) return aLoc->mErr = ErrStream;
  WText_Copy(reinterpret_cast<UniChar *>(h), aLen + 1, aPath ? aPath : kEmpty, aLen);
  Disp_Hdl(aLoc->mPath);
  aLoc->mPath = h;
  return 0;
}

ErrCd FileInfo_Append_Name(cFileInfo *aLoc, const UniChar *aName) {
  const UniChar *path = FileInfo_Get_Path(aLoc);
  int32_t len = WStr_Len(path), add = WStr_Len(aName);
  Hdl h = Hdl_New_Array(int64_t{len} + add + 1, 2);
  if (!h) return aLoc->mErr = ErrStream;
  UniChar *text = reinterpret_cast<UniChar *>(h);
  WText_Copy(text, len + add + 1, path);
  WText_Append(text, len + add + 1, aName ? aName : kEmpty);
  Disp_Hdl(aLoc->mPath);
  aLoc->mPath = h;
  return 0;
}

bool FileInfo_Full_Path(const cFileInfo *aLoc, const UniChar *aName, UniChar *aOut, int32_t aCap) {
  if (!WText_Copy(aOut, aCap, FileInfo_Get_Path(aLoc))) return false;
  return !aName || !aName[0] || WText_Append(aOut, aCap, aName);
}

cFileInfo *FileInfo_Clone(const cFileInfo *aLoc) {
  cMemRWBf *buf = MemRWBf_Make(512, true);
  if (!buf) return nullptr;
  cFileInfo *copy = nullptr;
  if (const_cast<cFileInfo *>(aLoc)->Obj_PutTo_RWBf(buf) == 0 && buf->RWBf_Fill() == 0) {
    buf->mPos = 0;
    cFileInfo *storage = new cFileInfo;
    if (storage) copy = static_cast<cFileInfo *>(buf->RWBf_Get_Obj(storage));
  }
  Disp_Obj(buf);
  return copy;
}

bool FileInfo_Is_Same(const cFileInfo *a, const cFileInfo *b) {
  const UniChar *pa = FileInfo_Get_Path(a), *pb = FileInfo_Get_Path(b);
  return WText_Equal(pa, WStr_Len(pa), pb, WStr_Len(pb), false);
}

bool FileInfo_Has_Ext(const cFileInfo *aLoc, const UniChar *aExt) {
  if (!aExt || !aExt[0]) return false;
  const UniChar *path = FileInfo_Get_Path(aLoc);
  int32_t dot = -1;
  for (int32_t i = 0; path[i]; ++i)
    if (path[i] == u'.') dot = i;
  if (dot < 0) return false;
  int32_t len = WStr_Len(path + dot);
  return WStr_Len(aExt) >= len && WText_Equal(path + dot, len, aExt, len, true);
}

void FileInfo_Bug_Path(const cFileInfo *aLoc, const char *aLabel) {
  const UniChar *path = FileInfo_Get_Path(aLoc);
  Bug_Str_WText(aLabel, path, static_cast<size_t>(WStr_Len(path)));
  Bug_Str("----------------------------------------");
}

int FileInfo_OpenNew(const cFileInfo *aLoc, const UniChar *aName, OsFile *aFile) {
  UniChar path[kFileinfoPathMax];
  *aFile = nullptr;
  if (!Path_Of(aLoc, aName, path)) return 206;   // the name is too long
  int err = Os_File_Open(path, Os_Open_Create, Os_Share_None, aFile);
  if (err) Bug_Str_Long("_OpenNew Err = ", err);
  return err;
}

int FileInfo_OpenExist(const cFileInfo *aLoc, const UniChar *aName, OsFile *aFile) {
  UniChar path[kFileinfoPathMax];
  *aFile = nullptr;
  if (!Path_Of(aLoc, aName, path)) return 206;
  int err = Os_File_Open(path, Os_Open_ReadWrite, Os_Share_None, aFile);
  if (err) Bug_Str_Long("_OpenExist Err = ", err);
  return err;
}

int FileInfo_File_Close(OsFile aFile) { return Os_File_Close(aFile); }

int FileInfo_File_Flush(const cFileInfo *aLoc, const UniChar *aName) {
  OsFile f = nullptr;
  int err = FileInfo_OpenExist(aLoc, aName, &f);
  if (err) return err;
  err = Os_File_Flush(f);
  int closeErr = Os_File_Close(f);
  return err ? err : closeErr;
}

int FileInfo_Delete(const cFileInfo *aLoc, const UniChar *aName) {
  UniChar path[kFileinfoPathMax];
  if (!Path_Of(aLoc, aName, path)) return 206;
  return Os_File_Delete(path);
}

int FileInfo_File_Write(OsFile aFile, Hdl aBlock, int32_t aOffset, const void *aPtr, int32_t aSize) {
  if (aSize <= 0) return 0;
  const void *src = aBlock ? aBlock + aOffset : aPtr;
  size_t put = 0;
  int err = Os_File_Write(aFile, src, static_cast<size_t>(aSize), &put);
  if (err) return err;
  return put == static_cast<size_t>(aSize) ? 0 : -1;
}

int FileInfo_File_Read(OsFile aFile, Hdl aBlock, int32_t aOffset, void *aPtr, int32_t *aSize) {
  int32_t want = *aSize;
  *aSize = 0;
  if (want <= 0) return 0;
  void *dst = aBlock ? aBlock + aOffset : aPtr;
  size_t got = 0;
  int err = Os_File_Read(aFile, dst, static_cast<size_t>(want), &got);
  *aSize = static_cast<int32_t>(got);
  if (err) return err;
  return got == static_cast<size_t>(want) ? 0 : -1;
}

int FileInfo_File_Size(OsFile aFile, int32_t *aSize) {
  int64_t size = 0;
  *aSize = 0;
  int err = Os_File_Size(aFile, &size);
  if (err) return err;
  if (size > MaxLong) return 223;   // the file is too large
  *aSize = static_cast<int32_t>(size);
  return 0;
}

int FileInfo_File_SetEOF(OsFile aFile, int32_t aPos) {
  int err = Os_File_Seek(aFile, aPos < 0 ? 0 : aPos);
  return err ? err : Os_File_Truncate(aFile);
}

int FileInfo_File_Seek(OsFile aFile, int16_t aMode, int32_t aOffset) {
  int64_t base = 0;
  int err = 0;
  if (aMode == 2) err = Os_File_Tell(aFile, &base);
  if (aMode == 3) err = Os_File_Size(aFile, &base);
  if (err) return err;
  int64_t at = base + aOffset;
  return Os_File_Seek(aFile, at < 0 ? 0 : at);
}

bool FileInfo_Exists(const cFileInfo *aLoc, const UniChar *aName) {
  UniChar path[kFileinfoPathMax];
  return Path_Of(aLoc, aName, path) && (Os_File_Exists(path) || Os_Dir_Exists(path));
}

Hdl FileInfo_Read_All(const cFileInfo *aLoc, const UniChar *aName, int32_t *aSize) {
  OsFile f = nullptr;
  *aSize = 0;
  if (FileInfo_OpenExist(aLoc, aName, &f)) return nullptr;
  int32_t size = 0;
  Hdl h = nullptr;
  if (FileInfo_File_Size(f, &size) == 0) {
    h = Hdl_New(size);
    int32_t got = size;
    if (h && FileInfo_File_Read(f, h, 0, nullptr, &got) != 0) {
      Disp_Hdl(h);
      h = nullptr;
    }
    if (h) *aSize = size;
  }
  Os_File_Close(f);
  return h;
}

int FileInfo_Create_Dir(const cFileInfo *aLoc, const UniChar *aName) {
  UniChar path[kFileinfoPathMax];
  if (!Path_Of(aLoc, aName, path)) return 206;
  return Os_Dir_Create(path);
}

bool FileInfo_Dir_Exists(const cFileInfo *aLoc, const UniChar *aName) {
  UniChar path[kFileinfoPathMax];
  if (!Path_Of(aLoc, aName, path)) return false;
  int32_t len = WStr_Len(path);
  if (len > 1 && (path[len - 1] == u'\\' || path[len - 1] == u'/')) path[len - 1] = 0;
  return Os_Dir_Exists(path);
}

int FileInfo_Remove_Dir(const cFileInfo *aLoc, const UniChar *aName) {
  UniChar path[kFileinfoPathMax];
  if (!Path_Of(aLoc, aName, path)) return 206;
  return Os_Dir_Remove(path);
}

namespace {

struct WalkCtx {
  const cFileInfo *mDir;
  bool mRecurse;
  FileInfoWalkHk mHook;
  void *mUser;
  int16_t mMode;
};

int Walk_Entry(const UniChar *aName, bool aIsDir, void *aArg) {
  WalkCtx &c = *static_cast<WalkCtx *>(aArg);
  if (!aIsDir) {
    if (c.mMode != Walk_Files && c.mMode != Walk_Both) return 0;
    int r = c.mHook(const_cast<cFileInfo *>(c.mDir), aName, false, c.mUser);
    if (r < 0) {
      Bug_Beep_Str("Directory Walk");
      Bug_Str_Long("Directory Walk = ", r);
    }
    return r;
  }
  if (aName[0] == u'.') return 0;
  cFileInfo *sub = FileInfo_Clone(c.mDir);
  const UniChar sep[2] = {Os_Path_Sep(), 0};
  if (!sub || FileInfo_Append_Name(sub, aName) || FileInfo_Append_Name(sub, sep)) {
    if (sub) Disp_Obj(sub);
    return ErrStream;
  }
  int r = 0;
  if (c.mRecurse) {
    r = FileInfo_Walk_Dir(sub, true, c.mHook, c.mUser, c.mMode);
    if (r < 0) Bug_Str_Long("Sub Directory Walk = ", r);
  }
  if (r == 0 && (c.mMode == Walk_Dirs || c.mMode == Walk_Both)) {
    r = c.mHook(sub, nullptr, true, c.mUser);
    if (r < 0) Bug_Str_Long("Directory Walk = ", r);
  }
  if (r < 0) Os_Beep(0);
  Disp_Obj(sub);
  return r;
}

struct BuildCtx {
  cObjVLT *mList;
  bool mFiles;
};

int Build_FileInfoVLT_Hk(cFileInfo *aLoc, const UniChar *aName, bool aIsDir, void *aUser) {
  BuildCtx &b = *static_cast<BuildCtx *>(aUser);
  if (aIsDir == b.mFiles) return 0;
  cFileInfo *copy = FileInfo_Clone(aLoc);
  if (!copy) return ErrStream;
  ErrCd err = aName ? FileInfo_Append_Name(copy, aName) : 0;
  if (err) {
    Bug_Str_Long("problem in Build_FileInfoVLT_Hk Err = ", err);
    Disp_Obj(copy);
    return err;
  }
  return FileInfoVLT_Append(b.mList, copy) ? 0 : ErrStream;
}

cObjVLT *Build_List(const cFileInfo *aDir, bool aRecurse, bool aFiles) {
  cObjVLT *list = ObjVLT_New(new cObjVLT);
  if (!list) return nullptr;
  BuildCtx ctx = {list, aFiles};
  if (FileInfo_Walk_Dir(aDir, aRecurse, Build_FileInfoVLT_Hk, &ctx, aFiles ? Walk_Files : Walk_Dirs)) {
    Disp_Obj(list);
    return nullptr;
  }
  return list;
}

}  // namespace

int FileInfo_Walk_Dir(const cFileInfo *aDir, bool aRecurse, FileInfoWalkHk aHook, void *aUser,
                      int16_t aMode) {
  WalkCtx ctx = {aDir, aRecurse, aHook, aUser, aMode};
  int r = Os_Dir_List(FileInfo_Get_Path(aDir), Walk_Entry, &ctx);
  if (r == 3) {
    Bug_Beep_Str("FindFirstFile");
    Bug_Str_Long("FindFirstFile - aErr = ", r);
  }
  return r;
}

cObjVLT *Build_New_File_FileInfoVLT(const cFileInfo *aDir, bool aRecurse) {
  return Build_List(aDir, aRecurse, true);
}

// Deepest first: a folder is reported after its contents.
cObjVLT *Build_New_Dir_FileInfoVLT(const cFileInfo *aDir, bool aRecurse) {
  return Build_List(aDir, aRecurse, false);
}

cFileInfo *FileInfoVLT_Get(cObjVLT *aList, int32_t aLine) {
  return aList ? static_cast<cFileInfo *>(aList->ObjVLT_Get_Obj(aLine)) : nullptr;
}

bool FileInfoVLT_Set(cObjVLT *aList, int32_t aLine, cFileInfo *aLoc) {
  aList->ObjVLT_Set_Obj(aLine, aLoc);
  if (aList->ObjVLT_Get_Obj(aLine) == aLoc) return true;
  if (aLoc) Disp_Obj(aLoc);
  return false;
}

bool FileInfoVLT_Append(cObjVLT *aList, cFileInfo *aLoc) {
  return FileInfoVLT_Set(aList, aList->mNumLines + 1, aLoc);
}

int FileInfoVLT_Iterate(cObjVLT *aList, FileInfoIterProc aProc, void *aArg, bool aStopOnErr) {
  for (int32_t i = 1; aList && i <= aList->mNumLines; ++i) {
    int r = aProc(FileInfoVLT_Get(aList, i), aArg);
    if (r && aStopOnErr) return r;
  }
  return 0;
}

void FileInfoVLT_Dump(cObjVLT *aList, const char *aTitle) {
  Bug_Str(aTitle);
  for (int32_t i = 1; aList && i <= aList->mNumLines; ++i) {
    const UniChar *path = FileInfo_Get_Path(FileInfoVLT_Get(aList, i));
    Bug_Str_WText("  ", path, static_cast<size_t>(WStr_Len(path)));
  }
}

namespace {
int Each_Line(cObjVLT *aList, bool aFiles) {
  for (int32_t i = 1; i <= aList->mNumLines; ++i) {
    cFileInfo *loc = FileInfoVLT_Get(aList, i);
    int err = aFiles ? FileInfo_Delete(loc, nullptr) : FileInfo_Remove_Dir(loc, nullptr);
    if (err) return err;
  }
  return 0;
}
}  // namespace

int DIR_Nuke(const cFileInfo *aDir, const UniChar *aName, bool aSubDirs, bool aDirItself) {
  cFileInfo *target = FileInfo_Clone(aDir);
  if (!target) return ErrStream;
  int err = aName && aName[0] ? FileInfo_Append_Name(target, aName) : 0;
  if (err) Bug_Str_Long("Unable Append Dir Name DIR_Nuke Err = ", err);
  cObjVLT *files = err ? nullptr : Build_New_File_FileInfoVLT(target, aSubDirs);
  if (!err && !files) {
    err = ErrStream;
    Bug_Str_Long("error in the Build_New_File_FileInfoVLT call = ", err);
  }
  if (!err && (err = Each_Line(files, true)) != 0)
    Bug_Str_Long("error in the deleting of all of the files Err = ", err);
  if (!err && aSubDirs) {
    cObjVLT *dirs = Build_New_Dir_FileInfoVLT(target, true);
    if (!dirs) {
      err = ErrStream;
      Bug_Str_Long("error in the Build_New_Dir_FileInfoVLT call = ", err);
    } else if ((err = Each_Line(dirs, false)) != 0) {
      Bug_Str_Long("error in the deleting of all of the Directories Err = ", err);
    }
    if (dirs) Disp_Obj(dirs);
  }
  if (!err && aDirItself) {
    FileInfo_Bug_Path(target, "Root dir");
    if ((err = FileInfo_Remove_Dir(target, nullptr)) != 0) Bug_Str("unable to delete dir in Nuke");
  }
  if (files) Disp_Obj(files);
  Disp_Obj(target);
  return err;
}
