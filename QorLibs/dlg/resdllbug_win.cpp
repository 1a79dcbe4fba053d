// The Bug menu's resource-library items (see resdllbug.h).
#include "resdllbug.h"

#include <windows.h>

#include <cstring>
#include <string>

#include "appdata.h"
#include "applog.h"
#include "bug.h"
#include "libbugcmds.h"
#include "fileinfo.h"
#include "stddlg.h"
#include "str.h"
#include "uapp.h"
#include "wtext.h"

namespace {
constexpr int32_t kDescSize = 256;
typedef uint32_t(__cdecl *VersionProc)();
typedef uint32_t(__cdecl *DescriptionProc)(char *aBuffer);

void Trace_Name(const char *aLabel, const UniChar *aName) {
  Bug_Str_WText(aLabel, aName, static_cast<size_t>(WStr_Len(aName)));
}

// The library's own copy with its code, from the folder the resource
// libraries were loaded from; null when it cannot be loaded.
HMODULE Load_Code(const UniChar *aName) {
  const cFileInfo *bin = AppData_Bin_Dir();
  if (!bin) return nullptr;
  std::wstring path = reinterpret_cast<const wchar_t *>(FileInfo_Get_Path(bin));
  if (!path.empty() && path.back() != L'\\') path += L'\\';
  path += reinterpret_cast<const wchar_t *>(aName);
  return LoadLibraryW(path.c_str());
}
}  // namespace

void ResDLL_Trace_Properties(const UniChar *aName) {
  if (!wApp || !aName) return;
  if (!wApp->UApp_Find_ResLib(aName)) {
    Trace_Name("Module not found: ", aName);
    return;
  }
  Trace_Name("*** ModuleName: ", aName);
  HMODULE lib = Load_Code(aName);
  auto version = lib ? reinterpret_cast<VersionProc>(GetProcAddress(lib, "ResDLL_Version")) : nullptr;
  if (version) Bug_Str_Hex("Version: ", version());
  else Bug_Str("_Version_Proc not found.");
  auto describe = lib ? reinterpret_cast<DescriptionProc>(GetProcAddress(lib, "ResDLL_Description")) : nullptr;
  if (describe) {
    char text[kDescSize];
    memset(text, 0, sizeof text);
    describe(text);
    text[kDescSize - 1] = 0;
    Bug_Str_Text("", text);
  } else {
    Bug_Str("_Description_Proc not found.");
  }
  if (lib) FreeLibrary(lib);
}

void Do_ResDLL_BugMenu(int16_t aCmd) {
  if (aCmd == LibBugCmd_ResDLLDump) {
    if (wApp) wApp->UApp_Dump_ResLibs();
    return;
  }
  if (aCmd != LibBugCmd_ResDLLProps) return;
  cStr name;
  AppLog_Line("dll name asked");
  if (!Ask_Text(NilShort, 0, 0, &name) || name.Str_Is_Empty()) return;
  UniChar buf[MAX_PATH] = {0};
  name.Str_Copy_To_Wide(buf, MAX_PATH, true);
  ResDLL_Trace_Properties(buf);
}
