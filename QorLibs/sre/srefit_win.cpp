// Fitting a report column's width to its widest value (see sre.h).
#include "sre.h"

#include <cstring>
#include <vector>

#include "db.h"
#include "grstate.h"
#include "grtext.h"
#include "te.h"
#include "teinfo.h"
#include "uwnd.h"

namespace {

// The widest text line of a value (a wrapped note measures line by line).
int32_t Text_Wth(const cStr &aText) {
  int32_t widest = 0, from = 0;
  for (int32_t i = 0; i <= aText.mLen; ++i) {
    if (i < aText.mLen && aText.Str_Get_Char(i) != '\r' && aText.Str_Get_Char(i) != '\n') continue;
    if (i > from) {
      int32_t w = Str_Get_Width(&aText, from, i);
      if (w > widest) widest = w;
    }
    from = i + 1;
  }
  return widest;
}

}  // namespace

int16_t cSRE::SRE_Widest_Value(int32_t aViewCol) {
  int32_t pos = 0;
  if (!Rpt || !Rpt->mDB || Rpt->SRpt_Get_ColKind(aViewCol, &pos) != 1) return 0;
  ColRec *c = Rpt->SRpt_Get_Col(pos);
  cDB *db = Rpt->mDB;
  cFld *fld = c ? db->DB_Get_Fld(c->FileID, c->FldID) : nullptr;
  if (!fld) return 0;
  // Widths are measured on the view's own port: the current one may be
  // another window's, or none once messages were handled.
  SRE_Port();
  TStyle stl = Rpt->SRpt_Get_Col_DataTInfo(pos);
  TInfo ti = TInfo_From_Stored(stl);
  Gr_Set_Text_Font(ti.TFont, ti.TSize, static_cast<uint8_t>(ti.TStyle), false);
  FldFmt fmt;
  memcpy(&fmt, c->ValFmt, sizeof fmt);
  bool base = c->FileID == Rpt->mBaseFileID;
  cVLT *list = base ? nullptr : VLT_New(new cVLT, 4);
  int32_t widest = 0;
  auto measure = [&](uint16_t aRecID, int32_t aLine) {
    cStr text;
    db->DB_Get_FldVal_Str(c->FileID, c->FileID, c->FldID, aRecID, &fmt, &text);
    if (!text.mLen) return;
    int32_t w = Text_Wth(text);
    if (aLine) {
      // The cell-text hook's shift of the text counts in the width.
      Rect r = {0, 0, 1000, 1000};
      SRE_Adjust_Cell_TextRect(&r, aLine, pos);
      w += r.left;
    }
    if (w > widest) widest = w;
  };
  for (int32_t line = 1; line <= SRE_Num_RecLines(); ++line) {
    uint16_t rec = SRE_Get_RecID(line);
    if (rec == NilID) continue;
    if (base) {
      measure(rec, line);
      continue;
    }
    if (!list) break;
    list->VLT_Set_NumLines(0);
    Rpt->SRpt_Get_Col_RecID(line, Rpt->SRpt_Get_ColID(pos), list);
    for (int32_t i = 1; i <= list->mNumLines; ++i) {
      uint32_t id = 0;
      list->VLT_Get_Line(i, &id);
      measure(static_cast<uint16_t>(id), 0);
    }
  }
  Disp_Obj(list);
  if (!widest) return 0;
  // The value's inset on both sides, as the cells and their editor lay it out.
  EInfo ei = Rpt->SRpt_Get_Col_EInfo(stl, fld);
  int32_t w = widest + 2 * ei.EInset;
  return static_cast<int16_t>(w > 32000 ? 32000 : w);
}

void cSRE::SRE_Fit_ColWth(int32_t aViewCol) {
  if (!Rpt || !CurUtil_Can_Leave()) return;
  auto fit = [&](int32_t aCol) {
    int32_t pos = 0;
    int16_t w = SRE_Widest_Value(aCol);
    if (w > 0 && Rpt->SRpt_Get_ColKind(aCol, &pos) == 1) Rpt->SRpt_Set_ColWth(pos, w, true, true);
  };
  if (aViewCol != NilLong) return fit(aViewCol);
  if (SelType != 1) return;
  // Widths change the layout, not the selection: the columns are read first.
  std::vector<int32_t> cols;
  for (int32_t i = 1; i <= SRE_Num_Sel(); ++i) cols.push_back(SRE_Get_Sel(i).ColNum);
  for (int32_t c : cols) fit(c);
}
