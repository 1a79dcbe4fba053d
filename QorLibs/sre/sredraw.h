// The report view's drawing: the thirteen layers of a laid-out report
// (border, line backgrounds, snap guides, non-working shading, vertical
// gridlines, current-date line, horizontal gridlines, top and bottom
// headings, row numbers, cells and schedule lines, time-period sums, report
// frame), the sheet's page header and footer, and the selection's
// highlight by inversion, one entry at a time by its selection type. The
// view is the report's cSRptView: the header and footer ask it for the page
// being printed and the number of pages.
//
// Contract: drawing keeps no state of its own and reads only the layout
// (cSRELayout) and the report, so one drawing serves every target: it draws
// into the graphics layer's current port, whatever that is (a window, an
// offscreen bitmap, a metafile of SRE_Layout_Full, a printed page). Call it
// after the layout for the same target. Each layer resets the pen, pattern,
// colour and clip it needs and leaves them changed. Missing tables, blank
// rows and empty rectangles leave their part undrawn; nothing fails.
#pragma once

#include "srehit.h"
#include "sresel.h"

// A gridline pen as the report and its scale lines store it.
struct LineStyle {
  int16_t Kind;     // 2 dotted, any other solid; NilShort: not set
  uint32_t Color;   // palette index 0-15
  int16_t Wth;      // pixels; -1 the hairline
};

// DrawFlags bits read by the drawing.
enum : uint32_t {
  SREDraw_NoSel = 0x200,      // cells under an open cell editor are drawn
  SREDraw_NotScreen = 0x400,  // no snap guides
  SREDraw_Printer = 0x800,    // the default gridline pen is a black hairline
};

// Told of each column summary as the view writes it (its column, statistic
// and text), for drivers that read what the screen shows; none by default.
typedef void (*ColSumDrawnProc)(uint16_t aColID, int16_t aStat, const cStr &aText);
void SRE_Set_ColSum_Drawn_Proc(ColSumDrawnProc aProc);

class cSREDraw : public cSREHit, public cSRESel, public cSRptView {
 public:
  // The frame's system flags word (bit 5: the screen's colours were read);
  // the default gridline pen depends on it.
  static uint16_t SRE_SysFlags;

  // ---- hooks and the draw ----
  virtual void SRE_Draw_SchdlLine(int16_t aGroup, int32_t aLine, const Rect &aRect) {}
  virtual void SRE_Draw_Cell(int16_t aGroup, int32_t aViewCol, int32_t aPos, int32_t aLine, const Rect &aCell,
                             const Rect &aClip);
  virtual void SRE_Draw_HLine(int32_t aLine, int16_t x1, int16_t y1, int16_t x2, int16_t y2, int16_t aSeg,
                              bool aDraw);
  virtual void SRE_Draw_LineBack(int32_t aLine, const Rect &aRect) {}
  // All layers into the current port; aCounter, when given, is advanced
  // after each of the first eleven steps. Always true.
  virtual bool SRE_Draw(int32_t *aCounter);
  // Whether a rectangle needs drawing; a window answers from its update
  // region, other targets draw everything.
  virtual bool SRE_In_UpdateRgn(const Rect &aRect) { return true; }
  // Shows the draw's progress; the window shows it in the status bar.
  virtual void SRE_Show_Progress(int32_t aValue) {}

  // The report's page header and footer on a printed sheet, in the
  // rectangles the print job hands over (PaperRect, UseableRect,
  // PrtPageRect); nothing without a header/footer object.
  void SRE_Draw_HeaderFooter(const Rect &aPaper, const Rect &aUsable, const Rect &aPage);
  int16_t SRptView_Get_PrintPage() override { return PrtPageNum; }
  int16_t SRptView_Get_NumPrintPages() override;

  void SRE_Draw_Rpt_Frame();
  void SRE_Draw_Lock_Lines();
  void SRE_Set_LineStyle(const LineStyle &aPen, int16_t aPhase, int16_t aOrient);
  void SRE_Draw_vGridLine(int16_t x, bool aWithBottom);
  LineStyle SRE_Rpt_Pen() const;
  // The current-date line's rectangle; empty without a schedule or when the
  // date lies outside 16-bit coordinates.
  Rect SRE_Get_CurDate_Rect();

  // ---- the selection's highlight ----
  // A cell's rectangle from the layout's tables; empty when not shown.
  Rect SRE_Get_Cell_Rect(int32_t aLine, int32_t aViewCol);
  // Draws or removes one entry's highlight by inversion, by SelType:
  // headings (1, 13) inverted, scale lines (3, 4) inverted in every
  // schedule part, lines and cells (5, 6) framed; the edited kinds draw
  // nothing (their editor shows them). Drawing it twice leaves the port as
  // it was.
  void SRE_Invert_Sel_Tbl_Line(const SelEntry &aEntry) override;
  // Every entry's highlight, in table order.
  void SRE_Draw_Sel();
  // Inverts one selection element's rectangle, clipped to its group and
  // cell, inset by 1.
  void SRE_Hilite_Sel_Rect(int16_t aSelType, int16_t aGroup, const SelEntry &aEntry);
  // A selected sums element inside its borders: a time-period sums row's
  // strip (type 11, the row) or a column's summaries (type 13, the view
  // column); empty for other types.
  Rect SRE_Sums_Sel_Rect(int16_t aSelType, const SelEntry &aEntry);
  // The column summaries of display position aPos in its cell (the band's
  // height, the column's edges), drawn within aClip.
  void SRE_Draw_ColSum(int32_t aPos, const Rect &aCell, const Rect &aClip);

 protected:
  void SRE_Draw_Border();
  void SRE_Draw_LineBacks();
  void SRE_Draw_SnapGuides();
  void SRE_Draw_Shading();
  void SRE_Draw_vGridLines();
  void SRE_Draw_Scale_vGridLines(int16_t aGroup);
  void SRE_Draw_CurDate();
  void SRE_Draw_hGridLines();
  void SRE_Draw_Headings(bool aTop);
  void SRE_Draw_Scale(int16_t aGroup, bool aTop);
  void SRE_Draw_RowNums();
  void SRE_Draw_RowNum_Frame(const Rect &aCol);
  void SRE_Draw_Cells();
  void SRE_Draw_Cell_Text(const TStyle &aStl, const Rect &aCell, const Rect &aClip, uint16_t aFileID,
                          uint16_t aFldID, uint16_t aRecID, int32_t aLine, int32_t aPos);
  int32_t SRE_Edited_CellLine(int32_t aLine, int32_t aViewCol);
};
