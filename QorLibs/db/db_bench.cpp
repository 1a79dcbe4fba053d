// One data file of 10 fields (4 Long Integer, 3 Number, 3 Text) and 60,000
// records: built, saved through the document package, opened again and
// every value read; and the same rows inserted into an in-memory SQLite
// database and read back in the same run. The program prints both times
// and their ratio after the benchmarks.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <chrono>
#include <cstdio>
#include <string>

#include "db.h"
#include "dbfpkg.h"
#include "fs_testutil.h"
#include "numfmt.h"

namespace {

constexpr int kRecs = 60000;
constexpr int kLongs = 4, kNums = 3, kTexts = 3;
double gVarnelSecs = 0, gSQLiteSecs = 0;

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
  }
}

void Check(int aRc, benchmark::State &aState) {
  if (aRc != SQLITE_OK && aRc != SQLITE_DONE && aRc != SQLITE_ROW) aState.SkipWithError("sqlite failed");
}

void BM_SQLite_Insert_Read(benchmark::State &state) {
  for (auto _ : state) {
    auto start = std::chrono::steady_clock::now();
    sqlite3 *db = nullptr;
    Check(sqlite3_open(":memory:", &db), state);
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
    gSQLiteSecs = Seconds_Since(start);
  }
}

BENCHMARK(BM_Varnel_Build_Save_Open_Read)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SQLite_Insert_Read)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char **argv) {
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  if (gVarnelSecs > 0 && gSQLiteSecs > 0)
    std::printf("last run: database %.1f ms, SQLite in memory %.1f ms, ratio %.2f\n", gVarnelSecs * 1000,
                gSQLiteSecs * 1000, gVarnelSecs / gSQLiteSecs);
  return 0;
}
