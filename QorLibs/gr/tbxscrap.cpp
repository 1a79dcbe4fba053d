// Clipboard primitives.
#include "tbxscrap.h"

#include <cstring>

#include "bytes.h"
#include "uapp.h"

namespace {
HWND gOwner = nullptr;
UINT Format_Of(int16_t aCode) { return wApp->UApp_Get_ScrapFmt(aCode); }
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
