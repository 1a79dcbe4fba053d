// Page Options' model, apart from its window: which items each print format
// shows, what the edit fields show and store, and the checks that applying
// makes before anything reaches the report.
//
// Contract: the dialog edits a copy of the report's three print formats
// and its header and footer distances (PageOptsEdit), and remembers them as
// it read them; applying stores into the report only the values the user
// changed in the dialog, of the shown format only, and makes that format
// the report's current one, and does nothing at all when a check refuses.
// What the page editor changed meanwhile (the window is modeless) stays.
// Distances are hundredths of an inch, each stored in 16 bits, so typed
// values whose hundredths pass 32,767 are refused, as is a number of pages
// across above 255 (it has 8 bits).
#pragma once

#include <cstdint>

#include "applists.h"
#include "rect.h"
#include "srpt.h"

class cStr;

enum : int16_t {
  PageOpts_PageID = 386,    // the page panel with the format's items
  PageOpts_NumFmts = 3,
  PageOpts_MaxAcross = 255,
  PageOpts_MinBody = 200,   // pixels the body keeps each way at the screen's resolution
};

// Answers of storing a field and of the checks before applying.
enum : int16_t {
  PageOptsErr_None = 0,
  PageOptsErr_NotNum = 1,     // the text is not a number: the focus stays
  PageOptsErr_TooBig = 2,     // beyond 16 bits (or 255 pages across)
  PageOptsErr_Margins = 3,    // "Invalid margins."
  PageOptsErr_Blanks = 4,     // maximum of blank rows below the minimum
};

// The items of the page panel a format shows (index = item number; 0 unused)
// and those enabled among them.
struct PageOptsItems {
  bool mCheck[11];
  bool mEdit[15];
  bool mStatic[5];
  bool mEditOn[15];
  bool mStaticOn[5];
};

struct PageOptsEdit {
  PrtFmt mFmts[PageOpts_NumFmts];
  int16_t mShown;           // the format shown, 0-2
  int16_t mHdrDist, mFtrDist;
  // The values as last read from the report: what differs from them is
  // what the user changed.
  PrtFmt mRead[PageOpts_NumFmts];
  int16_t mHdrRead, mFtrRead;
};

// Items by format; the border's fields and their label are enabled only
// while the shown format's "Show Border" is on.
PageOptsItems PageOpts_Items_For(int16_t aFmt, bool aShowBorder);
// The stored value of an edit field (1-14) of the shown format: hundredths
// of an inch for the distances, whole numbers of blank rows, the number of
// pages across for field 9.
int32_t PageOpts_Field_Value(const PageOptsEdit &aEdit, int16_t aField);
// Its text as the field shows it: distances with two decimals.
void PageOpts_Field_Text(const PageOptsEdit &aEdit, int16_t aField, cStr *aOut);
// Reads a typed text (the user's number format) into the field of the
// shown format; nothing changes on an error.
int16_t PageOpts_Store_Text(PageOptsEdit *aEdit, int16_t aField, const char *aText);
// The same from a number already read.
int16_t PageOpts_Store_Num(PageOptsEdit *aEdit, int16_t aField, double aNum);
// Check boxes 1-8 and 10 and radios 4-6 into the shown format.
void PageOpts_Set_Check(PageOptsEdit *aEdit, int16_t aBox, bool aOn);
bool PageOpts_Get_Check(const PageOptsEdit &aEdit, int16_t aBox);
void PageOpts_Set_Align(PageOptsEdit *aEdit, int16_t aRadio);

// The checks of applying, in order: the body left by the margins at the
// given resolution, then the blank rows.
int16_t PageOpts_Check(const PageOptsEdit &aEdit, const Rect &aPaper, const Rect &aUsable, int16_t aHRes,
                       int16_t aVRes);
// Copies the edit's state from the report (and its header/footer distances).
void PageOpts_Load(PageOptsEdit *aEdit, const cSRpt *aRpt, int16_t aHdr, int16_t aFtr);
// Reads the report again: every value the user left as read takes the
// report's present one (moved on the page meanwhile), those the user
// changed stay. Run before the checks, so that they see what is stored.
void PageOpts_Reload(PageOptsEdit *aEdit, const cSRpt *aRpt, int16_t aHdr, int16_t aFtr);
// Stores into the report the values of the shown format (only it) that
// the user changed, and makes that format current. A reload after counts
// them as read.
void PageOpts_Store(const PageOptsEdit &aEdit, cSRpt *aRpt);
// The same for the header and footer distances.
void PageOpts_Store_Dists(const PageOptsEdit &aEdit, int16_t *aHdr, int16_t *aFtr);
