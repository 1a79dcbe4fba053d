// A report over one data file of 60,000 records (a Name text, a Cost number,
// a Due date): the document saved and opened again with the report's search
// and sort, then the report generated (every record matched, each match
// placed in sorted order); and the same rows in an in-memory SQLite database
// with the same query through WHERE and ORDER BY. Then the same as the
// program's own document on disk: the database with the report holding its
// search and sort, saved through the safe save and opened again, and the
// report generated; beside it SQLite writing the rows to a database file,
// opening it again and running the query. The program prints the pairs of
// times after the benchmarks.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "db.h"
#include "dbfpkg.h"
#include "dbmgr.h"
#include "imdb.h"
#include "imdoc.h"
#include "imfactory.h"
#include "imsrpt.h"
#include "os.h"
#include "dbsearch.h"
#include "fld.h"
#include "numfmt.h"
#include "rwbf.h"
#include "vlt.h"

namespace {

constexpr int kRecs = 60000;
// this program, SQLite; then the program's document and SQLite on disk
double gDoc[4] = {0, 0, 0, 0}, gQuery[4] = {0, 0, 0, 0};
int32_t gHits[4] = {0, 0, 0, 0};
std::vector<uint16_t> gOrder[4];               // the records in report order

struct Row {
  std::u16string mName;
  double mCost;
  int32_t mDue;
};

Row Row_Of(int i) {
  std::string n = "Item " + std::to_string((i * 7919) % kRecs);
  return Row{std::u16string(n.begin(), n.end()), static_cast<double>((i * 37) % 1000), 10000 + (i * 13) % 400};
}

double Seconds_Since(std::chrono::steady_clock::time_point aStart) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - aStart).count();
}

cDB *Build_DB(cDB *aStorage = nullptr) {
  cDB *db = DB_Init_New(aStorage ? aStorage : new cDB, nullptr, nullptr);
  cStr name("Items");
  db->DB_Add_File(0, new cDBFile, &name, true, true);
  const int16_t types[] = {FldType_Text, FldType_Number, FldType_Date};
  for (int16_t t : types) db->DB_Add_Fld(1, db->DB_New_Fld(t), &name, true, true);
  cDBFile *file = db->DB_Get_File(1);
  for (int i = 0; i < kRecs; ++i) {
    Row r = Row_Of(i);
    uint16_t rec = file->DBFile_New_RecID();
    file->DBFile_Put_FldVal(1, rec, FldValRef_Make(nullptr, 0, r.mName.data(), static_cast<int32_t>(2 * r.mName.size())));
    file->DBFile_Put_FldVal(2, rec, FldValRef_Make(nullptr, 0, &r.mCost, 8));
    file->DBFile_Put_FldVal(3, rec, FldValRef_Make(nullptr, 0, &r.mDue, 4));
  }
  return db;
}

// Cost >= 500 And (Name contains "7" Or Due < 10100), sorted by Name, then
// Cost descending.
void Setup_Report(cDB *aDB, DBSearch **aSearch, DBSort **aSort) {
  *aSearch = DBSearch_Setup(new DBSearch, nullptr, aDB, 1);
  DBSearch *s = *aSearch;
  double cost = 500;
  int32_t due = 10100;
  const UniChar seven[] = {'7'};
  const uint16_t flds[3] = {2, 1, 3};   // Cost, Name, Due
  for (int i = 1; i <= 3; ++i) s->DBSearch_Set_Line(i, 1, flds[i - 1], aDB);
  s->DBSearch_Set_KeyVal(1, nullptr, 0, &cost, 8);
  s->DBSearch_Set_Comp(1, Search_Ge);
  s->DBSearch_Set_Linker(1, Search_And);
  s->DBSearch_Set_KeyVal(2, nullptr, 0, seven, 2);
  s->DBSearch_Set_WildCard(2, 3);
  s->DBSearch_Set_Linker(2, Search_Or);
  s->DBSearch_Set_Parens(2, true, false);
  s->DBSearch_Set_KeyVal(3, nullptr, 0, &due, 4);
  s->DBSearch_Set_Comp(3, Search_Lt);
  s->DBSearch_Set_Parens(3, false, true);
  *aSort = DBSort_Setup(new DBSort, "Report", aDB, 1);
  (*aSort)->DBSort_New_Line(0, 1, 1, 1);
  (*aSort)->DBSort_New_Line(0, 1, 2, 2);
}

int32_t Generate(cDB *aDB, DBSearch *aSearch, DBSort *aSort, int aSlot = 0) {
  cVLT *keys = aSort->DBSort_New_KeyTbl(NilLong);
  cVLT *placed = VLT_New(new cVLT, 2);
  cDBFile *file = aDB->DB_Get_File(1);
  for (int32_t r = 1; r <= file->mRecSrv->mLastID; ++r) {
    uint16_t rec = static_cast<uint16_t>(r);
    if (aSearch->DBSearch_Match_Rec(rec)) placed->VLT_Insert_Line(aSort->DBSort_Get_Insert_Pos(rec, placed, 0, 0, keys), &rec);
  }
  int32_t n = placed->mNumLines;
  gOrder[aSlot].clear();
  for (int32_t i = 1; i <= n; ++i) {
    uint16_t r = 0;
    placed->VLT_Get_Line(i, &r);
    gOrder[aSlot].push_back(r);
  }
  aSort->DBSort_Disp_KeyTbl(keys);
  Disp_Obj(placed);
  return n;
}

void BM_Varnel_Save_Open_Generate(benchmark::State &state) {
  NumFmt_Set_Dflt_Syms();
  for (auto _ : state) {
    state.PauseTiming();
    cDB *db = Build_DB();
    DBSearch *search = nullptr;
    DBSort *sort = nullptr;
    Setup_Report(db, &search, &sort);
    state.ResumeTiming();
    auto start = std::chrono::steady_clock::now();
    cMemRWBf *out = MemRWBf_Make(1 << 20, true);
    DBFPkg_Write_Doc(out, db);
    search->Obj_PutTo_RWBf(out);
    sort->Obj_PutTo_RWBf(out);
    Disp_Obj(search);
    Disp_Obj(sort);
    Disp_Obj(db);
    cMemRWBf *in = MemRWBf_Make_Reader(out->mData, out->mEnd);
    Disp_Obj(out);
    cObj *root = nullptr;
    DBFPkg_Read_Doc(in, &root);
    cDB *back = DBFPkg_As_DB(root);
    search = static_cast<DBSearch *>(in->RWBf_Get_Obj(new DBSearch));
    sort = static_cast<DBSort *>(in->RWBf_Get_Obj(new DBSort));
    Disp_Obj(in);
    if (!back || !search || !sort) state.SkipWithError("document not read");
    gDoc[0] = Seconds_Since(start);
    start = std::chrono::steady_clock::now();
    if (back && search && sort) {
      search->DBSearch_Set_DB(back);
      sort->DBSort_Set_DB(back);
      gHits[0] = Generate(back, search, sort);
    }
    gQuery[0] = Seconds_Since(start);
    state.counters["save_open_ms"] = gDoc[0] * 1000;
    state.counters["generate_ms"] = gQuery[0] * 1000;
    Disp_Obj(search);
    Disp_Obj(sort);
    if (back) Disp_Obj(back);
    else Disp_Obj(root);
  }
}

void Check(int aRc, benchmark::State &aState) {
  if (aRc != SQLITE_OK && aRc != SQLITE_DONE && aRc != SQLITE_ROW) aState.SkipWithError("sqlite failed");
}

// The table of kRecs rows in one transaction, as the benchmarks' peer stores them.
void SQLite_Fill(sqlite3 *db, benchmark::State &state) {
  Check(sqlite3_exec(db, "CREATE TABLE items(name TEXT, cost REAL, due INTEGER); BEGIN", nullptr, nullptr, nullptr), state);
  sqlite3_stmt *ins = nullptr;
  Check(sqlite3_prepare_v2(db, "INSERT INTO items VALUES(?,?,?)", -1, &ins, nullptr), state);
  for (int i = 0; i < kRecs; ++i) {
    Row r = Row_Of(i);
    sqlite3_bind_text16(ins, 1, r.mName.data(), static_cast<int>(2 * r.mName.size()), SQLITE_TRANSIENT);
    sqlite3_bind_double(ins, 2, r.mCost);
    sqlite3_bind_int(ins, 3, r.mDue);
    Check(sqlite3_step(ins), state);
    sqlite3_reset(ins);
  }
  sqlite3_finalize(ins);
  Check(sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr), state);
}

// The report's search and sort as one query: the row IDs in sorted order.
void SQLite_Query(sqlite3 *db, benchmark::State &state, std::vector<uint16_t> *aOrder) {
  sqlite3_stmt *sel = nullptr;
  Check(sqlite3_prepare_v2(db,
                           "SELECT rowid FROM items WHERE cost >= 500 AND (name LIKE '%7%' OR due < 10100) "
                           "ORDER BY name, cost DESC",
                           -1, &sel, nullptr),
        state);
  aOrder->clear();
  while (sqlite3_step(sel) == SQLITE_ROW) aOrder->push_back(static_cast<uint16_t>(sqlite3_column_int(sel, 0)));
  sqlite3_finalize(sel);
}

void BM_SQLite_Insert_Query(benchmark::State &state) {
  for (auto _ : state) {
    auto start = std::chrono::steady_clock::now();
    sqlite3 *db = nullptr;
    Check(sqlite3_open(":memory:", &db), state);
    SQLite_Fill(db, state);
    gDoc[1] = Seconds_Since(start);
    start = std::chrono::steady_clock::now();
    SQLite_Query(db, state, &gOrder[1]);
    gQuery[1] = Seconds_Since(start);
    gHits[1] = static_cast<int32_t>(gOrder[1].size());
    sqlite3_close(db);
  }
}

std::u16string Temp_Path(const char *aName) {
  UniChar tmp[512];
  Os_Temp_Dir(tmp, 512);
  std::u16string path(tmp);
  for (const char *p = aName; *p; ++p) path += static_cast<char16_t>(*p);
  return path;
}

std::string Narrow(const std::u16string &aText) { return std::string(aText.begin(), aText.end()); }

void BM_Varnel_Doc_File_Save_Open_Generate(benchmark::State &state) {
  NumFmt_Set_Dflt_Syms();
  DBMgr_Init(new cDBMgr, 0, 0);
  std::u16string path = Temp_Path("varnel-bench.vrn");
  for (auto _ : state) {
    state.PauseTiming();
    cIMDB *db = static_cast<cIMDB *>(Build_DB(new cIMDB));
    DBSearch *search = nullptr;
    DBSort *sort = nullptr;
    Setup_Report(db, &search, &sort);
    cIMSRpt *rpt = IMSRpt_New(db, 1);
    IMSRpt_Set_DBSrch(rpt, search);
    IMSRpt_Set_DBSort(rpt, sort);
    DocFileRef *ref = DocFileRef_New(true);
    db->mPkg = ref;
    ref->mRoot = db;
    DBMgr_Add_DB(db, 0);
    state.ResumeTiming();
    auto start = std::chrono::steady_clock::now();
    bool saved = Doc_SaveAs(db, path.c_str());
    DBMgr_Remove_DB(db->mDBID);
    cIMDB *back = nullptr;
    bool opened = saved && Doc_Open_Path(path.c_str(), &back);
    gDoc[2] = Seconds_Since(start);
    cIMSRpt *r = back ? dynamic_cast<cIMSRpt *>(back->DB_Get_Rpt(back->DB_Get_RptID_At_Pos(1))) : nullptr;
    if (!opened || !r || !r->DBSrch || !r->mDBSort) state.SkipWithError("document not saved or opened");
    start = std::chrono::steady_clock::now();
    if (r && r->DBSrch && r->mDBSort) gHits[2] = Generate(back, r->DBSrch, r->mDBSort, 2);
    gQuery[2] = Seconds_Since(start);
    state.counters["save_open_ms"] = gDoc[2] * 1000;
    state.counters["generate_ms"] = gQuery[2] * 1000;
    if (back) DBMgr_Remove_DB(back->mDBID);
  }
  Os_File_Delete(path.c_str());
  DBMgr_Dispose();
}

void BM_SQLite_File_Insert_Open_Query(benchmark::State &state) {
  std::string path = Narrow(Temp_Path("varnel-bench.sqlite"));
  for (auto _ : state) {
    std::remove(path.c_str());
    auto start = std::chrono::steady_clock::now();
    sqlite3 *db = nullptr;
    Check(sqlite3_open(path.c_str(), &db), state);
    SQLite_Fill(db, state);
    sqlite3_close(db);
    db = nullptr;
    Check(sqlite3_open(path.c_str(), &db), state);
    Check(sqlite3_exec(db, "SELECT count(*) FROM items", nullptr, nullptr, nullptr), state);   // pages read in
    gDoc[3] = Seconds_Since(start);
    start = std::chrono::steady_clock::now();
    SQLite_Query(db, state, &gOrder[3]);
    gQuery[3] = Seconds_Since(start);
    gHits[3] = static_cast<int32_t>(gOrder[3].size());
    sqlite3_close(db);
  }
  std::remove(path.c_str());
}

BENCHMARK(BM_Varnel_Save_Open_Generate)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Varnel_Doc_File_Save_Open_Generate)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SQLite_File_Insert_Open_Query)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SQLite_Insert_Query)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char **argv) {
  IMApp_Register_Makers();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  std::printf("save and open the document: %.1f ms; SQLite insert into memory: %.1f ms\n", gDoc[0] * 1000,
              gDoc[1] * 1000);
  std::printf("searched and sorted report of %d records: %.1f ms; SQLite WHERE ... ORDER BY (%d rows): %.1f ms\n",
              gHits[0], gQuery[0] * 1000, gHits[1], gQuery[1] * 1000);
  std::printf("the two reports list the same records in the same order: %s\n", gOrder[0] == gOrder[1] ? "yes" : "no");
  std::printf("the program's document saved to disk and opened again: %.1f ms; SQLite written to a file and opened: %.1f ms\n",
              gDoc[2] * 1000, gDoc[3] * 1000);
  std::printf("its searched and sorted report of %d records: %.1f ms; SQLite WHERE ... ORDER BY on the file (%d rows): %.1f ms\n",
              gHits[2], gQuery[2] * 1000, gHits[3], gQuery[3] * 1000);
  std::printf("the on-disk reports list the same records in the same order: %s\n", gOrder[2] == gOrder[3] ? "yes" : "no");
  return 0;
}
