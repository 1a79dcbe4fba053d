// The report view's layout state and what computes it, without a window:
// the vertical and horizontal layout records of one span (the window, the
// whole report, or one printed sheet), the rectangles of the report, its
// column groups, headings, lines and schedule parts, the tables of line tops
// and column edges, and the page-break tables of the three print formats.
// The report editor view holds one cSRELayout and lays it out into its
// window's rectangle; printing and picture export use the same fitting.
//
// Contract: a layout is recomputed, never patched; every entry point rebuilds
// the records, rectangles and tables from the report and the scroll position
// (ColOrigin, ColOffset, LineOrigin, LineOffset). The layout owns its tables
// and frees them with itself; the report and the display list (RecDisTbl,
// the report's own when null) are not owned. Coordinates are 16-bit pixels
// (right and bottom exclusive); a computation that would pass them is capped
// at 32000 with the layout alert. Pagination always ends: a sheet that makes
// no progress, or more sheets than 16-bit page numbers hold, ends it with the
// alert.
#pragma once

#include "rect.h"
#include "srpt.h"
#include "vlt.h"

// A heading band: the top heading, the bottom heading or the time-period sums.
struct HdgBand {
  int16_t HthHdg;      // visible height
  int16_t HdgOffset;   // pixels of the band shown before this span
  uint8_t Shown;
  uint8_t SepShown;    // the band's 2-pixel separator lies in this span
};

struct LinesBand {
  int32_t TopLine;
  int16_t LineOffset;   // pixels of TopLine shown before this span
  int32_t BotLine;
  int16_t HthLines;     // visible height
  int32_t LastLine;     // BotLine and the blank rows that fill the span
  uint8_t Shown;
  uint8_t StopAtBreak;  // a line after which the report asks for a break ends the band
};

struct BordBand {
  int16_t Spare;
  int16_t Wth;
  int16_t Offset;   // pixels shown before this span
  uint8_t Shown;
};

struct ColBand {
  int32_t FirstCol;    // view column
  int16_t ColOffset;   // pixels of FirstCol shown before this span
  int32_t LastCol;
  int16_t WthCols;     // visible width
  uint8_t Shown;
};

struct VViewRec {
  int16_t VRptRect[2];   // top and bottom of the report in the span
  uint8_t StartEdge, EndEdge;
  HdgBand Top, Bot, Sums;
  LinesBand Lines;
  BordBand BordBefore, BordAfter;
  uint8_t WholeLines;
};

struct HViewRec {
  int16_t VRptRect[2];   // left and right of the report in the span
  uint8_t StartEdge, EndEdge;
  ColBand LLck, Scrl, RLck;
  BordBand BordBefore, BordAfter;
  int16_t Align;   // -1 left, 0 centred, 1 right; NilShort until set
  uint8_t WholeCols;
  uint8_t RowNums;
};

VViewRec VViewRec_New();
HViewRec HViewRec_New();

// Result codes of a fit: which band overflowed first (0 = all fitted).
enum : int16_t {
  Fit_Done = 0,
  Fit_TopHdg = 3,
  Fit_BotHdg = 4,
  Fit_RLck = 4,
  Fit_Sums = 5,
  Fit_Scrl = 5,
  Fit_Lines = 6,
  Fit_BordBefore = 7,
  Fit_BordAfter = 8,
};

// Layout alert codes.
enum : int16_t { Lay_TooWide = 1, Lay_TooTall = 2, Lay_NoProgress = 3, Lay_TooManyPages = 4 };

struct ColEdges {
  int16_t Left, Right;
};

// A non-working base period of the scrolling schedule.
struct NonWorkSpan {
  int16_t x1, x2;
};

struct SchdlGridline {
  int16_t xCoord;
  int16_t Units;
  cScaleLineTbl *Scale;
  int16_t SLNum;
};

// The vertical fit's switches.
struct VFitArgs {
  int32_t Last = 0;
  bool TopOn = false;
  int16_t BotMode = 0;    // 0 none, 1 before the lines, 2 or 3 after them
  bool Fill = false;
  bool TopBordOn = false;
  int16_t BotBordMode = 0;
  int32_t BlankLimit = -1;   // below 0: no limit
};

// The horizontal fit's switches.
struct HFitArgs {
  bool LLckOn = false;
  bool ScrlOn = false;
  int16_t RLckMode = 0;   // 0 none, 1 before the scrolling columns, 2 after
  bool LeftBordOn = false;
  int16_t RightBordMode = 0;
};

class cSRELayout {
 public:
  cSRELayout() = default;
  virtual ~cSRELayout();
  cSRELayout(const cSRELayout &) = delete;
  cSRELayout &operator=(const cSRELayout &) = delete;

  cSRpt *Rpt = nullptr;          // not owned
  cVLT *RecDisTbl = nullptr;     // the view's lines; the report's when null (not owned)
  int32_t ColOrigin = 2;
  int16_t ColOffset = 0;
  int32_t LineOrigin = 1;
  int16_t LineOffset = 0;

  VViewRec vView = {};
  HViewRec hView = {};
  int16_t HRes = 96, VRes = 96;
  int16_t GridInset = 0;
  Rect BordOffsets = {};
  int16_t BordLineSize = 0;
  int32_t NumViewCols = 0, NumViewLines = 0;
  int32_t TotHth = 0;
  Rect ViewRect = {}, RptRect = {}, ContRect = {}, BordRect = {};
  Rect ColRect[3] = {};
  Rect HdgRect[3] = {};
  Rect LinesRect = {};
  Rect SchdlRect[3] = {};
  int32_t SchdlCol[3] = {};
  int16_t SchdlOffset[3] = {};
  cVLT *LinesTbl = nullptr;   // owned, i16 top of each visible line, then the last bottom
  cVLT *ColsTbl = nullptr;    // owned, ColEdges by display position
  cVLT *ScalevGridlineTbl[3] = {};   // owned, SchdlGridline lines sorted by x; null without a schedule part
  cVLT *NonWorkTbl = nullptr;         // owned, NonWorkSpan lines; null when no shading applies
  int32_t FirstDrawLine = 0;
  int16_t FirstDrawY = 0;
  uint32_t DrawFlags = 0;
  uint32_t HookWord = 0;

  Rect PaperRect = {}, UseableRect = {}, PrtPageRect = {};
  int16_t NumvPrintPages = 0, NumhPrintPages = 0;
  int16_t PageHShift = 0;
  cVLT *vPgBrkTbl = nullptr;   // owned, VViewRec lines
  cVLT *hPgBrkTbl = nullptr;   // owned, HViewRec lines
  int16_t PrtPageNum = 0, PrtPageCol = 0, PrtPageRow = 0;
  uint32_t PgBrkFlags = 0;
  int32_t AlertCount = 0;   // layout alerts given, and the last one's code, for the caller's log
  int16_t LastAlert = 0;

  // ---- window and full-size layout ----
  // The window layout into aViewRect (the view inside its scroll bars).
  void SRE_Layout_View(const Rect &aViewRect);
  // The whole report at full size, for drawing it into a picture.
  void SRE_Layout_Full();
  virtual void _Alert_Invalid_Layout(int16_t aErrCd);
  virtual int16_t SRE_Adjust_LineHth(int16_t aHth) { return aHth; }
  // The page rectangles of the report's print object; false without one.
  virtual bool SRE_Get_Page_Rects(Rect *aPaper, Rect *aUsable, Rect *aPage);
  // The scroll bars' visible and total sizes (vertical, then horizontal).
  void SRE_Get_SBar_Sizes(int32_t *aVVis, int32_t *aVTot, int32_t *aHVis, int32_t *aHTot);

  // ---- lines and columns ----
  cVLT *SRE_Lines() const { return RecDisTbl ? RecDisTbl : (Rpt ? Rpt->RecDisTbl : nullptr); }
  int32_t SRE_Num_RecLines() const;
  uint16_t SRE_Get_RecID(int32_t aLine);
  int16_t SRE_Get_LineHth(int32_t aLine);
  // The line itself while the view shows the report's own lines, else 0.
  int32_t SRE_Get_RptLineNum(int32_t aLine) const { return !RecDisTbl || (Rpt && RecDisTbl == Rpt->RecDisTbl) ? aLine : 0; }
  void SRE_Get_Col_FileFldID(int32_t aViewCol, uint16_t *aFileID, uint16_t *aFldID);
  int16_t SRE_Dflt_LineHth() const;
  int16_t SRE_Min_LineHth(int16_t aHth) const;
  void SRE_Get_Group_Cols(int16_t aGroup, int32_t aRefCol, int32_t *aFirst, int32_t *aLast);
  DateTime SRE_X_To_DateTime(int16_t aGroup, int16_t aX);
  int16_t SRE_DateTime_To_X(int16_t aGroup, const DateTime &aDT);
  int16_t SRE_Get_LineTop(int32_t aLine);   // NilShort when not in LinesTbl

  // ---- cells (srecell.cpp) ----
  // The cell text's rectangle as a subclass draws it (room for its marks).
  virtual void SRE_Adjust_Cell_TextRect(Rect *aRect, int32_t aLine, int32_t aPos) {}
  // The height a cell's value needs, at least the least line height.
  int16_t SRE_Get_CellHth(int32_t aLine, int32_t aViewCol);
  // The tallest cell of a line but one column; NilShort when there is none.
  int16_t SRE_Get_Max_CellHth(int32_t aLine, int32_t aExceptViewCol);
  // The record a cell's value shows: the line's for a base-file column; for
  // a linked column that file and its value-index-th record, RecID 0 past
  // them (a value still to be typed); 0 and 0 without a record or column.
  void SRE_Get_Cell_Rec(int32_t aLine, int32_t aViewCol, int32_t aValIndex, uint16_t *aFileID, uint16_t *aRecID);
  // How many values a cell of a linked file shows: the records whose Link
  // field points at the line's record; 0 for any other cell.
  virtual int32_t SRE_Get_NumCellLines(int32_t aLine, int32_t aPos);

  // ---- fitting (shared by the window, the full size and printing) ----
  int16_t SRE_Fit_Horz(const Rect &aSpan, const HFitArgs &aArgs, HViewRec *aRec, int16_t *aOverflow);
  int16_t SRE_Fit_Vert(const Rect &aSpan, const VFitArgs &aArgs, VViewRec *aRec, int16_t *aOverflow);
  void SRE_Calc_Rects();
  void SRE_Build_LinesTbl();
  void SRE_Build_ColsTbl();
  void SRE_Calc_FirstDrawLine();
  void SRE_Build_GridlineTbls();
  void SRE_Build_NonWorkTbl();

  // ---- pagination ----
  bool SRE_Build_PgBrkTbls(Rect *aPaper, Rect *aPage, Rect *aUsable, uint32_t aFlags);
  int32_t SRE_Get_NumPrintPages() const;
  void SRE_Setup_Print_Page(const Rect &aPaper, Rect *aViewRect, uint32_t aFlags, int16_t aPage);
  void SRE_Dispose_PgBrkTbls();
  int16_t SRE_Get_RowNumWth();
  // The Fit to Pages unit width for a page rectangle; the report's UnitWth
  // of its current scale takes it.
  void SRE_Fit_Pages_UnitWth(PrtFmt *aFmt);

 protected:
  void SRE_Set_Res_Border();
  void SRE_Start_Layout();
  void SRE_Finish_Layout();
  void SRE_Fit_From(int32_t aColOrigin, int16_t aColOffset, int32_t aLineOrigin, int16_t aLineOffset);
  int16_t SRE_Bot_HdgHth();
  int16_t SRE_Sums_Hth();
  bool SRE_Shows_Sums();
  int32_t SRE_Col_Wth(int32_t aViewCol);
  void SRE_Drop_Repeats(PrtFmt *aFmt);
  void SRE_Margins_Px(const PrtFmt &aFmt, int16_t aMargins[4]) const;
  void SRE_Setup_Sheet(PrtFmt *aFmt, const int16_t aMargins[4]);
  void SRE_Setup_WallChart(const PrtFmt &aFmt, int16_t aMargins[4]);
  bool SRE_Paginate_Lines(const PrtFmt &aFmt, const int16_t aMargins[4]);
  bool SRE_Paginate_Cols(PrtFmt *aFmt, const int16_t aMargins[4]);
  bool SRE_Page_Limit(int32_t aSheets);
  int16_t SRE_Fit_ColBand(ColBand *aBand, int32_t *aRoom, bool aWhole, bool aFirst, int16_t aCode,
                          int16_t *aOverflow);
  int16_t SRE_Fit_LinesBand(LinesBand *aBand, int32_t *aRoom, int32_t aLast, bool aWhole, int16_t *aOverflow);
  bool SRE_Ensure_Tables();
};

// The k-th of n gridlines of a period from x1 to x2: the last on its right
// border pixel, the others spread evenly, rounded half up.
int16_t SRE_Gridline_X(int16_t aX1, int16_t aX2, int16_t aK, int16_t aN);
// Puts a gridline into a table sorted by x; where one stands already, the
// coarser unit keeps it.
bool SRE_Add_Gridline(cVLT *aTbl, const SchdlGridline &aLine);

// Clamps a wide coordinate into 16 bits.
int16_t SRE_Clamp16(int64_t aValue);
