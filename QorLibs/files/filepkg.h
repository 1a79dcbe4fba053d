// File packages: FilePkg binds one document or data file to a path, with
// the Open and Save As dialogs, opening with the right sharing, reading and
// writing the whole content and the safe save. StrmPkg keeps an object tree
// as its content, streamed through a 64 KiB file buffer (the size moves no
// stored byte; it only sets how many system calls a document costs).
//
// The safe save writes the whole content into a scratch file of its own
// beside the file ("TmpSFile.tsf", or "TmpSFile1.tsf" and on while other
// saves in the folder hold those), created new and held until it has moved
// over the file in one step, keeping the file's attributes; until that step
// the previous file is untouched, and a failure removes the scratch file (or
// keeps it when the target is gone, since it then holds the only copy). A
// scratch file that no one holds is a leftover of a save that never ended,
// and a later save removes it. The package never keeps a closed handle:
// after any save its handle is null or the file opened anew.
//
// Package codes: 1 cancelled, 2 no stream buffer, 3 no root, 4 access
// refused, 5 open elsewhere, 7 write-protected, 8 not ready, 9 not found, -1
// short transfer, end of file or failed replace; other Windows codes as they
// came.
#pragma once

#include "fileinfo.h"
#include "rwbf.h"

enum : ErrCd {
  Pkg_Cancelled = 1,
  Pkg_No_Buffer = 2,
  Pkg_No_Root = 3,
  Pkg_Access = 4,
  Pkg_Open_Elsewhere = 5,
  Pkg_Write_Protected = 7,
  Pkg_Not_Ready = 8,
  Pkg_Not_Found = 9,
};
constexpr int32_t StrmPkg_Buf_Size = 64 * 1024;
constexpr int32_t FilePkg_Name_Max = 260;   // characters of a dialog's file box

ErrCd FilePkg_Map_Err(int aWinErr);

class FilePkg : public cObj {
 public:
  uint8_t mChanged = 0;
  uint16_t mKind = 0;
  cFileInfo *mLoc = nullptr;
  uint8_t mReadOnly = 0;
  uint8_t mSaved = 0;
  Hdl mData = nullptr;
  int32_t mDataSize = 0;
  OsFile mFile = nullptr;
  uint8_t mKeepOpen = 0;

  void Obj_Init() override;
  void Obj_Dispose() override;
  virtual ErrCd FilePkg_Hook(int32_t) { return 0; }
  virtual ErrCd FilePkg_Read();
  virtual ErrCd FilePkg_Write();

  void FilePkg_Set_Kind(uint16_t aKind) { mKind = aKind; }
  ErrCd FilePkg_Set_FileInfo(const cFileInfo *aLoc, const UniChar *aName, bool aSaved, bool aChanged);
  ErrCd FilePkg_Set_Path(const UniChar *aPath);
  const UniChar *FilePkg_Path() const { return FileInfo_Get_Path(mLoc); }
  void FilePkg_Set_Saved(bool aSaved, bool aChanged);
  void FilePkg_Set_Changed(bool aChanged) { mChanged = aChanged; }
  void FilePkg_Set_Access(bool aKeepOpen, bool aReadOnly);
  void FilePkg_Set_Data(Hdl aBlock, int32_t aSize);
  void FilePkg_Free_Data();
  ErrCd FilePkg_File_Size(int32_t *aSize);
  OsFile FilePkg_Swap_Hdl(OsFile aFile, bool aCloseFirst);
  ErrCd FilePkg_Open_File(bool aTruncate, bool aReadOnly, bool aShared, bool aMustExist,
                          const UniChar *aPath);
  ErrCd FilePkg_Close_File();
  bool FilePkg_Get_TSFile_Path(UniChar *aOut, int32_t aCap);
  void FilePkg_Get_Name(UniChar *aOut, int32_t aCap);
  ErrCd FilePkg_Open_From_Disk();
  ErrCd FilePkg_Save_To_Disk();

  // The dialogs (Windows; natively they answer cancel).
  bool FilePkg_Open_Dialog(uint16_t aKind);
  bool FilePkg_SaveAs_Dialog(uint16_t aKind);
  ErrCd FilePkg_Ask_And_Open(uint16_t aKind);
  ErrCd FilePkg_Open(uint16_t aKind);
  ErrCd FilePkg_SaveAs(uint16_t aKind);
  ErrCd FilePkg_Save(uint16_t aKind);
  cFileInfo *FilePkg_Get_FileInfo();
  bool FilePkg_Has_Ext(const UniChar *aExt);
};

// A new location of a file chosen in the dialogs (its folder when asked);
// null when cancelled.
cFileInfo *FilePkg_Ask_Open_FileInfo(uint16_t aKind, bool aFolderOnly);
cFileInfo *FilePkg_Ask_Save_FileInfo(uint16_t aKind, const UniChar *aSuggested);

// The bytes as the whole file aName of aLoc, by the safe save: a failure
// leaves the file as it was. The bytes stay the caller's.
ErrCd FilePkg_Write_File(const cFileInfo *aLoc, const UniChar *aName, const uint8_t *aData, int32_t aLen);

// Dialog helpers shared by both trees. The filter of a file kind (item of
// list 1002, "@" turned into 0, a second 0 at the end) and its length.
int32_t FilePkg_Filter(uint16_t aKind, UniChar *aOut, int32_t aCap);
// The extension of pattern number aIndex (from 1) of a filter, from its
// first "."; empty when there is none.
void FilePkg_Filter_Ext(const UniChar *aFilter, int32_t aIndex, UniChar *aOut, int32_t aCap);
// Appends the filter's extension to a chosen name that lacks it, unless the
// extension is empty or holds a "*", or the name already ends in the
// extension of another pattern of aFilter (when given): a name typed with
// an extension of a kind the dialog offers keeps it.
bool FilePkg_Fix_Ext(UniChar *aPath, int32_t aCap, const UniChar *aExt, const UniChar *aFilter = nullptr);

class StrmPkg : public FilePkg {
 public:
  cFileRWBf *mBuf = nullptr;
  int32_t mBufSize = StrmPkg_Buf_Size;
  cObj *mRoot = nullptr;

  void Obj_Init() override;
  ErrCd FilePkg_Read() override;
  ErrCd FilePkg_Write() override;
  virtual ErrCd StrmPkg_New_RWBf();
  virtual cObj *StrmPkg_Get_Root() { return mRoot; }
  virtual ErrCd StrmPkg_Read_Root();
  virtual ErrCd StrmPkg_Write_Root();

 private:
  void StrmPkg_Drop_RWBf();
};

FilePkg *FilePkg_New();
StrmPkg *StrmPkg_New(StrmPkg *aStorage, int32_t aBufSize, cObj *aRoot);
