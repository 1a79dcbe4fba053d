// The one-time tip's window: the tip panel (window and panel definition
// 4080 of the resource library) that draws the tip's title, picture and
// text in a rounded box sized to the text, with "Don't show this ... again"
// and OK (and Cancel when the tip has two buttons). OK with the box ticked
// turns the tip off for the user; Cancel never stores the choice.
#pragma once

#include "alert.h"
#include "cpan.h"

class cAlertPanel : public cCPan {
 public:
  cAlert *mAlert = nullptr;   // not owned
  uint8_t mChecked = 0;
  AlertLayout mLayout{};

  void Util_Draw_Content() override;
  void CPan_Edit(int16_t aItemType, int16_t aItemNum) override;
  // Lays the panel out for the tip; the window takes the panel's size.
  void AlertPanel_Layout();
};

// Shows the tip modally; true when the user pressed button 1 (also when
// the window cannot be made). The tip is disposed when asked.
bool Alert_Show(cAlert *aAlert, bool aDispose);
// True at once for a tip the user turned off or that cannot be read;
// otherwise shows it.
bool Alert_Show_Res(int16_t aResID);
// Lets the palettes show their tips through Alert_Show_Res, with the text
// engine drawing on the screen.
void Alert_Win_Install();
