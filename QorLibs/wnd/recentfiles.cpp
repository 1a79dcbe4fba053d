// The recent-files list, its saved form and its menu items.
#include "recentfiles.h"

#include "appdata.h"
#include "bug.h"
#include "vlt.h"
#include "wtext.h"

namespace {
RecentMenuHooks gMenu = {};
constexpr int16_t kMaxLimit = RecentFiles_Max_Limit;   // more would run into other commands' ids

int32_t Count(const cRecentFiles *aList) { return aList && aList->mEntries ? aList->mEntries->mNumLines : 0; }

cFileInfo *Entry(cRecentFiles *aList, int32_t i) {
  return static_cast<cFileInfo *>(aList->mEntries->ObjVLT_Get_Obj(i));
}

void Drop_Entry(cRecentFiles *aList, int32_t i) {
  cFileInfo *e = Entry(aList, i);
  aList->mEntries->ObjVLT_Set_Obj(i, nullptr);
  aList->mEntries->VLT_Delete_Line(i);
  Disp_Obj(e);
}

void Cut_To(cRecentFiles *aList, int32_t aCount) {
  while (Count(aList) > aCount) Drop_Entry(aList, Count(aList));
}

bool Insert_First(cRecentFiles *aList, cFileInfo *aEntry) {
  if (aList->mEntries->VLT_Insert_Line(1, &aEntry)) return true;
  Disp_Obj(aEntry);
  return false;
}
}  // namespace

cRecentFiles *wRecentFiles = nullptr;

void RecentFiles_Install_Menu(const RecentMenuHooks &aHooks) { gMenu = aHooks; }

void cRecentFiles::Obj_Init() {
  mMax = 4;
  mEntries = ObjVLT_New(new cObjVLT);
  if (!mEntries) mErr = ErrStream;
}

void cRecentFiles::Obj_Dispose() {
  Disp_Obj(mEntries);
  mEntries = nullptr;
  cObj::Obj_Dispose();
}

cRecentFiles *RecentFiles_Init(cRecentFiles *aObj, int16_t aFirstValue, uint16_t aInsertBefore) {
  cRecentFiles *list = static_cast<cRecentFiles *>(Obj_Finish_New(aObj ? aObj : new cRecentFiles));
  if (!list) return nullptr;
  list->mMenu = gMenu.mGet_MenuBar ? gMenu.mGet_MenuBar() : nullptr;
  list->mFirstValue = aFirstValue;
  list->mInsertBefore = aInsertBefore;
  RecentFiles_Load(list);
  if (wRecentFiles) RecentFiles_Dispose();
  wRecentFiles = list;
  return list;
}

void RecentFiles_Dispose() {
  if (!wRecentFiles) return;
  RecentFiles_Remove_Items(wRecentFiles);
  Disp_Obj(wRecentFiles);
  wRecentFiles = nullptr;
}

void RecentFiles_Add(const cFileInfo *aInfo) {
  if (wRecentFiles) RecentFiles_Add_Entry(wRecentFiles, aInfo);
}

void RecentFiles_Add_Entry(cRecentFiles *aList, const cFileInfo *aInfo) {
  if (!aInfo || !FileInfo_Get_Path(aInfo)[0]) return;
  cFileInfo *copy = FileInfo_Clone(aInfo);   // before anything changes: it may be an entry
  if (!copy) return;
  RecentFiles_Remove_Items(aList);
  for (int32_t i = Count(aList); i >= 1; --i)
    if (FileInfo_Is_Same(Entry(aList, i), copy)) Drop_Entry(aList, i);
  Insert_First(aList, copy);
  Cut_To(aList, aList->mMax);
  RecentFiles_Build_Menu(aList, false);
  RecentFiles_Save(aList);
}

bool RecentFiles_Command(uint16_t aId) { return wRecentFiles && RecentFiles_Do_Command(wRecentFiles, aId); }

bool RecentFiles_Do_Command(cRecentFiles *aList, uint16_t aId) {
  int32_t i = static_cast<int32_t>(aId) - RecentFiles_Base_Cmd;
  if (i < 1 || i > Count(aList)) return false;
  // A copy: opening can take a while (a question, a password, an alert)
  // in which other documents reach the list and push this entry out.
  cFileInfo *e = FileInfo_Clone(Entry(aList, i));
  if (!e) return true;
  if (!aList->RecentFiles_Is_Open(e)) aList->RecentFiles_Open_File(e);
  RecentFiles_Add_Entry(aList, e);
  Disp_Obj(e);
  return true;
}

void RecentFiles_Open_Last() {
  if (Count(wRecentFiles) > 0) wRecentFiles->RecentFiles_Open_File(Entry(wRecentFiles, 1));
}

void RecentFiles_Enable(bool aOn) {
  if (wRecentFiles && gMenu.mEnable_Items)
    gMenu.mEnable_Items(wRecentFiles->mMenu, RecentFiles_Base_Cmd,
                        static_cast<uint16_t>(RecentFiles_Base_Cmd + Count(wRecentFiles)), aOn);
}

void RecentFiles_Rebuild() {
  if (wRecentFiles) RecentFiles_Build_Menu(wRecentFiles, true);
}

void RecentFiles_Clear() {
  if (!wRecentFiles) return;
  RecentFiles_Remove_Items(wRecentFiles);
  Cut_To(wRecentFiles, 0);
  RecentFiles_Save(wRecentFiles);
}

int16_t RecentFiles_Get_Max() { return wRecentFiles ? wRecentFiles->mMax : 0; }

void RecentFiles_Set_Max(int16_t aMax) {
  if (!wRecentFiles || aMax < 1 || aMax > kMaxLimit) return;
  RecentFiles_Remove_Items(wRecentFiles);
  Cut_To(wRecentFiles, aMax);
  wRecentFiles->mMax = aMax;
  RecentFiles_Build_Menu(wRecentFiles, false);
  RecentFiles_Save(wRecentFiles);
}

int32_t RecentFiles_Find(const cFileInfo *aInfo) {
  for (int32_t i = 1; i <= Count(wRecentFiles); ++i)
    if (FileInfo_Is_Same(Entry(wRecentFiles, i), aInfo)) return i;
  return 0;
}

int32_t RecentFiles_Count() { return Count(wRecentFiles); }

const cFileInfo *RecentFiles_Entry(int32_t aIndex) {
  return aIndex >= 1 && aIndex <= Count(wRecentFiles) ? Entry(wRecentFiles, aIndex) : nullptr;
}

void RecentFiles_Abbrev_Path(const UniChar *aPath, UniChar *aOut, int32_t aCap) {
  int32_t len = WStr_Len(aPath);
  int32_t sep = WText_Last_Sep(aPath);
  const UniChar *name = aPath + sep + 1;
  int32_t nameLen = len - sep - 1;
  if (len <= RecentFiles_Label_Max || sep < 0) {
    WText_Copy(aOut, aCap, aPath);
    return;
  }
  if (nameLen + 1 >= RecentFiles_Label_Max) {
    WText_Copy(aOut, aCap, name);
    return;
  }
  int32_t head = sep;   // the head is aPath[0 .. head)
  while (head + nameLen > RecentFiles_Label_Max) {
    int32_t cut = -1;
    for (int32_t i = head - 1; i >= 0; --i)
      if (aPath[i] == '\\' || aPath[i] == '/') {
        cut = i;
        break;
      }
    if (cut < 0) break;
    head = cut;
  }
  WText_Copy(aOut, aCap, aPath, head);
  WText_Append_Ascii(aOut, aCap, "\\...");
  WText_Append(aOut, aCap, name);
}

void RecentFiles_Load(cRecentFiles *aList) {
  cAppDataRWBf *buf = AppDataRWBf_New(AppDir_User, 1, RecentFiles_AppData_Num);
  if (!buf) return;
  int16_t max = 0;
  int32_t count = 0;
  if (AppDataRWBf_Set_Keys(buf, AppDir_User, 1, RecentFiles_AppData_Num, true) == 0 && buf->mEnd > 0 &&
      buf->RWBf_Get_Short(&max) == 0 && buf->RWBf_Get_Long(&count) == 0) {
    if (max >= 1 && max <= kMaxLimit) aList->mMax = max;
    if (count > aList->mMax) count = aList->mMax;
    // A bad entry ends the list; the entries before it are kept.
    for (int32_t i = 1; i <= count; ++i) {
      cObj *e = buf->RWBf_Get_Obj(new cFileInfo);
      if (!e) break;
      if (!aList->mEntries->VLT_Insert_Line(i, &e)) {
        Disp_Obj(e);
        break;
      }
    }
  }
  Disp_Obj(buf);
  RecentFiles_Build_Menu(aList, false);
}

bool RecentFiles_Save(cRecentFiles *aList) {
  cAppDataRWBf *buf = AppDataRWBf_New(AppDir_User, 1, RecentFiles_AppData_Num);
  if (!buf) return false;
  bool ok = buf->RWBf_Alloc_Data() == 0 && buf->RWBf_Put_Short(aList->mMax) == 0 &&
            buf->RWBf_Put_Long(Count(aList)) == 0;
  for (int32_t i = 1; ok && i <= Count(aList); ++i) ok = Entry(aList, i)->Obj_PutTo_RWBf(buf) == 0;
  ok = ok && AppDataRWBf_Save(buf);
  Disp_Obj(buf);
  return ok;
}

void RecentFiles_Remove_Items(cRecentFiles *aList) {
  int32_t n = Count(aList);
  if (!gMenu.mDelete_Item || !aList->mMenu || n == 0) return;
  for (int32_t i = 1; i <= n; ++i) gMenu.mDelete_Item(aList->mMenu, static_cast<uint16_t>(RecentFiles_Base_Cmd + i));
  gMenu.mDelete_Item(aList->mMenu, static_cast<uint16_t>(RecentFiles_Base_Cmd + 1 + n));
}

void RecentFiles_Build_Menu(cRecentFiles *aList, bool aRemoveFirst) {
  if (aRemoveFirst) RecentFiles_Remove_Items(aList);
  if (!gMenu.mInsert_Item || !aList->mMenu) return;
  int32_t n = Count(aList);
  for (int32_t i = 1; i <= n; ++i) {
    UniChar label[UApp_Path_Max], shown[UApp_Path_Max];
    label[0] = 0;
    WText_Append_Ascii(label, UApp_Path_Max, "&");
    WText_Append_Num(label, UApp_Path_Max, i);
    WText_Append_Ascii(label, UApp_Path_Max, " ");
    RecentFiles_Abbrev_Path(FileInfo_Get_Path(Entry(aList, i)), shown, UApp_Path_Max);
    WText_Append(label, UApp_Path_Max, shown);
    if (!gMenu.mInsert_Item(aList->mMenu, aList->mInsertBefore, static_cast<uint16_t>(RecentFiles_Base_Cmd + i), label))
      Bug_Str_Long("FAiled!!!!", i);
  }
  if (n > 0)
    gMenu.mInsert_Item(aList->mMenu, aList->mInsertBefore, static_cast<uint16_t>(RecentFiles_Base_Cmd + 1 + n), nullptr);
  if (gMenu.mRedraw) gMenu.mRedraw(aList->mMenu);
}
