// A report's reactions to its document: a field deleted or retyped under
// its search and sort, and a new current date.
#include <gtest/gtest.h>

#include <vector>

#include "dbfile.h"
#include "dbsearch.h"
#include "fldrpts.h"
#include "imdb.h"
#include "imdb_testkit.h"
#include "imsrereact.h"
#include "imsrptgen.h"
#include "numfmt.h"

namespace {

enum : uint16_t { kImsrereactItems = 1, kImsrereactName = 1, kImsrereactCost = 2, kImsrereactNote = 3 };

struct ReactDoc {
  cIMDB *mDB = nullptr;
  cIMSRpt *mRpt = nullptr;
  ReactDoc() {
    NumFmt_Set_Dflt_Syms();
    cStr name("React");
    mDB = IMDB_New(&name, nullptr);
    cStr items("Items");
    mDB->DB_Add_File(0, new cDBFile, &items, true, true);
    const int16_t types[] = {FldType_Text, FldType_Number, FldType_Text};
    const char *names[] = {"Name", "Cost", "Note"};
    for (int i = 0; i < 3; ++i) {
      cStr n(names[i]);
      mDB->DB_Add_Fld(kImsrereactItems, mDB->DB_New_Fld(types[i]), &n, true, true);
    }
    mRpt = IMSRpt_New(mDB, kImsrereactItems);
    DBSearch *s = DBSearch_Setup(new DBSearch, nullptr, mDB, kImsrereactItems);
    s->DBSearch_Set_Line(1, kImsrereactItems, kImsrereactCost, mDB);
    const double five = 5;
    s->DBSearch_Set_KeyVal(1, nullptr, 0, &five, 8);
    s->DBSearch_Set_Comp(1, Search_Ge);
    IMSRpt_Set_DBSrch(mRpt, s);
    DBSort *o = DBSort_Setup(new DBSort, "Report", mDB, kImsrereactItems);
    o->DBSort_New_Line(0, kImsrereactItems, kImsrereactName, 1);
    o->DBSort_New_Line(0, kImsrereactItems, kImsrereactCost, 2);
    IMSRpt_Set_DBSort(mRpt, o);
    mRpt->GenFlags &= uint16_t(~NeedsGen);
  }
  ~ReactDoc() { Disp_Obj(mDB); }
};

// A deleted field leaves the search and the sort, and the report's lines,
// which no longer follow them, are generated again; a field neither uses
// changes nothing.
TEST(IMSRptReact, ADeletedFieldLeavesTheSearchAndTheSort) {
  struct Case {
    uint16_t mFld;
    int32_t mSearchLines, mSortLines;
    bool mDirty;
  } const cases[] = {
      {kImsrereactCost, 0, 1, true},
      {kImsrereactName, 1, 1, true},
      {kImsrereactNote, 1, 2, false},
  };
  for (const Case &c : cases) {
    ReactDoc d;
    d.mDB->DB_Delete_Fld(kImsrereactItems, c.mFld, true, 0);
    EXPECT_EQ(d.mRpt->DBSrch->DBSearch_Num_Lines(), c.mSearchLines) << c.mFld;
    EXPECT_EQ(d.mRpt->mDBSort->DBSort_Num_Lines(), c.mSortLines) << c.mFld;
    EXPECT_EQ((d.mRpt->GenFlags & NeedsGen) != 0, c.mDirty) << c.mFld;
  }
}

// A new current date generates the current report when a view shows it
// and it waits for the Generator; without a view it keeps waiting.
TEST(IMSRptReact, ANewDateGeneratesTheShownReport) {
  struct Case {
    bool mShown, mDirty, mWantDirty;
  } const cases[] = {{true, true, false}, {false, true, true}, {true, false, false}};
  for (const Case &c : cases) {
    ReactDoc d;
    cIMRptView view;
    if (c.mShown) IMSRpt_Add_View(d.mRpt, &view);
    IMSRpt_Set_Dirty(d.mRpt, c.mDirty);
    IMSRpt_CurDate_Changed(d.mRpt, true);
    EXPECT_EQ((d.mRpt->GenFlags & NeedsGen) != 0, c.mWantDirty) << c.mShown << c.mDirty;
    if (c.mShown) IMSRpt_Remove_View(d.mRpt, &view);
  }
}

// With the Generator off the report keeps its lines, so a date change that
// recalculated values has its open view draw the cells that follow the
// date; nothing recalculated, a closed view or the Generator on (which
// generates anyway) draw nothing of it.
TEST(IMSRptReact, ANewDateRedrawsTheDateCellsOfAnOpenView) {
  struct View : cIMRptView {
    bool mOpen = true;
    int mDateCells = 0;
    bool SRptView_Is_Open() override { return mOpen; }
    void IMRptView_Inval_FileDate_Cells() override { ++mDateCells; }
  };
  struct Case {
    bool mGenOff, mRecalced, mOpen;
    int mWant;
  } const cases[] = {
      {true, true, true, 1}, {true, false, true, 0}, {false, true, true, 0}, {true, true, false, 0},
  };
  for (const Case &c : cases) {
    ReactDoc d;
    View view;
    view.mOpen = c.mOpen;
    IMSRpt_Add_View(d.mRpt, &view);
    IMSRpt_Set_Generator(d.mRpt, !c.mGenOff);
    IMSRpt_CurDate_Changed(d.mRpt, c.mRecalced);
    EXPECT_EQ(view.mDateCells, c.mWant) << c.mGenOff << c.mRecalced << c.mOpen;
    IMSRpt_Remove_View(d.mRpt, &view);
  }
}


// The alignment chosen for a field in Field Setup reaches the report's
// columns of that field when the document tells its reports of the change
// (each step of a sequence, from the alignment table); a column of another
// field keeps its own, and a change told with flag 0x100 leaves the
// columns alone. An open view draws its lines again for each change of a
// column's alignment, and only then.
TEST(IMSRptReact, AChangedFieldGivesItsColumnsItsAlignment) {
  struct View : cIMRptView {
    std::vector<int16_t> mInvals;
    bool SRptView_Is_Open() override { return true; }
    void SRptView_Inval(int16_t aCode) override { mInvals.push_back(aCode); }
  };
  ReactDoc d;
  View view;
  IMSRpt_Add_View(d.mRpt, &view);
  const uint16_t nameCol = d.mRpt->SRpt_Add_FldCol(kImsrereactItems, kImsrereactName, 0);
  const uint16_t noteCol = d.mRpt->SRpt_Add_FldCol(kImsrereactItems, kImsrereactNote, 0);
  ASSERT_TRUE(nameCol && noteCol);
  // The heading band fitted to the new columns' titles first, so that a
  // change below lays the view out again only for a band that moved.
  d.mRpt->SRpt_Calc_HdgHths(false);
  const int16_t noteAlign = d.mRpt->SRpt_Get_ColRec(noteCol)->DataTInfo.mHAlign;
  struct Case {
    int16_t mAlign;
    int32_t mFlags;
    int16_t mWant;
    bool mRedrawn;
  } const cases[] = {{1, 0, 1, true}, {0, 0, 0, true}, {-1, 0, -1, true}, {-1, 0, -1, false}, {1, 0x100, -1, false}};
  for (const Case &c : cases) {
    view.mInvals.clear();
    IMDB_Set_FldAlign(d.mDB, kImsrereactItems, kImsrereactName, c.mAlign);
    int16_t table = 0;
    IMDB_Get_FldAlign(d.mDB, kImsrereactItems, kImsrereactName, &table);
    ASSERT_EQ(table, c.mAlign);
    d.mDB->DB_Fld_Deleted(kImsrereactItems, kImsrereactName, FldType_Text, false, false, c.mFlags);
    EXPECT_EQ(d.mRpt->SRpt_Get_ColRec(nameCol)->DataTInfo.mHAlign, c.mWant) << c.mAlign << " flags " << c.mFlags;
    EXPECT_EQ(d.mRpt->SRpt_Get_ColRec(noteCol)->DataTInfo.mHAlign, noteAlign) << c.mAlign << " flags " << c.mFlags;
    EXPECT_EQ(view.mInvals, c.mRedrawn ? std::vector<int16_t>{2} : std::vector<int16_t>{})
        << c.mAlign << " flags " << c.mFlags;
  }
  IMSRpt_Remove_View(d.mRpt, &view);
}

// A column that Field Setup's Reports page adds takes the alignment the
// document keeps for the field, in a report with columns (styled like its
// first) and in one without.
TEST(IMSRptReact, AColumnFieldSetupAddsTakesTheFieldsAlignment) {
  ReactDoc d;
  cIMSRpt *bare = IMSRpt_New(d.mDB, kImsrereactItems);
  ASSERT_NE(bare, nullptr);
  d.mRpt->SRpt_Add_FldCol(kImsrereactItems, kImsrereactNote, 0);
  ASSERT_NE(d.mDB->DB_Get_Fld(kImsrereactItems, kImsrereactName)->Fld_Get_Align(), 1);
  IMDB_Set_FldAlign(d.mDB, kImsrereactItems, kImsrereactName, 1);
  cFldRpts p;
  ASSERT_TRUE(p.FldRpts_Init(d.mDB, kImsrereactItems, kImsrereactName));
  for (int32_t line = 1; line <= p.FldRpts_Num(); ++line) {
    if (!p.FldRpts_Ticked(line)) p.FldRpts_Toggle(line);
  }
  ASSERT_TRUE(p.FldRpts_OK());
  for (cIMSRpt *rpt : {d.mRpt, bare}) {
    uint16_t col = 0;
    ASSERT_TRUE(rpt->SRpt_Find_ColID(kImsrereactItems, kImsrereactName, &col)) << rpt->mRptID;
    EXPECT_EQ(rpt->SRpt_Get_ColRec(col)->DataTInfo.mHAlign, 1) << rpt->mRptID;
  }
}

}  // namespace
