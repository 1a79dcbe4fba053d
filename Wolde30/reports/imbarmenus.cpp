// The time bars' and the bar tabs' context menus: nothing is opened yet.
#include "imbarmenus.h"

#include "applog.h"

namespace {

bool Not_Yet(int16_t aMenu) {
  AppLog_Line(aMenu == IMBarMenu_Bar        ? "context menu 503 (bar): none yet"
              : aMenu == IMBarMenu_BarTab   ? "context menu 504 (Bars tab): none yet"
              : aMenu == IMBarMenu_WhatsThis ? "context menu 511 (What's This?): none yet"
                                             : "context menu 512 (Generator tab): none yet");
  return false;
}

}  // namespace

bool Do_Bar_ContextMenu(Pt, int32_t) { return Not_Yet(IMBarMenu_Bar); }
bool Do_BarTab_ContextMenu(Pt, int32_t) { return Not_Yet(IMBarMenu_BarTab); }
bool Do_WhatsThis_ContextMenu(Pt, int32_t) { return Not_Yet(IMBarMenu_WhatsThis); }
bool Do_GenTab_ContextMenu(Pt, int32_t) { return Not_Yet(IMBarMenu_GenTab); }
