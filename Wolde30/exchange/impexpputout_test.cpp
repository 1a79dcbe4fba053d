// An export text's bytes (the code page with its lost characters counted,
// wide text with its byte-order mark) and its file written through the
// safe save over an existing one; a report's page and its text file
// written while the text is built.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "fs_testutil.h"
#include "htmltbl.h"
#include "imimpexp_testkit.h"
#include "impexpputout.h"
#include "os.h"
#include "str.h"

namespace {

std::vector<uint8_t> Impexpputout_Bytes(const char *aText) {
  return std::vector<uint8_t>(aText, aText + strlen(aText));
}

TEST(ImpExpPutOut, BytesByCodePageAndWide) {
  const UniChar text[] = {'a', '\t', 0xE9, '\r', '\n', 0x4E00, 'z', 0};
  cStr s(text);
  struct {
    bool mWide;
    std::vector<uint8_t> mWant;
    int32_t mLost;
  } cases[] = {
      {false, {'a', '\t', 0xE9, '\r', '\n', '?', 'z'}, 1},
      {true, {0xFF, 0xFE, 'a', 0, '\t', 0, 0xE9, 0, '\r', 0, '\n', 0, 0x00, 0x4E, 'z', 0}, 0},
  };
  for (const auto &c : cases) {
    std::vector<uint8_t> out;
    int32_t lost = -1;
    ImpExp_Out_Bytes(s, c.mWide, &out, &lost);
    EXPECT_EQ(out, c.mWant) << c.mWide;
    EXPECT_EQ(lost, c.mLost) << c.mWide;
  }
  std::vector<uint8_t> out;
  int32_t lost = -1;
  cStr empty;
  ImpExp_Out_Bytes(empty, false, &out, &lost);
  EXPECT_TRUE(out.empty());
  EXPECT_EQ(lost, 0);
  ImpExp_Out_Bytes(empty, true, &out, nullptr);
  EXPECT_EQ(out, (std::vector<uint8_t>{0xFF, 0xFE}));
}

// 7-bit text (an HTML page) is its own bytes whatever its width in memory;
// a 1-byte text with a character past 7 bits still goes through the code
// page (and the last character decides, after a long 7-bit run).
TEST(ImpExpPutOut, SevenBitTextOfEitherWidthIsItsOwnBytes) {
  const std::string seven = std::string(300, 'x') + "<td>\t\x7F\r\n";
  std::string high = seven + "\xE9";
  cStr wide(seven.c_str()), narrow, narrowHigh;
  narrow.Str_Ref_Data(0, nullptr, 0, seven.data(), int32_t(seven.size()));
  narrowHigh.Str_Ref_Data(0, nullptr, 0, high.data(), int32_t(high.size()));
  for (const cStr *s : {&wide, &narrow}) {
    std::vector<uint8_t> out;
    int32_t lost = -1;
    ImpExp_Out_Bytes(*s, false, &out, &lost);
    EXPECT_EQ(out, std::vector<uint8_t>(seven.begin(), seven.end())) << int(s->mWidth);
    EXPECT_EQ(lost, 0);
  }
  std::vector<uint8_t> out;
  int32_t lost = -1;
  ImpExp_Out_Bytes(narrowHigh, false, &out, &lost);
  EXPECT_EQ(out, std::vector<uint8_t>(high.begin(), high.end()));
  EXPECT_EQ(lost, 0);
}

TEST(ImpExpPutOut, FileWrittenWholeOverTheOldOne) {
  fstest::Scratch dir("impexpput");
  const std::u16string path = dir.Path("out.txt");
  for (const char *text : {"a long first text\r\nwith two lines\r\n", "b\r\n"}) {
    ASSERT_EQ(ImpExp_Write_File(path.c_str(), Impexpputout_Bytes(text)), 0);
    EXPECT_EQ(fstest::Read_File(path), Impexpputout_Bytes(text));
  }
  const std::u16string missing = dir.Path("no") + fstest::Sep() + fstest::U("out.txt");
  EXPECT_NE(ImpExp_Write_File(missing.c_str(), Impexpputout_Bytes("x")), 0);
}

// The page written while it is built is the page the writer builds whole:
// its bytes, or FF FE and 2-byte characters; a write refused on a later
// piece leaves the previous file as it was and says so.
TEST(ImpExpPutOut, HtmlPageWrittenInPiecesOverTheOldOne) {
  fstest::Scratch dir("impexphtml");
  const std::u16string path = dir.Path("page.html");
  std::string table;
  for (int r = 0; r < 20000; ++r) table += "cell " + std::to_string(r) + "\t<&>\t\"q\ttab\"\r\n";
  cStr text(table.c_str());
  cTablPrefs prefs;
  TablPrefs_Set_Dflts(&prefs);
  cHtmlTblWriter whole;
  ASSERT_EQ(HtmlTblWriter_Build(&whole, &text, &prefs), 0);
  int32_t len = 0;
  Hdl page = HtmlTblWriter_Take_Page(&whole, &len);
  ASSERT_NE(page, nullptr);
  ASSERT_GT(len, 3 * 256 * 1024);   // several pieces
  std::vector<uint8_t> ansi, wide;
  ImpExp_Page_Bytes(reinterpret_cast<const char *>(page), len, false, &ansi);
  ImpExp_Page_Bytes(reinterpret_cast<const char *>(page), len, true, &wide);
  Disp_Hdl(page);
  EXPECT_EQ(wide.size(), ansi.size() * 2 + 2);
  for (bool asWide : {true, false}) {
    int32_t written = 0;
    ASSERT_EQ(ImpExp_Write_Html(path.c_str(), text, prefs, asWide, &written), 0);
    const std::vector<uint8_t> &want = asWide ? wide : ansi;
    EXPECT_EQ(written, int32_t(want.size()));
    EXPECT_EQ(fstest::Read_File(path), want) << asWide;
  }
  Os_Fault_Set(Os_Fault_Write, 3);
  int32_t written = -1;
  EXPECT_NE(ImpExp_Write_Html(path.c_str(), text, prefs, true, &written), 0);
  Os_Fault_Clear();
  EXPECT_EQ(written, 0);
  EXPECT_EQ(fstest::Read_File(path), ansi);
}

// A report's page written while its text is built is the page of its whole
// text, in every case: records over many pieces with headings and list
// items on lines of their own; a line longer than the first piece's after
// it (the page is started again); values holding tabs or beginning with a
// quote; quotes; no rows; the first line as a header row. A write refused
// on a later piece keeps the old file.
TEST(ImpExpPutOut, ReportPageWrittenWhileItsTextIsBuilt) {
  fstest::Scratch dir("impexprpt");
  const std::u16string whole = dir.Path("whole.html"), built = dir.Path("built.html");
  cTablPrefs table;
  TablPrefs_Set_Dflts(&table);
  struct Case {
    const char *mName;
    bool mRows;
    uint8_t mQuotes, mOneRecord;
    uint16_t mMultiSep;
    const char *mFirst, *mLast;   // the names of records added before the others and after them
    int mLastItems;               // list items of the record added after the others
    uint8_t mHeader = 0;          // the page's first line is a header row
  } cases[] = {
      {"plain records", true, 0, 0, 1, nullptr, nullptr, 0},
      {"items on lines of their own", true, 0, 1, 2, nullptr, nullptr, 0},
      {"items on the line: the last record's five, a longer line", true, 0, 1, 1, nullptr, "Pile cap", 5},
      {"two tabs in the last value", true, 0, 0, 1, nullptr, "Pile\tcap\tnorth", 0},
      {"a quote beginning the first value", true, 0, 0, 1, "\"Pile cap", nullptr, 0},
      {"quotes", true, 1, 0, 1, nullptr, nullptr, 0},
      {"no rows", false, 0, 0, 1, nullptr, nullptr, 0},
      {"the headings a header row", true, 0, 0, 1, nullptr, nullptr, 0, 1},
  };
  for (const Case &c : cases) {
    table.FirstLineIsHdr = c.mHeader;
    ExportDoc d(c.mRows);
    if (c.mFirst) d.Add(c.mFirst, 2);
    if (c.mRows)
      for (int i = 0; i < 6000; ++i) d.Add(i % 7 ? "Caisson <A&B>" : "Wing wall", i % 5);
    if (c.mLast) {
      const uint16_t last = d.Add(c.mLast, 2);
      for (int i = 0; i < c.mLastItems; ++i) {
        RowSet row(d.mDB, d.mList->mChildFileID, 0, last);
        row.Put(1, "item");
        row.Save();
      }
    }
    IMSRpt_Regenerate(d.mRpt);
    d.mPrefs->ExpColNames = 1;
    d.mPrefs->ExpQuotes = c.mQuotes;
    d.mPrefs->OneRecord = c.mOneRecord;
    d.mPrefs->MultiValSep = c.mMultiSep;
    d.mPrefs->ExpSeparator = 1;
    cStr text;
    ASSERT_TRUE(ImpExp_Build_Export(d.mPrefs, d.mRpt, &text, ImpExpTextFor_Page)) << c.mName;
    for (bool wide : {false, true}) {
      int32_t wroteWhole = 0, wroteBuilt = 0;
      ASSERT_EQ(ImpExp_Write_Html(whole.c_str(), text, table, wide, &wroteWhole), 0) << c.mName;
      ASSERT_EQ(ImpExp_Write_Html_Of(built.c_str(), *d.mPrefs, d.mRpt, table, wide, &wroteBuilt), 0) << c.mName;
      EXPECT_EQ(wroteBuilt, wroteWhole) << c.mName;
      EXPECT_TRUE(fstest::Read_File(built) == fstest::Read_File(whole)) << c.mName << (wide ? ", wide" : "");
    }
    if (!c.mRows) continue;
    Os_Fault_Set(Os_Fault_Write, 3);
    int32_t written = -1;
    EXPECT_NE(ImpExp_Write_Html_Of(built.c_str(), *d.mPrefs, d.mRpt, table, true, &written), 0) << c.mName;
    Os_Fault_Clear();
    EXPECT_EQ(written, 0);
    EXPECT_TRUE(fstest::Read_File(built) == fstest::Read_File(whole)) << c.mName << ": the old file is kept";
  }
}

// A record named by 2-byte characters (those past 7 bits too).
void Add_Wide(ExportDoc &aDoc, const std::u16string &aName) {
  cDBFile *f = aDoc.mDB->DB_Get_File(kImpExpItems);
  const uint16_t rec = f->DBFile_New_RecID();
  f->DBFile_Put_FldVal(kImpExpName, rec, FldValRef_Make(nullptr, 0, aName.data(), int32_t(2 * aName.size())));
}

// A report's text file written while its text is built holds the bytes of
// its whole text, in every case: records over many pieces with headings and
// list items on lines of their own; commas and quotes; a character past 7
// bits in the first piece only, and one the code page has not (counted
// lost) in the last; no rows. A write refused on a later piece keeps the
// old file.
TEST(ImpExpPutOut, ReportTextWrittenWhileItIsBuilt) {
  fstest::Scratch dir("impexptext");
  const std::u16string path = dir.Path("out.txt");
  struct Case {
    const char *mName;
    bool mRows;
    uint8_t mQuotes, mOneRecord, mSeparator, mSums;
    uint16_t mMultiSep;
    const char16_t *mFirst, *mLast;   // records added before the others and after them
  } cases[] = {
      {"plain records", true, 0, 0, 1, 0, 1, nullptr, nullptr},
      {"items on lines of their own, sums", true, 0, 1, 1, 1, 2, nullptr, nullptr},
      {"commas and quotes", true, 1, 0, 2, 0, 1, nullptr, nullptr},
      {"past 7 bits first, lost last", true, 0, 0, 1, 0, 1, u"caf\u00e9", u"pile \u4e00 cap"},
      {"no rows", false, 0, 0, 1, 0, 1, nullptr, nullptr},
  };
  for (const Case &c : cases) {
    ExportDoc d(c.mRows);
    if (c.mFirst) Add_Wide(d, c.mFirst);
    if (c.mRows)
      for (int i = 0; i < 6000; ++i) d.Add(i % 7 ? "Caisson, \"A\"" : "Wing wall", i % 5);
    if (c.mLast) Add_Wide(d, c.mLast);
    IMSRpt_Regenerate(d.mRpt);
    d.mPrefs->ExpColNames = 1;
    d.mPrefs->ExpQuotes = c.mQuotes;
    d.mPrefs->OneRecord = c.mOneRecord;
    d.mPrefs->MultiValSep = c.mMultiSep;
    d.mPrefs->ExpSeparator = c.mSeparator;
    d.mPrefs->ExpSums = c.mSums;
    cStr text;
    ASSERT_TRUE(ImpExp_Build_Export(d.mPrefs, d.mRpt, &text)) << c.mName;
    if (c.mRows) ASSERT_GT(text.mLen, 3 * 32 * 1024) << c.mName;   // several pieces
    for (bool wide : {false, true}) {
      std::vector<uint8_t> want;
      int32_t wantLost = -1, written = -1, lost = -1;
      ImpExp_Out_Bytes(text, wide, &want, &wantLost);
      ASSERT_EQ(ImpExp_Write_Text_Of(path.c_str(), *d.mPrefs, d.mRpt, wide, &written, &lost), 0) << c.mName;
      EXPECT_EQ(written, int32_t(want.size())) << c.mName;
      EXPECT_EQ(lost, wantLost) << c.mName;
      EXPECT_TRUE(fstest::Read_File(path) == want) << c.mName << (wide ? ", wide" : "");
    }
    if (c.mLast) {
      std::vector<uint8_t> ansi;
      int32_t lost = 0;
      ImpExp_Out_Bytes(text, false, &ansi, &lost);
      EXPECT_EQ(lost, 1) << c.mName;
    }
    if (!c.mRows) continue;
    Os_Fault_Set(Os_Fault_Write, 3);
    int32_t written = -1, lost = -1;
    EXPECT_NE(ImpExp_Write_Text_Of(path.c_str(), *d.mPrefs, d.mRpt, false, &written, &lost), 0) << c.mName;
    Os_Fault_Clear();
    EXPECT_EQ(written, 0);
    std::vector<uint8_t> kept;
    int32_t keptLost = 0;
    ImpExp_Out_Bytes(text, true, &kept, &keptLost);
    EXPECT_TRUE(fstest::Read_File(path) == kept) << c.mName << ": the old file is kept";
  }
}

}  // namespace
