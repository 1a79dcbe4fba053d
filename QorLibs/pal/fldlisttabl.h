// The field list panel: a list/grid panel (cTablPnl) that lists database
// fields one per line for a control palette tab, shows their names in its
// first sector, gives each field's description as a hint and lets a field
// be dragged out onto a target.
//
// Contract: the lines and their names are the portable model's (cFldList,
// fldlist.h), owned by the panel. The base answers no target, so nothing is
// dropped: a subclass gives the target rectangle (screen coordinates), the
// drag feedback and the drop. A press released without moving, a drop back
// inside the list and a drop outside the target drop nothing.
#pragma once

#include "fldlist.h"
#include "tablpnl.h"

class cZeppelinWnd;

class cFldListTabl : public cTablPnl, public cFldList {
 public:
  void Obj_Dispose() override;   // FldList_Dispose
  bool Util_Set_Cursor(Pt aPt) override;
  // A palette offers a rectangle (aOffer) to place the list in, with its
  // side and fill flag: the list keeps its defined size there, and docked
  // at the left or right takes the whole lines of the offered height.
  Rect *Util_Fit_Rect(Rect *aOut, intptr_t aOffer, intptr_t aSame, intptr_t aSide, intptr_t aFill,
                      intptr_t) override;
  void Tabl_Cell_Clicked(int16_t aSector, int16_t aColumn, int16_t aLine) override;
  void Tabl_Set_Cell_Cursor(Pt aPt, int16_t aSector, int16_t aColumn, int16_t aLine, int16_t *aCursor) override;
  // The caller's buffer starts empty: a line without its name shows nothing.
  void Tabl_Get_Cell_Text(int16_t aSector, int16_t aColumn, int16_t aLine, char *aOut, int32_t aSize) override;
  // The hint of a cell: for the hint map and sector 1, the field's
  // description (empty without a field); true then. Others: false.
  virtual bool FldList_Get_Custom_Cell_Text(cStr *aOut, int16_t aSector, int16_t aColumn, int16_t aLine,
                                            int16_t aMapKind, int16_t aMapID, cZeppelinWnd *aHint);

  // Called when the palette tab validates its controls.
  virtual void FldList_Refresh() {}
  // The drag's feedback; FldDrag_None for either point stands for none.
  virtual void FldList_Drag_Feedback(Pt aFrom, Pt aTo) {}
  // The drop target in screen coordinates; empty: nothing is a target.
  virtual void FldList_Get_Target_Rect(Rect *aOut) { *aOut = Rect{0, 0, 0, 0}; }
  virtual void FldList_Drop(Pt aPt) {}
  virtual void FldList_Get_Item_Rect(Rect *aOut, int16_t, int16_t) { *aOut = Rect{0, 0, 0, 0}; }

  // Loads the lines (cFldList::FldList_Load) and shows their number.
  int32_t FldList_Load(cVLT *aPairs, cDB *aDB);
  void FldList_Redraw_Sector(int16_t aSector);
  // The pair of the current line; false without one or on the extra line.
  bool FldList_Get_Cur_Field(uint16_t *aFileID, uint16_t *aFldID);
  // Tracks a field from aStart (screen) until the button is released;
  // answers the last point.
  Pt FldList_Drag_Field(Pt aStart);
};

// A new list panel with its empty line table, its definition read; null
// when it cannot be made.
cFldListTabl *FldList_Construct(cFldListTabl *aStorage);
