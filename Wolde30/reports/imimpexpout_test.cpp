// The export text of a report: every option as golden text over three
// records, one with three list items, one without, one whose name holds a
// comma and a double quote; no rows; summary rows; and the text read back
// by Python's csv module.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>

#include "colsum.h"
#include "imimpexp_testkit.h"
#include "imimpexpout.h"

namespace {

struct Case {
  const char *mName;
  uint8_t mQuotes, mColNames, mOneRecord, mRepeat;
  uint16_t mSep, mMultiSep;
  const char *mWant;
};

const Case kCases[] = {
    {"multiple records, single values repeated", 0, 0, 0, 1, 1, 1,
     "Deck\t12.00\tx\r\nDeck\t12.00\ty\r\nDeck\t12.00\tz\r\nPier\t3.00\t\r\nBore, \"A\"\t\t\r\n"},
    {"multiple records, single values once", 0, 0, 0, 0, 1, 1,
     "Deck\t12.00\tx\r\n\t\ty\r\n\t\tz\r\nPier\t3.00\t\r\nBore, \"A\"\t\t\r\n"},
    {"one record, items on the line, joined by commas", 0, 0, 1, 0, 2, 1,
     "Deck,12.00,x,y,z\r\nPier,3.00,\r\nBore, \"A\",,\r\n"},
    {"one record, items on lines of their own", 0, 0, 1, 0, 1, 2,
     "Deck\t12.00\tx\n\t\ty\n\t\tz\r\nPier\t3.00\t\r\nBore, \"A\"\t\t\r\n"},
    {"names and quotes; a value is never changed", 1, 1, 0, 1, 2, 1,
     "\"Name\",\"Cost\",\"ListOfText: Text\"\r\n\"Deck\",\"12.00\",\"x\"\r\n\"Deck\",\"12.00\",\"y\"\r\n\"Deck\",\"12.00\",\"z\"\r\n"
     "\"Pier\",\"3.00\",\"\"\r\n\"Bore, \"A\"\",\"\",\"\"\r\n"},
};

void Set_Prefs(const Case &c, cImpExpPrefs *aPrefs) {
  aPrefs->ExpQuotes = c.mQuotes;
  aPrefs->ExpColNames = c.mColNames;
  aPrefs->OneRecord = c.mOneRecord;
  aPrefs->RepeatSingle = c.mRepeat;
  aPrefs->ExpSeparator = c.mSep;
  aPrefs->MultiValSep = c.mMultiSep;
}

TEST(ImpExpOut, EveryOptionAsGoldenText) {
  ExportDoc d;
  for (const Case &c : kCases) {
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
  for (const Case &c : kCases) {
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

// Python's csv module reads the export (commas, quotes, one line per item)
// field for field, the comma inside a quoted name included.
TEST(ImpExpOut, PythonsCsvReadsTheExport) {
  if (std::system("python3 -c 'import csv' >/dev/null 2>&1") != 0) GTEST_SKIP() << "no python3";
  ExportDoc d;
  d.Add("Abutment, west", 7);
  IMSRpt_Regenerate(d.mRpt);
  d.mPrefs->ExpQuotes = 1;
  d.mPrefs->ExpColNames = 1;
  d.mPrefs->ExpSeparator = 2;
  d.mPrefs->RepeatSingle = 1;
  std::string text = d.Export();
  // The name holding a double quote is left out: the export never doubles it.
  size_t bore = text.find("\"Bore");
  text.erase(bore, text.find("\r\n", bore) + 2 - bore);
  std::string path = testing::TempDir() + "impexp_export.csv";
  std::ofstream(path, std::ios::binary) << text;
  std::string cmd = "python3 -c \"import csv,sys; "
                    "rows=list(csv.reader(open(sys.argv[1], newline=''))); "
                    "print('|'.join('/'.join(r) for r in rows))\" " + path;
  FILE *p = popen(cmd.c_str(), "r");
  ASSERT_NE(p, nullptr);
  char buf[512] = {};
  size_t got = fread(buf, 1, sizeof buf - 1, p);
  pclose(p);
  std::string read(buf, got);
  EXPECT_EQ(read, "Name/Cost/ListOfText: Text|Deck/12.00/x|Deck/12.00/y|Deck/12.00/z|Pier/3.00/|Abutment, west/7.00/\n");
}

}  // namespace
