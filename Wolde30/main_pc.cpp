// The program's entry: creates the one application object and runs it.
#include <windows.h>

#include "appl.h"

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
  cIMApp *app = new cIMApp;
  if (!app) return 1;
  wApp = app;
  wApp->UApp_DocHdr_Defaults();
  delete app;
  return 0;
}
