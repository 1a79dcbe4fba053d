// The steps page of a document that has no report yet, "Steps to Building
// Your Database ...", laid out without a window: a 365 x 250 panel with
// rounded corners (corner 20) at the view's top left and its shadow 3
// pixels right and down; inside it, inset 20 left and right and 10 top and
// bottom, the title, two grey rules 24 pixels in from the inset area's top
// and bottom, three step rows of 42 pixels 5 apart below the upper rule,
// and the information button (16 x 16) with its link in the bottom left.
//
// The next step is row 1 while the document has no fields (content state
// 1) and row 2 while it has fields but no report (state 2); row 3 is never
// next. Only the next step's row gets its icon (32 x 32) and bold text, and
// only it a step button (13 x 13, 33 pixels from the row's left, 2 above
// the bottom of the row's first 42 pixels); the other rows' buttons are
// empty.
//
// A row's text is its heading and its detail, 17 pixels a line, 34 pixels
// after the row's left. A detail wider than the inset area wraps at its
// spaces onto further lines, each making its row 17 pixels taller and
// moving the rows below down, as long as the rows stay above the lower
// rule; a line that still does not fit stops at the inset area.
#pragma once

#include <cstdint>

#include "pt.h"
#include "qtypes.h"
#include "rect.h"

enum : int16_t { Steps_State_NoFlds = 1, Steps_State_NoRpt = 2 };
enum : int16_t { Steps_Rows = 3 };
enum : int16_t {
  Steps_Panel_Wth = 365,
  Steps_Panel_Hth = 250,
  Steps_Corner = 20,
  Steps_Shadow = 3,
  Steps_Inset_H = 20,
  Steps_Inset_V = 10,
  Steps_Rule_Inset = 24,
  Steps_Row_Hth = 42,
  Steps_Row_Gap = 5,
  Steps_Icon = 32,
  Steps_Button = 13,
  Steps_Button_Left = 33,
  Steps_Button_Above = 2,
  Steps_Info = 16,
  Steps_Link_Dx = 15,
  Steps_Link_Dy = 4,
  Steps_Line_Hth = 17,
  Steps_Text_Dx = 34,
  Steps_Text_Top = 4,
  Steps_Max_Lines = 6,   // a detail's lines at most
};
// The view's margin inside the window's content and its extra left offset.
enum : int16_t { Steps_View_Margin = 10, Steps_View_Left = 100 };

// Parts a point can hit.
enum : int16_t { StepsHit_None = 0, StepsHit_Step1 = 1, StepsHit_Step2 = 2, StepsHit_Info = 3 };

struct StepsRow {
  Rect mRect;
  Rect mIcon;      // empty unless next
  Rect mButton;    // empty unless next
  bool mNext;
};

struct StepsPage {
  Rect mPanel, mShadow, mInner;   // mInner: the inset area
  int16_t mRuleTop, mRuleBottom;  // the rules' y
  Rect mInfo;                     // the information button
  Pt mLink;                       // the link text's top left
  StepsRow mRows[Steps_Rows];
};

// The view's rectangle in a window's content rectangle.
Rect Steps_View_Rect(const Rect &aContent);
// The page laid out at the view's top left for a content state; with
// aExtraLines, row i is aExtraLines[i] text lines taller (as many as fit
// above the lower rule).
void Steps_Layout(Pt aTopLeft, int16_t aState, StepsPage *aOut, const int16_t *aExtraLines = nullptr);
// Breaks a detail text into lines of at most aWidth by aMeasure (the width
// of aLen units from aText), at spaces; the lines after the first leave
// out the spaces they break at and are measured after the first line's
// leading spaces (aIndent: their width), as they are drawn indented by it.
// A word wider than a line stands alone on its line. Fills aStarts and
// aEnds with at most aMax lines (the last takes the rest) and answers the
// number of lines (at least 1).
int16_t Steps_Break_Lines(const UniChar *aText, int32_t aLen, int32_t aWidth,
                          int32_t (*aMeasure)(const UniChar *aText, int32_t aLen), int32_t *aIndent,
                          int32_t *aStarts, int32_t *aEnds, int16_t aMax);
// The button under a point (the step button of the next row, or the
// information button).
int16_t Steps_Hit(const StepsPage &aPage, Pt aPt);
// Help topic of the information button for a content state.
int16_t Steps_Help_Topic(int16_t aState);
// The string items of a row's two lines (list 499).
void Steps_Row_Strings(int16_t aRow, int16_t *aHead, int16_t *aDetail);
