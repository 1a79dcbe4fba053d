// A form over a document of 60,000 records listed by a report: the form
// opened on a record (its buffer bound and the field's text read, as the
// view does before it draws), and one field typed and stored, the stored
// record then reaching the report (its line found and kept with the
// Generator off; placed anew with the Generator on). Beside it SQLite
// reading a row, and updating it and finding its place through an index.
// The drawing of the view is the window's and is not timed here.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <string>

#include "docfix_testkit.h"
#include "formctrl.h"
#include "formmgr.h"
#include "imfactory.h"
#include "imform.h"
#include "imsrptgen.h"

namespace {

constexpr int kRecs = 60000;

struct Doc {
  cIMDB *mDB = nullptr;
  cIMForm *mForm = nullptr;
  cIMSRpt *mRpt = nullptr;
  Doc() {
    mDB = DocFix_Reports_DB(kRecs);
    auto *mgr = dynamic_cast<cFormMgr *>(mDB->mFormMgr);
    mForm = dynamic_cast<cIMForm *>(mgr->FormMgr_Get_Form(mgr->FormMgr_New_Untitled()));
    auto *d = static_cast<DBTextCtrl *>(mForm->QorForm_New_Ctrl(Ctrl_DBText));
    d->Ctrl_Set_Rect(Rect{40, 30, 240, 54});
    d->FileID = 1;
    d->FldID = 1;
    mForm->QorForm_Add_Ctrl(d, 0);
    mRpt = static_cast<cIMSRpt *>(mDB->DB_Get_Rpt(mDB->DB_Get_RptID_At_Pos(1)));
  }
};

Doc *The_Doc() {
  static Doc *doc = new Doc;
  return doc;
}

void BM_Form_Open_Rec(benchmark::State &aState) {
  Doc *doc = The_Doc();
  int n = 0;
  for (auto _ : aState) {
    const uint16_t rec = static_cast<uint16_t>(30000 + n % 1000);
    doc->mForm->QorForm_Set_CurRec(rec, false);
    doc->mForm->mShownRecID = rec;
    cStr text;
    doc->mForm->QorForm_Get_FldVal_Str(1, 1, 0, &text);
    benchmark::DoNotOptimize(text.mLen);
    ++n;
  }
}

void Commit(benchmark::State &aState, bool aGenOn) {
  Doc *doc = The_Doc();
  if (aGenOn) doc->mRpt->GenFlags &= uint16_t(~GenOff);
  else doc->mRpt->GenFlags |= GenOff;
  int n = 0;
  for (auto _ : aState) {
    const uint16_t rec = static_cast<uint16_t>(30000 + n % 1000);
    doc->mForm->QorForm_Set_CurRec(rec, false);
    doc->mForm->mShownRecID = rec;
    cStr text(std::to_string(70000 + n).c_str());
    doc->mForm->QorForm_Put_FldVal_Str(1, 1, 0, &text);
    doc->mForm->QorForm_Commit_Rec();
    ++n;
  }
  if (IMSRpt_Get_RecDisLNum(doc->mRpt, 30000, 1) == NilLong) aState.SkipWithError("the record left the report");
}

void BM_Form_Commit_GenOff(benchmark::State &aState) { Commit(aState, false); }
void BM_Form_Commit_GenOn(benchmark::State &aState) { Commit(aState, true); }

void Exec(sqlite3 *aDB, const char *aSql) { sqlite3_exec(aDB, aSql, nullptr, nullptr, nullptr); }

void BM_SQLite_Read_Update_Place(benchmark::State &aState) {
  sqlite3 *db = nullptr;
  sqlite3_open(":memory:", &db);
  Exec(db, "CREATE TABLE recs(id INTEGER PRIMARY KEY, n INTEGER); CREATE INDEX by_n ON recs(n);");
  Exec(db, "BEGIN");
  sqlite3_stmt *ins = nullptr;
  sqlite3_prepare_v2(db, "INSERT INTO recs VALUES(?, ?)", -1, &ins, nullptr);
  for (int i = 1; i <= kRecs; ++i) {
    sqlite3_bind_int(ins, 1, i);
    sqlite3_bind_int(ins, 2, i);
    sqlite3_step(ins);
    sqlite3_reset(ins);
  }
  sqlite3_finalize(ins);
  Exec(db, "COMMIT");
  sqlite3_stmt *get = nullptr, *upd = nullptr, *place = nullptr;
  sqlite3_prepare_v2(db, "SELECT n FROM recs WHERE id = ?", -1, &get, nullptr);
  sqlite3_prepare_v2(db, "UPDATE recs SET n = ? WHERE id = ?", -1, &upd, nullptr);
  sqlite3_prepare_v2(db, "SELECT COUNT(*) FROM recs WHERE n < ?", -1, &place, nullptr);
  int n = 0;
  for (auto _ : aState) {
    const int rec = 30000 + n % 1000;
    sqlite3_bind_int(get, 1, rec);
    sqlite3_step(get);
    benchmark::DoNotOptimize(sqlite3_column_int(get, 0));
    sqlite3_reset(get);
    sqlite3_bind_int(upd, 1, 70000 + n);
    sqlite3_bind_int(upd, 2, rec);
    sqlite3_step(upd);
    sqlite3_reset(upd);
    sqlite3_bind_int(place, 1, 70000 + n);
    sqlite3_step(place);
    benchmark::DoNotOptimize(sqlite3_column_int(place, 0));
    sqlite3_reset(place);
    ++n;
  }
  sqlite3_finalize(get);
  sqlite3_finalize(upd);
  sqlite3_finalize(place);
  sqlite3_close(db);
}

BENCHMARK(BM_Form_Open_Rec)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Form_Commit_GenOff)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Form_Commit_GenOn)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SQLite_Read_Update_Place)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char **argv) {
  IMApp_Register_Makers();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
