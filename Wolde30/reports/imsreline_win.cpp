// The report view's record lines moved by hand: a Move handle dragged up or
// down puts its record's line elsewhere while the Generator is off, where
// the report keeps it (see imsre.h).
#include <string>

#include "applog.h"
#include "dbfpkg.h"
#include "imactncol.h"
#include "imsre.h"
#include "imsrerules.h"
#include "imsrpt.h"
#include "tbxdrag.h"
#include "tbxinput.h"
#include "undocmd.h"
#include "uwnd.h"

namespace {
constexpr int32_t kImsrelineWinMoveCursor = 515;
constexpr int32_t kLoggedLines = 12;   // the lines the log lists after a move
}  // namespace

bool cIMSRE::IMSRE_Move_Rec_Line(Pt aPt, int32_t aLine) {
  cIMSRpt *rpt = IMSRE_Rpt();
  const int32_t lines = rpt ? rpt->SRpt_Get_NumLines() : 0;
  if (!rpt || (rpt->GenFlags & GenOff) == 0 || aLine < 1 || aLine > lines || !CurUtil_Can_Leave()) return false;
  CurUtil_Leave();
  Undo_Clear_Cmd();
  int32_t top = 0, bottom = 0;
  if (!SRE_Port() || !SRE_Get_Line_YRange(aLine, &top, &bottom)) return false;
  ActnHost_Set_Cursor(kImsrelineWinMoveCursor);
  const int16_t left = IMSRE_ActnCol_Active() ? ActnCol->ActnRect.left : LinesRect.left;
  Rect line = {left, SRE_Clamp16(top), LinesRect.right, SRE_Clamp16(bottom)};
  const Rect area = {left, LinesRect.top, LinesRect.right, LinesRect.bottom};
  Drag_Track_Rect(&line, aPt, 0, Drag_Vertical, area, 2, nullptr, 0);
  // The drop is where the button came up (the loop may have seen the last
  // move late); it counts only inside the lines, on a line holding a record.
  Pt end = aPt;
  Mouse_Get_Pos(&end);
  int32_t under = 0, underTop = 0, underBottom = 0;
  const Pt at = {int16_t(LinesRect.left + 1), end.y};
  const bool inside = end.y >= LinesRect.top && end.y < LinesRect.bottom;
  if (!inside || !SRE_Get_Line_At(at, LinesRect, &under) || !IMSRE_Line_Selectable(this, under) ||
      under > lines || !rpt->SRpt_Get_RecID(under) || !SRE_Get_Line_YRange(under, &underTop, &underBottom)) {
    AppLog_Line("record line not moved");
    return true;
  }
  const int32_t target = IMSRE_Line_Drop_Target(aLine, under, end.y >= (underTop + underBottom) / 2, lines);
  if (target == 0) {
    AppLog_Line("record line not moved");
    return true;
  }
  const uint16_t rec = rpt->SRpt_Get_RecID(aLine);
  const int16_t hth = IMSRpt_Delete_Line(rpt, aLine);
  IMSRpt_Insert_Rec_Line(rpt, target, rec, hth, false);
  DB_Set_Changed(rpt->mDB, true);
  rpt->SRpt_Lines_Changed_From(target < aLine ? target : aLine);
  int32_t v[3] = {aLine, target, rec};
  AppLog_Line_Nums("record line moved ", 3, v);
  IMSRE_Log_Line_Recs();
  return true;
}

void cIMSRE::IMSRE_Log_Line_Recs() {
  std::string recs = "report line records";
  for (int32_t l = 1; Rpt && l <= Rpt->SRpt_Get_NumLines() && l <= kLoggedLines; ++l)
    recs += " " + std::to_string(Rpt->SRpt_Get_RecID(l));
  AppLog_Line(recs.c_str());
}
