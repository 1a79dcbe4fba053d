// The program's entry: creates the one application object, reads the
// process-wide facts and builds the resource search (application-data
// folders, then the resource libraries of "Bin"), loads the date styles and
// number symbols, and runs it.
#include <windows.h>

#include "appdata.h"
#include "appl.h"
#include "datestl.h"
#include "numfmt.h"

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
  cIMApp *app = new cIMApp;
  if (!app) return 1;
  UApp_Install(app);
  UApp_Detect_OS();
  wApp->UApp_Build_Displays();
  wApp->UApp_DocHdr_Defaults();
  AppData_Init_Dirs();
  wApp->UApp_Init_ResLibs();
  Dates_Init();
  NumFmt_Init();

  wApp->UApp_Free_ResLibs();
  AppData_Free_Dirs();
  Display_Free_Tbl();
  delete app;
  return 0;
}
