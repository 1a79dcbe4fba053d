// A window showing the sample report (60 tasks, 30 days of schedule) in a
// report view, for tests that edit and select in it as a user would. The
// log named by the first argument gets:
//   geom origin=X,Y lines=L,T,R,B c11=X,Y c12=X,Y c32=X,Y c52=X,Y c14=X,Y c15=X,Y
//        below=X,Y edge2=X,Y lineedge1=X,Y scaleedge1=X,Y sumtitle1=X,Y
//        sumtitle3=X,Y titlete=X,Y a21=X,Y a41=X,Y a61=X,Y a42=X,Y actnedge1=X,Y
//        sumrow1=X,Y sumtop1=X,Y period1=X,Y hdg1=X,Y hdg3=X,Y
//     the window's client origin on the screen, the lines' rectangle, the
//     middles of the cells (line, view column) 1,1 1,2 3,2, 5,2, 1,4 (Memo)
//     and 1,5 (the blank column Extra), a point
//     under the lines (over the horizontal bar), a point on the right
//     edge band of column 2 (Hours) in the heading, on line 1's lower edge
//     and on the lower edge of the top scale's first line, the middles of
//     the sums row's titles, of the open editor of a sums title (-1,-1
//     when none), of the action strip's cells (line, column)
//     and a point on its first column's edge in the heading, the middle of
//     the sums row's strip and points on its top border and on its first
//     period border, the middles of the titles of view columns 1 and 3
//   state sel=T n=N first=L,C last=L,C cols=A-B edit=E text=T vpos=V
//         hoursw=W rec1=TITLE/HOURS rec2=TITLE/HOURS dirty=D line1h=H
//         line2h=H tscale1h=H actnw=W sumh1=H unitw=W nlines=N line3rec=R
//         title1=T title3=T tscales=N total1=T memo1=T extra=NAME/TYPE/T1
//         sum1=V
//     whenever it changes: the selection type, its entries, the first and
//     last, the smallest and largest view column selected, whether an
//     editor is open and its text (spaces as _), the vertical bar's
//     position, the width of Hours, what records 1 and 2 hold, the heights
//     of lines 1 and 2 and of the top scale's first line, the action
//     strip's width, the height of the sums row, the schedule's unit
//     width, the number of record lines and line 3's record, the sums
//     row's two titles, how many lines the top scale has, record 1's
//     calculated Total (twice its hours) and its note Memo (spaces as _),
//     the field the blank column Extra shows (its name, type and record
//     1's value; -/0/ while it has none), and the sums row's first period
//     (each record's hours over the three days from its line's day)
//   store L,C TEXT ok|refused
//     a cell's text stored into its record
//   alert TEXT
//     a message the program would have shown (answered OK)
//   bug LINE
//     a line of the debug trace
//   dumped 1|0
//     F7 appended the debug menu and ran its selection-table command
// F6 turns the developer debug mode on; F8 ends the program ("bye").
// With "bench" as the second argument, the program instead times, over a
// report of 60,000 lines, committing an edited cell and moving a selected
// cell down by the arrow key's walk, prints the figures and ends.
#include <windows.h>

#include <chrono>
#include <cstdio>
#include <map>
#include <string>

#include "actncoldraw.h"
#include "appwnd.h"
#include "grport.h"
#include "contextmenu.h"
#include "msgbox.h"
#include "msgloop.h"
#include "scaleln.h"
#include "bug.h"
#include "sre.h"
#include "sre_testkit.h"
#include "srebugmenu.h"
#include "sresbar.h"
#include "srptlrbf.h"
#include "tbxinput.h"
#include "te.h"
#include "timepersum.h"
#include "testframe.h"
#include "testlog.h"
#include "uapp.h"
#include "uwnd.h"
#include "wnd.h"

namespace {

bool gOpen = true;
class ProgApp : public UApp {};
ProgApp gApp;
cDB *gDB = nullptr;
uint16_t gTotal = 0, gMemo = 0;   // the sample's calculated field and note
std::string gLastState;
class cEditSRE;
void Log_State(cEditSRE *v);

std::string Rec_Text(uint16_t aRec) {
  return Get_Text(gDB, kTasks, kTasks, kTitle, aRec) + "/" + Get_Text(gDB, kTasks, kTasks, kHours, aRec);
}

// The framework's report keeps no line heights: this one keeps those set.
// Its lines' records span three days each, from the schedule's first day
// for line 1, the second for line 2 and the third for line 3, and so on.
class cHthRpt : public cSRpt {
 public:
  bool SRpt_Get_Line_Span(int32_t aLine, DateTime *aStart, DateTime *aFinish) override {
    if (DateTime_Is_Nil(SchdlOrigin) || aLine < 1) return false;
    *aStart = DateTime{SchdlOrigin.mDay + (aLine - 1) % 3, 0};
    *aFinish = DateTime{aStart->mDay + 3, 0};
    return true;
  }
  std::map<int32_t, int16_t> mHths;
  void SRpt_Set_LineHth(int32_t aLine, int16_t aHth, bool) override { mHths[aLine] = aHth; }
  int16_t SRpt_Get_LineHth(int32_t aLine) override {
    auto it = mHths.find(aLine);
    return it == mHths.end() ? DefLineHth : it->second;
  }
};

// The view owns an action strip of the types 1, 2 and 3 at its left, as
// the application's view does: laid out beside the report, drawn after it,
// and asked first about the mouse.
class cEditSRE : public cSRE {
 public:
  cActnColDraw *mActn = nullptr;   // owned

  bool Strip_Shown() const { return mActn && mActn->ColTbl && mActn->Visible; }
  void Obj_Dispose() override {
    Disp_Obj(mActn);
    mActn = nullptr;
    cSRE::Obj_Dispose();
  }
  void SRE_Get_View_Rect(Rect *aOut) override {
    cSRE::SRE_Get_View_Rect(aOut);
    if (Strip_Shown()) aOut->left = int16_t(aOut->left + mActn->ActnCol_Get_Wth());
  }
  void SRE_Layout(bool aInval, bool aBars) override {
    cSRE::SRE_Layout(aInval, aBars);
    if (mActn) mActn->ActnCol_Layout();
  }
  void Util_Draw_Content() override {
    cSRE::Util_Draw_Content();
    if (Strip_Shown() && SRE_Port()) mActn->ActnCol_Draw(*this);
  }
  bool Util_Click(Pt aPt) override {
    if (Strip_Shown() && SRE_Port() && mActn->ActnCol_Click(aPt, ActnEvent{0, Is_Context_Click(), 1})) return true;
    return cSRE::Util_Click(aPt);
  }
  bool Util_Set_Cursor(Pt aPt) override {
    ActnHitRec hit;
    int32_t cursor = 0;
    if (Strip_Shown() && mActn->ActnCol_Hit_Test(aPt, ActnEvent{0, false, 1}, &hit, &cursor)) {
      mActn->ActnCol_Mouse_Over(aPt, ActnEvent{0, false, 1});
      return true;
    }
    return cSRE::Util_Set_Cursor(aPt);
  }
  void SRE_Bar_Scrolled(int16_t aOrient, int32_t aDelta) override {
    cSRE::SRE_Bar_Scrolled(aOrient, aDelta);
    Log_State(this);
  }
  void SRE_Sel_Changed() override { Log_State(this); }
  bool SRE_Store_Cell_Text(uint16_t aFileID, uint16_t aFldID, const cStr &aText) override {
    bool ok = cSRE::SRE_Store_Cell_Text(aFileID, aFldID, aText);
    int32_t line = 0, col = 0;
    SRE_Get_First_Sel(7, 1, &line, &col);
    Log_Line("store " + std::to_string(line) + "," + std::to_string(col) + " " + Text_Of(aText) +
             (ok ? " ok" : " refused"));
    return ok;
  }
  std::string Center(int32_t aLine, int32_t aCol) {
    Rect r = SRE_Get_Sel_Rect(6, 0, aLine, aCol, 0, Rect{}, true, true, false);
    return std::to_string((r.left + r.right) / 2) + "," + std::to_string((r.top + r.bottom) / 2);
  }
  // The middle of a column's title in the top heading.
  std::string Title_Center(int32_t aCol) {
    Rect r = SRE_Get_Sel_Rect(1, 0, 0, aCol, 0, Rect{}, true, true, false);
    return std::to_string((r.left + r.right) / 2) + "," + std::to_string((r.top + r.bottom) / 2);
  }
  std::string Edge(int32_t aViewCol) {
    int16_t y = int16_t(HdgRect[0].top + 10);
    for (int16_t x = ViewRect.left; x < ViewRect.right; ++x) {
      HitRec rec;
      int32_t cursor;
      if (SRE_Hit_Test(Pt{x, y}, 1, 0, false, &rec, &cursor) && rec.Type == Hit_Col_Edge && rec.Num2 == aViewCol)
        return std::to_string(x + 2) + "," + std::to_string(y);
    }
    return "-1,-1";
  }
  // The first point, going down at aX through aBand, that hits a kind for
  // element aNum.
  std::string Hit_At(int16_t aX, const Rect &aBand, int16_t aKind, int32_t aNum) {
    for (int16_t y = aBand.top; y < aBand.bottom; ++y) {
      HitRec rec;
      int32_t cursor;
      if (SRE_Hit_Test(Pt{aX, y}, 1, 0, false, &rec, &cursor) && rec.Type == aKind && rec.Num1 == aNum)
        return std::to_string(aX) + "," + std::to_string(y + 2);
    }
    return "-1,-1";
  }
  // The middle of the strip's cell (display line, column position).
  std::string Strip_Cell(int32_t aLine, int32_t aPos) {
    Rect r;
    if (!Strip_Shown() || !mActn->ActnCol_Get_Cell_Rect(aLine, aPos, &r)) return "-1,-1";
    return std::to_string((r.left + r.right) / 2) + "," + std::to_string((r.top + r.bottom) / 2);
  }
  // A point on the strip's first column's right edge in the top heading.
  std::string Strip_Edge() {
    Rect r;
    if (!Strip_Shown() || !mActn->ActnCol_Get_Hdg_Rect(1, &r)) return "-1,-1";
    return std::to_string(r.right - 1) + "," + std::to_string((r.top + r.bottom) / 2);
  }
  // The first point along a line from aFrom by (aDx, aDy) that the sums
  // hit-test as aKind, moved 2 into the hit band.
  std::string Sums_Hit_At(Pt aFrom, int16_t aDx, int16_t aDy, int16_t aKind) {
    cTimePerSum *t = Rpt->TimePerSum;
    for (int16_t i = 0; t && i < 400; ++i) {
      Pt p{int16_t(aFrom.x + i * aDx), int16_t(aFrom.y + i * aDy)};
      TimePerSumHit hit;
      if (t->TimePerSum_Hit_Test(p, 1, 0, false, &hit) && hit.Kind == aKind && hit.Row == 1)
        return std::to_string(p.x + 2 * aDx) + "," + std::to_string(p.y + 2 * aDy);
    }
    return "-1,-1";
  }
  int16_t Schdl_X() {
    Rect r = SRE_Get_Sel_Rect(6, 0, 1, Rpt->SchdlBeforeRptCol, 0, Rect{}, true, true, false);
    return int16_t((r.left + r.right) / 2);
  }
};

std::string Sum_Title(cSRpt *aRpt, int16_t aN) {
  cStr t;
  if (aRpt->TimePerSum) aRpt->TimePerSum->TimePerSum_Get_Title(1, aN, &t);
  std::string text = Text_Of(t);
  for (char &ch : text)
    if (ch == ' ') ch = '_';
  return text;
}

std::string Sum_Title_At(cSRpt *aRpt, int16_t aN) {
  Rect r;
  if (!aRpt->TimePerSum || !aRpt->TimePerSum->TimePerSum_Get_Part_Rect(12, 1, aN, true, &r)) return "-1,-1";
  return std::to_string((r.left + r.right) / 2) + "," + std::to_string((r.top + r.bottom) / 2);
}

int16_t Top_ScaleHth(cSRpt *aRpt, int32_t aLine) {
  cScaleLineTbl *t = aRpt->SRpt_Get_TopLineTbl();
  ScaleLine *l = t ? t->ScaleLineTbl_Get_Line(aLine) : nullptr;
  return l ? l->Hth : -1;
}

std::string Spaced(std::string aText) {
  for (char &ch : aText)
    if (ch == ' ') ch = '_';
  return aText;
}

// The field the blank column shows: its name, type and record 1's value.
std::string Extra_Text(cSRpt *aRpt) {
  ColRec *c = aRpt->SRpt_Get_Col(5);
  cFld *fld = c && c->FldID ? gDB->DB_Get_Fld(c->FileID, c->FldID) : nullptr;
  if (!fld) return "-/0/";
  cStr name;
  fld->Fld_Get_Name(&name);
  return Spaced(Text_Of(name)) + "/" + std::to_string(fld->mFldType) + "/" +
         Spaced(Get_Text(gDB, kTasks, kTasks, c->FldID, 1));
}

std::string Sum1(cSRpt *aRpt) {
  TimePerSumRow *row = aRpt->TimePerSum ? aRpt->TimePerSum->TimePerSum_Get_Row(1) : nullptr;
  double v = row ? row->TimePerSumRow_Get_Value(1, 1) : NilDouble;
  return v == NilDouble ? "-" : std::to_string(int64_t(v));
}

std::string State(cEditSRE *v) {
  int32_t n = v->SRE_Num_Sel(), lo = 0, hi = 0;
  SelEntry f = n ? v->SRE_Get_Sel(1) : SelEntry{0, 0}, l = n ? v->SRE_Get_Sel(n) : SelEntry{0, 0};
  for (int32_t i = 1; i <= n; ++i) {
    int32_t c = v->SRE_Get_Sel(i).ColNum;
    if (i == 1 || c < lo) lo = c;
    if (i == 1 || c > hi) hi = c;
  }
  std::string text;
  if (v->mTE) {
    cStr t;
    v->mTE->TE_Get_Text(&t);
    text = Text_Of(t);
    for (char &ch : text)
      if (ch == ' ') ch = '_';
  }
  ColRec *hours = v->Rpt->SRpt_Get_Col(2);
  return "state sel=" + std::to_string(v->SelType) + " n=" + std::to_string(n) + " first=" +
         std::to_string(f.LineNum) + "," + std::to_string(f.ColNum) + " last=" + std::to_string(l.LineNum) + "," +
         std::to_string(l.ColNum) + " cols=" + std::to_string(lo) + "-" + std::to_string(hi) +
         " edit=" + (v->mTE ? "1" : "0") + " text=" + text + " vpos=" + std::to_string(v->VBarPos) +
         " hoursw=" + std::to_string(hours ? hours->ColWth : -1) + " rec1=" + Rec_Text(1) + " rec2=" + Rec_Text(2) +
         " dirty=" + std::to_string(v->CellDirty) + " line1h=" + std::to_string(v->SRE_Get_LineHth(1)) +
         " line2h=" + std::to_string(v->SRE_Get_LineHth(2)) + " tscale1h=" + std::to_string(Top_ScaleHth(v->Rpt, 1)) +
         " actnw=" + std::to_string(v->mActn ? v->mActn->ColWth : -1) +
         " sumh1=" + std::to_string(v->Rpt->TimePerSum ? v->Rpt->TimePerSum->TimePerSum_Get_Row_Hth(1) : -1) +
         " unitw=" + std::to_string(v->Rpt->SRpt_Get_UnitWth()) +
         " nlines=" + std::to_string(v->SRE_Num_RecLines()) + " line3rec=" + std::to_string(v->SRE_Get_RecID(3)) +
         " title1=" + Sum_Title(v->Rpt, 1) + " title3=" + Sum_Title(v->Rpt, 3) + " tscales=" + std::to_string(v->Rpt->SRpt_Get_TopLineTbl() ? v->Rpt->SRpt_Get_TopLineTbl()->ScaleLineTbl_Get_NumLines() : 0) +
         " total1=" + Get_Text(gDB, kTasks, kTasks, gTotal, 1) + " memo1=" + Spaced(Get_Text(gDB, kTasks, kTasks, gMemo, 1)) +
         " extra=" + Extra_Text(v->Rpt) + " sum1=" + Sum1(v->Rpt);
}

void Log_State(cEditSRE *v) {
  std::string s = State(v);
  if (s != gLastState) Log_Line(s);
  gLastState = s;
}

void Log_Bug(const char *aLine) { Log_Line(std::string("bug ") + aLine); }

// Messages are logged and answered OK instead of shown.
int Log_Box(const UniChar *aText, const UniChar *, uint32_t) {
  std::string text;
  for (const UniChar *c = aText; c && *c; ++c) text += *c < 128 ? char(*c) : '?';
  Log_Line("alert " + text);
  return IDOK;
}

cEditSRE *gView = nullptr;

class cReportWnd : public cUWnd {
 public:
  bool Wnd_Do_KeyDown() override {
    switch (wKeyCode) {
      case VK_F6:
        // The debug mode insets the view: it is laid out and drawn again.
        wBugMode = 1;
        if (gView) gView->SRE_Layout(true, true);
        InvalidateRect(mHWnd, nullptr, TRUE);
        return true;
      case VK_F7:
        SRpt_Add_BugMenu();
        Log_Line("dumped " + std::to_string(Do_SRpt_SRE_BugMenu(SREBugCmd_SelTbl, nullptr, SRE_UtilKind) ? 1 : 0));
        return true;
      case VK_F8: gOpen = false; return true;
      default: return cUWnd::Wnd_Do_KeyDown();
    }
  }
};

// Row 1's top border, found upwards from its middle, and a period border
// found rightwards from its first period's middle.
std::string Sums_Geom(cEditSRE *v) {
  cTimePerSum *t = v->Rpt->TimePerSum;
  Rect strip;
  if (t) t->TimePerSum_Set_Rects(*v);
  if (!t || !t->TimePerSum_Get_Part_Rect(11, 1, 0, false, &strip)) return " sumtop1=-1,-1 period1=-1,-1";
  Pt mid{int16_t((strip.left + strip.right) / 2), int16_t((strip.top + strip.bottom) / 2)};
  return " sumrow1=" + std::to_string(mid.x) + "," + std::to_string(mid.y) +
         " sumtop1=" + v->Sums_Hit_At(mid, 0, -1, SumHit_Border) +
         " period1=" + v->Sums_Hit_At(Pt{int16_t(strip.left + 3), mid.y}, 1, 0, SumHit_Period);
}

// The middle of the sums title's open editor, where its typing shows.
std::string Title_TE_At(cEditSRE *v) {
  if (v->SelType != 12 || !v->mTE) return "-1,-1";
  const Rect &r = v->mTE->mDest;
  return std::to_string((r.left + r.right) / 2) + "," + std::to_string((r.top + r.bottom) / 2);
}

std::string Geom(cUWnd *w, cEditSRE *v) {
  // The sums band's parts where the view laid them out last.
  if (v->Rpt->TimePerSum) v->Rpt->TimePerSum->TimePerSum_Set_Rects(*v);
  POINT origin{0, 0};
  ClientToScreen(w->mHWnd, &origin);
  Rect hb = v->HSBar->SBar_Get_Rect();
  return "geom origin=" + std::to_string(origin.x) + "," + std::to_string(origin.y) + " lines=" +
         Rect_Text(v->LinesRect) + " c11=" + v->Center(1, 1) + " c12=" + v->Center(1, 2) + " c32=" + v->Center(3, 2) +
         " c52=" + v->Center(5, 2) + " c14=" + v->Center(1, 4) + " c15=" + v->Center(1, 5) + " below=" + std::to_string((hb.left + hb.right) / 2) +
         "," + std::to_string((hb.top + hb.bottom) / 2) + " edge2=" + v->Edge(2) +
         " lineedge1=" + v->Hit_At(int16_t(v->LinesRect.left + 20), v->LinesRect, Hit_Line_Edge, 1) +
         " scaleedge1=" + v->Hit_At(v->Schdl_X(), v->HdgRect[0], Hit_TopScaleLine_Edge, 1) +
         " sumtitle1=" + Sum_Title_At(v->Rpt, 1) + " sumtitle3=" + Sum_Title_At(v->Rpt, 3) + " titlete=" + Title_TE_At(v) +
         " a21=" + v->Strip_Cell(2, 1) + " a41=" + v->Strip_Cell(4, 1) + " a61=" + v->Strip_Cell(6, 1) +
         " a42=" + v->Strip_Cell(4, 2) + " actnedge1=" + v->Strip_Edge() + Sums_Geom(v) +
         " hdg1=" + v->Title_Center(1) + " hdg3=" + v->Title_Center(3);
}

// The sample's Total (twice the hours) and Memo, and their columns and a
// blank one before the schedule.
bool Add_Sample_Cols(cSRpt *aRpt) {
  cCalculationFld *total = Add_Calc(gDB, kTasks, "Total", "[Hours] * 2");
  cFld *memo = Add_Fld(gDB, kTasks, FldType_Notepad, "Memo");
  if (!total || !memo) return false;
  gTotal = total->mFldID;
  gMemo = memo->mFldID;
  auto add = [&](uint16_t aFld, int16_t aType, int16_t aWth, const char *aTitle, int32_t aPos) {
    ColRec c = {};
    c.FileID = kTasks;
    c.FldID = aFld;
    c.FldType = aType;
    c.ColWth = aWth;
    c.DataTInfo = RptStl_Make(0, 9, 0, -1, 0, 0);
    c.HdgTInfo = RptStl_Make(0, 9, 1, 0, 0, 0);
    uint16_t id = aRpt->SRpt_Add_Col(c, aPos);
    ColRec *rec = aRpt->SRpt_Get_ColRec(id);
    if (!rec) return false;
    rec->Title = new cStr(aTitle);
    rec->UseFldName = 0;
    return true;
  };
  if (!add(gTotal, FldType_Calculation, 50, "Total", 3) || !add(gMemo, FldType_Notepad, 80, "Memo", 4) ||
      !add(0, 0, 50, "Extra", 5))
    return false;
  aRpt->SchdlBeforeRptCol = 6;
  return true;
}

double Ms_Since(std::chrono::steady_clock::time_point aStart, int32_t aCount) {
  std::chrono::duration<double, std::milli> d = std::chrono::steady_clock::now() - aStart;
  return d.count() / aCount;
}

// Commits of an edited Hours cell and arrow-key walks over 60,000 lines.
int Bench(cEditSRE *v) {
  const int32_t kCommits = 200, kMoves = 2000;
  auto t0 = std::chrono::steady_clock::now();
  for (int32_t i = 0; i < kCommits; ++i) {
    int32_t line = 30000 + i;
    if (!v->SRE_Edit_Cell(line, 2, 0, 0, TE_Max_Len) || !v->mTE) return 6;
    cStr text(std::to_string(i + 1).c_str());
    v->mTE->TE_Set_Text(&text, 0, TE_Max_Len);
    v->mTE->mChanged = 1;
    if (!v->Util_Can_Leave()) return 7;
    v->Util_Leave();
  }
  double commit = Ms_Since(t0, kCommits);
  if (Get_Text(gDB, kTasks, kTasks, kHours, v->SRE_Get_RecID(30000)) != "1") return 8;
  v->SRE_Click_Sel(6, SelClick_Replace, SRE_Make_LineCol(1000, 2));
  t0 = std::chrono::steady_clock::now();
  for (int32_t i = 0; i < kMoves; ++i) {
    SelEntry e = v->SRE_Get_Sel(1);
    v->SRE_Move_Sel(NavDir_Down, e.LineNum, v->SRE_Col_DisPos(e.ColNum), 0);
  }
  double move = Ms_Since(t0, kMoves);
  if (v->SRE_Get_Sel(1).LineNum != 1000 + kMoves) return 9;
  std::printf("commit of an edited cell over 60000 lines: %.3f ms\n", commit);
  std::printf("arrow-key moves of a selected cell: %.0f per second\n", 1000.0 / move);
  std::fflush(stdout);
  return 0;
}

}  // namespace

int main(int argc, char **argv) {
  bool bench = argc > 2 && std::string(argv[2]) == "bench";
  if (!bench) Log_Open(argc, argv);
  if (!bench) BugMon_Set_Sink(Log_Bug);
  Msg_Install_Box(Log_Box);
  UApp_Install(&gApp);
  Test_Start_Windows();
  TE_Win_Init();
  SRpt_Register_Makers();
  UApp_Create_Frame(SW_HIDE);
  UApp_Start_Tick();
  int32_t lines = bench ? 60000 : 60;
  gDB = Cal_Sample_DB(lines - 3);
  cStr name("Schedule");
  cSRpt *rpt = SRpt_Finish_New(new cHthRpt, &name, gDB, kTasks);
  if (!rpt) return 2;
  Fix_Sample_Rpt(rpt, gDB, lines, 30);
  if (!bench) {
    // One row of time-period sums under the schedule, titled on both sides:
    // the tasks' hours as bars.
    rpt->TimePerSum = TimePerSum_New(new cTimePerSum, rpt);
    rpt->ShowTimePerSums = 1;
    if (!rpt->TimePerSum || !rpt->TimePerSum->TimePerSum_Add_New_Row(MaxLong, 0)) return 2;
    TimePerSumRow *row = rpt->TimePerSum->TimePerSum_Get_Row(1);
    row->Title[2].Str_Set_CStr("Right");
    TimePerSumItem *item = row->TimePerSumRow_Get_Item(1);
    item->FileID = kTasks;
    item->FldID = kHours;
    item->DisplayKind = 1;
    item->FillColor = 4;
    // After Hours: a calculated Total, a note Memo and a blank column Extra,
    // then the schedule.
    if (!Add_Sample_Cols(rpt)) return 2;
  }
  auto *w = static_cast<cUWnd *>(
      Wnd_New(new cReportWnd, WndKind_Captioned, WndStyle_NoOwner | WndStyle_Sizing, Rect{60, 60, 700, 480}, 0, 0));
  if (!w) return 3;
  cStr title("Report Edit Test");
  w->Wnd_Set_Title(&title);
  auto *view = static_cast<cEditSRE *>(SRE_New(new cEditSRE, Rect{0, 0, 0, 0}, gDB, rpt, 1));
  if (!view || !w->UWnd_Insert_Util(view, 1, 0)) return 4;
  gView = view;
  if (!bench) {
    view->mActn = static_cast<cActnColDraw *>(ActnCol_Finish_New(new cActnColDraw));
    const int16_t types[] = {1, 2, 3};
    if (!view->mActn) return 4;
    view->mActn->ActnCol_Setup_Types(types, 3);
    view->mActn->ActnCol_Attach(view, view);
  }
  view->Util_Set_Wnd(w);
  Wnd_Create(w);
  if (!w->mHWnd || !view->VSBar || !view->HSBar) return 5;
  SetForegroundWindow(w->mHWnd);
  if (bench) return Bench(view);
  rpt->SRpt_Regenerate_Sums(true);
  std::string lastGeom;
  while (gOpen && UApp_Do_Msg(true)) {
    std::string g = Geom(w, view);
    if (g != lastGeom) Log_Line(g);
    if (lastGeom.empty()) Log_Line("ready");
    Log_State(view);
    lastGeom = g;
  }
  UApp_Stop_Tick();
  Log_Line("bye");
  Log_Close();
  return 0;
}
