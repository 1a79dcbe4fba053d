// The form's stream with every object kind: golden bytes in both byte
// orders written back the same, CtrlID holes, positions and tab order kept,
// every table version, truncation at every offset, flipped bytes, refused
// kinds and broken position or tab tables, and the manager holding a form.
#include <gtest/gtest.h>

#include "form_testkit.h"

namespace {

TEST(FormStream, GoldenBytesReadInBothByteOrdersAndWriteBackTheSame) {
  Bytes little = Form_Fixture(false);
  for (bool big : {false, true}) {
    DocState doc(big ? 1 : 0);
    ErrCd err = 0;
    int32_t left = -1;
    cTestForm *f = Read_Form(Form_Fixture(big), &err, &left);
    ASSERT_NE(f, nullptr) << big << " err " << err;
    EXPECT_EQ(left, 0);
    cStr name;
    f->QorForm_Get_Name(&name);
    EXPECT_EQ(Text_Of(name), "Plan");
    EXPECT_EQ(f->Height, 1000);
    EXPECT_EQ(f->Width, 764);
    EXPECT_EQ(f->BorderSize, 2);
    EXPECT_EQ(f->Units, 3);
    EXPECT_EQ(f->TopMargin, 12);
    EXPECT_EQ(f->PrintBk, 0);
    EXPECT_EQ(static_cast<int32_t>(f->mRuler->mGuides.size()), 1);
    EXPECT_EQ(f->mGrid->mHPat, 502);
    EXPECT_EQ(f->mGrid->mShow, 0);
    EXPECT_EQ(f->mPrintObj->UseableRect.bottom, 1008);
    // Every CtrlID, position and tab position, and the hole at 3.
    EXPECT_EQ(f->QorForm_Get_NumCtrls(), 7);
    EXPECT_EQ(f->CtrlIOT->mNumLines, 8);
    EXPECT_EQ(f->QorForm_Get_Ctrl(3), nullptr);
    int16_t kinds[] = {1, 2, 0, 3, 4, 5, 6, 7};
    for (uint32_t id = 1; id <= 8; ++id) {
      cFormCtrl *c = f->QorForm_Get_Ctrl(id);
      EXPECT_EQ(c ? c->Ctrl_Get_Kind() : 0, kinds[id - 1]) << id;
      if (c) {
        EXPECT_EQ(c->CtrlID, id);
      }
    }
    EXPECT_EQ(f->QorForm_Get_CtrlID(6), 8u);
    EXPECT_EQ(f->QorForm_Get_Ctrl_Pos(7), 7);
    EXPECT_EQ(f->QorForm_Get_Tab_CtrlID(1), 7u);
    EXPECT_EQ(f->QorForm_Get_Tab_Pos(2), 2);
    auto *d = static_cast<DBTextCtrl *>(f->QorForm_Get_Ctrl(2));
    EXPECT_EQ(d->FldID, 3);
    EXPECT_EQ(d->ShadowY, -8);
    auto *s = static_cast<cStaticTextCtrl *>(f->QorForm_Get_Ctrl(4));
    EXPECT_EQ(Text_Of(s->mText), "Title");
    EXPECT_EQ(s->TextX, 4);
    auto *l = static_cast<cLineCtrl *>(f->QorForm_Get_Ctrl(6));
    EXPECT_EQ(l->EndPt.x, 200);
    EXPECT_EQ(l->EndPt.y, 104);
    auto *t = static_cast<cTableCtrl *>(f->QorForm_Get_Ctrl(7));
    EXPECT_EQ(t->TableCtrl_Get_NumCols(), 2);
    EXPECT_EQ(t->TableCtrl_Get_Col_Width(2), 80);
    EXPECT_EQ(t->SumHeight, 28);
    EXPECT_EQ(t->mSumTInfo.TSize, 8);
    auto *img = static_cast<cImageCtrl *>(f->QorForm_Get_Ctrl(8));
    EXPECT_EQ(img->mPict->mKind, 3);
    EXPECT_EQ(Hdl_Size(img->mPict->mBits), 4);
    EXPECT_EQ(img->Show, CtrlShow_Print);
    EXPECT_TRUE(img->Locked);
    Bytes out = Written(f);
    EXPECT_TRUE(out == little) << big << " " << First_Diff(out, little);
    Disp_Obj(f);
  }
}

TEST(FormStream, OlderTableVersionsReadWithTheirDefaults) {
  struct Case {
    uint16_t mVersion;
    uint8_t mEditable;
    uint8_t mCount2;
    int16_t mSumHeight;
  } cases[] = {{2, 1, 0, 0}, {3, 0, 0, 0}, {4, 0, 1, 0}, {5, 0, 1, 28}};
  for (const Case &c : cases)
    for (bool big : {false, true}) {
      DocState doc(big ? 1 : 0);
      cTestForm *f = Read_Form(Form_Fixture(big, c.mVersion));
      ASSERT_NE(f, nullptr) << c.mVersion;
      auto *t = static_cast<cTableCtrl *>(f->QorForm_Get_Ctrl(7));
      TableCol col;
      ASSERT_TRUE(t->TableCtrl_Get_Col(2, &col));
      EXPECT_EQ(t->Editable, c.mEditable) << c.mVersion;
      EXPECT_EQ(col.Sums[0], c.mCount2) << c.mVersion;
      EXPECT_EQ(t->SumHeight, c.mSumHeight) << c.mVersion;
      // Written back always as version 5, read again the same.
      Bytes again = Written(f);
      Disp_Obj(f);
      DocState own(0);
      f = Read_Form(again);
      ASSERT_NE(f, nullptr);
      EXPECT_EQ(static_cast<cTableCtrl *>(f->QorForm_Get_Ctrl(7))->mTableVersion, 5);
      Disp_Obj(f);
    }
}

TEST(FormStream, TruncationAtEveryOffsetEndsInAnError) {
  for (bool big : {false, true}) {
    DocState doc(big ? 1 : 0);
    Bytes all = Form_Fixture(big);
    for (size_t n = 0; n < all.size(); ++n) {
      ErrCd err = 0;
      cTestForm *f = Read_Form(Bytes(all.begin(), all.begin() + long(n)), &err);
      EXPECT_EQ(f, nullptr) << big << " at " << n;
      EXPECT_NE(err, 0) << big << " at " << n;
      Disp_Obj(f);
    }
  }
}

// Every byte flipped in turn: the read either succeeds with a form that
// keeps its invariants or fails cleanly.
TEST(FormStream, FlippedBytesFailCleanlyOrKeepTheInvariants) {
  Bytes all = Form_Fixture(false);
  for (size_t i = 0; i < all.size(); ++i) {
    Bytes b = all;
    b[i] ^= 0xA5;
    cTestForm *f = Read_Form(b);
    if (!f) continue;
    for (int32_t p = 1; p <= f->QorForm_Get_NumCtrls(); ++p) ASSERT_NE(f->QorForm_Get_Ctrl_At_Pos(p), nullptr) << i;
    for (int32_t t = 1; t <= f->TabTbl->mNumLines; ++t) {
      cFormCtrl *c = f->QorForm_Get_Ctrl(f->QorForm_Get_Tab_CtrlID(t));
      ASSERT_NE(c, nullptr) << i;
      EXPECT_TRUE(c->Ctrl_Is_Data()) << i;
    }
    Written(f);
    Disp_Obj(f);
  }
}

// Offsets into the fixture of the pieces the refusal cases change.
size_t Find_Seq(const Bytes &b, const Bytes &aSeq, size_t aFrom = 0) {
  for (size_t i = aFrom; i + aSeq.size() <= b.size(); ++i)
    if (std::equal(aSeq.begin(), aSeq.end(), b.begin() + long(i))) return i;
  return b.size();
}

TEST(FormStream, BrokenTablesAndUnknownKindsAreRefused) {
  Bytes good = Form_Fixture(false);
  // The position table: count 7, then the IDs 1, 2, 4, 5, 6, 8, 7.
  size_t pos = Find_Seq(good, {7, 0, 0, 0, 1, 0, 0, 0, 2, 0, 0, 0, 4, 0, 0, 0});
  ASSERT_LT(pos, good.size());
  size_t kinds = pos + 4 + 7 * 4 + 4;   // the kind word of CtrlID 1
  struct Case {
    const char *mWhat;
    size_t mAt;
    uint8_t mByte;
  } cases[] = {
      {"a position naming the free ID", pos + 4, 3},
      {"a position twice", pos + 8, 1},
      {"an unknown kind", kinds, 9},
      {"kind 0 where an object follows", kinds, 0},
      {"the last tab entry naming a rectangle", good.size() - 4, 1},
      {"the last tab entry naming the free ID", good.size() - 4, 3},
  };
  for (const Case &c : cases) {
    Bytes b = good;
    b[c.mAt] = c.mByte;
    ErrCd err = 0;
    cTestForm *f = Read_Form(b, &err);
    EXPECT_EQ(f, nullptr) << c.mWhat;
    EXPECT_EQ(err, ErrStream) << c.mWhat;
    Disp_Obj(f);
  }
}

TEST(FormMgrStream, ManagerWithAFormKeepsItsFreeIDAndFlags) {
  Bytes little = Mgr_Fixture(false);
  for (bool big : {false, true}) {
    DocState doc(big ? 1 : 0);
    ErrCd err = 0;
    cFormMgr *m = static_cast<cFormMgr *>(Read_Into(Mgr_Fixture(big), New_Test_Mgr(), &err));
    ASSERT_NE(m, nullptr) << err;
    EXPECT_EQ(m->FormMgr_Get_NumForms(), 1);
    EXPECT_EQ(m->FormMgr_Get_Form(1), nullptr);
    ASSERT_NE(m->FormMgr_Get_Form(2), nullptr);
    EXPECT_EQ(m->FormMgr_Get_Form(2)->mFormMgr, m);
    EXPECT_TRUE(m->FormMgr_Get_MenuBreak(1));
    EXPECT_EQ(m->FormMgr_Next_FormID(), 1u);
    EXPECT_EQ(Written(m), little);
    Disp_Obj(m);
  }
}

// A duplicate of a form with every kind, a CtrlID hole and a table keeps
// all of it: written out, it differs from its source only by its name, and
// its objects belong to the copy.
TEST(FormMgrStream, DuplicateOfAFullFormWritesTheSameBytesButItsName) {
  DocState doc(0);
  ErrCd err = 0;
  cFormMgr *m = static_cast<cFormMgr *>(Read_Into(Mgr_Fixture(false), New_Test_Mgr(), &err));
  ASSERT_NE(m, nullptr) << err;
  cQorForm *src = m->FormMgr_Get_Form_At_Pos(1);
  ASSERT_EQ(m->FormMgr_Duplicate_At_Pos(1), 2);
  cQorForm *copy = m->FormMgr_Get_Form_At_Pos(2);
  ASSERT_NE(copy, nullptr);
  ASSERT_NE(copy, src);
  cStr name;
  src->QorForm_Get_Name(&name);
  copy->QorForm_Set_Name(&name);
  Bytes a = Written(src), b = Written(copy);
  EXPECT_TRUE(a == b) << First_Diff(a, b);
  for (int32_t p = 1; p <= copy->QorForm_Get_NumCtrls(); ++p) {
    cFormCtrl *c = copy->QorForm_Get_Ctrl_At_Pos(p);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->mForm, copy);
    EXPECT_NE(c, src->QorForm_Get_Ctrl_At_Pos(p));
  }
  Disp_Obj(m);
}

TEST(FormMgrStream, BadCodesPositionsAndTruncationAreRefused) {
  Bytes good = Mgr_Fixture(false);
  struct Case {
    const char *mWhat;
    size_t mAt;
    uint8_t mByte;
  } cases[] = {
      {"a class code this manager cannot make", 24, 2},
      {"a position naming the free ID", 12, 1},
      {"a form without a position", 12, 2},   // unchanged: control row
  };
  for (const Case &c : cases) {
    Bytes b = good;
    b[c.mAt] = c.mByte;
    cFormMgr *m = static_cast<cFormMgr *>(Read_Into(b, New_Test_Mgr()));
    if (c.mAt == 12 && c.mByte == 2) {
      EXPECT_NE(m, nullptr) << c.mWhat;
    } else {
      EXPECT_EQ(m, nullptr) << c.mWhat;
    }
    Disp_Obj(m);
  }
  for (size_t n = 0; n < good.size(); ++n) {
    cFormMgr *m = static_cast<cFormMgr *>(Read_Into(Bytes(good.begin(), good.begin() + long(n)), New_Test_Mgr()));
    EXPECT_EQ(m, nullptr) << n;
    Disp_Obj(m);
  }
}

}  // namespace

namespace {

// Writes the fuzz target's seeds (the fixtures, a first byte choosing the
// byte order); run by hand with --gtest_also_run_disabled_tests.
TEST(FormStream, DISABLED_WriteFuzzSeeds) {
  const char *dir = getenv("VARNEL_SEED_DIR");
  ASSERT_NE(dir, nullptr);
  for (bool big : {false, true}) {
    Bytes b{uint8_t(big)};
    Bytes m = Mgr_Fixture(big);
    b.insert(b.end(), m.begin(), m.end());
    std::string path = std::string(dir) + (big ? "/mgr_big" : "/mgr_little");
    FILE *out = fopen(path.c_str(), "wb");
    ASSERT_NE(out, nullptr);
    fwrite(b.data(), 1, b.size(), out);
    fclose(out);
  }
}

}  // namespace
