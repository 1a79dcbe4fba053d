// Default values: kinds, serial stepping, suiting field types and the
// stored forms, carried by the field.
#include "dfltval.h"

#include <gtest/gtest.h>

#include "datestl.h"
#include "datetime.h"
#include "fld_testkit.h"
#include "fldfix.h"
#include "fldvar.h"

namespace {

struct DfltVals : ::testing::Test {
  FldDoc mDoc;
  void SetUp() override {
    DateTime_Set_Dflts();
    NumFmt_Set_Dflt_Syms();
  }
};

cDBDflVal *Dflt(int16_t aKind, int16_t aFldType) {
  cDBDflVal *d = DBDflVal_New(new cDBDflVal);
  DBDflVal_Set_Kind(d, aKind, aFldType);
  return d;
}

TEST_F(DfltVals, SerialNumbersStepForEachNewRecord) {
  cNumberFld *f = Fld_Make<cNumberFld>("No");
  for (int32_t step : {1, 10}) {
    cDBDflVal *d = Dflt(DfltVal_Serial, FldType_Number);
    d->mStep = step;
    f->Fld_Set_DfltVal(d, true);
    std::vector<double> got;
    for (uint16_t rec = 1; rec <= 3; ++rec) {
      FldValRef ref;
      ASSERT_TRUE(f->Fld_Get_DfltVal(&ref));
      ASSERT_EQ(f->Fld_Put_Val(rec, ref), 0);
      f->Fld_Step_DfltVal();
      got.push_back(f->Fld_Get_Num(rec));
    }
    EXPECT_EQ(got, step == 1 ? (std::vector<double>{1, 2, 3}) : (std::vector<double>{1, 11, 21}));
  }
  f->mDfltVal->mNext = MaxLong - 1;
  f->Fld_Step_DfltVal();
  f->Fld_Step_DfltVal();
  EXPECT_EQ(f->mDfltVal->mNext, MaxLong);   // stops rather than wrapping
  Disp_Obj(f);
}

TEST_F(DfltVals, TextsOfEachKind) {
  cStr s;
  cDBDflVal *d = Dflt(DfltVal_Text, FldType_Text);
  cStr hello("hello");
  EXPECT_TRUE(DBDflVal_Set_Text(d, &hello));
  DBDflVal_Get_Text(d, &s);
  EXPECT_EQ(s.Str_Cmp_CStr("hello"), 0);
  DBDflVal_Set_Kind(d, DfltVal_Now, FldType_Date);
  EXPECT_FALSE(DBDflVal_Set_Text(d, &hello));
  EXPECT_EQ(d->mSubKind, DfltNow_Date);
  DBDflVal_Get_Text(d, &s);
  int32_t day = 0;
  ASSERT_TRUE(Date_From_Str(&s, &day));
  EXPECT_EQ(day, Date_Get_Today());
  DBDflVal_Set_Kind(d, DfltVal_Now, FldType_Text);
  EXPECT_EQ(d->mSubKind, DfltNow_DateTime);
  DBDflVal_Get_Text(d, &s);
  EXPECT_GT(s.Str_Find_Char(u' '), 0);
  DBDflVal_Set_Kind(d, DfltVal_None, FldType_Text);
  DBDflVal_Get_Text(d, &s);
  EXPECT_TRUE(s.Str_Is_Empty());
  Disp_Obj(d);
}

TEST_F(DfltVals, KindsSuitTheirFieldTypes) {
  cTextFld *text = Fld_Make<cTextFld>("T");
  cDateFld *date = Fld_Make<cDateFld>("D");
  cTimeFld *time = Fld_Make<cTimeFld>("M");
  cNumberFld *num = Fld_Make<cNumberFld>("N");
  cIntegerFld *integer = Fld_Make<cIntegerFld>("I");
  struct Case { cFld *f; bool k2, k3, k4; } cases[] = {
      {text, true, true, true}, {date, true, true, false}, {time, true, true, false},
      {num, true, false, true}, {integer, false, false, false},
  };
  for (const Case &c : cases) {
    EXPECT_EQ(DBDflVal_Kind_Suits(c.f, DfltVal_Text), c.k2) << c.f->mFldType;
    EXPECT_EQ(DBDflVal_Kind_Suits(c.f, DfltVal_Now), c.k3) << c.f->mFldType;
    EXPECT_EQ(DBDflVal_Kind_Suits(c.f, DfltVal_Serial), c.k4) << c.f->mFldType;
  }
  // Today and now (made for a Text field) does not suit a Date field.
  date->Fld_Set_DfltVal(Dflt(DfltVal_Now, FldType_Text), true);
  date->Fld_Check_DfltVal();
  EXPECT_FALSE(date->mDfltVal);
  text->Fld_Set_DfltVal(Dflt(DfltVal_Now, FldType_Date), true);
  text->Fld_Check_DfltVal();
  EXPECT_TRUE(text->mDfltVal);
  time->Fld_Set_DfltVal(Dflt(DfltVal_Now, FldType_Time), true);
  time->Fld_Check_DfltVal();
  EXPECT_TRUE(time->mDfltVal);
  time->mDfltVal->mEditable = 0;
  EXPECT_FALSE(time->Fld_DfltVal_Editable());
  EXPECT_TRUE(num->Fld_DfltVal_Editable());
  for (cFld *f : {static_cast<cFld *>(text), static_cast<cFld *>(date), static_cast<cFld *>(time),
                  static_cast<cFld *>(num), static_cast<cFld *>(integer)})
    Disp_Obj(f);
}

TEST_F(DfltVals, StoredWithTheFieldInBothOrders) {
  cTextFld *made = Fld_Make<cTextFld>("T");
  cDBDflVal *d = Dflt(DfltVal_Text, FldType_Text);
  cStr ab("ab");
  DBDflVal_Set_Text(d, &ab);
  d->mEditable = 0;
  made->Fld_Set_DfltVal(d, true);
  Fixture little(false), big(true);
  for (Fixture *fx : {&little, &big}) {
    fx->U32(2).U16(104).U32(3);
    Fx_Str(*fx, "T").U16(0).U32(0).U8(1).U8(1).U8(0).U8(0).U32(0).U32(1);
    fx->U32(2).U16(0).U32(2).U16(2);
    Fx_Str(*fx, "ab").U8(0);
    fx->U32(16).U16(0).U16(0).U32(0).U32(1).U32(1).U32(4).U32(0).U32(0).U32(1);
  }
  EXPECT_EQ(Stream_Of(made), little.mB);
  for (Fixture *fx : {&little, &big}) {
    FldDoc doc(fx->mBig);
    ErrCd err = 0;
    cFld *back = Fld_Read(fx->mB, &err);
    ASSERT_TRUE(back) << err;
    ASSERT_TRUE(back->mDfltVal);
    cStr s;
    EXPECT_TRUE(back->Fld_Get_DfltText(&s));
    EXPECT_EQ(s.Str_Cmp_CStr("ab"), 0);
    EXPECT_FALSE(back->Fld_DfltVal_Editable());
    for (size_t n = 0; n < fx->mB.size(); ++n) {
      cFld *cut = Fld_Read(Bytes(fx->mB.begin(), fx->mB.begin() + n), &err);
      EXPECT_FALSE(cut) << n;
      Disp_Obj(cut);
    }
    Disp_Obj(back);
  }
  Disp_Obj(made);
}

TEST_F(DfltVals, VersionOneTextsAndUnknownKinds) {
  for (bool bigOrder : {false, true}) {
    FldDoc doc(bigOrder);
    Fixture fx(bigOrder);
    fx.U32(2).U16(0).U32(1).U16(2).U32(4).Raw({'x', 'y', 'z', 0}).U8(1);
    cMemRWBf *buf = Reader_Of(fx.mB);
    cDBDflVal *d = static_cast<cDBDflVal *>(buf->RWBf_Get_Obj(new cDBDflVal));
    Disp_Obj(buf);
    ASSERT_TRUE(d);
    EXPECT_EQ(d->mText.Str_Cmp_CStr("xyz"), 0);
    Disp_Obj(d);
    Fixture bad(bigOrder);
    bad.U32(2).U16(0).U32(2).U16(9).U8(1);
    buf = Reader_Of(bad.mB);
    EXPECT_FALSE(buf->RWBf_Get_Obj(new cDBDflVal));
    Disp_Obj(buf);
  }
}

TEST_F(DfltVals, ACopyIsIndependent) {
  cDBDflVal *d = Dflt(DfltVal_Serial, FldType_Number);
  d->mNext = 40;
  d->mStep = 2;
  cDBDflVal *c = DBDflVal_Copy(d, new cDBDflVal);
  ASSERT_TRUE(c);
  DBDflVal_Step(d);
  EXPECT_EQ(c->mNext, 40);
  EXPECT_EQ(c->mStep, 2);
  EXPECT_EQ(d->mNext, 42);
  Disp_Obj(c);
  Disp_Obj(d);
}

}  // namespace
