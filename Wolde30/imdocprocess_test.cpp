// The application's data written by one process and read by another: a
// document with every project field kind and rows, a search, a sort and a
// password part, with the expected values beside them; a second run of the
// test program (a fresh process: the kinds are known by tag only through
// their registration) reads them and compares value by value. CTest runs
// the two halves apart in a folder of their own; inside a whole run of the
// test program they run one after the other in a scratch folder.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "dbsearch.h"
#include "fs_testutil.h"
#include "imfld_testkit.h"
#include "password.h"

namespace {

using fstest::U;

const std::u16string &Dir() { return fstest::Process_Dir("varnel-imdocprocess"); }

// Every value as text, each kind's own members, and the records that the
// search matches in the sort's order.
std::string Expected_Text(cDB *aDB, DBSearch *aSearch, DBSort *aSort) {
  std::string text;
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
  text += "report";
  for (int32_t i = 1; i <= placed->mNumLines; ++i) {
    uint16_t r = 0;
    placed->VLT_Get_Line(i, &r);
    text += " " + std::to_string(r);
  }
  aSort->DBSort_Disp_KeyTbl(keys);
  Disp_Obj(placed);
  return text + "\n";
}

Bytes Bytes_Of(const std::string &aText) { return Bytes(aText.begin(), aText.end()); }

}  // namespace

TEST(IMDocProcess, WriteSample) {
  cTestIMDB *db = Test_IMDB();
  db->mCurDay = Date_MDY_To_DayNum(3, 10, 2027);
  Add_Fld(db, 1, FldType_Text, "Title");
  Add_Fld(db, 1, FldType_Number, "Cost");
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
    for (cIMOneToManyFld *f : flds) {
      RowSet row(db, f->mChildFileID, 0, r);
      row.Put(1, i % 2 ? "5" : "3/4/2027");
      if (f->mFldType >= IMFldType_SubLog) row.Put(2, "3/1/2027");
      if (f->mFldType == IMFldType_Contact) row.Put(Contact_WorkPhone, "555");
      ASSERT_TRUE(row.Save());
    }
  }
  cStr sname("Costly");
  DBSearch *search = DBSearch_Setup(new DBSearch, &sname, db, 1);
  search->DBSearch_Set_Line(1, 1, 2, db);
  cStr five("5");
  ASSERT_TRUE(search->DBSearch_Set_KeyVal_From_Str(1, &five));
  search->DBSearch_Set_Comp(1, Search_Gt);
  DBSort *sort = DBSort_Setup(new DBSort, "By title", db, 1);
  sort->DBSort_New_Line(0, 1, 1, 2);
  cPassword *pw = Password_New();
  cStr secret("abc");
  pw->mPassword.Str_Set(&secret);
  pw->mAccess = PwAccess_ReadWrite;
  cMemRWBf *pwBuf = MemRWBf_Make(64, true);
  ASSERT_EQ(Password_Write_Blocks(pwBuf, pw), 0);
  ASSERT_TRUE(fstest::Write_File(Dir() + U("doc.vrn"), Doc_Of(db)));
  ASSERT_TRUE(fstest::Write_File(Dir() + U("search.bin"), Stream_Of(search)));
  ASSERT_TRUE(fstest::Write_File(Dir() + U("sort.bin"), Stream_Of(sort)));
  ASSERT_TRUE(fstest::Write_File(Dir() + U("password.bin"), Bytes(pwBuf->mData, pwBuf->mData + pwBuf->mEnd)));
  ASSERT_TRUE(fstest::Write_File(Dir() + U("expected.txt"), Bytes_Of(Expected_Text(db, search, sort))));
  Disp_Obj(pwBuf);
  Disp_Obj(pw);
  Disp_Obj(sort);
  Disp_Obj(search);
  Disp_Obj(db);
}

TEST(IMDocProcess, ReadInFreshProcess) {
  NumFmt_Set_Dflt_Syms();   // numbers shown as the writer showed them
  Bytes doc = fstest::Read_File(Dir() + U("doc.vrn"));
  ASSERT_FALSE(doc.empty()) << "WriteSample runs first";
  ErrCd err = 0;
  cDB *db = DB_Of_Doc(doc, &err);
  ASSERT_NE(db, nullptr) << err;
  cMemRWBf *sbuf = Reader_Of(fstest::Read_File(Dir() + U("search.bin")));
  DBSearch *search = static_cast<DBSearch *>(sbuf->RWBf_Get_Obj(new DBSearch));
  Disp_Obj(sbuf);
  sbuf = Reader_Of(fstest::Read_File(Dir() + U("sort.bin")));
  DBSort *sort = static_cast<DBSort *>(sbuf->RWBf_Get_Obj(new DBSort));
  Disp_Obj(sbuf);
  ASSERT_NE(search, nullptr);
  ASSERT_NE(sort, nullptr);
  search->DBSearch_Set_DB(db);
  sort->DBSort_Set_DB(db);
  Bytes expected = fstest::Read_File(Dir() + U("expected.txt"));
  EXPECT_EQ(Expected_Text(db, search, sort), std::string(expected.begin(), expected.end()));
  EXPECT_NE(Expected_Text(db, search, sort).find("report 1 2 4"), std::string::npos);
  EXPECT_EQ(Doc_Of(db), doc) << "written back unchanged";
  Bytes pw = fstest::Read_File(Dir() + U("password.bin"));
  cMemRWBf *buf = Reader_Of(pw);
  cPassword *rec = nullptr;
  bool ro = false;
  EXPECT_EQ(Password_Read_Blocks(buf, 3, &rec, &ro), 0);
  cStr secret("abc");
  EXPECT_TRUE(Password_Matches(rec, &secret));
  Disp_Obj(rec);
  Disp_Obj(buf);
  Disp_Obj(sort);
  Disp_Obj(search);
  Disp_Obj(db);
}
