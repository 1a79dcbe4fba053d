#include "fldlist.h"

#include "bug.h"
#include "fld.h"
#include "rectpt.h"

cFldList::~cFldList() { FldList_Dispose_Lines(); }

void cFldList::FldList_Get_Fld_Name(cStr *aName, cFld *aFld, uint16_t, uint16_t) { aFld->Fld_Get_Name(aName); }

bool cFldList::FldList_Make_Lines() {
  if (!mLines) mLines = VLT_New(new cVLT, static_cast<int16_t>(sizeof(FldTblLine)));
  return mLines != nullptr;
}

void cFldList::FldList_Free_Names() {
  for (int32_t i = 1; i <= FldList_Num_Lines(); ++i) {
    FldTblLine l;
    if (!mLines->VLT_Get_Line(i, &l) || !l.FieldName) continue;
    delete l.FieldName;
    l.FieldName = nullptr;
    mLines->VLT_Set_Line(i, &l);
  }
}

void cFldList::FldList_Dispose_Lines() {
  FldList_Free_Names();
  Disp_Obj(mLines);
  mLines = nullptr;
}

int32_t cFldList::FldList_Load(cVLT *aPairs, cDB *aDB) {
  mDB = aDB;
  if (!FldList_Make_Lines()) return 0;
  FldList_Free_Names();
  mLines->VLT_Set_NumLines(0);
  if (!aPairs || !aDB || aPairs->mSizeLine < 4) return 0;
  for (int32_t i = 1; i <= aPairs->mNumLines; ++i) {
    uint16_t pair[2];
    if (!aPairs->VLT_Get_Line_Bytes(i, 0, pair, sizeof pair)) continue;
    cFld *fld = aDB->DB_Get_Fld(pair[0], pair[1]);
    if (!fld) continue;
    FldTblLine l{pair[0], pair[1], fld->Fld_Get_DTyp(), new cStr};
    FldList_Get_Fld_Name(l.FieldName, fld, pair[0], pair[1]);
    if (!mLines->VLT_Insert_Line(0, &l)) {
      delete l.FieldName;
      break;
    }
  }
  return mLines->mNumLines;
}

bool cFldList::FldList_Get_Line(int32_t aLine, FldTblLine *aOut) const {
  return aLine >= 1 && aLine <= FldList_Num_Lines() && mLines->VLT_Get_Line(aLine, aOut);
}

bool cFldList::FldList_Get_Field(int32_t aLine, uint16_t *aFileID, uint16_t *aFldID) const {
  FldTblLine l;
  if (!FldList_Get_Line(aLine, &l)) return false;
  *aFileID = l.FileID;
  *aFldID = l.FldID;
  return true;
}

void cFldList::FldList_Cell_Text(int16_t aSector, int32_t aLine, cStr *aOut) const {
  if (aSector != 1) {
    aOut->Str_Clear();
    return;
  }
  FldTblLine l;
  if (!FldList_Get_Line(aLine, &l)) return;
  if (!l.FieldName) {
    Bug_Str("aFldTblLine.FieldName = NIL");
    return;
  }
  aOut->Str_Set(l.FieldName);
}

void cFldList::FldList_Hint_Text(int32_t aLine, cStr *aOut) const {
  aOut->Str_Clear();
  FldTblLine l;
  if (!mDB || !FldList_Get_Line(aLine, &l)) return;
  if (cFld *fld = mDB->DB_Get_Fld(l.FileID, l.FldID)) fld->Fld_Get_TypeDesc(aOut, false, false);
}

Pt FldList_Track_Drag(cFldDragIO *aIO, Pt aStart, const Rect &aPnl, const Rect &aTarget, bool *aDrop) {
  Pt last = aStart;
  bool moved = false;
  while (aIO->FldDrag_Still_Down()) {
    Pt m = aIO->FldDrag_Mouse();
    aIO->FldDrag_Set_Cursor(Pt_In_Rect(m, aPnl) || Pt_In_Rect(m, aTarget) ? FldCur_Drop : FldCur_NoDrop);
    if (!Pt_Is_Equal(m, last)) {
      if (!moved) {
        // The first move shows the feedback where the drag began; the
        // next poll follows the mouse.
        moved = true;
        aIO->FldDrag_Feedback(FldDrag_None, aStart);
      } else {
        last = m;
        aIO->FldDrag_Feedback(FldDrag_None, last);
      }
    }
    aIO->FldDrag_Wait();
  }
  aIO->FldDrag_Set_Cursor(FldCur_Hand);
  if (moved) aIO->FldDrag_Feedback(last, FldDrag_None);
  *aDrop = Pt_In_Rect(last, aTarget) && !Pt_In_Rect(last, aPnl);
  return last;
}
