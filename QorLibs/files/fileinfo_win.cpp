// The shell's special folders and sending a file by mail (Windows only).
#include <windows.h>
#include <shlobj.h>

#include "bug.h"
#include "fileinfo.h"
#include "wtext.h"

void AppData_Special_Dir(UniChar *aOut, int32_t aCap, int aFolderId) {
  wchar_t path[MAX_PATH];
  if (aCap > 0) aOut[0] = 0;
  if (SHGetFolderPathW(nullptr, aFolderId, nullptr, SHGFP_TYPE_CURRENT, path) != S_OK) return;
  if (!WText_Copy(aOut, aCap, reinterpret_cast<const UniChar *>(path)) && aCap > 0) aOut[0] = 0;
}

void FileInfo_Get_Desktop_Dir(UniChar *aOut, int32_t aCap) { AppData_Special_Dir(aOut, aCap, CSIDL_DESKTOP); }

void FileInfo_Get_Documents_Dir(UniChar *aOut, int32_t aCap) {
  AppData_Special_Dir(aOut, aCap, CSIDL_PERSONAL);
}

namespace {
typedef ULONG(WINAPI *MapiSendDocsProc)(ULONG_PTR, LPSTR, LPSTR, LPSTR, ULONG);

void Narrow(const UniChar *aText, char *aOut, size_t aCap) {
  size_t n = Os_Wide_To_Narrow(aText, static_cast<size_t>(WStr_Len(aText)), aOut, aCap - 1);
  aOut[n] = 0;
}
}  // namespace

int FileInfo_Mail_File(const cFileInfo *aLoc, const UniChar *aName, const UniChar *aDisplayName,
                       bool aDeleteAfter) {
  UniChar path[1024];
  if (!FileInfo_Full_Path(aLoc, aName, path, 1024)) return 206;
  UINT oldMode = SetErrorMode(SEM_NOOPENFILEERRORBOX);
  // From the system folder only: a library of that name beside the program
  // or the document is never loaded.
  HMODULE mapi = LoadLibraryExW(L"MAPI32.DLL", nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
  SetErrorMode(oldMode);
  if (!mapi) {
    int err = static_cast<int>(GetLastError());
    Bug_Str_Text("MAPI.DLL can not be loaded:", "MAPI32.DLL");
    return err ? err : 126;
  }
  int err = 0;
  auto send = reinterpret_cast<MapiSendDocsProc>(GetProcAddress(mapi, "MAPISendDocuments"));
  if (!send) {
    Bug_Str("Could not GetProcAddress ");
    err = 127;
  } else {
    char file[256], display[256], delim[2] = ";";
    Narrow(path, file, sizeof file);
    Narrow(aDisplayName ? aDisplayName : path, display, sizeof display);
    if (send(0, delim, file, display, 0) != 0) {
      Bug_Str("Unsuccessfull attempt to send the mail");
      err = -1;
    }
  }
  FreeLibrary(mapi);
  if (!err && aDeleteAfter) FileInfo_Delete(aLoc, aName);
  return err;
}
