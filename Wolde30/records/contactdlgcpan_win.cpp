// The contact card's window: the card's entries and added subfields over
// the contact's first child, and the card on the clipboard as text and as
// the program's contact record.
#include "contactdlgcpan.h"

#include <windows.h>

#include <vector>

#include "applog.h"
#include "bug.h"
#include "contactcard.h"
#include "dbfile.h"
#include "fldalert.h"
#include "fldchoiclst.h"
#include "fldvalfm.h"
#include "fldvalrec.h"
#include "imctx.h"
#include "imdb.h"
#include "imfld.h"
#include "listform.h"
#include "rwbf.h"
#include "tbxscrap.h"
#include "te.h"
#include "uapp.h"
#include "wnd.h"

namespace {

constexpr int16_t kContactdlgcpanWinScrapText = 1, kScrapWide = 2;

// The contact format is registered at start-up; a program that did not
// (a test) gets it here.
void ContactdlgcpanWin_Ensure_Scrap_Fmt() {
  if (wApp && wApp->mScrapFmts[Scrap_Fmt_Contact] == 0)
    wApp->mScrapFmts[Scrap_Fmt_Contact] = RegisterClipboardFormatW(L"CTCT");
}

void ContactdlgcpanWin_On_Close(cRecFormWnd *aWnd) {
  AppLog_Line("contact card closed");
  cFldValFm *rec = aWnd->mOwnerForm ? FldValFm_Get_FldValFm(aWnd->mOwnerForm) : nullptr;
  if (!rec) return;
  if (auto *grid = dynamic_cast<cTablPnl *>(static_cast<cObj *>(rec->mGrid))) grid->Tabl_Inval_Cells();
  cStr title;
  FldValFm_Get_Title(rec, &title);
  aWnd->mOwnerForm->Wnd_Set_Title(&title);
}

// A value typed in the card or in its added subfields and not yet taken.
bool ContactdlgcpanWin_Accept(cRecFormWnd *aWnd) {
  for (int16_t u = 2; u <= aWnd->mNumUtils; ++u)
    if (cUtil *util = aWnd->UWnd_Get_Util(u); util && !util->Util_Can_Leave()) return false;
  return true;
}

cFld *ContactdlgcpanWin_Fld_Of(cDB *aDB, cFldRefTbl *aTbl, int32_t aLine) {
  if (!aDB || !aTbl || aLine < 1 || aLine > aTbl->mNumLines) return nullptr;
  FileFldPair p = VLT_Get_FileFld(aTbl, aLine);
  return aDB->DB_Get_Fld(p.mFileID, p.mFldID);
}

// The card's and the grid's menu: the four edits go to the current
// utility, Done closes the card as its button does.
bool Own_Item(void *aPanel, int16_t aAct, int16_t) {
  if (aAct != IMCtxAct_Done || !aPanel) return false;
  static_cast<cContactDlgCPan *>(aPanel)->CPan_Edit(CtlType_Butt, 1);
  return true;
}

void Show_Menu(cWnd *aWnd) {
  auto *w = dynamic_cast<cUWnd *>(aWnd);
  RecForm_Context_Menu(IMCtx_ListDlg, Own_Item, w ? dynamic_cast<cContactDlgCPan *>(w->UWnd_Get_Util(1)) : nullptr);
}

}  // namespace

// ---- panel 470 -------------------------------------------------------------------------------

void cContactDlgCPan::CPan_Edit(int16_t aItemType, int16_t aItemNum) {
  if (aItemType != CtlType_Butt || aItemNum != 1) return cCPan::CPan_Edit(aItemType, aItemNum);
  if (CurUtil && !CurUtil->Util_Can_Leave()) return;
  RecForm_Post_Close(static_cast<cRecFormWnd *>(mWnd));
}

// ---- the card 471 ------------------------------------------------------------------------------

void cContactCardCPan::Obj_Dispose() {
  Disp_Obj(mFldTbl);
  mFldTbl = nullptr;
  cCPan::Obj_Dispose();
}

void cContactCardCPan::CPan_Get_Item_Text(int16_t aType, int16_t aNum, cStr *aOut) {
  if (aType != CtlType_EText) return cCPan::CPan_Get_Item_Text(aType, aNum, aOut);
  aOut->Str_Clear();
  if (cFld *fld = ContactdlgcpanWin_Fld_Of(mDB, mFldTbl, aNum + mFirstLine - 1)) {
    fld->Fld_Get_Name(aOut);
    aOut->Str_Append_CStr(":");
  }
}

void cContactCardCPan::ContactCard_Show_Values() {
  for (int16_t n = 1; n <= ContactCard_Entries; ++n) {
    cStr text;
    ContactCard_Get_Text(mRec, mFld, mFldTbl, n + mFirstLine - 1, &text);
    CPan_Set_EText(n, &text);
  }
  if (mShown) {
    CPan_Set_Port();
    Wnd_Inval_Rect(mRect);
  }
  if (mGrid) mGrid->Tabl_Inval_Cells();
}

// A text left unchanged is not put again, so a visit marks nothing changed.
bool cContactCardCPan::CPan_VDate_EText(int16_t aNum) {
  int32_t line = aNum + mFirstLine - 1;
  cStr text, was;
  CPan_Get_EText(aNum, &text);
  ContactCard_Get_Text(mRec, mFld, mFldTbl, line, &was);
  std::string a, b;
  RecForm_ANSI(text, &a);
  RecForm_ANSI(was, &b);
  if (a == b) return true;
  if (!ContactCard_Put_Text(mRec, mFld, mFldTbl, line, &text)) {
    Fld_Alert_Invalid(mTE, ContactdlgcpanWin_Fld_Of(mDB, mFldTbl, line));
    return false;
  }
  int32_t n[1] = {line};
  AppLog_Line_Nums("contact value stored ", 1, n);
  return true;
}

// The entry being typed into offers its field's choices, as a cell of the
// record form does.
cTE *cContactCardCPan::CPan_Open_EText(int16_t aNum, int32_t aStart, int32_t aEnd, bool aOneShot) {
  cTE *te = cCPan::CPan_Open_EText(aNum, aStart, aEnd, aOneShot);
  cFld *fld = ContactdlgcpanWin_Fld_Of(mDB, mFldTbl, aNum + mFirstLine - 1);
  auto *w = dynamic_cast<cUWnd *>(mWnd);
  if (te && !aOneShot && fld && w && Fld_New_ChoicLst(fld, te, w, mItems.Item_Rect(CtlType_EText, aNum))) {
    int32_t v[2] = {aNum, fld->mFldID};
    AppLog_Line_Nums("contact choices ", 2, v);
  }
  return te;
}

// A right click on an entry opens it with its text selected, for the
// menu's edits to act on; when the entry being typed may not be left, its
// alert has said why and no menu opens.
bool cContactCardCPan::Util_Context_Click(Pt aPt) {
  int16_t type = 0, num = 0, cursor = 0;
  if (CPan_Find_Item(aPt, &type, &num, &cursor) && type == CtlType_EText && num != mFocusEText &&
      !CPan_Focus_EText(num, 0, 32767))
    return true;
  Show_Menu(mWnd);
  return true;
}

bool cContactCardCPan::ContactCard_Copy_To_Scrap() {
  if (CurUtil && !CurUtil->Util_Can_Leave()) return false;
  ContactdlgcpanWin_Ensure_Scrap_Fmt();
  cMemRWBf *buf = MemRWBf_Make(512, true);
  cStr text;
  bool ok = buf && ContactCard_Copy(mRec, mFld, mFldTbl, buf, &text);
  if (ok && Scrap_Open()) {
    Scrap_Empty();
    std::vector<UniChar> wide(static_cast<size_t>(text.mLen) + 1);
    text.Str_Copy_To_Wide(wide.data(), text.mLen, true);
    std::vector<char> narrow(static_cast<size_t>(text.mLen) * 2 + 1);
    text.Str_To_ANSI(narrow.data(), static_cast<int32_t>(narrow.size()));
    Scrap_Put(kScrapWide, nullptr, 0, wide.data(), static_cast<int32_t>(wide.size() * 2), false);
    Scrap_Put(kContactdlgcpanWinScrapText, nullptr, 0, narrow.data(), static_cast<int32_t>(strlen(narrow.data()) + 1), false);
    Scrap_Put(Scrap_Fmt_Contact, nullptr, 0, buf->mData, buf->mEnd, false);
    Scrap_Close();
  }
  Disp_Obj(buf);
  int32_t n[1] = {ok};
  AppLog_Line_Nums("contact copied ", 1, n);
  return ok;
}

bool cContactCardCPan::ContactCard_Paste_From_Scrap() {
  ContactdlgcpanWin_Ensure_Scrap_Fmt();
  Hdl block = nullptr;
  int32_t size = 0;
  bool ok = false;
  if (Scrap_Open()) {
    ok = Scrap_Get(Scrap_Fmt_Contact, &block, &size);
    Scrap_Close();
  }
  ok = ok && block && size >= 0 && ContactCard_Paste(mRec, mFld, mFldTbl, block, static_cast<size_t>(size));
  if (block) Disp_Hdl(block);
  if (ok) mPasted = true;
  ContactCard_Show_Values();
  int32_t n[2] = {ok, size};
  AppLog_Line_Nums("contact pasted ", 2, n);
  return ok;
}

// ---- buttons 472 -------------------------------------------------------------------------------

void cContactBtnCPan::ContactBtn_Enable_Paste() {
  ContactdlgcpanWin_Ensure_Scrap_Fmt();
  CPan_Enable_Items(CtlType_Butt, ContactBtn_Paste, ContactBtn_Paste, 0, Scrap_Has_Type(Scrap_Fmt_Contact));
}

void cContactBtnCPan::CPan_Edit(int16_t aItemType, int16_t aItemNum) {
  if (aItemType != CtlType_Butt || !mCard) return cCPan::CPan_Edit(aItemType, aItemNum);
  if (aItemNum == ContactBtn_Copy && mCard->ContactCard_Copy_To_Scrap()) ContactBtn_Enable_Paste();
  if (aItemNum == ContactBtn_Paste) mCard->ContactCard_Paste_From_Scrap();
}

// ---- added subfields 473 -----------------------------------------------------------------------

void cContactFldsTabl::Obj_Dispose() {
  Disp_Obj(mFldTbl);
  mFldTbl = nullptr;
  cTablPnl::Obj_Dispose();
}

void cContactFldsTabl::Tabl_Get_Cell_Data(int16_t aSector, int16_t, int16_t aLine, const char **aData,
                                          int32_t *aLen) {
  *aData = nullptr;
  *aLen = 0;
  cFld *fld = mCard ? ContactdlgcpanWin_Fld_Of(mCard->mDB, mFldTbl, aLine) : nullptr;
  if (!fld) return;
  cStr text;
  if (aSector == 1) fld->Fld_Get_Name(&text);
  else mCard->mRec->FldValFm_Get_SubFldVal_Str(fld->mFile->mFileID, fld->mFldID, &text, 1);
  RecForm_ANSI(text, &mText);
  if (mText.empty()) mText = " ";
  *aData = mText.c_str();
  *aLen = static_cast<int32_t>(mText.size());
}

// A right click on a value opens it with its text selected, for the menu's
// edits to act on.
bool cContactFldsTabl::Util_Context_Click(Pt aPt) {
  cTablPnl::Util_Context_Click(aPt);
  Show_Menu(mWnd);
  return true;
}

// A subfield that may not be typed into says why when asked to tell, as the
// record form's and the list forms' grids do.
bool cContactFldsTabl::Tabl_Can_Edit_Cell(int16_t aSector, int16_t, int16_t aLine, bool aTell) {
  cFld *fld = mCard ? ContactdlgcpanWin_Fld_Of(mCard->mDB, mFldTbl, aLine) : nullptr;
  return aSector == 2 && fld && IMDB_Can_Edit_Fld(mCard->mDB, fld, aTell);
}

bool cContactFldsTabl::Tabl_VDate_Cell(int16_t aSector, int16_t, int16_t aLine) {
  cFld *fld = mCard ? ContactdlgcpanWin_Fld_Of(mCard->mDB, mFldTbl, aLine) : nullptr;
  if (aSector != 2 || !fld || !mTE) return true;
  cStr text;
  mTE->TE_Get_Text(&text);
  if (!mCard->mRec->FldValFm_Put_FldVal_Str(fld->mFile->mFileID, fld->mFldID, 1, &text)) {
    Fld_Alert_Invalid(mTE, fld);
    return false;
  }
  return true;
}

void cContactFldsTabl::Tabl_Editor_Made(int16_t aSector, int16_t aColumn, int16_t aLine) {
  if (aSector == 2 && mCard) RecForm_Offer_Choices(this, ContactdlgcpanWin_Fld_Of(mCard->mDB, mFldTbl, aLine), aSector, aColumn, aLine);
}

// ---- opening ------------------------------------------------------------------------------------

cRecFormWnd *ContactDlg_Show(cRecFormWnd *aForm, cUtil *aParent, cDB *aDB, cFld *aFld, uint16_t, uint16_t) {
  auto *fld = dynamic_cast<cContactFld *>(aFld);
  cFldValFm *rec = aForm ? FldValFm_Get_FldValFm(aForm) : nullptr;
  if (!fld || !rec) return nullptr;
  auto *panel = new cContactDlgCPan;
  auto *card = new cContactCardCPan;
  auto *bar = new cContactBtnCPan;
  auto *grid = new cContactFldsTabl;
  cUtil *utils[4] = {panel, card, bar, grid};
  auto *w = RecForm_Create(ContactDlg_Res, utils, 4);
  if (!w || w->UWnd_Get_Util(2) != card || w->UWnd_Get_Util(3) != bar || w->UWnd_Get_Util(4) != grid) {
    if (w) w->Obj_Dispose();
    AppLog_Line("contact card not built");
    return nullptr;
  }
  w->mDB = aDB;
  w->mOwnerForm = aForm;
  w->mZoomTo = aParent;
  w->mOnClose = ContactdlgcpanWin_On_Close;
  w->mAccept = ContactdlgcpanWin_Accept;
  panel->mCard = card;
  card->mDB = aDB;
  card->mFld = fld;
  card->mRec = rec;
  card->mGrid = grid;
  card->mFldTbl = ContactCard_Build_FldTbl(aDB, fld, nullptr);
  bar->mCard = card;
  grid->mCard = card;
  grid->mFldTbl = ListForm_Build_Added_FldTbl(aDB, fld, nullptr);
  grid->Tabl_Set_Lines(static_cast<uint16_t>(grid->mFldTbl ? grid->mFldTbl->mNumLines : 0));
  RecForm_Register(w);
  RecForm_Watch_Fld(w, fld);
  cStr title;
  fld->Fld_Get_Name(&title);
  w->Wnd_Set_Title(&title);
  card->ContactCard_Show_Values();
  bar->ContactBtn_Enable_Paste();
  Wnd_Show_Zoomed_From(w, aParent);
  AppLog_Line("contact card open");
  return w;
}
