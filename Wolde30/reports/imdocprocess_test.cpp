// The application's data written by one process and read by another: a
// whole document of the program, with every project field kind and rows, a
// report with a search, a sort and bar definitions, the database's own
// fields and a password, with the expected values beside it; a second run
// of the test program (a fresh process: the classes are known by tag only
// through their registration) opens it as a document and compares value by
// value. CTest runs
// the two halves apart in a folder of their own; inside a whole run of the
// test program they run one after the other in a scratch folder.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "dbmgr.h"
#include "dbsearch.h"
#include "formctrl.h"
#include "formmgr.h"
#include "qorform.h"
#include "tablectrl.h"
#include "grbar.h"
#include "imdb_testkit.h"
#include "imsrpt.h"
#include "rpt_testkit.h"
#include "fs_testutil.h"
#include "imfld_testkit.h"
#include "password.h"

namespace {

using fstest::U;

const std::u16string &Dir() { return fstest::Process_Dir("varnel-imdocprocess"); }

// Every value as text, each kind's own members, and the records that the
// search matches in the sort's order.
std::string Expected_Text(cIMDB *aDB) {
  cIMSRpt *rpt = dynamic_cast<cIMSRpt *>(aDB->DB_Get_Rpt(aDB->DB_Get_RptID_At_Pos(1)));
  if (!rpt || !rpt->DBSrch || !rpt->mDBSort || !rpt->BarDefTbl) return "no report";
  DBSearch *aSearch = rpt->DBSrch;
  DBSort *aSort = rpt->mDBSort;
  std::string text = "db " + std::to_string(aDB->mCurDay) + " " + std::to_string(aDB->mCurMins) + " " +
                     std::to_string(aDB->mUpdtInterval) + " " + std::to_string(aDB->mRecNameFldID) + " " +
                     std::to_string(aDB->mWrkCal->mTypWeekMins) + " " +
                     std::to_string(aDB->mFldAlignTbl ? aDB->mFldAlignTbl->mNumLines : 0) + "\n";
  cFormMgr *forms = static_cast<cFormMgr *>(aDB->mFormMgr);
  for (int32_t f = 1; f <= forms->FormMgr_Get_NumForms(); ++f) {
    cQorForm *form = forms->FormMgr_Get_Form_At_Pos(f);
    cStr name;
    form->QorForm_Get_Name(&name);
    text += "form " + std::to_string(forms->FormMgr_Get_FormID(f)) + " " + Text_Of(name) + "\n";
    for (int32_t c = 1; c <= form->QorForm_Get_NumCtrls(); ++c) {
      cFormCtrl *ctrl = form->QorForm_Get_Ctrl_At_Pos(c);
      if (auto *t = dynamic_cast<DBTextCtrl *>(ctrl)) text += " text " + std::to_string(t->FileID) + "/" + std::to_string(t->FldID) + "\n";
      if (auto *t = dynamic_cast<cTableCtrl *>(ctrl)) {
        text += " table " + std::to_string(t->FileID) + "/" + std::to_string(t->OneToManyFldID) + " cols";
        for (int32_t i = 1; i <= t->TableCtrl_Get_NumCols(); ++i) text += " " + std::to_string(t->TableCtrl_Get_Col_FldID(i));
        text += "\n";
      }
    }
  }
  text += "report " + Text_Of(rpt->mName) + " search " + Text_Of(aSearch->mName) + "\n";
  for (int32_t i = 1; i <= rpt->BarDefTbl->GrBarLineTL_Num_Lines(); ++i) {
    GrBarLine bar;
    rpt->BarDefTbl->GrBarLineTL_Get_Line(i, &bar);
    text += "bar " + std::to_string(bar.Start.DateFld) + " " + std::to_string(bar.Finish.DateFld) + " " +
            std::to_string(bar.Finish.StaticTime) + (bar.Start.LabelText ? " " + Text_Of(*bar.Start.LabelText) : "") + "\n";
  }
  for (const auto &kv : Snapshot_Of(aDB)) text += kv.first + "=" + kv.second + "\n";
  for (int32_t f = 1; f <= aDB->mFileSrv->mLastID; ++f) {
    cDBFile *file = aDB->DB_Get_File(static_cast<uint16_t>(f));
    for (int32_t id = 1; file && id <= file->mFldSrv->mLastID; ++id) {
      cFld *fld = file->DBFile_Get_Fld(static_cast<uint16_t>(id));
      if (auto *s = dynamic_cast<cSubLogFld *>(fld)) text += "sublog " + std::to_string(s->mUnits) + "/" + std::to_string(s->mPassThru) + "\n";
      if (auto *p = dynamic_cast<cProjLogFld *>(fld))
        text += "projlog " + std::to_string(p->mUnits) + "/" + std::to_string(p->mModes[1]) + std::to_string(p->mModes[2]) +
                std::to_string(p->mModes[3]) + "/" + std::to_string(p->mShowTimes) + "\n";
      if (auto *a = dynamic_cast<cFullAddrFld *>(fld)) text += "fulladdr " + std::to_string(a->mInclFlds[1]) + "\n";
      if (auto *k = dynamic_cast<cIMOneToManyFld *>(fld)) text += "kind " + std::to_string(k->mFldType) + " of " + std::to_string(k->mChildFileID) + "\n";
    }
  }
  cVLT *keys = aSort->DBSort_New_KeyTbl(NilLong);
  cVLT *placed = VLT_New(new cVLT, 2);
  for (uint16_t rec = IMFld_Next_RecID(aDB->DB_Get_File(1), 0); rec; rec = IMFld_Next_RecID(aDB->DB_Get_File(1), rec))
    if (aSearch->DBSearch_Match_Rec(rec)) placed->VLT_Insert_Line(aSort->DBSort_Get_Insert_Pos(rec, placed, 0, 0, keys), &rec);
  text += "matched";
  for (int32_t i = 1; i <= placed->mNumLines; ++i) {
    uint16_t r = 0;
    placed->VLT_Get_Line(i, &r);
    text += " " + std::to_string(r);
  }
  aSort->DBSort_Disp_KeyTbl(keys);
  Disp_Obj(placed);
  return text + "\n";
}

Bytes Imdocprocess_Bytes_Of(const std::string &aText) { return Bytes(aText.begin(), aText.end()); }

}  // namespace

TEST(IMDocProcess, WriteSample) {
  NumFmt_Set_Dflt_Syms();
  cIMDB *db = IMDB_New(nullptr, nullptr);
  cStr mainName("Main File");
  db->DB_Add_File(0, new cDBFile, &mainName, true, true);
  db->mCurDay = Date_MDY_To_DayNum(3, 10, 2027);
  db->mCurMins = 540;
  db->mUpdtInterval = NilShort;   // fixed, so the fresh process sees the same "now"
  Add_Fld(db, 1, FldType_Text, "Title");
  Add_Fld(db, 1, FldType_Number, "Cost");
  Add_Fld(db, 1, FldType_Date, "Due");
  IMDB_Set_RecName_Fld(db, 1, 1);
  IMDB_Set_FldAlign(db, 1, 2, -1);
  WrkDay sat = db->mWrkCal->mDays[2];
  db->mWrkCal->WrkCal_Set_TypDay(7, sat, false);
  const int16_t kinds[] = {IMFldType_ListOfText, IMFldType_ListOfNum, IMFldType_ListOfURL,
                           IMFldType_SubLog,     IMFldType_ProjLog,   IMFldType_Contact};
  std::vector<cIMOneToManyFld *> flds;
  for (int16_t k : kinds) {
    cStr name("K");
    name.Str_Append_Long(k);
    flds.push_back(IMDB_Add_Special_Fld(db, 1, k, &name));
    ASSERT_NE(flds.back(), nullptr);
  }
  static_cast<cSubLogFld *>(flds[3])->mUnits = DurUnit_Days;
  static_cast<cSubLogFld *>(flds[3])->mPassThru = 1;
  cProjLogFld *plog = static_cast<cProjLogFld *>(flds[4]);
  plog->mUnits = DurUnit_Hours;
  plog->mModes[1] = 3;
  plog->mShowTimes = 1;
  static_cast<cFullAddrFld *>(db->DB_Get_Fld(flds[5]->mChildFileID, Contact_FullAddr))->FullAddrFld_Set_Included(Contact_WorkPhone, true);
  const char *titles[] = {"Pier", "Deck", "Bore", "", "Arch"};
  const char *costs[] = {"12", "7.5", "", "40", "3"};
  for (int i = 0; i < 5; ++i) {
    uint16_t r = New_Rec(db, 1);
    if (titles[i][0]) Put_Text(db, 1, 1, r, titles[i]);
    if (costs[i][0]) Put_Text(db, 1, 2, r, costs[i]);
    Put_Text(db, 1, 3, r, i % 2 ? "4/1/2027" : "5/2/2027");
    for (cIMOneToManyFld *f : flds) {
      RowSet row(db, f->mChildFileID, 0, r);
      row.Put(1, i % 2 ? "5" : "3/4/2027");
      if (f->mFldType >= IMFldType_SubLog) row.Put(2, "3/1/2027");
      if (f->mFldType == IMFldType_Contact) row.Put(Contact_WorkPhone, "555");
      ASSERT_TRUE(row.Save());
    }
  }
  cIMSRpt *rpt = IMSRpt_New(db, 1);
  ASSERT_NE(rpt, nullptr);
  cStr sname("Costly");
  DBSearch *search = DBSearch_Setup(new DBSearch, &sname, db, 1);
  search->DBSearch_Set_Line(1, 1, 2, db);
  cStr five("5");
  ASSERT_TRUE(search->DBSearch_Set_KeyVal_From_Str(1, &five));
  search->DBSearch_Set_Comp(1, Search_Gt);
  DBSort *sort = DBSort_Setup(new DBSort, "By title", db, 1);
  sort->DBSort_New_Line(0, 1, 1, 2);
  IMSRpt_Set_DBSrch(rpt, search);
  IMSRpt_Set_DBSort(rpt, sort);
  IMSRpt_Make_BarDefTbl(rpt);
  GrBarLine bar;
  memset(&bar, 0, sizeof bar);
  bar.GraphLine = 1;
  bar.Start = GrBarPoint{1, 3, 0, 0, 1, 1, nullptr, NilLong, NilShort, 0};
  bar.Finish = GrBarPoint{0, 0, 0, 0, 0, 0, nullptr, Date_MDY_To_DayNum(6, 1, 2027), 720, 1};
  cStr label("Due");
  bar.Start.LabelText = &label;
  ASSERT_TRUE(rpt->BarDefTbl->GrBarLineTL_Insert_New(bar, 1));
  db->mCurRptPos = 1;
  cFormMgr *forms = static_cast<cFormMgr *>(db->mFormMgr);
  cQorForm *form = forms->FormMgr_Get_Form(forms->FormMgr_New_Untitled());
  ASSERT_NE(form, nullptr);
  auto *title = static_cast<DBTextCtrl *>(Ctrl_New(new DBTextCtrl, form));
  title->FileID = 1;
  title->FldID = 1;
  form->QorForm_Add_Ctrl(title, 0);
  auto *table = static_cast<cTableCtrl *>(Ctrl_New(new cTableCtrl, form));
  table->FileID = flds[5]->mChildFileID;
  table->OneToManyFldID = flds[5]->mFldID;
  table->TableCtrl_Add_Col(Contact_City, 60);
  table->TableCtrl_Add_Col(Contact_WorkPhone, 60);
  form->QorForm_Add_Ctrl(table, 0);
  rpt->CurDateInterval = 1;   // what a read report refreshes by
  cPassword *pw = Password_New();
  pw->mPassword.Str_Set_CStr("abc");
  pw->mAccess = PwAccess_ReadWrite;
  ASSERT_TRUE(fstest::Write_File(Dir() + U("doc.vrn"), IMDoc_Of(db, pw)));
  ASSERT_TRUE(fstest::Write_File(Dir() + U("expected.txt"), Imdocprocess_Bytes_Of(Expected_Text(db))));
  Disp_Obj(pw);
  Disp_Obj(db);
}

TEST(IMDocProcess, ReadInFreshProcess) {
  NumFmt_Set_Dflt_Syms();   // numbers shown as the writer showed them
  Bytes doc = fstest::Read_File(Dir() + U("doc.vrn"));
  ASSERT_FALSE(doc.empty()) << "WriteSample runs first";
  DBMgr_Init(new cDBMgr, 0, 0);
  cIMDB *db = nullptr;
  ASSERT_TRUE(Doc_Open_Path((Dir() + U("doc.vrn")).c_str(), &db));
  ASSERT_NE(db, nullptr);
  Bytes expected = fstest::Read_File(Dir() + U("expected.txt"));
  std::string got = Expected_Text(db);
  EXPECT_EQ(got, std::string(expected.begin(), expected.end()));
  EXPECT_NE(got.find("matched 1 2 4"), std::string::npos) << got;
  EXPECT_NE(got.find("bar 3 0 720 Due"), std::string::npos) << got;
  EXPECT_NE(got.find(" table "), std::string::npos) << got;
  cPassword *pw = Doc_Ref_Of(db)->mPassword;
  cStr secret("abc");
  EXPECT_TRUE(Password_Matches(pw, &secret));
  EXPECT_EQ(IMDoc_Of(db, pw), doc) << "written back unchanged " << First_Diff(IMDoc_Of(db, pw), doc);
  DBMgr_Dispose();
}
