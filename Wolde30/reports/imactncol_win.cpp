// The report editor view's record handles (see imactncol.h).
#include "imactncol.h"

#include "applog.h"
#include "contextmenu.h"
#include "uwnd.h"
#include "grbitmap.h"
#include "imsre.h"
#include "imsrerules.h"
#include "imsrpt.h"

namespace {
constexpr int32_t kEditCursor = 525, kImactncolWinMoveCursor = 515;
}  // namespace

bool cIMActnCol::ActnCol_Cell_Enabled(const ActnHitRec &aHit) {
  if (!cActnColDraw::ActnCol_Cell_Enabled(aHit)) return false;
  if (aHit.Line < 1) return true;
  if (!mView || !IMSRE_Line_Selectable(mView, aHit.Line)) return false;
  if (aHit.ActnType != IMActn_Move) return true;
  return aHit.Line <= mView->Rpt->SRpt_Get_NumLines() && mView->Rpt->SRpt_Get_RecID(aHit.Line) != 0;
}

bool cIMActnCol::ActnCol_Cell_Action(Pt aPt, int32_t aLine, int32_t aPos, int16_t aType) {
  // A context click on any handle selects its line, so that the record
  // menu which follows acts on that record.
  if (Is_Context_Click()) {
    ActnCol_Select_Line(aPt, aLine);
    return true;
  }
  int32_t v[2] = {aType, aLine};
  AppLog_Line_Nums("record handle ", 2, v);
  if (aType == IMActn_Edit) return IMActnCol_Edit_Rec(aPt, aLine, aPos);
  if (aType == IMActn_Move) {
    if (mView) mView->IMSRE_Move_Rec_Line(aPt, aLine);
    return true;
  }
  cActnColDraw::ActnCol_Cell_Action(aPt, aLine, aPos, aType);
  return true;
}

bool cIMActnCol::IMActnCol_Edit_Rec(Pt aPt, int32_t aLine, int32_t aPos) {
  if (!mView || !CurUtil_Can_Leave()) return true;
  CurUtil_Leave();
  Rect cell;
  if (!ActnCol_Get_Cell_Rect(aLine, aPos, &cell) || !ActnCol_Track_Press(aPt, cell)) {
    AppLog_Line("record handle released outside");
    return true;
  }
  mView->IMRptView_Leave(0);
  mView->IMRptView_Add_Sel(IMSel_Lines, aLine, 0);
  IMSRE_Show_Form(mView, IMSRE_FldValFm);
  return true;
}

bool cIMActnCol::ActnCol_Get_Hint(int16_t aType, int16_t *aList, int16_t *aItem) {
  *aList = int16_t(IMActnCol_ListID);
  *aItem = aType;
  return true;
}

bool cIMActnCol::ActnCol_Get_Icon(int16_t aType, int16_t *aIconID) {
  if (aType < IMActn_Select || aType > IMActn_Move) return false;
  *aIconID = int16_t(IMActnCol_ListID + aType);
  return true;
}

bool cIMActnCol::ActnCol_Get_Cursor(int16_t aType, int32_t *aCursor) {
  if (aType == IMActn_Edit) *aCursor = kEditCursor;
  else if (aType == IMActn_Move) *aCursor = kImactncolWinMoveCursor;
  else return cActnColDraw::ActnCol_Get_Cursor(aType, aCursor);
  return true;
}

void cIMActnCol::ActnCol_Draw_Cell(const Rect &aCell, int32_t aLine, int16_t aType) {
  int16_t icon = 0;
  if (aType == IMActn_Select || !ActnCol_Get_Icon(aType, &icon)) return cActnColDraw::ActnCol_Draw_Cell(aCell, aLine, aType);
  // The blank line has no record to edit or move.
  if (!mView || aLine > mView->Rpt->SRpt_Get_NumLines()) return;
  ActnCol_Draw_Icon(aCell, icon);
}

void cIMActnCol::ActnCol_Draw_Icon(const Rect &aCell, int16_t aIconID) {
  const int16_t w = aCell.right - aCell.left, h = aCell.bottom - aCell.top;
  const int16_t size = w < 16 || h < 16 ? (w < h ? w : h) : 16;
  if (size < 4) return;
  const int16_t left = int16_t(aCell.left + (w - size) / 2), top = int16_t(aCell.top + (h - size) / 2);
  const Rect r = {left, top, int16_t(left + size), int16_t(top + size)};
  Gr_Draw_Icon(r, 0, size, aIconID);
}

cIMActnCol *IMActnCol_New(cIMSRE *aView) {
  auto *col = static_cast<cIMActnCol *>(ActnCol_Setup(new cIMActnCol, IMActnCol_ListID));
  if (!col) return nullptr;
  col->mView = aView;
  return col;
}

void IMActnCol_List(cIMActnCol *aCol, bool aGenOn) {
  if (!aCol) return;
  aCol->ActnCol_Clear_Display();
  int32_t pos = 1;
  for (int16_t type : {IMActn_Select, IMActn_Edit, IMActn_Move}) {
    if (type == IMActn_Move && aGenOn) continue;
    const int16_t id = aCol->ActnCol_Find_Type(type);
    if (id != NilShort && id > 0) aCol->ActnCol_Insert_ColID(id, pos++);
  }
  aCol->ActnCol_Calc_Wth();
}
