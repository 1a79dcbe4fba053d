// Report Setup's test program, driven as a user would by
// rptsetup_ui_test.sh. "make LOG DOC": a document of 40 jobs (Name, Cost,
// Due, Notes; the file date fixed) gets a new report through the dialog;
// when it closes the report's state and the records a model of the
// search and sort expects are logged and the document is saved to DOC.
// "check LOG DOC": the saved document read by this fresh process, and its
// report's state logged the same way. "org LOG": Organize Reports over the
// reports A, B, C and D of a document that shows B. Log:
//   item R T N L,T,R,B   an item of panel R on the screen (type T, number N)
//   cell R S L X,Y       the centre of line L of sector S of list R
//   dlg window=L,T,R,B   the dialog's frame
//   ready                the dialog is up
//   state ...            the dialog's model after each change: page, the
//                        columns (field IDs, g the graph, * locked), the
//                        criteria, the search's current cell, the chooser
//                        list beside it (its mode and line count) and the
//                        sort keys
//   told L I             a message told to the user (list, item)
//   report ...           the report: columns, locks, the total, search,
//                        sort and its lines (RecIDs in order)
//   want lines=...       the records a model of the search and sort expects
//   ready 2, report2, want2   Setup again on the report made, opened on the
//                        column of Cost (as from its heading): after Apply
//                        without the sort and then Cancel, the report and
//                        the records the search alone gives
//   saved E / check ...  the save's error; the fresh process's report
//   org ...              Organize Reports: the reports' names in order, their
//                        Menu and Break ticks, the shown report, the chosen
//                        line, whether the dialog is open; "org done" at the end
//   message TEXT         a message box shown
//   attr ...             "attr LOG": Text Attributes on a report of three
//                        columns opened from a selected cell: the chosen
//                        area and its size; "attr done" the columns' data
//                        and heading sizes and data alignments
//   closed ...           "close LOG": each window opened over a document that
//                        then closes (1: it went), and whether the report
//                        and the calendar were left untouched
//   cal ...              "cal LOG": the Work Calendar of a document whose
//                        day is Monday 2 March 2026, then of a second one;
//                        the chosen date, mode, the hours' total, whether
//                        the copy changed, the hours' current cell, and
//                        2 March's minutes in the copy and in the document
//   bye
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "appdata.h"
#include "colsum.h"
#include "dbmgr.h"
#include "imctxwnd.h"
#include "imdb_testkit.h"
#include "imfactory.h"
#include "imsrpt.h"
#include "msgbox.h"
#include "msgloop.h"
#include "orgrptsdlg.h"
#include "fmtdlg.h"
#include "fontmgr.h"
#include "pumatrix.h"
#include "sysfonttbl.h"
#include "textattrdlg.h"
#include "wrkcaldlg.h"
#include "rptsetupdlg.h"
#include "rptsetupgraphdlg.h"
#include "testcpan.h"
#include "testframe.h"
#include "testlog.h"
#include "uwnd.h"

namespace {

class TestApp : public UApp {};
TestApp gApp;

constexpr int kRecs = 40;
constexpr int32_t kToday = 20015;

struct Job {
  std::string mName;
  double mCost;
  int32_t mDue;
};

Job Job_Of(int i) { return Job{"Job " + std::to_string((i * 7) % 13), double((i * 37) % 250), 20000 + (i * 11) % 30}; }

cIMDB *Jobs_Doc() {
  NumFmt_Set_Dflt_Syms();
  cIMDB *db = IMDB_New(nullptr, nullptr);
  cStr name("Jobs");
  db->DB_Add_File(0, new cDBFile, &name, true, true);
  Add_Fld(db, 1, FldType_Text, "Name");
  Add_Fld(db, 1, FldType_Number, "Cost");
  Add_Fld(db, 1, FldType_Date, "Due");
  Add_Fld(db, 1, FldType_Text, "Notes");
  cDBFile *file = db->DB_Get_File(1);
  for (int i = 0; i < kRecs; ++i) {
    Job r = Job_Of(i);
    uint16_t rec = file->DBFile_New_RecID();
    std::u16string n(r.mName.begin(), r.mName.end());
    file->DBFile_Put_FldVal(1, rec, FldValRef_Make(nullptr, 0, n.data(), int32_t(2 * n.size())));
    file->DBFile_Put_FldVal(2, rec, FldValRef_Make(nullptr, 0, &r.mCost, 8));
    file->DBFile_Put_FldVal(3, rec, FldValRef_Make(nullptr, 0, &r.mDue, 4));
  }
  db->mCurDay = kToday;
  db->mUpdtInterval = NilShort;
  return db;
}

// The Generator's stand-in: the matching records in sort order.
void Regen(cIMSRpt *aRpt, bool) {
  cDBFile *file = aRpt->mDB->DB_Get_File(aRpt->mBaseFileID);
  cVLT *lines = aRpt->RecDisTbl;
  lines->VLT_Set_NumLines(0);
  cVLT *keys = aRpt->mDBSort ? aRpt->mDBSort->DBSort_New_KeyTbl(NilLong) : nullptr;
  for (int32_t r = 1; r <= file->mRecSrv->mLastID; ++r) {
    uint16_t rec = uint16_t(r);
    if (aRpt->DBSrch && !aRpt->DBSrch->DBSearch_Match_Rec(rec)) continue;
    int32_t at = keys ? aRpt->mDBSort->DBSort_Get_Insert_Pos(rec, lines, 0, 0, keys) : lines->mNumLines + 1;
    lines->VLT_Insert_Line(at, &rec);
  }
  if (keys) aRpt->mDBSort->DBSort_Disp_KeyTbl(keys);
  aRpt->GenFlags &= uint16_t(~NeedsGen);
}

// Cost > 100 And Due <= the file date, by Due descending, then Name (or
// unsorted: in the order of the records).
std::string Want_Lines(bool aSorted = true) {
  std::vector<int> recs;
  for (int i = 0; i < kRecs; ++i)
    if (Job_Of(i).mCost > 100 && Job_Of(i).mDue <= kToday) recs.push_back(i + 1);
  if (aSorted)
    std::stable_sort(recs.begin(), recs.end(), [](int a, int b) {
    Job x = Job_Of(a - 1), y = Job_Of(b - 1);
    return x.mDue != y.mDue ? x.mDue > y.mDue : x.mName < y.mName;
  });
  std::string s;
  for (int r : recs) s += (s.empty() ? "" : ",") + std::to_string(r);
  return s;
}

std::string Text(const cStr &aStr) {
  std::string s;
  for (int32_t i = 0; i < aStr.mLen; ++i) s += char(aStr.Str_Get_Char(i));
  return s;
}

std::string Report_Text(cIMSRpt *aRpt) {
  std::string s = "cols=";
  for (int32_t pos = 1; pos <= aRpt->SRpt_Num_DisCols() + 1; ++pos) {
    if (pos == aRpt->SchdlBeforeRptCol) s += "g,";
    if (pos > aRpt->SRpt_Num_DisCols()) break;
    uint16_t file = 0, fld = 0;
    aRpt->SRpt_Get_Col_FileFldID(pos, &file, &fld);
    s += std::to_string(fld) + ",";
  }
  s += " llck=" + std::to_string(aRpt->NumLLckCols) + " rlck=" + std::to_string(aRpt->NumRLckCols);
  uint16_t cost = 0;
  bool total = aRpt->SRpt_Find_ColID(1, 2, &cost) && aRpt->ColSum && aRpt->ColSum->ColSum_Is_Shown(cost, Stat_Total);
  s += " total=" + std::to_string(total) + " name=" + Text(aRpt->mName) + " search=";
  for (int32_t i = 1; aRpt->DBSrch && i <= aRpt->DBSrch->DBSearch_Num_Lines(); ++i) {
    SearchLine l;
    aRpt->DBSrch->DBSearch_Get_Line(i, &l);
    cStr v;
    aRpt->DBSrch->DBSearch_Get_KeyVal_Str(i, &v);
    s += std::to_string(l.FldID) + SearchPage_Comps[l.Comp >= 1 && l.Comp <= 6 ? l.Comp : 0] + Text(v) +
         (l.Linker == Search_And ? "&" : l.Linker == Search_Or ? "|" : "") + ";";
  }
  s += " sort=";
  for (int32_t i = 1; aRpt->mDBSort && i <= aRpt->mDBSort->DBSort_Num_Lines(); ++i) {
    SortLine l;
    aRpt->mDBSort->DBSort_Get_Line(i, &l);
    s += std::to_string(l.FldID) + (l.SortDir == 2 ? "v" : "^") + ";";
  }
  s += " lines=";
  for (int32_t i = 1; i <= aRpt->RecDisTbl->mNumLines; ++i)
    s += (i > 1 ? "," : "") + std::to_string(aRpt->SRpt_Get_RecID(i));
  return s;
}

std::string State_Of(cRptSetupPnlCPan *aDlg) {
  const cRptSetup &m = aDlg->mModel;
  std::string s = "state page=" + std::to_string(aDlg->mPnlNum) + " cols=";
  for (const LayoutCol &c : m.mLayout.mCols)
    s += (c.ColID == LayoutCol_Graph ? std::string("g") : std::to_string(c.FldID)) + (c.Locked ? "*" : "") + ",";
  s += " curcol=" + std::to_string(m.mLayout.mCurCol);
  // the lines the two lists mark, and whether "Add >>" can be pressed
  s += " marked=" + std::to_string(aDlg->mFlds->mCur.mKind ? aDlg->mFlds->mCur.mLine : 0) + "," +
       std::to_string(aDlg->mCols->mCur.mKind ? aDlg->mCols->mCur.mLine : 0) + " add=" +
       std::to_string(aDlg->mLayout->CPan_Is_Item_Enabled(CtlType_Butt, 1)) + " crit=";
  for (int32_t i = 1; i < m.mSearch.SearchPage_Num_Rows(); ++i) {
    for (int16_t k = 1; k <= 6; ++k) {
      cStr t;
      m.mSearch.SearchPage_Cell_Text(i, k, &t);
      s += Text(t) + (k < 6 ? "|" : ";");
    }
  }
  s += " cur=" + std::to_string(aDlg->mCrit->mCur.mLine) + "," + std::to_string(aDlg->mCrit->mCur.mSector) +
       " chooser=" + std::to_string(m.mSearch.mListMode) + "," + std::to_string(aDlg->mSrchList->Tabl_Last_Line()) +
       " keys=";
  for (int32_t i = 1; i <= m.mSort.mSort->DBSort_Num_Lines(); ++i) {
    SortLine l;
    m.mSort.mSort->DBSort_Get_Line(i, &l);
    s += std::to_string(l.FldID) + (l.SortDir == 2 ? "v" : "^") + ";";
  }
  // the report's name as its box shows it, and the current column's summaries
  cStr shown;
  aDlg->mLayout->CPan_Get_EText(1, &shown);
  const int32_t cc = m.mLayout.mCurCol;
  s += " rname=" + Text(shown) + "| sums=" +
       std::to_string(cc >= 1 && cc <= int32_t(m.mLayout.mCols.size()) ? m.mLayout.mCols[size_t(cc - 1)].SumBits : 0);
  cStr mn, mx;
  aDlg->mOptions->CPan_Get_EText(1, &mn);
  const cOptionsPage &o = m.mOptions;
  s += " grid=" + std::to_string(o.mOptimize) + "," + std::to_string(o.mSizeCell) + "," + std::to_string(o.mPatCell);
  s += " min=" + std::to_string(m.mOptions.mMinHth) + " max=" + std::to_string(m.mOptions.mMaxHth);
  if (m.mRpt) s += " rsort=" + std::to_string(m.mRpt->mDBSort ? m.mRpt->mDBSort->DBSort_Num_Lines() : 0) +
                   " rlines=" + std::to_string(m.mRpt->RecDisTbl->mNumLines) + " rcols=" +
                   std::to_string(m.mRpt->SRpt_Num_DisCols());
  return s;
}

void Log_Cells(cUWnd *w, cTablPnl *aTabl, int16_t aResID, int32_t aLines) {
  for (int16_t s = 1; s <= aTabl->Tabl_Num_Sectors(); ++s)
    for (int32_t l = 1; l <= aLines; ++l) {
      Rect r = w->Wnd_Local_To_Screen_Rect(aTabl->Tabl_Get_Cell_Rect(s, 1, l, false));
      Log_Line("cell " + std::to_string(aResID) + " " + std::to_string(s) + " " + std::to_string(l) + " " +
               std::to_string((r.left + r.right) / 2) + "," + std::to_string((r.top + r.bottom) / 2));
    }
}

void Tell(void *, int16_t aList, int16_t aItem) {
  Log_Line("told " + std::to_string(aList) + " " + std::to_string(aItem));
}

bool Write_File(const std::string &aPath, const Bytes &aBytes) {
  FILE *f = fopen(aPath.c_str(), "wb");
  if (!f) return false;
  bool ok = fwrite(aBytes.data(), 1, aBytes.size(), f) == aBytes.size();
  return fclose(f) == 0 && ok;
}

Bytes Read_File(const std::string &aPath) {
  Bytes out;
  FILE *f = fopen(aPath.c_str(), "rb");
  if (!f) return out;
  int c;
  while ((c = fgetc(f)) != EOF) out.push_back(uint8_t(c));
  fclose(f);
  return out;
}

std::string Mid_Text(const Rect &r) { return std::to_string((r.left + r.right) / 2) + "," + std::to_string((r.top + r.bottom) / 2); }

// The box of a matrix of the style panel and the centres of its cells
// once it opens below the box.
void Log_Matrix(cCPan *p, int16_t aMatrix, int16_t aCells) {
  cPUMatrix *mx = p->CPan_New_PUMatrix(aMatrix);
  if (!mx) return;
  mx->mCellW = p->CPan_Get_PUMatrix_Cell_Width(aMatrix);
  Rect box = p->mWnd->Wnd_Local_To_Screen_Rect(mx->mRect);
  Log_Line("box " + std::to_string(aMatrix) + " " + Mid_Text(box));
  for (int16_t c = 1; c <= aCells; ++c) {
    Rect r = mx->PUMatrix_Cell_Rect(c);
    Rect s{int16_t(r.left + box.left + 1), int16_t(r.top + box.bottom - 1), int16_t(r.right + box.left + 1),
           int16_t(r.bottom + box.bottom - 1)};
    Log_Line("mcell " + std::to_string(aMatrix) + " " + std::to_string(c) + " " + Mid_Text(s));
    Log_Line("mleft " + std::to_string(aMatrix) + " " + std::to_string(c) + " " + std::to_string(s.left));
  }
  delete mx;
}

// The dialog until it closes, its model logged at every change.
void Run_Dialog(cUWnd *w, cRptSetupPnlCPan *dlg, int aRun) {
  Log_Dialog_Items(w);
  Log_Cells(w, dlg->mFlds, 316, 6);
  Log_Cells(w, dlg->mCols, 317, 6);
  Log_Cells(w, dlg->mCrit, RptSetup_CritTabl, 4);
  Log_Cells(w, dlg->mSrchList, 307, 6);
  Log_Cells(w, dlg->mSortBy, 311, 4);
  Log_Cells(w, dlg->mSortFlds, 312, 6);
  Log_Matrix(dlg->mOptions, 1, 4);   // the gridlines' size
  Log_Matrix(dlg->mOptions, 2, 2);   // and pattern
  Log_Line(aRun == 1 ? "ready" : "ready " + std::to_string(aRun));
  std::string last;
  while (cRptSetupPnlCPan *open = RptSetup_Open_Panel()) {
    UApp_Do_Msg(true);
    if (RptSetup_Open_Panel() != open) break;
    std::string now = State_Of(open);
    if (now != last) Log_Line(last = now);
  }
}

// A new report made and the document saved; then Setup on that report:
// Apply, then more edits dropped by Cancel.
void Make(const std::string &aPath) {
  cIMDB *db = Jobs_Doc();
  cUWnd *w = RptSetup_Open(db, nullptr, RptSetupPage_Layout);
  cRptSetupPnlCPan *dlg = RptSetup_Open_Panel();
  if (!w || !dlg) return Log_Line("no dialog");
  Run_Dialog(w, dlg, 1);
  cIMSRpt *rpt = dynamic_cast<cIMSRpt *>(db->DB_Get_Rpt(db->DB_Get_RptID_At_Pos(1)));
  Log_Line(rpt ? "report " + Report_Text(rpt) : std::string("report none"));
  Log_Line("want lines=" + Want_Lines());
  ErrCd err = 0;
  Bytes doc = IMDoc_Of(db, nullptr, &err);
  Log_Line("saved " + std::to_string(err) + " " + std::to_string(Write_File(aPath, doc)));
  if (rpt && (w = RptSetup_Show_Col(db, rpt, 1, 2)) && (dlg = RptSetup_Open_Panel())) {
    Run_Dialog(w, dlg, 2);
    Log_Line("report2 " + Report_Text(rpt));
    Log_Line("want2 lines=" + Want_Lines(false));
  }
  Disp_Obj(db);
}

void Check(const std::string &aPath) {
  ErrCd err = 0;
  cIMDB *db = IMDB_Of_Doc(Read_File(aPath), &err);
  cIMSRpt *rpt = db ? dynamic_cast<cIMSRpt *>(db->DB_Get_Rpt(db->DB_Get_RptID_At_Pos(1))) : nullptr;
  Log_Line(rpt ? "check " + Report_Text(rpt) : "check none " + std::to_string(err));
  Disp_Obj(db);
}

std::string Org_State(cIMDB *aDB) {
  cOrgRpts org;
  org.OrgRpts_Init(aDB);
  std::string names, menu, brk;
  for (int32_t i = 1; i <= org.OrgRpts_Num_Lines(); ++i) {
    cIMSRpt *r = org.OrgRpts_Rpt_At(i);
    names += (i > 1 ? "," : "") + Text(r->mName);
    menu += r->InRptMenu ? "1" : "0";
    brk += r->RptMenuBreak ? "1" : "0";
  }
  cIMSRpt *cur = org.OrgRpts_Rpt_At(aDB->mCurRptPos);
  cOrgRptsPnlCPan *dlg = OrgRpts_Open_Panel();
  const int32_t marked = dlg && dlg->mTabl && dlg->mTabl->mCur.mKind ? dlg->mTabl->mCur.mLine : 0;
  return "names=" + names + " menu=" + menu + " break=" + brk + " cur=" + (cur ? Text(cur->mName) : "-") +
         " chosen=" + std::to_string(dlg ? dlg->mModel.mCurLine : 0) + " open=" + std::to_string(dlg != nullptr) +
         " marked=" + std::to_string(marked);
}

// The message boxes are the system's, logged first.
int Box(const UniChar *aText, const UniChar *aTitle, uint32_t aFlags) {
  std::string t;
  for (const UniChar *c = aText; c && *c; ++c) t += static_cast<char>(*c);
  Log_Line("message " + t);
  return MessageBoxW(nullptr, reinterpret_cast<const wchar_t *>(aText), reinterpret_cast<const wchar_t *>(aTitle),
                     aFlags);
}

// Organize Reports over reports A to D, B shown.
void Organize() {
  cIMDB *db = Jobs_Doc();
  for (const char *n : {"A", "B", "C", "D"}) IMSRpt_New(db, 1)->mName.Str_Set_CStr(n);
  db->mCurRptPos = 2;
  Msg_Install_Box(Box);
  cUWnd *w = OrgRpts_Open(db);
  cOrgRptsPnlCPan *dlg = OrgRpts_Open_Panel();
  if (!w || !dlg) return Log_Line("no dialog");
  Log_Dialog_Items(w);
  Log_Cells(w, dlg->mTabl, 321, 5);
  Log_Line("org ready");
  std::string last;
  while (OrgRpts_Open_Panel() || RptSetup_Open_Panel()) {
    UApp_Do_Msg(true);
    std::string now = "org " + Org_State(db);
    if (now != last) Log_Line(last = now);
  }
  Log_Line("org done " + Org_State(db));
  Disp_Obj(db);
}

std::string Cal_Bytes(cWrkCal *aCal) {
  std::vector<uint8_t> b;
  cWrkCalPage page;
  if (!page.WrkCalPage_Init(aCal, 20000) || !page.WrkCalPage_Copy_Bytes(&b)) return "";
  return std::string(b.begin(), b.end());
}

std::string Cal_State(cWrkCalPnlCPan *aDlg, cIMDB *aDB) {
  const cWrkCalPage &m = aDlg->mModel;
  int16_t mon, dom;
  int32_t year;
  Date_DayNum_To_MDY(m.mChosen, &mon, &dom, &year);
  return "cal chosen=" + std::to_string(mon) + "/" + std::to_string(dom) + " mode=" + std::to_string(m.mMode) +
         " mins=" + std::to_string(m.mEntry.mMins) + " changed=" + std::to_string(m.mChanged) +
         " cur=" + std::to_string(aDlg->mHours->mCur.mLine) + "," + std::to_string(aDlg->mHours->mCur.mSector) +
         " work2=" + std::to_string(m.mWork->WrkCal_Get_Day(Date_MDY_To_DayNum(3, 2, 2026)).mMins) +
         " doc2=" + std::to_string(aDB->mWrkCal->WrkCal_Get_Day(Date_MDY_To_DayNum(3, 2, 2026)).mMins);
}

void Run_Cal(int aRun, cIMDB *aDB) {
  cUWnd *w = WrkCal_Open(aDB);
  cWrkCalPnlCPan *dlg = WrkCal_Open_Panel();
  if (!w || !dlg) return Log_Line("no dialog");
  Log_Dialog_Items(w);
  Log_Cells(w, dlg->mHours, 402, 3);
  Log_Line("cal ready " + std::to_string(aRun));
  std::string last;
  while (cWrkCalPnlCPan *open = WrkCal_Open_Panel()) {
    UApp_Do_Msg(true);
    if (WrkCal_Open_Panel() != open) break;
    std::string now = Cal_State(open, aDB);
    if (now != last) Log_Line(last = now);
  }
}

// The Work Calendar of one document, copied, and pasted into another.
void Calendars() {
  cIMDB *a = Jobs_Doc(), *b = Jobs_Doc();
  a->mCurDay = b->mCurDay = Date_MDY_To_DayNum(3, 2, 2026);   // a Monday
  Run_Cal(1, a);
  Log_Line("cal done 1 doc2=" + std::to_string(a->mWrkCal->WrkCal_Get_Day(a->mCurDay).mMins) +
           " doc3=" + std::to_string(a->mWrkCal->WrkCal_Get_Day(a->mCurDay + 1).mMins));
  Run_Cal(2, b);
  Log_Line("cal done 2 equal=" + std::to_string(Cal_Bytes(a->mWrkCal) == Cal_Bytes(b->mWrkCal)));
  Disp_Obj(a);
  Disp_Obj(b);
}

std::string Styles_Text(cIMSRpt *aRpt) {
  std::string data, hdg, align;
  for (int32_t pos = 1; pos <= aRpt->SRpt_Num_DisCols(); ++pos) {
    ColRec *c = aRpt->SRpt_Get_Col(pos);
    data += (pos > 1 ? "," : "") + std::to_string(c->DataTInfo.mSize);
    hdg += (pos > 1 ? "," : "") + std::to_string(c->HdgTInfo.mSize);
    align += (pos > 1 ? "," : "") + std::to_string(c->DataTInfo.mHAlign);
  }
  return "data=" + data + " hdg=" + hdg + " align=" + align;
}

// Text Attributes on a report of Name, Cost (right-aligned) and Due,
// opened from a selected cell.
void Attributes() {
  Font_Build_Table();
  FmtMenu_Win_Install();
  cIMDB *db = Jobs_Doc();
  cIMSRpt *rpt = IMSRpt_New(db, 1);
  for (uint16_t f = 1; f <= 3; ++f) rpt->SRpt_Add_FldCol(1, f, f);
  rpt->SRpt_Get_Col(2)->DataTInfo.mHAlign = 1;
  cUWnd *w = TextAttr_Open(rpt, 0, 7);
  cTextAttrPnlCPan *dlg = TextAttr_Open_Panel();
  if (!w || !dlg) return Log_Line("no dialog");
  Log_Dialog_Items(w);
  Log_Cells(w, dlg->mTabl, 1112, 6);
  Log_Matrix(dlg->mFmt, FmtMx_Size, 10);   // with "Other ..."
  Log_Line("attr before " + Styles_Text(rpt));
  Log_Line("attr ready area=" + std::to_string(dlg->mModel.mCurLine));
  // Logged from a timer: a pop-up matrix tracks the mouse in a loop of its own.
  UINT_PTR timer = SetTimer(nullptr, 0, 100, [](HWND, UINT, UINT_PTR, DWORD) {
    static std::string last;
    cTextAttrPnlCPan *open = TextAttr_Open_Panel();
    if (!open) return;
    HWND pop = FindWindowW(L"PUMatrixWnd", nullptr);
    std::string now = "attr area=" + std::to_string(open->mModel.mCurLine) +
                      " size=" + std::to_string(open->mModel.mStyles[open->mModel.mCurLine].TSize) +
                      " popup=" + std::to_string(pop && IsWindowVisible(pop));
    if (now != last) Log_Line(last = now);
  });
  while (cTextAttrPnlCPan *open = TextAttr_Open_Panel()) {
    UApp_Do_Msg(true);
    if (TextAttr_Open_Panel() != open) break;
  }
  KillTimer(nullptr, timer);
  Log_Line("attr done " + Styles_Text(rpt));
  Disp_Obj(db);
}

// Each of the four windows open over a document that then closes: each
// goes as by Cancel, the report untouched.
void Closing() {
  cIMDB *db = Jobs_Doc();
  cIMSRpt *rpt = IMSRpt_New(db, 1);
  for (uint16_t f = 1; f <= 3; ++f) rpt->SRpt_Add_FldCol(1, f, f);
  Bytes before = Stream_Of(rpt);
  std::string out = "closed";
  if (RptSetup_Open(db, rpt, RptSetupPage_Layout)) {
    RptSetup_Open_Panel()->mModel.mLayout.LayoutPage_Clear();
    UApp_Do_Msg(false);
    RptSetup_Close_For(db);
    out += " setup=" + std::to_string(RptSetup_Open_Panel() == nullptr);
  }
  if (OrgRpts_Open(db)) {
    OrgRpts_Close_For(db);
    out += " org=" + std::to_string(OrgRpts_Open_Panel() == nullptr);
  }
  if (TextAttr_Open(rpt, TextArea_Data, 0)) {
    TextAttr_Open_Panel()->mModel.mStyles[TextArea_Data].TSize = 24;
    TextAttr_Close_For(rpt);
    out += " attr=" + std::to_string(TextAttr_Open_Panel() == nullptr);
  }
  if (WrkCal_Open(db)) {
    WrkCal_Open_Panel()->mModel.WrkCalPage_Clear_Day();
    WrkCal_Close_For(db);
    out += " cal=" + std::to_string(WrkCal_Open_Panel() == nullptr);
  }
  for (int i = 0; i < 20; ++i) UApp_Do_Msg(false);
  cWrkCal *dflt = WrkCal_New(new cWrkCal);
  Log_Line(out + " report=" + std::to_string(Stream_Of(rpt) == before) + " day=" +
           std::to_string(db->mWrkCal->WrkCal_Get_Day(db->mCurDay).mMins == dflt->WrkCal_Get_Day(db->mCurDay).mMins));
  Disp_Obj(dflt);
  Disp_Obj(db);
}

// The windows watch what they hold: a report deleted under Report Setup or
// Text Attributes closes it, and a document disposed closes every window
// open over it, with nothing else asked to close them.
void Gone() {
  std::string out = "gone";
  cIMDB *db = Jobs_Doc();
  cIMSRpt *first = IMSRpt_New(db, 1), *second = IMSRpt_New(db, 1);
  first->SRpt_Add_FldCol(1, 1, 1);
  second->SRpt_Add_FldCol(1, 1, 1);
  if (RptSetup_Open(db, second, RptSetupPage_Layout)) {
    db->DB_Delete_Rpt(second->mRptID);
    out += " setup-report=" + std::to_string(RptSetup_Open_Panel() == nullptr);
  }
  if (TextAttr_Open(first, TextArea_Data, 0)) {
    db->DB_Delete_Rpt(first->mRptID);
    out += " attr-report=" + std::to_string(TextAttr_Open_Panel() == nullptr);
  }
  Disp_Obj(db);
  using Opener = bool (*)(cIMDB *, cIMSRpt *);
  const std::pair<const char *, Opener> kinds[] = {
      {"setup", [](cIMDB *d, cIMSRpt *r) { return RptSetup_Open(d, r, RptSetupPage_Layout) != nullptr; }},
      {"org", [](cIMDB *d, cIMSRpt *) { return OrgRpts_Open(d) != nullptr; }},
      {"attr", [](cIMDB *, cIMSRpt *r) { return TextAttr_Open(r, TextArea_Data, 0) != nullptr; }},
      {"cal", [](cIMDB *d, cIMSRpt *) { return WrkCal_Open(d) != nullptr; }},
  };
  for (const auto &[name, open] : kinds) {
    cIMDB *doc = Jobs_Doc();
    cIMSRpt *rpt = IMSRpt_New(doc, 1);
    rpt->SRpt_Add_FldCol(1, 1, 1);
    if (!open(doc, rpt)) continue;
    UApp_Do_Msg(false);
    Disp_Obj(doc);
    const bool shut = !RptSetup_Open_Panel() && !OrgRpts_Open_Panel() && !TextAttr_Open_Panel() && !WrkCal_Open_Panel();
    out += std::string(" ") + name + "-doc=" + std::to_string(shut);
  }
  for (int i = 0; i < 20; ++i) UApp_Do_Msg(false);
  Log_Line(out);
}

}  // namespace

int main(int argc, char **argv) {
  const std::string mode = argc > 1 ? argv[1] : "make";
  Log_Open(argc - 1, argv + 1);
  Log_Open_Trace(argc - 1, argv + 1);
  const std::string path = argc > 3 ? argv[3] : "rptsetup.vrn";
  IMApp_Register_Makers();
  UApp_Install(&gApp);
  Pnl_Install();
  RptSetupGraph_Install();   // Report Setup's Graph page, as the program has it
  IMCtx_Install_Windows();   // the context menus, as the program has them
  Test_Start_Windows();
  UApp_Create_Frame(SW_HIDE);
  UApp_Start_Tick();
  AppData_Init_Dirs();
  wApp->UApp_Init_ResLibs();
  DBMgr_Init(new cDBMgr, 0, 0);
  const DocUIHooks hooks = {nullptr, Tell, nullptr};
  Doc_Install_UI(&hooks);
  RptSetup_Install_Regen(Regen);
  if (mode == "check") Check(path);
  else if (mode == "org") Organize();
  else if (mode == "cal") Calendars();
  else if (mode == "attr") Attributes();
  else if (mode == "close") Closing();
  else if (mode == "gone") Gone();
  else Make(path);
  DBMgr_Dispose();
  wApp->UApp_Free_ResLibs();
  AppData_Free_Dirs();
  UApp_Stop_Tick();
  Log_Line("bye");
  Log_Close();
  return 0;
}
