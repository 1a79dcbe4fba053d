// The frame with control palettes and the Organize Palettes dialog, for
// tests that drive them as a user would: palette set 2 holds palette A (tabs
// "Format" and "Style") docked at the top and palette B (tab "Tools")
// floating, and the palette menu's "Organize..." opens the dialog. The
// sets start from their defaults (no set file is read or saved).
// It writes to the log named by its argument, whenever anything changed:
//   state recs=R;R... shown=N org=0|1
// each record of the set in force as N:SIDE:SHOWN:TAB,TAB, the number of
// palette windows on the screen and whether the dialog is open; while it is:
//   org rows=TEXT|TEXT... shown=0|1... changed=0|1
//   org cells=X,Y;...   the screen centres of each row's name cell
//   org vis=X,Y;...     the same for the "Visible" cells
//   org ok=X,Y cancel=X,Y
// and, for the palette menu, "topdock=X,Y" a point of the top dock beside
// its palettes; "bye" after the loop ended.
#include <windows.h>

#include <cstdio>
#include <string>

#include "appdata.h"
#include "appwnd.h"
#include "ctrlpal.h"
#include "ctrlpalmgr.h"
#include "ctrlpalwnd.h"
#include "ctrltab.h"
#include "grstate.h"
#include "grtext.h"
#include "look3d.h"
#include "msgloop.h"
#include "orgpalcpan.h"
#include "statbar.h"
#include "str.h"
#include "tbxinput.h"
#include "testlog.h"
#include "uapp.h"
#include "uwnd.h"
#include "testframe.h"

namespace {
std::string gLast;

class TestApp : public UApp {};
TestApp gApp;

const char *Tab_Name(uint16_t aID) {
  switch (aID) {
    case 11: return "Format";
    case 12: return "Style";
    case 13: return "Tools";
    default: return "Tab";
  }
}

// A panel that shows its name on a face.
class cTestPnl : public cUtil {
 public:
  cStr mText;
  Rect *Util_Fit_Rect(Rect *aOut, intptr_t aOffer, intptr_t, intptr_t, intptr_t, intptr_t) override {
    const Rect *o = reinterpret_cast<const Rect *>(aOffer);
    *aOut = Rect{o->left, o->top, int16_t(o->left + 120), int16_t(o->top + 36)};
    return aOut;
  }
  void Util_Draw_Content() override {
    Look3D_Draw_Sunken_Edge(mRect, Look3DRole_Face);
    Gr_Set_Color_Index(0);
    Gr_Set_Text_Font(0, 9, 0, false);
    Str_Draw(&mText, int16_t(mRect.left + 8), int16_t(mRect.top + 22));
  }
};

class cTestTab : public cCtrlTab {
 public:
  void CtrlTab_Make_Pnls() override {
    cUWnd *w = CtrlTab_Get_UWnd();
    if (!w || CtrlTab_Get_Pnl(int16_t(100 + mTabID))) return;
    cTestPnl *p = static_cast<cTestPnl *>(Util_New(new cTestPnl, Rect{0, 0, 120, 36}, 0));
    if (!p) return;
    p->Util_Set_ResID(int16_t(100 + mTabID));
    p->mText.Str_Set_CStr(Tab_Name(mTabID));
    p->mText.Str_Append_CStr(" panel");
    w->UWnd_Insert_Util(p, p->mResID, 0);
    if (mPnls && mPnls->mNumLines == 0) CtrlTab_Add_Pnl(p);
  }
};

class cTestMgr : public cCtrlPalMgr {
 public:
  cCtrlTab *CtrlPalMgr_New_Tab(uint16_t aTabID, int16_t) override {
    cStr name(Tab_Name(aTabID));
    return CtrlTab_New(new cTestTab, name, aTabID);
  }
  void CtrlPalMgr_Get_TabName(uint16_t aTabID, cStr *aOut) override { aOut->Str_Set_CStr(Tab_Name(aTabID)); }
  int16_t CtrlPalMgr_Get_Organize_ResID() override { return 5075; }
  void CtrlPalMgr_Fill_PalSet(int32_t aSetNum) override {
    if (aSetNum != 2) return;
    int32_t a = CtrlPalMgr_Add_Default_Tab(2, 11, Dock_Top, false, nullptr);
    CtrlPalMgr_Get_PalSet(2)->PalSet_Move_Tab(12, a, Dock_Top, nullptr);
    int32_t b = CtrlPalMgr_Add_Default_Tab(2, 13, Dock_Float, false, nullptr);
    if (CtrlPalRec *r = CtrlPalMgr_Get_PalSet(2)->PalSet_Rec_Ptr(b)) r->mFloatRect = {620, 300, 620, 300};
  }
};

std::string Recs() {
  std::string s;
  cCtrlPalSet *set = wCtrlPalMgr->mCurSet;
  for (int32_t i = 1; set && i <= set->mNumLines; ++i) {
    CtrlPalRec *r = set->PalSet_Rec_Ptr(i);
    if (!r) continue;
    s += (s.empty() ? "" : ";") + std::to_string(i) + ":" + std::to_string(r->mSide) + ":" +
         std::to_string(r->mShown) + ":";
    for (int32_t t = 1; t <= r->mTabs->mNumLines; ++t) {
      CtrlPalTabRec e;
      r->mTabs->VLT_Get_Line(t, &e);
      s += (t > 1 ? "," : "") + std::to_string(e.mTabID);
    }
  }
  return s;
}

int Shown_Palettes() {
  int n = 0;
  cCtrlPalSet *set = wCtrlPalMgr->mCurSet;
  for (int32_t i = 1; set && i <= set->mNumLines; ++i) {
    auto *pal = static_cast<cCtrlPalUtil *>(set->PalSet_Get_Util(i));
    if (pal && pal->mWnd && pal->mWnd->mHWnd && IsWindowVisible(pal->mWnd->mHWnd)) ++n;
  }
  return n;
}

std::string Screen_Pt(HWND aWnd, int32_t x, int32_t y) {
  POINT p{x, y};
  ClientToScreen(aWnd, &p);
  return std::to_string(p.x) + "," + std::to_string(p.y);
}

std::string Centre(HWND aWnd, const Rect &r) { return Screen_Pt(aWnd, (r.left + r.right) / 2, (r.top + r.bottom) / 2); }

void Log_Dialog(cOrgPalPnlCPan *aPanel) {
  cOrgPalTabl *t = aPanel->mTabl;
  HWND h = aPanel->mWnd ? aPanel->mWnd->mHWnd : nullptr;
  if (!t || !h) return;
  std::string rows, shown, cells, vis;
  for (int16_t l = 1; l <= t->mRows.OrgPalRows_Count(); ++l) {
    char buf[128];
    t->Tabl_Get_Cell_Text(2, 1, l, buf, sizeof buf);
    rows += (l > 1 ? "|" : "") + std::string(buf);
    shown += t->mRows.OrgPalRows_Shown(l) ? "1" : "0";
    cells += (l > 1 ? ";" : "") + Centre(h, t->Tabl_Get_Cell_Rect(2, 1, l, true));
    vis += (l > 1 ? ";" : "") + Centre(h, t->Tabl_Get_Cell_Rect(3, 1, l, true));
  }
  Log_Line("org rows=" + rows + " shown=" + shown + " changed=" + std::to_string(aPanel->mChanged));
  Log_Line("org cells=" + cells);
  Log_Line("org vis=" + vis);
  // OK and Cancel where the dialog's definition puts them
  Log_Line("org ok=" + Screen_Pt(h, 230, 328) + " cancel=" + Screen_Pt(h, 312, 328));
  Log_Line("org help=" + Screen_Pt(h, 120, 328));
}

void CALLBACK Log_State(HWND, UINT, UINT_PTR, DWORD) {
  if (!wCtrlPalMgr || Mouse_Still_Down()) return;
  cOrgPalPnlCPan *panel = OrgPal_Win_Panel();
  std::string line = "state recs=" + Recs() + " shown=" + std::to_string(Shown_Palettes()) +
                     " org=" + (panel ? "1" : "0");
  std::string rows;
  if (panel && panel->mTabl) {
    for (int16_t l = 1; l <= panel->mTabl->mRows.OrgPalRows_Count(); ++l)
      rows += panel->mTabl->mRows.OrgPalRows_Shown(l) ? "1" : "0";
    rows += std::to_string(panel->mTabl->mRows.OrgPalRows_Count()) + std::to_string(panel->mChanged);
  }
  if (line + rows == gLast) return;
  gLast = line + rows;
  Log_Line(line);
  if (panel) Log_Dialog(panel);
  Rect top = wCtrlPalMgr->mSideRects[Dock_Top];
  Log_Line("topdock=" + Screen_Pt(wMainWnd, top.right - 60, (top.top + top.bottom) / 2));
}

}  // namespace

int main(int argc, char **argv) {
  Log_Open(argc, argv, "ab");
  Log_Open_Trace(argc, argv);
  UApp_Install(&gApp);
  Test_Start_Windows();
  AppData_Init_Dirs();
  UApp_Create_Frame(SW_SHOWNOACTIVATE);
  if (!wMainWnd) return 1;
  SetWindowPos(wMainWnd, nullptr, 20, 20, 900, 600, SWP_NOZORDER | SWP_NOACTIVATE);
  UApp_Start_Tick();
  if (!StatBar_Create(nullptr)) return 2;
  cTestMgr *mgr = static_cast<cTestMgr *>(CtrlPalMgr_Install(new cTestMgr));
  if (!mgr) return 3;
  OrgPal_Win_Install();
  mgr->CtrlPalMgr_Set_PalSet(mgr->CtrlPalMgr_New_PalSet(), 2);
  mgr->CtrlPalMgr_Fill_PalSet(2);
  mgr->CtrlPalMgr_Select_PalSet(2);
  const UINT_PTR timer = SetTimer(nullptr, 0, 100, Log_State);
  Log_Line("ready");
  while (UApp_Do_Msg(true)) {
  }
  KillTimer(nullptr, timer);
  UApp_Stop_Tick();
  CtrlPalMgr_Remove();
  Log_Line("bye");
  Log_Close();
  return 0;
}
