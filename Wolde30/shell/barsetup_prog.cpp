// The test program of the Graph page and Bar Setup, beside the program for
// barsetup_app_ui_test.sh:
//   doc PATH        writes a document of six jobs (Name, Start, Finish) with
//                   the report "Schedule": Name and a timeline of days,
//                   its Generator off, no bar definitions
//   geo LOG         first the checks: the ways in from a bar or the Bars
//                   tab (a report without bars opens nothing, "show
//                   none=1"; with two and the second current, "show page=5
//                   line=2 cur=2": Report Setup on the Graph page, Bar
//                   Setup on the current definition, its line selected;
//                   from the graph, "graph page=5"), then both dialogs
//                   with edits and the document closing under them
//                   ("closed setup=1 bar=1 report=1" when both went and
//                   the report was left as it was). Then Report Setup on
//                   the report's Graph page and Bar Setup on a new
//                   definition, and where things are:
//                   item R T N L,T,R,B   an item of panel R on the screen
//                   cell R S L X,Y       the centre of line L of sector S of list R
//                   mcell M C X,Y        the centre of cell C of the look
//                                        editor's matrix M once it opens
//                   color C R,G,B        the colour a colour cell stands for
//                   ready                both dialogs are up (they stay until killed)
//   dump PATH       reads a saved document and prints its current report's
//                   bar line height and bar definitions, one "key = value"
//                   a line; each bar's static dates and labels on a line
//                   "barN static = ..." of their own
#include <windows.h>

#include <cstdio>
#include <string>

#include "appdata.h"
#include "barsetupdlg.h"
#include "datetime.h"
#include "dbmgr.h"
#include "grbardraw.h"
#include "grstate.h"
#include "imdb_testkit.h"
#include "imdoc.h"
#include "imfactory.h"
#include "imsrpt.h"
#include "laygriddlg.h"
#include "msgloop.h"
#include "pumatrix.h"
#include "rptsetupdlg.h"
#include "rptsetupgraphdlg.h"
#include "testcpan.h"
#include "testframe.h"
#include "testlog.h"
#include "uwnd.h"
#include "vlt_testutil.h"

namespace {

class TestApp : public UApp {};
TestApp gApp;

constexpr int kJobs = 6;
constexpr int32_t kDay0 = 20000;

std::string Num(int32_t n) { return std::to_string(n); }

cIMDB *Jobs_Doc() {
  NumFmt_Set_Dflt_Syms();
  cIMDB *db = IMDB_New(nullptr, nullptr);
  cStr name("Jobs");
  db->DB_Add_File(0, new cDBFile, &name, true, true);
  uint16_t jobName = Add_Fld(db, 1, FldType_Text, "Name")->mFldID;
  uint16_t start = Add_Fld(db, 1, FldType_Date, "Start")->mFldID;
  uint16_t finish = Add_Fld(db, 1, FldType_Date, "Finish")->mFldID;
  cDBFile *file = db->DB_Get_File(1);
  for (int i = 0; i < kJobs; ++i) {
    uint16_t rec = file->DBFile_New_RecID();
    std::u16string n = u"Job " + std::u16string(1, char16_t(u'A' + i));
    int32_t s = kDay0 + 1 + 2 * i, f = s + 3;
    file->DBFile_Put_FldVal(jobName, rec, FldValRef_Make(nullptr, 0, n.data(), int32_t(2 * n.size())));
    file->DBFile_Put_FldVal(start, rec, FldValRef_Make(nullptr, 0, &s, 4));
    file->DBFile_Put_FldVal(finish, rec, FldValRef_Make(nullptr, 0, &f, 4));
  }
  db->mCurDay = kDay0 + 5;
  db->mUpdtInterval = NilShort;
  cIMSRpt *r = IMSRpt_New(db, 1);
  r->mName.Str_Set_CStr("Schedule");
  if (ColRec *c = r->SRpt_Get_ColRec(r->SRpt_Add_FldCol(1, jobName, NilLong + 1))) c->ColWth = 90;
  r->SchdlBeforeRptCol = 2;
  r->NumSchdlCols = 24;
  r->BaseUnits = 2;
  r->UnitWth[2] = 24;
  r->SchdlStart = DateTime{kDay0, 0};
  r->SRpt_Schdl_Changed();
  r->DefLineHth = 40;
  r->BarRowHth = 20;
  r->GenFlags |= GenOff;
  for (int32_t i = 1; i <= kJobs; ++i) r->RecDisTbl->VLT_Insert_Value(r->RecDisTbl->mNumLines + 1, uint32_t(i));
  r->TotHthLines = kJobs * r->DefLineHth;
  db->mCurRptPos = 1;
  return db;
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
  for (int ch; (ch = fgetc(f)) != EOF;) out.push_back(uint8_t(ch));
  fclose(f);
  return out;
}

std::string Mid_Text(const Rect &r) { return Num((r.left + r.right) / 2) + "," + Num((r.top + r.bottom) / 2); }

void Log_Cells(cUWnd *w, cTablPnl *aTabl, int16_t aResID, int32_t aLines) {
  for (int16_t s = 1; s <= aTabl->Tabl_Num_Sectors(); ++s)
    for (int32_t l = 1; l <= aLines; ++l)
      Log_Line("cell " + Num(aResID) + " " + Num(s) + " " + Num(l) + " " +
               Mid_Text(w->Wnd_Local_To_Screen_Rect(aTabl->Tabl_Get_Cell_Rect(s, 1, l, false))));
}

// Where the cells of a matrix of the look editor lie once it opens below
// its box.
void Log_Matrix(cCPan *p, int16_t aMatrix, int16_t aCells) {
  cPUMatrix *mx = p->CPan_New_PUMatrix(aMatrix);
  if (!mx) return;
  mx->mCellW = p->CPan_Get_PUMatrix_Cell_Width(aMatrix);
  Rect box = p->mWnd->Wnd_Local_To_Screen_Rect(mx->mRect);
  for (int16_t c = 1; c <= aCells; ++c) {
    Rect r = mx->PUMatrix_Cell_Rect(c);
    Rect s{int16_t(r.left + box.left + 1), int16_t(r.top + box.bottom - 1), int16_t(r.right + box.left + 1),
           int16_t(r.bottom + box.bottom - 1)};
    Log_Line("mcell " + Num(aMatrix) + " " + Num(c) + " " + Mid_Text(s));
  }
  delete mx;
}

void Geometry() {
  cIMDB *db = Jobs_Doc();
  auto *rpt = dynamic_cast<cIMSRpt *>(db->DB_Get_Rpt(db->DB_Get_RptID_At_Pos(1)));
  cUWnd *w = RptSetup_Open(db, rpt, RptSetupPage_Graph);
  cRptSetupPnlCPan *dlg = RptSetup_Open_Panel();
  if (!w || !dlg) return Log_Line("no report setup");
  Log_Dialog_Items(w);
  Log_Cells(w, dlg->mBars, 331, 3);
  dlg->mBars->BarTblTabl_Open_Bar_Setup(1);
  cBarSetupPnlCPan *bar = BarSetup_Open_Panel();
  if (!bar) return Log_Line("no bar setup");
  cUWnd *bw = bar->mWnd;
  Log_Dialog_Items(bw);
  Log_Cells(bw, bar->mComp, 336, 3);
  Log_Cells(bw, bar->mLook, 337, 1);
  bar->mDate->CPan_Edit(CtlType_RButt, 1);
  Log_Cells(bw, bar->mFlds, 340, 3);
  Log_Matrix(bar->mLookEd, 1, 3);
  Log_Matrix(bar->mLookEd, 2, 6);
  Log_Matrix(bar->mLookEd, 4, 16);
  for (int16_t c = 1; c <= 16; ++c) {
    COLORREF rgb = Gr_Index_To_Color(int32_t(GridDlg_Cell_Color(c)));
    Log_Line("color " + Num(c) + " " + Num(GetRValue(rgb)) + "," + Num(GetGValue(rgb)) + "," + Num(GetBValue(rgb)));
  }
  Log_Line("ready");
  while (RptSetup_Open_Panel()) UApp_Do_Msg(true);
  Disp_Obj(db);
}

// The document closing under both dialogs drops their edits as Cancel does.
void Closing() {
  cIMDB *db = Jobs_Doc();
  auto *rpt = dynamic_cast<cIMSRpt *>(db->DB_Get_Rpt(db->DB_Get_RptID_At_Pos(1)));
  Bytes before = Stream_Of(rpt);
  RptSetup_Open(db, rpt, RptSetupPage_Graph);
  cRptSetupPnlCPan *dlg = RptSetup_Open_Panel();
  if (!dlg) return Log_Line("no report setup");
  dlg->mModel.mGraph.BarLineHth = 44;
  dlg->mBars->BarTblTabl_Open_Bar_Setup(1);
  cBarSetupPnlCPan *bar = BarSetup_Open_Panel();
  if (!bar) return Log_Line("no bar setup");
  bar->mSetup.mLine.Start.DateFile = 1;
  for (int i = 0; i < 20; ++i) UApp_Do_Msg(false);
  RptSetup_Close_For(db);
  for (int i = 0; i < 20; ++i) UApp_Do_Msg(false);
  Log_Line("closed setup=" + Num(RptSetup_Open_Panel() == nullptr) + " bar=" + Num(BarSetup_Open_Panel() == nullptr) +
           " report=" + Num(Stream_Of(rpt) == before));
  Disp_Obj(db);
}

void Ways_In() {
  cIMDB *db = Jobs_Doc();
  auto *rpt = dynamic_cast<cIMSRpt *>(db->DB_Get_Rpt(db->DB_Get_RptID_At_Pos(1)));
  Log_Line("show none=" + Num(RptSetup_Show_Bar(db, rpt, 0) == nullptr && !RptSetup_Open_Panel()));
  IMSRpt_Make_BarDefTbl(rpt);
  for (int16_t g = 1; g <= 2; ++g) {
    GrBarLine d;
    GrBarLine_Clear(&d);
    d.GraphLine = g;
    rpt->BarDefTbl->GrBarLineTL_Insert_New(d, 0);
  }
  IMSRpt_Set_CurBarDef(rpt, 2);
  RptSetup_Show_Bar(db, rpt, 0);
  cRptSetupPnlCPan *dlg = RptSetup_Open_Panel();
  cBarSetupPnlCPan *bar = BarSetup_Open_Panel();
  if (!dlg || !bar) return Log_Line("show missing");
  Log_Line("show page=" + Num(dlg->mPnlNum) + " line=" + Num(bar->mSetup.mLineNum) + " cur=" +
           Num(dlg->mBars->mCur.mLine));
  RptSetup_Close_For(db);
  for (int i = 0; i < 20; ++i) UApp_Do_Msg(false);
  RptSetup_Show_Graph(db, rpt);
  dlg = RptSetup_Open_Panel();
  Log_Line("graph page=" + Num(dlg ? dlg->mPnlNum : 0));
  RptSetup_Close_For(db);
  for (int i = 0; i < 20; ++i) UApp_Do_Msg(false);
  Disp_Obj(db);
}

// A static date as month/day/year, "-" when none.
std::string Day_Text(int32_t aDay) {
  if (aDay == NilLong) return "-";
  int16_t m = 0, d = 0;
  int32_t y = 0;
  Date_DayNum_To_MDY(aDay, &m, &d, &y);
  return Num(m) + "/" + Num(d) + "/" + Num(y);
}

// A static label's text (plain ASCII in the tests), "-" when none.
std::string Plain_Text(const cStr *aText) {
  if (!aText || aText->Str_Is_Empty()) return "-";
  std::string out;
  for (int32_t k = 0; k < aText->mLen; ++k) out += char(aText->Str_Get_Char(k));
  return out;
}

int Dump(const std::string &aPath) {
  ErrCd err = 0;
  cIMDB *db = IMDB_Of_Doc(Read_File(aPath), &err);
  if (!db) {
    printf("error = %d\n", int(err));
    return 1;
  }
  auto *rpt = dynamic_cast<cIMSRpt *>(db->DB_Get_Rpt(db->DB_Get_RptID_At_Pos(db->mCurRptPos)));
  if (!rpt) return 1;
  GrBarLineTL *list = rpt->BarDefTbl;
  printf("barrowhth = %d\nbars = %d\n", rpt->BarRowHth, list ? list->mNumLines : 0);
  for (int32_t i = 1; list && i <= list->mNumLines; ++i) {
    const GrBarEntry *e = list->GrBarLineTL_Entry(i);
    const GrBarLine &l = e->Line;
    const GrBarLooks &k = e->Looks;
    printf("bar%d = line %d start %u,%u finish %u,%u times %d,%d shapes %d,%d body %d,%d,%d outline %d labels %u,%u "
           "%u,%u\n",
           int(i), l.GraphLine, l.Start.DateFile, l.Start.DateFld, l.Finish.DateFile, l.Finish.DateFld,
           l.Start.StaticTime, l.Finish.StaticTime, l.StartShape, l.FinishShape, k.BodyLook.Height,
           k.BodyLook.FillPat, int(k.BodyLook.FillColor), k.BodyLook.OutlineWth, l.Start.LabelFile,
           l.Start.LabelFld, l.Finish.LabelFile, l.Finish.LabelFld);
    printf("bar%d static = dates %s,%s labels %s,%s\n", int(i), Day_Text(l.Start.StaticDate).c_str(),
           Day_Text(l.Finish.StaticDate).c_str(), Plain_Text(l.Start.LabelText).c_str(),
           Plain_Text(l.Finish.LabelText).c_str());
  }
  Disp_Obj(db);
  return 0;
}

}  // namespace

int main(int argc, char **argv) {
  const std::string mode = argc > 1 ? argv[1] : "geo";
  const std::string path = argc > 2 ? argv[2] : "barsetup.vrn";
  IMApp_Register_Makers();
  if (mode == "doc") {
    cIMDB *db = Jobs_Doc();
    ErrCd err = 0;
    Bytes bytes = IMDoc_Of(db, nullptr, &err);
    Disp_Obj(db);
    return err || !Write_File(path, bytes) ? 1 : 0;
  }
  if (mode == "dump") return Dump(path);
  Log_Open(argc - 1, argv + 1);
  UApp_Install(&gApp);
  Pnl_Install();
  RptSetupGraph_Install();   // Report Setup's Graph page, as the program has it
  Test_Start_Windows();
  UApp_Create_Frame(SW_HIDE);
  UApp_Start_Tick();
  AppData_Init_Dirs();
  wApp->UApp_Init_ResLibs();
  DBMgr_Init(new cDBMgr, 0, 0);
  GrBarShape_Init_Table();
  Ways_In();
  Closing();
  Geometry();
  DBMgr_Dispose();
  wApp->UApp_Free_ResLibs();
  AppData_Free_Dirs();
  UApp_Stop_Tick();
  Log_Line("bye");
  Log_Close();
  return 0;
}
