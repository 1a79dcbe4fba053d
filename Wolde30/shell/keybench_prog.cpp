// Keys in a large report, timed as the program meets them: a document of
// RECORDS records × 10 Text fields (tsvdoc_testkit.h, its Generator on) is
// written, opened through Doc_Open_Path and shown in its window. Each key
// is posted to the window's queue as the keyboard's would be and read by
// the program's own message loop; its time runs from the post until what
// it changed is drawn, with no window left waiting to be drawn:
//   type  a letter typed into the open cell of a line in the middle;
//   enter Tab after two letters: the cell's text stored in its record, the
//         cell drawn again and the next cell's editor open;
//   page  Page Down with no cell open: the lines scrolled by a screen.
// Each time is split into the handling of the key, the drawing done after
// it and the rest: the loop's own time and any wait for its tick, which
// draws what was left to draw.
// ROUNDS keys of each kind. Prints, per kind, "<kind> ms MIN MEDIAN MAX"
// and "<kind> parts handle H draw D wait W" (medians), then "screens per
// second" (1000 / the median page), "stored N" (the Tab stores read back
// from the records) and answers 0 when every key did its work.
//   keybench_prog DIR [RECORDS [ROUNDS]]
#include <windows.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "docbench_testkit.h"
#include "findrepwalk.h"
#include "imfactory.h"
#include "imsre.h"
#include "imsrpt.h"
#include "msgloop.h"
#include "rectrgn.h"
#include "te.h"
#include "tsvdoc_testkit.h"

namespace {
// The makers of every class a document holds, registered before anything
// here is made, as the program registers them when it starts.
const bool gProgMakers = (IMApp_Register_Makers(), true);

class BenchApp : public UApp {};
BenchApp gApp;

using Clock = std::chrono::steady_clock;
constexpr double kGiveUpMs = 20000;

// The idle work's drawing, timed; the drawing a key's handling does itself
// is part of the handling.
bool (*gDraw)() = nullptr;
double gDrawMs = 0;
bool Timed_Draw() {
  const Clock::time_point t0 = Clock::now();
  const bool drew = gDraw();
  gDrawMs += DocBench_Ms_Since(t0);
  return drew;
}

// As the idle drawing finds a window to draw.
bool Waits_To_Draw(cWnd *w, void *) {
  RECT u;
  return w->mHWnd && w->mInvalRgn && (RectRgn_Count(w->mInvalRgn) > 0 || GetUpdateRect(w->mHWnd, &u, FALSE));
}
bool Drawing_Pending() { return Wnd_Enum_ThreadWnds(Wnd_AnyRef, WndVis_All, nullptr, Waits_To_Draw, nullptr); }

void Post_Key(HWND aWnd, UINT aKey) {
  const LPARAM scan = LPARAM(MapVirtualKeyW(aKey, MAPVK_VK_TO_VSC)) << 16;
  PostMessageW(aWnd, WM_KEYDOWN, aKey, 1 | scan);
  PostMessageW(aWnd, WM_KEYUP, aKey, 1 | scan | (LPARAM(3) << 30));
}

struct KeyTime {
  double total = 0, handle = 0, draw = 0;
};

// Runs the loop for aMs, idle.
void Pump_For(double aMs) {
  const Clock::time_point t0 = Clock::now();
  do {
    while (UApp_Do_Msg(false)) {
    }
    MsgWaitForMultipleObjects(0, nullptr, FALSE, 1, QS_ALLINPUT);
  } while (DocBench_Ms_Since(t0) < aMs);
}

// Posts aKey and runs the loop until aDone holds and nothing waits to be
// drawn; false when that took longer than any user would wait. A user's
// keys come at any moment of the tick's period: each key here comes a
// different part of the period after the last drawing.
int gKeys = 0;
template <typename Done>
bool Time_Key(HWND aWnd, UINT aKey, Done aDone, KeyTime *aOut) {
  Pump_For((gKeys++ * 37) % 100);
  gDrawMs = 0;
  double handle = 0;
  const Clock::time_point t0 = Clock::now();
  Post_Key(aWnd, aKey);
  for (;;) {
    while (true) {
      const Clock::time_point m0 = Clock::now();
      const double drawn = gDrawMs;
      if (!UApp_Do_Msg(false)) break;
      const UINT msg = wCurMsg.message;
      if (msg == WM_KEYDOWN || msg == WM_CHAR || msg == WM_KEYUP) handle += DocBench_Ms_Since(m0) - (gDrawMs - drawn);
    }
    if (aDone() && !Drawing_Pending()) break;
    if (DocBench_Ms_Since(t0) > kGiveUpMs) return false;
    MsgWaitForMultipleObjects(0, nullptr, FALSE, 1, QS_ALLINPUT);
  }
  aOut->total = DocBench_Ms_Since(t0);
  aOut->handle = handle;
  aOut->draw = gDrawMs;
  return true;
}

std::string Cell_Text(cSRE *aView, cIMSRpt *aRpt, int32_t aLine, int32_t aCol) {
  cStr text;
  if (!FindRep_Rpt_Cell_Text(aRpt, aLine, aView->SRE_Col_DisPos(aCol), 0, &text)) return "?";
  return Text_Of(text);
}

std::string Editor_Text(cSRE *aView) {
  if (!aView->mTE) return "";
  cStr text;
  aView->mTE->TE_Get_Text(&text);
  return Text_Of(text);
}

struct Kind {
  const char *name;
  std::vector<KeyTime> times;
  void Print() {
    if (times.empty()) return;
    auto at = [&](double KeyTime::*aPart, size_t aIndex) {
      std::vector<double> v;
      for (const KeyTime &t : times) v.push_back(t.*aPart);
      std::sort(v.begin(), v.end());
      return v[std::min(aIndex, v.size() - 1)];
    };
    const size_t mid = times.size() / 2;
    std::printf("%s ms %.2f %.2f %.2f\n", name, at(&KeyTime::total, 0), at(&KeyTime::total, mid),
                at(&KeyTime::total, times.size() - 1));
    const double total = at(&KeyTime::total, mid), handle = at(&KeyTime::handle, mid), draw = at(&KeyTime::draw, mid);
    std::printf("%s parts handle %.2f draw %.2f wait %.2f\n", name, handle, draw, std::max(0.0, total - handle - draw));
  }
  double Median() {
    std::vector<double> v;
    for (const KeyTime &t : times) v.push_back(t.total);
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
  }
};

// Letters and Tab through the cells of lines from the middle of the report
// on; answers the Tab stores read back from the records.
int32_t Type_Rounds(HWND aWnd, cSRE *aView, cIMSRpt *aRpt, int aRounds, Kind *aType, Kind *aEnter) {
  const int32_t line = aRpt->SRpt_Get_NumLines() / 2;
  aView->SRE_Scroll_To_Cell(line, 1, 0);
  if (!aView->SRE_Edit_Cell(line, 1, 0, 0, TE_Max_Len) || !aView->mTE) return -1;
  int32_t stored = 0;
  for (int i = 0; i < aRounds; ++i) {
    int32_t atLine = 0, atCol = 0;
    if (!aView->SRE_Get_First_Sel(7, 1, &atLine, &atCol)) return -1;
    // The cell opens with its text selected: the first letter replaces it.
    const std::string before = Editor_Text(aView);
    std::string typed;
    KeyTime t;
    bool ok = Time_Key(aWnd, 'K', [&] {
      typed = Editor_Text(aView);
      return typed != before && !typed.empty() && typed.back() == 'k';
    }, &t);
    if (ok) aType->times.push_back(t);
    const std::string first = typed;
    ok = ok && Time_Key(aWnd, 'A', [&] { return (typed = Editor_Text(aView)) == first + "a"; }, &t);
    if (ok) aType->times.push_back(t);
    int32_t nextLine = 0, nextCol = 0;
    ok = ok && Time_Key(aWnd, VK_TAB, [&] {
      return aView->SRE_Get_First_Sel(7, 1, &nextLine, &nextCol) && (nextLine != atLine || nextCol != atCol) &&
             aView->mTE;
    }, &t);
    if (!ok) return stored;
    aEnter->times.push_back(t);
    stored += Cell_Text(aView, aRpt, atLine, atCol) == typed;
  }
  return stored;
}

// Page Down over the lines with no cell open; false when a key did not
// scroll.
bool Page_Rounds(HWND aWnd, cSRE *aView, int aRounds, Kind *aPage) {
  if (aView->Util_Can_Leave()) aView->Util_Leave();
  aView->SRE_Bar_Scroll_To(2, 0);
  aView->SRE_Click_Sel(6, SelClick_Replace, SRE_Make_LineCol(1, 1));
  if (CurUtil != aView) fprintf(stderr, "keybench_prog: the selected cell's view does not take the keys\n");
  for (int i = 0; i < aRounds; ++i) {
    const int32_t from = aView->VBarPos;
    KeyTime t;
    if (!Time_Key(aWnd, VK_NEXT, [&] { return aView->VBarPos > from; }, &t)) return false;
    aPage->times.push_back(t);
  }
  return true;
}
}  // namespace

int main(int argc, char **argv) {
  const std::string dir = argc > 1 ? argv[1] : ".";
  const int32_t records = argc > 2 ? atoi(argv[2]) : 60000;
  const int rounds = argc > 3 ? std::max(1, atoi(argv[3])) : 20;
  const std::string path = dir + "\\key bench.vrn";
  const std::u16string wpath(path.begin(), path.end());
  DocBench_Start(&gApp);
  if (!TsvDoc_Write(path, records, false)) {
    fprintf(stderr, "keybench_prog: cannot write %s\n", path.c_str());
    return 1;
  }
  cIMDB *shown = nullptr;
  if (!Doc_Open_Path(reinterpret_cast<const UniChar *>(wpath.c_str()), &shown)) {
    fprintf(stderr, "keybench_prog: cannot open %s\n", path.c_str());
    return 1;
  }
  while (Wnd_Draw_First_Pending()) {
  }
  cIMDocWnd *w = DocWnd_Of_DB(shown);
  cIMSRE *view = w ? IMSRE_Of(w->mRptView) : nullptr;
  cIMSRpt *rpt = view ? view->IMSRE_Rpt() : nullptr;
  if (!rpt || rpt->SRpt_Get_NumLines() != records || !w->mHWnd) {
    fprintf(stderr, "keybench_prog: the report is not shown\n");
    return 1;
  }
  SetForegroundWindow(w->mHWnd);
  IdleWork idle = Idle_Work();
  gDraw = idle.mDraw_Next_Update;
  idle.mDraw_Next_Update = Timed_Draw;
  Idle_Install_Work(idle);
  Kind type{"type", {}}, enter{"enter", {}}, page{"page", {}};
  const int32_t stored = Type_Rounds(w->mHWnd, view, rpt, rounds, &type, &enter);
  const bool paged = Page_Rounds(w->mHWnd, view, rounds, &page);
  printf("records %d\n", int(records));
  type.Print();
  enter.Print();
  page.Print();
  if (page.Median() > 0) printf("screens per second %.1f\n", 1000.0 / page.Median());
  printf("stored %d\n", int(stored));
  Doc_Close(shown);
  UApp_Stop_Tick();
  const bool ok = stored == rounds && paged && int(type.times.size()) == 2 * rounds;
  if (!ok) fprintf(stderr, "keybench_prog: a key did not do its work (stored %d, paged %d)\n", int(stored), paged);
  return ok ? 0 : 1;
}
