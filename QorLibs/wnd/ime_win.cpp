// Input-method characters and the composition window.
#include "ime.h"

#include <imm.h>

#include "bug.h"
#include "msgloop.h"
#include "te.h"
#include "terec.h"
#include "uapp.h"
#include "wnd.h"

uint16_t Ime_Char_To_Unicode(HWND aWnd, WPARAM aChar) {
  bool wide = aWnd ? IsWindowUnicode(aWnd) != 0 : wApp->UApp_Unicode();
  if (wide) return static_cast<uint16_t>(aChar);
  char bytes[2] = {static_cast<char>((aChar >> 8) & 0xFF), static_cast<char>(aChar & 0xFF)};
  const char *from = bytes;
  int len = 2;
  if (bytes[0] == 0) {   // a single-byte character
    from = bytes + 1;
    len = 1;
  }
  wchar_t out = 0;
  if (MultiByteToWideChar(CP_ACP, 0, from, len, &out, 1) != 1) return static_cast<uint16_t>(aChar);
  return static_cast<uint16_t>(out);
}

bool Ime_Do_Message(HWND aWnd, UINT aMsg, WPARAM aW) {
  if (aMsg != WM_IME_CHAR) return false;
  wKeyCode = Ime_Char_To_Unicode(aWnd, aW);
  Bug_Str_Long("Unicode Character: ", wKeyCode);
  wLastInputEvt = wCurMsg;
  UApp_Do_Char();
  return true;
}

bool Ime_Set_CompWindow(const Rect &aRect, HWND aWnd, int16_t aStyle) {
  HIMC ctx = aWnd ? ImmGetContext(aWnd) : nullptr;
  if (!ctx) return false;
  COMPOSITIONFORM form = {};
  if (aStyle == ImeComp_Point) {
    form.dwStyle = CFS_POINT;
    form.ptCurrentPos = POINT{aRect.left, aRect.top};
  } else {
    form.dwStyle = CFS_DEFAULT;
    form.ptCurrentPos = POINT{aRect.left, aRect.bottom + 1};
  }
  bool ok = ImmSetCompositionWindow(ctx, &form) != 0;
  ImmReleaseContext(aWnd, ctx);
  return ok;
}

bool Ime_Get_CompFont(LOGFONTA *aFont, HWND aWnd) {
  HIMC ctx = aWnd ? ImmGetContext(aWnd) : nullptr;
  if (!ctx) return false;
  bool ok = ImmGetCompositionFontA(ctx, aFont) != 0;
  ImmReleaseContext(aWnd, ctx);
  return ok;
}

bool Ime_Set_CompFont(const LOGFONTA *aFont, HWND aWnd) {
  HIMC ctx = aWnd ? ImmGetContext(aWnd) : nullptr;
  if (!ctx) return false;
  bool ok = ImmSetCompositionFontA(ctx, const_cast<LOGFONTA *>(aFont)) != 0;
  ImmReleaseContext(aWnd, ctx);
  return ok;
}

void Ime_Follow_Caret(HWND aWnd, const Rect &aCaret, int16_t aPoints) {
  LOGFONTA font;
  if (!Ime_Get_CompFont(&font, aWnd)) return;
  HDC dc = GetDC(nullptr);
  int ppi = dc ? GetDeviceCaps(dc, LOGPIXELSY) : 96;
  if (dc) ReleaseDC(nullptr, dc);
  font.lfHeight = -MulDiv(aPoints, ppi, 72);
  Ime_Set_CompFont(&font, aWnd);
  Rect caret = aCaret;
  caret.right = static_cast<int16_t>(caret.left + 1);
  Ime_Set_CompWindow(caret, aWnd, wBugLev[4] ? ImeComp_Default : ImeComp_Point);
}

void Ime_Follow_TE(cTE *aTE) {
  if (!aTE || !aTE->mActive || !aTE->mOwner || !aTE->mRec) return;
  HWND w = static_cast<cWnd *>(aTE->mOwner)->mHWnd;
  if (!w) return;
  TERec *r = aTE->mRec;
  const TEBox line = r->TERec_Line_Box(r->TERec_Pos_Line(r->mSelStart));
  const int32_t x = r->TERec_Pos_X(r->mSelStart, 0) - 1;
  Ime_Follow_Caret(w, TEBox_Rect(TEBox{x, line.top, x + 1, line.bottom}), aTE->mTInfo.TSize);
}

void Ime_Close_Window(HWND aWnd) {
  HWND ime = aWnd ? ImmGetDefaultIMEWnd(aWnd) : nullptr;
  if (ime) CloseWindow(ime);
}
