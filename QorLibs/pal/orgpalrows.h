// The rows of the Organize Palettes list: a copy of one palette set shown as
// a bold palette row per non-empty record followed by one indented row per
// tab, and, when some palette holds more than one tab, a last drop row on
// which a tab is dropped to make it a palette of its own.
//
// Contract: every edit is made on the copy the rows own (mSet); the caller
// takes the copy to put it in force (OrgPalRows_Take_Set) or lets the rows
// dispose it, which never disposes a tab object: those belong to the set in
// force. Lines are numbered from 1 as in the list they feed.
#pragma once

#include "palset.h"

class cStr;

enum : int16_t { OrgPalRow_None = 0, OrgPalRow_Pal = 1, OrgPalRow_Tab = 2, OrgPalRow_Drop = 3 };

struct OrgPalRow {
  int32_t mRec;      // record number; the 32-bit nil on the drop row
  uint32_t mTabID;   // 0 on a palette row
};

class cOrgPalRows {
 public:
  cCtrlPalSet *mSet = nullptr;   // the copy being edited, owned until taken
  cVLT *mRows = nullptr;         // OrgPalRow lines, owned
  int16_t mIconID = 5070;        // drawn on the drop row
  int16_t mTabCount = 0;
  int16_t mPalCount = 0;

  ~cOrgPalRows();
  // Takes the copy and builds the rows; false when memory runs out (the
  // copy is then disposed without its tabs).
  bool OrgPalRows_Set_PalSet(cCtrlPalSet *aCopy);
  void OrgPalTabl_Build_Rows();
  int16_t OrgPalRows_Count() const;
  int16_t OrgPalRows_Kind(int16_t aLine, OrgPalRow *aOut = nullptr) const;
  // The name column: "Control Palette", five spaces + name + " Tab", or the
  // drop row's invitation.
  void OrgPalRows_Text(int16_t aLine, PalSetNameProc aName, void *aArg, cStr *aOut) const;
  bool OrgPalRows_Is_Bold(int16_t aLine) const;
  // Whether the palette of a palette row is shown; false on other rows.
  bool OrgPalRows_Shown(int16_t aLine) const;
  // Shows or hides the palette of a palette row; false on other rows.
  bool OrgPalRows_Toggle(int16_t aLine);
  // A tab row dropped on another row: into that row's palette as its last
  // tab, or onto the drop row into a new palette docked at the top in a row
  // of its own. Refused (false) for a palette row, a drop within the tab's
  // own palette, or a tab the copy does not hold.
  bool OrgPalRows_Move(int16_t aFrom, int16_t aTo);
  cCtrlPalSet *OrgPalRows_Take_Set();
  // Disposes the copy, leaving its tab objects alone.
  void OrgPalRows_Drop_Set();
  // The copy and the rows, both disposed.
  void OrgPalRows_Free();
};
