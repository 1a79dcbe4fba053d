// The report editor view's hyperlink cells: drawn as links, and a press on
// one tracked as a link's (red while held inside, opened on a release
// inside). See imsre.h.
#include "applog.h"
#include "fld.h"
#include "grclip.h"
#include "grstate.h"
#include "imsre.h"
#include "imsrpt.h"
#include "link.h"
#include "linkwin.h"
#include "lrbf.h"
#include "srptlrbf.h"

namespace {
constexpr int32_t kHandCursor = 32649;
}  // namespace

cFld *cIMSRE::IMSRE_Link_Fld(int32_t aViewCol, uint16_t *aFileID, uint16_t *aFldID) {
  SRE_Get_Col_FileFldID(aViewCol, aFileID, aFldID);
  cFld *fld = *aFileID && Rpt && Rpt->mDB ? Rpt->mDB->DB_Get_Fld(*aFileID, *aFldID) : nullptr;
  return fld && fld->mFldType == FldType_Hyperlink && *aFileID == Rpt->mBaseFileID ? fld : nullptr;
}

cLink *cIMSRE::IMSRE_Cell_Link(int32_t aLine, int32_t aViewCol) {
  uint16_t file = 0, fldID = 0;
  cFld *fld = IMSRE_Link_Fld(aViewCol, &file, &fldID);
  const uint16_t rec = fld && aLine >= 1 && aLine <= Rpt->SRpt_Get_NumLines() ? Rpt->SRpt_Get_RecID(aLine) : 0;
  if (!rec) return nullptr;
  cSRptLRBf *buf = Rpt->SRpt_New_LRBf(file);
  if (!buf) return nullptr;
  Rpt->SRpt_Bind_LRBf(buf, aLine, 1, rec);
  cObj *o = HyperlinkFld_Get_Link(reinterpret_cast<cHyperlinkFld *>(fld), buf, file, fldID, false);
  Disp_Obj(buf);
  cLink *link = dynamic_cast<cLink *>(o);
  if (!link) Disp_Obj(o);
  return link;
}

bool cIMSRE::IMSRE_Store_Cell_Link(int32_t aLine, int32_t aViewCol, cLink *aLink) {
  uint16_t file = 0, fldID = 0;
  cFld *fld = aLink ? IMSRE_Link_Fld(aViewCol, &file, &fldID) : nullptr;
  const uint16_t rec = fld && aLine >= 1 && aLine <= Rpt->SRpt_Get_NumLines() ? Rpt->SRpt_Get_RecID(aLine) : 0;
  if (!rec || !IMSRE_Can_Edit_Cell(aViewCol, true)) return false;
  cSRptLRBf *buf = Rpt->SRpt_New_LRBf(file);
  if (!buf) return false;
  Rpt->SRpt_Bind_LRBf(buf, aLine, 1, rec);
  cLink *copy = aLink->Link_Clone();
  bool ok = copy && buf->LRBf_Put_FldObj(file, fldID, copy);
  if (copy && !ok) Disp_Obj(copy);
  ok = ok && buf->LRBf_Save_If_Changed();
  Disp_Obj(buf);
  int32_t v[3] = {aLine, aViewCol, ok ? 1 : 0};
  AppLog_Line_Nums("report link stored ", 3, v);
  return ok;
}

void cIMSRE::SRE_Draw_Cell(int16_t aGroup, int32_t aViewCol, int32_t aPos, int32_t aLine, const Rect &aCell,
                           const Rect &aClip) {
  uint16_t file = 0, fld = 0;
  if (!IMSRE_Link_Fld(aViewCol, &file, &fld)) return cSRE::SRE_Draw_Cell(aGroup, aViewCol, aPos, aLine, aCell, aClip);
  // The open editor shows the link's address as plain text: the link
  // drawn under it would show through, inverted where it is selected.
  if (SRE_Edited_CellLine(aLine, aViewCol) >= 0) return;
  cLink *link = IMSRE_Cell_Link(aLine, aViewCol);
  if (!link) return;
  // The port still holds the clip of whatever was drawn before; a long
  // link stays off the cell's gridlines.
  const Rect text = IMSRE_Link_Text_Rect(aCell);
  Gr_Set_Clip_Rect(aClip, false);
  Gr_Set_Clip_Rect(text, true);
  Gr_Pen_Normal();
  const TStyle stl = Rpt->SRpt_Get_Col_DataTInfo(aPos);
  Link_Draw(link, text, &stl, false);
  Disp_Obj(link);
}

// The editor leaves its plain black text where it stood, which no redraw
// replaces when nothing was typed: the cell is drawn again, blue and
// underlined, whichever way the user left it.
void cIMSRE::SRE_Close_Editor() {
  int32_t line = 0, col = 0;
  uint16_t file = 0, fld = 0;
  const bool onLink = SelType == IMSel_Cell && mTE && SRE_Get_First_Sel(IMSel_Cell, 1, &line, &col) &&
                      IMSRE_Link_Fld(col, &file, &fld);
  cSRE::SRE_Close_Editor();
  if (onLink) SRE_Inval_Cell(0, line, col, 0, false);
}

// A cell's edges are gridlines (its top and left shared with the cells
// before it), which a press's redraw must not erase.
Rect cIMSRE::IMSRE_Link_Text_Rect(const Rect &aCell) {
  return {int16_t(aCell.left + 2), int16_t(aCell.top + 1), int16_t(aCell.right - 1), int16_t(aCell.bottom - 1)};
}

bool cIMSRE::SRE_Hot_Cell_Test(Pt, int32_t aLine, int32_t aViewCol, int32_t *aCursor) {
  cLink *link = IMSRE_Cell_Link(aLine, aViewCol);
  if (!link) return false;
  Disp_Obj(link);
  *aCursor = kHandCursor;
  return true;
}

void cIMSRE::IMSRE_Track_Link(int32_t aLine, int32_t aViewCol) {
  cLink *link = IMSRE_Cell_Link(aLine, aViewCol);
  int32_t top = 0, bottom = 0, left = 0, right = 0;
  if (!link || !SRE_Port() || !SRE_Get_Line_YRange(aLine, &top, &bottom) ||
      !SRE_Get_Col_XRange(aViewCol, 0, true, &left, &right)) {
    Disp_Obj(link);
    return;
  }
  int32_t pos = 0;
  Rpt->SRpt_Get_ColKind(aViewCol, &pos);
  const TStyle stl = Rpt->SRpt_Get_Col_DataTInfo(pos);
  const Rect r = IMSRE_Link_Text_Rect(
      {int16_t(left + GridInset), int16_t(top + GridInset), int16_t(right), int16_t(bottom)});
  Gr_Set_Clip_Rect(r, false);
  const bool opened = Link_Track(link, r, &stl, false);
  int32_t v[3] = {aLine, aViewCol, opened};
  AppLog_Line_Nums("report link pressed ", 3, v);
  Disp_Obj(link);
  SRE_Inval_Cell(0, aLine, aViewCol, 0, false);
}
