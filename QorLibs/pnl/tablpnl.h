// The list/grid panel on a window: the portable model (cTabl, tabl.h) as a
// utility of a utility window, with its line scroll bar, drawing (frame,
// title row, separators, grid lines, titles, cells), clicks (selection,
// in-place editing with a text editor, Ctrl-click insertion, line drags),
// the wheel and keys.
//
// Contract: the panel reads its definition (kind 3, `Tabl`) when it gets its
// window. The model decides what a point, key or drag means; this side
// tracks the mouse, scrolls pixels and draws. A text cell being edited owns
// the utility's editor; Return ends the edit through validation, Escape
// puts back the text the cell had when it opened. Subclasses override the
// model's hooks (cell text, validation, insert and move of lines).
#pragma once

#include "linesbar.h"
#include "tabl.h"
#include "teinfo.h"
#include "util.h"

class cTablPnl;

// The panel's line scroll bar: its contents are the panel's lines.
class cTablSBar : public cLineSBar {
 public:
  void LineSBar_Scroll_Contents(int32_t aLines, int32_t aPixels) override;
};

class cTablPnl : public cUtil, public cTabl {
 public:
  cTablSBar *mSBar = nullptr;
  bool mLoaded = false;
  bool mCellShown = false;   // the current cell is shown active
  cStr mOpenText;            // the text cell's text when it opened
  TablMap mHintMap{};        // kind 12, released with the panel
  TablMap mBalloonMap{};     // kind 13, released with the panel

  void Obj_Init() override;
  void Obj_Dispose() override;
  void Util_Set_Wnd(cUWnd *aWnd) override;
  void Util_Set_Rect(const Rect &aRect, int16_t aUnused, bool aInval) override;
  void Util_Draw_Content() override;
  void Util_Draw_Overlay() override;   // the selection highlight
  void Util_Show_Active(bool aActive) override;
  void Util_Set_Active(bool aActive) override;
  bool Util_Click(Pt aPt) override;
  bool Util_Set_Cursor(Pt aPt) override;
  bool Util_MouseWheel(int16_t aDir, Pt aPt) override;
  bool Util_Take_Focus(int16_t aDir) override;
  bool Util_Move_Focus(int16_t aDir) override;
  void Util_Do_Char() override;
  bool Util_Do_KeyDown() override;
  bool Util_Can_Leave() override;
  void Util_Leave() override;
  void Util_Text_Changed() override;
  bool Util_Do_EditCmd(int16_t aCmd) override;
  bool Util_Do_Paste() override;
  bool Util_Context_Click(Pt aPt) override;
  bool Util_Point_In_Control(intptr_t aPt) override;
  Rect *Util_Fit_Rect(Rect *aOut, intptr_t aTopLeft, intptr_t aBottomRight, intptr_t aFlagA, intptr_t,
                      intptr_t) override;

  // The ids the panel's hint and help-bubble maps are loaded under.
  virtual int16_t Tabl_Get_HintMapID() { return mResID; }
  virtual int16_t Tabl_Get_BalloonMapID() { return mResID; }
  bool Tabl_Activate_Cell(int16_t aKind, int16_t aSector, int16_t aColumn, int16_t aLine) override;
  // The cell style: the sector's text-style entry with its font built in,
  // then its filter and length.
  virtual void Tabl_Get_Cell_TEInfo(int16_t aSector, int16_t aColumn, int16_t aLine, TEInfo *aOut);
  // The text is stored away when the edit ends; the base keeps nothing.
  virtual void Tabl_Store_Cell_Text(int16_t, int16_t, int16_t, const cStr *) {}
  virtual void Tabl_Will_Click_Cell(int16_t, int16_t, int16_t) {}
  // The cell's editor (mTE) was just made: a subclass attaches what the
  // editor offers, such as the field's choice list.
  virtual void Tabl_Editor_Made(int16_t, int16_t, int16_t) {}
  virtual void Tabl_Cell_Clicked(int16_t, int16_t, int16_t) {}

  // The scroll bar moved the lines (and the pixels) by the deltas.
  virtual void Tabl_Scroll_Lines(int32_t aLines, int32_t aPixels);
  ErrCd Tabl_Load_Res(int16_t aResID);
  void Tabl_Make_SBar();
  void Tabl_Sync_SBar(bool aRedraw);
  void Tabl_Set_Lines(uint16_t n);   // the number of lines, with the bar and the cells redrawn
  void Tabl_Set_Port();
  void Tabl_Set_Cur_Cell(int16_t aKind, int16_t aSector, int16_t aColumn, int16_t aLine, int32_t aStart,
                         int32_t aEnd);
  bool Tabl_Edit_Text_Cell(int16_t aSector, int16_t aColumn, int16_t aLine, int32_t aStart, int32_t aEnd);
  bool Tabl_Select_Other_Cell(int16_t aSector, int16_t aColumn, int16_t aLine);
  bool Tabl_Commit_Edit();
  void Tabl_Revert_Edit();
  // The text cell being edited shows its value as the cell now writes it
  // (its field's display format changed), when nothing was typed into it;
  // typed text stays. True when the editor took the new text.
  bool Tabl_Reload_Cell_TE();
  void Tabl_Scroll_Win(int32_t aLine);   // scrolls the pixels to show a line
  void Tabl_Inval_Cells();
  void Tabl_Set_Enabled(bool aOn);
  // Scrolls to a cell and opens it (text cells with everything selected).
  void Tabl_Edit_Cell(int16_t aSector, int16_t aColumn, int16_t aLine);
  void Tabl_Select_Cell(int16_t aSector, int16_t aColumn, int16_t aLine, bool aValidate);
  void Tabl_Draw_Cell(int16_t aSector, int16_t aColumn, int16_t aLine);
  void Tabl_Inval_Column(int16_t aSector, int16_t aColumn);
  void Tabl_Scroll_To_Top(bool aInval);
  void Tabl_Draw_Cell_Text(int16_t aSector, int16_t aColumn, int16_t aLine);
  void Tabl_Draw_Sector_Title(int16_t aSector, bool aSelected = false);
  // A title given as bitmap aBitmapID, centred in the sector's title.
  void Tabl_Draw_Sector_Icon(int16_t aSector, int16_t aBitmapID, bool aSelected);
  // 0 none, > 0 an item of the panel's string list, -b bitmap b.
  void Tabl_Set_Sector_Title(int16_t aSector, int16_t aTitle);
  void Tabl_Draw_SBar();
  void Tabl_Load_Maps();
  void Tabl_Release_Maps();
  // Reports the cell under the point to a hint window: its own hint, else
  // its sector's entry of the map; false when there is neither.
  bool Tabl_Show_Cell_Hint(Pt aPt, const TablMap &aMap, int16_t aMapID, cZeppelinWnd *aWnd);
  // A right click: the help bubble of the cell's sector entry, shown at once
  // even while bubbles are off; false when the map has no entry for it.
  bool Tabl_Force_Cell_Bubble(Pt aPt);
  // One step of the auto-scroll while a line is dragged; the pixels moved.
  int32_t Tabl_Drag_AutoScroll(Pt aMouse);

 private:
  void Draw_Frame();
  void Draw_Title_Row();
  void Draw_Lines();
  void Draw_Cells();
  bool Click_Text_Cell(Pt aPt, const TablCell &aHit);
  bool Take_Keys_Back(const TablCell &aHit);
  bool Track_Selection(const TablCell &aHit);
  bool Insert_Line(Pt aPt, const TablCell &aHit);
  bool Drag_Line(Pt aPt, const TablCell &aHit);
};
