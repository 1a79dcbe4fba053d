// The recent-files list: the documents opened last, most recent first, shown
// as numbered items of the File menu (command 50 + i, then a separator with
// 51 + count, all before the insert-before command) and kept in the user's
// application-data file 400. The list owns its entries.
//
// The menu itself belongs to the window layer, which installs the few menu
// calls the list needs (RecentFiles_Install_Menu); without them the list
// keeps and saves its entries but shows nothing.
#pragma once

#include "fileinfo.h"
#include "obj.h"

struct RecentMenuHooks {
  void *(*mGet_MenuBar)();
  // A text item (a separator when aText is null) with command aId, inserted
  // before the item with command aBefore; false when it failed.
  bool (*mInsert_Item)(void *aMenu, uint16_t aBefore, uint16_t aId, const UniChar *aText);
  void (*mDelete_Item)(void *aMenu, uint16_t aId);
  void (*mEnable_Items)(void *aMenu, uint16_t aFirst, uint16_t aLast, bool aOn);
  void (*mRedraw)(void *aMenu);
};
void RecentFiles_Install_Menu(const RecentMenuHooks &aHooks);

constexpr uint16_t RecentFiles_Base_Cmd = 50;
constexpr int32_t RecentFiles_Label_Max = 32;   // characters of a shown path
constexpr int16_t RecentFiles_AppData_Num = 400;
constexpr int16_t RecentFiles_Max_Limit = 32;   // the most entries the list keeps

class cRecentFiles : public cObj {
 public:
  void *mMenu = nullptr;
  int16_t mFirstValue = 0;
  uint16_t mInsertBefore = 0;
  int16_t mMax = 4;
  cObjVLT *mEntries = nullptr;   // of cFileInfo

  void Obj_Init() override;
  void Obj_Dispose() override;
  // Opens the entry's document; the base does nothing.
  virtual void RecentFiles_Open_File(cFileInfo *aEntry) {}
  // When the entry's document is open, brings it forward and answers true.
  virtual bool RecentFiles_Is_Open(cFileInfo *aEntry) { return false; }
};

extern cRecentFiles *wRecentFiles;   // the one list, null until made

// Makes the list (a plain one when aObj is null), loads the saved entries,
// builds the menu items and makes it the global list; null when it failed.
cRecentFiles *RecentFiles_Init(cRecentFiles *aObj, int16_t aFirstValue, uint16_t aInsertBefore);
void RecentFiles_Dispose();   // removes the items and drops the global list
void RecentFiles_Add(const cFileInfo *aInfo);
void RecentFiles_Add_Entry(cRecentFiles *aList, const cFileInfo *aInfo);
bool RecentFiles_Command(uint16_t aId);
bool RecentFiles_Do_Command(cRecentFiles *aList, uint16_t aId);
void RecentFiles_Open_Last();
void RecentFiles_Enable(bool aOn);
void RecentFiles_Rebuild();
void RecentFiles_Clear();
int16_t RecentFiles_Get_Max();
void RecentFiles_Set_Max(int16_t aMax);
int32_t RecentFiles_Find(const cFileInfo *aInfo);   // 1-based, 0 when absent
int32_t RecentFiles_Count();
const cFileInfo *RecentFiles_Entry(int32_t aIndex);  // 1-based, null when absent

// The menu's form of a path: at most 32 characters where it can, the
// folders between the head and the name given as "\...".
void RecentFiles_Abbrev_Path(const UniChar *aPath, UniChar *aOut, int32_t aCap);

void RecentFiles_Load(cRecentFiles *aList);
bool RecentFiles_Save(cRecentFiles *aList);
void RecentFiles_Build_Menu(cRecentFiles *aList, bool aRemoveFirst);
void RecentFiles_Remove_Items(cRecentFiles *aList);
