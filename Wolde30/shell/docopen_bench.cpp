// The open of a document of 60,000 records with three reports, from its
// path through the open loop (Doc_Open_Path) with no window to show it in:
// the native figure beside the program's first screen under Wine
// (docopen_prog).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

#include "dbmgr.h"
#include "docfix_testkit.h"
#include "imfactory.h"
#include "os.h"

namespace {
// The makers of every class a document holds, registered before anything
// here is made, as the program registers them when it starts.
const bool gProgMakers = (IMApp_Register_Makers(), true);

constexpr int32_t kRecs = 60000;

std::u16string Write_Doc() {
  const std::string path = "/tmp/varnel-docopen-bench.vrn";
  cIMDB *db = DocFix_Reports_DB(kRecs);
  Bytes bytes = IMDoc_Of(db);
  Disp_Obj(db);
  FILE *f = std::fopen(path.c_str(), "wb");
  if (f) {
    std::fwrite(bytes.data(), 1, bytes.size(), f);
    std::fclose(f);
  }
  return std::u16string(path.begin(), path.end());
}

int16_t Answer_No(void *, int16_t, int16_t, const cStr *) { return DocAnswer_No; }

void BM_Doc_Open_Path_60000(benchmark::State &aState) {
  DBMgr_Init(new cDBMgr, 0, 0);
  const DocUIHooks hooks = {Answer_No, nullptr, nullptr};
  Doc_Install_UI(&hooks);
  const std::u16string path = Write_Doc();
  int32_t recs = 0;
  for (auto _ : aState) {
    cIMDB *db = nullptr;
    if (!Doc_Open_Path(path.c_str(), &db)) {
      aState.SkipWithError("the document did not open");
      break;
    }
    recs = db->DB_Get_File(1)->DBFile_Get_NumRecs();
    aState.PauseTiming();
    Doc_Close(db);
    aState.ResumeTiming();
  }
  aState.counters["records"] = recs;
  Doc_Install_UI(nullptr);
}
BENCHMARK(BM_Doc_Open_Path_60000)->Unit(benchmark::kMillisecond);
}  // namespace

BENCHMARK_MAIN();
