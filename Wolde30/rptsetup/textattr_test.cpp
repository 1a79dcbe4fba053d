// Text Attributes: the area chosen from the view's selection, and an
// area's style applied to every style of the area with each target keeping
// its own alignment, vertical alignment and leading.
#include "textattr.h"

#include <gtest/gtest.h>

#include "colsum.h"
#include "fontmap.h"
#include "rptmsr.h"
#include "rptsetup_testkit.h"
#include "scaleln.h"
#include "te.h"

namespace {

TEST(TextAttr, AreaFromTheSelection) {
  struct Case {
    int16_t mSel, mArea;
  } cases[] = {{0, 1}, {1, 1}, {2, 1}, {9, 1}, {12, 1}, {3, 4}, {4, 6}, {5, 2}, {6, 2}, {7, 2}, {8, 5}, {13, 3}, {14, 1}};
  for (const Case &c : cases) EXPECT_EQ(TextAttr_Area_Of_SelType(c.mSel), c.mArea) << c.mSel;
}

struct AttrWorld {
  cIMDB *mDB = Jobs_DB(2);
  cIMSRpt *mRpt = IMSRpt_New(mDB, 1);
  AttrWorld() {
    for (uint16_t f : {Job_Name, Job_Cost, Job_Due}) mRpt->SRpt_Add_FldCol(1, f, 99);
    mRpt->SRpt_Get_Col(2)->DataTInfo.mHAlign = 1;   // Cost right-aligned
    mRpt->SRpt_Get_Col(3)->HdgTInfo.mHAlign = -1;
    mRpt->ColSum->ColSum_Set_Shown(mRpt->SRpt_Get_ColID(2), Stat_Total, true);
  }
  ~AttrWorld() { Disp_Obj(mDB); }
};

TEST(TextAttr, ColumnDataLargerChangesEveryDataCell) {
  AttrWorld w;
  cTextAttr t;
  t.TextAttr_Fill(w.mRpt, TextAttr_Area_Of_SelType(7));
  EXPECT_EQ(t.mCurLine, TextArea_Data);
  EXPECT_EQ(t.mStyles[TextArea_Data].TSize, 9);
  t.mStyles[TextArea_Data].TSize = 14;
  t.mStyles[TextArea_Data].TStyle = 1;
  t.mStyles[TextArea_Data].TAlignment = 0;   // not applied: each keeps its own
  EXPECT_TRUE(t.TextAttr_Apply(w.mRpt));
  EXPECT_TRUE(t.mDataChanged);
  for (int32_t pos = 1; pos <= 3; ++pos) {
    ColRec *c = w.mRpt->SRpt_Get_Col(pos);
    EXPECT_EQ(c->DataTInfo.mSize, 14) << pos;
    EXPECT_EQ(c->DataTInfo.mStyle, 1) << pos;
    EXPECT_EQ(c->HdgTInfo.mSize, 9) << pos;
  }
  EXPECT_EQ(w.mRpt->SRpt_Get_Col(2)->DataTInfo.mHAlign, 1);
  EXPECT_EQ(w.mRpt->SRpt_Get_Col(1)->DataTInfo.mHAlign, -1);
  EXPECT_TRUE(w.mRpt->GenFlags & NeedsGen);
}

TEST(TextAttr, JustificationAndSpacingAloneChangeNothing) {
  AttrWorld w;
  Bytes before = Stream_Of(w.mRpt);
  cTextAttr t;
  t.TextAttr_Fill(w.mRpt, 0);
  EXPECT_EQ(t.mCurLine, TextArea_Hdgs);
  t.mStyles[TextArea_Hdgs].TAlignment = 1;
  t.mStyles[TextArea_Hdgs].TLeading = -2;
  t.mStyles[TextArea_Hdgs].TVAlign = 2;
  EXPECT_FALSE(t.TextAttr_Apply(w.mRpt));
  EXPECT_EQ(Stream_Of(w.mRpt), before);
}

TEST(TextAttr, SummariesBarsAndScales) {
  AttrWorld w;
  cTextAttr t;
  t.TextAttr_Fill(w.mRpt, 13);
  for (int16_t area : {TextArea_Sums, TextArea_BarLbls, TextArea_TopScales, TextArea_BotScales}) {
    t.mStyles[area].TSize = 18;
    t.mStyles[area].TColor = 5;
  }
  ASSERT_TRUE(t.TextAttr_Apply(w.mRpt));
  EXPECT_FALSE(t.mDataChanged);
  ColSumBlk blk;
  ASSERT_TRUE(w.mRpt->ColSum->ColSum_Get_Blk(w.mRpt->SRpt_Get_ColID(2), false, &blk));
  EXPECT_EQ(blk.SumTInfo.mSize, 18);
  EXPECT_EQ(w.mRpt->BarLblTInfo.mSize, 18);
  EXPECT_EQ(RptStl_Color(w.mRpt->BarLblTInfo), 5u);
  int32_t lines = 0;
  for (cObjVLT *tbl : {w.mRpt->ScaleTbl, w.mRpt->BotScaleTbl}) {
    for (int32_t s = 1; tbl && s <= tbl->mNumLines; ++s) {
      auto *sl = static_cast<cScaleLineTbl *>(tbl->ObjVLT_Get_Obj(s));
      for (int32_t i = 1; sl && sl->Lines && i <= sl->Lines->mNumLines; ++i, ++lines) {
        ScaleLine l;
        sl->Lines->VLT_Get_Line(i, &l);
        EXPECT_EQ(l.LabelTInfo.mSize, 18);
      }
    }
  }
  EXPECT_GT(lines, 0);
}

// A summary without a style of its own is drawn in its column's value style:
// a change starts from that style, so the right-aligned number column's
// summaries stay right-aligned with its leading, and going back to the
// column's own size makes them follow the column again, its font's use
// given back.
TEST(TextAttr, SummariesStartFromTheirColumnsStyle) {
  AttrWorld w;
  cIMSRpt *r = w.mRpt;
  const uint16_t id = r->SRpt_Get_ColID(2);
  ColRec *cost = r->SRpt_Get_Col(2);
  cost->DataTInfo.mLeading = 2;
  ASSERT_NE(r->mFontMap, nullptr);
  ASSERT_EQ(r->mFontMap->FontMap_Add_Ref(1, 3), 1);   // the column's data in a font of its own
  cost->DataTInfo.mFont = 1;
  const TStyle data = r->SRpt_Get_Col_DataTInfo(2);
  ASSERT_NE(data.mSize, 18);
  auto uses = [&]() -> int16_t {
    FontMapEntry *e = r->mFontMap->FontMap_Entry(data.mFont);
    return e && e->mName ? e->mCount : int16_t(0);
  };
  const int16_t usesBefore = uses();
  auto apply_size = [&](int16_t aSize) {
    cTextAttr t;
    t.TextAttr_Fill(r, 13);
    t.mStyles[TextArea_Sums].TSize = aSize;
    return t.TextAttr_Apply(r);
  };
  ASSERT_TRUE(apply_size(18));
  ColSumBlk blk;
  ASSERT_TRUE(r->ColSum->ColSum_Get_Blk(id, false, &blk));
  EXPECT_FALSE(RptStl_Equal(blk.SumTInfo, RptStl_Unset()));
  const TStyle sum = r->ColSum->ColSum_Get_TInfo(id);
  EXPECT_EQ(sum.mSize, 18);
  EXPECT_EQ(sum.mHAlign, 1);
  EXPECT_EQ(sum.mVAlign, data.mVAlign);
  EXPECT_EQ(sum.mLeading, 2);
  EXPECT_EQ(sum.mFont, data.mFont);
  EXPECT_EQ(RptStl_Color(sum), RptStl_Color(data));
  EXPECT_EQ(uses(), usesBefore + 1);

  ASSERT_TRUE(apply_size(data.mSize));
  ASSERT_TRUE(r->ColSum->ColSum_Get_Blk(id, false, &blk));
  EXPECT_TRUE(RptStl_Equal(blk.SumTInfo, RptStl_Unset()));
  EXPECT_TRUE(RptStl_Equal(r->ColSum->ColSum_Get_TInfo(id), data));
  EXPECT_EQ(uses(), usesBefore);
  // Nothing chosen, nothing changes, and no use is left behind.
  EXPECT_FALSE(apply_size(data.mSize));
  EXPECT_EQ(uses(), usesBefore);
}

// The summaries' band under the lines is as high as their text needs, and
// the bottom scale's lines fill it: larger summaries make it higher at once,
// measured as the screen's fonts are (a line's height follows the size).
TEST(TextAttr, LargerSummariesMakeTheirBandHigher) {
  struct SizedMsr : cFixedMsr {
    const TESystem *mSys = TE_System();
    SizedMsr() {
      RptMsr_Install(this);
      TE_Install_System(nullptr);
    }
    ~SizedMsr() override {
      RptMsr_Install(nullptr);
      TE_Install_System(mSys);
    }
    int16_t Msr_Line_Hth(const TStyle &aStl) override { return int16_t(aStl.mSize * 4 / 3 + 2); }
  } msr;
  AttrWorld w;
  cIMSRpt *r = w.mRpt;
  r->SRpt_Calc_BotScaleHth();
  const int16_t before = r->BotScaleHth;
  struct Case {
    int16_t mArea, mSize;
    bool mGrows;
  } cases[] = {{TextArea_Hdgs, 24, false}, {TextArea_BotScales, 24, false}, {TextArea_Sums, 24, true},
               {TextArea_Sums, 36, true}};
  for (const Case &c : cases) {
    const int16_t was = r->BotScaleHth;
    cTextAttr t;
    t.TextAttr_Fill(r, c.mArea);
    t.mStyles[c.mArea].TSize = c.mSize;
    ASSERT_TRUE(t.TextAttr_Apply(r)) << c.mArea;
    const int16_t sums = r->ColSum->ColSum_Get_Hth();
    if (c.mGrows) {
      EXPECT_GT(sums, was) << c.mSize;
      EXPECT_EQ(r->BotScaleHth, sums) << c.mSize << " points of summaries";
    } else {
      EXPECT_EQ(r->BotScaleHth, was) << c.mArea;
    }
    EXPECT_EQ(r->SRpt_Get_BotLineTbl()->ScaleLineTbl_Get_TotHth(), r->BotScaleHth) << c.mArea << " " << c.mSize;
  }
  EXPECT_GT(r->BotScaleHth, before);
}

// The styles shown name the system's fonts, not the report's indexes: a
// font chosen reaches every style of its area as an index of the report's
// map that gives that font, and the font left alone while the size changes
// stays as it was.
TEST(TextAttr, FontsAreTheSystemsOnTheScreenAndTheReportsInTheReport) {
  AttrWorld w;
  FontMap *map = w.mRpt->mFontMap;
  ASSERT_NE(map, nullptr);
  auto uses = [map](int16_t aIndex) {
    FontMapEntry *e = map->FontMap_Entry(aIndex);
    return e && e->mName ? int(e->mCount) : 0;
  };
  ASSERT_EQ(map->FontMap_Add_Ref(1, 3), 1);
  w.mRpt->SRpt_Get_Col(1)->DataTInfo.mFont = 1;
  cTextAttr t;
  t.TextAttr_Fill(w.mRpt, TextArea_Data);
  EXPECT_EQ(t.mStyles[TextArea_Data].TFont, 3);
  EXPECT_EQ(t.mStyles[TextArea_Hdgs].TFont, map->FontMap_Get_FontID(0)) << "the report's default font";

  t.mStyles[TextArea_Data].TFont = 4;
  ASSERT_TRUE(t.TextAttr_Apply(w.mRpt));
  const int16_t index = w.mRpt->SRpt_Get_Col(1)->DataTInfo.mFont;
  for (int32_t pos = 1; pos <= 3; ++pos) {
    EXPECT_EQ(w.mRpt->SRpt_Get_Col(pos)->DataTInfo.mFont, index) << pos;
    EXPECT_EQ(map->FontMap_Get_FontID(w.mRpt->SRpt_Get_Col(pos)->HdgTInfo.mFont), map->FontMap_Get_FontID(0)) << pos;
  }
  EXPECT_EQ(map->FontMap_Get_FontID(index), 4);
  EXPECT_EQ(uses(index), 3);
  EXPECT_EQ(map->FontMap_Find_Index(3), NilShort) << "nothing names the old font any more";

  cTextAttr again;
  again.TextAttr_Fill(w.mRpt, TextArea_Data);
  EXPECT_EQ(again.mStyles[TextArea_Data].TFont, 4);
  again.mStyles[TextArea_Data].TSize = 12;
  ASSERT_TRUE(again.TextAttr_Apply(w.mRpt));
  for (int32_t pos = 1; pos <= 3; ++pos) {
    EXPECT_EQ(w.mRpt->SRpt_Get_Col(pos)->DataTInfo.mFont, index) << pos;
    EXPECT_EQ(w.mRpt->SRpt_Get_Col(pos)->DataTInfo.mSize, 12) << pos;
  }
  EXPECT_EQ(uses(index), 3);
}

}  // namespace
