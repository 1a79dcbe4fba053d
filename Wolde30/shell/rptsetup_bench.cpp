// Report Setup and the Work Calendar on 60,000 records. First a report of
// three columns, shown by a view, gets a new search (Cost > 100 And Due <=
// the file date) and sort (Due descending, then Name) through the dialog's
// pages; the time runs from OK to the lines the Generator regenerated, beside SQLite's
// WHERE ... ORDER BY over the same rows. Then a document whose records
// hold 60,000 project-log rows gets a new work calendar through the Work
// Calendar dialog; the time runs over OK, which recomputes every row's
// duration. The program prints the times after the benchmarks.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <chrono>
#include <cstdio>
#include <string>
#include <vector>


#include "db.h"
#include "imdb.h"
#include "imfactory.h"
#include "imfld.h"
#include "imsrpt.h"
#include "imsrptgen.h"
#include "numfmt.h"
#include "os.h"
#include "rptsetup.h"
#include "str.h"
#include "vlt.h"
#include "wrkcalpage.h"

namespace {

constexpr int kRecs = 60000;
constexpr int32_t kToday = 20015;
double gApply = 0, gSQLite = 0, gCalOK = 0, gRegen = 0, gRecs = 0;
// Each timed OK: its seconds and the page faults it took (what moves the time most on a loaded machine).
std::vector<std::pair<double, long>> gRuns;
int32_t gHits = 0, gSQLiteHits = 0, gLogRows = 0, gDurChanged = 0;
std::vector<uint16_t> gOrder, gSQLiteOrder;

struct Job {
  std::u16string mName;
  double mCost;
  int32_t mDue;
};

Job Job_Of(int i) {
  std::string n = "Job " + std::to_string((i * 7919) % kRecs);
  return Job{std::u16string(n.begin(), n.end()), double((i * 37) % 250), 20000 + (i * 11) % 30};
}

long Minor_Faults() { return static_cast<long>(Os_Page_Faults()); }

double Seconds_Since(std::chrono::steady_clock::time_point aStart) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - aStart).count();
}

cIMDB *Jobs_DB() {
  NumFmt_Set_Dflt_Syms();
  cIMDB *db = IMDB_New(nullptr, nullptr);
  cStr name("Jobs");
  db->DB_Add_File(0, new cDBFile, &name, true, true);
  const char *names[] = {"Name", "Cost", "Due"};
  const int16_t types[] = {FldType_Text, FldType_Number, FldType_Date};
  for (int i = 0; i < 3; ++i) {
    cStr n(names[i]);
    db->DB_Add_Fld(1, db->DB_New_Fld(types[i]), &n, true, true);
  }
  cDBFile *file = db->DB_Get_File(1);
  for (int i = 0; i < kRecs; ++i) {
    Job r = Job_Of(i);
    uint16_t rec = file->DBFile_New_RecID();
    file->DBFile_Put_FldVal(1, rec, FldValRef_Make(nullptr, 0, r.mName.data(), int32_t(2 * r.mName.size())));
    file->DBFile_Put_FldVal(2, rec, FldValRef_Make(nullptr, 0, &r.mCost, 8));
    file->DBFile_Put_FldVal(3, rec, FldValRef_Make(nullptr, 0, &r.mDue, 4));
  }
  db->mCurDay = kToday;
  db->mUpdtInterval = NilShort;
  return db;
}

// The dialog's regeneration (the Generator), timed on its own.
void Timed_Regen(cIMSRpt *aRpt, bool aShow) {
  auto start = std::chrono::steady_clock::now();
  RptSetup_Regen(aRpt, aShow);
  gRegen = Seconds_Since(start);
}

void Type(cSearchPage &aPage, int32_t aLine, int16_t aSect, const char *aText) {
  aPage.SearchPage_Click(aLine, aSect);
  cStr s(aText);
  aPage.SearchPage_End_Edit(&s);
}

void BM_RptSetup_Apply_Search_Sort(benchmark::State &state) {
  RptSetup_Install_Regen(Timed_Regen);
  for (auto _ : state) {
    state.PauseTiming();
    cIMDB *db = Jobs_DB();
    cIMSRpt *rpt = IMSRpt_New(db, 1);
    for (uint16_t f = 1; f <= 3; ++f) rpt->SRpt_Add_FldCol(1, f, f);
    // the report as its document window shows it
    cIMRptView view;
    IMSRpt_Add_View(rpt, &view);
    db->mCurRptPos = 1;
    auto *d = new cRptSetup;
    d->RptSetup_Init(db, rpt, RptSetupPage_Search);
    cSearchPage &s = d->mSearch;
    s.SearchPage_Click(1, SrchSect_Fld);
    s.SearchPage_List_Click(2);   // Cost
    Type(s, 1, SrchSect_Comp, ">");
    Type(s, 1, SrchSect_Value, "100");
    s.SearchPage_Click(1, SrchSect_Linker);
    s.SearchPage_Click(2, SrchSect_Fld);
    s.SearchPage_List_Click(3);   // Due
    Type(s, 2, SrchSect_Comp, "<=");
    Type(s, 2, SrchSect_Value, "[File Date]");
    d->mSort.SortPage_Choose_Fld(3);
    d->mSort.SortPage_Click_Dir(1);
    d->mSort.SortPage_Select(2, SortSect_Fld);
    d->mSort.SortPage_Choose_Fld(1);
    state.ResumeTiming();
    const long faults = Minor_Faults();
    auto start = std::chrono::steady_clock::now();
    if (!d->RptSetup_Apply()) state.SkipWithError("not applied");
    gApply = Seconds_Since(start);
    gRuns.emplace_back(gApply, Minor_Faults() - faults);
    state.PauseTiming();
    gHits = rpt->RecDisTbl->mNumLines;
    gOrder.clear();
    for (int32_t i = 1; i <= gHits; ++i) gOrder.push_back(rpt->SRpt_Get_RecID(i));
    // the Generator's record step alone again (search and placement,
    // without the line heights), for the split printed at the end
    start = std::chrono::steady_clock::now();
    IMSRpt_Gen_Recs(rpt);
    gRecs = Seconds_Since(start);
    delete d;
    IMSRpt_Remove_View(rpt, &view);
    Disp_Obj(db);
    state.ResumeTiming();
  }
  RptSetup_Install_Regen(nullptr);
}

void BM_SQLite_Where_OrderBy(benchmark::State &state) {
  sqlite3 *db = nullptr;
  sqlite3_open(":memory:", &db);
  sqlite3_exec(db, "CREATE TABLE jobs(name TEXT, cost REAL, due INTEGER); BEGIN", nullptr, nullptr, nullptr);
  sqlite3_stmt *ins = nullptr;
  sqlite3_prepare_v2(db, "INSERT INTO jobs VALUES(?,?,?)", -1, &ins, nullptr);
  for (int i = 0; i < kRecs; ++i) {
    Job r = Job_Of(i);
    sqlite3_bind_text16(ins, 1, r.mName.data(), int(2 * r.mName.size()), SQLITE_TRANSIENT);
    sqlite3_bind_double(ins, 2, r.mCost);
    sqlite3_bind_int(ins, 3, r.mDue);
    sqlite3_step(ins);
    sqlite3_reset(ins);
  }
  sqlite3_finalize(ins);
  sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
  for (auto _ : state) {
    auto start = std::chrono::steady_clock::now();
    sqlite3_stmt *sel = nullptr;
    sqlite3_prepare_v2(db, "SELECT rowid FROM jobs WHERE cost > 100 AND due <= 20015 ORDER BY due DESC, name", -1,
                       &sel, nullptr);
    gSQLiteOrder.clear();
    while (sqlite3_step(sel) == SQLITE_ROW) gSQLiteOrder.push_back(uint16_t(sqlite3_column_int(sel, 0)));
    sqlite3_finalize(sel);
    gSQLite = Seconds_Since(start);
    gSQLiteHits = int32_t(gSQLiteOrder.size());
  }
  sqlite3_close(db);
}

// 1,000 records of a document with a project log of 60 rows each.
cIMDB *Log_DB(cIMOneToManyFld **aLog) {
  NumFmt_Set_Dflt_Syms();
  cIMDB *db = IMDB_New(nullptr, nullptr);
  cStr name("Tasks"), log("Log");
  db->DB_Add_File(0, new cDBFile, &name, true, true);
  cIMOneToManyFld *f = IMDB_Add_Special_Fld(db, 1, IMFldType_ProjLog, &log);
  *aLog = f;
  cDBFile *main = db->DB_Get_File(1);
  cDBFile *sub = db->DB_Get_File(f->mChildFileID);
  for (int r = 0; r < 1000; ++r) {
    uint16_t owner = main->DBFile_New_RecID();
    for (int k = 0; k < 60; ++k) {
      uint16_t row = sub->DBFile_New_RecID();
      int32_t day = 20000 + (r + k) % 40, end = day + k % 5;
      int16_t from = int16_t(480 + (k % 8) * 30), to = int16_t(600 + (k % 6) * 45);
      double dur = (k % 5) + 0.5;   // work days
      sub->DBFile_Put_FldVal(2, row, FldValRef_Make(nullptr, 0, &day, 4));
      sub->DBFile_Put_FldVal(3, row, FldValRef_Make(nullptr, 0, &from, 2));
      sub->DBFile_Put_FldVal(4, row, FldValRef_Make(nullptr, 0, &end, 4));
      sub->DBFile_Put_FldVal(5, row, FldValRef_Make(nullptr, 0, &to, 2));
      sub->DBFile_Put_FldVal(6, row, FldValRef_Make(nullptr, 0, &dur, 8));
      f->OneToManyFld_Set_RecID(owner, 0, row);
    }
  }
  gLogRows = db->DB_Get_NumRecs(f->mChildFileID);
  return db;
}

// Each row's finish in minutes: what a new calendar moves.
std::vector<int64_t> Finishes(cIMDB *aDB, uint16_t aFileID) {
  std::vector<int64_t> out;
  cDBFile *sub = aDB->DB_Get_File(aFileID);
  for (int32_t r = 1; r <= sub->mRecSrv->mLastID; ++r) {
    int64_t day = aDB->DB_Get_FldVal_Long(aFileID, aFileID, 4, uint16_t(r));
    int64_t mins = aDB->DB_Get_FldVal_Short(aFileID, aFileID, 5, uint16_t(r));
    out.push_back(day * 1440 + mins);
  }
  return out;
}

void BM_WrkCal_OK_60000_Log_Rows(benchmark::State &state) {
  for (auto _ : state) {
    state.PauseTiming();
    cIMOneToManyFld *log = nullptr;
    cIMDB *db = Log_DB(&log);
    auto *page = new cWrkCalPage;
    page->WrkCalPage_Init(db->mWrkCal, 20002);
    page->WrkCalPage_Set_Mode(WrkCalMode_Base);
    page->mApplyTypical = true;
    cStr to("5:30");
    page->WrkCalPage_End_Edit(2, WrkCalCol_To, &to);
    IMDB_Refresh_Time_Flds(db);
    std::vector<int64_t> before = Finishes(db, log->mChildFileID);
    state.ResumeTiming();
    auto start = std::chrono::steady_clock::now();
    if (!page->WrkCalPage_OK(db)) state.SkipWithError("not stored");
    gCalOK = Seconds_Since(start);
    state.PauseTiming();
    std::vector<int64_t> after = Finishes(db, log->mChildFileID);
    gDurChanged = 0;
    for (size_t i = 0; i < after.size(); ++i) gDurChanged += after[i] != before[i];
    delete page;
    Disp_Obj(db);
    state.ResumeTiming();
  }
}

BENCHMARK(BM_RptSetup_Apply_Search_Sort)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_SQLite_Where_OrderBy)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_WrkCal_OK_60000_Log_Rows)->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace

int main(int argc, char **argv) {
  IMApp_Register_Makers();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  std::printf("Report Setup OK with a new search and sort, %d of %d records regenerated: %.1f ms; "
              "SQLite WHERE ... ORDER BY (%d rows): %.1f ms\n",
              gHits, kRecs, gApply * 1000, gSQLiteHits, gSQLite * 1000);
  std::printf("each OK timed, in ms (page faults):");
  for (auto &r : gRuns) std::printf(" %.1f (%ld)", r.first * 1000, r.second);
  std::printf("\n");
  std::printf("of which the dialog's checks and writes: %.1f ms, the Generator's regeneration: %.1f ms\n",
              (gApply - gRegen) * 1000, gRegen * 1000);
  std::printf("the Generator's record step alone (search and placement, no line heights): %.1f ms\n", gRecs * 1000);
  std::printf("the two list the same records in the same order: %s\n", gOrder == gSQLiteOrder ? "yes" : "no");
  std::printf("Work Calendar OK over %d project-log rows (%d finishes moved): %.1f ms\n", gLogRows, gDurChanged,
              gCalOK * 1000);
  return 0;
}
