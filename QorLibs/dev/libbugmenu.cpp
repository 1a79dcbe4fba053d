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
  if (gHooks.mCheck) gHooks.mCheck(static_cast<int16_t>(1040 + aLevel), level != 0);
}

void Do_EditRes_BugMenu(int16_t aCmd) {
  switch (aCmd) {
    case 1053:
      GenRz_Generate(false, true, true);
      return;
    case 1055:
      EditedResTbl_Set_Location(0, 0, true);
      return;
    case 1058:
      UBld_Build_Utils(false);
      return;
    case 1052:
    case 1056:
      if (gHooks.mEditRes) return gHooks.mEditRes(aCmd);
      if (gEditRes) return gEditRes(aCmd);
      break;
    default:
      break;
  }
  Bug_Str_Long("Edit Res ItemNum = ", aCmd);
}

bool Do_Lib_BugMenu(int16_t aCmd) {
  if (!wBugMode || aCmd < 1001 || aCmd > 1060) return false;
  if (aCmd >= 1041 && aCmd <= 1045) {
    Bug_Toggle_BugLev(static_cast<int16_t>(aCmd - 1040));
  } else if (aCmd >= 1052 && aCmd <= 1058) {
    Do_EditRes_BugMenu(aCmd);
  } else if (aCmd == 1059 || aCmd == 1060) {
    if (gHooks.mResDLL) gHooks.mResDLL(aCmd);
  } else if (aCmd == 1001) {
    if (gHooks.mShowBug) gHooks.mShowBug();
  } else if (aCmd == 1002) {
    if (gHooks.mClearBug) gHooks.mClearBug();
  } else if (aCmd == 1003) {
    Bug_Marker();
  } else if (aCmd == 1017) {
    Bug_Str("Net compiled out");
  } else if (aCmd == 1020) {
    if (gAux) gAux();
  } else if ((aCmd >= 1005 && aCmd <= 1015) || aCmd == 1024) {
    if (gHooks.mDump) gHooks.mDump(aCmd);
  }
  return true;
}
