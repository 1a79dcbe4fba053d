// The rules of control-panel items that need no window: what a click does
// to a check box or radio button, how a stepper steps a field's value, the
// cell arithmetic of a pop-up matrix, the reading order and flow
// arrangement of a panel's items, and the page table of a multi-page panel.
//
// Contract: pure functions of their arguments (the arrangement moves items
// of the CPanItems it is given); numbers count from 1, 0 means none.
#pragma once

#include <string>
#include <vector>

#include "cpanitems.h"

// ---- clicks ----
// The state a completed click gives a check box: off goes to on (or mixed
// when three-state), on to off, mixed to on.
int16_t Check_Click_State(int16_t aState, bool aThreeState);
// A radio button: false when the click is refused (on and not three-state);
// otherwise off goes to on, on to mixed, mixed to on.
bool RButt_Click_State(int16_t aState, bool aThreeState, int16_t *aNew);

// ---- steppers ----
enum : int16_t { Step_Up = 1, Step_Down = 3 };
// Filters 1 and 2: whole numbers; aEmpty says the text held none (it
// counts as 0). False with filter 1 at its bounds (the value is clamped).
bool Step_Whole(int16_t aFilter, int16_t aDir, bool aEmpty, int32_t *aValue);
// Filters 3 and 4: quarters between 0 and 1, whole numbers beyond.
double Step_Decimal(int16_t aDir, double aValue);

// ---- pop-up matrix cells ----
struct PUMxGrid {
  int16_t mCols;
  int16_t mRows;
  bool mCancelRow;
};
// Cells are numbered column by column; with the Cancel row, row 1 is cell 0.
int16_t PUMx_Cell_Index(const PUMxGrid &g, int16_t aCol, int16_t aRow);
void PUMx_Cell_Pos(const PUMxGrid &g, int16_t aCell, int16_t *aCol, int16_t *aRow, int16_t *aRowCount);
// A key in the open matrix: false for Escape; aDone for a key that ends
// with the current cell; arrows move and skip disabled cells.
typedef bool (*PUMxDisabledProc)(int16_t aCell, void *aData);
bool PUMx_Key_Move(const PUMxGrid &g, int16_t aKey, int16_t *aCell, bool *aDone, PUMxDisabledProc aDisabled,
                   void *aData);
// A palette of n entries: columns and rows.
void PUMx_Palette_Size(int16_t n, int16_t *aCols, int16_t *aRows);

// ---- arrangement ----
constexpr int16_t Ctl_Order_Sep = -32767;   // a separator line of the order table
// Every item in reading order, with separators between items that do not overlap.
void CPan_Order_Items(const CPanItems &aItems, CtlList *aOut);
// The rectangle placement takes for an item (steppers and matrices grow).
Rect CPan_Place_Rect(const CPanItems &aItems, CtlRef aItem);
// The flow arrangement into aArea; answers the union of the placed rectangles.
Rect CPan_Arrange_Items(CPanItems *aItems, const Rect &aArea, int16_t aMode, CtlList *aMoved);

// ---- pages ----
// The page table of a multi-page panel: per page its count, help id and
// the ResIDs of its utilities, as 16-bit words.
class PnlPages {
 public:
  std::vector<int16_t> mWords;
  int16_t mNumPanels = 0;

  ErrCd Pages_Load(const PnlCPanDef &aDef);
  // Word index of a page's entry; the end when past. A table may pass
  // 32767 words (a page count typed large), so the index is not 16-bit.
  size_t Pages_Entry(int16_t aPage) const;
  int16_t Pages_NumUtils(int16_t aPage) const;
  int16_t Pages_Util(int16_t aPage, int16_t k) const;
  int16_t Pages_HlpID(int16_t aPage, int16_t aDefault) const;
  void Pages_Insert(int16_t aPage);
  void Pages_Add_Util(int16_t aPage, int16_t aResID);
  void Pages_Remove_Util(int16_t aPage, int16_t k);
  void Pages_Delete(int16_t aPage);
  std::string Pages_Dump() const;
};
