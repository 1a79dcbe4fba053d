// The time from a path to a document's first screen: a document of 60,000
// records with three reports is written by the application's code, then
// opened through Doc_Open_Path, shown in its window (Doc_Show) and drawn
// until nothing waits to be drawn, then closed; five rounds, each timed
// whole and, apart, the open of the file alone (Doc_Open without a window).
// Prints "open ms", "first screen ms" (the medians) and "rounds N"; answers
// 0 when every round showed the document's report.
//   docopen_prog DIR [RECORDS]
#include <windows.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "dbmgr.h"
#include "docbench_testkit.h"
#include "imfactory.h"

namespace {
// The makers of every class a document holds, registered before anything
// here is made, as the program registers them when it starts.
const bool gProgMakers = (IMApp_Register_Makers(), true);

class BenchApp : public UApp {};
BenchApp gApp;

using Clock = std::chrono::steady_clock;
double Ms_Since(Clock::time_point t0) { return DocBench_Ms_Since(t0); }
double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v.empty() ? 0 : v[v.size() / 2];
}
bool Write(const std::string &aPath, int32_t aRecords) { return DocBench_Write(aPath, DocFix_Reports_DB(aRecords)); }
}  // namespace

int main(int argc, char **argv) {
  const std::string dir = argc > 1 ? argv[1] : ".";
  const int32_t records = argc > 2 ? atoi(argv[2]) : 60000;
  const std::string path = dir + "\\docopen bench.vrn";
  const std::u16string wpath(path.begin(), path.end());
  DocBench_Start(&gApp);
  if (!Write(path, records)) {
    fprintf(stderr, "docopen_prog: cannot write %s\n", path.c_str());
    return 1;
  }
  std::vector<double> open, screen;
  int rounds = 0;
  for (int i = 0; i < 5; ++i) {
    // The file alone: the open loop without a window.
    DocFileRef *ref = DocFileRef_New(true);
    ref->FilePkg_Set_Path(reinterpret_cast<const UniChar *>(wpath.c_str()));
    Clock::time_point t0 = Clock::now();
    cIMDB *alone = nullptr;
    const bool read = Doc_Open(&alone, ref);
    open.push_back(Ms_Since(t0));
    if (read) Doc_Close(alone);
    // The whole road to the first screen.
    t0 = Clock::now();
    cIMDB *shown = nullptr;
    if (!Doc_Open_Path(reinterpret_cast<const UniChar *>(wpath.c_str()), &shown)) break;
    while (Wnd_Draw_First_Pending()) {
    }
    GdiFlush();
    screen.push_back(Ms_Since(t0));
    cIMDocWnd *w = DocWnd_Of_DB(shown);
    if (w && w->mRptView && w->mRptView->mShown) ++rounds;
    Doc_Close(shown);
  }
  printf("records %d\nopen ms %.1f\nfirst screen ms %.1f\nrounds %d\n", int(records), Median(open), Median(screen),
         rounds);
  UApp_Stop_Tick();
  return rounds == 5 ? 0 : 1;
}
