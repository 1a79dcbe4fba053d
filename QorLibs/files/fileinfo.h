// Files and folders: the location object cFileInfo (a folder or file path,
// a folder path ending with a separator) and the thin layer over the OS
// layer's file calls that every file operation of the system goes through.
// Paths are 2-byte texts passed whole to the OS layer's wide calls; they are
// never narrowed, so names outside the code page work.
//
// Results are 0 or a Windows error code; a read or write that moved fewer
// bytes than asked answers -1. A location owns its path; FileInfoVLT owns
// its locations.
#pragma once

#include "mem.h"
#include "obj.h"
#include "os.h"
#include "vlt.h"


constexpr int32_t UApp_Path_Max = 1024;   // characters of a path buffer

class cFileInfo : public cObj {
 public:
  uint32_t mLoc1 = 0;   // the four location words: kept for the stream only
  uint32_t mLoc2 = 0;
  int16_t mLoc3 = 0;
  int32_t mLoc4 = 0;
  Hdl mPath = nullptr;   // 0-terminated 2-byte text; null = empty

  void Obj_Dispose() override;
  ErrCd Obj_PutTo_RWBf(cRWBf *aBuf) override { return Obj_PutFlds_RWBf(aBuf); }
  ErrCd Obj_GetFrom_RWBf(cRWBf *aBuf) override { return Obj_GetFlds_RWBf(aBuf); }
  ErrCd Obj_PutFlds_RWBf(cRWBf *aBuf) override;
  ErrCd Obj_GetFlds_RWBf(cRWBf *aBuf) override;
};

// A new location with a copy of the path (empty when null); null when memory runs out.
cFileInfo *FileInfo_New(const UniChar *aPath);
const UniChar *FileInfo_Get_Path(const cFileInfo *aLoc);   // never null
ErrCd FileInfo_Set_Path(cFileInfo *aLoc, const UniChar *aPath, int32_t aLen = -1);
ErrCd FileInfo_Append_Name(cFileInfo *aLoc, const UniChar *aName);
// The path with the name appended when given and not empty; false when it
// does not fit in aCap characters.
bool FileInfo_Full_Path(const cFileInfo *aLoc, const UniChar *aName, UniChar *aOut, int32_t aCap);
cFileInfo *FileInfo_Clone(const cFileInfo *aLoc);
bool FileInfo_Is_Same(const cFileInfo *a, const cFileInfo *b);
bool FileInfo_Has_Ext(const cFileInfo *aLoc, const UniChar *aExt);
void FileInfo_Bug_Path(const cFileInfo *aLoc, const char *aLabel);

// Files.
int FileInfo_OpenNew(const cFileInfo *aLoc, const UniChar *aName, OsFile *aFile);
int FileInfo_OpenExist(const cFileInfo *aLoc, const UniChar *aName, OsFile *aFile);
int FileInfo_File_Close(OsFile aFile);
int FileInfo_File_Flush(const cFileInfo *aLoc, const UniChar *aName);
int FileInfo_Delete(const cFileInfo *aLoc, const UniChar *aName);
int FileInfo_File_Write(OsFile aFile, Hdl aBlock, int32_t aOffset, const void *aPtr, int32_t aSize);
int FileInfo_File_Read(OsFile aFile, Hdl aBlock, int32_t aOffset, void *aPtr, int32_t *aSize);
int FileInfo_File_Size(OsFile aFile, int32_t *aSize);
int FileInfo_File_SetEOF(OsFile aFile, int32_t aPos);
int FileInfo_File_Seek(OsFile aFile, int16_t aMode, int32_t aOffset);   // 1 start, 2 here, 3 end
bool FileInfo_Exists(const cFileInfo *aLoc, const UniChar *aName);
// The whole file in a new block; null when it cannot be opened, sized or read.
Hdl FileInfo_Read_All(const cFileInfo *aLoc, const UniChar *aName, int32_t *aSize);

// Folders.
int FileInfo_Create_Dir(const cFileInfo *aLoc, const UniChar *aName);
bool FileInfo_Dir_Exists(const cFileInfo *aLoc, const UniChar *aName);
int FileInfo_Remove_Dir(const cFileInfo *aLoc, const UniChar *aName);

// Walk modes; the hook gets (location, entry name or null, is-folder, user
// value) and answers 0 to go on, > 0 to stop, < 0 as an error.
enum : int16_t { Walk_Dirs = 1, Walk_Files = 2, Walk_Both = 3 };
typedef int (*FileInfoWalkHk)(cFileInfo *aLoc, const UniChar *aName, bool aIsDir, void *aUser);
int FileInfo_Walk_Dir(const cFileInfo *aDir, bool aRecurse, FileInfoWalkHk aHook, void *aUser,
                      int16_t aMode);

// Lists of locations built by a walk (a cObjVLT owning its cFileInfo lines).
cObjVLT *Build_New_File_FileInfoVLT(const cFileInfo *aDir, bool aRecurse);
cObjVLT *Build_New_Dir_FileInfoVLT(const cFileInfo *aDir, bool aRecurse);
cFileInfo *FileInfoVLT_Get(cObjVLT *aList, int32_t aLine);
// Sets line aLine (the list takes the location; a previous one is disposed),
// appends; false when memory runs out (the location is then disposed).
bool FileInfoVLT_Set(cObjVLT *aList, int32_t aLine, cFileInfo *aLoc);
bool FileInfoVLT_Append(cObjVLT *aList, cFileInfo *aLoc);
// Calls aProc for each location; with aStopOnErr, the first non-zero answer ends it.
typedef int (*FileInfoIterProc)(cFileInfo *aLoc, void *aArg);
int FileInfoVLT_Iterate(cObjVLT *aList, FileInfoIterProc aProc, void *aArg, bool aStopOnErr);
void FileInfoVLT_Dump(cObjVLT *aList, const char *aTitle);
int DIR_Nuke(const cFileInfo *aDir, const UniChar *aName, bool aSubDirs, bool aDirItself);

// Shell services (Windows; natively they answer empty texts and errors).
void AppData_Special_Dir(UniChar *aOut, int32_t aCap, int aFolderId);
void FileInfo_Get_Desktop_Dir(UniChar *aOut, int32_t aCap);
void FileInfo_Get_Documents_Dir(UniChar *aOut, int32_t aCap);
int FileInfo_Mail_File(const cFileInfo *aLoc, const UniChar *aName, const UniChar *aDisplayName,
                       bool aDeleteAfter);
