// The undoable move or resize of a worksheet utility.
#include "utilsizecmd.h"

#include "uwnd.h"
#include "wrkshtutil.h"

void cUtilSizeCmd::Undo_Save(void *aArgs) {
  if (aArgs) mRect = *static_cast<const Rect *>(aArgs);
}

bool cUtilSizeCmd::Undo_Undo() {
  auto *u = static_cast<cWrkShtUtil *>(mTargetObj);
  if (!u || !CurUtil_Can_Leave()) return false;
  if (CurUtil != u) CurUtil_Leave();
  // Selected again as a press would select it, but it is no press: one
  // already selected is left as it is, never opened as by a second click
  // (the key that undoes may count as one).
  int32_t at = -1;
  if (!u->WrkShtUtil_Find_Sel(WrkShtSel_Util, WrkSht_UtilRec, WrkSht_UtilRec_Len, &at))
    u->WrkShtUtil_Select(WrkShtSel_Util, WrkShtOp_Plain, WrkSht_UtilRec, WrkSht_UtilRec_Len);
  const Rect now = u->mRect;
  u->WrkShtUtil_Set_Rect(mRect, false);
  mRect = now;
  return true;
}
