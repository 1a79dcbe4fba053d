// The undoable resize of a panel item (itemsizecmd.h).
#include "itemsizecmd.h"

#include "cpan.h"
#include "uwnd.h"
#include "wrkshtcpan.h"
#include "wrkshtitems.h"

void cItemSizeCmd::Undo_Save(void *aArgs) {
  mKeep = 1;
  if (const auto *a = static_cast<const ItemSizeArgs *>(aArgs)) {
    mType = a->mType;
    mNum = a->mNum;
    mRect = a->mRect;
  }
}

bool cItemSizeCmd::Undo_Undo() {
  auto *u = static_cast<cWrkShtCPan *>(mTargetObj);
  cCPan *m = u ? u->WrkShtCPan_Model() : nullptr;
  if (!m || !m->mItems.Items_Get(mType, mNum) || !CurUtil_Can_Leave()) return false;
  if (CurUtil) CurUtil_Leave();
  u->Util_Leave();
  uint8_t rec[WrkSht_ItemRec_Len];
  WrkSht_Item_Rec(mType, mNum, rec);
  u->WrkShtUtil_Set_Selected(WrkShtSel_Items, true, true, rec, sizeof rec);
  const Rect now = m->mItems.Item_Rect(mType, mNum);
  u->WrkShtCPan_Set_Item_Rect(mType, mNum, mRect, false);
  mRect = now;
  return true;
}
