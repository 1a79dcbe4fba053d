// The field list on a floating control palette, for tests that drive it as
// a user would. A small database (Projects: Name, Budget, Start; Tasks:
// Title, Hours, with a field "Obsolete" deleted before loading) is listed
// in the palette tab "Fields"; a window "Drop Target" beside it is the
// list's drop target. The tool tips are on, so a name rested on shows its
// field's description.
// The log named by the argument gets:
//   ready cells=L,T,R,B line=H target=L,T,R,B    the list's cells and the target (screen)
//   lines n=N names=A|B|...                      the names listed
//   cursors 503=1 538=1 539=1                    which of the list's cursors the program has
//   feedback to=X,Y cursor=C | off=X,Y           the drag's feedback shown at a point, with the
//                                                cursor shown then, or taken off
//   drag feedback=K cur=F,D                      each drag as it ends: the feedback calls and
//                                                the current field
//   drop field=NAME file=F fld=D at=X,Y          a field dropped on the target
//   tooltip shown text=...                       the hint as it comes up
//   bye                                          after F9 in the target ended the program
#include <windows.h>

#include <cstdio>
#include <string>

#include "appwnd.h"
#include "ctrlpal.h"
#include "ctrlpalmgr.h"
#include "db.h"
#include "fld.h"
#include "fldlisttab.h"
#include "msgloop.h"
#include "statbar.h"
#include "tbxinput.h"
#include "te.h"
#include "uapp.h"
#include "uwnd.h"
#include "wnd.h"
#include "zeppelinwnd.h"
#include "testlog.h"
#include "testframe.h"

namespace {

cDB *gDB = nullptr;
cVLT *gPairs = nullptr;
HWND gTarget = nullptr;
bool gQuit = false;
constexpr uint16_t kFieldsTab = 21;

class ProgApp : public UApp {};
ProgApp gApp;

std::string Narrow(const cStr &aStr) {
  char buf[512];
  aStr.Str_To_ANSI(buf, sizeof buf);
  return buf;
}

std::string Pt_Text(Pt p) { return std::to_string(p.x) + "," + std::to_string(p.y); }

// The program's cursor now shown, by its number; 0 for another.
int Cursor_Shown() {
  HCURSOR c = GetCursor();
  for (int id : {FldCur_Hand, FldCur_Drop, FldCur_NoDrop})
    if (c && c == LoadCursorW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(id))) return id;
  return 0;
}

// The list as the application's field palette would use it: loaded from
// the database when the palette validates its controls, the target window
// as its drop target.
class cTestList : public cFldListTabl {
 public:
  int mFeedback = 0;
  void FldList_Refresh() override {
    if (FldList_Num_Lines() == 0) FldList_Load(gPairs, gDB);
  }
  void FldList_Get_Target_Rect(Rect *aOut) override {
    *aOut = gTarget ? Win_Get_WindowRect(gTarget) : Rect{0, 0, 0, 0};
  }
  void FldList_Drag_Feedback(Pt aFrom, Pt aTo) override {
    ++mFeedback;
    if (aTo.x || aTo.y) Log_Line("feedback to=" + Pt_Text(aTo) + " cursor=" + std::to_string(Cursor_Shown()));
    else Log_Line("feedback off=" + Pt_Text(aFrom));
  }
  void FldList_Drop(Pt aPt) override {
    uint16_t file = 0, fld = 0;
    FldList_Get_Cur_Field(&file, &fld);
    cStr name;
    FldList_Cell_Text(1, mCur.mLine, &name);
    Log_Line("drop field=" + Narrow(name) + " file=" + std::to_string(file) + " fld=" + std::to_string(fld) +
             " at=" + Pt_Text(aPt));
  }
  void Tabl_Cell_Clicked(int16_t aSector, int16_t aColumn, int16_t aLine) override {
    mFeedback = 0;
    // The field pressed on is current while it is dragged; the drag's end
    // leaves the list without a current cell.
    uint16_t file = 0, fld = 0;
    FldList_Get_Cur_Field(&file, &fld);
    cFldListTabl::Tabl_Cell_Clicked(aSector, aColumn, aLine);
    Log_Line("drag feedback=" + std::to_string(mFeedback) + " cur=" + std::to_string(file) + "," +
             std::to_string(fld));
  }
};

class cTestTab : public cFldListTab {
 public:
  cFldListTabl *FldListTab_New_List() override { return new cTestList; }
};

class cTestMgr : public cCtrlPalMgr {
 public:
  cCtrlTab *CtrlPalMgr_New_Tab(uint16_t aTabID, int16_t) override {
    cStr name("Fields");
    return CtrlTab_New(new cTestTab, name, aTabID);
  }
  void CtrlPalMgr_Get_TabName(uint16_t, cStr *aOut) override { aOut->Str_Set_CStr("Fields"); }
  void CtrlPalMgr_Fill_PalSet(int32_t aSetNum) override {
    if (aSetNum != 2) return;
    int32_t r = CtrlPalMgr_Add_Default_Tab(2, kFieldsTab, Dock_Float, false, nullptr);
    if (CtrlPalRec *rec = CtrlPalMgr_Get_PalSet(2)->PalSet_Rec_Ptr(r)) rec->mFloatRect = {60, 120, 60, 120};
  }
};

cDB *Make_DB() {
  VLT_Register_Makers();
  Fld_Register_Makers();
  DB_Register_Makers();
  cDB *db = DB_Init_New(new cDB, nullptr, nullptr);
  if (!db) return nullptr;
  const struct { const char *file; struct { int16_t type; const char *name; } flds[4]; } files[] = {
      {"Projects",
       {{FldType_Text, "Name"}, {FldType_Number, "Budget"}, {FldType_Text, "Obsolete"}, {FldType_Date, "Start"}}},
      {"Tasks", {{FldType_Text, "Title"}, {FldType_Long, "Hours"}, {0, nullptr}, {0, nullptr}}},
  };
  gPairs = VLT_New(new cVLT, 4);
  for (const auto &f : files) {
    cStr name(f.file);
    cDBFile *file = db->DB_Add_File(0, new cDBFile, &name, true, true);
    if (!file) return db;
    for (const auto &d : f.flds) {
      if (!d.name) continue;
      cStr fname(d.name);
      cFld *fld = db->DB_Add_Fld(file->mFileID, db->DB_New_Fld(d.type), &fname, true, true);
      if (!fld) continue;
      uint16_t pair[2] = {file->mFileID, fld->mFldID};
      gPairs->VLT_Insert_Line(0, pair);
    }
  }
  // A field deleted after the list of pairs was taken is not listed.
  db->DB_Delete_Fld(1, 3, false, 0);
  return db;
}

LRESULT CALLBACK Target_Proc(HWND aWnd, UINT aMsg, WPARAM aW, LPARAM aL) {
  switch (aMsg) {
    case WM_PAINT: {
      PAINTSTRUCT ps;
      HDC dc = BeginPaint(aWnd, &ps);
      RECT c;
      GetClientRect(aWnd, &c);
      FillRect(dc, &c, reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1));
      SetBkMode(dc, TRANSPARENT);
      DrawTextW(dc, L"Drop fields here", -1, &c, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
      EndPaint(aWnd, &ps);
      return 0;
    }
    case WM_KEYDOWN:
      if (aW == VK_F9) gQuit = true;
      return 0;
    case WM_CLOSE: gQuit = true; return 0;
    default: return DefWindowProcW(aWnd, aMsg, aW, aL);
  }
}

HWND Make_Target() {
  WNDCLASSW wc{};
  wc.lpfnWndProc = Target_Proc;
  wc.hInstance = GetModuleHandleW(nullptr);
  wc.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  wc.lpszClassName = L"FldListTarget";
  RegisterClassW(&wc);
  return CreateWindowExW(0, L"FldListTarget", L"Drop Target", WS_OVERLAPPED | WS_CAPTION | WS_VISIBLE, 420, 120, 320,
                         260, nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
}

// The tool tip as the framework makes it, telling the log its text.
class cLoggedTip : public cToolTipWnd {
 public:
  bool Zeppelin_Show() override {
    const bool ok = cToolTipWnd::Zeppelin_Show();
    cStr text;
    Zeppelin_Get_Text(&text);
    if (ok) Log_Line("tooltip shown text=" + Narrow(text));
    return ok;
  }
};

cFldListTabl *The_List() {
  if (!wCtrlPalMgr) return nullptr;
  uint8_t shown = 0;
  auto *tab = static_cast<cFldListTab *>(wCtrlPalMgr->CtrlPalMgr_Get_Tab(kFieldsTab, 0, &shown, false));
  return tab ? tab->FldListTab_Get_List() : nullptr;
}

void CALLBACK Log_Ready(HWND, UINT, UINT_PTR aTimer, DWORD) {
  static bool done = false;
  // The message loop routes keys to the framework's windows; F9 is seen here.
  if (GetAsyncKeyState(VK_F9) & 0x8000) gQuit = true;   // held down, not pressed before it started
  cFldListTabl *list = The_List();
  if (done || !list || !list->mShown || !list->mWnd || !list->mWnd->mHWnd || list->FldList_Num_Lines() == 0) return;
  done = true;
  Pt tl = Win_ClientToScreen_Pt(list->mWnd->mHWnd, Pt{list->mCells.left, list->mCells.top});
  Pt br = Win_ClientToScreen_Pt(list->mWnd->mHWnd, Pt{list->mCells.right, list->mCells.bottom});
  std::string names;
  for (int32_t i = 1; i <= list->FldList_Num_Lines(); ++i) {
    cStr n;
    list->FldList_Cell_Text(1, i, &n);
    names += (i > 1 ? "|" : "") + Narrow(n);
  }
  std::string cursors;
  for (int id : {FldCur_Hand, FldCur_Drop, FldCur_NoDrop})
    cursors += " " + std::to_string(id) + "=" +
               (LoadCursorW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(id)) ? "1" : "0");
  Log_Line("cursors" + cursors);
  Log_Line("lines n=" + std::to_string(list->FldList_Num_Lines()) + " names=" + names);
  Log_Line("ready cells=" + Rect_Text(Rect{tl.x, tl.y, br.x, br.y}) + " line=" + std::to_string(list->mLineHeight) +
           " target=" + Rect_Text(Win_Get_WindowRect(gTarget)));
}

}  // namespace

int main(int argc, char **argv) {
  Log_Open(argc, argv);
  UApp_Install(&gApp);
  Test_Start_Windows();
  TE_Win_Init();
  UApp_Create_Frame(SW_SHOWNOACTIVATE);
  if (!wMainWnd) return 1;
  SetWindowPos(wMainWnd, nullptr, 20, 560, 700, 300, SWP_NOZORDER | SWP_NOACTIVATE);
  Zeppelin_Init();
  Disp_Obj(wToolTip);
  wToolTip = static_cast<cZeppelinWnd *>(Obj_Finish_New(new cLoggedTip));
  wToolTip->Zeppelin_Set_Enabled(true);
  UApp_Start_Tick();
  gDB = Make_DB();
  if (!gDB) return 2;
  gTarget = Make_Target();
  if (!StatBar_Create(nullptr)) return 3;
  cTestMgr *mgr = static_cast<cTestMgr *>(CtrlPalMgr_Install(new cTestMgr));
  if (!mgr) return 4;
  mgr->CtrlPalMgr_Set_PalSet(mgr->CtrlPalMgr_New_PalSet(), 2);
  mgr->CtrlPalMgr_Fill_PalSet(2);
  mgr->CtrlPalMgr_Select_PalSet(2);
  mgr->CtrlPalMgr_VDate_Controls(0, false);
  const UINT_PTR timer = SetTimer(nullptr, 0, 100, Log_Ready);
  while (!gQuit && UApp_Do_Msg(true)) {
  }
  KillTimer(nullptr, timer);
  UApp_Stop_Tick();
  CtrlPalMgr_Remove();   // the sets of this run are not kept
  Zeppelin_Dispose();
  if (gTarget) DestroyWindow(gTarget);
  Disp_Obj(gPairs);
  Disp_Obj(gDB);
  Log_Line("bye");
  Log_Close();
  return 0;
}
