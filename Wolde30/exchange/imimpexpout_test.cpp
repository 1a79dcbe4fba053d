// The export text of a report: every option as golden text over three
// records, one with three list items, one without, one whose name holds a
// comma and a double quote; no rows; summary rows; and the text read back
// by Python's csv module, values that hold separators, quotes and line
// ends and headings that hold line ends included.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "colsum.h"
#include "fs_testutil.h"
#include "imimpexp_testkit.h"
#include "imimpexpout.h"
#include "htmltbl.h"
#include "impexpputout.h"

namespace {

struct Imimpexpout_Case {
  const char *mName;
  uint8_t mQuotes, mColNames, mOneRecord, mRepeat;
  uint16_t mSep, mMultiSep;
  const char *mWant;
};

const Imimpexpout_Case kCases[] = {
    {"multiple records, single values repeated", 0, 0, 0, 1, 1, 1,
     "Deck\t12.00\tx\r\nDeck\t12.00\ty\r\nDeck\t12.00\tz\r\nPier\t3.00\t\r\nBore, \"A\"\t\t\r\n"},
    {"multiple records, single values once", 0, 0, 0, 0, 1, 1,
     "Deck\t12.00\tx\r\n\t\ty\r\n\t\tz\r\nPier\t3.00\t\r\nBore, \"A\"\t\t\r\n"},
    {"one record, items on the line, joined by commas", 0, 0, 1, 0, 2, 1,
     "Deck,12.00,x,y,z\r\nPier,3.00,\r\n\"Bore, \"\"A\"\"\",,\r\n"},
    {"one record, items on lines of their own", 0, 0, 1, 0, 1, 2,
     "Deck\t12.00\tx\n\t\ty\n\t\tz\r\nPier\t3.00\t\r\nBore, \"A\"\t\t\r\n"},
    {"names and quotes; a value's quotes doubled", 1, 1, 0, 1, 2, 1,
     "\"Name\",\"Cost\",\"ListOfText: Text\"\r\n\"Deck\",\"12.00\",\"x\"\r\n\"Deck\",\"12.00\",\"y\"\r\n\"Deck\",\"12.00\",\"z\"\r\n"
     "\"Pier\",\"3.00\",\"\"\r\n\"Bore, \"\"A\"\"\",\"\",\"\"\r\n"},
};

void Set_Prefs(const Imimpexpout_Case &c, cImpExpPrefs *aPrefs) {
  aPrefs->ExpQuotes = c.mQuotes;
  aPrefs->ExpColNames = c.mColNames;
  aPrefs->OneRecord = c.mOneRecord;
  aPrefs->RepeatSingle = c.mRepeat;
  aPrefs->ExpSeparator = c.mSep;
  aPrefs->MultiValSep = c.mMultiSep;
}

TEST(ImpExpOut, EveryOptionAsGoldenText) {
  ExportDoc d;
  for (const Imimpexpout_Case &c : kCases) {
    Set_Prefs(c, d.mPrefs);
    EXPECT_EQ(d.Export(), c.mWant) << c.mName;
  }
}

TEST(ImpExpOut, AReportWithoutRowsGivesItsHeadings) {
  ExportDoc d(false);
  d.mPrefs->ExpColNames = 1;
  EXPECT_EQ(d.Export(), "Name\tCost\tListOfText: Text\r\n");
  d.mPrefs->ExpColNames = 0;
  EXPECT_EQ(d.Export(), "");
}

TEST(ImpExpOut, SummaryRowsWithAndWithoutLabels) {
  ExportDoc d;
  cColSum *sums = d.mRpt->ColSum ? d.mRpt->ColSum : d.mRpt->SRpt_Make_ColSum();
  ASSERT_NE(sums, nullptr);
  d.mRpt->ColSum = sums;
  sums->ColSum_Set_Shown(d.mCostCol, Stat_Total, true);
  sums->ColSum_Set_Shown(d.mCostCol, Stat_Count, true);
  sums->ColSum_Set_LabelMode(d.mCostCol, 1);
  d.mRpt->SRpt_Regenerate_Sums(false);
  d.mPrefs->ExpSums = 1;
  std::string text = d.Export();
  // Total before Count, after the rows; columns without the summary give
  // empty fields.
  const std::string rows = "Bore, \"A\"\t\t\r\n";
  EXPECT_EQ(text.substr(text.find(rows)), rows + "\tTotal: 15.00\t\r\n\tCount: 2\t\r\n");
  sums->ColSum_Set_LabelMode(d.mCostCol, 0);
  text = d.Export();
  EXPECT_EQ(text.substr(text.find(rows)), rows + "\t15.00\t\r\n\t2\t\r\n") << "style 0: the value alone";
}

// The text handed on in pieces is the whole text, cut only after a
// record's CR LF, for every option and with summary rows; a sink that
// refuses stops the build.
TEST(ImpExpOut, PiecesMakeTheWholeText) {
  ExportDoc d;
  for (int i = 0; i < 6000; ++i) d.Add(i % 7 ? "Caisson" : "Wing wall, north", i % 5);
  cColSum *sums = d.mRpt->ColSum ? d.mRpt->ColSum : d.mRpt->SRpt_Make_ColSum();
  ASSERT_NE(sums, nullptr);
  d.mRpt->ColSum = sums;
  sums->ColSum_Set_Shown(d.mCostCol, Stat_Total, true);
  sums->ColSum_Set_LabelMode(d.mCostCol, 1);
  IMSRpt_Regenerate(d.mRpt);
  d.mRpt->SRpt_Regenerate_Sums(false);
  d.mPrefs->ExpSums = 1;
  struct Sink {
    std::u16string mText;
    int mPieces = 0, mBadEnds = 0, mRefuseAt = 0;
    static bool Take(void *aCtx, const UniChar *aChars, int32_t aLen) {
      auto *s = static_cast<Sink *>(aCtx);
      s->mText.append(aChars, size_t(aLen));
      if (aLen < 2 || aChars[aLen - 2] != '\r' || aChars[aLen - 1] != '\n') ++s->mBadEnds;
      return ++s->mPieces != s->mRefuseAt;
    }
  };
  for (const Imimpexpout_Case &c : kCases) {
    Set_Prefs(c, d.mPrefs);
    const std::string whole = d.Export();
    Sink sink;
    ASSERT_TRUE(ImpExp_Build_Export_Pieces(d.mPrefs, d.mRpt, &Sink::Take, &sink)) << c.mName;
    EXPECT_EQ(std::string(sink.mText.begin(), sink.mText.end()), whole) << c.mName;
    EXPECT_GT(sink.mPieces, 2) << c.mName;
    EXPECT_EQ(sink.mBadEnds, 0) << c.mName;
    EXPECT_NE(whole.find("Total: "), std::string::npos) << c.mName;
  }
  Sink refusing;
  refusing.mRefuseAt = 2;
  EXPECT_FALSE(ImpExp_Build_Export_Pieces(d.mPrefs, d.mRpt, &Sink::Take, &refusing));
  EXPECT_EQ(refusing.mPieces, 2) << "nothing is built after the sink refused";
}

// With quotes not asked for, a value is quoted exactly when it holds the
// separator or a line end, wherever that lies in it and however long it
// is; a double quote, first or anywhere, and characters that merely share
// a byte with those are not reasons. The text of an HTML page quotes a
// value that begins with a double quote as well.
TEST(ImpExpOut, QuotedWhereverTheSeparatorOrALineEndLies) {
  ExportDoc d(false, false);
  std::vector<std::u16string> values;
  for (char16_t stop : {u'\t', u',', u'\r', u'\n', u'"', u'\u0909', u'\u0D0A', u'\u2C00', u'\u2C0A'})
    for (size_t len = 1; len <= 9; ++len)
      for (size_t at = 0; at < len; ++at) {
        std::u16string v(len, u'k');
        v[at] = stop;
        values.push_back(v);
      }
  values.push_back(u"");
  cDBFile *f = d.mDB->DB_Get_File(kImpExpItems);
  for (const std::u16string &v : values) {
    const uint16_t rec = f->DBFile_New_RecID();
    f->DBFile_Put_FldVal(kImpExpName, rec, FldValRef_Make(nullptr, 0, v.data(), int32_t(2 * v.size())));
  }
  IMSRpt_Regenerate(d.mRpt);
  for (int run = 0; run < 4; ++run) {
    const uint16_t sep = run % 2 + 1;
    const ImpExpTextFor aim = run < 2 ? ImpExpTextFor_Text : ImpExpTextFor_Page;
    d.mPrefs->ExpSeparator = sep;
    const char16_t mark = sep == 1 ? u'\t' : u',';
    std::u16string want;
    for (const std::u16string &v : values) {
      const bool quote = v.find_first_of(std::u16string{mark, u'\r', u'\n'}) != std::u16string::npos ||
                         (aim == ImpExpTextFor_Page && !v.empty() && v[0] == u'"');
      std::u16string cell = v;
      if (quote) {
        cell.clear();
        for (char16_t c : v) cell += c == u'"' ? u"\"\"" : std::u16string(1, c);
        cell = u"\"" + cell + u"\"";
      }
      want += cell + mark + u"\r\n";
    }
    cStr text;
    ASSERT_TRUE(ImpExp_Build_Export(d.mPrefs, d.mRpt, &text, aim));
    std::u16string got;
    for (int32_t i = 0; i < text.mLen; ++i) got.push_back(char16_t(text.Str_Get_Char(i)));
    EXPECT_EQ(got, want) << (sep == 1 ? "tabs" : "commas") << (aim == ImpExpTextFor_Page ? ", for a page" : "");
  }
}

// Values a delimited text has to take care of, each a record of its own
// after the fixture's three: what a reader of the text must give back.
const char16_t *const kAwkward[] = {
    u"12\" pipe",        u"\"As built\" drawing", u"tab\there",    u"line1\r\nline2",
    u"lone\rCR",         u"lone\nLF",             u"Abutment, west", u"Stra\u00dfe \u20ac 5",
    u"clef \U0001D11E",  u"",                     u"\"",            u" spaced ",
};

// With quotes not asked for, a value that merely begins with a double quote
// goes out as it is, and a reader of delimited text takes that quote for an
// opening one: such values are left out (aLeadQuotes false) where the text
// is made so. Each value keeps its cost either way.
bool Imimpexpout_Lead_Quote(const char16_t *aName) { return aName[0] == u'"'; }

void Add_Awkward(ExportDoc &d, bool aLeadQuotes = true) {
  int cost = 1;
  for (const char16_t *name : kAwkward) {
    if (!aLeadQuotes && Imimpexpout_Lead_Quote(name)) {
      ++cost;
      continue;
    }
    cDBFile *f = d.mDB->DB_Get_File(kImpExpItems);
    uint16_t rec = f->DBFile_New_RecID();
    std::u16string n(name);
    f->DBFile_Put_FldVal(kImpExpName, rec, FldValRef_Make(nullptr, 0, n.data(), int32_t(2 * n.size())));
    double c = cost++;
    f->DBFile_Put_FldVal(kImpExpCost, rec, FldValRef_Make(nullptr, 0, &c, 8));
  }
  IMSRpt_Regenerate(d.mRpt);
}

std::string Utf8(const std::u16string &aText) {
  std::string out;
  for (size_t i = 0; i < aText.size(); ++i) {
    uint32_t c = aText[i];
    if (c >= 0xD800 && c < 0xDC00 && i + 1 < aText.size()) c = 0x10000 + ((c - 0xD800) << 10) + (aText[++i] - 0xDC00);
    if (c < 0x80) {
      out += char(c);
    } else if (c < 0x800) {
      out += char(0xC0 | (c >> 6));
      out += char(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
      out += char(0xE0 | (c >> 12));
      out += char(0x80 | ((c >> 6) & 0x3F));
      out += char(0x80 | (c & 0x3F));
    } else {
      out += char(0xF0 | (c >> 18));
      out += char(0x80 | ((c >> 12) & 0x3F));
      out += char(0x80 | ((c >> 6) & 0x3F));
      out += char(0x80 | (c & 0x3F));
    }
  }
  return out;
}

// The rows a reader should find, by the list mode: the headings (the
// Cost column's holding a line end, which goes out as a blank), Deck with
// its three items, Pier, Bore, "A" and the awkward values.
std::vector<std::vector<std::u16string>> Want_Rows(const Imimpexpout_Case &c, bool aLeadQuotes = true) {
  std::vector<std::vector<std::u16string>> rows = {{u"Name", u"Cost  (USD)", u"ListOfText: Text"}};
  if (!c.mOneRecord) {
    for (const char16_t *item : {u"x", u"y", u"z"}) rows.push_back({u"Deck", u"12.00", item});
  } else if (c.mMultiSep == 1) {
    rows.push_back({u"Deck", u"12.00", u"x", u"y", u"z"});
  } else {
    rows.push_back({u"Deck", u"12.00", u"x"});
    rows.push_back({u"", u"", u"y"});
    rows.push_back({u"", u"", u"z"});
  }
  rows.push_back({u"Pier", u"3.00", u""});
  rows.push_back({u"Bore, \"A\"", u"", u""});
  int cost = 1;
  for (const char16_t *name : kAwkward) {
    const std::string number = std::to_string(cost++) + ".00";
    if (!aLeadQuotes && Imimpexpout_Lead_Quote(name)) continue;
    rows.push_back({name, std::u16string(number.begin(), number.end()), u""});
  }
  return rows;
}

// Python reads aPath (csv in the dialect of aKind, "excel" or "excel-tab",
// or html5lib's tree of the page for "html") and compares its rows cell for
// cell with aWant; "" when they are equal, else what Python tells.
std::string Read_Back(const std::string &aKind, const std::string &aPath,
                      const std::vector<std::vector<std::u16string>> &aWant) {
  std::string want;
  for (size_t r = 0; r < aWant.size(); ++r) {
    if (r) want += '\x1e';
    for (size_t k = 0; k < aWant[r].size(); ++k) want += (k ? "\x1f" : "") + Utf8(aWant[r][k]);
  }
  const std::string wantPath = aPath + ".want";
  std::ofstream(wantPath, std::ios::binary) << want;
  const std::string script = aPath + ".py";   // beside the file read: its folder is the caller's own
  std::ofstream(script, std::ios::binary) << R"PY(import sys
kind, path, want_path = sys.argv[1:4]
want = [r.split('\x1f') for r in open(want_path, encoding='utf-8', newline='').read().split('\x1e')]
raw = open(path, 'rb').read()
text = raw[2:].decode('utf-16-le') if raw[:2] == b'\xff\xfe' else raw.decode('utf-8')
if kind == 'html':
    import html5lib
    doc = html5lib.parse(text, namespaceHTMLElements=False)
    rows = [[''.join(c.itertext()) for c in tr if c.tag in ('td', 'th')] for tr in doc.iter('tr')]
    # What the page's reader makes of a cell: line ends as LF, an empty cell a no-break space.
    want = [[c.replace('\r\n', '\n').replace('\r', '\n') or '\u00a0' for c in r] for r in want]
else:
    import csv, io
    rows = list(csv.reader(io.StringIO(text, newline=''), dialect=kind))
for i in range(max(len(rows), len(want))):
    got = rows[i] if i < len(rows) else None
    if got != (want[i] if i < len(want) else None):
        print('row', i, 'read', ascii(got), 'wanted', ascii(want[i] if i < len(want) else None))
        sys.exit(1)
)PY";
  const std::string cmd = "/usr/bin/python3 " + script + " " + aKind + " " + aPath + " " + wantPath + " 2>&1";
  FILE *p = popen(cmd.c_str(), "r");
  if (!p) return "no python";
  char buf[2048] = {};
  size_t got = fread(buf, 1, sizeof buf - 1, p);
  const int rc = pclose(p);
  return rc == 0 ? "" : std::string(buf, got) + " (exit " + std::to_string(rc) + ")";
}

// Python's csv module reads the export back value for value, in both
// separators, with quotes asked for and without, in the three list modes:
// a value holding the separator, a double quote or a line end survives,
// and so does a heading holding a line end. A value that begins with a
// double quote is read back from an export with quotes asked for.
// The scratch folders' paths are plain ASCII.
std::string Narrow_Path(const std::u16string &aPath) { return std::string(aPath.begin(), aPath.end()); }

TEST(ImpExpOut, PythonsCsvReadsTheExportCellForCell) {
  if (std::system("/usr/bin/python3 -c 'import csv' >/dev/null 2>&1") != 0) GTEST_SKIP() << "no python3";
  const Imimpexpout_Case modes[] = {
      {"multiple records", 0, 1, 0, 1, 1, 1, nullptr},
      {"one record, items on the line", 0, 1, 1, 0, 1, 1, nullptr},
      {"one record, items on lines of their own", 0, 1, 1, 0, 1, 2, nullptr},
  };
  // A folder of this run's own: test programs of other trees may run beside it.
  fstest::Scratch dir("impexp_csv");
  const std::string path = Narrow_Path(dir.Path("impexp_export.txt"));
  for (uint8_t quotes : {0, 1}) {
    ExportDoc d;
    Add_Awkward(d, quotes != 0);
    ColRec *cost = d.mRpt->SRpt_Get_ColRec(d.mCostCol);
    ASSERT_NE(cost, nullptr);
    ASSERT_NE(cost->Title, nullptr);
    cost->UseFldName = 0;
    cost->Title->Str_Set_CStr("Cost\r\n(USD)");
    for (Imimpexpout_Case c : modes) {
      for (uint16_t sep : {1, 2}) {
        c.mSep = sep;
        c.mQuotes = quotes;
        Set_Prefs(c, d.mPrefs);
        cStr text;
        ASSERT_TRUE(ImpExp_Build_Export(d.mPrefs, d.mRpt, &text));
        std::u16string chars;
        for (int32_t i = 0; i < text.mLen; ++i) chars.push_back(char16_t(text.Str_Get_Char(i)));
        std::ofstream(path, std::ios::binary) << Utf8(chars);
        EXPECT_EQ(Read_Back(sep == 1 ? "excel-tab" : "excel", path, Want_Rows(c, quotes != 0)), "")
            << c.mName << (sep == 1 ? ", tabs" : ", commas") << (quotes ? ", quotes" : "");
      }
    }
  }
}

// html5lib reads the HTML page of the same report cell for cell, with
// quotes asked for and without, in narrow and in wide text; the page is
// built while its text is built and from the whole text alike.
TEST(ImpExpOut, Html5libReadsThePageCellForCell) {
  if (std::system("/usr/bin/python3 -c 'import html5lib' >/dev/null 2>&1") != 0) GTEST_SKIP() << "no html5lib";
  ExportDoc d;
  Add_Awkward(d);
  ColRec *cost = d.mRpt->SRpt_Get_ColRec(d.mCostCol);
  ASSERT_NE(cost, nullptr);
  ASSERT_NE(cost->Title, nullptr);
  cost->UseFldName = 0;
  cost->Title->Str_Set_CStr("Cost\r\n(USD)");
  cTablPrefs table;
  TablPrefs_Set_Dflts(&table);
  fstest::Scratch dir("impexp_html");
  const std::u16string wpath = dir.Path("impexp_export.html");
  const std::string path = Narrow_Path(wpath);
  Imimpexpout_Case c = {"multiple records", 0, 1, 0, 1, 1, 1, nullptr};
  for (uint8_t quotes : {0, 1}) {
    c.mQuotes = quotes;
    Set_Prefs(c, d.mPrefs);
    for (bool wide : {false, true}) {
      for (bool whole : {false, true}) {
        int32_t written = 0;
        cStr text;
        ErrCd err = -1;
        if (whole && ImpExp_Build_Export(d.mPrefs, d.mRpt, &text, ImpExpTextFor_Page))
          err = ImpExp_Write_Html(wpath.c_str(), text, table, wide, &written);
        else if (!whole)
          err = ImpExp_Write_Html_Of(wpath.c_str(), *d.mPrefs, d.mRpt, table, wide, &written);
        ASSERT_EQ(err, 0);
        EXPECT_EQ(Read_Back("html", path, Want_Rows(c)), "")
            << (quotes ? "quotes" : "no quotes") << (wide ? ", wide" : "") << (whole ? ", whole text" : ", pieces");
      }
    }
  }
}

}  // namespace
