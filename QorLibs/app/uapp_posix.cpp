// The application object's system facts in the native build: names from the
// environment and the host, no displays and no mouse.
#include <unistd.h>

#include <cstdlib>

#include "bug.h"
#include "rwbf.h"
#include "uapp.h"
#include "wtext.h"

void UApp::UApp_Get_UserName(UniChar *aOut, int32_t aCap) {
  const char *name = getenv("USER");
  if (aCap > 0) aOut[0] = 0;
  if (!name || !*name) {
    Bug_Str("No User Name");
    return;
  }
  WText_Append_Ascii(aOut, aCap, name);
}

void UApp::UApp_Get_ComputerName(UniChar *aOut, int32_t aCap) {
  char name[256];
  if (aCap > 0) aOut[0] = 0;
  if (gethostname(name, sizeof name) != 0) {
    Bug_Str("No Computer Name");
    return;
  }
  name[255] = 0;
  WText_Append_Ascii(aOut, aCap, name);
}

void UApp::UApp_Get_ProcessorName(UniChar *aOut, int32_t aCap) {
  if (aCap > 0) aOut[0] = 0;
  WText_Append_Ascii(aOut, aCap, "Unknown Processor");
}

bool UApp::UApp_Can_Draw_Offscreen() {
  Bug_Str("Can't draw offscreen: TECHNOLOGY");
  return false;
}

void UApp::UApp_Build_Displays() { Display_Free_Tbl(); }

bool UApp::UApp_Get_Mouse(Pt *) { return false; }
