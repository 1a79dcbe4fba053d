// The report view's geometry, scrolling and hit testing over its layout,
// without a window: the pixel ranges of lines, columns and cell lines, the
// walks that turn a scroll bar's move into new origins (runs of schedule
// columns crossed by division), scrolling a cell into view, and the hit test
// that turns a point, the keys held and the mouse button into a hit record
// with its cursor.
//
// Contract: everything reads the layout of cSRELayout and never lays out
// itself, except the bar steps (SRE_Bar_Scroll_By and its callers), which
// move the origins and lay the view out again into ViewRect. The scroll bars
// are modelled by their positions (VBarPos, HBarPos): the pixel distance from
// the top of line 1, and from the left edge of the first scrolling column.
// A window side that owns real bars keeps them in step with these. Pixel
// ranges are 32-bit: a line far below the window lies beyond 16 bits.
// Ranges of lines and columns that do not exist are 0, 0 and answer false.
#pragma once

#include "rectpt.h"
#include "srelayout.h"

// The view's hit record; zero before every test.
struct HitRec {
  int16_t Mode;         // 1 mouse over, 2 click
  uint16_t Mods;        // HitMod_ bits
  int16_t Type;         // the hit kind; 0 none
  int16_t ColSectNum;   // column group under the point; 0 none
  int32_t Num1, Num2, Num3;
  uint8_t Spare[8];
};
static_assert(sizeof(HitRec) == 28, "the hit record is 28 bytes");

enum : uint16_t { HitMod_Alt = 1, HitMod_Ctrl = 2, HitMod_Shift = 4 };

// Hit kinds.
enum : int16_t {
  Hit_HBar = 1,
  Hit_VBar = 2,
  Hit_TopHdg_Edge = 3,
  Hit_BotHdg_Edge = 4,
  Hit_Col_Edge = 5,
  Hit_SchdlCol_Edge = 6,
  Hit_TopScaleLine_Edge = 7,
  Hit_BotScaleLine_Edge = 8,
  Hit_TopScaleLine_Ins = 9,
  Hit_BotScaleLine_Ins = 10,
  Hit_TopScaleLine = 11,
  Hit_BotScaleLine = 12,
  Hit_Col_Title = 13,
  Hit_Col_Ins = 14,
  Hit_SchdlLines = 15,
  Hit_Line_Edge = 18,
  Hit_Line_Ins = 19,
  Hit_Line = 20,
  Hit_Cell = 21,
  Hit_Text_Cell = 23,
  Hit_Hot_Cell = 24,
};

// Cursors of the hits: the program's resources, and the system's I-beam.
enum : int32_t {
  Cur_Arrow = 0,
  Cur_ColWth = 501,
  Cur_LineHth = 502,
  Cur_InsCol = 507,
  Cur_InsLine = 508,
  Cur_SelRow = 509,
  Cur_SelCell = 510,
  Cur_Schdl = 511,
  Cur_IBeam = 32513,
};

// A cell line past every value: the editor clamps it.
constexpr int32_t SRE_CellLine_Past = 0x7FFFFFFF;

class cSREHit : public cSRELayout {
 public:
  uint32_t HitMask = 0;   // bit n set: hit kind n is not found
  int32_t VBarPos = 0, HBarPos = 0;
  bool HasVBar = true, HasHBar = true;

  // ---- scrolling (srescroll.cpp) ----
  static constexpr int16_t SRE_Arrow_Step = 20;
  // The origins after the vertical (horizontal) bar moved from aPos by aDelta.
  void SRE_Scroll_Lines_By(int32_t aPos, int32_t aDelta);
  void SRE_Scroll_Cols_By(int32_t aPos, int32_t aDelta);
  // Moves a bar (1 horizontal, 2 vertical) by aDelta, held within its range,
  // then the origins, and lays out again; false when it did not move.
  bool SRE_Bar_Scroll_By(int16_t aOrient, int32_t aDelta);
  bool SRE_Bar_Scroll_To(int16_t aOrient, int32_t aPos) {
    return SRE_Bar_Scroll_By(aOrient, aPos - (aOrient == 1 ? HBarPos : VBarPos));
  }
  // The steps of the bars' arrows (the wheel too) and page areas: part 1
  // back an arrow, 2 back a page, 3 forward a page, 4 forward an arrow.
  int32_t SRE_Bar_Step(int16_t aOrient, int16_t aPart);
  // The wheel: code 1 back an arrow step, 3 forward; false without a bar.
  bool SRE_MouseWheel(int16_t aCode);
  // The distances that bring the cell into view (both even), and scrolling
  // by them; the line alone for aViewCol <= 0, the column for aLine <= 0.
  void SRE_Get_Scroll_To_Cell(int32_t aLine, int32_t aViewCol, int32_t aCellLine, int32_t *aDX, int32_t *aDY);
  void SRE_Scroll_To_Cell(int32_t aLine, int32_t aViewCol, int32_t aCellLine);
  // The bar positions that the origins give; the origin's offset becomes 0.
  void SRE_Set_ColOrigin(int32_t aViewCol);
  void SRE_Sync_HBar();
  void SRE_Sync_VBar(int32_t aLine);
  // The auto-scroll step of a drag at aPt; false when the point lies inside.
  bool SRE_Get_Drag_Scroll(Pt aPt, bool aHorz, bool aVert, int32_t *aDX, int32_t *aDY);

  // ---- geometry (srescroll.cpp) ----
  int16_t SRE_Get_ColSect(int32_t aViewCol);
  bool SRE_Get_Line_YRange(int32_t aLine, int32_t *aTop, int32_t *aBottom);
  bool SRE_Get_Line_YRange_Summed(int32_t aLine, int32_t *aTop, int32_t *aBottom);
  bool SRE_Get_Col_XRange(int32_t aViewCol, int16_t aGroup, bool aClip, int32_t *aLeft, int32_t *aRight);
  // A cell line's rows inside a cell of rows aTop..aBottom (in and out).
  // The values of a linked cell stand in one block of line-spacing rows,
  // placed by the value style's vertical alignment; drawing, clicks and the
  // editor all take this one placement.
  void SRE_Get_CellLine_YRange(int32_t aLine, int32_t aViewCol, int32_t aCellLine, bool aClip, int32_t *aTop,
                               int32_t *aBottom);
  // The top of a linked cell's first value in a cell from aTop to aBottom.
  // The block holds the cell's values, at least one, and one more while a
  // new value is typed into it, which moves the others by a line.
  int32_t SRE_Align_CellLines(int32_t aLine, int32_t aViewCol, int32_t aTop, int32_t aBottom);
  // Whether the cell's editor is open on a value still to be made.
  virtual bool SRE_Edits_New_Value(int32_t aLine, int32_t aViewCol) { return false; }
  // The rectangle of one selection element; empty when it has none. A
  // group of 0 is the column's own; for scale lines it is the scrolling one.
  Rect SRE_Get_Sel_Rect(int16_t aSelType, int16_t aGroup, int32_t aLine, int32_t aViewCol, int32_t aCellLine,
                        const Rect &aClip, bool aClipGroup, bool aClipCell, bool aInset);
  // The cell an editor opens in, clipped to the lines, its group and itself.
  Rect SRE_Get_CellTE_Clip(int32_t aLine, int32_t aViewCol);
  int16_t SRE_Get_ColSect_At(Pt aPt);
  bool SRE_Get_Line_At_Y(int32_t aY, int32_t aStartY, int32_t aFirst, int32_t aLast, int32_t *aLine);
  bool SRE_Get_Line_At(Pt aPt, const Rect &aRect, int32_t *aLine);
  bool SRE_Get_Col_At(Pt aPt, int16_t aGroup, int32_t *aViewCol);
  bool SRE_Get_LineCol_At(Pt aPt, const Rect &aRect, int32_t *aLine, int32_t *aViewCol);
  bool SRE_Get_TopScaleLine_At(Pt aPt, int16_t aGroup, int32_t *aLine);
  bool SRE_Get_BotScaleLine_At(Pt aPt, int16_t aGroup, int32_t *aLine);
  int32_t SRE_Get_Line_Above(int32_t aPixels);

  // ---- hit testing (srehit.cpp) ----
  // aMods are the keys held (HitMod_ bits), aRightBtn a right-button press.
  bool SRE_Hit_Test(Pt aPt, int16_t aMode, uint16_t aMods, bool aRightBtn, HitRec *aRec, int32_t *aCursor);
  void SRE_Get_Hit_Sector(Pt aPt, int16_t *aSector, int16_t *aGroup);
  void SRE_Disable_Hit(int16_t aKind);
  void SRE_Enable_Hit(int16_t aKind);
  // Whether a point lies on an active part of a scroll bar (1 horizontal,
  // 2 vertical); the window side answers for its bars.
  virtual bool SRE_Point_In_SBar(int16_t aOrient, Pt aPt) { return false; }
  virtual bool SRE_Can_Hit_Cell(int16_t aSelType, int32_t aLine, int32_t aViewCol, int32_t aCellLine) { return true; }
  // A cell whose field acts on clicks, with the field's cursor for the point.
  virtual bool SRE_Hot_Cell_Test(Pt aPt, int32_t aLine, int32_t aViewCol, int32_t *aCursor) { return false; }

  // The sector tests, in which a subclass adds its kinds.
  virtual bool SRE_Hit_TopHdg(Pt aPt, HitRec *aRec, int32_t *aCursor);
  virtual bool SRE_Hit_TopScale(Pt aPt, HitRec *aRec, int32_t *aCursor);
  virtual bool SRE_Hit_BotScale(Pt aPt, HitRec *aRec, int32_t *aCursor);
  virtual bool SRE_Hit_Lines(Pt aPt, HitRec *aRec, int32_t *aCursor);
  virtual bool SRE_Hit_SchdlLines(Pt aPt, HitRec *aRec, int32_t *aCursor);
  bool SRE_Hit_BotHdg(Pt aPt, HitRec *aRec, int32_t *aCursor);

  // The single-kind tests.
  bool SRE_Hit_TopHdg_Edge(Pt aPt, HitRec *aRec, int32_t *aCursor);
  bool SRE_Hit_BotHdg_Edge(Pt aPt, HitRec *aRec, int32_t *aCursor);
  bool SRE_Hit_Col_Edge(Pt aPt, HitRec *aRec, int32_t *aCursor);
  bool SRE_Hit_SchdlCol_Edge(Pt aPt, int16_t aHdg, HitRec *aRec, int32_t *aCursor);
  bool SRE_Hit_TopScaleLine_Edge(Pt aPt, HitRec *aRec, int32_t *aCursor);
  bool SRE_Hit_BotScaleLine_Edge(Pt aPt, HitRec *aRec, int32_t *aCursor);
  bool SRE_Hit_TopScaleLine_Ins(Pt aPt, HitRec *aRec, int32_t *aCursor);
  bool SRE_Hit_BotScaleLine_Ins(Pt aPt, HitRec *aRec, int32_t *aCursor);
  bool SRE_Hit_TopScaleLine(Pt aPt, HitRec *aRec, int32_t *aCursor);
  bool SRE_Hit_BotScaleLine(Pt aPt, HitRec *aRec, int32_t *aCursor);
  bool SRE_Hit_Col_Title(Pt aPt, HitRec *aRec, int32_t *aCursor);
  bool SRE_Hit_Col_Ins(Pt aPt, HitRec *aRec, int32_t *aCursor);
  bool SRE_Hit_Line_Edge(Pt aPt, int16_t *aKind, int32_t *aLine, int32_t *aCursor);
  bool SRE_Hit_Line_Ins(Pt aPt, HitRec *aRec, int32_t *aCursor);
  bool SRE_Hit_Line_Or_Cell(Pt aPt, bool aCtrl, HitRec *aRec, int32_t *aCursor);
  bool SRE_Hit_Text_Cell(Pt aPt, HitRec *aRec, int32_t *aCursor);
  bool SRE_Hit_Hot_Cell(Pt aPt, HitRec *aRec, int32_t *aCursor);

 protected:
  bool mRightBtn = false;   // the test in progress is for a right-button press
  bool SRE_Hit_On(int16_t aKind) const;
  bool SRE_Hit_Edit_On(int16_t aKind) const { return SRE_Hit_On(aKind) && !mRightBtn; }
  int32_t SRE_Group_Lo(int16_t aGroup);
  int32_t SRE_Group_Hi(int16_t aGroup);
  const ColBand &SRE_Band(int16_t aGroup) const;
  int32_t SRE_Col_Pos(int32_t aViewCol);
  // The run of schedule columns from aViewCol (schedule column aNum) up to
  // aLast, at least 1.
  int32_t SRE_Schdl_Run(int32_t aViewCol, int32_t aNum, int32_t aLast);
  int32_t SRE_Cell_Line_At(Pt aPt, int32_t aLine, int32_t aViewCol);
  bool SRE_Cell_Under(Pt aPt, int32_t *aLine, int32_t *aViewCol);
};
