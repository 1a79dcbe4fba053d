// The Work Calendar dialog (window definition WrkCalDlg_ResID) over the portable model
// cWrkCalPage: OK and Cancel; the mode, the month view with each day's
// hours (or the weekday strip, or the base-day options), the Year, the
// buttons Copy, Revert and Paste Calendar, Use Typical Day and Clear Day;
// and the hours table of 8 periods.
//
// Contract: the dialog keeps the document's database without owning it
// and watches it (watch.h): it closes with the document (WrkCal_Close_For),
// dropping its working copy as Cancel does. The document's calendar changes only on OK, and
// then what depends on it is recomputed. The clipboard carries a calendar
// as format 9 ("WrkC"); what is pasted is taken only when it is exactly one.
#pragma once

#include "applists.h"
#include "cpan.h"
#include "pnlcpan.h"
#include "tablpnl.h"
#include "wrkcalpage.h"

class cIMDB;
class cUWnd;
class cWrkCalCPan;
class cWrkCalHoursTabl;


class cWrkCalPnlCPan : public cPnlCPan {
 public:
  cWrkCalPage mModel;
  cIMDB *mDB = nullptr;   // not owned
  cWrkCalCPan *mCal = nullptr;
  cWrkCalHoursTabl *mHours = nullptr;
  uint8_t mApplied = 0;

  int16_t PnlCPan_Get_HlpID(int16_t) override { return 71; }
  bool PnlCPan_Apply() override;
  void PnlCPan_Close() override;
  // After a refused check: the faulty cell of the hours opened.
  void WrkCalPnl_Show_Fault();
  void WrkCalPnl_Refresh();
};

class cWrkCalCPan : public cCPan {
 public:
  cWrkCalPnlCPan *mDlg = nullptr;
  void CPan_Edit(int16_t aItemType, int16_t aItemNum) override;
  void CPan_Draw_User(uint8_t *aRec, int16_t aNum) override;
  void CPan_EText_Changed(int16_t aNum) override;
  void WrkCalCPan_Show();   // the mode's items, the Year, the Month, the buttons
};

class cWrkCalHoursTabl : public cTablPnl {
 public:
  cWrkCalPnlCPan *mDlg = nullptr;
  int16_t Tabl_Max_Lines() override { return WrkCal_Intervals; }
  void Tabl_Get_Cell_Text(int16_t aSector, int16_t aColumn, int16_t aLine, char *aOut, int32_t aSize) override;
  bool Tabl_VDate_Cell(int16_t aSector, int16_t aColumn, int16_t aLine) override;
};

cUWnd *WrkCal_Open(cIMDB *aDB);
cWrkCalPnlCPan *WrkCal_Open_Panel();
void WrkCal_Close_For(cIMDB *aDB);
