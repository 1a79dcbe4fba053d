// The program's palette manager: its thirteen tabs by number with their
// names (string table list 1000), the three palette sets (2 while a report
// or form view is in front, 3 the form editor, 4 the print preview), their
// default layouts, and their saved records with the sets' tags.
//
// Contract: after IMPalMgr_New every one of sets 2, 3 and 4 exists: read
// from its "WrkV^.ApD" file when that is present and reads back with a known
// tag, else made from its default layout. The manager saves them at quit
// as the framework does. Tabs without panels of their own yet (the form
// editor's, from its own code) are plain named tabs.
#pragma once

#include "ctrlpalmgr.h"

class cIMDocWnd;

class cIMPalMgr : public cCtrlPalMgr {
 public:
  // Set 1, the frame's own set while no document is in front, keeps the
  // framework's record without a tag: true while it is loaded.
  bool mPlainSet = false;

  cCtrlTab *CtrlPalMgr_New_Tab(uint16_t aTabID, int16_t aPage) override;
  cCtrlPalSet *CtrlPalMgr_New_PalSet() override;
  void CtrlPalMgr_Fill_PalSet(int32_t aSetNum) override;
  void CtrlPalMgr_Get_TabName(uint16_t aTabID, cStr *aOut) override;
  int16_t CtrlPalMgr_Get_Organize_ResID() override { return 1004; }
};

// Makes the program's manager, installs it and loads or fills set 1 (the
// framework's record) and sets 2-4.
// Null when it could not be made.
cCtrlPalMgr *IMPalMgr_New();
// Shows set n unless it is the current one already.
void IMPalMgr_Use_Set(int32_t aSetNum);
// A view taking the activation shows its set (2 the report or form view,
// 4 the print preview) and every tab validates its controls, so the tabs
// always act on the document in front. The log names a set that changed,
// with its number of shown palettes ("palette set 4 2").
void IMPalMgr_Activate(int32_t aSetNum);
// Shows the set that suits what the window shows: the print preview's, the
// form editor's, the report set for a report or form view, the plain set 1
// for the steps page. Nothing for no window.
void IMPalMgr_Follow(cIMDocWnd *aWnd);
