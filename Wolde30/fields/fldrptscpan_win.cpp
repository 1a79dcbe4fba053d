#include "fldrptscpan.h"

#include <windows.h>

#include <algorithm>
#include <vector>

#include "applog.h"
#include "bug.h"
#include "db.h"
#include "imdb.h"
#include "uwnd.h"
#include "vlt.h"
#include "watch.h"
#include "wnd.h"

namespace {
std::vector<cFldRptsCPan *> gFldrptscpanWinOpen;

cFldRptsCPan *FldrptscpanWin_Holder_Of(cDB *aDB) {
  for (cFldRptsCPan *p : gFldrptscpanWinOpen)
    if (p->mRpts.mDB == aDB) return p;
  return nullptr;
}

void FldrptscpanWin_Doc_Gone(void *, const void *aDB, uint32_t, int16_t) { FldRpts_Close(static_cast<cDB *>(const_cast<void *>(aDB))); }

std::string FldrptscpanWin_Ansi(const cStr &aText) {
  char buf[256];
  aText.Str_To_ANSI(buf, sizeof buf);
  return buf;
}

void FldrptscpanWin_Set_Cell(std::string *aCell, const cStr &aText, const char **aData, int32_t *aLen) {
  *aCell = aText.Str_Is_Empty() ? " " : FldrptscpanWin_Ansi(aText);
  *aData = aCell->c_str();
  *aLen = static_cast<int32_t>(aCell->size());
}

struct FldrptscpanWin_FldLine {
  uint16_t mFileID, mFldID;
  int16_t mFldType;
};
FldrptscpanWin_FldLine FldrptscpanWin_Line_Of(cVLT *aTbl, int32_t aLine) {
  FldrptscpanWin_FldLine l{};
  if (aTbl && aLine >= 1 && aLine <= aTbl->mNumLines) aTbl->VLT_Get_Line_Bytes(aLine, 0, &l, 6);
  return l;
}
}  // namespace

void cFldRptsCPan::Obj_Dispose() {
  Watch_Drop(this);
  gFldrptscpanWinOpen.erase(std::remove(gFldrptscpanWinOpen.begin(), gFldrptscpanWinOpen.end(), this), gFldrptscpanWinOpen.end());
  Disp_Obj(mFldTbl);
  mFldTbl = nullptr;
  cCPan::Obj_Dispose();
}

void cFldRptsCPan::FldRptsCPan_Show() {
  if (mFlds) {
    mFlds->Tabl_Set_Lines(static_cast<uint16_t>(std::min<int32_t>(mFldTbl ? mFldTbl->mNumLines : 0, 65535)));
    for (int32_t line = 1; mFldTbl && line <= mFldTbl->mNumLines; ++line) {
      FldrptscpanWin_FldLine l = FldrptscpanWin_Line_Of(mFldTbl, line);
      if (l.mFileID == mRpts.mFileID && l.mFldID == mRpts.mFldID)
        mFlds->Tabl_Set_Cur_Cell(TablCell_Selected, 1, 1, static_cast<int16_t>(line), 0, 0);
    }
    mFlds->Tabl_Inval_Cells();
  }
  if (mRptTabl) {
    mRptTabl->Tabl_Set_Lines(static_cast<uint16_t>(mRpts.FldRpts_Num()));
    mRptTabl->Tabl_Inval_Cells();
  }
}

void cFldRptsCPan::FldRptsCPan_Pick(int32_t aLine) {
  FldrptscpanWin_FldLine l = FldrptscpanWin_Line_Of(mFldTbl, aLine);
  if (!l.mFldID) return;
  bool ok = mRpts.FldRpts_Pick(l.mFileID, l.mFldID);
  int32_t n[3] = {aLine, l.mFldID, ok};
  AppLog_Line_Nums("reports field ", 3, n);
  if (ok) CPan_Enable_Items(CtlType_Butt, FldRptsButt_Cancel, FldRptsButt_Cancel, 0, false);
  FldRptsCPan_Show();
}

void cFldRptsCPan::CPan_Edit(int16_t aItemType, int16_t aItemNum) {
  if (aItemType != CtlType_Butt) return cCPan::CPan_Edit(aItemType, aItemNum);
  bool close = false;
  switch (aItemNum) {
    case FldRptsButt_OK: {
      bool ok = mRpts.FldRpts_OK();
      int32_t n[1] = {ok};
      AppLog_Line_Nums("reports entered ", 1, n);
      close = ok;
      break;
    }
    case FldRptsButt_Cancel:
      AppLog_Line("reports cancelled");
      close = true;
      break;
    case FldRptsButt_CheckAll: mRpts.FldRpts_Check_All(); break;
    case FldRptsButt_ClearAll: mRpts.FldRpts_Clear_All(); break;
    default: break;
  }
  if (aItemNum == FldRptsButt_CheckAll || aItemNum == FldRptsButt_ClearAll)
    CPan_Enable_Items(CtlType_Butt, FldRptsButt_Cancel, FldRptsButt_Cancel, 0, true);
  FldRptsCPan_Show();
  if (close && mWnd && mWnd->mHWnd) PostMessageW(mWnd->mHWnd, WM_CLOSE, 0, 0);
}

// ---- the tables -------------------------------------------------------------------------------

void cFldRptsFldTabl::Tabl_Get_Cell_Data(int16_t, int16_t, int16_t aLine, const char **aData, int32_t *aLen) {
  cStr text;
  if (mPanel) {
    FldrptscpanWin_FldLine l = FldrptscpanWin_Line_Of(mPanel->mFldTbl, aLine);
    cDB *db = mPanel->mRpts.mDB;
    if (db) IMDB_Get_Fld_FullName(db, &text, db->DB_Get_Fld(l.mFileID, l.mFldID), true, true, false);
  }
  FldrptscpanWin_Set_Cell(&mCell, text, aData, aLen);
}

void cFldRptsFldTabl::Tabl_Cell_Clicked(int16_t, int16_t, int16_t aLine) {
  if (mPanel) mPanel->FldRptsCPan_Pick(aLine);
}

// Up and Down pick the field they reach, as a click does: the ticks shown
// and given are then that field's.
bool cFldRptsFldTabl::Tabl_Activate_Cell(int16_t aKind, int16_t aSector, int16_t aColumn, int16_t aLine) {
  if (!cTablPnl::Tabl_Activate_Cell(aKind, aSector, aColumn, aLine)) return false;
  if (mPanel) mPanel->FldRptsCPan_Pick(aLine);
  return true;
}

// The tick column shows a check mark for a report that shows the field.
void cFldRptsRptTabl::Tabl_Get_Cell_Data(int16_t aSector, int16_t, int16_t aLine, const char **aData, int32_t *aLen) {
  cStr text;
  if (mPanel && aSector == 1 && mPanel->mRpts.FldRpts_Ticked(aLine)) text.Str_Set_CStr("X");
  if (mPanel && aSector == 2) mPanel->mRpts.FldRpts_Get_Name(aLine, &text);
  FldrptscpanWin_Set_Cell(&mCell, text, aData, aLen);
}

void cFldRptsRptTabl::Tabl_Cell_Clicked(int16_t, int16_t, int16_t aLine) {
  if (!mPanel) return;
  bool ok = mPanel->mRpts.FldRpts_Toggle(aLine);
  int32_t n[3] = {aLine, ok, mPanel->mRpts.FldRpts_Ticked(aLine)};
  AppLog_Line_Nums("report tick ", 3, n);
  if (ok) mPanel->CPan_Enable_Items(CtlType_Butt, FldRptsButt_Cancel, FldRptsButt_Cancel, 0, true);
  mPanel->FldRptsCPan_Show();
}

// ---- the window ----------------------------------------------------------------------------------

cUWnd *FldRpts_Show(cDB *aDB, uint16_t aFileID, uint16_t aFldID) {
  if (!aDB) return nullptr;
  if (cFldRptsCPan *p = FldrptscpanWin_Holder_Of(aDB); p && p->mWnd) {
    BringWindowToTop(p->mWnd->mHWnd);
    return p->mWnd;
  }
  auto *main = new cFldRptsCPan;
  auto *flds = new cFldRptsFldTabl;
  auto *rpts = new cFldRptsRptTabl;
  cUtil *utils[3] = {main, flds, rpts};
  cUWnd *w = UWnd_Create_Res_Whole(new cUWnd, FldRpts_ResID, utils, 3);
  if (!w) return nullptr;
  main->mFlds = flds;
  main->mRptTabl = rpts;
  flds->mPanel = rpts->mPanel = main;
  IMFldTblOpts opts;
  main->mFldTbl = IMDB_Build_FldTbl_Expanded(aDB, nullptr, aDB->DB_Get_MainFileID(), opts);
  if (!main->mFldTbl) Bug_Str("FldOrdTbl is NIL!");
  main->mRpts.FldRpts_Init(aDB, aFileID, aFldID);
  main->CPan_Enable_Items(CtlType_Butt, FldRptsButt_Cancel, FldRptsButt_Cancel, 0, false);
  w->mDisposeOnClose = 1;
  Wnd_Create(w);
  if (!w->mHWnd) {
    w->Obj_Dispose();
    return nullptr;
  }
  gFldrptscpanWinOpen.push_back(main);
  Watch_Add(main, aDB, 0, FldrptscpanWin_Doc_Gone);
  main->FldRptsCPan_Show();
  AppLog_Line("reports open");
  return w;
}

bool FldRpts_Is_Open(cDB *aDB) { return aDB && FldrptscpanWin_Holder_Of(aDB); }

cUWnd *FldRpts_Get_Wnd(cDB *aDB) {
  cFldRptsCPan *p = aDB ? FldrptscpanWin_Holder_Of(aDB) : nullptr;
  return p ? p->mWnd : nullptr;
}

void FldRpts_Close(cDB *aDB) {
  while (cFldRptsCPan *p = FldrptscpanWin_Holder_Of(aDB)) {
    cUWnd *w = p->mWnd;
    AppLog_Line("reports closed with its document");
    gFldrptscpanWinOpen.erase(std::remove(gFldrptscpanWinOpen.begin(), gFldrptscpanWinOpen.end(), p), gFldrptscpanWinOpen.end());
    if (w && w->mHWnd) Wnd_Close(w);
  }
}
