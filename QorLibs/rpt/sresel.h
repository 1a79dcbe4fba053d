// The report view's selection: its type and its table of 8-byte entries,
// kept in order, and the operations that select, deselect and click
// entries, without a window. The view that holds it draws the highlights,
// opens and closes its editors and answers whether the current utility may
// be left, through the hooks below.
//
// Contract: SelTbl is sorted: items (type 8) by line alone and links (type
// 9) by line, then link number, an equal entry inserted beside its equal;
// every other type by line, then column, an equal entry overwritten. The
// table is empty exactly when SelType is 0, except while a type has just
// been started and its first entry is still to come.
#pragma once

#include "vlt.h"

struct SelEntry {
  int32_t LineNum;
  int32_t ColNum;   // the view column; for items and links two 16-bit halves
};

// The halves of an item's or a link's entry.
inline int16_t SelEntry_Lo(const SelEntry &e) { return static_cast<int16_t>(e.ColNum & 0xFFFF); }
inline int16_t SelEntry_Hi(const SelEntry &e) { return static_cast<int16_t>(uint32_t(e.ColNum) >> 16); }
inline SelEntry SRE_Make_LineCol(int32_t aLine, int32_t aCol) { return {aLine, aCol}; }
// ItemType (or VisItemNum) first, then ItemID (or LnkNum), as stored.
inline SelEntry SRE_Make_Item(int32_t aLine, int16_t aFirst, int16_t aSecond) {
  return {aLine, int32_t(uint32_t(uint16_t(aFirst)) | uint32_t(uint16_t(aSecond)) << 16)};
}

// Click modes.
enum : int16_t { SelClick_Replace = 0, SelClick_Toggle = 1, SelClick_Add = 2, SelClick_Remove = 3 };

class cSRESel {
 public:
  cSRESel();
  virtual ~cSRESel();
  cSRESel(const cSRESel &) = delete;
  cSRESel &operator=(const cSRESel &) = delete;

  int16_t SelType = 0;
  int32_t SelActCNum = 0;
  int32_t SelCellLNum = 0;
  cVLT *SelTbl = nullptr;   // owned, SelEntry lines
  bool SelFocus = false;    // the highlight is shown (the view has the focus)
  bool SelActive = true;    // the view is active (its window is in front)
  bool SelShown = true;     // the view is shown
  bool SelCurrent = false;  // the view is the current utility

  int32_t SRE_Num_Sel() const { return SelTbl ? SelTbl->mNumLines : 0; }
  SelEntry SRE_Get_Sel(int32_t aIndex) const;
  bool SRE_Get_First_Sel(int16_t aType, int32_t aMax, int32_t *aLine, int32_t *aCol) const;
  bool SRE_Find_Sel(int16_t aType, int32_t *aIndex, const SelEntry &aEntry) const;
  int32_t SRE_Insert_Sel(const SelEntry &aEntry);
  bool SRE_Is_Only_Sel(int16_t aType, const SelEntry &aEntry, int32_t aCellLine = 0) const;
  // Starts a selection of a type: the editor closes and the table empties.
  void SRE_Set_SelType(int16_t aType, int32_t aSelStart = 0, int32_t aSelEnd = 0, const SelEntry *aEntry = nullptr,
                       int32_t aCellLine = 0);
  void SRE_Select(int16_t aType, bool aOn, bool aDraw, const SelEntry &aEntry);
  // aClicks is the mouse message's click count (2 and more: a double click).
  bool SRE_Click_Sel(int16_t aType, int16_t aMode, const SelEntry &aEntry, int16_t aClicks = 1);

  // Hooks of the view that holds the selection.
  virtual void SRE_Invert_Sel_Tbl_Line(const SelEntry &aEntry) {}
  virtual void SRE_Sel_Click_Hook(int16_t aType, const SelEntry &aEntry) {}
  virtual void SRE_Sel_Double_Click(int32_t aLine, int32_t aCol) {}
  // Leaving the current utility for another selection type: may it go, and
  // go (the view's own leaving removes the highlight and ends the selection).
  virtual bool SRE_Can_Leave_Cur() { return true; }
  virtual void SRE_Leave_Cur();
  // The open editor (type 7, 10, 12) opens and closes.
  virtual void SRE_Open_Editor(int16_t aType, const SelEntry &aEntry, int32_t aSelStart, int32_t aSelEnd) {}
  virtual void SRE_Close_Editor() {}
  virtual int32_t SRE_Clamp_CellLine(int32_t aLine, int32_t aCol, int32_t aCellLine) { return aCellLine; }
  virtual int32_t SRE_Col_DisPos(int32_t aCol) { return aCol; }
};
