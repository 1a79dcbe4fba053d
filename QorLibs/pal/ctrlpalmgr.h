// The palette dock manager: the one object that owns the control-palette
// arrangement of the frame. It keeps the numbered palette sets and the
// current one, owns the dock window of each side, and lays the frame's
// client area out: the status bar where its own code puts it, the docks in
// bands along the edges (top and bottom across the whole width, left and
// right between them), the MDI client in what is left. It saves every set
// in its application-data file at quit and reads them back at start-up.
//
// The application derives its own manager for its tabs, their names and the
// default contents of its sets, and installs it (CtrlPalMgr_Install).
#pragma once

#include "dockcalc.h"
#include "palset.h"

class cCtrlTab;
class cCtrlPalUtil;
class cCtrlPalWnd;
class cStr;

class cCtrlPalMgr : public cObj {
 public:
  cCtrlPalWnd *mDocks[Dock_Num_Sides] = {};
  cObjVLT *mSets = nullptr;
  cCtrlPalSet *mCurSet = nullptr;
  Rect mSideRects[Dock_Num_Sides] = {};
  uint8_t mSuspended = 0;

  void Obj_Init() override;
  void Obj_Dispose() override;
  virtual cCtrlTab *CtrlPalMgr_New_Tab(uint16_t aTabID, int16_t aPage);
  virtual cCtrlPalSet *CtrlPalMgr_New_PalSet();
  virtual void CtrlPalMgr_Fill_PalSet(int32_t aSetNum) {}
  virtual void CtrlPalMgr_Get_TabName(uint16_t aTabID, cStr *aOut) {}
  // The resource id the Organize Palettes dialog answers as its help
  // number; 0 leaves the dialog its own.
  virtual int16_t CtrlPalMgr_Get_Organize_ResID() { return 0; }

  Rect CtrlPalMgr_Layout(bool aNoMove);
  Rect CtrlPalMgr_Get_FreeRect(bool aWithoutDocks);
  void CtrlPalMgr_Set_DockSize(int16_t aSide, int16_t aHeight, int16_t aWidth);
  Rect CtrlPalMgr_Get_SideRect(int16_t aSide);
  Rect CtrlPalMgr_Get_DockScreenRect(int16_t aSide);
  cCtrlPalWnd *CtrlPalMgr_Get_DockWnd(int16_t aSide);
  void CtrlPalMgr_Show_Dock(int16_t aSide, bool aShow, cCtrlPalUtil *aPal);
  void CtrlPalMgr_Suspend_Layout(bool aSuspend);
  cCtrlTab *CtrlPalMgr_Get_Tab(uint16_t aTabID, int16_t aPage, uint8_t *aShown, bool aCreate);
  void CtrlPalMgr_Toggle_Tab(uint16_t aTabID);
  // Stores the set as set n, disposing the one there (its tabs survive).
  // Replacing the current set closes its palettes and leaves no set
  // current until one is selected.
  void CtrlPalMgr_Set_PalSet(cCtrlPalSet *aSet, int32_t aSetNum);
  cCtrlPalSet *CtrlPalMgr_Get_PalSet(int32_t aSetNum);
  int32_t CtrlPalMgr_Find_PalSet(cCtrlPalSet *aSet);
  void CtrlPalMgr_Use_PalSet(cCtrlPalSet *aSet);
  void CtrlPalMgr_Select_PalSet(int32_t aSetNum);
  // Replaces set n by a freshly filled default one, shown at once when set
  // n is the set in force.
  void CtrlPalMgr_Reset_PalSet(int32_t aSetNum);
  void CtrlPalMgr_VDate_Controls(uint16_t aTabID, bool aRefresh);
  int32_t CtrlPalMgr_Add_Default_Tab(int32_t aSetNum, uint16_t aTabID, int16_t aSide, bool aNewRow, cCtrlTab *aTab);
  void CtrlPalMgr_Close_All();
  void CtrlPalMgr_Open_All();
  void CtrlPalMgr_Save_PalSets();
  bool CtrlPalMgr_Load_PalSet(int32_t aSetNum);
  // Loads set n from its file, or makes and fills it when there is none or
  // it cannot be read. The program then makes its toolbar and selects the
  // set, which opens the set's palettes and shows or hides the toolbar.
  void CtrlPalMgr_Load_Or_Fill(int32_t aSetNum);
};

extern cCtrlPalMgr *wCtrlPalMgr;
// A wheel turn over a palette goes to the palette's window (direction 1
// up, 3 down; the point on the screen); false when no palette is there.
bool CtrlPal_Route_Wheel(int16_t aDir, Pt aScreen);
// Opens the Organize Palettes dialog for set n, through what the panels
// installed (OrgPal_Install).
void OrgPal_Show(int32_t aSetNum);
void OrgPal_Install(void (*aShow)(int32_t aSetNum));
// Shows one-time tip n (unless the user turned it off) through what the
// dialogs installed (Alert_Win_Install); nothing without it.
void CtrlPal_Show_Tip(int16_t aResID);
void CtrlPal_Install_Tip(bool (*aShow)(int16_t aResID));
// Finishes the manager (null: the framework's own), makes it the program's
// and lets it lay the frame out.
cCtrlPalMgr *CtrlPalMgr_Install(cCtrlPalMgr *aMgr);
void CtrlPalMgr_Remove();
