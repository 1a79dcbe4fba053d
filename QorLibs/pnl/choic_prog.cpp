// A dialog whose second field (the user name of window PnlTest_Pass_ResID) has a choice
// list of five names, for tests that drive it as a user would. The second
// argument picks the list: "tabl" (the default) a table list, "type" an
// auto-completing one, "menu" a menu list. The log named by the first
// argument gets:
//   ready field=L,T,R,B button=L,T,R,B dbl=MS
//                                        the field and its button square on the screen,
//                                        and the double-click time
//   text=... showing=N line=L [pop=L,T,R,B cells=L,T,R,B lh=H] sel=S,E
//                                        whenever the field or the list changes
//   press long=0|1                       each press the list weighed for a long one
//   menu item2=L,T,R,B                   the second entry, once while the menu is up
//   edit T N                             the dialog's notification (Return and Escape
//                                        press its buttons 1 and 2)
//   changed N TEXT                       the panel told that field N's text changed
//                                        (typing, or an item entered from the list)
// The field gets a new list each time it takes the focus (its editor owns
// the list). Closing the dialog ends the program ("bye").
#include <windows.h>

#include <cstdio>
#include <string>

#include "appwnd.h"
#include "menuchoiclst.h"
#include "msgloop.h"
#include "pnldlg.h"
#include "pnltestlists.h"
#include "strlist.h"
#include "tbxinput.h"
#include "typechoiclst.h"
#include "uapp.h"
#include "testlog.h"
#include "testframe.h"

namespace {
class ProgApp : public UApp {};
ProgApp gApp;

std::string Text(const cStr &s) {
  std::string t;
  for (int32_t i = 0; i < s.mLen; ++i) t += static_cast<char>(s.Str_Get_Char(i));
  return t;
}

// A list that says how it weighed each press.
template <class Base>
class cLogged : public Base {
 public:
  bool ChoicLst_Is_Long_Press() override {
    const bool r = Base::ChoicLst_Is_Long_Press();
    Log_Line(std::string("press long=") + (r ? "1" : "0"));
    return r;
  }
};

cMenuChoicLst *gMenuList = nullptr;
bool gMenuLogged = false;
// While the menu is up its second entry is on the screen: its rectangle
// goes to the log once a menu.
void CALLBACK Log_Menu(HWND, UINT, UINT_PTR, DWORD) {
  if (!gMenuList || !gMenuList->mMenu) {
    gMenuLogged = false;
    return;
  }
  RECT r;
  if (gMenuLogged || !GetMenuItemRect(nullptr, gMenuList->mMenu, 1, &r)) return;
  gMenuLogged = true;
  Log_Line("menu item2=" + Rect_Text(Rect{int16_t(r.left), int16_t(r.top), int16_t(r.right), int16_t(r.bottom)}));
}

cStrList *Names() {
  cStrList *l = StrList_New();
  for (const char *n : {"Alder", "Birch", "Cedar", "Hazel", "Maple"}) {
    cStr s;
    s.Str_Set_ANSI(n);
    StrList_Insert_Str(l, l->mCount + 1, &s);
  }
  return l;
}

std::string gKind = "tabl";
cChoicLst *gList = nullptr;   // the list of the field's editor, while it has one

// A list of the chosen kind for the field's editor.
cChoicLst *Make_List(cTE *aTE, cUWnd *aWnd, const Rect &aField) {
  cStrList *names = Names();
  cChoicLst *list = nullptr;
  if (gKind == "menu") {
    list = ChoicLst_New(new cLogged<cMenuChoicLst>, aTE);
    if (list) {
      gMenuList = static_cast<cMenuChoicLst *>(list);
      gMenuList->mFieldWnd = aWnd->mHWnd;
      list->ChoicLst_Set_Items(names);
    }
  } else if (gKind == "type") {
    list = PopChoicLst_New(new cLogged<cTypeChoicLst>, aTE, aWnd, aField, names);
  } else {
    list = PopChoicLst_New(new cLogged<cTablChoicLst>, aTE, aWnd, aField, names);
  }
  Disp_Obj(names);
  return list;
}

// The dialog's panel: its second field has the list, and it says which of
// its items notified.
class cChoicPan : public cCPan {
 public:
  cTE *CPan_Open_EText(int16_t aNum, int32_t aStart, int32_t aEnd, bool aOneShot) override {
    cTE *te = cCPan::CPan_Open_EText(aNum, aStart, aEnd, aOneShot);
    cUWnd *w = dynamic_cast<cUWnd *>(mWnd);
    if (te && !aOneShot && aNum == 2 && w) gList = Make_List(te, w, mItems.Item_Rect(CtlType_EText, 2));
    return te;
  }
  void CPan_Set_Focus_EText(int16_t aNum, int32_t aStart, int32_t aEnd) override {
    if (mFocusEText == 2) gList = gMenuList = nullptr;   // they go with the field's editor
    cCPan::CPan_Set_Focus_EText(aNum, aStart, aEnd);
  }
  void CPan_Edit(int16_t aType, int16_t aNum) override {
    Log_Line("edit " + std::to_string(aType) + " " + std::to_string(aNum));
    cCPan::CPan_Edit(aType, aNum);
  }
  void CPan_EText_Changed(int16_t aNum) override {
    cStr t;
    CPan_Get_EText(aNum, &t);
    Log_Line("changed " + std::to_string(aNum) + " " + Text(t));
  }
};
}  // namespace

int main(int argc, char **argv) {
  Log_Open(argc, argv);
  UApp_Install(&gApp);
  Pnl_Install();
  Test_Start_Windows();
  UApp_Create_Frame(SW_HIDE);
  UApp_Start_Tick();

  if (argc > 2) gKind = argv[2];
  cCPan *pan = new cChoicPan;
  cCPan *pans[1] = {pan};
  cUWnd *w = PnlDlg_Open(PnlTest_Pass_ResID, pans, 1, 1);
  if (!w || !w->mHWnd) return 2;
  pan->CPan_Focus_EText(2, 0, 0);
  if (!pan->mTE) return 3;
  if (gKind == "menu") SetTimer(nullptr, 0, 100, Log_Menu);
  const Rect fieldRect = pan->mItems.Item_Rect(CtlType_EText, 2);
  if (!gList || pan->mTE->mChoicLst != gList) return 4;
  Rect button;
  gList->ChoicLst_Get_Button_Rect(&button);
  Log_Line("ready field=" + Rect_Text(w->Wnd_Local_To_Screen_Rect(fieldRect)) +
           " button=" + Rect_Text(w->Wnd_Local_To_Screen_Rect(button)) +
           " dbl=" + std::to_string(GetDoubleClickTime()));
  std::string last;
  while (w->mHWnd && UApp_Do_Msg(true)) {
    // Another field focused: its editor has no list, and the field's went with its own.
    if (pan->mFocusEText != 2 || !pan->mTE || !gList || pan->mTE->mChoicLst != gList) continue;
    cChoicLst *list = gList;
    cPopChoicLst *pop = dynamic_cast<cPopChoicLst *>(list);
    cStr t;
    pan->mTE->TE_Get_Text(&t);
    std::string s = "text=" + Text(t) + " showing=" + std::to_string(list->mShowing) +
                    " line=" + std::to_string(pop ? pop->PopChoicLst_Cur_Line() : 0);
    if (pop && pop->mPopWnd && pop->mPopWnd->mHWnd && pop->mTabl) {
      RECT r;
      GetWindowRect(pop->mPopWnd->mHWnd, &r);
      s += " pop=" + Rect_Text(Rect{int16_t(r.left), int16_t(r.top), int16_t(r.right), int16_t(r.bottom)}) +
           " cells=" + Rect_Text(pop->mPopWnd->Wnd_Local_To_Screen_Rect(pop->mTabl->mCells)) +
           " lh=" + std::to_string(pop->mTabl->mLineHeight);
    }
    int32_t selStart = 0, selEnd = 0;
    pan->mTE->TE_Get_Sel(&selStart, &selEnd);
    s += " sel=" + std::to_string(selStart) + "," + std::to_string(selEnd);
    if (s != last) Log_Line(s);
    last = s;
  }
  UApp_Stop_Tick();
  Log_Line("bye");
  Log_Close();
  return 0;
}
