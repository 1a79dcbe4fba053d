// Application-data folders and files. Four folders are fixed at start-up:
// 0 the program folder's "AppData" (made only when a file is first written
// there: a start writes nothing beside the program, which a user may have
// installed where only an administrator writes), 1 the user's folder
// (profile, maker, product; both made when missing, and the first-run flag
// set when the product folder is new), 2 the program folder's "PlugIn", 3
// its "Bin". A
// file is named by a type (item of string list AppData_Names_List, "^"
// replaced by the number) and read and written whole. All four are null
// when item 1 of list AppData_Product_List is "none"; every operation
// then answers null, false or -1.
//
// Writing a file without an open handle goes through a scratch file beside
// it that replaces the old one only once it is complete, so a failed write
// leaves the previous content intact.
#pragma once

#include "fileinfo.h"
#include "rwbf.h"

enum : int16_t { AppDir_Prog = 0, AppDir_User = 1, AppDir_PlugIn = 2, AppDir_Bin = 3, AppDir_Count = 4 };
constexpr int16_t AppData_LastDir_Num = 328;

extern cFileInfo *wAppDataDirTbl[AppDir_Count];

void AppData_Init_Dirs();
// What application-data files need of the application object, installed at
// start-up: the names of files of type 0 or less (empty without a hook) and
// the first-run flag, raised when the user's folder was made at this start.
struct AppDataHooks {
  void (*mGetName)(UniChar *aOut, int32_t aCap, int16_t aType, int16_t aNumber);
  void (*mSetFirstRun)();
};
void AppData_Install_Hooks(const AppDataHooks &aHooks);
void AppData_Free_Dirs();
bool AppData_Is_Enabled();
// Text of item (list, item) of the string tables; "QorErr" (with a beep)
// when it cannot be loaded.
void AppData_Get_Str(uint16_t aList, uint16_t aItem, UniChar *aOut, int32_t aCap);
cFileInfo *AppData_Make_Dir(const UniChar *aBase, bool aCreate, const UniChar *aName);
const cFileInfo *AppData_Prog_Dir();
const cFileInfo *AppData_User_Dir();
const cFileInfo *AppData_PlugIn_Dir();
const cFileInfo *AppData_Bin_Dir();
cFileInfo *AppData_Profile_Dir(bool aCreate);   // a new location: profile + maker folder

ErrCd AppData_Get_FileName(UniChar *aOut, int32_t aCap, int16_t aType, int16_t aNumber);
Hdl READ_AppData(OsFile *aFile, int16_t aDir, int16_t aType, int16_t aNumber, int32_t *aSize);
ErrCd WRITE_AppData(OsFile *aFile, int16_t aDir, int16_t aType, int16_t aNumber, Hdl aBlock,
                    int32_t aOffset, const void *aPtr, int32_t aSize);
void AppData_Free(Hdl aBlock);
bool EXISTS_AppData(int16_t aDir, int16_t aType, int16_t aNumber);
cFileInfo *FILEINFO_AppData(int16_t aDir, int16_t aType, int16_t aNumber);
void DELETE_AppData(int16_t aDir, int16_t aType, int16_t aNumber);
bool PATH_AppData(int16_t aDir, int16_t aType, int16_t aNumber, UniChar *aOut, int32_t aCap);
cFileInfo *AppData_Windows_Dir();   // a new location of the Windows folder (natively null)
void AppData_Get_LastDir(UniChar *aOut, int32_t aCap);
void AppData_Set_LastDir(const UniChar *aPath);

// A memory buffer over one application-data file: the first fill reads the
// whole file; AppDataRWBf_Save writes what was put as the whole file.
class cAppDataRWBf : public cMemRWBf {
 public:
  uint16_t mDir = 0;
  uint16_t mFileType = 0;
  uint16_t mNumber = 0;
  uint8_t mFromFile = 0;

  ErrCd RWBf_Fill() override;
};

cAppDataRWBf *AppDataRWBf_New(int16_t aDir, int16_t aType, int16_t aNumber);
ErrCd AppDataRWBf_Set_Keys(cAppDataRWBf *aBuf, int16_t aDir, int16_t aType, int16_t aNumber,
                           bool aLoadNow);
bool AppDataRWBf_Save(cAppDataRWBf *aBuf);
