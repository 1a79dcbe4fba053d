// The database's form manager: the program's own (cIMFormMgr) over the main
// file, and what a deleted field takes out of the forms (the forms' table of
// imdbparts.h).
#include "imdbparts.h"

#include "formctrl.h"
#include "formmgr.h"
#include "imdb.h"
#include "imform.h"
#include "qorform.h"
#include "rwbf.h"
#include "tablectrl.h"

namespace {

cObj *Imdbforms_New_Mgr(cIMDB *aDB) { return IMFormMgr_New(aDB, aDB ? aDB->DB_Get_MainFileID() : 1); }

ErrCd Imdbforms_Put_Mgr(cIMDB *aDB, cRWBf *aBuf) {
  return aDB->mFormMgr ? aDB->mFormMgr->Obj_PutTo_RWBf(aBuf) : ErrStream;
}

ErrCd Imdbforms_Get_Mgr(cIMDB *aDB, cRWBf *aBuf) {
  cObj *mgr = aBuf->RWBf_Get_Obj(aDB->mFormMgr);
  aDB->mFormMgr = mgr;   // a failed read disposed it
  return mgr ? 0 : (aBuf->mErr ? aBuf->mErr : ErrStream);
}

// Data objects that show the field lose it (both IDs nil). A table shows
// the rows of a one-to-many field of the forms' base file (its binding) from
// that field's subfile (its file): the table bound to a deleted field loses
// its columns and its binding; a table of the deleted field's file loses
// the columns that show it.
void Imdbforms_Fld_Deleted(cIMDB *aDB, uint16_t aFileID, uint16_t aFldID) {
  cFormMgr *mgr = aDB ? dynamic_cast<cFormMgr *>(aDB->mFormMgr) : nullptr;
  for (int32_t f = 1; mgr && f <= mgr->FormMgr_Get_NumForms(); ++f) {
    cQorForm *form = mgr->FormMgr_Get_Form_At_Pos(f);
    for (int32_t c = 1; form && c <= form->QorForm_Get_NumCtrls(); ++c) {
      cFormCtrl *ctrl = form->QorForm_Get_Ctrl_At_Pos(c);
      if (auto *text = dynamic_cast<DBTextCtrl *>(ctrl)) {
        if (text->FileID == aFileID && text->FldID == aFldID) text->FileID = text->FldID = 0x8001;
      } else if (auto *table = dynamic_cast<cTableCtrl *>(ctrl)) {
        if (aFileID == mgr->BaseFileID && table->OneToManyFldID == aFldID) {
          table->TableCtrl_Delete_All_Cols();
          table->FileID = 0;
          table->OneToManyFldID = 0;
        } else if (table->FileID == aFileID) {
          for (int32_t col = table->TableCtrl_Get_NumCols(); col >= 1; --col)
            if (table->TableCtrl_Get_Col_FldID(col) == aFldID) table->TableCtrl_Delete_Col(col);
        }
      }
    }
  }
}

}  // namespace

void IMForm_Install_DB() {
  IMDB_Install_Forms(IMDBFormHooks{Imdbforms_New_Mgr, Imdbforms_Put_Mgr, Imdbforms_Get_Mgr, Imdbforms_Fld_Deleted});
}
