// The recently used fonts and the font menus' item numbers.
#include "recentfonts.h"

#include "appdata.h"
#include "bytes.h"
#include "sysfonttbl.h"

namespace {
constexpr uint16_t kVersion = 1;
constexpr int16_t kMaxMax = 64;   // a maximum beyond this is not the program's

int16_t Id_At(cVLT *aList, int32_t aLine) {
  int16_t id = 0;
  aList->VLT_Get_Line(aLine, &id);
  return id;
}
}  // namespace

void cRecentFonts::Obj_Init() {
  cVLT::Obj_Init();
  mSizeLine = 2;
  mMax = Font_Recent_Default_Max;
  Recent_Load();
}

bool cRecentFonts::Recent_Load() {
  if (!EXISTS_AppData(Font_Recent_AppData_Dir, Font_Recent_AppData_Type, Font_Recent_AppData_Number))
    return false;
  int32_t size = 0;
  Hdl data = READ_AppData(nullptr, Font_Recent_AppData_Dir, Font_Recent_AppData_Type, Font_Recent_AppData_Number,
                          &size);
  if (!data) return false;
  ByteRdr rdr(data, size_t(size), Byte_Little);
  uint16_t version = rdr.Get_U16();
  int16_t max = rdr.Get_I16();
  uint32_t n = rdr.Get_U32();
  bool ok = !rdr.Failed() && version == kVersion && max >= 1 && max <= kMaxMax;
  if (ok) {
    mMax = max;
    for (uint32_t i = 0; i < n && rdr.Left() >= 2; ++i) {
      int16_t id = rdr.Get_I16();
      VLT_Insert_Line(0, &id);
    }
  }
  AppData_Free(data);
  return ok;
}

cRecentFonts *Font_Recent_List() { return wFontTable ? wFontTable->mRecent : nullptr; }

int16_t Font_Recent_Menu_Size() {
  cRecentFonts *list = Font_Recent_List();
  return list && list->mNumLines > 0 ? static_cast<int16_t>(list->mNumLines + 1) : 0;
}

int16_t Font_Recent_Get(int16_t aItem) {
  cRecentFonts *list = Font_Recent_List();
  int32_t n = list ? list->mNumLines : 0;
  if (n > 0 && aItem == n + 1) return -1;
  if (aItem < 1 || aItem > n) return 0;
  return Id_At(list, aItem);
}

int16_t Font_Recent_Find(int16_t aID) {
  cRecentFonts *list = Font_Recent_List();
  int32_t line = 0;
  if (!list || !list->VLT_Find(1, &aID, KeyKind_Short, 0, 1, &line)) return 0;
  return static_cast<int16_t>(line);
}

void Font_Recent_Add(int16_t aID) {
  cRecentFonts *list = Font_Recent_List();
  if (!list || Font_Recent_Find(aID)) return;
  list->VLT_Insert_Line(1, &aID);
  if (list->mNumLines > list->mMax) list->VLT_Delete_Line(list->mNumLines);
  Font_Recent_Save();
}

bool Font_Recent_Save() {
  cRecentFonts *list = Font_Recent_List();
  if (!list) return false;
  int32_t n = list->mNumLines;
  Hdl out = Hdl_New(8 + 2 * n);
  if (!out) return false;
  ByteWtr w(out, size_t(8 + 2 * n), Byte_Little);
  w.Put_U16(kVersion);
  w.Put_I16(list->mMax);
  w.Put_U32(uint32_t(n));
  for (int32_t i = 1; i <= n; ++i) w.Put_I16(Id_At(list, i));
  ErrCd err = WRITE_AppData(nullptr, Font_Recent_AppData_Dir, Font_Recent_AppData_Type, Font_Recent_AppData_Number,
                            out, 0, nullptr, 8 + 2 * n);
  Disp_Hdl(out);
  return err == 0;
}

int16_t FontMenu_Item_To_Font(int16_t aItem) {
  if (aItem <= 0) return NilShort;
  int16_t recent = Font_Recent_Menu_Size();
  return aItem <= recent ? Font_Recent_Get(aItem) : static_cast<int16_t>(aItem - recent);
}

int16_t FontMenu_Font_To_Item(int16_t aID, int16_t aLastItem, bool aWithRecent) {
  int16_t item = aWithRecent ? Font_Recent_Find(aID) : 0;
  if (!item) item = static_cast<int16_t>(aID + (aWithRecent ? Font_Recent_Menu_Size() : 0));
  return item > aLastItem ? aLastItem : item;
}
