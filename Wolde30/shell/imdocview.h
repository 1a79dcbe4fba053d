// The document view cIMDocView: the utility a document window shows while
// its document has no report, the steps page of stepspage.h drawn on the
// window's port, with buttons for the next step (Define Fields while there
// are no fields, a new report's setup while there is no report) and for
// help on the page.
//
// Contract: the view draws and hit-tests from the layout of its content
// state and rectangle only; a click on a button is tracked until the mouse
// button is released and acts only when released inside. What the buttons
// start is reached through DocView_Install_Acts (the Define Fields window
// and Report Setup come with their own windows); without them a button
// press is only logged.
#pragma once

#include "applists.h"
#include "stepspage.h"
#include "util.h"

constexpr int32_t DocView_Info_Icon = 501;
constexpr int32_t DocView_Step_Icon = 771;
constexpr int32_t DocView_Button_Cursor = 525;

class cIMDocView : public cUtil {
 public:
  int16_t mState = Steps_State_NoFlds;
  Rect mStep1{}, mStep2{}, mInfo{};   // empty when not shown
  int16_t mExtraLines[Steps_Rows] = {0, 0, 0};   // the rows' wrapped lines, as last drawn

  void Util_Set_Active(bool aActive) override;
  void Util_Draw_Active(bool aActive) override;
  void Util_Layout() override;
  void Util_Draw_Content() override;
  bool Util_Click(Pt aPt) override;
  bool Util_Set_Cursor(Pt aPt) override;
  bool Util_Context_Click(Pt aPt) override;

  void DocView_Set_State(int16_t aState);
  // The page's layout at the view's top left.
  void DocView_Layout(StepsPage *aOut) const;
};

cIMDocView *DocView_New(int16_t aState, const Rect &aRect);
// Draws the page on the current port: the etched line along the top of
// aContent, then the page laid out at aTopLeft, its rows as tall as their
// wrapped details need (aExtraOut: each row's lines past two).
void DocView_Draw_Page(const Rect &aContent, Pt aTopLeft, int16_t aState, int16_t *aExtraOut = nullptr);

struct DocViewActs {
  void (*mDefine_Fields)();
  void (*mNew_Report)();
};
void DocView_Install_Acts(const DocViewActs *aActs);
