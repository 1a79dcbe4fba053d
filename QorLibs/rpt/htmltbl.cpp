// HTML table export: preferences and the page writer.
#include "htmltbl.h"

#include <cstdio>
#include <initializer_list>

#include "appdata.h"
#include "bug.h"
#include "datestl.h"
#include "datetime.h"
#include "rpttext.h"
#include "rwbf.h"

namespace {

constexpr int16_t kPrefsDir = 1, kPrefsType = 1;
const char *kCRLF = "\r\n";

void Line(RptTextBuf *aOut, const char *aText) {
  aOut->Put_CStr(aText);
  aOut->Put_CStr(kCRLF);
}

void Line_Str(RptTextBuf *aOut, const cStr &aText) {
  Html_Append_Escaped(aOut, aText, false);
  aOut->Put_CStr(kCRLF);
}

void Asterisks(RptTextBuf *aOut) {
  aOut->Put_CStr("<!-- ");
  for (int i = 0; i < 58; ++i) aOut->Put('*');
  Line(aOut, " -->");
}

void Attr_Num(RptTextBuf *aOut, const char *aName, int16_t aValue) {
  if (aValue == NilShort) return;
  char text[48];
  snprintf(text, sizeof text, " %s=%d", aName, aValue);
  aOut->Put_CStr(text);
}

}  // namespace

// The page built is handed to the caller as it is: a report's page is tens
// of megabytes, not copied again.
static ErrCd Hand_Over(cHtmlTblWriter *w, cStr *aOut) {
  if (!w->mOut.Move_To_Str(&w->OutText)) return ErrStream;
  aOut->Str_Exchange(&w->OutText);
  w->OutText.Str_Clear();
  return 0;
}

// About the page's size: the text, and for each field its cell's tags
// (a cell of every row's columns); the writer grows past it if need be.
static int64_t Page_Estimate(const cStr &aText, int32_t aCols) {
  int64_t lines = 1;
  for (int32_t i = 0; i < aText.mLen; ++i)
    if (aText.Str_Get_Char(i) == '\n') ++lines;
  return 4096 + int64_t(aText.mLen) + lines * (16 + int64_t(aCols) * 32);
}

void Html_Append_Escaped(RptTextBuf *aOut, const cStr &aText, bool aAttr) {
  RptTextBuf &w = *aOut;
  for (int32_t i = 0; i < aText.mLen; ++i) {
    uint32_t c = aText.Str_Get_Char(i);
    if (c >= 0xD800 && c <= 0xDBFF && i + 1 < aText.mLen) {
      uint32_t lo = aText.Str_Get_Char(i + 1);
      if (lo >= 0xDC00 && lo <= 0xDFFF) {
        c = 0x10000 + ((c - 0xD800) << 10) + (lo - 0xDC00);
        ++i;
      }
    }
    switch (c) {
      case '&': w.Put_CStr("&amp;"); continue;
      case '<': w.Put_CStr("&lt;"); continue;
      case '>': w.Put_CStr("&gt;"); continue;
      case '"':
        if (aAttr) {
          w.Put_CStr("&quot;");
          continue;
        }
        break;
      default: break;
    }
    bool plain = (c >= 0x20 && c < 0x7F) || c == '\t' || c == '\r' || c == '\n';
    if (plain) {
      w.Put(static_cast<UniChar>(c));
    } else {
      char ref[16];
      snprintf(ref, sizeof ref, "&#%u;", static_cast<unsigned>(c));
      w.Put_CStr(ref);
    }
  }
}

// ---- preferences -------------------------------------------------------------------

static void Dflt_Str(cStr *aStr, int16_t aItem, const char *aFallback) {
  if (!aStr->Str_Get_StrList_Item(6, 150, aItem)) aStr->Str_Set_CStr(aFallback);
}

void TablPrefs_Set_Dflts(cTablPrefs *p) {
  p->PrefsVers = 1;
  Dflt_Str(&p->TitleStr, 1, "This is my table");
  Dflt_Str(&p->HeaderStr, 2, "Header for my Table");
  Dflt_Str(&p->FooterStr, 3, "Footer for my table");
  Dflt_Str(&p->AuthorStr, 4, "Your Name Here");
  Dflt_Str(&p->EmailStr, 5, "name@example.com");
  p->FirstLineIsHdr = p->LineBefore = p->LineAfter = p->ShowDate = p->ShowAuthor = p->ShowEmail = 0;
  p->CellAlignType = -1;
  p->BorderWth = p->CellSpacing = p->CellPadding = 1;
}

ErrCd cTablPrefs::Obj_PutFlds_RWBf(cRWBf *aBuf) {
  ErrCd err = cObj::Obj_PutFlds_RWBf(aBuf);
  if (!err) err = aBuf->RWBf_Put_Short(PrefsVers);
  for (const cStr *s : {&TitleStr, &HeaderStr, &FooterStr, &AuthorStr, &EmailStr})
    if (!err) err = s->Str_PutTo_RWBf(aBuf);
  for (uint8_t v : {FirstLineIsHdr, LineBefore, LineAfter, ShowDate, ShowAuthor, ShowEmail})
    if (!err) err = aBuf->RWBf_Put_UChar(v);
  for (int16_t v : {CellAlignType, BorderWth, CellSpacing, CellPadding})
    if (!err) err = aBuf->RWBf_Put_Short(v);
  return mErr = err;
}

ErrCd cTablPrefs::Obj_GetFlds_RWBf(cRWBf *aBuf) {
  ErrCd err = cObj::Obj_GetFlds_RWBf(aBuf);
  if (!err) err = aBuf->RWBf_Get_Short(&PrefsVers);
  for (cStr *s : {&TitleStr, &HeaderStr, &FooterStr, &AuthorStr, &EmailStr})
    if (!err) err = s->Str_GetFrom_RWBf(aBuf);
  for (uint8_t *v : {&FirstLineIsHdr, &LineBefore, &LineAfter, &ShowDate, &ShowAuthor, &ShowEmail})
    if (!err) err = aBuf->RWBf_Get_UChar(v);
  for (int16_t *v : {&CellAlignType, &BorderWth, &CellSpacing, &CellPadding})
    if (!err) err = aBuf->RWBf_Get_Short(v);
  return mErr = err;
}

cTablPrefs *TablPrefs_Load() {
  cAppDataRWBf *buf = AppDataRWBf_New(kPrefsDir, kPrefsType, TablPrefs_AppData_Number);
  cTablPrefs *prefs = nullptr;
  if (buf && AppDataRWBf_Set_Keys(buf, kPrefsDir, kPrefsType, TablPrefs_AppData_Number, true) == 0 &&
      buf->RWBf_Left() > 0)
    prefs = static_cast<cTablPrefs *>(buf->RWBf_Get_Obj(new cTablPrefs));
  Disp_Obj(buf);
  if (prefs) return prefs;
  prefs = new cTablPrefs;
  if (prefs) TablPrefs_Set_Dflts(prefs);
  return prefs;
}

int16_t TablPrefs_Save(cTablPrefs *aPrefs) {
  if (!aPrefs) return 1;
  cAppDataRWBf *buf = AppDataRWBf_New(kPrefsDir, kPrefsType, TablPrefs_AppData_Number);
  if (!buf) return 1;
  bool ok = buf->RWBf_Alloc_Data() == 0 && aPrefs->Obj_PutTo_RWBf(buf) == 0 && AppDataRWBf_Save(buf);
  Disp_Obj(buf);
  return ok ? 0 : 1;
}

// ---- the writer ---------------------------------------------------------------------------

int16_t cHtmlTblWriter::HtmlTblWriter_Next_Field(cStr *aField) {
  aField->Str_Clear();
  const cStr &t = *InText;
  int32_t n = t.mLen, p = InPos;
  if (p >= n) return 4;
  // One buffer for every field of a page, not one block each.
  static thread_local RptTextBuf w;
  w.Clear();
  if (t.Str_Get_Char(p) == '"') {
    for (++p; p < n; ++p) {
      UniChar c = t.Str_Get_Char(p);
      if (c != '"') {
        w.Put(c);
        continue;
      }
      if (p + 1 < n && t.Str_Get_Char(p + 1) == '"') {
        w.Put('"');
        ++p;
        continue;
      }
      ++p;
      break;
    }
  }
  int16_t kind = 4;
  for (; p < n; ++p) {
    UniChar c = t.Str_Get_Char(p);
    if (c == '\t') {
      kind = 1;
      ++p;
      break;
    }
    if (c == '\n' || c == '\r') {
      kind = c == '\n' ? 2 : 3;
      ++p;
      if (c == '\r' && p < n && t.Str_Get_Char(p) == '\n') ++p;
      break;
    }
    w.Put(c);
  }
  InPos = p;
  w.To_Str(aField);
  // A line end that closes the text ends it.
  if ((kind == 2 || kind == 3) && p >= n) kind = 4;
  return kind;
}

int32_t cHtmlTblWriter::HtmlTblWriter_Count_Cols() {
  int32_t keep = InPos, most = 0;
  InPos = 0;
  cStr field;
  while (InPos < InText->mLen) {
    int32_t count = 0;
    int16_t kind;
    bool lastEmpty;
    do {
      kind = HtmlTblWriter_Next_Field(&field);
      ++count;
      lastEmpty = field.Str_Is_Empty();
    } while (kind == 1);
    if (lastEmpty) --count;
    if (count > most) most = count;
    if (kind == 4) break;
  }
  InPos = keep;
  return most;
}

void cHtmlTblWriter::HtmlTblWriter_Put_Cell(const cStr &aText, bool aHeader, const cTablPrefs &aPrefs) {
  mOut.Put_CStr(aHeader ? "\t\t<th" : "\t\t<td");
  switch (aPrefs.CellAlignType) {
    case -1: mOut.Put_CStr(" align = \"left\""); break;
    case 0: mOut.Put_CStr(" align = \"center\""); break;
    case 1: mOut.Put_CStr(" align = \"right\""); break;
    default: break;
  }
  mOut.Put_CStr(">");
  if (aText.Str_Is_Empty()) mOut.Put_CStr("&nbsp;");
  else Html_Append_Escaped(&mOut, aText, false);
  Line(&mOut, aHeader ? "</th>" : "</td>");
}

void cHtmlTblWriter::HtmlTblWriter_Put_Head(const cTablPrefs &p) {
  RptTextBuf *o = &mOut;
  Line(o, "<html>");
  Line(o, "");
  Line(o, "<META NAME=\"GENERATOR\" CONTENT=\"Qor Software's Brimstep Zidarava\">");
  Line(o, "");
  Line(o, "");
  Line(o, "<!-- This file was generated by Qor Software -->");
  Line(o, "<!--  -->");
  Line(o, "<!-- Contact Qor Software at: -->");
  Line(o, "<!-- WWW\twww.qorsoftware.example -->");
  Line(o, "<!-- Email\tinfo@qorsoftware.example -->");
  Line(o, "<!-- Phone:\t+1 555 0100> -->");
  Line(o, "<!-- Fax:\t+1 555 0101> -->");
  Line(o, "");
  Line(o, "");
  Line(o, "<!-- This will show up in the browsers title bar> -->");
  Line(o, "");
  Line(o, "<title>");
  Line_Str(o, p.TitleStr);
  Line(o, "</title>");
  Line(o, "");
  Line(o, "<!-- The body of the document begins here -->");
  Line(o, "");
  Line(o, "<body>");
  Line(o, "");
  if (!p.HeaderStr.Str_Is_Empty()) {
    Line(o, "<!-- This puts a nice big header on our document -->");
    Line(o, "<!-- If you want to change the size of the header you can make the -->");
    Line(o, "<!-- 2 on the h2 thing any value from 1 to 5 -->");
    Line(o, "");
    Line(o, "<h2>");
    Line_Str(o, p.HeaderStr);
    Line(o, "</h2>");
    Line(o, "");
  }
  if (p.LineBefore) {
    Line(o, "<hr> <!this puts a horz line on the screen>");
    Line(o, "");
  }
  Asterisks(o);
  Line(o, "<!-- To copy the table into another document start copying here -->");
  Asterisks(o);
  o->Put_CStr("<table");
  Attr_Num(o, "border", p.BorderWth);
  Attr_Num(o, "cellspacing", p.CellSpacing);
  Attr_Num(o, "cellpadding", p.CellPadding);
  Line(o, ">");
}

void cHtmlTblWriter::HtmlTblWriter_Put_Foot(const cTablPrefs &p) {
  RptTextBuf *o = &mOut;
  Line(o, "</table>");
  Asterisks(o);
  Line(o, "<!-- To copy the table into another document stop copying here -->");
  Asterisks(o);
  Line(o, "<br>");
  Line(o, "");
  if (p.LineAfter) {
    Line(o, "<hr> <!this puts a horz line on the screen>");
    Line(o, "");
  }
  if (!p.FooterStr.Str_Is_Empty()) {
    Line(o, "<!-- This puts a nice big footer on our document -->");
    Line(o, "<!-- If you want to change the size of the footer you can make the -->");
    Line(o, "<!-- 2 on the h2 thing any value from 1 to 5 -->");
    Line(o, "<h2>");
    Line_Str(o, p.FooterStr);
    Line(o, "</h2>");
    Line(o, "");
  }
  if (p.ShowAuthor && !p.AuthorStr.Str_Is_Empty()) {
    o->Put_CStr("Created by: ");
    Line_Str(o, p.AuthorStr);
    Line(o, "<br>");
    Line(o, "");
  }
  if (p.ShowEmail && !p.EmailStr.Str_Is_Empty()) {
    o->Put_CStr("Email address: <a href = \"mailto:");
    Html_Append_Escaped(o, p.EmailStr, true);
    o->Put_CStr("\">");
    Html_Append_Escaped(o, p.EmailStr, false);
    Line(o, "</a>");
    Line(o, "<br>");
    Line(o, "");
  }
  if (p.ShowDate) {
    cStr date;
    Date_To_Str(Date_Get_Today(), &date, 3, 1);
    o->Put_CStr("Date: ");
    Html_Append_Escaped(o, date, false);
    Line(o, "<br>");
    Line(o, "");
  }
  Line(o, "</body>");
  Line(o, "</html>");
}

ErrCd HtmlTblWriter_Write(cHtmlTblWriter *w, const cStr *aText, cStr *aOut, const cTablPrefs *aPrefs) {
  if (!w || !aOut || !aPrefs) return -1;
  const cTablPrefs &p = *aPrefs;
  w->mOut.Clear();
  if (!aText || aText->Str_Is_Empty()) {
    w->HtmlTblWriter_Put_Head(p);
    w->HtmlTblWriter_Put_Foot(p);
    return Hand_Over(w, aOut);
  }
  w->InText = aText;
  w->InPos = 0;
  int32_t n = w->HtmlTblWriter_Count_Cols();
  w->mOut.Reserve(Page_Estimate(*aText, n));
  w->HtmlTblWriter_Put_Head(p);
  cStr field;
  for (int32_t r = 0;; ++r) {
    Line(&w->mOut, "\t<tr>");
    bool header = r == 0 && p.FirstLineIsHdr;
    int32_t count = 0;
    int16_t kind;
    do {
      kind = w->HtmlTblWriter_Next_Field(&field);
      ++count;
      if (count > n && field.Str_Is_Empty()) {
        --count;
        continue;
      }
      w->HtmlTblWriter_Put_Cell(field, header, p);
    } while (kind == 1);
    if (kind != 2 && kind != 3 && kind != 4) {
      Bug_Str_3Long("not any of them", kind, 3, 5);
      break;
    }
    cStr empty;
    for (; count < n; ++count) w->HtmlTblWriter_Put_Cell(empty, header, p);
    Line(&w->mOut, "\t</tr>");
    if (kind == 4) break;
  }
  w->HtmlTblWriter_Put_Foot(p);
  return Hand_Over(w, aOut);
}
