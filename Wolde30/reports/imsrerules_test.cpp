// The report editor view's rules without a window: the form a request
// opens, where the record selection moves, which lines may be selected and
// the editing features the Generator's state turns off.
#include <gtest/gtest.h>

#include "imsrerules.h"
#include "imsrpt.h"
#include "qtypes.h"
#include "temeasure.h"

namespace {

TEST(IMSRERules, FormOfTheReport) {
  struct Case {
    uint8_t mShown, mUseDflt;
    int32_t mFormID, mDfltFormID, mAsked, mWant;
  } const cases[] = {
      {0, 0, 7, 3, 0, IMSRE_FldValFm},   // neither: the field value form
      {1, 0, 7, 3, 0, 7},                // the form shown beside the report wins
      {1, 1, 7, 3, 0, 7},
      {0, 1, 7, 3, 0, 3},                // the default form
      {0, 1, 7, 0, 0, 0},                // a default of 0 stays 0 (the caller refuses it)
      {1, 1, 7, 3, 5, 5},                // an explicit form is kept
      {0, 0, 7, 3, IMSRE_FldValFm, IMSRE_FldValFm},
  };
  for (const Case &c : cases) {
    cIMSRpt rpt;
    rpt.FormShown = c.mShown;
    rpt.UseDfltForm = c.mUseDflt;
    rpt.FormID = c.mFormID;
    rpt.DfltFormID = c.mDfltFormID;
    EXPECT_EQ(IMSRE_Resolve_FormID(&rpt, c.mAsked), c.mWant) << int(c.mShown) << int(c.mUseDflt) << c.mAsked;
  }
  EXPECT_EQ(IMSRE_Resolve_FormID(nullptr, 0), 0);
}

TEST(IMSRERules, SelectionMoves) {
  struct Case {
    int32_t mCur, mOffset, mLines, mWant;
  } const cases[] = {
      {3, 1, 5, 4},          {3, -1, 5, 2},       {5, 1, 5, 0},       // past the last line: no move
      {1, -1, 5, 0},         {0, 1, 5, 1},        {0, -1, 5, 1},      // nothing selected: line 1
      {4, NilLong, 5, 1},    {2, MaxLong, 5, 5},  {3, 1, 0, 0},       // an empty report goes nowhere
      {0, 1, 0, 0},          {MaxLong - 1, MaxLong - 1, MaxLong, 0},  // no overflow past the largest long
      {2, -6, 5, 0},         {2, 3, 5, 5},
  };
  for (const Case &c : cases)
    EXPECT_EQ(IMSRE_Move_Target(c.mCur, c.mOffset, c.mLines), c.mWant) << c.mCur << " " << c.mOffset << " " << c.mLines;
}

// Six record lines; the target counts lines after the dragged one is out.
TEST(IMSRERules, LineDropTargets) {
  struct Case {
    int32_t mSource, mUnder;
    bool mLower;
    int32_t mWant;
  } const cases[] = {
      {1, 3, true, 3},  {1, 3, false, 2},  {4, 2, false, 2},  {4, 2, true, 3},
      {4, 4, true, 0},  {4, 4, false, 0},  {4, 3, true, 0},   {4, 5, false, 0},   // back where it was
      {1, 6, true, 6},  {6, 1, false, 1},  {6, 6, true, 0},   {2, 1, false, 1},
      {1, 0, true, 0},  {1, 7, false, 0},  {0, 3, true, 0},   {7, 3, true, 0},    // no record line
  };
  for (const Case &c : cases)
    EXPECT_EQ(IMSRE_Line_Drop_Target(c.mSource, c.mUnder, c.mLower, 6), c.mWant)
        << c.mSource << " over " << c.mUnder << (c.mLower ? " lower" : " upper");
}

TEST(IMSRERules, CellEntryKinds) {
  struct Case {
    int16_t mDTyp, mWant;
  } const cases[] = {
      {DTyp_Text, 0}, {DTyp_Double, 4}, {DTyp_Long, 4}, {DTyp_Short, 4}, {DTyp_UShort, 4},
      {DTyp_Bool, 0}, {DTyp_Date, 5},   {DTyp_Time, 6}, {0, 0},          {99, 0},
  };
  for (const Case &c : cases) EXPECT_EQ(IMSRE_Cell_Entry_Kind(c.mDTyp), c.mWant) << c.mDTyp;
}

TEST(IMSRERules, SelectableLines) {
  struct Case {
    int32_t mLines, mLine;
    bool mTyping, mWant;
  } const cases[] = {
      {3, 1, false, true},  {3, 3, false, true},  {3, 4, false, true},   // the blank line after the last record
      {3, 5, false, false}, {3, 5, true, true},   {3, 6, true, false},   // a second blank line only while typing
      {0, 1, false, true},  {0, 2, false, false}, {3, 0, false, false},
      {3, -1, true, false}, {MaxLong, MaxLong, true, true},
  };
  for (const Case &c : cases)
    EXPECT_EQ(IMSRE_Line_Is_Selectable(c.mLines, c.mLine, c.mTyping), c.mWant) << c.mLines << " " << c.mLine;
}

TEST(IMSRERules, TitleHeight) {
  TEFixedMeasure m;
  cIMSRpt rpt;
  rpt.ShowRptName = 0;
  EXPECT_EQ(IMSRpt_Get_Title_Hth(&rpt, &m), 0);
  EXPECT_EQ(IMSRpt_Get_Title_Hth(nullptr, &m), 0);
  rpt.ShowRptName = 1;
  // The text block starts a pixel inside its rectangle and keeps one free
  // above the letters: the band holds the whole line with a pixel to spare.
  EXPECT_EQ(IMSRpt_Get_Title_Hth(&rpt, &m), m.mAscent + m.mDescent + 3);
  m.mAscent = 30;
  EXPECT_EQ(IMSRpt_Get_Title_Hth(&rpt, &m), 30 + m.mDescent + 3) << "a larger font makes a higher band";
}

TEST(IMSRERules, GeneratorFeatures) {
  const uint32_t off = IMSRE_GenFeatures_Off(false);
  const uint32_t on = IMSRE_GenFeatures_Off(true);
  EXPECT_EQ(off, 0x4798u);
  EXPECT_EQ(on, off | 0x8C0000u);
}

}  // namespace
