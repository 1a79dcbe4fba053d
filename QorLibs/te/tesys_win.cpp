// The editor's system on Windows: measuring and drawing on the current
// drawing port, the clipboard through the toolbox, keys and the mouse.
#include <windows.h>

#include "grclip.h"
#include "grport.h"
#include "grshape.h"
#include "grstate.h"
#include "grtext.h"
#include "tbxinput.h"
#include "tbxscrap.h"
#include "te.h"

namespace {
int16_t TesysWin_Clamp16(int32_t v) { return int16_t(v < -32768 ? -32768 : v > 32767 ? 32767 : v); }

// Clipboard codes of the application's formats table: 8-bit and Unicode text.
constexpr int16_t kScrapText = 1;
constexpr int16_t kScrapUnicode = 2;

class GrSurface : public TEMeasure, public TEDraw {
 public:
  void TEM_Set_Font(int16_t aFont, int16_t aSize, int16_t aStyle) override {
    if (!Gr_Port_Open()) Gr_Set_Port_Measure();
    Gr_Set_Text_Font(aFont, aSize, uint8_t(aStyle), true);
  }
  int32_t TEM_Width(const UniChar *aText, int32_t n) override {
    return GrPort.mNarrowText ? Text_Width_W_Via_A(aText, n) : Text_Width_W(aText, n);
  }
  void TEM_Metrics(int16_t *aAscent, int16_t *aDescent) override {
    GrFontInfo info{};
    Gr_Get_Font_Info(&info);
    *aAscent = info.mAscent;
    *aDescent = info.mDescent;
  }
  void TED_Text(int32_t x, int32_t y, const UniChar *aText, int32_t n) override {
    if (GrPort.mNarrowText) Text_Draw_W_Via_A(TesysWin_Clamp16(x), TesysWin_Clamp16(y), aText, n);
    else Text_Draw_W(TesysWin_Clamp16(x), TesysWin_Clamp16(y), aText, n);
  }
  void TED_Invert(const Rect &aRect) override { Gr_Invert_Rect(aRect); }
  void TED_Erase(const Rect &aRect) override { Gr_Erase_Rect(aRect); }
  // One inversion of the exclusive-or of the two regions.
  void TED_Invert_Change(const Rect *aOld, int aNumOld, const Rect *aNew, int aNumNew) override {
    if (!GrPort.mDC) return;
    HRGN a = Region_Of(aOld, aNumOld), b = Region_Of(aNew, aNumNew);
    if (a && b && CombineRgn(a, a, b, RGN_XOR) != ERROR) InvertRgn(GrPort.mDC, a);
    else TEDraw::TED_Invert_Change(aOld, aNumOld, aNew, aNumNew);
    if (a) DeleteObject(a);
    if (b) DeleteObject(b);
  }

 private:
  static HRGN Region_Of(const Rect *aRects, int n) {
    HRGN r = CreateRectRgn(0, 0, 0, 0);
    for (int i = 0; r && i < n; ++i) {
      HRGN one = CreateRectRgn(aRects[i].left, aRects[i].top, aRects[i].right, aRects[i].bottom);
      if (one) {
        CombineRgn(r, r, one, RGN_OR);
        DeleteObject(one);
      }
    }
    return r;
  }
};
GrSurface gSurface;

// A one-shot drawing (an editor without an owner) draws into the caller's
// port: the caller's clip is kept aside and given back when it ends.
HRGN gCallerClip = nullptr;
bool gCallerClipKept = false;

TEDraw *Begin_Draw(cTE *aTE) {
  if (aTE->mOwner) Gr_Set_Port(static_cast<cGrOwner *>(aTE->mOwner), nullptr);
  if (!Gr_Port_Open()) return nullptr;
  if (!aTE->mOwner && !gCallerClipKept) {
    Gr_Save_Clip(&gCallerClip);
    gCallerClipKept = true;
  }
  Gr_Set_Clip_Rect(aTE->mClip, false);
  return &gSurface;
}

void End_Draw(cTE *) {
  if (!gCallerClipKept) return;
  Gr_Restore_Clip(gCallerClip);
  gCallerClip = nullptr;
  gCallerClipKept = false;
}

void Invalidate(cTE *aTE, const Rect &aRect) {
  HWND wnd = aTE->mOwner ? static_cast<cGrOwner *>(aTE->mOwner)->mHWnd : nullptr;
  RECT r{aRect.left, aRect.top, aRect.right, aRect.bottom};
  if (wnd) InvalidateRect(wnd, &r, TRUE);
}

void TesysWin_Beep() { MessageBeep(MB_ICONASTERISK); }
void Cursor_Release() { Cursor_Mark_Set(0); }
bool Has_Text() { return Scrap_Has_Type(kScrapUnicode) || Scrap_Has_Type(kScrapText); }
// Another program (the clipboard's own keeper among them) may hold the
// clipboard open for a moment: a few short tries before giving up.
bool Open() {
  for (int tries = 0; tries < 25; ++tries) {
    if (Scrap_Open()) return true;
    Sleep(10);
  }
  return false;
}
bool Empty() {
  Scrap_Empty();
  return true;
}
bool Close() {
  Scrap_Close();
  return true;
}

bool Put_Text(const cStr *aText) {
  cStr text;
  text.Str_Set(aText);
  text.Str_CR_To_CRLF();
  Hdl wide = text.Str_To_Wide_Block(nullptr);
  if (!wide) return false;
  Hdl w0 = Hdl_Resize(wide, (text.mLen + 1) * 2);
  if (!w0) {
    Disp_Hdl(wide);
    return false;
  }
  w0[text.mLen * 2] = w0[text.mLen * 2 + 1] = 0;
  bool ok = Scrap_Put(kScrapUnicode, w0, 0, nullptr, (text.mLen + 1) * 2, true);
  int32_t cap = text.mLen * 2 + 1;
  Hdl ansi = Hdl_New(cap);
  if (ansi) {
    int32_t n = text.Str_To_ANSI(reinterpret_cast<char *>(ansi), cap);
    ok = Scrap_Put(kScrapText, ansi, 0, nullptr, n + 1, true) && ok;
  }
  return ok;
}

bool Get_Text(cStr *aText) {
  Hdl block = nullptr;
  int32_t size = 0;
  bool ok = false;
  if (Scrap_Get(kScrapUnicode, &block, &size)) {
    const UniChar *w = reinterpret_cast<const UniChar *>(block);
    int32_t n = 0;
    while (n < size / 2 && w[n]) ++n;
    aText->Str_Set_WChars(w, n);
    ok = true;
  } else if (Scrap_Get(kScrapText, &block, &size)) {
    int32_t n = 0;
    while (n < size && block[n]) ++n;
    aText->Str_Set_ANSI(reinterpret_cast<const char *>(block), n);
    ok = true;
  }
  Disp_Hdl(block);
  if (ok) aText->Str_CRLF_To_CR();
  return ok;
}

int16_t Key_Code() {
  const MSG *m = Tbx_Message();
  return m ? int16_t(m->wParam) : 0;
}
bool Shift() { return Key_Is_Down_Evt(VK_SHIFT); }
bool Ctrl() { return Key_Is_Down_Evt(VK_CONTROL); }

class TbxMouse : public TEMouse {
 public:
  bool TEMouse_Down() override { return Mouse_Still_Down(); }
  Pt TEMouse_Pos() override {
    Pt p{};
    Mouse_Get_Pos(&p);
    return p;
  }
  void TEMouse_Idle() override { Sleep(10); }
};
TbxMouse gMouse;

TEMouse *Mouse(cTE *aTE) {
  if (aTE->mOwner) Gr_Set_Port(static_cast<cGrOwner *>(aTE->mOwner), nullptr);
  return &gMouse;
}

void Set_Color(int32_t aColor) { Gr_Set_Color_Index(aColor); }

const TESystem kSystem{&gSurface, Begin_Draw, Set_Color, Invalidate, TesysWin_Beep, Cursor_Release, Has_Text, Open, Empty,
                       Put_Text,  Get_Text,   Close,     Key_Code,   Shift, Ctrl, Mouse, Tick_Wait, End_Draw};
}  // namespace

void TE_Win_Init() { TE_Install_System(&kSystem); }
TEMeasure *TE_Screen_Measure() { return &gSurface; }
