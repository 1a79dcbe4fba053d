// The import of delimited text: records and list items read by order and by
// names, at the end and over the records shown, values never cleared by an
// empty field, the monitor's answers, and text written by Python's csv.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "imimpexp_testkit.h"
#include "imimpexpin.h"

namespace {

struct ImportCase {
  const char *mName;
  uint16_t mSep;
  uint8_t mQuotes, mFirstItem, mMatch, mAtEnd;
  const char *mText;
  const char *mWant;   // ExportDoc::Rows after the import
};

// Over an empty report (Name, Cost, Tags).
const ImportCase kEmpty[] = {
    {"CR LF and a lone CR end records", 1, 0, 1, 0, 1, "Deck\t12\r\nPier\t3\rBore\t1", "Deck/12.00/|Pier/3.00/|Bore/1.00/|"},
    {"fields past the last column are the next items", 1, 0, 1, 0, 1, "Deck\t12\tx\ty\tz\r\n", "Deck/12.00/x,y,z|"},
    {"a lone LF goes on with the next item, LF LF too; a value read again wins", 1, 0, 1, 0, 1,
     "Deck\t12\tx\n\t\ty\n\nPier\t\tq\r\nBore\t1\r\n", "Pier/12.00/x,y,q|Bore/1.00/|"},
    {"quotes around a comma, a doubled quote kept", 2, 1, 1, 0, 1, "\"a,b\",5\r\n\"say \"\"hi\"\"\",6\r\n",
     "a,b/5.00/|say \"\"hi\"\"/6.00/|"},
    {"the first line skipped", 1, 0, 0, 0, 1, "Name\tCost\r\nDeck\t1\r\n", "Deck/1.00/|"},
    {"one line with the first line skipped: nothing", 1, 0, 0, 0, 1, "Deck\t1", ""},
    {"names matched; an unknown one dropped", 1, 0, 1, 1, 1, "Cost\tNope\tName\r\n5\tzz\tAbc\r\n", "Abc/5.00/|"},
    {"names matched: fields past them dropped", 1, 0, 1, 1, 1, "Name\r\nA\tB\tC\r\nD\r\n", "A//|D//|"},
    {"nothing after the names line", 1, 0, 1, 1, 1, "Name\tCost\r\n", ""},
    {"a value the field refuses is dropped", 1, 0, 1, 0, 1, "Deck\tlots\r\n", "Deck//|"},
};

void Apply(cImpExpPrefs *p, const ImportCase &c) {
  p->ImpSeparator = c.mSep;
  p->ImpQuotes = c.mQuotes;
  p->ImpFirstItem = c.mFirstItem;
  p->MatchFldNames = c.mMatch;
  p->AddAtEnd = c.mAtEnd;
  p->MonitorRecs = 0;
}

bool Import(ExportDoc &d, const std::string &aText, const ImpExpMonitor *aMonitor = nullptr,
            cImpExpRun **aKeep = nullptr) {
  cImpExpRun run(d.mPrefs, d.mRpt, &d.mView);
  run.ImpExp_Set_Bytes(reinterpret_cast<const uint8_t *>(aText.data()), int32_t(aText.size()));
  return run.ImpExp_Import(aMonitor);
}

TEST(ImpExpIn, RecordsAndItemsIntoAnEmptyReport) {
  for (const ImportCase &c : kEmpty) {
    ExportDoc d(false);
    Apply(d.mPrefs, c);
    EXPECT_TRUE(Import(d, c.mText)) << c.mName;
    EXPECT_EQ(d.Rows(), c.mWant) << c.mName;
  }
}

TEST(ImpExpIn, OverTheRecordsShownAnEmptyFieldKeepsItsValue) {
  ExportDoc d;
  d.mPrefs->AddAtEnd = 0;
  d.mPrefs->MonitorRecs = 0;
  // Deck, Pier, Bore are shown; a fourth line becomes a new record.
  ASSERT_TRUE(Import(d, "\t99\r\nPiers\t\r\n\t\r\nNew\t4\r\n"));
  EXPECT_EQ(d.Rows(), "Deck/99.00/x,y,z|Piers/3.00/|Bore, \"A\"//|New/4.00/|");
}

TEST(ImpExpIn, TwoByteTextInEitherOrder) {
  for (bool swapped : {false, true}) {
    ExportDoc d(false);
    d.mPrefs->MonitorRecs = 0;
    std::string bytes = swapped ? "\xFE\xFF" : "\xFF\xFE";
    for (char ch : std::string("Kai\t2\r\n")) {
      bytes += swapped ? '\0' : ch;
      bytes += swapped ? ch : '\0';
    }
    ASSERT_TRUE(Import(d, bytes));
    EXPECT_EQ(d.Rows(), "Kai/2.00/|") << swapped;
  }
}

// A report of base-file columns alone: fields past them have no list to go
// to, and the record ends instead of waiting for one.
TEST(ImpExpIn, FieldsPastTheColumnsOfAReportWithoutListsEndTheRecord) {
  ExportDoc d(false, false);
  d.mPrefs->MonitorRecs = 0;
  ASSERT_TRUE(Import(d, "A\t1\tmore\tand more\r\nB\t2\r\n"));
  EXPECT_EQ(d.Rows(), "A/1.00/|B/2.00/|");
}

struct Answers {
  std::vector<int16_t> mAnswers;
  size_t mAsked = 0;
  int mDeletes = 0;
};

TEST(ImpExpIn, TheMonitorsAnswers) {
  const char *text = "A\t1\r\nB\t2\r\nC\t3\r\nD\t4\r\n";
  struct Case {
    std::vector<int16_t> mAnswers;
    size_t mAsked;
    const char *mWant;
  } cases[] = {
      {{1, 1, 4}, 3, "A/1.00/|B/2.00/|C/3.00/|"},   // stop after the third
      {{2}, 1, "A/1.00/|B/2.00/|C/3.00/|D/4.00/|"},  // the rest without asking
      {{0, 1, 1, 1}, 4, "A/1.00/|B/2.00/|C/3.00/|D/4.00/|"},
  };
  for (const Case &c : cases) {
    ExportDoc d(false);
    d.mPrefs->MonitorRecs = 1;
    Answers a{c.mAnswers};
    ImpExpMonitor m;
    m.mCtx = &a;
    m.mAsk = [](void *ctx) -> int16_t {
      Answers *an = static_cast<Answers *>(ctx);
      return an->mAsked < an->mAnswers.size() ? an->mAnswers[an->mAsked++] : int16_t(1);
    };
    ASSERT_TRUE(Import(d, text, &m));
    IMSRpt_Regenerate(d.mRpt);
    EXPECT_EQ(a.mAsked, c.mAsked);
    EXPECT_EQ(d.Rows(), c.mWant);
  }
}

// Tab- and comma-separated text written by Python's csv module (lines
// ended by CR LF) comes in field for field.
TEST(ImpExpIn, TextWrittenByPythonsCsv) {
  if (std::system("python3 -c 'import csv' >/dev/null 2>&1") != 0) GTEST_SKIP() << "no python3";
  for (const char *delim : {"\\t", ","}) {
    std::string cmd = std::string("python3 -c \"import csv,sys; w=csv.writer(sys.stdout, delimiter='") + delim +
                      "', lineterminator='\\r\\n'); w.writerow(['Abutment, west', '7']); "
                      "w.writerow(['Deck\\tspan', '12.5'])\"";
    FILE *p = popen(cmd.c_str(), "r");
    ASSERT_NE(p, nullptr);
    char buf[256] = {};
    size_t got = fread(buf, 1, sizeof buf - 1, p);
    pclose(p);
    ExportDoc d(false);
    d.mPrefs->MonitorRecs = 0;
    d.mPrefs->ImpQuotes = 1;
    d.mPrefs->ImpSeparator = delim[0] == ',' ? 2 : 1;
    ASSERT_TRUE(Import(d, std::string(buf, got)));
    EXPECT_EQ(d.Rows(), "Abutment, west/7.00/|Deck\tspan/12.50/|") << delim;
  }
}

}  // namespace
