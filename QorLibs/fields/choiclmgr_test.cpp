// Choice-list managers: editing, pasting, copies and the stored forms with
// the field that owns them.
#include "choiclmgr.h"

#include <gtest/gtest.h>

#include "fld_testkit.h"
#include "fldvar.h"

namespace {

std::string Item(ChoicLMgr *m, int32_t i) {
  cStr s;
  ChoicLMgr_Get_Str(m, &s, i);
  char out[256];
  s.Str_To_ANSI(out, sizeof out);
  return out;
}

ChoicLMgr *Mgr_Of(std::initializer_list<const char *> aItems) {
  ChoicLMgr *m = ChoicLMgr_New(new ChoicLMgr, 7);
  for (const char *t : aItems) {
    cStr s(t);
    ChoicLMgr_Insert_Str(m, &s, Str_End);
  }
  return m;
}

TEST(ChoiceLists, EditingThePicks) {
  ChoicLMgr *m = Mgr_Of({"red", "green"});
  ASSERT_TRUE(m);
  EXPECT_EQ(m->mChLstType, 1);
  EXPECT_EQ(m->mChLstOpts, 7);
  cStr blue("blue"), teal("teal"), green("green"), gre("gre");
  ChoicLMgr_Insert_Str(m, &blue, 1);
  ChoicLMgr_Insert_Str(m, &teal, 99);   // past the end appends
  EXPECT_EQ(ChoicLMgr_Num_Strs(m), 4);
  EXPECT_EQ(Item(m, 1), "blue");
  EXPECT_EQ(Item(m, 4), "teal");
  ChoicLMgr_Replace_Str(m, &teal, 2);
  EXPECT_EQ(Item(m, 2), "teal");
  ChoicLMgr_Delete_Str(m, 1);
  EXPECT_EQ(Item(m, 1), "teal");
  EXPECT_TRUE(ChoicLMgr_Has_Str(m, &green));
  EXPECT_FALSE(ChoicLMgr_Has_Str(m, &gre));
  EXPECT_EQ(Item(m, 9), "");
  Disp_Obj(m);
}

TEST(ChoiceLists, PastingAddsOnlyNewPicks) {
  ChoicLMgr *m = Mgr_Of({"b"});
  cStr text(u"a\tb\rc\r\n\td\t");
  ChoicLMgr_Paste_Text(m, &text);
  ASSERT_EQ(ChoicLMgr_Num_Strs(m), 4);
  EXPECT_EQ(Item(m, 2), "a");
  EXPECT_EQ(Item(m, 3), "c");
  EXPECT_EQ(Item(m, 4), "d");
  Disp_Obj(m);
}

Fixture &Fx_Mgr(Fixture &f, int16_t aType, int32_t aOpts, std::initializer_list<const char *> aItems) {
  f.U32(2).U16(0).U16(2).U16(static_cast<uint16_t>(aType)).U32(static_cast<uint32_t>(aOpts));
  f.U32(2).U16(0).U32(2).U32(static_cast<uint32_t>(aItems.size()));
  for (const char *t : aItems) Fx_Str(f, t);
  return f;
}

TEST(ChoiceLists, StoredWithTheFieldInBothOrders) {
  FldDoc now;
  cTextFld *made = Fld_Make<cTextFld>("C");
  ChoicLMgr *m = Mgr_Of({"yes", "no"});
  m->mChLstType = 3;
  made->Fld_Set_ChoicLMgr(m, true);
  ASSERT_TRUE(made->mChoicLMgr);
  Fixture little(false), big(true);
  for (Fixture *fx : {&little, &big}) {
    fx->U32(2).U16(104).U32(3);
    Fx_Str(*fx, "C").U16(0).U32(0).U8(1).U8(1).U8(0).U8(0).U32(1);
    Fx_Mgr(*fx, 3, 7, {"yes", "no"}).U32(0);
    fx->U32(16).U16(0).U16(0).U32(0).U32(1).U32(1).U32(4).U32(0).U32(0).U32(1);
  }
  EXPECT_EQ(Stream_Of(made), little.mB);
  for (Fixture *fx : {&little, &big}) {
    FldDoc doc(fx->mBig);
    ErrCd err = 0;
    cFld *back = Fld_Read(fx->mB, &err);
    ASSERT_TRUE(back) << err;
    ASSERT_TRUE(back->mChoicLMgr);
    EXPECT_EQ(back->mChoicLMgr->mChLstType, 3);
    EXPECT_EQ(back->mChoicLMgr->mChLstOpts, 7);
    EXPECT_EQ(Item(back->mChoicLMgr, 1), "yes");
    EXPECT_EQ(Item(back->mChoicLMgr, 2), "no");
    for (size_t n = 0; n < fx->mB.size(); ++n) {
      cFld *cut = Fld_Read(Bytes(fx->mB.begin(), fx->mB.begin() + n), &err);
      EXPECT_FALSE(cut) << n;
      Disp_Obj(cut);
    }
    Disp_Obj(back);
  }
  Disp_Obj(made);
}

// Version 1 managers keep their picks in the packed string-list form.
TEST(ChoiceLists, VersionOnePackedPicks) {
  for (bool bigOrder : {false, true}) {
    FldDoc doc(bigOrder);
    Fixture fx(bigOrder);
    fx.U32(2).U16(0).U16(1).U16(5).U32(0);
    fx.U32(12).U32(1).U16(2).U8(2).Raw({'o', 'k'}).U8(2).Raw({'n', 'o'});
    cMemRWBf *buf = Reader_Of(fx.mB);
    ChoicLMgr *m = static_cast<ChoicLMgr *>(buf->RWBf_Get_Obj(new ChoicLMgr));
    Disp_Obj(buf);
    ASSERT_TRUE(m);
    EXPECT_EQ(m->mChLstType, 5);
    EXPECT_EQ(ChoicLMgr_Num_Strs(m), 2);
    EXPECT_EQ(Item(m, 1), "ok");
    Disp_Obj(m);
  }
}

TEST(ChoiceLists, ACopyIsIndependent) {
  ChoicLMgr *m = Mgr_Of({"x"});
  ChoicLMgr *c = ChoicLMgr_Copy(m, new ChoicLMgr);
  ASSERT_TRUE(c);
  ChoicLMgr_Delete_Str(m, 1);
  EXPECT_EQ(Item(c, 1), "x");
  EXPECT_EQ(c->mChLstOpts, 7);
  Disp_Obj(m);
  Disp_Obj(c);
}

}  // namespace
