// Text import and export over 60,000 records of 10 text fields (about
// 6 MB of tab-separated text): the import without monitoring into an empty
// report, the same with the monitor (each record stored through its record
// buffer and shown by the report as it comes, the monitor answering "next
// line" at once, so that the difference is the monitor's cost), the token
// scanner alone over the same text, and the export of the
// imported report. Beside them, in the same run, SQLite doing the same work
// as its shell's .import and .mode tabs do: the lines split at tabs and
// inserted through one prepared statement in one transaction, and every
// row read back and joined with tabs.
//
// HTML: the report's page as File > Export > HTML writes it (the text built
// with tabs and made rows piece by piece by the table writer with the
// default table preferences, the page's bytes written as they come, the
// file through the safe save, flushed to the disk) beside SQLite doing what its
// shell's .mode html does (every row of SELECT * as <TR>, each value in
// <TD>..</TD> with &, <, >, " and ' escaped, put out into a file).
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#if defined(_WIN32)
#include <io.h>
#else
#include <unistd.h>
#endif

#include "db.h"
#include "dbfpkg.h"
#include "dbfile.h"
#include "imdb.h"
#include "imfactory.h"
#include "imimpexp.h"
#include "imimpexpin.h"
#include "imimpexpout.h"
#include "imsrpt.h"
#include "imsrptgen.h"
#include "htmltbl.h"
#include "impexpputout.h"
#include "imsrptgen_int.h"
#include "numfmt.h"
#include "os.h"
#include "rwbf.h"
#include "txtscan.h"

namespace {

constexpr int kFlds = 10, kRuns = 7;
int gRecs = 60000;   // fewer for a run under a profiler
// The fastest iteration of each: on a shared machine the others measure the load.
double gTimes[6] = {1e9, 1e9, 1e9, 1e9, 1e9, 1e9};
const char *const kNames[6] = {"import (no monitor)", "SQLite split + INSERT in one transaction",
                               "token scanner alone", "text export", "SQLite SELECT joined with tabs",
                               "import with the monitor"};

// Page faults of the timed runs of our text export and SQLite's, in all.
long gExportFaults[2] = {0, 0};
int gExportRuns[2] = {0, 0};

long Minor_Faults() { return static_cast<long>(Os_Page_Faults()); }

// A file's written bytes flushed through to the disk; 0 when done.
int Flush_To_Disk(FILE *aFile) {
#if defined(_WIN32)
  return _commit(_fileno(aFile));
#else
  return fsync(fileno(aFile));
#endif
}

// A scratch file of this run in the system's folder for them.
std::string Scratch_Path(const char *aWho, const char *aExt) {
  UniChar dir[512];
  if (Os_Temp_Dir(dir, 512) != 0) dir[0] = 0;
  std::string path;
  for (const UniChar *c = dir; *c; ++c) path += static_cast<char>(*c);
  const auto stamp = std::chrono::steady_clock::now().time_since_epoch().count();
  return path + "impexp_bench_" + aWho + "_" + std::to_string(stamp % 1000000007) + aExt;
}

double Seconds_Since(std::chrono::steady_clock::time_point aStart) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - aStart).count();
}

const std::string &Tsv() {
  static std::string text;
  if (text.empty()) {
    for (int r = 0; r < gRecs; ++r) {
      for (int f = 0; f < kFlds; ++f) {
        char cell[16];
        std::snprintf(cell, sizeof cell, "v%d-%05d", f, (r * 7919 + f) % 100000);
        text += cell;
        text += f + 1 < kFlds ? '\t' : '\r';
      }
      text += '\n';
    }
  }
  return text;
}

class cQuietView : public cIMRptView {};

struct Doc {
  cIMDB *mDB;
  cIMSRpt *mRpt;
  cImpExpPrefs *mPrefs = ImpExpPrefs_New();
  cQuietView mView;
  Doc() {
    NumFmt_Set_Dflt_Syms();
    mDB = IMDB_New(nullptr, nullptr);
    cStr items("Items");
    mDB->DB_Add_File(0, new cDBFile, &items, true, true);
    for (int f = 0; f < kFlds; ++f) {
      cStr n(("F" + std::to_string(f)).c_str());
      mDB->DB_Add_Fld(1, mDB->DB_New_Fld(FldType_Text), &n, true, true);
    }
    mRpt = IMSRpt_New(mDB, 1);
    for (int f = 1; f <= kFlds; ++f) mRpt->SRpt_Add_FldCol(1, uint16_t(f), 0);
    IMSRpt_Add_View(mRpt, &mView);
    mPrefs->MonitorRecs = 0;
  }
  ~Doc() {
    IMSRpt_Remove_View(mRpt, &mView);
    Disp_Obj(mPrefs);
    Disp_Obj(mDB);
  }
  bool Import(const ImpExpMonitor *aMonitor = nullptr) {
    cImpExpRun run(mPrefs, mRpt, &mView);
    run.ImpExp_Set_Bytes(reinterpret_cast<const uint8_t *>(Tsv().data()), int32_t(Tsv().size()));
    return run.ImpExp_Import(aMonitor) && run.ImpExp_Records() == gRecs;
  }
};

void BM_Import(benchmark::State &state) {
  for (auto _ : state) {
    state.PauseTiming();
    Doc *d = new Doc;
    state.ResumeTiming();
    auto start = std::chrono::steady_clock::now();
    bool ok = d->Import();
    gTimes[0] = std::min(gTimes[0], Seconds_Since(start));
    state.PauseTiming();
    delete d;
    state.ResumeTiming();
    if (!ok) state.SkipWithError("import failed");
  }
}

int16_t Next_Line(void *) { return 1; }

void BM_Import_Monitored(benchmark::State &state) {
  ImpExpMonitor monitor;
  monitor.mAsk = Next_Line;
  for (auto _ : state) {
    state.PauseTiming();
    Doc *d = new Doc;
    d->mPrefs->MonitorRecs = 1;
    state.ResumeTiming();
    auto start = std::chrono::steady_clock::now();
    bool ok = d->Import(&monitor);
    gTimes[5] = std::min(gTimes[5], Seconds_Since(start));
    state.PauseTiming();
    delete d;
    state.ResumeTiming();
    if (!ok) state.SkipWithError("monitored import failed");
  }
}

void Check(int aRc, benchmark::State &aState) {
  if (aRc != SQLITE_OK && aRc != SQLITE_DONE && aRc != SQLITE_ROW) aState.SkipWithError("sqlite failed");
}

sqlite3 *Open_Table(benchmark::State &state) {
  sqlite3 *db = nullptr;
  Check(sqlite3_open(":memory:", &db), state);
  Check(sqlite3_exec(db, "CREATE TABLE t(a,b,c,d,e,f,g,h,i,j)", nullptr, nullptr, nullptr), state);
  return db;
}

void SQLite_Import(sqlite3 *db, benchmark::State &state) {
  Check(sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr), state);
  sqlite3_stmt *ins = nullptr;
  Check(sqlite3_prepare_v2(db, "INSERT INTO t VALUES(?,?,?,?,?,?,?,?,?,?)", -1, &ins, nullptr), state);
  const std::string &t = Tsv();
  size_t at = 0;
  while (at < t.size()) {
    for (int f = 1; f <= kFlds; ++f) {
      size_t end = t.find_first_of(f < kFlds ? "\t" : "\r\n", at);
      sqlite3_bind_text(ins, f, t.data() + at, int(end - at), SQLITE_STATIC);
      at = end + 1;
    }
    if (at < t.size() && t[at] == '\n') ++at;
    Check(sqlite3_step(ins), state);
    sqlite3_reset(ins);
  }
  sqlite3_finalize(ins);
  Check(sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr), state);
}

void BM_SQLite_Import(benchmark::State &state) {
  for (auto _ : state) {
    state.PauseTiming();
    sqlite3 *db = Open_Table(state);
    state.ResumeTiming();
    auto start = std::chrono::steady_clock::now();
    SQLite_Import(db, state);
    gTimes[1] = std::min(gTimes[1], Seconds_Since(start));
    state.PauseTiming();
    sqlite3_close(db);
    state.ResumeTiming();
  }
}

void BM_Tokens(benchmark::State &state) {
  cStr text;
  text.Str_Set_Text_BOM(nullptr, 0, const_cast<char *>(Tsv().data()), int32_t(Tsv().size()), true);
  for (auto _ : state) {
    auto start = std::chrono::steady_clock::now();
    int32_t pos = 0, fields = 0;
    cStr tok;
    while (Str_Next_Token(&text, &pos, 1, false, false, true, true, &tok) != Tok_None) ++fields;
    gTimes[2] = std::min(gTimes[2], Seconds_Since(start));
    if (fields != gRecs * kFlds) state.SkipWithError("wrong field count");
  }
}

void BM_Export(benchmark::State &state) {
  Doc d;
  if (!d.Import()) state.SkipWithError("import failed");
  for (auto _ : state) {
    const long faults = Minor_Faults();
    auto start = std::chrono::steady_clock::now();
    cStr out;
    bool ok = ImpExp_Build_Export(d.mPrefs, d.mRpt, &out);
    gTimes[3] = std::min(gTimes[3], Seconds_Since(start));
    gExportFaults[0] += Minor_Faults() - faults;
    ++gExportRuns[0];
    if (!ok || out.mLen < int32_t(Tsv().size())) state.SkipWithError("export short");
  }
}

void BM_SQLite_Export(benchmark::State &state) {
  sqlite3 *db = Open_Table(state);
  SQLite_Import(db, state);
  for (auto _ : state) {
    const long faults = Minor_Faults();
    auto start = std::chrono::steady_clock::now();
    std::string out;
    sqlite3_stmt *sel = nullptr;
    Check(sqlite3_prepare_v2(db, "SELECT * FROM t", -1, &sel, nullptr), state);
    while (sqlite3_step(sel) == SQLITE_ROW) {
      for (int f = 0; f < kFlds; ++f) {
        if (f) out += '\t';
        out += reinterpret_cast<const char *>(sqlite3_column_text(sel, f));
      }
      out += "\r\n";
    }
    sqlite3_finalize(sel);
    gTimes[4] = std::min(gTimes[4], Seconds_Since(start));
    benchmark::DoNotOptimize(out.data());
    out = std::string();
    gExportFaults[1] += Minor_Faults() - faults;
    ++gExportRuns[1];
  }
  sqlite3_close(db);
}

// ---- text export into a file beside SELECT written to one ----

// The file as the export command writes it (an ANSI file through the safe
// save, which flushes it to the disk): written while the text is built, or
// (Arg 0) the whole text built, made bytes and then written, for a
// comparison. SQLite's rows joined with tabs are written as they come,
// flushed to the disk (Arg 1) or not.
std::string Text_Path(const char *aWho) { return Scratch_Path(aWho, ".txt"); }

void BM_Text_Export_File(benchmark::State &state) {
  const bool pieces = state.range(0) != 0;
  Doc d;
  if (!d.Import()) state.SkipWithError("import failed");
  const std::string name = Text_Path("ours");
  const std::u16string wide(name.begin(), name.end());
  const UniChar *path = reinterpret_cast<const UniChar *>(wide.c_str());
  for (auto _ : state) {
    int32_t written = 0, lost = 0;
    ErrCd err = 0;
    if (pieces) {
      err = ImpExp_Write_Text_Of(path, *d.mPrefs, d.mRpt, false, &written, &lost);
    } else {
      cStr text;
      std::vector<uint8_t> bytes;
      err = ImpExp_Build_Export(d.mPrefs, d.mRpt, &text) ? 0 : -1;
      ImpExp_Out_Bytes(text, false, &bytes, &lost);
      if (!err) err = ImpExp_Write_File(path, bytes);
      written = int32_t(bytes.size());
    }
    if (err || size_t(written) < Tsv().size()) state.SkipWithError("text export short");
  }
  std::remove(name.c_str());
}

void BM_SQLite_Text_File(benchmark::State &state) {
  const bool flush = state.range(0) != 0;
  sqlite3 *db = Open_Table(state);
  SQLite_Import(db, state);
  const std::string path = Text_Path("sqlite");
  for (auto _ : state) {
    FILE *out = std::fopen(path.c_str(), "wb");
    sqlite3_stmt *sel = nullptr;
    Check(sqlite3_prepare_v2(db, "SELECT * FROM t", -1, &sel, nullptr), state);
    while (out && sqlite3_step(sel) == SQLITE_ROW) {
      for (int f = 0; f < kFlds; ++f) {
        if (f) std::fputc('\t', out);
        std::fputs(reinterpret_cast<const char *>(sqlite3_column_text(sel, f)), out);
      }
      std::fputs("\r\n", out);
    }
    sqlite3_finalize(sel);
    if (out && flush && (std::fflush(out) != 0 || Flush_To_Disk(out) != 0)) state.SkipWithError("cannot flush");
    if (!out || std::fclose(out) != 0) state.SkipWithError("cannot write the text file");
  }
  sqlite3_close(db);
  std::remove(path.c_str());
}

BENCHMARK(BM_Text_Export_File)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(kRuns);
BENCHMARK(BM_SQLite_Text_File)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(kRuns);

// ---- HTML export beside .mode html ----

// Our safe save flushes the file to the disk before it replaces the old
// one; SQLite's shell does not, so it is timed both ways.
double gHtmlTimes[3] = {1e9, 1e9, 1e9};
const char *const kHtmlNames[3] = {"HTML export into a file", "SQLite .mode html into a file",
                                   "SQLite .mode html into a file flushed to the disk"};

std::string Html_Path(const char *aWho) { return Scratch_Path(aWho, ".html"); }

// The page of the report as the export command builds and writes it (an
// ANSI file: the page's bytes, written while it is built); the bytes
// written, 0 when a step failed.
size_t Html_Export(Doc *aDoc, const std::string &aPath) {
  cImpExpPrefs *tabs = aDoc->mPrefs;   // the command's copy of them, with tabs
  tabs->ExpSeparator = 1;
  cTablPrefs table;
  TablPrefs_Set_Dflts(&table);
  const std::u16string path(aPath.begin(), aPath.end());
  int32_t written = 0;
  const ErrCd err =
      ImpExp_Write_Html_Of(reinterpret_cast<const UniChar *>(path.c_str()), *tabs, aDoc->mRpt, table, false, &written);
  return err == 0 ? size_t(written) : 0;
}

void BM_Html_Export(benchmark::State &state) {
  Doc d;
  if (!d.Import()) state.SkipWithError("import failed");
  const std::string path = Html_Path("ours");
  for (auto _ : state) {
    auto start = std::chrono::steady_clock::now();
    size_t written = Html_Export(&d, path);
    gHtmlTimes[0] = std::min(gHtmlTimes[0], Seconds_Since(start));
    if (written < Tsv().size()) state.SkipWithError("HTML export short");
  }
  std::remove(path.c_str());
}

void Put_Html_Escaped(FILE *aOut, const char *aText) {
  for (const char *p = aText; *p; ++p) {
    switch (*p) {
      case '<': std::fputs("&lt;", aOut); break;
      case '&': std::fputs("&amp;", aOut); break;
      case '>': std::fputs("&gt;", aOut); break;
      case '"': std::fputs("&quot;", aOut); break;
      case '\'': std::fputs("&#39;", aOut); break;
      default: std::fputc(*p, aOut); break;
    }
  }
}

void BM_SQLite_Html(benchmark::State &state) {
  const bool flush = state.range(0) != 0;
  sqlite3 *db = Open_Table(state);
  SQLite_Import(db, state);
  const std::string path = Html_Path("sqlite");
  for (auto _ : state) {
    auto start = std::chrono::steady_clock::now();
    FILE *out = std::fopen(path.c_str(), "wb");
    sqlite3_stmt *sel = nullptr;
    Check(sqlite3_prepare_v2(db, "SELECT * FROM t", -1, &sel, nullptr), state);
    while (out && sqlite3_step(sel) == SQLITE_ROW) {
      std::fputs("<TR>", out);
      for (int f = 0; f < kFlds; ++f) {
        std::fputs("<TD>", out);
        Put_Html_Escaped(out, reinterpret_cast<const char *>(sqlite3_column_text(sel, f)));
        std::fputs("</TD>\n", out);
      }
      std::fputs("</TR>\n", out);
    }
    sqlite3_finalize(sel);
    if (out && flush && (std::fflush(out) != 0 || Flush_To_Disk(out) != 0)) state.SkipWithError("cannot flush");
    if (!out || std::fclose(out) != 0) state.SkipWithError("cannot write the HTML file");
    double &best = gHtmlTimes[flush ? 2 : 1];
    best = std::min(best, Seconds_Since(start));
  }
  sqlite3_close(db);
  std::remove(path.c_str());
}

BENCHMARK(BM_Html_Export)->Unit(benchmark::kMillisecond)->Iterations(kRuns);
BENCHMARK(BM_SQLite_Html)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(kRuns);

// ---- end of the HTML export block ----

BENCHMARK(BM_Import)->Unit(benchmark::kMillisecond)->Iterations(kRuns);
BENCHMARK(BM_Import_Monitored)->Unit(benchmark::kMillisecond)->Iterations(kRuns);
BENCHMARK(BM_SQLite_Import)->Unit(benchmark::kMillisecond)->Iterations(kRuns);
BENCHMARK(BM_Tokens)->Unit(benchmark::kMillisecond)->Iterations(kRuns);
BENCHMARK(BM_Export)->Unit(benchmark::kMillisecond)->Iterations(kRuns);
BENCHMARK(BM_SQLite_Export)->Unit(benchmark::kMillisecond)->Iterations(kRuns);

// The imported document as saved and its text export, written into a
// folder so that two builds can be compared byte for byte.
int Dump(const char *aDir) {
  Doc d;
  if (!d.Import()) return 1;
  cMemRWBf *buf = MemRWBf_Make(1 << 20, true);
  ErrCd err = DBFPkg_Write_Doc(buf, d.mDB);
  cStr out;
  bool ok = !err && ImpExp_Build_Export(d.mPrefs, d.mRpt, &out);
  std::string base(aDir);
  FILE *doc = std::fopen((base + "/doc.bin").c_str(), "wb");
  FILE *txt = std::fopen((base + "/export.txt").c_str(), "wb");
  if (doc) std::fwrite(buf->mData, 1, size_t(buf->mEnd), doc);
  if (txt) std::fwrite(out.Str_Text_Ptr(), 1, size_t(out.mBytes), txt);
  ok = ok && doc && txt;
  if (doc) std::fclose(doc);
  if (txt) std::fclose(txt);
  Disp_Obj(buf);
  return ok ? 0 : 1;
}

}  // namespace

int main(int argc, char **argv) {
  IMApp_Register_Makers();
  if (argc >= 3 && std::string(argv[1]) == "--dump") {
    if (argc > 3) gRecs = std::atoi(argv[3]);
    return Dump(argv[2]);
  }
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  for (int i = 0; i < 6; ++i)
    if (gTimes[i] < 1e9) std::printf("%s, %d records x %d fields: %.1f ms\n", kNames[i], gRecs, kFlds, gTimes[i] * 1000);
  for (int i = 0; i < 2; ++i)
    if (gExportRuns[i])
      std::printf("%s: %ld page faults a run\n", kNames[3 + i], gExportFaults[i] / gExportRuns[i]);
  if (gTimes[0] < 1e9 && gTimes[5] < 1e9)
    std::printf("the monitor's cost per line: %.2f us\n", (gTimes[5] - gTimes[0]) * 1e6 / gRecs);
  for (int i = 0; i < 3; ++i)
    if (gHtmlTimes[i] < 1e9)
      std::printf("%s, %d records x %d fields: %.1f ms\n", kHtmlNames[i], gRecs, kFlds, gHtmlTimes[i] * 1000);
  return 0;
}
