// The record forms' test program, driven as a user would by
// recform_ui_test.sh. With "drive" it makes a document of the test kit with
// a Title (the record name), a Due date, a Notepad, a List of Text, a
// project log, a contact, a List of Hyperlinks, a submittal log and a
// Hyperlink field "Web", and then, each until the user closes it:
// a record form for a new record; a record form for record 2; record 3's
// form (to duplicate it), record 4's (to delete it), record 1's (to
// cancel); record 2's with its Notes and the contact's Site locked by fixed default values; two
// forms on one record, then a record and one that depends on
// it, each with its form; File Date & Time. Then it opens record 1's form with its list and closes the
// document under them, writes the document to the path given and lists
// every value. With "check" a fresh process reads that document and lists
// its values the same way; "filedate" shows File Date & Time after a record
// form that closed (a window opened after another closed must come up). The log (first argument; the forms' own lines
// go to "<log>.trace"):
//   phase NAME                  a step begins
//   cell R S L X,Y              the centre of cell (sector S, line L) of grid R on the screen
//   item R T N X,Y              the centre of item T N of panel R on the screen
//   window R                    a form window came to the front (its cells and items follow)
//   message TEXT                a message box shown
//   open after close N          form windows left open after the document closed
//   value REC FIELD = TEXT      a stored value; child REC FIELD I SUBFIELD = TEXT a child's;
//                               a link's address: value REC FIELD path = P, child REC FIELD I path = P
//   records FIELD N             the records of a special field's subfile
//   filedate DAY MINS INTERVAL  the document's date
//   saved B / bye
#include <windows.h>

#include <cstdio>
#include <string>
#include <vector>

#include "appdata.h"
#include "appltext.h"
#include "choiclmgr.h"
#include "cpan.h"
#include "datestl.h"
#include "dbmgr.h"
#include "dfltval.h"
#include "docroads.h"
#include "fldvalrec.h"
#include "imctxwnd.h"
#include "imdb_testkit.h"
#include "imfactory.h"
#include "link.h"
#include "msgbox.h"
#include "msgloop.h"
#include "pnldlg.h"
#include "recformwnd.h"
#include "tablpnl.h"
#include "te.h"
#include "testframe.h"
#include "testlog.h"
#include "uwnd.h"

namespace {
// The makers of every class a document holds, registered before anything
// here is made, as the program registers them when it starts.
const bool gProgMakers = (IMApp_Register_Makers(), true);

// The edit commands reach the current utility as the program's own
// dispatch sends them (a context menu's Cut, Copy, Paste and Delete), and
// act on the text being edited through the program's text commands.
IMTextField Text_Field() {
  IMTextField f;
  f.mTE = CurTE;
  f.mUtilWnd = CurUtil && CurUtil->mWnd;
  f.mText_Changed = [] {
    if (CurUtil) CurUtil->Util_Text_Changed();
  };
  return f;
}

class TestApp : public UApp {
 public:
  void UApp_Do_Command(int16_t, int16_t aCmd) override {
    if (!CurUtil) return;
    if (aCmd == MenuCmd_Edit_Paste) CurUtil->Util_Do_Paste();
    else if (aCmd >= MenuCmd_Edit_Cut && aCmd <= MenuCmd_Edit_Insert) CurUtil->Util_Do_EditCmd(aCmd);
  }
  bool UApp_Do_EditCmd(int16_t aCmd) override { return IMText_Do_EditCmd(Text_Field(), aCmd); }
  bool UApp_Do_Paste() override { return IMText_Do_Paste(Text_Field()); }
};
TestApp gApp;

// The program's own boxes, logged first: a box belongs to the window that
// was active, which takes the keys again when it closes (one of the hidden
// frame would leave the frame active behind the forms).
int Box(const UniChar *aText, const UniChar *aTitle, uint32_t aFlags) {
  std::string t;
  for (const UniChar *c = aText; c && *c; ++c) t += static_cast<char>(*c);
  Log_Line("message " + t);
  return Msg_System_Box(aText, aTitle, aFlags);
}

std::string Ansi(const cStr &aText) {
  char buf[1024];
  aText.Str_To_ANSI(buf, sizeof buf);
  std::string s = buf;
  for (char &c : s)
    if (c == '\r' || c == '\n') c = '/';
  return s;
}

std::string Centre(cWnd *aWnd, const Rect &aRect) {
  Rect r = aWnd->Wnd_Local_To_Screen_Rect(aRect);
  return std::to_string((r.left + r.right) / 2) + "," + std::to_string((r.top + r.bottom) / 2);
}

// Where the user finds things in a form window: its grids' cells and its
// panels' buttons and entry fields.
void Log_Window(cUWnd *aWnd) {
  Log_Line("window " + std::to_string(aWnd->UWnd_Get_ResID(1)));
  for (int16_t u = 1; u <= aWnd->mNumUtils; ++u) {
    cUtil *util = aWnd->UWnd_Get_Util(u);
    std::string res = std::to_string(aWnd->UWnd_Get_ResID(u));
    if (auto *t = dynamic_cast<cTablPnl *>(util)) {
      for (int16_t s = 1; s <= t->Tabl_Num_Sectors(); ++s)
        for (int16_t l = 1; l <= 12; ++l) {
          Rect r = t->Tabl_Get_Cell_Rect(s, 1, l, false);
          if (r.bottom > r.top && r.bottom <= t->mCells.bottom)
            Log_Line("cell " + res + " " + std::to_string(s) + " " + std::to_string(l) + " " + Centre(aWnd, r));
        }
    } else if (auto *p = dynamic_cast<cCPan *>(util)) {
      for (int16_t type : {CtlType_Butt, CtlType_EText, CtlType_RButt})
        for (int16_t n = 1; n <= p->mItems.Items_Count(type); ++n)
          Log_Line("item " + res + " " + std::to_string(type) + " " + std::to_string(n) + " " +
                   Centre(aWnd, p->mItems.Item_Rect(type, n)));
    }
  }
  Log_Line("window ready " + std::to_string(aWnd->UWnd_Get_ResID(1)));
}

// Runs the loop while form windows are open, telling where the parts of
// the window opened last are whenever it changes.
void Run_Forms() {
  cWnd *last = nullptr;
  do {
    cRecFormWnd *front = RecForm_Last_Open();
    if (front && front != last && front->mShown) {
      Log_Window(front);
      last = front;
    }
  } while (RecForm_Count_Open() > 0 && UApp_Do_Msg(true));
}

struct Doc {
  cIMDB *mDB;
  cFld *mTitle = nullptr;
  cFld *mNotes = nullptr;
  cFld *mSite = nullptr;   // the user's own subfield of the contact
  cIMOneToManyFld *mItems = nullptr;
};

// Fixed default values make a field's cells refuse typing, with the
// program's message; without them it is typed into again.
void Lock_Fld(cFld *aFld, bool aLock) {
  cDBDflVal *fixed = aLock ? DBDflVal_New(new cDBDflVal) : nullptr;
  if (fixed) {
    cStr text("Pour on Friday");
    DBDflVal_Set_Kind(fixed, DfltVal_Text, aFld->mFldType);
    DBDflVal_Set_Text(fixed, &text);
    fixed->mEditable = 0;
  }
  aFld->Fld_Set_DfltVal(fixed, true);
}

// A drop-down list of choices (kind 3) for a field.
void Give_Choices(cFld *aFld, std::initializer_list<const char *> aTexts) {
  ChoicLMgr *mgr = ChoicLMgr_New(new ChoicLMgr, 0);
  if (!aFld || !mgr) return;
  mgr->mChLstType = 3;
  int32_t n = 0;
  for (const char *t : aTexts) {
    cStr text(t);
    ChoicLMgr_Insert_Str(mgr, &text, ++n);
  }
  aFld->Fld_Set_ChoicLMgr(mgr, true);
}

Doc Make_Doc() {
  Doc d{IMDoc_Golden_DB()};
  d.mTitle = Add_Fld(d.mDB, 1, FldType_Text, "Title");
  Add_Fld(d.mDB, 1, FldType_Date, "Due");
  d.mNotes = Add_Fld(d.mDB, 1, FldType_Notepad, "Notes");
  Give_Choices(d.mNotes, {"Pour on Friday", "Cure for a week"});
  for (auto k : {std::make_pair(IMFldType_ListOfText, "Items"), std::make_pair(IMFldType_ProjLog, "Phases"),
                 std::make_pair(IMFldType_Contact, "Contact"), std::make_pair(IMFldType_ListOfURL, "Links"),
                 std::make_pair(IMFldType_SubLog, "Submittals")}) {
    cStr name(k.second);
    cIMOneToManyFld *fld = IMDB_Add_Special_Fld(d.mDB, 1, k.first, &name);
    if (k.first == IMFldType_ListOfText) d.mItems = fld;
    // The user's own subfield of the log, shown in its form's second grid.
    if (fld && k.first == IMFldType_ProjLog)
      Give_Choices(Add_Fld(d.mDB, fld->mChildFileID, FldType_Text, "Crew"), {"Day", "Night"});
    if (fld && k.first == IMFldType_Contact) {
      Give_Choices(d.mDB->DB_Get_Fld(fld->mChildFileID, Contact_City), {"Abuja", "Kano"});
      d.mSite = Add_Fld(d.mDB, fld->mChildFileID, FldType_Text, "Site");
    }
  }
  Give_Choices(d.mTitle, {"Deck", "Pier"});
  if (d.mItems) Give_Choices(d.mDB->DB_Get_Fld(d.mItems->mChildFileID, 1), {"apple", "fig", "pear"});
  Add_Fld(d.mDB, 1, FldType_Hyperlink, "Web");
  Put_Text(d.mDB, 1, d.mTitle->mFldID, 2, "Tunnel");
  IMDB_Set_RecName_Fld(d.mDB, 1, d.mTitle->mFldID);
  return d;
}

// A link's address, which its text (its name when it has one) may not
// show: "HEAD path = ADDRESS" when it has one.
void Log_Link_Path(const std::string &aHead, cLink *aLink) {
  if (aLink && aLink->mPath.mLen) Log_Line(aHead + " path = " + Ansi(aLink->mPath));
  Disp_Obj(aLink);
}

// Every value of every record, its children included.
void Dump(cIMDB *aDB) {
  cDBFile *file = aDB->DB_Get_File(1);
  for (uint16_t rec = IMFld_Next_RecID(file, 0); rec; rec = IMFld_Next_RecID(file, rec)) {
    cFldValFm *v = FldValFm_New(new cFldValFm, nullptr, aDB, 1, rec);
    for (int32_t line = 1; v && line <= v->mFldTbl->mNumLines; ++line) {
      cFld *fld = v->FldValRec_Get_Fld(line);
      cStr text;
      auto *special = dynamic_cast<cIMOneToManyFld *>(fld);
      if (!special) {
        v->mLRBf->LRBf_Get_FldVal_Str(1, fld->mFldID, &text, nullptr);
        Log_Line("value " + std::to_string(rec) + " " + Ansi(fld->mName) + " = " + Ansi(text));
        Log_Link_Path("value " + std::to_string(rec) + " " + Ansi(fld->mName), v->FldValFm_Get_Link(1, fld->mFldID, 0));
        continue;
      }
      cDBFile *sub = aDB->DB_Get_File(special->mChildFileID);
      for (int32_t i = 1; i <= IMDB_Get_NumSubRecs(special, rec); ++i)
        for (int32_t p = 1; sub && p <= sub->DBFile_Get_LastFldPos(); ++p) {
          cFld *sf = sub->DBFile_Get_Fld(sub->DBFile_Get_FldID_At_Pos(p));
          if (!sf || !sf->mListed) continue;
          v->FldValFm_Get_SubFldVal_Str(special->mChildFileID, sf->mFldID, &text, i);
          if (text.mLen)
            Log_Line("child " + std::to_string(rec) + " " + Ansi(fld->mName) + " " + std::to_string(i) + " " +
                     Ansi(sf->mName) + " = " + Ansi(text));
          Log_Link_Path("child " + std::to_string(rec) + " " + Ansi(fld->mName) + " " + std::to_string(i),
                        v->FldValFm_Get_Link(special->mChildFileID, sf->mFldID, i));
        }
    }
    Disp_Obj(v);
  }
  for (uint16_t f = 2; f <= 40; ++f)
    if (cIMOneToManyFld *owner = IMDB_Get_OneToMany_OwnerFld(aDB, f))
      Log_Line("records " + Ansi(owner->mName) + " " + std::to_string(aDB->DB_Get_NumRecs(f)));
  Log_Line("filedate " + std::to_string(aDB->mCurDay) + " " + std::to_string(aDB->mCurMins) + " " +
           std::to_string(aDB->mUpdtInterval));
}

bool Write(const std::string &aPath, cIMDB *aDB) {
  Bytes bytes = IMDoc_Of(aDB);
  FILE *f = fopen(aPath.c_str(), "wb");
  if (!f) return false;
  bool ok = fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
  return fclose(f) == 0 && ok;
}

cIMDB *Read(const std::string &aPath) {
  FILE *f = fopen(aPath.c_str(), "rb");
  if (!f) return nullptr;
  Bytes bytes;
  int c;
  while ((c = fgetc(f)) != EOF) bytes.push_back(static_cast<uint8_t>(c));
  fclose(f);
  return IMDB_Of_Doc(bytes);
}

void Drive(const std::string &aPath) {
  Doc d = Make_Doc();
  cObj *view = d.mDB;   // the report view's stand-ins only log what they are given
  Log_Line("phase new");
  if (FldValFm_Show(view, nullptr, d.mDB, 1, 0, 0, 0, false)) Run_Forms();
  Log_Line("phase second");
  if (FldValFm_Show(view, nullptr, d.mDB, 1, 2, 0, 0, false)) Run_Forms();
  // Record 3 duplicated with its children, the copy deleted, record 1
  // edited and cancelled.
  Log_Line("phase duplicate");
  if (FldValFm_Show(view, nullptr, d.mDB, 1, 3, 0, 0, false)) Run_Forms();
  Log_Line("phase delete");
  if (FldValFm_Show(view, nullptr, d.mDB, 1, 4, 0, 0, false)) Run_Forms();
  Log_Line("phase cancel");
  if (FldValFm_Show(view, nullptr, d.mDB, 1, 1, 0, 0, false)) Run_Forms();
  // List entries typed and left without Return reach the record by its
  // Enter, or by the list's close box; so do a notepad's text and a
  // contact's value.
  for (const char *phase : {"phase pending", "phase pendclose", "phase padenter", "phase cardclose"}) {
    Log_Line(phase);
    if (FldValFm_Show(view, nullptr, d.mDB, 1, 2, 0, 0, false)) Run_Forms();
  }
  // A notepad and a contact's own subfield whose fields have fixed default
  // values: typing into them is refused with the program's message.
  Log_Line("phase padlocked");
  DocRoads_Install_UI();
  Lock_Fld(d.mNotes, true);
  Lock_Fld(d.mSite, true);
  if (FldValFm_Show(view, nullptr, d.mDB, 1, 2, 0, 0, false)) Run_Forms();
  Lock_Fld(d.mNotes, false);
  Lock_Fld(d.mSite, false);
  Doc_Install_UI(nullptr);
  // Two forms on one record: the one behind holds a typed title and a list
  // item when the front one deletes the record; then a new record.
  Log_Line("phase twoforms");
  const uint16_t doomed = New_Rec(d.mDB, 1);
  Put_Text(d.mDB, 1, d.mTitle->mFldID, doomed, "Doomed");
  if (FldValFm_Show(view, nullptr, d.mDB, 1, doomed, 0, 0, false)) {
    cFldValFm *held = FldValFm_Get_FldValFm(RecForm_Last_Open());
    cStr ghost("Ghost"), orphan("orphan");
    held->FldValFm_Put_FldVal_Str(1, d.mTitle->mFldID, 0, &ghost);
    held->FldValFm_Put_FldVal_Str(d.mItems->mChildFileID, 1, 1, &orphan);
    if (FldValFm_Show(view, nullptr, d.mDB, 1, doomed, 0, 0, false)) Run_Forms();
  }
  Log_Line("phase afterghost");
  if (FldValFm_Show(view, nullptr, d.mDB, 1, 0, 0, 0, false)) Run_Forms();
  // A deletion takes the records that depend on it, and their forms: the
  // user deletes the pier in the front form; the cap's form behind it,
  // on a record that form never named, closes with its record.
  Log_Line("phase cascade");
  cLinkFld *partOf = Add_Link(d.mDB, 1, "Part of", 1, true);
  const uint16_t pier = New_Rec(d.mDB, 1), cap = New_Rec(d.mDB, 1);
  Put_Text(d.mDB, 1, d.mTitle->mFldID, pier, "Pier");
  Put_Text(d.mDB, 1, d.mTitle->mFldID, cap, "Cap");
  if (partOf) Put_Link(d.mDB, 1, partOf->mFldID, cap, pier);
  FldValFm_Show(view, nullptr, d.mDB, 1, cap, 0, 0, false);
  FldValFm_Show(view, nullptr, d.mDB, 1, pier, 0, 0, false);
  Run_Forms();
  Log_Line("phase filedate");
  if (FileDate_Show(d.mDB)) Run_Forms();
  // The document closes under a record form and its list: both go, as by
  // Cancel, and nothing is stored.
  Log_Line("phase closedoc");
  if (FldValFm_Show(view, nullptr, d.mDB, 1, 1, 0, 0, false)) {
    cWnd *form = Wnd_Of_Hwnd(GetForegroundWindow());
    cFldValFm *rec = FldValFm_Get_FldValFm(form);
    cStr junk("unsaved");
    if (rec) rec->FldValFm_Put_FldVal_Str(1, d.mTitle->mFldID, 0, &junk);
    int32_t items = 0;
    for (int32_t line = 1; rec && line <= rec->mFldTbl->mNumLines && !items; ++line)
      if (rec->FldValRec_Get_Fld(line)->mFldType == IMFldType_ListOfText) items = line;
    FldValFm_Open_Line(form, items);
    for (int i = 0; i < 20; ++i) UApp_Do_Msg(false);
    Log_Line("open before close " + std::to_string(RecForm_Count_Open()));
    RecForm_Close_Of_DB(d.mDB);
    Log_Line("open after close " + std::to_string(RecForm_Count_Open()));
  }
  Log_Line("saved " + std::to_string(Write(aPath, d.mDB)));
  Dump(d.mDB);
  Disp_Obj(d.mDB);
}
}  // namespace

int main(int argc, char **argv) {
  Log_Open(argc, argv);
  Log_Open_Trace(argc, argv);
  const std::string path = argc > 2 ? argv[2] : "recform.vrn";
  const std::string mode = argc > 3 ? argv[3] : "drive";
  UApp_Install(&gApp);
  Pnl_Install();
  Test_Start_Windows();
  UApp_Create_Frame(SW_HIDE);
  UApp_Start_Tick();
  AppData_Init_Dirs();
  wApp->UApp_Init_ResLibs();
  DBMgr_Init(new cDBMgr, 0, 0);
  Msg_Install_Box(Box);
  IMCtx_Install_Windows();   // the record forms' context menus
  DateTime_Set_Dflts();
  if (mode == "check") {
    cIMDB *db = Read(path);
    Log_Line(db ? "read 1" : "read 0");
    if (db) Dump(db);
    Disp_Obj(db);
  } else if (mode == "filedate") {
    Doc d = Make_Doc();
    if (FldValFm_Show(d.mDB, nullptr, d.mDB, 1, 2, 0, 0, false)) {
      RecForm_Post_Close(RecForm_Last_Open());
      Run_Forms();
    }
    Log_Line("phase filedate");
    if (FileDate_Show(d.mDB)) Run_Forms();
    Disp_Obj(d.mDB);
  } else {
    Drive(path);
  }
  DBMgr_Dispose();
  wApp->UApp_Free_ResLibs();
  AppData_Free_Dirs();
  UApp_Stop_Tick();
  Log_Line("bye");
  Log_Close();
  return 0;
}
