// The Object Properties dialog's core, its Appearance, Text Attributes and
// Styles pages (objprops.h).
#include "objprops.h"

#include <algorithm>

#include "fontmap.h"
#include "formeditcmds.h"
#include "formeditcore.h"
#include "qorform.h"
#include "undocmd.h"
#include "vlt.h"

namespace {

template <class T> void Objprops_Mix(T *aWork, T aOther, T aMixed) {
  if (*aWork != aOther) *aWork = aMixed;
}

// A base the page's value has left becomes the value no choice matches.
template <class T> void Objprops_Touch(T *aBase, T aNow, T aNever) {
  if (*aBase != aNow) *aBase = aNever;
}

}  // namespace

void ObjProps_Merge_Mixed_TInfo(TInfo *aInto, const TInfo &aOther) {
  Objprops_Mix<int16_t>(&aInto->TFont, aOther.TFont, TIKeep_Font);
  Objprops_Mix<int16_t>(&aInto->TSize, aOther.TSize, TIKeep_Size);
  Objprops_Mix<int8_t>(&aInto->TStyle, aOther.TStyle, TIKeep_Style);
  Objprops_Mix<uint8_t>(&aInto->TVAlign, aOther.TVAlign, TIKeep_VAlign);
  Objprops_Mix<int16_t>(&aInto->TAlignment, aOther.TAlignment, TIKeep_Align);
  Objprops_Mix<int16_t>(&aInto->TLeading, aOther.TLeading, TIKeep_Leading);
  Objprops_Mix<int32_t>(&aInto->TColor, aOther.TColor, TIKeep_Color);
}

cObjProps::~cObjProps() { Disp_Obj(WorkObj); }

std::vector<ObjFld> cObjProps::ObjProps_Get_FldList(bool, uint16_t) { return {}; }

void cObjProps::ObjProps_Fld_Text(uint16_t aFileID, uint16_t aFldID, bool, cStr *aOut) {
  aOut->Str_Clear();
  if (Form) Form->QorForm_Get_Fld_Label(aFileID, aFldID, aOut);
}

// ---- the dialog ---------------------------------------------------------------------------

bool cObjProps::ObjProps_Setup(cFormEditCore *aEditor, cFormCtrl *aObj) {
  if (!aEditor || !aEditor->Form) return false;
  Editor = aEditor;
  Form = aEditor->Form;
  if (!aObj) aObj = Form->QorForm_Get_Ctrl_At_Pos(int32_t(Editor->FormEdit_Get_SelPos(1)));
  if (!aObj || Form->QorForm_Get_Ctrl(aObj->CtrlID) != aObj) return false;
  OrigID = aObj->CtrlID;
  OrigKind = aObj->Ctrl_Get_Kind();
  MultiSel = Editor->FormEdit_Num_Sel() > 1;
  cFormCtrl *storage = Ctrl_Alloc_Kind(OrigKind);
  WorkObj = Ctrl_New(storage ? storage : new cFormCtrl, Form);
  if (!WorkObj || !aObj->Ctrl_Copy_To(WorkObj)) {
    WorkObj = nullptr;
    return false;
  }
  WorkObj->mForm = Form;
  OneKind = Editor->FormEdit_Same_Kind();
  HasTextPage = OrigKind == Ctrl_DBText || OrigKind == Ctrl_StaticText || OrigKind == Ctrl_Table;
  HasStylePage = OneKind && (HasTextPage || OrigKind == Ctrl_Image);
  HasDataPage = !MultiSel && (HasTextPage || OrigKind == Ctrl_Image);
  ObjAppear_Merge_Sel();
  AppearBase = ObjProps_Appear_Of(WorkObj, MixedLock);
  if (HasTextPage) ObjText_Setup();
  if (HasDataPage && OrigKind == Ctrl_DBText) DataObj_Build_FldList();
  if (HasDataPage && OrigKind == Ctrl_DBText) {
    auto *d = static_cast<DBTextCtrl *>(WorkObj);
    LabelOffered = DataObj_Find_Fld(d->FileID, d->FldID) == 0;
    TabOrder = Form->QorForm_Get_Tab_Pos(OrigID);
  }
  if (HasDataPage && OrigKind == Ctrl_StaticText) StaticText_Setup();
  if (HasDataPage && OrigKind == Ctrl_Image) Image_Setup();
  if (HasDataPage && OrigKind == Ctrl_Table) TableData_Setup();
  if (HasStylePage && OrigKind == Ctrl_Table) TableStyle_Setup();
  if (OrigKind == Ctrl_Table) TableData_Keep_Base();
  return true;
}

// The gone fields are found against the lists as they were, so they are
// dropped before the lists are read again.
void cObjProps::ObjProps_Flds_Changed() {
  if (!HasDataPage || !WorkObj) return;
  if (OrigKind == Ctrl_Table) {
    TableData_Drop_Gone_Flds();
    cTableCtrl *t = ObjProps_Table();
    ListFldList = ObjProps_Get_FldList(true, 0);
    auto list = std::find_if(ListFldList.begin(), ListFldList.end(),
                             [t](const ObjFld &f) { return t && t->OneToManyFldID && f.mFldID == t->OneToManyFldID; });
    if (list != ListFldList.end()) {
      TableDataCPan_Load_SubFlds(int32_t(list - ListFldList.begin()) + 1);
    } else {
      SubFldList.clear();
      CurSubFld = 0;
    }
    if (t && !TableDataCPan_Cur_Col()) CurCol = std::max<int32_t>(1, t->TableCtrl_Get_NumCols());
  } else if (OrigKind == Ctrl_DBText) {
    auto *w = static_cast<DBTextCtrl *>(WorkObj);
    if (w->FldID && !ObjProps_Fld_Exists(w->FileID, w->FldID)) w->FileID = w->FldID = 0x8001;
    DataObj_Build_FldList();
  }
}

cFormCtrl *cObjProps::ObjProps_Orig() const {
  cFormCtrl *c = Form && OrigID ? Form->QorForm_Get_Ctrl(OrigID) : nullptr;
  return c && c->Ctrl_Get_Kind() == OrigKind ? c : nullptr;
}

bool cObjProps::ObjProps_Has_Page(int16_t aPage) const {
  switch (aPage) {
    case ObjPage_Appear: return true;
    case ObjPage_Text: return HasTextPage;
    case ObjPage_Style: return HasStylePage;
    case ObjPage_Data: return HasDataPage;
    default: return false;
  }
}

int16_t cObjProps::ObjProps_Title_Item() const {
  static const int16_t kByKind[] = {1, 4, 6, 5, 3, 2, 7, 8};
  if (!OneKind || OrigKind < Ctrl_Rect || OrigKind > Ctrl_Image) return 1;
  return kByKind[OrigKind];
}

std::vector<cFormCtrl *> cObjProps::ObjProps_Targets() const {
  std::vector<cFormCtrl *> out;
  if (!Editor || !Form) return out;
  const int32_t n = MultiSel ? Editor->FormEdit_Num_Sel() : 1;
  for (int32_t i = 1; i <= n; ++i) {
    cFormCtrl *c = Form->QorForm_Get_Ctrl_At_Pos(int32_t(Editor->FormEdit_Get_SelPos(i)));
    if (c) out.push_back(c);
  }
  return out;
}

bool cObjProps::ObjProps_Same_Kind() const { return Editor && Editor->FormEdit_Same_Kind(); }

// Kind-bound pages write only into objects of the working copy's kind; the
// Data page only into the object the dialog was opened for, wherever the
// selection has moved since.
void cObjProps::ObjProps_Apply(const TInfo *aText) {
  cFormCtrl *orig = ObjProps_Orig();
  if (!orig || !WorkObj) return;
  const TInfo text = aText ? ObjText_Change(*aText) : TInfo_Make_Keep();
  const std::vector<cFormCtrl *> targets = ObjProps_Targets();
  std::vector<FormObjState> before;
  for (cFormCtrl *c : targets)
    before.push_back(FormEdit_Obj_State(Editor, uint32_t(Form->QorForm_Get_Ctrl_Pos(c->CtrlID)), c));
  for (cFormCtrl *c : targets) {
    ObjAppear_Apply(c);
    if (HasTextPage && aText) ObjText_Apply(c, text);
    if (HasStylePage && c->Ctrl_Get_Kind() == OrigKind) ObjStyle_Apply(c);
  }
  if (!MultiSel && HasDataPage) switch (OrigKind) {
      case Ctrl_DBText: DataObj_Apply(orig); break;
      case Ctrl_StaticText: StaticText_Apply(orig); break;
      case Ctrl_Image: Image_Apply(orig); break;
      case Ctrl_Table: TableData_Apply(orig); break;
      default: break;
    }
  // Apply is no action of the editor's: the editor's last action, undone
  // or redone, gives back its own settings and keeps these.
  auto *last = dynamic_cast<cFormObjStateCmd *>(wUndoCmd);
  if (last && last->FormEdit_Targets(Editor))
    for (const FormObjState &b : before) last->FormEdit_Keep_Change(b.mPos, b);
  ObjProps_Mark_Applied(aText);
}

// A value the pages have changed stays a change from then on, also when it
// is chosen back as the dialog opened with it: the next Apply writes it
// again, into the objects selected then. Its base becomes the value that
// never matches (the mixed one, or a flag), so the others still keep what
// the editor changes meanwhile.
void cObjProps::ObjProps_Mark_Applied(const TInfo *aText) {
  const cFormCtrl *w = WorkObj;
  AppearVals &b = AppearBase;
  Objprops_Touch(&b.BorderColor, w->BorderColor, FormEdit_NilLong);
  Objprops_Touch(&b.BorderPat, w->BorderPat, NilShort);
  Objprops_Touch(&b.BorderSize, w->BorderSize, NilShort);
  Objprops_Touch(&b.FillColor, w->FillColor, FormEdit_NilLong);
  Objprops_Touch(&b.FillPat, w->FillPat, NilShort);
  if (!MixedLock && w->Locked != b.Locked) b.MixedLock = true;
  Objprops_Touch(&b.ShadowColor, w->ShadowColor, FormEdit_NilLong);
  Objprops_Touch(&b.ShadowPat, w->ShadowPat, NilShort);
  Objprops_Touch(&b.ShadowX, w->ShadowX, NilShort);
  Objprops_Touch(&b.ShadowY, w->ShadowY, NilShort);
  Objprops_Touch(&b.Show, w->Show, NilShort);
  if (HasTextPage && aText) {
    TInfo &t = TextStyle;
    Objprops_Touch<int16_t>(&t.TFont, aText->TFont, TIKeep_Font);
    Objprops_Touch<int16_t>(&t.TSize, aText->TSize, TIKeep_Size);
    Objprops_Touch<int8_t>(&t.TStyle, aText->TStyle, TIKeep_Style);
    Objprops_Touch<uint8_t>(&t.TVAlign, aText->TVAlign, TIKeep_VAlign);
    Objprops_Touch<int16_t>(&t.TAlignment, aText->TAlignment, TIKeep_Align);
    Objprops_Touch<int16_t>(&t.TLeading, aText->TLeading, TIKeep_Leading);
    Objprops_Touch<int32_t>(&t.TColor, aText->TColor, TIKeep_Color);
  }
  if (!MultiSel && HasDataPage && OrigKind == Ctrl_StaticText) StaticText_Mark_Applied();
  if (OrigKind == Ctrl_Table) Table_Mark_Applied();
}

bool cObjProps::ObjProps_Wants_Label() const {
  auto *d = dynamic_cast<DBTextCtrl *>(ObjProps_Orig());
  return !MultiSel && HasDataPage && d && LabelOffered && LabelChecked && d->FldID != 0;
}

// ---- Appearance ---------------------------------------------------------------------------

int16_t cObjProps::ObjProps_Color_Cell(uint32_t aColor) { return aColor < 16 ? int16_t(aColor + 1) : 0; }

uint32_t cObjProps::ObjProps_Cell_Color(int16_t aCell) {
  return aCell >= 1 && aCell <= ObjProps_Color_Cells ? uint32_t(aCell - 1) : FormEdit_NilLong;
}

int16_t cObjProps::ObjProps_Size_Cell(int16_t aSize) {
  if (aSize == -2) return 1;
  if (aSize == -1) return 2;
  return aSize >= 1 && aSize <= ObjProps_Size_Cells - 2 ? int16_t(aSize + 2) : 0;
}

int16_t cObjProps::ObjProps_Cell_Size(int16_t aCell) {
  if (aCell < 1 || aCell > ObjProps_Size_Cells) return NilShort;
  return aCell == 1 ? -2 : aCell == 2 ? -1 : int16_t(aCell - 2);
}

// Text without a digit is no number: the objects keep their offsets. A
// number beyond the field's range stops at its end rather than wrapping
// to 16 bits (40000 would step to a shadow of -25535).
int16_t cObjProps::ObjProps_Parse_Offset(const cStr *aText) {
  if (!aText) return NilShort;
  bool digit = false;
  for (int32_t i = 0; i < aText->mLen && !digit; ++i) digit = aText->Str_Get_Char(i) >= '0' && aText->Str_Get_Char(i) <= '9';
  if (!digit) return NilShort;
  return int16_t(std::clamp<int32_t>(aText->Str_Get_Long(), -32000, 32000));
}

bool cObjProps::ObjProps_Read_Num(int16_t aKind, const cStr *aText, int32_t *aOut) {
  const int32_t n = aText ? aText->mLen : 0;
  int32_t i = 0;
  while (i < n && aText->Str_Get_Char(i) == ' ') ++i;
  if (i == n) {
    *aOut = aKind == ObjNum_Offset ? NilShort : 0;
    return true;
  }
  const bool neg = aText->Str_Get_Char(i) == '-';
  if (neg || aText->Str_Get_Char(i) == '+') ++i;
  int64_t v = 0;
  int32_t digits = 0;
  for (; i < n && aText->Str_Get_Char(i) >= '0' && aText->Str_Get_Char(i) <= '9'; ++i, ++digits)
    if (v <= 32767) v = v * 10 + (aText->Str_Get_Char(i) - '0');
  if (!digits) return false;
  if (neg) v = -v;
  const bool signedKind = aKind == ObjNum_Offset || aKind == ObjNum_TextInset;
  if (v > 32000 || v < (signedKind ? -32000 : 0)) return false;
  *aOut = int32_t(v);
  return true;
}

int16_t cObjProps::ObjProps_Step_Offset(const cStr *aText, int16_t aDir) {
  int16_t v = ObjProps_Parse_Offset(aText);
  if (v == NilShort) v = 0;
  return int16_t(aDir == 1 ? (v < 32000 ? v + 1 : v) : (v > -32000 ? v - 1 : v));
}

void cObjProps::ObjAppear_Merge_Sel() {
  MixedLock = false;
  if (!MultiSel) return;
  std::vector<cFormCtrl *> sel = ObjProps_Targets();
  cFormCtrl *w = WorkObj;
  for (size_t i = 1; i < sel.size(); ++i) {
    cFormCtrl *c = sel[i];
    Objprops_Mix(&w->BorderColor, c->BorderColor, FormEdit_NilLong);
    Objprops_Mix(&w->BorderPat, c->BorderPat, NilShort);
    Objprops_Mix(&w->BorderSize, c->BorderSize, NilShort);
    Objprops_Mix(&w->FillColor, c->FillColor, FormEdit_NilLong);
    Objprops_Mix(&w->FillPat, c->FillPat, NilShort);
    if (c->Locked != w->Locked) MixedLock = true;
    Objprops_Mix(&w->ShadowColor, c->ShadowColor, FormEdit_NilLong);
    Objprops_Mix(&w->ShadowPat, c->ShadowPat, NilShort);
    Objprops_Mix(&w->ShadowX, c->ShadowX, NilShort);
    Objprops_Mix(&w->ShadowY, c->ShadowY, NilShort);
    Objprops_Mix(&w->Show, c->Show, NilShort);
  }
}

cObjProps::AppearVals cObjProps::ObjProps_Appear_Of(const cFormCtrl *c, bool aMixedLock) {
  return AppearVals{c->BorderColor, c->FillColor, c->ShadowColor, c->BorderPat, c->BorderSize, c->FillPat,
                    c->ShadowPat,   c->ShadowX,   c->ShadowY,     c->Show,      c->Locked,     aMixedLock};
}

void cObjProps::ObjProps_Set_Appear(cFormCtrl *c, const AppearVals &v) {
  c->BorderColor = v.BorderColor, c->FillColor = v.FillColor, c->ShadowColor = v.ShadowColor;
  c->BorderPat = v.BorderPat, c->BorderSize = v.BorderSize, c->FillPat = v.FillPat;
  c->ShadowPat = v.ShadowPat, c->ShadowX = v.ShadowX, c->ShadowY = v.ShadowY, c->Show = v.Show;
  c->Locked = v.Locked;
}

namespace {

// A value the page changed from the one it opened with, and not mixed.
template <class T> void Put(T *aField, T aNow, T aBase, T aMixed) {
  if (aNow != aMixed && aNow != aBase) *aField = aNow;
}

}  // namespace

void cObjProps::ObjAppear_Apply(cFormCtrl *aObj) const {
  const cFormCtrl *w = WorkObj;
  const AppearVals &b = AppearBase;
  Put(&aObj->BorderColor, w->BorderColor, b.BorderColor, FormEdit_NilLong);
  Put(&aObj->BorderPat, w->BorderPat, b.BorderPat, NilShort);
  Put(&aObj->BorderSize, w->BorderSize, b.BorderSize, NilShort);
  Put(&aObj->FillColor, w->FillColor, b.FillColor, FormEdit_NilLong);
  Put(&aObj->FillPat, w->FillPat, b.FillPat, NilShort);
  if (!MixedLock && (b.MixedLock || w->Locked != b.Locked)) aObj->Locked = w->Locked;
  Put(&aObj->ShadowColor, w->ShadowColor, b.ShadowColor, FormEdit_NilLong);
  Put(&aObj->ShadowPat, w->ShadowPat, b.ShadowPat, NilShort);
  Put(&aObj->ShadowX, w->ShadowX, b.ShadowX, NilShort);
  Put(&aObj->ShadowY, w->ShadowY, b.ShadowY, NilShort);
  Put(&aObj->Show, w->Show, b.Show, NilShort);
}

bool cObjProps::ObjAppear_Fill_Enabled() const { return !(OneKind && OrigKind == Ctrl_Line); }

// ---- Styles ---------------------------------------------------------------------------------

int16_t cObjProps::ObjProps_Get_BoxStyle(cFormCtrl *aObj) {
  if (auto *d = dynamic_cast<DBTextCtrl *>(aObj)) return d->BoxStyle;
  if (auto *s = dynamic_cast<cStaticTextCtrl *>(aObj)) return s->BoxStyle;
  if (auto *p = dynamic_cast<cImageCtrl *>(aObj)) return p->BoxStyle;
  if (auto *t = dynamic_cast<cTableCtrl *>(aObj)) return t->BoxStyle;
  return NilShort;
}

void cObjProps::ObjProps_Set_BoxStyle(cFormCtrl *aObj, int16_t aStyle) {
  if (auto *d = dynamic_cast<DBTextCtrl *>(aObj)) d->BoxStyle = aStyle;
  else if (auto *s = dynamic_cast<cStaticTextCtrl *>(aObj)) s->BoxStyle = aStyle;
  else if (auto *p = dynamic_cast<cImageCtrl *>(aObj)) p->BoxStyle = aStyle;
  else if (auto *t = dynamic_cast<cTableCtrl *>(aObj)) t->BoxStyle = aStyle;
}

void cObjProps::ObjStyle_Apply(cFormCtrl *aObj) const {
  if (OrigKind == Ctrl_Table) {
    TableStyle_Apply(aObj);
    return;
  }
  const int16_t s = ObjProps_Get_BoxStyle(WorkObj);
  if (s != NilShort) ObjProps_Set_BoxStyle(aObj, s);
}

// ---- Text Attributes ------------------------------------------------------------------------

void cObjProps::ObjText_Setup() {
  cFormCtrl *orig = ObjProps_Orig();
  if (!orig) return;
  orig->Ctrl_Get_TInfo(&TextStyle, false);
  if (MultiSel) {
    std::vector<cFormCtrl *> sel = ObjProps_Targets();
    for (size_t i = 1; i < sel.size(); ++i) {
      TInfo other;
      sel[i]->Ctrl_Get_TInfo(&other, false);
      ObjProps_Merge_Mixed_TInfo(&TextStyle, other);
    }
  }
  WorkObj->Ctrl_Set_TInfo(TextStyle, false);
}

// The page's style goes in as a change: keep values leave the object's
// fields, a font goes back to the form's font map, counted.
void cObjProps::ObjText_Apply(cFormCtrl *aObj, const TInfo &aStyle) const { aObj->Ctrl_Set_TInfo(aStyle, true); }

TInfo cObjProps::ObjText_Change(const TInfo &aPage) const {
  TInfo t = aPage;
  const TInfo &b = TextStyle;
  if (t.TFont == b.TFont) t.TFont = TIKeep_Font;
  if (t.TSize == b.TSize) t.TSize = TIKeep_Size;
  if (t.TStyle == b.TStyle) t.TStyle = TIKeep_Style;
  if (t.TVAlign == b.TVAlign) t.TVAlign = TIKeep_VAlign;
  if (t.TAlignment == b.TAlignment) t.TAlignment = TIKeep_Align;
  if (t.TLeading == b.TLeading) t.TLeading = TIKeep_Leading;
  if (t.TColor == b.TColor) t.TColor = TIKeep_Color;
  return t;
}
