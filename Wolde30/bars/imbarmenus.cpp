// The time bars' and the bar tabs' context menus, shown through the
// program's context menus.
#include "imbarmenus.h"

#include "imctxrun.h"

namespace {

bool Show(int16_t aMenu, Pt aWhere, int32_t aBar) {
  IMCtxAt at;
  at.mPt = aWhere;
  at.mBar = aBar;
  return IMCtx_Show(aMenu, at);
}

}  // namespace

bool Do_Bar_ContextMenu(Pt aWhere, int32_t aNum) { return Show(IMCtx_Bar, aWhere, aNum); }
bool Do_BarTab_ContextMenu(Pt aWhere, int32_t aNum) { return Show(IMCtx_BarTab, aWhere, aNum); }
bool Do_WhatsThis_ContextMenu(Pt aWhere, int32_t) { return Show(IMCtx_WhatsThis, aWhere, 0); }
bool Do_GenTab_ContextMenu(Pt aWhere, int32_t) { return Show(IMCtx_GenTab, aWhere, 0); }
