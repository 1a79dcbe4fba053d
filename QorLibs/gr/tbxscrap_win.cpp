// Clipboard primitives.
#include "tbxscrap.h"

#include <cstring>
#include <vector>

#include "bytes.h"
#include "str.h"
#include "uapp.h"

namespace {
HWND gOwner = nullptr;
UINT Format_Of(int16_t aCode) { return wApp->UApp_Get_ScrapFmt(aCode); }

// ---- a string's text on the clipboard: UTF-16 and 8-bit, CR LF line ends ----

bool Has_Text() { return IsClipboardFormatAvailable(CF_UNICODETEXT) || IsClipboardFormatAvailable(CF_TEXT); }

bool Put_Global(UINT aFmt, const void *aData, size_t aSize) {
  HGLOBAL g = GlobalAlloc(GMEM_MOVEABLE, aSize);
  void *p = g ? GlobalLock(g) : nullptr;
  if (!p) {
    if (g) GlobalFree(g);
    return false;
  }
  memcpy(p, aData, aSize);
  GlobalUnlock(g);
  if (SetClipboardData(aFmt, g)) return true;
  GlobalFree(g);
  return false;
}

bool Put_Text(const cStr &aText) {
  cStr text;
  text.Str_Set(&aText);
  text.Str_CR_To_CRLF();
  std::vector<UniChar> wide(size_t(text.mLen) + 1, 0);
  const int32_t n = text.Str_Copy_To_Wide(wide.data(), int32_t(wide.size()), true);
  const int narrow = WideCharToMultiByte(CP_ACP, 0, reinterpret_cast<LPCWCH>(wide.data()), n + 1, nullptr, 0, nullptr,
                                         nullptr);
  std::vector<char> bytes(size_t(narrow > 0 ? narrow : 1), 0);
  if (narrow > 0)
    WideCharToMultiByte(CP_ACP, 0, reinterpret_cast<LPCWCH>(wide.data()), n + 1, bytes.data(), narrow, nullptr,
                        nullptr);
  if (!OpenClipboard(gOwner)) return false;
  bool ok = EmptyClipboard() != 0;
  ok = ok && Put_Global(CF_UNICODETEXT, wide.data(), size_t(n + 1) * sizeof(UniChar));
  ok = ok && Put_Global(CF_TEXT, bytes.data(), bytes.size());
  CloseClipboard();
  return ok;
}

bool Get_Text(cStr *aOut) {
  if (!OpenClipboard(gOwner)) return false;
  bool ok = false;
  if (HGLOBAL g = IsClipboardFormatAvailable(CF_UNICODETEXT) ? GetClipboardData(CF_UNICODETEXT) : nullptr) {
    const auto *p = static_cast<const UniChar *>(GlobalLock(g));
    if (p) {
      // Up to the terminator, and never past the block.
      const size_t most = GlobalSize(g) / sizeof(UniChar);
      size_t n = 0;
      while (n < most && p[n]) ++n;
      aOut->Str_Set_WChars(p, int32_t(n < size_t(MaxLong) ? n : 0));
      GlobalUnlock(g);
      ok = true;
    }
  } else if (HGLOBAL t = IsClipboardFormatAvailable(CF_TEXT) ? GetClipboardData(CF_TEXT) : nullptr) {
    const auto *p = static_cast<const char *>(GlobalLock(t));
    if (p) {
      const int len = int(strnlen(p, GlobalSize(t)));
      const int n = len ? MultiByteToWideChar(CP_ACP, 0, p, len, nullptr, 0) : 0;
      std::vector<wchar_t> wide(size_t(n > 0 ? n : 1), 0);
      if (n > 0) MultiByteToWideChar(CP_ACP, 0, p, len, wide.data(), n);
      aOut->Str_Set_WChars(reinterpret_cast<const UniChar *>(wide.data()), n > 0 ? n : 0);
      GlobalUnlock(t);
      ok = true;
    }
  }
  CloseClipboard();
  if (ok) aOut->Str_CRLF_To_CR();
  return ok;
}

// Strings reach the clipboard once this layer is linked in.
const bool gStrScrap = (Str_Install_Scrap({Has_Text, Put_Text, Get_Text}), true);
}  // namespace

void Scrap_Set_Owner(HWND aWnd) { gOwner = aWnd; }
bool Scrap_Open() { return OpenClipboard(gOwner) != 0; }
void Scrap_Close() { CloseClipboard(); }
void Scrap_Empty() { EmptyClipboard(); }

bool Scrap_Has_Type(int16_t aCode) {
  UINT fmt = Format_Of(aCode);
  return fmt && IsClipboardFormatAvailable(fmt);
}

bool Scrap_Put(int16_t aCode, Hdl aBlock, int32_t aOffset, const void *aPtr, int32_t aSize, bool aFree) {
  const uint8_t *src = static_cast<const uint8_t *>(aPtr);
  if (aBlock) src = aOffset >= 0 && Chk_Range(size_t(aOffset), size_t(aSize < 0 ? 0 : aSize), size_t(Hdl_Size(aBlock)))
                        ? aBlock + aOffset
                        : nullptr;
  UINT fmt = Format_Of(aCode);
  HGLOBAL global = src && aSize >= 0 && fmt ? GlobalAlloc(GMEM_MOVEABLE | GMEM_DDESHARE, size_t(aSize)) : nullptr;
  void *p = global ? GlobalLock(global) : nullptr;
  bool ok = false;
  if (p) {
    if (aSize) memcpy(p, src, size_t(aSize));
    GlobalUnlock(global);
    ok = SetClipboardData(fmt, global) != nullptr;
  }
  if (global && !ok) GlobalFree(global);
  if (aFree) Disp_Hdl(aBlock);
  return ok;
}

bool Scrap_Get(int16_t aCode, Hdl *aBlock, int32_t *aSize) {
  *aSize = 0;
  UINT fmt = Format_Of(aCode);
  HGLOBAL global = fmt && IsClipboardFormatAvailable(fmt) ? GetClipboardData(fmt) : nullptr;
  const void *p = global ? GlobalLock(global) : nullptr;
  if (!p) return false;
  SIZE_T n = GlobalSize(global);
  Hdl block = n <= size_t(MaxLong) ? (*aBlock ? Hdl_Resize(*aBlock, int32_t(n)) : Hdl_New(int32_t(n))) : nullptr;
  if (block) {
    memcpy(block, p, n);
    *aBlock = block;
    *aSize = int32_t(n);
  }
  GlobalUnlock(global);
  return block != nullptr;
}
