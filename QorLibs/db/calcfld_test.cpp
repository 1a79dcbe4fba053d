// Calculated fields: Duration, DayOfWeek, FileDate and FileTime against a
// database with its own units, calendar, week and date; stored results of
// every result type; a failed evaluation stores the blank value; the
// field's stream pinned by golden bytes in both byte orders and in the form
// of documents older than the version word.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>

#include "datestl.h"
#include "db_testkit.h"
#include "dbcalcmgr.h"
#include "wrkcal.h"

namespace {

// The bytes a field holds for a record, empty when it holds none.
std::string Stored_Bytes(cFld *aFld, uint16_t aRecID) {
  FldValRef ref = aFld->Fld_Get_Val(aRecID, false);
  const char *p = reinterpret_cast<const char *>(FldValRef_Get_Ptr(ref));
  return p && ref.mLen > 0 ? std::string(p, static_cast<size_t>(ref.mLen)) : std::string();
}

class cProjDB : public cDB {
 public:
  int16_t mUnit = DurUnit_Generic;
  int16_t mFirstDay = 1;
  cWrkCal *mCal = nullptr;
  void Obj_Dispose() override {
    Disp_Obj(mCal);
    mCal = nullptr;
    cDB::Obj_Dispose();
  }
  cWrkCal *DB_Get_WrkCal() override { return mCal; }
  int16_t DB_Get_Dflt_DurUnit() override { return mUnit; }
  int16_t DB_Get_FirstWeekDay() override { return mFirstDay; }
  void DB_Get_CurDate(int32_t *aDay, int16_t *aMins) override {
    *aDay = 4000;
    *aMins = 615;
  }
};

// One file: D1 Monday 7 January 1980, D2 the Tuesday after, T1 9:00, T2
// 10:00, E an empty date, N an empty number; one record.
enum : uint16_t { kD1 = 1, kD2, kT1, kT2, kE, kN };

cProjDB *Dates_DB() {
  NumFmt_Set_Dflt_Syms();
  DateTime_Set_Dflts();
  cProjDB *db = static_cast<cProjDB *>(DB_Init_New(new cProjDB, nullptr, nullptr));
  db->mCal = WrkCal_New(new cWrkCal);
  cStr name("Plan");
  db->DB_Add_File(0, new cDBFile, &name, true, true);
  const struct { int16_t mType; const char *mName; } flds[] = {
      {FldType_Date, "D1"}, {FldType_Date, "D2"}, {FldType_Time, "T1"},
      {FldType_Time, "T2"}, {FldType_Date, "E"},  {FldType_Number, "N"}};
  for (auto &f : flds) Add_Fld(db, 1, f.mType, f.mName);
  uint16_t rec = New_Rec(db, 1);
  int32_t d1 = 7, d2 = 8;
  int16_t t1 = 540, t2 = 600;
  db->DB_Put_FldVal(1, kD1, rec, FldValRef_Make(nullptr, 0, &d1, 4));
  db->DB_Put_FldVal(1, kD2, rec, FldValRef_Make(nullptr, 0, &d2, 4));
  db->DB_Put_FldVal(1, kT1, rec, FldValRef_Make(nullptr, 0, &t1, 2));
  db->DB_Put_FldVal(1, kT2, rec, FldValRef_Make(nullptr, 0, &t2, 2));
  return db;
}

TEST(CalcFld, DurationAgainstTheDatabase) {
  const double kNil = NilDouble;
  struct { const char *mFormula; int16_t mDfltUnit; double mWant; } cases[] = {
      {"Duration([D1], [D1], 1)", 0, 1439.0 / 60},                // the whole day, 00:00 to 23:59
      {"Duration([D1], [D2], 3)", 0, 2879.0 / 1440},
      {"Duration([D1], [T1], [D2], [T2], 1)", 0, 25},
      {"Duration([D1], [T1], [D2], [T2], 4)", 0, 540.0 / 480},    // working minutes of the calendar
      {"Duration([D1], [T1], [D2], [T2], 2)", 0, 9},
      {"Duration([D1], [D2])", 0, 0},                             // the generic unit gives 0
      {"Duration([D1], [D2])", 3, 2879.0 / 1440},
      {"Duration([D1], [D2], 8.6)", 3, 2879.0 / 1440},            // 9 is no unit: the default
      {"Duration([D1], [D2], 8.6)", 0, 0},
      {"Duration([D1], [E], 1)", 0, kNil},
      {"Duration([D1], [D2], [N])", 3, kNil},
  };
  for (auto &c : cases) {
    cProjDB *db = Dates_DB();
    db->mUnit = c.mDfltUnit;
    int16_t err = -99;
    cCalculationFld *f = Add_Calc(db, 1, "Dur", c.mFormula, &err);
    ASSERT_EQ(err, 0) << c.mFormula;
    EXPECT_EQ(f->Fld_Get_DTyp(), DTyp_Double);
    double got = db->DB_Get_FldVal_Num(1, 1, f->mFldID, 1);
    if (c.mWant == kNil) EXPECT_EQ(got, kNil) << c.mFormula;
    else EXPECT_NEAR(got, c.mWant, 1e-9) << c.mFormula;
    Disp_Obj(db);
  }
}

TEST(CalcFld, DurationArgumentErrors) {
  struct { const char *mFormula; int16_t mErr; } cases[] = {
      {"Duration([N], [D1])", cCalculation::InvalType},
      {"Duration([D1], [N])", cCalculation::InvalType},
      {"Duration([D1], [T1], [T2], [T2])", cCalculation::InvalType},
      {"Duration([D1], [D2], [D1])", cCalculation::InvalType},
      {"Duration([D1], [D2], 1, 2)", cCalculation::CloseParen},
  };
  for (auto &c : cases) {
    cProjDB *db = Dates_DB();
    int16_t err = 0;
    cCalculationFld *f = Add_Calc(db, 1, "Dur", c.mFormula, &err);
    EXPECT_EQ(err, c.mErr) << c.mFormula;
    EXPECT_EQ(f->Fld_Get_DTyp(), 0) << "a refused formula leaves the field without a result type";
    Disp_Obj(db);
  }
}

TEST(CalcFld, WeekdaysAndTheDocumentDate) {
  struct { int16_t mFirst; const char *mFormula; double mWant; } cases[] = {
      {1, "DayOfWeek([D1])", 2}, {2, "DayOfWeek([D1])", 1}, {3, "DayOfWeek([D1])", 7},
      {1, "FileDate() - [D1]", 3993}, {1, "FileTime()", 615},
  };
  for (auto &c : cases) {
    cProjDB *db = Dates_DB();
    db->mFirstDay = c.mFirst;
    int16_t err = -99;
    cCalculationFld *f = Add_Calc(db, 1, "X", c.mFormula, &err);
    ASSERT_EQ(err, 0) << c.mFormula;
    EXPECT_EQ(db->DB_Get_FldVal_Num(1, 1, f->mFldID, 1), c.mWant) << c.mFormula;
    Disp_Obj(db);
  }
}

// What each result type stores, and the text it shows.
TEST(CalcFld, StoredResultsOfEveryType) {
  std::string longText(300, 'x');
  // the description names the result: Number, Date, Time, else Text
  struct { std::string mFormula; int16_t mType; int32_t mBytes; const char *mText, *mDesc; } cases[] = {
      {"[D1] + 1", DTyp_Date, 4, nullptr, "Date"},
      {"[T2] - 30", DTyp_Time, 2, nullptr, "Time"},
      {"[D2] > [D1]", DTyp_Bool, 2, "True", "Text"},
      {"Duration([D1], [D2], 1) * 2", DTyp_Double, 8, "95.97", "Number"},
      {"\"ab\" + \"cd\"", DTyp_Text, 8, "abcd", "Text"},
      {"\"" + longText + "\" + \"y\"", DTyp_Text, 510, nullptr, "Text"},   // cut to 255 characters
  };
  for (auto &c : cases) {
    cProjDB *db = Dates_DB();
    int16_t err = -99;
    cCalculationFld *f = Add_Calc(db, 1, "R", c.mFormula.c_str(), &err);
    ASSERT_EQ(err, 0) << c.mFormula;
    EXPECT_EQ(f->Fld_Get_DTyp(), c.mType) << c.mFormula;
    FldValRef ref = f->Fld_Get_Val(1, false);
    EXPECT_EQ(ref.mLen, c.mBytes) << c.mFormula;
    if (c.mText) EXPECT_EQ(Get_Text(db, 1, 1, f->mFldID, 1), c.mText) << c.mFormula;
    cStr desc;
    f->Fld_Get_TypeDesc(&desc, true, true);
    char buf[128];
    desc.Str_To_ANSI(buf, sizeof buf);
    EXPECT_EQ(std::string(buf), std::string("Type: Calculation, Returns: ") + c.mDesc + ", [R]") << c.mFormula;
    Disp_Obj(db);
  }
}

// A formula whose field has gone without the manager being told cannot be
// evaluated: the record gets the blank value, not the old one.
TEST(CalcFld, FailedEvaluationStoresTheBlankValue) {
  cProjDB *db = Dates_DB();
  cCalculationFld *f = Add_Calc(db, 1, "Next", "[D1] + 1");
  ASSERT_EQ(db->DB_Get_FldVal_Long(1, 1, f->mFldID, 1), 8);
  db->DB_Delete_Fld(1, kD1, false, 0);
  EXPECT_TRUE(f->CalcFld_Recalc_Rec(1));
  EXPECT_EQ(f->Fld_Get_Val(1, false).mLen, 0);
  EXPECT_EQ(Get_Text(db, 1, 1, f->mFldID, 1), "");
  Disp_Obj(db);
}

// A whole-column pass looks the fields of its formula up once: the next
// pass, after the formula was changed to other fields or types, or after
// a field it names was deleted behind its back, looks them up again.
TEST(CalcFld, EachColumnPassLooksItsFieldsUpAgain) {
  cProjDB *db = Dates_DB();
  New_Rec(db, 1);   // record 2: every field empty
  cCalculationFld *f = Add_Calc(db, 1, "R", "[D1] + 1");
  ASSERT_NE(f, nullptr);
  const struct {
    const char *mFormula;   // null: field D2 deleted, the formula unchanged
    int16_t mType;
    int32_t mBytes;
    double mRec1, mRec2;
  } steps[] = {
      {"[D1] + 1", DTyp_Date, 4, 8, NilDouble},
      {"[D2] + 1", DTyp_Date, 4, 9, NilDouble},     // the same tokens, another field
      {"[T1] + 1", DTyp_Time, 2, 541, NilDouble},   // another type
      {"[N] + 1", DTyp_Double, 8, 1, 1},            // a blank number adds as 0
      {"[D2] + 1", DTyp_Date, 4, 9, NilDouble},
      {nullptr, DTyp_Date, 0, NilDouble, NilDouble},
  };
  for (const auto &s : steps) {
    SCOPED_TRACE(s.mFormula ? s.mFormula : "D2 deleted");
    if (s.mFormula) {
      cStr text(s.mFormula);
      ASSERT_EQ(f->CalcFld_Check_Formula(&text), 0);
    } else {
      db->DB_Delete_Fld(1, kD2, false, 0);
    }
    f->CalcFld_Recalc_All();
    EXPECT_EQ(f->Fld_Get_DTyp(), s.mType);
    EXPECT_EQ(f->Fld_Get_Val(1, false).mLen, s.mBytes);
    EXPECT_EQ(db->DB_Get_FldVal_Num(1, 1, f->mFldID, 1), s.mRec1);
    EXPECT_EQ(db->DB_Get_FldVal_Num(1, 1, f->mFldID, 2), s.mRec2);
  }
  Disp_Obj(db);
}

// A column recalculated in one pass holds, record for record, the bytes
// each record recalculated alone gets: fields of every stored kind, empty
// and at their ends, a calculated field read by another, formulas run from
// a plan and formulas walked token by token, the document's date. A pass
// evaluates a record again only when its values differ from the record's
// before it, so neighbours differ in one way each: the same values, a text
// longer or changed in its last character, a number's sign bit alone, a
// byte past the first, text beside none, a freed record between, values
// again after a run of empty records.
TEST(CalcFld, AColumnPassStoresWhatEachRecordAloneStores) {
  NumFmt_Set_Dflt_Syms();
  DateTime_Set_Dflts();
  cDB *db = DB_Init_New(new cProjDB, nullptr, nullptr);
  cStr name("Costs");
  db->DB_Add_File(0, new cDBFile, &name, true, true);
  enum : uint16_t { kI = 1, kL, kNum, kDay, kTm, kS };
  const struct { int16_t mType; const char *mName; } flds[] = {
      {FldType_Integer, "I"}, {FldType_Long, "L"}, {FldType_Number, "N"},
      {FldType_Date, "D"},    {FldType_Time, "T"}, {FldType_Text, "S"}};
  for (auto &f : flds) Add_Fld(db, 1, f.mType, f.mName);
  struct Vals { int16_t mI; int32_t mL; double mN; int32_t mD; int16_t mT; const char *mS; };
  const Vals plain = {3, 40, 2.5, 7305, 600, "ab"}, ends = {-32767, 2147483647, -1e300, 1, 1439, "z"};
  const struct { uint16_t mRec; Vals mVals; } rows[] = {
      {1, plain}, {4, ends}, {5, ends},                 // 2 none, 3 freed; 5 as 4
      {6, {3, 40, 2.5, 7305, 600, "abc"}},              // a longer text
      {7, {3, 40, 2.5, 7305, 600, "abd"}},              // its last character
      {8, {3, 40, -2.5, 7305, 600, "abd"}},             // the sign bit
      {9, {3, 40 + 256, -2.5, 7305, 600, "abd"}},       // the second byte
      {10, {3, 40 + 256, -2.5, 7305, 600, nullptr}},    // no text
      {11, {3, 40 + 256, -2.5, 7305, 600, nullptr}},
      {16, plain},                                      // after 12 to 15, empty
  };
  for (int r = 0; r < 16; ++r) New_Rec(db, 1);
  db->DB_Get_File(1)->DBFile_Free_RecID(3);
  for (auto &row : rows) {
    const Vals &v = row.mVals;
    db->DB_Put_FldVal(1, kI, row.mRec, FldValRef_Make(nullptr, 0, &v.mI, 2));
    db->DB_Put_FldVal(1, kL, row.mRec, FldValRef_Make(nullptr, 0, &v.mL, 4));
    db->DB_Put_FldVal(1, kNum, row.mRec, FldValRef_Make(nullptr, 0, &v.mN, 8));
    db->DB_Put_FldVal(1, kDay, row.mRec, FldValRef_Make(nullptr, 0, &v.mD, 4));
    db->DB_Put_FldVal(1, kTm, row.mRec, FldValRef_Make(nullptr, 0, &v.mT, 2));
    if (v.mS) Put_Text(db, 1, kS, row.mRec, v.mS);
  }
  cCalculationFld *q = Add_Calc(db, 1, "Q", "[N] * 2");
  cCalculationFld *f = Add_Calc(db, 1, "R", "1");
  ASSERT_TRUE(q && f);
  const char *formulas[] = {
      "[I] + [L]", "[N] * [Q] + 1", "[D] + [I]", "[T] - 30", "-[L] / [I]", "[N] > [L] Or [I] = 3",
      "[Q] / [L]", "[S] + \"!\"", "Abs([N]) + [I]", "([I] + 1) * ([L] - 1) - [Q]", "1",
      "If(IsNull([S]), \"none\", ToUpper([S]))", "NumToText([N]) + Right([S], 1)",
      "[L] + Duration(FileDate(), [D], 3)", "DateToText(FileDate()) + [S]", "FileTime()",
  };
  for (const char *formula : formulas) {
    SCOPED_TRACE(formula);
    ASSERT_EQ(Set_Formula(db, f, formula), 0);
    f->CalcFld_Recalc_All();
    auto bytes = [&](uint16_t aRec) { return Stored_Bytes(f, aRec); };
    EXPECT_EQ(bytes(3), "") << "a freed record gets no value";
    EXPECT_NE(bytes(1), "") << "record 1 has a value";
    for (uint16_t rec = 1; rec <= 16; ++rec) {
      const std::string inPass = bytes(rec);
      if (rec != 3) f->CalcFld_Recalc_Rec(rec);
      EXPECT_EQ(inPass, bytes(rec)) << "record " << rec;
    }
  }
  Disp_Obj(db);
}

// A pass over a long column whose values differ from record to record
// for a while, then run alike, differ again and end empty: every record
// holds what it holds recalculated alone, however the pass decided which
// records to evaluate.
TEST(CalcFld, ALongColumnPassStoresWhatEachRecordAloneStores) {
  NumFmt_Set_Dflt_Syms();
  DateTime_Set_Dflts();
  cDB *db = DB_Init_New(new cProjDB, nullptr, nullptr);
  cStr name("Runs");
  db->DB_Add_File(0, new cDBFile, &name, true, true);
  Add_Fld(db, 1, FldType_Number, "N");
  Add_Fld(db, 1, FldType_Text, "S");
  // Record r's number: its own over [1, 50], one value over (50, 130], its
  // own again over (130, 150] and (200, 230], alike once more over
  // (230, 300], none over (150, 200] and past 300.
  auto number = [](int r, double *aNum) {
    if (r > 300 || (r > 150 && r <= 200)) return false;
    *aNum = r <= 50 || (r > 130 && r <= 150) || (r > 200 && r <= 230) ? r * 0.5 : r <= 130 ? 7 : 9;
    return true;
  };
  for (int r = 1; r <= 340; ++r) {
    const uint16_t rec = New_Rec(db, 1);
    double n = 0;
    if (number(r, &n)) db->DB_Put_FldVal(1, 1, rec, FldValRef_Make(nullptr, 0, &n, 8));
    if (r % 3 == 0) Put_Text(db, 1, 2, rec, r > 60 && r < 120 ? "same" : std::to_string(r).c_str());
  }
  cCalculationFld *f = Add_Calc(db, 1, "R", "1");
  ASSERT_NE(f, nullptr);
  for (const char *formula : {"[N] * 2 + 1", "NumToText([N]) + [S]", "If(IsNull([N]), \"none\", [S])", "3"}) {
    SCOPED_TRACE(formula);
    ASSERT_EQ(Set_Formula(db, f, formula), 0);
    f->CalcFld_Recalc_All();
    auto bytes = [&](uint16_t aRec) { return Stored_Bytes(f, aRec); };
    for (uint16_t rec = 1; rec <= 340; ++rec) {
      const std::string inPass = bytes(rec);
      f->CalcFld_Recalc_Rec(rec);
      EXPECT_EQ(inPass, bytes(rec)) << "record " << rec;
    }
  }
  Disp_Obj(db);
}

// A database may take its date from the clock: a pass reads it for every
// record, so that records past a change of the date get the new one, even
// where their values are all alike.
TEST(CalcFld, AColumnPassFollowsTheDateRecordByRecord) {
  class cClockDB : public cDB {
   public:
    int16_t mMins = 0;
    void DB_Get_CurDate(int32_t *aDay, int16_t *aMins) override {
      *aDay = 4000;
      *aMins = mMins;
      mMins = static_cast<int16_t>((mMins + 1) % 1440);
    }
  };
  NumFmt_Set_Dflt_Syms();
  DateTime_Set_Dflts();
  cDB *db = DB_Init_New(new cClockDB, nullptr, nullptr);
  cStr name("Times");
  db->DB_Add_File(0, new cDBFile, &name, true, true);
  Add_Fld(db, 1, FldType_Number, "N");
  // Numbers that differ over the first 60 records and are alike after.
  for (int r = 1; r <= 120; ++r) {
    const uint16_t rec = New_Rec(db, 1);
    const double n = r <= 60 ? r : 0;
    db->DB_Put_FldVal(1, 1, rec, FldValRef_Make(nullptr, 0, &n, 8));
  }
  for (const char *formula : {"FileTime()", "TimeToText(FileTime()) + NumToText([N])"}) {
    SCOPED_TRACE(formula);
    cCalculationFld *f = Add_Calc(db, 1, "R", formula);
    ASSERT_NE(f, nullptr);
    f->CalcFld_Recalc_All();
    for (uint16_t rec = 2; rec <= 120; ++rec)
      EXPECT_NE(Get_Text(db, 1, 1, f->mFldID, rec), Get_Text(db, 1, 1, f->mFldID, rec - 1)) << "record " << rec;
    db->DB_Delete_Fld(1, f->mFldID, false, 0);
  }
  Disp_Obj(db);
}

TEST(CalcFld, WholeColumnRecalculationShowsProgress) {
  static std::vector<std::string> sEvents;
  static const CalcProgress kProgress = {
      [](const cStr *aMsg, int32_t aMax) { sEvents.push_back(Text_Of(*aMsg) + " /" + std::to_string(aMax)); },
      [](int32_t aValue) { sEvents.push_back(std::to_string(aValue)); },
      []() { sEvents.push_back("end"); }};
  cProjDB *db = Dates_DB();
  New_Rec(db, 1);
  New_Rec(db, 1);
  db->DB_Get_File(1)->DBFile_Free_RecID(2);
  cCalculationFld *f = Add_Calc(db, 1, "Next", "[D1] + 1");
  sEvents.clear();
  CalcFld_Set_Progress(&kProgress);
  f->CalcFld_Recalc_All();
  CalcFld_Set_Progress(nullptr);
  EXPECT_EQ(sEvents, (std::vector<std::string>{"Recalculating \"Next\" Field ... /3", "1", "3", "end"}));
  Disp_Obj(db);
}

// ---- stream ----------------------------------------------------------------------------------

// "Twice" (FldID 2) = [Cost] * 2 with a Number result, one record holding
// 8, the default number format. aOld: a document of library version 3 (no
// field version, an 8-bit name, no version word, no format).
Bytes Calc_Fld_Bytes(bool aBig, bool aOld) {
  DocBytes d(aBig);
  auto dbl = [&](double v) {
    uint8_t b[8];
    memcpy(b, &v, 8);
    for (int i = 0; i < 8; ++i) d.U8(b[aBig ? 7 - i : i]);
  };
  if (aOld) d.Tag(FldTag_Calculation).CText("Twice").U16(2).U32(0).Raw({1, 1, 0, 0});
  else d.Fld(FldTag_Calculation, "Twice", 2);
  d.U32(16).U16(0).U16(0).U32(1).U32(1).U32(1).U32(8).U32(0).U32(8).U32(8);
  dbl(8);
  if (!aOld) d.U16(2);
  d.U8(0);
  d.Tag(0).U16(2).U32(1).WText("[Cost] * 2").U16(1).U32(1).U32(3);
  d.U16(Tok_Var).U16(0).U16(Tok_Mul).U16(0).U16(Tok_Const).U16(0);
  d.U16(1).U32(1).U32(3).U16(1).U16(1);
  dbl(2);
  d.U16(DTyp_Double).U16(1);
  if (!aOld) d.Raw({1, 0, 0, 0, 0, 0, 0, 0}).U16(2);
  return d.mB;
}

cCalculationFld *Read_Calc(const Bytes &aBytes, ErrCd *aErr) {
  cMemRWBf *buf = Reader_Of(aBytes);
  cCalculationFld *f = static_cast<cCalculationFld *>(buf->RWBf_Get_Obj(new cCalculationFld));
  *aErr = f ? 0 : (buf->mErr ? buf->mErr : -99);
  Disp_Obj(buf);
  return f;
}

TEST(CalcFld, GoldenStreamInBothOrders) {
  NumFmt_Set_Dflt_Syms();
  cDB *db = DB_Init_New(new cDB, nullptr, nullptr);
  cStr name("F");
  db->DB_Add_File(0, new cDBFile, &name, true, true);
  Add_Fld(db, 1, FldType_Number, "Cost");
  Put_Text(db, 1, 1, New_Rec(db, 1), "4");
  cCalculationFld *f = Add_Calc(db, 1, "Twice", "[Cost] * 2");
  ASSERT_EQ(Stream_Of(f), Calc_Fld_Bytes(false, false));
  Disp_Obj(db);

  for (bool old : {false, true}) {
    for (bool big : {false, true}) {
      DBDocState doc(big, old ? 3 : DB_LibVers_Now);
      ErrCd err = -9;
      cCalculationFld *back = Read_Calc(Calc_Fld_Bytes(big, old), &err);
      ASSERT_EQ(err, 0) << old << big;
      EXPECT_EQ(back->Fld_Get_DTyp(), DTyp_Double);
      EXPECT_EQ(back->mFormula->mOwner, back);
      EXPECT_EQ(back->Fld_Val_To_Num(back->Fld_Get_Val(1, false)), 8);
      uint16_t file = 0, fld = 0;
      EXPECT_TRUE(back->mFormula->CalcFormula_Get_VarFld(1, &file, &fld));
      EXPECT_EQ(file, 1);
      EXPECT_EQ(fld, 1);
      EXPECT_EQ(back->mFmt.mW[4], old ? 0 : 2) << "decimals, read only with the version word";
      if (!old) EXPECT_EQ(Stream_Of(back), Calc_Fld_Bytes(false, false));
      Disp_Obj(back);
    }
  }
  Bytes whole = Calc_Fld_Bytes(false, false);
  DBDocState doc;
  for (size_t n = 0; n < whole.size(); ++n) {
    ErrCd err = 0;
    EXPECT_EQ(Read_Calc(Bytes(whole.begin(), whole.begin() + static_cast<long>(n)), &err), nullptr) << n;
  }
}

// Every result type, with the update table, written into a document and
// read back into a database that computes the same.
TEST(CalcFld, DocumentRoundTrip) {
  cProjDB *db = Dates_DB();
  const char *formulas[] = {"[D1] + 1", "[T2] - 30", "[D2] > [D1]", "Duration([D1], [D2], 1)", "\"a\" + \"b\""};
  for (const char *text : formulas) Add_Calc(db, 1, text, text);
  Snapshot want = Snapshot_Of(db);
  Bytes doc = Doc_Of(db);
  Disp_Obj(db);
  ErrCd err = -9;
  cDB *back = DB_Of_Doc(doc, &err);
  ASSERT_EQ(err, 0);
  EXPECT_EQ(Snapshot_Of(back), want);
  EXPECT_EQ(Doc_Of(back), doc);
  DBCalcMgr *mgr = DB_Get_CalcMgr(back);
  ASSERT_NE(mgr, nullptr);
  EXPECT_EQ(mgr->mDB, back);
  ASSERT_NE(mgr->DBCalcMgr_Get_UpdtTbl(1, kD1), nullptr);
  int32_t d1 = 20;
  back->DB_Put_FldVal(1, kD1, 1, FldValRef_Make(nullptr, 0, &d1, 4));
  mgr->DBCalcMgr_Recalc_All(1, kD1, false);
  EXPECT_EQ(back->DB_Get_FldVal_Long(1, 1, 7, 1), 21);
  Disp_Obj(back);
}

}  // namespace
