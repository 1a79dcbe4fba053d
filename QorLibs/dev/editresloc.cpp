// The edited-resource table's folder (see editresloc.h).
#include "editresloc.h"

#include "filepkg.h"
#include "uapp.h"

namespace {
EditResDirProc gDirWindow = nullptr;

bool Make_Table() {
  if (!wResEditTbl) wResEditTbl = EditedResTbl_New(new cEditedResTbl, nullptr);
  return wResEditTbl != nullptr;
}
}  // namespace

void EditedResTbl_Install_DirWindow(EditResDirProc aProc) { gDirWindow = aProc; }

const cFileInfo *EditedResTbl_Search_Folder(int16_t aKind, uint16_t aId) {
  if (!Make_Table()) return nullptr;
  return EditedResTbl_Search_In(wResEditTbl, aKind, aId, wApp ? wApp->mLibsPath : nullptr,
                                wApp ? wApp->mApplPath : nullptr);
}

void EditedResTbl_Set_Location(int16_t aKind, uint16_t aId, bool aShow) {
  if (!Make_Table()) return;
  if (aKind && aId) {
    EditedResTbl_Search_Folder(aKind, aId);
    aShow = true;
  }
  if (!wResEditTbl->mFolder) wResEditTbl->EditedResTbl_Set_Folder(FilePkg_Ask_Open_FileInfo(1, true));
  if (wResEditTbl->mFolder && aShow && gDirWindow) gDirWindow(wResEditTbl);
}

bool EditedResTbl_Find_Location(int16_t aKind, uint16_t aId) {
  if (wResEditTbl && wResEditTbl->mFolder) return true;
  if (!Make_Table()) return false;
  EditedResTbl_Set_Location(aKind, aId, true);
  return wResEditTbl->mFolder != nullptr;
}
