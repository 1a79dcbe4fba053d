// The report's lines as tab-separated text, as exports and the clipboard
// take them: the column titles, then one text line per display line with
// the cell texts of the report columns in display order. A cell text that
// holds a tab, a line end or a double quote is written in double quotes,
// with its quotes doubled.
#include "db.h"
#include "fld.h"
#include "rpttext.h"
#include "srpt.h"

#include <cstring>

static void Put_Cell(RptTextBuf *aOut, const cStr &aText) {
  bool quote = false;
  for (int32_t i = 0; i < aText.mLen && !quote; ++i) {
    UniChar c = aText.Str_Get_Char(i);
    quote = c == '\t' || c == '\r' || c == '\n' || c == '"';
  }
  if (!quote) {
    aOut->Put_Str(aText);
    return;
  }
  aOut->Put('"');
  for (int32_t i = 0; i < aText.mLen; ++i) {
    UniChar c = aText.Str_Get_Char(i);
    if (c == '"') aOut->Put('"');
    aOut->Put(c);
  }
  aOut->Put('"');
}

bool cSRpt::SRpt_Get_Lines_Text(cStr *aOut, bool aTitles) {
  RptTextBuf out;
  int32_t cols = SRpt_Num_DisCols();
  cStr cell;
  if (aTitles) {
    for (int32_t p = 1; p <= cols; ++p) {
      if (p > 1) out.Put('\t');
      SRpt_Get_DisCol_Title(p, &cell);
      Put_Cell(&out, cell);
    }
    out.Put('\r');
    out.Put('\n');
  }
  for (int32_t line = 1; line <= SRpt_Get_NumLines(); ++line) {
    uint16_t rec = SRpt_Get_RecID(line);
    for (int32_t p = 1; p <= cols; ++p) {
      if (p > 1) out.Put('\t');
      ColRec *c = SRpt_Get_Col(p);
      if (!c || !rec || !mDB) continue;
      FldFmt fmt;
      memcpy(&fmt, c->ValFmt, sizeof fmt);
      mDB->DB_Get_FldVal_Str(mBaseFileID, c->FileID, c->FldID, rec, &fmt, &cell);
      Put_Cell(&out, cell);
    }
    out.Put('\r');
    out.Put('\n');
  }
  return out.To_Str(aOut);
}
