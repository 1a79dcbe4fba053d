// Tests of the report base: the record written and read back, the record
// of documents before library version 10 with its 1-byte name, and the flat
// image of the oldest ones.
#include "dbrpt.h"

#include <gtest/gtest.h>

#include "db_testkit.h"

namespace {

struct HdrState {
  DocHdr mHdr = wDocHdr;
  explicit HdrState(int16_t aLib) { wDocHdr.LibVers[0] = aLib; }
  ~HdrState() { wDocHdr = mHdr; }
};

cDBRpt *Read_Rpt(const Bytes &aBytes) {
  cMemRWBf *buf = Reader_Of(aBytes);
  cDBRpt *rpt = static_cast<cDBRpt *>(buf->RWBf_Get_Obj(new cDBRpt));
  Disp_Obj(buf);
  return rpt;
}

TEST(DBRpt, RecordRoundTripAndGoldenBytes) {
  DocState doc;
  HdrState hdr(DB_LibVers_Now);
  cStr name("Schedule");
  cDBRpt *rpt = DBRpt_Init(new cDBRpt, &name, reinterpret_cast<cDB *>(&name), 2);
  rpt->mRptID = 5;
  Fixture fx(false);
  fx.U32(2).U16(DBRpt_Type).U16(1);
  Bytes str = [] { cStr s("Schedule"); cMemRWBf *b = MemRWBf_Make(64, true); s.Str_PutTo_RWBf(b); Bytes o(b->mData, b->mData + b->mEnd); Disp_Obj(b); return o; }();
  fx.mB.insert(fx.mB.end(), str.begin(), str.end());
  fx.U16(5).U16(2);
  EXPECT_EQ(Stream_Of(rpt), fx.mB);
  cDBRpt *back = Read_Rpt(fx.mB);
  ASSERT_NE(back, nullptr);
  cStr got;
  back->DBRpt_Get_Name(&got);
  EXPECT_EQ(Text_Of(got), "Schedule");
  EXPECT_EQ(back->mRptID, 5);
  EXPECT_EQ(back->mBaseFileID, 2);
  EXPECT_EQ(back->mDB, nullptr);   // the database comes from the reader
  EXPECT_EQ(back->mVersion, 1);
  Disp_Obj(back);

  // Library version 9: no version word and a 1-byte name; written back in
  // the current form.
  HdrState old(9);
  Fixture f9(false);
  f9.U32(2).U16(DBRpt_Type).U32(9).Raw({'S', 'c', 'h', 'e', 'd', 'u', 'l', 'e', 0}).U16(5).U16(2);
  back = Read_Rpt(f9.mB);
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(back->mVersion, 0);
  back->DBRpt_Get_Name(&got);
  EXPECT_EQ(Text_Of(got), "Schedule");
  EXPECT_EQ(Stream_Of(back), fx.mB);
  Disp_Obj(back);
  for (size_t n = 0; n < f9.mB.size(); ++n) EXPECT_EQ(Read_Rpt(Bytes(f9.mB.begin(), f9.mB.begin() + static_cast<long>(n))), nullptr);
  Disp_Obj(rpt);
}

TEST(DBRpt, OldFlatImageInBothOrders) {
  for (bool big : {false, true}) {
    DocState doc(big);
    HdrState hdr(2);
    Fixture fx(big);
    fx.U32(46).U16(DBRpt_Type).U16(0);
    const char name[34] = "Costs";
    for (char ch : name) fx.U8(static_cast<uint8_t>(ch));
    fx.U32(0x12345678).U16(3).U16(4);
    cDBRpt *rpt = Read_Rpt(fx.mB);
    ASSERT_NE(rpt, nullptr) << big;
    cStr got;
    rpt->DBRpt_Get_Name(&got);
    EXPECT_EQ(Text_Of(got), "Costs");
    EXPECT_EQ(rpt->mRptID, 3);
    EXPECT_EQ(rpt->mBaseFileID, 4);
    EXPECT_EQ(rpt->mVersion, 0);
    EXPECT_EQ(rpt->mDB, nullptr);
    Disp_Obj(rpt);
  }
}

// Under an old library version a record that is no whole flat image (the
// tag block of the later form, or a cut image) is refused.
TEST(DBRpt, OldRecordShorterThanItsImageIsRefused) {
  DocState doc;
  HdrState hdr(2);
  for (int32_t len : {2, 4, DBRpt_Image_Size - 1}) {
    Fixture fx(false);
    fx.U32(static_cast<uint32_t>(len)).U16(DBRpt_Type);
    for (int32_t i = 2; i < len; ++i) fx.U8(0);
    EXPECT_EQ(Read_Rpt(fx.mB), nullptr) << len;
  }
}

TEST(DBRpt, DatabaseToldOfDeletedRecordsKeepsItsReports) {
  DocState doc;
  cDB *db = Sample_DB();
  cStr name("R");
  cDBRpt *rpt = db->DB_New_Rpt(new cDBRpt, &name, kTasks, 0);
  ASSERT_NE(rpt, nullptr);
  EXPECT_EQ(rpt->mRptID, 1);
  db->DB_Delete_All_Recs();
  EXPECT_EQ(db->DB_Get_NumRpts(), 1);
  EXPECT_EQ(db->DB_Get_NumRecs(kTasks), 0);
  db->DB_Delete_Fld(kTasks, kHours, true, 0);
  db->DB_Delete_Rpt(1);
  EXPECT_EQ(db->DB_Get_Rpt(1), nullptr);
  Disp_Obj(db);
}

}  // namespace
