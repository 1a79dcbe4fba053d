// The system font table: families kept in name order, scripts gathered per
// family, lookups by id and by name.
#include "sysfonttbl.h"

#include <gtest/gtest.h>

#include <initializer_list>

#include <string>

namespace {
struct Table {
  explicit Table(bool aWide = true) { Font_New_Table(aWide); }
  ~Table() { Font_Free_Table(); }
};

void Add(const char *aName, const char *aScript, uint8_t aMark = 0) {
  cStr name(aName), script(aScript);
  uint8_t lf[Font_LogFont_Wide];
  memset(lf, aMark, sizeof lf);
  ASSERT_TRUE(Font_Add_Family(&name, &script, lf, sizeof lf, 4));
}

std::string Name(int16_t aID) {
  cStr s;
  Font_Get_Name(aID, &s);
  char buf[64] = {};
  s.Str_To_ANSI(buf, sizeof buf);
  return buf;
}
}  // namespace

TEST(SysFontTbl, FamiliesStayInNameOrderWithTheirScripts) {
  Table t;
  Add("Tahoma", "Western", 1);
  Add("Arial", "Western", 2);
  Add("Tahoma", "Greek", 3);
  Add("Courier New", "Western", 4);
  ASSERT_EQ(Font_Count(), 3);
  EXPECT_EQ(Name(1), "Arial");
  EXPECT_EQ(Name(2), "Courier New");
  EXPECT_EQ(Name(3), "Tahoma");
  EXPECT_EQ(Name(4), "");
  EXPECT_EQ(Name(0), "");
  SysFontLine *tahoma = wFontTable->FontTbl_Line(3);
  ASSERT_EQ(tahoma->mScripts->mNumBlks, 2);
  cStr script;
  tahoma->mScripts->BlkTbl_Get_Str(2, &script);
  EXPECT_EQ(script.Str_Cmp_CStr("Greek"), 0);
  EXPECT_EQ(tahoma->mLogFont[0], 1) << "the first report's LOGFONT is kept";

  // A family sorting before all others takes id 1 and shifts every id.
  Add("Aardvark", "Western");
  EXPECT_EQ(Name(1), "Aardvark");
  EXPECT_EQ(Name(4), "Tahoma");

  cStr arial("Arial"), arialBlack("Arial Black"), courier("Courier"), none("Zapf");
  EXPECT_EQ(Font_Find_By_Name(&arial, 0), 2);
  EXPECT_EQ(Font_Find_By_Name(&courier, 0), 0);
  EXPECT_EQ(Font_Find_By_Name(&courier, 7), 3);
  EXPECT_EQ(Font_Find_By_Name(&arialBlack, 5), 2);
  EXPECT_EQ(Font_Find_By_Name(&none, 0), 0);
  int32_t line = 0;
  EXPECT_FALSE(FontTbl_Search(&none, &line));
  EXPECT_EQ(line, 5);
}

TEST(SysFontTbl, LogFontsCopyTheirModesSize) {
  for (bool wide : {true, false}) {
    Table t(wide);
    Add("Arial", "Western", 7);
    uint8_t out[Font_LogFont_Wide];
    memset(out, 0xEE, sizeof out);
    ASSERT_TRUE(Font_Get_LogFont(1, out));
    EXPECT_EQ(out[0], 7);
    EXPECT_EQ(out[Font_LogFont_Narrow - 1], 7);
    EXPECT_EQ(out[Font_LogFont_Narrow], wide ? 7 : 0xEE) << "a narrow line copies 60 bytes";
    EXPECT_FALSE(Font_Get_LogFont(2, out));
    EXPECT_FALSE(Font_Get_LogFont(-1, out));
  }
  Font_Free_Table();
  uint8_t out[Font_LogFont_Wide];
  EXPECT_FALSE(Font_Get_LogFont(1, out));
  EXPECT_EQ(Font_Count(), 0);
  cStr name("Arial"), script("");
  EXPECT_FALSE(Font_Add_Family(&name, &script, out, 92, 4));
}
