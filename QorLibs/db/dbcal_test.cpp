// The work calendar in a database: the base database has none; a
// database of the application's kind owns one, answers it through
// DB_Get_WrkCal and appends it to its stream, so a holiday set in it
// survives the document and counts in the durations.
#include <gtest/gtest.h>

#include "db_testkit.h"
#include "wrkcal.h"

namespace {

constexpr int16_t kCalDBTag = 1000;

class cCalDB : public cDB {
 public:
  cWrkCal *mCal = nullptr;
  void Obj_SetType() override { mType = kCalDBTag; }
  void Obj_Init() override {
    cDB::Obj_Init();
    if (!mErr && !(mCal = WrkCal_New(new cWrkCal))) mErr = ErrStream;
  }
  void Obj_Dispose() override {
    Disp_Obj(mCal);
    mCal = nullptr;
    cDB::Obj_Dispose();
  }
  cWrkCal *DB_Get_WrkCal() override { return mCal; }
  ErrCd Obj_PutFlds_RWBf(cRWBf *aBuf) override {
    ErrCd err = cDB::Obj_PutFlds_RWBf(aBuf);
    return mErr = err ? err : Put_Obj(mCal, aBuf);
  }
  ErrCd Obj_GetFlds_RWBf(cRWBf *aBuf) override {
    ErrCd err = cDB::Obj_GetFlds_RWBf(aBuf);
    if (err) return err;
    mCal = static_cast<cWrkCal *>(aBuf->RWBf_Get_Obj(new cWrkCal));
    return mErr = mCal ? 0 : (aBuf->mErr ? aBuf->mErr : ErrStream);
  }
};

// The application's own database class, registered for its tag as the
// application registers its classes; the framework's comes back at the end.
struct CalDBMaker {
  CalDBMaker() { Obj_Register_Maker(kCalDBTag, Obj_Maker<cCalDB>); }
  ~CalDBMaker() { Obj_Register_Maker(kCalDBTag, nullptr); }
};

TEST(DBWrkCal, TheDatabaseOfTheApplicationOwnsItsCalendar) {
  DocState doc;
  CalDBMaker maker;
  cDB *plain = DB_Init_New(new cDB, nullptr, nullptr);
  EXPECT_EQ(plain->DB_Get_WrkCal(), nullptr);
  Disp_Obj(plain);

  cDB *db = DB_Init_New(new cCalDB, nullptr, nullptr);
  ASSERT_NE(db->DB_Get_WrkCal(), nullptr);
  // Monday 7 January 1980 (day 7) 9:00 to the next Monday 9:00: five days
  // of 480 minutes; a holiday on the Wednesday takes one away.
  int32_t mins = 0;
  db->DB_Get_WrkCal()->WrkCal_Get_Duration(7, 540, 14, 540, &mins);
  EXPECT_EQ(mins, 2400);
  WrkDay holiday = db->DB_Get_WrkCal()->WrkCal_Get_Day(6);   // a Sunday: no work
  EXPECT_TRUE(db->DB_Get_WrkCal()->WrkCal_Set_Day(9, holiday));

  ErrCd err = -9;
  cDB *back = DB_Of_Doc(Doc_Of(db), &err);
  ASSERT_EQ(err, 0);
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(back->mType, kCalDBTag);
  ASSERT_NE(back->DB_Get_WrkCal(), nullptr);
  back->DB_Get_WrkCal()->WrkCal_Get_Duration(7, 540, 14, 540, &mins);
  EXPECT_EQ(mins, 1920);
  Disp_Obj(back);
  Disp_Obj(db);
}

}  // namespace
