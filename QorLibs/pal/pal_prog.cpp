// The frame with control palettes, for tests that drive them as a user
// would: palette set 2 holds palette A (tabs "Format" and "Style") docked at
// the top and palette B (tab "Tools") floating; the sets are read from their
// application-data files when they exist and saved when the frame closes.
// The log named by its argument is the program's log (the palettes write
// their drags to it: "palette drag", "tab drag", "resize drag", each
// followed by "... done", "palette docks SIDE CODE", "palette floats",
// "palette resized WIDTH HEIGHT" and
// the tab drag's "tab mark L T R B" or "tab mark" when it goes); the
// program adds, whenever anything changed:
//   state mdi=L,T,R,B top=L,T,R,B left=L,T,R,B recs=R;R... tb=B/S saved=0|1
// with the MDI client and the docks in the frame's client coordinates (the
// empty rectangle for a side without a dock) and each record of the set as
// N:SIDE:SHOWN:TAB,TAB; then, on the screen:
//   pal N=L,T,R,B tabs=X,Y;... form=F [wnd=L,T,R,B]
//                               each shown palette (record N), the centres
//                               of its tabs' rectangles, the form of its
//                               current tab (paged: 1 wide, 2 tall) and, when
//                               it floats, its window with the frame
//   frame=L,T,R,B               the frame's client area
//   bubble shown text=T         the help bubble came up over a tab
//   tip N off | tip N result=R  the one-time tip was not shown, or ended
//   tip open wnd=L,T,R,B check1=... butt1=...
//                               the tip on the screen, once drawn
// and "bye" after the loop ended. A second argument "full" or "outline"
// turns the system's "drag full windows" on or off for the run. The tab
// "Format" can be resized in the top and bottom docks: its panel holds three
// cells of 40 x 36 and wraps them into rows when it is given less width.
#include <windows.h>

#include <algorithm>
#include <string>

#include "alert.h"
#include "alertpanel.h"
#include "appdata.h"
#include "applog.h"
#include "appwnd.h"
#include "ctrlpal.h"
#include "ctrlpalmgr.h"
#include "ctrlpalwnd.h"
#include "ctrltab.h"
#include "grshape.h"
#include "grstate.h"
#include "grtext.h"
#include "look3d.h"
#include "msgloop.h"
#include "statbar.h"
#include "tbxinput.h"
#include "toolbar.h"
#include "uapp.h"
#include "tbarlist.h"
#include "uwnd.h"
#include "zeppelinwnd.h"
#include "testframe.h"

namespace {
std::string gLast;

// The program's own log, which the palettes write to as well.
void Log_Line(const std::string &aLine) { AppLog_Line(aLine.c_str()); }

std::string Narrow(const cStr &aText) {
  char buf[256];
  aText.Str_Copy_To_Bytes(buf, sizeof buf - 1, true);
  return buf;
}

std::string Rect_Text(const Rect &r) {
  return std::to_string(r.left) + "," + std::to_string(r.top) + "," + std::to_string(r.right) + "," +
         std::to_string(r.bottom);
}

class TestApp : public UApp {};
TestApp gApp;

// A panel that shows its name on a face and takes the size it was made with.
class cTestPnl : public cUtil {
 public:
  cStr mText;
  int16_t mW = 120, mH = 36;
  int16_t mCells = 0;   // cells of 40 x 36 that wrap into rows in a narrower offer; 0: a fixed size
  Rect *Util_Fit_Rect(Rect *aOut, intptr_t aOffer, intptr_t, intptr_t, intptr_t aFill, intptr_t) override {
    const Rect *o = reinterpret_cast<const Rect *>(aOffer);
    int16_t w = mW, h = mH;
    const int room = o->right - 5 - o->left;
    if (mCells > 0 && aFill && room < 32000) {
      const int across = std::clamp(room / 40, 1, int(mCells));
      w = int16_t(40 * across);
      h = int16_t(36 * ((mCells + across - 1) / across));
    }
    *aOut = Rect{o->left, o->top, int16_t(o->left + w), int16_t(o->top + h)};
    return aOut;
  }
  void Util_Draw_Content() override {
    Look3D_Draw_Sunken_Edge(mRect, Look3DRole_Face);
    Gr_Set_Color_Index(0);
    Gr_Set_Text_Font(0, 9, 0, false);
    Str_Draw(&mText, int16_t(mRect.left + 8), int16_t(mRect.top + 22));
  }
};

const char *Tab_Name(uint16_t aID) {
  switch (aID) {
    case 11: return "Format";
    case 12: return "Style";
    case 13: return "Tools";
    default: return "Tab";
  }
}

class cTestTab : public cCtrlTab {
 public:
  bool CtrlTab_Can_Size(int16_t aSide) override { return mTabID == 11 && Dock_Is_Horz(aSide); }
  void CtrlTab_Make_Pnls() override {
    cUWnd *w = CtrlTab_Get_UWnd();
    if (!w || CtrlTab_Get_Pnl(int16_t(100 + mTabID))) return;
    cTestPnl *p = static_cast<cTestPnl *>(Util_New(new cTestPnl, Rect{0, 0, 120, 36}, 0));
    if (!p) return;
    p->Util_Set_ResID(int16_t(100 + mTabID));
    p->mText.Str_Set_CStr(Tab_Name(mTabID));
    p->mText.Str_Append_CStr(" panel");
    if (mTabID == 13) p->mW = 90;
    if (mTabID == 11) p->mCells = 3;
    w->UWnd_Insert_Util(p, p->mResID, 0);
    if (mPnls && mPnls->mNumLines == 0) CtrlTab_Add_Pnl(p);
  }
};

cTestPnl *Make_Pnl(cUWnd *aWnd, int16_t aResID, const char *aText, int16_t aW, int16_t aH) {
  cTestPnl *p = static_cast<cTestPnl *>(Util_New(new cTestPnl, Rect{0, 0, aW, aH}, 0));
  if (!p) return nullptr;
  p->Util_Set_ResID(aResID);
  p->mText.Str_Set_CStr(aText);
  p->mW = aW;
  p->mH = aH;
  aWnd->UWnd_Insert_Util(p, aResID, 0);
  return p;
}

// "Tools" is a paged tab: a wide panel for the top and bottom, a tall one
// for the sides.
class cTestPageTab : public cCtrlPageTab {
 public:
  int16_t PageTab_Get_Wide_Pnl() override { return 113; }
  int16_t PageTab_Get_Tall_Pnl() override { return 114; }
  void CtrlTab_Make_Pnls() override {
    cUWnd *w = CtrlTab_Get_UWnd();
    if (!w || CtrlTab_Get_Pnl(113)) return;
    const bool first = mPnls && mPnls->mNumLines == 0;
    cTestPnl *wide = Make_Pnl(w, 113, "Tools (wide)", 180, 30);
    cTestPnl *tall = Make_Pnl(w, 114, "Tools", 90, 70);
    if (first && wide && tall) {
      CtrlTab_Add_Pnl(wide);
      CtrlTab_Add_Pnl(tall);
    }
  }
};

class cTestMgr : public cCtrlPalMgr {
 public:
  cCtrlTab *CtrlPalMgr_New_Tab(uint16_t aTabID, int16_t aPage) override {
    cStr name(Tab_Name(aTabID));
    if (aTabID != 13) return CtrlTab_New(new cTestTab, name, aTabID);
    cCtrlPageTab *t = static_cast<cCtrlPageTab *>(CtrlTab_New(new cTestPageTab, name, aTabID));
    if (t && aPage != NilShort) t->mFloatPage = aPage;
    return t;
  }
  void CtrlPalMgr_Get_TabName(uint16_t aTabID, cStr *aOut) override { aOut->Str_Set_CStr(Tab_Name(aTabID)); }
  void CtrlPalMgr_Fill_PalSet(int32_t aSetNum) override {
    if (aSetNum != 2) return;
    int32_t a = CtrlPalMgr_Add_Default_Tab(2, 11, Dock_Top, false, nullptr);
    CtrlPalMgr_Get_PalSet(2)->PalSet_Move_Tab(12, a, Dock_Top, nullptr);
    int32_t b = CtrlPalMgr_Add_Default_Tab(2, 13, Dock_Float, false, nullptr);
    if (CtrlPalRec *r = CtrlPalMgr_Get_PalSet(2)->PalSet_Rec_Ptr(b)) r->mFloatRect = {620, 300, 620, 300};
  }
};

// The toolbar: buttons and separators shown, and whether the arrangement
// is saved.
std::string Tool_Text() {
  cToolBar *t = ToolBar_Get();
  if (!t || !t->mWnd) return "none";
  int buttons = 0, seps = 0;
  TBBUTTON b;
  for (int i = 0; t->ToolBar_Get_Button(i, &b); ++i) (b.fsStyle & TBSTYLE_SEP) ? ++seps : ++buttons;
  return std::to_string(buttons) + "/" + std::to_string(seps) + " saved=" +
         std::to_string(EXISTS_AppData(AppDir_User, 1, TBar_Default_List) ? 1 : 0);
}

std::string Recs() {
  std::string s;
  cCtrlPalSet *set = wCtrlPalMgr->mCurSet;
  for (int32_t i = 1; i <= set->mNumLines; ++i) {
    CtrlPalRec *r = set->PalSet_Rec_Ptr(i);
    if (!r) continue;
    s += (s.empty() ? "" : ";") + std::to_string(i) + ":" + std::to_string(r->mSide) + ":" + std::to_string(r->mShown) + ":";
    for (int32_t t = 1; t <= r->mTabs->mNumLines; ++t) {
      CtrlPalTabRec e;
      r->mTabs->VLT_Get_Line(t, &e);
      s += (t > 1 ? "," : "") + std::to_string(e.mTabID);
    }
  }
  return s;
}

void CALLBACK Log_State(HWND, UINT, UINT_PTR, DWORD) {
  if (!wCtrlPalMgr || Mouse_Still_Down()) return;
  RECT m{};
  GetWindowRect(wMDIClient, &m);
  MapWindowPoints(nullptr, wMainWnd, reinterpret_cast<POINT *>(&m), 2);
  std::string line = "state mdi=" + Rect_Text(WinRect_To_Rect(m)) + " top=" + Rect_Text(wCtrlPalMgr->mSideRects[0]) +
                     " left=" + Rect_Text(wCtrlPalMgr->mSideRects[2]) + " recs=" + Recs() + " tb=" + Tool_Text();
  if (line == gLast) return;
  gLast = line;
  Log_Line(line);
  cCtrlPalSet *set = wCtrlPalMgr->mCurSet;
  for (int32_t i = 1; i <= set->mNumLines; ++i) {
    cCtrlPalUtil *pal = static_cast<cCtrlPalUtil *>(set->PalSet_Get_Util(i));
    if (!pal || !pal->mWnd || !pal->mWnd->mHWnd) continue;
    Rect q[16];
    std::string tabs;
    if (pal->CtrlPal_Num_Tabs() <= 16) {
      pal->mWnd->Wnd_Set_Port();
      pal->CtrlPal_Tab_Rects(q);
      for (int16_t t = 0; t < pal->CtrlPal_Num_Tabs(); ++t) {
        Pt c = Win_ClientToScreen_Pt(pal->mWnd->mHWnd, Pt{int16_t((q[t].left + q[t].right) / 2), int16_t((q[t].top + q[t].bottom) / 2)});
        tabs += (t ? ";" : "") + std::to_string(c.x) + "," + std::to_string(c.y);
      }
    }
    std::string wnd;
    if (!static_cast<cCtrlPalWnd *>(pal->mWnd)->CtrlPalWnd_Is_Dock()) {
      RECT wr{};
      GetWindowRect(pal->mWnd->mHWnd, &wr);
      wnd = " wnd=" + Rect_Text(WinRect_To_Rect(wr));
    }
    // the current tab's first panel on the screen
    std::string pnl;
    if (cUtil *u = pal->mCurTab ? pal->mCurTab->CtrlTab_Pnl_At(1) : nullptr) {
      Pt a = Win_ClientToScreen_Pt(pal->mWnd->mHWnd, Pt{u->mRect.left, u->mRect.top});
      Pt b = Win_ClientToScreen_Pt(pal->mWnd->mHWnd, Pt{u->mRect.right, u->mRect.bottom});
      pnl = " pnl=" + Rect_Text(Rect{a.x, a.y, b.x, b.y});
    }
    Log_Line("pal " + std::to_string(i) + "=" + Rect_Text(CtrlPal_Screen_Rect(pal)) + " tabs=" + tabs +
             " form=" + std::to_string(pal->mCurTab ? pal->mCurTab->CtrlTab_Get_Form() : 0) + pnl + wnd);
  }
  RECT c{};
  GetClientRect(wMainWnd, &c);
  MapWindowPoints(wMainWnd, nullptr, reinterpret_cast<POINT *>(&c), 2);
  Log_Line("frame=" + Rect_Text(WinRect_To_Rect(c)));
  RECT tr{};
  if (ToolBar_Is_Visible()) GetWindowRect(ToolBar_Get()->mWnd, &tr);
  Log_Line("toolbar=" + Rect_Text(WinRect_To_Rect(tr)));
}

// The help bubble as the framework makes it, telling the log what it shows.
class cLoggedBubble : public cBubbleWnd {
 public:
  bool Zeppelin_Show() override {
    const bool ok = cBubbleWnd::Zeppelin_Show();
    cStr text;
    if (ok && Zeppelin_Get_Text(&text)) Log_Line("bubble shown text=" + Narrow(text));
    return ok;
  }
};

// Once the tip is up and drawn: its window, check box and buttons on the screen.
void CALLBACK Log_Tip_Wnd(HWND, UINT, UINT_PTR aId, DWORD) {
  auto *w = dynamic_cast<cUWnd *>(Wnd_Get_FrontWnd());
  if (!w || !w->mHWnd || !IsWindowVisible(w->mHWnd)) return;
  auto *p = dynamic_cast<cCPan *>(w->UWnd_Get_Util(1));
  if (!p || !p->mShown || (w->mInvalRgn && RectRgn_Count(w->mInvalRgn) > 0)) return;
  KillTimer(nullptr, aId);
  RECT wr{};
  GetWindowRect(w->mHWnd, &wr);
  std::string line = "tip open wnd=" + Rect_Text(WinRect_To_Rect(wr));
  const struct {
    int16_t type;
    const char *name;
  } kinds[] = {{CtlType_Butt, "butt"}, {CtlType_Check, "check"}};
  for (const auto &k : kinds)
    for (int16_t n = 1; n <= p->mItems.Items_Count(k.type); ++n) {
      Rect r{};
      if (!p->CPan_Is_Item_Visible(k.type, n) || !p->CPan_Get_Item_Bounds(k.type, n, &r)) continue;
      line += std::string(" ") + k.name + std::to_string(n) + "=" + Rect_Text(w->Wnd_Local_To_Screen_Rect(r));
    }
  Log_Line(line);
}

bool Log_Tip(int16_t aResID) {
  const std::string name = "tip " + std::to_string(aResID);
  if (TipOff_Is_Off(aResID)) {
    Log_Line(name + " off");
    return true;
  }
  SetTimer(nullptr, 0, 100, Log_Tip_Wnd);
  const bool ok = Alert_Show_Res(aResID);
  Log_Line(name + " result=" + (ok ? "1" : "0"));
  return ok;
}

}  // namespace

int main(int argc, char **argv) {
  if (argc > 1) {
    std::u16string path;
    for (const char *c = argv[1]; *c; ++c) path += char16_t(static_cast<unsigned char>(*c));
    AppLog_Open(reinterpret_cast<const UniChar *>(path.c_str()));
  }
  // "full" or "outline": drags move the window or an outline of it, for
  // this run; the setting is put back at the end
  BOOL before = TRUE;
  SystemParametersInfoW(SPI_GETDRAGFULLWINDOWS, 0, &before, 0);
  const std::string how = argc > 2 ? argv[2] : "";
  if (how == "full" || how == "outline")
    SystemParametersInfoW(SPI_SETDRAGFULLWINDOWS, how == "full", nullptr, SPIF_SENDCHANGE);
  BOOL full = TRUE;
  SystemParametersInfoW(SPI_GETDRAGFULLWINDOWS, 0, &full, 0);
  UApp_Install(&gApp);
  Test_Start_Windows();
  AppData_Init_Dirs();
  UApp_Create_Frame(SW_SHOWNOACTIVATE);
  if (!wMainWnd) return 1;
  SetWindowPos(wMainWnd, nullptr, 20, 20, 900, 600, SWP_NOZORDER | SWP_NOACTIVATE);
  UApp_Start_Tick();
  if (!StatBar_Create(nullptr)) return 2;
  Zeppelin_Init();
  Disp_Obj(wBubble);
  wBubble = static_cast<cZeppelinWnd *>(Obj_Finish_New(new cLoggedBubble));
  wBubble->Zeppelin_Set_Enabled(true);
  Alert_Win_Install();
  CtrlPal_Install_Tip(Log_Tip);
  cTestMgr *mgr = static_cast<cTestMgr *>(CtrlPalMgr_Install(new cTestMgr));
  if (!mgr) return 3;
  ToolBar_Make(nullptr, TBar_Bitmap_ID, TBar_Full_List, TBar_Default_List, TBar_First_Pict, GetMenu(wMainWnd),
               MenuCmd_Toolbar_Show);
  if (!ToolBar_Get()) return 4;
  mgr->CtrlPalMgr_Load_Or_Fill(2);
  mgr->CtrlPalMgr_Select_PalSet(2);
  const UINT_PTR timer = SetTimer(nullptr, 0, 100, Log_State);
  Log_Line(std::string("ready full-drag=") + (full ? "1" : "0"));
  while (UApp_Do_Msg(true)) {
  }
  KillTimer(nullptr, timer);
  UApp_Stop_Tick();
  ToolBar_Remove();
  CtrlPalMgr_Remove();
  if (how == "full" || how == "outline") SystemParametersInfoW(SPI_SETDRAGFULLWINDOWS, before, nullptr, SPIF_SENDCHANGE);
  Log_Line("bye");
  AppLog_Close();
  return 0;
}
