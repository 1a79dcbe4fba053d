#include "flddefcpan.h"

#include <windows.h>

#include <algorithm>

#include "alertpanel.h"
#include "appllinks.h"
#include "applog.h"
#include "calcfld.h"
#include "calcsetuppnl.h"
#include "db.h"
#include "fldstup.h"
#include "fldstuppnl.h"
#include "imdb.h"
#include "msgbox.h"
#include "msgloop.h"
#include "tbxinput.h"
#include "uwnd.h"

namespace {
constexpr int16_t kMsgKind = 6;

std::string FlddefcpanWin_Ansi(const cStr &aText) {
  char buf[256];
  aText.Str_To_ANSI(buf, sizeof buf);
  return buf;
}

bool FlddefcpanWin_Tip(void *, int16_t aTipID) {
  bool on = Alert_Show_Res(aTipID);
  int32_t n[2] = {aTipID, on};
  AppLog_Line_Nums("tip ", 2, n);
  return on;
}

bool FlddefcpanWin_Ask(void *, int16_t aList, int16_t aItem, const cStr *aName) {
  bool yes = Msg_Show_Res_Subst(kMsgKind, aList, aItem, aName, MsgButt_OKCancel, MsgIcon_Exclamation);
  int32_t n[3] = {aList, aItem, yes};
  AppLog_Line_Nums("asked ", 3, n);
  return yes;
}

void FlddefcpanWin_Tell(void *, int16_t aList, int16_t aItem, const cStr *aName) {
  int32_t n[2] = {aList, aItem};
  AppLog_Line_Nums("told ", 2, n);
  Msg_Show_Res_Subst(kMsgKind, aList, aItem, aName, MsgButt_OK, MsgIcon_Information);
}

// The help topic of the formula language's functions.
constexpr int32_t kFunctRefTopic = 65;

// Formula editing lists the fields of the field's own file, subfields
// expanded, as the document's field tables do; its Function Reference is
// the program's help.
class cFldCalcSetup : public cCalcSetupPnl {
 public:
  cVLT *CalcSetup_Get_FldTbl() override {
    IMFldTblOpts opts;
    return mFld && mFld->mFile ? IMDB_Build_FldTbl_Expanded(mDB, nullptr, mFld->mFile->mFileID, opts) : nullptr;
  }
  void CalcSetup_Show_FunctRef() override { Help_Show_Topic(kFunctRefTopic); }
};
}  // namespace

void FldDef_Install_UI(void (*aRefresh)(void *aCtx, cDB *aDB)) {
  FldStupUIHooks h{};
  h.mRefresh = aRefresh;
  h.mTip = FlddefcpanWin_Tip;
  h.mAsk = FlddefcpanWin_Ask;
  h.mTell = FlddefcpanWin_Tell;
  FldStup_Install_UI(&h);
}

// ---- the panel -------------------------------------------------------------------------

void cFldDefCPan::FldDefCPan_Setup(cFldDefTabl *aTabl, cDB *aDB, uint16_t aFileID, int16_t aRights) {
  mOwnDef.FldTbl_Setup(aDB, aFileID, aRights);
  FldDefCPan_Attach(aTabl, &mOwnDef);
}

void cFldDefCPan::FldDefCPan_Attach(cFldDefTabl *aTabl, cFldDef *aModel) {
  mModel = aModel ? aModel : &mOwnDef;
  mTabl = aTabl;
  if (aTabl) aTabl->mPanel = this;
  for (int16_t c = 1; c <= FldDef_Num_Cells; ++c)
    CPan_Enable_PUMatrix_Cells(1, c, c, FldDef_Cell_Enabled(c, Def().mSubFlds));
}

void cFldDefCPan::Util_Will_Show() {
  cCPan::Util_Will_Show();
  FldDefCPan_Show();
}

void cFldDefCPan::FldDefCPan_Show() {
  cFld *fld = Def().FldDef_Sel_Fld();
  CPan_Set_EText(1, &Def().mName);
  CPan_Set_PUMatrix_Value(1, Def().mCell, 0, 0);
  bool sel = fld != nullptr;
  CPan_Enable_Items(CtlType_EText, 1, 1, 0, sel);
  CPan_Enable_Items(CtlType_Butt, FldDefButt_New, FldDefButt_New, 0, (Def().mRights & FldDefRight_New) != 0);
  CPan_Enable_Items(CtlType_Butt, FldDefButt_Delete, FldDefButt_Setup, 0, sel);
  CPan_Enable_Items(CtlType_Butt, FldDefButt_Clear, FldDefButt_Enter, 0, sel && Def().mEdited);
  CPan_Enable_Items(CtlType_PUMatrix, 1, 1, 0, Def().FldDef_Can_Retype(Def().mCurLine));
  bool calc = sel && Cell_To_FldType(Def().mCell) == FldType_Calculation;
  CPan_Show_Items(CtlType_Butt, FldDefButt_Calc, FldDefButt_Calc, 0, calc);
  CPan_Enable_Items(CtlType_Butt, FldDefButt_Calc, FldDefButt_Calc, 0, calc);
  if (mTabl) mTabl->FldDefTabl_Show();
}

bool cFldDefCPan::FldDefCPan_Enter(bool aAsk) {
  CPan_VDate_EText(1);
  cStr name;
  CPan_Get_EText(1, &name);
  if (Def().mEdited && Def().FldDef_Sel_Fld()) Def().mName.Str_Set(&name);
  bool ok = Def().FldDef_Enter_Changes(aAsk);
  int32_t n[2] = {ok, Def().mOutcome};
  AppLog_Line_Nums("entered ", 2, n);
  FldDefCPan_Show();
  return ok;
}

void cFldDefCPan::FldDefCPan_Select(int32_t aLine) {
  cStr name;
  CPan_Get_EText(1, &name);
  if (Def().mEdited && Def().FldDef_Sel_Fld()) Def().mName.Str_Set(&name);
  bool ok = Def().FldDef_Select(aLine);
  int32_t n[2] = {static_cast<int32_t>(aLine), ok};
  AppLog_Line_Nums("select ", 2, n);
  FldDefCPan_Show();
}

void cFldDefCPan::CPan_EText_Changed(int16_t aNum) {
  if (aNum != 1 || !Def().FldDef_Sel_Fld()) return;
  cStr name;
  CPan_Get_EText(1, &name);
  if (name.Str_Cmp(&Def().mName) == 0) return;
  Def().FldDef_Edit_Name(&name);
  CPan_Enable_Items(CtlType_Butt, FldDefButt_Clear, FldDefButt_Enter, 0, true);
}

// Escape stays with the panel (the window does not close on it); the
// arrow keys move the table's selection.
bool cFldDefCPan::Util_Do_KeyDown() {
  int16_t key = static_cast<int16_t>(wKeyCode);
  if (key == VK_ESCAPE) return true;
  if (key == VK_UP || key == VK_DOWN) {
    int32_t to = Def().mCurLine + (key == VK_UP ? -1 : 1);
    if (to >= 1 && to <= Def().FldDef_Num_Lines() && !Def().FldDef_Is_New_Line(to)) FldDefCPan_Select(to);
    return true;
  }
  return cCPan::Util_Do_KeyDown();
}

void cFldDefCPan::FldDefCPan_Calc() {
  if (!FldDefCPan_Enter(true)) return;
  cFld *fld = Def().FldDef_Sel_Fld();
  cCalculationFld *copy = FldDef_Copy_Calc(Def().mDB, fld);
  if (!copy) return;
  CalcEd_Run(new cFldCalcSetup, copy, Def().mDB);
  if (wModalResult == 1) FldDef_Replace_Calc(Def().mDB, fld, copy);
  else Disp_Obj(copy);
  int32_t n[1] = {wModalResult};
  AppLog_Line_Nums("calculation ", 1, n);
  Def().FldDef_Build_Lines();
  FldDefCPan_Show();
}

void cFldDefCPan::CPan_Edit(int16_t aItemType, int16_t aItemNum) {
  if (aItemType == CtlType_PUMatrix && aItemNum == 1) {
    int16_t cell = CPan_Get_PUMatrix_Value(1);
    cStr name;
    CPan_Get_EText(1, &name);
    Def().FldDef_Edit_Name(&name);
    bool ok = Def().FldDef_Choose_Cell(cell);
    int32_t n[2] = {cell, ok};
    AppLog_Line_Nums("type cell ", 2, n);
    FldDefCPan_Show();
    return;
  }
  if (aItemType != CtlType_Butt) return cCPan::CPan_Edit(aItemType, aItemNum);
  switch (aItemNum) {
    case FldDefButt_New: {
      FldDefCPan_Enter(true);
      bool ok = Def().FldTbl_New_Fld();
      int32_t n[2] = {ok, Def().mCurLine};
      AppLog_Line_Nums("new field ", 2, n);
      FldDefCPan_Show();
      if (ok) CPan_Focus_EText(1, 0, 32000);   // the whole name, for typing over
      break;
    }
    case FldDefButt_Delete: {
      bool ok = Def().FldTbl_Delete_Fld();
      int32_t n[1] = {ok};
      AppLog_Line_Nums("deleted ", 1, n);
      FldDefCPan_Show();
      break;
    }
    case FldDefButt_Setup:
      if (FldDefCPan_Enter(true)) FldStup_Show(Def().mDB, Def().FldDef_Sel_Fld(), false);
      break;
    case FldDefButt_Clear:
      Def().FldDef_Clear_Changes();
      FldDefCPan_Show();
      break;
    case FldDefButt_Enter: FldDefCPan_Enter(true); break;
    case FldDefButt_Calc: FldDefCPan_Calc(); break;
    default: break;
  }
}

// ---- the table ---------------------------------------------------------------------------

void cFldDefTabl::FldDefTabl_Show() {
  if (!mPanel) return;
  Tabl_Set_Lines(static_cast<uint16_t>(std::min<int32_t>(mPanel->Def().FldDef_Num_Lines(), 65535)));
  int32_t line = mPanel->Def().mCurLine;
  if (line >= 1) Tabl_Set_Cur_Cell(TablCell_Selected, 2, 1, static_cast<int16_t>(line), 0, 0);
  Tabl_Inval_Cells();
}

// Drawing marks the chosen line again, and the base takes the keys with
// it; while the name box has them they stay there, or what is typed right
// after New or on opening would go to the list instead of the name.
void cFldDefTabl::Util_Draw_Content() {
  cUtil *had = CurUtil;
  cTablPnl::Util_Draw_Content();
  if (mPanel && had == mPanel) CurUtil = had;
}

void cFldDefTabl::Tabl_Get_Cell_Data(int16_t aSector, int16_t, int16_t aLine, const char **aData, int32_t *aLen) {
  *aData = nullptr;
  *aLen = 0;
  if (!mPanel) return;
  cFldDef &def = mPanel->Def();
  cStr text;
  if (def.FldDef_Is_New_Line(aLine)) {
    if (aSector == 2 && !text.Str_Get_StrList_Item(6, FldDef_Tabl_ResID, 1)) text.Str_Set_CStr("<New Field>");
  } else if (cFld *fld = def.FldDef_Get_Fld(aLine)) {
    if (aSector == 2) {
      FldDefLine l = def.FldDef_Get_Line(aLine);
      if (l.mFileID != def.mFileID) text.Str_Set_CStr("    ");
      text.Str_Append(&fld->mName);
    } else if (aSector == 3) {
      FldDef_Type_Name(fld->mFldType, &text);
    }
  }
  mCell = text.Str_Is_Empty() ? " " : FlddefcpanWin_Ansi(text);
  *aData = mCell.c_str();
  *aLen = static_cast<int32_t>(mCell.size());
}

// Up and Down in the table choose the field they reach, as a click does:
// Delete, Setup and the name box then act on it.
bool cFldDefTabl::Tabl_Activate_Cell(int16_t aKind, int16_t aSector, int16_t aColumn, int16_t aLine) {
  if (!cTablPnl::Tabl_Activate_Cell(aKind, aSector, aColumn, aLine)) return false;
  if (mPanel && aLine != mPanel->Def().mCurLine) mPanel->FldDefCPan_Select(aLine);
  return true;
}

// A double click on a field opens its setup.
void cFldDefTabl::Tabl_Cell_Clicked(int16_t, int16_t, int16_t aLine) {
  if (!mPanel) return;
  if (aLine == mPanel->Def().mCurLine && Mouse_Click_Count() > 1) {
    mPanel->CPan_Edit(CtlType_Butt, FldDefButt_Setup);
    return;
  }
  mPanel->FldDefCPan_Select(aLine);
}

bool cFldDefTabl::Tabl_Move_Line(int16_t aTo, int16_t, int16_t, int16_t aFrom) {
  if (!mPanel) return false;
  bool ok = mPanel->Def().FldTbl_Move_Fld(aFrom, aTo);
  int32_t n[3] = {aFrom, aTo, ok};
  AppLog_Line_Nums("moved ", 3, n);
  mPanel->FldDefCPan_Show();
  return false;   // the lines are rebuilt from the file
}
