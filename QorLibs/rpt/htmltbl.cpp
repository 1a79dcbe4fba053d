// HTML table export: preferences and the page writer.
#include "htmltbl.h"

#include <cstdio>
#include <cstring>
#include <initializer_list>
#include <vector>

#include "appdata.h"
#include "bug.h"
#include "datestl.h"
#include "datetime.h"
#include "htmlscan.h"
#include "rptlists.h"
#include "rpttext.h"
#include "rwbf.h"

namespace {

constexpr int16_t kPrefsDir = 1, kPrefsType = 1;
const char *kCRLF = "\r\n";

void Line(RptByteBuf *aOut, const char *aText) {
  aOut->Put_CStr(aText);
  aOut->Put_Ascii(kCRLF, 2);
}

void Line_Str(RptByteBuf *aOut, const cStr &aText) {
  Html_Append_Escaped(aOut, aText, false);
  aOut->Put_Ascii(kCRLF, 2);
}

void Asterisks(RptByteBuf *aOut) {
  aOut->Put_CStr("<!-- ");
  for (int i = 0; i < 58; ++i) aOut->Put('*');
  Line(aOut, " -->");
}

void Attr_Num(RptByteBuf *aOut, const char *aName, int16_t aValue) {
  if (aValue == NilShort) return;
  char text[48];
  snprintf(text, sizeof text, " %s=%d", aName, aValue);
  aOut->Put_CStr(text);
}

// Puts the character at aText[*i] that is not plain, as an entity or a
// numeric reference (a surrogate pair as one), and steps past it.
void Put_Escape(RptByteBuf *aOut, const UniChar *aText, int32_t aLen, int32_t *i) {
  uint32_t c = aText[*i];
  if (c >= 0xD800 && c <= 0xDBFF && *i + 1 < aLen && aText[*i + 1] >= 0xDC00 && aText[*i + 1] <= 0xDFFF) {
    c = 0x10000 + ((c - 0xD800) << 10) + (aText[*i + 1] - 0xDC00u);
    ++*i;
  }
  ++*i;
  switch (c) {
    case '&': aOut->Put_Ascii("&amp;", 5); return;
    case '<': aOut->Put_Ascii("&lt;", 4); return;
    case '>': aOut->Put_Ascii("&gt;", 4); return;
    case '"': aOut->Put_Ascii("&quot;", 6); return;
    default: break;
  }
  char ref[16];
  int n = snprintf(ref, sizeof ref, "&#%u;", static_cast<unsigned>(c));
  aOut->Put_Ascii(ref, n);
}

// The characters of a text, as the string gives them one by one, in one
// aligned array: the text's own when it has them, else a copy made in aCopy.
const UniChar *Wide_Chars(const cStr &aText, std::vector<UniChar> *aCopy) {
  const void *p = aText.Str_Text_Ptr();
  if (aText.mWidth && p && reinterpret_cast<uintptr_t>(p) % alignof(UniChar) == 0)
    return static_cast<const UniChar *>(p);
  aCopy->resize(size_t(aText.mLen > 0 ? aText.mLen : 0) + 1);
  for (int32_t i = 0; i < aText.mLen; ++i) (*aCopy)[size_t(i)] = aText.Str_Get_Char(i);
  return aCopy->data();
}

}  // namespace

// About the page's size: the text, and for each field its cell's tags
// (a cell of every row's columns); the writer grows past it if need be.
static int64_t Page_Estimate(int32_t aChars, int32_t aLines, int32_t aCols) {
  return 4096 + int64_t{aChars} + int64_t{aLines} * (16 + int64_t{aCols} * 32);
}

void Html_Append_Escaped_Chars(RptByteBuf *aOut, const UniChar *aText, int32_t aLen, bool aAttr) {
  const HtmlRun run = aAttr ? HtmlRun::Attr : HtmlRun::Text;
  int32_t i = 0;
  while (i < aLen && !aOut->Failed()) {
    i = HtmlScan_Put_Run(aOut, aText, i, aLen, run);
    if (i < aLen) Put_Escape(aOut, aText, aLen, &i);
  }
}

void Html_Append_Escaped(RptByteBuf *aOut, const cStr &aText, bool aAttr) {
  std::vector<UniChar> copy;
  Html_Append_Escaped_Chars(aOut, Wide_Chars(aText, &copy), aText.mLen, aAttr);
}

// ---- preferences -------------------------------------------------------------------

static void Dflt_Str(cStr *aStr, int16_t aItem, const char *aFallback) {
  if (!aStr->Str_Get_StrList_Item(6, HtmlTbl_Dflt_List, aItem)) aStr->Str_Set_CStr(aFallback);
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

namespace {

// One field of the table text: its characters, in the text itself or (a
// quoted field, its doubled quotes made one) in aQuoted, and its kind as
// HtmlTblWriter_Next_Field answers it.
struct TblField {
  const UniChar *mChars = nullptr;
  int32_t mLen = 0;
  int16_t mKind = 4;
};

// The kind of a field that ends at aEnd (a tab, a line end or the text's
// end), and *aPos set past its end; a line end that closes the text ends it.
int16_t Field_End_Kind(const UniChar *t, int32_t n, int32_t aEnd, int32_t *aPos) {
  if (aEnd >= n) {
    *aPos = n;
    return 4;
  }
  const UniChar c = t[aEnd];
  int32_t p = aEnd + 1;
  if (c == '\r' && p < n && t[p] == '\n') ++p;
  *aPos = p;
  if (c == '\t') return 1;
  return p >= n ? 4 : c == '\n' ? 2 : 3;
}

TblField Scan_Field(const UniChar *t, int32_t n, int32_t *aPos, RptTextBuf *aQuoted) {
  TblField f;
  int32_t p = *aPos;
  if (p >= n) return f;
  const bool quoted = t[p] == '"';
  if (quoted) {
    aQuoted->Clear();
    for (++p; p < n; ++p) {
      if (t[p] != '"') {
        aQuoted->Put(t[p]);
      } else if (p + 1 < n && t[p + 1] == '"') {
        aQuoted->Put('"');
        ++p;
      } else {
        ++p;
        break;
      }
    }
  }
  const int32_t start = p;
  const int32_t end = HtmlScan_Find_Field_End(t, p, n);
  f.mKind = Field_End_Kind(t, n, end, aPos);
  if (!quoted) {
    f.mChars = t + start;
    f.mLen = end - start;
  } else {
    for (int32_t k = start; k < end; ++k) aQuoted->Put(t[k]);
    f.mChars = aQuoted->Data();
    f.mLen = f.mChars ? aQuoted->Len() : 0;
  }
  return f;
}

}  // namespace

const UniChar *cHtmlTblWriter::HtmlTblWriter_In_Chars() {
  if (mCharsOf != InText) {
    mChars = InText ? Wide_Chars(*InText, &mWide) : nullptr;
    mCharsOf = InText;
  }
  return mChars;
}

int16_t cHtmlTblWriter::HtmlTblWriter_Next_Field(cStr *aField) {
  aField->Str_Clear();
  if (!InText || InPos >= InText->mLen) return 4;
  TblField f = Scan_Field(HtmlTblWriter_In_Chars(), InText->mLen, &InPos, &mQuoted);
  aField->Str_Set_WChars(f.mChars, f.mLen);
  return f.mKind;
}

namespace {

// The fields of the line at *aPos (an empty last one not counted), read
// field by field as the quoted-field rules need; *aPos is set past the
// line, *aLast tells whether it was the text's last, and *aQuotedField is
// set when a field begins with '"'.
int32_t Count_Line_Fields(const UniChar *t, int32_t n, int32_t *aPos, RptTextBuf *aQuoted, bool *aLast,
                          bool *aQuotedField) {
  int32_t count = 0;
  TblField f;
  do {
    if (*aPos < n && t[*aPos] == '"') *aQuotedField = true;
    f = Scan_Field(t, n, aPos, aQuoted);
    ++count;
  } while (f.mKind == 1);
  *aLast = f.mKind == 4;
  return f.mLen == 0 ? count - 1 : count;
}

// The same for a line that holds no '"', from its tabs alone.
int32_t Count_Plain_Line(const UniChar *t, int32_t n, int32_t aTabs, int32_t aStop, int32_t *aPos, bool *aLast) {
  const bool emptyLast = aStop == *aPos || t[aStop - 1] == '\t';
  *aLast = Field_End_Kind(t, n, aStop, aPos) == 4;
  return aTabs + (emptyLast ? 0 : 1);
}

}  // namespace

int32_t cHtmlTblWriter::HtmlTblWriter_Count_Cols(int32_t *aLines) {
  const int32_t n = InText ? InText->mLen : 0;
  return HtmlTblWriter_Count_Cols_Of(n > 0 ? HtmlTblWriter_In_Chars() : nullptr, n, aLines, nullptr);
}

int32_t cHtmlTblWriter::HtmlTblWriter_Count_Cols_Of(const UniChar *t, int32_t n, int32_t *aLines, bool *aQuoted) {
  int32_t pos = 0, most = 0, lines = 0;
  bool last = false, quoted = false;
  while (pos < n && !last) {
    int32_t tabs = 0, count;
    const int32_t stop = HtmlScan_Find_Line_Stop(t, pos, n, &tabs);
    if (stop < n && t[stop] == '"') count = Count_Line_Fields(t, n, &pos, &mQuoted, &last, &quoted);
    else count = Count_Plain_Line(t, n, tabs, stop, &pos, &last);
    if (count > most) most = count;
    ++lines;
  }
  if (aLines) *aLines = lines;
  if (aQuoted) *aQuoted = quoted;
  return most;
}

namespace {

// A cell's tags, padded so that each is put as one block of a fixed size
// (a page is hundreds of thousands of cells).
struct CellTags {
  char mOpen[48] = {};
  char mClose[16] = {};
  int32_t mOpenLen = 0, mCloseLen = 0;
};

CellTags Cell_Tags(bool aHeader, int16_t aAlign) {
  CellTags t;
  const char *align = aAlign == -1 ? " align = \"left\""
                      : aAlign == 0 ? " align = \"center\""
                      : aAlign == 1 ? " align = \"right\""
                                    : "";
  t.mOpenLen = snprintf(t.mOpen, sizeof t.mOpen, "\t\t<%s%s>", aHeader ? "th" : "td", align);
  t.mCloseLen = snprintf(t.mClose, sizeof t.mClose, "</%s>\r\n", aHeader ? "th" : "td");
  return t;
}

bool Put_Open_Tag(RptByteBuf *aOut, const CellTags &aTags) {
  if (!aOut->Room(int32_t(sizeof aTags.mOpen))) return false;
  memcpy(aOut->Tail(), aTags.mOpen, sizeof aTags.mOpen);
  aOut->Added(aTags.mOpenLen);
  return true;
}

void Put_Close_Tag(RptByteBuf *aOut, const CellTags &aTags) {
  if (!aOut->Room(int32_t(sizeof aTags.mClose))) return;
  memcpy(aOut->Tail(), aTags.mClose, sizeof aTags.mClose);
  aOut->Added(aTags.mCloseLen);
}

void Put_Tagged_Cell(RptByteBuf *aOut, const CellTags &aTags, const UniChar *aText, int32_t aLen) {
  if (!Put_Open_Tag(aOut, aTags)) return;
  if (aLen <= 0) aOut->Put_Ascii("&nbsp;", 6);
  else Html_Append_Escaped_Chars(aOut, aText, aLen, false);
  Put_Close_Tag(aOut, aTags);
}

// Whether the field at aPos is one that is not quoted and not empty: its
// characters go from the text to the page in one pass.
bool Plain_Field_At(const UniChar *t, int32_t n, int32_t aPos) {
  if (aPos >= n) return false;
  const UniChar c = t[aPos];
  return c != '"' && !HtmlScan_Ends_Field(c);
}

// The cell of the field at *aPos, which Plain_Field_At accepted, read and
// escaped in the one pass; *aPos is set past the field and its kind answered
// as Scan_Field does.
int16_t Put_Plain_Field_Cell(RptByteBuf *aOut, const CellTags &aTags, const UniChar *t, int32_t n, int32_t *aPos) {
  Put_Open_Tag(aOut, aTags);
  int32_t p = *aPos;
  for (;;) {
    p = HtmlScan_Put_Run(aOut, t, p, n, HtmlRun::Cell);
    if (p >= n || HtmlScan_Ends_Field(t[p]) || aOut->Failed()) break;
    Put_Escape(aOut, t, n, &p);
  }
  if (aOut->Failed()) p = HtmlScan_Find_Field_End(t, p, n);
  Put_Close_Tag(aOut, aTags);
  return Field_End_Kind(t, n, p, aPos);
}

}  // namespace

void cHtmlTblWriter::HtmlTblWriter_Put_Cell(const cStr &aText, bool aHeader, const cTablPrefs &aPrefs) {
  std::vector<UniChar> copy;
  Put_Tagged_Cell(&mOut, Cell_Tags(aHeader, aPrefs.CellAlignType), Wide_Chars(aText, &copy), aText.mLen);
}

void cHtmlTblWriter::HtmlTblWriter_Put_Head(const cTablPrefs &p) {
  RptByteBuf *o = &mOut;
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
  RptByteBuf *o = &mOut;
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

// The table's rows: every line of the text a row of aCols cells, the
// first of header cells when the preferences say so.
void cHtmlTblWriter::HtmlTblWriter_Put_Rows(int32_t aCols, const cTablPrefs &p) {
  HtmlTblWriter_Put_Rows_Of(HtmlTblWriter_In_Chars(), InText->mLen, &InPos, aCols, p);
}

void cHtmlTblWriter::HtmlTblWriter_Put_Rows_Of(const UniChar *t, int32_t n, int32_t *aPos, int32_t aCols,
                                               const cTablPrefs &p) {
  const CellTags tags[2] = {Cell_Tags(false, p.CellAlignType), Cell_Tags(true, p.CellAlignType)};
  for (;;) {
    Line(&mOut, "\t<tr>");
    // Only the page's first row, whichever piece of the text holds it.
    const bool header = mRows++ == 0 && p.FirstLineIsHdr;
    int32_t count = 0;
    int16_t kind;
    do {
      ++count;
      if (Plain_Field_At(t, n, *aPos)) {
        kind = Put_Plain_Field_Cell(&mOut, tags[header], t, n, aPos);
        continue;
      }
      const TblField f = Scan_Field(t, n, aPos, &mQuoted);
      kind = f.mKind;
      if (count > aCols && f.mLen == 0) --count;
      else Put_Tagged_Cell(&mOut, tags[header], f.mChars, f.mLen);
    } while (kind == 1);
    for (; count < aCols; ++count) Put_Tagged_Cell(&mOut, tags[header], nullptr, 0);
    Line(&mOut, "\t</tr>");
    HtmlTblWriter_Drain(false);
    if (kind == 4 || mDrainErr) break;
  }
}

// The page built so far to the drain, once it holds a piece's worth or, with
// aAll, whatever it holds; the buffer is then emptied for the next piece.
void cHtmlTblWriter::HtmlTblWriter_Drain(bool aAll) {
  constexpr int32_t kPiece = 256 * 1024;
  if (!mDrain || mDrainErr || mOut.Failed() || (!aAll && mOut.Len() < kPiece) || mOut.Len() == 0) return;
  mDrainErr = mDrain(mDrainCtx, mOut.Data(), mOut.Len());
  mOut.Clear();
}

void HtmlTblWriter_Begin(cHtmlTblWriter *w, const cTablPrefs *aPrefs, HtmlTblDrain aDrain, void *aDrainCtx) {
  w->mOut.Clear();
  w->mQuoted.Clear();
  w->InText = nullptr;
  w->InPos = 0;
  w->mRows = 0;
  w->mCharsOf = nullptr;
  w->mDrain = aDrain;
  w->mDrainCtx = aDrainCtx;
  w->mDrainErr = 0;
  w->HtmlTblWriter_Put_Head(*aPrefs);
}

static ErrCd Build_Err(const cHtmlTblWriter *w) {
  if (w->mDrainErr) return w->mDrainErr;
  return w->mOut.Failed() || w->mQuoted.Failed() ? ErrStream : 0;
}

ErrCd HtmlTblWriter_Put_Piece_Rows(cHtmlTblWriter *w, const UniChar *aChars, int32_t aLen, int32_t aCols,
                                   const cTablPrefs *aPrefs) {
  int32_t pos = 0;
  if (aLen > 0 && !w->mDrainErr) w->HtmlTblWriter_Put_Rows_Of(aChars, aLen, &pos, aCols, *aPrefs);
  return Build_Err(w);
}

ErrCd HtmlTblWriter_End(cHtmlTblWriter *w, const cTablPrefs *aPrefs) {
  if (!w->mDrainErr) w->HtmlTblWriter_Put_Foot(*aPrefs);
  w->HtmlTblWriter_Drain(true);
  w->mWide.clear();
  w->mCharsOf = nullptr;
  w->mDrain = nullptr;
  return Build_Err(w);
}

ErrCd HtmlTblWriter_Build(cHtmlTblWriter *w, const cStr *aText, const cTablPrefs *aPrefs, HtmlTblDrain aDrain,
                          void *aDrainCtx) {
  if (!w || !aPrefs) return -1;
  HtmlTblWriter_Begin(w, aPrefs, aDrain, aDrainCtx);
  w->InText = aText;
  if (aText && !aText->Str_Is_Empty()) {
    int32_t lines = 0;
    const int32_t cols = w->HtmlTblWriter_Count_Cols(&lines);
    if (!aDrain) w->mOut.Reserve(Page_Estimate(aText->mLen, lines, cols));
    w->HtmlTblWriter_Put_Rows(cols, *aPrefs);
  }
  return HtmlTblWriter_End(w, aPrefs);
}

ErrCd HtmlTblWriter_Write(cHtmlTblWriter *w, const cStr *aText, cStr *aOut, const cTablPrefs *aPrefs) {
  if (!w || !aOut || !aPrefs) return -1;
  ErrCd err = HtmlTblWriter_Build(w, aText, aPrefs);
  RptTextBuf page;
  if (!err && page.Reserve(w->mOut.Len())) page.Put_Ascii(w->mOut.Data(), w->mOut.Len());
  w->mOut.Clear();
  if (err || page.Failed() || !page.Move_To_Str(&w->OutText)) {
    aOut->Str_Clear();
    return ErrStream;
  }
  aOut->Str_Exchange(&w->OutText);
  w->OutText.Str_Clear();
  return 0;
}

Hdl HtmlTblWriter_Take_Page(cHtmlTblWriter *w, int32_t *aLen) {
  Hdl page = w->mOut.Take_Block(aLen);
  if (!page && w->mOut.Len() > 0) {   // a block that could not be cut is copied
    page = Hdl_New_From_Ptr(w->mOut.Data(), w->mOut.Len());
    *aLen = page ? w->mOut.Len() : 0;
  }
  w->mOut.Clear();
  return page;
}
