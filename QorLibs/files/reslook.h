// The resource lookup that every layer below the application object uses.
//
// Resources are looked up in the edited-resource table (developer tools,
// when it exists), then in the modules: the program's own, then whatever
// the application adds. The application installs its module search at
// start-up (Res_Install_Lookup); until then the program's module alone is
// searched. Data comes with its real size, and readers never go past it.
// Data from the edited-resource table is released with Res_Release_Data;
// data of a module lives as long as the module.
#pragma once

#include "os.h"
#include "qtypes.h"

// Lookup modes.
enum : int16_t {
  ResMode_Data = 0,
  ResMode_Exists = 1,
  ResMode_Menu = 2,
  ResMode_Icon = 3,
  ResMode_Bitmap = 4,
  ResMode_StrBlock = 5,
};

// A module search: modes 2 to 4 answer a system handle (a menu, an icon, a
// bitmap), the others the data in place; null when no module has it.
typedef const uint8_t *(*ResGetProc)(int16_t aMode, int16_t aKind, uint16_t aId, uint32_t *aSize);
void Res_Install_Lookup(ResGetProc aProc);   // null: the program's module alone
const uint8_t *Res_Get(int16_t aMode, int16_t aKind, uint16_t aId, uint32_t *aSize = nullptr);
// One module's part of a search: the resource, or null with *aFailed set
// when the module has it but it cannot be loaded (the search ends there).
const uint8_t *Res_Find_In(OsModule aModule, int16_t aMode, int16_t aKind, uint16_t aId,
                           uint32_t *aSize, bool *aFailed);
void Res_Trace_Missing(int16_t aMode, int16_t aKind, uint16_t aId);

// The edited-resource table first, then the module search.
const uint8_t *Res_Get_Data(int16_t aKind, uint16_t aId, uint32_t *aSize);
bool Res_Has(int16_t aKind, uint16_t aId);
void Res_Release_Data(const uint8_t *aData);
// Into the edited-resource table when it holds the resource, else as a
// resource file of the developer tools in aFolder (the default folder of
// list 1001 when empty).
ErrCd Res_Write_Data(const uint8_t *aData, int32_t aLen, int16_t aKind, uint16_t aId, uint8_t aFlag,
                     const UniChar *aFolder);

int16_t UApp_Res_Type(int16_t aKind);
// Text of string (list, item) of the string tables (number list x 64 + item),
// into aOut (at most aCap - 1 characters); its length, -1 when absent.
int32_t UApp_Load_Str(uint16_t aList, uint16_t aItem, UniChar *aOut, int32_t aCap);
// Resource file names of the developer tools (item kind of list 1001).
bool UApp_ResFile_Name(int16_t aKind, uint16_t aId, UniChar *aOut, int32_t aCap);
bool UApp_Get_ResFileBase(int16_t aKind, UniChar *aOut, int32_t aCap);
bool UApp_Find_ResFileKind(const UniChar *aText, int16_t *aKind, bool aIgnoreCase);
int16_t UApp_ResFile_Kind(const UniChar *aFileName);
int32_t UApp_ResFile_ID(const UniChar *aFileName);
