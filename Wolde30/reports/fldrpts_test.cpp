// Adding fields to reports: the ticks of a field, a column added at a
// report's end styled like its first, the only column kept, and the
// changes of one field entered when another is picked or on OK.
#include <gtest/gtest.h>

#include <vector>

#include "fldrpts.h"
#include "fldstup.h"
#include "imdb_testkit.h"
#include "imsrpt.h"

namespace {

struct Fldrpts_Answers {
  bool mTip = true;
  int32_t mTips = 0, mTold = 0, mRefreshes = 0;
};
Fldrpts_Answers gFldrptsAns;

struct Fldrpts_UIScope {
  Fldrpts_UIScope() {
    gFldrptsAns = Fldrpts_Answers{};
    FldStupUIHooks h{};
    h.mTip = [](void *, int16_t aID) {
      EXPECT_EQ(aID, FldRpts_Tip_Enter);
      ++gFldrptsAns.mTips;
      return gFldrptsAns.mTip;
    };
    h.mTell = [](void *, int16_t aList, int16_t aItem, const cStr *) {
      EXPECT_EQ(aList, FldRpts_Msg_List);
      EXPECT_EQ(aItem, FldRpts_Msg_Only_Col);
      ++gFldrptsAns.mTold;
    };
    h.mRefresh = [](void *, cDB *) { ++gFldrptsAns.mRefreshes; };
    FldStup_Install_UI(&h);
  }
  ~Fldrpts_UIScope() { FldStup_Install_UI(nullptr); }
};

// Fields F (1), G (2), H (3); report A shows F and G, report B only H,
// report C only F.
struct Fldrpts_Doc {
  cIMDB *mDB;
  cIMSRpt *mA, *mB, *mC;
  Fldrpts_Doc() {
    NumFmt_Set_Dflt_Syms();
    mDB = IMDB_New(nullptr, nullptr);
    cStr name("Main File");
    mDB->DB_Add_File(0, new cDBFile, &name, true, true);
    Add_Fld(mDB, 1, FldType_Text, "F");
    Add_Fld(mDB, 1, FldType_Number, "G");
    Add_Fld(mDB, 1, FldType_Date, "H");
    mA = IMSRpt_New(mDB, 1);
    mB = IMSRpt_New(mDB, 1);
    mC = IMSRpt_New(mDB, 1);
    mA->SRpt_Add_FldCol(1, 1, 0);
    mA->SRpt_Add_FldCol(1, 2, 0);
    mB->SRpt_Add_FldCol(1, 3, 0);
    mC->SRpt_Add_FldCol(1, 1, 0);
    // B's first column: a font size and style of its own
    ColRec *first = mB->SRpt_Get_Col(1);
    first->DataTInfo.mSize = 14;
    first->DataTInfo.mStyle = 1;
    first->HdgTInfo.mSize = 16;
  }
  ~Fldrpts_Doc() { Disp_Obj(mDB); }
  std::vector<uint16_t> Cols(cSRpt *aRpt) {
    std::vector<uint16_t> out;
    for (int32_t p = 1; p <= aRpt->SRpt_Num_DisCols(); ++p) {
      uint16_t f = 0, d = 0;
      aRpt->SRpt_Get_Col_FileFldID(p, &f, &d);
      out.push_back(d);
    }
    return out;
  }
};

TEST(FldRpts, TicksAddAndRemoveColumns) {
  Fldrpts_UIScope ui;
  Fldrpts_Doc d;
  cFldRpts p;
  ASSERT_TRUE(p.FldRpts_Init(d.mDB, 1, 1));
  ASSERT_EQ(p.FldRpts_Num(), 3);
  EXPECT_TRUE(p.FldRpts_Ticked(1));
  EXPECT_FALSE(p.FldRpts_Ticked(2));
  EXPECT_TRUE(p.FldRpts_Ticked(3));
  // C's only column is F: its tick stays, with the alert
  EXPECT_FALSE(p.FldRpts_Toggle(3));
  EXPECT_EQ(gFldrptsAns.mTold, 1);
  EXPECT_TRUE(p.FldRpts_Ticked(3));
  // tick B, clear A, OK: no tip on OK
  EXPECT_TRUE(p.FldRpts_Toggle(2));
  EXPECT_TRUE(p.FldRpts_Toggle(1));
  ASSERT_TRUE(p.FldRpts_OK());
  EXPECT_EQ(gFldrptsAns.mTips, 0);
  EXPECT_EQ(d.Cols(d.mA), std::vector<uint16_t>{2});
  EXPECT_EQ(d.Cols(d.mB), (std::vector<uint16_t>{3, 1}));
  EXPECT_EQ(d.Cols(d.mC), std::vector<uint16_t>{1});
  // the new column's styles are the first column's, its alignment its own
  ColRec *added = d.mB->SRpt_Get_Col(2);
  EXPECT_EQ(added->DataTInfo.mSize, 14);
  EXPECT_EQ(added->DataTInfo.mStyle, 1);
  EXPECT_EQ(added->HdgTInfo.mSize, 16);
  ColRec dflt = d.mB->SRpt_Dflt_ColRec(1, 1);
  EXPECT_EQ(added->DataTInfo.mHAlign, dflt.DataTInfo.mHAlign);
  delete dflt.Title;
  EXPECT_GT(gFldrptsAns.mRefreshes, 0);
  // shown again: the ticks follow the reports
  p.FldRpts_Show_Fld(1, 1);
  EXPECT_FALSE(p.FldRpts_Ticked(1));
  EXPECT_TRUE(p.FldRpts_Ticked(2));
  // Clear All unticks all but the only column; Check All ticks every report
  p.FldRpts_Clear_All();
  EXPECT_FALSE(p.FldRpts_Ticked(2));
  EXPECT_TRUE(p.FldRpts_Ticked(3));
  p.FldRpts_Check_All();
  EXPECT_TRUE(p.FldRpts_Ticked(1) && p.FldRpts_Ticked(2) && p.FldRpts_Ticked(3));
}

TEST(FldRpts, PickingAnotherFieldAsksOnce) {
  Fldrpts_UIScope ui;
  Fldrpts_Doc d;
  cFldRpts p;
  ASSERT_TRUE(p.FldRpts_Init(d.mDB, 1, 1));
  // picking with nothing changed enters nothing and asks nothing
  ASSERT_TRUE(p.FldRpts_Pick(1, 3));
  EXPECT_EQ(gFldrptsAns.mTips, 0);
  EXPECT_FALSE(p.FldRpts_Ticked(1));
  EXPECT_TRUE(p.FldRpts_Ticked(2));
  // tick A and C for H, then pick G: one tip; declined, H stays with its ticks
  p.FldRpts_Toggle(1);
  p.FldRpts_Toggle(3);
  gFldrptsAns.mTip = false;
  EXPECT_FALSE(p.FldRpts_Pick(1, 2));
  EXPECT_EQ(gFldrptsAns.mTips, 1);
  EXPECT_EQ(p.mFldID, 3);
  EXPECT_TRUE(p.FldRpts_Ticked(1));
  EXPECT_EQ(d.Cols(d.mA), (std::vector<uint16_t>{1, 2}));
  // accepted: both reports get H, the tip once for both
  gFldrptsAns.mTip = true;
  ASSERT_TRUE(p.FldRpts_Pick(1, 2));
  EXPECT_EQ(gFldrptsAns.mTips, 2);
  EXPECT_EQ(d.Cols(d.mA), (std::vector<uint16_t>{1, 2, 3}));
  EXPECT_EQ(d.Cols(d.mC), (std::vector<uint16_t>{1, 3}));
  EXPECT_EQ(p.mFldID, 2);
  EXPECT_TRUE(p.FldRpts_Ticked(1));
  EXPECT_FALSE(p.FldRpts_Ticked(2));
  // Cancel (no OK) keeps what was entered; the document keeps it saved
  cIMDB *back = IMDB_Of_Doc(IMDoc_Of(d.mDB));
  ASSERT_NE(back, nullptr);
  auto *c = dynamic_cast<cSRpt *>(back->DB_Get_Rpt(d.mC->mRptID));
  ASSERT_NE(c, nullptr);
  uint16_t col = 0;
  EXPECT_TRUE(c->SRpt_Find_ColID(1, 3, &col));
  Disp_Obj(back);
  // no database, no page
  cFldRpts none;
  EXPECT_FALSE(none.FldRpts_Init(nullptr, 1, 1));
}

// The window stays open beside Define Fields and Report Setup. What they
// change meanwhile stays: a field deleted there gets no column back on OK,
// and a column that Report Setup gave the field is not taken away again,
// since the user changed no tick.
TEST(FldRpts, OKLeavesWhatOtherWindowsChangedMeanwhile) {
  Fldrpts_UIScope ui;
  {
    Fldrpts_Doc d;
    cFldRpts p;
    ASSERT_TRUE(p.FldRpts_Init(d.mDB, 1, 1));   // F: A and C
    IMDB_Delete_Fld(d.mDB, 1, 1, 1);
    ASSERT_EQ(d.Cols(d.mA), std::vector<uint16_t>{2});
    p.FldRpts_OK();
    EXPECT_EQ(d.Cols(d.mA), std::vector<uint16_t>{2});
    EXPECT_TRUE(d.Cols(d.mC).empty());
  }
  {
    Fldrpts_Doc d;
    cFldRpts p;
    ASSERT_TRUE(p.FldRpts_Init(d.mDB, 1, 2));   // G: A only
    d.mB->SRpt_Add_FldCol(1, 2, 0);
    ASSERT_TRUE(p.FldRpts_OK());
    EXPECT_EQ(d.Cols(d.mB), (std::vector<uint16_t>{3, 2}));
  }
}

// A report ticked for a field that Define Fields deleted meanwhile gets no
// column for it; the field that takes its FldID later is not shown there.
TEST(FldRpts, ATickForAFieldDeletedMeanwhileAddsNoColumn) {
  Fldrpts_UIScope ui;
  Fldrpts_Doc d;
  cFldRpts p;
  ASSERT_TRUE(p.FldRpts_Init(d.mDB, 1, 3));   // H: B only
  IMDB_Delete_Fld(d.mDB, 1, 1, 3);
  ASSERT_TRUE(p.FldRpts_Toggle(1));
  ASSERT_TRUE(p.FldRpts_OK());
  EXPECT_EQ(d.Cols(d.mA), (std::vector<uint16_t>{1, 2}));
  EXPECT_TRUE(d.Cols(d.mB).empty());
}

}  // namespace
