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
// its bottom); the other rows' buttons are empty.
#pragma once

#include <cstdint>

#include "pt.h"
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
// The page laid out at the view's top left for a content state.
void Steps_Layout(Pt aTopLeft, int16_t aState, StepsPage *aOut);
// The button under a point (the step button of the next row, or the
// information button).
int16_t Steps_Hit(const StepsPage &aPage, Pt aPt);
// Help topic of the information button for a content state.
int16_t Steps_Help_Topic(int16_t aState);
// The string items of a row's two lines (list 499).
void Steps_Row_Strings(int16_t aRow, int16_t *aHead, int16_t *aDetail);
