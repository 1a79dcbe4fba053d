// The Calculation Setup dialog (see the header).
#include "calcsetuppnl.h"

#include <windows.h>

#include "bug.h"
#include "calckeytbl.h"
#include "db.h"
#include "dlglists.h"
#include "msgbox.h"
#include "msgloop.h"
#include "pnldlg.h"
#include "tbxcalc.h"
#include "tbxinput.h"
#include "te.h"
#include "uwnd.h"
#include "wnd.h"

namespace {

constexpr int16_t kStrKind = 6;
enum : int16_t { kButtOK = 1, kButtCheck = 3, kButtFunctRef = 4 };
enum : int16_t { kKindFlds = 1, kKindOps = 2, kKindFuncts = 3 };

void (*gOpened)(cCalcSetupPnl *) = nullptr;

void Str_Item(int16_t aList, int16_t aItem, cStr *aOut) {
  if (!aOut->Str_Get_StrList_Item(kStrKind, aList, aItem)) aOut->Str_Clear();
}

}  // namespace

// ---- the dialog panel ------------------------------------------------------------------

void cCalcSetupPnl::Util_Will_Show() {
  if (mWnd) {
    cStr title;
    Str_Item(CalcSetup_Str_Title, 1, &title);
    if (!title.Str_Is_Empty()) mWnd->mTitle.Str_Set(&title);
  }
  cPnlCPan::Util_Will_Show();
}

void cCalcSetupPnl::CPan_Edit(int16_t aItemType, int16_t aItemNum) {
  if (aItemType == CtlType_Butt && aItemNum == kButtOK) mOKPressed = 1;
  if (aItemType == CtlType_Butt && aItemNum == kButtCheck) {
    wModalResult = 0;
    CalcSetup_Check(false);
    return;
  }
  if (aItemType == CtlType_Butt && aItemNum == kButtFunctRef) {
    wModalResult = 0;
    CalcSetup_Show_FunctRef();
    return;
  }
  cPnlCPan::CPan_Edit(aItemType, aItemNum);
}

void cCalcSetupPnl::CalcSetup_Show_FunctRef() { Bug_Str("Launch Function Reference"); }

void cCalcSetupPnl::CalcSetup_Init(cCalculationFld *aFld, cDB *aDB, cCalcEdCPan *aFormula, cCalcFldTabl *aFlds,
                                   cCalcOpTabl *aOps, cCalcFunctTabl *aFuncts) {
  mFld = aFld;
  mDB = aDB;
  mFormulaPan = aFormula;
  mFlds = aFlds;
  mOps = aOps;
  mFuncts = aFuncts;
  mResType = mResType2 = aFld ? aFld->Fld_Get_DTyp() : 0;
  mOKPressed = 0;
  if (mFormulaPan) mFormulaPan->CalcEdCPan_Init(this, aFld);
  if (mFlds) mFlds->CalcEdTabl_Init(aFld, aDB, kKindFlds, this);
  if (mOps) mOps->CalcEdTabl_Init(aFld, aDB, kKindOps, this);
  if (mFuncts) mFuncts->CalcEdTabl_Init(aFld, aDB, kKindFuncts, this);
}

bool cCalcSetupPnl::CalcSetup_Check(bool aClose) {
  if (!mFld || !mFld->mFormula || !mFormulaPan) {
    Bug_Str("Error no calc");
    return false;
  }
  cStr text;
  mFormulaPan->CalcEdCPan_Get_Text(&text);
  CalcCheck res;
  int16_t code = CalcSetup_Check_Text(mFld, &text, &res);
  if (code) Bug_Str_LongN("Error Found", 1, static_cast<int32_t>(code));
  int16_t type = static_cast<int16_t>(res.mType);
  if (!code && !CalcSetup_Is_Valid_Type(type)) code = CalcSetup_BadType;
  if (code) {
    if (res.mHasRange) mFormulaPan->CalcEdCPan_Select(res.mStart, res.mEnd);
    Alert_Str_Res(kStrKind, CalcSetup_Str_Msg, CalcSetup_Msg_Item(code));
    if (res.mHasRange) mFormulaPan->CalcEdCPan_Select(res.mStart, res.mEnd);
    return false;
  }
  // A new result type can break what uses the field: the user must agree.
  if (type != mResType && mResType != 0 && Ask_Str_Res(kStrKind, CalcSetup_Str_Msg, CalcSetup_Msg_TypeChange))
    return false;
  mResType = type;
  mFormulaPan->CalcEdCPan_Redraw_Type();
  if (!aClose) {
    Alert_Str_Res(kStrKind, CalcSetup_Str_Msg, CalcSetup_Msg_OK);
    return true;
  }
  if (mFld->CalcFld_Check_Formula(&text)) return false;   // checked above; kept for safety
  mFld->mStale = 0;
  wModalResult = 1;
  return true;
}

void cCalcSetupPnl::CalcSetup_Paste(const cStr *aText, bool aSelect, int32_t aStart, int32_t aLen) {
  if (mFormulaPan) mFormulaPan->CalcEdCPan_Insert(aText, aSelect, aStart, aLen);
}

void cCalcSetupPnl::CalcSetup_Set_Desc(const cStr *aText) {
  if (mFormulaPan) mFormulaPan->CalcEdCPan_Set_Desc(aText);
}

void cCalcSetupPnl::CalcSetup_Clear_Chosen(cCalcEdTabl *aKeep) {
  cCalcEdTabl *lists[3] = {mFlds, mOps, mFuncts};
  for (cCalcEdTabl *l : lists)
    if (l && l != aKeep) l->mChosen = {};
}

// ---- the formula panel -----------------------------------------------------------------

void cCalcEdCPan::CalcEdCPan_Init(cCalcSetupPnl *aSetup, cCalculationFld *aFld) {
  mSetup = aSetup;
  mFld = aFld;
  cStr text;
  if (aFld && aFld->mFormula) aFld->mFormula->Calc_Get_Formula(&text);
  CPan_Set_EText(1, &text);
  CPan_Set_PUMatrix_Value(1, 1, 8, 1);
  CPan_Enable_PUMatrix_Cells(1, 3, 3, false);
  mSelStart = 0;
  mSelEnd = text.mLen;
  CPan_Focus_EText(1, 0, text.mLen);
}

void cCalcEdCPan::Util_Leave() {
  if (mFocusEText == 1 && mTE) mTE->TE_Get_Sel(&mSelStart, &mSelEnd);
  cCPan::Util_Leave();
}

void cCalcEdCPan::CPan_Get_Item_Text(int16_t aType, int16_t aNum, cStr *aOut) {
  cCPan::CPan_Get_Item_Text(aType, aNum, aOut);
  if (aType != CtlType_SText) return;
  if (aNum == 3) {
    aOut->Str_Set(&mDesc);
  } else if (aNum == 4 && mSetup) {
    cStr type;
    int16_t item = CalcSetup_Result_Item(mSetup->mResType);
    if (item) Str_Item(CalcSetup_Str_Result, item, &type);
    if (type.Str_Is_Empty()) type.Str_Set_CStr("Undefined");
    aOut->Str_Append(&type);
  }
}

void cCalcEdCPan::CPan_Get_PUMatrix_Cell_Text(int16_t aNum, int16_t aCell, cStr *aOut) {
  aOut->Str_Clear();
  if (aNum != 1) return cCPan::CPan_Get_PUMatrix_Cell_Text(aNum, aCell, aOut);
  if (aCell <= 2) Str_Item(CalcSetup_Str_Arrange, aCell, aOut);
  else if (aCell == 3) aOut->Str_Set_CStr("-");
  else if (mFld && mFld->mFormula) mFld->mFormula->Calc_Get_CategName(static_cast<int16_t>(aCell - 3), aOut);
}

void cCalcEdCPan::CPan_Edit(int16_t aItemType, int16_t aItemNum) {
  const char *op = nullptr;
  int32_t caret = 0;
  if (aItemType == CtlType_PunchB && CalcSetup_Op_Button(aItemNum, &op, &caret)) {
    CPan_Set_PunchB_State(aItemNum, aItemNum, 0, false);
    cStr text(op);
    if (mSetup) mSetup->CalcSetup_Paste(&text, caret >= 0, caret, 0);
    else CalcEdCPan_Insert(&text, caret >= 0, caret, 0);
    return;
  }
  if (aItemType == CtlType_PUMatrix && aItemNum == 1 && mSetup && mSetup->mFuncts) {
    int16_t cell = CPan_Get_PUMatrix_Value(1);
    if (cell == 3) return;
    int16_t mode = static_cast<int16_t>(cell - 3);
    if (cell == 1) mode = CalcArrange_ByName;
    if (cell == 2) mode = CalcArrange_ByCateg;
    cCalcFunctTabl *f = mSetup->mFuncts;
    f->CalcFunctTabl_Arrange(mode);
    if (f->mNumLines > 0) {
      f->Tabl_Set_Cur_Cell(TablCell_Selected, 1, 1, 1, 0, 0);
      f->Tabl_Inval_Cells();
      f->CalcEdTabl_Choose_Line(1, 1, 1, true);
    }
    return;
  }
  cCPan::CPan_Edit(aItemType, aItemNum);
}

void cCalcEdCPan::CalcEdCPan_Get_Text(cStr *aOut) {
  CPan_Get_EText(1, aOut);
}

void cCalcEdCPan::CalcEdCPan_Insert(const cStr *aText, bool aSelect, int32_t aStart, int32_t aLen) {
  cStr text;
  CalcEdCPan_Get_Text(&text);
  int32_t from = mSelStart, to = mSelEnd;
  if (mFocusEText == 1 && mTE) mTE->TE_Get_Sel(&from, &to);
  if (from > to) std::swap(from, to);
  from = std::max<int32_t>(0, std::min(from, text.mLen));
  to = std::max<int32_t>(from, std::min(to, text.mLen));
  std::u16string chars;
  for (int32_t i = 0; i < from; ++i) chars += text.Str_Get_Char(i);
  for (int32_t i = 0; i < aText->mLen; ++i) chars += aText->Str_Get_Char(i);
  for (int32_t i = to; i < text.mLen; ++i) chars += text.Str_Get_Char(i);
  cStr result;
  result.Str_Set_WChars(reinterpret_cast<const UniChar *>(chars.data()), static_cast<int32_t>(chars.size()));
  CPan_Set_EText(1, &result);
  int32_t s = aSelect ? from + aStart : from + aText->mLen;
  int32_t e = aSelect ? s + aLen : s;
  CalcEdCPan_Select(s, e);
}

void cCalcEdCPan::CalcEdCPan_Select(int32_t aStart, int32_t aEnd) {
  mSelStart = aStart;
  mSelEnd = aEnd;
  CPan_Focus_EText(1, aStart, aEnd);
  if (mTE) mTE->TE_Set_Sel(aStart, aEnd);
}

void cCalcEdCPan::CalcEdCPan_Set_Desc(const cStr *aText) {
  mDesc.Str_Set(aText);
  if (mShown) CPan_Draw_Item_Range(CtlType_SText, 3, 3, 0);
}

void cCalcEdCPan::CalcEdCPan_Redraw_Type() {
  if (mShown) CPan_Draw_Item_Range(CtlType_SText, 4, 4, 0);
}

// ---- the lists -------------------------------------------------------------------------

void cCalcEdTabl::CalcEdTabl_Init(cCalculationFld *aFld, cDB *aDB, int16_t aKind, cCalcSetupPnl *aSetup) {
  mFld = aFld;
  mDB = aDB;
  mKind = aKind;
  mSetup = aSetup;
  mChosen = {};
}

void cCalcEdTabl::Tabl_Get_Cell_Data(int16_t, int16_t, int16_t aLine, const char **aData, int32_t *aLen) {
  *aData = nullptr;
  *aLen = 0;
  if (aLine < 1 || aLine > mNumLines) return;
  cStr text;
  CalcEdTabl_Get_Line_Text(aLine, &text);
  char buf[512];
  text.Str_To_ANSI(buf, sizeof buf);
  mCell = buf;
  if (mCell.empty()) mCell = " ";
  *aData = mCell.c_str();
  *aLen = static_cast<int32_t>(mCell.size());
}

bool cCalcEdTabl::CalcEdTabl_Get_Paste(int16_t aLine, cStr *aText, bool *aSelect, int32_t *aStart, int32_t *aLen) {
  CalcEdTabl_Get_Line_Text(aLine, aText);
  *aSelect = false;
  *aStart = *aLen = 0;
  return true;
}

void cCalcEdTabl::CalcEdTabl_Get_Desc(int16_t aLine, cStr *aText) { CalcEdTabl_Get_Line_Text(aLine, aText); }

void cCalcEdTabl::Tabl_Cell_Clicked(int16_t aSector, int16_t aColumn, int16_t aLine) {
  CalcEdTabl_Choose_Line(aSector, aLine, aColumn, true);
}

bool cCalcEdTabl::Tabl_Activate_Cell(int16_t aKind, int16_t aSector, int16_t aColumn, int16_t aLine) {
  if (!cTablPnl::Tabl_Activate_Cell(aKind, aSector, aColumn, aLine)) return false;
  CalcEdTabl_Choose_Line(aSector, aLine, aColumn, false);
  return true;
}

void cCalcEdTabl::CalcEdTabl_Choose_Line(int16_t aSector, int16_t aLine, int16_t aColumn, bool aClick) {
  if (!mSetup || aLine < 1 || aLine > mNumLines) return;
  bool same = mChosen.mLine == aLine && mChosen.mSector == aSector && mChosen.mColumn == aColumn;
  if (same && (!aClick || Mouse_Click_Count() > 1)) {
    cStr text;
    bool select = false;
    int32_t start = 0, len = 0;
    if (CalcEdTabl_Get_Paste(aLine, &text, &select, &start, &len)) mSetup->CalcSetup_Paste(&text, select, start, len);
    mChosen = {};
    Click_Reset();
    return;
  }
  cStr desc;
  CalcEdTabl_Get_Desc(aLine, &desc);
  mSetup->CalcSetup_Set_Desc(&desc);
  mChosen = {TablCell_Selected, aSector, aColumn, aLine};
  mSetup->CalcSetup_Clear_Chosen(this);
}

// Fields: the names of the fields the dialog lists.
void cCalcFldTabl::Obj_Dispose() {
  Disp_Obj(mFldTbl);
  Disp_Obj(mDeps);
  mFldTbl = mDeps = nullptr;
  cCalcEdTabl::Obj_Dispose();
}

void cCalcFldTabl::CalcEdTabl_Init(cCalculationFld *aFld, cDB *aDB, int16_t aKind, cCalcSetupPnl *aSetup) {
  cCalcEdTabl::CalcEdTabl_Init(aFld, aDB, aKind, aSetup);
  Disp_Obj(mFldTbl);
  Disp_Obj(mDeps);
  mFldTbl = aSetup ? aSetup->CalcSetup_Get_FldTbl() : nullptr;
  if (!mFldTbl) mFldTbl = FldPair_New_List();
  mDeps = CalcSetup_New_Dependents(aFld);
  Tabl_Set_Lines(static_cast<uint16_t>(mFldTbl ? std::min<int32_t>(mFldTbl->mNumLines, 65535) : 0));
}

bool cCalcFldTabl::CalcFldTabl_Is_Unavail(int16_t aLine) {
  FldPair p = FldPair_At(mFldTbl, aLine);
  return CalcSetup_Is_Unavail(mFld, mDeps, p.mFileID, p.mFldID);
}

void cCalcFldTabl::CalcEdTabl_Get_Line_Text(int16_t aLine, cStr *aText) {
  aText->Str_Clear();
  FldPair p = FldPair_At(mFldTbl, aLine);
  cFld *f = mDB ? mDB->DB_Get_Fld(p.mFileID, p.mFldID) : nullptr;
  if (f) f->Fld_Get_Name(aText);
}

void cCalcFldTabl::Tabl_Get_Cell_TEInfo(int16_t aSector, int16_t aColumn, int16_t aLine, TEInfo *aOut) {
  cCalcEdTabl::Tabl_Get_Cell_TEInfo(aSector, aColumn, aLine, aOut);
  if (CalcFldTabl_Is_Unavail(aLine)) aOut->mTInfo.TStyle = static_cast<int8_t>(aOut->mTInfo.TStyle | 2);
}

bool cCalcFldTabl::CalcEdTabl_Get_Paste(int16_t aLine, cStr *aText, bool *aSelect, int32_t *aStart, int32_t *aLen) {
  *aSelect = false;
  *aStart = *aLen = 0;
  aText->Str_Clear();
  if (CalcFldTabl_Is_Unavail(aLine)) return false;
  cStr name;
  CalcEdTabl_Get_Line_Text(aLine, &name);
  aText->Str_Set(&name)->Str_Bracket();
  return true;
}

void cCalcFldTabl::CalcEdTabl_Get_Desc(int16_t aLine, cStr *aText) {
  if (CalcFldTabl_Is_Unavail(aLine)) return Str_Item(CalcSetup_Str_Fld, 1, aText);
  cStr name, part;
  CalcEdTabl_Get_Line_Text(aLine, &name);
  aText->Str_Set(&name)->Str_Bracket();
  Str_Item(CalcSetup_Str_Fld, 2, &part);
  aText->Str_Append(&part);
  FldPair p = FldPair_At(mFldTbl, aLine);
  cFld *f = mDB ? mDB->DB_Get_Fld(p.mFileID, p.mFldID) : nullptr;
  Str_Item(CalcSetup_Str_Fld, CalcSetup_Type_Item(f ? f->Fld_Get_DTyp() : 0), &part);
  aText->Str_Append(&part);
}

// Operators: the 13 of list CalcSetup_Str_Op with their explanations.
void cCalcOpTabl::CalcEdTabl_Init(cCalculationFld *aFld, cDB *aDB, int16_t aKind, cCalcSetupPnl *aSetup) {
  cCalcEdTabl::CalcEdTabl_Init(aFld, aDB, aKind, aSetup);
  Tabl_Set_Lines(CalcSetup_NumOps);
}

void cCalcOpTabl::CalcEdTabl_Get_Line_Text(int16_t aLine, cStr *aText) { Str_Item(CalcSetup_Str_Op, aLine, aText); }

bool cCalcOpTabl::CalcEdTabl_Get_Paste(int16_t aLine, cStr *aText, bool *aSelect, int32_t *aStart, int32_t *aLen) {
  cStr op;
  CalcEdTabl_Get_Line_Text(aLine, &op);
  aText->Str_Set_CStr(" ")->Str_Append(&op)->Str_Append_CStr(" ");
  *aSelect = false;
  *aStart = *aLen = 0;
  return true;
}

void cCalcOpTabl::CalcEdTabl_Get_Desc(int16_t aLine, cStr *aText) { Str_Item(CalcSetup_Str_OpDesc, aLine, aText); }

// Functions: the formula's function table by name, by category or one category.
void cCalcFunctTabl::Obj_Dispose() {
  if (mShown != mAll) Disp_Obj(mShown);
  Disp_Obj(mAll);
  mShown = mAll = nullptr;
  cCalcEdTabl::Obj_Dispose();
}

void cCalcFunctTabl::CalcEdTabl_Init(cCalculationFld *aFld, cDB *aDB, int16_t aKind, cCalcSetupPnl *aSetup) {
  cCalcEdTabl::CalcEdTabl_Init(aFld, aDB, aKind, aSetup);
  if (mShown != mAll) Disp_Obj(mShown);
  Disp_Obj(mAll);
  mAll = Calc_New_FunctTbl();
  if (mAll && aFld && aFld->mFormula) aFld->mFormula->Calc_Register_Functs(mAll);
  if (mAll) Calc_FunctTbl_Sort(mAll);
  mShown = mAll;
  mArrange = CalcArrange_ByName;
  Tabl_Set_Lines(static_cast<uint16_t>(mShown ? std::min<int32_t>(mShown->mNumLines, 65535) : 0));
}

void cCalcFunctTabl::CalcFunctTabl_Arrange(int16_t aMode) {
  if (!mAll) return;
  if (mShown != mAll) Disp_Obj(mShown);
  mShown = mAll;
  Calc_FunctTbl_Sort(mAll);
  if (aMode == CalcArrange_ByCateg) Calc_FunctTbl_Group(mAll);
  else if (aMode > 0) mShown = CalcFunctTabl_New_Categ(static_cast<uint16_t>(aMode));
  if (!mShown) mShown = mAll;
  mArrange = aMode;
  mChosen = {};
  Tabl_Set_Cur_Cell(TablCell_None, 0, 0, 0, 0, 0);
  Tabl_Scroll_To_Top(false);
  Tabl_Set_Lines(static_cast<uint16_t>(std::min<int32_t>(mShown->mNumLines, 65535)));
  Tabl_Inval_Cells();
}

// A category keeps the order in which the formula registers its functions,
// which the full table, sorted by name, has lost.
cVLT *cCalcFunctTabl::CalcFunctTabl_New_Categ(uint16_t aCateg) {
  cVLT *all = Calc_New_FunctTbl();
  if (!all) return nullptr;
  if (mFld && mFld->mFormula) mFld->mFormula->Calc_Register_Functs(all);
  cVLT *one = Calc_FunctTbl_By_Categ(all, aCateg);
  Disp_Obj(all);
  return one;
}

bool cCalcFunctTabl::CalcFunctTabl_Is_Header(int16_t aLine) {
  CalcFunctEntry e;
  return mShown && Calc_Get_FunctLine(mShown, aLine, &e) && e.mCateg == 0;
}

void cCalcFunctTabl::CalcEdTabl_Get_Line_Text(int16_t aLine, cStr *aText) {
  aText->Str_Clear();
  if (!mShown) return;
  Calc_Get_FunctEntry(mShown, aLine, aText);
  bool header = CalcFunctTabl_Is_Header(aLine);
  if (header && mArrange != CalcArrange_ByCateg) Bug_Str("we have a problem!");
  if (!header && mArrange == CalcArrange_ByCateg) {
    cStr line;
    line.Str_Set_CStr("        ")->Str_Append(aText);
    aText->Str_Set(&line);
  }
}

void cCalcFunctTabl::Tabl_Get_Cell_TEInfo(int16_t aSector, int16_t aColumn, int16_t aLine, TEInfo *aOut) {
  cCalcEdTabl::Tabl_Get_Cell_TEInfo(aSector, aColumn, aLine, aOut);
  if (CalcFunctTabl_Is_Header(aLine)) aOut->mTInfo.TStyle = static_cast<int8_t>(aOut->mTInfo.TStyle | 1);
}

bool cCalcFunctTabl::CalcEdTabl_Get_Paste(int16_t aLine, cStr *aText, bool *aSelect, int32_t *aStart, int32_t *aLen) {
  *aSelect = false;
  *aStart = *aLen = 0;
  aText->Str_Clear();
  if (!mShown || CalcFunctTabl_Is_Header(aLine)) return false;
  if (!Calc_Get_FunctSel(mShown, aLine, aText, aSelect, aStart, aLen)) return false;
  // The function table counts the selection from just after the "(".
  if (*aSelect) *aStart += aText->Str_Find_Char('(') + 1;
  return true;
}

void cCalcFunctTabl::CalcEdTabl_Get_Desc(int16_t aLine, cStr *aText) {
  aText->Str_Clear();
  if (!mShown) return;
  if (CalcFunctTabl_Is_Header(aLine)) Calc_Get_FunctEntry(mShown, aLine, aText);
  else Calc_Get_FunctDesc(mShown, aLine, aText);
}

// ---- running the dialog ----------------------------------------------------------------

void CalcEd_Set_Opened(void (*aProc)(cCalcSetupPnl *)) { gOpened = aProc; }

void CalcEd_Run(cCalcSetupPnl *aSetup, cCalculationFld *aFld, cDB *aDB) {
  wModalResult = 0;
  if (!aSetup) return;
  Pnl_Init();
  auto *formula = new cCalcEdCPan;
  auto *flds = new cCalcFldTabl;
  auto *ops = new cCalcOpTabl;
  auto *functs = new cCalcFunctTabl;
  cUtil *utils[5] = {aSetup, formula, flds, ops, functs};
  cUWnd *w = UWnd_Create_Res(new cUWnd, CalcSetup_WndID, utils, 5);
  bool whole = w != nullptr;
  for (int16_t i = 0; i < 5; ++i)
    if (!w || w->UWnd_Get_Util(static_cast<int16_t>(i + 1)) != utils[i]) {
      Obj_Free_Storage(utils[i]);
      whole = false;
    }
  if (!whole) {
    if (w) w->Obj_Dispose();
    return;
  }
  UWnd_Load_Utils(w, false);
  w->mDisposeOnClose = 0;
  aSetup->CalcSetup_Init(aFld, aDB, formula, flds, ops, functs);
  cStr title;
  Str_Item(CalcSetup_Str_Title, 1, &title);
  if (!title.Str_Is_Empty()) w->mTitle.Str_Set(&title);
  Wnd_Create(w);
  if (!w->mHWnd) {
    w->Obj_Dispose();
    return;
  }
  formula->CPan_Focus_EText(1, 0, formula->mSelEnd);
  if (gOpened) gOpened(aSetup);
  Wnd_Run_Modal(w);
  int16_t result = aSetup->mOKPressed && wModalResult == 1 ? 1 : wModalResult;
  if (w->mHWnd) Wnd_Close(w);
  w->Obj_Dispose();
  wModalResult = result;
}
