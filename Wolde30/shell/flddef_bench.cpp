// Field changes over a main file of 60,000 records, as Define Fields and
// Field Setup make them: a Number field turned into Text in place (every
// value converted); a Text field turned into a List of Text (the field
// rebuilt over a new subfile); a submittal log's unit changed with a row
// for every record (every duration recomputed through the work calendar);
// a contact's included subfields changed with a row for every record
// (every full address rebuilt). Beside the first, SQLite turning the same
// numbers into text in one statement, UPDATE t SET c = CAST(c AS TEXT),
// in the same run. The program prints the times after the benchmarks.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <chrono>
#include <cstdio>
#include <string>

#include "db.h"
#include "flddef.h"
#include "fldsetup.h"
#include "imdb.h"
#include "imfactory.h"
#include "imfld.h"
#include "lrbf.h"
#include "numfmt.h"
#include "onetomanyfld.h"
#include "vlt.h"
#include "wrkcal.h"

namespace {

constexpr int kRecs = 60000;
double gTimes[5] = {0, 0, 0, 0, 0};
const char *const kNames[5] = {"Number -> Text in place", "SQLite UPDATE ... CAST(c AS TEXT)",
                               "Text -> List of Text", "submittal log unit change",
                               "contact include table"};

double Seconds_Since(std::chrono::steady_clock::time_point aStart) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - aStart).count();
}

double Value_Of(int i) { return (i * 37 % 100000) / 4.0; }

// A document whose main file holds one field of the type, aRecs records,
// each number or text put straight into the column.
cIMDB *Build_DB(int16_t aFldType, bool aValues) {
  NumFmt_Set_Dflt_Syms();
  cIMDB *db = IMDB_New(nullptr, nullptr);
  cStr name("Main File");
  db->DB_Add_File(0, new cDBFile, &name, true, true);
  cStr f("F");
  if (IMFld_Is_Special_Type(aFldType)) IMDB_Add_Special_Fld(db, 1, aFldType, &f);
  else db->DB_Add_Fld(1, db->DB_New_Fld(aFldType), &f, true, true);
  cDBFile *file = db->DB_Get_File(1);
  cFld *fld = file->DBFile_Get_Fld(1);
  for (int i = 0; i < kRecs; ++i) {
    uint16_t rec = file->DBFile_New_RecID();
    if (!aValues) continue;
    if (aFldType == FldType_Number) {
      double v = Value_Of(i);
      file->DBFile_Put_FldVal(1, rec, FldValRef_Make(nullptr, 0, &v, 8));
    } else {
      cStr text("Item ");
      text.Str_Append_Long(i);
      FldValRef ref = {};
      if (fld->Fld_Str_To_Val(&text, nullptr, &ref)) file->DBFile_Put_FldVal(1, rec, ref);
    }
  }
  return db;
}

bool Enter_Type(cIMDB *aDB, int16_t aFldType) {
  cFldDef def;
  def.FldTbl_Setup(aDB, 1, FldDefRight_All);
  return def.FldDef_Select(1) && def.FldDef_Choose_Cell(FldType_To_Cell(aFldType)) && def.FldDef_Enter_Changes(false);
}

void BM_Number_To_Text(benchmark::State &state) {
  for (auto _ : state) {
    state.PauseTiming();
    cIMDB *db = Build_DB(FldType_Number, true);
    state.ResumeTiming();
    auto start = std::chrono::steady_clock::now();
    bool ok = Enter_Type(db, FldType_Text);
    gTimes[0] = Seconds_Since(start);
    cStr s;
    db->DB_Get_FldVal_Str(1, 1, 1, kRecs, nullptr, &s);
    bool failed = !ok || db->DB_Get_Fld(1, 1)->mFldType != FldType_Text || s.Str_Is_Empty();
    state.PauseTiming();
    Disp_Obj(db);
    state.ResumeTiming();
    if (failed) {
      state.SkipWithError("not converted");
      break;
    }
  }
}

void Check(int aRc, benchmark::State &aState) {
  if (aRc != SQLITE_OK && aRc != SQLITE_DONE && aRc != SQLITE_ROW) aState.SkipWithError("sqlite failed");
}

void BM_SQLite_Cast_To_Text(benchmark::State &state) {
  for (auto _ : state) {
    state.PauseTiming();
    sqlite3 *db = nullptr;
    Check(sqlite3_open(":memory:", &db), state);
    Check(sqlite3_exec(db, "CREATE TABLE t(c); BEGIN", nullptr, nullptr, nullptr), state);
    sqlite3_stmt *ins = nullptr;
    Check(sqlite3_prepare_v2(db, "INSERT INTO t VALUES(?)", -1, &ins, nullptr), state);
    for (int i = 0; i < kRecs; ++i) {
      sqlite3_bind_double(ins, 1, Value_Of(i));
      Check(sqlite3_step(ins), state);
      sqlite3_reset(ins);
    }
    sqlite3_finalize(ins);
    Check(sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr), state);
    state.ResumeTiming();
    auto start = std::chrono::steady_clock::now();
    Check(sqlite3_exec(db, "UPDATE t SET c = CAST(c AS TEXT)", nullptr, nullptr, nullptr), state);
    gTimes[1] = Seconds_Since(start);
    state.PauseTiming();
    sqlite3_close(db);
    state.ResumeTiming();
  }
}

void BM_Text_To_ListOfText(benchmark::State &state) {
  for (auto _ : state) {
    state.PauseTiming();
    cIMDB *db = Build_DB(FldType_Text, true);
    state.ResumeTiming();
    auto start = std::chrono::steady_clock::now();
    bool ok = Enter_Type(db, IMFldType_ListOfText);
    gTimes[2] = Seconds_Since(start);
    bool failed = !ok || db->DB_Get_Fld(1, db->DB_Get_File(1)->DBFile_Get_FldID_At_Pos(1))->mFldType != IMFldType_ListOfText;
    state.PauseTiming();
    Disp_Obj(db);
    state.ResumeTiming();
    if (failed) {
      state.SkipWithError("not rebuilt");
      break;
    }
  }
}

// One row for each record of the main file: a subfile record with its
// values and MainLink put straight into the columns, listed by its owner.
void Add_Rows(cIMDB *aDB, uint16_t aMainLink, void (*aPut)(cDBFile *aSub, cFld *aFld, uint16_t aRow, int i)) {
  auto *owner = static_cast<cOneToManyFld *>(aDB->DB_Get_Fld(1, 1));
  cDBFile *sub = aDB->DB_Get_File(owner->mChildFileID);
  cVLT *list = VLT_New(new cVLT, 2);
  list->VLT_Set_NumLines(1);
  for (int i = 0; i < kRecs; ++i) {
    uint16_t rec = static_cast<uint16_t>(i + 1);
    uint16_t row = sub->DBFile_New_RecID();
    aPut(sub, nullptr, row, i);
    sub->DBFile_Put_FldVal(aMainLink, row, FldValRef_Make(nullptr, 0, &rec, 2));
    list->VLT_Set_Line(1, &row);
    owner->OneToManyFld_Save_Lines(rec, list, false);
  }
  Disp_Obj(list);
}

void Put_Str(cDBFile *aSub, uint16_t aFldID, uint16_t aRow, const cStr *aText) {
  FldValRef ref = {};
  cFld *fld = aSub->DBFile_Get_Fld(aFldID);
  if (fld && fld->Fld_Str_To_Val(aText, nullptr, &ref)) aSub->DBFile_Put_FldVal(aFldID, aRow, ref);
}

void BM_SubLog_Unit_Change(benchmark::State &state) {
  for (auto _ : state) {
    state.PauseTiming();
    cIMDB *db = Build_DB(IMFldType_SubLog, false);
    Add_Rows(db, SubLog_MainLink, [](cDBFile *aSub, cFld *, uint16_t aRow, int i) {
      int32_t from = 20500 + i % 50, to = from + 10 + i % 20;
      aSub->DBFile_Put_FldVal(SubLog_Submitted, aRow, FldValRef_Make(nullptr, 0, &from, 4));
      aSub->DBFile_Put_FldVal(SubLog_Returned, aRow, FldValRef_Make(nullptr, 0, &to, 4));
      double days = to - from;   // as the form computed it in calendar days
      aSub->DBFile_Put_FldVal(SubLog_Duration, aRow, FldValRef_Make(nullptr, 0, &days, 8));
    });
    auto *log = static_cast<cSubLogFld *>(db->DB_Get_Fld(1, 1));
    log->mUnits = 5;   // calendar days; the change to work days walks the calendar
    cFldSetup setup;
    setup.FldStup_Init(db, log);
    setup.mKind.mUnits = 4;
    state.ResumeTiming();
    auto start = std::chrono::steady_clock::now();
    bool ok = setup.FldStup_Apply();
    gTimes[3] = Seconds_Since(start);
    double d = db->DB_Get_FldVal_Double(log->mChildFileID, log->mChildFileID, SubLog_Duration, kRecs);
    bool failed = !ok || Fld_Double_Is_Nil(d) || d <= 0;
    state.PauseTiming();
    Disp_Obj(db);
    state.ResumeTiming();
    if (failed) {
      state.SkipWithError("not recomputed");
      break;
    }
  }
}

void BM_Contact_Include_Table(benchmark::State &state) {
  for (auto _ : state) {
    state.PauseTiming();
    cIMDB *db = Build_DB(IMFldType_Contact, false);
    Add_Rows(db, Contact_MainLink, [](cDBFile *aSub, cFld *, uint16_t aRow, int i) {
      cStr title("Dr."), first("Ann"), last("Lee ");
      last.Str_Append_Long(i);
      Put_Str(aSub, Contact_Title, aRow, &title);
      Put_Str(aSub, Contact_First, aRow, &first);
      Put_Str(aSub, Contact_Last, aRow, &last);
    });
    auto *contact = static_cast<cOneToManyFld *>(db->DB_Get_Fld(1, 1));
    cFldSetup setup;
    setup.FldStup_Init(db, db->DB_Get_Fld(contact->mChildFileID, Contact_FullAddr));
    setup.mKind.Addr_Toggle(1);   // Title out
    state.ResumeTiming();
    auto start = std::chrono::steady_clock::now();
    bool ok = setup.FldStup_Apply();
    gTimes[4] = Seconds_Since(start);
    cStr s;
    db->DB_Get_FldVal_Str(contact->mChildFileID, contact->mChildFileID, Contact_FullAddr, kRecs, nullptr, &s);
    bool failed = !ok || s.Str_Find_Char('D') == 0;
    state.PauseTiming();
    Disp_Obj(db);
    state.ResumeTiming();
    if (failed) {
      state.SkipWithError("not applied");
      break;
    }
  }
}

BENCHMARK(BM_Number_To_Text)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_SQLite_Cast_To_Text)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_Text_To_ListOfText)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_SubLog_Unit_Change)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_Contact_Include_Table)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

int main(int argc, char **argv) {
  IMApp_Register_Makers();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  for (int i = 0; i < 5; ++i) std::printf("%s over %d records: %.1f ms\n", kNames[i], kRecs, gTimes[i] * 1000);
  return 0;
}
