// The application's field kinds: their stored forms in both byte orders,
// their subfiles, and the rows they recompute: log durations through the
// work calendar and the contact's full address.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "choiclmgr.h"
#include "fld_testkit.h"
#include "fldlink.h"
#include "imfld_testkit.h"
#include "uapp.h"

namespace {

// The list of parent 1 holds children 1 and 515: the column of a
// one-to-many field (a block table of 2-byte RecIDs).
Fixture &Fx_List_Column(Fixture &f) {
  return f.U32(16).U16(0).U16(0).U32(1).U32(1).U32(1).U32(8).U32(0).U32(4).U32(4).U16(1).U16(515);
}

struct KindCase {
  int16_t mTag;
  int16_t mFldType;
  void (*mSet)(cFld *);              // members away from their defaults
  void (*mExtra)(Fixture &);         // the kind's bytes after its version word
  void (*mCheck)(cFld *);
};

const KindCase kKindCases[] = {
    {IMFldTag_ListOfText, IMFldType_ListOfText, nullptr, nullptr, nullptr},
    {IMFldTag_ListOfNum, IMFldType_ListOfNum, nullptr, nullptr, nullptr},
    {IMFldTag_ListOfURL, IMFldType_ListOfURL, nullptr, nullptr, nullptr},
    {IMFldTag_Contact, IMFldType_Contact, nullptr, nullptr, nullptr},
    {IMFldTag_SubLog, IMFldType_SubLog,
     [](cFld *f) {
       static_cast<cSubLogFld *>(f)->mUnits = 3;
       static_cast<cSubLogFld *>(f)->mPassThru = 1;
     },
     [](Fixture &f) { f.U16(3).U8(1); },
     [](cFld *f) {
       EXPECT_EQ(static_cast<cSubLogFld *>(f)->mUnits, 3);
       EXPECT_EQ(static_cast<cSubLogFld *>(f)->mPassThru, 1);
     }},
    {IMFldTag_ProjLog, IMFldType_ProjLog,
     [](cFld *f) {
       cProjLogFld *p = static_cast<cProjLogFld *>(f);
       p->mUnits = 1;
       p->mModes[1] = 3;
       p->mModes[2] = 1;
       p->mModes[3] = 1;
       p->mShowTimes = 1;
     },
     [](Fixture &f) { f.U16(1).U8(0).U8(3).U8(1).U8(1).U8(1); },
     [](cFld *f) {
       cProjLogFld *p = static_cast<cProjLogFld *>(f);
       EXPECT_EQ(p->mUnits, 1);
       EXPECT_EQ(p->mModes[1], 3);
       EXPECT_EQ(p->mModes[2], 1);
       EXPECT_EQ(p->mModes[3], 1);
       EXPECT_EQ(p->mShowTimes, 1);
     }},
};

Bytes Kind_Bytes(const KindCase &c, bool aBig) {
  Fixture f(aBig);
  Fx_Fld_Head(f, c.mTag, "Log", 3, 0, 1, 1);
  Fx_List_Column(f).U16(0).U16(2).U16(1);
  if (c.mExtra) c.mExtra(f);
  return f.mB;
}

cFld *Read_Fld(const Bytes &aBytes) {
  cMemRWBf *buf = Reader_Of(aBytes);
  cObj *obj = buf->RWBf_Get_New_Obj();
  Disp_Obj(buf);
  cFld *fld = dynamic_cast<cFld *>(obj);
  if (!fld) Disp_Obj(obj);
  return fld;
}

TEST(IMFld, StoredFormsOfTheOneToManyKindsInBothOrders) {
  for (const KindCase &c : kKindCases) {
    SCOPED_TRACE(c.mTag);
    cStr name("Log");
    cIMOneToManyFld *made = static_cast<cIMOneToManyFld *>(Fld_Finish_New(IMFld_New(c.mFldType), &name, true, true));
    ASSERT_NE(made, nullptr);
    made->mFldID = 3;
    made->mChildFileID = 2;
    made->OneToManyFld_Set_RecID(1, 0, 1);
    made->OneToManyFld_Set_RecID(1, 0, 515);
    if (c.mSet) c.mSet(made);
    EXPECT_EQ(Stream_Of(made), Kind_Bytes(c, false));
    Disp_Obj(made);
    for (bool big : {false, true}) {
      FldDoc doc(big);
      Bytes b = Kind_Bytes(c, big);
      cFld *back = Read_Fld(b);
      ASSERT_NE(back, nullptr) << big;
      EXPECT_EQ(back->mFldType, c.mFldType);
      EXPECT_EQ(back->mType, c.mTag);
      cIMOneToManyFld *kind = dynamic_cast<cIMOneToManyFld *>(back);
      ASSERT_NE(kind, nullptr);
      EXPECT_EQ(kind->mChildFileID, 2);
      EXPECT_EQ(kind->mVersion, 1);
      EXPECT_EQ(kind->OneToManyFld_Get_RecID(1, 2), 515);
      if (c.mCheck) c.mCheck(back);
      FldDoc mine;
      EXPECT_EQ(Stream_Of(back), Kind_Bytes(c, false));
      Disp_Obj(back);
      for (size_t n = 0; n < b.size(); ++n) {
        cFld *cut = Read_Fld(Bytes(b.begin(), b.begin() + static_cast<long>(n)));
        EXPECT_EQ(cut, nullptr) << "cut at " << n;
        Disp_Obj(cut);
      }
      for (size_t at = 0; at < b.size(); ++at) {
        Bytes bad = b;
        bad[at] ^= 0xFF;
        Disp_Obj(Read_Fld(bad));
      }
    }
  }
}

// Full Address: the text field's record (an empty column, text version 1),
// u16 version and the mask; a version-1 field holds 4 mask bytes.
Bytes FullAddr_Bytes(bool aBig, uint16_t aVersion, std::vector<uint8_t> aMask) {
  Fixture f(aBig);
  Fx_Fld_Head(f, IMFldTag_FullAddr, "Full Address", 1, 0, 1, 0);
  f.U32(16).U16(0).U16(0).U32(0).U32(1).U32(1).U32(4).U32(0).U32(0).U32(1).U16(aVersion);
  for (uint8_t b : aMask) f.U8(b);
  return f.mB;
}

TEST(IMFld, FullAddressMaskInBothOrdersAndFromVersionOne) {
  cStr name("Full Address");
  cFullAddrFld *made = static_cast<cFullAddrFld *>(Fld_Finish_New(new cFullAddrFld, &name, true, false));
  made->mFldID = 1;
  // the defaults: Title (2) to Country (13)
  const std::vector<uint8_t> dflt = {0x3F, 0xFC, 0, 0, 0, 0, 0, 0};
  EXPECT_EQ(Stream_Of(made), FullAddr_Bytes(false, 2, dflt));
  made->FullAddrFld_Set_Included(Contact_Last, false);
  made->FullAddrFld_Set_Included(63, true);
  made->FullAddrFld_Set_Included(64, true);
  made->FullAddrFld_Set_Included(200, true);
  EXPECT_FALSE(made->FullAddrFld_Is_Included(64)) << "beyond the mask";
  const std::vector<uint8_t> changed = {0x3B, 0xFC, 0, 0, 0, 0, 0, 0x01};
  EXPECT_EQ(Stream_Of(made), FullAddr_Bytes(false, 2, changed));
  Disp_Obj(made);
  for (bool big : {false, true}) {
    FldDoc doc(big);
    cFullAddrFld *back = dynamic_cast<cFullAddrFld *>(Read_Fld(FullAddr_Bytes(big, 2, changed)));
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->mFldType, IMFldType_FullAddr);
    EXPECT_TRUE(back->FullAddrFld_Is_Included(63));
    EXPECT_FALSE(back->FullAddrFld_Is_Included(Contact_Last));
    Disp_Obj(back);
    cFullAddrFld *old = dynamic_cast<cFullAddrFld *>(Read_Fld(FullAddr_Bytes(big, 1, {0x3F, 0xFC, 0x00, 0x80})));
    ASSERT_NE(old, nullptr);
    EXPECT_TRUE(old->FullAddrFld_Is_Included(24));
    FldDoc mine;
    EXPECT_EQ(Stream_Of(old), FullAddr_Bytes(false, 2, {0x3F, 0xFC, 0x00, 0x80, 0, 0, 0, 0}))
        << "rewritten as version 2 with 8 bytes";
    Disp_Obj(old);
    Bytes b = FullAddr_Bytes(big, 2, changed);
    for (size_t n = 0; n < b.size(); ++n) {
      cFld *cut = Read_Fld(Bytes(b.begin(), b.begin() + static_cast<long>(n)));
      EXPECT_EQ(cut, nullptr) << n;
      Disp_Obj(cut);
    }
  }
}

std::vector<std::string> Fld_Names(cDBFile *aFile) {
  std::vector<std::string> out;
  for (int32_t pos = 1; pos <= aFile->DBFile_Get_LastFldPos(); ++pos) {
    cFld *f = aFile->DBFile_Get_Fld(aFile->DBFile_Get_FldID_At_Pos(pos));
    out.push_back(f ? Text_Of(f->mName) + "/" + std::to_string(f->mFldID) : "?");
  }
  return out;
}

std::vector<std::string> Imfld_Choices(cFld *aFld) {
  std::vector<std::string> out;
  for (int32_t i = 1; aFld && aFld->mChoicLMgr && i <= ChoicLMgr_Num_Strs(aFld->mChoicLMgr); ++i) {
    cStr s;
    ChoicLMgr_Get_Str(aFld->mChoicLMgr, &s, i);
    out.push_back(Text_Of(s));
  }
  return out;
}

TEST(IMFld, SubfilesOfEachKind) {
  struct Case {
    int16_t mFldType;
    const char *mTypeName;
    int32_t mFlds;
    const char *mFirst;
    const char *mMainLink;
    bool mEditThru;
  } cases[] = {
      {IMFldType_ListOfText, "List of Text", 2, "ListOfText: Text/1", "ListOfText: MainLink/2", true},
      {IMFldType_ListOfNum, "List of Numbers", 2, "ListOfNum: Number/1", "ListOfNum: MainLink/2", false},
      {IMFldType_ListOfURL, "List of Hyperlinks", 2, "ListOfURL: Hyperlink/1", "ListOfURL: MainLink/2", false},
      {IMFldType_SubLog, "Submittal Log", 8, "Prim. Date Received/1", "SubLog: MainLink/8", false},
      {IMFldType_ProjLog, "Project Log", 7, "Name/1", "ProjLog: MainLink/7", false},
      {IMFldType_Contact, "Contact", 22, "Full Address/1", "Contact: MainLink/22", false},
  };
  cTestIMDB *db = Test_IMDB();
  for (const Case &c : cases) {
    SCOPED_TRACE(c.mTypeName);
    cStr name(c.mTypeName);
    cIMOneToManyFld *fld = IMDB_Add_Special_Fld(db, 1, c.mFldType, &name);
    ASSERT_NE(fld, nullptr);
    cDBFile *sub = db->DB_Get_File(fld->mChildFileID);
    ASSERT_NE(sub, nullptr);
    EXPECT_EQ(std::string(sub->mFileName), "OneToManyFile: " + std::to_string(c.mFldType));
    std::vector<std::string> names = Fld_Names(sub);
    ASSERT_EQ(static_cast<int32_t>(names.size()), c.mFlds);
    EXPECT_EQ(names.front(), c.mFirst);
    EXPECT_EQ(names.back(), c.mMainLink);
    cLinkFld *link = DBFile_As_LinkFld(sub->DBFile_Get_Fld(static_cast<uint16_t>(c.mFlds)));
    ASSERT_NE(link, nullptr);
    EXPECT_EQ(link->mListed, 0);
    EXPECT_EQ(link->mUserEntry, 1);
    EXPECT_EQ(link->mDependent, 1);
    EXPECT_EQ(link->mLinkFileID, 1);
    int32_t line = 0;
    EXPECT_TRUE(db->DB_Get_File(1)->mLByTbl->VLT_Find2(1, &sub->mFileID, KeyKind_UShort, 0, &link->mFldID,
                                                       KeyKind_UShort, 2, 1, &line));
    cStr type;
    fld->Fld_Get_TypeName(&type);
    EXPECT_EQ(Text_Of(type), c.mTypeName);
    EXPECT_EQ(fld->OneToManyFld_Edit_Thru_SubFld(), c.mEditThru);
    EXPECT_EQ(IMDB_Get_OneToMany_OwnerFld(db, sub->mFileID), fld);
  }
  EXPECT_EQ(IMDB_Get_OneToMany_OwnerFld(db, 1), nullptr);
  EXPECT_EQ(IMDB_Add_Special_Fld(db, 99, IMFldType_ListOfText, nullptr), nullptr);
  EXPECT_EQ(IMDB_Build_SubFile(db, 1, FldType_Text), nullptr);
  Disp_Obj(db);
}

TEST(IMFld, PresetChoices) {
  cTestIMDB *db = Test_IMDB();
  cStr name("People");
  cIMOneToManyFld *contact = IMDB_Add_Special_Fld(db, 1, IMFldType_Contact, &name);
  cIMOneToManyFld *log = IMDB_Add_Special_Fld(db, 1, IMFldType_SubLog, &name);
  cDBFile *cf = db->DB_Get_File(contact->mChildFileID);
  EXPECT_EQ(Imfld_Choices(cf->DBFile_Get_Fld(Contact_Title)), (std::vector<std::string>{"Mr.", "Mrs.", "Ms.", "Miss"}));
  std::vector<std::string> states = Imfld_Choices(cf->DBFile_Get_Fld(Contact_State));
  EXPECT_EQ(states.size(), 51u);
  EXPECT_NE(std::find(states.begin(), states.end(), "IA"), states.end());
  EXPECT_EQ(std::find(states.begin(), states.end(), "IO"), states.end());
  std::vector<std::string> countries = Imfld_Choices(cf->DBFile_Get_Fld(Contact_Country));
  EXPECT_EQ(countries.size(), 80u);
  for (const char *c : {"Colombia", "Indonesia", "Luxembourg", "Argentina", "Vietnam"})
    EXPECT_NE(std::find(countries.begin(), countries.end(), c), countries.end()) << c;
  EXPECT_EQ(cf->DBFile_Get_Fld(Contact_Title)->mChoicLMgr->mChLstType, 3);
  EXPECT_TRUE(Imfld_Choices(cf->DBFile_Get_Fld(Contact_City)).empty());
  std::vector<std::string> status = Imfld_Choices(db->DB_Get_Fld(log->mChildFileID, SubLog_Status));
  ASSERT_EQ(status.size(), 8u);
  EXPECT_EQ(status[0], "Not Submitted");
  EXPECT_EQ(status[7], "Reviewed Only");
  EXPECT_EQ(db->DB_Get_Fld(log->mChildFileID, SubLog_Duration)->mUserEntry, 0);
  EXPECT_EQ(db->DB_Get_Fld(contact->mChildFileID, Contact_FullAddr)->mUserEntry, 0);
  Disp_Obj(db);
}

// Every kind with rows, written as a document and read back: the same
// files, fields, values and members.
TEST(IMFld, DocumentRoundTrip) {
  cTestIMDB *db = Test_IMDB();
  int16_t types[] = {IMFldType_ListOfText, IMFldType_ListOfNum, IMFldType_SubLog, IMFldType_ProjLog,
                     IMFldType_Contact};
  for (int16_t t : types) {
    cStr name("K");
    name.Str_Append_Long(t);
    cIMOneToManyFld *f = IMDB_Add_Special_Fld(db, 1, t, &name);
    ASSERT_NE(f, nullptr);
    uint16_t rec = New_Rec(db, f->mChildFileID);
    Put_Text(db, f->mChildFileID, 1, rec, "7");
    f->OneToManyFld_Set_RecID(1, 0, rec);
  }
  New_Rec(db, 1);
  static_cast<cSubLogFld *>(db->DB_Get_Fld(1, 3))->mUnits = 6;
  Snapshot before = Snapshot_Of(db);
  Bytes doc = Doc_Of(db);
  ErrCd err = 0;
  cDB *back = DB_Of_Doc(doc, &err);
  ASSERT_NE(back, nullptr) << err;
  EXPECT_EQ(Snapshot_Of(back), before);
  cSubLogFld *log = dynamic_cast<cSubLogFld *>(back->DB_Get_Fld(1, 3));
  ASSERT_NE(log, nullptr);
  EXPECT_EQ(log->mUnits, 6);
  EXPECT_NE(dynamic_cast<cFullAddrFld *>(back->DB_Get_Fld(log->mChildFileID + 2, Contact_FullAddr)), nullptr);
  EXPECT_EQ(Doc_Of(back), doc);
  Disp_Obj(back);
  Disp_Obj(db);
}

// ---- durations ------------------------------------------------------------------------------

struct LogFixture {
  cTestIMDB *mDB = Test_IMDB();
  int32_t mMon = Monday_From(Date_MDY_To_DayNum(3, 1, 2027));
  cIMOneToManyFld *mLog;
  uint16_t mSub;
  uint16_t mOwner = 0;
  explicit LogFixture(int16_t aFldType) {
    cStr name("Log");
    mLog = IMDB_Add_Special_Fld(mDB, 1, aFldType, &name);
    mSub = mLog->mChildFileID;
    mDB->mCurDay = mMon + 3;
    mDB->mCurMins = 360;
    mOwner = New_Rec(mDB, 1);
  }
  ~LogFixture() { Disp_Obj(mDB); }
};

TEST(SubLogFld, DurationsThroughTheWorkCalendar) {
  struct Case {
    int16_t mUnit;
    int32_t mSubmitted;   // days after Monday; -1 none
    int32_t mReturned;
    double mWant;         // NilDouble: empty
  } cases[] = {
      {DurUnit_Days, 0, -1, 3.25},      // to the current date, Thursday 6:00
      {DurUnit_Days, 0, 0, 1},          // the same day counts whole
      {DurUnit_Days, 0, 2, 3},
      {DurUnit_Hours, 1, 1, 24},
      {DurUnit_WorkDays, 0, 2, 3},      // Monday to Wednesday
      {DurUnit_WorkDays, 4, 7, 2},      // Friday to Monday: the weekend does not count
      {DurUnit_WorkHours, 0, 0, 8},
      {DurUnit_WorkDays, 0, -1, 3},     // Monday 0:00 to Thursday 6:00: three working days
      {DurUnit_Weeks, 0, 6, 1},
      {DurUnit_Days, -1, 2, NilDouble},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(testing::Message() << "unit " << c.mUnit << " " << c.mSubmitted << ".." << c.mReturned);
    LogFixture fx(IMFldType_SubLog);
    static_cast<cSubLogFld *>(fx.mLog)->mUnits = c.mUnit;
    RowSet row(fx.mDB, fx.mSub);
    if (c.mSubmitted >= 0) row.Put_Date(SubLog_Submitted, fx.mMon + c.mSubmitted);
    if (c.mReturned >= 0) row.Put_Date(SubLog_Returned, fx.mMon + c.mReturned);
    double got = row.Num(SubLog_Duration);
    if (c.mWant == NilDouble) EXPECT_TRUE(Fld_Double_Is_Nil(got)) << got;
    else EXPECT_NEAR(got, c.mWant, 1e-9);
    EXPECT_TRUE(Fld_Double_Is_Nil(row.Num(SubLog_PrimDuration))) << "the other pair is left alone";
  }
}

TEST(SubLogFld, ClearingAndUnrelatedChanges) {
  LogFixture fx(IMFldType_SubLog);
  static_cast<cSubLogFld *>(fx.mLog)->mUnits = DurUnit_Days;
  RowSet row(fx.mDB, fx.mSub);
  row.Put_Date(SubLog_PrimReceived, fx.mMon);
  row.Put_Date(SubLog_PrimReturned, fx.mMon + 1);
  EXPECT_NEAR(row.Num(SubLog_PrimDuration), 2, 1e-9);
  row.Put(SubLog_Status, "Approved");
  EXPECT_NEAR(row.Num(SubLog_PrimDuration), 2, 1e-9);
  EXPECT_EQ(row.Long(SubLog_PrimReturned), fx.mMon + 1);
  row.Put_Date(SubLog_PrimReceived, NilLong);
  EXPECT_TRUE(Fld_Double_Is_Nil(row.Num(SubLog_PrimDuration)));
  EXPECT_EQ(row.Long(SubLog_PrimReturned), fx.mMon + 1) << "dates stay";
}

// Recomputing every row after a unit change: rows with durations follow,
// empty durations are skipped, and calculated fields that use a duration
// are brought up to date.
TEST(SubLogFld, RecalcAllAfterAUnitChange) {
  LogFixture fx(IMFldType_SubLog);
  cSubLogFld *log = static_cast<cSubLogFld *>(fx.mLog);
  log->mUnits = DurUnit_Days;
  int16_t err = 0;
  cCalculationFld *twice = Add_Calc(fx.mDB, fx.mSub, "Twice", "[Duration] * 2", &err);
  ASSERT_NE(twice, nullptr);
  ASSERT_EQ(err, 0);
  {
    RowSet row(fx.mDB, fx.mSub, 0, fx.mOwner);
    row.Put_Date(SubLog_Submitted, fx.mMon + 4);
    row.Put_Date(SubLog_Returned, fx.mMon + 7);
    ASSERT_TRUE(row.Save());
  }
  EXPECT_EQ(fx.mLog->OneToManyFld_Get_RecID(fx.mOwner, 1), 1) << "the row joins its owner's list";
  uint16_t skipped = New_Rec(fx.mDB, fx.mSub);
  Put_Text(fx.mDB, fx.mSub, SubLog_Submitted, skipped, "1/1/2027");
  Put_Text(fx.mDB, fx.mSub, SubLog_Returned, skipped, "1/9/2027");
  uint16_t rec = 1;
  EXPECT_NEAR(fx.mDB->DB_Get_FldVal_Double(fx.mSub, fx.mSub, SubLog_Duration, rec), 4, 1e-9);
  EXPECT_NEAR(fx.mDB->DB_Get_FldVal_Double(fx.mSub, fx.mSub, twice->mFldID, rec), 8, 1e-9);
  log->mUnits = DurUnit_WorkDays;
  log->SubLogFld_Recalc_All(3);
  EXPECT_NEAR(fx.mDB->DB_Get_FldVal_Double(fx.mSub, fx.mSub, SubLog_Duration, rec), 2, 1e-9);
  EXPECT_NEAR(fx.mDB->DB_Get_FldVal_Double(fx.mSub, fx.mSub, twice->mFldID, rec), 4, 1e-9)
      << "the calculation follows the stored duration";
  EXPECT_TRUE(Fld_Double_Is_Nil(fx.mDB->DB_Get_FldVal_Double(fx.mSub, fx.mSub, SubLog_Duration, skipped)));
}

TEST(ProjLogFld, CompletingAndSolvingARow) {
  struct Step {
    uint16_t mFldID;
    const char *mText;   // as typed; null puts the day given
    int32_t mDay;        // days after Monday
    int32_t mStart[2], mFinish[2];   // expected {day after Monday, minutes}; {-1} = empty
    double mDur;
  };
  struct Case {
    int16_t mUnit;
    std::vector<Step> mSteps;
  } cases[] = {
      {DurUnit_Days,
       {{ProjLog_StartDate, nullptr, 0, {0, 0}, {-1, 0}, NilDouble},
        {ProjLog_FinishDate, nullptr, 1, {0, 0}, {1, 1440}, 2},
        {ProjLog_StartDate, nullptr, 2, {2, 0}, {3, 1440}, 2},           // moves the finish
        {ProjLog_FinishDate, nullptr, 5, {2, 0}, {5, 1440}, 4},          // recomputes the duration
        {ProjLog_Duration, "1", 0, {2, 0}, {2, 1440}, 1},                // moves the finish
        {ProjLog_StartTime, "", 0, {2, 0}, {2, 1440}, 1}}},              // a cleared time comes back
      {DurUnit_WorkDays,
       {{ProjLog_StartDate, nullptr, 0, {0, 480}, {-1, 0}, NilDouble},
        {ProjLog_FinishDate, nullptr, 1, {0, 480}, {1, 1020}, 2},
        {ProjLog_Duration, "3", 0, {0, 480}, {2, 1020}, 3},
        {ProjLog_StartDate, nullptr, 4, {4, 480}, {8, 1020}, 3}}},       // Friday + 3 work days: Tuesday
      {DurUnit_Hours,
       {{ProjLog_Duration, "10", 0, {-1, 0}, {-1, 0}, 10},
        {ProjLog_StartDate, nullptr, 0, {0, 0}, {0, 600}, 10}}},
  };
  for (const Case &c : cases) {
    LogFixture fx(IMFldType_ProjLog);
    static_cast<cProjLogFld *>(fx.mLog)->mUnits = c.mUnit;
    RowSet row(fx.mDB, fx.mSub);
    int n = 0;
    for (const Step &s : c.mSteps) {
      SCOPED_TRACE(testing::Message() << "unit " << c.mUnit << " step " << ++n);
      if (s.mText) row.Put(s.mFldID, s.mText);
      else row.Put_Date(s.mFldID, fx.mMon + s.mDay);
      DateTime start = row.At(ProjLog_StartDate), finish = row.At(ProjLog_FinishDate);
      if (s.mStart[0] < 0) EXPECT_TRUE(DateTime_Is_Nil(start));
      else EXPECT_TRUE(start.mDay == fx.mMon + s.mStart[0] && start.mMins == s.mStart[1]) << start.mDay - fx.mMon << " " << start.mMins;
      if (s.mFinish[0] < 0) EXPECT_TRUE(DateTime_Is_Nil(finish));
      else EXPECT_TRUE(finish.mDay == fx.mMon + s.mFinish[0] && finish.mMins == s.mFinish[1]) << finish.mDay - fx.mMon << " " << finish.mMins;
      double d = row.Num(ProjLog_Duration);
      if (s.mDur == NilDouble) EXPECT_TRUE(Fld_Double_Is_Nil(d)) << d;
      else EXPECT_NEAR(d, s.mDur, 1e-9);
    }
  }
}

TEST(ProjLogFld, TimeWithoutDateAndTheDragFlag) {
  LogFixture fx(IMFldType_ProjLog);
  static_cast<cProjLogFld *>(fx.mLog)->mUnits = DurUnit_Days;
  RowSet row(fx.mDB, fx.mSub);
  row.Put(ProjLog_FinishTime, "10:00");
  EXPECT_EQ(row.At(ProjLog_FinishDate).mDay, Date_Get_Today());
  RowSet drag(fx.mDB, fx.mSub);
  drag.Put_Date(ProjLog_StartDate, fx.mMon);
  drag.Put(ProjLog_Duration, "2");
  EXPECT_EQ(drag.At(ProjLog_FinishDate).mDay, fx.mMon + 1);
  // a changed start with the flag recomputes the duration instead of moving the finish
  cStr day;
  drag.mSet->LRBf_Put_Date(fx.mSub, ProjLog_StartDate, fx.mMon - 1);
  IMDB_VDate_SubFld_LRBf(fx.mDB, fx.mSub, ProjLog_StartDate, drag.mSet, true);
  EXPECT_EQ(drag.At(ProjLog_FinishDate).mDay, fx.mMon + 1);
  EXPECT_NEAR(drag.Num(ProjLog_Duration), 3, 1e-9);
}

// Durations go to minutes and back without losing one: a typed duration
// ends where its minutes say, and a finish whose duration was computed
// stays where it was when the current date moves.
TEST(ProjLogFld, DurationsKeepTheirMinutes) {
  struct Case {
    int16_t mUnit;
    const char *mDur;    // typed; null: the finish below is typed instead
    int16_t mFinish;     // minutes after the start, on the start's day
  } cases[] = {{DurUnit_Hours, "2.05", 123}, {DurUnit_Days, "0.35", 504}, {DurUnit_Hours, nullptr, 123},
               {DurUnit_Days, nullptr, 504}};
  for (const Case &c : cases) {
    SCOPED_TRACE(testing::Message() << "unit " << c.mUnit << (c.mDur ? " typed " : " finish ") << c.mFinish);
    LogFixture fx(IMFldType_ProjLog);
    cProjLogFld *log = static_cast<cProjLogFld *>(fx.mLog);
    log->mUnits = c.mUnit;
    {
      RowSet row(fx.mDB, fx.mSub, 0, fx.mOwner);
      row.Put_Date(ProjLog_StartDate, fx.mMon);   // at 0:00
      if (c.mDur) {
        row.Put(ProjLog_Duration, c.mDur);
      } else {
        row.mSet->LRBf_Put_DateTime(fx.mSub, ProjLog_FinishDate, ProjLog_FinishTime, fx.mMon, c.mFinish);
        IMDB_VDate_SubFld_LRBf(fx.mDB, fx.mSub, ProjLog_FinishTime, row.mSet, false);
      }
      EXPECT_EQ(row.At(ProjLog_FinishDate).mMins, c.mFinish);
      ASSERT_TRUE(row.Save());
    }
    log->ProjLogFld_Recalc_All(2);   // as a new current date does
    EXPECT_EQ(fx.mDB->DB_Get_FldVal_Short(fx.mSub, fx.mSub, ProjLog_FinishTime, 1), c.mFinish);
  }
}

// A finish typed on a day without working time, in working units, is a
// finish all the same: the row keeps its time and its duration.
TEST(ProjLogFld, FinishOnADayOff) {
  LogFixture fx(IMFldType_ProjLog);
  static_cast<cProjLogFld *>(fx.mLog)->mUnits = DurUnit_WorkDays;
  RowSet row(fx.mDB, fx.mSub);
  row.Put_Date(ProjLog_StartDate, fx.mMon);
  row.Put_Date(ProjLog_FinishDate, fx.mMon + 5);   // Saturday
  DateTime finish = row.At(ProjLog_FinishDate);
  EXPECT_EQ(finish.mDay, fx.mMon + 5);
  EXPECT_FALSE(DateTime_Is_Nil(finish)) << "the finish time stays empty";
  EXPECT_NEAR(row.Num(ProjLog_Duration), 5, 1e-9) << "Monday 8:00 to the end of Friday";
}

TEST(ProjLogFld, RecalcAllByMode) {
  LogFixture fx(IMFldType_ProjLog);
  cProjLogFld *log = static_cast<cProjLogFld *>(fx.mLog);
  log->mUnits = DurUnit_Days;
  {
    RowSet row(fx.mDB, fx.mSub, 0, fx.mOwner);
    row.Put_Date(ProjLog_StartDate, fx.mMon + 4);
    row.Put(ProjLog_Duration, "2");
    ASSERT_TRUE(row.Save());
  }
  uint16_t rec = 1;
  EXPECT_EQ(fx.mDB->DB_Get_FldVal_Long(fx.mSub, fx.mSub, ProjLog_FinishDate, rec), fx.mMon + 5);
  log->mUnits = DurUnit_WorkDays;
  log->ProjLogFld_Recalc_All(2);   // the finish follows the calendar: Friday + 2 work days
  EXPECT_EQ(fx.mDB->DB_Get_FldVal_Long(fx.mSub, fx.mSub, ProjLog_FinishDate, rec), fx.mMon + 7);
  log->ProjLogFld_Recalc_All(3);
  EXPECT_NEAR(fx.mDB->DB_Get_FldVal_Double(fx.mSub, fx.mSub, ProjLog_Duration, rec), 2, 1e-9);
  log->ProjLogFld_Recalc_All(1);
  EXPECT_EQ(fx.mDB->DB_Get_FldVal_Long(fx.mSub, fx.mSub, ProjLog_StartDate, rec), fx.mMon + 4);
}

// A new current date moves the outstanding submittals' durations; a new
// work calendar moves the project logs' finishes.
TEST(IMFld, NewCurrentDateOrCalendarRecomputesTheLogs) {
  LogFixture fx(IMFldType_SubLog);
  static_cast<cSubLogFld *>(fx.mLog)->mUnits = DurUnit_Days;
  cStr name("Plan");
  cProjLogFld *plan = static_cast<cProjLogFld *>(IMDB_Add_Special_Fld(fx.mDB, 1, IMFldType_ProjLog, &name));
  {
    RowSet row(fx.mDB, fx.mSub, 0, fx.mOwner);
    row.Put_Date(SubLog_Submitted, fx.mMon);
    ASSERT_TRUE(row.Save());
    RowSet task(fx.mDB, plan->mChildFileID, 0, fx.mOwner);
    task.Put_Date(ProjLog_StartDate, fx.mMon);
    task.Put(ProjLog_Duration, "5");
    ASSERT_TRUE(task.Save());
  }
  uint16_t sub = fx.mSub, tasks = plan->mChildFileID;
  EXPECT_NEAR(fx.mDB->DB_Get_FldVal_Double(sub, sub, SubLog_Duration, 1), 3.25, 1e-9);
  EXPECT_EQ(fx.mDB->DB_Get_FldVal_Long(tasks, tasks, ProjLog_FinishDate, 1), fx.mMon + 4) << "Monday + 5 work days";
  fx.mDB->mCurDay += 7;
  WrkDay off = {};
  for (WrkIntv &iv : off.mIntv) iv = WrkIntv{NilShort, NilShort};
  ASSERT_TRUE(fx.mDB->mCal->WrkCal_Set_TypDay(6, off, true));   // Fridays off
  EXPECT_TRUE(IMDB_Recalc_SpecialFlds(fx.mDB));
  EXPECT_NEAR(fx.mDB->DB_Get_FldVal_Double(sub, sub, SubLog_Duration, 1), 10.25, 1e-9);
  EXPECT_EQ(fx.mDB->DB_Get_FldVal_Long(tasks, tasks, ProjLog_FinishDate, 1), fx.mMon + 7) << "the next Monday";
  cTestIMDB *none = Test_IMDB();
  EXPECT_FALSE(IMDB_Recalc_SpecialFlds(none));
  Disp_Obj(none);
}

// A document whose log names a file that is not its subfile (its own file,
// or a file of other fields) has nothing recomputed.
TEST(IMFld, LogsOverFilesThatAreNotTheirsChangeNothing) {
  LogFixture fx(IMFldType_SubLog);
  cStr name("Plan");
  cProjLogFld *plan = static_cast<cProjLogFld *>(IMDB_Add_Special_Fld(fx.mDB, 1, IMFldType_ProjLog, &name));
  Add_Fld(fx.mDB, 1, FldType_Text, "Title");
  uint16_t rec = New_Rec(fx.mDB, 1);
  Put_Text(fx.mDB, 1, 3, rec, "keep");
  Snapshot before = Snapshot_Of(fx.mDB);
  for (uint16_t wrong : {uint16_t(1), plan->mChildFileID}) {
    fx.mLog->mChildFileID = wrong;
    static_cast<cSubLogFld *>(fx.mLog)->SubLogFld_Recalc_All(3);
    RowSet row(fx.mDB, wrong, rec);
    static_cast<cSubLogFld *>(fx.mLog)->SubLogFld_VDate_LRBf(row.mSet, SubLog_Submitted, false);
    EXPECT_FALSE(row.mSet->LRBf_Is_Changed());
  }
  plan->mChildFileID = 1;
  plan->ProjLogFld_Recalc_All(2);
  EXPECT_EQ(Snapshot_Of(fx.mDB), before);
}

// ---- the contact's full address ------------------------------------------------------------------

TEST(ContactFld, FullAddressAssembly) {
  struct Case {
    std::vector<std::pair<uint16_t, const char *>> mValues;
    std::vector<std::pair<uint16_t, bool>> mIncl;
    const char *mWant;   // "|" stands for CR
  } cases[] = {
      {{{Contact_Title, "Ms."}, {Contact_First, "Ada"}, {Contact_Last, "Byron"}, {Contact_Company, "Forge Ltd"},
        {Contact_Addr1, "1 Pier Rd"}, {Contact_City, "Leeds"}, {Contact_State, "WY"}, {Contact_Zip, "82001"},
        {Contact_Country, "USA"}},
       {},
       "Ms. Ada Byron|Forge Ltd|1 Pier Rd|Leeds, WY  82001|USA"},
      {{{Contact_City, "Leeds"}, {Contact_Zip, "82001"}}, {}, "Leeds  82001"},
      {{{Contact_State, "WY"}}, {}, "WY"},
      {{{Contact_Country, "USA"}}, {}, "USA"},
      {{{Contact_First, "Ada"}, {Contact_Country, "USA"}}, {}, "Ada|USA"},
      {{{Contact_First, "Ada"}, {Contact_WorkPhone, "555"}}, {}, "Ada"},
      {{{Contact_First, "Ada"}, {Contact_WorkPhone, "555"}}, {{Contact_WorkPhone, true}}, "Ada|Work Phone: 555"},
      {{{Contact_First, "Ada"}, {Contact_Last, "Byron"}}, {{Contact_Last, false}}, "Ada"},
      {{{Contact_JobTitle, "Eng"}, {Contact_Company, "Forge"}}, {}, "Eng|Forge"},
      // a long address whose end changes
      {{{Contact_Addr1, "A123456789B123456789C123456789D123456789E123456789F123456789G123456789H123456789"
                        "I123456789J123456789K123456789L123456789M123456789N123456789O123456789P123456789"
                        "Q123456789R123456789S123456789T123456789U123456789V123456789W123456789X123456789"
                        "Y123456789Z123456789"},
        {Contact_City, "Leeds"}, {Contact_City, "Yorks"}},
       {},
       "A123456789B123456789C123456789D123456789E123456789F123456789G123456789H123456789"
       "I123456789J123456789K123456789L123456789M123456789N123456789O123456789P123456789"
       "Q123456789R123456789S123456789T123456789U123456789V123456789W123456789X123456789"
       "Y123456789Z123456789|Yorks"},
  };
  for (const Case &c : cases) {
    cTestIMDB *db = Test_IMDB();
    cStr name("People");
    cContactFld *contact = static_cast<cContactFld *>(IMDB_Add_Special_Fld(db, 1, IMFldType_Contact, &name));
    cFullAddrFld *addr = static_cast<cFullAddrFld *>(db->DB_Get_Fld(contact->mChildFileID, Contact_FullAddr));
    for (auto &i : c.mIncl) addr->FullAddrFld_Set_Included(i.first, i.second);
    std::string got;
    {
      RowSet row(db, contact->mChildFileID);
      for (auto &v : c.mValues) row.Put(v.first, v.second);
      got = row.Get(Contact_FullAddr);
    }
    for (char &ch : got)
      if (ch == 13) ch = '|';
    EXPECT_EQ(got, c.mWant);
    Disp_Obj(db);
  }
}

TEST(ContactFld, RecalcAllRebuildsEveryRow) {
  cTestIMDB *db = Test_IMDB();
  cStr name("People");
  cContactFld *contact = static_cast<cContactFld *>(IMDB_Add_Special_Fld(db, 1, IMFldType_Contact, &name));
  uint16_t sub = contact->mChildFileID;
  const char *firsts[] = {"Ada", "Bo", "Cy"};
  uint16_t owner = New_Rec(db, 1);
  for (const char *f : firsts) {
    uint16_t r = New_Rec(db, sub);
    Put_Text(db, sub, Contact_First, r, f);
    Put_Text(db, sub, Contact_WorkPhone, r, "555");
    if (f[0] != 'C') Put_Link(db, sub, Contact_MainLink, r, owner);   // the last row lacks its owner
    contact->OneToManyFld_Set_RecID(owner, 0, r);
  }
  cFullAddrFld *addr = static_cast<cFullAddrFld *>(db->DB_Get_Fld(sub, Contact_FullAddr));
  addr->FullAddrFld_Set_Included(Contact_WorkPhone, true);
  contact->ContactFld_Recalc_All();
  EXPECT_EQ(Get_Text(db, sub, sub, Contact_FullAddr, 2), "Bo\rWork Phone: 555");
  EXPECT_EQ(Get_Text(db, sub, sub, Contact_FullAddr, 3), "Cy\rWork Phone: 555");
  EXPECT_EQ(db->DB_Get_NumRecs(sub), 3) << "recomputing deletes no row";
  Disp_Obj(db);
}

}  // namespace

namespace {

// The factory by tag gives the kinds' classes, also for a tag stored in the
// other byte order; a tag it does not know gives a plain object.
TEST(IMFld, FactoryByTagInEitherOrder) {
  const int16_t tags[] = {IMFldTag_ListOfText, IMFldTag_ListOfNum, IMFldTag_ListOfURL, IMFldTag_SubLog,
                          IMFldTag_ProjLog,    IMFldTag_Contact,   IMFldTag_FullAddr};
  for (uint8_t swap : {0, 1}) {
    wSwap = swap;
    for (int16_t tag : tags) {
      uint16_t u = static_cast<uint16_t>(tag);
      cObj *obj = wApp->UApp_New_Obj(static_cast<int16_t>(swap ? static_cast<uint16_t>((u >> 8) | (u << 8)) : u));
      cFld *fld = dynamic_cast<cFld *>(obj);
      ASSERT_NE(fld, nullptr) << tag;
      fld->Obj_SetType();
      EXPECT_EQ(fld->mType, tag);
      EXPECT_EQ(fld->mFldType, tag == IMFldTag_FullAddr ? IMFldType_FullAddr : tag - 200);
      EXPECT_EQ(fld->mFldType == IMFldType_FullAddr, dynamic_cast<cTextFld *>(fld) && !dynamic_cast<cOneToManyFld *>(fld));
      Obj_Free_Storage(obj);
    }
    cObj *plain = wApp->UApp_New_Obj(static_cast<int16_t>(swap ? 0x0F27 : 9999));
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(dynamic_cast<cFld *>(plain), nullptr);
    Obj_Free_Storage(plain);
  }
  wSwap = 0;
}

}  // namespace

namespace {

// A failed allocation while a kind is read ends in no field, never in a
// field with parts missing.
TEST(IMFld, FailedAllocationsWhileReading) {
  int failures = 0;
  for (const KindCase &c : kKindCases) {
    Bytes b = Kind_Bytes(c, false);
    for (long nth = 1; nth <= 40; ++nth) {
      Os_Fault_Set(Os_Fault_Alloc, nth);
      cMemRWBf *buf = MemRWBf_Make_Reader(b.data(), static_cast<int32_t>(b.size()));
      cObj *obj = buf ? buf->RWBf_Get_New_Obj() : nullptr;
      Os_Fault_Clear();
      Disp_Obj(buf);
      if (!obj) {
        ++failures;
        continue;
      }
      EXPECT_EQ(Stream_Of(obj), b) << c.mTag << " at " << nth;
      Disp_Obj(obj);
    }
  }
  EXPECT_GT(failures, 0);
}

}  // namespace

namespace {

// A special field that cannot be made whole (an allocation fails at any
// point) leaves the document as it was.
TEST(IMFld, FailedAllocationsWhileAddingAKind) {
  for (int16_t type : {IMFldType_ListOfNum, IMFldType_SubLog, IMFldType_Contact}) {
    int failures = 0;
    for (long nth = 1; nth <= 400; nth += (nth < 40 ? 1 : 7)) {
      cTestIMDB *db = Test_IMDB();
      Add_Fld(db, 1, FldType_Text, "Title");
      Snapshot before = Snapshot_Of(db);
      cStr name("Kind");
      Os_Fault_Set(Os_Fault_Alloc, nth);
      cIMOneToManyFld *fld = IMDB_Add_Special_Fld(db, 1, type, &name);
      Os_Fault_Clear();
      if (!fld) {
        ++failures;
        EXPECT_EQ(Snapshot_Of(db), before) << type << " at " << nth;
      } else {
        EXPECT_EQ(IMDB_Get_OneToMany_OwnerFld(db, fld->mChildFileID), fld);
        EXPECT_NE(db->DB_Get_File(fld->mChildFileID), nullptr);
      }
      Disp_Obj(db);
    }
    EXPECT_GT(failures, 0) << type;
  }
}

}  // namespace
