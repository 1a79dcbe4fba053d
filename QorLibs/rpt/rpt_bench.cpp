// A report over 60,000 records of one file (a text, a number and a date
// field): its display lines generated (every record put on its line, the
// heights recounted), the same with the column summaries of the number and
// date columns regenerated, the lines' cell texts taken as tab-separated
// text, and that text written as an HTML table. Beside it, the table writer
// alone over text shaped as File > Export > HTML gives it for 60,000 records
// of ten text fields of 8 characters, with nothing to escape: the page's
// bytes handed piece by piece to a drain, as the export writes them.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "colsum.h"
#include "db.h"
#include "fld.h"
#include "htmltbl.h"
#include "numfmt.h"
#include "srpt.h"
#include "vlt.h"

namespace {

constexpr int kRecs = 60000;

struct Fixture {
  cDB *db = nullptr;
  cSRpt *rpt = nullptr;
  uint16_t recs[kRecs] = {};
  cStr table;

  Fixture() {
    VLT_Register_Makers();
    Fld_Register_Makers();
    DB_Register_Makers();
    SRpt_Register_Makers();
    NumFmt_Set_Dflt_Syms();
    db = DB_Init_New(new cDB, nullptr, nullptr);
    cStr file("Tasks");
    db->DB_Add_File(0, new cDBFile, &file, true, true);
    uint16_t ids[3];
    const char *names[3] = {"Task", "Cost", "Due"};
    int16_t types[3] = {FldType_Text, FldType_Number, FldType_Date};
    for (int i = 0; i < 3; ++i) {
      cStr name(names[i]);
      ids[i] = db->DB_Add_Fld(1, db->DB_New_Fld(types[i]), &name, true, true)->mFldID;
    }
    for (int r = 0; r < kRecs; ++r) {
      recs[r] = db->DB_Get_File(1)->DBFile_New_RecID();
      char text[64];
      snprintf(text, sizeof text, "Task %d <pour & cure>", r);
      Put(ids[0], recs[r], text);
      snprintf(text, sizeof text, "%d.%02d", r % 5000, r % 100);
      Put(ids[1], recs[r], text);
      snprintf(text, sizeof text, "%d/%d/2024", r % 12 + 1, r % 28 + 1);
      Put(ids[2], recs[r], text);
    }
    cStr name("Schedule");
    rpt = SRpt_Finish_New(new cSRpt, &name, db, 1);
    for (uint16_t id : ids) rpt->SRpt_Add_FldCol(1, id, MaxLong);
    for (int s = 1; s <= 6; ++s) {
      rpt->ColSum->ColSum_Set_Shown(rpt->SRpt_Get_ColID(2), static_cast<int16_t>(s), true);
      if (s != Stat_Total && s != Stat_StdDev) rpt->ColSum->ColSum_Set_Shown(rpt->SRpt_Get_ColID(3), static_cast<int16_t>(s), true);
    }
  }
  void Put(uint16_t aFld, uint16_t aRec, const char *aText) {
    cFld *fld = db->DB_Get_Fld(1, aFld);
    cStr text(aText);
    FldValRef ref;
    if (fld->Fld_Str_To_Val(&text, nullptr, &ref)) db->DB_Put_FldVal(1, aFld, aRec, ref);
  }
  void Lines() {
    rpt->SRpt_Reset_Lines();
    for (int i = 0; i < kRecs; ++i) rpt->SRpt_Set_RecID(recs[i], i + 1, false, false);
    rpt->SRpt_Recount_TotHth(false);
  }
};

Fixture &Fix() {
  static Fixture f;
  return f;
}

void BM_DisplayLines(benchmark::State &state) {
  Fixture &f = Fix();
  for (auto _ : state) {
    f.Lines();
    benchmark::DoNotOptimize(f.rpt->TotHthLines);
  }
  state.counters["lines"] = f.rpt->SRpt_Get_NumLines();
}
BENCHMARK(BM_DisplayLines)->Unit(benchmark::kMillisecond);

void BM_DisplayLinesAndSummaries(benchmark::State &state) {
  Fixture &f = Fix();
  for (auto _ : state) {
    f.Lines();
    f.rpt->SRpt_Regenerate_Sums(false);
    benchmark::DoNotOptimize(f.rpt->ColSum->ColSum_Get_Value(f.rpt->SRpt_Get_ColID(2), Stat_StdDev));
  }
}
BENCHMARK(BM_DisplayLinesAndSummaries)->Unit(benchmark::kMillisecond);

void BM_LinesText(benchmark::State &state) {
  Fixture &f = Fix();
  f.Lines();
  for (auto _ : state) f.rpt->SRpt_Get_Lines_Text(&f.table, true);
  state.counters["chars"] = f.table.mLen;
}
BENCHMARK(BM_LinesText)->Unit(benchmark::kMillisecond);

void BM_WriteHtml(benchmark::State &state) {
  Fixture &f = Fix();
  f.Lines();
  f.rpt->SRpt_Get_Lines_Text(&f.table, true);
  cTablPrefs prefs;
  TablPrefs_Set_Dflts(&prefs);
  prefs.FirstLineIsHdr = 1;
  cStr out;
  for (auto _ : state) {
    cHtmlTblWriter w;
    HtmlTblWriter_Write(&w, &f.table, &out, &prefs);
  }
  state.counters["chars"] = out.mLen;
}
BENCHMARK(BM_WriteHtml)->Unit(benchmark::kMillisecond);

const cStr &Ten_Field_Text() {
  static cStr text;
  if (text.mLen == 0) {
    std::u16string t;
    for (int r = 0; r < kRecs; ++r) {
      for (int f = 0; f < 10; ++f) {
        char cell[16];
        snprintf(cell, sizeof cell, "v%d-%05d", f, (r * 7919 + f) % 100000);
        t.append(cell, cell + strlen(cell));
        t += f < 9 ? u"\t" : u"\r\n";
      }
    }
    text.Str_Set_WChars(reinterpret_cast<const UniChar *>(t.data()), int32_t(t.size()));
  }
  return text;
}

void BM_WriteHtmlTenFields(benchmark::State &state) {
  const cStr &text = Ten_Field_Text();
  cTablPrefs prefs;
  TablPrefs_Set_Dflts(&prefs);
  int64_t bytes = 0;
  auto drain = [](void *aCtx, const char *, int32_t aLen) -> ErrCd {
    *static_cast<int64_t *>(aCtx) += aLen;
    return 0;
  };
  for (auto _ : state) {
    cHtmlTblWriter w;
    bytes = 0;
    if (HtmlTblWriter_Build(&w, &text, &prefs, drain, &bytes) != 0) state.SkipWithError("page not built");
  }
  state.counters["chars"] = text.mLen;
  state.counters["bytes"] = double(bytes);
}
BENCHMARK(BM_WriteHtmlTenFields)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
