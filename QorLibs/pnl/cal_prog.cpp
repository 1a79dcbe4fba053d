// The pop-up calendar opened on a field holding 2/29/2000, for tests that
// drive it as a user would. The log named by the argument gets:
//   ready origin=X,Y grid=L,T,R,B months=L,T,R,B years=L,T,R,B   the panel's client origin and items
//   shown M/D/Y first=Y cell15=L,T,R,B                             the shown date when it changes, and where
//                                                                   day 15 of the shown month lies
//   accepted TEXT                                                  the date written into the field
// The program ends when the calendar closes ("bye").
#include <windows.h>

#include <cstdio>
#include <string>

#include "appwnd.h"
#include "calwnd.h"
#include "datestl.h"
#include "datetime.h"
#include "grport.h"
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

}  // namespace

int main(int argc, char **argv) {
  Log_Open(argc, argv);
  UApp_Install(&gApp);
  Test_Start_Frame();
  DateTime_Set_Dflts();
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
