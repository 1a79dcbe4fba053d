// The imaging library's load and unload entry: on attach the portable core
// is given the Windows file handles and global memory; nothing else is
// done at load or unload (handles still live at unload are not freed).
#include <windows.h>

#include "imgsys_win.h"

BOOL WINAPI DllMain(HINSTANCE, DWORD aReason, LPVOID) {
  if (aReason == DLL_PROCESS_ATTACH) Img_Win_Install();
  return TRUE;
}
