// The undoable move of panel items (itemmovecmd.h).
#include "itemmovecmd.h"

#include "uwnd.h"
#include "wrkshtcpan.h"
#include "wrkshtitems.h"

void cItemMoveCmd::Obj_Dispose() {
  delete mItems;
  mItems = nullptr;
  cUndoCmd::Obj_Dispose();
}

void cItemMoveCmd::Undo_Save(void *aArgs) {
  mKeep = 1;
  if (const auto *a = static_cast<const ItemMoveArgs *>(aArgs)) {
    mKind = a->mKind;
    mDx = a->mDx;
    mDy = a->mDy;
  }
  mItems = new cWrkShtSel;
  if (auto *u = static_cast<cWrkShtCPan *>(mTargetObj)) *mItems = u->mSel;
}

bool cItemMoveCmd::Undo_Undo() {
  auto *u = static_cast<cWrkShtCPan *>(mTargetObj);
  if (!u || !mItems || !CurUtil_Can_Leave()) return false;
  if (CurUtil) CurUtil_Leave();
  u->Util_Leave();
  for (int32_t i = 0; i < mItems->Count(); ++i) {
    size_t len = 0;
    const uint8_t *rec = mItems->Get(i, &len);
    u->WrkShtUtil_Set_Selected(WrkShtSel_Items, true, true, rec, len);
  }
  mDx = static_cast<int16_t>(-mDx);
  mDy = static_cast<int16_t>(-mDy);
  u->WrkShtCPan_Offset_Sel(mKind, mDx, mDy);
  return true;
}
