// The Define Fields window's test program, driven as a user would by
// flddef_ui_test.sh. With "edit", it writes a document whose main file has
// the Text field "Name" and the Number field "Cost" (5 and -2.25 in two
// records; the report "First" sorted by Cost) to the path given, opens it
// through the document code and shows Define Fields for it until the user
// closes the window; then saves and closes the document. With "beside",
// the same, but Define Fields opens on Cost and a Field Setup for Cost
// opens beside it as the report editor opens one (with "Define Fields
// ..."). With "close", it
// opens the document, shows the window and closes the document under it.
// With "check", a fresh process opens the saved document and logs its
// fields and values. With "scrap", the second argument is put on the
// clipboard as text, each "|" a line end, as another program's copy, and a
// window "Other Program" shows until it is closed. The log (first argument; the window's own lines go to
// "<log>.trace"):
//   item T N L,T,R,B     an item of the field definition panel on the screen
//   main T N L,T,R,B     an item of the main panel
//   line N L,T,R,B       line N of the field table (its name cell)
//   popup L,T,R,B        a pop-up matrix opened there
//   item R T N L,T,R,B / dlg window=L,T,R,B   a modal window (a tip, 4080) and its items
//   message TEXT         a message box, answered by the user
//   name box TEXT        the Field Name box's text, each time it is seen changed
//   item R T N L,T,R,B / choices L,T,R,B / setup window=L,T,R,B   Field Setup's items, its first choice cell, its frame
//   ready / done / saved B / closed open=B setup=S,B reports=S,B / scrap B
//   rptline N L,T,R,B / fldline N L,T,R,B / reports window=L,T,R,B   the reports
//                        window's report and field lines and its opening
//   report NAME FLDID,FLDID   a report's columns in the saved document
//   sort NAME FLDID DTYP      a key of its sort and the kind it compares by
//   format NAME PARTS STYLE   a date field's display format in the saved document
//   choices NAME TYPE A,B / default NAME KIND TEXT / align NAME CODE   of the saved document
//   field POS TYPE NAME VALUE1|VALUE2    a field of the saved document, by position
//   bye
#include <windows.h>

#include <cstdio>
#include <string>

#include "appdata.h"
#include "dbmgr.h"
#include "deffldscpan.h"
#include "flddefcpan.h"
#include "imctxwnd.h"
#include "imdb_testkit.h"
#include "imfactory.h"
#include "msgbox.h"
#include "msgloop.h"
#include "pnldlg.h"
#include "testframe.h"
#include "testlog.h"
#include "uwnd.h"
#include "alertpanel.h"
#include "datestl.h"
#include "dbsearch.h"
#include "choiclmgr.h"
#include "dfltval.h"
#include "fldrptscpan.h"
#include "fldstuppnl.h"
#include "imsrpt.h"
#include "testcpan.h"
#include "wnd.h"

namespace {
// The makers of every class a document holds, registered before anything
// here is made, as the program registers them when it starts.
const bool gProgMakers = (IMApp_Register_Makers(), true);

class TestApp : public UApp {};
TestApp gApp;

int Box(const UniChar *aText, const UniChar *aTitle, uint32_t aFlags) {
  std::string t;
  for (const UniChar *c = aText; c && *c; ++c) t += static_cast<char>(*c);
  Log_Line("message " + t);
  return MessageBoxW(wMainWnd, reinterpret_cast<const wchar_t *>(aText), reinterpret_cast<const wchar_t *>(aTitle),
                     aFlags);
}

HWND gLoggedPopup = nullptr;
cWnd *gLoggedDlg = nullptr;
cUWnd *gLoggedSetup = nullptr;
cUWnd *gLoggedRpts = nullptr;
cDB *gDB = nullptr;   // the open document
cFldDefCPan *gDefPan = nullptr;   // the open window's definition panel
std::string gNameSeen;

std::string Ansi(const cStr &aText);

// What the Field Name box holds now, logged when it changed since the last look.
void Watch_Name_Box() {
  if (!gDB || !gDefPan || !DefFlds_Is_Open(gDB)) return;
  cStr text;
  gDefPan->CPan_Get_EText(1, &text);
  std::string now = Ansi(text);
  if (now == gNameSeen) return;
  gNameSeen = now;
  Log_Line("name box " + now);
}
// What the test needs to find on the screen while a tip, a message or a
// pop-up runs its own loop: polled by a thread timer, which those loops
// dispatch.
void CALLBACK Watch_Screen(HWND, UINT, UINT_PTR, DWORD) {
  cWnd *d = Wnd_Of_Hwnd(Wnd_Get_ModalHwnd());
  auto *u = dynamic_cast<cUWnd *>(d);
  if (u && u != gLoggedDlg && u->mHWnd && IsWindowVisible(u->mHWnd)) Log_Dialog_Items(u);
  gLoggedDlg = u ? d : nullptr;
  cUWnd *setup = FldStup_Get_Wnd(gDB);
  if (setup && setup != gLoggedSetup && setup->mHWnd && IsWindowVisible(setup->mHWnd)) {
    Log_Panel_Items(setup);
    for (int16_t i = 1; i <= setup->mNumUtils; ++i)
      if (auto *tabl = dynamic_cast<cTablPnl *>(setup->UWnd_Get_Util(i)); tabl && tabl->mResID == FldStup_Presets_Tabl_ResID)
        Log_Line("choices " + Rect_Text(setup->Wnd_Local_To_Screen_Rect(tabl->Tabl_Get_Cell_Rect(2, 1, 1, true))));
    RECT r{};
    GetWindowRect(setup->mHWnd, &r);
    Log_Line("setup window=" + Rect_Text(r));
  }
  gLoggedSetup = setup;
  cUWnd *rpts = FldRpts_Get_Wnd(gDB);
  if (rpts && rpts != gLoggedRpts && rpts->mHWnd && IsWindowVisible(rpts->mHWnd)) {
    Log_Panel_Items(rpts);
    if (auto *tabl = dynamic_cast<cTablPnl *>(rpts->UWnd_Get_Util(3)))
      for (int16_t line = 1; line <= tabl->mNumLines; ++line)
        Log_Line("rptline " + std::to_string(line) + " " +
                 Rect_Text(rpts->Wnd_Local_To_Screen_Rect(tabl->Tabl_Get_Cell_Rect(2, 1, line, true))));
    if (auto *tabl = dynamic_cast<cTablPnl *>(rpts->UWnd_Get_Util(2)))
      for (int16_t line = 1; line <= tabl->mNumLines; ++line)
        Log_Line("fldline " + std::to_string(line) + " " +
                 Rect_Text(rpts->Wnd_Local_To_Screen_Rect(tabl->Tabl_Get_Cell_Rect(1, 1, line, true))));
    RECT r{};
    GetWindowRect(rpts->mHWnd, &r);
    Log_Line("reports window=" + Rect_Text(r));
  }
  gLoggedRpts = rpts;
  HWND pop = FindWindowA("PUMatrixWnd", nullptr);
  RECT r{};
  if (pop && pop != gLoggedPopup && IsWindowVisible(pop) && GetWindowRect(pop, &r)) Log_Line("popup " + Rect_Text(r));
  gLoggedPopup = pop && IsWindowVisible(pop) ? pop : nullptr;
  Watch_Name_Box();
}

bool Write_Doc(const std::string &aPath) {
  NumFmt_Set_Dflt_Syms();
  cIMDB *db = IMDB_New(nullptr, nullptr);
  cStr name("Main File");
  db->DB_Add_File(0, new cDBFile, &name, true, true);
  Add_Fld(db, 1, FldType_Text, "Name");
  Add_Fld(db, 1, FldType_Number, "Cost");
  New_Rec(db, 1);
  New_Rec(db, 1);
  Put_Text(db, 1, 1, 1, "first");
  Put_Text(db, 1, 1, 2, "second");
  Put_Text(db, 1, 2, 1, "5");
  Put_Text(db, 1, 2, 2, "-2.25");
  IMDB_Set_RecName_Fld(db, 1, 1);
  // two reports: "First" shows Name and Cost in the order of Cost, "Second" Name only
  const char *names[2] = {"First", "Second"};
  for (int i = 0; i < 2; ++i) {
    cIMSRpt *rpt = IMSRpt_New(db, 1);
    if (!rpt) continue;
    cStr n(names[i]);
    rpt->DBRpt_Set_Name(&n);
    rpt->SRpt_Add_FldCol(1, 1, 0);
    if (i > 0) continue;
    rpt->SRpt_Add_FldCol(1, 2, 0);
    if (DBSort *sort = DBSort_Setup(new DBSort, "By Cost", db, 1)) {
      sort->DBSort_New_Line(0, 1, 2, 1);
      IMSRpt_Set_DBSort(rpt, sort);
    }
  }
  Bytes bytes = IMDoc_Of(db);
  Disp_Obj(db);
  FILE *f = fopen(aPath.c_str(), "wb");
  if (!f) return false;
  bool ok = fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
  return fclose(f) == 0 && ok;
}

cIMDB *Open(const std::u16string &aPath) {
  cIMDB *db = nullptr;
  if (!Doc_Open_Path(reinterpret_cast<const UniChar *>(aPath.c_str()), &db) || !db) {
    Log_Line("refused");
    return nullptr;
  }
  return db;
}

void Log_Items(cUWnd *w) {
  auto *main = dynamic_cast<cCPan *>(w->UWnd_Get_Util(1));
  auto *def = dynamic_cast<cFldDefCPan *>(w->UWnd_Get_Util(2));
  if (!main || !def || !def->mTabl) return Log_Line("no panels");
  for (int16_t t : {CtlType_EText, CtlType_Butt, CtlType_PUMatrix})
    for (int16_t n = 1; n <= def->mItems.Items_Count(t); ++n)
      Log_Line("item " + std::to_string(t) + " " + std::to_string(n) + " " +
               Rect_Text(w->Wnd_Local_To_Screen_Rect(def->mItems.Item_Rect(t, n))));
  for (int16_t n = 1; n <= main->mItems.Items_Count(CtlType_Butt); ++n)
    Log_Line("main 6 " + std::to_string(n) + " " +
             Rect_Text(w->Wnd_Local_To_Screen_Rect(main->mItems.Item_Rect(CtlType_Butt, n))));
  Rect first = def->mTabl->Tabl_Get_Cell_Rect(2, 1, 1, true);
  for (int16_t line = 1; line <= 12; ++line) {
    Rect r = first;
    r.top = static_cast<int16_t>(first.top + (line - 1) * (first.bottom - first.top));
    r.bottom = static_cast<int16_t>(r.top + (first.bottom - first.top));
    Log_Line("line " + std::to_string(line) + " " + Rect_Text(w->Wnd_Local_To_Screen_Rect(r)));
  }
}

std::string Ansi(const cStr &aText) {
  char buf[256];
  aText.Str_To_ANSI(buf, sizeof buf);
  return buf;
}

void Check_Doc(cIMDB *aDB) {
  cDBFile *file = aDB->DB_Get_File(1);
  for (int32_t pos = 1; file && pos <= file->DBFile_Get_LastFldPos(); ++pos) {
    cFld *fld = file->DBFile_Get_Fld(file->DBFile_Get_FldID_At_Pos(pos));
    if (!fld) continue;
    cStr a, b;
    aDB->DB_Get_FldVal_Str(1, 1, fld->mFldID, 1, nullptr, &a);
    aDB->DB_Get_FldVal_Str(1, 1, fld->mFldID, 2, nullptr, &b);
    Log_Line("field " + std::to_string(pos) + " " + std::to_string(fld->mFldType) + " " + Ansi(fld->mName) + " " +
             Ansi(a) + "|" + Ansi(b));
    std::string choices;
    cStr c;
    for (int32_t i = 1; fld->mChoicLMgr && i <= ChoicLMgr_Num_Strs(fld->mChoicLMgr); ++i) {
      ChoicLMgr_Get_Str(fld->mChoicLMgr, &c, i);
      choices += (i > 1 ? "," : "") + Ansi(c);
    }
    if (fld->mChoicLMgr) Log_Line("choices " + Ansi(fld->mName) + " " + std::to_string(fld->mChoicLMgr->mChLstType) + " " + choices);
    if (fld->mDfltVal) Log_Line("default " + Ansi(fld->mName) + " " + std::to_string(fld->mDfltVal->mKind) + " " + Ansi(fld->mDfltVal->mText));
    if (fld->mFldType == FldType_Date) {
      FldFmt fmt{};
      fld->Fld_Get_Fmt(&fmt);
      Log_Line("format " + Ansi(fld->mName) + " " + std::to_string(fmt.mW[0]) + " " + std::to_string(fmt.mW[1]));
    }
    int16_t code = 0;
    if (IMDB_Get_FldAlign(aDB, 1, fld->mFldID, &code)) Log_Line("align " + Ansi(fld->mName) + " " + std::to_string(code));
  }
  for (int32_t pos = 1; pos <= aDB->DB_Get_NumRpts(); ++pos) {
    auto *rpt = dynamic_cast<cSRpt *>(aDB->DB_Get_Rpt(aDB->DB_Get_RptID_At_Pos(pos)));
    if (!rpt) continue;
    cStr name;
    rpt->DBRpt_Get_Name(&name);
    std::string cols;
    for (int32_t p = 1; p <= rpt->SRpt_Num_DisCols(); ++p) {
      uint16_t f = 0, d = 0;
      rpt->SRpt_Get_Col_FileFldID(p, &f, &d);
      cols += (p > 1 ? "," : "") + std::to_string(d);
    }
    Log_Line("report " + Ansi(name) + " " + cols);
    // The kind each sort key compares by, as the document keeps it.
    DBSort *sort = dynamic_cast<cIMSRpt *>(rpt) ? static_cast<cIMSRpt *>(rpt)->mDBSort : nullptr;
    for (int32_t i = 1; sort && i <= sort->DBSort_Num_Lines(); ++i) {
      SortLine l;
      sort->DBSort_Get_Line(i, &l);
      Log_Line("sort " + Ansi(name) + " " + std::to_string(l.FldID) + " " + std::to_string(l.DTyp));
    }
  }
  uint16_t f = 0, d = 0;
  IMDB_Get_RecName_Fld(aDB, &f, &d);
  Log_Line("recname " + std::to_string(f) + " " + std::to_string(d));
}
}  // namespace

int main(int argc, char **argv) {
  Log_Open(argc, argv);
  Log_Open_Trace(argc, argv);
  const std::string path = argc > 2 ? argv[2] : "flddef.vrn";
  const std::string mode = argc > 3 ? argv[3] : "edit";
  const std::u16string wpath(path.begin(), path.end());
  UApp_Install(&gApp);
  Pnl_Install();
  Test_Start_Windows();
  UApp_Create_Frame(SW_HIDE);
  UApp_Start_Tick();
  Pnl_Init();   // the panels' own window classes, as the program's start-up registers them
  AppData_Init_Dirs();
  wApp->UApp_Init_ResLibs();
  Alert_Win_Install();
  DBMgr_Init(new cDBMgr, 0, 0);
  Msg_Install_Box(Box);
  DateTime_Set_Dflts();   // the date styles, as the program's start-up reads them
  FldDef_Install_UI();
  IMCtx_Install_Windows();   // the context menus, as the program has them
  SetTimer(nullptr, 0, 100, Watch_Screen);

  if (mode == "scrap") {
    // Another program's copy: the text given (each "|" a line end) put
    // on the clipboard, then a window "Other Program" that the user may
    // work in, shown until it is closed (30 seconds at most).
    std::string text = path;
    for (char &c : text)
      if (c == '|') c = '\r';
    cStr scrap(text.c_str());
    Log_Line("scrap " + std::to_string(scrap.Str_Put_Scrap()));
    HWND other = CreateWindowExW(0, L"STATIC", L"Other Program", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 1020, 880, 240, 120,
                                 nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
    const DWORD until = GetTickCount() + 30000;
    MSG m;
    while (other && IsWindow(other) && GetTickCount() < until) {
      while (PeekMessageW(&m, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&m);
      Sleep(20);
    }
  } else if (mode == "check") {
    if (cIMDB *db = Open(wpath)) {
      Check_Doc(db);
      Doc_Close(db);
    }
  } else {
    const bool beside = mode == "beside";
    if ((mode == "edit" || beside) && !Write_Doc(path)) Log_Line("no document written");
    if (cIMDB *db = Open(wpath)) {
      gDB = db;
      cUWnd *w = DefFlds_Show(db, beside ? db->DB_Get_Fld(1, 2) : nullptr);
      if (w && beside && !FldStup_Show(db, db->DB_Get_Fld(1, 2), true)) Log_Line("no field setup");
      if (!w) {
        Log_Line("no window");
      } else {
        Log_Items(w);
        gDefPan = dynamic_cast<cFldDefCPan *>(w->UWnd_Get_Util(2));
        Log_Line("ready");
        if (mode == "close") {
          // The document closes under its open window: the window goes too.
          for (int i = 0; i < 5; ++i) UApp_Do_Msg(false);
          cUWnd *setup = FldStup_Show(db, db->DB_Get_Fld(1, 1), true);
          cUWnd *rpts = FldRpts_Show(db, 1, 1);
          gDB = nullptr;
          Doc_Close(db);
          Log_Line("closed open=" + std::to_string(DefFlds_Is_Open(db)) + " setup=" + std::to_string(setup != nullptr) +
                   "," + std::to_string(FldStup_Is_Open(db)) + " reports=" + std::to_string(rpts != nullptr) + "," +
                   std::to_string(FldRpts_Is_Open(db)));
          db = nullptr;
        } else {
          while (DefFlds_Is_Open(db)) UApp_Do_Msg(true);
          Log_Line("done");
        }
      }
      if (db) {
        gDB = nullptr;
        Log_Line("saved " + std::to_string(Doc_Save(db, false)));
        Doc_Close(db);
      }
    }
  }
  DBMgr_Dispose();
  wApp->UApp_Free_ResLibs();
  AppData_Free_Dirs();
  UApp_Stop_Tick();
  Log_Line("bye");
  Log_Close();
  return 0;
}
