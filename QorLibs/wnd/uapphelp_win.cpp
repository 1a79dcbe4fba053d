// The program's help file (see uapphelp.h).
#include "uapphelp.h"

#include <windows.h>

#include "appwnd.h"
#include "msglists.h"
#include "os.h"
#include "str.h"
#include "uapp.h"

bool UApp_Get_HelpPath(int16_t aItem, UniChar *aOut, int32_t aCap) {
  if (aCap < 1) return false;
  aOut[0] = 0;
  cStr name;
  UniChar item[MAX_PATH];
  if (!name.Str_Get_ResStr(Msg_List_HelpFiles, aItem)) return false;
  name.Str_Copy_To_Wide(item, MAX_PATH - 1, true);
  if (!wApp || !item[0] || wApp->UApp_Get_ProgramPath(item, aOut, aCap) != 0) return false;
  return Os_File_Exists(aOut);
}

int16_t UApp_Show_Help(int16_t aItem, uint32_t aCmd, uintptr_t aData) {
  UniChar path[MAX_PATH];
  if (!UApp_Get_HelpPath(aItem, path, MAX_PATH)) return -1;
  return WinHelpW(wMainWnd, reinterpret_cast<const wchar_t *>(path), aCmd, aData) ? 0 : -1;
}
