// The Generator on a document of 60,000 records (a Name text, a Cost
// number, a Due date and a Notes long text): the report with a search that
// matches about a quarter of them and a two-key sort generated through its
// view, beside SQLite's WHERE ... ORDER BY over the same rows in the same
// run, and beside placing the records one by one through the sort's
// insertion rule (SQLite also over rows without the long text, which its
// scan otherwise steps over); the line heights of a Notes column over every record; and
// Sort Ascending of all 60,000 lines with the Generator off. The program
// prints the times (best of the runs) after the benchmarks.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "db.h"
#include "dbfile.h"
#include "imdb.h"
#include "imfactory.h"
#include "imsrptgen.h"
#include "numfmt.h"
#include "rptmsr.h"

namespace {

constexpr int kRecs = 60000;
enum : uint16_t { kName = 1, kCost = 2, kDue = 3, kNotes = 4 };

double gGen = 1e9, gSearch = 1e9, gRule = 1e9, gSql = 1e9, gSqlLean = 1e9, gHths = 1e9, gSortAll = 1e9;
int32_t gGenLines = 0, gSqlRows = 0, gHthLines = 0, gSortLines = 0;
bool gSame = false;

struct Row {
  std::u16string mName;
  double mCost;
  int32_t mDue;
  std::u16string mNotes;
};

Row Row_Of(int i) {
  std::string n = "Item " + std::to_string((i * 7919) % kRecs);
  std::string notes = "Note " + std::to_string(i) + ": ";
  for (int k = 0; k < 1 + i % 9; ++k) notes += "several words of a long text that wraps in its column ";
  if (i % 5 == 0) notes += "\rA second paragraph.";
  return Row{std::u16string(n.begin(), n.end()), double((i * 37) % 1000), 10000 + (i * 13) % 400,
             std::u16string(notes.begin(), notes.end())};
}

double Ms_Since(std::chrono::steady_clock::time_point aStart) {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - aStart).count();
}

cIMDB *Build_DB() {
  cStr name("Bench");
  cIMDB *db = IMDB_New(&name, nullptr);
  cStr items("Items");
  db->DB_Add_File(0, new cDBFile, &items, true, true);
  const int16_t types[] = {FldType_Text, FldType_Number, FldType_Date, FldType_Notepad};
  for (int16_t t : types) db->DB_Add_Fld(1, db->DB_New_Fld(t), &items, true, true);
  cDBFile *file = db->DB_Get_File(1);
  for (int i = 0; i < kRecs; ++i) {
    Row r = Row_Of(i);
    uint16_t rec = file->DBFile_New_RecID();
    file->DBFile_Put_FldVal(kName, rec, FldValRef_Make(nullptr, 0, r.mName.data(), int32_t(2 * r.mName.size())));
    file->DBFile_Put_FldVal(kCost, rec, FldValRef_Make(nullptr, 0, &r.mCost, 8));
    file->DBFile_Put_FldVal(kDue, rec, FldValRef_Make(nullptr, 0, &r.mDue, 4));
    file->DBFile_Put_FldVal(kNotes, rec, FldValRef_Make(nullptr, 0, r.mNotes.data(), int32_t(2 * r.mNotes.size())));
  }
  return db;
}

// Cost >= 500 And Due < 10200, sorted by Name, then Cost descending.
void Setup_Report(cIMDB *aDB, cIMSRpt *aRpt) {
  DBSearch *s = DBSearch_Setup(new DBSearch, nullptr, aDB, 1);
  double cost = 500;
  int32_t due = 10200;
  s->DBSearch_Set_Line(1, 1, kCost, aDB);
  s->DBSearch_Set_KeyVal(1, nullptr, 0, &cost, 8);
  s->DBSearch_Set_Comp(1, Search_Ge);
  s->DBSearch_Set_Linker(1, Search_And);
  s->DBSearch_Set_Line(2, 1, kDue, aDB);
  s->DBSearch_Set_KeyVal(2, nullptr, 0, &due, 4);
  s->DBSearch_Set_Comp(2, Search_Lt);
  IMSRpt_Set_DBSrch(aRpt, s);
  DBSort *o = DBSort_Setup(new DBSort, "Report", aDB, 1);
  o->DBSort_New_Line(0, 1, kName, 1);
  o->DBSort_New_Line(0, 1, kCost, 2);
  IMSRpt_Set_DBSort(aRpt, o);
}

std::vector<uint16_t> Lines_Of(cIMSRpt *aRpt) {
  std::vector<uint16_t> out;
  for (int32_t i = 1; i <= aRpt->SRpt_Get_NumLines(); ++i) out.push_back(aRpt->SRpt_Get_RecID(i));
  return out;
}

void Check(int aRc, benchmark::State &aState) {
  if (aRc != SQLITE_OK && aRc != SQLITE_DONE && aRc != SQLITE_ROW) aState.SkipWithError("sqlite failed");
}

// With aNotes the rows carry the long text too, as the document's records
// do; without, only the three columns the query reads.
void SQLite_Fill(sqlite3 *db, benchmark::State &state, bool aNotes) {
  Check(sqlite3_exec(db, aNotes ? "CREATE TABLE items(name TEXT, cost REAL, due INTEGER, notes TEXT); BEGIN"
                                : "CREATE TABLE items(name TEXT, cost REAL, due INTEGER); BEGIN",
                     nullptr, nullptr, nullptr),
        state);
  sqlite3_stmt *ins = nullptr;
  Check(sqlite3_prepare_v2(db, aNotes ? "INSERT INTO items VALUES(?,?,?,?)" : "INSERT INTO items VALUES(?,?,?)", -1,
                           &ins, nullptr),
        state);
  for (int i = 0; i < kRecs; ++i) {
    Row r = Row_Of(i);
    sqlite3_bind_text16(ins, 1, r.mName.data(), int(2 * r.mName.size()), SQLITE_TRANSIENT);
    sqlite3_bind_double(ins, 2, r.mCost);
    sqlite3_bind_int(ins, 3, r.mDue);
    if (aNotes) sqlite3_bind_text16(ins, 4, r.mNotes.data(), int(2 * r.mNotes.size()), SQLITE_TRANSIENT);
    Check(sqlite3_step(ins), state);
    sqlite3_reset(ins);
  }
  sqlite3_finalize(ins);
  Check(sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr), state);
}

std::vector<uint16_t> SQLite_Query(sqlite3 *db, benchmark::State &state) {
  sqlite3_stmt *sel = nullptr;
  Check(sqlite3_prepare_v2(db, "SELECT rowid FROM items WHERE cost >= 500 AND due < 10200 ORDER BY name, cost DESC",
                           -1, &sel, nullptr),
        state);
  std::vector<uint16_t> out;
  while (sqlite3_step(sel) == SQLITE_ROW) out.push_back(uint16_t(sqlite3_column_int(sel, 0)));
  sqlite3_finalize(sel);
  return out;
}

// The generation as it was: every match placed through the sort's rule.
double Rule_Generate(cIMSRpt *aRpt, std::vector<uint16_t> *aOut) {
  auto start = std::chrono::steady_clock::now();
  cVLT *keys = aRpt->mDBSort->DBSort_New_KeyTbl(NilLong);
  cVLT *placed = VLT_New(new cVLT, 2);
  cDBFile *file = aRpt->mDB->DB_Get_File(1);
  for (int32_t r = 1; r <= file->mRecSrv->mLastID; ++r) {
    uint16_t rec = uint16_t(r);
    if (IMSRpt_Rec_Matches(aRpt, rec))
      placed->VLT_Insert_Line(aRpt->mDBSort->DBSort_Get_Insert_Pos(rec, placed, 0, 0, keys), &rec);
  }
  double ms = Ms_Since(start);
  aOut->clear();
  for (int32_t i = 1; i <= placed->mNumLines; ++i) {
    uint16_t r = 0;
    placed->VLT_Get_Line(i, &r);
    aOut->push_back(r);
  }
  aRpt->mDBSort->DBSort_Disp_KeyTbl(keys);
  Disp_Obj(placed);
  return ms;
}

void BM_Generate_Beside_SQLite(benchmark::State &state) {
  NumFmt_Set_Dflt_Syms();
  cIMDB *db = Build_DB();
  cIMSRpt *rpt = IMSRpt_New(db, 1);
  Setup_Report(db, rpt);
  cIMRptView view;
  IMSRpt_Add_View(rpt, &view);
  sqlite3 *sql = nullptr, *lean = nullptr;
  Check(sqlite3_open(":memory:", &sql), state);
  SQLite_Fill(sql, state, true);
  Check(sqlite3_open(":memory:", &lean), state);
  SQLite_Fill(lean, state, false);
  std::vector<uint16_t> rule, rows;
  for (auto _ : state) {
    auto start = std::chrono::steady_clock::now();
    IMSRpt_Regenerate(rpt);
    gGen = std::min(gGen, Ms_Since(start));
    start = std::chrono::steady_clock::now();
    rows = SQLite_Query(sql, state);
    gSql = std::min(gSql, Ms_Since(start));
    start = std::chrono::steady_clock::now();
    std::vector<uint16_t> leanRows = SQLite_Query(lean, state);
    gSqlLean = std::min(gSqlLean, Ms_Since(start));
    if (leanRows != rows) state.SkipWithError("the two SQLite tables differ");
    gRule = std::min(gRule, Rule_Generate(rpt, &rule));
    start = std::chrono::steady_clock::now();
    int32_t hits = 0;
    for (int32_t r = 1; r <= kRecs; ++r) hits += IMSRpt_Rec_Matches(rpt, uint16_t(r));
    gSearch = std::min(gSearch, Ms_Since(start));
    benchmark::DoNotOptimize(hits);
  }
  gGenLines = rpt->SRpt_Get_NumLines();
  gSqlRows = int32_t(rows.size());
  gSame = Lines_Of(rpt) == rows && rule == rows;
  sqlite3_close(sql);
  sqlite3_close(lean);
  IMSRpt_Remove_View(rpt, &view);
  Disp_Obj(db);
}

void BM_LineHeights_And_SortAll(benchmark::State &state) {
  NumFmt_Set_Dflt_Syms();
  cIMDB *db = Build_DB();
  cIMSRpt *rpt = IMSRpt_New(db, 1);
  rpt->SRpt_Add_FldCol(1, kName, 0);
  rpt->SRpt_Add_FldCol(1, kNotes, 0);
  cIMRptView view;
  IMSRpt_Add_View(rpt, &view);
  for (auto _ : state) {
    IMSRpt_Set_Generator(rpt, true);
    IMSRpt_Set_Dirty(rpt, true);
    // the lines without their heights, then the heights alone
    rpt->SRpt_Reset_Lines();
    IMSRpt_Gen_Recs(rpt);
    auto start = std::chrono::steady_clock::now();
    IMSRpt_Gen_LineHths(rpt, &view);
    gHths = std::min(gHths, Ms_Since(start));
    gHthLines = rpt->SRpt_Get_NumLines();
    IMSRpt_Set_Generator(rpt, false);
    DBSort *s = DBSort_Setup(new DBSort, "Temp Sort", db, 1);
    s->DBSort_New_Line(0, 1, kName, 1);
    start = std::chrono::steady_clock::now();
    IMSRpt_Sort_Lines(rpt, s);
    gSortAll = std::min(gSortAll, Ms_Since(start));
    gSortLines = rpt->SRpt_Get_NumLines();
    Disp_Obj(s);
  }
  IMSRpt_Remove_View(rpt, &view);
  Disp_Obj(db);
}

BENCHMARK(BM_Generate_Beside_SQLite)->Unit(benchmark::kMillisecond)->Iterations(7);
BENCHMARK(BM_LineHeights_And_SortAll)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

int main(int argc, char **argv) {
  IMApp_Register_Makers();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  std::printf("searched, two-key sorted report of %d records from %d: %.1f ms; SQLite WHERE ... ORDER BY (%d rows): "
              "%.1f ms; one by one through the sort's rule: %.1f ms\n",
              gGenLines, kRecs, gGen, gSqlRows, gSql, gRule);
  std::printf("the three list the same records in the same order: %s\n", gSame ? "yes" : "no");
  std::printf("SQLite over rows without the long text: %.1f ms\n", gSqlLean);
  std::printf("of which the search alone, every record tested: %.1f ms\n", gSearch);
  std::printf("line heights of a long-text column over %d lines: %.1f ms\n", gHthLines, gHths);
  std::printf("Sort Ascending of all %d lines: %.1f ms\n", gSortLines, gSortAll);
  return 0;
}
