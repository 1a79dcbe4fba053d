// One data file of 10 fields (4 Long Integer, 3 Number, 3 Text) and 60,000
// records: built, saved through the document package (the safe save, on
// disk), opened again and every value read; and the same rows inserted into
// an SQLite database, in memory and in a file on the same disk (one
// transaction, SQLite's default journal and synchronous settings), and
// read back, in the same run. Each pass also gives the pages the system
// faulted in for it (faults).
//
// Recalculation: 60,000 records with a Cost, a Qty and a chain of three
// calculated fields (A = [Cost] * [Qty], B = [A] * 1.2, C = [B] + [Cost]).
// 1% of the records (every hundredth) get a new Cost through a record set,
// which recomputes the chain, and are saved; then the whole chain is
// recomputed column by column. SQLite does the same to the same rows
// through stored generated columns. The program prints every pair of
// times and their ratio after the benchmarks.
//
// Memory: "db_bench --memory DIR" saves the 60,000 records as a document
// and as an SQLite file in DIR, then runs itself once for each to open it
// and read every value, and prints the peak resident memory each open
// added beside the file's size (and SQLite's own peak of allocated bytes).
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>


#include "calcfld.h"
#include "db.h"
#include "dbcalcmgr.h"
#include "dbfpkg.h"
#include "fs_testutil.h"
#include "lrbf.h"
#include "numfmt.h"
#include "os.h"

namespace {

constexpr int kRecs = 60000;
constexpr int kLongs = 4, kNums = 3, kTexts = 3;
double gVarnelSecs = 0, gSQLiteSecs = 0, gSQLiteFileSecs = 0;
double gEditSecs[2] = {0, 0}, gColumnSecs[2] = {0, 0};   // this database, SQLite
constexpr int kEditStep = 100;   // every hundredth record: 1%

struct Row {
  int32_t mLong[kLongs];
  double mNum[kNums];
  std::u16string mText[kTexts];
};

Row Row_Of(int i) {
  Row r;
  for (int k = 0; k < kLongs; ++k) r.mLong[k] = i * (k + 1) - 7;
  for (int k = 0; k < kNums; ++k) r.mNum[k] = i * 0.25 + k;
  for (int k = 0; k < kTexts; ++k) r.mText[k] = fstest::U(("Item " + std::to_string(i * 31 + k)).c_str());
  return r;
}

// Pages the system had to fault in: what made these figures swing with the
// load and with the runs before them.
int64_t Minor_Faults() { return Os_Page_Faults(); }

double Seconds_Since(std::chrono::steady_clock::time_point aStart) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - aStart).count();
}

cDB *Build_DB() {
  cDB *db = DB_Init_New(new cDB, nullptr, nullptr);
  cStr name("Items");
  db->DB_Add_File(0, new cDBFile, &name, true, true);
  int16_t types[] = {FldType_Long, FldType_Long, FldType_Long, FldType_Long, FldType_Number,
                     FldType_Number, FldType_Number, FldType_Text, FldType_Text, FldType_Text};
  for (int16_t t : types) db->DB_Add_Fld(1, db->DB_New_Fld(t), &name, true, true);
  cDBFile *file = db->DB_Get_File(1);
  for (int i = 0; i < kRecs; ++i) {
    Row r = Row_Of(i);
    uint16_t rec = file->DBFile_New_RecID();
    uint16_t f = 1;
    for (int k = 0; k < kLongs; ++k) file->DBFile_Put_FldVal(f++, rec, FldValRef_Make(nullptr, 0, &r.mLong[k], 4));
    for (int k = 0; k < kNums; ++k) file->DBFile_Put_FldVal(f++, rec, FldValRef_Make(nullptr, 0, &r.mNum[k], 8));
    for (int k = 0; k < kTexts; ++k)
      file->DBFile_Put_FldVal(f++, rec, FldValRef_Make(nullptr, 0, r.mText[k].data(), static_cast<int32_t>(2 * r.mText[k].size())));
  }
  return db;
}

int64_t Read_All(cDB *aDB) {
  int64_t sum = 0;
  cDBFile *file = aDB->DB_Get_File(1);
  for (int32_t rec = 1; rec <= file->mRecSrv->mLastID; ++rec)
    for (uint16_t f = 1; f <= 10; ++f) {
      FldValRef ref = file->DBFile_Get_FldValRef(f, static_cast<uint16_t>(rec), false);
      int32_t l = 0;
      double d = 0;
      if (f <= kLongs && FldValRef_Read(ref, &l, 4)) sum += l;
      else if (f <= kLongs + kNums && FldValRef_Read(ref, &d, 8)) sum += static_cast<int64_t>(d);
      else sum += ref.mLen;
    }
  return sum;
}

void BM_Varnel_Build_Save_Open_Read(benchmark::State &state) {
  NumFmt_Set_Dflt_Syms();
  fstest::Scratch dir("dbbench");
  std::u16string path = dir.Path("items.vrn");
  for (auto _ : state) {
    int64_t faults = Minor_Faults();
    auto start = std::chrono::steady_clock::now();
    cDB *db = Build_DB();
    double built = Seconds_Since(start);
    DBFPkg *pkg = DBFPkg_New(new DBFPkg);
    pkg->FilePkg_Set_Path(path.c_str());
    pkg->FilePkg_Set_Saved(true, true);
    db->mPkg = pkg;
    pkg->mRoot = db;
    if (DB_Save(db) != 0) state.SkipWithError("save failed");
    Disp_Obj(db);
    double saved = Seconds_Since(start);
    DBFPkg *open = DBFPkg_New(new DBFPkg);
    open->FilePkg_Set_Path(path.c_str());
    if (open->FilePkg_Open(DBFPkg_Kind) != 0) state.SkipWithError("open failed");
    cDB *back = DBFPkg_As_DB(open->mRoot);
    if (back) back->mPkg = open;
    double opened = Seconds_Since(start);
    benchmark::DoNotOptimize(back ? Read_All(back) : 0);
    if (back) Disp_Obj(back);
    else Disp_Obj(open);
    gVarnelSecs = Seconds_Since(start);
    state.counters["build_ms"] = built * 1000;
    state.counters["save_ms"] = (saved - built) * 1000;
    state.counters["open_ms"] = (opened - saved) * 1000;
    state.counters["read_ms"] = (gVarnelSecs - opened) * 1000;
    state.counters["faults"] = static_cast<double>(Minor_Faults() - faults);
  }
}

void Check(int aRc, benchmark::State &aState) {
  if (aRc != SQLITE_OK && aRc != SQLITE_DONE && aRc != SQLITE_ROW) aState.SkipWithError("sqlite failed");
}

// aPath: ":memory:" or a file, made anew.
double SQLite_Insert_Read(const char *aPath, benchmark::State &state) {
  if (std::string(aPath) != ":memory:") std::remove(aPath);
  auto start = std::chrono::steady_clock::now();
  sqlite3 *db = nullptr;
  Check(sqlite3_open(aPath, &db), state);
  Check(sqlite3_exec(db, "CREATE TABLE items(l1 INTEGER, l2 INTEGER, l3 INTEGER, l4 INTEGER, n1 REAL, n2 REAL, "
                         "n3 REAL, t1 TEXT, t2 TEXT, t3 TEXT); BEGIN",
                     nullptr, nullptr, nullptr),
        state);
  sqlite3_stmt *ins = nullptr;
  Check(sqlite3_prepare_v2(db, "INSERT INTO items VALUES(?,?,?,?,?,?,?,?,?,?)", -1, &ins, nullptr), state);
  for (int i = 0; i < kRecs; ++i) {
    Row r = Row_Of(i);
    int c = 1;
    for (int k = 0; k < kLongs; ++k) sqlite3_bind_int(ins, c++, r.mLong[k]);
    for (int k = 0; k < kNums; ++k) sqlite3_bind_double(ins, c++, r.mNum[k]);
    for (int k = 0; k < kTexts; ++k) sqlite3_bind_text16(ins, c++, r.mText[k].data(), static_cast<int>(2 * r.mText[k].size()), SQLITE_TRANSIENT);
    Check(sqlite3_step(ins), state);
    sqlite3_reset(ins);
  }
  sqlite3_finalize(ins);
  Check(sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr), state);
  sqlite3_stmt *sel = nullptr;
  Check(sqlite3_prepare_v2(db, "SELECT * FROM items", -1, &sel, nullptr), state);
  int64_t sum = 0;
  while (sqlite3_step(sel) == SQLITE_ROW) {
    for (int c = 0; c < kLongs; ++c) sum += sqlite3_column_int(sel, c);
    for (int c = kLongs; c < kLongs + kNums; ++c) sum += static_cast<int64_t>(sqlite3_column_double(sel, c));
    for (int c = kLongs + kNums; c < 10; ++c) {
      sqlite3_column_text16(sel, c);
      sum += sqlite3_column_bytes16(sel, c);
    }
  }
  benchmark::DoNotOptimize(sum);
  sqlite3_finalize(sel);
  sqlite3_close(db);
  return Seconds_Since(start);
}

void BM_SQLite_Insert_Read(benchmark::State &state) {
  for (auto _ : state) gSQLiteSecs = SQLite_Insert_Read(":memory:", state);
}

void BM_SQLite_File_Insert_Read(benchmark::State &state) {
  fstest::Scratch dir("dbbench");
  std::string path;
  for (char16_t ch : dir.Path("items.sqlite")) path += char(ch);
  for (auto _ : state) {
    int64_t faults = Minor_Faults();
    gSQLiteFileSecs = SQLite_Insert_Read(path.c_str(), state);
    state.counters["faults"] = static_cast<double>(Minor_Faults() - faults);
  }
  std::remove(path.c_str());
  std::remove((path + "-journal").c_str());
}

// ---- recalculation of a chain ----------------------------------------------------

double New_Cost(int aRec) { return aRec * 0.5 + 3; }

cDB *Build_Chain_DB() {
  cDB *db = DB_Init_New(new cDB, nullptr, nullptr);
  cStr items("Items"), cost("Cost"), qty("Qty");
  db->DB_Add_File(0, new cDBFile, &items, true, true);
  db->DB_Add_Fld(1, db->DB_New_Fld(FldType_Number), &cost, true, true);
  db->DB_Add_Fld(1, db->DB_New_Fld(FldType_Long), &qty, true, true);
  cDBFile *file = db->DB_Get_File(1);
  for (int i = 0; i < kRecs; ++i) {
    uint16_t rec = file->DBFile_New_RecID();
    double c = i * 0.25;
    int32_t q = i % 17 + 1;
    file->DBFile_Put_FldVal(1, rec, FldValRef_Make(nullptr, 0, &c, 8));
    file->DBFile_Put_FldVal(2, rec, FldValRef_Make(nullptr, 0, &q, 4));
  }
  const char *chain[][2] = {{"A", "[Cost] * [Qty]"}, {"B", "[A] * 1.2"}, {"C", "[B] + [Cost]"}};
  for (auto &c : chain) {
    cStr name(c[0]), text(c[1]);
    cCalculationFld *f = CalcFld_Of(db->DB_Add_Fld(1, db->DB_New_Fld(FldType_Calculation), &name, true, true));
    if (!f || f->CalcFld_Check_Formula(&text) != 0) return db;
    db->DB_Fld_Deleted(1, f->mFldID, FldType_Calculation, true, false, 0);
  }
  return db;
}

double Chain_Sum(cDB *aDB) {
  double sum = 0;
  for (int r = 1; r <= kRecs; r += kEditStep) sum += aDB->DB_Get_FldVal_Double(1, 1, 5, static_cast<uint16_t>(r));
  return sum;
}

void BM_Varnel_Edit_Recalc_Chain(benchmark::State &state) {
  NumFmt_Set_Dflt_Syms();
  for (auto _ : state) {
    state.PauseTiming();
    cDB *db = Build_Chain_DB();
    cLRBf *set = LRBf_Setup(new cLRBf, db, 1);
    state.ResumeTiming();
    auto start = std::chrono::steady_clock::now();
    for (int r = 1; r <= kRecs; r += kEditStep) {
      set->LRBf_Set_BaseRec(static_cast<uint16_t>(r));
      set->LRBf_Put_Double(1, 1, New_Cost(r));
      if (!set->LRBf_Save_If_Changed()) state.SkipWithError("save failed");
    }
    gEditSecs[0] = Seconds_Since(start);
    start = std::chrono::steady_clock::now();
    DB_Get_CalcMgr(db)->DBCalcMgr_Recalc_All(1, 1, false);
    gColumnSecs[0] = Seconds_Since(start);
    benchmark::DoNotOptimize(Chain_Sum(db));
    state.PauseTiming();
    Disp_Obj(set);
    Disp_Obj(db);
    state.ResumeTiming();
  }
}

void BM_SQLite_Edit_Recalc_Chain(benchmark::State &state) {
  for (auto _ : state) {
    state.PauseTiming();
    sqlite3 *db = nullptr;
    Check(sqlite3_open(":memory:", &db), state);
    Check(sqlite3_exec(db, "CREATE TABLE items(cost REAL, qty INTEGER, a REAL AS (cost * qty) STORED, "
                           "b REAL AS (a * 1.2) STORED, c REAL AS (b + cost) STORED); BEGIN",
                       nullptr, nullptr, nullptr),
          state);
    sqlite3_stmt *ins = nullptr;
    Check(sqlite3_prepare_v2(db, "INSERT INTO items(cost, qty) VALUES(?, ?)", -1, &ins, nullptr), state);
    for (int i = 0; i < kRecs; ++i) {
      sqlite3_bind_double(ins, 1, i * 0.25);
      sqlite3_bind_int(ins, 2, i % 17 + 1);
      Check(sqlite3_step(ins), state);
      sqlite3_reset(ins);
    }
    sqlite3_finalize(ins);
    Check(sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr), state);
    state.ResumeTiming();
    auto start = std::chrono::steady_clock::now();
    sqlite3_stmt *upd = nullptr;
    Check(sqlite3_prepare_v2(db, "UPDATE items SET cost = ? WHERE rowid = ?", -1, &upd, nullptr), state);
    for (int r = 1; r <= kRecs; r += kEditStep) {
      Check(sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr), state);
      sqlite3_bind_double(upd, 1, New_Cost(r));
      sqlite3_bind_int(upd, 2, r);
      Check(sqlite3_step(upd), state);
      sqlite3_reset(upd);
      Check(sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr), state);
    }
    sqlite3_finalize(upd);
    gEditSecs[1] = Seconds_Since(start);
    start = std::chrono::steady_clock::now();
    Check(sqlite3_exec(db, "UPDATE items SET cost = cost", nullptr, nullptr, nullptr), state);
    gColumnSecs[1] = Seconds_Since(start);
    state.PauseTiming();
    sqlite3_close(db);
    state.ResumeTiming();
  }
}

BENCHMARK(BM_Varnel_Build_Save_Open_Read)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SQLite_Insert_Read)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SQLite_File_Insert_Read)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Varnel_Edit_Recalc_Chain)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SQLite_Edit_Recalc_Chain)->Unit(benchmark::kMillisecond);

// ---- peak memory of an open ------------------------------------------------------------

int64_t Peak_KB() { return Os_Peak_Memory_KB(); }

int64_t File_KB(const std::string &aPath) {
  FILE *f = std::fopen(aPath.c_str(), "rb");
  if (!f) return 0;
  std::fseek(f, 0, SEEK_END);
  const long size = std::ftell(f);
  std::fclose(f);
  return size > 0 ? int64_t{size} / 1024 : 0;
}

bool Save_Doc(const std::string &aPath) {
  cDB *db = Build_DB();
  DBFPkg *pkg = DBFPkg_New(new DBFPkg);
  const std::u16string path(aPath.begin(), aPath.end());
  pkg->FilePkg_Set_Path(path.c_str());
  pkg->FilePkg_Set_Saved(true, true);
  db->mPkg = pkg;
  pkg->mRoot = db;
  const bool ok = DB_Save(db) == 0;
  Disp_Obj(db);
  return ok;
}

// Opens the document and reads every value; the peak memory the open and
// the reads added to the process, in KB; -1 when it failed.
int64_t Open_Doc_KB(const std::string &aPath) {
  const int64_t before = Peak_KB();
  DBFPkg *open = DBFPkg_New(new DBFPkg);
  const std::u16string path(aPath.begin(), aPath.end());
  open->FilePkg_Set_Path(path.c_str());
  cDB *back = open->FilePkg_Open(DBFPkg_Kind) == 0 ? DBFPkg_As_DB(open->mRoot) : nullptr;
  if (!back) {
    Disp_Obj(open);
    return -1;
  }
  back->mPkg = open;
  benchmark::DoNotOptimize(Read_All(back));
  const int64_t grown = Peak_KB() - before;
  Disp_Obj(back);
  return grown;
}

// SQLite opening the file and reading every row (its page cache as it is
// by default), or with aAll holding every row in memory: a cache as large
// as the file.
int64_t Open_SQLite_KB(const std::string &aPath, bool aAll, int64_t *aHighwater) {
  const int64_t before = Peak_KB();
  sqlite3 *db = nullptr;
  if (sqlite3_open_v2(aPath.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) return -1;
  if (aAll) sqlite3_exec(db, "PRAGMA cache_size = -1000000", nullptr, nullptr, nullptr);
  sqlite3_stmt *sel = nullptr;
  int64_t sum = 0;
  if (sqlite3_prepare_v2(db, "SELECT * FROM items", -1, &sel, nullptr) == SQLITE_OK)
    while (sqlite3_step(sel) == SQLITE_ROW)
      for (int c = 0; c < 10; ++c) sum += c < kLongs + kNums ? sqlite3_column_int(sel, c) : sqlite3_column_bytes16(sel, c);
  sqlite3_finalize(sel);
  benchmark::DoNotOptimize(sum);
  const int64_t grown = Peak_KB() - before;
  *aHighwater = sqlite3_memory_highwater(0) / 1024;
  sqlite3_close(db);
  return grown;
}

// Each open in a process of its own, so that its peak is its own.
int Memory(const char *aSelf, const std::string &aDir) {
  const std::string doc = aDir + "/items.vrn", lite = aDir + "/items.sqlite";
  if (!Save_Doc(doc)) return 1;
  std::remove(lite.c_str());
  auto quoted = [](const std::string &aText) { return "\"" + aText + "\""; };   // both shells take it
  const std::string self = quoted(aSelf);
  const std::string runs[] = {self + " --open-doc " + quoted(doc), self + " --write-sqlite " + quoted(lite),
                              self + " --open-sqlite " + quoted(lite), self + " --hold-sqlite " + quoted(lite)};
  for (const std::string &r : runs) {
#if defined(_WIN32)
    const std::string line = quoted(r);   // the command interpreter takes off the outer quotes
#else
    const std::string &line = r;
#endif
    if (std::system(line.c_str()) != 0) return 1;
  }
  return 0;
}

int Memory_Step(const std::string &aStep, const std::string &aPath) {
  if (aStep == "--open-doc") {
    const int64_t kb = Open_Doc_KB(aPath);
    std::printf("document of %d records: file %lld KB, peak memory of its open and reads %lld KB (%.2f x the file)\n",
                kRecs, (long long)File_KB(aPath), (long long)kb, double(kb) / double(File_KB(aPath)));
    return kb < 0;
  }
  if (aStep == "--write-sqlite") {
    sqlite3 *db = nullptr;
    bool ok = sqlite3_open(aPath.c_str(), &db) == SQLITE_OK &&
              sqlite3_exec(db, "CREATE TABLE items(l1 INTEGER, l2 INTEGER, l3 INTEGER, l4 INTEGER, n1 REAL, n2 REAL, "
                               "n3 REAL, t1 TEXT, t2 TEXT, t3 TEXT); BEGIN", nullptr, nullptr, nullptr) == SQLITE_OK;
    sqlite3_stmt *ins = nullptr;
    ok = ok && sqlite3_prepare_v2(db, "INSERT INTO items VALUES(?,?,?,?,?,?,?,?,?,?)", -1, &ins, nullptr) == SQLITE_OK;
    for (int i = 0; ok && i < kRecs; ++i) {
      Row r = Row_Of(i);
      int c = 1;
      for (int k = 0; k < kLongs; ++k) sqlite3_bind_int(ins, c++, r.mLong[k]);
      for (int k = 0; k < kNums; ++k) sqlite3_bind_double(ins, c++, r.mNum[k]);
      for (int k = 0; k < kTexts; ++k) sqlite3_bind_text16(ins, c++, r.mText[k].data(), int(2 * r.mText[k].size()), SQLITE_TRANSIENT);
      ok = sqlite3_step(ins) == SQLITE_DONE;
      sqlite3_reset(ins);
    }
    sqlite3_finalize(ins);
    ok = ok && sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK;
    sqlite3_close(db);
    return ok ? 0 : 1;
  }
  const bool all = aStep == "--hold-sqlite";
  int64_t high = 0;
  const int64_t kb = Open_SQLite_KB(aPath, all, &high);
  std::printf("SQLite file of the same rows, %s: file %lld KB, peak memory of its open and reads %lld KB (%.2f x the file); "
              "SQLite's own peak allocation %lld KB\n",
              all ? "every page held (cache as large as the file)" : "default page cache", (long long)File_KB(aPath),
              (long long)kb, double(kb) / double(File_KB(aPath)), (long long)high);
  return kb < 0;
}

}  // namespace

int main(int argc, char **argv) {
  VLT_Register_Makers();   // the document is read back through the makers by tag
  Fld_Register_Makers();
  DB_Register_Makers();
  NumFmt_Set_Dflt_Syms();
  if (argc == 3 && std::strcmp(argv[1], "--memory") == 0) return Memory(argv[0], argv[2]);
  for (const char *step : {"--open-doc", "--write-sqlite", "--open-sqlite", "--hold-sqlite"})
    if (argc == 3 && std::strcmp(argv[1], step) == 0) return Memory_Step(argv[1], argv[2]);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  if (gVarnelSecs > 0 && gSQLiteSecs > 0)
    std::printf("last run: database %.1f ms, SQLite in memory %.1f ms, ratio %.2f\n", gVarnelSecs * 1000,
                gSQLiteSecs * 1000, gVarnelSecs / gSQLiteSecs);
  if (gVarnelSecs > 0 && gSQLiteFileSecs > 0)
    std::printf("last run: database %.1f ms, SQLite in a file %.1f ms, ratio %.2f\n", gVarnelSecs * 1000,
                gSQLiteFileSecs * 1000, gVarnelSecs / gSQLiteFileSecs);
  const char *what[2] = {"edit 1% and recalculate the chain", "recalculate the whole chain"};
  const double *secs[2] = {gEditSecs, gColumnSecs};
  for (int k = 0; k < 2; ++k)
    if (secs[k][0] > 0 && secs[k][1] > 0)
      std::printf("%s: database %.2f ms, SQLite in memory %.2f ms, ratio %.2f\n", what[k], secs[k][0] * 1000,
                  secs[k][1] * 1000, secs[k][0] / secs[k][1]);
  return 0;
}
