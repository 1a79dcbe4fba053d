// The application object's facts that come from the system: the user's and
// the computer's names, the processor, the displays and the mouse.
#include <windows.h>

#include "bug.h"
#include "rwbf.h"
#include "uapp.h"
#include "wtext.h"

namespace {
void Name_Or_Trace(BOOL aOk, const wchar_t *aName, UniChar *aOut, int32_t aCap, const char *aTrace) {
  if (aCap > 0) aOut[0] = 0;
  if (!aOk) {
    Bug_Str(aTrace);
    return;
  }
  WText_Copy(aOut, aCap, reinterpret_cast<const UniChar *>(aName));
}
}  // namespace

void UApp::UApp_Get_UserName(UniChar *aOut, int32_t aCap) {
  wchar_t name[256];
  DWORD size = 255;
  Name_Or_Trace(GetUserNameW(name, &size), name, aOut, aCap, "No User Name");
}

void UApp::UApp_Get_ComputerName(UniChar *aOut, int32_t aCap) {
  wchar_t name[256];
  DWORD size = 255;
  Name_Or_Trace(GetComputerNameW(name, &size), name, aOut, aCap, "No Computer Name");
}

void UApp::UApp_Get_ProcessorName(UniChar *aOut, int32_t aCap) {
  SYSTEM_INFO info;
  GetSystemInfo(&info);
  const char *name = info.dwProcessorType == 386   ? "i386"
                     : info.dwProcessorType == 486 ? "i486"
                     : info.dwProcessorType == 586 ? "iPentium"
                                                   : "Unknown Processor";
  if (aCap > 0) aOut[0] = 0;
  WText_Append_Ascii(aOut, aCap, name);
}

// Until the frame window exists, the screen's device answers for it.
bool UApp::UApp_Can_Draw_Offscreen() {
  HDC dc = GetDC(nullptr);
  if (!dc) return false;
  int caps = GetDeviceCaps(dc, RASTERCAPS), tech = GetDeviceCaps(dc, TECHNOLOGY);
  ReleaseDC(nullptr, dc);
  if (!(caps & RC_BITBLT)) {
    Bug_Str("Can't draw offscreen: RASTERCAPS");
    return false;
  }
  if (!(tech & DT_RASDISPLAY)) {
    Bug_Str("Can't draw offscreen: TECHNOLOGY");
    return false;
  }
  return true;
}

void UApp::UApp_Build_Displays() {
  RECT area;
  if (!SystemParametersInfoW(SPI_GETWORKAREA, 0, &area, 0)) GetClientRect(GetDesktopWindow(), &area);
  HDC dc = GetDC(nullptr);
  bool palette = dc && (GetDeviceCaps(dc, RASTERCAPS) & RC_PALETTE);
  if (dc) ReleaseDC(nullptr, dc);
  Display_Free_Tbl();
  Display_Add(static_cast<int16_t>(area.left), static_cast<int16_t>(area.top), static_cast<int16_t>(area.right),
              static_cast<int16_t>(area.bottom), palette, true);
}

bool UApp::UApp_Get_Mouse(Pt *aPt) {
  POINT p;
  if (!GetCursorPos(&p)) return false;
  aPt->x = static_cast<int16_t>(p.x);
  aPt->y = static_cast<int16_t>(p.y);
  return true;
}
