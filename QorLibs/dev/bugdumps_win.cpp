// The Bug menu's dumps (see bugdumps.h).
#include "bugdumps.h"

#include <windows.h>

#include <string>

#include "bug.h"
#include "libbugcmds.h"
#include "uapp.h"
#include "util.h"
#include "uwnd.h"
#include "vlt.h"
#include "wtext.h"
#include "wnd.h"

namespace {
void Name_Line(const char *aLabel, void (UApp::*aGet)(UniChar *, int32_t)) {
  UniChar name[256] = {0};
  (wApp->*aGet)(name, 256);
  Bug_Str_WText(aLabel, name, static_cast<size_t>(WStr_Len(name)));
}

const char *Platform_Text(const OSVERSIONINFOA &v) {
  switch (v.dwPlatformId) {
    case 0: return "Windows 3.1 (Win32s)";
    case 1: return v.dwMinorVersion == 10 ? "Windows 98" : "Windows 95";
    case 2: return "Windows NT ";
    default: return "--- OS X";
  }
}

void Version_Lines() {
  OSVERSIONINFOA v{};
  v.dwOSVersionInfoSize = sizeof v;
  if (!GetVersionExA(&v)) {
    Bug_Str("Could not get Version Info.");
    return;
  }
  Bug_Str_Long("Version# = ", static_cast<int32_t>(v.dwMajorVersion * 100 + v.dwMinorVersion));
  Bug_Str_Long("Build# = ", static_cast<int32_t>(v.dwBuildNumber & 0xFFFF));
  std::string os = Platform_Text(v);
  os += v.szCSDVersion;
  Bug_Str(os.c_str());
}

// Two sizes in units of 1000 bytes, written whole: a 64-bit address space
// (128 terabytes) does not fit the trace's 32-bit values.
void Memory_Line(const char *aLabel, SIZE_T aTotal, SIZE_T aAvail) {
  const std::string line = aLabel + std::to_string(aTotal / 1000) + ", " + std::to_string(aAvail / 1000);
  Bug_Str(line.c_str());
}

void Memory_Lines() {
  MEMORYSTATUS m{};
  m.dwLength = sizeof m;
  GlobalMemoryStatus(&m);
  Bug_Str_Long("Percent memory in use: ", static_cast<int32_t>(m.dwMemoryLoad));
  Memory_Line("Physical memory (total,available)k: ", m.dwTotalPhys, m.dwAvailPhys);
  Memory_Line("PageFile memory (total,available)k: ", m.dwTotalPageFile, m.dwAvailPageFile);
  Memory_Line("Virtual memory (total,available)k: ", m.dwTotalVirtual, m.dwAvailVirtual);
}
}  // namespace

void Bug_Dump_SysInfo() {
  if (!wBugMode || !wApp) return;
  Name_Line("User Name:  ", &UApp::UApp_Get_UserName);
  Name_Line("Computer Name:  ", &UApp::UApp_Get_ComputerName);
  Version_Lines();
  Name_Line("Processor: ", &UApp::UApp_Get_ProcessorName);
  Memory_Lines();
  Bug_Str_WText("DevQorLibsPath: ", wApp->mLibsPath, static_cast<size_t>(WStr_Len(wApp->mLibsPath)));
  Bug_Str_WText("DevApplPath: ", wApp->mApplPath, static_cast<size_t>(WStr_Len(wApp->mApplPath)));
  Bug_Str_Long("UApp_Unicode?: ", wApp->UApp_Unicode() ? 1 : 0);
}

void Bug_Dump_MonTbl(bool aRebuild) {
  if (!wBugMode) return;
  if (aRebuild && wApp) wApp->UApp_Build_Displays();
  if (!wDisplayTbl) {
    Bug_Str("wMonTbl = NIL");
    return;
  }
  Bug_Marker();
  wDisplayTbl->VLT_Dump("wMonTbl", nullptr);
  Bug_Heading("ScreenRect, PixDepth, ColorType, MainMon, ColorCap");
  const int32_t n = wDisplayTbl->mNumLines;
  for (int32_t i = 1; i <= n; ++i) {
    const auto *d = reinterpret_cast<const DisplayLine *>(wDisplayTbl->VLT_Get_LinePtr(i));
    if (!d) continue;
    Bug_Str_Rect("", d->mLeft, d->mTop, d->mRight, d->mBottom);
    Bug_TblLine_4Long(i, d->mZero, d->mPalette, d->mPrimary, d->mPalette ? 0 : 1);
  }
}

void Bug_Dump_LocalFree() { Bug_Str_Long("Local Free = ", static_cast<int32_t>(LocalCompact(0))); }
void Bug_Dump_GlobalFree() { Bug_Str_Long("Global Free = ", static_cast<int32_t>(GlobalCompact(0))); }

void Bug_Dump_FrontUWnd() {
  cWnd *w = Wnd_Find_By_ResID(Wnd_AnyRef, WndVis_All, nullptr);
  if (!w) {
    Bug_Str("FrontUWnd is NIL");
    return;
  }
  Bug_Marker();
  Bug_Str_Long("FrontUWnd ResID = ", w->mResID);
  auto *uw = dynamic_cast<cUWnd *>(w);
  if (!uw) return;
  Bug_Str_Long("NumUtils = ", uw->mNumUtils);
  Bug_Str("Visible Util ResIDs");
  Bug_Separator();
  for (int16_t i = 1; i <= uw->mNumUtils; ++i) {
    cUtil *u = uw->UWnd_Get_Util(i);
    if (u && u->mVisible) Bug_TblLine_Long(i, uw->UWnd_Get_ResID(i));
  }
}

void Bug_Dump_Cmd(int16_t aCmd) {
  switch (aCmd) {
    case LibBugCmd_SysInfo: Bug_Dump_SysInfo(); break;
    case LibBugCmd_Version:
      if (wApp) {
        DocHdr hdr{};
        wApp->UApp_DocHdr_Get(&hdr);
        wApp->UApp_DocHdr_Dump(&hdr);
      }
      break;
    case LibBugCmd_MonTbl: Bug_Dump_MonTbl((GetKeyState(VK_CONTROL) & 0x8000) != 0); break;
    case LibBugCmd_FreeMem: Bug_Dump_LocalFree(); break;
    case LibBugCmd_MaxMem: Bug_Dump_GlobalFree(); break;
    case LibBugCmd_FrontUWnd: Bug_Dump_FrontUWnd(); break;
    case LibBugCmd_InvalFront: {
      cWnd *w = Wnd_Get_FrontWnd();
      if (w) Wnd_Inval(w);
      break;
    }
    case LibBugCmd_InvalAll: Wnd_Inval_All_ResID(Wnd_AnyRef); break;
    case LibBugCmd_Blow:
      if (wApp) wApp->UApp_Quit(false, true);
      break;
    default: break;
  }
}
