// The form editor's Fields tab (imfldlistpnl_win.h).
#include "imfldlistpnl_win.h"

#include <windows.h>

#include "applog.h"

#include "dbonetomanymgr.h"
#include "fld.h"
#include "imdb.h"
#include "imdocwnd.h"
#include "imformedit_win.h"
#include "qorform.h"
#include "vlt.h"

namespace {

cDB *ImfldlistpnlWin_DB_Of(cIMFormEdit *aEdit) { return aEdit && aEdit->mDocWnd ? aEdit->mDocWnd->DocWnd_DB() : nullptr; }

// Inverts a one-pixel frame of aRect (screen) over the editor's window.
void Invert_Frame(HWND aWnd, const Rect &aRect) {
  POINT tl{aRect.left, aRect.top};
  ScreenToClient(aWnd, &tl);
  const int w = aRect.right - aRect.left, h = aRect.bottom - aRect.top;
  if (w <= 0 || h <= 0) return;
  HDC dc = GetDC(aWnd);
  if (!dc) return;
  PatBlt(dc, tl.x, tl.y, w, 1, DSTINVERT);
  if (h > 1) PatBlt(dc, tl.x, tl.y + h - 1, w, 1, DSTINVERT);
  if (h > 2) {
    PatBlt(dc, tl.x, tl.y + 1, 1, h - 2, DSTINVERT);
    if (w > 1) PatBlt(dc, tl.x + w - 1, tl.y + 1, 1, h - 2, DSTINVERT);
  }
  ReleaseDC(aWnd, dc);
}

Rect Centred(const Rect &aSize, Pt aAt) {
  const int16_t w = int16_t(aSize.right - aSize.left), h = int16_t(aSize.bottom - aSize.top);
  const int16_t l = int16_t(aAt.x - w / 2), t = int16_t(aAt.y - h / 2);
  return Rect{l, t, int16_t(l + w), int16_t(t + h)};
}

}  // namespace

void cIMFldListPnl::FldList_Get_Fld_Name(cStr *aName, cFld *aFld, uint16_t aFileID, uint16_t aFldID) {
  cFldListTabl::FldList_Get_Fld_Name(aName, aFld, aFileID, aFldID);
  auto *mgr = mDB ? dynamic_cast<DBOneToManyMgr *>(mDB->mOneToManyMgr) : nullptr;
  cFld *owner = mgr ? reinterpret_cast<cFld *>(mgr->DBOneToManyMgr_Get_OneToManyFld(mDB, aFileID, 1)) : nullptr;
  if (!owner) return;
  cStr own;
  owner->Fld_Get_Name(&own);
  own.Str_Append_CStr(".");
  aName->Str_Insert(&own, 0);
}

void cIMFldListPnl::FldList_Refresh() {
  cIMFormEdit *edit = IMFormEdit_Find_Shown();
  cDB *db = ImfldlistpnlWin_DB_Of(edit);
  cVLT *pairs = db ? IMFormEdit_Build_FldTbl(db, true, false, 0) : nullptr;
  const int32_t count = pairs ? pairs->mNumLines : 0;
  if (edit != mLoadedFor || count != mLoadedCount) {
    FldList_Load(pairs ? pairs : VLT_New(new cVLT, 6), db);
    mLoadedFor = edit;
    mLoadedCount = count;
    Tabl_Inval_Cells();
  }
  Disp_Obj(pairs);
  IMFldList_Log_Place();
}

Rect cIMFldListPnl::IMFldList_Dflt_Size() {
  uint16_t file = 0, fld = 0;
  cIMFormEdit *edit = IMFormEdit_Find_Shown();
  if (!edit || !FldList_Get_Cur_Field(&file, &fld)) return Rect{0, 0, 0, 0};
  return IMFormEdit_Dflt_CtrlSize(ImfldlistpnlWin_DB_Of(edit), file, fld);
}

// The drag asks for the outline at each new point and for none at its end:
// the outline shown last is inverted back first.
void cIMFldListPnl::FldList_Drag_Feedback(Pt, Pt aTo) {
  cIMFormEdit *edit = IMFormEdit_Find_Shown();
  if (!edit || !edit->mWnd || !edit->mWnd->mHWnd) return;
  const Rect size = IMFldList_Dflt_Size();
  if (mOutlineShown) Invert_Frame(edit->mWnd->mHWnd, Centred(size, mOutlineAt));
  mOutlineShown = aTo.x != FldDrag_None.x || aTo.y != FldDrag_None.y;
  mOutlineAt = aTo;
  if (mOutlineShown) Invert_Frame(edit->mWnd->mHWnd, Centred(size, aTo));
}

void cIMFldListPnl::FldList_Get_Target_Rect(Rect *aOut) {
  *aOut = Rect{0, 0, 0, 0};
  cIMFormEdit *edit = IMFormEdit_Find_Shown();
  RECT r;
  if (!edit || !edit->mWnd || !edit->mWnd->mHWnd || !GetWindowRect(edit->mWnd->mHWnd, &r)) return;
  *aOut = Rect{int16_t(r.left), int16_t(r.top), int16_t(r.right), int16_t(r.bottom)};
}

// The point comes in screen coordinates; the editor places objects in the
// form's, which start at its frame's corner. The name is taken first:
// placing leaves the list, which forgets its current line.
void cIMFldListPnl::FldList_Drop(Pt aPt) {
  cIMFormEdit *edit = IMFormEdit_Find_Shown();
  uint16_t file = 0, fld = 0;
  if (!edit || !edit->mCore || !edit->mWnd || !edit->mWnd->mHWnd || !FldList_Get_Cur_Field(&file, &fld)) return;
  cStr name;
  FldList_Cell_Text(1, mCur.mLine, &name);
  UniChar text[64];
  name.Str_Copy_To_Wide(text, 63, true);
  const Rect size = IMFldList_Dflt_Size();
  POINT p{aPt.x, aPt.y};
  ScreenToClient(edit->mWnd->mHWnd, &p);
  const Rect at = Centred(size, Pt{int16_t(p.x), int16_t(p.y)});
  const Pt corner{int16_t(at.left - edit->mCore->FrameRect.left), int16_t(at.top - edit->mCore->FrameRect.top)};
  const bool placed = edit->IMFormEdit_Add_FldCtrl(file, fld, corner);
  AppLog_Line_W("form fields dragged: ", text);
  const int32_t v[3] = {placed ? 1 : 0, corner.x, corner.y};
  AppLog_Line_Nums("form fields dropped ", 3, v);
}

void cIMFldListPnl::IMFldList_Log_Place() {
  static int32_t logged[3] = {};
  if (!mWnd || !mWnd->mHWnd) return;
  const Rect cell = Tabl_Get_Cell_Rect(1, 1, 1, false);
  POINT c{(cell.left + cell.right) / 2, (cell.top + cell.bottom) / 2};
  ClientToScreen(mWnd->mHWnd, &c);
  const int32_t now[3] = {c.x, c.y, FldList_Num_Lines()};
  if (now[0] == logged[0] && now[1] == logged[1] && now[2] == logged[2]) return;
  for (int i = 0; i < 3; ++i) logged[i] = now[i];
  AppLog_Line_Nums("form palette fields at ", 3, now);
}
