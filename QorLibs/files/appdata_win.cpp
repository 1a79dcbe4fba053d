// The Windows folder as an application-data location.
#include <windows.h>

#include "appdata.h"

cFileInfo *AppData_Windows_Dir() {
  wchar_t path[MAX_PATH + 1];
  UINT n = GetWindowsDirectoryW(path, MAX_PATH);
  if (n == 0 || n >= MAX_PATH) return nullptr;
  if (path[n - 1] != L'\\') {
    path[n++] = L'\\';
    path[n] = 0;
  }
  return FileInfo_New(reinterpret_cast<const UniChar *>(path));
}
