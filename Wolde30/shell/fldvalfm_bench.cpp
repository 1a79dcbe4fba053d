// Enter on a record form over a file of 60,000 records: the form's record
// opened, its title typed and one item of its list added, then stored with
// its child; beside it SQLite updating the same row, inserting the child
// row and finding the row's new place in the title order through an index.
// The report line's own update comes with the report view and is not timed
// here.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <string>

#include "db_testkit.h"
#include "fldvalfm.h"
#include "fldvalrec.h"
#include "imdb.h"
#include "imfactory.h"

namespace {

constexpr int kRecs = 60000;

std::string Title_Of(int i) { return "Item " + std::to_string((i * 7919) % kRecs); }

struct Doc {
  cIMDB *mDB = nullptr;
  cIMOneToManyFld *mItems = nullptr;
  Doc() {
    NumFmt_Set_Dflt_Syms();
    mDB = IMDB_New(nullptr, nullptr);
    cStr name("Main File"), items("Items");
    mDB->DB_Add_File(0, new cDBFile, &name, true, true);
    Add_Fld(mDB, 1, FldType_Text, "Title");
    Add_Fld(mDB, 1, FldType_Number, "Cost");
    mItems = IMDB_Add_Special_Fld(mDB, 1, IMFldType_ListOfText, &items);
    for (int i = 1; i <= kRecs; ++i) {
      uint16_t r = New_Rec(mDB, 1);
      Put_Text(mDB, 1, 1, r, Title_Of(i).c_str());
      Put_Text(mDB, 1, 2, r, std::to_string(i % 1000).c_str());
    }
  }
  ~Doc() { Disp_Obj(mDB); }
};

void BM_FldValFm_Enter(benchmark::State &aState) {
  static Doc *doc = new Doc;
  int n = 0;
  for (auto _ : aState) {
    uint16_t rec = static_cast<uint16_t>(30000 + n % 1000);
    cFldValFm *form = FldValFm_New(new cFldValFm, nullptr, doc->mDB, 1, rec);
    cStr title(("Renamed " + std::to_string(n)).c_str()), item("one more");
    FldValFm_Put_Cell_Text(form, 1, &title);
    form->FldValFm_Put_FldVal_Str(doc->mItems->mChildFileID, 1, 1, &item);
    FldValFmEntered res = FldValFm_Enter(form);
    if (!res.mEntered) aState.SkipWithError("not stored");
    Disp_Obj(form);
    ++n;
  }
}

void Exec(sqlite3 *aDB, const char *aSql) { sqlite3_exec(aDB, aSql, nullptr, nullptr, nullptr); }

void BM_SQLite_Update_And_Place(benchmark::State &aState) {
  sqlite3 *db = nullptr;
  sqlite3_open(":memory:", &db);
  Exec(db, "CREATE TABLE items(id INTEGER PRIMARY KEY, title TEXT, cost REAL);"
           "CREATE TABLE list(id INTEGER PRIMARY KEY, owner INTEGER, text TEXT);"
           "CREATE INDEX by_title ON items(title); CREATE INDEX by_owner ON list(owner);");
  Exec(db, "BEGIN");
  sqlite3_stmt *ins = nullptr;
  sqlite3_prepare_v2(db, "INSERT INTO items VALUES(?, ?, ?)", -1, &ins, nullptr);
  for (int i = 1; i <= kRecs; ++i) {
    std::string t = Title_Of(i);
    sqlite3_bind_int(ins, 1, i);
    sqlite3_bind_text(ins, 2, t.c_str(), -1, SQLITE_TRANSIENT);
    sqlite3_bind_double(ins, 3, i % 1000);
    sqlite3_step(ins);
    sqlite3_reset(ins);
  }
  sqlite3_finalize(ins);
  Exec(db, "COMMIT");
  sqlite3_stmt *upd = nullptr, *child = nullptr, *place = nullptr;
  sqlite3_prepare_v2(db, "UPDATE items SET title = ? WHERE id = ?", -1, &upd, nullptr);
  sqlite3_prepare_v2(db, "INSERT INTO list(owner, text) VALUES(?, 'one more')", -1, &child, nullptr);
  sqlite3_prepare_v2(db, "SELECT COUNT(*) FROM items WHERE title < ?", -1, &place, nullptr);
  int n = 0;
  for (auto _ : aState) {
    std::string t = "Renamed " + std::to_string(n);
    int rec = 30000 + n % 1000;
    Exec(db, "BEGIN");
    sqlite3_bind_text(upd, 1, t.c_str(), -1, SQLITE_TRANSIENT);
    sqlite3_bind_int(upd, 2, rec);
    sqlite3_step(upd);
    sqlite3_reset(upd);
    sqlite3_bind_int(child, 1, rec);
    sqlite3_step(child);
    sqlite3_reset(child);
    Exec(db, "COMMIT");
    sqlite3_bind_text(place, 1, t.c_str(), -1, SQLITE_TRANSIENT);
    sqlite3_step(place);
    benchmark::DoNotOptimize(sqlite3_column_int(place, 0));
    sqlite3_reset(place);
    ++n;
  }
  sqlite3_finalize(upd);
  sqlite3_finalize(child);
  sqlite3_finalize(place);
  sqlite3_close(db);
}

BENCHMARK(BM_FldValFm_Enter)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SQLite_Update_And_Place)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char **argv) {
  IMApp_Register_Makers();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
