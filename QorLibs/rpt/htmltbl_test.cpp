// HTML table export: the page for tables of cases, escaping of everything
// taken from outside, closed comments, nil attributes, the preferences
// record and its file; the table's rows against a model writer for every
// placement of the characters that matter, and the scanning kernels alone,
// over texts that end at their heap block's end; and a fixture report with
// hostile texts written to the test outputs, which html_check.py parses
// with two HTML parsers and renders in a browser.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <memory>
#include <string>
#include <utility>

#include "htmlscan.h"
#include "htmltbl.h"
#include "rpt_testkit.h"

namespace {

std::string Htmltbl_Ascii(const cStr &s) {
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
  return Htmltbl_Ascii(out);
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
  EXPECT_EQ(Htmltbl_Ascii(asString), whole);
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

// A text handed over in pieces of whole lines makes the page of the whole
// text: only the text's first line is a header row, however many pieces
// follow it.
TEST(HtmlTbl, PageOfPiecesIsThePageOfTheWholeText) {
  const std::u16string pieces[] = {u"Task\tCost\r\n", u"Dig\t12\r\nPour\t\"3\"\r\n", u"Cure\r\n", u"Strip\t4\r\n"};
  std::u16string whole;
  for (const std::u16string &p : pieces) whole += p;
  for (uint8_t header : {0, 1}) {
    cTablPrefs p;
    TablPrefs_Set_Dflts(&p);
    p.FirstLineIsHdr = header;
    cStr text;
    WStr(&text, whole.c_str());
    cHtmlTblWriter w;
    cStr page;
    ASSERT_EQ(HtmlTblWriter_Write(&w, &text, &page, &p), 0);
    std::string built;
    auto drain = [](void *aCtx, const char *aBytes, int32_t aLen) -> ErrCd {
      static_cast<std::string *>(aCtx)->append(aBytes, size_t(aLen));
      return 0;
    };
    HtmlTblWriter_Begin(&w, &p, drain, &built);
    for (const std::u16string &piece : pieces)
      ASSERT_EQ(HtmlTblWriter_Put_Piece_Rows(&w, reinterpret_cast<const UniChar *>(piece.data()),
                                             int32_t(piece.size()), 2, &p),
                0);
    ASSERT_EQ(HtmlTblWriter_End(&w, &p), 0);
    EXPECT_EQ(built, Htmltbl_Ascii(page)) << "header " << int(header);
    // The page with a header row, for html_check.py to parse.
    const char *dir = getenv("VARNEL_TEST_OUT");
    if (header && dir && *dir) {
      const std::string base = std::string(dir) + "/rpt_pieces";
      const std::string json = "{\"title\": \"This is my table\", \"rows\": [[\"Task\", \"Cost\"], [\"Dig\", \"12\"], "
                               "[\"Pour\", \"3\"], [\"Cure\", \"\"], [\"Strip\", \"4\"]]}\n";
      for (const auto &[name, bytes] : {std::pair{".html", built}, std::pair{".json", json}}) {
        FILE *f = fopen((base + name).c_str(), "wb");
        ASSERT_NE(f, nullptr);
        fwrite(bytes.data(), 1, bytes.size(), f);
        fclose(f);
      }
    }
    const std::string cell = header ? "th:" : "td:";
    EXPECT_EQ(Rows(built), (std::vector<std::string>{cell + "Task|" + cell + "Cost", "td:Dig|td:12", "td:Pour|td:3",
                                                     "td:Cure|td:&nbsp;", "td:Strip|td:4"}))
        << "header " << int(header);
  }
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

// ---- the writer's one-pass scanning against a model ------------------------------

// Text in a heap block of exactly its size, so that a read past its end is
// caught by the address checker, referenced by a string as the export's is.
struct HeapText {
  std::unique_ptr<char16_t[]> mChars;
  cStr mStr;
  explicit HeapText(const std::u16string &aText) : mChars(new char16_t[aText.size() + 1]) {
    std::copy(aText.begin(), aText.end(), mChars.get());
    mStr.Str_Ref_Data(2, nullptr, 0, mChars.get(), int32_t(aText.size() * 2));
  }
};

// The table text's lines as fields, read as the text's rules say, one
// character at a time.
std::vector<std::vector<std::u16string>> Model_Lines(const std::u16string &t) {
  std::vector<std::vector<std::u16string>> lines;
  size_t i = 0;
  bool end = t.empty();
  while (!end) {
    std::vector<std::u16string> fields;
    for (;;) {
      std::u16string f;
      if (i < t.size() && t[i] == u'"') {
        for (++i; i < t.size(); ++i) {
          if (t[i] != u'"') f += t[i];
          else if (i + 1 < t.size() && t[i + 1] == u'"') f += t[i++];
          else { ++i; break; }
        }
      }
      while (i < t.size() && t[i] != u'\t' && t[i] != u'\r' && t[i] != u'\n') f += t[i++];
      fields.push_back(f);
      if (i >= t.size()) { end = true; break; }
      const char16_t c = t[i++];
      if (c == u'\t') continue;
      if (c == u'\r' && i < t.size() && t[i] == u'\n') ++i;
      end = i >= t.size();
      break;
    }
    lines.push_back(fields);
  }
  return lines;
}

std::string Model_Escaped(const std::u16string &f) {
  std::string out;
  for (size_t i = 0; i < f.size(); ++i) {
    uint32_t c = f[i];
    if (c >= 0xD800 && c < 0xDC00 && i + 1 < f.size() && f[i + 1] >= 0xDC00 && f[i + 1] < 0xE000)
      c = 0x10000 + ((c - 0xD800) << 10) + (f[++i] - 0xDC00);
    if (c == '&') out += "&amp;";
    else if (c == '<') out += "&lt;";
    else if (c == '>') out += "&gt;";
    else if ((c >= 0x20 && c < 0x7F) || c == '\t' || c == '\r' || c == '\n') out += char(c);
    else out += "&#" + std::to_string(c) + ";";
  }
  return out;
}

// The table's rows as the page gives them: as many cells as the most
// fields on a line (an empty last field not counted), empty ones as &nbsp;.
std::string Model_Rows(const std::u16string &aText) {
  auto lines = Model_Lines(aText);
  size_t cols = 0;
  for (auto &l : lines) cols = std::max(cols, l.size() - (l.back().empty() ? 1 : 0));
  std::string out;
  for (auto &l : lines) {
    if (l.size() > cols && l.back().empty()) l.pop_back();
    l.resize(std::max(l.size(), cols));
    out += "\t<tr>\r\n";
    for (auto &f : l) out += "\t\t<td align = \"left\">" + (f.empty() ? "&nbsp;" : Model_Escaped(f)) + "</td>\r\n";
    out += "\t</tr>\r\n";
  }
  return out;
}

// The rows of the page the writer builds of aText, from the text's heap block.
std::string Written_Rows(const std::u16string &aText) {
  HeapText text(aText);
  cTablPrefs p;
  TablPrefs_Set_Dflts(&p);
  cHtmlTblWriter w;
  EXPECT_EQ(HtmlTblWriter_Build(&w, &text.mStr, &p), 0);
  int32_t len = 0;
  Hdl bytes = HtmlTblWriter_Take_Page(&w, &len);
  const std::string page(reinterpret_cast<const char *>(bytes), size_t(len));
  Disp_Hdl(bytes);
  const size_t from = page.find("cellpadding=1>\r\n") + 16, to = page.find("</table>\r\n");
  return from <= to && to != std::string::npos ? page.substr(from, to - from) : "no table";
}

// Characters the scans stop at or must not stop at, beside plain ones,
// among them those that a block's packing to bytes saturates.
const std::u16string kSpecials[] = {
    u"\t", u"\r", u"\n", u"\r\n", u"\"", u"&", u"<", u">", u"\x01", u"\x1f", u"\x7f", u"\u00e9",
    u"\u0109", u"\u010a", u"\u0122", u"\u0126", u"\u8009", u"\uff0d", u"\U0001F600",
    u"\xd83d", u"\xde00", u"\xde00\xd83d",
};

// Each special character at every offset of a field and of a line over
// two blocks, in the first field of a line and in a later one, with text
// after it of a few lengths or none, and the text ending there or not.
TEST(HtmlTbl, EveryPlacementMatchesTheModel) {
  const std::u16string tails[] = {u"", u"b", u"bbbbb", u"bbbbbbbbbbbbbbbbb"};
  int checked = 0;
  for (const std::u16string &s : kSpecials) {
    for (size_t off = 0; off <= 33; ++off) {
      for (const std::u16string &tail : tails) {
        const std::u16string field = std::u16string(off, u'a') + s + tail;
        for (const std::u16string &text : {field, field + u"\tq\r\nz\t" + field, u"zz\t" + field + u"\r\n\tx",
                                           u"\"" + field + u"\"\tq\n" + field, u"zz\t\"" + field + u"\"\tq\r\n\t"}) {
          ASSERT_EQ(Written_Rows(text), Model_Rows(text)) << "special " << int(s[0]) << " at " << off;
          ++checked;
        }
      }
    }
  }
  EXPECT_EQ(checked, int(std::size(kSpecials)) * 34 * 4 * 5);
}

// Lines of fields of every length up to two blocks, so that fields and
// lines end at every offset of a block and the text at every length.
TEST(HtmlTbl, FieldLengthsMatchTheModel) {
  for (size_t len = 0; len <= 33; ++len) {
    for (const char16_t *end : {u"", u"\r\n", u"\t", u"\n\n"}) {
      std::u16string text;
      for (size_t line = 0; line < 3; ++line) {
        for (size_t f = 0; f < 4; ++f) text += std::u16string((len + f * line) % 34, char16_t(u'a' + f)) + u"\t";
        text += std::u16string(len, u'x') + u"\r\n";
      }
      text += std::u16string(len, u'y') + end;
      EXPECT_EQ(Written_Rows(text), Model_Rows(text)) << len;
      const std::u16string one(len, u'w');
      EXPECT_EQ(Written_Rows(one + end), Model_Rows(one + end)) << len;
    }
  }
}

// Random texts from an alphabet of the characters that matter: a quoted
// field running over tabs and lines, markup, pairs whole and split.
TEST(HtmlTbl, RandomTextsMatchTheModel) {
  const char16_t alphabet[] = u"aaaaaaaab\t\t\r\n\"\"&<>\x01\x7f\u00e9\u0109\u8009\xd83d\xde00";
  uint32_t seed = 12345;
  auto next = [&seed](uint32_t aBelow) {
    seed = seed * 1103515245u + 12345u;
    return (seed >> 8) % aBelow;
  };
  for (int i = 0; i < 3000; ++i) {
    std::u16string text;
    const uint32_t len = next(90);
    for (uint32_t k = 0; k < len; ++k) text += alphabet[next(std::size(alphabet) - 1)];
    ASSERT_EQ(Written_Rows(text), Model_Rows(text)) << i;
  }
}

// The scanning kernels alone, at every placement of each character in
// texts up to three blocks long that end at their heap block's end.
TEST(HtmlScan, KernelsStopWhereEachCharacterSays) {
  struct Stop {
    char16_t c;
    bool fieldEnd, lineStop, cell, text, attr;
  } stops[] = {
      {u'a', false, false, false, false, false},   {u' ', false, false, false, false, false},
      {u'~', false, false, false, false, false},   {u'\'', false, false, false, false, false},
      {u'\t', true, false, true, false, false},    {u'\r', true, true, true, false, false},
      {u'\n', true, true, true, false, false},     {u'"', false, true, false, false, true},
      {u'&', false, false, true, true, true},      {u'<', false, false, true, true, true},
      {u'>', false, false, true, true, true},      {u'\0', false, false, true, true, true},
      {u'\x1f', false, false, true, true, true},   {u'\x7f', false, false, true, true, true},
      {u'\u00ff', false, false, true, true, true}, {u'\u0109', false, false, true, true, true},
      {u'\u010a', false, false, true, true, true}, {u'\u0122', false, false, true, true, true},
      {u'\u8009', false, false, true, true, true}, {u'\uffff', false, false, true, true, true},
  };
  for (const Stop &s : stops) {
    for (int32_t len = 1; len <= 48; ++len) {
      for (int32_t at = 0; at < len; ++at) {
        std::u16string chars(size_t(len), u'a');
        for (int32_t k = 1; k < at; k += 3) chars[size_t(k)] = u'\t';   // tabs before it are counted
        chars[size_t(at)] = s.c;
        HeapText text(chars);
        const UniChar *t = reinterpret_cast<const UniChar *>(text.mChars.get());
        const int32_t tabsBefore = (at + 1) / 3;
        for (int32_t from : {0, at}) {
          SCOPED_TRACE(testing::Message() << "char " << int(s.c) << " at " << at << " of " << len << " from " << from);
          int32_t tabs = 0;
          EXPECT_EQ(HtmlScan_Find_Line_Stop(t, from, len, &tabs), s.lineStop ? at : len);
          if (from == 0) {
            EXPECT_EQ(tabs, tabsBefore + (!s.lineStop && s.c == u'\t' ? 1 : 0));
          }
          if (from == at) {
            EXPECT_EQ(HtmlScan_Find_Field_End(t, from, len), s.fieldEnd ? at : len);
          }
          const std::pair<HtmlRun, bool> runs[] = {
              {HtmlRun::Cell, s.cell}, {HtmlRun::Text, s.text}, {HtmlRun::Attr, s.attr}};
          for (auto [run, ends] : runs) {
            const bool atTab = run == HtmlRun::Cell && tabsBefore > 0 && from == 0;
            RptByteBuf out;
            const int32_t stop = HtmlScan_Put_Run(&out, t, from, len, run);
            EXPECT_EQ(stop, atTab ? 1 : ends ? at : len) << int(run);
            std::string put;
            for (int32_t k = from; k < stop; ++k) put += char(chars[size_t(k)]);
            EXPECT_EQ(std::string(out.Data(), size_t(out.Len())), put) << int(run);
          }
        }
      }
    }
  }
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
  std::string page = Htmltbl_Ascii(html);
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
