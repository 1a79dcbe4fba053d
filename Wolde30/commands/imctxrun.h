// Showing a context menu and running the chosen item (Windows side of
// imctx.h): the menu is built from its list, tracked at the mouse and
// destroyed before the item runs. Every choice is noted in the program's
// log as "context menu <menu> <item>"; an item without an action (a
// separator, nothing chosen, or an action whose target is missing) only
// traces "Hit: " with its number.
#pragma once

#include <cstdint>

#include "pt.h"

class cDB;
class cFld;
class cIMSRE;
class cLink;

// Where the menu was opened: the report view with its clicked line and
// column (0 when none), the cell's link (the caller's), the bar, the click
// point.
struct IMCtxAt {
  cIMSRE *mView = nullptr;
  int32_t mLine = 0;
  int32_t mCol = 0;
  cLink *mLink = nullptr;
  // Outside a report view: the field whose value the link is, asked before
  // Edit as a cell is.
  cDB *mDB = nullptr;
  cFld *mLinkFld = nullptr;
  int32_t mBar = 0;   // the bar clicked or chosen in the Bars tab; 0 none
  Pt mPt = {0, 0};
  // The items that act on the form or dialog that opened the menu (Done,
  // a list's sort): handed to it with their argument; true when it acted.
  bool (*mOwn)(void *aCtx, int16_t aAct, int16_t aArg) = nullptr;
  void *mOwnCtx = nullptr;
};

// Shows menu aMenu and runs its item; the hyperlink menu answers whether
// the link was edited and confirmed, every other menu false.
bool IMCtx_Show(int16_t aMenu, const IMCtxAt &aAt);
// Only the choice: the item chosen in menu aMenu, 0 for none.
int16_t IMCtx_Track(int16_t aMenu);

// The report view's context click: picks the menu by the spot and shows
// it. Answers whether the click was taken.
bool IMCtx_SRE_Click(cIMSRE *aView, Pt aPt);

// The Report menu's Header/Footer: the dialog on the front report.
void HdrFtr_Show();

// The windows that show the menus and run their items, installed by the
// program at start-up (with the document windows). Without them no menu is
// shown and nothing runs: IMCtx_Show and IMCtx_SRE_Click answer false,
// IMCtx_Track 0, and HdrFtr_Show does nothing.
struct IMCtxRunHooks {
  bool (*mShow)(int16_t aMenu, const IMCtxAt &aAt);
  int16_t (*mTrack)(int16_t aMenu);
  bool (*mSRE_Click)(cIMSRE *aView, Pt aPt);
  void (*mHdrFtr_Show)();
};
void IMCtx_Install_Run(const IMCtxRunHooks *aHooks);   // null: none
