// The report editor view: the framework view as the Generator's view of its
// report, its selection on the report's lines and its deferred redraw (see
// imsre.h).
#include "imsre.h"

#include <string>

#include "applog.h"
#include "contextmenu.h"
#include "fld.h"
#include "imactncol.h"
#include "imctxrun.h"
#include "tbxinput.h"
#include "dbfpkg.h"
#include "imdb.h"
#include "imsrebars.h"
#include "imsrerules.h"
#include "imstatbaridle.h"
#include "imsrpt.h"
#include "grclip.h"
#include "grshape.h"
#include "msgloop.h"
#include "te.h"
#include "teinfo.h"
#include "uwnd.h"
#include "zeppelinwnd.h"

namespace {
IMSREBarHooks gImsreWinBars;   // the program's, at start-up
}  // namespace

void IMSRE_Install_Bars(const IMSREBarHooks &aHooks) { gImsreWinBars = aHooks; }

const IMSREBarHooks &IMSRE_Get_Bars() { return gImsreWinBars; }

cIMSRpt *cIMSRE::IMSRE_Rpt() const { return dynamic_cast<cIMSRpt *>(Rpt); }

// ---- the utility ---------------------------------------------------------------------------

// A view still in its report's table would be called after it is gone.
void cIMSRE::Obj_Dispose() {
  if (mGenRpt) mGenRpt->SRpt_Remove_SRE(static_cast<cIMRptView *>(this));
  mGenRpt = nullptr;
  Disp_Obj(ActnCol);
  ActnCol = nullptr;
  cSRE::Obj_Dispose();
}

void cIMSRE::Util_Draw_Content() {
  if (RedrawPending) return;
  cSRE::Util_Draw_Content();
  if (IMSRE_ActnCol_Active() && SRE_Port()) ActnCol->ActnCol_Draw(*this);
  IMSRE_Draw_Title();
  IMSRE_Log_Places();
  IMSRE_Log_Redrawn_Rec();
}

bool cIMSRE::Util_Click(Pt aPt) {
  if (IMSRE_ActnCol_Active() && SRE_Port() && ActnCol->ActnCol_Click(aPt, ActnEvent{0, Is_Context_Click(), 1}))
    return true;
  return cSRE::Util_Click(aPt);
}

bool cIMSRE::Util_Context_Click(Pt aPt) { return IMCtx_SRE_Click(this, aPt); }

bool cIMSRE::Util_Set_Cursor(Pt aPt) {
  ActnHitRec hit;
  int32_t cursor = 0;
  if (IMSRE_ActnCol_Active() && SRE_Port() && ActnCol->ActnCol_Hit_Test(aPt, ActnEvent{0, false, 1}, &hit, &cursor)) {
    ActnCol->ActnCol_Mouse_Over(aPt, ActnEvent{0, false, 1});
    return true;
  }
  mTipItem = 0;
  return cSRE::Util_Set_Cursor(aPt);
}

void cIMSRE::SRE_Hover_Hook(const HitRec &aRec) {
  if (aRec.Type != Hit_Col_Title) mHintCol = 0;
  if (aRec.Type != Hit_Col_Title || !wBubble || !wBubble->Zeppelin_Is_Enabled() || !DB || !mWnd) return;
  uint16_t file = 0, fldID = 0;
  SRE_Get_Col_FileFldID(aRec.Num2, &file, &fldID);
  int32_t left = 0, right = 0;
  if (!SRE_Get_Col_XRange(aRec.Num2, 0, true, &left, &right)) return;
  cStr text;
  IMDB_Get_Fld_Desc(DB, file, fldID, &text);
  if (text.mLen < 1) return;
  const Rect r = {SRE_Clamp16(left), HdgRect[0].top, SRE_Clamp16(right), HdgRect[0].bottom};
  Zeppelin_Report(wBubble, mWnd->mHWnd, this, r, r, 0, 0, false, &text);
  if (aRec.Num2 == mHintCol) return;
  mHintCol = aRec.Num2;
  char buf[256];
  text.Str_To_ANSI(buf, sizeof buf);
  const std::string line = "report heading hint " + std::to_string(aRec.Num2) + " " + buf;
  AppLog_Line(line.c_str());
}

// ---- the record handles ----------------------------------------------------------------------

bool cIMSRE::IMSRE_ActnCol_Active() const { return ActnCol && ActnCol->ColTbl && ActnCol->Visible; }

void cIMSRE::ActnHost_Track_Lines(Pt, int32_t aLine) {
  if (!SRE_Can_Leave_Cur()) return;
  // A context click only selects the line for its menu: counted with the
  // press before it, it would open the record's form as a double click.
  const int16_t clicks = Is_Context_Click() ? 1 : Mouse_Click_Count();
  SRE_Click_Sel(IMSel_Lines, SelClick_Replace, SelEntry{aLine, 0}, clicks);
  SRE_Set_Sel_Focus(true);
  int32_t v[3] = {IMSel_Lines, aLine, 0};
  AppLog_Line_Nums("report selected ", 3, v);
}

void cIMSRE::ActnHost_Arm_Hint(int16_t aList, int16_t aItem, const Rect &aRect) {
  if (!wToolTip || !wToolTip->Zeppelin_Is_Enabled() || !mWnd) return;
  Zeppelin_Report(wToolTip, mWnd->mHWnd, this, aRect, aRect, aList, aItem, false, nullptr);
  if (aItem == mTipItem) return;
  mTipItem = aItem;
  int32_t v[2] = {aList, aItem};
  AppLog_Line_Nums("record handle tip ", 2, v);
}

void cIMSRE::ActnHost_Set_Cursor(int32_t aCursor) {
  Cursor_Set(aCursor);
  LastCursor = aCursor;
}

// The press is held until the button comes up; the handle is inverted
// while the mouse is over it.
bool cIMSRE::ActnHost_Track_Press(Pt aPt, const Rect &aRect) {
  auto inside = [&](Pt p) { return p.x >= aRect.left && p.x < aRect.right && p.y >= aRect.top && p.y < aRect.bottom; };
  Rect hi = {int16_t(aRect.left + 1), int16_t(aRect.top + 1), int16_t(aRect.right - 1), int16_t(aRect.bottom - 1)};
  bool lit = false;
  Pt at = aPt;
  for (;;) {
    const bool in = inside(at);
    if (in != lit && SRE_Port()) {
      Gr_Invert_Rect(hi);
      lit = in;
    }
    if (!Mouse_Still_Down()) break;
    Tbx_Wait(1);
    Mouse_Get_Pos(&at);
  }
  if (lit && SRE_Port()) Gr_Invert_Rect(hi);
  return inside(at);
}

void cIMSRE::SRE_Get_View_Rect(Rect *aOut) {
  cSRE::SRE_Get_View_Rect(aOut);
  aOut->top = int16_t(aOut->top + IMSRE_Title_Hth());
  if (IMSRE_ActnCol_Active()) aOut->left = int16_t(aOut->left + ActnCol->ActnCol_Get_Wth());
}

int16_t cIMSRE::IMSRE_Title_Hth() {
  if (mTitleHth < 0) {
    SRE_Port();
    mTitleHth = IMSRpt_Get_Title_Hth(IMSRE_Rpt(), TE_Screen_Measure());
    int32_t h[1] = {mTitleHth};
    AppLog_Line_Nums("report title band ", 1, h);
  }
  return mTitleHth;
}

void cIMSRE::IMSRE_Get_Title_Rect(Rect *aOut) {
  cSRE::SRE_Get_View_Rect(aOut);
  aOut->bottom = int16_t(aOut->top + IMSRE_Title_Hth());
}

void cIMSRE::IMSRE_Draw_Title() {
  cIMSRpt *rpt = IMSRE_Rpt();
  Rect r;
  IMSRE_Get_Title_Rect(&r);
  if (!rpt || r.bottom <= r.top || !SRE_Port()) return;
  Gr_Set_Clip_Rect(r, false);
  const TInfo ti = TInfo_From_Stored(IMSRpt_Get_Title_TInfo(rpt));
  const EInfo ei = IMSRpt_Get_Title_EInfo(rpt, TE_Screen_Measure());
  TE_Draw_Text(ti, ei, r, r, &rpt->mName, false);
  Gr_Clip_To_Port();
}

bool cIMSRE::Util_Do_KeyDown() {
  const bool lines = SelType == IMSel_Lines || SelType == IMSel_Lines2;
  if (lines && CurUtil == this && wKeyCode == ' ') {
    IMSRE_Show_Form(this, 0);
    return true;
  }
  if (lines && CurUtil == this && (wKeyCode == VK_DELETE || wKeyCode == VK_BACK)) {
    IMSRE_Do_Delete(this);
    return true;
  }
  if (SelType == IMSel_Cols && CurUtil == this && wKeyCode == VK_DELETE) {
    IMSRE_Delete_SelFld(this);
    return true;
  }
  return cSRE::Util_Do_KeyDown();
}

// A press on a line that shows no text cell (the Generator keeps its lines
// to itself, or the column is not text) selects the cell, on the lines the
// report offers.
bool cIMSRE::SRE_Hit_Lines(Pt aPt, HitRec *aRec, int32_t *aCursor) {
  if (cSRE::SRE_Hit_Lines(aPt, aRec, aCursor)) return true;
  int32_t line = 0, col = 0;
  if (!SRE_Get_LineCol_At(aPt, LinesRect, &line, &col) && !IMSRE_Blank_Line_At(aPt, &line, &col)) return false;
  if (!IMSRE_Line_Selectable(this, line)) return false;
  aRec->Type = (aRec->Mods & HitMod_Alt) ? Hit_Line : Hit_Cell;
  aRec->Num1 = line;
  aRec->Num2 = aRec->Type == Hit_Line ? 0 : col;
  *aCursor = aRec->Type == Hit_Line ? Cur_SelRow : Cur_SelCell;
  return true;
}

// The blank line after the last record is as high as a default line and
// has the columns of the lines above it.
bool cIMSRE::IMSRE_Blank_Line_At(Pt aPt, int32_t *aLine, int32_t *aViewCol) {
  const int32_t n = Rpt ? Rpt->SRpt_Get_NumLines() : 0;
  int32_t lastTop = 0, top = LinesRect.top;   // the blank line starts where the last line ends
  if (n > 0 && !SRE_Get_Line_YRange(n, &lastTop, &top)) return false;
  if (aPt.y < top || aPt.y >= top + Rpt->DefLineHth || aPt.y >= LinesRect.bottom) return false;
  if (n > 0) {
    int32_t line = 0;
    if (!SRE_Get_LineCol_At(Pt{aPt.x, int16_t(top - 1)}, LinesRect, &line, aViewCol)) return false;
  } else {
    *aViewCol = Rpt->SRpt_Get_ViewColNum(1);
  }
  *aLine = n + 1;
  return true;
}

void cIMSRE::SRE_Layout(bool aInval, bool aBars) {
  mTitleHth = -1;
  cSRE::SRE_Layout(aInval, aBars);
  if (ActnCol) ActnCol->ActnCol_Layout();
  IMSRE_Lines_Counted();
  IMSRE_Log_Places();
}

// The log tells where the first line's first cell lies on the screen and
// how high a line is, so that a driver can point at any line; told again
// whenever it moved, also when the window moved with the palettes' docks
// and was drawn again without a new layout.
void cIMSRE::IMSRE_Log_Places() {
  int32_t top = 0, bottom = 0, left = 0, right = 0;
  if (!Rpt || !mWnd || !mWnd->mHWnd || !SRE_Get_Line_YRange(1, &top, &bottom) ||
      !SRE_Get_Col_XRange(Rpt->SRpt_Get_ViewColNum(1), 0, false, &left, &right))
    return;
  POINT p = {(left + right) / 2, (top + bottom) / 2};
  ClientToScreen(mWnd->mHWnd, &p);
  if (p.x == mLoggedCell.x && p.y == mLoggedCell.y) return;
  mLoggedCell = Pt{int16_t(p.x), int16_t(p.y)};
  int32_t v[3] = {p.x, p.y, bottom - top};
  AppLog_Line_Nums("report first cell ", 3, v);
  if (HdgRect[0].bottom > HdgRect[0].top) {
    POINT q = {(left + right) / 2, (HdgRect[0].top + HdgRect[0].bottom) / 2};
    ClientToScreen(mWnd->mHWnd, &q);
    int32_t hd[2] = {q.x, q.y};
    AppLog_Line_Nums("report first heading ", 2, hd);
  }
  if (HdgRect[1].bottom > HdgRect[1].top) {
    POINT q = {(left + right) / 2, (HdgRect[1].top + HdgRect[1].bottom) / 2};
    ClientToScreen(mWnd->mHWnd, &q);
    int32_t sm[2] = {q.x, q.y};
    AppLog_Line_Nums("report first summary ", 2, sm);
  }
  for (int32_t pos = 1; pos <= Rpt->SRpt_Num_DisCols(); ++pos) {
    uint16_t file = 0, fld = 0;
    const int32_t col = Rpt->SRpt_Get_ViewColNum(pos);
    if (!IMSRE_Link_Fld(col, &file, &fld) || !SRE_Get_Col_XRange(col, 0, false, &left, &right)) continue;
    POINT q = {left + 12, (top + bottom) / 2};
    ClientToScreen(mWnd->mHWnd, &q);
    int32_t l[2] = {q.x, q.y};
    AppLog_Line_Nums("report link cell ", 2, l);
    POINT a = {left, top}, b = {right, bottom};
    ClientToScreen(mWnd->mHWnd, &a);
    ClientToScreen(mWnd->mHWnd, &b);
    int32_t box[4] = {a.x, a.y, b.x, b.y};
    AppLog_Line_Nums("report link box ", 4, box);
    break;
  }
  static const struct {
    int16_t type;
    const char *line;
  } kHandles[] = {{IMActn_Select, "report select handle "},
                  {IMActn_Edit, "report edit handle "},
                  {IMActn_Move, "report move handle "}};
  for (const auto &k : kHandles) {
    Rect h;
    const int16_t at = IMSRE_ActnCol_Active() ? ActnCol->ActnCol_Get_ColPos(ActnCol->ActnCol_Find_Type(k.type)) : 0;
    if (at <= 0 || !ActnCol->ActnCol_Get_Cell_Rect(1, at, &h)) continue;
    POINT q = {(h.left + h.right) / 2, (h.top + h.bottom) / 2};
    ClientToScreen(mWnd->mHWnd, &q);
    int32_t xy[2] = {q.x, q.y};
    AppLog_Line_Nums(k.line, 2, xy);
  }
  IMSRE_Log_First_Bar();
}

// Where the first line's first bar of the current definition starts, ends
// and is centred on the screen.
void cIMSRE::IMSRE_Log_First_Bar() {
  int32_t def = 0;
  int16_t start = 0, finish = 0, centre = 0;
  if (!IMSRpt_Get_CurBarDef(IMSRE_Rpt(), &def) || !gImsreWinBars.mEnds ||
      !gImsreWinBars.mEnds(this, 1, def, &start, &finish, &centre)) return;
  POINT s = {start, centre}, f = {finish, centre};
  ClientToScreen(mWnd->mHWnd, &s);
  ClientToScreen(mWnd->mHWnd, &f);
  int32_t v[3] = {s.x, f.x, s.y};
  AppLog_Line_Nums("report first bar ", 3, v);
}

void cIMSRE::IMSRE_Lines_Counted() {
  const int32_t n = Rpt ? Rpt->SRpt_Get_NumLines() : 0;
  if (n == mLaidLines) return;
  const int32_t was = mLaidLines;
  mLaidLines = n;
  if (was < 0 && n > 0) IMSRE_Log_Line_Recs();
  if (was < 0 || !mShown) return;
  // The first line whose handles differ: the old blank line or the new one.
  const int32_t from = (was < n ? was : n) + 1;
  int32_t top = 0, bottom = 0;
  if (IMSRE_ActnCol_Active()) {
    // A line past the last has no range of its own: it starts where the one
    // above it ends.
    if (!SRE_Get_Line_YRange(from, &top, &bottom) && SRE_Get_Line_YRange(from - 1, &bottom, &top)) bottom = 0;
    Rect r = ActnCol->ActnRect;
    if (top > r.top) r.top = SRE_Clamp16(top);
    if (r.bottom > r.top) SRE_Inval_Rect(r);
  }
  IMStatBar_Idle();
}

bool cIMSRE::SRE_Can_Hit_Cell(int16_t, int32_t aLine, int32_t, int32_t) { return IMSRE_Line_Selectable(this, aLine); }

bool cIMSRE::SRE_Hit_SchdlLines(Pt aPt, HitRec *aRec, int32_t *aCursor) {
  return (gImsreWinBars.mHit && gImsreWinBars.mHit(this, aPt, aRec, aCursor)) ||
         cSRE::SRE_Hit_SchdlLines(aPt, aRec, aCursor);
}

void cIMSRE::SRE_Draw_SchdlLine(int16_t aGroup, int32_t aLine, const Rect &aRect) {
  if (gImsreWinBars.mDraw) gImsreWinBars.mDraw(this, aGroup, aLine, aRect);
}

void cIMSRE::SRE_Do_Click(Pt aPt, const HitRec &aRec) {
  int16_t type = IMSel_None;
  SelEntry e = {aRec.Num1, aRec.Num2};
  switch (aRec.Type) {
    case Hit_Hot_Cell:
      if (!aRec.Mods) {
        if (SRE_Can_Leave_Cur()) IMSRE_Track_Link(aRec.Num1, aRec.Num2);
        return;
      }
      type = IMSel_Cell;
      break;
    case Hit_Cell:
    case Hit_Text_Cell: type = IMSel_Cell; break;
    case Hit_Line:
      type = IMSel_Lines;
      e.ColNum = 0;
      break;
    default:
      if (gImsreWinBars.mPress && gImsreWinBars.mPress(this, aPt, aRec)) return;
      cSRE::SRE_Do_Click(aPt, aRec);
      if (SelType == IMSel_Cols && SRE_Num_Sel() > 0) {
        int32_t c[3] = {IMSel_Cols, 0, SRE_Get_Sel(1).ColNum};
        AppLog_Line_Nums("report selected ", 3, c);
      }
      return;
  }
  // A press on a text cell leaves the open editor only when it opens
  // another: a press inside the edited cell places the caret.
  const bool textCell = aRec.Type != Hit_Hot_Cell && type == IMSel_Cell;
  if (!textCell && !SRE_Can_Leave_Cur()) return;
  if (Rpt && e.LineNum > Rpt->SRpt_Get_NumLines()) return IMSRE_Click_NewLine(e.LineNum, e.ColNum);
  const int16_t mode = (aRec.Mods & HitMod_Shift) && type != IMSel_Cell ? SelClick_Add : SelClick_Replace;
  // A press on a text cell opens its editor at the pressed character.
  if (textCell) {
    SRE_Click_Cell(aPt, aRec);
  } else {
    // A double click that opened a window (a record's form) leaves the
    // keys to it: the report behind must not take them back.
    cUtil *before = CurUtil;
    SRE_Click_Sel(type, mode, e, Mouse_Click_Count());
    if (!CurUtil || CurUtil == before || CurUtil == this) SRE_Set_Sel_Focus(true);
  }
  int32_t v[3] = {type, e.LineNum, e.ColNum};
  AppLog_Line_Nums("report selected ", 3, v);
}

// A press in the blank line makes its record at once and selects the
// pressed cell, so that typing goes into the new record.
void cIMSRE::IMSRE_Click_NewLine(int32_t aLine, int32_t aViewCol) {
  if (!CurUtil_Can_Leave()) return;
  CurUtil_Leave();
  Util_Leave();
  const uint16_t rec = IMSRE_Insert_NewRec_Line(aLine);
  if (!rec) return;
  IMRptView_Draw_Now();
  if (aViewCol > 0) SRE_Edit_Cell(aLine, aViewCol, 0, 0, 32000);
  int32_t v[3] = {aLine, rec, aViewCol};
  AppLog_Line_Nums("report new record ", 3, v);
}

// Every record line holds a record: the Ctrl-click between lines makes one
// with its line, after storing (or keeping, when refused) an open editor.
int32_t cIMSRE::SRE_Insert_Line(int32_t aPos) {
  cIMSRpt *rpt = IMSRE_Rpt();
  if (!rpt || aPos < 1 || aPos > rpt->SRpt_Get_NumLines() + 1 || !SRE_Can_Leave_Cur()) return 0;
  SRE_Leave_Cur();
  const uint16_t rec = IMSRE_Insert_NewRec_Line(aPos);
  if (!rec) return 0;
  IMRptView_Draw_Now();
  int32_t v[2] = {aPos, rec};
  AppLog_Line_Nums("record inserted ", 2, v);
  IMSRE_Log_Line_Recs();
  return rec;
}

uint16_t cIMSRE::IMSRE_Insert_NewRec_Line(int32_t aLine) {
  cIMSRpt *rpt = IMSRE_Rpt();
  if (!rpt) return 0;
  IMSRpt_Insert_Rec_Line(rpt, aLine, 0, 0, false);
  const uint16_t rec = IMSRpt_Ensure_LineRec(rpt, aLine);
  if (!rec) IMSRpt_Delete_Line(rpt, aLine);
  else DB_Set_Changed(rpt->mDB, true);
  rpt->SRpt_Lines_Changed_From(aLine);
  return rec;
}

// ---- the Generator's view ------------------------------------------------------------------

// A window in front (a modeless dialog, a record form) leaves the view's
// cell editor open without the view being the current utility: it is asked
// all the same, so that what was typed is stored, or refused and kept open.
// A dialog that took the editor's column away or moved another under it
// leaves nothing to store the text in: the editor only ends.
bool cIMSRE::IMRptView_Leave(int16_t aMode) {
  if (aMode != 0 && (CurUtil == this || mTE)) {
    if (!IMSRE_Edits_Its_Fld()) AppLog_Line("report cell editor lost its column");
    else if (!Util_Can_Leave()) return false;
  }
  if (aMode != 1) Util_Leave();
  return true;
}

void cIMSRE::IMRptView_Commit_Form() { IMSRE_Commit_Form(this); }

void cIMSRE::IMRptView_Update_GenState() { IMSRE_Update_GenState(this); }

bool cIMSRE::IMRptView_Get_Sel(int32_t aIndex, int32_t *aLine, int32_t *aViewCol) {
  if (aIndex < 1 || aIndex > SRE_Num_Sel()) return false;
  const SelEntry e = SRE_Get_Sel(aIndex);
  *aLine = e.LineNum;
  *aViewCol = e.ColNum;
  return true;
}

void cIMSRE::IMRptView_Clear_Sel() {
  if (!SelType) return;
  SRE_Inval_Sel();
  SRE_Set_SelType(IMSel_None);
  SRE_Sync_CurUtil();
  SRE_Sel_Changed();
}

void cIMSRE::IMRptView_Add_Sel(int16_t aType, int32_t aLine, int32_t aViewCol) {
  SRE_Select(aType, true, true, SelEntry{aLine, aViewCol});
  SRE_Inval_Sel();
}

void cIMSRE::IMRptView_Edit_Cell(int32_t aLine, int32_t aViewCol, int16_t, int32_t aFrom, int32_t aTo) {
  const SelEntry e = {aLine, aViewCol};
  SRE_Set_SelType(IMSel_Cell, aFrom, aTo, &e);
  SRE_Sync_CurUtil();
  SRE_Inval_Sel();
}

void cIMSRE::IMRptView_Scroll_To(int32_t aLine, int32_t aViewCol) {
  if (mShown) SRE_Scroll_To_Cell(aLine, aViewCol, 0);
}

void cIMSRE::IMRptView_Draw_Now() {
  SRE_Inval_View();
  if (mWnd && mWnd->mHWnd) UpdateWindow(mWnd->mHWnd);
}

// ---- making and finding ------------------------------------------------------------------------

cUtil *IMSRE_New(cIMDB *aDB, cIMSRpt *aRpt, const Rect &aRect, int16_t aResID) {
  auto *view = static_cast<cIMSRE *>(SRE_New(new cIMSRE, aRect, aDB, aRpt, aResID));
  if (!view || !aRpt) return view;
  // The report keeps the view once, as the Generator's view.
  aRpt->SRpt_Remove_SRE(static_cast<cSRE *>(view));
  IMSRpt_Add_View(aRpt, view);
  view->ActnCol = IMActnCol_New(view);
  if (view->ActnCol) view->ActnCol->ActnCol_Attach(view, view);
  IMSRE_Update_GenState(view);
  return view;
}

void IMSRE_Remove(cIMSRpt *aRpt, cUtil *aView) {
  if (cIMSRE *view = IMSRE_Of(aView)) {
    if (aRpt) IMSRpt_Remove_View(aRpt, view);
  } else if (cSRE *plain = dynamic_cast<cSRE *>(aView); plain && aRpt) {
    aRpt->SRpt_Remove_SRE(plain);
  }
}

cIMSRE *IMSRE_Of(cUtil *aView) { return dynamic_cast<cIMSRE *>(aView); }

// ---- the Generator's state ---------------------------------------------------------------------

void IMSRE_List_ActnCols(cUtil *aView) {
  cIMSRE *view = IMSRE_Of(aView);
  cIMSRpt *rpt = view ? view->IMSRE_Rpt() : nullptr;
  if (rpt && view->ActnCol) IMActnCol_List(view->ActnCol, !(rpt->GenFlags & GenOff));
}

void IMSRE_Set_GenFeatures(cUtil *aView) {
  cIMSRE *view = IMSRE_Of(aView);
  cIMSRpt *rpt = view ? view->IMSRE_Rpt() : nullptr;
  if (rpt) view->HitMask = IMSRE_GenFeatures_Off(!(rpt->GenFlags & GenOff));
}

void IMSRE_Update_GenState(cUtil *aView) {
  cIMSRE *view = IMSRE_Of(aView);
  if (!view) return;
  IMSRE_Set_GenFeatures(view);
  IMSRE_List_ActnCols(view);
  if (view->mShown) view->SRE_Layout(true, true);
}

void IMSRE_Defer_Redraw(cUtil *aView, bool aCheck) {
  cIMSRE *view = IMSRE_Of(aView);
  cIMSRpt *rpt = view ? view->IMSRE_Rpt() : nullptr;
  if (!rpt) return;
  if (aCheck && (rpt->GenFlags & NeedsGen)) {
    view->RedrawPending = 1;
    return;
  }
  if (!view->RedrawPending) return;
  view->RedrawPending = 0;
  if (view->mShown) view->SRE_Inval_View();
}

// ---- the selection ------------------------------------------------------------------------------

bool IMSRE_Get_Sel_LineCol(cUtil *aView, int32_t *aLine, int32_t *aViewCol) {
  *aLine = *aViewCol = 0;
  cIMSRE *view = IMSRE_Of(aView);
  if (!view || view->SRE_Num_Sel() < 1) return false;
  const int16_t t = view->SelType;
  if (t != IMSel_Lines && t != IMSel_Lines2 && t != IMSel_Cell) return false;
  const SelEntry e = view->SRE_Get_Sel(1);
  *aLine = e.LineNum;
  *aViewCol = e.ColNum;
  return true;
}

bool IMSRE_Line_Selectable(cUtil *aView, int32_t aLine) {
  cIMSRE *view = IMSRE_Of(aView);
  cIMSRpt *rpt = view ? view->IMSRE_Rpt() : nullptr;
  if (!rpt) return false;
  // While the blank line is typed into, a second one is offered below it.
  const int32_t lines = rpt->SRpt_Get_NumLines();
  int32_t line = 0, col = 0;
  const bool typing = view->SelType == IMSel_Cell && view->mTE && !view->mTE->TE_Is_Empty() &&
                      view->SRE_Get_First_Sel(IMSel_Cell, 1, &line, &col) && line == lines + 1;
  return IMSRE_Line_Is_Selectable(lines, aLine, typing);
}
