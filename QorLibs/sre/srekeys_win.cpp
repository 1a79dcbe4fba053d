// The report view's keys: the arrows, Tab and Return walk the selection
// from cell to cell within a column group (storing an open cell first),
// F9 and Escape, the page keys, typing into the cell editor, focus arriving
// from another utility, and the Insert command (see sre.h).
#include "bug.h"
#include "choiclst.h"
#include "msgloop.h"
#include "sre.h"
#include "sresbar.h"
#include "tbxinput.h"
#include "te.h"
#include "uwnd.h"
#include "wnd.h"

int16_t cSRE::Util_Get_NavDir() {
  if (wKeyCode == VK_RETURN && Key_Is_Down_Evt(VK_CONTROL)) return NavDir_Return;
  return cUtil::Util_Get_NavDir();
}

bool cSRE::Util_Move_Focus(int16_t aDir) {
  int32_t line = 0, col = 0;
  if (!SelType || !SRE_Get_First_Sel(SelType, 0x7FFFFFFF, &line, &col)) return true;
  SRE_Move_Sel(aDir, line, col > 0 ? SRE_Col_DisPos(col) : 0, SelCellLNum);
  return true;
}

bool cSRE::Util_Take_Focus(int16_t aDir) {
  int32_t line = 0, col = 0;
  if (!SelType || !SRE_Get_First_Sel(SelType, 0x7FFFFFFF, &line, &col)) {
    SRE_Set_Sel_Focus(true);
    return true;
  }
  int32_t pos = 0, cell = 0;
  SRE_Take_Focus_Start(this, aDir, col, &line, &pos, &cell);
  return SRE_Move_Sel(aDir, line, pos, cell);
}

bool cSRE::SRE_Can_Move_Sel_To(int16_t, int32_t, int32_t aViewCol, int32_t, bool *aSkip) {
  *aSkip = false;
  return true;
}

void cSRE::SRE_Sel_Cell(int32_t aLine, int32_t aViewCol) {
  SelEntry e = SRE_Make_LineCol(aLine, SelType == 5 ? 0 : aViewCol);
  if (SRE_Is_Only_Sel(SelType, e)) return;
  int16_t type = SelType;
  Util_Leave();
  SRE_Scroll_To_Cell(aLine, aViewCol, 0);
  SRE_Select(type, true, true, e);
  SRE_Sel_Changed();
}

void cSRE::SRE_Edit_Cell_At(int32_t aLine, int32_t aViewCol, int32_t aCellLine) {
  if (SRE_Is_Only_Sel(7, SRE_Make_LineCol(aLine, aViewCol), SRE_Clamp_CellLine(aLine, aViewCol, aCellLine))) return;
  SRE_Scroll_To_Cell(aLine, aViewCol, aCellLine);
  SRE_Edit_Cell(aLine, aViewCol, aCellLine, 0, TE_Max_Len);
  if (mTE) TE_Show_ChoicLst(mTE);
}

bool cSRE::Util_Do_KeyDown() {
  const int16_t key = int16_t(wKeyCode);
  if (key == VK_F9 && SelType == 7) {
    CurUtil_Can_Leave();
    SRE_Reload_CellTE(true);
    return true;
  }
  if (key == VK_ESCAPE && SelType == 7) {
    // The edit is dropped: the stored value comes back and the cell is left,
    // drawn again where the editor showed what was typed.
    if (mTE && mTE->mChanged) CellDirty = 1;
    SRE_Reload_CellTE(false);
    Util_Leave();
    return true;
  }
  if (key == VK_CLEAR && CurUtil == this) {
    if (CurUtil_Can_Leave()) CurUtil_Leave();
    return true;
  }
  if ((key == VK_PRIOR || key == VK_NEXT) && VSBar) {
    int32_t page = LinesRect.bottom - LinesRect.top;
    SRE_Scroll_Bar(2, key == VK_PRIOR ? -page : page);
    return true;
  }
  // Home and End scroll the view unless an editor (a cell's, a title's) is
  // open: there they move the caret.
  if ((key == VK_HOME || key == VK_END) && SelType != 7 && !mTE && VSBar) {
    SRE_Scroll_Bar(2, key == VK_HOME ? -VBarPos : 0x3FFFFFFF);
    return true;
  }
  if (TE_Is_Delete_Key(key, true) && !SRE_Can_Change_Cell(1)) return true;
  return cUtil::Util_Do_KeyDown();
}

void cSRE::Util_Do_Char() {
  if (!mTE || (SelType != 7 && SelType != 10 && SelType != 12)) return;
  if (SelType == 7) {
    int32_t line = 0, col = 0;
    if (SRE_Get_First_Sel(7, 1, &line, &col)) SRE_Scroll_To_Cell(line, col, SelCellLNum);
  }
  if (SRE_Can_Change_Cell(1)) cUtil::Util_Do_Char();
}

// ---- insert -------------------------------------------------------------------------------

int32_t cSRE::SRE_Insert_Line(int32_t aPos) {
  if (!Rpt) return 0;
  Rpt->SRpt_Insert_RecID(0, aPos, false, false, false);
  Rpt->SRpt_Lines_Changed_From(aPos);
  return 0;
}

void cSRE::SRE_Insert_Col(int32_t aFrom, int32_t aTo, bool aRedraw) {
  if (Rpt) Rpt->SRpt_Add_BlankCol(aFrom, aTo, aRedraw);
}

bool cSRE::SRE_Insert(int16_t aType) {
  if (!Rpt) return false;
  int16_t type = aType == NilShort ? SelType : aType;
  int32_t n = SRE_Num_Sel();
  SelEntry last = n ? SRE_Get_Sel(n) : SelEntry{0, 0};
  switch (type) {
    case 1:
    case 2: {
      if (!CurUtil_Can_Leave_Here()) return false;
      // View columns: past the schedule a column's view number is not its position.
      int32_t after = SelType == 1 || SelType == 2 || SelType == 7 ? last.ColNum
                      : Rpt->SchdlBeforeRptCol > 0     ? Rpt->SchdlBeforeRptCol - 1
                                                        : Rpt->SRpt_Num_DisCols();
      SRE_Insert_Col(after + 1, after, true);
      return true;
    }
    case 3:
    case 4: {
      if (!CurUtil_Can_Leave_Here()) return false;
      int32_t after = SelType == 3 || SelType == 4 ? last.LineNum : 0;
      if (SelType == 4 && !Rpt->BotScaleSameAsTop) Rpt->SRpt_Reset_BotScaleLines(after - 1);
      else Rpt->SRpt_Reset_TopScaleLines(after);
      return true;
    }
    case 5:
    case 7: {
      if (!CurUtil_Can_Leave_Here()) return false;
      bool editing = SelType == 7;
      int32_t after = SelType == 5 || SelType == 7 ? last.LineNum : 0;
      SRE_Insert_Line(after + 1);
      if (editing && Rpt->SRpt_Num_DisCols() > 0) {
        Util_Leave();
        SRE_Edit_Cell(after + 1, Rpt->SRpt_Get_ViewColNum(1), 1, 0, TE_Max_Len);
      }
      return true;
    }
    case 11:
    case 12:
      if (Rpt->TimePerSum && Rpt->ShowTimePerSums) Rpt->TimePerSum->TimePerSum_Insert_New_Row(-1);
      return true;
    default: return false;
  }
}
