// The list forms' windows: making them for a special field, the grid of
// children with its line edits and sorts, the log forms' added subfields
// and the hyperlink form's cells.
#include "listformcpan.h"

#include <windows.h>

#include "applog.h"
#include "bug.h"
#include "dbfile.h"
#include "fldalert.h"
#include "fldvalfm.h"
#include "fldvalrec.h"
#include "grclip.h"
#include "grstate.h"
#include "grtext.h"
#include "link.h"
#include "linkdlg.h"
#include "linkwin.h"
#include "tbxinput.h"
#include "rectpt.h"
#include "imdb.h"
#include "imctx.h"
#include "imfld.h"
#include "listform.h"
#include "te.h"
#include "teinfo.h"
#include "wnd.h"

namespace {

constexpr int16_t kFirstData = 2;

void ListformcpanWin_Log_Nums(const char *aLabel, int32_t a, int32_t b) {
  int32_t n[2] = {a, b};
  AppLog_Line_Nums(aLabel, 2, n);
}

// The record form shows the new summary and title once a list closes.
void ListformcpanWin_On_Close(cRecFormWnd *aWnd) {
  AppLog_Line("list form closed");
  cFldValFm *rec = aWnd->mOwnerForm ? FldValFm_Get_FldValFm(aWnd->mOwnerForm) : nullptr;
  if (!rec) return;
  if (auto *grid = dynamic_cast<cTablPnl *>(static_cast<cObj *>(rec->mGrid))) grid->Tabl_Inval_Cells();
  cStr title;
  FldValFm_Get_Title(rec, &title);
  aWnd->mOwnerForm->Wnd_Set_Title(&title);
}

bool ListformcpanWin_Accept(cRecFormWnd *aWnd) {
  auto *panel = dynamic_cast<cListFormCPan *>(aWnd->UWnd_Get_Util(1));
  return !panel || panel->ListFormCPan_Accept();
}

}  // namespace

// ---- panel R -------------------------------------------------------------------------------

bool cListFormCPan::ListFormCPan_Accept() {
  if (mGrid && !mGrid->Util_Can_Leave()) return false;
  return !mGrid || !mGrid->mAdded || mGrid->mAdded->Util_Can_Leave();
}

void cListFormCPan::CPan_Edit(int16_t aItemType, int16_t aItemNum) {
  if (aItemType != CtlType_Butt || aItemNum != 1) return cCPan::CPan_Edit(aItemType, aItemNum);
  if (ListFormCPan_Accept()) RecForm_Post_Close(static_cast<cRecFormWnd *>(mWnd));
}

// ---- grid R + 1 ----------------------------------------------------------------------------

void cListFormTabl::Obj_Dispose() {
  Disp_Obj(mFldTbl);
  mFldTbl = nullptr;
  cTablPnl::Obj_Dispose();
}

void cListFormTabl::Util_Leave() {
  if (mCur.mLine >= 1) mChildLine = mCur.mLine;
  cTablPnl::Util_Leave();
}

bool cListFormTabl::ListFormTabl_Setup(cDB *aDB, cIMOneToManyFld *aFld, cFldValFm *aRec, uint16_t aFocusFileID,
                                       uint16_t aFocusFldID) {
  mDB = aDB;
  mFld = aFld;
  mRec = aRec;
  mLinks = aFld->mFldType == IMFldType_ListOfURL;
  mFldTbl = ListForm_Build_FldTbl(aDB, aFld, mFldTbl);
  if (!mFldTbl || mFldTbl->mNumLines < 1 || Tabl_Num_Sectors() < kFirstData) return false;
  // One data sector per field, each a copy of the definition's first,
  // sharing the width the line numbers leave.
  TablSec data = *Tabl_Get_Sector(kFirstData);
  while (Tabl_Num_Sectors() > kFirstData) Tabl_Delete_Sector(Tabl_Num_Sectors());
  for (int32_t i = 2; i <= mFldTbl->mNumLines; ++i) Tabl_Insert_Sector(static_cast<int16_t>(Tabl_Num_Sectors() + 1), data);
  const TablSec *numbers = Tabl_Get_Sector(1);
  int32_t room = (mCells.right - mCells.left) - (numbers->mRect.right - numbers->mRect.left) - 2;
  int16_t width = static_cast<int16_t>(room / mFldTbl->mNumLines);
  for (int16_t s = kFirstData; s <= Tabl_Num_Sectors(); ++s) {
    TablSec *sec = Tabl_Get_Sector(s);
    sec->mRect.left = 0;
    sec->mRect.right = width;
    // A link typed becomes the line's link (its name or its address, as
    // the field takes typed text); the link itself is followed by a press.
    if (mLinks) sec->mKind = TablKind_Text;
  }
  Tabl_Calc_Layout();
  ListFormTabl_Reset_Lines();
  int16_t focus = aFocusFileID == aFld->mChildFileID ? ListFormTabl_Sector_Of(aFocusFldID) : 0;
  if (focus) Tabl_Edit_Cell(focus, 1, 1);
  return true;
}

uint16_t cListFormTabl::ListFormTabl_FldID_Of(int16_t aSector) {
  int32_t line = aSector - kFirstData + 1;
  return mFldTbl && line >= 1 && line <= mFldTbl->mNumLines ? VLT_Get_FileFld(mFldTbl, line).mFldID : 0;
}

int16_t cListFormTabl::ListFormTabl_Sector_Of(uint16_t aFldID) {
  for (int16_t s = kFirstData; s <= Tabl_Num_Sectors(); ++s)
    if (ListFormTabl_FldID_Of(s) == aFldID) return s;
  return 0;
}

void cListFormTabl::ListFormTabl_Reset_Lines() {
  Tabl_Set_Lines(static_cast<uint16_t>(ListForm_Num_Lines(mRec, mFld)));
  Tabl_Inval_Cells();
  if (mAdded) mAdded->ListFormFldsTabl_Refresh();
}

// The field names stand over their columns.
void cListFormTabl::Util_Draw_Content() {
  cTablPnl::Util_Draw_Content();
  Tabl_Set_Port();
  for (int16_t s = kFirstData; s <= Tabl_Num_Sectors(); ++s) {
    cFld *fld = mDB ? mDB->DB_Get_Fld(mFld->mChildFileID, ListFormTabl_FldID_Of(s)) : nullptr;
    Rect r = Tabl_Get_Title_Rect(s);
    if (!fld || Rect_Is_Empty(r)) continue;
    cStr name;
    fld->Fld_Get_Name(&name);
    TEInfo ti = TEInfo_Default();
    if (TEInfo_Get_Res(190, 1, &ti)) ti.mTInfo.TFont = static_cast<int16_t>(-ti.mTInfo.TFont);
    ti.mTInfo.TAlignment = -1;
    TInfo_Draw_String(ti.mTInfo, ti.mEInfo.EInset, static_cast<int16_t>(Str_Calc_Baseline(1, r) - r.top), r, r, &name);
  }
}

void cListFormTabl::Tabl_Get_Cell_Data(int16_t aSector, int16_t, int16_t aLine, const char **aData,
                                       int32_t *aLen) {
  *aData = nullptr;
  *aLen = 0;
  if (aSector < kFirstData) return;   // the line number
  cStr text;
  ListForm_Get_Cell_Text(mRec, mFld, aLine, ListFormTabl_FldID_Of(aSector), &text);
  RecForm_ANSI(text, &mText);
  if (mText.empty()) {
    if (aLine > mNumLines) return;
    mText = " ";
  }
  *aData = mText.c_str();
  *aLen = static_cast<int32_t>(mText.size());
}

void cListFormTabl::Tabl_Editor_Made(int16_t aSector, int16_t aColumn, int16_t aLine) {
  if (mDB && mFld)
    RecForm_Offer_Choices(this, mDB->DB_Get_Fld(mFld->mChildFileID, ListFormTabl_FldID_Of(aSector)), aSector, aColumn,
                          aLine);
}

bool cListFormTabl::Tabl_Can_Edit_Cell(int16_t aSector, int16_t, int16_t, bool aTell) {
  cFld *fld = mDB ? mDB->DB_Get_Fld(mFld->mChildFileID, ListFormTabl_FldID_Of(aSector)) : nullptr;
  return fld && IMDB_Can_Edit_Fld(mDB, fld, aTell);
}

// Links are drawn in their colour and underlined; the extra line is not a link.
void cListFormTabl::Tabl_Get_Cell_TEInfo(int16_t aSector, int16_t aColumn, int16_t aLine, TEInfo *aOut) {
  cTablPnl::Tabl_Get_Cell_TEInfo(aSector, aColumn, aLine, aOut);
  if (!mLinks || aSector < kFirstData || aLine < 1 || aLine > mNumLines) return;
  aOut->mTInfo.TColor = static_cast<int32_t>(Link_Dflt_Color);
  aOut->mTInfo.TStyle = static_cast<int8_t>(aOut->mTInfo.TStyle | Link_Dflt_Style);
}

bool cListFormTabl::Tabl_VDate_Cell(int16_t aSector, int16_t, int16_t aLine) {
  uint16_t fldID = ListFormTabl_FldID_Of(aSector);
  if (!fldID || !mTE) return true;
  cStr text;
  mTE->TE_Get_Text(&text);
  if (!ListForm_Put_Cell(mRec, mFld, aLine, fldID, &text)) {
    Fld_Alert_Invalid(mTE, mDB->DB_Get_Fld(mFld->mChildFileID, fldID));
    return false;
  }
  ListformcpanWin_Log_Nums("list cell stored ", aLine, fldID);
  // A log may have changed other columns of the line.
  uint16_t lines = static_cast<uint16_t>(ListForm_Num_Lines(mRec, mFld));
  if (lines != mNumLines) Tabl_Set_Lines(lines);
  Tabl_Inval_Cells();
  if (mAdded) mAdded->ListFormFldsTabl_Refresh();
  ListFormTabl_Log_Lines();
  return true;
}

void cListFormTabl::Tabl_Cell_Clicked(int16_t aSector, int16_t, int16_t) {
  mLineSel = aSector == 1;
  if (mAdded) mAdded->ListFormFldsTabl_Refresh();
}

bool cListFormTabl::Util_Click(Pt aPt) {
  TablCell hit;
  int16_t cursor = 0;
  const bool plain = !Key_Is_Down_Evt(VK_CONTROL) && !Key_Is_Down_Evt(VK_SHIFT);
  if (!mLinks || !plain || !Tabl_Hit_Test(aPt, false, false, &hit, &cursor) || hit.mSector < kFirstData ||
      hit.mLine < 1 || hit.mLine > mNumLines)
    return cTablPnl::Util_Click(aPt);
  cLink *link = ListFormTabl_Link_At(hit.mSector, hit.mLine);
  TStyle style = {};
  const Rect text = link ? ListFormTabl_Link_Rect(link, hit.mSector, hit.mLine, &style) : Rect{};
  if (!link || !Pt_In_Rect(aPt, text)) {
    Disp_Obj(link);
    return cTablPnl::Util_Click(aPt);
  }
  // A press on the link's text follows it, once the cell being typed into
  // has taken its text.
  if (Util_Can_Leave()) {
    Util_Leave();
    Tabl_Set_Port();
    Gr_Set_Clip_Rect(text, false);
    const bool inside = Link_Track(link, text, &style, false);
    ListformcpanWin_Log_Nums("list link pressed ", hit.mLine, inside ? 1 : 0);
    Tabl_Inval_Cells();
  }
  Disp_Obj(link);
  return true;
}

cLink *cListFormTabl::ListFormTabl_Link_At(int16_t aSector, int16_t aLine) {
  if (!mLinks || !mRec || aSector < kFirstData) return nullptr;
  return mRec->FldValFm_Get_Link(mFld->mChildFileID, ListFormTabl_FldID_Of(aSector), aLine);
}

// Where the link's text stands in its cell, and the style it is drawn in.
Rect cListFormTabl::ListFormTabl_Link_Rect(cLink *aLink, int16_t aSector, int16_t aLine, TStyle *aStyle) {
  TEInfo ti;
  Tabl_Get_Cell_TEInfo(aSector, 1, aLine, &ti);
  *aStyle = TInfo_To_Stored(ti.mTInfo);
  Rect r = Tabl_Get_Cell_Rect(aSector, 1, aLine, false);
  Rect_Inset(&r, 1, 1);
  cStr shown;
  aLink->Link_Get_Text(&shown);
  Tabl_Set_Port();
  Gr_Set_Text_Font(aStyle->mFont, aStyle->mSize, aStyle->mStyle, true);
  const int32_t right = r.left + ti.mEInfo.EInset + Str_Get_Width(&shown) + 2;
  if (right < r.right) r.right = static_cast<int16_t>(right);
  return r;
}

// What the menu or the link's window changed becomes the line's link (on
// the extra line a new child); the user is told when the field refuses it.
void cListFormTabl::ListFormTabl_Store_Link(int16_t aSector, int16_t aLine, cLink *aLink) {
  const bool ok = mRec && mRec->FldValFm_Put_Link(mFld->mChildFileID, ListFormTabl_FldID_Of(aSector), aLine, aLink, true);
  ListformcpanWin_Log_Nums("list link stored ", aLine, ok ? 1 : 0);
  ListFormTabl_Reset_Lines();
  if (ok) ListFormTabl_Log_Lines();
}

// The list's menu: Done as the Done button, the sorts by the current column.
static bool ListForm_Own_Item(void *aGrid, int16_t aAct, int16_t aArg) {
  auto *grid = static_cast<cListFormTabl *>(aGrid);
  if (aAct == IMCtxAct_ListSort) grid->ListFormTabl_Sort(aArg == 2 ? ListForm_Sort_Desc : ListForm_Sort_Asc);
  else if (aAct == IMCtxAct_Done && grid->mPanel) grid->mPanel->CPan_Edit(CtlType_Butt, 1);
  else return false;
  return true;
}

bool cListFormTabl::Util_Context_Click(Pt aPt) {
  TablCell hit;
  int16_t cursor = 0;
  if (!Tabl_Hit_Test(aPt, false, false, &hit, &cursor)) return false;
  if (!mLinks) {
    // The menu's Cut, Copy, Paste and Delete act on the clicked cell, not
    // on the one last typed into: it is opened with all its text first.
    if (hit.mKind == TablHit_Text && !Tabl_Is_Cur_Cell(TablCell_Text, hit.mSector, hit.mColumn, hit.mLine)) {
      Tabl_Will_Click_Cell(hit.mSector, hit.mColumn, hit.mLine);
      if (!Tabl_Edit_Text_Cell(hit.mSector, hit.mColumn, hit.mLine, 0, TE_Max_Len)) return true;
      Tabl_Cell_Clicked(hit.mSector, hit.mColumn, hit.mLine);
    }
    return RecForm_Context_Menu(IMCtx_ListForm, ListForm_Own_Item, this), true;
  }
  if (hit.mSector < kFirstData || !Util_Can_Leave()) return true;
  Tabl_Select_Cell(hit.mSector, hit.mColumn, hit.mLine, false);
  cLink *link = ListFormTabl_Link_At(hit.mSector, hit.mLine);
  cFld *fld = mDB->DB_Get_Fld(mFld->mChildFileID, ListFormTabl_FldID_Of(hit.mSector));
  if (link && RecForm_Link_Menu(link, mDB, fld)) ListFormTabl_Store_Link(hit.mSector, hit.mLine, link);
  Disp_Obj(link);
  return true;
}

// Edit ...: the current line's link in its own window (the line the grid
// had when the press on the button took the focus from it).
void cListFormTabl::ListFormTabl_Edit_Link() {
  TablCell at = mCur;
  if (at.mLine < 1) at = {TablCell_Text, kFirstData, 1, mChildLine};
  if (!mLinks || at.mSector < kFirstData || at.mLine < 1 || !Util_Can_Leave()) return;
  cFld *fld = mDB->DB_Get_Fld(mFld->mChildFileID, ListFormTabl_FldID_Of(at.mSector));
  if (!fld || !IMDB_Can_Edit_Fld(mDB, fld, true)) return;
  Util_Leave();
  cLink *link = ListFormTabl_Link_At(at.mSector, at.mLine);
  if (link && Link_Edit(link, false)) ListFormTabl_Store_Link(at.mSector, at.mLine, link);
  Disp_Obj(link);
}

bool cListFormTabl::Tabl_Insert_Line(int16_t aNew, int16_t, int16_t, int16_t) {
  if (ListForm_Insert_Line(mRec, mFld, aNew)) ListformcpanWin_Log_Nums("list line inserted ", aNew, 0);
  ListFormTabl_Reset_Lines();
  return false;
}

bool cListFormTabl::Tabl_Move_Line(int16_t aTarget, int16_t, int16_t, int16_t aLine) {
  bool ok = ListForm_Move_Line(mRec, mFld, aLine, aTarget);
  Tabl_Inval_Cells();
  return ok;
}

void cListFormTabl::ListFormTabl_Delete_Line() {
  if (!Util_Can_Leave() || mCur.mLine < 1 || mCur.mLine > mNumLines) return;
  TablCell at = mCur;
  ListForm_Delete_Line(mRec, mFld, at.mLine);
  Util_Leave();
  ListFormTabl_Reset_Lines();
  Tabl_Edit_Cell(at.mSector < kFirstData ? kFirstData : at.mSector, 1, at.mLine);
  ListFormTabl_Log_Lines();
}

void cListFormTabl::ListFormTabl_Sort(int16_t aDirection) {
  if (!Util_Can_Leave()) return;
  int32_t col = mCur.mSector >= kFirstData ? mCur.mSector - kFirstData + 1 : 0;
  uint16_t added = mAdded ? mAdded->ListFormFldsTabl_Cur_FldID() : 0;
  uint16_t fldID = ListForm_Sort_FldID(mFldTbl, col, mLineSel, added);
  if (!fldID) return;
  Util_Leave();
  Tabl_Scroll_To_Top(false);
  ListForm_Sort(mRec, mFld, fldID, aDirection);
  ListFormTabl_Reset_Lines();
  int16_t s = ListFormTabl_Sector_Of(fldID);
  Tabl_Edit_Cell(s ? s : kFirstData, 1, 1);
  ListformcpanWin_Log_Nums("list sorted ", fldID, aDirection);
  ListFormTabl_Log_Lines();
}

// The lines as they stand, for whoever reads the log.
void cListFormTabl::ListFormTabl_Log_Lines() {
  std::string s = "list lines";
  for (int32_t i = 1; i <= ListForm_Num_Lines(mRec, mFld); ++i) {
    s += i == 1 ? " " : " / ";
    for (int16_t sec = kFirstData; sec <= Tabl_Num_Sectors(); ++sec) {
      cStr t;
      ListForm_Get_Cell_Text(mRec, mFld, i, ListFormTabl_FldID_Of(sec), &t);
      std::string a;
      RecForm_ANSI(t, &a);
      s += (sec == kFirstData ? "" : "|") + a;
    }
  }
  AppLog_Line(s.c_str());
}

// ---- buttons R + 2 -------------------------------------------------------------------------

void cListFormBtnCPan::CPan_Edit(int16_t aItemType, int16_t aItemNum) {
  if (aItemType != CtlType_Butt || !mGrid) return cCPan::CPan_Edit(aItemType, aItemNum);
  // A button takes no focus: the added grid's typing goes to its own line
  // first, and a refusal there stops the button.
  if (mGrid->mAdded && !mGrid->mAdded->Util_Can_Leave()) return;
  switch (aItemNum) {
    case ListFormBtn_Delete: return mGrid->ListFormTabl_Delete_Line();
    case ListFormBtn_SortDesc: return mGrid->ListFormTabl_Sort(ListForm_Sort_Desc);
    case ListFormBtn_SortAsc: return mGrid->ListFormTabl_Sort(ListForm_Sort_Asc);
    case ListFormBtn_EditLink: return mGrid->ListFormTabl_Edit_Link();
    default: return;
  }
}

// ---- added subfields R + 3 -----------------------------------------------------------------

void cListFormFldsTabl::Obj_Dispose() {
  Disp_Obj(mFldTbl);
  mFldTbl = nullptr;
  cTablPnl::Obj_Dispose();
}

void cListFormFldsTabl::ListFormFldsTabl_Refresh() {
  if (mList && !mFldTbl) mFldTbl = ListForm_Build_Added_FldTbl(mList->mDB, mList->mFld, nullptr);
  Tabl_Set_Lines(static_cast<uint16_t>(mFldTbl ? mFldTbl->mNumLines : 0));
  Tabl_Inval_Cells();
}

uint16_t cListFormFldsTabl::ListFormFldsTabl_Cur_FldID() {
  return mFldTbl && mCur.mLine >= 1 && mCur.mLine <= mFldTbl->mNumLines ? VLT_Get_FileFld(mFldTbl, mCur.mLine).mFldID
                                                                        : 0;
}

void cListFormFldsTabl::Tabl_Get_Cell_Data(int16_t aSector, int16_t, int16_t aLine, const char **aData,
                                           int32_t *aLen) {
  *aData = nullptr;
  *aLen = 0;
  if (!mList || !mFldTbl || aLine < 1 || aLine > mFldTbl->mNumLines) return;
  uint16_t fldID = VLT_Get_FileFld(mFldTbl, aLine).mFldID;
  cStr text;
  if (aSector == 1) {
    if (cFld *fld = mList->mDB->DB_Get_Fld(mList->mFld->mChildFileID, fldID)) fld->Fld_Get_Name(&text);
  } else {
    ListForm_Get_Cell_Text(mList->mRec, mList->mFld, mList->ListFormTabl_Child_Line(), fldID, &text);
  }
  RecForm_ANSI(text, &mText);
  if (mText.empty()) mText = " ";
  *aData = mText.c_str();
  *aLen = static_cast<int32_t>(mText.size());
}

bool cListFormFldsTabl::Tabl_Can_Edit_Cell(int16_t aSector, int16_t, int16_t aLine, bool aTell) {
  if (aSector != 2 || !mList || !mFldTbl || aLine < 1 || aLine > mFldTbl->mNumLines ||
      mList->ListFormTabl_Child_Line() < 1)
    return false;
  return IMDB_Can_Edit_Fld(mList->mDB, mList->mDB->DB_Get_Fld(mList->mFld->mChildFileID,
                                                              VLT_Get_FileFld(mFldTbl, aLine).mFldID), aTell);
}

bool cListFormFldsTabl::Tabl_VDate_Cell(int16_t aSector, int16_t, int16_t aLine) {
  if (aSector != 2 || !mTE || !mList || !mFldTbl || aLine < 1 || aLine > mFldTbl->mNumLines) return true;
  uint16_t fldID = VLT_Get_FileFld(mFldTbl, aLine).mFldID;
  cStr text;
  mTE->TE_Get_Text(&text);
  if (!ListForm_Put_Cell(mList->mRec, mList->mFld, mList->ListFormTabl_Child_Line(), fldID, &text)) {
    Fld_Alert_Invalid(mTE, mList->mDB->DB_Get_Fld(mList->mFld->mChildFileID, fldID));
    return false;
  }
  ListformcpanWin_Log_Nums("list added cell stored ", mList->ListFormTabl_Child_Line(), fldID);
  mList->Tabl_Inval_Cells();
  Tabl_Inval_Cells();
  return true;
}

void cListFormFldsTabl::Tabl_Editor_Made(int16_t aSector, int16_t aColumn, int16_t aLine) {
  if (aSector != 2 || !mList || !mFldTbl || aLine < 1 || aLine > mFldTbl->mNumLines) return;
  cFld *fld = mList->mDB->DB_Get_Fld(mList->mFld->mChildFileID, VLT_Get_FileFld(mFldTbl, aLine).mFldID);
  RecForm_Offer_Choices(this, fld, aSector, aColumn, aLine);
}

// A click here ends the main grid's line selection.
void cListFormFldsTabl::Tabl_Will_Click_Cell(int16_t, int16_t, int16_t) {
  if (mList) mList->mLineSel = false;
}

// ---- opening ----------------------------------------------------------------------------------

cRecFormWnd *SHOW_ListForm_From_OneToManyFld(cRecFormWnd *aForm, cUtil *aParent, cDB *aDB, cFld *aFld,
                                             uint16_t aFocusFileID, uint16_t aFocusFldID) {
  Bug_Str("SHOW_ListForm_From_OneToManyFld");
  auto *fld = dynamic_cast<cIMOneToManyFld *>(aFld);
  cFldValFm *rec = aForm ? FldValFm_Get_FldValFm(aForm) : nullptr;
  int16_t res = FldValFm_Form_Res(aFld);
  if (!fld || !rec || !res) return nullptr;
  Bug_Str_Text("OneToManyFld: ", "");
  auto *panel = new cListFormCPan;
  auto *grid = new cListFormTabl;
  auto *bar = new cListFormBtnCPan;
  bool logs = fld->mFldType == IMFldType_SubLog || fld->mFldType == IMFldType_ProjLog;
  cListFormFldsTabl *added = logs ? new cListFormFldsTabl : nullptr;
  cUtil *utils[4] = {panel, grid, bar, added};
  auto *w = RecForm_Create(res, utils, logs ? 4 : 3);
  if (!w || w->UWnd_Get_Util(2) != grid || w->UWnd_Get_Util(3) != bar || (added && w->UWnd_Get_Util(4) != added)) {
    if (w) w->Obj_Dispose();
    AppLog_Line("list form not built");
    return nullptr;
  }
  w->mDB = aDB;
  w->mOwnerForm = aForm;
  w->mZoomTo = aParent;
  w->mOnClose = ListformcpanWin_On_Close;
  w->mAccept = ListformcpanWin_Accept;
  panel->mGrid = grid;
  panel->mRec = rec;
  bar->mGrid = grid;
  bar->mPanel = panel;
  grid->mPanel = panel;
  grid->mAdded = added;
  if (added) added->mList = grid;
  RecForm_Register(w);
  RecForm_Watch_Fld(w, fld);
  if (!grid->ListFormTabl_Setup(aDB, fld, rec, aFocusFileID, aFocusFldID)) {
    Wnd_Close(w);
    w->Obj_Dispose();
    return nullptr;
  }
  if (!ListForm_Shows_Sort(aDB, grid->mFldTbl)) bar->CPan_Hide_Item_Range(CtlType_Butt, 2, 3, 0);
  cStr title;
  fld->Fld_Get_Name(&title);
  w->Wnd_Set_Title(&title);
  Wnd_Show_Zoomed_From(w, aParent);
  int32_t n[2] = {res, grid->Tabl_Num_Sectors() - 1};
  AppLog_Line_Nums("list form open ", 2, n);
  return w;
}
