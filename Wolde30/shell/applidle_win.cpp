// The program's idle work on the frame's message loop.
#include "applidle.h"

#include <windows.h>

#include "applog.h"
#include "applprefs.h"
#include "imdocwnd.h"
#include "msgloop.h"

cIMDB *IMApp_Front_DocDB() {
  cIMDocWnd *w = DocWnd_Find_Front();
  return w ? w->DocWnd_DB() : nullptr;
}

void IMApp_Idle_Date() {
  if (IMApp_Idle_Tick(GetTickCount(), wLastInputEvt.time, IMApp_Front_DocDB())) AppLog_Line("idle date");
}
