// The window worksheet: the developer's builder of utility windows. A model
// window is read from its definition (kind 2) with its utilities, never
// shown itself; the worksheet window shows each model utility through a
// worksheet utility (wrkshtutil.h) at the same line, and the worksheet
// palette (window WrkSht_Pal_ResID) edits the window's fields and lists the utilities.
// Save writes the window's definition and every utility's (kind 3) through
// the resource writer, forgets the window's saved place and regenerates the
// resource script; Show builds a real window from what was saved.
//
// Contract: the worksheet window owns the model and its worksheet
// utilities; what was not saved is lost when it closes. Every command that
// changes the model first asks the current utility to be left and does
// nothing when it refuses. A missing window definition gives an empty model
// with the asked ID. WrkSht_Note is told after each change, for tests.
#pragma once

#include <cstdint>
#include <vector>

#include "uwnd.h"
#include "wshtlists.h"

class cWrkShtUtil;
class cWrkShtPalCPan;

class cWrkShtWnd : public cUWnd {
 public:
  cUWnd *mModel = nullptr;             // owned
  cWrkShtPalCPan *mPalette = nullptr;  // while the palette window is open
  cUWnd *mPalWnd = nullptr;            // the palette window while open, not owned

  void Obj_Dispose() override;
  bool Wnd_Click(Pt aPt) override;
  void Wnd_Close_Cmd() override;

  // Told after each change of the model ("rect", "save", "show", "add",
  // "remove", "swap", "vis") with the utility or the window concerned;
  // nothing by default.
  virtual void WrkSht_Note(const char *aWhat, cObj *aObj) {}
};

// Opens the worksheet on window definition aResID (aKind is not used); aMark
// enters every definition of the window in the edited-resource table first.
// aStorage: a subclass's fresh storage, null for the class itself.
cWrkShtWnd *WrkSht_Open(int16_t aKind, int16_t aResID, bool aMark, cWrkShtWnd *aStorage = nullptr);
cUWnd *WrkSht_Get_Model(int16_t aResID, bool aMark);
// Open Res Item of kind 2 opens the worksheet from now on.
void WrkSht_Install();
cWrkShtWnd *WrkSht_New_Wnd(cUWnd *aModel, cWrkShtWnd *aStorage = nullptr);
cUWnd *WrkSht_Open_Palette(int16_t aResID, cUWnd *aModel, cWrkShtWnd *aWnd);
// Makes the worksheet utility of aUtil and inserts it at aLine (0 appends).
cWrkShtUtil *WrkSht_Wrap_Util(cWrkShtWnd *aWnd, cUtil *aUtil, int16_t aLine, bool aSelect);
cWrkShtUtil *WrkSht_Find_WrkShtUtil(cWrkShtWnd *aWnd, cUtil *aUtil);
void WrkSht_Refresh_List(cWrkShtWnd *aWnd, bool aDraw);
// Adds a new empty panel of type 20, 21 or 22; null for any other.
cWrkShtUtil *WrkSht_Add_Util(cWrkShtWnd *aWnd, int16_t aType);
// Removes the utility from the model and the worksheet (both disposed).
void WrkSht_Remove_Util(cWrkShtWnd *aWnd, cWrkShtUtil *aUtil);
bool WrkSht_Swap_Utils(cWrkShtWnd *aWnd, int16_t aLineA, int16_t aLineB, bool aRedraw);
// The model's line of the utility that line aLine of the worksheet shows,
// 0 when none. A model line whose utility could not be read has no
// worksheet line, so the two numbers may differ.
int16_t WrkSht_Model_Line(cWrkShtWnd *aWnd, int16_t aLine);
bool WrkSht_Save(cWrkShtWnd *aWnd);
// The real window built from the saved definition, shown; null on failure.
cUWnd *WrkSht_Show(cWrkShtWnd *aWnd, bool aSaveFirst);
// The type tag of a model utility: 20, 21, 22, or 0 for another class.
uint16_t WrkSht_Util_Tag(const cUtil *aUtil);
// The definition a model utility is written as (kind 3).
std::vector<uint8_t> WrkSht_Util_Def(cUtil *aUtil);
// Registers the list/grid panel's maker; the worksheet's start-up.
void WrkSht_Init();
