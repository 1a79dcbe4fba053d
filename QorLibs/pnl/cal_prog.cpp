// The pop-up calendar opened on a field holding 2/29/2000, for tests that
// drive it as a user would. The log named by the argument gets:
//   ready origin=X,Y grid=L,T,R,B months=L,T,R,B years=L,T,R,B   the panel's client origin and items
//   shown M/D/Y first=Y cell15=L,T,R,B                             the shown date when it changes, and where
//                                                                   day 15 of the shown month lies
//   accepted TEXT                                                  the date written into the field
// The program ends when the calendar closes ("bye").
//
// With the second argument "field" the calendar is instead the choice list
// of a dialog's date field (the second of window PnlTest_Date_ResID, with
// its drop-down arrow) holding 2/29/2000, and the log gets:
//   ready field=L,T,R,B other=L,T,R,B arrow=L,T,R,B
//                                         the field, a second window and the
//                                         field's arrow on the screen
//   text=... showing=N [cal=L,T,R,B grid=L,T,R,B] cell15=L,T,R,B
//                                         whenever the field or the calendar changes;
//                                         where the calendar, its day grid and day 15
//                                         of its month lie on the screen
//   tracking                              opened by a press still held: the mouse is followed
//   edit T N                              the dialog's notification (Return and Escape press
//                                         its buttons 1 and 2)
// Closing the dialog ends the program ("bye").
#include <windows.h>

#include <cstdio>
#include <string>

#include "appwnd.h"
#include "calchoiclst.h"
#include "calwnd.h"
#include "datestl.h"
#include "datetime.h"
#include "faces.h"
#include "grport.h"
#include "pnldlg.h"
#include "pnltestlists.h"
#include "msgloop.h"
#include "tbxinput.h"
#include "testlog.h"
#include "uapp.h"
#include "wnd.h"
#include "testframe.h"

namespace {

class ProgApp : public UApp {};
ProgApp gApp;

void Accepted(const char *aText, void *) { Log_Line(std::string("accepted ") + aText); }

std::string Text(const cStr &s) {
  std::string t;
  for (int32_t i = 0; i < s.mLen; ++i) t += static_cast<char>(s.Str_Get_Char(i));
  return t;
}

Rect Screen_Rect(HWND aWnd) {
  RECT r;
  GetWindowRect(aWnd, &r);
  return Rect{int16_t(r.left), int16_t(r.top), int16_t(r.right), int16_t(r.bottom)};
}

// Says when it follows a press held on after opening (the program's own
// loop waits meanwhile).
class cLoggedCal : public cCalChoicLst {
 public:
  void CalChoicLst_Track_Press() override {
    Log_Line("tracking");
    cCalChoicLst::CalChoicLst_Track_Press();
  }
};

// The date dialog's panel: says which of its items notified.
class cLoggedPan : public cCPan {
 public:
  void CPan_Edit(int16_t aType, int16_t aNum) override {
    Log_Line("edit " + std::to_string(aType) + " " + std::to_string(aNum));
    cCPan::CPan_Edit(aType, aNum);
  }
};

int Field_Main() {
  Pnl_Install();
  cCPan *pan = new cLoggedPan;
  cCPan *pans[1] = {pan};
  cUWnd *w = PnlDlg_Open(PnlTest_Date_ResID, pans, 1, 1);
  // A window beside the dialog, to click elsewhere while the calendar
  // shows; made after the dialog, which leaves it enabled.
  cUWnd *other = Cal_Open_At(Pt{700, 500}, "", nullptr, nullptr, nullptr, false);
  if (!w || !w->mHWnd || !other || !other->mHWnd) return 2;
  // The dialog in front again, as a user would have it to type in its field.
  SetForegroundWindow(w->mHWnd);
  SetActiveWindow(w->mHWnd);
  pan->CPan_Focus_EText(2, 0, 0);
  if (!pan->mTE) return 3;
  cStr date;
  date.Str_Set_ANSI("2/29/2000");
  pan->CPan_Set_EText(2, &date);
  pan->CPan_Focus_EText(2, 0, 0);
  const Rect fieldRect = pan->mItems.Item_Rect(CtlType_EText, 2);
  cCalChoicLst *list = static_cast<cCalChoicLst *>(PopChoicLst_New(new cLoggedCal, pan->mTE, w, fieldRect, nullptr));
  if (!list) return 4;
  ArrowsRec arrow;
  Arrows_Init(FaceItem{&pan->mItems, pan->mItems.Items_Get(CtlType_EText, 2), CtlType_EText}, &arrow);
  Log_Line("ready field=" + Rect_Text(w->Wnd_Local_To_Screen_Rect(fieldRect)) +
           " other=" + Rect_Text(Screen_Rect(other->mHWnd)) +
           " arrow=" + Rect_Text(w->Wnd_Local_To_Screen_Rect(arrow.mRect)));
  std::string last;
  while (w->mHWnd && UApp_Do_Msg(true)) {
    if (!pan->mTE || pan->mTE->mChoicLst != list) continue;
    cStr t;
    pan->mTE->TE_Get_Text(&t);
    std::string s = "text=" + Text(t) + " showing=" + std::to_string(list->mShowing);
    if (list->mPopWnd && list->mPopWnd->mHWnd && list->mPanel) {
      cCalPanel *p = list->mPanel;
      int16_t row, col;
      CalPanel_Cell_Of_Day(p->mDates, 15, &row, &col);
      Rect cell = CalPanel_Cell_Rect(CalPanel_Days_Rect(p->CalPanel_Item(1)), row, col);
      s += " cal=" + Rect_Text(Screen_Rect(list->mPopWnd->mHWnd)) +
           " grid=" + Rect_Text(list->mPopWnd->Wnd_Local_To_Screen_Rect(p->CalPanel_Item(1))) +
           " cell15=" + Rect_Text(list->mPopWnd->Wnd_Local_To_Screen_Rect(cell));
    }
    if (s != last) Log_Line(s);
    last = s;
  }
  UApp_Stop_Tick();
  Log_Line("bye");
  Log_Close();
  return 0;
}

}  // namespace

int main(int argc, char **argv) {
  Log_Open(argc, argv);
  UApp_Install(&gApp);
  Test_Start_Frame();
  DateTime_Set_Dflts();
  if (argc > 2 && std::string(argv[2]) == "field") return Field_Main();
  cCalPanel *p = nullptr;
  // Opened as an ordinary window: a floating one takes no clicks here, where
  // no field's window in front keeps the activation (the frame's activation
  // eats them).
  cUWnd *w = Cal_Open_At(Pt{200, 150}, "2/29/2000", Accepted, nullptr, &p, false);
  if (!w || !w->mHWnd) return 2;
  POINT origin{0, 0};
  ClientToScreen(w->mHWnd, &origin);
  Log_Line("ready origin=" + std::to_string(origin.x) + "," + std::to_string(origin.y) +
           " grid=" + Rect_Text(p->CalPanel_Item(1)) + " months=" + Rect_Text(p->CalPanel_Item(2)) +
           " years=" + Rect_Text(p->CalPanel_Item(3)));
  char text[64];
  p->CalPanel_Date_Text(text, sizeof text);
  Log_Line(std::string("date ") + text);
  std::string last;
  while (w->mHWnd && UApp_Do_Msg(true)) {
    int16_t row, col;
    CalPanel_Cell_Of_Day(p->mDates, 15, &row, &col);
    Rect cell = CalPanel_Cell_Rect(CalPanel_Days_Rect(p->CalPanel_Item(1)), row, col);
    std::string s = "shown " + std::to_string(CalPanel_Get_Month(p->mDates)) + "/" +
                    std::to_string(CalPanel_Get_Day(p->mDates)) + "/" + std::to_string(CalPanel_Get_Year(p->mDates)) +
                    " first=" + std::to_string(p->mDates.mFirstYear) + " cell15=" + Rect_Text(cell);
    if (s != last) Log_Line(s);
    last = s;
  }
  UApp_Stop_Tick();
  Log_Line("bye");
  Log_Close();
  return 0;
}
