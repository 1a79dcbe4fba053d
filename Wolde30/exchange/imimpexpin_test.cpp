// The import of delimited text: records and list items read by order and by
// names, at the end and over the records shown, values never cleared by an
// empty field, the monitor's answers, and text written by Python's csv.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "colsum.h"
#include "dbsearch.h"
#include "imimpexp_testkit.h"
#include "datestl.h"
#include "dfltval.h"
#include "fld_testkit.h"
#include "imimpexpin.h"
#include "imimpexpout.h"
#include "impexpputout.h"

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
    {"quotes around a comma, a doubled quote one quote", 2, 1, 1, 0, 1, "\"a,b\",5\r\n\"say \"\"hi\"\"\",6\r\n",
     "a,b/5.00/|say \"hi\"/6.00/|"},
    {"a doubled quote before a tab inside quotes", 1, 1, 1, 0, 1, "\"12\"\"\tpipe\"\t5\r\n", "12\"\tpipe/5.00/|"},
    {"quotes off: a doubled quote is two quotes", 1, 0, 1, 0, 1, "\"a\"\"b\"\t5\r\n", "\"a\"\"b\"/5.00/|"},
    {"the first line skipped", 1, 0, 0, 0, 1, "Name\tCost\r\nDeck\t1\r\n", "Deck/1.00/|"},
    {"one line with the first line skipped: nothing", 1, 0, 0, 0, 1, "Deck\t1", ""},
    {"names matched; an unknown one dropped", 1, 0, 1, 1, 1, "Cost\tNope\tName\r\n5\tzz\tAbc\r\n", "Abc/5.00/|"},
    {"names matched: fields past them dropped", 1, 0, 1, 1, 1, "Name\r\nA\tB\tC\r\nD\r\n", "A//|D//|"},
    {"nothing after the names line", 1, 0, 1, 1, 1, "Name\tCost\r\n", ""},
    {"a value the field refuses is dropped", 1, 0, 1, 0, 1, "Deck\tlots\r\n", "Deck//|"},
    {"a final separator ends the last record", 1, 0, 1, 0, 1, "Deck\t12\t", "Deck/12.00/|"},
    {"a final separator after an item", 1, 0, 1, 0, 1, "Deck\t12\tx\t", "Deck/12.00/x|"},
    {"a final separator after a record's end", 1, 0, 1, 0, 1, "Deck\t12\r\nPier\t3\t", "Deck/12.00/|Pier/3.00/|"},
    {"a final quoted field and comma", 2, 1, 1, 0, 1, "\"Deck\",\"12\",", "Deck/12.00/|"},
    {"the names line, then a final separator", 1, 0, 1, 1, 1, "Cost\tName\r\n5\tAbc\t", "Abc/5.00/|"},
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

// Over the records shown, a field that may not be typed into keeps what it
// held, by order and by names; the other column still takes its values.
TEST(ImpExpIn, OverTheRecordsShownAFieldThatMayNotBeTypedIntoKeepsItsValue) {
  struct {
    const char *mWhat;
    uint16_t mFld;
    bool mFixed;   // a default that may not be edited, else user entry off
    uint8_t mMatch;
    const char *mWant;
  } cases[] = {
      {"Name, user entry off", kImpExpName, false, 0, "Deck/99.00/x,y,z|Pier/7.00/|Bore, \"A\"//|"},
      {"Name, a fixed default", kImpExpName, true, 0, "Deck/99.00/x,y,z|Pier/7.00/|Bore, \"A\"//|"},
      {"Cost, user entry off", kImpExpCost, false, 0, "Slab/12.00/x,y,z|Piers/3.00/|Bore, \"A\"//|"},
      {"Cost, by names", kImpExpCost, false, 1, "Slab/12.00/x,y,z|Piers/3.00/|Bore, \"A\"//|"},
  };
  for (const auto &c : cases) {
    ExportDoc d;
    d.mPrefs->AddAtEnd = 0;
    d.mPrefs->MonitorRecs = 0;
    d.mPrefs->MatchFldNames = c.mMatch;
    cFld *f = d.mDB->DB_Get_Fld(kImpExpItems, c.mFld);
    ASSERT_NE(f, nullptr) << c.mWhat;
    if (c.mFixed) {
      cDBDflVal *v = DBDflVal_New(new cDBDflVal);
      DBDflVal_Set_Kind(v, DfltVal_Text, FldType_Text);
      cStr acme("ACME");
      DBDflVal_Set_Text(v, &acme);
      v->mEditable = 0;
      f->Fld_Set_DfltVal(v, true);
    } else {
      f->mUserEntry = 0;
    }
    ASSERT_TRUE(Import(d, std::string(c.mMatch ? "Name\tCost\r\n" : "") + "Slab\t99\r\nPiers\t7\r\n")) << c.mWhat;
    EXPECT_EQ(d.Rows(), c.mWant) << c.mWhat;
  }
}

// Text whose last character is a separator, with the new records stored
// directly (no list column) or through the record buffer, and over the
// records shown.
TEST(ImpExpIn, AFinalSeparatorEndsTheLastRecordOnEveryPath) {
  for (bool listCol : {false, true}) {
    ExportDoc d(false, listCol);
    d.mPrefs->MonitorRecs = 0;
    cImpExpRun run(d.mPrefs, d.mRpt, &d.mView);
    std::string text = "Deck\t12\r\nPier\t3\t";
    run.ImpExp_Set_Bytes(reinterpret_cast<const uint8_t *>(text.data()), int32_t(text.size()));
    ASSERT_TRUE(run.ImpExp_Import(nullptr)) << listCol;
    EXPECT_EQ(run.ImpExp_Records(), 2) << listCol;
    EXPECT_EQ(d.Rows(), "Deck/12.00/|Pier/3.00/|") << listCol;
  }
  ExportDoc d;
  d.mPrefs->AddAtEnd = 0;
  d.mPrefs->MonitorRecs = 0;
  ASSERT_TRUE(Import(d, "\t99\t"));
  EXPECT_EQ(d.Rows(), "Deck/99.00/x,y,z|Pier/3.00/|Bore, \"A\"//|");
}

// A record the file has no room for ends an unmonitored run: the records
// stored before it are shown and the column's total counts them, on the
// direct path and through the record buffer.
TEST(ImpExpIn, ARefusedRecordLeavesTheStoredOnesShownAndTheSumsLive) {
  for (bool direct : {true, false}) {
    ExportDoc d(true, false);
    cColSum *sums = d.mRpt->ColSum ? d.mRpt->ColSum : d.mRpt->SRpt_Make_ColSum();
    d.mRpt->ColSum = sums;
    sums->ColSum_Set_Shown(d.mCostCol, Stat_Total, true);
    d.mRpt->SRpt_Regenerate_Sums(false);
    // Room for two more records only: every ID taken, then two given back.
    cDBFile *items = d.mDB->DB_Get_File(kImpExpItems);
    while (items->DBFile_New_RecID() != 0) {
    }
    for (uint16_t id : {7, 9}) items->DBFile_Free_RecID(id);
    d.mPrefs->MonitorRecs = 0;
    cImpExpRun run(d.mPrefs, d.mRpt, &d.mView);
    run.ImpExp_Set_Direct(direct);
    std::string text = "A\t1\r\nB\t2\r\nC\t3\r\nD\t4\r\n";
    run.ImpExp_Set_Bytes(reinterpret_cast<const uint8_t *>(text.data()), int32_t(text.size()));
    EXPECT_FALSE(run.ImpExp_Import(nullptr)) << direct;
    EXPECT_EQ(run.ImpExp_Records(), 2) << direct;
    EXPECT_EQ(sums->Held, 0) << direct;
    cStr total;
    sums->ColSum_Get_Text(d.mCostCol, Stat_Total, &total);
    EXPECT_EQ(Text_Of(total), "18.00") << direct;
    std::string shown;
    for (int32_t l = 1; l <= d.mRpt->SRpt_Get_NumLines(); ++l) {
      uint16_t rec = d.mRpt->SRpt_Get_RecID(l);
      if (rec == 7 || rec == 9) shown += std::to_string(rec) + " ";
    }
    EXPECT_EQ(shown, "7 9 ") << direct << ": the records stored are on the report's lines";
  }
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

struct Imimpexpin_Answers {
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
  // New records stored straight into the fields are shown line by line as
  // the record buffer's are.
  for (const Case &c : cases) {
    std::string lines[2];
    for (bool direct : {false, true}) {
      ExportDoc d(false, false);
      d.mPrefs->MonitorRecs = 1;
      Imimpexpin_Answers a{c.mAnswers};
      ImpExpMonitor m;
      m.mCtx = &a;
      m.mAsk = [](void *ctx) -> int16_t {
        Imimpexpin_Answers *an = static_cast<Imimpexpin_Answers *>(ctx);
        return an->mAsked < an->mAnswers.size() ? an->mAnswers[an->mAsked++] : int16_t(1);
      };
      cImpExpRun run(d.mPrefs, d.mRpt, &d.mView);
      run.ImpExp_Set_Direct(direct);
      run.ImpExp_Set_Bytes(reinterpret_cast<const uint8_t *>(text), int32_t(std::strlen(text)));
      ASSERT_TRUE(run.ImpExp_Import(&m));
      EXPECT_GE(run.ImpExp_Records(), 3);
      EXPECT_EQ(run.ImpExp_Direct_Records(), direct ? run.ImpExp_Records() : 0);
      for (int32_t l = 1; l <= d.mRpt->SRpt_Get_NumLines(); ++l)
        lines[direct] += std::to_string(d.mRpt->SRpt_Get_RecID(l)) + " ";
      IMSRpt_Regenerate(d.mRpt);
      EXPECT_EQ(a.mAsked, c.mAsked);
      EXPECT_EQ(d.Rows(), c.mWant) << direct;
    }
    EXPECT_EQ(lines[0], lines[1]);
    EXPECT_NE(lines[0], "");
  }
}

// A line left from a record whose ID was given back without it: a new
// record taking that ID again is found on that line while monitoring, and
// ends on one line, and a second new record goes to a line of its own.
TEST(ImpExpIn, AMonitoredNewRecordTakingTheIDOfALeftLineEndsOnOneLine) {
  for (bool direct : {false, true}) {
    ExportDoc d(true, false);
    const uint16_t pier = d.mRpt->SRpt_Get_RecID(2);
    d.mDB->DB_Get_File(kImpExpItems)->DBFile_Free_RecID(pier);
    d.mPrefs->MonitorRecs = 1;
    d.mPrefs->AddAtEnd = 1;
    cImpExpRun run(d.mPrefs, d.mRpt, &d.mView);
    run.ImpExp_Set_Direct(direct);
    const std::string text = "New\t5\r\nNewer\t6\r\n";
    run.ImpExp_Set_Bytes(reinterpret_cast<const uint8_t *>(text.data()), int32_t(text.size()));
    ASSERT_TRUE(run.ImpExp_Import(nullptr));
    int on = 0;
    for (int32_t l = 1; l <= d.mRpt->SRpt_Get_NumLines(); ++l) on += d.mRpt->SRpt_Get_RecID(l) == pier;
    EXPECT_EQ(on, 1) << direct;
    EXPECT_EQ(d.mRpt->SRpt_Get_NumLines(), 4) << direct;
    IMSRpt_Regenerate(d.mRpt);
    EXPECT_EQ(d.mRpt->SRpt_Get_NumLines(), 4) << direct;
  }
}

// Records shown as they come get the heights a regeneration gives them: a
// line with list items is as high as its rows, one without is the default,
// both with the list's column there from the start and with a column of
// many lines at the end.
TEST(ImpExpIn, MonitoredLinesTakeTheHeightsARegenerationGives) {
  for (bool direct : {false, true}) {
    ExportDoc d(false, true);
    d.mPrefs->MonitorRecs = 1;
    cImpExpRun run(d.mPrefs, d.mRpt, &d.mView);
    run.ImpExp_Set_Direct(direct);
    const std::string text = "Deck\t12\tx\ty\tz\r\nPier\t3\r\nBore\t1\tq\r\n";
    run.ImpExp_Set_Bytes(reinterpret_cast<const uint8_t *>(text.data()), int32_t(text.size()));
    ASSERT_TRUE(run.ImpExp_Import(nullptr)) << direct;
    ASSERT_EQ(d.mRpt->SRpt_Get_NumLines(), 3) << direct;
    std::vector<int16_t> shown;
    for (int32_t l = 1; l <= 3; ++l) shown.push_back(d.mRpt->SRpt_Get_LineHth(l));
    IMSRpt_Gen_LineHths(d.mRpt, &d.mView);
    for (int32_t l = 1; l <= 3; ++l) EXPECT_EQ(shown[size_t(l - 1)], d.mRpt->SRpt_Get_LineHth(l)) << l << direct;
    EXPECT_GT(shown[0], shown[1]) << direct;
    EXPECT_FALSE(d.mRpt->mLineHthHeld);
    EXPECT_EQ(d.mRpt->mHeldDynCols, nullptr);
  }
}

// Tab- and comma-separated text written by Python's csv module (lines
// ended by CR LF) comes in field for field.
TEST(ImpExpIn, TextWrittenByPythonsCsv) {
  if (std::system("python3 -c 'import csv' >/dev/null 2>&1") != 0) GTEST_SKIP() << "no python3";
  for (const char *delim : {"\\t", ","}) {
    std::string cmd = std::string("python3 -c \"import csv,sys; w=csv.writer(sys.stdout, delimiter='") + delim +
                      "', lineterminator='\\r\\n'); w.writerow(['Abutment, west', '7']); "
                      "w.writerow(['Deck\\tspan', '12.5']); w.writerow(['12\\\" pipe', '3'])\"";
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
    EXPECT_EQ(d.Rows(), "Abutment, west/7.00/|Deck\tspan/12.50/|12\" pipe/3.00/|") << delim;
  }
}

// The program's own export read back by its import with quotes on, for
// each way the export may be made: every value comes back as it went out,
// the list's items too (written on the record's line). Without quotes
// asked for, a value that merely begins with a double quote goes out as it
// is, which only an import with quotes off reads back (the default
// settings' round trip below): here it comes from an export with quotes.
TEST(ImpExpIn, TheProgramsOwnExportReadsBackUnchanged) {
  const char16_t *const awkward[] = {
      u"12\" pipe", u"\"As built\" drawing", u"tab\there", u"line1\r\nline2", u"lone\rCR", u"lone\nLF",
      u"Abutment, west", u"\"", u" spaced ", u"end\"", u"Stra\u00dfe \u20ac 5"};
  for (int mode = 0; mode < 16; ++mode) {
    const bool commas = mode & 1, names = mode & 2, quotes = mode & 4, wide = mode & 8;
    SCOPED_TRACE(std::string(commas ? "commas" : "tabs") + (names ? " names" : "") + (quotes ? " quotes" : "") +
                 (wide ? " wide" : ""));
    ExportDoc from;
    for (const char16_t *name : awkward) {
      std::u16string n(name);
      if (!wide && n.back() == u'5') continue;   // the code page's own text only
      if (!quotes && n.front() == u'"') continue;
      cDBFile *f = from.mDB->DB_Get_File(kImpExpItems);
      uint16_t rec = f->DBFile_New_RecID();
      f->DBFile_Put_FldVal(kImpExpName, rec, FldValRef_Make(nullptr, 0, n.data(), int32_t(2 * n.size())));
      double cost = rec;
      f->DBFile_Put_FldVal(kImpExpCost, rec, FldValRef_Make(nullptr, 0, &cost, 8));
    }
    IMSRpt_Regenerate(from.mRpt);
    cImpExpPrefs *p = from.mPrefs;
    p->ExpSeparator = commas ? 2 : 1;
    p->ExpColNames = names;
    p->ExpQuotes = quotes;
    p->WideText = wide;
    p->OneRecord = 1;
    p->MultiValSep = 1;
    cStr text;
    ASSERT_TRUE(ImpExp_Build_Export(p, from.mRpt, &text));
    std::vector<uint8_t> bytes;
    ImpExp_Out_Bytes(text, wide, &bytes, nullptr);
    ExportDoc to(false);
    to.mPrefs->ImpSeparator = commas ? 2 : 1;
    to.mPrefs->ImpQuotes = 1;
    to.mPrefs->ImpFirstItem = names ? 0 : 1;
    to.mPrefs->MonitorRecs = 0;
    ASSERT_TRUE(Import(to, std::string(bytes.begin(), bytes.end())));
    EXPECT_EQ(to.Rows(), from.Rows());
  }
}

// Headings written by the export find their columns again when names are
// matched, those of two lines too (a contact's subfield, under the contact
// field's name), with the subfield titles on and off.
TEST(ImpExpIn, ExportedHeadingsMatchTheirColumnsOnImport) {
  for (uint8_t twoLines : {1, 0}) {
    ExportDoc d(true, false);
    cStr client("Client");
    cIMOneToManyFld *contact = IMDB_Add_Special_Fld(d.mDB, kImpExpItems, IMFldType_Contact, &client);
    ASSERT_NE(contact, nullptr);
    d.mRpt->SRpt_Add_FldCol(contact->mChildFileID, 2, 0);
    d.mRpt->SubfldTitles = twoLines;
    IMSRpt_Regenerate(d.mRpt);
    cStr heading;
    d.mRpt->SRpt_Get_DisCol_Title(3, &heading);
    EXPECT_EQ(Text_Of(heading).find('\r') != std::string::npos, twoLines == 1) << Text_Of(heading);
    d.mPrefs->ExpColNames = 1;
    d.mPrefs->ExpSeparator = 1;
    cStr text;
    ASSERT_TRUE(ImpExp_Build_Export(d.mPrefs, d.mRpt, &text));
    std::vector<uint8_t> bytes;
    ImpExp_Out_Bytes(text, false, &bytes, nullptr);
    d.mPrefs->ImpSeparator = 1;
    d.mPrefs->ImpFirstItem = 1;
    d.mPrefs->MatchFldNames = 1;
    cImpExpRun run(d.mPrefs, d.mRpt, &d.mView);
    run.ImpExp_Set_Bytes(bytes.data(), int32_t(bytes.size()));
    run.ImpExp_Build_ColNameTbl();
    ASSERT_EQ(run.ImpExp_Num_Cols(), 3);
    for (int32_t c = 1; c <= 3; ++c) {
      uint16_t file = 0, fld = 0, wantFile = 0, wantFld = 0;
      run.ImpExp_Get_Col_Fld(c, &file, &fld);
      d.mRpt->SRpt_Get_Col_FileFldID(c, &wantFile, &wantFld);
      EXPECT_EQ(file, wantFile) << c << " " << int(twoLines);
      EXPECT_EQ(fld, wantFld) << c << " " << int(twoLines);
    }
  }
}

// A file with a field of each kind a column can show, for the direct store
// of new records: with defaults (a text, a serial number) or none, and
// with records imported before (through the record buffer) or none.
struct TypesDoc : ImpExpDoc {
  TypesDoc(bool aDefaults, const char *aBefore) : ImpExpDoc("Types") {
    DateTime_Set_Dflts();
    const int16_t types[] = {FldType_Text, FldType_Number, FldType_Integer, FldType_Long, FldType_Fixed,
                             FldType_Date, FldType_Time, FldType_Duration, FldType_Notepad};
    for (int16_t t : types) Add_Fld(mDB, 1, t, ("F" + std::to_string(t)).c_str());
    if (aDefaults) {
      cDBDflVal *text = DBDflVal_New(new cDBDflVal);
      DBDflVal_Set_Kind(text, DfltVal_Text, FldType_Text);
      cStr none("none");
      DBDflVal_Set_Text(text, &none);
      mDB->DB_Get_Fld(1, 1)->Fld_Set_DfltVal(text, true);
      cDBDflVal *serial = DBDflVal_New(new cDBDflVal);
      DBDflVal_Set_Kind(serial, DfltVal_Serial, FldType_Integer);
      mDB->DB_Get_Fld(1, 3)->Fld_Set_DfltVal(serial, true);
    }
    mRpt = IMSRpt_New(mDB, 1);
    for (uint16_t f = 1; f <= 9; ++f) mRpt->SRpt_Add_FldCol(1, f, 0);
    IMSRpt_Add_View(mRpt, &mView);
    mPrefs->MonitorRecs = 0;
    mPrefs->AddAtEnd = 1;
    if (aBefore) Import(aBefore, false);
    mPrefs->AddAtEnd = 0;
  }
  // "ok records refused direct"
  std::string Import(const std::string &aText, bool aDirect, bool aQuotes = false) {
    mPrefs->ImpQuotes = aQuotes;
    cImpExpRun run(mPrefs, mRpt, &mView);
    run.ImpExp_Set_Direct(aDirect);
    run.ImpExp_Set_Bytes(reinterpret_cast<const uint8_t *>(aText.data()), int32_t(aText.size()));
    bool ok = run.ImpExp_Import(nullptr);
    return std::to_string(ok) + " " + std::to_string(run.ImpExp_Records()) + " " +
           std::to_string(run.ImpExp_Refused()) + " " + std::to_string(run.ImpExp_Direct_Records());
  }
};

// Values of every kind, empty ones, refused ones, nil ones, a lone LF that
// reads the columns again, fields past the last column, a line of nothing
// and a last line without its end.
const char *const kTypesText =
    "Deck\t12.5\t7\t70000\t1.25\t3/4/2026\t10:30\t2:15\tlong text\r\n"
    "\t\t\t\t\t\t\t\t\r\n"
    "Pier\tlots\tmany\tx\ty\t45/45/45\tnoon\tzz\tn\r\n"
    "Bore\t3\n\t4\t5\r\n"
    "A\tB\tC\tD\tE\tF\tG\tH\tI\tpast\tthe end\r\n"
    "\r\n"
    "Last\t-1\t0\t-70000\t0.5\t12/31/1999\t0:00\t0:01\tend";

// Quoted texts, some with doubled quotes (made strings of their own while
// the others are read where they lie), beside plain ones, in the text and
// the notepad column.
const char *const kQuotedText =
    "\"say \"\"hi\"\"\"\t1\t\t\t\t\t\t\t\"a \"\"b\"\"\"\r\n"
    "Plain\t2\t\t\t\t\t\t\tnote\r\n"
    "\"\"\"\"\t3\t\t\t\t\t\t\t\"quoted\"\r\n"
    "\"x\"\"\"\t4\t\t\t\t\t\t\t\"\"\"\"\r\n"
    "\"say \"\"hi\"\"\"\t5\t\t\t\t\t\t\t\"a \"\"b\"\"\"\r\n"
    "Plain\t6\t\t\t\t\t\t\tnote";

TEST(ImpExpIn, NewRecordsStoredDirectlyAreStoredAsTheRecordBufferStoresThem) {
  for (bool quotes : {false, true}) {
    for (bool defaults : {false, true}) {
      for (const char *before : {static_cast<const char *>(nullptr), "Old\t1\r\nOlder\t2\r\n"}) {
        std::string name = std::string(defaults ? "defaults" : "no defaults") + (before ? ", over two records" : "") +
                           (quotes ? ", quoted" : "");
        TypesDoc buffered(defaults, before), direct(defaults, before);
        const char *text = quotes ? kQuotedText : kTypesText;
        std::string viaBuffer = buffered.Import(text, false, quotes), straight = direct.Import(text, true, quotes);
        EXPECT_EQ(viaBuffer.substr(0, viaBuffer.rfind(' ')), straight.substr(0, straight.rfind(' '))) << name;
        EXPECT_GE(std::stoi(straight.substr(straight.rfind(' ') + 1)), 4) << name << ": the new records stored directly";
        ErrCd e1 = 0, e2 = 0;
        EXPECT_TRUE(Doc_Of(buffered.mDB, &e1) == Doc_Of(direct.mDB, &e2)) << name;
        EXPECT_EQ(e1, 0);
        EXPECT_EQ(e2, 0);
        EXPECT_EQ(buffered.mDB->DB_Get_NumRecs(1), direct.mDB->DB_Get_NumRecs(1)) << name;
        if (quotes) EXPECT_EQ(Fld_Text(direct.mDB->DB_Get_Fld(1, 1), before ? 5 : 1), "say \"hi\"") << name;
      }
    }
  }
}

// A list's column puts values into child records: such a run goes through
// the record buffer.
TEST(ImpExpIn, AListColumnKeepsTheRecordBuffer) {
  for (bool listCol : {false, true}) {
    ExportDoc d(false, listCol);
    d.mPrefs->MonitorRecs = 0;
    cImpExpRun run(d.mPrefs, d.mRpt, &d.mView);
    std::string text = "Deck\t12\tx\r\nPier\t3\r\n";
    run.ImpExp_Set_Bytes(reinterpret_cast<const uint8_t *>(text.data()), int32_t(text.size()));
    ASSERT_TRUE(run.ImpExp_Import(nullptr));
    EXPECT_EQ(run.ImpExp_Direct_Records(), listCol ? 0 : 2);
    EXPECT_EQ(d.Rows(), listCol ? "Deck/12.00/x|Pier/3.00/|" : "Deck/12.00/|Pier/3.00/|");
  }
}

// Export and import as a new report's settings leave them (tabs, no quotes
// asked for on either side) give back the values as they went out, a
// value that begins with a double quote too.
TEST(ImpExpIn, TheDefaultSettingsReadBackTheirOwnExport) {
  ExportDoc from(false, false);
  for (const char *name : {"Deck", "\"As built\" drawing", "12\" pipe", "\"", "\"quoted\""}) from.Add(name, 5);
  IMSRpt_Regenerate(from.mRpt);
  cImpExpPrefs *dflt = ImpExpPrefs_New();
  ASSERT_NE(dflt, nullptr);
  cStr text;
  ASSERT_TRUE(ImpExp_Build_Export(dflt, from.mRpt, &text));
  std::vector<uint8_t> bytes;
  ImpExp_Out_Bytes(text, dflt->WideText != 0, &bytes, nullptr);
  Disp_Obj(dflt);
  ExportDoc to(false, false);
  to.mPrefs->MonitorRecs = 0;
  ASSERT_TRUE(Import(to, std::string(bytes.begin(), bytes.end())));
  EXPECT_EQ(to.Rows(), from.Rows());
}

// Over the records of a sorted report, a monitored import writes the text's
// lines over the records that were at lines 1, 2, ... when it began, as an
// unmonitored one does, though a new name moves a record to another line.
TEST(ImpExpIn, OverASortedReportAMonitoredImportWritesTheLinesAnUnmonitoredOneDoes) {
  const char *text = "Zed\t1\r\nYak\t2\r\n";
  std::string rows[2];
  for (int monitored : {0, 1}) {
    ExportDoc d(true, false);   // by name: Bore, "A"; Deck; Pier
    DBSort *sort = DBSort_Setup(new DBSort, "By name", d.mDB, kImpExpItems);
    sort->DBSort_New_Line(0, kImpExpItems, kImpExpName, 1);
    IMSRpt_Set_DBSort(d.mRpt, sort);
    IMSRpt_Regenerate(d.mRpt);
    ASSERT_EQ(d.Rows(), "Bore, \"A\"//|Deck/12.00/x,y,z|Pier/3.00/|");
    d.mPrefs->AddAtEnd = 0;
    d.mPrefs->MonitorRecs = uint8_t(monitored);
    ImpExpMonitor next;
    next.mAsk = [](void *) -> int16_t { return 1; };
    ASSERT_TRUE(Import(d, text, &next));
    IMSRpt_Regenerate(d.mRpt);
    rows[monitored] = d.Rows();
  }
  EXPECT_EQ(rows[0], "Pier/3.00/|Yak/2.00/x,y,z|Zed/1.00/|");
  EXPECT_EQ(rows[1], rows[0]);
}

// A view that keeps its selection, as the report's window does: leaving it
// clears the selection, and the monitor's Delete Last Record deletes the
// records of the lines selected.
class cImimpexpinSelView : public cIMRptView {
 public:
  int16_t mSelType = IMSel_None;
  std::vector<int32_t> mLines;
  bool IMRptView_Leave(int16_t aMode) override {
    if (aMode != 1) IMRptView_Clear_Sel();
    return true;
  }
  int16_t IMRptView_Get_SelType() override { return mSelType; }
  int32_t IMRptView_Num_Sel() override { return int32_t(mLines.size()); }
  bool IMRptView_Get_Sel(int32_t i, int32_t *aLine, int32_t *aCol) override {
    if (i < 1 || i > int32_t(mLines.size())) return false;
    *aLine = mLines[size_t(i - 1)];
    *aCol = 0;
    return true;
  }
  void IMRptView_Clear_Sel() override {
    mLines.clear();
    mSelType = IMSel_None;
  }
  void IMRptView_Add_Sel(int16_t aType, int32_t aLine, int32_t) override {
    mSelType = aType;
    mLines.push_back(aLine);
  }
};

struct Imimpexpin_Deleting {
  cImimpexpinSelView *mView;
  cIMSRpt *mRpt;
  std::vector<int16_t> mAnswers;
  size_t mAsked = 0;
};

// Over the records of a sorted report, monitored, with the Generator on
// and off: Delete Last Record deletes the record the line before it wrote,
// and the text's next lines still go over the records that were at the
// next lines when the import began.
TEST(ImpExpIn, OverExistingRecordsDeleteLastRecordDeletesTheRecordJustWritten) {
  const char *text = "Zed\t1\r\nYak\t2\r\nXu\t3\r\n";
  struct {
    bool mGenOn;
    const char *mWant;   // the lines after the import
  } cases[] = {
      {true, "Xu/3.00/|Yak/2.00/x,y,z|"},    // Bore (written as Zed) gone; Deck is Yak, Pier Xu, in order
      {false, "Yak/2.00/x,y,z|Xu/3.00/|"},   // the lines as they stood, Bore's gone
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.mGenOn ? "Generator on" : "Generator off");
    ExportDoc d(true, false);
    DBSort *sort = DBSort_Setup(new DBSort, "By name", d.mDB, kImpExpItems);
    sort->DBSort_New_Line(0, kImpExpItems, kImpExpName, 1);
    IMSRpt_Set_DBSort(d.mRpt, sort);
    IMSRpt_Regenerate(d.mRpt);
    ASSERT_EQ(d.Rows(), "Bore, \"A\"//|Deck/12.00/x,y,z|Pier/3.00/|");
    cImimpexpinSelView view;
    IMSRpt_Remove_View(d.mRpt, &d.mView);
    IMSRpt_Add_View(d.mRpt, &view);
    if (!c.mGenOn) IMSRpt_Set_Generator(d.mRpt, false);
    d.mPrefs->AddAtEnd = 0;
    d.mPrefs->MonitorRecs = 1;
    Imimpexpin_Deleting del{&view, d.mRpt, {3, 1, 1}};
    ImpExpMonitor m;
    m.mCtx = &del;
    m.mAsk = [](void *ctx) -> int16_t {
      auto *a = static_cast<Imimpexpin_Deleting *>(ctx);
      return a->mAsked < a->mAnswers.size() ? a->mAnswers[a->mAsked++] : int16_t(1);
    };
    m.mDelete_Selected = [](void *ctx) {
      auto *a = static_cast<Imimpexpin_Deleting *>(ctx);
      if (a->mView->mSelType != IMSel_Lines) return;
      std::vector<int32_t> lines = a->mView->mLines;
      a->mView->IMRptView_Leave(0);
      IMSRpt_Delete_Rec_Lines(a->mRpt, a->mView, lines);
    };
    cImpExpRun run(d.mPrefs, d.mRpt, &view);
    run.ImpExp_Set_Bytes(reinterpret_cast<const uint8_t *>(text), int32_t(std::strlen(text)));
    EXPECT_TRUE(run.ImpExp_Import(&m));
    EXPECT_EQ(d.Rows(), c.mWant);
    EXPECT_EQ(d.mDB->DB_Get_File(kImpExpItems)->DBFile_Get_NumRecs(), 2);
    IMSRpt_Remove_View(d.mRpt, &view);
    IMSRpt_Add_View(d.mRpt, &d.mView);
  }
}

}  // namespace
