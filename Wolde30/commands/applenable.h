// The enabling of the menus when the menu bar opens, apart from the menus:
// a snapshot of the front of the program goes in, the state of every
// command of the menu bar, the texts chosen for Undo, the presets item and
// the Generator item, whether Delete and Insert name records, the submenu entries enabled by position and whether
// the report and form lists are filled anew come out. The Windows side
// takes the snapshot and applies the answer to the menu bar.
//
// Every command starts grey and is enabled only by the pass of its menu,
// so an item named by no pass stays grey whatever it was before.
#pragma once

#include <cstdint>

#include "applmenu.h"
#include "menucmds.h"

constexpr int32_t IMEnable_First = MenuCmd_File_New;
constexpr int32_t IMEnable_Last = MenuCmd_Web_Store;

struct IMMenuFront {
  bool mFront = false;         // there is a front window
  bool mModal = false;         // it runs modally
  bool mFormWnd = false;       // it is a form window
  bool mDocWnd = false;        // it is a document window
  bool mCurDB = false;         // the database manager has a current document
  // A document window's content.
  bool mRptView = false;
  bool mFormEditor = false, mOverlay = false, mFormView = false, mDocView = false;
  bool mOverlayNoPageOpts = false, mOverlayNoHdrFtr = false;
  bool mDocHasFlds = false;
  // The current utility and text field.
  bool mSelFld = false;
  int16_t mUndoState = 0;      // 0 no undo command, 1 undo, 2 redo
  bool mEditItems[6] = {};     // the front window's own enabling of 516 to 521 (Paste included)
  bool mTextEd = false, mPresets = false, mPresetsShown = false;
  bool mFindText = false, mReplaceText = false;
  // The report view and its report.
  bool mGenOff = false, mMissingRecs = false;
  int16_t mGenMode = 0;        // 0 the user switches, 1 always on, 2 always off
  bool mSel = false;           // cells or lines are selected
  int32_t mSelLine = 0, mSelEntries = 0, mDispLines = 0;
  bool mRptShowsForm = false;
  bool mCanHide = false, mCanFilter = false, mCanSort = false;
  bool mDeleteRecs = false, mInsertRecs = false;   // Delete and Insert act on records
  // A front form window's record.
  bool mFormCanNew = false, mFormCanDup = false, mFormCanDelete = false;
  bool mFormHasNext = false, mFormHasPrev = false;
  int32_t mPalSet = 1;         // position of the current palette set
  bool mChildMax = false;      // an MDI child is maximised
};

struct IMMenuState {
  bool mOn[IMEnable_Last - IMEnable_First + 1];
  uint16_t mUndoText;          // item of list 500
  uint16_t mPresetText;        // item of list 990
  uint16_t mGenText;           // item of list 503
  bool mExportSub, mDataSub, mWebSub, mRecentItems;
  IMMenuPos mExportPos, mDataPos, mWebPos;   // File 14, Tools 2, Help 7 in the menu bar
  bool mFillRptList, mFillFormList;
  bool mDeleteRecs, mInsertRecs;   // Delete and Insert say "Records" (list 501, item 9)
};

void IMMenu_Enable(const IMMenuFront *aFront, IMMenuState *aOut);
bool IMMenu_Is_On(const IMMenuState *aState, int32_t aCmd);
