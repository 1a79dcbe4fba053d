// The form editor's tracking of a press (qorformedit.h): selecting, moving
// and duplicating objects, resizing one by a handle, the rubber band,
// moving and sizing the form frame on its page, and drawing a new object
// with a tool. All feedback is inverted on the window; the form is redrawn
// only through invalidation after the drop.
#include <windows.h>

#include <vector>

#include "formeditcmds.h"
#include "grclip.h"
#include "grshape.h"
#include "msgloop.h"
#include "tbxcalc.h"
#include "qorform.h"
#include "qorformedit.h"
#include "rectpt.h"
#include "tbxdrag.h"
#include "tbxinput.h"
#include "uwnd.h"
#include "vlt.h"
#include "wnd.h"

namespace {

struct DragItem {
  cFormCtrl *mCtrl;
  Pt mOffset;   // the press point minus the object's top-left
};

Pt Minus(Pt a, Pt b) { return Pt{int16_t(a.x - b.x), int16_t(a.y - b.y)}; }
Pt Plus(Pt a, Pt b) { return Pt{int16_t(a.x + b.x), int16_t(a.y + b.y)}; }

Rect At(const Rect &r, Pt aTopLeft) {
  Rect out = r;
  Rect_Move_To(&out, aTopLeft.x, aTopLeft.y);
  return out;
}

void Invert_Outline(const Rect &r, const Rect &aClip) {
  Rect out{};
  Drag_XOR_Rect(Pt{r.left, r.top}, Pt{int16_t(r.right - 1), int16_t(r.bottom - 1)}, &out, aClip, 1);
}

void Outlines(const std::vector<DragItem> &aItems, Pt aMouse, const Rect &aClip) {
  for (const DragItem &d : aItems) Invert_Outline(At(d.mCtrl->Ctrl_Get_Frame(), Minus(aMouse, d.mOffset)), aClip);
}

// The datum the tracking loops hand back is a 32-bit word: the editor is
// registered in a small table and passed by its index.
std::vector<QorFormEdit *> gDatums;

uint32_t Datum_Of(QorFormEdit *e) {
  for (size_t i = 0; i < gDatums.size(); ++i)
    if (gDatums[i] == e) return uint32_t(i + 1);
  gDatums.push_back(e);
  return uint32_t(gDatums.size());
}

// The band's and the frame's drag callback: scroll, keep within the
// printable area, snap on the allowed axes.
bool Drag_Proc(const Rect *, Pt *aPt, int16_t aFlags, int16_t *aDx, int16_t *aDy, uint32_t aDatum) {
  QorFormEdit *e = aDatum >= 1 && aDatum <= gDatums.size() ? gDatums[aDatum - 1] : nullptr;
  if (!e || !e->mCore) return false;
  e->FormEdit_Track_Point(*aPt);
  e->FormEdit_Autoscroll(*aPt, !(aFlags & Drag_Vertical), !(aFlags & Drag_Horizontal), aDx, aDy);
  const Rect &u = e->mCore->UsableRect;
  aPt->x = aPt->x < u.left ? u.left : aPt->x > u.right ? u.right : aPt->x;
  aPt->y = aPt->y < u.top ? u.top : aPt->y > u.bottom ? u.bottom : aPt->y;
  cQorForm *f = e->FormEdit_Form();
  int16_t axes = (aFlags & Drag_Horizontal) ? FormEdit_Axes_X : (aFlags & Drag_Vertical) ? FormEdit_Axes_Y
                                                                                       : FormEdit_Axes_Both;
  FormEdit_Snap_Coords(f->mRuler, f->mGrid, aPt, axes);
  return false;
}

// The editor joins a resize or a new object's drag for as long as it lasts.
struct ResizeJoin {
  explicit ResizeJoin(QorFormEdit *e) { Form_Set_Resize_Proc(Drag_Proc, Datum_Of(e)); }
  ~ResizeJoin() { Form_Set_Resize_Proc(nullptr, 0); }
};

}  // namespace

// ---- objects ---------------------------------------------------------------------------------------

bool QorFormEdit::FormEdit_Track_Ctrl(Pt aPt, const FormHit &aHit) {
  cFormEditCore *e = mCore;
  bool selected = e->FormEdit_Is_Selected(FormSel_Objs, nullptr, aHit.mPos);
  bool dbl = wClickCount >= 2;
  bool shift = Key_Is_Down_Evt(VK_SHIFT);
  if (!shift && dbl) {
    // A double click on an object opens its properties.
    if (!e->FormEdit_Select(FormSelMode_Replace, aHit.mPos)) return true;
    FormEdit_Show_Properties();
    return true;
  }
  bool toSelect = !selected;
  if (shift) toSelect = !selected || Mouse_Wait_Drag(aPt, 0, int32_t(0x80000001)) == 0;
  if (toSelect && !e->FormEdit_Select(shift ? FormSelMode_Toggle : FormSelMode_Replace, aHit.mPos)) return false;
  if (!e->FormEdit_Is_Selected(FormSel_Objs, nullptr, aHit.mPos)) return true;
  // The palettes drew the new selection in their own windows: the drag
  // reads the pointer against the port, which must be this window's again.
  if (mWnd) mWnd->Wnd_Set_Port();
  // A second press counts as a double click only on the same object; the
  // press is counted where the window got it, in its own coordinates.
  wClickRect = aHit.mArea;
  if (Mouse_Wait_Drag(aPt, 5, int32_t(0x80000001)) == 0) return true;
  if (aHit.mHandle == 0) {
    cFormCtrl *c = FormEdit_Form()->QorForm_Get_Ctrl_At_Pos(int32_t(aHit.mPos));
    if (c && c->Locked) return FormEdit_Track_Band(aPt);
    FormEdit_Move_Sel(aPt);
    return true;
  }
  return FormEdit_Resize_Ctrl(aPt, aHit);
}

bool QorFormEdit::FormEdit_Resize_Ctrl(Pt aPt, const FormHit &aHit) {
  cQorForm *f = FormEdit_Form();
  cFormCtrl *c = f->QorForm_Get_Ctrl_At_Pos(int32_t(aHit.mPos));
  if (!c) return false;
  int16_t kind = c->Ctrl_Get_Kind();
  if (kind == Ctrl_Line) {
    auto *cmd = new cFormLineCmd;
    cmd->CtrlID = c->CtrlID;
    mCore->FormEdit_Start_Undo(cmd, FormUndo_LineMove);
  } else if (kind == Ctrl_Table) {
    auto *cmd = new cFormTableCmd;
    cmd->CtrlID = c->CtrlID;
    mCore->FormEdit_Start_Undo(cmd, FormUndo_TableResize);
  } else {
    mCore->FormEdit_Start_Undo(new cFormMoveCmd, FormUndo_Resize);
  }
  Rect before = c->Ctrl_Get_Bounds();
  bool marks = mCore->mSelShown != 0;
  if (marks) FormEdit_Draw_Sel();   // the handles go while the object is dragged
  bool changed = false;
  {
    ResizeJoin join(this);
    changed = f->QorForm_Track_Ctrl_Resize(&aHit, aPt, mCore->ViewRect);
  }
  Rect_Inset(&before, -3, -3);
  mCore->FormEdit_Inval(before);
  Rect after = c->Ctrl_Get_Bounds();
  Rect_Inset(&after, -3, -3);
  mCore->FormEdit_Inval(after);
  if (marks) FormEdit_Draw_Sel();
  (void)changed;
  return true;
}

void QorFormEdit::FormEdit_Move_Sel(Pt aPt) {
  cFormEditCore *e = mCore;
  cQorForm *f = FormEdit_Form();
  std::vector<DragItem> items;
  for (uint32_t id : e->FormEdit_Get_Sel_IDs()) {
    cFormCtrl *c = f->QorForm_Get_Ctrl(id);
    if (c && !c->Locked) items.push_back({c, Minus(aPt, Pt{c->Ctrl_Get_Frame().left, c->Ctrl_Get_Frame().top})});
  }
  if (items.empty()) return;
  Rect b = e->FormEdit_Get_Sel_Bounds(true);
  Pt center = Rect_Center(b), d = Minus(aPt, Pt{b.left, b.top}), press = aPt, last = aPt, m = aPt;
  const Rect clip = e->ViewRect;
  Outlines(items, last, clip);
  Pt raw = aPt;
  // Ctrl as it was while the button was still down: a release of both at
  // once still duplicates.
  bool ctrl = false;
  while (Mouse_Still_Down()) {
    ctrl = Key_Is_Down(VK_CONTROL);
    Mouse_Get_Pos(&m);
    if (m.x != raw.x || m.y != raw.y) FormEdit_Track_Point(m);
    raw = m;
    if (Key_Is_Down(VK_SHIFT)) m = FormEdit_Calc_Shift_Pt(m, press, center);
    Pt snap = FormEdit_Calc_Move_Snap(f->mRuler, f->mGrid, Minus(m, d), int16_t(b.right - b.left),
                                      int16_t(b.bottom - b.top));
    m = Plus(m, snap);
    Pt keep = FormEdit_Calc_Keep_Inside(At(b, Minus(m, d)), f->QorForm_Get_Inner_Rect());
    m = Plus(m, keep);
    if (m.x == last.x && m.y == last.y) {
      Tbx_Wait(1);
      continue;
    }
    Outlines(items, last, clip);
    last = m;
    int16_t sx = 0, sy = 0;
    if (FormEdit_Autoscroll(m, true, true, &sx, &sy) && (sx || sy)) {
      press = Minus(press, Pt{sx, sy});
      b = e->FormEdit_Get_Sel_Bounds(true);
      d = Minus(press, Pt{b.left, b.top});
      if (mWnd) mWnd->Wnd_Update();
      mWnd->Wnd_Set_Port();
    }
    Outlines(items, last, clip);
  }
  Outlines(items, last, clip);
  if (!Pt_In_Rect(last, e->FrameRect)) return;
  Pt delta = Minus(last, press);
  if (delta.x == 0 && delta.y == 0) return;
  if (ctrl || Key_Is_Down(VK_CONTROL)) {
    Rect all = e->FormEdit_Get_Sel_Bounds(false);
    if (e->FormEdit_Duplicate_At(Plus(Pt{all.left, all.top}, delta)))
      e->FormEdit_Start_Undo(new cFormNewCmd, FormUndo_New);
    return;
  }
  bool first = true;
  for (const DragItem &di : items) {
    e->FormEdit_Move_Ctrl(di.mCtrl->CtrlID, At(di.mCtrl->Ctrl_Get_Frame(), Minus(last, di.mOffset)), first);
    first = false;
  }
}

// ---- the rubber band -----------------------------------------------------------------------------

bool QorFormEdit::FormEdit_Track_Band(Pt aPt) {
  cFormEditCore *e = mCore;
  cQorForm *f = FormEdit_Form();
  Rect band{aPt.x, aPt.y, int16_t(aPt.x + 1), int16_t(aPt.y + 1)};
  Drag_Track_Rect(&band, aPt, 4, 0, e->FrameRect, 2, Drag_Proc, Datum_Of(this));
  if (CurUtil && !CurUtil_Can_Leave()) return true;
  if (CurUtil) CurUtil_Leave();
  e->FormEdit_Leave();
  for (int32_t p = 1; p <= f->QorForm_Get_NumCtrls(); ++p) {
    cFormCtrl *c = f->QorForm_Get_Ctrl_At_Pos(p);
    if (c && FormEdit_Band_Takes(band, c->Ctrl_Get_Frame())) e->FormEdit_Set_Sel(FormSel_Objs, true, true, uint32_t(p));
  }
  wClickRect = band;
  return true;
}

// ---- the form frame ------------------------------------------------------------------------------

bool QorFormEdit::FormEdit_Track_Frame(Pt aPt, const FormHit &aHit) {
  cFormEditCore *e = mCore;
  if (!e->FormEdit_Is_Selected(FormSel_Frame, nullptr, FormEdit_FramePart)) {
    Mouse_Wait_Drag(aPt, 0, int32_t(0x80000001));
    if (!e->FormEdit_Select_Frame(FormSelMode_Toggle, FormEdit_FramePart)) return true;
  }
  if (Mouse_Wait_Drag(aPt, 5, int32_t(0x80000001)) == 0) return true;
  e->FormEdit_Start_Undo(new cFormFrameCmd, FormUndo_Form);
  Rect r = e->FrameRect;
  if (aHit.mHandle == 0) {
    Pt off = Minus(aPt, Pt{r.left, r.top}), last{r.left, r.top}, m = aPt;
    Invert_Outline(r, e->ViewRect);
    while (Mouse_Still_Down()) {
      Mouse_Get_Pos(&m);
      FormEdit_Track_Point(m);
      Pt tl = Minus(m, off);
      cQorForm *f = FormEdit_Form();
      tl = Plus(tl, FormEdit_Calc_Move_Snap(f->mRuler, f->mGrid, tl, int16_t(r.right - r.left), int16_t(r.bottom - r.top)));
      tl = Plus(tl, FormEdit_Calc_Keep_Inside(At(r, tl), e->UsableRect));
      if (tl.x == last.x && tl.y == last.y) {
        Tbx_Wait(1);
        continue;
      }
      Invert_Outline(At(r, last), e->ViewRect);
      last = tl;
      Invert_Outline(At(r, last), e->ViewRect);
    }
    Invert_Outline(At(r, last), e->ViewRect);
    r = At(r, last);
  } else {
    int16_t corner = 0, constraint = 0;
    FormEdit_Frame_Drag(aHit.mHandle, &corner, &constraint);
    int16_t mode = corner == 1 ? 1 : corner == 2 ? 2 : corner == 3 ? 3 : 4;
    if (!Drag_Track_Rect(&r, aPt, mode, constraint, e->ViewRect, 2, Drag_Proc, Datum_Of(this))) return true;
  }
  if (Rect_Is_Equal(r, e->FrameRect)) return true;
  e->FormEdit_Leave();
  e->FormEdit_Take_Frame(r);
  e->FormEdit_Select_Frame(FormSelMode_Replace, FormEdit_FramePart);
  return true;
}

// ---- drawing a new object --------------------------------------------------------------------------

bool QorFormEdit::FormEdit_Track_New(Pt aPt, const FormHit &aHit) {
  cFormEditCore *e = mCore;
  cQorForm *f = FormEdit_Form();
  if (!Pt_In_Rect(aPt, f->QorForm_Get_Inner_Rect())) return false;
  Pt p = aPt;
  FormEdit_Snap_Coords(f->mRuler, f->mGrid, &p, FormEdit_Axes_Both);
  static const int16_t kKinds[14] = {0, 0, 0, 0, 0, 0, 0, Ctrl_Image, Ctrl_StaticText, Ctrl_DBText, Ctrl_Circle,
                                     Ctrl_Rect, Ctrl_Line, Ctrl_Table};
  cFormCtrl *c = aHit.mKind <= 13 ? FormEdit_New_Ctrl(kKinds[aHit.mKind]) : nullptr;
  if (!c) return false;
  Rect r{int16_t(p.x - e->FrameRect.left), int16_t(p.y - e->FrameRect.top), 0, 0};
  r.right = int16_t(r.left + 2);
  r.bottom = int16_t(r.top + 2);
  if (c->Ctrl_Get_Kind() == Ctrl_Line) {
    static_cast<cLineCtrl *>(c)->LineCtrl_Set_Pts(Pt{r.left, r.top}, Pt{int16_t(r.left + 1), int16_t(r.top + 1)});
  } else {
    c->Ctrl_Set_Rect(r);
  }
  c->Ctrl_Map_Frame(f->QorForm_Get_Rect(), f->Frame);
  if (mWnd) mWnd->Wnd_Set_Port();
  if (Mouse_Wait_Drag(aPt, 10, int32_t(0x80000001)) == 0) {
    Disp_Obj(c);
    return true;
  }
  bool drawn = false;
  {
    ResizeJoin join(this);
    drawn = f->QorForm_Track_New_Ctrl(c, p, e->ViewRect);
  }
  if (!drawn) {
    Disp_Obj(c);
    return false;
  }
  f->QorForm_Add_Ctrl(c, 0);
  if (f->QorForm_Get_Ctrl(c->CtrlID) != c) {
    Disp_Obj(c);
    return true;
  }
  FormEdit_Take_Palettes(c);
  if (CurUtil) CurUtil_Leave();
  e->FormEdit_Leave();
  uint32_t pos = uint32_t(f->QorForm_Get_Ctrl_Pos(c->CtrlID));
  Rect b = c->Ctrl_Get_Bounds();
  Rect_Inset(&b, -3, -3);
  e->FormEdit_Inval(b);
  if (c->Ctrl_Get_Kind() == Ctrl_StaticText) FormEdit_Start_TextEdit(pos, 0, 0);
  else e->FormEdit_Select(FormSelMode_Replace, pos);
  e->FormEdit_Start_Undo(new cFormNewCmd, FormUndo_New);
  FormEdit_Ctrl_Made();
  return true;
}
