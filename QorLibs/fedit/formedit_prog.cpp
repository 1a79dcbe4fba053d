// A window holding a form editor over a test form, for tests that drive it
// as a user would. The form (480 by 560, at 30, 30 on the paper) has three
// rectangles and a static text; its grid is shown, snapping off. The log
// named by the argument gets:
//   ready origin=X,Y frame=L,T,R,B view=L,T,R,B   window origin on the screen
//   state tool=T sel=TYPE:P,P,... undo=U frame=L,T,R,B n=N texts=A|B|... te="T" objs=ID@L,T,R,B;...
//                         the tool, the selection by position, the undo
//                         state, the objects in drawing order (window
//                         coordinates), the static texts and the text
//                         being typed in place, whenever any of it changes
//   copy=0|1, cut=0|1, paste=0|1                 a clipboard command's answer
//   feedback to=X,Y                              a drag followed the mouse there
//   menu popup                                   a context (sub-)menu about to show
//   snap=1 cross=X,Y                             F12 turned snapping on; a grid
//                                                crossing 20 or more pixels right of
//                                                and below object 2's bottom right
// Keys: F2 the rectangle tool, kept; F3 the arrow; F4 Align Left; F5 Copy;
// F6 Paste (centred); F7 Undo or Redo; F8 Cut; F9 closes ("bye"); F11 the
// static text tool, not kept; F12 snapping on. Escape closes through the editor.
// With "--hostile" as the first argument it only places a hostile form
// objects record on the clipboard (a kind 9 object) and ends.
#include <windows.h>

#include <string>

#include "form_testkit.h"
#include "qorformedit.h"
#include "testframe.h"
#include "testlog.h"
#include "te.h"
#include "uapp.h"
#include "undocmd.h"
#include "uwnd.h"
#include "vlt.h"
#include "wnd.h"

namespace {

bool gOpen = true;
class ProgApp : public UApp {};
ProgApp gApp;
QorFormEdit *gEdit = nullptr;

class cProgEdit : public QorFormEdit {
 public:
  Pt mLast{-1, -1};
  void FormEdit_Track_Point(Pt aPt) override {
    if (aPt.x == mLast.x && aPt.y == mLast.y) return;
    mLast = aPt;
    Log_Line("feedback to=" + std::to_string(aPt.x) + "," + std::to_string(aPt.y));
  }
};

void Log_Answer(const char *aName, bool aOk) { Log_Line(std::string(aName) + "=" + (aOk ? "1" : "0")); }

// Snapping on; the first grid crossing at least 20 pixels beyond object 2's
// bottom-right corner, in window coordinates.
void Snap_On(cQorForm *aForm) {
  cLayGrid *g = aForm ? aForm->mGrid : nullptr;
  if (!g) return;
  g->mSnap = 1;
  const Rect r = aForm->QorForm_Get_Ctrl_Rect_ByID(2);
  int32_t x = -1, y = -1;
  for (int16_t v : g->LayGrid_Lines(true))
    if (x < 0 && v >= r.right + 20) x = v;
  for (int16_t h : g->LayGrid_Lines(false))
    if (y < 0 && h >= r.bottom + 20) y = h;
  Log_Line("snap=1 cross=" + std::to_string(x) + "," + std::to_string(y));
}

class cEditWnd : public cUWnd {
 public:
  bool Wnd_Do_KeyDown() override {
    cFormEditCore *e = gEdit->mCore;
    switch (wKeyCode) {
      case VK_F2: e->ToolKept = 1; gEdit->FormEdit_Set_Tool(FormTool_Rect); return true;
      case VK_F3: e->ToolKept = 0; gEdit->FormEdit_Set_Tool(FormTool_Arrow); return true;
      case VK_F4: e->FormEdit_Align(FormEdit_Edge_Left); return true;
      case VK_F5: Log_Answer("copy", gEdit->FormEdit_Copy()); return true;
      case VK_F6: Log_Answer("paste", gEdit->FormEdit_Paste_At(Pt{0, 0})); return true;
      case VK_F7: Undo_Do(); return true;
      case VK_F8: Log_Answer("cut", gEdit->FormEdit_Cut()); return true;
      case VK_F9: Wnd_Close_Cmd(); return true;
      case VK_F11: e->ToolKept = 0; gEdit->FormEdit_Set_Tool(FormTool_Text); return true;
      case VK_F12: Snap_On(e->Form); return true;
      // Keys reach the editor also while it holds no selection, as the
      // document window routes them.
      default: return (!CurUtil && gEdit->Util_Do_KeyDown()) || cUWnd::Wnd_Do_KeyDown();
    }
  }
  void Wnd_Will_Close() override {
    cUWnd::Wnd_Will_Close();
    gOpen = false;
  }
};

std::string State_Of(QorFormEdit *aEdit) {
  cFormEditCore *e = aEdit->mCore;
  std::string s = "state tool=" + std::to_string(e->Tool) + " sel=" + std::to_string(e->SelType) + ":";
  for (int32_t n = 1; e->SelTbl && n <= e->SelTbl->mNumLines; ++n) {
    uint32_t v = 0;
    e->SelTbl->VLT_Get_Line(n, &v);
    s += (n > 1 ? "," : "") + std::to_string(v);
  }
  cQorForm *f = e->Form;
 s += " undo=" + std::to_string(Undo_Get_State()) + " frame=" + Rect_Text(e->FrameRect) + " n=" + std::to_string(f->QorForm_Get_NumCtrls()) + " texts=";
  for (int32_t p = 1; p <= f->QorForm_Get_NumCtrls(); ++p) {
    cFormCtrl *c = f->QorForm_Get_Ctrl_At_Pos(p);
    if (c->Ctrl_Get_Kind() != Ctrl_StaticText) continue;
    cStr t;
    c->Ctrl_Get_Text(&t);
    s += Text_Of(t) + "|";
  }
  cStr typed;
  if (aEdit->mTE) aEdit->mTE->TE_Get_Text(&typed);
  s += " te=\"" + Text_Of(typed) + "\" objs=";
  for (int32_t p = 1; p <= f->QorForm_Get_NumCtrls(); ++p) {
    cFormCtrl *c = f->QorForm_Get_Ctrl_At_Pos(p);
    s += std::to_string(c->CtrlID) + "@" + Rect_Text(c->Ctrl_Get_Frame()) + ";";
  }
  return s;
}

LRESULT CALLBACK Note_Menu(int aCode, WPARAM aWParam, LPARAM aLParam) {
  const auto *m = reinterpret_cast<const CWPSTRUCT *>(aLParam);
  if (aCode == HC_ACTION && m && m->message == WM_INITMENUPOPUP) Log_Line("menu popup");
  return CallNextHookEx(nullptr, aCode, aWParam, aLParam);
}

int Put_Hostile() {
  UINT fmt = RegisterClipboardFormatA("FMCT");
  const uint8_t bytes[] = {10, 0, 10, 0, 60, 0, 60, 0, 1, 0, 0, 0, 0, 0, 0, 0, 9, 0, 2, 0, 0, 0, 0, 0};
  HGLOBAL g = GlobalAlloc(GMEM_MOVEABLE, sizeof bytes);
  void *p = g ? GlobalLock(g) : nullptr;
  if (!p || !OpenClipboard(nullptr)) return 2;
  memcpy(p, bytes, sizeof bytes);
  GlobalUnlock(g);
  EmptyClipboard();
  bool ok = SetClipboardData(fmt, g) != nullptr;
  CloseClipboard();
  return ok ? 0 : 3;
}

// Another program's picture: a 40 x 30 device-independent bitmap.
int Put_Picture() {
  constexpr int kW = 40, kH = 30, kStride = 120;
  HGLOBAL g = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, sizeof(BITMAPINFOHEADER) + kStride * kH);
  auto *bi = g ? static_cast<BITMAPINFOHEADER *>(GlobalLock(g)) : nullptr;
  if (!bi || !OpenClipboard(nullptr)) return 2;
  bi->biSize = sizeof(BITMAPINFOHEADER);
  bi->biWidth = kW;
  bi->biHeight = kH;
  bi->biPlanes = 1;
  bi->biBitCount = 24;
  bi->biCompression = BI_RGB;
  bi->biSizeImage = kStride * kH;
  auto *px = reinterpret_cast<uint8_t *>(bi + 1);
  for (int i = 0; i < kStride * kH; ++i) px[i] = i % 3 == 0 ? 0xC0 : 0x40;
  GlobalUnlock(g);
  EmptyClipboard();
  bool ok = SetClipboardData(CF_DIB, g) != nullptr;
  CloseClipboard();
  return ok ? 0 : 3;
}

cFormCtrl *Add(cQorForm *f, int16_t aKind, Rect r) {
  cFormCtrl *c = f->QorForm_New_Ctrl(aKind);
  c->Ctrl_Set_Rect(r);
  f->QorForm_Add_Ctrl(c, 0);
  return c;
}

}  // namespace

int main(int argc, char **argv) {
  if (argc > 1 && std::string(argv[1]) == "--hostile") return Put_Hostile();
  if (argc > 1 && std::string(argv[1]) == "--picture") return Put_Picture();
  Log_Open(argc, argv);
  Log_Open_Trace(argc, argv);
  UApp_Install(&gApp);
  Test_Start_Windows();
  TE_Win_Init();
  UApp_Create_Frame(SW_HIDE);
  UApp_Start_Tick();
  // The clipboard's own formats, as the program's start-up registers them.
  gApp.UApp_Init_ScrapFmts();
  if (!gApp.UApp_Get_ScrapFmt(FormEdit_Scrap_FMCT)) gApp.mScrapFmts[FormEdit_Scrap_FMCT] = RegisterClipboardFormatA("FMCT");

  cTestForm *form = New_Test_Form();
  form->Width = 480;
  form->Height = 560;
  form->XOffset = 30;
  form->YOffset = 30;
  Add(form, Ctrl_Rect, Rect{40, 40, 120, 80})->FillColor = 5;
  Add(form, Ctrl_Rect, Rect{200, 70, 260, 110})->FillColor = 3;
  Add(form, Ctrl_Circle, Rect{300, 200, 380, 260});
  auto *text = static_cast<cStaticTextCtrl *>(Add(form, Ctrl_StaticText, Rect{40, 300, 200, 320}));
  cStr title("Site Diary");
  text->StaticText_Set_Text(&title);
  if (form->mGrid) {
    form->mGrid->mShow = 1;
    form->mGrid->mSnap = 0;
  }
  if (form->mRuler) form->mRuler->mShowRulers = 0;

  auto *w = static_cast<cEditWnd *>(
      Wnd_New(new cEditWnd, WndKind_Captioned, WndStyle_NoOwner, Rect{60, 60, 760, 620}, 0, 0));
  if (!w) return 3;
  cStr caption("Form Editor Test");
  w->Wnd_Set_Title(&caption);
  SetWindowsHookExW(WH_CALLWNDPROC, Note_Menu, nullptr, GetCurrentThreadId());
  gEdit = FormEdit_New(new cProgEdit, form);
  if (!gEdit || !w->UWnd_Insert_Util(gEdit, 1, 0)) return 4;
  gEdit->Util_Set_Wnd(w);
  Wnd_Create(w);
  if (!w->mHWnd) return 5;
  w->Wnd_Set_Port();
  gEdit->Util_Show(true);
  gEdit->Util_Set_Active(true);
  gEdit->FormEdit_Update_Layout(true);
  POINT origin{0, 0};
  ClientToScreen(w->mHWnd, &origin);
  Log_Line("ready origin=" + std::to_string(origin.x) + "," + std::to_string(origin.y) +
           " frame=" + Rect_Text(gEdit->mCore->FrameRect) + " view=" + Rect_Text(gEdit->mCore->ViewRect));
  std::string last;
  while (gOpen && UApp_Do_Msg(true)) {
    if (!gOpen) break;
    std::string s = State_Of(gEdit);
    if (s != last) Log_Line(s);
    last = s;
  }
  UApp_Stop_Tick();
  Log_Line("bye");
  Log_Close();
  return 0;
}
