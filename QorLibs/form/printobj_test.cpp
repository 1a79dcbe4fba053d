// The records a form stores besides its objects: the page setup with its
// raw printer blocks and nil sizes, pictures of both versions (the old one
// takes its Windows-data word from the byte order), the ruler with guides
// and the grid; both byte orders, written back the same, and truncation.
#include <gtest/gtest.h>

#include "form_testkit.h"

namespace {

Bytes PrintObj_Bytes(bool aBig) {
  FormFix f(aBig);
  f.Tag().U32(1).R(-24, -24, 792, 1032).R(0, 0, 768, 1008).I16(2).I16(1);
  f.U32(4).Raw({1, 2, 3, 4}).U32(uint32_t(NilLong)).U32(2).Raw({9, 8});
  return f.mB;
}

TEST(PrintObjStream, RawBlocksAndNilSizesInBothOrders) {
  for (bool big : {false, true}) {
    DocState doc(big ? 1 : 0);
    ErrCd err = 0;
    auto *p = static_cast<cPrintObj *>(Read_Into(PrintObj_Bytes(big), Obj_Finish_New(new cPrintObj), &err));
    ASSERT_NE(p, nullptr) << err;
    EXPECT_EQ(p->mOrientation, 2);
    EXPECT_EQ(p->DevmodeType, 1);
    EXPECT_EQ(p->mDevModeSize, 4);
    EXPECT_EQ(p->DevMode[3], 4) << "printer blocks are never swapped";
    EXPECT_EQ(p->DevNamesSize, NilLong);
    EXPECT_EQ(p->DevNames, nullptr);
    EXPECT_EQ(Hdl_Size(p->mExtra), 2);
    Rect paper, use;
    p->PrintObj_Get_Page_Rects(&paper, &use);
    EXPECT_EQ(paper.left, -24);
    EXPECT_EQ(use.bottom, 1008);
    EXPECT_EQ(Written(p), PrintObj_Bytes(false));
    Disp_Obj(p);
  }
  Bytes all = PrintObj_Bytes(false);
  for (size_t n = 0; n < all.size(); ++n) {
    cObj *p = Read_Into(Bytes(all.begin(), all.begin() + long(n)), Obj_Finish_New(new cPrintObj));
    EXPECT_EQ(p, nullptr) << n;
    Disp_Obj(p);
  }
  // A count larger than the bytes left is refused before anything is made.
  Bytes huge = all;
  huge[33] = 0x7F;   // the high byte of the DEVMODE count
  EXPECT_EQ(Read_Into(huge, Obj_Finish_New(new cPrintObj)), nullptr);
}

TEST(PrintObj, MarginsInHundredthsOfAnInch) {
  Rect r = PrintObj_Inset_Margins(Rect{0, 0, 768, 1008}, Rect{0, 0, 760, 1008}, 96, 96, 100, 50, 25, 0);
  EXPECT_TRUE(Rect_Is_Equal(r, Rect{96, 24, 720, 1008}));
  r = PrintObj_Inset_Margins(Rect{-24, -24, 792, 1032}, Rect{0, 0, 768, 1008}, 96, 96, 0, 0, 0, 0);
  EXPECT_TRUE(Rect_Is_Equal(r, Rect{0, 0, 768, 1008}));
}

Bytes Pict_Bytes(bool aBig, uint32_t aVersion) {
  FormFix f(aBig);
  f.Tag().U32(aVersion);
  if (aVersion >= 2) f.I16(1);
  f.I16(2).R(0, 0, 40, 20).U32(3).Raw({7, 7, 7});
  return f.mB;
}

TEST(PictStream, VersionsAndTheWindowsDataWord) {
  struct Case {
    bool mBig;
    uint32_t mVersion;
    int16_t mWinData;
  } cases[] = {{false, 2, 1}, {true, 2, 1}, {false, 1, 1}, {true, 1, 0}};
  for (const Case &c : cases) {
    DocState doc(c.mBig ? 1 : 0);
    cPict *p = static_cast<cPict *>(Read_Into(Pict_Bytes(c.mBig, c.mVersion), Pict_New(nullptr)));
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->mWinData, c.mWinData) << c.mBig << c.mVersion;
    EXPECT_EQ(p->mKind, 2);
    EXPECT_EQ(p->mBounds.right, 40);
    EXPECT_EQ(Hdl_Size(p->mBits), 3);
    Bytes out = Written(p);
    EXPECT_EQ(out.size(), Pict_Bytes(false, 2).size()) << "always written as version 2";
    Disp_Obj(p);
  }
  Bytes all = Pict_Bytes(false, 2);
  for (size_t n = 0; n < all.size(); ++n) {
    cObj *p = Read_Into(Bytes(all.begin(), all.begin() + long(n)), Pict_New(nullptr));
    EXPECT_EQ(p, nullptr) << n;
    Disp_Obj(p);
  }
  // An empty picture writes no bits at all.
  cPict *empty = Pict_New(nullptr);
  FormFix e(false);
  e.Tag().U32(2).I16(1).I16(0).R(0, 0, 0, 0);
  EXPECT_EQ(Written(empty), e.mB);
  Disp_Obj(empty);
}

Bytes Ruler_Bytes(bool aBig) {
  FormFix f(aBig);
  f.Tag().U16(1).Coord(20).I16(3).U8(1).U8(0).U8(1).U32(2).I16(0).I16(5).Coord(40).Coord(NilShort);
  f.I32(2).Coord(100).I16(0).Coord(200).I16(1);
  return f.mB;
}

TEST(RulerGridStream, GuidesAndSettingsInBothOrders) {
  for (bool big : {false, true}) {
    DocState doc(big ? 1 : 0);
    cRuler *r = static_cast<cRuler *>(Read_Into(Ruler_Bytes(big), Ruler_New(nullptr, 7)));
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->mUnits, 3);
    EXPECT_EQ(r->mShowGuides, 0);
    EXPECT_EQ(r->mLockGuides, 1);
    EXPECT_EQ(r->mZeroX, 40);
    EXPECT_EQ(r->mZeroY, NilShort);
    EXPECT_EQ(static_cast<int32_t>(r->mGuides.size()), 2);
    EXPECT_EQ(r->mID, 7) << "not stored";
    EXPECT_EQ(Written(r), Ruler_Bytes(false));
    EXPECT_FALSE(r->Ruler_Add_Guide(1, 200)) << "an equal guide";
    EXPECT_TRUE(r->Ruler_Add_Guide(0, 200));
    Disp_Obj(r);
  }
  Bytes all = Ruler_Bytes(false);
  for (size_t n = 0; n < all.size(); ++n) {
    cObj *r = Read_Into(Bytes(all.begin(), all.begin() + long(n)), Ruler_New(nullptr, 0));
    EXPECT_EQ(r, nullptr) << n;
    Disp_Obj(r);
  }
  cLayGrid *g = LayGrid_New(nullptr, 1515);
  EXPECT_EQ(g->mVInc, wScreenPPI / 2);
  g->mHSnap = 3;
  g->mShowV = 0;
  Bytes gb = Written(g);
  cLayGrid *back = static_cast<cLayGrid *>(Read_Into(gb, LayGrid_New(nullptr, 0)));
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(back->mHSnap, 3);
  EXPECT_EQ(back->mShowV, 0);
  EXPECT_EQ(back->mHPat, 502);
  Disp_Obj(back);
  Disp_Obj(g);
}

}  // namespace
