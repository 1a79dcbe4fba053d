// The pop-up matrix: the closed box of a PUMatrix item and the borderless
// window of cells that opens over or below it, tracked with the mouse
// captured in a private modal loop (click mode) or while the button that
// opened it is held (drag mode).
//
// Contract: cPUMatrix copies the item record when it is made and writes
// nothing back; the panel stores the answer of PUMatrix_Run (a cell, 0 the
// Cancel cell, -1 nothing chosen: Escape, a click outside, a release
// outside every enabled cell). The current port is saved by PUMatrix_Open
// and restored by PUMatrix_Close.
#pragma once

#include <windows.h>

#include "cpanitems.h"
#include "cpanrules.h"
#include "grport.h"
#include "str.h"

class cPUMatrix {
 public:
  uint8_t mVisible = 0, mEnabled = 0;
  int16_t mTextFont = 0, mTextSize = 0;
  uint8_t mTextStyle = 0;
  int16_t mStrList = 0;   // also the icon of style 3
  Rect mRect{};
  int16_t mStyle = 0;
  int16_t mCellList = 0;
  int16_t mFont = 12, mSize = 9;
  uint8_t mCellStyle = 0;
  uint8_t mAlign = 255;
  int16_t mCols = 1, mRows = 10;
  int16_t mCellW = 0, mCellH = 15;
  uint8_t mGrid = 0, mHilite = 1;
  bool mCancelRow = false, mMarks = false;
  int16_t mValue = 0;
  uint8_t mDisabled[64] = {}, mMarked[64] = {};

  void PUMatrix_Init(const CPanItems &aItems, const uint8_t *aRec);
  void PUMatrix_Set_Value(int16_t aCell) { mValue = aCell; }
  bool PUMatrix_Is_Disabled(int16_t aCell) const;
  bool PUMatrix_Is_Marked(int16_t aCell) const;
  PUMxGrid PUMatrix_Grid() const { return {mCols, mRows, mCancelRow}; }
  void PUMatrix_Get_Content_Rect(Rect *aOut) const;
  void PUMatrix_Draw_Closed();
  void PUMatrix_Show_Pressed(bool aPressed);
  void PUMatrix_Draw_Cell(const cStr *aText, const Rect &aCell, int16_t aCellNum, bool aColours);
  void PUMatrix_Draw_Cancel_Cell(const Rect &aRect);
  void PUMatrix_Draw_Grid(const Rect &aGrid);
  Rect PUMatrix_Cell_Rect(int16_t aCell) const;   // in the open window
};

struct PUMatrixWin {
  Rect mGrid;
  GrPortRec mSaved;
  HWND mWnd;
  HDC mDC;
};

bool PUMatrix_Open(cPUMatrix *aMx, HWND aPanelWnd, const Rect &aItemScreen, PUMatrixWin *aOut);
int16_t PUMatrix_Run(cPUMatrix *aMx, PUMatrixWin *aWin);
void PUMatrix_Close(cPUMatrix *aMx, PUMatrixWin *aWin);
void PUMatrix_Register_Class();
