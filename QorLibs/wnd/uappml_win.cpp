// The single-instance objects and the hand-over of the command line.
#include "uappml.h"

#include <windows.h>

#include "appdata.h"
#include "applog.h"
#include "appwnd.h"
#include "bug.h"
#include "msglists.h"
#include "multilaunch.h"
#include "wtext.h"

namespace {
HANDLE gMapping = nullptr;
HANDLE gEvent = nullptr;
HANDLE gListener = nullptr;

const wchar_t *Name(int16_t aKind, UniChar *aBuf, int32_t aCap) {
  UApp_Make_ObjName(aKind, aBuf, aCap);
  return reinterpret_cast<const wchar_t *>(aBuf);
}

DWORD WINAPI Listen_Thread(void *aEvent) {
  for (;;) {
    if (WaitForSingleObject(static_cast<HANDLE>(aEvent), INFINITE) != WAIT_OBJECT_0) return 1;
    if (wMainWnd) SendMessageW(wMainWnd, UApp_Msg_MultiLaunch, 0, 0);
  }
}

// The command line in the system code page; false when it does not fit
// the block (with its 0) or loses characters on the way.
bool Narrow_CmdLine(const UniChar *aCmdLine, char *aOut, int32_t aCap, int32_t *aLen) {
  *aLen = 0;
  int32_t len = WStr_Len(aCmdLine);
  if (len == 0) return true;
  BOOL lossy = FALSE;
  int n = WideCharToMultiByte(CP_ACP, WC_NO_BEST_FIT_CHARS, reinterpret_cast<const wchar_t *>(aCmdLine), len, aOut,
                              aCap - 1, nullptr, &lossy);
  if (n <= 0 || lossy) return false;
  *aLen = n;
  return true;
}

bool Write_Block(HANDLE aMapping, const UniChar *aCmdLine) {
  char text[MultiLaunch_Block_Size];
  int32_t len = 0;
  if (!Narrow_CmdLine(aCmdLine, text, sizeof text, &len)) return false;
  void *view = MapViewOfFile(aMapping, FILE_MAP_ALL_ACCESS, 0, 0, MultiLaunch_Block_Size);
  if (!view) return false;
  MultiLaunch_Fill_Block(static_cast<uint8_t *>(view), MultiLaunch_Block_Size, text, len);
  UnmapViewOfFile(view);
  return true;
}

// One line per document, a long path cut in its middle so that the alert
// stays readable.
void Append_Shown(UniChar *aOut, int32_t aCap, const UniChar *aPath) {
  constexpr int32_t kShown = 60, kPart = 28;
  int32_t len = WStr_Len(aPath);
  WText_Append_Ascii(aOut, aCap, "\n");
  if (len <= kShown) {
    WText_Append(aOut, aCap, aPath);
    return;
  }
  WText_Append(aOut, aCap, aPath, kPart);
  WText_Append_Ascii(aOut, aCap, "...");
  WText_Append(aOut, aCap, aPath + len - kPart);
}

void Tell_Not_Handed(const UniChar *aCmdLine) {
  AppLog_Line_W("hand-over failed: ", aCmdLine);
  UniChar title[64], text[1200];
  AppData_Get_Str(Msg_List_Product, 4, title, 64);
  text[0] = 0;
  WText_Append_Ascii(text, 1200, "The program is already running, but it could not be given these documents:\n");
  static UniChar arg[4096];
  int32_t pos = 0;
  for (int16_t got; (got = MultiLaunch_Next_Arg(aCmdLine, &pos, arg, 4096)) != MLArg_None;)
    if (got == MLArg_Got) Append_Shown(text, 1200, arg);
  MessageBoxW(nullptr, reinterpret_cast<const wchar_t *>(text), reinterpret_cast<const wchar_t *>(title),
              MB_OK | MB_ICONEXCLAMATION | MB_SETFOREGROUND);
}

void Wake_First(UniChar *aName) {
  HANDLE ev = CreateEventW(nullptr, FALSE, FALSE, Name(ObjName_Event, aName, 128));
  if (ev && GetLastError() == ERROR_ALREADY_EXISTS) SetEvent(ev);
  if (ev) CloseHandle(ev);
}
}  // namespace

bool UApp_Check_MultiLaunch(const UniChar *aCmdLine) {
  UApp_Detect_OS();
  UniChar name[128];
  HANDLE map = CreateFileMappingW(INVALID_HANDLE_VALUE, nullptr, PAGE_READWRITE | SEC_COMMIT, 0,
                                  MultiLaunch_Block_Size, Name(ObjName_SharedMem, name, 128));
  if (map && GetLastError() == ERROR_ALREADY_EXISTS) {
    if (Write_Block(map, aCmdLine)) {
      Wake_First(name);
      AppLog_Line_W("handed over: ", aCmdLine);
    } else {
      Tell_Not_Handed(aCmdLine);
    }
    CloseHandle(map);
    return true;
  }
  gMapping = map;   // null: no hand-over this run, the program starts all the same
  gEvent = CreateEventW(nullptr, FALSE, FALSE, Name(ObjName_Event, name, 128));
  if (gEvent) gListener = CreateThread(nullptr, 0, Listen_Thread, gEvent, 0, nullptr);
  if (!gListener) Bug_Str("CreateThread Failed");
  return false;
}

void UApp_Take_MultiLaunch(UniChar *aOut, int32_t aCap) {
  if (aCap > 0) aOut[0] = 0;
  if (wMainWnd) {
    SetForegroundWindow(wMainWnd);
    WINDOWPLACEMENT wp = {};
    wp.length = sizeof wp;
    if (!GetWindowPlacement(wMainWnd, &wp)) Bug_Str("Could not GetWindowPlacement()");
    else if (wp.showCmd == SW_SHOWMINIMIZED) ShowWindow(wMainWnd, SW_RESTORE);
  }
  UniChar name[128];
  HANDLE map = OpenFileMappingW(FILE_MAP_ALL_ACCESS, FALSE, Name(ObjName_SharedMem, name, 128));
  if (!map) {
    Bug_Str("Could not open file-mapping object.");
    return;
  }
  uint8_t *view = static_cast<uint8_t *>(MapViewOfFile(map, FILE_MAP_ALL_ACCESS, 0, 0, MultiLaunch_Block_Size));
  if (!view) {
    Bug_Str("Could not map view of file.");
    CloseHandle(map);
    return;
  }
  char text[MultiLaunch_Block_Size];
  int32_t len = MultiLaunch_Read_Block(view, MultiLaunch_Block_Size, text, sizeof text);
  Bug_Str_Text("MultiLaunch Param: ", text);
  if (len > 0 && aCap > 0) {
    int n = MultiByteToWideChar(CP_ACP, 0, text, len, reinterpret_cast<wchar_t *>(aOut), aCap - 1);
    aOut[n > 0 ? n : 0] = 0;
  }
  memset(view, 0, MultiLaunch_Block_Size);   // the same command line is not taken twice
  UnmapViewOfFile(view);
  CloseHandle(map);
}

void UApp_Stop_MultiLaunch() {
  if (gListener) {
    TerminateThread(gListener, 0);
    CloseHandle(gListener);
    gListener = nullptr;
  }
  if (gEvent) CloseHandle(gEvent);
  gEvent = nullptr;
  if (gMapping) CloseHandle(gMapping);
  gMapping = nullptr;
}
