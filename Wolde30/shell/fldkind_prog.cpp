// The test program of Field Setup's pages of the special kinds, driven as a
// user would by fldkind_ui_test.sh. With "edit KIND" it opens the document
// at the path given (writing it first for "sublog": a main file with the
// Text field "Name", the submittal log "Subs" with one row submitted on a
// Monday and returned a week later, the project log "Plan" and the contact
// "People" with one row "Dr." "Ann" "Lee"), shows Field Setup for the
// submittal log ("sublog"), the project log ("projlog") or the contact's
// Full Address ("addr") or the main file's Text field ("name") until the
// user closes it, or ("calc") Define
// Fields with the formula editor of the calculation "Twice" ("1 + 1"),
// then saves and closes the document. With "check", a fresh process opens the saved document and
// logs what the tests look for. The log (first argument; the windows' own
// lines go to "<log>.trace"):
//   item R T N L,T,R,B   an item of Field Setup or of the modal dialog
//   setup window=L,T,R,B / dlg window=L,T,R,B   their frames when shown
//   subline N L,T,R,B / addrline N L,T,R,B      the subfield table's and
//                        the include table's lines (the name cell, the tick)
//   popup L,T,R,B        a pop-up matrix opened there
//   ready KIND / done / saved B / bye
//   modes A B C          the project log's modes (when written and checked)
//   sublog UNITS PASSTHRU DURATION / subfield POS TYPE NAME
//   projlog UNITS SHOWTIMES / fulladdr TEXT / calc FORMULA   of the saved document
//   name NAME / dflt KIND EDITABLE NEXT STEP TEXT   the main file's first
//                        field and its default value (kind 1 for none)
#include <windows.h>

#include <cstdio>
#include <string>

#include "alertpanel.h"
#include "appdata.h"
#include "datestl.h"
#include "calcfld.h"
#include "dbfpkg.h"
#include "dbmgr.h"
#include "deffldscpan.h"
#include "dfltval.h"
#include "flddefcpan.h"
#include "fldstuppnl.h"
#include "imdb_testkit.h"
#include "imfactory.h"
#include "imfld_testkit.h"
#include "imfld.h"
#include "msgbox.h"
#include "msgloop.h"
#include "pnldlg.h"
#include "tablpnl.h"
#include "testcpan.h"
#include "testframe.h"
#include "testlog.h"
#include "uwnd.h"
#include "wnd.h"

namespace {
// The makers of every class a document holds, registered before anything
// here is made, as the program registers them when it starts.
const bool gProgMakers = (IMApp_Register_Makers(), true);

class TestApp : public UApp {};
TestApp gApp;

constexpr uint16_t kSubs = 2, kPlan = 3, kPeople = 4, kTwice = 5;

HWND gLoggedPopup = nullptr;
cWnd *gLoggedDlg = nullptr;
cUWnd *gLoggedSetup = nullptr;
cDB *gDB = nullptr;

void Log_Lines(cUWnd *aWnd, int16_t aResID, const char *aName, int16_t aSector, int16_t aCount) {
  for (int16_t i = 1; i <= aWnd->mNumUtils; ++i) {
    auto *tabl = dynamic_cast<cTablPnl *>(aWnd->UWnd_Get_Util(i));
    if (!tabl || tabl->mResID != aResID || !tabl->mVisible) continue;
    Rect first = tabl->Tabl_Get_Cell_Rect(aSector, 1, 1, true);
    int16_t h = static_cast<int16_t>(first.bottom - first.top);
    for (int16_t line = 1; line <= aCount; ++line) {
      Rect r = first;
      r.top = static_cast<int16_t>(first.top + (line - 1) * h);
      r.bottom = static_cast<int16_t>(r.top + h);
      Log_Line(std::string(aName) + " " + std::to_string(line) + " " + Rect_Text(aWnd->Wnd_Local_To_Screen_Rect(r)));
    }
  }
}

// What the script needs on the screen while a modal dialog or a pop-up
// runs its own loop: polled by a thread timer, which those loops dispatch.
void CALLBACK Watch_Screen(HWND, UINT, UINT_PTR, DWORD) {
  cWnd *d = Wnd_Of_Hwnd(Wnd_Get_ModalHwnd());
  auto *u = dynamic_cast<cUWnd *>(d);
  if (u && u != gLoggedDlg && u->mHWnd && IsWindowVisible(u->mHWnd)) Log_Dialog_Items(u);
  gLoggedDlg = u ? d : nullptr;
  cUWnd *setup = FldStup_Get_Wnd(gDB);
  if (setup && setup != gLoggedSetup && setup->mHWnd && IsWindowVisible(setup->mHWnd)) {
    Log_Panel_Items(setup);
    Log_Lines(setup, FldStup_Sub_Tabl_ResID, "subline", 2, 12);
    Log_Lines(setup, FldStup_FullAddr_Tabl_ResID, "addrline", 1, 4);
    RECT r{};
    GetWindowRect(setup->mHWnd, &r);
    Log_Line("setup window=" + Rect_Text(r));
  }
  gLoggedSetup = setup;
  HWND pop = FindWindowA("PUMatrixWnd", nullptr);
  RECT r{};
  if (pop && pop != gLoggedPopup && IsWindowVisible(pop) && GetWindowRect(pop, &r)) Log_Line("popup " + Rect_Text(r));
  gLoggedPopup = pop && IsWindowVisible(pop) ? pop : nullptr;
}

std::string Ansi(const cStr &aText) {
  char buf[512];
  aText.Str_To_ANSI(buf, sizeof buf);
  return buf;
}

void Log_Modes(cDB *aDB) {
  auto *plan = dynamic_cast<cProjLogFld *>(aDB->DB_Get_Fld(1, kPlan));
  if (plan) Log_Line("modes " + std::to_string(plan->mModes[1]) + " " + std::to_string(plan->mModes[2]) + " " +
                     std::to_string(plan->mModes[3]));
}

bool Write_Doc(const std::string &aPath) {
  NumFmt_Set_Dflt_Syms();
  cIMDB *db = IMDB_New(nullptr, nullptr);
  cStr name("Main File");
  db->DB_Add_File(0, new cDBFile, &name, true, true);
  Add_Fld(db, 1, FldType_Text, "Name");
  const struct { int16_t mType; const char *mName; } kinds[] = {
      {IMFldType_SubLog, "Subs"}, {IMFldType_ProjLog, "Plan"}, {IMFldType_Contact, "People"}};
  for (auto &k : kinds) {
    cStr n(k.mName);
    IMDB_Add_Special_Fld(db, 1, k.mType, &n);
  }
  db->DB_Build_CalcMgr();
  Add_Calc(db, 1, "Twice", "1 + 1");
  uint16_t rec = New_Rec(db, 1);
  Put_Text(db, 1, 1, rec, "first");
  int32_t mon = Monday_From(17000);
  IMDB_Set_CurDate(db, mon + 30, 0);
  auto *subs = dynamic_cast<cOneToManyFld *>(db->DB_Get_Fld(1, kSubs));
  auto *people = dynamic_cast<cOneToManyFld *>(db->DB_Get_Fld(1, kPeople));
  if (!subs || !people) return false;
  {
    RowSet row(db, subs->mChildFileID, 0, rec);
    row.Put_Date(SubLog_Submitted, mon);
    row.Put_Date(SubLog_Returned, mon + 7);
    row.Save();
  }
  {
    RowSet row(db, people->mChildFileID, 0, rec);
    row.Put(Contact_Title, "Dr.");
    row.Put(Contact_First, "Ann");
    row.Put(Contact_Last, "Lee");
    row.Save();
  }
  Log_Modes(db);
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

void Check_Doc(cIMDB *aDB) {
  auto *subs = dynamic_cast<cSubLogFld *>(aDB->DB_Get_Fld(1, kSubs));
  auto *plan = dynamic_cast<cProjLogFld *>(aDB->DB_Get_Fld(1, kPlan));
  auto *people = dynamic_cast<cContactFld *>(aDB->DB_Get_Fld(1, kPeople));
  if (!subs || !plan || !people) return Log_Line("kinds lost");
  uint16_t row = IMDB_Get_SubRecID(subs, 1, 1);
  double dur = aDB->DB_Get_FldVal_Double(subs->mChildFileID, subs->mChildFileID, SubLog_Duration, row);
  char num[32];
  snprintf(num, sizeof num, "%g", dur);
  Log_Line("sublog " + std::to_string(subs->mUnits) + " " + std::to_string(subs->mPassThru) + " " + num);
  cDBFile *file = aDB->DB_Get_File(subs->mChildFileID);
  for (int32_t pos = 1; file && pos <= file->DBFile_Get_LastFldPos(); ++pos)
    if (cFld *fld = file->DBFile_Get_Fld(file->DBFile_Get_FldID_At_Pos(pos)))
      Log_Line("subfield " + std::to_string(pos) + " " + std::to_string(fld->mFldType) + " " + Ansi(fld->mName));
  Log_Line("projlog " + std::to_string(plan->mUnits) + " " + std::to_string(plan->mShowTimes));
  Log_Modes(aDB);
  uint16_t contact = IMDB_Get_SubRecID(people, 1, 1);
  cStr addr;
  aDB->DB_Get_FldVal_Str(people->mChildFileID, people->mChildFileID, Contact_FullAddr, contact, nullptr, &addr);
  std::string text = Ansi(addr);
  for (char &c : text)
    if (c == '\r' || c == '\n') c = ' ';
  Log_Line("fulladdr " + text);
  if (cFld *name = aDB->DB_Get_Fld(1, 1)) {
    Log_Line("name " + Ansi(name->mName));
    const cDBDflVal *d = name->mDfltVal;
    Log_Line(d ? "dflt " + std::to_string(d->mKind) + " " + std::to_string(d->mEditable) + " " +
                     std::to_string(d->mNext) + " " + std::to_string(d->mStep) + " " + Ansi(d->mText)
               : std::string("dflt 1"));
  }
  if (auto *twice = dynamic_cast<cCalculationFld *>(aDB->DB_Get_Fld(1, kTwice)); twice && twice->mFormula)
    Log_Line("calc " + Ansi(*twice->mFormula->mFormula));
}

cFld *Fld_Of(cDB *aDB, const std::string &aKind) {
  if (aKind == "sublog") return aDB->DB_Get_Fld(1, kSubs);
  if (aKind == "projlog") return aDB->DB_Get_Fld(1, kPlan);
  if (aKind == "name") return aDB->DB_Get_Fld(1, 1);
  auto *people = dynamic_cast<cOneToManyFld *>(aDB->DB_Get_Fld(1, kPeople));
  return people ? aDB->DB_Get_Fld(people->mChildFileID, Contact_FullAddr) : nullptr;
}
}  // namespace

int main(int argc, char **argv) {
  Log_Open(argc, argv);
  Log_Open_Trace(argc, argv);
  const std::string path = argc > 2 ? argv[2] : "fldkind.vrn";
  const std::string mode = argc > 3 ? argv[3] : "check";
  const std::string kind = argc > 4 ? argv[4] : "sublog";
  const std::u16string wpath(path.begin(), path.end());
  UApp_Install(&gApp);
  Pnl_Install();
  Test_Start_Windows();
  UApp_Create_Frame(SW_HIDE);
  UApp_Start_Tick();
  Pnl_Init();
  AppData_Init_Dirs();
  wApp->UApp_Init_ResLibs();
  Alert_Win_Install();
  DBMgr_Init(new cDBMgr, 0, 0);
  DateTime_Set_Dflts();
  FldDef_Install_UI();
  SetTimer(nullptr, 0, 100, Watch_Screen);

  if (mode == "check") {
    if (cIMDB *db = Open(wpath)) {
      Check_Doc(db);
      Doc_Close(db);
    }
  } else {
    if (kind == "sublog" && !Write_Doc(path)) Log_Line("no document written");
    if (cIMDB *db = Open(wpath)) {
      gDB = db;
      if (kind == "calc") {
        // the report editor's command for a calculated column
        Log_Line("ready calc");
        cUWnd *w = DefFlds_Show_Calc(db, db->DB_Get_Fld(1, kTwice));
        Log_Line("calc shown " + std::to_string(w != nullptr) + " " + std::to_string(wModalResult));
        DefFlds_Close(db);
        Log_Line("done");
      } else if (!FldStup_Show(db, Fld_Of(db, kind), true)) {
        Log_Line("no window");
      } else {
        Log_Line("ready " + kind);
        while (FldStup_Is_Open(db)) UApp_Do_Msg(true);
        Log_Line("done");
      }
      gDB = nullptr;
      bool saved = Doc_Save(db, false);
      DBFPkg *pkg = DB_Get_Pkg(db);
      if (!saved && pkg) Log_Line("save error " + std::to_string(pkg->mErr));
      Log_Line("saved " + std::to_string(saved));
      Doc_Close(db);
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
