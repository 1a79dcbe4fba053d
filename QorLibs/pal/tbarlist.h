// The toolbar's arrangement without the toolbar control: control-list lines
// (kind, number, a third word, picture, action id), the buttons they stand
// for, the full list of placeable buttons (600) and the default arrangement
// (601), counting and finding buttons, the height given back where rows
// wrap at separators, and the saved arrangement (AppD601.ApD: the stream of
// a table of 10-byte lines, little-endian).
//
// Contract: the saved file is untrusted: a table whose lines are not 10
// bytes, or that does not read whole, is refused, and the caller falls back
// to the default arrangement.
#pragma once

#include "menucmds.h"
#include "pallists.h"
#include "vlt.h"

struct CtlLine {
  int16_t mKind;      // 0 separator; 7 (or any other) a button
  int16_t mNumber;
  int16_t mThird;
  int16_t mPicture;
  int16_t mAction;
};
constexpr int16_t CtlLine_Size = 10;
constexpr int16_t CtlKind_Sep = 0;
constexpr int16_t CtlKind_PunchB = 7;

constexpr int16_t TBar_Base_Cmd = 100;
constexpr int16_t TBar_First_Pict = 800;
constexpr int16_t TBar_Bitmap_ID = 799;
constexpr int16_t TBar_Full_Count = 38;
constexpr ErrCd TBarErr_Layout = -74;   // a saved arrangement of the wrong shape

// The fields of a toolbar button that a line gives.
enum : uint8_t { TBarState_Enabled = 4, TBarStyle_Sep = 1, TBarStyle_NoPrefix = 0x20 };
struct TBarButton {
  int32_t mBitmap;
  int32_t mCommand;
  uint8_t mState;
  uint8_t mStyle;
};
TBarButton TBar_Line_To_Button(const CtlLine &aLine, int16_t aBase, int16_t aFirstPict);
CtlLine TBar_Button_To_Line(const TBarButton &aButton, int16_t aBase, int16_t aFirstPict);

// The control lists TBar_Full_List and TBar_Default_List as the program
// carries them; null for another id or when memory runs out. Separators are
// dropped on request.
cVLT *TBar_Builtin_List(int16_t aListID, bool aDropSeps);
// Buttons (lines not of kind 0) and the largest command id (the base when
// there are none).
void TBar_Count_Buttons(cVLT *aList, int16_t aBase, int16_t *aCount, int16_t *aLargest);
// The position among the buttons of the full list of the command's button;
// 0 when none.
int16_t TBar_Find_Position(cVLT *aFull, int16_t aBase, int16_t aCommand);

// Rows that wrap at separators: for each separator with a button on both
// sides whose next button lies lower than the one before, 16 pixels.
struct TBarItem {
  bool mSep;
  int16_t mTop;
};
int16_t TBar_Wrap_Reduction(const TBarItem *aItems, int32_t aCount);

// The saved arrangement as bytes (the caller disposes them), and read back.
Hdl TBar_Write_Layout(cVLT *aList, int32_t *aSize);
cVLT *TBar_Read_Layout(const void *aData, int32_t aSize, ErrCd *aErr);
