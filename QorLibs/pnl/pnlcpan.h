// The multi-page panel cPnlCPan: the first utility of a dialog with OK
// (Butt 1), Cancel (Butt 2) and Apply (Butt 3), help and balloon-help punch
// buttons (PunchB 1 and 2) and, optionally, a column of page buttons
// (PunchB 3 on, page = button - 2) that show the page's utilities of the
// same window.
//
// Contract: a page is left only after the current utility may be left
// (PnlCPan_VDate_Alert); a refusal keeps the page and its button pressed.
// Subclasses validate and store their values in PnlCPan_Apply and answer
// false to keep the dialog open; OK closes only when Apply answers true,
// Apply never closes, Cancel always does.
#pragma once

#include "cpan.h"

constexpr int16_t PnlCPan_Tag = 21;
enum : int16_t { PnlButt_OK = 1, PnlButt_Cancel = 2, PnlButt_Apply = 3 };
enum : int16_t { PnlPunch_Help = 1, PnlPunch_Balloon = 2, PnlPunch_FirstPage = 3 };

class cPnlCPan : public cCPan {
 public:
  uint32_t mPnlVersion = 1;
  int16_t mDfltHlpID = 0;
  PnlPages mPages;             // PnlUtilsHdl and NumPanels
  int16_t mPnlNum = 0;         // the current page, 0 before one is chosen
  uint8_t mSavedBalloon = 0;

  void Obj_Init() override;
  void Util_Will_Show() override;   // PnlCPan_On_Show
  // The dialog's window closing by any road (a button, Escape, its close
  // box, Alt+F4) puts balloon help back as it was when the dialog came up.
  void Util_Will_Hide() override;
  void Util_Draw_Content() override;
  int16_t CPan_Get_HintMap_ID() override { return 130; }
  void CPan_Edit(int16_t aItemType, int16_t aItemNum) override;   // PnlCPan_Edit

  virtual int16_t PnlCPan_Get_Title() { return -32767; }
  virtual int16_t PnlCPan_Get_NumUtils(int16_t aPage) { return mPages.Pages_NumUtils(aPage); }
  virtual int16_t PnlCPan_Get_Page_Util(int16_t aPage, int16_t k) { return mPages.Pages_Util(aPage, k); }
  virtual int16_t PnlCPan_Get_HlpID(int16_t aPage) { return mPages.Pages_HlpID(aPage, mDfltHlpID); }
  virtual bool PnlCPan_VDate_Alert(int16_t aAlert);
  virtual bool PnlCPan_Apply() { return PnlCPan_VDate_Alert(0); }
  virtual bool PnlCPan_Show_Page();
  virtual int16_t PnlCPan_Get_HelpFile(int16_t aCmd, int16_t aHlpID) { return 2; }
  virtual void PnlCPan_Show_Help();
  virtual void PnlCPan_Close();

  int16_t PnlCPan_NumPanels() const { return mPages.mNumPanels; }
  bool PnlCPan_Select_Page(int16_t aPage);
  void PnlCPan_Hilite_Page_Button();
  ErrCd CPan_Load_Res(int16_t aResID) override;
};
