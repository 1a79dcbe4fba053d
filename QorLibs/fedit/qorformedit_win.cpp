// The form editor (qorformedit.h): creation, layout and scrolling, drawing,
// the selection's marks, the hit test and the dispatch of presses, keys,
// and in-place text editing.
#include "qorformedit.h"

#include <windows.h>

#include <vector>

#include "ctrlpalmgr.h"
#include "formstylepalcpan.h"
#include "formtextpalcpan.h"
#include "formtoolpalcpan.h"
#include "grclip.h"
#include "grport.h"
#include "grshape.h"
#include "grstate.h"
#include "laygrid.h"
#include "msgloop.h"
#include "tbxcalc.h"
#include "qorform.h"
#include "rectpt.h"
#include "ruler.h"
#include "rulerdraw.h"
#include "tbxinput.h"
#include "te.h"
#include "undocmd.h"
#include "vlt.h"
#include "uwnd.h"
#include "wnd.h"

namespace {

constexpr int16_t kBarOptions = SBarNew_Proportional | SBarNew_LiveTrack;
constexpr int16_t kArrowStep = 20;
constexpr int16_t kIBeam = 32513;

int16_t Tool_Cursor(int16_t aTool) {
  static const int16_t kCursors[9] = {0, 0, FormEdit_Cursor_Image, FormEdit_Cursor_StaticText, FormEdit_Cursor_Data,
                                      FormEdit_Cursor_Circle, FormEdit_Cursor_Rect, FormEdit_Cursor_Line,
                                      FormEdit_Cursor_Table};
  return aTool >= 0 && aTool <= 8 ? kCursors[aTool] : 0;
}

int16_t Metric(int aIndex) {
  int v = GetSystemMetrics(aIndex);
  return static_cast<int16_t>(v >= 17 ? v : 17);
}

}  // namespace

// ---- the core's window hooks ----------------------------------------------------------------

void cFormEditHost::FormEdit_Inval(const Rect &aRect) {
  if (mEdit && mEdit->mShown && mEdit->mWnd) mEdit->mWnd->Wnd_Set_Port(), Wnd_Inval_Rect(aRect);
}

void cFormEditHost::FormEdit_Invert_Entry(int16_t aType, uint32_t aEntry) {
  if (!mEdit || !mEdit->mShown || !mEdit->mWnd || !Form) return;
  mEdit->mWnd->Wnd_Set_Port();
  if (aType == FormSel_Objs) {
    cFormCtrl *c = Form->QorForm_Get_Ctrl_At_Pos(int32_t(aEntry));
    if (!c) return;
    Gr_Set_Clip_Rect(Form->QorForm_Get_Clip_Rect(false), false);
    c->Ctrl_Draw_Handles();
  } else if (aType == FormSel_Frame) {
    Gr_Set_Clip_Rect(ViewRect, false);
    for (int16_t h = 1; h <= 8; ++h) Gr_Invert_Rect(FormEdit_Handle_Rect(FrameRect, h));
  }
  Gr_Set_Clip_Rect(mEdit->mRect, false);
}

bool cFormEditHost::FormEdit_Can_Leave_Cur() { return CurUtil_Can_Leave(); }

void cFormEditHost::FormEdit_Leave_Cur() {
  if (CurUtil) CurUtil_Leave();
}

void cFormEditHost::FormEdit_Become_Current(bool aOn) {
  if (!mEdit) return;
  if (aOn && mEdit->mActive) CurUtil = mEdit;
  else if (!aOn && CurUtil == mEdit) CurUtil = nullptr;
}

void cFormEditHost::FormEdit_Sel_Changed() {
  if (mEdit) mEdit->FormEdit_Sel_Changed();
}

void cFormEditHost::FormEdit_Pals_VDate() {
  if (mEdit) mEdit->FormEdit_Pals_VDate();
}

cObj *cFormEditHost::FormEdit_Undo_Wnd() { return mEdit ? mEdit->mWnd : nullptr; }

uint32_t cFormEditHost::FormEdit_Suspend_TextEdit(int32_t *aSelStart, int32_t *aSelEnd) {
  if (SelType != FormSel_Text || !SelTbl || SelTbl->mNumLines < 1 || !mEdit) return 0;
  uint32_t pos = 0;
  SelTbl->VLT_Get_Line(1, &pos);
  if (mEdit->mTE) mEdit->mTE->TE_Get_Sel(aSelStart, aSelEnd);
  // The text is not committed here: a new static text is still empty, and
  // committing would delete it. The object keeps what was typed already.
  mEdit->Util_Dispose_TE();
  return pos;
}

void cFormEditHost::FormEdit_Resume_TextEdit(uint32_t aPos, int32_t aSelStart, int32_t aSelEnd) {
  if (mEdit) mEdit->FormEdit_Start_TextEdit(aPos, int16_t(aSelStart), int16_t(aSelEnd));
}

bool cFormEditHost::FormEdit_Types_In(const cTE *aTE) {
  return aTE && mEdit && SelType == FormSel_Text && mEdit->mTE == aTE;
}

// ---- creation --------------------------------------------------------------------------------

QorFormEdit *FormEdit_New(QorFormEdit *aEdit, cQorForm *aForm) {
  if (!aEdit) return nullptr;
  if (!aForm) {
    Disp_Obj(aEdit);
    return nullptr;
  }
  if (!Util_New(aEdit, Rect{0, 0, 0, 0}, 9)) return nullptr;
  aEdit->Util_Set_ResID(9);
  auto *core = static_cast<cFormEditHost *>(Obj_Finish_New(new cFormEditHost));
  if (!core) {
    Disp_Obj(aEdit);
    return nullptr;
  }
  core->mEdit = aEdit;
  core->Form = aForm;
  aEdit->mCore = core;
  aForm->QorForm_Set_CurRec(Form_NoRec, false);
  if (aForm->mRuler) {
    aForm->mRuler->mOwner = aEdit;
    aForm->mRuler->mGrid = aForm->mGrid;
  }
  aEdit->FormEdit_Set_Tool(FormTool_Arrow);
  Form_Set_Inval_Proc(Wnd_Inval_Rect);
  return aEdit;
}

void QorFormEdit::Obj_Dispose() {
  if (CurUtil == this) CurUtil = nullptr;
  Disp_Obj(VSBar);
  Disp_Obj(HSBar);
  VSBar = HSBar = nullptr;
  Disp_Obj(mCore);
  mCore = nullptr;
  cUtil::Obj_Dispose();
}

void QorFormEdit::FormEdit_Set_Tool(int16_t aTool) {
  if (mCore) mCore->Tool = aTool;
}

void QorFormEdit::FormEdit_Close() {
  if (CurUtil && !CurUtil_Can_Leave()) return;
  if (CurUtil) CurUtil_Leave();
  if (mWnd) mWnd->Wnd_Close_Cmd();
}

void QorFormEdit::FormEdit_Ctrl_Made() {
  if (mCore && !mCore->ToolKept) FormEdit_Set_Tool(FormTool_Arrow);
  FormEdit_Refresh_ToolPal();
}

// The palettes draw in their own windows: the editor's port comes back after.
void QorFormEdit::FormEdit_Pals_VDate() {
  if (!wCtrlPalMgr) return;
  GrPortRec saved;
  Gr_Save_Port(&saved);
  wCtrlPalMgr->CtrlPalMgr_VDate_Controls(0, true);
  Gr_Restore_Port(&saved);
}

void QorFormEdit::FormEdit_Refresh_ToolPal() {
  if (cFormToolPalCPan *p = FormEdit_Get_ToolPal()) p->ToolPal_Refresh();
}

// ---- layout -----------------------------------------------------------------------------------

Rect QorFormEdit::FormEdit_Content_Rect() { return mWnd ? mWnd->Wnd_Get_ContentRect() : mRect; }

void QorFormEdit::FormEdit_Update_Layout(bool aScrollSizes) {
  if (!mCore || !mCore->Form) return;
  mRect = FormEdit_Content_Rect();
  Rect v = mRect;
  v.left = int16_t(v.left - 1);
  v.top = int16_t(v.top - 1);
  v.right = int16_t(v.right - (Metric(SM_CYHSCROLL) - 2) - 1);
  v.bottom = int16_t(v.bottom - (Metric(SM_CXVSCROLL) - 2) - 1);
  cQorForm *f = mCore->Form;
  if (f->mRuler) {
    f->mRuler->mViewRect = v;
    if (f->mRuler->mShowRulers) {
      v.left = int16_t(v.left + f->mRuler->mThick + 1);
      v.top = int16_t(v.top + f->mRuler->mThick + 1);
    }
  }
  mCore->FormEdit_Set_Page(v);
  if (f->mRuler) {
    f->mRuler->mOrgX = mCore->PaperRect.left;
    f->mRuler->mOrgY = mCore->PaperRect.top;
    f->mRuler->mDragRect = mCore->PaperRect;
    // The scales count from the page's corner until the user moves the zero.
    if (f->mRuler->mZeroX == Ruler_Nil) f->mRuler->mZeroX = 0;
    if (f->mRuler->mZeroY == Ruler_Nil) f->mRuler->mZeroY = 0;
  }
  if (f->mGrid) {
    f->mGrid->mPageRect = mCore->PaperRect;
    f->mGrid->mClipRect = mCore->ViewRect;
  }
  const Rect &p = mCore->PaperRect;
  if (aScrollSizes && VSBar && HSBar) {
    VSBar->BSBar_Set_Sizes(v.bottom - v.top, p.bottom - p.top);
    HSBar->BSBar_Set_Sizes(v.right - v.left, p.right - p.left);
  }
  if (mTE && mCore->SelType == FormSel_Text && mCore->SelTbl->mNumLines) {
    uint32_t pos = 0;
    mCore->SelTbl->VLT_Get_Line(1, &pos);
    f->QorForm_Place_Ctrl_Editor(int32_t(pos), mTE);
  }
}

void QorFormEdit::FormEdit_Make_Bars() {
  if (VSBar || !mWnd) return;
  const Rect c = FormEdit_Content_Rect();
  VSBar = static_cast<cFormEditSBar *>(
      BSBar_New(new cFormEditSBar, c, mWnd, c, SBar_Vert, kBarOptions, kArrowStep, NilShort));
  HSBar = static_cast<cFormEditSBar *>(
      BSBar_New(new cFormEditSBar, c, mWnd, c, SBar_Horz, kBarOptions, kArrowStep, NilShort));
  if (VSBar) VSBar->mEditor = this;
  if (HSBar) HSBar->mEditor = this;
  FormEdit_Fit_Bars();
}

void QorFormEdit::FormEdit_Fit_Bars() {
  const Rect c = FormEdit_Content_Rect();
  for (cFormEditSBar *b : {VSBar, HSBar}) {
    if (!b) continue;
    b->mContRect = mCore->ViewRect;
    b->SBar_Place(c, Pt{0, 0}, Pt{0, 0}, false);
  }
}

void QorFormEdit::Util_Will_Show() {
  FormEdit_Make_Bars();
  if (mWnd) mWnd->Wnd_Set_Port();
  FormEdit_Update_Layout(true);
  FormEdit_Fit_Bars();
  for (cFormEditSBar *b : {VSBar, HSBar})
    if (b) b->SBar_Set_Visible(mVisible != 0);
}

void QorFormEdit::Util_Will_Hide() {
  if (wUndoCmd && wUndoCmd->mTargetObj == mCore) Undo_Clear_Cmd();
}

void QorFormEdit::Util_Shown_Changed(bool aShown) {
  for (cFormEditSBar *b : {VSBar, HSBar})
    if (b) b->SBar_Set_Visible(aShown);
}

void QorFormEdit::Util_Draw_Active(bool aActive) {
  for (cFormEditSBar *b : {VSBar, HSBar})
    if (b) b->SBar_Set_Active(aActive);
  cUtil::Util_Draw_Active(aActive);
}

void QorFormEdit::Util_Layout() {
  for (cFormEditSBar *b : {VSBar, HSBar})
    if (b) b->SBar_Set_Visible(false);
  FormEdit_Update_Layout(true);
  FormEdit_Fit_Bars();
  for (cFormEditSBar *b : {VSBar, HSBar})
    if (b) b->SBar_Set_Visible(mShown != 0);
}

void QorFormEdit::FormEdit_Scroll_Into_View(const Rect &aRect) {
  const Rect &v = mCore->ViewRect;
  if (mWnd) mWnd->Wnd_Set_Port();
  int32_t dy = aRect.top < v.top ? aRect.top - v.top - 5 : aRect.bottom > v.bottom ? aRect.bottom - v.bottom + 5 : 0;
  if (dy && VSBar) VSBar->BSBar_Scroll_By(dy, true);
  int32_t dx = aRect.left < v.left ? aRect.left - v.left - 5 : aRect.right > v.right ? aRect.right - v.right + 5 : 0;
  if (dx && HSBar) HSBar->BSBar_Scroll_By(dx, true);
}

bool QorFormEdit::FormEdit_Autoscroll(Pt aPt, bool aX, bool aY, int16_t *aDx, int16_t *aDy) {
  *aDx = *aDy = 0;
  Pt d = FormEdit_Calc_Autoscroll(aPt, mCore->ViewRect, aX, aY);
  if (d.x == 0 && d.y == 0) return false;
  int32_t dx = d.x, dy = d.y;
  if (dx && HSBar && HSBar->BSBar_Clamp_Delta(&dx) && dx) *aDx = int16_t(HSBar->BSBar_Scroll_By(dx, true));
  if (dy && VSBar && VSBar->BSBar_Clamp_Delta(&dy) && dy) *aDy = int16_t(VSBar->BSBar_Scroll_By(dy, true));
  return true;
}

bool QorFormEdit::Util_MouseWheel(int16_t aCode, Pt) {
  if (!VSBar) return false;
  if (mWnd) mWnd->Wnd_Set_Port();
  if (aCode == 1) VSBar->SBar_Step_Up();
  else if (aCode == 3) VSBar->SBar_Step_Down();
  return true;
}

void QorFormEdit::FormEdit_Show_Grid(bool aShow) {
  cQorForm *f = FormEdit_Form();
  if (!f || !f->mGrid) return;
  f->mGrid->mShow = aShow ? 1 : 0;
  if (mWnd) {
    mWnd->Wnd_Set_Port();
    Wnd_Inval_Rect(mCore->ViewRect);
  }
  FormEdit_Refresh_ToolPal();
}

// ---- drawing ------------------------------------------------------------------------------------

void QorFormEdit::Util_Draw_Content() {
  cQorForm *f = FormEdit_Form();
  if (!f) return;
  for (cFormEditSBar *b : {VSBar, HSBar})
    if (b && b->SBar_Is_Visible()) b->SBar_Draw();
  const cFormEditCore &e = *mCore;
  Gr_Pen_Normal();
  Gr_Set_Clip_Rect(e.ViewRect, false);
  Gr_Set_Color_Index(8);
  Gr_Paint_Rect(e.ViewRect);
  Gr_Set_Color_Index(1);
  Gr_Paint_Rect(e.UsableRect);
  Gr_Pen_Normal();
  f->QorForm_Draw(true, true, false);
  if (f->mGrid) {
    Gr_Set_Color_Index(int32_t(f->mGrid->mVColor));
    for (int16_t x : f->mGrid->LayGrid_Lines(true))
      for (int16_t y = e.PaperRect.top; y < e.PaperRect.bottom; y = int16_t(y + 3))
        Gr_Paint_Rect(Rect{x, y, int16_t(x + 1), int16_t(y + 1)});
    Gr_Set_Color_Index(int32_t(f->mGrid->mHColor));
    for (int16_t y : f->mGrid->LayGrid_Lines(false))
      for (int16_t x = e.PaperRect.left; x < e.PaperRect.right; x = int16_t(x + 3))
        Gr_Paint_Rect(Rect{x, y, int16_t(x + 1), int16_t(y + 1)});
  }
  Gr_Pen_Normal();
  Gr_Set_Clip_Rect(e.ViewRect, false);
  f->QorForm_Draw(false, false, false);
  Gr_Pen_Normal();
  Gr_Set_Clip_Rect(e.ViewRect, false);
  Gr_Set_Color_Index(0);
  Gr_Paint_Rect(Rect{int16_t(e.PaperRect.right - 1), e.PaperRect.top, e.PaperRect.right, e.PaperRect.bottom});
  Gr_Paint_Rect(Rect{e.PaperRect.left, int16_t(e.PaperRect.bottom - 1), e.PaperRect.right, e.PaperRect.bottom});
  if (mTE) mTE->TE_Redraw(false);
  if (f->mRuler) {
    Ruler_Draw_Guides(*f->mRuler);
    Ruler_Draw(*f->mRuler);
  }
  Gr_Set_Clip_Rect(e.ViewRect, false);
  if (mCore->mSelShown) FormEdit_Draw_Sel();
  Gr_Set_Clip_Rect(mRect, false);
}

// A press on the rulers (the zero, a guide dragged out) or on a guide of
// the page (moved, or dragged off to remove it) belongs to the ruler.
bool QorFormEdit::FormEdit_Ruler_Click(Pt aPt) {
  cQorForm *f = FormEdit_Form();
  cRuler *r = f ? f->mRuler : nullptr;
  if (!r) return false;
  const int16_t part = r->Ruler_Part_At(aPt);
  const bool strip = r->mShowRulers && (part == RulerPart_Corner || part == RulerPart_HRuler || part == RulerPart_VRuler);
  const bool guide = part == RulerPart_Page && mCore->Tool == FormTool_Arrow && r->Ruler_Guide_At(aPt) >= 0;
  if (!strip && !guide) return false;
  if (!CurUtil_Can_Leave()) return true;
  if (CurUtil) CurUtil_Leave();
  mWnd->Wnd_Set_Port();
  const size_t before = r->mGuides.size();
  std::vector<RulerGuide> old = r->mGuides;
  const int16_t zx = r->mZeroX, zy = r->mZeroY;
  if (part == RulerPart_Corner && Mouse_Click_Count() >= 2) {
    // A double click in the corner puts the zero back at the page's corner.
    r->mZeroX = r->mZeroY = 0;
    Wnd_Inval_Rect(r->mViewRect);
  } else {
    Ruler_Click(r, aPt);
  }
  bool changed = r->mZeroX != zx || r->mZeroY != zy || r->mGuides.size() != before;
  for (size_t i = 0; !changed && i < before; ++i)
    changed = old[i].mPos != r->mGuides[i].mPos || old[i].mOrient != r->mGuides[i].mOrient;
  if (changed) FormEdit_Ruler_Changed();
  return true;
}

void QorFormEdit::FormEdit_Draw_Sel() {
  if (!mCore || !mCore->SelTbl || mCore->SelType == FormSel_Text) return;
  for (int32_t n = 1; n <= mCore->SelTbl->mNumLines; ++n) {
    uint32_t v = 0;
    mCore->SelTbl->VLT_Get_Line(n, &v);
    if (v) mCore->FormEdit_Invert_Entry(mCore->SelType, v);
  }
}

void QorFormEdit::Util_Show_Active(bool aOn) {
  if (!mShown || !mCore || mCore->SelType == FormSel_Never || mCore->mSelShown == uint8_t(aOn)) return;
  mCore->mSelShown = aOn;
  if (mCore->SelType == FormSel_Text) {
    if (mTE) mTE->TE_Set_Active(aOn);
  } else {
    FormEdit_Draw_Sel();
  }
  if (aOn) CurUtil = this;
  else if (CurUtil == this) CurUtil = nullptr;
}

// ---- hit test and presses ---------------------------------------------------------------------

bool QorFormEdit::FormEdit_Hit_Test(Pt aPt, FormHit *aHit) {
  *aHit = FormHit{};
  cQorForm *f = FormEdit_Form();
  if (!f) return false;
  int16_t tool = mCore->Tool;
  if (tool == FormTool_Arrow) {
    if (mCore->SelType != FormSel_Frame) {
      for (int32_t n = mCore->FormEdit_Num_Sel(); n >= 1; --n) {
        uint32_t pos = mCore->FormEdit_Get_SelPos(n);
        cFormCtrl *c = f->QorForm_Get_Ctrl_At_Pos(int32_t(pos));
        if (c && c->Ctrl_Hit(aPt, aHit)) {
          aHit->mPos = pos;
          aHit->mCtrlID = c->CtrlID;
          return true;
        }
        *aHit = FormHit{};
      }
      if (f->QorForm_Hit_Test(aPt, aHit)) return true;
    }
    int16_t handle = 0;
    if (!f->QorForm_Hit_Border(aPt, mCore->FrameRect, 8, &handle)) return false;
    bool dbl = Mouse_Click_Count() >= 2;
    if (dbl) Click_Reset();
    *aHit = FormHit{};
    aHit->mKind = dbl ? FormEditHit_FormDouble : FormEditHit_Frame;
    aHit->mHandle = handle;
    aHit->mCursor = FormEdit_Frame_Cursor(handle);
    return true;
  }
  if (tool == FormTool_Text) {
    FormHit h{};
    if (f->QorForm_Hit_Test(aPt, &h) && h.mPos) {
      cFormCtrl *c = f->QorForm_Get_Ctrl_At_Pos(int32_t(h.mPos));
      if (c && c->Ctrl_Get_Kind() == Ctrl_StaticText) {
        *aHit = h;
        aHit->mKind = FormHit_Text;
        aHit->mCursor = kIBeam;
        return true;
      }
    }
    aHit->mKind = 8;
    aHit->mCursor = Tool_Cursor(tool);
    return true;
  }
  if (tool >= FormTool_Image && tool <= FormTool_Table) {
    aHit->mKind = uint16_t(tool + 5);
    aHit->mCursor = Tool_Cursor(tool);
    return true;
  }
  return false;
}

bool QorFormEdit::Util_Click(Pt aPt) {
  cQorForm *f = FormEdit_Form();
  if (!f || !mWnd) return false;
  mWnd->Wnd_Set_Port();
  for (cFormEditSBar *b : {VSBar, HSBar})
    if (b && b->SBar_Is_Visible() && b->SBar_Point_In(aPt)) return b->SBar_Click(aPt);
  if (FormEdit_Ruler_Click(aPt)) return true;
  if (!Pt_In_Rect(aPt, mCore->ViewRect)) return false;
  if (mTE && mCore->SelType == FormSel_Text) {
    if (Pt_In_Rect(aPt, mTE->mDest)) {
      mTE->TE_Click(aPt, wClickCount, Key_Is_Down_Evt(VK_SHIFT));
      return true;
    }
    if (!CurUtil_Can_Leave()) return true;
    CurUtil_Leave();
  }
  FormHit hit{};
  if (FormEdit_Hit_Test(aPt, &hit)) {
    bool done = false;
    switch (hit.mKind) {
      case FormHit_Text:
        done = FormEdit_Start_TextEdit(hit.mPos, 0, 32000);
        if (done && mTE) {
          Cursor_Set(kIBeam);
          mTE->TE_Click(aPt, wClickCount, false);
        }
        break;
      case FormHit_Design: done = FormEdit_Track_Ctrl(aPt, hit); break;
      case FormEditHit_Frame: done = FormEdit_Track_Frame(aPt, hit); break;
      case FormEditHit_FormDouble:
        if (mCore->FormEdit_Select_Frame(FormSelMode_Replace, FormEdit_FramePart)) FormEdit_Show_Properties();
        done = true;
        break;
      default:
        if (hit.mKind >= 7 && hit.mKind <= 13) done = FormEdit_Track_New(aPt, hit);
        break;
    }
    if (done) return true;
  }
  if (Pt_In_Rect(aPt, mCore->FrameRect) && mCore->Tool == FormTool_Arrow) return FormEdit_Track_Band(aPt);
  if (Pt_In_Rect(aPt, mCore->PaperRect) && CurUtil_Can_Leave()) CurUtil_Leave();
  return false;
}

bool QorFormEdit::Util_Set_Cursor(Pt aPt) {
  if (!mCore || !mCore->Form) return false;
  for (cFormEditSBar *b : {VSBar, HSBar})
    if (b && b->SBar_Point_In(aPt)) return false;
  if (cRuler *r = mCore->Form->mRuler) {
    if (mWnd) mWnd->Wnd_Set_Port();
    Ruler_Track(r, aPt);
    const int16_t part = r->Ruler_Part_At(aPt);
    const int16_t cur = part == RulerPart_Page && mCore->Tool != FormTool_Arrow ? 0 : r->Ruler_Hit_Cursor(aPt);
    if (cur) {
      Cursor_Set(cur);
      return true;
    }
  }
  if (!Pt_In_Rect(aPt, mCore->ViewRect)) return false;
  if (mTE && mCore->SelType == FormSel_Text && Pt_In_Rect(aPt, mTE->mDest)) {
    Cursor_Set(FormEdit_Cursor_Text);
    return true;
  }
  FormHit hit{};
  if (!FormEdit_Hit_Test(aPt, &hit) || !hit.mCursor) return false;
  Cursor_Set(hit.mCursor);
  return true;
}

// ---- keys -----------------------------------------------------------------------------------------

bool QorFormEdit::Util_Move_Focus(int16_t aDir) {
  if (aDir < 1 || aDir > 4) return false;
  if (mCore) mCore->FormEdit_Nudge(aDir, 1);
  return true;
}

bool QorFormEdit::Util_Do_KeyDown() {
  if (wKeyCode == VK_ESCAPE) {
    FormEdit_Close();
    return true;
  }
  if ((wKeyCode == VK_DELETE || wKeyCode == VK_BACK) && mCore && mCore->SelType == FormSel_Objs && CurUtil == this) {
    mCore->FormEdit_Delete_Sel(true);
    return true;
  }
  return cUtil::Util_Do_KeyDown();
}

// ---- leaving and in-place text --------------------------------------------------------------------

bool QorFormEdit::Util_Can_Leave() {
  if (mCore && mCore->SelType == FormSel_Text && mTE && !FormEdit_End_TextEdit()) return false;
  return cUtil::Util_Can_Leave();
}

void QorFormEdit::Util_Leave() {
  if (mWnd && mShown) mWnd->Wnd_Set_Port();
  if (mCore && mCore->SelType == FormSel_Text) {
    uint32_t pos = 0;
    mCore->SelTbl->VLT_Get_Line(1, &pos);
    cFormCtrl *c = FormEdit_Form()->QorForm_Get_Ctrl_At_Pos(int32_t(pos));
    if (c) mCore->FormEdit_Inval(c->Ctrl_Get_Inval_Rect());
    Util_Dispose_TE();
  }
  cUtil::Util_Leave();
  if (mCore) mCore->FormEdit_Leave();
  if (CurUtil == this) CurUtil = nullptr;
}

bool QorFormEdit::FormEdit_Start_TextEdit(uint32_t aPos, int16_t aSelStart, int16_t aSelEnd) {
  cQorForm *f = FormEdit_Form();
  if (!f || !CurUtil_Can_Leave()) return false;
  CurUtil_Leave();
  if (mWnd) mWnd->Wnd_Set_Port();
  cFormCtrl *c = f->QorForm_Get_Ctrl_At_Pos(int32_t(aPos));
  cTE *te = c ? c->Ctrl_New_Editor(aSelStart, aSelEnd, mWnd) : nullptr;
  if (!te) return false;
  mCore->FormEdit_Set_Sel(FormSel_Text, true, false, aPos);
  mTE = te;
  if (mActive) {
    mCore->mSelShown = 0;
    Util_Show_Active(true);
  }
  FormEdit_Scroll_Into_View(c->Ctrl_Get_Bounds());
  return true;
}

bool QorFormEdit::FormEdit_End_TextEdit() {
  if (!mCore || mCore->SelType != FormSel_Text || !mTE) return false;
  cStr text;
  mTE->TE_Get_Text(&text);
  if (mWnd && mShown) mWnd->Wnd_Set_Port();
  const int16_t done = mCore->FormEdit_Commit_Text(text);
  if (done == FormText_Ended) Util_Dispose_TE();
  return done != FormText_Refused;
}

cFormCtrl *QorFormEdit::FormEdit_New_Ctrl(int16_t aKind) {
  cQorForm *f = FormEdit_Form();
  return f && aKind >= Ctrl_Rect && aKind <= Ctrl_Image ? f->QorForm_New_Ctrl(aKind) : nullptr;
}

// The object is in the form already, so that its font goes through the
// form's font map.
void QorFormEdit::FormEdit_Take_Palettes(cFormCtrl *aCtrl) {
  if (!aCtrl || aCtrl->Ctrl_Get_Kind() == Ctrl_Image) return;
  if (cFormStylePalCPan *p = FormEdit_Get_StylePal()) p->StylePal_Apply_To_Ctrl(aCtrl);
  if (cFormTextPalCPan *p = FormEdit_Get_TextPal()) p->TextPal_Apply_To_Ctrl(aCtrl);
}
