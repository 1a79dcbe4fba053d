// The report set's palette tabs (Generator, Navigation, Bars, Reports,
// Views) and the print preview's (impgetabpnl.h): their descriptors, which make each tab's panel in the palette's
// window and validate it, and the front that every panel acts on.
//
// Contract: the panels keep no state of the document: each validation reads
// the front document window, its report view and report afresh. Without a
// front report view the panels do nothing and keep what they show. The
// palette is validated when the set follows the view and, on the timed
// idle, whenever what the tabs show of the front has changed.
#pragma once

#include <cstdint>

#include "rect.h"
#include "str.h"

class cCtrlTab;
class cIMDocWnd;
class cIMSRE;
class cIMSRpt;

// The front document window (null: none).
cIMDocWnd *PalTab_Front_Wnd();
// Its report view while the window shows the report or a form beside it
// (not the form editor or the print preview); null otherwise.
cIMSRE *PalTab_Front_View();
cIMSRpt *PalTab_Front_Rpt();

// The descriptor of tabs 1-5 and of the print preview's tabs 12 and 13
// with their panels; null for other tabs.
cCtrlTab *PalTab_New(uint16_t aTabID, const cStr &aName);
// Validates every shown tab (0) or tab n.
void PalTab_VDate(uint16_t aTabID);
// The timed idle: validates the shown tabs when the front has changed and
// no text is being typed.
void PalTab_Idle();
// After a store: every shown tab is validated, at once unless a text is
// being typed, else at the first idle after the typing.
void PalTab_VDate_Soon();
class cUtil;
// Logs where a tab's panel lies on the screen ("HEAD at L T R B"), for the
// tests that click it.
void PalTab_Log_Place(const char *aHead, cUtil *aPnl);
// A panel's place in what the palette offers: its definition's size at the
// offer's top left.
Rect PalTab_Fit(cUtil *aPnl, const Rect &aOffer);

// Keeps the current utility across a panel's update: a list that marks its
// line takes the focus, and the user's place (a report cell being typed
// in) must stay current.
class PalTab_Keep_CurUtil {
 public:
  PalTab_Keep_CurUtil();
  ~PalTab_Keep_CurUtil();

 private:
  cUtil *mWas;
};

// ---- the print preview's tabs, served by the preview -------------------------------------------
// What the tabs ask of the print preview above them, installed by the program
// at start-up: what they show of the open preview (its editor, its page, its
// number of pages and its tool; false and nothing set when none is open), and
// the preview's tab aTabID (its tools or its page map; null for another tab).
// Either may be null: the tabs then see no preview open and make no preview
// tab, as without a preview.
struct PalTabPreviewHooks {
  bool (*mState)(const void **aPgE, int32_t *aPage, int32_t *aPages, int32_t *aTool) = nullptr;
  cCtrlTab *(*mNew_Tab)(uint16_t aTabID, const cStr &aName) = nullptr;
};
void PalTab_Install_Preview(const PalTabPreviewHooks &aHooks);
const PalTabPreviewHooks &PalTab_Get_Preview();

// Through the installed preview: false (nothing set) and null without one.
bool PalTab_Preview_State(const void **aPgE, int32_t *aPage, int32_t *aPages, int32_t *aTool);
cCtrlTab *PalTab_New_Preview_Tab(uint16_t aTabID, const cStr &aName);
