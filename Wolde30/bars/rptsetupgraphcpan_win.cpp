// Report Setup's Graph page: the timeline, gridlines, the current-date
// line, the bar line height and the display of non-working time, kept in
// the model's Graph page as they are typed or chosen; and the list of bar
// definitions over the page's working list, with New Bar, Edit Bar and
// Clear All (see rptsetupdlg.h).
#include <windows.h>

#include <cstdio>

#include "applog.h"
#include "barsetupdlg.h"
#include "datestl.h"
#include "grbardraw.h"
#include "grstate.h"
#include "imdoc.h"
#include "laygriddlg.h"
#include "msgloop.h"
#include "numfmt.h"
#include "rptsetupdlg.h"
#include "rptsetupgraphdlg.h"
#include "str.h"
#include "tbxcalc.h"
#include "te.h"
#include "uwnd.h"

namespace {

enum : int16_t { kStartET = 1, kFinishET, kDurET, kSizeET, kBarHthET };
enum : int16_t { kNewButt = 1, kEditButt, kRptsetupgraphcpanWinClearButt };
enum : int16_t { kHorzCheck = 1, kVertCheck, kCurDateCheck };
enum : int16_t { kUnitsMx = 1, kRptsetupgraphcpanWinPatMx, kRptsetupgraphcpanWinColorMx };
enum : int16_t { kTimelineFrame = 1 };
enum : int16_t { kRptsetupgraphcpanWinSectHandle = 1, kSectLine, kSectBar };
constexpr int16_t kNumUnits = 6;

void Day_Text(int32_t aDay, cStr *aOut) {
  aOut->Str_Clear();
  if (aDay != NilLong) Date_To_Str_By_Fmt(aDay, aOut, 1, true);
}

void Num_Text(int32_t aValue, cStr *aOut) {
  aOut->Str_Clear();
  if (aValue != NilLong) aOut->Str_Append_Long(aValue);
}

// A whole number up to 32,767 (a fraction is dropped); false for text that
// is not a number or lies beyond.
bool Whole_Num(const cStr &aText, int32_t *aOut) {
  double v = 0;
  if (!NumFmt_Parse_Num(&aText, &v) || !(v > -32768 && v <= INT16_MAX)) return false;
  *aOut = int32_t(v);
  return true;
}

bool RptsetupgraphcpanWin_Is_Blank(const cStr &aText) {
  for (int32_t i = 0; i < aText.mLen; ++i)
    if (aText.Str_Get_Char(i) != ' ') return false;
  return true;
}

}  // namespace

// An entry being typed reaches the model only as its box is left (where it
// is checked): the box keeps what is typed when a click on another item
// shows the page again.
void cRptGraphCPan::GraphCPan_Show() {
  const GraphPage &g = mDlg->mModel.mGraph;
  cStr t;
  for (int16_t e = kStartET; e <= kBarHthET; ++e) {
    if (CPan_EText_Typing(e)) continue;
    if (e <= kFinishET) Day_Text(e == kStartET ? g.Start.mDay : g.Finish.mDay, &t);
    else Num_Text(e == kDurET ? g.Duration : e == kSizeET ? g.LineSize : g.BarLineHth, &t);
    CPan_Set_EText(e, &t);
  }
  CPan_Set_Checked(CtlType_Check, kHorzCheck, kHorzCheck, 0, g.HorzGrid);
  CPan_Set_Checked(CtlType_Check, kVertCheck, kVertCheck, 0, g.VertGrid);
  CPan_Set_Checked(CtlType_Check, kCurDateCheck, kCurDateCheck, 0, g.CurDateLine);
  CPan_Set_Checked(CtlType_RButt, 1, 3, 0, false);
  CPan_Set_Checked(CtlType_RButt, g.NonWork, g.NonWork, 0, true);
  CPan_Set_PUMatrix_Value(kUnitsMx, g.Units >= 1 && g.Units <= kNumUnits ? g.Units : 3, 0, 0);
  CPan_Set_PUMatrix_Value(kRptsetupgraphcpanWinPatMx, GridDlg_Pat_Cell(g.LinePat, 1), 0, 0);
  CPan_Set_PUMatrix_Value(kRptsetupgraphcpanWinColorMx, GridDlg_Color_Cell(g.LineColor), 0, 0);
  // The non-work choices follow the unit; the line's items its check box.
  for (int16_t k = 1; k <= 3; ++k)
    CPan_Enable_Items(CtlType_RButt, k, k, 0, GraphPage_NonWork_Enabled(g.Units, k));
  CPan_Enable_Items(CtlType_GFrame, 4, 4, 0, GraphPage_NonWork_Enabled(g.Units, 2));
  CPan_Enable_Items(CtlType_EText, kSizeET, kSizeET, 0, g.CurDateLine);
  CPan_Enable_Items(CtlType_PUMatrix, kRptsetupgraphcpanWinPatMx, kRptsetupgraphcpanWinColorMx, 0, g.CurDateLine);
}

void cRptGraphCPan::CPan_Edit(int16_t aItemType, int16_t aItemNum) {
  GraphPage &g = mDlg->mModel.mGraph;
  cBarTblTabl *bars = mDlg->mBars;
  if (aItemType == CtlType_Butt) {
    if (aItemNum == kRptsetupgraphcpanWinClearButt) {
      g.Bars->GrBarLineTL_Clear();
      bars->BarTblTabl_Refresh();
    } else if (aItemNum == kNewButt || aItemNum == kEditButt) {
      if (!CurUtil_Can_Leave()) return;
      int32_t line = bars->mCur.mKind ? bars->mCur.mLine : 0;
      if (aItemNum == kNewButt) line = g.Bars->mNumLines + 1;
      else if (line < 1) line = g.Bars->mNumLines > 0 ? 1 : 0;
      if (line >= 1) bars->BarTblTabl_Open_Bar_Setup(line);
    }
    return;
  }
  if (aItemType == CtlType_Check) {
    uint8_t on = CPan_Is_Checked(CtlType_Check, aItemNum) ? 1 : 0;
    if (aItemNum == kHorzCheck) g.HorzGrid = on;
    else if (aItemNum == kVertCheck) g.VertGrid = on;
    else if (aItemNum == kCurDateCheck) g.CurDateLine = on;
  } else if (aItemType == CtlType_RButt) {
    g.NonWork = aItemNum;
  } else if (aItemType == CtlType_PUMatrix) {
    int16_t v = CPan_Get_PUMatrix_Value(aItemNum);
    if (aItemNum == kUnitsMx && v >= 1 && v <= kNumUnits) {
      g.Units = v;
      if (!GraphPage_NonWork_Enabled(v, g.NonWork)) g.NonWork = 1;
    } else if (aItemNum == kRptsetupgraphcpanWinPatMx && v > 0) {
      g.LinePat = Gr_MenuItem_To_Pat(v);
    } else if (aItemNum == kRptsetupgraphcpanWinColorMx && v > 0) {
      g.LineColor = GridDlg_Cell_Color(v);
    }
  } else {
    return cCPan::CPan_Edit(aItemType, aItemNum);
  }
  GraphCPan_Show();
}

// Dates by the document's date order; a finish date empties the duration
// and a duration the finish date; sizes through the model, which refuses
// what 16 bits cannot hold. A refused entry keeps the focus.
bool cRptGraphCPan::CPan_VDate_EText(int16_t aNum) {
  GraphPage &g = mDlg->mModel.mGraph;
  cStr t;
  CPan_Get_EText(aNum, &t);
  bool ok = true;
  int32_t day = NilLong;
  switch (aNum) {
    case kStartET:
      ok = Date_From_Str(&t, &day) && day != NilLong;
      if (ok) g.Start = DateTime{day, g.Start.mMins == NilShort ? int16_t{0} : g.Start.mMins};
      break;
    case kFinishET:
      if (RptsetupgraphcpanWin_Is_Blank(t)) {
        g.Finish = DateTime{NilLong, NilShort};
        break;
      }
      ok = Date_From_Str(&t, &day) && day != NilLong;
      if (ok) GraphPage_Type_Finish(&g, day);
      break;
    case kDurET: {
      if (RptsetupgraphcpanWin_Is_Blank(t)) {
        g.Duration = NilLong;
        break;
      }
      int32_t n = 0;
      ok = Whole_Num(t, &n) && n > 0 && n <= INT16_MAX;
      if (ok) GraphPage_Type_Duration(&g, n);
      break;
    }
    case kSizeET: ok = GraphPage_Type_LineSize(&g, &t) == GraphEntry_Taken; break;
    case kBarHthET: ok = GraphPage_Type_BarLineHth(&g, &t) == GraphEntry_Taken; break;
    default: return true;
  }
  if (!ok) {
    Doc_Tell_Message(Msg_List_Info, aNum <= kFinishET ? 4 : 3);
    return false;
  }
  GraphCPan_Show();
  return true;
}

void cRptGraphCPan::CPan_Draw_PUMatrix_Cell(const uint8_t *aRec, int16_t aNum, const Rect &aCell, int16_t aCellNum,
                                            bool aSelected) {
  if (aNum == kRptsetupgraphcpanWinColorMx) return GridDlg_Draw_Color_Cell(aCell, aCellNum);
  if (aNum == kRptsetupgraphcpanWinPatMx) return GridDlg_Draw_Pat_Cell(aCell, aCellNum);
  cCPan::CPan_Draw_PUMatrix_Cell(aRec, aNum, aCell, aCellNum, aSelected);
}

// ---- the bar list -----------------------------------------------------------------

GrBarLineTL *cBarTblTabl::BarTblTabl_List() const { return mDlg->mModel.mGraph.Bars; }

void cBarTblTabl::BarTblTabl_Refresh() {
  GrBarLineTL *list = BarTblTabl_List();
  Tabl_Set_Lines(uint16_t(list->mNumLines + 1));
  if (mCur.mKind && mCur.mLine > list->mNumLines + 1) Util_Leave();
  Tabl_Inval_Cells();
  int32_t n[1] = {list->mNumLines};
  AppLog_Line_Nums("graph bars ", 1, n);
}

bool cBarTblTabl::Tabl_Is_Cell_Valid(int16_t aSector, int16_t aColumn, int16_t aLine) {
  if (aLine < 1 || aLine > BarTblTabl_List()->mNumLines + 1) return false;
  return cTablPnl::Tabl_Is_Cell_Valid(aSector, aColumn, aLine);
}

void cBarTblTabl::Tabl_Get_Cell_Text(int16_t aSector, int16_t, int16_t aLine, char *aOut, int32_t aSize) {
  if (aSize > 0) aOut[0] = 0;
  GrBarEntry *e = BarTblTabl_List()->GrBarLineTL_Entry(aLine);
  if (aSector == kSectLine && e && e->Line.GraphLine != NilShort && aSize > 8)
    snprintf(aOut, size_t(aSize), "%d", e->Line.GraphLine);
}

// A typed number above 0 is the graph line, anything else 0; typing in the
// empty line after the last adds a definition there first.
void cBarTblTabl::Tabl_Store_Cell_Text(int16_t aSector, int16_t, int16_t aLine, const cStr *aText) {
  if (aSector != kSectLine) return;
  GrBarLineTL *list = BarTblTabl_List();
  if (aLine == list->mNumLines + 1) BarTblTabl_Insert_New(aLine, false, false);
  GrBarEntry *e = list->GrBarLineTL_Entry(aLine);
  if (!e) return;
  int32_t n = 0;
  e->Line.GraphLine = Whole_Num(*aText, &n) && n > 0 && n <= INT16_MAX ? int16_t(n) : int16_t{0};
  BarTblTabl_Refresh();
}

// A double click on a sample opens Bar Setup on its line.
void cBarTblTabl::Tabl_Cell_Clicked(int16_t aSector, int16_t, int16_t aLine) {
  if (aSector == kSectBar && wClickCount >= 2 && aLine >= 1) BarTblTabl_Open_Bar_Setup(aLine);
}

bool cBarTblTabl::Tabl_Move_Line(int16_t aTarget, int16_t, int16_t, int16_t aLine) {
  GrBarLineTL *list = BarTblTabl_List();
  if (aLine < 1 || aLine > list->mNumLines) return false;
  list->GrBarLineTL_Move_Line(aLine, aTarget > list->mNumLines ? list->mNumLines : aTarget);
  Tabl_Inval_Cells();
  return false;
}

bool cBarTblTabl::Util_Do_KeyDown() {
  if ((wKeyCode == VK_DELETE || wKeyCode == VK_BACK) && mCur.mKind == TablCell_Selected && mCur.mSector == kSectBar &&
      mCur.mLine <= BarTblTabl_List()->mNumLines) {
    BarTblTabl_Delete(mCur.mLine);
    return true;
  }
  return cTablPnl::Util_Do_KeyDown();
}

void cBarTblTabl::Util_Draw_Content() {
  cTablPnl::Util_Draw_Content();
  GrBarLineTL *list = BarTblTabl_List();
  RptSetupIcon_Over_Sector(this, kRptsetupgraphcpanWinSectHandle, list->mNumLines, [](int32_t, const Rect &aCell) {
    RptSetupIcon_Handle(aCell);
  });
  RptSetupIcon_Over_Sector(this, kSectBar, list->mNumLines, [list](int32_t aLine, const Rect &aCell) {
    GrBarDraw bar;
    if (!GrBarLineTL_Get_Draw(list, aLine, true, &bar)) return;
    GrBarDraw_Set_Sample(&bar, aCell, GrBar_Sample_Divisor);
    GrBarDraw_Draw(bar);
  });
}

void cBarTblTabl::BarTblTabl_Insert_New(int32_t aLine, bool aRedraw, bool aSelect) {
  GrBarLine rec;
  GrBarLine_Clear(&rec);
  rec.GraphLine = int16_t(aLine);
  rec.Start.TimeFile = rec.Finish.TimeFile = GrBar_NoFld;
  rec.Start.TimeFld = rec.Finish.TimeFld = 1;
  rec.Start.StaticTime = 480;
  rec.Finish.StaticTime = 1020;
  BarTblTabl_List()->GrBarLineTL_Insert_New(rec, aLine);
  if (aRedraw) BarTblTabl_Refresh();
  if (aSelect) Tabl_Select_Cell(kSectBar, 1, int16_t(aLine), false);
}

void cBarTblTabl::BarTblTabl_Delete(int32_t aLine) {
  GrBarLineTL *list = BarTblTabl_List();
  list->GrBarLineTL_Delete_Line(aLine);
  int32_t line = aLine > list->mNumLines + 1 ? list->mNumLines + 1 : aLine;
  Util_Leave();
  BarTblTabl_Refresh();
  Tabl_Edit_Cell(kSectLine, 1, int16_t(line));
}

void cBarTblTabl::BarTblTabl_Open_Bar_Setup(int32_t aLine) {
  GrBarLineTL *list = BarTblTabl_List();
  if (aLine < 1 || aLine > list->mNumLines + 1 || !CurUtil_Can_Leave()) return;
  if (aLine == list->mNumLines + 1) BarTblTabl_Insert_New(aLine, true, false);
  Tabl_Select_Cell(kSectBar, 1, int16_t(aLine), false);
  BarSetup_Open(this, aLine);
}

namespace {

void RptsetupgraphcpanWin_Make(cRptSetupPnlCPan *aDlg, cUtil **aGraph, cUtil **aBars) {
  auto *graph = new cRptGraphCPan;
  auto *bars = new cBarTblTabl;
  aDlg->mGraph = graph, aDlg->mBars = bars;
  graph->mDlg = aDlg, bars->mDlg = aDlg;
  *aGraph = graph, *aBars = bars;
}

void RptsetupgraphcpanWin_Show(cRptSetupPnlCPan *aDlg) {
  if (aDlg->mGraph) aDlg->mGraph->GraphCPan_Show();
  if (aDlg->mBars) aDlg->mBars->Tabl_Set_Lines(uint16_t(aDlg->mModel.mGraph.Bars->mNumLines + 1));
}

void RptsetupgraphcpanWin_Open_Bar(cRptSetupPnlCPan *aDlg, int32_t aLine) {
  if (aDlg->mBars) aDlg->mBars->BarTblTabl_Open_Bar_Setup(aLine);
}

}  // namespace

void RptSetupGraph_Install() {
  RptSetup_Install_Graph(
      RptSetupGraphHooks{RptsetupgraphcpanWin_Make, RptsetupgraphcpanWin_Show, RptsetupgraphcpanWin_Open_Bar});
}
