// A window of the framework for tests that drive the standard dialogs, the
// hints and undo as a user would. It holds one text field and, below it, a
// box that has a tool tip. Keys:
//   Ctrl+Z   the Edit menu's Undo/Redo
//   F2       an alert ("Not enough room on the disk. ...")
//   F3       a progress dialog with Stop over 1,000 steps of 20 ms of work
//   F4       the one-time tip 4100 (two buttons), unless the user turned it off
//   F11      the one-time tip 4101 (OK alone), unless the user turned it off
//   F5       the date and time style panels (window 2110); in them F6 switches
//            the clock between 12 and 24 hours and F8 closes the window
//   F7       the resource library's Organize Palettes dialog, whose controls
//            have help bubbles (a right click shows one at once)
//   F9       the text entry dialog, starting from "Site 4"
// The field takes 60 characters; the third refused key in a row alerts.
//   Escape   ends the program ("bye")
// The log named by the first argument gets:
//   ready origin=X,Y field=L,T,R,B tipbox=L,T,R,B   client origin and areas
//   text=... undo=S                  the field after each edit and undo (S: 0 none, 1 undo, 2 redo)
//   menu=...                         the Edit menu item's text after each change
//   field click                      a click reached the window's utility
//   tooltip shown ms=N at=L,T,R,B    the tool tip came up N ms after the mouse reached the box
//   tooltip hidden
//   NAME open wnd=L,T,R,B title="..." butt1=... check1=...   a dialog is up: its window, its title and its
//                                    visible buttons and check boxes on the screen
//   alert result=N                   the alert ended with button N
//   progress cancelled at=N | progress done, then progress closed
//   tip result=0|1 | tip off         the tip ended (1: OK) or was not shown
//   onetip result=0|1 | onetip off   the same for the tip of one button
//   styles open wnd=... check1=... etext1=... user1=...  both panels' controls
//   dstl w=W m=M d=D y=Y sep=A|B|C boxes=X follow=a,b,c,d   after each change of the
//                                    date style: kinds, separators, checked boxes
//                                    (hex) and whether the control after each part is enabled
//   tstl clock=C mins=M digits=D texts=A|B|C|D|E shown=a,b,c,d,e   the same for the time
//   organize open wnd=... butt1=...  the dialog with its buttons
//   bubble shown at=L,T,R,B text=... | bubble hidden
//   toolong open ... message="..."   the too-many-characters alert is up
//   asktext open ... | asked ok=0|1 text=...   the text entry dialog and its answer
#include <windows.h>

#include <cstdio>
#include <string>

#include "alertpanel.h"
#include "appdata.h"
#include "appwnd.h"
#include "grport.h"
#include "grshape.h"
#include "grstate.h"
#include "grtext.h"
#include "look3d.h"
#include "menucmds.h"
#include "menumgr.h"
#include "msglists.h"
#include "msgloop.h"
#include "os.h"
#include "osflags.h"
#include "rectrgn.h"
#include "tbxinput.h"
#include "te.h"
#include "uapp.h"
#include "undownd.h"
#include "util.h"
#include "uwnd.h"
#include "wnd.h"
#include "stddlg.h"
#include "stlcpan.h"
#include "pnldlg.h"
#include "testlog.h"
#include "zeppelinwnd.h"
#include "testframe.h"

namespace {

bool gOpen = true;
const Rect kField{20, 20, 320, 44};
const Rect kTipBox{20, 70, 140, 94};
const Rect kUtil{0, 0, 360, 120};

std::string Narrow(const cStr &s) {
  std::string out;
  for (int32_t i = 0; i < s.mLen; ++i) {
    UniChar c = s.Str_Get_Char(i);
    out += c == 9 ? std::string("\\t") : std::string(1, c >= 32 && c < 127 ? char(c) : '?');
  }
  return out;
}

void Log_Menu() {
  HMENU menu = MenuMgr_Get_Menu();
  if (!menu) return;
  Undo_Set_MenuText(menu, MenuCmd_Edit_Undo);
  UniChar text[128];
  if (!MenuMgr_Get_ItemText(menu, MenuCmd_Edit_Undo, text, 128)) return;
  cStr s;
  s.Str_Set_WStr(text);
  Log_Line("menu=" + Narrow(s));
}

void Log_Field(cTE *aTE) {
  cStr text;
  aTE->TE_Get_Text(&text);
  Log_Line("text=" + Narrow(text) + " undo=" + std::to_string(Undo_Get_State()));
  Log_Menu();
}

// The application's undo operations, as the program fills them.
class cDlgApp : public UApp {
 public:
  void UApp_Drop_Undo() override { Undo_Clear_Cmd(); }
  void UApp_Drop_Undo_Wnd(void *aWnd) override { Undo_Drop_Wnd(static_cast<cObj *>(aWnd)); }
  void UApp_Drop_Undo_Util(void *aUtil) override { Undo_Drop_Util(aUtil); }
  void UApp_Start_Typing_Undo() override { Undo_Start_Typing(); }
  void UApp_End_Typing_Undo() override { Undo_End_Typing(); }
  void UApp_Alert_Invalid_Entry() override;
  void UApp_Do_Command(int16_t, int16_t aCmd) override {
    if (aCmd != MenuCmd_Edit_Undo || !CurTE) return;
    Undo_Do();
    Log_Field(CurTE);
  }
};
cDlgApp gApp;

cUWnd *gTestWnd = nullptr;
std::string gDlgName;

// Once the dialog is up: its window and its buttons and check boxes on the screen.
void CALLBACK Log_Dialog(HWND, UINT, UINT_PTR aId, DWORD) {
  auto *w = dynamic_cast<cUWnd *>(Wnd_Get_FrontWnd());
  if (!w || w == gTestWnd || !w->mHWnd || !IsWindowVisible(w->mHWnd)) return;
  auto *p = dynamic_cast<cCPan *>(w->UWnd_Get_Util(1));
  // Logged once it is drawn: nothing of it waits for the idle drawing.
  if (!p || !p->mShown || (w->mInvalRgn && RectRgn_Count(w->mInvalRgn) > 0)) return;
  KillTimer(nullptr, aId);
  RECT wr{};
  GetWindowRect(w->mHWnd, &wr);
  std::string line = gDlgName + " open wnd=" + Rect_Text(Rect{int16_t(wr.left), int16_t(wr.top), int16_t(wr.right),
                                                             int16_t(wr.bottom)});
  wchar_t wide[256] = {0};
  GetWindowTextW(w->mHWnd, wide, 256);
  cStr title;
  title.Str_Set_WStr(reinterpret_cast<const UniChar *>(wide));
  line += " title=\"" + Narrow(title) + "\"";
  const struct {
    int16_t type;
    const char *name;
  } kinds[] = {{CtlType_Butt, "butt"}, {CtlType_Check, "check"}};
  for (const auto &k : kinds)
    for (int16_t n = 1; n <= p->mItems.Items_Count(k.type); ++n) {
      Rect r{};
      if (!p->CPan_Is_Item_Visible(k.type, n) || !p->CPan_Get_Item_Bounds(k.type, n, &r)) continue;
      line += std::string(" ") + k.name + std::to_string(n) + "=" + Rect_Text(w->Wnd_Local_To_Screen_Rect(r));
    }
  cStr msg;
  p->CPan_Get_Item_Text(CtlType_SText, 1, &msg);
  if (msg.mLen > 0) line += " message=\"" + Narrow(msg) + "\"";
  Log_Line(line);
}

void Watch_Dialog(const char *aName) {
  gDlgName = aName;
  SetTimer(nullptr, 0, 100, Log_Dialog);
}

void Show_Alert() {
  Watch_Dialog("alert");
  const bool ok = Alert_Dlg(0, Msg_List_File, 5);
  Log_Line(std::string("alert result=") + (ok ? "1" : "0"));
}

void Run_Progress() {
  Watch_Dialog("progress");
  Prog_Open_Cancel(nullptr, 0, 0, 0, 1000);
  bool cancelled = false;
  for (int32_t v = 1; v <= 1000 && !cancelled; ++v) {
    Sleep(20);   // the work of one step
    if (Prog_Step(v)) {
      cancelled = true;
      Log_Line("progress cancelled at=" + std::to_string(v));
    }
  }
  if (!cancelled) Log_Line("progress done");
  Prog_Close();
  Log_Line(std::string("progress closed open=") + (wProgressDlg ? "1" : "0"));
}

// A tip of two buttons (OK, Cancel) and one of OK alone, each logged under
// its own name.
void Show_Tip(int16_t aID, int16_t aButtons, const char *aName) {
  const std::string name = aName;
  if (TipOff_Is_Off(aID)) {
    Log_Line(name + " off");
    return;
  }
  auto *a = static_cast<cAlert *>(Obj_Finish_New(new cAlert));
  if (!a) return;
  a->mResID = aID;
  a->mTitle.Str_Set_CStr("Sorting");
  a->mText.Str_Set_CStr("Sorting by a column that is not shown keeps the order, but you will not see it in the "
                        "report.\rAdd the column to the report to see the order.");
  a->mNumButtons = aButtons;
  Watch_Dialog(aName);
  const bool ok = Alert_Show(a, true);
  Log_Line(name + " result=" + (ok ? "1" : "0"));
}

std::string Wide(const UniChar *aText) {
  cStr s;
  s.Str_Set_WStr(aText);
  return Narrow(s);
}

// The style panels as the application would derive them: every change is logged.
class cLogDStl : public DStlCPan {
 public:
  void DStlCPan_Send_DateStl() override {
    DStlCPan::DStlCPan_Send_DateStl();
    char boxes[16];
    snprintf(boxes, sizeof boxes, "%X", DStl_Checked_Boxes(mDateStl));
    std::string follow;
    for (int16_t part = DStlPart_Weekday; part <= DStlPart_Year; ++part) {
      StlCtl c = DStl_Follower(mDateStl.mOrder, part);
      follow += std::string(part ? "," : "") + (CPan_Is_Item_Enabled(c.mType, c.mNum) ? "1" : "0");
    }
    Log_Line("dstl w=" + std::to_string(mDateStl.mWeekday) + " m=" + std::to_string(mDateStl.mMonth) +
             " d=" + std::to_string(mDateStl.mDay) + " y=" + std::to_string(mDateStl.mYear) + " sep=" +
             Wide(mDateStl.mSep[0]) + "|" + Wide(mDateStl.mSep[1]) + "|" + Wide(mDateStl.mSep[2]) + " boxes=" + boxes +
             " follow=" + follow);
  }
  bool Util_Do_KeyDown() override;
};

class cLogTStl : public TStlCPan {
 public:
  void TStlCPan_Send_TimeStl() override {
    TStlCPan::TStlCPan_Send_TimeStl();
    Log_State();
  }
  void Log_State() {
    std::string texts, shown;
    for (int16_t k = 0; k < 5; ++k) {
      texts += std::string(k ? "|" : "") + Wide(mTimeStl.mText[k]);
      shown += std::string(k ? "," : "") + (CPan_Is_Item_Visible(CtlType_EText, int16_t(k + 1)) ? "1" : "0");
    }
    Log_Line("tstl clock=" + std::to_string(mTimeStl.mClock) + " mins=" + std::to_string(mTimeStl.mMinsKind) +
             " digits=" + std::to_string(mTimeStl.mHourDigits) + " texts=" + texts + " shown=" + shown);
  }
  bool Util_Do_KeyDown() override;
};

cUWnd *gStylesWnd = nullptr;
cLogTStl *gTStl = nullptr;

class cStylesWnd : public cUWnd {
 public:
  void Wnd_Will_Close() override {
    cUWnd::Wnd_Will_Close();
    gStylesWnd = nullptr;
    gTStl = nullptr;
    Log_Line("styles closed");
  }
};

bool Style_Key() {
  if (wKeyCode == VK_F6 && gTStl) {
    gTStl->TStlCPan_Set_Clock(gTStl->mTimeStl.mClock == Clock_24 ? Clock_12 : Clock_24);
    gTStl->Log_State();
    return true;
  }
  if (wKeyCode == VK_F8 && gStylesWnd) {
    Wnd_Close(gStylesWnd);
    return true;
  }
  return false;
}
bool cLogDStl::Util_Do_KeyDown() { return Style_Key() || DStlCPan::Util_Do_KeyDown(); }
bool cLogTStl::Util_Do_KeyDown() { return Style_Key() || TStlCPan::Util_Do_KeyDown(); }

std::string Ctl_Rects(cUWnd *aWnd, cCPan *aPan, int16_t aType, const char *aName) {
  std::string out;
  for (int16_t n = 1; n <= aPan->mItems.Items_Count(aType); ++n) {
    const uint8_t *rec = aPan->mItems.Items_Get(aType, n);
    if (!rec || !aPan->CPan_Is_Item_Visible(aType, n)) continue;
    const Rect r = aPan->mItems.Get_Rect(rec, CtlOff_Rect);
    out += std::string(" ") + aName + std::to_string(n) + "=" + Rect_Text(aWnd->Wnd_Local_To_Screen_Rect(r));
  }
  return out;
}

void CALLBACK Log_Styles(HWND, UINT, UINT_PTR aId, DWORD) {
  cUWnd *w = gStylesWnd;
  if (!w || !w->mHWnd || (w->mInvalRgn && RectRgn_Count(w->mInvalRgn) > 0)) return;
  KillTimer(nullptr, aId);
  RECT wr{};
  GetWindowRect(w->mHWnd, &wr);
  auto *d = dynamic_cast<cCPan *>(w->UWnd_Get_Util(1));
  std::string line = "styles open wnd=" + Rect_Text(Rect{int16_t(wr.left), int16_t(wr.top), int16_t(wr.right),
                                                           int16_t(wr.bottom)});
  if (d) line += Ctl_Rects(w, d, CtlType_Check, "check") + Ctl_Rects(w, d, CtlType_EText, "etext");
  Log_Line(line);
}

void Open_Styles() {
  if (gStylesWnd) return;
  auto *dstl = new cLogDStl;
  auto *tstl = new cLogTStl;
  cUtil *utils[2] = {dstl, tstl};
  cUWnd *w = UWnd_Create_Res(new cStylesWnd, 2110, utils, 2);
  if (!w || w->UWnd_Get_Util(1) != dstl || w->UWnd_Get_Util(2) != tstl) {
    Log_Line("styles failed");
    return;
  }
  w->mFlags |= UWndFlag_OwnsUtils;
  cStr title("Date and Time Styles");
  w->Wnd_Set_Title(&title);
  gStylesWnd = w;
  gTStl = tstl;
  DateStl d{};
  cStr seps[3] = {cStr(" "), cStr(" "), cStr(", ")};
  DateStl_Set(&d, 0, 0, 4, 1, 2, seps);
  TimeStl t{};
  cStr texts[5] = {cStr(":"), cStr("am"), cStr("pm"), cStr("am"), cStr("h")};
  TimeStl_Set(&t, Clock_12, 1, 2, 0, texts);
  Wnd_Create(w);
  dstl->DStlCPan_Set_DateStl(d);
  tstl->TStlCPan_Set_TimeStl(t);
  dstl->DStlCPan_Send_DateStl();
  tstl->Log_State();
  SetTimer(nullptr, 0, 100, Log_Styles);
}

void Open_Organize() {
  cCPan *panels[1] = {new cPnlCPan};
  cUWnd *w = PnlDlg_Open(5070, panels, 1, 1);
  if (!w) {
    Log_Line("organize failed");
    return;
  }
  w->mDisposeOnClose = 1;
  w->mFlags |= UWndFlag_OwnsUtils;
  Watch_Dialog("organize");
}

void cDlgApp::UApp_Alert_Invalid_Entry() {
  Watch_Dialog("toolong");
  Alert_Invalid_Entry(CurTE, NilShort);
}

void Ask_For_Text() {
  cStr text("Site 4");
  Watch_Dialog("asktext");
  const bool ok = Ask_Text(0, 0, 0, &text);
  Log_Line(std::string("asked ok=") + (ok ? "1" : "0") + " text=" + Narrow(text));
}

// The field and the box with a tool tip.
class cFieldUtil : public cUtil {
 public:
  void Make_Field() {
    TInfo t = TInfo_Default();
    t.TFont = -12;
    t.TSize = 10;
    EInfo e = EInfo_Default();
    e.BrkType = 0;
    e.EMaxLen = 60;
    mTE = TE_Setup(nullptr, t, e, kField, kField, mWnd, nullptr, 0, 0);
  }
  void Util_Draw_Content() override {
    Look3D_Setup_CurPort(false);
    Gr_Pen_Normal();
    Gr_Frame_Rect(Rect{int16_t(kField.left - 2), int16_t(kField.top - 2), int16_t(kField.right + 2),
                       int16_t(kField.bottom + 2)});
    Gr_Frame_Rect(kTipBox);
    Gr_Set_Text_Font(-12, 9, 0, false);
    cStr label("Hover here");
    Str_Draw(&label, int16_t(kTipBox.left + 8), int16_t(kTipBox.top + 16));
    if (mTE) mTE->TE_Draw(false);
  }
  bool Util_Click(Pt aPt) override {
    Log_Line("field click");
    if (!mTE || aPt.x < kField.left || aPt.x >= kField.right || aPt.y < kField.top || aPt.y >= kField.bottom)
      return false;
    CurUtil = this;
    mTE->TE_Set_Active(true);
    mTE->TE_Click(aPt, 1, false);
    return true;
  }
  bool Util_Set_Cursor(Pt aPt) override {
    const bool in = aPt.x >= kTipBox.left && aPt.x < kTipBox.right && aPt.y >= kTipBox.top && aPt.y < kTipBox.bottom;
    if (in) {
      cStr tip("The box's tool tip");
      Zeppelin_Report(wToolTip, mWnd->mHWnd, this, kUtil, kTipBox, 0, 0, false, &tip);
    }
    return false;
  }
  void Util_Text_Changed() override { Log_Field(mTE); }
  bool Util_Do_KeyDown() override {
    switch (wKeyCode) {
      case VK_ESCAPE: gOpen = false; return true;
      case VK_F2: Show_Alert(); return true;
      case VK_F3: Run_Progress(); return true;
      case VK_F4: Show_Tip(4100, 2, "tip"); return true;
      case VK_F11: Show_Tip(4101, 1, "onetip"); return true;
      case VK_F5: Open_Styles(); return true;
      case VK_F7: Open_Organize(); return true;
      case VK_F9: Ask_For_Text(); return true;
      default: break;
    }
    return cUtil::Util_Do_KeyDown();
  }
};

// The help bubble as the framework makes it, telling the log when it comes and goes.
class cLoggedBubble : public cBubbleWnd {
 public:
  bool Zeppelin_Show() override {
    const bool ok = cBubbleWnd::Zeppelin_Show();
    cStr text;
    Zeppelin_Get_Text(&text);
    if (ok) Log_Line("bubble shown at=" + Rect_Text(mShownRect) + " text=" + Narrow(text));
    return ok;
  }
  bool Zeppelin_Hide() override {
    if (mShown) Log_Line("bubble hidden");
    return cBubbleWnd::Zeppelin_Hide();
  }
};

// The tool tip as the framework makes it, telling the log when it comes and goes.
class cLoggedTip : public cToolTipWnd {
 public:
  bool Zeppelin_Show() override {
    const bool ok = cToolTipWnd::Zeppelin_Show();
    if (ok)
      Log_Line("tooltip shown ms=" + std::to_string(Os_Tick_Count() - mHoverStart) + " at=" + Rect_Text(mShownRect));
    return ok;
  }
  bool Zeppelin_Hide() override {
    if (mShown) Log_Line("tooltip hidden");
    return cToolTipWnd::Zeppelin_Hide();
  }
};

}  // namespace

int main(int argc, char **argv) {
  Log_Open(argc, argv);
  UApp_Install(&gApp);
  Test_Start_Windows();
  TE_Win_Init();
  Undo_Wnd_Install();
  UApp_Create_Frame(SW_SHOWNOACTIVATE);
  if (!wMainWnd) return 1;
  wAccelTbl = LoadAcceleratorsW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(MenuID_Frame_Keys));
  SetWindowPos(wMainWnd, nullptr, 640, 500, 600, 300, SWP_NOZORDER | SWP_NOACTIVATE);
  Zeppelin_Init();
  Disp_Obj(wToolTip);
  wToolTip = static_cast<cZeppelinWnd *>(Obj_Finish_New(new cLoggedTip));
  wToolTip->Zeppelin_Set_Enabled(true);
  Disp_Obj(wBubble);
  wBubble = static_cast<cZeppelinWnd *>(Obj_Finish_New(new cLoggedBubble));
  UApp_Start_Tick();

  AppData_Init_Dirs();
  CPan_Install_KeyRoute();
  auto *w = static_cast<cUWnd *>(Wnd_New(new cUWnd, WndKind_Captioned, WndStyle_NoOwner, Rect{100, 100, 460, 220}, 0, 0));
  if (!w) return 2;
  gTestWnd = w;
  cStr title("Dlg Test");
  w->Wnd_Set_Title(&title);
  auto *field = static_cast<cFieldUtil *>(Util_New(new cFieldUtil, kUtil, 0));
  if (!field || !w->UWnd_Add_Util(field, 1)) return 3;
  Wnd_Create(w);
  if (!w->mHWnd) return 4;
  field->Make_Field();
  CurUtil = field;
  field->mTE->TE_Set_Active(true);
  POINT origin{0, 0};
  ClientToScreen(w->mHWnd, &origin);
  Log_Line("ready origin=" + std::to_string(origin.x) + "," + std::to_string(origin.y) + " field=" +
           Rect_Text(kField) + " tipbox=" + Rect_Text(kTipBox));
  Log_Menu();
  while (gOpen && UApp_Do_Msg(true)) {
  }
  UApp_Stop_Tick();
  Zeppelin_Dispose();
  Undo_Clear_Cmd();
  Log_Line("bye");
  Log_Close();
  return 0;
}
