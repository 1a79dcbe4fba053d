// The base of the undoable adding and deleting of panel items (itemscrapcmd.h).
#include "itemscrapcmd.h"

#include "itemscrapvlt.h"
#include "uwnd.h"
#include "wrkshtcpan.h"

void cItemScrapCmd::Obj_Dispose() {
  delete mScrap;
  mScrap = nullptr;
  cUndoCmd::Obj_Dispose();
}

void cItemScrapCmd::Undo_Save(void *) {
  mKeep = 1;
  mScrap = new cItemScrapVLT;
  if (auto *u = static_cast<cWrkShtCPan *>(mTargetObj)) u->WrkShtCPan_Sel_Scrap(mScrap);
}

bool cItemScrapCmd::ItemScrapCmd_Remove() {
  auto *u = static_cast<cWrkShtCPan *>(mTargetObj);
  if (!u || !mScrap || !CurUtil_Can_Leave()) return false;
  u->WrkShtCPan_Select_Scrap(*mScrap);
  u->WrkShtCPan_Delete_Sel(false);
  return true;
}

bool cItemScrapCmd::ItemScrapCmd_Restore() {
  auto *u = static_cast<cWrkShtCPan *>(mTargetObj);
  if (!u || !mScrap || !CurUtil_Can_Leave()) return false;
  if (CurUtil) CurUtil_Leave();
  u->Util_Leave();
  u->WrkShtCPan_Insert_Scrap(*mScrap, false, 0, 0, true);
  return true;
}
