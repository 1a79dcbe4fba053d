// The Header/Footer Setup dialog's panels and lists, and its opening.
#include "hdrftrcpan.h"

#include "grclip.h"
#include "grshape.h"
#include "grstate.h"
#include "hdrftrattr.h"
#include "hdrftrattrcpan.h"
#include "look3d.h"
#include "msgloop.h"
#include "msgbox.h"
#include "pnldlg.h"
#include "srpt.h"
#include "tbxinput.h"
#include "te.h"
#include "tbxscrap.h"

namespace {

constexpr int16_t kTextSector = 2;

}  // namespace

// ---- the dialog panel ----------------------------------------------------------

void cHdrFtrPnlCPan::Obj_Dispose() {
  Disp_Obj(mHdrFtr);
  mHdrFtr = nullptr;
  cPnlCPan::Obj_Dispose();
}

void cHdrFtrPnlCPan::Util_Will_Show() {
  cStr title;
  if (mWnd && title.Str_Get_StrList_Item(7, mResID, 6)) mWnd->Wnd_Set_Title(&title);
  cPnlCPan::Util_Will_Show();
}

bool cHdrFtrPnlCPan::PnlCPan_Apply() {
  if (!cPnlCPan::PnlCPan_Apply()) return false;
  if (!HdrFtrDlg_Apply(mRpt, mHdrFtr)) return false;
  if (mCellPan) mCellPan->HdrFtrCell_Set_Working(mHdrFtr);   // trimmed rows are gone
  HdrFtrPnl_Pages_Changed();
  mApplied = 1;
  return true;
}

cHdrFtrCellCPan *cHdrFtrPnlCPan::HdrFtrPnl_New_CellPan() { return new cHdrFtrCellCPan; }

// ---- the column lists ----------------------------------------------------------

void cHdrFtrColTabl::HdrFtrCol_Reload(bool aReopen) {
  cHdrFtr *hf = mCellPan ? mCellPan->mHdrFtr : nullptr;
  int32_t rows = hf ? hf->HdrFtr_Num_Rows(mCol, mCellPan->mFooter != 0) : 0;
  Tabl_Set_Lines(static_cast<uint16_t>(rows + HdrFtrDlg_Extra_Lines));
  const TablCell cur = mCur;
  if (aReopen && cur.mKind == TablCell_Text && mTE) {
    if (cur.mLine > mNumLines) Tabl_Set_Cur_Cell(TablCell_None, 0, 0, 0, 0, 0);
    else Tabl_Set_Cur_Cell(TablCell_Text, cur.mSector, cur.mColumn, cur.mLine, 0, 32767);
  }
  Tabl_Inval_Cells();
}

void cHdrFtrColTabl::Tabl_Get_Cell_Data(int16_t aSector, int16_t, int16_t aLine, const char **aData,
                                        int32_t *aLen) {
  *aData = " ";   // nothing to show: an empty cell, not the line number
  *aLen = 1;
  cHdrFtr *hf = mCellPan ? mCellPan->mHdrFtr : nullptr;
  if (aSector != kTextSector || !hf) return;
  cStr text;
  hf->HdrFtr_Get_Item_Text(aLine, mCol, mCellPan->mFooter != 0, &text);
  if (text.Str_Is_Empty()) return;
  char buf[512];
  text.Str_To_ANSI(buf, sizeof buf);
  mShown = buf;
  *aData = mShown.c_str();
  *aLen = static_cast<int32_t>(mShown.size());
}

void cHdrFtrColTabl::Tabl_Store_Cell_Text(int16_t aSector, int16_t, int16_t aLine, const cStr *aText) {
  if (aSector == kTextSector && mCellPan) mCellPan->HdrFtrCell_Store_Text(mCol, aLine, aText, true);
}

bool cHdrFtrColTabl::Tabl_Activate_Cell(int16_t aKind, int16_t aSector, int16_t aColumn, int16_t aLine) {
  bool ok = cTablPnl::Tabl_Activate_Cell(aKind, aSector, aColumn, aLine);
  if (ok && mCellPan) mCellPan->HdrFtrCell_Cell_Chosen(mCol);
  return ok;
}

void cHdrFtrColTabl::Tabl_Cell_Clicked(int16_t, int16_t, int16_t) {
  if (mCellPan) mCellPan->HdrFtrCell_Cell_Chosen(mCol);
}

bool cHdrFtrColTabl::Tabl_Move_Line(int16_t aTarget, int16_t, int16_t, int16_t aLine) {
  if (!mCellPan || !mCellPan->mHdrFtr) return false;
  bool ok = mCellPan->mHdrFtr->HdrFtr_Move_Item(mCol, aLine, mCellPan->mFooter != 0, aTarget);
  HdrFtrCol_Reload(false);
  mCellPan->HdrFtrCell_Refresh();
  return ok;
}

bool cHdrFtrColTabl::Util_Do_KeyDown() {
  const bool left = wKeyCode == VK_LEFT;
  if ((!left && wKeyCode != VK_RIGHT) || Key_Is_Down_Evt(VK_SHIFT) || !mCellPan || mCur.mLine < 1)
    return cTablPnl::Util_Do_KeyDown();
  if (mCur.mKind == TablCell_Text && mTE) {
    int32_t a = 0, b = 0;
    mTE->TE_Get_Sel(&a, &b);
    const int32_t len = mTE->TE_Get_Length();
    const bool all = a == 0 && b == len;
    const bool atEnd = a == b && a == (left ? 0 : len);
    if (!all && !atEnd) return cTablPnl::Util_Do_KeyDown();
  }
  cHdrFtrColTabl *to = mCellPan->mLists[(mCol + (left ? 2 : 1)) % 3];
  if (!to) return true;
  const int16_t line = mCur.mLine;
  to->Tabl_Activate_Cell(TablCell_Text, kTextSector, 1, line);
  return true;
}

// ---- the cell panel ------------------------------------------------------------

void cHdrFtrCellCPan::HdrFtrCell_Setup(cHdrFtr *aHdrFtr, cHdrFtrPnlCPan *aDlg, cHdrFtrColTabl *const aLists[3]) {
  mHdrFtr = aHdrFtr;
  mDlg = aDlg;
  mFooter = 0;
  for (int16_t c = 0; c < 3; ++c) {
    mLists[c] = aLists[c];
    mLists[c]->mCellPan = this;
    mLists[c]->mCol = c;
  }
  // The Insert Into Cell entries: pairs of label and formula.
  mLabels.clear();
  mFormulas.clear();
  const int16_t list = aHdrFtr ? aHdrFtr->HdrFtr_Get_UI_ID() : HdrFtr_UI_ID;
  for (int32_t k = 1;; k += 2) {
    auto label = std::make_unique<cStr>(), formula = std::make_unique<cStr>();
    if (!label->Str_Get_StrList_Item(6, list, k) || !formula->Str_Get_StrList_Item(6, list, k + 1)) break;
    mLabels.push_back(std::move(label));
    mFormulas.push_back(std::move(formula));
  }
  const auto n = static_cast<int16_t>(mLabels.size());
  int16_t cols = 1, rows = 1;
  HdrFtrDlg_Matrix_Grid(n, &cols, &rows);
  CPan_Set_PUMatrix_Value(HFMx_Insert, 0, rows, cols);
  CPan_Enable_PUMatrix_Cells(HFMx_Insert, 1, int16_t(cols * rows), true);
  if (cols * rows > n) CPan_Enable_PUMatrix_Cells(HFMx_Insert, int16_t(n + 1), int16_t(cols * rows), false);
  for (int16_t k = 0; k < n; ++k)
    if (mLabels[size_t(k)]->Str_Get_Char(0) == '*')
      CPan_Enable_PUMatrix_Cells(HFMx_Insert, int16_t(k + 1), int16_t(k + 1), false);
  CPan_Set_PUMatrix_Value(HFMx_Option, 1, 4, 1);
}

void cHdrFtrCellCPan::HdrFtrCell_Set_Working(cHdrFtr *aHdrFtr) {
  mHdrFtr = aHdrFtr;
  for (cHdrFtrColTabl *l : mLists)
    if (l) l->HdrFtrCol_Reload();
  HdrFtrCell_Refresh();
}

void cHdrFtrCellCPan::Util_Will_Show() {
  cCPan::Util_Will_Show();
  if (!mDlg || !mLists[1]) return;
  mFooter = mDlg->mPnlNum == 2 ? 1 : 0;
  for (cHdrFtrColTabl *l : mLists) {
    l->Tabl_Set_Cur_Cell(TablCell_None, 0, 0, 0, 0, 0);
    l->HdrFtrCol_Reload();
  }
  mCurCol = 1;
  mCurRow = 1;
  mLists[1]->Tabl_Set_Cur_Cell(TablCell_Text, kTextSector, 1, 1, 0, 0);
  HdrFtrCell_Refresh();
}

bool cHdrFtrCellCPan::HdrFtrCell_Cur(int16_t *aCol, int32_t *aRow) const {
  if (!mHdrFtr || mCurCol < 0 || mCurCol > 2 || !mLists[mCurCol]) return false;
  *aCol = mCurCol;
  *aRow = mLists[mCurCol]->HdrFtrCol_Row();
  if (*aRow < 1) *aRow = mCurRow;
  return *aRow >= 1 && *aRow <= mHdrFtr->HdrFtr_Num_Rows(mCurCol, mFooter != 0) + HdrFtrDlg_Extra_Lines;
}

void cHdrFtrCellCPan::HdrFtrCell_Cell_Chosen(int16_t aCol) {
  if (aCol != mCurCol) {
    for (int16_t c = 0; c < 3; ++c)
      if (c != aCol && mLists[c] && mLists[c]->mCur.mKind != TablCell_None) {
        mLists[c]->Tabl_Set_Cur_Cell(TablCell_None, 0, 0, 0, 0, 0);
        mLists[c]->Tabl_Inval_Cells();
      }
  }
  mCurCol = aCol;
  const int32_t row = aCol >= 0 && aCol <= 2 && mLists[aCol] ? mLists[aCol]->HdrFtrCol_Row() : 0;
  if (row > 0) mCurRow = row;
  HdrFtrCell_Refresh();
}

void cHdrFtrCellCPan::HdrFtrCell_Refresh() {
  int16_t col = 0;
  int32_t row = 0;
  if (HdrFtrCell_Cur(&col, &row)) {
    HdrFtrItem item{};
    const cStr *text = nullptr;
    bool has = mHdrFtr->HdrFtr_Get_Item(row, col, mFooter != 0, &item, &text);
    CPan_Set_PUMatrix_Value(HFMx_Option, int16_t(has ? item.Option + 1 : 1), 0, 0);
  }
  if (!mShown) return;
  CPan_Set_Port();
  CPan_Update_ETexts(1, 1, 0, false);
  CPan_Draw_Items(CtlType_EText, 1, 1, 0);
  CPan_Draw_Items(CtlType_User, 1, 1, 0);
}

void cHdrFtrCellCPan::CPan_Get_Custom_EText(int16_t aNum, cStr *aOut) {
  aOut->Str_Clear();
  int16_t col = 0;
  int32_t row = 0;
  if (aNum == 1 && HdrFtrCell_Cur(&col, &row)) mHdrFtr->HdrFtr_Get_Item_Text(row, col, mFooter != 0, aOut);
}

bool cHdrFtrCellCPan::CPan_VDate_EText(int16_t aNum) {
  int16_t col = 0;
  int32_t row = 0;
  if (aNum != 1 || !HdrFtrCell_Cur(&col, &row)) return true;
  cStr text, old;
  CPan_Get_EText(1, &text);
  mHdrFtr->HdrFtr_Get_Item_Text(row, col, mFooter != 0, &old);
  if (text.Str_Cmp(&old) != 0) HdrFtrCell_Store_Text(col, row, &text, false);
  return true;
}

void cHdrFtrCellCPan::HdrFtrCell_Store_Text(int16_t aCol, int32_t aRow, const cStr *aText, bool aFromList) {
  if (!mHdrFtr || aRow < 1) return;
  const bool footer = mFooter != 0;
  HdrFtrItem item{};
  const bool fresh = aRow > mHdrFtr->HdrFtr_Num_Rows(aCol, footer);
  if (!mHdrFtr->HdrFtr_Get_Item_Or_Add(aRow, aCol, footer, &item)) return;
  HdrFtrDlg_Convert_New_Row(mHdrFtr, fresh, &item);
  cStr *text = nullptr;
  if (aText->Str_Is_Empty()) {
    item.Type = HFItem_Blank;
  } else {
    item.Type = HFItem_Static;
    text = new cStr;
    text->Str_Set(aText);
  }
  mHdrFtr->HdrFtr_Set_Item_At(item, aRow, footer, text);
  mLists[aCol]->HdrFtrCol_Reload(!aFromList);
  HdrFtrCell_Refresh();
}

void cHdrFtrCellCPan::HdrFtrCell_Insert_Formula(int16_t aEntry) {
  int16_t col = 0;
  int32_t row = 0;
  if (aEntry < 1 || aEntry > static_cast<int16_t>(mFormulas.size()) || !HdrFtrCell_Cur(&col, &row)) return;
  if (!CurUtil_Can_Leave()) return;
  CurUtil_Leave();
  const bool footer = mFooter != 0;
  HdrFtrItem item{};
  const bool fresh = row > mHdrFtr->HdrFtr_Num_Rows(col, footer);
  if (!mHdrFtr->HdrFtr_Get_Item_Or_Add(row, col, footer, &item)) return;
  HdrFtrDlg_Convert_New_Row(mHdrFtr, fresh, &item);
  item.Type = HFItem_Var;
  // Stored as typed: the leading "=" makes the text a formula.
  auto *text = new cStr("=");
  text->Str_Append(mFormulas[size_t(aEntry - 1)].get());
  mHdrFtr->HdrFtr_Set_Item_At(item, row, footer, text);
  mLists[col]->HdrFtrCol_Reload();
  HdrFtrCell_Refresh();
}

void cHdrFtrCellCPan::CPan_Get_PUMatrix_Cell_Text(int16_t aNum, int16_t aCell, cStr *aOut) {
  if (aNum == HFMx_Option) {
    HdrFtr_Get_Option_Name(int16_t(aCell - 1), aOut);
    return;
  }
  if (aNum != HFMx_Insert) {
    cCPan::CPan_Get_PUMatrix_Cell_Text(aNum, aCell, aOut);
    return;
  }
  aOut->Str_Clear();
  if (aCell >= 1 && aCell <= static_cast<int16_t>(mLabels.size())) aOut->Str_Set(mLabels[size_t(aCell - 1)].get());
}

void cHdrFtrCellCPan::CPan_Edit(int16_t aType, int16_t aNum) {
  // A click on this panel's own buttons and matrices leaves no utility, so
  // the text typed in the Cell box is stored first: the refresh after the
  // action shows the cell's text again. Storing shows the cell's option in
  // its matrix, so the chosen cell is read before.
  const int16_t chosen = aType == CtlType_PUMatrix ? CPan_Get_PUMatrix_Value(aNum) : 0;
  if (aType != CtlType_EText && mFocusEText == 1 && mTE) CPan_VDate_EText(1);
  int16_t col = 0;
  int32_t row = 0;
  const bool cur = HdrFtrCell_Cur(&col, &row);
  const bool footer = mFooter != 0;
  if (aType == CtlType_PUMatrix && aNum == HFMx_Insert) {
    HdrFtrCell_Insert_Formula(chosen);
  } else if (aType == CtlType_PUMatrix && aNum == HFMx_Option && cur) {
    HdrFtrItem item{};
    const cStr *text = nullptr;
    if (mHdrFtr->HdrFtr_Get_Item(row, col, footer, &item, &text)) {
      item.Option = int16_t(chosen - 1);
      mHdrFtr->HdrFtr_Update_Item(row, footer, item);
    }
  } else if (aType == CtlType_Butt && aNum == HFButt_Delete && cur) {
    mHdrFtr->HdrFtr_Delete_Item(row, col, footer);
    mLists[col]->HdrFtrCol_Reload();
  } else if (aType == CtlType_Butt && aNum == HFButt_Insert && cur) {
    HdrFtrItem item = HdrFtr_Make_Item(col, HFItem_Blank, nullptr);
    HdrFtrDlg_Convert_New_Row(mHdrFtr, true, &item);
    mHdrFtr->HdrFtr_Insert_Item(item, row, footer, nullptr);
    mLists[col]->HdrFtrCol_Reload();
  } else if (aType == CtlType_Butt && aNum == HFButt_Attr && cur) {
    HdrFtrCell_Edit_Attr(col, row);
  } else if (aType == CtlType_Butt && aNum == HFButt_Copy) {
    HdrFtrCell_Copy_All();
  } else if (aType == CtlType_Butt && aNum == HFButt_Paste) {
    HdrFtrCell_Paste_All();
  } else {
    cCPan::CPan_Edit(aType, aNum);
    return;
  }
  HdrFtrCell_Refresh();
}

void cHdrFtrCellCPan::HdrFtrCell_Edit_Attr(int16_t aCol, int32_t aRow) {
  // The text being typed is stored first; the cell stays current (leaving
  // the list would drop its current cell) for the buttons after the window.
  if (!CurUtil_Can_Leave()) return;
  cUWnd *w = HdrFtrAttr_Open(HdrFtrCell_New_AttrPan(), this, aCol, aRow);
  if (!w) return;
  wModalResult = 0;
  Wnd_Run_Modal(w);
  if (w->mHWnd) Wnd_Close(w);
  w->Obj_Dispose();
  // Applying to a line past the last row made rows.
  mLists[aCol]->HdrFtrCol_Reload();
}

cHdrFtrAttrPnlCPan *cHdrFtrCellCPan::HdrFtrCell_New_AttrPan() { return new cHdrFtrAttrPnlCPan; }

void cHdrFtrCellCPan::HdrFtrCell_Copy_All() {
  if (!mHdrFtr || !CurUtil_Can_Leave()) return;
  int32_t size = 0;
  Hdl data = HdrFtr_To_Scrap(mHdrFtr, &size);
  if (!data) return;
  if (!Scrap_Open()) {
    Disp_Hdl(data);
    return;
  }
  Scrap_Empty();
  Scrap_Put(HdrFtrDlg_Scrap_Format, data, 0, nullptr, size, true);
  Scrap_Close();
}

void cHdrFtrCellCPan::HdrFtrCell_Paste_All() {
  if (!mHdrFtr || !mDlg || !Scrap_Open()) return;
  Hdl data = nullptr;
  int32_t size = 0;
  bool got = Scrap_Has_Type(HdrFtrDlg_Scrap_Format) && Scrap_Get(HdrFtrDlg_Scrap_Format, &data, &size);
  Scrap_Close();
  if (!got) return;
  // Ask_* answers true when the user did not press OK.
  if (!mHdrFtr->HdrFtr_Is_Empty() && Ask_Str_Res(7, HdrFtrDlg_PasteAskID, 1)) {
    Disp_Hdl(data);
    return;
  }
  cHdrFtr *fresh = HdrFtrDlg_Paste_All(mHdrFtr, data, size);
  Disp_Hdl(data);
  if (!fresh) return;
  fresh->mOwner = mHdrFtr->mOwner;
  Disp_Obj(mDlg->mHdrFtr);
  mDlg->mHdrFtr = fresh;
  HdrFtrCell_Set_Working(fresh);
}

void cHdrFtrCellCPan::CPan_Draw_User(uint8_t *aRec, int16_t aNum) {
  cCPan::CPan_Draw_User(aRec, aNum);
  if (aNum != 1 || !mHdrFtr || !CPan_Is_Item_Visible(CtlType_User, 1)) return;
  Gr_Clip_To_Port();
  Gr_Pen_Normal();
  Rect r = mItems.Item_Rect(CtlType_User, 1);
  Look3D_Draw_Sunken_Bevel(r, false, false);
  r = Rect{int16_t(r.left + 1), int16_t(r.top + 1), int16_t(r.right - 1), int16_t(r.bottom - 1)};
  const bool footer = mFooter != 0;
  Rect bands[3] = {
      {r.left, r.top, int16_t(r.left + 10), r.bottom},
      {int16_t(r.right - 10), r.top, r.right, r.bottom},
      footer ? Rect{r.left, int16_t(r.bottom - 10), r.right, r.bottom} : Rect{r.left, r.top, r.right, int16_t(r.top + 10)},
  };
  Gr_Set_Color(Look3D_Get_RoleColor(Look3DRole_Face));
  for (const Rect &b : bands) Gr_Paint_Rect(b);
  Rect p{int16_t(r.left + 10), footer ? r.top : int16_t(r.top + 10), int16_t(r.right - 10),
         footer ? int16_t(r.bottom - 10) : r.bottom};
  Gr_Set_Color(RGB(255, 255, 255));
  Gr_Paint_Rect(p);
  Gr_Pen_Normal();
  Gr_Set_Color(RGB(0, 0, 0));
  Gr_Draw_Line(p.left, p.top, p.left, int16_t(p.bottom - 1));
  Gr_Draw_Line(p.right, p.top, p.right, int16_t(p.bottom - 1));
  if (!footer) {
    Gr_Draw_Line(p.left, p.top, p.right, p.top);
    Gr_Draw_Line(int16_t(p.right + 1), int16_t(p.top + 1), int16_t(p.right + 1), int16_t(p.bottom - 1));
  } else {
    Gr_Draw_Line(p.left, p.bottom, p.right, p.bottom);
    Gr_Draw_Line(int16_t(p.right + 1), p.top, int16_t(p.right + 1), int16_t(p.bottom + 1));
    Gr_Draw_Line(int16_t(p.left + 1), int16_t(p.bottom + 1), int16_t(p.right + 1), int16_t(p.bottom + 1));
  }
  Gr_Set_Clip_Rect(p, false);
  mHdrFtr->HdrFtr_Draw_Rows(p, footer);
  Gr_Clip_To_Port();
  Gr_Pen_Normal();
}

// ---- opening ---------------------------------------------------------------------

cUWnd *HdrFtrDlg_Open(cSRpt *aRpt, cHdrFtrPnlCPan *aPanel) {
  cHdrFtr *work = nullptr;
  if (CurUtil_Can_Leave()) {
    CurUtil_Leave();
    work = HdrFtrDlg_Make_Working(aRpt);
  }
  if (!work) {
    Disp_Obj(aPanel);
    return nullptr;
  }
  Pnl_Init();
  if (!aPanel) aPanel = new cHdrFtrPnlCPan;
  cHdrFtrCellCPan *cell = aPanel->HdrFtrPnl_New_CellPan();
  cHdrFtrColTabl *lists[3] = {new cHdrFtrColTabl, new cHdrFtrColTabl, new cHdrFtrColTabl};
  cUtil *utils[5] = {aPanel, cell, lists[0], lists[1], lists[2]};
  cUWnd *w = UWnd_Create_Res(new cUWnd, HdrFtrDlg_ResID, utils, 5);
  bool whole = w != nullptr;
  for (int16_t i = 0; i < 5; ++i) {
    // Objects the window did not take were never finished.
    if (!w || w->UWnd_Get_Util(int16_t(i + 1)) != utils[i]) {
      Obj_Free_Storage(utils[i]);
      whole = false;
    }
  }
  for (int16_t id : {HdrFtrDlg_ResID, HdrFtrDlg_CellID, HdrFtrDlg_FirstColID, HdrFtrDlg_CenterColID,
                     HdrFtrDlg_RightColID})
    if (whole && !w->UWnd_Find_Util(id)) whole = false;
  if (!whole) {
    if (w) w->Obj_Dispose();
    Disp_Obj(work);
    return nullptr;
  }
  UWnd_Load_Utils(w, false);
  w->mDisposeOnClose = 0;   // the caller reads the panel after the run
  aPanel->mRpt = aRpt;
  aPanel->mHdrFtr = work;
  aPanel->mCellPan = cell;
  cell->HdrFtrCell_Setup(work, aPanel, lists);
  // The pages' utilities show when their page is chosen, not before.
  for (int16_t i = 2; i <= w->mNumUtils; ++i)
    if (cUtil *u = w->UWnd_Get_Util(i)) u->mVisible = 0;
  Wnd_Create(w);
  aPanel->PnlCPan_Select_Page(1);
  return w;
}
