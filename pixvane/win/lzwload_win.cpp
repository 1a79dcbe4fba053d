// The system's library loader under the LZW plug-in's binding: the plug-in
// is found by the system's search order for its file name.
#include <windows.h>

#include "imgsys_win.h"
#include "lzwbind.h"

namespace {

void *Win_Lzw_Open(const char *aName) { return reinterpret_cast<void *>(LoadLibraryA(aName)); }
void *Win_Lzw_Bind(void *aLib, const char *aEntry) {
  return reinterpret_cast<void *>(GetProcAddress(static_cast<HMODULE>(aLib), aEntry));
}
bool Win_Lzw_Free(void *aLib) { return FreeLibrary(static_cast<HMODULE>(aLib)) != 0; }

const ImgLzwLoader kWinLzw = {Win_Lzw_Open, Win_Lzw_Bind, Win_Lzw_Free};

}  // namespace

void Img_Win_Install_Lzw() { Img_Set_Lzw_Loader(&kWinLzw); }
