// The system's fonts under the program: the table built by enumeration,
// the fonts the port makes from it directly and through a document's font
// map, and the Font menu. Whatever fonts the machine has: no test names one.
#include "fontmgr.h"

#include <gtest/gtest.h>

#include <string>

#include "fontmap.h"
#include "gr_testutil.h"
#include "osflags.h"
#include "grstate.h"
#include "str.h"
#include "sysfonttbl.h"

namespace {
std::wstring Name_Of(int16_t aID) {
  cStr name;
  Font_Get_Name(aID, &name);
  UniChar text[64];
  name.Str_Copy_To_Wide(text, 63, true);
  return std::wstring(reinterpret_cast<const wchar_t *>(text));
}

std::wstring Face_Of_Port() {
  LOGFONTW lf{};
  GetObjectW(GetCurrentObject(GrPort.mDC, OBJ_FONT), sizeof lf, &lf);
  return lf.lfFaceName;
}
}  // namespace

// The wide and the narrow enumeration give the same families; the lines
// keep the LOGFONT of their mode.
TEST(FontMgr, TheTableHoldsEveryFamilyOnceInNameOrder) {
  uint16_t flags = wOSFlags;
  int16_t count[2] = {};
  for (bool wide : {true, false}) {
    wOSFlags = wide ? uint16_t(OSBit_Unicode | OS_NT4 << 8) : uint16_t(OS_Win98 << 8);
    ASSERT_TRUE(Font_Build_Table());
    EXPECT_EQ(wFontTable->mWide, wide);
    int16_t n = count[wide] = Font_Count();
    ASSERT_GT(n, 0);
    for (int16_t id = 1; id <= n; ++id) {
      SysFontLine *line = wFontTable->FontTbl_Line(id);
      EXPECT_GE(line->mScripts->mNumBlks, 1) << id;
      if (id > 1) {
        EXPECT_LT(wFontTable->FontTbl_Line(id - 1)->mName->Str_Compare_Locale(line->mName, false), 0) << id;
      }
      int32_t at = 0;
      EXPECT_TRUE(FontTbl_Search(line->mName, &at));
      EXPECT_EQ(at, id);
      uint8_t lf[Font_LogFont_Wide];
      ASSERT_TRUE(Font_Get_LogFont(id, lf));
      std::wstring face;
      if (wide) {
        face = reinterpret_cast<LOGFONTW *>(lf)->lfFaceName;
      } else {
        for (const char *p = reinterpret_cast<LOGFONTA *>(lf)->lfFaceName; *p; ++p) face += wchar_t(uint8_t(*p));
      }
      EXPECT_EQ(face, Name_Of(id));
    }
  }
  EXPECT_EQ(count[0], count[1]);
  wOSFlags = flags;
}

// Fonts of the port: a system id draws that family at the port's size, a
// document index through the port's font map; an unknown index the map's
// default font.
TEST(FontMgr, PortFontsComeFromTheTableAndTheFontMap) {
  UApp_Detect_OS();
  ASSERT_TRUE(Font_Build_Table());
  Canvas c(8, 8);
  int16_t n = Font_Count();
  for (int16_t id : {int16_t(1), int16_t((n + 1) / 2), n}) {
    Gr_Set_Text_Font(id, 20, 0, true);
    EXPECT_EQ(Face_Of_Port(), Name_Of(id)) << id;
    LOGFONTW lf{};
    GetObjectW(GrPort.mFontObj, sizeof lf, &lf);
    EXPECT_EQ(lf.lfHeight, -MulDiv(20, wScreenPPI, 72));
  }
  FontMap *map = FontMap_Init(new FontMap);
  ASSERT_NE(map, nullptr);
  int16_t sys = n;
  int16_t index = map->FontMap_Get_Index(sys, true);
  ASSERT_GE(index, 1);
  GrPort.mFontMap = map;
  Gr_Set_Text_Font(index, 12, 0, true);
  EXPECT_EQ(Face_Of_Port(), Name_Of(sys)) << "index " << index << " is system font " << sys;
  Gr_Set_Text_Font(int16_t(index + 5), 12, 0, true);
  if (map->mDefID > 0)
    EXPECT_EQ(Face_Of_Port(), Name_Of(map->mDefID));
  else
    EXPECT_EQ(GetCurrentObject(c.mDC, OBJ_FONT), GetStockObject(ANSI_VAR_FONT)) << "no default font here";
  Gr_Release_Port();
  Disp_Obj(map);
}

TEST(FontMgr, TheFontMenuListsEveryFontByCommand) {
  HMENU menu = CreatePopupMenu();
  AppendMenuW(menu, MF_STRING, Font_Menu_Base, L"placeholder");
  Font_Setup_Menu(menu);
  int16_t n = Font_Count();
  ASSERT_EQ(GetMenuItemCount(menu), n);
  for (int16_t id : {int16_t(1), n}) {
    wchar_t text[64] = {};
    GetMenuStringW(menu, Font_Menu_Base + id, text, 63, MF_BYCOMMAND);
    EXPECT_EQ(std::wstring(text), Name_Of(id));
  }
  EXPECT_EQ(GetMenuItemID(menu, 0), Font_Menu_Base + 1);
  wchar_t gone[16];
  EXPECT_EQ(GetMenuStringW(menu, Font_Menu_Base, gone, 15, MF_BYCOMMAND), 0) << "the placeholder is gone";
  DestroyMenu(menu);
  Font_Free_Table();
}
