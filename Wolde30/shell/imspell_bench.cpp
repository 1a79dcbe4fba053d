// Tools > Spelling's work over a report of 60,000 records × 3 text columns
// of correctly spelt English: the checker made with the program's lexicons
// (the build's "Ssceam.tlx" and "Ssceam2.clx"), then every cell of every
// line taken as the report walk takes it (the field's check, its text, the
// check of the text, the comparison with what came back). Beside it, in the
// same run, `hunspell -l -d en_US` over the same texts, one cell a line,
// run as a separate program, under the caller's locale and under LC_ALL=C
// (its fastest: no conversion of the text); its start-up over an empty
// file is timed too, and ours is compared with the faster of the two.
//
// The words are the lexicon's plain lower-case words of 2 to 14 letters
// that hunspell's en_US accepts (asked once, before anything is timed), so
// both sides are given the same correctly spelt text: each must find
// nothing, and the program says so. Times are the best of the runs.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "appdata.h"
#include "db.h"
#include "dbfile.h"
#include "fs_testutil.h"
#include "imdb.h"
#include "imfactory.h"
#include "imspell.h"
#include "imsrpt.h"
#include "imsrptgen.h"
#include "numfmt.h"
#include "spellchk.h"

namespace {

constexpr int kRecs = 60000, kCols = 3;
const char kDict[] = "en_US";

double gOurs = 1e9, gOpen = 1e9, gHun[2] = {1e9, 1e9}, gHunStart[2] = {1e9, 1e9};
int64_t gCells = 0, gReported = 0, gHunLines[2] = {-1, -1}, gWords = 0;
const char *const kLocales[2] = {"", "LC_ALL=C "};
size_t gPool = 0;
std::string gHunVersion;

double Ms_Since(std::chrono::steady_clock::time_point aStart) {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - aStart).count();
}

std::string Read_All(const std::string &aPath) {
  std::ifstream f(aPath, std::ios::binary);
  std::stringstream s;
  s << f.rdbuf();
  return s.str();
}

// Runs a shell command and answers its output lines; -1 lines when it
// could not be run.
std::vector<std::string> Run_Lines(const std::string &aCmd, bool *aOk) {
  std::vector<std::string> lines;
  FILE *p = popen(aCmd.c_str(), "r");
  *aOk = p != nullptr;
  if (!p) return lines;
  char buf[4096];
  std::string cur;
  while (size_t n = std::fread(buf, 1, sizeof buf, p)) {
    for (size_t i = 0; i < n; ++i) {
      if (buf[i] == '\n') {
        lines.push_back(cur);
        cur.clear();
      } else {
        cur += buf[i];
      }
    }
  }
  if (!cur.empty()) lines.push_back(cur);
  *aOk = pclose(p) == 0;
  return lines;
}

struct Bench {
  fstest::Scratch mProfile{"spellbench"};
  std::string mTmp;
  std::vector<std::string> mTexts;   // cell by cell, record-major
  cIMDB *mDB = nullptr;
  cIMSRpt *mRpt = nullptr;
  cIMRptView mView;
  bool mReady = false;

  Bench() {
    char dir[] = "/tmp/spellbench-XXXXXX";
    mTmp = mkdtemp(dir) ? dir : "/tmp";
    fstest::Set_Profile(mProfile);
    AppData_Init_Dirs();
    mReady = Install_Lexicons() && Make_Texts() && Make_Report();
  }
  ~Bench() {
    if (mRpt) IMSRpt_Remove_View(mRpt, &mView);
    Disp_Obj(mDB);
    AppData_Free_Dirs();
    std::remove((mTmp + "/words.txt").c_str());
    std::remove((mTmp + "/texts.txt").c_str());
    std::remove((mTmp + "/empty.txt").c_str());
    rmdir(mTmp.c_str());
  }

  // The build's lexicons become the user's, where the checker looks first.
  bool Install_Lexicons() {
    for (auto [type, name] : {std::pair<int16_t, const char *>{Spell_Lex_Main_Type, "Ssceam.tlx"},
                              {Spell_Lex_Change_Type, "Ssceam2.clx"}}) {
      std::string bytes = Read_All(std::string(VARNEL_SPELL_LEX_DIR) + "/" + name);
      if (bytes.empty()) return false;
      if (WRITE_AppData(nullptr, AppDir_User, type, 0, nullptr, 0, bytes.data(), int32_t(bytes.size())) != 0)
        return false;
    }
    return true;
  }

  // The pool of words both sides know, then the cells: 6 to 10 words, the
  // first capitalised, no word twice in a row, a full stop at the end.
  bool Make_Texts() {
    std::istringstream lex(Read_All(std::string(VARNEL_SPELL_LEX_DIR) + "/Ssceam.tlx"));
    std::string line;
    std::vector<std::string> cand;
    while (std::getline(lex, line)) {
      if (line.size() < 2 || line.size() > 14) continue;
      if (std::all_of(line.begin(), line.end(), [](char c) { return c >= 'a' && c <= 'z'; })) cand.push_back(line);
    }
    std::ofstream(mTmp + "/words.txt") << [&] {
      std::string all;
      for (auto &w : cand) all += w + "\n";
      return all;
    }();
    bool ok = false;
    std::vector<std::string> bad = Run_Lines("hunspell -l -d " + std::string(kDict) + " " + mTmp + "/words.txt", &ok);
    if (!ok) return false;
    std::set<std::string> refused(bad.begin(), bad.end());
    std::vector<std::string> pool;
    for (auto &w : cand)
      if (!refused.count(w)) pool.push_back(w);
    gPool = pool.size();
    if (pool.size() < 1000) return false;
    uint32_t seed = 12345;
    auto next = [&seed] { return seed = seed * 1103515245u + 12345u, seed >> 8; };
    std::string file;
    for (int i = 0; i < kRecs * kCols; ++i) {
      std::string text;
      size_t prev = pool.size();
      for (uint32_t k = 0, n = 6 + next() % 5; k < n; ++k) {
        size_t w;
        do w = next() % pool.size();
        while (w == prev);
        prev = w;
        std::string word = pool[w];
        if (k == 0) word[0] = char(word[0] - 'a' + 'A');
        text += (k ? " " : "") + word;
        ++gWords;
      }
      text += '.';
      file += text + "\n";
      mTexts.push_back(std::move(text));
    }
    std::ofstream(mTmp + "/texts.txt") << file;
    std::ofstream(mTmp + "/empty.txt");
    return true;
  }

  bool Make_Report() {
    NumFmt_Set_Dflt_Syms();
    cStr name("Bench"), items("Items");
    mDB = IMDB_New(&name, nullptr);
    mDB->DB_Add_File(0, new cDBFile, &items, true, true);
    for (int c = 0; c < kCols; ++c) {
      cStr fld(("Text " + std::to_string(c + 1)).c_str());
      mDB->DB_Add_Fld(1, mDB->DB_New_Fld(FldType_Text), &fld, true, true);
    }
    cDBFile *file = mDB->DB_Get_File(1);
    for (int r = 0; r < kRecs; ++r) {
      uint16_t rec = file->DBFile_New_RecID();
      for (int c = 0; c < kCols; ++c) {
        const std::string &t = mTexts[size_t(r * kCols + c)];
        std::u16string w(t.begin(), t.end());
        file->DBFile_Put_FldVal(uint16_t(c + 1), rec, FldValRef_Make(nullptr, 0, w.data(), int32_t(2 * w.size())));
      }
    }
    mRpt = IMSRpt_New(mDB, 1);
    for (int c = 1; c <= kCols; ++c) mRpt->SRpt_Add_FldCol(1, uint16_t(c), 0);
    IMSRpt_Add_View(mRpt, &mView);
    IMSRpt_Regenerate(mRpt);
    return mRpt->SRpt_Get_NumLines() == kRecs;
  }

  // The report walk of the checker: line by line, column by column.
  void Check_All(cSpellChk *aChk) {
    cDB *db = mRpt->mDB;
    const int32_t cols = mRpt->SRpt_Num_DisCols();
    for (int32_t line = 1; line <= mRpt->SRpt_Get_NumLines(); ++line) {
      const uint16_t rec = mRpt->SRpt_Get_RecID(line);
      for (int32_t pos = 1; pos <= cols; ++pos) {
        ColRec *c = mRpt->SRpt_Get_Col(pos);
        if (!c || !IMSpell_Fld_Checked(db, db->DB_Get_Fld(c->FileID, c->FldID))) continue;
        cStr text, out;
        db->DB_Get_FldVal_Str(mRpt->mBaseFileID, c->FileID, c->FldID, rec, nullptr, &text);
        if (aChk->Spell_Check_Text(&text, &out)) ++gReported;
        if (out.mLen != text.mLen) ++gReported;
        ++gCells;
      }
    }
  }
};

Bench *gBench = nullptr;

void BM_Spelling_Ours(benchmark::State &state) {
  if (!gBench->mReady) return state.SkipWithError("no lexicons, hunspell or report");
  for (auto _ : state) {
    gCells = gReported = 0;
    auto start = std::chrono::steady_clock::now();
    auto *chk = static_cast<cSpellChk *>(Obj_Finish_New(new cSpellChk));
    gOpen = std::min(gOpen, Ms_Since(start));
    if (!chk || !chk->mOpened) return state.SkipWithError("the checker found no lexicons");
    gBench->Check_All(chk);
    gOurs = std::min(gOurs, Ms_Since(start));
    chk->Obj_Dispose();
  }
}

// state.range(0): 0 the caller's locale, 1 LC_ALL=C.
void BM_Hunspell(benchmark::State &state) {
  if (!gBench->mReady) return state.SkipWithError("no lexicons, hunspell or report");
  const int64_t at = state.range(0);
  const std::string cmd = std::string(kLocales[at]) + "hunspell -l -d " + kDict + " ";
  for (auto _ : state) {
    bool ok = false;
    auto start = std::chrono::steady_clock::now();
    Run_Lines(cmd + gBench->mTmp + "/empty.txt", &ok);
    gHunStart[at] = std::min(gHunStart[at], Ms_Since(start));
    start = std::chrono::steady_clock::now();
    std::vector<std::string> out = Run_Lines(cmd + gBench->mTmp + "/texts.txt", &ok);
    gHun[at] = std::min(gHun[at], Ms_Since(start));
    if (!ok) return state.SkipWithError("hunspell failed");
    gHunLines[at] = int64_t(out.size());
  }
}

BENCHMARK(BM_Spelling_Ours)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_Hunspell)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

int main(int argc, char **argv) {
  IMApp_Register_Makers();
  bool ok = false;
  std::vector<std::string> v = Run_Lines("hunspell -v", &ok);
  gHunVersion = v.empty() ? "not found" : v[0];
  gBench = new Bench;
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  std::printf("texts: %d records x %d text columns, %lld words (6 to 10 a cell) from a pool of %zu words that "
              "both lexicons hold\n",
              kRecs, kCols, static_cast<long long>(gWords), gPool);
  // A benchmark left out by a filter prints nothing.
  if (gOurs < 1e9)
    std::printf("ours: the checker made and its lexicons read, then %lld cells walked and checked: %.1f ms "
                "(of which the lexicons %.1f ms); texts reported: %lld\n",
                static_cast<long long>(gCells), gOurs, gOpen, static_cast<long long>(gReported));
  const char *lang = std::getenv("LC_ALL") ? std::getenv("LC_ALL") : std::getenv("LANG");
  for (int at = 0; at < 2; ++at) {
    if (gHun[at] >= 1e9) continue;
    std::printf("%shunspell -l -d %s over the same texts, one cell a line (%s; locale %s): %.1f ms (of which its "
                "start-up over an empty file %.1f ms); words it listed: %lld\n",
                kLocales[at], kDict, gHunVersion.c_str(), at ? "C" : (lang ? lang : "unset"), gHun[at],
                gHunStart[at], static_cast<long long>(gHunLines[at]));
  }
  const double best = std::min(gHun[0], gHun[1]);
  if (gOurs < 1e9 && best < 1e9) std::printf("ours / the faster hunspell: %.2f\n", gOurs / best);
  delete gBench;
  return 0;
}
