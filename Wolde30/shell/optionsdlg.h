// The Options dialog (window 750): the frame panel with its four page
// buttons and the General, Dates, Times and Numbers pages. The pages edit
// copies; Apply and OK write them to the application object, the
// recent-files list and the program's date and time styles, save them
// (Options_Save) and redraw every window.
#pragma once

#include "cpan.h"
#include "pnlcpan.h"

class cIMOptGenPnl;
class cIMOptDatePnl;
class cIMOptTimePnl;

class cIMOptPnl : public cPnlCPan {
 public:
  cIMOptGenPnl *mGen = nullptr;   // the pages, the window's
  cIMOptDatePnl *mDate = nullptr;
  cIMOptTimePnl *mTime = nullptr;
  bool PnlCPan_Apply() override;
};

class cIMOptGenPnl : public cCPan {
 public:
  int16_t mRadio = 1;
  int16_t mRecent = 4;
  void CPan_Edit(int16_t aItemType, int16_t aItemNum) override;
  bool CPan_VDate_EText(int16_t aNum) override;
  void OptGen_Setup();
  void OptGen_Apply();
};

class cIMOptDatePnl : public cCPan {
 public:
  int16_t mOrder = 0;
  void CPan_Edit(int16_t aItemType, int16_t aItemNum) override;
  void OptDate_Setup();
  void OptDate_Apply();
};

class cIMOptTimePnl : public cCPan {
 public:
  uint16_t mClock = 1;
  void CPan_Edit(int16_t aItemType, int16_t aItemNum) override;
  void OptTime_Setup();
  void OptTime_Apply();
};

// Opens the dialog when the current utility may be left.
void Options_Show();
// Writes the preferences, the date and time styles and the number symbols.
void Options_Save();
