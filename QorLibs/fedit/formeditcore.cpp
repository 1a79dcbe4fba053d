// The form editor without its window (formeditcore.h).
#include "formeditcore.h"

#include <algorithm>
#include <cstring>

#include "formclip.h"
#include "formctrl.h"
#include "formeditcmds.h"
#include "qorform.h"
#include "rectpt.h"
#include "rwbf.h"
#include "temeasure.h"
#include "undocmd.h"
#include "vlt.h"

namespace {

Rect Formeditcore_Grown(Rect r, int16_t n) {
  Rect_Inset(&r, static_cast<int16_t>(-n), static_cast<int16_t>(-n));
  return r;
}

}  // namespace

void cFormEditCore::Obj_Init() {
  SelTbl = VLT_New(new cVLT, 4);
  if (!SelTbl) mErr = ErrStream;
}

void cFormEditCore::Obj_Dispose() {
  if (wUndoCmd && wUndoCmd->mTargetObj == this) Undo_Clear_Cmd();
  Disp_Obj(SelTbl);
  SelTbl = nullptr;
  cObj::Obj_Dispose();
}

int16_t cFormEditCore::FormEdit_Text_Width(const cStr *aText, const TInfo &aInfo) {
  TEMeasure *m = Form_Measure();
  if (!m || !aText || aText->mLen <= 0) return 0;
  m->TEM_Set_Font(aInfo.TFont, aInfo.TSize, aInfo.TStyle);
  int32_t w = m->TEM_Width(static_cast<const UniChar *>(aText->Str_Text_Ptr()), aText->mLen);
  return static_cast<int16_t>(std::clamp<int32_t>(w, 0, 32000));
}

// ---- layout -----------------------------------------------------------------------

void cFormEditCore::FormEdit_Set_Page(const Rect &aView) {
  ViewRect = aView;
  if (!Form) return;
  Rect paper{}, usable{}, page{};
  Form->QorForm_Get_Page_Rects(&paper, &usable, &page);
  int16_t dx = static_cast<int16_t>(aView.left + XScroll - paper.left);
  int16_t dy = static_cast<int16_t>(aView.top + YScroll - paper.top);
  for (Rect *r : {&paper, &usable, &page}) Rect_Offset(r, dx, dy);
  PaperRect = paper;
  UsableRect = usable;
  PageRect = page;
  FormEdit_Place_Form();
}

void cFormEditCore::FormEdit_Place_Form() {
  if (!Form) return;
  Form->QorForm_Set_Frame(ViewRect, Pt{PaperRect.left, PaperRect.top}, false);
  FrameRect = Form->Frame;
}

// ---- selection ----------------------------------------------------------------------

bool cFormEditCore::FormEdit_Is_Selected(int16_t aType, int32_t *aLine, uint32_t aEntry) const {
  if (SelType != aType || !SelTbl) return false;
  for (int32_t n = 1; n <= SelTbl->mNumLines; ++n) {
    uint32_t v = 0;
    SelTbl->VLT_Get_Line(n, &v);
    if (v != aEntry) continue;
    if (aLine) *aLine = n;
    return true;
  }
  return false;
}

void cFormEditCore::FormEdit_Set_Sel(int16_t aType, bool aAdd, bool aRedraw, uint32_t aEntry) {
  if (!SelTbl) return;
  if (aType == FormSel_None) {
    SelTbl->VLT_Set_NumLines(0);
    SelType = FormSel_None;
    FormEdit_Sel_Changed();
    return;
  }
  int32_t line = 0;
  bool found = aType >= FormSel_Objs && aType <= FormSel_Text && FormEdit_Is_Selected(aType, &line, aEntry);
  if (aAdd) {
    if (found) return;
    SelType = aType;
    int32_t at = 0;
    if (aType == FormSel_Objs)
      for (int32_t n = 1; n <= SelTbl->mNumLines && !at; ++n)
        if (FormEdit_Get_SelPos(n) > aEntry) at = n;
    SelTbl->VLT_Insert_Value(at, aEntry);
    if (mActive) FormEdit_Become_Current(true);
  } else if (!found) {
    return;
  }
  if (aRedraw) {
    mSelShown = mActive;
    FormEdit_Invert_Entry(aType, aEntry);
  }
  if (!aAdd) {
    SelTbl->VLT_Delete_Line(line);
    if (SelTbl->mNumLines == 0) {
      mSelShown = 0;
      FormEdit_Become_Current(false);
    }
  }
  FormEdit_Sel_Changed();
}

bool cFormEditCore::FormEdit_Select(int16_t aMode, uint32_t aPos) {
  if (SelType != FormSel_Objs) {
    if (!FormEdit_Can_Leave_Cur()) return false;
    FormEdit_Leave_Cur();
  }
  bool sel = FormEdit_Is_Selected(FormSel_Objs, nullptr, aPos);
  switch (aMode) {
    case FormSelMode_Replace:
      if (sel) break;
      FormEdit_Leave();
      FormEdit_Set_Sel(FormSel_Objs, true, true, aPos);
      break;
    case FormSelMode_Toggle: FormEdit_Set_Sel(FormSel_Objs, !sel, true, aPos); break;
    case FormSelMode_Add: if (!sel) FormEdit_Set_Sel(FormSel_Objs, true, true, aPos); break;
    case FormSelMode_Remove: if (sel) FormEdit_Set_Sel(FormSel_Objs, false, true, aPos); break;
    default: break;
  }
  return true;
}

bool cFormEditCore::FormEdit_Select_Frame(int16_t aMode, uint32_t aPart) {
  if (SelType != FormSel_Frame) {
    if (!FormEdit_Can_Leave_Cur()) return false;
    FormEdit_Leave_Cur();
  }
  bool sel = FormEdit_Is_Selected(FormSel_Frame, nullptr, aPart);
  if (aMode == FormSelMode_Replace && !sel) {
    FormEdit_Leave();
    FormEdit_Set_Sel(FormSel_Frame, true, true, aPart);
  } else if (aMode == FormSelMode_Toggle) {
    FormEdit_Set_Sel(FormSel_Frame, !sel, true, aPart);
  }
  return true;
}

uint32_t cFormEditCore::FormEdit_Get_SelPos(int32_t aLine) const {
  uint32_t v = 0;
  if (SelType != FormSel_Objs || !SelTbl || !SelTbl->VLT_Get_Line(aLine, &v)) return 0;
  return v;
}

int32_t cFormEditCore::FormEdit_Num_Sel() const { return SelType == FormSel_Objs && SelTbl ? SelTbl->mNumLines : 0; }

bool cFormEditCore::FormEdit_Same_Kind() const {
  int32_t n = FormEdit_Num_Sel();
  if (!n || !Form) return false;
  cFormCtrl *first = Form->QorForm_Get_Ctrl_At_Pos(int32_t(FormEdit_Get_SelPos(1)));
  int16_t kind = first ? Form->QorForm_Get_Ctrl_Kind(first) : 0;
  for (int32_t i = 2; i <= n; ++i) {
    cFormCtrl *c = Form->QorForm_Get_Ctrl_At_Pos(int32_t(FormEdit_Get_SelPos(i)));
    if (!c || Form->QorForm_Get_Ctrl_Kind(c) != kind) return false;
  }
  return true;
}

bool cFormEditCore::FormEdit_All_Locked() const {
  int32_t n = FormEdit_Num_Sel();
  if (!n || !Form) return false;
  for (int32_t i = 1; i <= n; ++i)
    if (!Form->QorForm_Is_Ctrl_Locked_At_Pos(int32_t(FormEdit_Get_SelPos(i)))) return false;
  return true;
}

std::vector<uint32_t> cFormEditCore::FormEdit_Get_Sel_IDs() const {
  std::vector<uint32_t> ids;
  for (int32_t i = 1; Form && i <= FormEdit_Num_Sel(); ++i) {
    uint32_t id = Form->QorForm_Get_CtrlID(int32_t(FormEdit_Get_SelPos(i)));
    if (id) ids.push_back(id);
  }
  return ids;
}

std::vector<FormEditItem> cFormEditCore::FormEdit_Sel_Items() const {
  std::vector<FormEditItem> items;
  for (int32_t i = 1; Form && i <= FormEdit_Num_Sel(); ++i) {
    cFormCtrl *c = Form->QorForm_Get_Ctrl_At_Pos(int32_t(FormEdit_Get_SelPos(i)));
    if (c) items.push_back({c->Ctrl_Get_Frame(), c->Locked != 0});
  }
  return items;
}

Rect cFormEditCore::FormEdit_Get_Sel_Bounds(bool aSkipLocked) const {
  return FormEdit_Calc_Bounds(FormEdit_Sel_Items(), aSkipLocked);
}

void cFormEditCore::FormEdit_Inval_Sel() {
  for (uint32_t id : FormEdit_Get_Sel_IDs()) FormEdit_Inval(Formeditcore_Grown(Form->QorForm_Get_Ctrl_Bounds(id), 3));
}

void cFormEditCore::FormEdit_Leave() {
  if (SelType == FormSel_Never || SelType == FormSel_None) return;
  if (mSelShown && SelTbl)
    for (int32_t n = 1; n <= SelTbl->mNumLines; ++n) {
      uint32_t v = 0;
      SelTbl->VLT_Get_Line(n, &v);
      if (SelType != FormSel_Text) FormEdit_Invert_Entry(SelType, v);
    }
  mSelShown = 0;
  FormEdit_Set_Sel(FormSel_None, false, false, 0);
}

void cFormEditCore::FormEdit_Reselect_IDs(const std::vector<uint32_t> &aIDs) {
  FormEdit_Leave();
  for (uint32_t id : aIDs) {
    int32_t pos = Form->QorForm_Get_Ctrl_Pos(id);
    if (pos) FormEdit_Set_Sel(FormSel_Objs, true, true, uint32_t(pos));
  }
}

int16_t cFormEditCore::FormEdit_Commit_Text(const cStr &aText) {
  if (SelType != FormSel_Text || !SelTbl || SelTbl->mNumLines < 1 || !Form) return FormText_Ended;
  uint32_t pos = 0;
  SelTbl->VLT_Get_Line(1, &pos);
  cFormCtrl *c = pos ? Form->QorForm_Get_Ctrl_At_Pos(int32_t(pos)) : nullptr;
  if (c && !aText.Str_Is_Empty()) {
    cStr old;
    c->Ctrl_Get_Text(&old);
    if (old.Str_Cmp(&aText) == 0) return FormText_Kept;
    const Rect before = c->Ctrl_Get_Bounds();
    if (!c->Ctrl_Set_Value_Text(&aText)) return FormText_Refused;
    FormEdit_Inval(Formeditcore_Grown(before, 3));
    FormEdit_Inval(Formeditcore_Grown(c->Ctrl_Get_Bounds(), 3));
    return FormText_Kept;
  }
  if (c) {
    const Rect bounds = c->Ctrl_Get_Bounds();
    const uint32_t id = c->CtrlID;
    Form->QorForm_Delete_Ctrl(id, false);
    FormEdit_Inval(Formeditcore_Grown(bounds, 3));
    // No action of its own: the current one keeps its objects by place.
    auto *cmd = dynamic_cast<cFormEditUndoCmd *>(wUndoCmd);
    if (cmd && cmd->FormEdit_Targets(this) && !Form->QorForm_Get_Ctrl(id)) cmd->FormEdit_Pos_Removed(int32_t(pos));
  }
  FormEdit_Leave();
  return FormText_Ended;
}

// ---- moving ----------------------------------------------------------------------------

void cFormEditCore::FormEdit_Start_Undo(cUndoCmd *aCmd, int16_t aItem) {
  Undo_Start_Cmd(aCmd, FormEdit_Undo_Wnd(), this, FormUndo_List, aItem);
}

bool cFormEditCore::FormEdit_Move_Ctrl(uint32_t aCtrlID, const Rect &aRect, bool aStartUndo) {
  if (!Form || !Form->QorForm_Get_Ctrl(aCtrlID)) return false;
  if (aStartUndo) FormEdit_Start_Undo(new cFormMoveCmd, FormUndo_Move);
  Rect before = Form->QorForm_Get_Ctrl_Bounds(aCtrlID), r = aRect;
  Rect_Offset(&r, static_cast<int16_t>(-FrameRect.left), static_cast<int16_t>(-FrameRect.top));
  if (!Form->QorForm_Set_Ctrl_Rect(aCtrlID, r)) return false;
  FormEdit_Inval(Formeditcore_Grown(before, 3));
  FormEdit_Inval(Formeditcore_Grown(Form->QorForm_Get_Ctrl_Bounds(aCtrlID), 3));
  return true;
}

void cFormEditCore::FormEdit_Apply_Rects(const std::vector<Rect> &aRects, int16_t aUndoItem) {
  std::vector<uint32_t> ids = FormEdit_Get_Sel_IDs();
  bool started = false;
  for (size_t n = 0; n < ids.size() && n < aRects.size(); ++n) {
    cFormCtrl *c = Form->QorForm_Get_Ctrl(ids[n]);
    if (!c || c->Locked || Rect_Is_Equal(c->Ctrl_Get_Frame(), aRects[n])) continue;
    if (!started && aUndoItem) FormEdit_Start_Undo(new cFormMoveCmd, aUndoItem);
    started = true;
    FormEdit_Move_Ctrl(ids[n], aRects[n], false);
  }
}

void cFormEditCore::FormEdit_Nudge(int16_t aDir, int16_t aPixels) {
  if (!Form || !FormEdit_Num_Sel()) return;
  FormEdit_Apply_Rects(FormEdit_Calc_Nudge(FormEdit_Sel_Items(), Form->QorForm_Get_Inner_Rect(), aDir, aPixels),
                       FormUndo_Move);
}

void cFormEditCore::FormEdit_Align(int16_t aEdge) {
  FormEdit_Apply_Rects(FormEdit_Calc_Align(FormEdit_Sel_Items(), aEdge), FormUndo_Move);
}

void cFormEditCore::FormEdit_Align_Centers(int16_t aFlags) {
  FormEdit_Apply_Rects(FormEdit_Calc_Align_Centers(FormEdit_Sel_Items(), aFlags), FormUndo_Move);
}

void cFormEditCore::FormEdit_Center_Sel(int16_t aAxes) {
  FormEdit_Apply_Rects(FormEdit_Calc_Center(FormEdit_Sel_Items(), FrameRect, aAxes), FormUndo_Move);
}

void cFormEditCore::FormEdit_Equal_Size(int16_t aWhich) {
  if (!FormEdit_Num_Sel()) return;
  FormEdit_Start_Undo(new cFormMoveCmd, FormUndo_Resize);
  FormEdit_Apply_Rects(FormEdit_Calc_Equal_Size(FormEdit_Sel_Items(), aWhich), 0);
}

void cFormEditCore::FormEdit_Equal_Spacing(int16_t aDir) {
  FormEdit_Apply_Rects(FormEdit_Calc_Equal_Spacing(FormEdit_Sel_Items(), aDir), FormUndo_Move);
}

// ---- order, delete, lock ------------------------------------------------------------------

void cFormEditCore::FormEdit_Arrange(int16_t aMode) {
  int32_t n = FormEdit_Num_Sel();
  if (!n) return;
  FormEdit_Start_Undo(new cFormOrderCmd, FormUndo_Order);
  std::vector<uint32_t> ids = FormEdit_Get_Sel_IDs();
  std::vector<int32_t> pos;
  for (int32_t i = 1; i <= n; ++i) pos.push_back(int32_t(FormEdit_Get_SelPos(i)));
  // The handles go while their positions still name the objects they were
  // drawn on; afterwards they would be inverted onto others.
  FormEdit_Leave();
  for (auto [from, to] : FormEdit_Calc_Order_Moves(pos, Form->QorForm_Get_NumCtrls(), aMode))
    Form->QorForm_Move_Ctrl_Pos(from, to);
  FormEdit_Reselect_IDs(ids);
  FormEdit_Inval_Sel();
}

bool cFormEditCore::FormEdit_Delete_Sel(bool aUndo, bool aForce) {
  if (!Form || !FormEdit_Num_Sel()) return false;
  if (aUndo) FormEdit_Start_Undo(new cFormDeleteCmd, FormUndo_Delete);
  std::vector<uint32_t> ids = FormEdit_Get_Sel_IDs();
  FormEdit_Leave();
  for (uint32_t id : ids) {
    Rect b = Form->QorForm_Get_Ctrl_Bounds(id);
    Form->QorForm_Delete_Ctrl(id, aForce);
    FormEdit_Inval(Formeditcore_Grown(b, 3));
  }
  return true;
}

void cFormEditCore::FormEdit_Set_Locked(bool aLocked) {
  for (uint32_t id : FormEdit_Get_Sel_IDs())
    if (cFormCtrl *c = Form->QorForm_Get_Ctrl(id)) c->Locked = aLocked ? 1 : 0;
  FormEdit_Inval_Sel();
}

// ---- fill, border, text style ------------------------------------------------------------

template <class F> void cFormEditCore::FormEdit_Set_Style(int16_t aFormItem, F aSet) {
  if (!Form || !SelTbl || SelTbl->mNumLines == 0) return;
  if (SelType == FormSel_Objs) {
    FormEdit_Start_Undo(new cFormStyleCmd, FormUndo_Attributes);
    for (uint32_t id : FormEdit_Get_Sel_IDs())
      if (cFormCtrl *c = Form->QorForm_Get_Ctrl(id)) aSet(c, nullptr);
    FormEdit_Inval_Sel();
  } else if (SelType == FormSel_Frame && aFormItem) {
    FormEdit_Start_Undo(new cFormFrameCmd, FormUndo_Form);
    aSet(nullptr, Form);
    FormEdit_Inval(Formeditcore_Grown(FrameRect, 2));
  }
}

void cFormEditCore::FormEdit_Set_BorderColor(uint32_t aColor) {
  FormEdit_Set_Style(FormUndo_Form, [aColor](cFormCtrl *c, cQorForm *f) { (c ? c->BorderColor : f->BorderColor) = aColor; });
}

void cFormEditCore::FormEdit_Set_FillColor(uint32_t aColor) {
  FormEdit_Set_Style(FormUndo_Form, [aColor](cFormCtrl *c, cQorForm *f) { (c ? c->FillColor : f->FillColor) = aColor; });
}

void cFormEditCore::FormEdit_Set_FillPat(int16_t aPat) {
  FormEdit_Set_Style(FormUndo_Form, [aPat](cFormCtrl *c, cQorForm *f) { (c ? c->FillPat : f->FillPat) = aPat; });
}

void cFormEditCore::FormEdit_Set_BorderSize(int16_t aSize) {
  FormEdit_Set_Style(FormUndo_Form, [aSize](cFormCtrl *c, cQorForm *f) { (c ? c->BorderSize : f->BorderSize) = aSize; });
}

void cFormEditCore::FormEdit_Set_TInfo(const TInfo &aInfo, uint8_t aStyleMask) {
  if (SelType == FormSel_Text) {
    FormEdit_Set_Text_TInfo(aInfo, aStyleMask);
    return;
  }
  if (!Form || FormEdit_Num_Sel() == 0) return;
  FormEdit_Start_Undo(new cFormTextStyleCmd, FormUndo_TextAttributes);
  for (uint32_t id : FormEdit_Get_Sel_IDs()) {
    cFormCtrl *c = Form->QorForm_Get_Ctrl(id);
    if (!c) continue;
    TInfo t{};
    c->Ctrl_Get_TInfo(&t, false);
    c->Ctrl_Set_TInfo(FormEdit_Merge_TInfo(t, aInfo, aStyleMask), true);
  }
  FormEdit_Inval_Sel();
}

// The typing stops without committing, so that a text still empty is kept
// for what is typed next in the new style, and goes on where it was.
void cFormEditCore::FormEdit_Set_Text_TInfo(const TInfo &aInfo, uint8_t aStyleMask) {
  uint32_t pos = 0;
  if (!Form || !SelTbl || SelTbl->mNumLines < 1 || !SelTbl->VLT_Get_Line(1, &pos)) return;
  cFormCtrl *c = Form->QorForm_Get_Ctrl_At_Pos(int32_t(pos));
  if (!c) return;
  FormEdit_Start_Undo(new cFormTextStyleCmd, FormUndo_TextAttributes);
  int32_t selStart = 0, selEnd = 0;
  const uint32_t typing = FormEdit_Suspend_TextEdit(&selStart, &selEnd);
  TInfo t{};
  c->Ctrl_Get_TInfo(&t, false);
  c->Ctrl_Set_TInfo(FormEdit_Merge_TInfo(t, aInfo, aStyleMask), true);
  FormEdit_Inval(Formeditcore_Grown(c->Ctrl_Get_Bounds(), 3));
  if (typing) FormEdit_Resume_TextEdit(typing, selStart, selEnd);
}

TInfo FormEdit_Merge_TInfo(const TInfo &aOld, const TInfo &aArg, uint8_t aStyleMask) {
  TInfo t = aOld;
  if (aArg.TFont != FormEdit_NilShort) t.TFont = aArg.TFont;
  if (aArg.TSize != FormEdit_NilShort) t.TSize = aArg.TSize;
  if (aArg.TAlignment != FormEdit_NilShort) t.TAlignment = aArg.TAlignment;
  if (aArg.TLeading != FormEdit_NilShort) t.TLeading = aArg.TLeading;
  if (aArg.TStyle != FormEdit_TStyle_Keep)
    t.TStyle = static_cast<int8_t>((uint8_t(aOld.TStyle) & ~aStyleMask) | (uint8_t(aArg.TStyle) & aStyleMask));
  if (aArg.TVAlign != uint8_t(FormEdit_TVAlign_Keep)) t.TVAlign = aArg.TVAlign;
  if (uint32_t(aArg.TColor) != FormEdit_NilLong) t.TColor = aArg.TColor;
  return t;
}

// ---- the form on its page --------------------------------------------------------------------

void cFormEditCore::FormEdit_Take_Frame(const Rect &aRect) {
  Rect old = FrameRect;
  Form->QorForm_Set_XOffset(aRect.left - PaperRect.left, false);
  Form->QorForm_Set_YOffset(aRect.top - PaperRect.top, false);
  Form->QorForm_Set_Size(aRect);
  FormEdit_Place_Form();
  FormEdit_Inval(Formeditcore_Grown(old, 2));
  FormEdit_Inval(Formeditcore_Grown(FrameRect, 2));
}

bool cFormEditCore::FormEdit_Locate_Form(int16_t aMode) {
  if (!Form || !FormEdit_Can_Leave_Cur()) return false;
  FormEdit_Leave_Cur();
  FormEdit_Start_Undo(new cFormFrameCmd, FormUndo_Form);
  FormEdit_Select_Frame(FormSelMode_Toggle, FormEdit_FramePart);
  Rect r = FormEdit_Calc_Locate(FrameRect, UsableRect, aMode);
  if (!Rect_Is_Equal(r, FrameRect)) FormEdit_Take_Frame(r);
  return true;
}

// ---- records ------------------------------------------------------------------------------------

bool cFormEditCore::FormEdit_Write_Sel(cRWBf *aBuf, Rect *aOrigin) {
  std::vector<uint32_t> ids = FormEdit_Get_Sel_IDs();
  if (ids.empty() || !aBuf) return false;
  FormClip clip;
  clip.Origin = FormEdit_Get_Sel_Bounds(true);
  // With every object locked the bounds of all stand in, so the group keeps its shape.
  if (Rect_Is_Empty(clip.Origin)) clip.Origin = FormEdit_Get_Sel_Bounds(false);
  for (uint32_t id : ids) FormClip_Add(&clip, Form->QorForm_Get_Ctrl(id));
  if (aOrigin) *aOrigin = clip.Origin;
  return FormClip_Write(&clip, aBuf) == 0;
}

bool cFormEditCore::FormEdit_Read_Objs(cRWBf *aBuf, const Pt *aAt, std::vector<uint32_t> *aNewIDs) {
  if (!Form || !aBuf) return false;
  FormClip clip;
  if (FormClip_Read(&clip, aBuf, Form, aAt, FrameRect) != 0 || clip.NewIDs.empty()) return false;
  for (uint32_t id : clip.NewIDs) Form->QorForm_Drop_Missing_Flds(Form->QorForm_Get_Ctrl(id));
  if (FormEdit_Can_Leave_Cur()) FormEdit_Leave_Cur();
  FormEdit_Leave();
  for (uint32_t id : clip.NewIDs) {
    int32_t pos = Form->QorForm_Get_Ctrl_Pos(id);
    if (pos) FormEdit_Set_Sel(FormSel_Objs, true, true, uint32_t(pos));
    FormEdit_Inval(Formeditcore_Grown(Form->QorForm_Get_Ctrl_Bounds(id), 3));
  }
  if (aNewIDs) *aNewIDs = clip.NewIDs;
  return true;
}

bool cFormEditCore::FormEdit_Duplicate_At(Pt aPt) {
  cMemRWBf *buf = MemRWBf_Make(512, true);
  bool ok = buf && FormEdit_Write_Sel(buf);
  cMemRWBf *in = ok ? MemRWBf_Make_Reader(buf->mData, buf->mPos) : nullptr;
  ok = in && FormEdit_Read_Objs(in, &aPt, nullptr);
  Disp_Obj(in);
  Disp_Obj(buf);
  return ok;
}

bool cFormEditCore::FormEdit_Make_Label(cFormCtrl *aData) {
  if (!Form || !aData) return false;
  cStr text;
  aData->Ctrl_Get_Label(&text);
  if (text.Str_Is_Empty()) return false;
  text.Str_Append_CStr(":");
  TInfo info{};
  aData->Ctrl_Get_TInfo(&info, false);
  int16_t width = static_cast<int16_t>(FormEdit_Text_Width(&text, info) + 4);
  Rect r{};
  int16_t align = 0;
  if (!FormEdit_Calc_Label(aData->Ctrl_Get_Frame(), width, FrameRect, &r, &align)) return false;
  auto *label = static_cast<cStaticTextCtrl *>(Form->QorForm_New_Ctrl(Ctrl_StaticText));
  if (!label) return false;
  Rect_Offset(&r, static_cast<int16_t>(-FrameRect.left), static_cast<int16_t>(-FrameRect.top));
  label->Ctrl_Set_Rect(r);
  Form->QorForm_Add_Ctrl(label, 0);
  if (Form->QorForm_Get_Ctrl(label->CtrlID) != label) {
    Disp_Obj(label);
    return false;
  }
  label->StaticText_Set_Text(&text);
  label->BoxStyle = 3;
  label->BorderSize = -2;
  label->FillPat = 0;
  label->mTInfo.TAlignment = align;
  FormEdit_Select(FormSelMode_Toggle, uint32_t(Form->QorForm_Get_Ctrl_Pos(label->CtrlID)));
  FormEdit_Inval(Formeditcore_Grown(label->Ctrl_Get_Bounds(), 3));
  return true;
}
