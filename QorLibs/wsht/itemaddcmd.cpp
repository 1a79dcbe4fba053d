// The undoable adding of panel items (itemaddcmd.h).
#include "itemaddcmd.h"

#include "itemscrapvlt.h"
#include "uwnd.h"
#include "wrkshtcpan.h"

void cItemAddCmd::Obj_Dispose() {
  delete mScrap;
  mScrap = nullptr;
  cUndoCmd::Obj_Dispose();
}

void cItemAddCmd::Undo_Save(void *) {
  mKeep = 1;
  mScrap = new cItemScrapVLT;
  if (auto *u = static_cast<cWrkShtCPan *>(mTargetObj)) u->WrkShtCPan_Sel_Scrap(mScrap);
}

bool cItemAddCmd::Undo_Undo() {
  auto *u = static_cast<cWrkShtCPan *>(mTargetObj);
  if (!u || !mScrap || !CurUtil_Can_Leave()) return false;
  u->WrkShtCPan_Select_Scrap(*mScrap);
  u->WrkShtCPan_Delete_Sel(false);
  return true;
}

bool cItemAddCmd::Undo_Redo() {
  auto *u = static_cast<cWrkShtCPan *>(mTargetObj);
  if (!u || !mScrap || !CurUtil_Can_Leave()) return false;
  if (CurUtil) CurUtil_Leave();
  u->Util_Leave();
  u->WrkShtCPan_Insert_Scrap(*mScrap, false, 0, 0, true);
  return true;
}
