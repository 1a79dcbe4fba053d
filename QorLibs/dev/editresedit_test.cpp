// The edited-resource table window's working copy (cells typed, refused,
// set aside, deleted; OK into the process's table), Open Res Item's choice
// of editor, and the string-list editor's changes and saving into an
// edited-resource folder, read back at once through the resource lookup.
#include "editresedit.h"

#include <gtest/gtest.h>

#include <string>

#include "bug.h"
#include "devlists.h"
#include "fs_testutil.h"
#include "str.h"
#include "strleditops.h"
#include "wtext.h"

namespace {

struct Line {
  uint16_t kind, id;
  uint8_t state;
};

std::vector<Line> Lines(cEditedResTbl *aTbl) {
  std::vector<Line> out;
  EditedResLine l;
  for (int32_t n = 1; aTbl && n <= aTbl->mNumLines; ++n)
    if (aTbl->EditedResTbl_Get_Line(n, &l)) out.push_back({l.mKind, l.mId, l.mState});
  return out;
}

std::string Editresedit_Cell(cEditedResTbl *aTbl, int32_t aLine, int16_t aCol) {
  char buf[64];
  EditRes_Cell_Text(aTbl, aLine, aCol, buf, 64);
  return buf;
}

struct NoTable {
  NoTable() {
    Disp_Obj(wResEditTbl);
    wResEditTbl = nullptr;
  }
  ~NoTable() {
    Disp_Obj(wResEditTbl);
    wResEditTbl = nullptr;
  }
};

TEST(EditResWindow, KindNamesAreExactAndIdsSigned) {
  char name[32];
  ASSERT_TRUE(EditRes_Kind_Name(2, name, 32));
  EXPECT_STREQ(name, "UWnd");
  EXPECT_FALSE(EditRes_Kind_Name(17, name, 32));
  const struct {
    const char *text;
    int16_t kind;
  } kinds[] = {{"Util", 3}, {"util", -1}, {"", 0}, {"StrL", 6}, {"Qbbt", 16}, {"Util ", -1}, {"Wnd^.rz", -1}};
  for (const auto &k : kinds) EXPECT_EQ(EditRes_Kind_Of(k.text), k.kind) << k.text;

  cEditedResTbl *copy = EditRes_Copy_Table(nullptr);
  ASSERT_NE(copy, nullptr);
  // The extra line takes a pair typed column by column: a kind alone is a
  // line (kind 3, ID 0), then its ID is set.
  EXPECT_EQ(EditRes_Apply_Cell(copy, 1, EditResCol_Type, "util"), -1) << "case counts";
  EXPECT_EQ(copy->mNumLines, 0);
  EXPECT_EQ(EditRes_Apply_Cell(copy, 1, EditResCol_Type, "Util"), EditRes_Appended);
  EXPECT_EQ(EditRes_Apply_Cell(copy, 1, EditResCol_ID, "40000"), -1) << "beyond a signed short";
  EXPECT_EQ(EditRes_Apply_Cell(copy, 1, EditResCol_ID, "-25536"), EditRes_Stored);
  EXPECT_EQ(EditRes_Apply_Cell(copy, 1, EditResCol_ID, "12x"), -1);
  EXPECT_EQ(Editresedit_Cell(copy, 1, EditResCol_Type), "Util");
  EXPECT_EQ(Editresedit_Cell(copy, 1, EditResCol_ID), "-25536");
  EXPECT_EQ(Editresedit_Cell(copy, 1, EditResCol_State), "");
  EXPECT_EQ(Editresedit_Cell(copy, 2, EditResCol_Type), "") << "the extra line is empty";
  Disp_Obj(copy);
}

TEST(EditResWindow, LinesAreStoredSetAsideRefusedAndDeleted) {
  NoTable none;
  cEditedResTbl *copy = EditRes_Copy_Table(nullptr);
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(EditRes_Store_Line(copy, 1, 6, 850, 0), EditRes_Appended);
  EXPECT_EQ(EditRes_Store_Line(copy, 2, 2, 9900, 0), EditRes_Appended);
  EXPECT_EQ(EditRes_Store_Line(copy, 3, 3, 0, 0), EditRes_Appended);
  const long beeps = Os_Beep_Count();
  EXPECT_EQ(EditRes_Store_Line(copy, 4, 6, 850, 0), EditRes_Refused) << "the pair is in the table";
  EXPECT_GT(Os_Beep_Count(), beeps);
  EXPECT_EQ(EditRes_Store_Line(copy, 4, 0, 0, 0), EditRes_Ignored);
  EXPECT_TRUE(EditRes_Toggle_State(copy, 2));
  EXPECT_EQ(Editresedit_Cell(copy, 2, EditResCol_State), "X");
  EXPECT_FALSE(EditRes_Toggle_State(copy, 4));
  // Clearing kind and ID deletes the line.
  EXPECT_EQ(EditRes_Apply_Cell(copy, 3, EditResCol_Type, ""), EditRes_Deleted);
  ASSERT_EQ(copy->mNumLines, 2);

  // OK: the table is made and takes the lines; Cancel (no commit) would
  // leave it as it was.
  EditRes_Commit(copy);
  ASSERT_NE(wResEditTbl, nullptr);
  auto got = Lines(wResEditTbl);
  ASSERT_EQ(got.size(), 2u);
  EXPECT_EQ(got[0].kind, 6);
  EXPECT_EQ(got[0].id, 850);
  EXPECT_EQ(got[1].id, 9900);
  EXPECT_EQ(got[1].state, 1);
  EXPECT_FALSE(wResEditTbl->EditedResTbl_Find_Res(2, 9900, false, nullptr)) << "set aside";

  // A second window's copy of the table, emptied, empties it on OK.
  cEditedResTbl *again = EditRes_Copy_Table(wResEditTbl);
  ASSERT_EQ(again->mNumLines, 2);
  EXPECT_EQ(Editresedit_Cell(again, 2, EditResCol_State), "X");
  EXPECT_EQ(EditRes_Apply_Cell(again, 1, EditResCol_Type, ""), EditRes_Stored) << "ID 850 stays";
  EXPECT_EQ(EditRes_Apply_Cell(again, 1, EditResCol_ID, ""), EditRes_Deleted);
  EXPECT_EQ(EditRes_Store_Line(again, 1, 0, 0, 0), EditRes_Deleted);
  EditRes_Commit(again);
  EXPECT_EQ(wResEditTbl->mNumLines, 0);
  Disp_Obj(again);
  Disp_Obj(copy);

  // An empty copy makes no table.
  Disp_Obj(wResEditTbl);
  wResEditTbl = nullptr;
  cEditedResTbl *empty = EditRes_Copy_Table(nullptr);
  EditRes_Commit(empty);
  EXPECT_EQ(wResEditTbl, nullptr);
  Disp_Obj(empty);
}

int16_t gOpenedKind = 0;
uint16_t gOpenedId = 0;
void Opened(int16_t aKind, uint16_t aId, bool) {
  gOpenedKind = aKind;
  gOpenedId = aId;
}

TEST(EditResWindow, OpenResItemChoosesTheEditorByKind) {
  NoTable none;
  EditRes_Install_Editors(nullptr, Opened);
  const struct {
    int16_t kind, id;
    int16_t opened;
  } cases[] = {{6, 850, 6}, {11, -3, 11}, {4, 7, 0}, {2, 9900, 0}, {12, 1, 0}};
  for (const auto &c : cases) {
    gOpenedKind = 0;
    const long beeps = Os_Beep_Count();
    EditRes_Open_Item(c.kind, c.id, false);
    EXPECT_EQ(gOpenedKind, c.opened) << c.kind;
    if (c.opened) EXPECT_EQ(gOpenedId, static_cast<uint16_t>(c.id));
    // Only the kinds without an editor beep; the window worksheet's absence
    // is traced without one.
    EXPECT_EQ(Os_Beep_Count() > beeps, c.kind == 4 || c.kind == 12) << c.kind;
  }
  EditRes_Install_Editors(nullptr, nullptr);
}

std::u16string Editresedit_Text(cStrList *aList, int32_t i) {
  cStr s;
  StrList_Get_Str(aList, i, &s);
  std::u16string out;
  for (int32_t k = 0; k < s.mLen; ++k) out += s.Str_Get_Char(k);
  return out;
}

std::vector<std::u16string> Editresedit_All(cStrList *aList) {
  std::vector<std::u16string> out;
  for (int32_t i = 1; i <= aList->mCount; ++i) out.push_back(Editresedit_Text(aList, i));
  return out;
}

void Store(cStrList *aList, int32_t aLine, const char *aText) {
  cStr s;
  s.Str_Set_CStr(aText);
  StrLEdit_Store_Text(aList, aLine, &s);
}

TEST(StrLEditOps, TypedDeletedInsertedAndDragged) {
  cStrList *l = StrList_New();
  Store(l, 1, "a");
  Store(l, 2, "b");
  Store(l, 3, "c");
  Store(l, 9, "d") ;   // a line past the last appends
  Store(l, 5, "e");
  EXPECT_EQ(Editresedit_All(l), (std::vector<std::u16string>{u"a", u"b", u"c", u"d", u"e"}));
  Store(l, 2, "B");
  EXPECT_EQ(Editresedit_Text(l, 2), u"B");
  // String 5 dropped on line 2 becomes string 2; 2 to 4 move down.
  EXPECT_TRUE(StrLEdit_Move(l, 5, 2));
  EXPECT_EQ(Editresedit_All(l), (std::vector<std::u16string>{u"a", u"e", u"B", u"c", u"d"}));
  EXPECT_TRUE(StrLEdit_Move(l, 1, 5));
  EXPECT_EQ(Editresedit_All(l), (std::vector<std::u16string>{u"e", u"B", u"c", u"d", u"a"}));
  EXPECT_FALSE(StrLEdit_Move(l, 6, 1)) << "the line after the last is no drag";
  EXPECT_FALSE(StrLEdit_Move(l, 2, 2));
  EXPECT_TRUE(StrLEdit_Insert_Empty(l, 2));
  EXPECT_EQ(Editresedit_Text(l, 2), u"");
  EXPECT_EQ(l->mCount, 6);
  EXPECT_FALSE(StrLEdit_Insert_Empty(l, 8));
  // Deleting: the line after it stays current; after the last, the new last.
  EXPECT_EQ(StrLEdit_Delete(l, 2), 2);
  EXPECT_EQ(StrLEdit_Delete(l, 5), 4);
  EXPECT_EQ(StrLEdit_Delete(l, 5), 0) << "not a string's line";
  while (l->mCount > 1) StrLEdit_Delete(l, 1);
  EXPECT_EQ(StrLEdit_Delete(l, 1), 1) << "an empty list selects line 1";
  EXPECT_EQ(l->mCount, 0);
  Disp_Obj(l);
}

TEST(StrLEditOps, SavedListIsReadFromTheFolderAtOnce) {
  NoTable none;
  fstest::Scratch s("strledit");
  const std::u16string dir = s.Path("rez") + fstest::Sep();
  Os_Dir_Create(dir.c_str());
  wResEditTbl = EditedResTbl_New(new cEditedResTbl, FileInfo_New(dir.c_str()));
  ASSERT_NE(wResEditTbl, nullptr);
  ASSERT_NE(wResEditTbl->mFolder, nullptr);

  // A list no resource holds starts empty; saving creates its file.
  cStrList *fresh = StrLEdit_Load(6, 31000);
  ASSERT_NE(fresh, nullptr);
  EXPECT_EQ(fresh->mCount, 0);
  Store(fresh, 1, "First");
  Store(fresh, 2, "Second");
  EXPECT_EQ(StrLEdit_Save(fresh, 6, 31000), 0);
  EXPECT_FALSE(fstest::Read_File(dir + u"StrL31000.rz").empty());
  UniChar text[32];
  StrList_Get_Res_Str(text, 32, 6, 31000, 2);
  EXPECT_EQ(std::u16string(text), u"Second");
  // Saving twice writes the file again; the table holds the pair once.
  Store(fresh, 2, "Changed");
  EXPECT_EQ(StrLEdit_Save(fresh, 6, 31000), 0);
  EXPECT_EQ(wResEditTbl->mNumLines, 1);
  StrList_Get_Res_Str(text, 32, 6, 31000, 2);
  EXPECT_EQ(std::u16string(text), u"Changed");
  Disp_Obj(fresh);

  // A list of the modules: loaded with its strings, and its edit wins.
  cStrList *shipped = StrLEdit_Load(7, EditRes_Table_ResID);
  ASSERT_NE(shipped, nullptr);
  ASSERT_GE(shipped->mCount, 2);
  EXPECT_EQ(Editresedit_Text(shipped, 1), u"OK");
  Store(shipped, 1, "Fine");
  EXPECT_EQ(StrLEdit_Save(shipped, 7, EditRes_Table_ResID), 0);
  StrList_Get_Res_Str(text, 32, 7, EditRes_Table_ResID, 1);
  EXPECT_EQ(std::u16string(text), u"Fine");
  EXPECT_FALSE(fstest::Read_File(dir + u"UlSL9900.rz").empty());
  Disp_Obj(shipped);
}

}  // namespace
