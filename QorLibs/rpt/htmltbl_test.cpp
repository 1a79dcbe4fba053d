// HTML table export: the page for tables of cases, escaping of everything
// taken from outside, closed comments, nil attributes, the preferences
// record and its file; and a fixture report with hostile texts written to
// the test outputs, which html_check.py parses with two HTML parsers and
// renders in a browser.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

#include "htmltbl.h"
#include "rpt_testkit.h"

namespace {

std::string Ascii(const cStr &s) {
  std::string out;
  for (int32_t i = 0; i < s.mLen; ++i) {
    UniChar c = s.Str_Get_Char(i);
    out += c < 0x80 ? char(c) : '?';
  }
  return out;
}

cStr *WStr(cStr *aOut, const char16_t *aText) {
  aOut->Str_Set_WStr(reinterpret_cast<const UniChar *>(aText));
  return aOut;
}

std::string Page(const char16_t *aText, void (*aSet)(cTablPrefs *) = nullptr) {
  cTablPrefs p;
  TablPrefs_Set_Dflts(&p);
  if (aSet) aSet(&p);
  cStr text, out;
  WStr(&text, aText);
  cHtmlTblWriter w;
  EXPECT_EQ(HtmlTblWriter_Write(&w, &text, &out, &p), 0);
  return Ascii(out);
}

// The rows between the table's tags, one string per row: cells joined by |
// as "td:text" or "th:text".
std::vector<std::string> Rows(const std::string &aPage) {
  std::vector<std::string> rows;
  size_t at = 0;
  while ((at = aPage.find("\t<tr>\r\n", at)) != std::string::npos) {
    size_t end = aPage.find("\t</tr>\r\n", at);
    std::string row, body = aPage.substr(at + 7, end - at - 7);
    size_t c = 0;
    while ((c = body.find("\t\t<t", c)) != std::string::npos) {
      std::string kind = body.substr(c + 3, 2);
      size_t open = body.find('>', c), close = body.find("</" + kind + ">\r\n", c);
      row += (row.empty() ? "" : "|") + kind + ":" + body.substr(open + 1, close - open - 1);
      c = close;
    }
    rows.push_back(row);
    at = end;
  }
  return rows;
}

TEST(HtmlTbl, TablesOfCases) {
  struct Case {
    const char *name;
    const char16_t *text;
    void (*set)(cTablPrefs *);
    std::vector<std::string> rows;
  } cases[] = {
      {"unequal lines are padded", u"a\tb\tc\r\nd\r\n", nullptr, {"td:a|td:b|td:c", "td:d|td:&nbsp;|td:&nbsp;"}},
      {"a trailing tab adds no column", u"a\tb\t\nc\td", nullptr, {"td:a|td:b", "td:c|td:d"}},
      {"first line is header, padding too", u"h1\r\nx\ty", [](cTablPrefs *p) { p->FirstLineIsHdr = 1; },
       {"th:h1|th:&nbsp;", "td:x|td:y"}},
      {"markup is escaped", u"<b>&amp;</b>\t\"q\"", nullptr, {"td:&lt;b&gt;&amp;amp;&lt;/b&gt;|td:q"}},
      {"a quoted field keeps its tab", u"\"one\ttwo\"\tthree", nullptr, {"td:one\ttwo|td:three"}},
      {"a doubled quote is one quote", u"\"say \"\"hi\"\"\"\tx", nullptr, {"td:say \"hi\"|td:x"}},
      {"a blank line gives empty cells", u"a\tb\r\n\r\nc\td", nullptr, {"td:a|td:b", "td:&nbsp;|td:&nbsp;", "td:c|td:d"}},
      {"CR alone ends a line", u"a\rb", nullptr, {"td:a", "td:b"}},
      {"outside ASCII as references", u"\u00e9\U0001F600\x01", nullptr, {"td:&#233;&#128512;&#1;"}},
  };
  for (const Case &c : cases) EXPECT_EQ(Rows(Page(c.text, c.set)), c.rows) << c.name;
}

// The page handed out in pieces, as bytes, or as a string is one page; a
// drain that refuses a piece stops the page there and its error is the
// answer.
TEST(HtmlTbl, PageInPiecesAsBytesAndAsAString) {
  std::u16string table;
  for (int r = 0; r < 30000; ++r) table += u"r" + std::u16string(r % 7, u'x') + u"\t\"a\"\"b\"\t\u00e9<\r\n";
  cStr text;
  WStr(&text, table.c_str());
  cTablPrefs p;
  TablPrefs_Set_Dflts(&p);
  p.FirstLineIsHdr = 1;
  cHtmlTblWriter w;
  cStr asString;
  ASSERT_EQ(HtmlTblWriter_Write(&w, &text, &asString, &p), 0);
  ASSERT_EQ(HtmlTblWriter_Build(&w, &text, &p), 0);
  int32_t len = 0;
  Hdl bytes = HtmlTblWriter_Take_Page(&w, &len);
  ASSERT_NE(bytes, nullptr);
  const std::string whole(reinterpret_cast<const char *>(bytes), size_t(len));
  Disp_Hdl(bytes);
  EXPECT_EQ(Ascii(asString), whole);
  EXPECT_NE(whole.find("<td align = \"left\">a\"b</td>"), std::string::npos);
  struct Sink {
    std::string mPage;
    int mPieces = 0, mRefuseAt = 0;
  };
  auto drain = [](void *aCtx, const char *aBytes, int32_t aLen) -> ErrCd {
    auto *s = static_cast<Sink *>(aCtx);
    if (++s->mPieces == s->mRefuseAt) return 29;
    s->mPage.append(aBytes, size_t(aLen));
    return 0;
  };
  Sink all;
  ASSERT_EQ(HtmlTblWriter_Build(&w, &text, &p, drain, &all), 0);
  EXPECT_EQ(all.mPage, whole);
  EXPECT_GT(all.mPieces, 3);
  EXPECT_EQ(w.mOut.Len(), 0);
  Sink refusing;
  refusing.mRefuseAt = 2;
  EXPECT_EQ(HtmlTblWriter_Build(&w, &text, &p, drain, &refusing), 29);
  EXPECT_EQ(refusing.mPieces, 2);
  EXPECT_EQ(refusing.mPage, whole.substr(0, refusing.mPage.size()));
}

TEST(HtmlTbl, PagePartsAndOptions) {
  std::string empty = Page(u"");
  EXPECT_NE(empty.find("<table border=1 cellspacing=1 cellpadding=1>\r\n</table>\r\n"), std::string::npos);
  EXPECT_EQ(empty.find("<tr>"), std::string::npos);
  EXPECT_EQ(empty.rfind("</body>\r\n</html>\r\n"), empty.size() - 18);
  std::string right = Page(u"a", [](cTablPrefs *p) { p->CellAlignType = 1; });
  EXPECT_NE(right.find("<td align = \"right\">a</td>"), std::string::npos);
  std::string none = Page(u"a", [](cTablPrefs *p) { p->CellAlignType = 5; p->CellSpacing = NilShort; });
  EXPECT_NE(none.find("<td>a</td>"), std::string::npos);
  EXPECT_NE(none.find("<table border=1 cellpadding=1>"), std::string::npos);
  // Every comment is closed: each "<!--" has its "-->" on the same line.
  for (const std::string &page : {empty, right}) {
    size_t at = 0, opened = 0;
    while ((at = page.find("<!--", at)) != std::string::npos) {
      size_t eol = page.find("\r\n", at);
      EXPECT_NE(page.substr(at, eol - at).find("-->"), std::string::npos) << page.substr(at, eol - at);
      ++opened;
      at = eol;
    }
    EXPECT_EQ(opened, 21u);
  }
  std::string hostile = Page(u"x", [](cTablPrefs *p) {
    WStr(&p->TitleStr, u"<script>t</script>");
    WStr(&p->HeaderStr, u"H & <i>");
    WStr(&p->FooterStr, u"</h2><b>");
    WStr(&p->AuthorStr, u"<me>");
    WStr(&p->EmailStr, u"a\"b>@x.org");
    p->ShowAuthor = p->ShowEmail = p->ShowDate = p->LineBefore = p->LineAfter = 1;
  });
  EXPECT_EQ(hostile.find("<script>"), std::string::npos);
  EXPECT_NE(hostile.find("<title>\r\n&lt;script&gt;t&lt;/script&gt;\r\n</title>"), std::string::npos);
  EXPECT_NE(hostile.find("<h2>\r\nH &amp; &lt;i&gt;\r\n</h2>"), std::string::npos);
  EXPECT_NE(hostile.find("Created by: &lt;me&gt;\r\n"), std::string::npos);
  EXPECT_NE(hostile.find("<a href = \"mailto:a&quot;b&gt;@x.org\">a\"b&gt;@x.org</a>"), std::string::npos);
  EXPECT_NE(hostile.find("Date: "), std::string::npos);
  EXPECT_EQ(Page(u"", [](cTablPrefs *p) { p->HeaderStr.Str_Clear(); p->FooterStr.Str_Clear(); }).find("<h2>"),
            std::string::npos);
  cHtmlTblWriter w;
  cTablPrefs p;
  cStr text("a");
  EXPECT_EQ(HtmlTblWriter_Write(&w, &text, nullptr, &p), -1);   // nowhere to write
  cStr out;
  EXPECT_EQ(HtmlTblWriter_Write(&w, &text, &out, nullptr), -1);
}

TEST(HtmlTbl, PreferencesRecordAndFile) {
  cTablPrefs p;
  TablPrefs_Set_Dflts(&p);
  EXPECT_EQ(Text_Of(p.TitleStr), "This is my table");
  EXPECT_EQ(p.CellAlignType, -1);
  p.FirstLineIsHdr = 1;
  p.ShowEmail = 1;
  p.BorderWth = NilShort;
  p.CellPadding = 4;
  WStr(&p.HeaderStr, u"\u00c4rger");
  Bytes b = Stream_Of(&p);
  RptFix f(false);
  f.Tag(0).I16(1).Str(u"This is my table").Str(u"\u00c4rger").Str(u"Footer for my table");
  f.Str(u"Your Name Here").Str(u"name@example.com").U8(1).U8(0).U8(0).U8(0).U8(0).U8(1);
  f.I16(-1).I16(NilShort).I16(1).I16(4);
  EXPECT_EQ(b, f.mB);
  for (size_t n = 0; n <= b.size(); ++n) {
    DocState doc;
    cMemRWBf *buf = Reader_Of(Bytes(b.begin(), b.begin() + long(n)));
    cTablPrefs *back = static_cast<cTablPrefs *>(buf->RWBf_Get_Obj(new cTablPrefs));
    EXPECT_EQ(back != nullptr, n == b.size()) << n;
    if (back) {
      EXPECT_EQ(Stream_Of(back), b);
    }
    Disp_Obj(back);
    Disp_Obj(buf);
  }
  // Without application-data folders there is nothing to load and nowhere
  // to save: the defaults come back and the save reports its failure.
  cTablPrefs *loaded = TablPrefs_Load();
  ASSERT_NE(loaded, nullptr);
  EXPECT_EQ(Text_Of(loaded->HeaderStr), "Header for my Table");
  EXPECT_EQ(TablPrefs_Save(loaded), 1);
  EXPECT_EQ(TablPrefs_Save(nullptr), 1);
  Disp_Obj(loaded);
}

// ---- the fixture report with hostile texts ---------------------------------------

const char16_t *kHostile[][2] = {
    {u"<script>alert('x')</script>", u"Tom & Jerry"},
    {u"\"quoted\" and 'single'", u"tab\there"},
    {u"line one\r\nline two", u"\u00dcber \u20ac 12 \u6f22\u5b57 \U0001F600"},
    {u"a<b>c&amp;d", u""},
};

void Json_Str(std::string *aOut, const cStr &aText) {
  *aOut += '"';
  for (int32_t i = 0; i < aText.mLen; ++i) {
    UniChar c = aText.Str_Get_Char(i);
    if (c == '"' || c == '\\') {
      *aOut += '\\';
      *aOut += char(c);
    } else if (c >= 0x20 && c < 0x7F) {
      *aOut += char(c);
    } else {
      char buf[8];
      snprintf(buf, sizeof buf, "\\u%04x", c);
      *aOut += buf;
    }
  }
  *aOut += '"';
}

TEST(HtmlTbl, FixtureReportWithHostileTexts) {
  NumFmt_Set_Dflt_Syms();
  cDB *db = DB_Init_New(new cDB, nullptr, nullptr);
  cStr file("Log");
  db->DB_Add_File(0, new cDBFile, &file, true, true);
  uint16_t item = Add_Fld(db, 1, FldType_Text, "Item <i>")->mFldID;
  uint16_t note = Add_Fld(db, 1, FldType_Notepad, "Note & \"remark\"")->mFldID;
  uint16_t qty = Add_Fld(db, 1, FldType_Number, "Qty")->mFldID;
  cTestRpt *rpt = New_Rpt(db, 1);
  for (uint16_t f : {item, note, qty}) rpt->SRpt_Add_FldCol(1, f, int32_t(MaxLong));
  int32_t line = 0;
  for (auto &row : kHostile) {
    uint16_t r = New_Rec(db, 1);
    cStr a, b;
    WStr(&a, row[0]);
    WStr(&b, row[1]);
    FldValRef ref;
    db->DB_Get_Fld(1, item)->Fld_Str_To_Val(&a, nullptr, &ref);
    db->DB_Put_FldVal(1, item, r, ref);
    db->DB_Get_Fld(1, note)->Fld_Str_To_Val(&b, nullptr, &ref);
    db->DB_Put_FldVal(1, note, r, ref);
    char num[16];
    snprintf(num, sizeof num, "%d.5", 10 * (line + 1));
    Put_Text(db, 1, qty, r, num);
    rpt->SRpt_Set_RecID(r, ++line, false, false);
  }
  cStr table, html;
  ASSERT_TRUE(rpt->SRpt_Get_Lines_Text(&table, true));
  cTablPrefs p;
  TablPrefs_Set_Dflts(&p);
  p.FirstLineIsHdr = 1;
  p.ShowAuthor = p.ShowEmail = 1;
  WStr(&p.TitleStr, u"Log <script>document.title='owned'</script> & \"more\"");
  WStr(&p.HeaderStr, u"Site log: <b>bold?</b> & \u00e9t\u00e9");
  WStr(&p.EmailStr, u"site\"log@example.com");
  cHtmlTblWriter w;
  ASSERT_EQ(HtmlTblWriter_Write(&w, &table, &html, &p), 0);
  // The cells as the report gives them, for the parsers to compare with.
  std::string json = "{\"title\": ";
  Json_Str(&json, p.TitleStr);
  json += ", \"rows\": [[";
  for (int32_t c = 1; c <= 3; ++c) {
    cStr t;
    rpt->SRpt_Get_DisCol_Title(c, &t);
    if (c > 1) json += ", ";
    Json_Str(&json, t);
  }
  json += "]";
  for (int32_t l = 1; l <= rpt->SRpt_Get_NumLines(); ++l) {
    json += ", [";
    for (int32_t c = 1; c <= 3; ++c) {
      ColRec *col = rpt->SRpt_Get_Col(c);
      cStr t;
      db->DB_Get_FldVal_Str(1, 1, col->FldID, rpt->SRpt_Get_RecID(l), nullptr, &t);
      if (c > 1) json += ", ";
      Json_Str(&json, t);
    }
    json += "]";
  }
  json += "]}\n";
  std::string page = Ascii(html);
  EXPECT_EQ(page.find("<script>"), std::string::npos);
  EXPECT_EQ(Rows(page).size(), 5u);
  const char *dir = getenv("VARNEL_TEST_OUT");
  if (dir && *dir) {
    std::string base = std::string(dir) + "/rpt_export";
    FILE *f = fopen((base + ".html").c_str(), "wb");
    ASSERT_NE(f, nullptr);
    fwrite(page.data(), 1, page.size(), f);
    fclose(f);
    f = fopen((base + ".json").c_str(), "wb");
    ASSERT_NE(f, nullptr);
    fwrite(json.data(), 1, json.size(), f);
    fclose(f);
  }
  Disp_Obj(rpt);
  Disp_Obj(db);
}

}  // namespace
