// The menus' enabling from snapshots of the front: no window, a modal form
// window, the steps page, a report with its Generator on, off and always
// on, one and two lines selected, a form view, the form editor, an overlay
// and a maximised child. Each case names every enabled command.
#include "applenable.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace {
// The enabled commands as ranges: "500-502,514".
std::string Enabled(const IMMenuState &s) {
  std::ostringstream out;
  for (int32_t id = IMEnable_First; id <= IMEnable_Last; ++id) {
    if (!IMMenu_Is_On(&s, id)) continue;
    int32_t last = id;
    while (IMMenu_Is_On(&s, last + 1)) ++last;
    if (out.tellp() > 0) out << ',';
    out << id;
    if (last > id) out << '-' << last;
    id = last;
  }
  return out.str();
}

IMMenuFront Report() {
  IMMenuFront f;
  f.mFront = f.mDocWnd = f.mCurDB = f.mRptView = true;
  f.mFindText = f.mReplaceText = true;
  f.mCanHide = f.mCanFilter = f.mCanSort = true;
  f.mDispLines = 10;
  return f;
}
}  // namespace

TEST(IMMenuEnable, FrontWindowCases) {
  IMMenuFront none;

  IMMenuFront modalForm;
  modalForm.mFront = modalForm.mModal = modalForm.mFormWnd = modalForm.mCurDB = true;
  modalForm.mSelFld = modalForm.mTextEd = modalForm.mPresets = true;
  modalForm.mEditItems[0] = modalForm.mEditItems[1] = true;
  modalForm.mFormCanNew = modalForm.mFormHasNext = true;

  IMMenuFront steps;
  steps.mFront = steps.mDocWnd = steps.mCurDB = steps.mDocView = steps.mDocHasFlds = true;

  IMMenuFront genOn = Report();
  IMMenuFront genOff = Report();
  genOff.mGenOff = genOff.mMissingRecs = true;
  IMMenuFront always = Report();
  always.mGenMode = 1;
  IMMenuFront oneLine = Report();
  oneLine.mSel = true;
  oneLine.mSelLine = 3;
  oneLine.mSelEntries = 1;
  IMMenuFront twoLines = oneLine;
  twoLines.mSelEntries = 2;
  IMMenuFront lastLine = oneLine;
  lastLine.mSelLine = 10;
  lastLine.mRptShowsForm = true;
  IMMenuFront formView = Report();
  formView.mFormView = true;
  IMMenuFront editor = Report();
  editor.mFormEditor = true;
  IMMenuFront overlay = Report();
  overlay.mOverlay = overlay.mOverlayNoPageOpts = true;
  IMMenuFront maxed = Report();
  maxed.mChildMax = true;
  maxed.mPalSet = 2;
  maxed.mUndoState = 2;

  struct Case {
    const char *mName;
    const IMMenuFront *mFront;
    const char *mOn;
    uint16_t mGenText;
    bool mExport, mData, mRecent, mRptList, mFormList;
  } cases[] = {
      {"no window", &none, "500-502,514,758,762-768,779-785", 1, false, false, true, false, false},
      {"modal form window", &modalForm, "507-508,516-517,522-524,746,750,762-766,779-785", 1, false, false,
       false, false, false},
      {"steps page", &steps, "500-507,514,529,755-756,758-768,779-785", 1, false, false, true, false, false},
      {"generator on", &genOn, "500-507,509-514,525-526,529-535,640,644,752-753,755-756,758-777,779-785", 2,
       true, true, true, true, true},
      {"generator off", &genOff, "500-507,509-514,525-535,640,644,752-756,758-777,779-785", 3, true, true,
       true, true, true},
      {"generator always on", &always, "500-507,509-514,525-526,529-535,640,644,752,755-756,758-777,779-785",
       2, true, true, true, true, true},
      {"one line", &oneLine, "500-507,509-514,525-526,529-535,640,644,746-753,755-756,758-777,779-785", 2,
       true, true, true, true, true},
      {"two lines", &twoLines, "500-507,509-514,525-526,529-535,640,644,746-747,752-753,755-756,758-777,779-785",
       2, true, true, true, true, true},
      {"last line, report shows a form", &lastLine,
       "500-507,509-514,525-526,529-535,640,644,746,748-749,751-753,755-756,758-777,779-785", 2, true, true,
       true, true, true},
      {"form view", &formView, "500-507,511-514,531-532,535,640-644,752-753,755-756,758-768,771,779-785", 2,
       true, false, true, true, true},
      // Find and Find Again stay with the form editor and an overlay: only a
      // form view takes them away.
      {"form editor", &editor, "500-507,511,514,525-526,755-756,758-768,779-785", 1, false, false, true, false, false},
      {"overlay", &overlay, "500-507,511,513-514,525-526,534,755-756,758-768,771,779-785", 1, true, false, true, false,
       false},
      // Beside the report: 515 for a redo to offer, 757 for the second palette set.
      {"maximised child", &maxed, "500-507,509-515,525-526,529-535,640,644,752-753,755-777,779-785", 2, true,
       true, true, true, true},
  };
  for (const Case &c : cases) {
    IMMenuState s;
    IMMenu_Enable(c.mFront, &s);
    EXPECT_EQ(Enabled(s), c.mOn) << c.mName;
    EXPECT_EQ(s.mGenText, c.mGenText) << c.mName;
    EXPECT_EQ(s.mExportSub, c.mExport) << c.mName;
    EXPECT_EQ(s.mDataSub, c.mData) << c.mName;
    EXPECT_TRUE(s.mWebSub) << c.mName;
    EXPECT_EQ(s.mRecentItems, c.mRecent) << c.mName;
    EXPECT_EQ(s.mFillRptList, c.mRptList) << c.mName;
    EXPECT_EQ(s.mFillFormList, c.mFormList) << c.mName;
  }
}

// Undo's and the presets item's texts; a maximised child moves the submenu
// entries' top-level positions only.
TEST(IMMenuEnable, TextsAndPositions) {
  struct Case {
    int16_t mUndo;
    bool mTextEd, mPresets, mShown;
    uint16_t mUndoText, mPresetText;
    bool mOn515, mOn524;
  } cases[] = {
      {0, false, false, false, 1, 1, false, false}, {1, true, false, false, 1, 2, true, false},
      {2, true, true, false, 2, 3, true, true},     {1, true, true, true, 1, 4, true, true},
  };
  for (const Case &c : cases) {
    IMMenuFront f;
    f.mFront = true;
    f.mUndoState = c.mUndo;
    f.mTextEd = c.mTextEd;
    f.mPresets = c.mPresets;
    f.mPresetsShown = c.mShown;
    IMMenuState s;
    IMMenu_Enable(&f, &s);
    EXPECT_EQ(s.mUndoText, c.mUndoText) << c.mUndo;
    EXPECT_EQ(s.mPresetText, c.mPresetText) << c.mUndo;
    EXPECT_EQ(IMMenu_Is_On(&s, 515), c.mOn515) << c.mUndo;
    EXPECT_EQ(IMMenu_Is_On(&s, 524), c.mOn524) << c.mUndo;
  }
  for (bool maxed : {false, true}) {
    IMMenuFront f = Report();
    f.mChildMax = maxed;
    IMMenuState s;
    IMMenu_Enable(&f, &s);
    int16_t more = maxed ? 1 : 0;
    EXPECT_EQ(s.mExportPos.mTop, 0 + more);
    EXPECT_EQ(s.mExportPos.mItem, 14);
    EXPECT_EQ(s.mDataPos.mTop, 5 + more);
    EXPECT_EQ(s.mDataPos.mItem, 2);
    EXPECT_EQ(s.mWebPos.mTop, 7 + more);
    EXPECT_EQ(s.mWebPos.mItem, 7);
  }
}

// Delete and Insert name records only over the report itself: a form shown
// in the document window keeps them plain.
TEST(IMMenuEnable, DeleteAndInsertNameRecordsOnlyOverTheReport) {
  struct Case {
    bool mFormView, mDelete, mInsert;
    bool mWantDelete, mWantInsert;
  } cases[] = {
      {false, true, true, true, true},
      {false, false, true, false, true},
      {false, false, false, false, false},
      {true, true, true, false, false},
  };
  for (const Case &c : cases) {
    IMMenuFront f = Report();
    f.mFormView = c.mFormView;
    f.mDeleteRecs = c.mDelete;
    f.mInsertRecs = c.mInsert;
    IMMenuState s;
    IMMenu_Enable(&f, &s);
    EXPECT_EQ(s.mDeleteRecs, c.mWantDelete) << c.mFormView << c.mDelete << c.mInsert;
    EXPECT_EQ(s.mInsertRecs, c.mWantInsert) << c.mFormView << c.mDelete << c.mInsert;
  }
}
