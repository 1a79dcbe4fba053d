// The Calculation Setup dialog on a small database, for tests that drive it
// as a user would. The database has one file "Items" with the Number fields
// "Cost" and "Qty" and the calculated fields A = [Cost] * 2 and B = [A] + 1;
// the dialog edits A, so A and B are listed in italics. Message boxes are
// answered with OK at once and logged. The log named by the argument gets:
//   item T N L,T,R,B          the screen rectangle of a control (T: its type)
//   fld N L,T,R,B style=S NAME   a line of the fields list (S: 1 bold, 2 italic)
//   fn N L,T,R,B style=S TEXT    a visible line of the functions list
//   dlg L,T,R,B               the dialog window
//   ready                     the dialog runs
//   desc TEXT                 the explanation shown
//   paste TEXT sel=S,L formula=TEXT at=S,E   a pasted text, then the formula and its selection
//   box TEXT formula=TEXT at=S,E             a message, with the formula and its selection
//   closed result=N formula=TEXT type=T      the dialog ended; the field's formula and result type
#include <windows.h>

#include <cstdio>
#include <string>

#include "appwnd.h"
#include "calcsetuppnl.h"
#include "db.h"
#include "dbcalcmgr.h"
#include "fld.h"
#include "fontmgr.h"
#include "grport.h"
#include "msgbox.h"
#include "msgloop.h"
#include "numfmt.h"
#include "pnldlg.h"
#include "tbxinput.h"
#include "te.h"
#include "testlog.h"
#include "uapp.h"
#include "uwnd.h"
#include "vlt.h"
#include "wnd.h"
#include "testframe.h"

namespace {

cCalcSetupPnl *gSetup = nullptr;

class ProgApp : public UApp {};
ProgApp gApp;

std::string Std(const cStr *aStr) {
  char buf[1024];
  aStr->Str_To_ANSI(buf, sizeof buf);
  return buf;
}

// The formula's working text and selection.
std::string Formula_State() {
  cCalcEdCPan *f = gSetup ? gSetup->mFormulaPan : nullptr;
  if (!f) return "formula= at=0,0";
  cStr text;
  f->CalcEdCPan_Get_Text(&text);
  int32_t s = f->mSelStart, e = f->mSelEnd;
  if (f->mFocusEText == 1 && f->mTE) f->mTE->TE_Get_Sel(&s, &e);
  return "formula=" + Std(&text) + " at=" + std::to_string(s) + "," + std::to_string(e);
}

int Box(const UniChar *aText, const UniChar *, uint32_t) {
  cStr text;
  text.Str_Set_WStr(aText);
  Log_Line("box " + Std(&text) + " " + Formula_State());
  return IDOK;
}

class cProgSetup : public cCalcSetupPnl {
 public:
  cVLT *CalcSetup_Get_FldTbl() override {
    DBCalcMgr *mgr = DB_Get_CalcMgr(mDB);
    return mgr && mFld && mFld->mFile ? mgr->DBCalcMgr_Get_FldList(mFld->mFile->mFileID, 1) : nullptr;
  }
  void CalcSetup_Paste(const cStr *aText, bool aSelect, int32_t aStart, int32_t aLen) override {
    cCalcSetupPnl::CalcSetup_Paste(aText, aSelect, aStart, aLen);
    Log_Line("paste " + Std(aText) + " sel=" + std::to_string(aSelect ? aStart : -1) + "," + std::to_string(aLen) +
             " " + Formula_State());
  }
  void CalcSetup_Set_Desc(const cStr *aText) override {
    cCalcSetupPnl::CalcSetup_Set_Desc(aText);
    Log_Line("desc " + Std(aText));
  }
};

void Opened(cCalcSetupPnl *aSetup) {
  gSetup = aSetup;
  cWnd *w = aSetup->mWnd;
  if (!w) return;
  for (int16_t n = 1; n <= aSetup->mItems.Items_Count(CtlType_Butt); ++n)
    Log_Line("item 6 " + std::to_string(n) + " " + Rect_Text(w->Wnd_Local_To_Screen_Rect(aSetup->mItems.Item_Rect(CtlType_Butt, n))));
  cCalcEdCPan *f = aSetup->mFormulaPan;
  for (int16_t t : {CtlType_EText, CtlType_PunchB, CtlType_PUMatrix})
    for (int16_t n = 1; f && n <= f->mItems.Items_Count(t); ++n)
      Log_Line("item " + std::to_string(t) + " " + std::to_string(n) + " " +
               Rect_Text(w->Wnd_Local_To_Screen_Rect(f->mItems.Item_Rect(t, n))));
  cCalcEdTabl *lists[2] = {aSetup->mFlds, aSetup->mFuncts};
  const char *names[2] = {"fld", "fn"};
  for (int i = 0; i < 2; ++i) {
    cCalcEdTabl *l = lists[i];
    for (int16_t line = 1; l && line <= l->mNumLines && line <= 6; ++line) {
      cStr text;
      l->CalcEdTabl_Get_Line_Text(line, &text);
      TEInfo ti;
      l->Tabl_Get_Cell_TEInfo(1, 1, line, &ti);
      Log_Line(std::string(names[i]) + " " + std::to_string(line) + " " +
               Rect_Text(w->Wnd_Local_To_Screen_Rect(l->Tabl_Get_Cell_Rect(1, 1, line, true))) + " style=" +
               std::to_string(ti.mTInfo.TStyle) + " " + Std(&text));
    }
  }
  RECT wr;
  if (w->mHWnd && GetWindowRect(w->mHWnd, &wr))
    Log_Line("dlg " + std::to_string(wr.left) + "," + std::to_string(wr.top) + "," + std::to_string(wr.right) + "," +
             std::to_string(wr.bottom));
  Log_Line("ready");
}

cFld *Add_Fld(cDB *aDB, int16_t aType, const char *aName) {
  cStr name(aName);
  return aDB->DB_Add_Fld(1, aDB->DB_New_Fld(aType), &name, true, true);
}

// A calculated field with its formula, the database told as field setup does.
cCalculationFld *Add_Calc(cDB *aDB, const char *aName, const char *aFormula) {
  cCalculationFld *calc = CalcFld_Of(Add_Fld(aDB, FldType_Calculation, aName));
  cStr text(aFormula);
  if (calc && calc->CalcFld_Check_Formula(&text) == 0)
    aDB->DB_Fld_Deleted(1, calc->mFldID, FldType_Calculation, true, false, 0);
  return calc;
}

}  // namespace

int main(int argc, char **argv) {
  Log_Open(argc, argv);
  UApp_Install(&gApp);
  Pnl_Install();
  Test_Start_Frame();
  Pnl_Init();
  Font_Build_Table();   // the fonts the lists' styles name, as the program builds them
  Msg_Install_Box(Box);
  VLT_Register_Makers();
  Fld_Register_Makers();
  DB_Register_Makers();
  NumFmt_Set_Dflt_Syms();

  cDB *db = DB_Init_New(new cDB, nullptr, nullptr);
  cStr items("Items");
  if (db) db->DB_Add_File(0, new cDBFile, &items, true, true);
  cCalculationFld *a = nullptr;
  if (db) {
    Add_Fld(db, FldType_Number, "Cost");
    Add_Fld(db, FldType_Number, "Qty");
    a = Add_Calc(db, "A", "[Cost] * 2");
    Add_Calc(db, "B", "[A] + 1");
  }
  if (a) {
    CalcEd_Set_Opened(Opened);
    CalcEd_Run(new cProgSetup, a, db);
    cStr text;
    a->mFormula->Calc_Get_Formula(&text);
    Log_Line("closed result=" + std::to_string(wModalResult) + " formula=" + Std(&text) +
             " type=" + std::to_string(a->Fld_Get_DTyp()));
  } else {
    Log_Line("no database");
  }
  if (db) db->Obj_Dispose();
  UApp_Stop_Tick();
  Log_Line("bye");
  Log_Close();
  return 0;
}
