// The form view's portable rules (formentry.h): rectangles, scroll amounts,
// the entry target and its start, commit and redraws, and Print Form's
// line limits and ranges.
#include "formentry.h"

#include <algorithm>

#include "calckeytbl.h"
#include "formctrl.h"
#include "obj.h"
#include "qorform.h"
#include "rectpt.h"
#include "tablectrl.h"
#include "te.h"

// ---- layout and scrolling ----------------------------------------------------------
Rect FormView_Content_Rect(const Rect &aWndContent, int16_t aHBarHeight, int16_t aVBarWidth) {
  Rect r = aWndContent;
  r.left -= 1;
  r.top -= 1;
  r.right -= std::max<int16_t>(aHBarHeight, FormView_Min_Bar) - 2;
  r.bottom -= std::max<int16_t>(aVBarWidth, FormView_Min_Bar) - 2;
  return r;
}

Rect FormView_Visible_Rect(const Rect &aContent) {
  Rect r = aContent;
  Rect_Inset(&r, 1, 1);
  return r;
}

Rect FormView_Form_Frame(const Rect &aFormRect, const Rect &aVisible, int16_t aXScroll, int16_t aYScroll) {
  Rect r = aFormRect;
  Rect_Move_To(&r, aVisible.left, aVisible.top);
  Rect_Offset(&r, aXScroll, aYScroll);
  return r;
}

int32_t FormView_Clamp_Scroll(int32_t aOffset, int32_t aViewSize, int32_t aContentSize) {
  int32_t hidden = std::max<int32_t>(aContentSize - aViewSize, 0);
  return std::clamp<int32_t>(aOffset, -hidden, 0);
}

int32_t FormView_Into_View_Delta(int32_t aLo, int32_t aHi, int32_t aCLo, int32_t aCHi) {
  if (aLo < aCLo) return aLo - aCLo - FormView_Into_View_Margin;
  if (aHi > aCHi) return aHi - aCHi + FormView_Into_View_Margin;
  return 0;
}

int32_t FormView_Wheel_Delta(int16_t aCode) {
  if (aCode == 1) return -FormView_Arrow_Step;
  if (aCode == 3) return FormView_Arrow_Step;
  return 0;
}

int16_t Form_Entry_Kind(int16_t aDTyp) {
  switch (aDTyp) {
    case DTyp_Double:
    case DTyp_Long:
    case DTyp_Short:
    case DTyp_UShort: return 1;
    case DTyp_Date: return 5;
    case DTyp_Time: return 6;
    default: return 0;
  }
}

// ---- the entry target ----------------------------------------------------------------
cFormEntry::cFormEntry() { TargetTbl = VLT_New(new cVLT, FormEditTarget_Size); }

cFormEntry::~cFormEntry() { Disp_Obj(TargetTbl); }

void cFormEntry::FormEntry_Set(int16_t aMode, int32_t aPos, int32_t aRow, int32_t aCol) {
  EditMode = aMode;
  TargetTbl->VLT_Set_NumLines(0);
  if (aMode == FormEdit_None) return;
  FormEditTarget t{aPos, aRow, aCol};
  TargetTbl->VLT_Insert_Line(1, &t);
}

bool cFormEntry::FormEntry_Get(FormEditTarget *aOut) const {
  if (EditMode == FormEdit_None || TargetTbl->mNumLines != 1) return false;
  return TargetTbl->VLT_Get_Line(1, aOut);
}

bool cFormEntry::FormEntry_Is(int16_t aMode, int32_t aPos, int32_t aRow, int32_t aCol) const {
  FormEditTarget t;
  return EditMode == aMode && FormEntry_Get(&t) && t.Pos == aPos && t.Row == aRow && t.Col == aCol;
}

namespace {

void Drop_Editor(cTE **aTE) {
  if (*aTE) Disp_Obj(*aTE);
  *aTE = nullptr;
}

DBTextCtrl *Data_At(cQorForm *aForm, int32_t aPos) {
  cFormCtrl *c = aForm->QorForm_Get_Ctrl_At_Pos(aPos);
  return c && c->Ctrl_Get_Kind() == Ctrl_DBText ? static_cast<DBTextCtrl *>(c) : nullptr;
}

cTableCtrl *Table_At(cQorForm *aForm, int32_t aPos) {
  cFormCtrl *c = aForm->QorForm_Get_Ctrl_At_Pos(aPos);
  return c && c->Ctrl_Get_Kind() == Ctrl_Table ? static_cast<cTableCtrl *>(c) : nullptr;
}

// The editor made for a new target; without one the target is cleared.
bool Keep_Editor(cFormEntry *aEntry, cTE **aTE, cTE *aMade) {
  *aTE = aMade;
  if (!aMade) aEntry->FormEntry_Clear();
  return aMade != nullptr;
}

}  // namespace

bool FormEntry_Edit_Data(cFormEntry *aEntry, cQorForm *aForm, cTE **aTE, int32_t aPos, int16_t aSelStart,
                         int16_t aSelEnd, cObj *aWnd) {
  DBTextCtrl *d = Data_At(aForm, aPos);
  if (!d || !d->DBTextCtrl_Allows_Entry()) return false;
  Drop_Editor(aTE);
  aEntry->FormEntry_Set(FormEdit_Data, aPos, 0, 0);
  return Keep_Editor(aEntry, aTE, d->Ctrl_New_Editor(aSelStart, aSelEnd, aWnd));
}

bool FormEntry_Edit_Cell(cFormEntry *aEntry, cQorForm *aForm, cTE **aTE, int32_t aPos, int32_t aCol, int32_t aRow,
                         int16_t aSelStart, int16_t aSelEnd, cObj *aWnd) {
  cTableCtrl *t = Table_At(aForm, aPos);
  if (!t || !t->Editable) return false;
  Drop_Editor(aTE);
  aEntry->FormEntry_Set(FormEdit_Cell, aPos, aRow, aCol);
  return Keep_Editor(aEntry, aTE, t->TableCtrl_New_Cell_Editor(aCol, aRow, aSelStart, aSelEnd, aWnd));
}

bool FormEntry_Select_Obj(cFormEntry *aEntry, cQorForm *aForm, cTE **aTE, int32_t aPos, int32_t aCol, int32_t aRow) {
  bool data = Data_At(aForm, aPos) != nullptr;
  if (!data && !Table_At(aForm, aPos)) return false;
  Drop_Editor(aTE);
  if (data)
    aEntry->FormEntry_Set(FormEdit_Obj, aPos, 0, 0);
  else
    aEntry->FormEntry_Set(FormEdit_Obj, aPos, aRow, aCol);
  return true;
}

Rect FormEntry_Target_Rect(const cFormEntry &aEntry, cQorForm *aForm) {
  FormEditTarget t;
  if (!aEntry.FormEntry_Get(&t)) return Rect{0, 0, 0, 0};
  if (DBTextCtrl *d = Data_At(aForm, t.Pos)) return d->Frame;
  if (cTableCtrl *tb = Table_At(aForm, t.Pos)) return tb->TableCtrl_Get_Cell_Rect(t.Col, t.Row);
  return Rect{0, 0, 0, 0};
}

int16_t FormEntry_Commit(const cFormEntry &aEntry, cQorForm *aForm, cTE *aTE, FormFldChangedProc aChanged,
                         void *aArg) {
  FormEditTarget t{0, 0, 0};
  bool has = aEntry.FormEntry_Get(&t);
  DBTextCtrl *d = has ? Data_At(aForm, t.Pos) : nullptr;
  cTableCtrl *tb = has ? Table_At(aForm, t.Pos) : nullptr;
  if (aEntry.EditMode == FormEdit_Obj) {
    if (!d && !tb) return FormCommit_Refused;
    if (d) aChanged(d->FileID, d->FldID, 1, aArg);
    else aChanged(tb->FileID, tb->TableCtrl_Get_Col_FldID(t.Col), t.Row, aArg);
    return FormCommit_Passed;
  }
  bool text = aEntry.EditMode == FormEdit_Data || aEntry.EditMode == FormEdit_Cell;
  if (text && aTE && aTE->mChanged && (d || tb)) {
    cStr s;
    aTE->TE_Get_Text(&s);
    if (d) {
      if (!d->Ctrl_Set_Value_Text(&s)) return FormCommit_Invalid;
      aChanged(d->FileID, d->FldID, 1, aArg);
    } else {
      if (!tb->TableCtrl_Set_Cell_Text(t.Col, t.Row, &s)) return FormCommit_Invalid;
      aChanged(tb->FileID, tb->TableCtrl_Get_Col_FldID(t.Col), t.Row, aArg);
    }
  }
  if (aTE) aTE->mChanged = 0;
  return FormCommit_Passed;
}

namespace {

void Tell_Objects(cQorForm *aForm, FldPair aShown, FldPair aChanged, int32_t aRow) {
  int32_t n = aForm->QorForm_Get_NumCtrls();
  for (int32_t pos = 1; pos <= n; ++pos) {
    cFormCtrl *c = aForm->QorForm_Get_Ctrl_At_Pos(pos);
    if (!c) continue;
    if (DBTextCtrl *d = Data_At(aForm, pos)) {
      bool shows = (d->FileID == aShown.mFileID && d->FldID == aShown.mFldID) ||
                   (d->FileID == aChanged.mFileID && d->FldID == aChanged.mFldID);
      if (shows) Form_Inval_Rect(d->Ctrl_Get_Inval_Rect());
    } else if (cTableCtrl *t = Table_At(aForm, pos)) {
      t->TableCtrl_Fld_Changed(aShown.mFileID, aShown.mFldID, aRow);
    }
  }
}

}  // namespace

void Form_Fld_Changed(cQorForm *aForm, uint16_t aFileID, uint16_t aFldID, int32_t aRow, cVLT *aUpdtTbl) {
  FldPair changed{aFileID, aFldID};
  if (aUpdtTbl && aUpdtTbl->mSizeLine >= static_cast<int16_t>(sizeof(FldPair))) {
    for (int32_t i = 1; i <= aUpdtTbl->mNumLines; ++i) {
      FldPair p;
      if (aUpdtTbl->VLT_Get_Line_Bytes(i, 0, &p, sizeof p)) Tell_Objects(aForm, p, changed, aRow);
    }
  }
  Tell_Objects(aForm, changed, changed, aRow);
}

// ---- Print Form ---------------------------------------------------------------------------
int32_t PrintForm_Clamp_Start(int32_t aValue, int32_t aToLine, int32_t aNumRecs) {
  if (aNumRecs < 1) return 0;
  return std::clamp<int32_t>(aValue, 1, std::max<int32_t>(aToLine, 1));
}

int32_t PrintForm_Clamp_End(int32_t aValue, int32_t aFromLine, int32_t aNumRecs) {
  if (aNumRecs < 1) return 0;
  return std::clamp<int32_t>(aValue, std::min(aFromLine, aNumRecs), aNumRecs);
}

int32_t PrintForm_Run_Range(int32_t aFirst, int32_t aLast, int32_t aNumRecs, bool aDialog, PrintFormRecProc aProc,
                            void *aArg) {
  if (aNumRecs < 1 || aFirst > aLast || aLast > aNumRecs || aFirst < 0) return 0;
  int32_t printed = 0;
  for (int32_t line = aFirst; line <= aLast; ++line) {
    bool ok = aProc(line, aDialog && line == aFirst, aArg);
    if (!ok) break;
    ++printed;
  }
  return printed;
}
