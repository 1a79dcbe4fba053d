// The worksheets' attribute sheets on live objects, without their window:
// the labels of sheets that take them from two lists, the multi-page
// panel's page count taken as a copy and applied only by OK, a page's
// table rebuilt by OK, an item sheet's lines by type and its OK on a
// button, and the sheet of an item that went.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "cntlattrtabl.h"
#include "obj.h"
#include "pnlcpan.h"
#include "pageattrtabl.h"
#include "pnlcpanattrtabl.h"
#include "qtypes.h"
#include "uidef.h"
#include "wrkshtwnd.h"

namespace {

std::string Cell(cWrkShtAttrTabl *s, int16_t aSector, int16_t aLine) {
  char buf[64];
  s->Tabl_Get_Cell_Text(aSector, 1, aLine, buf, sizeof buf);
  return buf;
}

// What a sheet shows: cells (sector, line) and their texts.
struct CellWant {
  int16_t mSector, mLine;
  const char *mText;
};
void Expect_Cells(cWrkShtAttrTabl *s, std::initializer_list<CellWant> aWants) {
  for (const CellWant &w : aWants) EXPECT_EQ(Cell(s, w.mSector, w.mLine), w.mText) << w.mSector << "," << w.mLine;
}

template <class T>
T *New_Sheet() {
  auto *s = static_cast<T *>(Obj_Finish_New(new T));
  s->mLabelKind = 6;   // as when first shown
  return s;
}

cPnlCPan *Pnl_With_Pages(int16_t n) {
  auto *p = static_cast<cPnlCPan *>(Obj_Finish_New(new cPnlCPan));
  for (int16_t pg = 1; pg <= n; ++pg) {
    p->mPages.Pages_Insert(0);
    for (int16_t k = 1; k <= pg; ++k) p->mPages.Pages_Add_Util(pg, static_cast<int16_t>(100 * pg + k));
  }
  return p;
}

TEST(PnlCPanAttrSheet, LabelsFromBothListsAndPagesChangedOnlyByOK) {
  cPnlCPan *p = Pnl_With_Pages(3);
  p->mDfltHlpID = 44;
  auto *s = New_Sheet<cPnlCPanAttrTabl>();
  s->mPan = s->mPnl = p;
  s->mTarget = p;
  s->AttrTabl_Setup();
  EXPECT_EQ(s->mNumLines, 7);
  Expect_Cells(s, {{1, 1, "NextUtil"}, {1, 5, "CmdPeriodButtNum"}, {1, 6, "NumPanels"}, {1, 7, "DfltHlpID"},
                    {2, 6, "3"}, {2, 7, "44"}});
  ASSERT_TRUE(s->WrkShtAttr_Store(6, "1"));
  ASSERT_TRUE(s->WrkShtAttr_Store(3, "2"));
  EXPECT_EQ(p->mDefaultButt, 2) << "a field is stored at its entry";
  EXPECT_EQ(p->PnlCPan_NumPanels(), 3) << "the page count waits for OK";
  EXPECT_FALSE(s->WrkShtAttr_Store(6, "many"));
  EXPECT_EQ(Cell(s, 2, 6), "1");
  int refreshed = 0;
  s->mRefreshList = [&] { ++refreshed; };
  ASSERT_TRUE(s->AttrTabl_Apply());
  EXPECT_EQ(p->PnlCPan_NumPanels(), 1);
  EXPECT_EQ(p->mPages.mWords, (std::vector<int16_t>{1, 0, 101}));
  EXPECT_EQ(refreshed, 1);
  ASSERT_TRUE(s->WrkShtAttr_Store(6, "5"));
  ASSERT_TRUE(s->AttrTabl_Apply());
  EXPECT_EQ(p->PnlCPan_NumPanels(), 5);
  EXPECT_EQ(p->mPages.Pages_NumUtils(5), 0);
  s->Obj_Dispose();
  p->Obj_Dispose();
}

// What the multi-page and page sheets change is what the worksheet saves:
// the page count, the default help ID and a page's utilities come back
// from the definition written for the panel.
TEST(PnlCPanAttrSheet, PageEditsReachTheSavedDefinition) {
  auto *p = static_cast<cPnlCPan *>(Obj_Finish_New(new cPnlCPan));
  p->mResID = 3660;
  ASSERT_EQ(p->CPan_Load_Res(3660), ErrNone);
  ASSERT_EQ(p->PnlCPan_NumPanels(), 2);
  auto *s = New_Sheet<cPnlCPanAttrTabl>();
  s->mPan = s->mPnl = p;
  s->mTarget = p;
  s->AttrTabl_Setup();
  ASSERT_TRUE(s->WrkShtAttr_Store(6, "3"));
  ASSERT_TRUE(s->WrkShtAttr_Store(7, "77"));
  ASSERT_TRUE(s->AttrTabl_Apply());
  s->Obj_Dispose();
  auto *g = New_Sheet<cPageAttrTabl>();
  g->mPnl = p;
  g->mPage = 3;
  g->mTarget = p;
  g->AttrTabl_Setup();
  ASSERT_TRUE(g->WrkShtAttr_Store(1, "3661"));
  ASSERT_TRUE(g->AttrTabl_Apply());
  g->Obj_Dispose();

  const std::vector<uint8_t> def = WrkSht_Util_Def(p);
  PnlCPanDef d;
  ASSERT_EQ(UIDef_Read_PnlCPan(UIDefBytes{def.data(), static_cast<uint32_t>(def.size()), Byte_Little}, &d), ErrNone);
  EXPECT_EQ(d.mNumPanels, 3);
  EXPECT_EQ(d.mHelpNum, 77);
  PnlPage pg;
  ASSERT_EQ(PnlCPanDef_Get_Page(d, 3, &pg), ErrNone);
  ASSERT_EQ(pg.mNumUtils, 1);
  EXPECT_EQ(PnlPage_Util(pg, 1), 3661);
  p->Obj_Dispose();
}

TEST(PageAttrSheet, FilledAtSetupAndRebuiltByOK) {
  cPnlCPan *p = Pnl_With_Pages(5);
  auto *s = New_Sheet<cPageAttrTabl>();
  s->mPnl = p;
  s->mPage = 5;
  s->mTarget = p;
  s->AttrTabl_Setup();
  EXPECT_EQ(s->mNumLines, 20);
  Expect_Cells(s, {{1, 1, "UtilID"}, {1, 20, "UtilID"}, {2, 5, "505"}});
  EXPECT_EQ(Cell(s, 2, 6), "") << "the nil short shows empty";
  ASSERT_TRUE(s->WrkShtAttr_Store(2, ""));
  ASSERT_TRUE(s->WrkShtAttr_Store(4, ""));
  EXPECT_EQ(p->mPages.Pages_NumUtils(5), 5) << "the page waits for OK";
  ASSERT_TRUE(s->AttrTabl_Apply());
  ASSERT_EQ(p->mPages.Pages_NumUtils(5), 3);
  EXPECT_EQ(p->mPages.Pages_Util(5, 2), 503);
  EXPECT_EQ(p->mPages.Pages_Util(5, 3), 505);
  s->Obj_Dispose();
  p->Obj_Dispose();
}

TEST(CntlAttrSheet, LinesByTypeOKOnAButtonAndAnItemThatWent) {
  auto *p = static_cast<cCPan *>(Obj_Finish_New(new cCPan));
  p->mItems.Items_Derive_Offsets();
  std::vector<uint8_t> rec;
  for (int16_t type : {CtlType_Butt, CtlType_PUMatrix}) {
    p->mItems.Items_Default_Rec(type, Rect{0, 0, 300, 200}, 0, 0, &rec);
    ASSERT_TRUE(p->mItems.Items_Insert(type, 1, rec.data()));
  }
  p->mItems.Set_I16(p->mItems.Items_Get(CtlType_Butt, 1), CtlOff_TextH, 9);

  auto *m = New_Sheet<cCntlAttrTabl>();
  m->mPan = p;
  m->mType = CtlType_PUMatrix;
  m->mNum = 1;
  m->mTarget = p;
  m->AttrTabl_Setup();
  EXPECT_EQ(m->mNumLines, 29);
  Expect_Cells(m, {{1, 11, "CntlR_B"}, {1, 12, "StrLID"}, {1, 29, "PUMxType"}});
  EXPECT_EQ(Cell(m, 2, 18), "10") << "rows";
  m->Obj_Dispose();

  auto *b = New_Sheet<cCntlAttrTabl>();
  b->mPan = p;
  b->mType = CtlType_Butt;
  b->mNum = 1;
  b->mTarget = p;
  b->AttrTabl_Setup();
  EXPECT_EQ(b->mNumLines, 11);
  EXPECT_EQ(Cell(b, 2, 1), "9");
  ASSERT_TRUE(b->AttrTabl_Apply());
  EXPECT_EQ(p->mItems.Item_I16(CtlType_Butt, 1, CtlOff_TextH), 0) << "OK resets a button's label x";
  // The item deleted while its sheet is open: nothing shown, entries taken.
  ASSERT_TRUE(p->mItems.Items_Delete(CtlType_Butt, 1));
  const std::vector<uint8_t> block = p->mItems.mBlock;
  EXPECT_EQ(Cell(b, 2, 1), "");
  EXPECT_TRUE(b->WrkShtAttr_Store(1, "5"));
  EXPECT_TRUE(b->AttrTabl_Apply());
  EXPECT_EQ(p->mItems.mBlock, block);
  b->Obj_Dispose();
  p->Obj_Dispose();
}

}  // namespace
