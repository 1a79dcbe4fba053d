// The form editor's undoable actions (formeditcmds.h).
#include "formeditcmds.h"

#include <algorithm>
#include <set>
#include <utility>

#include "formclip.h"
#include "formctrl.h"
#include "formeditcore.h"
#include "qorform.h"
#include "rectpt.h"
#include "rwbf.h"
#include "tablectrl.h"
#include "vlt.h"

namespace {

Rect Formeditcmds_Grown(Rect r, int16_t n) {
  Rect_Inset(&r, static_cast<int16_t>(-n), static_cast<int16_t>(-n));
  return r;
}

Rect Shifted(Rect r, Pt aBy, int aSign) {
  Rect_Offset(&r, static_cast<int16_t>(aSign * aBy.x), static_cast<int16_t>(aSign * aBy.y));
  return r;
}

Pt Shifted(Pt p, Pt aBy, int aSign) {
  return Pt{static_cast<int16_t>(p.x + aSign * aBy.x), static_cast<int16_t>(p.y + aSign * aBy.y)};
}

Pt Frame_Origin(const cFormEditCore *e) { return Pt{e->FrameRect.left, e->FrameRect.top}; }

}  // namespace

bool cFormEditUndoCmd::FormEdit_Enter() {
  cFormEditCore *e = FormEdit_Core();
  if (!e || !e->Form || !e->FormEdit_Can_Leave_Cur()) return false;
  e->FormEdit_Leave_Cur();
  e->FormEdit_Leave();
  return true;
}

// ---- object states ---------------------------------------------------------------------

FormObjState FormEdit_Obj_State(const cFormEditCore *e, uint32_t aPos, cFormCtrl *c) {
  FormObjState s{aPos, Shifted(c->Ctrl_Get_Frame(), Frame_Origin(e), -1), c->BorderColor, c->BorderPat,
                 c->Ctrl_Get_BorderSize(true), c->FillColor, c->FillPat, {}};
  c->Ctrl_Get_TInfo(&s.mTInfo, false);
  return s;
}

void cFormObjStateCmd::Undo_Save(void *) {
  mKeep = 1;
  StateTbl.clear();
  cFormEditCore *e = FormEdit_Core();
  if (!e || !e->Form || !e->SelTbl) return;
  if (e->SelType != FormSel_Objs && e->SelType != FormSel_Text) return;
  for (int32_t n = 1; n <= e->SelTbl->mNumLines; ++n) {
    uint32_t pos = 0;
    e->SelTbl->VLT_Get_Line(n, &pos);
    if (cFormCtrl *c = e->Form->QorForm_Get_Ctrl_At_Pos(int32_t(pos))) StateTbl.push_back(FormEdit_Obj_State(e, pos, c));
  }
}

namespace {
template <class T> void Formeditcmds_Keep(T *aSaved, T aBefore, T aNow) {
  if (aNow != aBefore) *aSaved = aNow;
}
}  // namespace

// The frame stays the action's: a move undone moves the object back.
void cFormObjStateCmd::FormEdit_Keep_Change(uint32_t aPos, const FormObjState &aBefore) {
  cFormEditCore *e = FormEdit_Core();
  cFormCtrl *c = e && e->Form ? e->Form->QorForm_Get_Ctrl_At_Pos(int32_t(aPos)) : nullptr;
  if (!c) return;
  const FormObjState now = FormEdit_Obj_State(e, aPos, c);
  for (FormObjState &s : StateTbl) {
    if (s.mPos != aPos) continue;
    Formeditcmds_Keep(&s.BorderColor, aBefore.BorderColor, now.BorderColor);
    Formeditcmds_Keep(&s.BorderPat, aBefore.BorderPat, now.BorderPat);
    Formeditcmds_Keep(&s.BorderSize, aBefore.BorderSize, now.BorderSize);
    Formeditcmds_Keep(&s.FillColor, aBefore.FillColor, now.FillColor);
    Formeditcmds_Keep(&s.FillPat, aBefore.FillPat, now.FillPat);
    TInfo &t = s.mTInfo;
    const TInfo &b = aBefore.mTInfo, &n = now.mTInfo;
    Formeditcmds_Keep(&t.TFont, b.TFont, n.TFont);
    Formeditcmds_Keep(&t.TSize, b.TSize, n.TSize);
    Formeditcmds_Keep(&t.TStyle, b.TStyle, n.TStyle);
    Formeditcmds_Keep(&t.TVAlign, b.TVAlign, n.TVAlign);
    Formeditcmds_Keep(&t.TAlignment, b.TAlignment, n.TAlignment);
    Formeditcmds_Keep(&t.TLeading, b.TLeading, n.TLeading);
    Formeditcmds_Keep(&t.TColor, b.TColor, n.TColor);
  }
}

// The palettes showed the selection as it was taken again, before the
// swap: they are told the values it holds now.
void cFormObjStateCmd::Show_Swapped() {
  FormEdit_Core()->FormEdit_Inval_Sel();
  FormEdit_Core()->FormEdit_Pals_VDate();
}

void cFormObjStateCmd::Reselect() {
  cFormEditCore *e = FormEdit_Core();
  for (const FormObjState &s : StateTbl)
    if (e->Form->QorForm_Get_Ctrl_At_Pos(int32_t(s.mPos))) e->FormEdit_Select(FormSelMode_Add, s.mPos);
}

template <class Swap>
bool cFormObjStateCmd::Swap_States(Swap aSwap) {
  if (!FormEdit_Enter()) return false;
  Reselect();
  for (FormObjState &s : StateTbl)
    if (cFormCtrl *c = FormEdit_Core()->Form->QorForm_Get_Ctrl_At_Pos(int32_t(s.mPos))) aSwap(c, s);
  return true;
}

bool cFormMoveCmd::Undo_Undo() {
  cFormEditCore *e = FormEdit_Core();
  return Swap_States([e](cFormCtrl *c, FormObjState &s) {
    Rect now = Shifted(c->Ctrl_Get_Frame(), Frame_Origin(e), -1);
    e->FormEdit_Move_Ctrl(c->CtrlID, Shifted(s.mFrame, Frame_Origin(e), 1), false);
    s.mFrame = now;
  });
}

bool cFormStyleCmd::Undo_Undo() {
  bool ok = Swap_States([](cFormCtrl *c, FormObjState &s) {
    FormObjState now = s;
    now.BorderColor = c->BorderColor;
    now.BorderPat = c->BorderPat;
    now.BorderSize = c->Ctrl_Get_BorderSize(true);
    now.FillColor = c->FillColor;
    now.FillPat = c->FillPat;
    c->BorderColor = s.BorderColor;
    c->BorderPat = s.BorderPat;
    c->BorderSize = s.BorderSize;
    c->FillColor = s.FillColor;
    c->FillPat = s.FillPat;
    s = now;
  });
  if (ok) Show_Swapped();
  return ok;
}

bool cFormTextStyleCmd::Undo_Undo() {
  bool ok = Swap_States([](cFormCtrl *c, FormObjState &s) {
    TInfo now{};
    c->Ctrl_Get_TInfo(&now, false);
    c->Ctrl_Set_TInfo(s.mTInfo, true);
    s.mTInfo = now;
  });
  if (ok) Show_Swapped();
  return ok;
}

// ---- a line's ends and a table's size -----------------------------------------------------------

void cFormLineCmd::Undo_Save(void *) {
  mKeep = 1;
  cFormEditCore *e = FormEdit_Core();
  cFormCtrl *c = e && e->Form ? e->Form->QorForm_Get_Ctrl(CtrlID) : nullptr;
  if (!c || c->Ctrl_Get_Kind() != Ctrl_Line) return;
  static_cast<cLineCtrl *>(c)->LineCtrl_Get_Frame_Pts(&StartPt, &EndPt);
  StartPt = Shifted(StartPt, Frame_Origin(e), -1);
  EndPt = Shifted(EndPt, Frame_Origin(e), -1);
}

bool cFormLineCmd::Undo_Undo() {
  if (!FormEdit_Enter()) return false;
  cFormEditCore *e = FormEdit_Core();
  cFormCtrl *c = e->Form->QorForm_Get_Ctrl(CtrlID);
  if (!c || c->Ctrl_Get_Kind() != Ctrl_Line) return false;
  auto *line = static_cast<cLineCtrl *>(c);
  e->FormEdit_Select(FormSelMode_Add, uint32_t(e->Form->QorForm_Get_Ctrl_Pos(CtrlID)));
  e->FormEdit_Inval(Formeditcmds_Grown(c->Ctrl_Get_Bounds(), 2));
  Pt a{}, b{};
  line->LineCtrl_Get_Frame_Pts(&a, &b);
  line->LineCtrl_Set_Frame_Pts(Shifted(StartPt, Frame_Origin(e), 1), Shifted(EndPt, Frame_Origin(e), 1));
  StartPt = Shifted(a, Frame_Origin(e), -1);
  EndPt = Shifted(b, Frame_Origin(e), -1);
  e->FormEdit_Inval(Formeditcmds_Grown(c->Ctrl_Get_Bounds(), 2));
  return true;
}

void cFormTableCmd::Undo_Save(void *) {
  mKeep = 1;
  cFormEditCore *e = FormEdit_Core();
  cFormCtrl *c = e && e->Form ? e->Form->QorForm_Get_Ctrl(CtrlID) : nullptr;
  if (!c || c->Ctrl_Get_Kind() != Ctrl_Table) return;
  auto *t = static_cast<cTableCtrl *>(c);
  TitleHeight = t->TableCtrl_Get_TitleHeight();
  RowHeight = t->TableCtrl_Get_RowHeight();
  mRect = Shifted(c->Ctrl_Get_Frame(), Frame_Origin(e), -1);
  ColWidths.clear();
  for (int32_t n = 1; n <= t->TableCtrl_Get_NumCols(); ++n) ColWidths.push_back(t->TableCtrl_Get_Col_Width(n));
}

// The selection stays as it was: leaving the editor clears it, so the
// objects selected before are taken again.
bool cFormTableCmd::Undo_Undo() {
  cFormEditCore *e = FormEdit_Core();
  cFormCtrl *c = e && e->Form ? e->Form->QorForm_Get_Ctrl(CtrlID) : nullptr;
  if (!c || c->Ctrl_Get_Kind() != Ctrl_Table) return false;
  const std::vector<uint32_t> sel = e->SelType == FormSel_Objs ? e->FormEdit_Get_Sel_IDs() : std::vector<uint32_t>{};
  if (!FormEdit_Enter()) return false;
  if (!sel.empty()) e->FormEdit_Reselect_IDs(sel);
  auto *t = static_cast<cTableCtrl *>(c);
  int16_t title = t->TitleHeight, row = t->RowHeight;
  Rect now = Shifted(c->Ctrl_Get_Frame(), Frame_Origin(e), -1);
  std::vector<int16_t> widths;
  for (int32_t n = 1; n <= t->TableCtrl_Get_NumCols(); ++n) widths.push_back(t->TableCtrl_Get_Col_Width(n));
  e->FormEdit_Inval(Formeditcmds_Grown(c->Ctrl_Get_Frame(), 2));
  t->TitleHeight = TitleHeight;
  t->TableCtrl_Set_RowHeight(RowHeight, false);
  // Columns added or taken away since (the properties dialog) keep theirs.
  if (ColWidths.size() == widths.size())
    for (size_t n = 0; n < ColWidths.size(); ++n) t->TableCtrl_Set_Col_Width(int32_t(n + 1), ColWidths[n], false);
  e->FormEdit_Move_Ctrl(CtrlID, Shifted(mRect, Frame_Origin(e), 1), false);
  TitleHeight = title;
  RowHeight = row;
  mRect = now;
  ColWidths = widths;
  return true;
}

// ---- drawing order ---------------------------------------------------------------------------------

void cFormOrderCmd::Undo_Save(void *) {
  mKeep = 1;
  OrderTbl.clear();
  cFormEditCore *e = FormEdit_Core();
  if (!e || !e->Form) return;
  for (int32_t p = 1; p <= e->Form->QorForm_Get_NumCtrls(); ++p)
    OrderTbl.push_back({e->Form->QorForm_Get_CtrlID(p), uint8_t(e->FormEdit_Is_Selected(FormSel_Objs, nullptr, uint32_t(p)))});
}

// The recorded objects that are still there go back to their recorded
// order; an object made since without an undoable action (a label) stays
// above them where it lies, so the order is undone all the same.
bool cFormOrderCmd::Undo_Undo() {
  if (!FormEdit_Enter()) return false;
  cFormEditCore *e = FormEdit_Core();
  cQorForm *f = e->Form;
  std::vector<Line> now, want;
  std::set<uint32_t> placed;
  for (int32_t p = 1; p <= f->QorForm_Get_NumCtrls(); ++p) now.push_back({f->QorForm_Get_CtrlID(p), 0});
  for (const Line &l : OrderTbl)
    if (f->QorForm_Get_Ctrl_Pos(l.mCtrlID) && placed.insert(l.mCtrlID).second) want.push_back(l);
  for (const Line &l : now)
    if (placed.insert(l.mCtrlID).second) want.push_back(l);
  if (want.size() != now.size()) return false;
  for (size_t i = 0; i < want.size(); ++i) {
    f->QorForm_Set_CtrlID_At_Pos(int32_t(i + 1), want[i].mCtrlID);
    if (want[i].mSelected) e->FormEdit_Select(FormSelMode_Add, uint32_t(i + 1));
  }
  OrderTbl = now;
  for (Line &l : OrderTbl) {
    int32_t pos = f->QorForm_Get_Ctrl_Pos(l.mCtrlID);
    l.mSelected = uint8_t(pos && e->FormEdit_Is_Selected(FormSel_Objs, nullptr, uint32_t(pos)));
  }
  e->FormEdit_Inval_Sel();
  return true;
}

// ---- the form frame ---------------------------------------------------------------------------------

void cFormFrameCmd::Undo_Save(void *) {
  mKeep = 1;
  cFormEditCore *e = FormEdit_Core();
  if (!e || !e->Form) return;
  cQorForm *f = e->Form;
  Height = f->QorForm_Get_Height(false);
  Width = f->QorForm_Get_Width(false);
  XOffset = f->QorForm_Get_XOffset(false);
  YOffset = f->QorForm_Get_YOffset(false);
  FillColor = f->FillColor;
  FillPat = f->FillPat;
  BorderColor = f->BorderColor;
  BorderSize = f->QorForm_Get_BorderSize(true);
}

bool cFormFrameCmd::Undo_Undo() {
  if (!FormEdit_Enter()) return false;
  cFormEditCore *e = FormEdit_Core();
  cQorForm *f = e->Form;
  cFormFrameCmd now;
  now.mTargetObj = mTargetObj;
  now.Undo_Save(nullptr);
  e->FormEdit_Inval(Formeditcmds_Grown(e->FrameRect, 2));
  f->QorForm_Set_XOffset(XOffset, false);
  f->QorForm_Set_YOffset(YOffset, false);
  f->QorForm_Set_Height(Height, false);
  f->QorForm_Set_Width(Width, false);
  e->FormEdit_Place_Form();
  f->FillColor = FillColor;
  f->FillPat = FillPat;
  f->BorderColor = BorderColor;
  f->BorderSize = BorderSize;
  Height = now.Height;
  Width = now.Width;
  XOffset = now.XOffset;
  YOffset = now.YOffset;
  FillColor = now.FillColor;
  FillPat = now.FillPat;
  BorderColor = now.BorderColor;
  BorderSize = now.BorderSize;
  e->FormEdit_Select_Frame(FormSelMode_Replace, FormEdit_FramePart);
  e->FormEdit_Inval(Formeditcmds_Grown(e->FrameRect, 2));
  return true;
}

void cFormObjStateCmd::FormEdit_Pos_Removed(int32_t aPos) {
  for (FormObjState &l : StateTbl) {
    if (int32_t(l.mPos) == aPos) l.mPos = 0;
    else if (int32_t(l.mPos) > aPos) --l.mPos;
  }
}

// ---- objects kept as a record ---------------------------------------------------------------------

void cFormObjsCmd::Obj_Init() {
  Buf = MemRWBf_Make(512, true);
  if (!Buf) mErr = ErrStream;
}

void cFormObjsCmd::Obj_Dispose() {
  Disp_Obj(Buf);
  Buf = nullptr;
  cUndoCmd::Obj_Dispose();
}

void cFormObjsCmd::FormEdit_Pos_Removed(int32_t aPos) {
  PosTbl.erase(std::remove(PosTbl.begin(), PosTbl.end(), uint32_t(aPos)), PosTbl.end());
  for (uint32_t &p : PosTbl)
    if (int32_t(p) > aPos) --p;
  for (int32_t &p : PlaceTbl)
    if (p > aPos) --p;
}

void cFormObjsCmd::Keep_Sel(bool aUnlockedOnly) {
  cFormEditCore *e = FormEdit_Core();
  if (!e || !e->Form || !Buf) return;
  FormClip clip;
  clip.Origin = e->FormEdit_Get_Sel_Bounds(true);
  if (Rect_Is_Empty(clip.Origin)) clip.Origin = e->FormEdit_Get_Sel_Bounds(false);
  DX = clip.Origin.left - e->PaperRect.left;
  DY = clip.Origin.top - e->PaperRect.top;
  Buf->mPos = 0;
  LockTbl.clear();
  PlaceTbl.clear();
  TabTbl.clear();
  for (int32_t n = 1; n <= e->FormEdit_Num_Sel(); ++n) {
    uint32_t pos = e->FormEdit_Get_SelPos(n);
    cFormCtrl *c = e->Form->QorForm_Get_Ctrl_At_Pos(int32_t(pos));
    if (!c || (aUnlockedOnly && c->Locked)) continue;
    FormClip_Add(&clip, c);
    PosTbl.push_back(pos);
    LockTbl.push_back(c->Locked);
    PlaceTbl.push_back(int32_t(pos));
    TabTbl.push_back(e->Form->QorForm_Get_Tab_Pos(c->CtrlID));
  }
  if (FormClip_Write(&clip, Buf) != 0) Buf->mPos = 0;
}

bool cFormObjsCmd::Recreate() {
  if (!FormEdit_Enter() || !Buf) return false;
  cFormEditCore *e = FormEdit_Core();
  PosTbl.clear();
  cMemRWBf *in = Buf->mPos > 0 ? MemRWBf_Make_Reader(Buf->mData, Buf->mPos) : nullptr;
  Pt at{static_cast<int16_t>(e->PaperRect.left + DX), static_cast<int16_t>(e->PaperRect.top + DY)};
  std::vector<uint32_t> ids;
  if (in) e->FormEdit_Read_Objs(in, &at, &ids);
  Disp_Obj(in);
  for (size_t n = 0; n < ids.size() && n < LockTbl.size(); ++n)
    if (cFormCtrl *c = e->Form->QorForm_Get_Ctrl(ids[n])) c->Locked = LockTbl[n];
  Put_Back(ids);
  for (int32_t n = 1; n <= e->FormEdit_Num_Sel(); ++n) PosTbl.push_back(e->FormEdit_Get_SelPos(n));
  return true;
}

// The objects made again on top go back to the places they had in the
// drawing order and the tab order, the lowest first so that each lands
// where it was among the others. The handles go before the positions
// change and come back after.
void cFormObjsCmd::Put_Back(const std::vector<uint32_t> &aIDs) {
  cFormEditCore *e = FormEdit_Core();
  cQorForm *f = e->Form;
  if (aIDs.size() != PlaceTbl.size() || aIDs.size() != TabTbl.size()) return;
  std::vector<std::pair<int32_t, uint32_t>> places, tabs;
  for (size_t n = 0; n < aIDs.size(); ++n) {
    places.push_back({PlaceTbl[n], aIDs[n]});
    if (TabTbl[n] > 0) tabs.push_back({TabTbl[n], aIDs[n]});
  }
  std::sort(places.begin(), places.end());
  std::sort(tabs.begin(), tabs.end());
  e->FormEdit_Leave();
  for (auto [pos, id] : places) {
    const int32_t now = f->QorForm_Get_Ctrl_Pos(id);
    if (now && pos >= 1 && pos <= f->QorForm_Get_NumCtrls() && pos != now) f->QorForm_Move_Ctrl_Pos(now, pos);
  }
  for (auto [tab, id] : tabs)
    if (f->QorForm_Get_Tab_Pos(id) && tab <= f->QorForm_Get_Tab_Pos(id)) f->QorForm_Move_Tab(id, tab);
  e->FormEdit_Reselect_IDs(aIDs);
  e->FormEdit_Inval_Sel();
}

// The objects are this action's own, locked since or not: all of them go.
bool cFormObjsCmd::Remove() {
  if (!FormEdit_Enter()) return false;
  cFormEditCore *e = FormEdit_Core();
  for (uint32_t pos : PosTbl) e->FormEdit_Select(FormSelMode_Add, pos);
  PosTbl.clear();
  Keep_Sel(false);
  e->FormEdit_Delete_Sel(false, true);
  return true;
}

void cFormDeleteCmd::Undo_Save(void *) {
  mKeep = 1;
  Keep_Sel(true);
  PosTbl.clear();
}

void cFormNewCmd::Undo_Save(void *) {
  mKeep = 1;
  cFormEditCore *e = FormEdit_Core();
  if (!e) return;
  int32_t selStart = 0, selEnd = 0;
  uint32_t editing = e->FormEdit_Suspend_TextEdit(&selStart, &selEnd);
  if (editing) {
    e->FormEdit_Leave();
    e->FormEdit_Set_Sel(FormSel_Objs, true, true, editing);
  }
  Keep_Sel(false);
  if (editing) e->FormEdit_Resume_TextEdit(editing, 0, 0);
}

bool cFormNewCmd::Undo_Covers_TE(const cTE *aTE) {
  cFormEditCore *e = FormEdit_Core();
  uint32_t pos = 0;
  if (!e || e->SelType != FormSel_Text || !e->SelTbl || !e->SelTbl->VLT_Get_Line(1, &pos)) return false;
  return e->FormEdit_Types_In(aTE) && std::find(PosTbl.begin(), PosTbl.end(), pos) != PosTbl.end();
}
