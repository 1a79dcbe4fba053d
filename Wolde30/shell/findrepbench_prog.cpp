// Find and replace over a large report, timed as the program runs them: a
// document of RECORDS records × 10 text fields (the tab-separated text of
// the import benchmark, imported into an empty report, the Generator then
// turned off) is written, opened through Doc_Open_Path and shown in its
// window; then, on the report view the window shows:
//   Find Again with no match: wFindRepPrefs finding "x" and the command
//     FindRep_Cmd_Find_Next, the Edit menu's Find Again, from the top;
//   Replace All with one hit per record: "v0-" by "w0-" (the first field of
//     every record) through Wnd_Update_All and FindRep_Cmd_Replace_All, as
//     the Find/Replace dialog runs it when it closes; the next round turns
//     them back ("w0-" by "v0-"), so every round replaces RECORDS cells.
// Every round is timed whole, with the selection, the cell editor and the
// record stores of each hit, the windows' drawing the commands ask for and
// the log line each writes. Five rounds each; prints "records N", "find ms"
// and "replace ms" (the fastest round), "replaced N" (the cells the last
// round changed, read back from the report) and "beeps N" (the finds
// beep when they find nothing). Answers 0 when every find beeped and every
// replace changed every record.
//   findrepbench_prog DIR [RECORDS [ROUNDS]]
#include <windows.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "docbench_testkit.h"
#include "findrep.h"
#include "findrephost.h"
#include "findrepwalk.h"
#include "imfactory.h"
#include "imsre.h"
#include "imsrpt.h"
#include "os.h"
#include "tsvdoc_testkit.h"

namespace {
// The makers of every class a document holds, registered before anything
// here is made, as the program registers them when it starts.
const bool gProgMakers = (IMApp_Register_Makers(), true);

class BenchApp : public UApp {};
BenchApp gApp;

int kRounds = 5;
using Clock = std::chrono::steady_clock;
double Ms_Since(Clock::time_point t0) { return DocBench_Ms_Since(t0); }

void Set_Texts(const char *aFind, const char *aRepl) {
  cFindRepPrefs *p = static_cast<cFindRepPrefs *>(Obj_Finish_New(new cFindRepPrefs));
  p->FindText = new cStr(aFind);
  p->ReplText = new cStr(aRepl);
  FindRepPrefs_Set(p);
  Disp_Obj(p);
}

// The records whose first field begins with aPrefix.
int32_t Count_Prefixed(cIMSRpt *aRpt, const char *aPrefix) {
  int32_t count = 0;
  const std::string prefix(aPrefix);
  cStr text;
  for (int32_t line = 1; line <= aRpt->SRpt_Get_NumLines(); ++line) {
    if (!FindRep_Rpt_Cell_Text(aRpt, line, 1, 0, &text)) continue;
    std::string s;
    for (int32_t i = 0; i < text.mLen && i < int32_t(prefix.size()); ++i) s += char(text.Str_Get_Char(i));
    count += s == prefix;
  }
  return count;
}
}  // namespace

int main(int argc, char **argv) {
  const std::string dir = argc > 1 ? argv[1] : ".";
  const int32_t records = argc > 2 ? atoi(argv[2]) : 60000;
  if (argc > 3) kRounds = std::max(1, atoi(argv[3]));
  const std::string path = dir + "\\findrep bench.vrn";
  const std::u16string wpath(path.begin(), path.end());
  DocBench_Start(&gApp);
  FindRepPrefs_Make();
  if (!TsvDoc_Write(path, records, true)) {
    fprintf(stderr, "findrepbench_prog: cannot write %s\n", path.c_str());
    return 1;
  }
  cIMDB *shown = nullptr;
  if (!Doc_Open_Path(reinterpret_cast<const UniChar *>(wpath.c_str()), &shown)) {
    fprintf(stderr, "findrepbench_prog: cannot open %s\n", path.c_str());
    return 1;
  }
  while (Wnd_Draw_First_Pending()) {
  }
  cIMDocWnd *w = DocWnd_Of_DB(shown);
  cIMSRpt *rpt = w && w->mRptView ? IMSRE_Of(w->mRptView) ? IMSRE_Of(w->mRptView)->IMSRE_Rpt() : nullptr : nullptr;
  if (!rpt || rpt->SRpt_Get_NumLines() != records) {
    fprintf(stderr, "findrepbench_prog: the report is not shown\n");
    return 1;
  }
  double find = 1e12, replace = 1e12;
  const long beeps0 = Os_Beep_Count();
  Set_Texts("x", "");
  for (int i = 0; i < kRounds; ++i) {
    const Clock::time_point t0 = Clock::now();
    FindRep_Cmd_Find_Next(w->mRptView);
    find = std::min(find, Ms_Since(t0));
    fprintf(stderr, "find round %d: %.1f ms\n", i + 1, Ms_Since(t0));
  }
  const long beeps = Os_Beep_Count() - beeps0;
  int32_t replaced = 0;
  bool allReplaced = true;
  for (int i = 0; i < kRounds; ++i) {
    const bool back = i % 2;
    Set_Texts(back ? "w0-" : "v0-", back ? "v0-" : "w0-");
    const Clock::time_point t0 = Clock::now();
    Wnd_Update_All();
    FindRep_Cmd_Replace_All(w->mRptView);
    replace = std::min(replace, Ms_Since(t0));
    fprintf(stderr, "replace round %d: %.1f ms\n", i + 1, Ms_Since(t0));
    replaced = Count_Prefixed(rpt, back ? "v0-" : "w0-");
    allReplaced = allReplaced && replaced == records;
  }
  printf("records %d\nfind ms %.1f\nreplace ms %.1f\nreplaced %d\nbeeps %ld\n", int(records), find, replace,
         int(replaced), beeps);
  Doc_Close(shown);
  UApp_Stop_Tick();
  return beeps >= kRounds && allReplaced ? 0 : 1;
}
