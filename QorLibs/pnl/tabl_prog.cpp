// Two list/grid panels of the resource library's definitions, for tests that
// drive them as a user would: the resource editor's table (window 9900,
// panel 9901: two text sectors, a selected sector and an inert one, with
// an extra empty line) holding 200 lines, with Ctrl-click insertion on; and
// the palette list of Organize Palettes (window 5070, panel 5071: two
// line-drag sectors and a selected one) holding 40 lines. The grid's first
// sector gives each cell a hint of its own, its second sector's hints come
// from an item map, and its third sector's title is a bitmap. Everything
// runs through the framework's message loop, window procedures and idle
// drawing, with the tool tip on. The log named by the argument gets,
// whenever they change:
//   ready W origin=X,Y cells=L,T,R,B bar=L,T,R,B line=H   a panel's geometry (W: grid or pal)
//   W first=N lines=N cur=K,S,C,L                        its first line, lines and current cell
//   W text L=...                                          a line's texts after a store, insert or move
//   sectors W L-R ...                                     each sector's left and right
//   W clicked S,C,L count=N                               a cell clicked, with the click count
//   W click ended                                         a press in the panel was let go of
//   hint list=N item=N text=...                           the item the tool tip was last told of
//   tooltip shown text=...                                the tool tip came up
//   bubble list=N item=N forced=F                         the item the help bubble was last told of
// F6 fills the grid again with 4,000 lines (72,000 pixels of them), F7
// with 5, and F8 the palette list with 2,500 (45,000 pixels), each shown
// from its first line; while a text cell is edited and shown, the log tells where its
// editor lies ("W editor top=T cell=T", equal when it lies on its cell). F9 closes
// both windows and ends the program ("bye").
#include <windows.h>

#include <cstdio>
#include <string>
#include <vector>

#include "appwnd.h"
#include "grport.h"
#include "grstate.h"
#include "tbxcalc.h"
#include "msgloop.h"
#include "tablpnl.h"
#include "tbxinput.h"
#include "te.h"
#include "testlog.h"
#include "uapp.h"
#include "uwnd.h"
#include "wnd.h"
#include "zeppelinwnd.h"
#include "testframe.h"

namespace {

int gOpen = 0;

class ProgApp : public UApp {};
ProgApp gApp;

std::string Std(const cStr *aStr) {
  char buf[512];
  aStr->Str_To_ANSI(buf, sizeof buf);
  return buf;
}

// A panel whose lines are rows of texts held here.
class cRowsTabl : public cTablPnl {
 public:
  std::string mName;
  std::vector<std::vector<std::string>> mRows;

  void Fill(int aCount, int aCols, const char *aWord) {
    mRows.clear();
    for (int i = 1; i <= aCount; ++i) {
      std::vector<std::string> r;
      for (int c = 1; c <= aCols; ++c) r.push_back(std::string(aWord) + " " + std::to_string(i) + (c > 1 ? "." + std::to_string(c) : ""));
      mRows.push_back(r);
    }
    Tabl_Set_NumLines(static_cast<uint16_t>(mRows.size()));
    Tabl_Sync_SBar(false);
  }
  void Tabl_Get_Cell_Data(int16_t aSector, int16_t, int16_t aLine, const char **aData, int32_t *aLen) override {
    *aData = nullptr;
    *aLen = 0;
    if (aLine < 1 || aLine > static_cast<int>(mRows.size())) return;
    const auto &r = mRows[static_cast<size_t>(aLine - 1)];
    if (aSector < 1 || aSector > static_cast<int>(r.size())) return;
    *aData = r[static_cast<size_t>(aSector - 1)].c_str();
    *aLen = static_cast<int32_t>(r[static_cast<size_t>(aSector - 1)].size());
    if (*aLen == 0) *aData = " ";   // an empty text shows as empty, not as the line number
    if (*aLen == 0) *aLen = 1;
  }
  void Tabl_Store_Cell_Text(int16_t aSector, int16_t, int16_t aLine, const cStr *aText) override {
    if (aLine < 1 || aSector < 1) return;
    while (static_cast<int>(mRows.size()) < aLine) mRows.push_back(std::vector<std::string>(3));
    auto &r = mRows[static_cast<size_t>(aLine - 1)];
    if (static_cast<int>(r.size()) < aSector) r.resize(static_cast<size_t>(aSector));
    r[static_cast<size_t>(aSector - 1)] = Std(aText);
    Log_Text(aLine);
  }
  bool Tabl_Insert_Line(int16_t aNew, int16_t, int16_t, int16_t) override {
    mRows.insert(mRows.begin() + (aNew - 1), std::vector<std::string>(3));
    Log_Line(mName + " inserted at=" + std::to_string(aNew));
    return true;
  }
  bool Tabl_Move_Line(int16_t aTarget, int16_t, int16_t, int16_t aLine) override {
    auto row = mRows[static_cast<size_t>(aLine - 1)];
    mRows.erase(mRows.begin() + (aLine - 1));
    mRows.insert(mRows.begin() + (aTarget - 1), row);
    Log_Line(mName + " moved from=" + std::to_string(aLine) + " to=" + std::to_string(aTarget));
    Log_Text(aTarget);
    return true;
  }
  void Log_Text(int aLine) {
    if (aLine < 1 || aLine > static_cast<int>(mRows.size())) return;
    std::string s = mName + " text " + std::to_string(aLine) + "=";
    for (const auto &t : mRows[static_cast<size_t>(aLine - 1)]) s += t + "|";
    Log_Line(s);
  }
  // A press on the bar tracks inside the click: its end tells that no
  // held part steps any more.
  bool Util_Click(Pt aPt) override {
    bool done = cTablPnl::Util_Click(aPt);
    Log_Line(mName + " click ended");
    return done;
  }
  void Tabl_Scroll_Lines(int32_t aLines, int32_t aPixels) override {
    cTablPnl::Tabl_Scroll_Lines(aLines, aPixels);
    Log_State();   // the bar tracks inside the click: the loop sees it only on release
  }
  bool Tabl_Get_Cell_Hint(char *aBuf, int16_t aSector, int16_t, int16_t aLine, const TablMap &, int16_t,
                          cZeppelinWnd *) override {
    aBuf[0] = 0;
    if (mName != "grid" || aSector != 1) return false;
    snprintf(aBuf, Tabl_Hint_Bytes, "The name of item %d", aLine);
    return true;
  }
  void Tabl_Cell_Clicked(int16_t aSector, int16_t aColumn, int16_t aLine) override {
    Log_Line(mName + " clicked " + std::to_string(aSector) + "," + std::to_string(aColumn) + "," +
             std::to_string(aLine) + " count=" + std::to_string(wClickCount));
  }
  std::string mLast;
  void Log_State() {
    std::string s = mName + " first=" + std::to_string(mFirstLine) + " lines=" + std::to_string(mNumLines) +
                    " cur=" + std::to_string(mCur.mKind) + "," + std::to_string(mCur.mSector) + "," +
                    std::to_string(mCur.mColumn) + "," + std::to_string(mCur.mLine);
    if (mTE && mCur.mKind == TablCell_Text) {
      cStr t;
      mTE->TE_Get_Text(&t);
      s += " edit=" + Std(&t);
    }
    if (s != mLast) Log_Line(s);
    mLast = s;
    // Where the open editor lies against its cell, while the cell is shown.
    std::string e;
    if (mTE && mCur.mKind == TablCell_Text && mCur.mLine >= mFirstLine && mCur.mLine < mFirstLine + mPageLines) {
      const Rect cell = Tabl_Get_Cell_Rect(mCur.mSector, mCur.mColumn, mCur.mLine, false);
      e = mName + " editor top=" + std::to_string(mTE->mDest.top) + " cell=" + std::to_string(cell.top + 1);
    }
    if (!e.empty() && e != mLastEditor) Log_Line(e);
    mLastEditor = e;
  }
  std::string mLastEditor;
};

// The tool tip as the framework makes it, telling the log when it comes up.
class cLoggedTip : public cToolTipWnd {
 public:
  bool Zeppelin_Show() override {
    const bool ok = cToolTipWnd::Zeppelin_Show();
    cStr text;
    Zeppelin_Get_Text(&text);
    if (ok) Log_Line("tooltip shown text=" + Std(&text));
    return ok;
  }
};

std::string gLastHint;
void Log_Hint() {
  if (!wToolTip || !wToolTip->mHotOwner) return;
  std::string s = "hint list=" + std::to_string(wToolTip->mListResID) + " item=" + std::to_string(wToolTip->mItem) +
                  " text=" + Std(&wToolTip->mText);
  if (s != gLastHint) Log_Line(s);
  gLastHint = s;
}

std::string gLastBubble;
void Log_Bubble() {
  if (!wBubble || !wBubble->mHotOwner) return;
  std::string s = "bubble list=" + std::to_string(wBubble->mListResID) + " item=" + std::to_string(wBubble->mItem) +
                  " forced=" + std::to_string(wBubble->mLocked);
  if (s != gLastBubble) Log_Line(s);
  gLastBubble = s;
}

// The grid's hint map: its second sector's cells are described by item 3
// of the tool-tip list; its help-bubble map: the last sector's by item 5.
const uint8_t kHintMap[] = {1, 0, 1, 0, 2, 0, 3, 0};
const uint8_t kBalloonMap[] = {1, 0, 1, 0, 4, 0, 5, 0};

class cProgWnd;
std::vector<cProgWnd *> gWnds;
cRowsTabl *gGrid = nullptr, *gPal = nullptr;

void Refill(cRowsTabl *t, int aCount, int aCols, const char *aWord) {
  if (t->mCur.mKind) t->Util_Leave();
  t->Fill(aCount, aCols, aWord);
  t->Tabl_Scroll_To_Top(true);
  t->Tabl_Sync_SBar(true);
}

class cProgWnd : public cUWnd {
 public:
  bool Wnd_Do_KeyDown() override;
  void Wnd_Will_Close() override {
    cUWnd::Wnd_Will_Close();
    --gOpen;
  }
};

bool cProgWnd::Wnd_Do_KeyDown() {
  if (wKeyCode == VK_F6 && gGrid) {
    Refill(gGrid, 4000, 2, "Item");
    return true;
  }
  if (wKeyCode == VK_F7 && gGrid) {
    Refill(gGrid, 5, 2, "Item");
    return true;
  }
  if (wKeyCode == VK_F8 && gPal) {
    Refill(gPal, 2500, 3, "Palette");
    return true;
  }
  if (wKeyCode == VK_F9) {
    for (cProgWnd *w : gWnds) PostMessageW(w->mHWnd, WM_CLOSE, 0, 0);
    return true;
  }
  return cUWnd::Wnd_Do_KeyDown();
}

cRowsTabl *Open(int16_t aWndID, const char *aName, int16_t x, int16_t y) {
  cRowsTabl *t = new cRowsTabl;
  t->mName = aName;
  cUtil *utils[2] = {nullptr, t};
  cProgWnd *w = static_cast<cProgWnd *>(UWnd_Create_Res(new cProgWnd, aWndID, utils, 2));
  if (!w || w->UWnd_Get_Util(2) != t) return nullptr;
  int16_t wd = static_cast<int16_t>(w->mRect.right - w->mRect.left), ht = static_cast<int16_t>(w->mRect.bottom - w->mRect.top);
  w->mRect = Rect{x, y, static_cast<int16_t>(x + wd), static_cast<int16_t>(y + ht)};
  Wnd_Create(w);
  gWnds.push_back(w);
  ++gOpen;
  return t;
}

void Log_Ready(cRowsTabl *t) {
  POINT origin{0, 0};
  ClientToScreen(t->mWnd->mHWnd, &origin);
  Rect bar = t->mSBar ? t->mSBar->SBar_Get_Rect() : Rect{0, 0, 0, 0};
  Log_Line("ready " + t->mName + " origin=" + std::to_string(origin.x) + "," + std::to_string(origin.y) +
           " cells=" + Rect_Text(t->mCells) + " bar=" + Rect_Text(bar) + " line=" + std::to_string(t->mLineHeight) +
           " page=" + std::to_string(t->mPageLines));
  std::string secs = "sectors " + t->mName;
  for (int16_t i = 1; i <= t->Tabl_Num_Sectors(); ++i)
    secs += " " + std::to_string(t->Tabl_Get_Sector(i)->mRect.left) + "-" + std::to_string(t->Tabl_Get_Sector(i)->mRect.right);
  Log_Line(secs);
}

}  // namespace

int main(int argc, char **argv) {
  Log_Open(argc, argv);
  UApp_Install(&gApp);
  Test_Start_Windows();
  TE_Win_Init();
  UApp_Create_Frame(SW_HIDE);
  Zeppelin_Init();
  Disp_Obj(wToolTip);
  wToolTip = static_cast<cZeppelinWnd *>(Obj_Finish_New(new cLoggedTip));
  wToolTip->Zeppelin_Set_Enabled(true);
  UApp_Start_Tick();

  cRowsTabl *grid = Open(9900, "grid", 60, 60);
  cRowsTabl *pal = Open(5070, "pal", 480, 60);
  if (!grid || !pal) {
    Log_Line("no window");
    return 2;
  }
  gGrid = grid;
  gPal = pal;
  grid->mInsertOK = 1;
  grid->Fill(200, 2, "Item");
  pal->Fill(40, 3, "Palette");
  grid->mHintMap = TablMap{kHintMap, sizeof kHintMap};   // not the resources': releasing it does nothing
  grid->mBalloonMap = TablMap{kBalloonMap, sizeof kBalloonMap};
  grid->Tabl_Set_Sector_Title(3, -(Gr_Pat_Res_Base + 4));
  grid->Tabl_Inval_Cells();
  pal->Tabl_Inval_Cells();
  Log_Ready(grid);
  Log_Ready(pal);
  while (gOpen > 0 && UApp_Do_Msg(true)) {
    if (gOpen == 2) {
      grid->Log_State();
      pal->Log_State();
      Log_Hint();
      Log_Bubble();
    }
  }
  UApp_Stop_Tick();
  Log_Line("bye");
  Log_Close();
  return 0;
}
