// Palette tabs: a named, numbered group of panels that a control palette
// shows together. The panels are utilities of the window that holds the
// tab's palette, found there by their resource ids; the tab keeps only the
// ids. The application derives one class per tab to make its panels, say
// whether it can be resized along a side and validate its controls.
//
// Contract: while a palette shows the tab every id of the panel list names a
// utility of the palette's window; moving the tab to another window moves
// its panels with it; closing the palette disposes them and the next
// palette that opens the tab makes them again (CtrlTab_Make_Pnls).
#pragma once

#include "pt.h"
#include "rect.h"
#include "str.h"
#include "vlt.h"

class cCtrlPalUtil;
class cUtil;
class cUWnd;

class cCtrlTab : public cObj {
 public:
  cStr mName;
  cVLT *mPnls = nullptr;           // 16-bit resource ids, in the order added
  cCtrlPalUtil *mPal = nullptr;    // not owned: the palette showing the tab
  uint16_t mTabID = 0;

  void Obj_Dispose() override;
  virtual bool CtrlTab_Can_Size(int16_t aSide) { return false; }
  virtual uint8_t CtrlTab_Get_Form() { return 0; }
  virtual void CtrlTab_Make_Pnls() {}
  virtual void CtrlTab_Show_Pnls(bool aShow);
  virtual Rect CtrlTab_Get_Bounds();
  virtual Rect CtrlTab_Layout(const Rect &aTarget, int16_t aSide, bool aFill);
  virtual void CtrlTab_VDate_Controls() {}
  virtual void CtrlTab_Refresh() {}

  void CtrlTab_Add_Pnl(cUtil *aPnl);
  int16_t CtrlTab_Num_Pnls() const { return mPnls ? static_cast<int16_t>(mPnls->mNumLines) : 0; }
  cUWnd *CtrlTab_Get_UWnd();
  cUtil *CtrlTab_Get_Pnl(int16_t aResID);
  cUtil *CtrlTab_Pnl_At(int16_t aIndex);
  bool CtrlTab_Release_Focus();
  void CtrlTab_Move_Pnls(cUWnd *aWnd);
  void CtrlTab_Follow_Palette();
  bool CtrlTab_Takes_Click(Pt aPt);
};

// A paged tab: two alternative panels, a wide one for top and bottom docks
// and a tall one for left and right docks, one shown at a time; floating,
// the height it is offered chooses, and the choice is kept in the set.
class cCtrlPageTab : public cCtrlTab {
 public:
  int16_t mPage = 0;        // the panel shown now
  int16_t mFloatPage = 0;   // the page chosen the last time the tab floated

  uint8_t CtrlTab_Get_Form() override;
  void CtrlTab_Show_Pnls(bool aShow) override;
  Rect CtrlTab_Get_Bounds() override;
  Rect CtrlTab_Layout(const Rect &aTarget, int16_t aSide, bool aFill) override;
  void CtrlTab_Refresh() override { CtrlTab_Show_Pnls(true); }
  virtual int16_t PageTab_Get_Wide_Pnl() { return 0; }
  virtual int16_t PageTab_Get_Tall_Pnl() { return 0; }
};

cCtrlTab *CtrlTab_New(cCtrlTab *aObj, const cStr &aName, uint16_t aTabID);
