// A window holding a form view over a test form, for tests that drive it as
// a user would. The form has three data objects in tab order: Item (text),
// Cost (a number: "abc" is refused) and Notes (text, far below the window's
// bottom). The log named by the argument gets:
//   ready origin=X,Y item=L,T,R,B cost=L,T,R,B notes=L,T,R,B cell=L,T,R,B visible=L,T,R,B
//                                            cell: the table's row 1, column 1
//   state mode=M pos=P cell=ROW,COL x=X y=Y at=L,T,R,B sel=S,E text="T"
//                                            the entry and its target's place
//                                            whenever they change
//   stored FLD=VALUE                         a value the form took
//   alert TEXT, alert open, alert answered N an alert, its box up, its answer
//   printed pages=N frame=L,T,R,B paper=L,T,R,B restored=0|1   after F5
//   menu popup                               a (sub-)menu about to show
//   context item=I sub=S                     the context menu's answer
//   job rec=R item=ITEM pages=N dialog=D     one record's print job
//   job dialog cancelled                     the print dialog was cancelled
//   range printed=N shown=R                  after a range, the record shown
// The form shows record 2. F5 prints the form onto a metafile page; F6
// prints report lines 1 to 3 without the print dialog, F7 with it (which
// is cancelled); F8 opens Print Form; F9 closes the window ("bye").
//   printform open all=L,T,R,B print=L,T,R,B cancel=L,T,R,B radio1="T" radio2="T"
//                                            Print Form is up (screen rectangles)
//   printform radio N                        radio button N turned on
//   printform done shown=R                   it closed, the record shown
#include <windows.h>

#include <map>
#include <string>
#include <vector>

#include "appwnd.h"
#include "form_testkit.h"
#include "formview.h"
#include "grport.h"
#include "msgbox.h"
#include "msgloop.h"
#include "printform.h"
#include "printformcpan.h"
#include "printjob.h"
#include "tablectrl.h"
#include "te.h"
#include "tbxinput.h"
#include "testframe.h"
#include "testlog.h"
#include "uapp.h"
#include "uwnd.h"
#include "wnd.h"

namespace {

bool gOpen = true;
class ProgApp : public UApp {};
ProgApp gApp;

// The test kit's form over three records (a field's values by record), whose
// number field refuses what is not a number.
class cProgForm : public cTestForm {
 public:
  // File 1 is the base file (values by record), file 2 the table's (by row).
  uint16_t Index(uint16_t aFile, uint16_t aRow) const { return aFile == 1 ? mCurRecID : aRow; }
  bool QorForm_Get_FldVal_Str(uint16_t aFile, uint16_t aFldID, uint16_t aRow, cStr *aOut) override {
    return cTestForm::QorForm_Get_FldVal_Str(aFile, aFldID, Index(aFile, aRow), aOut);
  }
  bool QorForm_Is_FldVal_Nil(uint16_t aFile, uint16_t aFldID, uint16_t aRecID, uint16_t aRow) override {
    return cTestForm::QorForm_Is_FldVal_Nil(aFile, aFldID, aRecID, Index(aFile, aRow));
  }
  bool QorForm_Put_FldVal_Str(uint16_t aFile, uint16_t aFldID, uint16_t aAt, const cStr *aText) override {
    const uint16_t aRow = Index(aFile, aAt);
    std::string t = Text_Of(*aText);
    if (Fld(aFldID) && Fld(aFldID)->mType == DTyp_Double) {
      char *end = nullptr;
      strtod(t.c_str(), &end);
      if (t.empty() || *end) return false;
    }
    if (!cTestForm::QorForm_Put_FldVal_Str(aFile, aFldID, aRow, aText)) return false;
    mFlds[aFldID].mRows[aRow - 1] = t;
    Log_Line("stored " + std::to_string(aFldID) + "=" + t);
    return true;
  }
};

cProgForm *gForm = nullptr;

bool gCancelDialog = false;
int32_t Print_To_Metafile(cFormView *aView);

// Report lines 1 to 3 are records 1 to 3; a print goes onto a metafile page,
// and the print dialog, when asked, is cancelled while gCancelDialog is set.
class cProgView : public cFormView {
 public:
  void FormView_Do_Context_Cmd(int16_t aItem, int16_t aSubMenu) override {
    Log_Line("context item=" + std::to_string(aItem) + " sub=" + std::to_string(aSubMenu));
  }
  uint16_t FormView_Line_RecID(int32_t aLine) override { return aLine >= 1 && aLine <= 3 ? uint16_t(aLine) : 0; }
  void FormView_Report_Lines(int32_t *aNumLines, int32_t *aSelLine) override {
    *aNumLines = 3;
    *aSelLine = 2;
  }
  bool FormView_Print(bool aShowDialog) override {
    if (aShowDialog && gCancelDialog) {
      Log_Line("job dialog cancelled");
      return false;
    }
    cStr item;
    Form->QorForm_Get_FldVal_Str(1, 1, 1, &item);
    const int32_t pages = Print_To_Metafile(this);
    Log_Line("job rec=" + std::to_string(Form->mCurRecID) + " item=" + Text_Of(item) +
             " pages=" + std::to_string(pages) + " dialog=" + (aShowDialog ? "1" : "0"));
    return pages == 1;
  }
};

// Notes each menu about to show, so that a test picks its entries then.
LRESULT CALLBACK Note_Menu(int aCode, WPARAM aWParam, LPARAM aLParam) {
  const auto *m = reinterpret_cast<const CWPSTRUCT *>(aLParam);
  if (aCode == HC_ACTION && m && m->message == WM_INITMENUPOPUP) Log_Line("menu popup");
  return CallNextHookEx(nullptr, aCode, aWParam, aLParam);
}

class cViewWnd : public cUWnd {
 public:
  cFormView *mView = nullptr;
  FontMap *GrOwner_FontMap() override { return gForm ? gForm->mFontMap : nullptr; }
  bool Wnd_Do_KeyDown() override;
  void Wnd_Will_Close() override {
    cUWnd::Wnd_Will_Close();
    gOpen = false;
  }
};

// Each page a metafile recorded through the printer port.
struct EmfPages : cPrintDevice {
  std::vector<HENHMETAFILE> pages;
  HDC dc = nullptr;
  FontMap *mFontMap = nullptr;
  int32_t PD_Start_Doc() override { return 1; }
  void PD_Start_Page() override {
    dc = CreateEnhMetaFileA(nullptr, nullptr, nullptr, nullptr);
    Gr_Set_Port_Printer(dc, mFontMap);
    Gr_Scale_For_Print();
  }
  int32_t PD_End_Page() override {
    Gr_Release_Port();
    pages.push_back(CloseEnhMetaFile(dc));
    dc = nullptr;
    return 1;
  }
  void PD_End_Doc() override {}
  void PD_Abort_Doc() override {}
  void PD_Release() override {}
  ~EmfPages() override {
    for (HENHMETAFILE m : pages) DeleteEnhMetaFile(m);
  }
};

// The printable that notes where the form lay while its page was drawn.
struct NotingPrint : cFormViewPrint {
  Rect frame{};
  bool Util_Print_Page(int16_t aPage, int32_t *aJobWord, int32_t aZero) override {
    frame = mView->Form->Frame;
    return cFormViewPrint::Util_Print_Page(aPage, aJobWord, aZero);
  }
};

int32_t Print_To_Metafile(cFormView *aView) {
  const Rect before = aView->Form->Frame;
  NotingPrint job;
  job.mView = aView;
  EmfPages dev;
  dev.mFontMap = job.Util_Get_Print_FontMap();
  PrintJobSetup setup{1, 1, 1, false, 0, 0, 0, 0};
  // As the print object does: the job's set-up first, then the pages.
  if (job.Util_Get_Print_Job(&setup.mFlags, &setup.mUnits, &setup.mMsgList, &setup.mMsgItem))
    PrintJob_Run(&job, &dev, setup);
  aView->Util_Print_End();
  Rect paper, usable, page;
  aView->Form->QorForm_Get_Page_Rects(&paper, &usable, &page);
  const bool restored = Rect_Is_Equal(before, aView->Form->Frame);
  Log_Line("printed pages=" + std::to_string(dev.pages.size()) + " frame=" + Rect_Text(job.frame) +
           " paper=" + Rect_Text(paper) + " restored=" + (restored ? "1" : "0"));
  aView->mWnd->Wnd_Inval_Whole();
  return static_cast<int32_t>(dev.pages.size());
}

void Print_Range(cFormView *aView, bool aDialog) {
  gCancelDialog = aDialog;
  const int32_t n = PrintForm_Print_Range(aView, 1, 3, 3, aDialog);
  gCancelDialog = false;
  Log_Line("range printed=" + std::to_string(n) + " shown=" + std::to_string(aView->Form->mCurRecID));
  aView->FormView_Update_Layout(false);
  aView->mWnd->Wnd_Inval_Whole();
}

std::string Screen_Rect(cPrintFormPnlCPan *p, int16_t aType, int16_t aNum) {
  return Rect_Text(p->mWnd->Wnd_Local_To_Screen_Rect(p->mItems.Item_Rect(aType, aNum)));
}

// Notes the radio button turned on.
class cProgPrintForm : public cPrintFormPnlCPan {
 public:
  void CPan_Edit(int16_t aItemType, int16_t aItemNum) override {
    cPrintFormPnlCPan::CPan_Edit(aItemType, aItemNum);
    if (aItemType == CtlType_RButt) Log_Line("printform radio " + std::to_string(PrintForm_Choice()));
  }
};

void Show_Print_Form(cFormView *aView) {
  auto *panel = new cProgPrintForm;
  cUWnd *w = PrintForm_Open(aView, panel);
  if (!w) {
    Log_Line("printform none");
    return;
  }
  cStr r1, r2;
  panel->CPan_Get_Item_Text(CtlType_RButt, 1, &r1);
  panel->CPan_Get_Item_Text(CtlType_RButt, 2, &r2);
  Log_Line("printform open all=" + Screen_Rect(panel, CtlType_RButt, 2) +
           " print=" + Screen_Rect(panel, CtlType_Butt, PrintFormButt_Print) +
           " cancel=" + Screen_Rect(panel, CtlType_Butt, PrintFormButt_Cancel) + " radio1=\"" + Text_Of(r1) +
           "\" radio2=\"" + Text_Of(r2) + "\"");
  PrintForm_Finish(w, panel);
  Log_Line("printform done shown=" + std::to_string(aView->Form->mCurRecID));
  aView->FormView_Update_Layout(false);
  aView->mWnd->Wnd_Inval_Whole();
}

bool cViewWnd::Wnd_Do_KeyDown() {
  if (wKeyCode == VK_F9) {
    if (!UWnd_Can_Leave(true)) return true;
    Wnd_Close_Cmd();
    return true;
  }
  if (wKeyCode == VK_F5) {
    Print_To_Metafile(mView);
    return true;
  }
  if (wKeyCode == VK_F8) {
    if (!UWnd_Can_Leave(true)) return true;
    Show_Print_Form(mView);
    return true;
  }
  if (wKeyCode == VK_F6 || wKeyCode == VK_F7) {
    if (!UWnd_Can_Leave(true)) return true;
    Print_Range(mView, wKeyCode == VK_F7);
    return true;
  }
  return cUWnd::Wnd_Do_KeyDown();
}

// Notes the alert's box once it is active, so that a test answers it then.
LRESULT CALLBACK Note_Activate(int aCode, WPARAM aWParam, LPARAM aLParam) {
  if (aCode == HCBT_ACTIVATE) Log_Line("alert open");
  return CallNextHookEx(nullptr, aCode, aWParam, aLParam);
}

int Logging_Box(const UniChar *aText, const UniChar *aTitle, uint32_t aFlags) {
  std::string t;
  for (const UniChar *p = aText; p && *p; ++p) t += *p < 128 ? char(*p) : '?';
  Log_Line("alert " + t);
  HHOOK hook = SetWindowsHookExW(WH_CBT, Note_Activate, nullptr, GetCurrentThreadId());
  int r = MessageBoxW(GetActiveWindow(), reinterpret_cast<const wchar_t *>(aText),
                      reinterpret_cast<const wchar_t *>(aTitle), aFlags);
  if (hook) UnhookWindowsHookEx(hook);
  Log_Line("alert answered " + std::to_string(r));
  return r;
}

DBTextCtrl *Add_Field(cProgForm *f, uint16_t aFldID, Rect r) {
  auto *d = static_cast<DBTextCtrl *>(f->QorForm_New_Ctrl(Ctrl_DBText));
  d->Ctrl_Set_Rect(r);
  d->FileID = 1;
  d->FldID = aFldID;
  f->QorForm_Add_Ctrl(d, 0);
  return d;
}

std::string State_Of(cFormView *v) {
  FormEditTarget t{0, 0, 0};
  v->mEntry.FormEntry_Get(&t);
  cStr s;
  int32_t ss = 0, se = 0;
  if (v->mTE) {
    v->mTE->TE_Get_Text(&s);
    v->mTE->TE_Get_Sel(&ss, &se);
  }
  return "state mode=" + std::to_string(v->mEntry.EditMode) + " pos=" + std::to_string(t.Pos) +
         " cell=" + std::to_string(t.Row) + "," + std::to_string(t.Col) +
         " x=" + std::to_string(v->XScroll) + " y=" + std::to_string(v->YScroll) +
         " at=" + Rect_Text(FormEntry_Target_Rect(v->mEntry, v->Form)) + " sel=" + std::to_string(ss) + "," + std::to_string(se) + " text=\"" + Text_Of(s) + "\"";
}

}  // namespace

int main(int argc, char **argv) {
  Log_Open(argc, argv);
  UApp_Install(&gApp);
  Test_Start_Windows();
  TE_Win_Init();
  UApp_Create_Frame(SW_HIDE);
  UApp_Start_Tick();
  Msg_Install_Box(Logging_Box);

  gForm = static_cast<cProgForm *>(QorForm_New(new cProgForm, nullptr));
  gForm->mFlds[1] = TestFld{"Item", DTyp_Text, {"Gates", "Doors", "Beams"}};
  gForm->mFlds[2] = TestFld{"Cost", DTyp_Double, {"80", "120", "45"}};
  gForm->mFlds[3] = TestFld{"Notes", DTyp_Text, {"Ground", "Second floor", "Roof space"}};
  gForm->mFlds[4] = TestFld{"Task", DTyp_Text, {"Frame", "Glaze"}};
  gForm->mFlds[5] = TestFld{"Hours", DTyp_Double, {"3", "5"}};
  gForm->mNumRows = 2;
  gForm->Width = 320;
  gForm->Height = 640;
  gForm->XOffset = 30;
  gForm->YOffset = 40;
  DBTextCtrl *item = Add_Field(gForm, 1, Rect{20, 20, 220, 44});
  DBTextCtrl *cost = Add_Field(gForm, 2, Rect{20, 60, 220, 84});
  DBTextCtrl *notes = Add_Field(gForm, 3, Rect{20, 560, 220, 584});
  auto *table = static_cast<cTableCtrl *>(gForm->QorForm_New_Ctrl(Ctrl_Table));
  table->Ctrl_Set_Rect(Rect{20, 110, 300, 190});
  table->FileID = 2;
  table->OneToManyFldID = 9;
  // A new column goes first, after the placeholder's place: Task, Hours.
  table->TableCtrl_Add_Col(5, 140);
  table->TableCtrl_Add_Col(4, 140);
  gForm->QorForm_Add_Ctrl(table, 0);
  gForm->QorForm_Set_CurRec(2, false);

  auto *w = static_cast<cViewWnd *>(
      Wnd_New(new cViewWnd, WndKind_Captioned, WndStyle_NoOwner, Rect{100, 100, 480, 400}, 0, 0));
  if (!w) return 3;
  cStr title("Form View Test");
  w->Wnd_Set_Title(&title);
  SetWindowsHookExW(WH_CALLWNDPROC, Note_Menu, nullptr, GetCurrentThreadId());
  auto *view = FormView_New(new cProgView, gForm, Rect{0, 0, 0, 0}, 1);
  if (!view || !w->UWnd_Insert_Util(view, 1, 0)) return 4;
  view->Util_Set_Wnd(w);
  w->mView = view;
  Wnd_Create(w);
  if (!w->mHWnd) return 5;
  w->Wnd_Set_Port();
  view->Util_Show(true);
  view->Util_Set_Active(true);
  view->FormView_Update_Layout(true);
  POINT origin{0, 0};
  ClientToScreen(w->mHWnd, &origin);
  Log_Line("ready origin=" + std::to_string(origin.x) + "," + std::to_string(origin.y) + " item=" +
           Rect_Text(item->Frame) + " cost=" + Rect_Text(cost->Frame) + " notes=" + Rect_Text(notes->Frame) +
           " cell=" + Rect_Text(table->TableCtrl_Get_Cell_Rect(1, 1)) + " visible=" + Rect_Text(view->FormView_Get_Visible_Rect()));
  std::string last;
  while (gOpen && UApp_Do_Msg(true)) {
    if (!gOpen) break;
    std::string s = State_Of(view);
    if (s != last) Log_Line(s);
    last = s;
  }
  UApp_Stop_Tick();
  Log_Line("bye");
  Log_Close();
  return 0;
}
