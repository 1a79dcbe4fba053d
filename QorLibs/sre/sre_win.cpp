// The report editor view: creation, attachment, disposal, showing,
// resizing, the frame, the keyboard focus and the report's view codes (see
// sre.h).
#include "sre.h"

#include <windows.h>

#include <initializer_list>

#include "bug.h"
#include "grclip.h"
#include "grport.h"
#include "grshape.h"
#include "grstate.h"
#include "look3d.h"
#include "sresbar.h"
#include "srptlrbf.h"
#include "statbar.h"
#include "te.h"
#include "timepersum.h"
#include "uwnd.h"
#include "wnd.h"

namespace {

bool SreWin_Empty(const Rect &r) { return r.right <= r.left || r.bottom <= r.top; }

}  // namespace

cSRE *SRpt_New_SRE(cSRpt *) { return new cSRE; }

cSRE *SRE_New(cSRE *aView, const Rect &aRect, cDB *aDB, cSRpt *aRpt, int16_t aResID) {
  if (!aView || !Util_New(aView, aRect, SRE_UtilKind)) return nullptr;
  aView->Util_Set_ResID(aResID);
  aView->DB = aDB;
  if (aRpt) aView->SRE_Attach_Rpt(aRpt);
  return aView;
}

void cSRE::Obj_Init() {
  cUtil::Obj_Init();
  if (!SelTbl) mErr = -108;
}

void cSRE::Obj_Dispose() {
  // A view still in its report's table would be called after it is gone.
  if (mWnd && Rpt && mWnd->mWndFontMap == Rpt->mFontMap) mWnd->Wnd_Set_FontMap(nullptr);
  if (Rpt) Rpt->SRpt_Remove_SRE(this);
  Disp_Obj(VSBar);
  Disp_Obj(HSBar);
  Disp_Obj(LRBf);
  LRBf = nullptr;
  VSBar = HSBar = nullptr;
  if (RecDisTbl && (!Rpt || RecDisTbl != Rpt->RecDisTbl)) Disp_Obj(RecDisTbl);
  RecDisTbl = nullptr;
  LRBfLine = 0;
  SRE_Dispose_PgBrkTbls();
  if (CurUtil == this) CurUtil = nullptr;
  cUtil::Obj_Dispose();
}

void cSRE::Util_Set_Wnd(cUWnd *aWnd) {
  cUtil::Util_Set_Wnd(aWnd);
  // The report's fonts are numbered in its own font map.
  if (aWnd && Rpt) aWnd->Wnd_Set_FontMap(Rpt->mFontMap);
  if (VSBar) VSBar->mOwner = aWnd;
  if (HSBar) HSBar->mOwner = aWnd;
}

void cSRE::SRE_Attach_Rpt(cSRpt *aRpt) {
  Rpt = aRpt;
  RecDisTbl = nullptr;   // the report's own lines
  ColOrigin = aRpt->NumLLckCols + 1;
  ColOffset = 0;
  LineOrigin = 1;
  LineOffset = 0;
  HBarPos = VBarPos = 0;
  aRpt->SRpt_Add_SRE(this);
  if (mWnd) mWnd->Wnd_Set_FontMap(aRpt->mFontMap);
}

// ---- frame and bars ----------------------------------------------------------------------

int16_t cSRE::SRE_SBar_Wth(bool aVert) {
  int w = GetSystemMetrics(aVert ? SM_CXVSCROLL : SM_CYHSCROLL);
  return int16_t(w < SRE_Min_SBar_Wth ? SRE_Min_SBar_Wth : w);
}

void cSRE::SRE_Get_Frame_Rect(Rect *aOut) {
  Rect r = mWnd ? mWnd->Wnd_Get_ContentRect() : mRect;
  r.left = int16_t(r.left - 1);
  r.top = int16_t(r.top - 1);
  r.right = int16_t(r.right - (SRE_SBar_Wth(true) - 2));
  r.bottom = int16_t(r.bottom - (SRE_SBar_Wth(false) - 2));
  if (wBugMode) Rect_Inset(&r, 10, 10);
  *aOut = r;
}

void cSRE::SRE_Get_View_Rect(Rect *aOut) {
  SRE_Get_Frame_Rect(aOut);
  if (wBugMode) Rect_Inset(aOut, 10, 10);
}

void cSRE::SRE_Make_SBars() {
  Rect frame;
  SRE_Get_Frame_Rect(&frame);
  for (int16_t orient : {int16_t(SBar_Vert), int16_t(SBar_Horz)}) {
    cSRE_SBar *&bar = orient == SBar_Vert ? VSBar : HSBar;
    if (bar) continue;
    auto *b = new cSRE_SBar;
    if (!b) continue;
    b->View = this;
    bar = static_cast<cSRE_SBar *>(BSBar_New(b, Rect{0, 0, 0, 0}, mWnd, frame, orient,
                                             SBarNew_Proportional | SBarNew_LiveTrack, cSREHit::SRE_Arrow_Step,
                                             NilShort));
    if (!bar) continue;
    Rect in;
    SRE_Get_SBar_Insets(orient, &in);
    bar->SBar_Place(frame, Pt{in.left, in.top}, Pt{in.right, in.bottom}, false);
  }
  HasVBar = VSBar != nullptr;
  HasHBar = HSBar != nullptr;
}

void cSRE::SRE_Set_SBar_Rects() {
  Rect frame;
  SRE_Get_Frame_Rect(&frame);
  for (cSRE_SBar *bar : {VSBar, HSBar}) {
    if (!bar) continue;
    Rect in;
    SRE_Get_SBar_Insets(bar->mOrient, &in);
    bar->SBar_Place(frame, Pt{in.left, in.top}, Pt{in.right, in.bottom}, false);
  }
}

void cSRE::SRE_Set_SBar_Sizes() {
  int32_t vVis, vTot, hVis, hTot;
  SRE_Get_SBar_Sizes(&vVis, &vTot, &hVis, &hTot);
  if (VSBar) {
    VSBar->BSBar_Set_Sizes(vVis, vTot);
    VBarPos = VSBar->mPos;
  }
  if (HSBar) {
    HSBar->BSBar_Set_Sizes(hVis, hTot);
    HBarPos = HSBar->mPos;
  }
}

bool cSRE::SRE_Point_In_SBar(int16_t aOrient, Pt aPt) {
  cSRE_SBar *bar = SRE_Bar(aOrient);
  return bar && bar->SBar_Is_Visible() && bar->SBar_Point_In(aPt);
}

// ---- showing, resizing, drawing ----------------------------------------------------------

void cSRE::Util_Will_Show() {
  SRE_Make_SBars();
  if (mWnd) mRect = mWnd->Wnd_Get_ContentRect();
  SelShown = true;
  SRE_Layout(false, true);
}

void cSRE::Util_Shown_Changed(bool aShown) {
  SelShown = aShown;
  if (VSBar) VSBar->SBar_Set_Visible(aShown);
  if (HSBar) HSBar->SBar_Set_Visible(aShown);
}

void cSRE::Util_Draw_Active(bool aActive) {
  SelActive = aActive;
  if (VSBar) VSBar->SBar_Set_Active(aActive);
  if (HSBar) HSBar->SBar_Set_Active(aActive);
  cUtil::Util_Draw_Active(aActive);
  if (aActive) SRE_Sel_Changed();
}

void cSRE::Util_Layout() {
  if (!mWnd) return;
  mRect = mWnd->Wnd_Get_ContentRect();
  SRE_Set_SBar_Rects();
  Util_Shown_Changed(false);
  SRE_Layout(false, true);
  Util_Shown_Changed(mShown != 0);
  // The bars, the corner and the frame all move with the window's edges.
  if (SRE_Port()) Wnd_Inval_Rect(mRect);
}

void cSRE::SRE_Layout(bool aInval, bool aBars) {
  if (!Rpt) return;
  Rect vr;
  SRE_Get_View_Rect(&vr);
  SRE_Layout_View(vr);
  if (aBars) {
    if (Rpt->CurPrtFmt == 2) {
      SRE_Sync_HBar();
      if (HSBar) HSBar->BSBar_Set_Pos(HBarPos);
    }
    SRE_Keep_Bars_On_View();
    SRE_Set_SBar_Sizes();
  }
  SRE_Sel_After_Layout();
  if (HookWord) SRE_Layout_Hook();
  if (aInval) SRE_Inval_View();
}

// Columns, a schedule or lines changed under the view (a shorter scale,
// columns or lines taken out) leave the origins the layout clamped and the
// bars' positions from before: each bar is put back on the place the view
// shows, so that the new sizes move both together and the bar reaches both
// ends again.
void cSRE::SRE_Keep_Bars_On_View() {
  auto put = [](cSRE_SBar *aBar, int32_t *aBarPos, int32_t aPos) {
    if (aPos == *aBarPos) return;
    *aBarPos = aPos;
    // Past the old range the new sizes hold it in, scrolling the view along.
    if (aPos <= aBar->mRange) aBar->BSBar_Set_Pos(aPos);
    else aBar->mPos = aPos;
  };
  if (HSBar && hView.Scrl.Shown) {
    ColOrigin = hView.Scrl.FirstCol;
    ColOffset = hView.Scrl.ColOffset;
    put(HSBar, &HBarPos, SRE_Col_Pos(ColOrigin) + ColOffset);
  }
  if (VSBar && vView.Lines.Shown && vView.Lines.TopLine >= 1) {
    LineOrigin = vView.Lines.TopLine;
    LineOffset = vView.Lines.LineOffset;
    int64_t y = LineOffset;
    for (int32_t l = 1; l < LineOrigin; ++l) y += SRE_Get_LineHth(l);
    put(VSBar, &VBarPos, y > 0x7FFFFFFF ? 0x7FFFFFFF : static_cast<int32_t>(y));
  }
}

// The open editor moves with the layout.
void cSRE::SRE_Sel_After_Layout() {
  SRE_Place_CellTE();
  if (SelType == 10) SRE_Place_ItemTE();
  if (SelType == 12) SRE_Place_TitleTE();
}

bool cSRE::SRE_Port() const {
  if (!mShown || !mWnd || !mWnd->mHWnd) return false;
  mWnd->Wnd_Set_Port();
  return true;
}

void cSRE::SRE_Draw_Corner() {
  int16_t w = SRE_SBar_Wth(true), h = SRE_SBar_Wth(false);
  Rect c = mWnd->Wnd_Get_ContentRect();
  RECT r = {c.right - w, c.bottom - h, c.right, c.bottom};
  if (!GrPort.mDC) return;
  if (IsZoomed(mWnd->mHWnd)) FillRect(GrPort.mDC, &r, GetSysColorBrush(COLOR_3DFACE));
  else DrawFrameControl(GrPort.mDC, &r, DFC_SCROLL, DFCS_SCROLLSIZEGRIP);
}

bool cSRE::SRE_In_UpdateRgn(const Rect &aRect) {
  return (DrawFlags & SREDraw_NotScreen) || Wnd_Rect_In_UpdateRgn(aRect);
}

void cSRE::SRE_Show_Progress(int32_t aValue) { StatBar_Set_Progress(aValue); }

void cSRE::Util_Draw_Content() {
  if (!SRE_Port() || !Rpt) return;
  Gr_Clip_To_Port();
  Gr_Pen_Normal();
  Rect frame;
  SRE_Get_Frame_Rect(&frame);
  Gr_Erase_Rect(frame);
  if (VSBar) VSBar->SBar_Draw();
  if (HSBar) HSBar->SBar_Draw();
  Gr_Clip_To_Port();
  SRE_Draw_Corner();
  // A system bar narrower than the report's takes the rest in the face colour.
  for (cSRE_SBar *bar : {VSBar, HSBar}) {
    if (!bar || !GrPort.mDC) continue;
    Rect b = bar->SBar_Get_Rect();
    int16_t lack = int16_t(SRE_Min_SBar_Wth - bar->SBar_Width());
    if (lack <= 0) continue;
    RECT r = bar->mOrient == SBar_Vert ? RECT{b.right, b.top, b.right + lack, b.bottom}
                                       : RECT{b.left, b.bottom, b.right, b.bottom + lack};
    HBRUSH br = CreateSolidBrush(Look3D_Get_RoleColor(Look3D_Role(1)));
    FillRect(GrPort.mDC, &r, br);
    DeleteObject(br);
  }
  SRE_Draw_Rpt_Frame();
  SRE_Draw(nullptr);
  SRE_Draw_Lock_Lines();
  if (SelFocus) SRE_Draw_Sel();
  Gr_Clip_To_Port();
  // An open editor (a cell's, an item's, a sums title's) shows its text
  // over the element it edits, which the draw left to it.
  if ((SelType == 7 || SelType == 10 || SelType == 12) && mTE) mTE->TE_Draw(false);
  Gr_Clip_To_Port();
}

// ---- focus and selection -----------------------------------------------------------------

void cSRE::SRE_Sync_CurUtil() {
  if (SelCurrent && CurUtil != this) CurUtil = this;
  else if (!SelCurrent && CurUtil == this) CurUtil = nullptr;
}

void cSRE::SRE_Set_Sel_Focus(bool aOn) {
  if (!mShown || SelType <= 0 || SRE_Num_Sel() == 0 || SelFocus == aOn) return;
  SelFocus = aOn;
  if (SelType == 10 && mTE) mTE->TE_Set_Active(aOn);
  if (SRE_Port()) SRE_Draw_Sel();
  if (SelType != 10 && mTE) mTE->TE_Set_Active(aOn);
  SelCurrent = aOn;
  SRE_Sync_CurUtil();
}

void cSRE::SRE_Invert_Sel_Tbl_Line(const SelEntry &aEntry) {
  if (!SRE_Port()) return;
  cSREDraw::SRE_Invert_Sel_Tbl_Line(aEntry);
  Gr_Clip_To_Port();
}

// Selecting another kind of element ends the view's own editing too: its
// text is validated and stored as when the cell is left by Tab, also when
// the view lost the focus with the editor open.
bool cSRE::SRE_Can_Leave_Cur() {
  if (!CurUtil_Can_Leave_Here()) return false;
  return CurUtil == this || !mTE || Util_Can_Leave();
}

void cSRE::SRE_Leave_Cur() {
  if (CurUtil && CurUtil != this) CurUtil_Leave();
  // An editor is left as Tab leaves it, so that a stored cell is drawn again.
  if (SelType && mTE) return Util_Leave();
  cSRESel::SRE_Leave_Cur();
  SRE_Sync_CurUtil();
}

void cSRE::Util_Leave() {
  int16_t was = SelType;
  SRE_Inval_ItemTE();
  cUtil::Util_Leave();
  int32_t line = 0, col = 0, cellLine = SelCellLNum;
  if (CellDirty) CellDirty = SRE_Get_First_Sel(7, 1, &line, &col);
  SRE_Set_Sel_Focus(false);
  LRBfLine = 0;
  cSRESel::SRE_Leave_Cur();
  SRE_Sync_CurUtil();
  if (CellDirty) {
    SRE_Inval_Cell(0, line, col, cellLine, false);
    CellDirty = 0;
  }
  // The title is drawn again where its editor stood.
  if (was == 12 && Rpt && Rpt->TimePerSum) Rpt->TimePerSum->TimePerSum_Inval(false);
  if (was) SRE_Sel_Changed();
}

bool cSRE::Util_Get_ZoomRect(Rect *aOut) {
  *aOut = Rect{0, 0, 0, 0};
  int32_t line = 0, col = 0;
  if ((SelType != 1 && SelType != 5 && SelType != 6) || !SRE_Get_First_Sel(SelType, 0x7FFFFFFF, &line, &col) ||
      !mWnd)
    return false;
  Rect r = SRE_Get_Sel_Rect(SelType, 0, line, SelType == 5 ? 0 : col, 0, Rect{}, true, true, false);
  if (SreWin_Empty(r)) return false;
  *aOut = mWnd->Wnd_Local_To_Screen_Rect(r);
  return true;
}

// ---- the report's view -------------------------------------------------------------------

void cSRE::SRptView_Rebuild_Lines(int32_t aFromLine) {
  SRE_Sync_HBar();
  if (HSBar) HSBar->BSBar_Set_Pos(HBarPos);
  SRE_Sync_VBar(aFromLine);
  if (VSBar) VSBar->BSBar_Set_Pos(VBarPos);
}

void cSRE::SRptView_Inval(int16_t aRedrawCode) {
  switch (aRedrawCode) {
    case 1: SRE_Inval_View(); break;
    case 2: SRE_Inval_Lines(); break;
    case 3: SRE_Inval_Rect(SRE_Get_CurDate_Rect()); break;
    case 4:
      SRE_Inval_TopScale();
      if (Rpt && Rpt->BotScaleSameAsTop) SRE_Inval_BotScale();
      break;
    case 5: SRE_Inval_BotScale(); break;
    case 6: SRE_Inval_TimePerSums(); break;
    case 7: SRE_Inval_ColSums(); break;
    default: break;
  }
}

void cSRE::SRptView_Lines_Changed_From(int32_t aLine) {
  SRE_Sync_VBar(aLine);
  if (VSBar) VSBar->BSBar_Set_Pos(VBarPos);
  SRE_Layout(false, true);
  SRE_Inval_Lines_From(aLine);
}

void cSRE::SRptView_Shift_ColOrigin(int32_t aDelta) {
  if (!Rpt) return;
  int32_t first = Rpt->NumLLckCols + 1, col = ColOrigin + aDelta;
  SRE_Set_ColOrigin(col < first ? first : col);
  if (HSBar) HSBar->BSBar_Set_Pos(HBarPos);
}
