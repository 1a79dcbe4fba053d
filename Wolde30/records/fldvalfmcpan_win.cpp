// The field value form's window: opening, the grid's cells and editing,
// the special lines' forms, the record buttons, Enter and closing.
#include "fldvalfmcpan.h"

#include <windows.h>

#include "applenable.h"
#include "applog.h"
#include "bug.h"
#include "db.h"
#include "dbfile.h"
#include "dbfpkg.h"
#include "deffldscpan.h"
#include "fldalert.h"
#include "flddef.h"
#include "fldstup.h"
#include "fldstuppnl.h"
#include "fldvalrec.h"
#include "imdb.h"
#include "imfld.h"
#include "link.h"
#include "linkdlg.h"
#include "lrbf.h"
#include "menucmds.h"
#include "msgbox.h"
#include "msgloop.h"
#include "tbxinput.h"
#include "te.h"
#include "watch.h"
#include "wnd.h"
#include "zeppelinwnd.h"

namespace {

constexpr int16_t kNameSector = 1, kValueSector = 2;
constexpr int32_t kAllText = 32000;   // an editor's selection of all its text
// Items of the form's message list: the questions of Define Fields and
// Field Setup, the record deleted meanwhile.
constexpr int16_t kDefFldsAsk = 1, kFldSetupAsk = 2, kGoneMsg = 3;

void FldvalfmcpanWin_Log_Num(const char *aLabel, int32_t aValue) {
  int32_t n[1] = {aValue};
  AppLog_Line_Nums(aLabel, 1, n);
}

void FldvalfmcpanWin_On_Close(cRecFormWnd *aWnd) {
  if (auto *p = dynamic_cast<cFldValFmCPan *>(aWnd->mCloseCtx)) p->FldValFmCPan_Closing();
}

// The report view the form was opened from goes with its report's showing
// (Report > Delete): the form then stores its record into no report and
// walks none.
void FldvalfmcpanWin_View_Gone(void *aWnd, const void *aObj, uint32_t, int16_t aEvt) {
  auto *w = static_cast<cRecFormWnd *>(aWnd);
  auto *p = aEvt == WatchEvt_Gone ? dynamic_cast<cFldValFmCPan *>(w->mCloseCtx) : nullptr;
  if (!p) return;
  p->mDocWnd = nullptr;
  if (p->mRec && p->mRec->mOwner == aObj) p->mRec->mOwner = nullptr;
  AppLog_Line("record form let its report view go");
}

// The field whose cell is being typed into is deleted (Define Fields, open
// beside the form): what was typed has no field left to go into, so the
// cell stops editing without it and the rest of the record can be entered.
void FldvalfmcpanWin_Edited_Fld_Gone(void *aWnd, const void *aFld, uint32_t, int16_t aEvt) {
  cFldValFm *rec = aEvt == WatchEvt_Gone ? FldValFm_Get_FldValFm(static_cast<cRecFormWnd *>(aWnd)) : nullptr;
  auto *grid = rec ? static_cast<cFldValFmTabl *>(rec->mGrid) : nullptr;
  if (!grid || !grid->mTE || grid->mCur.mKind != TablCell_Text) return;
  if (rec->FldValRec_Get_Fld(grid->FldValFmTabl_Tbl_Line(grid->mCur.mLine)) != aFld) return;
  AppLog_Line("record form cell left with its field");
  grid->Util_Leave();
}

// A copy starts from the stored record with every child loaded.
void Load_Children(cFldValFm *aRec) {
  for (int32_t line = 1; aRec->mFldTbl && line <= aRec->mFldTbl->mNumLines; ++line) {
    cFld *fld = aRec->FldValRec_Get_Fld(line);
    if (fld && IMFld_Is_Special_Type(fld->mFldType)) aRec->FldValFm_Get_SubBfTbl(fld, true);
  }
}

}  // namespace

// ---- panel 250 -----------------------------------------------------------------------

void cFldValFmCPan::Obj_Dispose() {
  Disp_Obj(mRec);
  mRec = nullptr;
  cCPan::Obj_Dispose();
}

bool cFldValFmCPan::FldValFmCPan_Apply() {
  if (!RecForm_Accept_Owned(FldValFmCPan_Wnd())) return false;
  if (mGrid && !mGrid->Util_Can_Leave()) return false;
  cRecFormWnd *w = FldValFmCPan_Wnd();
  const uint16_t file = mRec->FldValRec_FileID(), rec = mRec->FldValRec_RecID();
  // The form's own Delete must not close it under its Enter.
  RecForm_Watch_Rec(w, file, rec, false);
  mRes = FldValFm_Enter(mRec);
  if (!mRes.mDeleted && !mRes.mGone) RecForm_Watch_Rec(w, file, rec, true);
  if (!mRes.mOk) {
    AppLog_Line(mRes.mGone ? "record not stored: it was deleted" : "record not stored");
    if (mRes.mGone) Alert_Str_Res(6, FldValFm_Res, kGoneMsg);
    return false;
  }
  mEntered = mRes.mEntered;
  Bug_Str("cFldValFmCPan :: PnlCPan_Apply");
  int32_t n[3] = {mRes.mRecID, mRes.mEntered, mRes.mDeleted};
  AppLog_Line_Nums("entered ", 3, n);
  return true;
}

void cFldValFmCPan::FldValFmCPan_Enter_And_Close() {
  if (FldValFmCPan_Apply()) RecForm_Post_Close(FldValFmCPan_Wnd());
}

void cFldValFmCPan::CPan_Edit(int16_t aItemType, int16_t aItemNum) {
  if (aItemType != CtlType_Butt) return cCPan::CPan_Edit(aItemType, aItemNum);
  if (aItemNum == FldValFmButt_Enter) return FldValFmCPan_Enter_And_Close();
  if (aItemNum == FldValFmButt_Cancel) {
    AppLog_Line("record form cancelled");
    RecForm_Post_Close(FldValFmCPan_Wnd());
  }
}

void cFldValFmCPan::FldValFmCPan_Set_Title() {
  cStr title;
  FldValFm_Get_Title(mRec, &title);
  if (mWnd) mWnd->Wnd_Set_Title(&title);
  std::string t;
  RecForm_ANSI(title, &t);
  AppLog_Line(("form title " + t).c_str());
}

// The report that shows the record follows what Enter stored; every other
// report regenerates when next shown.
void cFldValFmCPan::FldValFmCPan_Closing() {
  cRecFormWnd *w = FldValFmCPan_Wnd();
  if (mGrid && mGrid->mFldsAdded) AppLog_Line("document window shows its report again");
  if (w && w->mCancelled) mEntered = false;
  if (!mEntered) return;
  FldValFmEntered res = mRes;
  FldValFmClose c = FldValFm_Close_Decide(mDocWnd != nullptr, true, res);
  if (c.mAction == FmClose_Add || c.mAction == FmClose_Remove)
    FldValFm_Rpt_Add_New_Rec(mDocWnd, c.mRecID, c.mAction == FmClose_Remove);
  else if (c.mAction == FmClose_Update)
    FldValFm_Rpt_Update_Single_Rec(mDocWnd, c.mRecID, c.mRemoved);
  FldvalfmcpanWin_Log_Num("duplication source ", c.mDupSource);
  IMDB_Set_Rpts_Dirty(mRec ? mRec->mDB : nullptr, 0, true);
}

// The field dialogs change what the form shows: the record is entered
// first (after a question when it holds changes) and the form goes.
void cFldValFmCPan::FldValFmCPan_Fld_Dialog(bool aDefine) {
  if (!mDocWnd || !mRec || !mRec->mDB || !CurUtil_Can_Leave()) return;
  cFld *fld = FldValFm_Get_Cur_Fld(mWnd);
  if (!aDefine && !fld) return AppLog_Line("field setup: no field line");
  const bool changed = mRec->mLRBf && mRec->mLRBf->LRBf_Is_Changed();
  // The question answers whether the user cancelled.
  if (changed && Ask_Str_Res(6, FldValFm_Res, aDefine ? kDefFldsAsk : kFldSetupAsk))
    return AppLog_Line("field dialog declined");
  cDB *db = mRec->mDB;
  const uint16_t file = fld && fld->mFile ? fld->mFile->mFileID : 0, id = fld ? fld->mFldID : 0;
  int32_t on[2] = {file, id};
  AppLog_Line_Nums("field dialog on ", 2, on);
  if (!FldValFmCPan_Apply()) return;
  // The report places the stored record now; the window goes once this
  // press is over.
  FldValFmCPan_Closing();
  mEntered = false;
  RecForm_Post_Close(FldValFmCPan_Wnd());
  fld = id ? db->DB_Get_Fld(file, id) : nullptr;
  if (aDefine) DefFlds_Show(db, fld);
  else FldStup_Show(db, fld, true);
}

// The field goes from every record, so the user confirms it by its name;
// the record is entered first and the form goes, as for the field dialogs,
// since its buffers hold the field's value.
void cFldValFmCPan::FldValFmCPan_Delete_Fld(int16_t aLine) {
  if (!mDocWnd || !mRec || !mRec->mDB || !CurUtil_Can_Leave()) return;
  cFld *fld = mRec->FldValRec_Get_Fld(mGrid ? mGrid->FldValFmTabl_Tbl_Line(aLine) : 0);
  if (!fld || !fld->mFile) return AppLog_Line("delete field: no field line");
  if (!FldStup_Ask(FldDef_Msg_List, FldDef_Msg_Delete_Ask, &fld->mName)) return;
  cDB *db = mRec->mDB;
  const uint16_t base = mRec->FldValRec_FileID(), file = fld->mFile->mFileID, id = fld->mFldID;
  if (!FldValFmCPan_Apply()) return;
  FldValFmCPan_Closing();
  mEntered = false;
  RecForm_Post_Close(FldValFmCPan_Wnd());
  IMDB_Delete_Fld(db, base, file, id);
  int32_t v[2] = {file, id};
  AppLog_Line_Nums("field deleted from the record form ", 2, v);
  DB_Set_Changed(db, true);
  DefFlds_Show_Again(db);
  FldStup_Refresh_DocWnd(db);
}

// ---- grid 251 --------------------------------------------------------------------------

int16_t cFldValFmTabl::FldValFmTabl_Name_Line() const {
  return mCur.mKind == TablCell_Selected && mCur.mSector == kNameSector ? mCur.mLine : int16_t(0);
}

// A field's name selected: Delete (the key or the Edit menu's) deletes the
// field.
bool cFldValFmTabl::Util_Do_KeyDown() {
  if (wKeyCode == VK_DELETE && FldValFmTabl_Name_Line() && mPanel) {
    mPanel->FldValFmCPan_Delete_Fld(FldValFmTabl_Name_Line());
    return true;
  }
  return cTablPnl::Util_Do_KeyDown();
}

bool cFldValFmTabl::Util_Enable_EditItems() { return FldValFmTabl_Name_Line() || cTablPnl::Util_Enable_EditItems(); }

bool cFldValFmTabl::Util_Do_EditCmd(int16_t aCmd) {
  if (const int16_t line = FldValFmTabl_Name_Line()) {
    if (aCmd == MenuCmd_Edit_Delete && mPanel) mPanel->FldValFmCPan_Delete_Fld(line);
    return true;
  }
  return cTablPnl::Util_Do_EditCmd(aCmd);
}

bool cFldValFmTabl::FldValFmTabl_Is_Special(int32_t aLine) {
  return FldValFm_Is_Special_Fld(mRec ? mRec->FldValRec_Get_Fld(FldValFmTabl_Tbl_Line(aLine)) : nullptr);
}

void cFldValFmTabl::Tabl_Get_Cell_Data(int16_t aSector, int16_t, int16_t aLine, const char **aData,
                                       int32_t *aLen) {
  *aData = nullptr;
  *aLen = 0;
  cFld *fld = mRec ? mRec->FldValRec_Get_Fld(FldValFmTabl_Tbl_Line(aLine)) : nullptr;
  if (!fld || aSector < 1 || aSector > 2) return;
  cStr text;
  if (aSector == 1) fld->Fld_Get_Name(&text);
  else FldValFm_Get_Cell_Text(mRec, FldValFmTabl_Tbl_Line(aLine), &text);
  std::string &buf = mText[aSector - 1];
  RecForm_ANSI(text, &buf);
  if (buf.empty()) buf = " ";   // an empty value shows as empty, not as the line number
  *aData = buf.c_str();
  *aLen = static_cast<int32_t>(buf.size());
}

// Special lines are selected, never typed into.
bool cFldValFmTabl::Tabl_Classify_Hit(TablCell *aHit, int16_t *aCursor) {
  bool ok = cTablPnl::Tabl_Classify_Hit(aHit, aCursor);
  if (ok && aHit->mKind == TablHit_Text && aHit->mSector == kValueSector && FldValFmTabl_Is_Special(aHit->mLine))
    aHit->mKind = TablHit_Click;
  return ok;
}

bool cFldValFmTabl::Tabl_Activate_Cell(int16_t aKind, int16_t aSector, int16_t aColumn, int16_t aLine) {
  if (aKind == TablCell_Text && FldValFmTabl_Is_Special(aLine)) aKind = TablCell_Selected;
  return cTablPnl::Tabl_Activate_Cell(aKind, aSector, aColumn, aLine);
}

bool cFldValFmTabl::Tabl_Can_Edit_Cell(int16_t aSector, int16_t, int16_t aLine, bool aTell) {
  cFld *fld = mRec ? mRec->FldValRec_Get_Fld(FldValFmTabl_Tbl_Line(aLine)) : nullptr;
  return aSector == kValueSector && fld && !FldValFm_Is_Special_Fld(fld) && IMDB_Can_Edit_Fld(mRec->mDB, fld, aTell);
}

// The text goes into the record as the edit ends; a refused one keeps the
// cell editing.
bool cFldValFmTabl::Tabl_VDate_Cell(int16_t aSector, int16_t, int16_t aLine) {
  if (aSector != kValueSector || !mTE || !mRec) return true;
  cStr text;
  mTE->TE_Get_Text(&text);
  int32_t line = FldValFmTabl_Tbl_Line(aLine);
  if (!FldValFm_Put_Cell_Text(mRec, line, &text)) {
    Fld_Alert_Invalid(mTE, mRec->FldValRec_Get_Fld(line));
    return false;
  }
  FldvalfmcpanWin_Log_Num("value stored line ", line);
  if (mPanel) mPanel->FldValFmCPan_Set_Title();
  Tabl_Inval_Cells();   // calculated values that follow it
  return true;
}

void cFldValFmTabl::Tabl_Editor_Made(int16_t aSector, int16_t aColumn, int16_t aLine) {
  if (aSector != kValueSector || !mRec) return;
  cFld *fld = mRec->FldValRec_Get_Fld(FldValFmTabl_Tbl_Line(aLine));
  if (fld && mPanel) Watch_Add(mPanel->FldValFmCPan_Wnd(), fld, 0, FldvalfmcpanWin_Edited_Fld_Gone);
  RecForm_Offer_Choices(this, fld, aSector, aColumn, aLine);
}

void cFldValFmTabl::Tabl_Cell_Clicked(int16_t aSector, int16_t, int16_t aLine) {
  if (aSector == kValueSector && FldValFmTabl_Is_Special(aLine) && !Key_Is_Down_Evt(VK_CONTROL))
    FldValFmTabl_Open_Line(aLine);
}

void cFldValFmTabl::Util_Do_Char() {
  if (wKeyCode == ' ' && mCur.mKind == TablCell_Selected && mCur.mSector == kValueSector &&
      FldValFmTabl_Is_Special(mCur.mLine)) {
    FldValFmTabl_Open_Line(mCur.mLine);
    return;
  }
  cTablPnl::Util_Do_Char();
}

void cFldValFmTabl::Util_Leave() {
  if (mCur.mKind) mLeftLine = mCur.mLine;
  cTablPnl::Util_Leave();
}

int16_t cFldValFmTabl::FldValFmTabl_Field_Line() const { return mCur.mKind ? mCur.mLine : mLeftLine; }

bool cFldValFmTabl::Util_Get_ZoomRect(Rect *aOut) {
  if (!mWnd || !mCur.mLine) return false;
  *aOut = mWnd->Wnd_Local_To_Screen_Rect(Tabl_Get_Cell_Rect(kValueSector, 1, mCur.mLine, false));
  return true;
}

// Balloon help over a field's name describes the field; the grid has no
// balloon map of its own, so no other cell has any.
bool cFldValFmTabl::Util_Set_Cursor(Pt aPt) {
  if (!mBalloonMap.mData && wBubble && wBubble->Zeppelin_Is_Enabled())
    Tabl_Show_Cell_Hint(aPt, mBalloonMap, Tabl_Get_BalloonMapID(), wBubble);
  return cTablPnl::Util_Set_Cursor(aPt);
}

bool cFldValFmTabl::Tabl_Get_Custom_Cell_Text(cStr *aOut, int16_t aSector, int16_t, int16_t aLine, const TablMap &,
                                              int16_t, cZeppelinWnd *aWnd) {
  aOut->Str_Clear();
  cFld *fld = mRec ? mRec->FldValRec_Get_Fld(FldValFmTabl_Tbl_Line(aLine)) : nullptr;
  if (aWnd != wBubble || aSector != kNameSector || !fld || !fld->mFile) return false;
  IMDB_Get_Fld_Desc(mRec->mDB, fld->mFile->mFileID, fld->mFldID, aOut);
  return aOut->mLen > 0;
}

bool cFldValFmTabl::Util_Context_Click(Pt aPt) {
  TablCell hit;
  int16_t cursor = 0;
  if (!Tabl_Hit_Test(aPt, false, false, &hit, &cursor) || hit.mLine < 1) return false;
  Tabl_Select_Cell(kValueSector, 1, hit.mLine, true);
  RecForm_Context_Menu(FldValFmTabl_Is_Special(hit.mLine) ? IMCtx_FormFld : IMCtx_FormText);
  return true;
}

bool cFldValFmTabl::FldValFmTabl_Open_Line(int32_t aLine) {
  return mWnd && FldValFm_Open_Line(mWnd, FldValFmTabl_Tbl_Line(aLine));
}

// Ctrl-click between lines: a new Text field "Untitled" at that place.
bool cFldValFmTabl::Tabl_Insert_Line(int16_t aNew, int16_t, int16_t, int16_t) {
  if (!mRec || !mRec->mDB) return false;
  uint16_t fileID = mRec->FldValRec_FileID();
  cDBFile *file = mRec->mDB->DB_Get_File(fileID);
  cFld *at = mRec->FldValRec_Get_Fld(FldValFmTabl_Tbl_Line(aNew));
  int32_t pos = 0;
  for (int32_t p = 1; file && at && p <= file->DBFile_Get_LastFldPos() && !pos; ++p)
    if (file->DBFile_Get_FldID_At_Pos(p) == at->mFldID) pos = p;
  cStr name;
  IMFld_Res_Text(136, 1, "Untitled", &name);
  if (!file || !file->DBFile_Add_Fld(pos, mRec->mDB->DB_New_Fld(FldType_Text), &name, true, true)) return false;
  mFldsAdded = true;
  mRec->FldValRec_Set_File(fileID);
  FldValFmTabl_Reset_Lines();
  AppLog_Line("field added");
  return false;
}

namespace {
// The line of a field in the rebuilt table, 0 when the field is gone.
int16_t New_Line_Of(cFldValFmTabl *aGrid, const FileFldPair &aFld) {
  if (!aFld.mFileID) return 0;
  const int32_t line = aGrid->mRec->FldValRec_Find_Line(aFld.mFileID, aFld.mFldID);
  return line == NilLong || line - aGrid->mOffset < 1 ? int16_t(0) : static_cast<int16_t>(line - aGrid->mOffset);
}
}  // namespace

void cFldValFmTabl::FldValFmTabl_Flds_Changed() {
  if (!mRec || !mRec->mFldTbl) return;
  const FileFldPair cur = mCur.mKind ? VLT_Get_FileFld(mRec->mFldTbl, FldValFmTabl_Tbl_Line(mCur.mLine)) : FileFldPair{};
  const FileFldPair left = mLeftLine ? VLT_Get_FileFld(mRec->mFldTbl, FldValFmTabl_Tbl_Line(mLeftLine)) : FileFldPair{};
  mRec->FldValRec_Set_File(mRec->FldValRec_FileID());
  FldValFmTabl_Reset_Lines();
  mLeftLine = New_Line_Of(this, left);
  const int16_t line = New_Line_Of(this, cur);
  if (mCur.mKind && !line) Util_Leave();
  else if (mCur.mKind && line != mCur.mLine) {
    // The editor opens on the field's new line and takes what was typed.
    const bool typed = mCur.mKind == TablCell_Text && mTE && mTE->mChanged;
    cStr text;
    if (typed) mTE->TE_Get_Text(&text);
    Tabl_Set_Cur_Cell(mCur.mKind, mCur.mSector, mCur.mColumn, line, 0, typed ? text.mLen : kAllText);
    if (typed && mTE) {
      mTE->TE_Set_Text(&text, text.mLen, text.mLen);
      mTE->mChanged = 1;
    }
    if (mActive) Util_Show_Active(true);
  }
  if (mPanel) mPanel->FldValFmCPan_Set_Title();
  for (int16_t l = 1; l <= mNumLines; ++l) {
    const char *data[2] = {};
    int32_t len[2] = {};
    std::string texts[2];
    for (int16_t s = 0; s < 2; ++s) {
      Tabl_Get_Cell_Data(static_cast<int16_t>(s + 1), 1, l, &data[s], &len[s]);
      texts[s] = data[s] ? std::string(data[s], static_cast<size_t>(len[s])) : std::to_string(l);
    }
    AppLog_Line(("form line texts " + std::to_string(l) + " " + texts[0] + " | " + texts[1]).c_str());
  }
}

void cFldValFmTabl::FldValFmTabl_Reset_Lines() {
  int32_t n = mRec && mRec->mFldTbl ? mRec->mFldTbl->mNumLines - mOffset : 0;
  Tabl_Set_Lines(static_cast<uint16_t>(n < 0 ? 0 : n));
  Tabl_Inval_Cells();
}

// ---- buttons 252 -------------------------------------------------------------------------

void cFldValFmBtnCPan::CPan_Edit(int16_t aItemType, int16_t aItemNum) {
  if (aItemType != CtlType_Butt || !mPanel) return cCPan::CPan_Edit(aItemType, aItemNum);
  FldvalfmcpanWin_Log_Num("record button ", aItemNum);
  cRecFormWnd *w = mPanel->FldValFmCPan_Wnd();
  switch (aItemNum) {
    case FldValFmBtn_Next:
    case FldValFmBtn_Prev: {
      // Only when there is a line to go to is the record stored, as by
      // Enter; the report then opens that line's form.
      const int32_t dir = aItemNum == FldValFmBtn_Next ? 1 : -1;
      if (!FldValFm_Rpt_Has_Line(mPanel->mDocWnd, dir)) return AppLog_Line("no report line to move to");
      if (!mPanel->FldValFmCPan_Apply()) return;
      // The report places the stored record before the walk leaves it.
      mPanel->FldValFmCPan_Closing();
      mPanel->mEntered = false;
      if (!FldValFm_Rpt_Walk(mPanel->mDocWnd, dir)) AppLog_Line("no report line to move to");
      return RecForm_Post_Close(w);
    }
    case FldValFmBtn_Delete:
      mRec->FldValRec_Mark_Deleted();
      return mPanel->FldValFmCPan_Enter_And_Close();
    case FldValFmBtn_Duplicate:
    case FldValFmBtn_New: {
      if (!mPanel->FldValFmCPan_Apply()) return;
      uint16_t rec = aItemNum == FldValFmBtn_Duplicate ? mPanel->mRes.mRecID : 0;
      uint16_t file = aItemNum == FldValFmBtn_Duplicate ? mRec->FldValRec_FileID() : 1;
      FldValFm_Show(mPanel->mDocWnd, nullptr, mRec->mDB, file, rec, 0, 0, aItemNum == FldValFmBtn_Duplicate);
      return RecForm_Post_Close(w);
    }
    case FldValFmBtn_DefFlds:
    case FldValFmBtn_FldSetup: return mPanel->FldValFmCPan_Fld_Dialog(aItemNum == FldValFmBtn_DefFlds);
    default: return;
  }
}

// ---- opening ------------------------------------------------------------------------------

bool FldValFm_Show(cObj *aDocWnd, cUtil *aParent, cDB *aDB, uint16_t aFileID, uint16_t aRecID,
                   uint16_t aFocusFileID, uint16_t aFocusFldID, bool aCopy) {
  if (!aDB || (CurUtil && !CurUtil->Util_Can_Leave())) return false;
  cFldValFm *rec = FldValFm_New(new cFldValFm, aDocWnd, aDB, aFileID, aRecID);
  if (!rec) return false;
  if (aCopy) {
    Load_Children(rec);
    rec->FldValFm_Make_Copy(true);
  }
  auto *panel = new cFldValFmCPan;
  auto *grid = new cFldValFmTabl;
  auto *bar = new cFldValFmBtnCPan;
  panel->mRec = rec;
  cUtil *utils[3] = {panel, grid, bar};
  auto *w = RecForm_Create(FldValFm_Res, utils, 3);
  if (!w || w->UWnd_Get_Util(2) != grid || w->UWnd_Get_Util(3) != bar) {
    if (w) w->Obj_Dispose();
    else Disp_Obj(rec);
    AppLog_Line("record form not built");
    return false;
  }
  w->mDB = aDB;
  w->mOnClose = FldvalfmcpanWin_On_Close;
  w->mCloseCtx = panel;
  panel->mGrid = grid;
  panel->mBar = bar;
  panel->mDocWnd = aDocWnd;
  if (aDocWnd) Watch_Add(w, aDocWnd, 0, FldvalfmcpanWin_View_Gone);
  rec->mPanel = panel;
  rec->mGrid = grid;
  grid->mRec = rec;
  grid->mPanel = panel;
  bar->mRec = rec;
  bar->mPanel = panel;
  RecForm_Register(w);
  RecForm_Watch_Rec(w, rec->FldValRec_FileID(), rec->FldValRec_RecID(), true);
  panel->FldValFmCPan_Set_Title();
  grid->FldValFmTabl_Reset_Lines();
  int32_t line = FldValFm_Focus_Line(rec, aFocusFileID, aFocusFldID);
  Wnd_Show_Zoomed_From(w, aParent);
  grid->Tabl_Edit_Cell(kValueSector, 1, static_cast<int16_t>(line));
  if (grid->FldValFmTabl_Is_Special(line)) grid->Tabl_Select_Cell(kValueSector, 1, static_cast<int16_t>(line), false);
  int32_t n[3] = {aFileID, aRecID, aCopy};
  AppLog_Line_Nums("record form open ", 3, n);
  if (aFocusFldID && grid->FldValFmTabl_Is_Special(line)) grid->FldValFmTabl_Open_Line(line);
  return true;
}

cFldValFm *FldValFm_Get_FldValFm(cWnd *aWnd) {
  auto *w = dynamic_cast<cUWnd *>(aWnd);
  auto *panel = w ? dynamic_cast<cFldValFmCPan *>(w->UWnd_Get_Util(1)) : nullptr;
  return panel ? panel->mRec : nullptr;
}

namespace {
cFldValFmCPan *Front_Form_Panel(bool *aFormWnd) {
  auto *w = dynamic_cast<cRecFormWnd *>(Wnd_Get_FrontWnd());
  *aFormWnd = w != nullptr;
  return w ? dynamic_cast<cFldValFmCPan *>(w->UWnd_Get_Util(1)) : nullptr;
}
}  // namespace

bool FldValFm_Fill_Snapshot(IMMenuFront *aFront) {
  bool formWnd = false;
  cFldValFmCPan *panel = Front_Form_Panel(&formWnd);
  if (!formWnd) return false;
  aFront->mFormWnd = true;
  if (!panel || !panel->mBar) return true;
  // The database keeps no permissions by file: a record may always be
  // added, copied or deleted.
  aFront->mFormCanNew = aFront->mFormCanDup = aFront->mFormCanDelete = true;
  aFront->mFormHasNext = FldValFm_Rpt_Has_Line(panel->mDocWnd, 1);
  aFront->mFormHasPrev = FldValFm_Rpt_Has_Line(panel->mDocWnd, -1);
  aFront->mSelFld = panel->mDocWnd && FldValFm_Get_Cur_Fld(panel->mWnd) != nullptr;
  return true;
}

bool FldValFm_Do_Record_Cmd(int16_t aCmd) {
  int16_t button = 0;
  switch (aCmd) {
    case MenuCmd_Record_New: button = FldValFmBtn_New; break;
    case MenuCmd_Record_Duplicate: button = FldValFmBtn_Duplicate; break;
    case MenuCmd_Record_Delete: button = FldValFmBtn_Delete; break;
    case MenuCmd_Record_Next: button = FldValFmBtn_Next; break;
    case MenuCmd_Record_Previous: button = FldValFmBtn_Prev; break;
    default: return false;
  }
  bool formWnd = false;
  cFldValFmCPan *panel = Front_Form_Panel(&formWnd);
  if (panel && panel->mBar) panel->mBar->CPan_Edit(CtlType_Butt, button);
  return formWnd;
}

bool FldValFm_Do_Field_Cmd(int16_t aCmd) {
  if (aCmd != MenuCmd_File_DefineFields && aCmd != MenuCmd_File_FieldSetup) return false;
  bool formWnd = false;
  cFldValFmCPan *panel = Front_Form_Panel(&formWnd);
  if (!panel || !panel->mBar) return false;
  panel->FldValFmCPan_Fld_Dialog(aCmd == MenuCmd_File_DefineFields);
  return true;
}

cFld *FldValFm_Get_Cur_Fld(cWnd *aWnd) {
  cFldValFm *rec = FldValFm_Get_FldValFm(aWnd);
  auto *grid = rec ? static_cast<cFldValFmTabl *>(rec->mGrid) : nullptr;
  const int16_t line = grid ? grid->FldValFmTabl_Field_Line() : 0;
  return line >= 1 ? rec->FldValRec_Get_Fld(grid->FldValFmTabl_Tbl_Line(line)) : nullptr;
}

namespace {
// The Hyperlink field's link in its own edit window; what OK closed it
// with becomes the record's value, to be stored when the form is entered.
bool Edit_Link(cFldValFm *aRec, cFld *aFld, cTablPnl *aGrid) {
  const uint16_t file = aRec->FldValRec_FileID();
  if (!IMDB_Can_Edit_Fld(aRec->mDB, aFld, true)) return false;
  cLink *link = aRec->FldValFm_Get_Link(file, aFld->mFldID, 0);
  const bool ok = link && Link_Edit(link, false) && aRec->FldValFm_Put_Link(file, aFld->mFldID, 0, link, true);
  Disp_Obj(link);
  FldvalfmcpanWin_Log_Num("record link edited ", ok ? 1 : 0);
  if (ok) aGrid->Tabl_Inval_Cells();
  return ok;
}
}  // namespace

bool FldValFm_Open_Line(cWnd *aWnd, int32_t aLine) {
  auto *form = dynamic_cast<cRecFormWnd *>(aWnd);
  cFldValFm *rec = FldValFm_Get_FldValFm(aWnd);
  cFld *fld = rec ? rec->FldValRec_Get_Fld(aLine) : nullptr;
  if (!form || !fld) return false;
  auto *grid = static_cast<cFldValFmTabl *>(rec->mGrid);
  // A second window over the same text or list would store over what the
  // first one took: the open one comes forward instead.
  if (cRecFormWnd *open = RecForm_Find_Fld_Wnd(form, fld)) {
    Wnd_Show_If(open);
    FldvalfmcpanWin_Log_Num("line form shown again ", FldValFm_Open_Of(fld));
    return true;
  }
  FldvalfmcpanWin_Log_Num("open line form ", FldValFm_Open_Of(fld));
  switch (FldValFm_Open_Of(fld)) {
    case FmOpen_ListForm:
    case FmOpen_URLList:
    case FmOpen_ProjLog:
    case FmOpen_SubLog: return SHOW_ListForm_From_OneToManyFld(form, grid, rec->mDB, fld, 0, 0) != nullptr;
    case FmOpen_Contact: return ContactDlg_Show(form, grid, rec->mDB, fld, 0, 0) != nullptr;
    case FmOpen_Notepad: return NotepadFm_Show(form, grid, rec->mDB, fld) != nullptr;
    case FmOpen_Link: return Edit_Link(rec, fld, grid);
    default: return false;
  }
}
