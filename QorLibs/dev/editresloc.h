// Where the edited-resource table keeps its files: the search under the
// application's developer folders (LibsPath, then ApplPath), and making sure
// the one table exists with a folder, asking the user when it has none.
// The "Resource Directory" window is installed by the window layers; until
// then a folder found is simply kept.
#pragma once

#include "editedrestbl.h"

// Shows the folder for the user to keep, change or clear (the table's folder
// is updated by the window).
typedef void (*EditResDirProc)(cEditedResTbl *aTbl);
void EditedResTbl_Install_DirWindow(EditResDirProc aProc);

const cFileInfo *EditedResTbl_Search_Folder(int16_t aKind, uint16_t aId);
void EditedResTbl_Set_Location(int16_t aKind, uint16_t aId, bool aShow);
bool EditedResTbl_Find_Location(int16_t aKind, uint16_t aId);
