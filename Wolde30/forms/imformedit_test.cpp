// Placing fields in the form editor: the default sizes by field kind, the
// tables with preset columns for lists and logs, an object kept on the
// page, and the fields offered by the two flags.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "db_testkit.h"
#include "imdb.h"
#include "imfld.h"
#include "imform.h"
#include "imformedit.h"
#include "qorform.h"
#include "tablectrl.h"
#include "vlt.h"

namespace {

struct Imformedit_Fixture {
  cIMDB *db = nullptr;
  cFormMgr *mgr = nullptr;
  cQorForm *form = nullptr;
  uint16_t title = 0, list = 0, sublog = 0, projlog = 0, contact = 0, contactFile = 0, sublogFile = 0;

  Imformedit_Fixture() {
    db = IMDB_New(nullptr, nullptr);
    cStr main("Main File");
    db->DB_Add_File(0, new cDBFile, &main, true, true);
    title = Add_Fld(db, 1, FldType_Text, "Title")->mFldID;
    cStr l("Tags"), s("Submittals"), p("Diary"), c("Owner");
    cIMOneToManyFld *fl = IMDB_Add_Special_Fld(db, 1, IMFldType_ListOfText, &l);
    cIMOneToManyFld *fs = IMDB_Add_Special_Fld(db, 1, IMFldType_SubLog, &s);
    cIMOneToManyFld *fp = IMDB_Add_Special_Fld(db, 1, IMFldType_ProjLog, &p);
    cIMOneToManyFld *fc = IMDB_Add_Special_Fld(db, 1, IMFldType_Contact, &c);
    list = fl->mFldID;
    sublog = fs->mFldID;
    sublogFile = fs->mChildFileID;
    projlog = fp->mFldID;
    contact = fc->mFldID;
    contactFile = fc->mChildFileID;
    mgr = IMFormMgr_New(db, 1);
    form = mgr->FormMgr_Get_Form(mgr->FormMgr_New_Untitled());
  }
  ~Imformedit_Fixture() {
    Disp_Obj(mgr);
    Disp_Obj(db);
  }
};

TEST(IMFormEdit, DefaultSizesFollowTheFieldKind) {
  DBDocState state;
  Imformedit_Fixture fx;
  ASSERT_NE(fx.form, nullptr);
  struct {
    uint16_t file, fld;
    Rect want;
  } cases[] = {
      {1, fx.title, {0, 0, 192, 31}},   {1, fx.list, {0, 0, 150, 69}},   {1, fx.sublog, {0, 0, 340, 103}},
      {1, fx.projlog, {0, 0, 237, 102}}, {1, fx.contact, {0, 0, 192, 31}}, {1, 999, {0, 0, 0, 0}},
      {77, 1, {0, 0, 0, 0}},
  };
  for (auto &c : cases) {
    const Rect r = IMFormEdit_Dflt_CtrlSize(fx.db, c.file, c.fld);
    EXPECT_TRUE(r.left == c.want.left && r.top == c.want.top && r.right == c.want.right && r.bottom == c.want.bottom)
        << c.fld << ": " << r.right << "x" << r.bottom;
  }
}

TEST(IMFormEdit, ALogBecomesATableWithItsColumnsInsideThePage) {
  DBDocState state;
  Imformedit_Fixture fx;
  ASSERT_NE(fx.form, nullptr);
  const Rect page{0, 0, 500, 400};
  // Dropped near the bottom-right corner: moved back by the overlap.
  cFormCtrl *c = IMFormEdit_Make_FldCtrl(fx.form, 1, fx.sublog, Pt{300, 350}, page);
  auto *t = dynamic_cast<cTableCtrl *>(c);
  ASSERT_NE(t, nullptr);
  const Rect r = t->Ctrl_Get_Rect();
  EXPECT_EQ(r.left, 160);
  EXPECT_EQ(r.top, 297);
  EXPECT_EQ(r.right - r.left, 340);
  EXPECT_EQ(r.bottom - r.top, 103);
  EXPECT_EQ(t->OneToManyFldID, fx.sublog);
  EXPECT_EQ(t->FileID, fx.sublogFile);
  EXPECT_EQ(t->RowHeight, 35);
  ASSERT_EQ(t->TableCtrl_Get_NumCols(), 4);
  const uint16_t flds[] = {7, 6, 4, 1};
  const int16_t widths[] = {150, 54, 68};
  for (int32_t i = 0; i < 4; ++i) EXPECT_EQ(t->TableCtrl_Get_Col_FldID(i + 1), flds[i]) << i;
  for (int32_t i = 0; i < 3; ++i) EXPECT_EQ(t->TableCtrl_Get_Col_Width(i + 1), widths[i]) << i;
  Disp_Obj(c);
  // Off the top-left corner: moved right and down.
  c = IMFormEdit_Make_FldCtrl(fx.form, 1, fx.projlog, Pt{-20, -5}, page);
  t = dynamic_cast<cTableCtrl *>(c);
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(t->Ctrl_Get_Rect().left, 0);
  EXPECT_EQ(t->Ctrl_Get_Rect().top, 0);
  const uint16_t proj[] = {6, 4, 2, 1};
  ASSERT_EQ(t->TableCtrl_Get_NumCols(), 4);
  for (int32_t i = 0; i < 4; ++i) EXPECT_EQ(t->TableCtrl_Get_Col_FldID(i + 1), proj[i]) << i;
  Disp_Obj(c);
  c = IMFormEdit_Make_FldCtrl(fx.form, 1, fx.list, Pt{10, 10}, page);
  t = dynamic_cast<cTableCtrl *>(c);
  ASSERT_NE(t, nullptr);
  ASSERT_EQ(t->TableCtrl_Get_NumCols(), 1);
  EXPECT_EQ(t->TableCtrl_Get_Col_FldID(1), 1);
  Disp_Obj(c);
}

TEST(IMFormEdit, OtherFieldsBecomeDataObjectsAndMissingOnesNothing) {
  DBDocState state;
  Imformedit_Fixture fx;
  ASSERT_NE(fx.form, nullptr);
  const Rect page{0, 0, 500, 400};
  for (uint16_t fld : {fx.title, fx.contact}) {
    cFormCtrl *c = IMFormEdit_Make_FldCtrl(fx.form, 1, fld, Pt{40, 30}, page);
    auto *d = dynamic_cast<DBTextCtrl *>(c);
    ASSERT_NE(d, nullptr) << fld;
    EXPECT_EQ(d->FileID, 1);
    EXPECT_EQ(d->FldID, fld);
    EXPECT_EQ(d->Ctrl_Get_Rect().left, 40);
    EXPECT_EQ(d->Ctrl_Get_Rect().right, 232);
    Disp_Obj(c);
  }
  EXPECT_EQ(IMFormEdit_Make_FldCtrl(fx.form, 1, 999, Pt{0, 0}, page), nullptr);
  EXPECT_EQ(IMFormEdit_Make_FldCtrl(nullptr, 1, fx.title, Pt{0, 0}, page), nullptr);
}

std::vector<std::string> Imformedit_Lines(cVLT *aTbl) {
  std::vector<std::string> out;
  for (int32_t i = 1; aTbl && i <= aTbl->mNumLines; ++i) {
    uint16_t l[3] = {0, 0, 0};
    aTbl->VLT_Get_Line(i, l);
    out.push_back(std::to_string(l[0]) + "/" + std::to_string(l[1]) + "/" + std::to_string(int16_t(l[2])));
  }
  return out;
}

TEST(IMFormEdit, TheFieldsOfferedFollowTheTwoFlags) {
  DBDocState state;
  Imformedit_Fixture fx;
  auto line = [](uint16_t file, uint16_t fld, int16_t type) {
    return std::to_string(file) + "/" + std::to_string(fld) + "/" + std::to_string(type);
  };
  cVLT *all = IMFormEdit_Build_FldTbl(fx.db, true, false, 0);
  ASSERT_NE(all, nullptr);
  std::vector<std::string> got = Imformedit_Lines(all);
  Disp_Obj(all);
  auto has = [&](const std::string &s) { return std::find(got.begin(), got.end(), s) != got.end(); };
  EXPECT_TRUE(has(line(1, fx.title, FldType_Text)));
  EXPECT_TRUE(has(line(1, fx.sublog, IMFldType_SubLog)));
  EXPECT_TRUE(has(line(1, fx.list, IMFldType_ListOfText)));
  EXPECT_FALSE(has(line(1, fx.contact, IMFldType_Contact))) << "the contact gives way to its subfile's fields";
  bool contactFlds = false;
  for (auto &s : got) contactFlds |= s.rfind(std::to_string(fx.contactFile) + "/", 0) == 0;
  EXPECT_TRUE(contactFlds);
  cVLT *plain = IMFormEdit_Build_FldTbl(fx.db, false, false, 1);
  got = Imformedit_Lines(plain);
  Disp_Obj(plain);
  EXPECT_TRUE(has(line(1, fx.title, FldType_Text)));
  EXPECT_FALSE(has(line(1, fx.sublog, IMFldType_SubLog)));
  cVLT *only = IMFormEdit_Build_FldTbl(fx.db, true, true, 1);
  got = Imformedit_Lines(only);
  Disp_Obj(only);
  EXPECT_EQ(got.size(), 3u);
  EXPECT_FALSE(has(line(1, fx.title, FldType_Text)));
  EXPECT_TRUE(has(line(1, fx.projlog, IMFldType_ProjLog)));
  EXPECT_EQ(IMFormEdit_Build_FldTbl(fx.db, true, false, 77), nullptr);
  EXPECT_EQ(IMFormEdit_Build_FldTbl(nullptr, true, false, 0), nullptr);
}

}  // namespace
