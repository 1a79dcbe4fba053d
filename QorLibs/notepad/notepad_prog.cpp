// A window holding a note pad, for tests that drive it as a user would. The
// log named by the argument gets:
//   ready origin=X,Y pad=L,T,R,B visible=N      the window's client origin and the pad
//   bar L,T,R,B                                 its scroll bar, once it has one
//   pad first=F max=M value=V caret=C lines=N   the pad's state whenever it changes
//   entered TEXT-LENGTH                         the text entered when the pad is left
// F9 closes the window and ends the program ("bye").
#include <windows.h>

#include <cstdio>
#include <string>

#include "appwnd.h"
#include "grport.h"
#include "msgloop.h"
#include "notepad.h"
#include "te.h"
#include "tbxinput.h"
#include "testlog.h"
#include "uapp.h"
#include "undownd.h"
#include "uwnd.h"
#include "wnd.h"
#include "testframe.h"

namespace {

bool gOpen = true;
class ProgApp : public UApp {};
ProgApp gApp;

class cMyPad : public cNotePad {
 public:
  std::string mText = "Site notes";
  void NotePad_Get_Data(const char **aData, int32_t *aBytes) override {
    *aData = mText.c_str();
    *aBytes = static_cast<int32_t>(mText.size());
  }
  bool NotePad_Enter() override {
    cStr t;
    if (mTE) mTE->TE_Get_Text(&t);
    Log_Line("entered " + std::to_string(t.mLen));
    return true;
  }
};

class cPadWnd : public cUWnd {
 public:
  bool Wnd_Do_KeyDown() override {
    if (wKeyCode == VK_F9) {
      if (!UWnd_Can_Leave(true)) return true;
      Wnd_Close_Cmd();
      return true;
    }
    return cUWnd::Wnd_Do_KeyDown();
  }
  void Wnd_Will_Close() override {
    cUWnd::Wnd_Will_Close();
    gOpen = false;
  }
};

}  // namespace

int main(int argc, char **argv) {
  Log_Open(argc, argv);
  UApp_Install(&gApp);
  Test_Start_Windows();
  TE_Win_Init();
  Undo_Wnd_Install();   // the editors tell the current utility of caret moves, as in the program
  UApp_Create_Frame(SW_HIDE);
  UApp_Start_Tick();
  auto *w = static_cast<cPadWnd *>(
      Wnd_New(new cPadWnd, WndKind_Captioned, WndStyle_NoOwner, Rect{100, 100, 460, 340}, 0, 0));
  if (!w) return 3;
  cStr title("Pad Test");
  w->Wnd_Set_Title(&title);
  auto *pad = static_cast<cMyPad *>(NotePad_New(new cMyPad, w, Rect{10, 10, 10, 35}, 1));
  if (!pad) return 4;
  Wnd_Create(w);
  if (!w->mHWnd) return 5;
  w->Wnd_Set_Port();
  pad->NotePad_Layout();
  POINT origin{0, 0};
  ClientToScreen(w->mHWnd, &origin);
  const Rect &r = pad->mRect;
  Log_Line("ready origin=" + std::to_string(origin.x) + "," + std::to_string(origin.y) + " pad=" + Rect_Text(r) +
           " visible=" + std::to_string(pad->NotePad_Visible_Lines()));
  std::string last, lastBar;
  while (gOpen && UApp_Do_Msg(true)) {
    if (!gOpen) break;
    if (pad->mSBar) {
      std::string b = "bar " + Rect_Text(pad->mSBar->SBar_Get_Rect());
      if (b != lastBar) Log_Line(b);
      lastBar = b;
    }
    std::string s = "pad first=" + std::to_string(pad->mFirstLine) +
                    " max=" + std::to_string(pad->mSBar ? pad->mSBar->mMax : 0) +
                    " value=" + std::to_string(pad->mSBar ? pad->mSBar->mValue : 0) +
                    " caret=" + std::to_string(pad->mTE ? pad->mTE->TE_Sel_End_Line() : 0) +
                    " lines=" + std::to_string(pad->mTE ? pad->mTE->TE_Get_Line_Count() : 0);
    if (s != last) Log_Line(s);
    last = s;
  }
  UApp_Stop_Tick();
  Log_Line("bye");
  Log_Close();
  return 0;
}
