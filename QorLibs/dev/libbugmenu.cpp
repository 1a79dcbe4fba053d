// The framework's Bug menu commands (see libbugmenu.h).
#include "libbugmenu.h"

#include "bug.h"
#include "editresloc.h"
#include "genrz.h"
#include "ubld.h"

namespace {
LibBugHooks gHooks;
void (*gAux)() = nullptr;
void (*gEditRes)(int16_t) = nullptr;
}  // namespace

void LibBug_Install_Hooks(const LibBugHooks &aHooks) { gHooks = aHooks; }
void LibBug_Set_Aux(void (*aProc)()) { gAux = aProc; }
void LibBug_Set_EditRes(void (*aProc)(int16_t aCmd)) { gEditRes = aProc; }

void Bug_Toggle_BugLev(int16_t aLevel) {
  if (aLevel < 1 || aLevel > 5) return;
  uint8_t &level = wBugLev[aLevel - 1];
  level = level ? 0 : 1;
  if (gHooks.mCheck) gHooks.mCheck(static_cast<int16_t>(LibBugCmd_BugLev1 - 1 + aLevel), level != 0);
}

void Do_EditRes_BugMenu(int16_t aCmd) {
  switch (aCmd) {
    case LibBugCmd_GenRz:
      GenRz_Generate(false, true, true);
      return;
    case LibBugCmd_SetResLoc:
      EditedResTbl_Set_Location(0, 0, true);
      return;
    case LibBugCmd_BuildUtils:
      UBld_Build_Utils(false);
      return;
    case LibBugCmd_OpenResItem:
    case LibBugCmd_EditedResTbl:
      if (gHooks.mEditRes) return gHooks.mEditRes(aCmd);
      if (gEditRes) return gEditRes(aCmd);
      break;
    default:
      break;
  }
  Bug_Str_Long("Edit Res ItemNum = ", aCmd);
}

bool Do_Lib_BugMenu(int16_t aCmd) {
  if (!wBugMode || aCmd < LibBugCmd_First || aCmd > LibBugCmd_Last) return false;
  if (aCmd >= LibBugCmd_BugLev1 && aCmd <= LibBugCmd_BugLev5) {
    Bug_Toggle_BugLev(static_cast<int16_t>(aCmd - LibBugCmd_BugLev1 + 1));
  } else if (aCmd >= LibBugCmd_OpenResItem && aCmd <= LibBugCmd_BuildUtils) {
    Do_EditRes_BugMenu(aCmd);
  } else if (aCmd == LibBugCmd_ResDLLDump || aCmd == LibBugCmd_ResDLLProps) {
    if (gHooks.mResDLL) gHooks.mResDLL(aCmd);
  } else if (aCmd == LibBugCmd_ShowBug) {
    if (gHooks.mShowBug) gHooks.mShowBug();
  } else if (aCmd == LibBugCmd_ClearBug) {
    if (gHooks.mClearBug) gHooks.mClearBug();
  } else if (aCmd == LibBugCmd_SetMarker) {
    Bug_Marker();
  } else if (aCmd == LibBugCmd_NetBug) {
    Bug_Str("Net compiled out");
  } else if (aCmd == LibBugCmd_BugAux) {
    if (gAux) gAux();
  } else if ((aCmd >= LibBugCmd_SysInfo && aCmd <= LibBugCmd_InvalAll) || aCmd == LibBugCmd_Blow) {
    if (gHooks.mDump) gHooks.mDump(aCmd);
  }
  return true;
}
