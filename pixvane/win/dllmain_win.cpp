// The imaging library's load and unload entry: on attach the portable core
// is given the Windows file handles, global memory and the library loader;
// when the library is freed it releases the LZW plug-in (not when the
// process ends: then no library may be freed). Handles still live at
// unload are not freed.
#include <windows.h>

#include "imgsys_win.h"
#include "lzwbind.h"

BOOL WINAPI DllMain(HINSTANCE, DWORD aReason, LPVOID aReserved) {
  if (aReason == DLL_PROCESS_ATTACH) Img_Win_Install();
  if (aReason == DLL_PROCESS_DETACH && !aReserved) img_unload_lzw();
  return TRUE;
}
