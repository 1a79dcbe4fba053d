// The Options dialog (window 750): the frame panel with its four page
// buttons and the General, Dates, Times and Numbers pages. The pages edit
// copies; Apply and OK write them to the application object, the
// recent-files list and the program's date and time styles, save them
// (Options_Save) and redraw every window.
#pragma once

#include "cpan.h"
#include "datestl.h"
#include "options.h"
#include "pnlcpan.h"
#include "stlcpan.h"

class cIMOptGenPnl;
class cIMOptDatePnl;
class cIMOptTimePnl;
class cIMOptNumPnl;

class cIMOptPnl : public cPnlCPan {
 public:
  cIMOptGenPnl *mGen = nullptr;   // the pages, the window's
  cIMOptDatePnl *mDate = nullptr;
  cIMOptTimePnl *mTime = nullptr;
  cIMOptNumPnl *mNum = nullptr;
  // The help topic of a page: 85 General, 86 Dates, 87 Times, 88 Numbers.
  int16_t PnlCPan_Get_HlpID(int16_t aPage) override;   // OptPnl_Get_HlpID
  bool PnlCPan_VDate_Alert(int16_t aAlert) override;   // OptPnl_VDate_Alert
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

// The Dates page (panel 753): the date order (pop-up matrix 1) and the
// style edited (matrix 2: short, medium, long) over copies of the three
// styles, and the date style panel (754) that edits the chosen copy.
class cIMOptDatePnl : public cCPan {
 public:
  int16_t mOrder = 0;
  int16_t mStyle = 0;          // the copy in the style panel, 0 to 2
  DateStl mStls[3]{};
  DStlCPan *mStlPan = nullptr;   // the window's
  void CPan_Edit(int16_t aItemType, int16_t aItemNum) override;
  // The style cells show today's date written by their style.
  void CPan_Get_PUMatrix_Cell_Text(int16_t aNum, int16_t aCell, cStr *aOut) override;
  void OptDate_Setup();
  void OptDate_Apply();
  // The style panel's edit: the chosen copy takes it.
  void OptDate_Style_Sent(const DateStl &aStl);

 private:
  std::u16string mLoggedCells[3];   // the samples last shown, for drivers
};

// The Times page (panel 755): the clock (pop-up matrix 1, 12 or 24 hours)
// and the time style panel (756) over a copy of the time style.
class cIMOptTimePnl : public cCPan {
 public:
  uint16_t mClock = 1;
  TStlCPan *mStlPan = nullptr;   // the window's
  void CPan_Edit(int16_t aItemType, int16_t aItemNum) override;
  // The clock cells show the time now written by the edited style with
  // their clock.
  void CPan_Get_PUMatrix_Cell_Text(int16_t aNum, int16_t aCell, cStr *aOut) override;
  void OptTime_Setup();
  void OptTime_Apply();

 private:
  std::u16string mLoggedCells[2];   // the samples last shown, for drivers
};

// The Numbers page (panel 757): the decimal point, the thousands and list
// separators and the currency symbol (edit texts 1-4) over an example
// (static text 1) written with them. A symbol of the wrong shape is refused
// as it is left, symbols that clash at Apply, each with a message.
class cIMOptNumPnl : public cCPan {
 public:
  OptNumSyms mSyms;
  void CPan_Get_Item_Text(int16_t aType, int16_t aNum, cStr *aOut) override;
  bool CPan_VDate_EText(int16_t aNum) override;
  void CPan_EText_Changed(int16_t aNum) override;
  void OptNum_Setup();
  // False, with the message, when the symbols may not be applied together.
  bool OptNum_Can_Apply();
  void OptNum_Apply();

 private:
  std::u16string mLoggedExample;   // the example last drawn, for drivers
  bool OptNum_Refuse(int16_t aLeft, int16_t aField);
};

// Opens the dialog when the current utility may be left.
void Options_Show();
// Writes the preferences, the date and time styles and the number symbols.
void Options_Save();
