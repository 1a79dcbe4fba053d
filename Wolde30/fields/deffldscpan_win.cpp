#include "deffldscpan.h"

#include <windows.h>

#include <algorithm>
#include <vector>

#include "applog.h"
#include "ctrlpalmgr.h"
#include "db.h"
#include "flddefcpan.h"
#include "fldrptscpan.h"
#include "fldstup.h"
#include "imdb.h"
#include "uwnd.h"
#include "watch.h"
#include "wnd.h"

namespace {
std::vector<cDefFldsCPan *> gDeffldscpanWinOpen;

cDefFldsCPan *DeffldscpanWin_Holder_Of(cDB *aDB) {
  for (cDefFldsCPan *p : gDeffldscpanWinOpen)
    if (p->mDB == aDB) return p;
  return nullptr;
}

void DeffldscpanWin_Doc_Gone(void *, const void *aDB, uint32_t, int16_t) { DefFlds_Close(static_cast<cDB *>(const_cast<void *>(aDB))); }

int32_t Top_Line(cFldDefCPan *aDef, cDB *aDB, cFld *aFld) {
  uint16_t file = 0, fld = 0;
  if (!aFld || !aFld->mFile || !IMDB_Get_TopLevel_Fld(aDB, aFld->mFile->mFileID, aFld->mFldID, &file, &fld)) return 1;
  int32_t line = aDef->Def().FldDef_Find_Line(file, fld);
  return line ? line : 1;
}
}  // namespace

void cDefFldsCPan::Obj_Dispose() {
  Watch_Drop(this);
  gDeffldscpanWinOpen.erase(std::remove(gDeffldscpanWinOpen.begin(), gDeffldscpanWinOpen.end(), this), gDeffldscpanWinOpen.end());
  mDB = nullptr;
  // the palettes' field tab shows what the fields are now
  if (wCtrlPalMgr) wCtrlPalMgr->CtrlPalMgr_VDate_Controls(11, true);
  cCPan::Obj_Dispose();
}

// Done enters the pending edits and closes; a refusal keeps the window.
void cDefFldsCPan::CPan_Edit(int16_t aItemType, int16_t aItemNum) {
  if (aItemType != CtlType_Butt) return cCPan::CPan_Edit(aItemType, aItemNum);
  if ((aItemNum == DefFldsButt_Done || aItemNum == DefFldsButt_Reports) && mDef && !mDef->FldDefCPan_Enter(true)) return;
  if (aItemNum == DefFldsButt_Reports && mDef) {
    // a special field is shown by the first field of its subfile
    cFld *fld = mDef->Def().FldDef_Sel_Fld();
    if (fld && IMFld_Is_Special_Type(fld->mFldType))
      if (cFld *sub = FldStup_First_SubFld(mDB, fld)) fld = sub;
    if (fld && fld->mFile) FldRpts_Show(mDB, fld->mFile->mFileID, fld->mFldID);
    return;
  }
  if (aItemNum == DefFldsButt_Done || aItemNum == DefFldsButt_Cancel) {
    AppLog_Line("define fields done");
    if (mWnd && mWnd->mHWnd) PostMessageW(mWnd->mHWnd, WM_CLOSE, 0, 0);
  }
}

cUWnd *DefFlds_Show(cDB *aDB, cFld *aFld) {
  if (!aDB) return nullptr;
  if (cDefFldsCPan *p = DeffldscpanWin_Holder_Of(aDB); p && p->mWnd && p->mDef) {
    p->mDef->FldDefCPan_Select(Top_Line(p->mDef, aDB, aFld));
    BringWindowToTop(p->mWnd->mHWnd);
    return p->mWnd;
  }
  auto *main = new cDefFldsCPan;
  auto *def = new cFldDefCPan;
  auto *tabl = new cFldDefTabl;
  cUtil *utils[3] = {main, def, tabl};
  cUWnd *w = UWnd_Create_Res_Whole(new cUWnd, DefFlds_ResID, utils, 3);
  if (!w) return nullptr;
  main->mDB = aDB;
  main->mDef = def;
  Watch_Add(main, aDB, 0, DeffldscpanWin_Doc_Gone);
  main->CPan_Show_Items(CtlType_Butt, DefFldsButt_Cancel, DefFldsButt_Cancel, 0, false);
  main->CPan_Enable_Items(CtlType_Butt, DefFldsButt_Reports, DefFldsButt_Reports, 0, aDB->DB_Get_NumRpts() > 0);
  def->FldDefCPan_Setup(tabl, aDB, aDB->DB_Get_MainFileID(), FldDefRight_All);
  def->Def().FldDef_Select(Top_Line(def, aDB, aFld));
  w->mDisposeOnClose = 1;
  Wnd_Create(w);
  if (!w->mHWnd) {
    w->Obj_Dispose();
    return nullptr;
  }
  gDeffldscpanWinOpen.push_back(main);
  def->FldDefCPan_Show();
  // the selected field's name is ready for typing over, as after New
  if (def->Def().FldDef_Sel_Fld()) def->CPan_Focus_EText(1, 0, 32000);
  AppLog_Line("define fields open");
  if (cFld *sel = def->Def().FldDef_Sel_Fld()) {
    int32_t v[2] = {sel->mFile ? sel->mFile->mFileID : 0, sel->mFldID};
    AppLog_Line_Nums("define fields on ", 2, v);
  }
  return w;
}

cUWnd *DefFlds_Show_Calc(cDB *aDB, cFld *aFld) {
  if (!aDB || !aFld || aFld->mFldType != FldType_Calculation) return nullptr;
  cUWnd *w = DefFlds_Show(aDB, aFld);
  cDefFldsCPan *p = DeffldscpanWin_Holder_Of(aDB);
  // a subfield's line is its owner's: only the field itself is pressed for
  if (w && p && p->mDef && p->mDef->Def().FldDef_Sel_Fld() == aFld) p->mDef->FldDefCPan_Calc();
  return w;
}

void DefFlds_Show_Again(cDB *aDB) {
  cDefFldsCPan *p = aDB ? DeffldscpanWin_Holder_Of(aDB) : nullptr;
  if (!p || !p->mDef || !p->mDef->Def().mDB) return;
  p->mDef->Def().FldDef_Build_Lines();
  p->mDef->FldDefCPan_Show();
  int32_t n[1] = {p->mDef->Def().mCurLine};
  AppLog_Line_Nums("define fields shown again ", 1, n);
}

bool DefFlds_Is_Open(cDB *aDB) { return aDB && DeffldscpanWin_Holder_Of(aDB); }

void DefFlds_Close(cDB *aDB) {
  while (cDefFldsCPan *p = DeffldscpanWin_Holder_Of(aDB)) {
    cUWnd *w = p->mWnd;
    p->mDB = nullptr;
    if (p->mDef) p->mDef->Def().mDB = nullptr;
    AppLog_Line("define fields closed with its document");
    gDeffldscpanWinOpen.erase(std::remove(gDeffldscpanWinOpen.begin(), gDeffldscpanWinOpen.end(), p), gDeffldscpanWinOpen.end());
    if (w && w->mHWnd) Wnd_Close(w);
  }
}
