// Fixed-size fields: columns, conversions, stored forms in both byte orders,
// older forms and hostile input.
#include "fldfix.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "calcfld.h"
#include "datestl.h"
#include "datetime.h"
#include "fld_testkit.h"
#include "fldlink.h"
#include "os.h"

namespace {

struct FixedFlds : ::testing::Test {
  FldDoc mDoc;
  void SetUp() override {
    DateTime_Set_Dflts();
    NumFmt_Set_Dflt_Syms();
  }
};

int16_t Line16(cFixedFld *f, int32_t aLine) {
  int16_t v = 0;
  memcpy(&v, f->mVals->VLT_Get_LinePtr(aLine), 2);
  return v;
}

TEST_F(FixedFlds, ColumnGrowsWithNilsAndTrimsTrailingNils) {
  cIntegerFld *f = Fld_Make<cIntegerFld>("Qty");
  ASSERT_TRUE(f);
  EXPECT_TRUE(f->Fld_Is_Empty());
  ASSERT_TRUE(Fld_Put_Text(f, 5, "7"));
  ASSERT_EQ(f->mVals->mNumLines, 5);
  for (int i = 1; i <= 4; ++i) EXPECT_EQ(Line16(f, i), NilShort);
  EXPECT_EQ(Line16(f, 5), 7);
  ASSERT_TRUE(Fld_Put_Text(f, 2, "1"));
  ASSERT_TRUE(Fld_Put_Text(f, 9, ""));   // nil past the end changes nothing
  EXPECT_EQ(f->mVals->mNumLines, 5);
  ASSERT_TRUE(Fld_Put_Text(f, 5, ""));   // lines 3 and 4 are nil: two lines stay
  EXPECT_EQ(f->mVals->mNumLines, 2);
  ASSERT_TRUE(Fld_Put_Text(f, 1, ""));   // a nil inside is written as nil
  EXPECT_EQ(Line16(f, 1), NilShort);
  ASSERT_TRUE(Fld_Put_Text(f, 2, ""));
  EXPECT_EQ(f->mVals->mNumLines, 0);
  EXPECT_EQ(f->Fld_Put_Val(0, f->Fld_Num_To_Val(3)), 0);
  EXPECT_EQ(f->mVals->mNumLines, 0);
  Disp_Obj(f);
}

TEST_F(FixedFlds, FetchOutsideTheColumnGivesNilOrEmpty) {
  cDateFld *f = Fld_Make<cDateFld>("Due");
  ASSERT_TRUE(Fld_Put_Text(f, 5, "1/5/98"));
  FldValRef nil = f->Fld_Get_Val(7, false);
  int32_t v = 0;
  ASSERT_EQ(nil.mLen, 4);
  memcpy(&v, FldValRef_Get_Ptr(nil), 4);
  EXPECT_EQ(v, NilLong);
  EXPECT_EQ(f->Fld_Get_Val(7, true).mLen, 0);
  EXPECT_EQ(f->Fld_Get_Val(2, true).mLen, 0);    // a nil line inside
  EXPECT_EQ(f->Fld_Get_Val(2, false).mLen, 4);
  EXPECT_EQ(f->Fld_Get_Val(0, true).mLen, 0);
  Disp_Obj(f);
}

// A value that lies in the column itself survives the column's growth.
TEST_F(FixedFlds, StoringAValueOfTheSameColumnFarAway) {
  cLongFld *f = Fld_Make<cLongFld>("Big");
  ASSERT_TRUE(Fld_Put_Text(f, 1, "123456"));
  ASSERT_EQ(f->Fld_Put_Val(5000, f->Fld_Get_Val(1, false)), 0);
  EXPECT_EQ(Fld_Text(f, 5000), "123456");
  FldValRef shortRef = FldValRef_Make(nullptr, 0, "ab", 2);
  EXPECT_EQ(f->Fld_Put_Val(3, shortRef), 0);   // shorter than a line: nil, nothing stored
  EXPECT_EQ(f->Fld_Get_Val(3, true).mLen, 0);
  cFixedFld *raw = Fld_Make<cFixedFld>("Raw");
  raw->mVals = VLT_New(new cVLT, 6);
  EXPECT_NE(raw->Fld_Put_Val(1, FldValRef_Make(nullptr, 0, "abc", 3)), 0);   // shorter than a line: refused
  EXPECT_EQ(raw->mVals->mNumLines, 0);
  EXPECT_EQ(raw->Fld_Put_Val(2, FldValRef_Make(nullptr, 0, "abcdef", 6)), 0);
  EXPECT_EQ(raw->mVals->mNumLines, 2);
  Disp_Obj(raw);
  Disp_Obj(f);
}

TEST_F(FixedFlds, NumbersBecomeWholeNumbersByRoundingOrNothing) {
  cIntegerFld *i = Fld_Make<cIntegerFld>("I");
  cLongFld *l = Fld_Make<cLongFld>("L");
  struct Case { double num; bool ok16; int16_t v16; bool ok32; int32_t v32; } cases[] = {
      {2.5, true, 3, true, 3},
      {-2.7, true, -2, true, -2},
      {32767.4, true, 32767, true, 32767},
      {32767.5, false, 0, true, 32768},
      {-32768.4, true, -32767, true, -32767},
      {-32769.6, false, 0, true, -32769},
      {1e10, false, 0, false, 0},
      {-1e10, false, 0, false, 0},
      {NAN, false, 0, false, 0},
      {INFINITY, false, 0, false, 0},
      {NilDouble, false, 0, false, 0},
      {0, true, 0, true, 0},
  };
  for (const Case &c : cases) {
    FldValRef r16 = i->Fld_Num_To_Val(c.num);
    ASSERT_EQ(r16.mLen, c.ok16 ? 2 : 0) << c.num;
    if (c.ok16) {
      EXPECT_EQ(*static_cast<const int16_t *>(r16.mPtr), c.v16) << c.num;
    }
    FldValRef r32 = l->Fld_Num_To_Val(c.num);
    ASSERT_EQ(r32.mLen, c.ok32 ? 4 : 0) << c.num;
    if (c.ok32) {
      EXPECT_EQ(*static_cast<const int32_t *>(r32.mPtr), c.v32) << c.num;
    }
  }
  Disp_Obj(i);
  Disp_Obj(l);
}

TEST_F(FixedFlds, WholeNumberTextIsRefusedWhenItHoldsNoNumber) {
  cIntegerFld *i = Fld_Make<cIntegerFld>("I");
  cLongFld *l = Fld_Make<cLongFld>("L");
  struct Case { const char *text; bool ok16; const char *shown16; bool ok32; const char *shown32; } cases[] = {
      {"12abc", true, "12", true, "12"},
      {"abc", false, "", false, ""},
      {"", true, "", true, ""},
      {"  -5", true, "-5", true, "-5"},
      {"+7", true, "7", true, "7"},
      {"-", false, "", false, ""},
      {"32768", false, "", true, "32768"},
      {"-32768", true, "-32768", true, "-32768"},
      // The stored forms of the empty value are no numbers one can type in.
      {"-32767", false, "", true, "-32767"},
      {"-2147483647", false, "", false, ""},
      {"-2147483648", false, "", true, "-2147483648"},
      {"3000000000", false, "", false, ""},
      {"99999999999999999999999999", false, "", false, ""},
  };
  for (const Case &c : cases) {
    ASSERT_TRUE(Fld_Put_Text(i, 1, ""));
    ASSERT_TRUE(Fld_Put_Text(l, 1, ""));
    EXPECT_EQ(Fld_Put_Text(i, 1, c.text), c.ok16) << c.text;
    EXPECT_EQ(Fld_Text(i, 1), c.shown16) << c.text;
    EXPECT_EQ(Fld_Put_Text(l, 1, c.text), c.ok32) << c.text;
    EXPECT_EQ(Fld_Text(l, 1), c.shown32) << c.text;
  }
  Disp_Obj(i);
  Disp_Obj(l);
}

TEST_F(FixedFlds, NumberNilsAndConversions) {
  cNumberFld *n = Fld_Make<cNumberFld>("Cost");
  struct Case { double v; bool nil; } cases[] = {{0, false}, {1e-32, true}, {5e-32, true}, {-1, false}, {1e-31, false}};
  for (const Case &c : cases) {
    double v = c.v;
    EXPECT_EQ(n->Fld_Is_Nil(FldValRef_Make(nullptr, 0, &v, 8)), c.nil) << c.v;
  }
  ASSERT_TRUE(Fld_Put_Text(n, 1, "1,234.5"));
  EXPECT_EQ(n->Fld_Get_Num(1), 1234.5);
  EXPECT_EQ(Fld_Text(n, 1), "1,234.50");
  EXPECT_FALSE(Fld_Put_Text(n, 2, "twelve"));
  EXPECT_TRUE(std::isnan(n->Fld_Get_Num(2)) || n->Fld_Get_Num(2) == NilDouble);
  ASSERT_EQ(n->Fld_Put_Val(3, n->Fld_Num_To_Val(0)), 0);
  EXPECT_EQ(Fld_Text(n, 3), "0.00");
  EXPECT_EQ(n->Fld_Num_To_Val(NilDouble).mLen, 0);
  Disp_Obj(n);
}

TEST_F(FixedFlds, DateTimeAndDurationConversions) {
  cDateFld *d = Fld_Make<cDateFld>("Due");
  ASSERT_TRUE(Fld_Put_Text(d, 1, "Jan 5, 1998"));
  EXPECT_EQ(d->Fld_Get_Num(1), Date_MDY_To_DayNum(1, 5, 1998));
  EXPECT_EQ(Fld_Text(d, 1), "1/5/98");
  FldFmt fmt = {{3, 4, 0, 0, 0}};
  EXPECT_EQ(Fld_Text(d, 1, &fmt), "Mon, Jan 05, 1998");
  EXPECT_FALSE(Fld_Put_Text(d, 2, "2/30/2000"));

  cTimeFld *t = Fld_Make<cTimeFld>("At");
  EXPECT_EQ(t->mClock, Clock_12);
  ASSERT_TRUE(Fld_Put_Text(t, 1, "3:30"));
  EXPECT_EQ(t->Fld_Get_Num(1), 930);
  FldFmt clock24 = {{2, 0, 0, 0, 0}};
  EXPECT_EQ(Fld_Text(t, 1), "3:30 PM");
  EXPECT_EQ(Fld_Text(t, 1, &clock24), "15:30 hr");
  cStr typed("15:30");
  FldValRef ref;
  EXPECT_FALSE(t->Fld_Str_To_Val(&typed, nullptr, &ref));   // 15 is no hour on the 12-hour clock
  EXPECT_TRUE(t->Fld_Str_To_Val(&typed, &clock24, &ref));

  cDurationFld *u = Fld_Make<cDurationFld>("Lag");
  cStr title;
  u->Fld_Get_ColName(nullptr, &title);
  EXPECT_EQ(title.Str_Cmp_CStr("Lag"), 0);
  FldFmt days = {{DurUnit_Days, 1, 0, 0, 0}};
  u->Fld_Set_Fmt(&days);
  u->Fld_Get_ColName(nullptr, &title);
  EXPECT_EQ(title.Str_Cmp_CStr("Lag (Days)"), 0);
  ASSERT_TRUE(Fld_Put_Text(u, 1, "2.26"));
  EXPECT_EQ(Fld_Text(u, 1), "2.3");
  Disp_Obj(d);
  Disp_Obj(t);
  Disp_Obj(u);
}

// A new Time field takes the clock kind of the time style; made before
// start-up sets the styles, it takes the 12-hour clock.
TEST_F(FixedFlds, NewTimeFieldsTakeAClockKind) {
  const TimeStl saved = wTimeStl;
  const struct {
    uint16_t mGlobal;
    int16_t mWant;
  } kRows[] = {{0, Clock_12}, {Clock_12, Clock_12}, {Clock_24, Clock_24}};
  for (const auto &r : kRows) {
    wTimeStl = TimeStl{};
    wTimeStl.mClock = r.mGlobal;
    cTimeFld *t = Fld_Make<cTimeFld>("At");
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->mClock, r.mWant) << r.mGlobal;
    Disp_Obj(t);
  }
  wTimeStl = saved;
}

TEST_F(FixedFlds, PerTypeConstants) {
  struct Case { cFld *f; int16_t type, tag, dtyp, align, kind; int32_t size; const char *layout; } cases[] = {
      {Fld_Make<cIntegerFld>("a"), 6, 108, 4, 1, 1, 2, ""},
      {Fld_Make<cLongFld>("a"), 7, 109, 3, 1, 3, 4, ""},
      {Fld_Make<cDateFld>("a"), 8, 110, 7, 0, 3, 4, "ii"},
      {Fld_Make<cTimeFld>("a"), 9, 111, 8, 0, 1, 2, "i"},
      {Fld_Make<cNumberFld>("a"), 10, 112, 2, 1, 4, 8, "!8i"},
      {Fld_Make<cDurationFld>("a"), 11, 113, 2, 1, 4, 8, "iii"},
      {Fld_Make<cLinkFld>("a"), 13, 115, 5, -1, 2, 2, ""},
  };
  for (const Case &c : cases) {
    ASSERT_TRUE(c.f);
    EXPECT_EQ(c.f->mFldType, c.type);
    EXPECT_EQ(c.f->mType, c.tag);
    EXPECT_EQ(c.f->Fld_Get_DTyp(), c.dtyp) << c.type;
    EXPECT_EQ(c.f->Fld_Get_Align(), c.align) << c.type;
    EXPECT_EQ(c.f->Fld_Get_DispKind(), c.kind) << c.type;
    EXPECT_EQ(c.f->Fld_Get_ValSize(), c.size) << c.type;
    EXPECT_STREQ(c.f->Fld_Get_FmtLayout(), c.layout) << c.type;
    Disp_Obj(c.f);
  }
}

// ---- stored forms ------------------------------------------------------------------------

struct StoreCase {
  const char *name;
  std::function<cFld *()> make;                   // the field with its values
  std::function<void(Fixture &)> golden;          // its stored bytes in one order
};

std::vector<StoreCase> Store_Cases() {
  int32_t jan5 = Date_MDY_To_DayNum(1, 5, 1998);
  return {
      {"Integer",
       [] {
         cIntegerFld *f = Fld_Make<cIntegerFld>("Qty");
         f->mFldID = 7;
         f->mReserved = 0x01020304;
         Fld_Put_Text(f, 1, "5");
         Fld_Put_Text(f, 3, "-2");
         return f;
       },
       [](Fixture &f) {
         Fx_Fld_Head(f, 108, "Qty", 7, 0x01020304, 1, 1);
         Fx_Column(f, 3, 2).U16(5).U16(0x8001).U16(0xFFFE);
       }},
      {"Long",
       [] {
         cLongFld *f = Fld_Make<cLongFld>("Big");
         f->mFldID = 2;
         f->mUserEntry = 0;
         Fld_Put_Text(f, 2, "100000");
         return f;
       },
       [](Fixture &f) {
         Fx_Fld_Head(f, 109, "Big", 2, 0, 1, 0);
         Fx_Column(f, 2, 4).U32(0x80000001).U32(100000);
       }},
      {"Date",
       [] {
         cDateFld *f = Fld_Make<cDateFld>("Due");
         f->mFldID = 3;
         FldFmt fmt = {{2, 4, 0, 0, 0}};
         f->Fld_Set_Fmt(&fmt);
         Fld_Put_Text(f, 1, "1/5/1998");
         return f;
       },
       [jan5](Fixture &f) {
         Fx_Fld_Head(f, 110, "Due", 3, 0, 1, 1);
         Fx_Column(f, 1, 4).U32(static_cast<uint32_t>(jan5));
         f.U16(2).U16(4);
       }},
      {"Time",
       [] {
         cTimeFld *f = Fld_Make<cTimeFld>("At");
         f->mFldID = 4;
         f->mClock = 2;
         Fld_Put_Text(f, 2, "15:30");
         return f;
       },
       [](Fixture &f) {
         Fx_Fld_Head(f, 111, "At", 4, 0, 1, 1);
         Fx_Column(f, 2, 2).U16(0x8001).U16(930);
         f.U16(2);
       }},
      {"Number",
       [] {
         cNumberFld *f = Fld_Make<cNumberFld>("Cost");
         f->mFldID = 5;
         f->Fld_Put_Val(1, f->Fld_Num_To_Val(1234.5));
         return f;
       },
       [](Fixture &f) {
         Fx_Fld_Head(f, 112, "Cost", 5, 0, 1, 1);
         Fx_F64(Fx_Column(f, 1, 8), 1234.5);
         f.U32(1).U16(1).U8(1).U8(0).U8(0).U8(0).U8(0).U8(0).U8(0).U16(2);
       }},
      {"Duration",
       [] {
         cDurationFld *f = Fld_Make<cDurationFld>("Lag");
         f->mFldID = 6;
         FldFmt fmt = {{3, 1, 9, 0, 0}};
         f->Fld_Set_Fmt(&fmt);
         f->Fld_Put_Val(2, f->Fld_Num_To_Val(-2.5));
         return f;
       },
       [](Fixture &f) {
         Fx_Fld_Head(f, 113, "Lag", 6, 0, 1, 1);
         Fx_F64(Fx_F64(Fx_Column(f, 2, 8), NilDouble), -2.5);
         f.U16(3).U16(1).U16(9);
       }},
      {"Link",
       [] {
         cLinkFld *f = Fld_Make<cLinkFld>("Owner");
         f->mFldID = 8;
         f->mLinkFileID = 5;
         f->mDependent = 1;
         Fld_Put_Text(f, 1, "3");
         Fld_Put_Text(f, 3, "2");
         return f;
       },
       [](Fixture &f) {
         Fx_Fld_Head(f, 115, "Owner", 8, 0, 1, 1);
         Fx_Column(f, 3, 2).U16(3).U16(0).U16(2);
         f.U16(5).U8(1).U8(0);
       }},
  };
}

TEST_F(FixedFlds, StoredFormsMatchTheirBytesInBothOrdersAndReadBack) {
  for (const StoreCase &c : Store_Cases()) {
    cFld *made = c.make();
    ASSERT_TRUE(made) << c.name;
    Fixture little(false), big(true);
    c.golden(little);
    c.golden(big);
    ErrCd err = 0;
    Bytes written = Stream_Of(made, &err);
    ASSERT_EQ(err, 0) << c.name;
    EXPECT_EQ(written, little.mB) << c.name;
    for (const Fixture *fx : {&little, &big}) {
      FldDoc doc(fx->mBig);
      cFld *back = Fld_Read(fx->mB, &err);
      ASSERT_TRUE(back) << c.name << " big " << fx->mBig << " err " << err;
      EXPECT_EQ(back->mType, made->mType);
      EXPECT_EQ(back->mFldType, made->mFldType);
      EXPECT_EQ(back->mVersion, 3u);
      EXPECT_EQ(back->mName.Str_Cmp(&made->mName), 0);
      EXPECT_EQ(back->mFldID, made->mFldID);
      EXPECT_EQ(back->mReserved, made->mReserved);
      EXPECT_EQ(back->mUserEntry, made->mUserEntry);
      for (uint16_t rec = 1; rec <= 4; ++rec) EXPECT_EQ(Fld_Text(back, rec), Fld_Text(made, rec)) << c.name << rec;
      FldFmt a, b;
      memset(&a, 0, sizeof a);
      memset(&b, 0, sizeof b);
      made->Fld_Get_Fmt(&a);
      back->Fld_Get_Fmt(&b);
      EXPECT_EQ(memcmp(&a, &b, sizeof a), 0) << c.name;
      FldDoc mine;
      EXPECT_EQ(Stream_Of(back), little.mB) << c.name;   // write, read, write: the same bytes
      Disp_Obj(back);
    }
    Disp_Obj(made);
  }
}

TEST_F(FixedFlds, EveryTruncationAndACorruptColumnFailCleanly) {
  for (const StoreCase &c : Store_Cases()) {
    for (bool bigOrder : {false, true}) {
      Fixture fx(bigOrder);
      c.golden(fx);
      FldDoc doc(bigOrder);
      for (size_t n = 0; n < fx.mB.size(); ++n) {
        ErrCd err = 0;
        cFld *f = Fld_Read(Bytes(fx.mB.begin(), fx.mB.begin() + n), &err);
        EXPECT_FALSE(f) << c.name << " at " << n;
        EXPECT_NE(err, 0);
        Disp_Obj(f);
      }
    }
  }
  // An Integer column with 4-byte lines would be read past its lines.
  Fixture bad(false);
  Fx_Fld_Head(bad, 108, "Qty", 1, 0, 1, 1);
  Fx_Column(bad, 1, 4).U32(5);
  ErrCd err = 0;
  EXPECT_FALSE(Fld_Read(bad.mB, &err));
  EXPECT_NE(err, 0);
}

// The heap refusing the n-th allocation of a read, for every n: the read
// either fails with an error and leaves nothing behind, or gives the field.
TEST_F(FixedFlds, FailedAllocationsDuringARead) {
  for (const StoreCase &c : Store_Cases()) {
    Fixture fx(true);
    c.golden(fx);
    Fixture little(false);
    c.golden(little);
    FldDoc doc(true);
    bool read = false;
    for (long nth = 1; nth < 200 && !read; ++nth) {
      cMemRWBf *buf = Reader_Of(fx.mB);
      Os_Fault_Set(Os_Fault_Alloc, nth);
      cObj *f = buf->RWBf_Get_New_Obj();
      Os_Fault_Clear();
      if (f) {
        read = true;
        FldDoc mine;
        EXPECT_EQ(Stream_Of(f), little.mB) << c.name << " " << nth;
      } else {
        EXPECT_NE(buf->mErr, 0) << c.name << " " << nth;
      }
      Disp_Obj(f);
      Disp_Obj(buf);
    }
    EXPECT_TRUE(read) << c.name;
  }
}

// A record far past the column, and the next record once the column's block
// is full, with the heap refusing the first or a later allocation of the
// growth: the value is stored whole, or it is refused and nothing changes.
TEST_F(FixedFlds, FailedGrowthStoresNothing) {
  for (bool next : {false, true}) {
    bool someRefused = false;
    for (long nth = 1; nth <= 3; ++nth) {
      SCOPED_TRACE(std::string(next ? "next record, " : "far record, ") + std::to_string(nth));
      cLongFld *f = Fld_Make<cLongFld>("L");
      ASSERT_TRUE(Fld_Put_Text(f, 2, "9"));
      while (next && int64_t{f->mVals->mNumLines + 1} * 4 <= Hdl_Size(f->mVals->mData))
        ASSERT_TRUE(Fld_Put_Text(f, static_cast<uint16_t>(f->mVals->mNumLines + 1), "9"));
      int32_t lines = f->mVals->mNumLines;
      uint16_t rec = next ? static_cast<uint16_t>(lines + 1) : 60000;
      Os_Fault_Set(Os_Fault_Alloc, nth);
      ErrCd err = f->Fld_Put_Val(rec, f->Fld_Num_To_Val(5));
      Os_Fault_Clear();
      EXPECT_EQ(Fld_Text(f, static_cast<uint16_t>(lines)), "9");
      if (err) {
        someRefused = true;
        EXPECT_EQ(f->mVals->mNumLines, lines);
      } else {
        EXPECT_EQ(f->mVals->mNumLines, rec);
        EXPECT_EQ(Fld_Text(f, rec), "5");
      }
      Disp_Obj(f);
    }
    // The next record's growth falls back to the exact size, so one refusal
    // never stops it; a far record's has no smaller size to fall back to.
    if (!next) EXPECT_TRUE(someRefused);
  }
}

TEST_F(FixedFlds, UnitTagBecomesAFixedFieldWithItsColumn) {
  for (bool bigOrder : {false, true}) {
    Fixture fx(bigOrder);
    Fx_Fld_Head(fx, 114, "Unit", 9, 0, 1, 1);
    Fx_Column(fx, 1, 4).U32(0x11223344);
    FldDoc doc(bigOrder);
    cFld *f = Fld_Read(fx.mB);
    ASSERT_TRUE(f);
    EXPECT_EQ(f->mType, FldTag_Fixed);
    EXPECT_EQ(f->mFldType, FldType_Fixed);
    EXPECT_EQ(f->Fld_Get_ValSize(), 4);
    EXPECT_EQ(f->Fld_Get_Val(1, false).mLen, 4);
    Disp_Obj(f);
  }
}

// Library versions up to 8: no Version word and an 8-bit name; a Number
// field then holds its format as eight flag bytes and the decimals.
TEST_F(FixedFlds, LibraryVersionEightForm) {
  for (bool bigOrder : {false, true}) {
    Fixture fx(bigOrder);
    fx.U32(2).U16(112).U32(5).Raw({'C', 'o', 's', 't', 0}).U16(4).U32(0).U8(1).U8(1).U8(0).U8(0).U32(0);
    Fx_F64(Fx_Column(fx, 1, 8), 7.25);
    fx.U8(0).U8(1).U8(1).U8(0).U8(0).U8(0).U8(0).U8(0).U16(3);
    FldDoc doc(bigOrder, 8);
    ErrCd err = 0;
    cNumberFld *f = static_cast<cNumberFld *>(Fld_Read(fx.mB, &err));
    ASSERT_TRUE(f) << err;
    EXPECT_EQ(f->mVersion, 0u);
    EXPECT_EQ(f->mName.Str_Cmp_CStr("Cost"), 0);
    EXPECT_EQ(f->mNumFmt.thousands, 0);
    EXPECT_EQ(f->mNumFmt.currency, 1);
    EXPECT_EQ(f->mNumFmt.percent, 1);
    EXPECT_EQ(f->mNumFmt.decimals, 3);
    EXPECT_EQ(f->Fld_Get_Num(1), 7.25);
    Disp_Obj(f);
  }
}

// Library version 2: the flat image, its column behind it.
TEST_F(FixedFlds, OldImageForm) {
  int32_t jan5 = Date_MDY_To_DayNum(1, 5, 1998);
  for (bool bigOrder : {false, true}) {
    Fixture fx(bigOrder);
    fx.U32(64).U16(110).U16(0).Raw({'D', 'u', 'e', 0});
    for (int i = 4; i < Fld_Old_Name_Size; ++i) fx.U8(0);
    fx.U32(0xDEADBEEF).U16(12).U16(8).U32(0x0A0B0C0D).U8(1).U8(0).U8(0).U8(0).U16(0);
    fx.U32(0x12345678).U16(1).U16(5);
    Fx_Column(fx, 2, 4).U32(0x80000001).U32(static_cast<uint32_t>(jan5));
    FldDoc doc(bigOrder, 2);
    ErrCd err = 0;
    cDateFld *f = static_cast<cDateFld *>(Fld_Read(fx.mB, &err));
    ASSERT_TRUE(f) << err;
    EXPECT_EQ(f->mVersion, 0u);
    EXPECT_EQ(f->mName.Str_Cmp_CStr("Due"), 0);
    EXPECT_EQ(f->mFldID, 12);
    EXPECT_EQ(f->mReserved, 0x0A0B0C0Du);
    EXPECT_EQ(f->mListed, 1);
    EXPECT_EQ(f->mUserEntry, 0);
    EXPECT_EQ(f->mFile, nullptr);
    EXPECT_EQ(f->mPartMask, 1);
    EXPECT_EQ(f->mDateCode, 5);
    EXPECT_EQ(f->Fld_Get_Num(2), jan5);
    EXPECT_EQ(f->Fld_Get_Val(1, true).mLen, 0);
    Disp_Obj(f);
  }
}

// Under an old library version a record that is no whole flat image is
// refused, not read as one.
TEST_F(FixedFlds, OldDocumentsRefuseTheLaterForm) {
  for (const StoreCase &c : Store_Cases()) {
    Fixture fx(false);
    c.golden(fx);
    FldDoc doc(false, 2);
    ErrCd err = 0;
    EXPECT_FALSE(Fld_Read(fx.mB, &err)) << c.name;
    EXPECT_NE(err, 0) << c.name;
  }
}

// Under an old library version an image block too short for the field's
// members is refused, even with a whole column behind it.
TEST_F(FixedFlds, OldImageCutShortIsRefused) {
  for (int32_t len : {2, 4, Fld_Old_Members - 1}) {
    Fixture fx(false);
    fx.U32(static_cast<uint32_t>(len)).U16(110);
    for (int32_t i = 2; i < len; ++i) fx.U8(0);
    Fx_Column(fx, 1, 4).U32(0x80000001);
    FldDoc doc(false, 2);
    ErrCd err = 0;
    cFld *f = Fld_Read(fx.mB, &err);
    EXPECT_EQ(f, nullptr) << len;
    EXPECT_NE(err, 0) << len;
    Disp_Obj(f);
  }
}

// Numbers of documents before format 101 had no nil: values not above it
// become the nil double.
TEST_F(FixedFlds, OldNumberValuesBeforeFormat101) {
  Fixture fx(false);
  fx.U32(74).U16(112).U16(0).Raw({'N', 0});
  for (int i = 2; i < Fld_Old_Name_Size; ++i) fx.U8(0);
  fx.U32(0).U16(1).U16(10).U32(0).U32(0).U16(0).U32(0);
  fx.U8(1).U8(0).U8(0).U8(0).U8(0).U8(0).U8(0).U8(0).U16(2);
  for (int i = 70; i < 74; ++i) fx.U8(0);
  fx.U32(28).U16(0).U16(10).U16(0).U32(2).U16(8);   // old table: its lines inside the image
  Fx_F64(Fx_F64(fx, 0), 4.5);
  FldDoc doc(false, 2, 100);
  ErrCd err = 0;
  cFld *f = Fld_Read(fx.mB, &err);
  ASSERT_TRUE(f) << err;
  EXPECT_EQ(f->Fld_Get_Val(1, true).mLen, 0);
  EXPECT_EQ(f->Fld_Get_Num(2), 4.5);
  Disp_Obj(f);
}

TEST_F(FixedFlds, CloneKeepsOrDropsTheValues) {
  cDateFld *f = Fld_Make<cDateFld>("Due");
  f->mFldID = 4;
  FldFmt fmt = {{2, 3, 0, 0, 0}};
  f->Fld_Set_Fmt(&fmt);
  ASSERT_TRUE(Fld_Put_Text(f, 2, "1/5/98"));
  {
    FldDoc other(true, 2, 100);   // the clone does not follow the document being read
    cDateFld *keep = static_cast<cDateFld *>(Fld_Clone(f, new cDateFld, true));
    ASSERT_TRUE(keep);
    EXPECT_EQ(keep->mFldID, 4);
    EXPECT_EQ(keep->mDateCode, 3);
    EXPECT_EQ(Fld_Text(keep, 2), Fld_Text(f, 2));
    cDateFld *bare = static_cast<cDateFld *>(Fld_Clone(f, new cDateFld, false));
    ASSERT_TRUE(bare);
    EXPECT_TRUE(bare->Fld_Is_Empty());
    EXPECT_EQ(bare->mName.Str_Cmp_CStr("Due"), 0);
    EXPECT_EQ(wSwap, 1);
    Disp_Obj(keep);
    Disp_Obj(bare);
  }
  Disp_Obj(f);
}

TEST_F(FixedFlds, NamesAndDescriptions) {
  cLinkFld *l = Fld_Make<cLinkFld>("Owner");
  l->mLinkFileID = 5;
  cStr s;
  l->Fld_Get_TypeName(&s);
  EXPECT_EQ(s.Str_Cmp_CStr("Link (5)"), 0);
  l->Fld_Get_TypeDesc(&s, true, false);
  EXPECT_EQ(s.Str_Cmp_CStr("Type: Link (5), [Owner]"), 0);
  cFld *plain = Fld_Make<cFld>("X");
  plain->mFldType = 40;
  plain->Fld_Get_TypeName(&s);
  EXPECT_EQ(s.Str_Cmp_CStr("cFld"), 0);
  char buf[8];
  memset(buf, 'x', sizeof buf);
  plain->Fld_Num_To_Text(123456789.0, buf, 5);
  EXPECT_STREQ(buf, "123,");   // cut to the buffer, terminated inside it
  EXPECT_EQ(buf[5], 'x');
  Disp_Obj(l);
  Disp_Obj(plain);
}

TEST_F(FixedFlds, LinkTextAndNils) {
  cLinkFld *l = Fld_Make<cLinkFld>("Owner");
  struct Case { const char *text; bool ok; const char *shown; } cases[] = {
      {"3", true, "3"}, {"", true, ""}, {"abc", true, ""}, {"65535", true, "65535"}, {"70000", false, ""}, {"-1", false, ""},
  };
  for (const Case &c : cases) {
    ASSERT_TRUE(Fld_Put_Text(l, 1, ""));
    EXPECT_EQ(Fld_Put_Text(l, 1, c.text), c.ok) << c.text;
    EXPECT_EQ(Fld_Text(l, 1), c.shown) << c.text;
  }
  Disp_Obj(l);
}

// ---- Reverse Link -------------------------------------------------------------------------

cFld *gLinkFld;
cFld *Lookup(cFld *, uint16_t aFileID, uint16_t aFldID) { return aFileID == 3 && aFldID == 2 ? gLinkFld : nullptr; }

TEST_F(FixedFlds, ReverseLinkGathersTheLinkingRecords) {
  cLinkFld *link = Fld_Make<cLinkFld>("Task");
  for (uint16_t rec : {4, 9, 6}) ASSERT_TRUE(Fld_Put_Text(link, rec, "2"));
  ASSERT_TRUE(Fld_Put_Text(link, 5, "1"));
  gLinkFld = link;
  RevLinkFld_Set_Lookup(Lookup);
  cRevLinkFld *rev = Fld_Make<cRevLinkFld>("Tasks");
  cVLT *linkedBy = VLT_New(new cVLT, 4);
  const uint16_t line[2] = {3, 2};
  linkedBy->VLT_Insert_Line(1, line);
  rev->RevLinkFld_Set_Source(linkedBy, 3, 1);
  EXPECT_EQ(rev->mLinkFldID, 2);
  FldValRef ref = rev->Fld_Get_Val(2, false);
  EXPECT_EQ(ref.mLen, 3);
  EXPECT_EQ(Fld_Text(rev, 2), "3");
  std::vector<uint16_t> ids;
  for (int32_t i = 1; i <= rev->mWorkTbl->mNumLines; ++i) {
    uint16_t id;
    memcpy(&id, rev->mWorkTbl->VLT_Get_LinePtr(i), 2);
    ids.push_back(id);
  }
  EXPECT_EQ(ids, (std::vector<uint16_t>{4, 6, 9}));
  gLinkFld = Fld_Make<cIntegerFld>("NotALink");   // no longer of type 13
  EXPECT_EQ(Fld_Text(rev, 2), "");
  rev->RevLinkFld_Set_Source(linkedBy, 8, 1);
  EXPECT_EQ(rev->mSourceFileID, 0);
  // Stored and read back in both byte orders.
  rev->RevLinkFld_Set_Source(linkedBy, 3, 1);
  for (bool bigOrder : {false, true}) {
    Fixture fx(bigOrder);
    Fx_Fld_Head(fx, 117, "Tasks", 0, 0, 1, 1).U16(3).U16(1).U16(2);
    if (!bigOrder) {
      EXPECT_EQ(Stream_Of(rev), fx.mB);
    }
    FldDoc doc(bigOrder);
    cRevLinkFld *back = static_cast<cRevLinkFld *>(Fld_Read(fx.mB));
    ASSERT_TRUE(back);
    EXPECT_EQ(back->mSourceFileID, 3);
    EXPECT_EQ(back->mShownFldID, 1);
    EXPECT_EQ(back->mLinkFldID, 2);
    EXPECT_TRUE(back->mWorkTbl);
    EXPECT_TRUE(back->Fld_Is_Computed());
    Disp_Obj(back);
  }
  RevLinkFld_Set_Lookup(nullptr);
  Disp_Obj(gLinkFld);
  Disp_Obj(link);
  Disp_Obj(rev);
  Disp_Obj(linkedBy);
}

TEST_F(FixedFlds, CalcFieldsStoreOnlyTheirRecord) {
  cCalcFld *made = Fld_Make<cCalcFld>("Sum");
  made->mFldID = 2;
  for (bool bigOrder : {false, true}) {
    Fixture fx(bigOrder);
    Fx_Fld_Head(fx, 116, "Sum", 2, 0, 1, 1);
    if (!bigOrder) {
      EXPECT_EQ(Stream_Of(made), fx.mB);
    }
    FldDoc doc(bigOrder);
    cFld *back = Fld_Read(fx.mB);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->mFldType, FldType_Calc);
    EXPECT_TRUE(back->Fld_Is_Computed());
    EXPECT_EQ(back->Fld_Get_Val(1, false).mLen, 0);
    Disp_Obj(back);
  }
  Disp_Obj(made);
}

// Images before format 101 carry 16 more bytes at 58..73.
TEST_F(FixedFlds, OldReverseLinkImagesDropSixteenBytes) {
  for (bool bigOrder : {false, true}) {
    Fixture fx(bigOrder);
    fx.U32(82).U16(117).U16(0).Raw({'R', 0});
    for (int i = 2; i < Fld_Old_Name_Size; ++i) fx.U8(0);
    fx.U32(0).U16(6).U16(15).U32(0).U8(1).U8(1).U8(0).U8(0).U16(0);
    fx.U16(3);
    for (int i = 0; i < 16; ++i) fx.U8(0xEE);
    fx.U16(1).U16(2).U32(0xDEADBEEF);
    FldDoc doc(bigOrder, 2, 100);
    ErrCd err = 0;
    cRevLinkFld *f = static_cast<cRevLinkFld *>(Fld_Read(fx.mB, &err));
    ASSERT_TRUE(f) << err;
    EXPECT_EQ(f->mFldID, 6);
    EXPECT_EQ(f->mSourceFileID, 3);
    EXPECT_EQ(f->mShownFldID, 1);
    EXPECT_EQ(f->mLinkFldID, 2);
    EXPECT_TRUE(f->mWorkTbl);
    Disp_Obj(f);
  }
}

TEST_F(FixedFlds, FieldListsFindAndDeletePairs) {
  cFldRefTbl *t = FldRefTbl_New(new cFldRefTbl, 6, 4);
  ASSERT_TRUE(t);
  EXPECT_EQ(t->mFileID, 4);
  const uint16_t a[3] = {1, 2, 10}, b[3] = {2, 1, 10};
  t->VLT_Insert_Line(1, a);
  t->VLT_Insert_Line(2, b);
  int32_t line = 0;
  EXPECT_TRUE(FldRefTbl_Find(t, 2, 1, &line));
  EXPECT_EQ(line, 2);
  EXPECT_FALSE(FldRefTbl_Find(t, 2, 2, &line));
  EXPECT_TRUE(FldRefTbl_Delete(t, 1, 2));
  EXPECT_FALSE(FldRefTbl_Delete(t, 1, 2));
  EXPECT_EQ(t->mNumLines, 1);
  Disp_Obj(t);
  EXPECT_STREQ(DTyp_Get_Layout(DTyp_Double), "d");
  EXPECT_STREQ(DTyp_Get_Layout(DTyp_Date), "l");
  EXPECT_STREQ(DTyp_Get_Layout(DTyp_UShort), "i");
  EXPECT_STREQ(DTyp_Get_Layout(DTyp_Bool), "c");
}

}  // namespace
