// The form's record binding: record buffers of the current record of the
// manager's base file and of the files reached from it, the row buffers of
// its one-to-many fields, values by field and row for the objects, and
// committing or starting a record; objects from elsewhere lose the fields
// the document does not hold.
#include <cstdio>

#include "db.h"
#include "dbonetomanymgr.h"
#include "fld.h"
#include "fldobj.h"
#include "formmgr.h"
#include "link.h"
#include "lrbf.h"
#include "onetomanybftbl.h"
#include "onetomanyfld.h"
#include "qorform.h"
#include "tablectrl.h"

cDB *cQorForm::QorForm_Get_DB() const { return mFormMgr ? mFormMgr->DB : nullptr; }

uint16_t cQorForm::QorForm_Get_BaseFileID() const { return mFormMgr ? mFormMgr->BaseFileID : 0; }

cLRBf *cQorForm::QorForm_Get_LRBf() {
  cDB *db = QorForm_Get_DB();
  if (!mLRBf && db) mLRBf = LRBf_Setup(new cLRBf, db, QorForm_Get_BaseFileID());
  return mLRBf;
}

cOneToManyFld *cQorForm::QorForm_Get_OneToManyFld(uint16_t aFileID) const {
  cDB *db = QorForm_Get_DB();
  DBOneToManyMgr *mgr = db ? DB_Get_OneToManyMgr(db) : nullptr;
  OneToManyLine line{};
  int32_t at = 0;
  for (int32_t start = 1; mgr && mgr->DBOneToManyMgr_Find_Line(aFileID, start, &line, &at); start = at + 1)
    if (line.mFileID == QorForm_Get_BaseFileID())
      return dynamic_cast<cOneToManyFld *>(db->DB_Get_Fld(line.mFileID, line.mFldID));
  return nullptr;
}

void cQorForm::QorForm_Drop_Missing_Flds(cFormCtrl *aCtrl) const {
  cDB *db = QorForm_Get_DB();
  if (!db) return;
  constexpr uint16_t kNoFld = 0x8001;
  if (auto *d = dynamic_cast<DBTextCtrl *>(aCtrl)) {
    if (d->FldID && d->FldID != kNoFld && !db->DB_Get_Fld(d->FileID, d->FldID)) d->FileID = d->FldID = kNoFld;
    return;
  }
  auto *t = dynamic_cast<cTableCtrl *>(aCtrl);
  if (!t || !t->OneToManyFldID) return;
  auto *list = dynamic_cast<cOneToManyFld *>(db->DB_Get_Fld(QorForm_Get_BaseFileID(), t->OneToManyFldID));
  if (!list || list->mChildFileID != t->FileID) {
    t->TableCtrl_Delete_All_Cols();
    t->FileID = 0;
    t->OneToManyFldID = 0;
    return;
  }
  for (int32_t col = t->TableCtrl_Get_NumCols(); col >= 1; --col) {
    const uint16_t fld = t->TableCtrl_Get_Col_FldID(col);
    if (fld && !db->DB_Get_Fld(t->FileID, fld)) t->TableCtrl_Delete_Col(col);
  }
}

cLRBf *cQorForm::QorForm_Get_File_LRBf(uint16_t aFileID, bool aCreate, uint16_t aRow) {
  if (aFileID == QorForm_Get_BaseFileID()) return QorForm_Get_LRBf();
  cOneToManyFld *fld = QorForm_Get_OneToManyFld(aFileID);
  cOneToManyRecBfTbl *rows = fld ? QorForm_Get_Rows(fld->mFldID, aCreate) : nullptr;
  // Typing into the empty row below the last child starts a new child.
  if (rows && aCreate && aRow == rows->mNumLines + 1 && !rows->OneToManyBfTbl_Insert_Line(0)) return nullptr;
  return rows ? rows->OneToManyBfTbl_Get_LRBf(aRow, aCreate) : nullptr;
}

cOneToManyRecBfTbl *cQorForm::QorForm_Get_Rows(uint16_t aFldID, bool aCreate) {
  cDB *db = QorForm_Get_DB();
  if (!mRows) {
    if (!aCreate || !db) return nullptr;
    mRows = OneToManyBfTbl_New(new cOneToManyBfTbl, db, QorForm_Get_BaseFileID());
    if (!mRows) return nullptr;
  }
  return mRows->OneToManyBfTbl_Get_FldTbl(aFldID, mLRBf ? mLRBf->mBaseRecID : 0, aCreate);
}

void cQorForm::QorForm_Set_CurRec(uint16_t aRecID, bool aCommitFirst) {
  if (aCommitFirst) QorForm_Commit_Rec();
  if (aRecID == Form_NoRec) {
    NoRec = 1;
    return;
  }
  NoRec = 0;
  mCurRecID = aRecID;
  if (cLRBf *l = QorForm_Get_LRBf()) {
    l->LRBf_Set_BaseRec(aRecID);
    l->LRBf_Apply_DfltVals(true, 0);
  }
  Disp_Obj(mRows);
  mRows = nullptr;
}

// Nothing happens, and the hook does not run, when nothing changed.
void cQorForm::QorForm_Commit_Rec() {
  if (!mLRBf || !mLRBf->LRBf_Is_Changed()) return;
  mLRBf->LRBf_Save_If_Changed();
  if (mRows) mRows->OneToManyBfTbl_Commit(mLRBf->mBaseRecID);
  mCurRecID = mLRBf->mBaseRecID;
  QorForm_Rec_Committed();
}

void cQorForm::QorForm_New_Rec(bool aMarkChanged) {
  if (!mLRBf) return;
  for (int32_t pos = 1; pos <= QorForm_Get_NumCtrls(); ++pos) {
    cFormCtrl *c = QorForm_Get_Ctrl_At_Pos(pos);
    if (!c || c->Ctrl_Get_Kind() != Ctrl_Table) continue;
    cOneToManyRecBfTbl *rows = QorForm_Get_Rows(static_cast<cTableCtrl *>(c)->OneToManyFldID, true);
    for (int32_t r = 1; rows && r <= rows->mNumLines; ++r) {
      cLRBf *l = rows->OneToManyBfTbl_Get_LRBf(r, true);
      if (!l) continue;
      l->LRBf_New_Rec(false);
      if (aMarkChanged) l->LRBf_Set_Changed(l->mBaseFileID);
      rows->OneToManyBfTbl_Clear_RecID(r);
    }
  }
  mLRBf->LRBf_New_Rec(false);
  if (aMarkChanged) QorForm_Set_Changed();
}

bool cQorForm::QorForm_Fld_Is_Link(uint16_t aFileID, uint16_t aFldID) const {
  cDB *db = QorForm_Get_DB();
  cFld *f = db && aFileID && aFldID ? db->DB_Get_Fld(aFileID, aFldID) : nullptr;
  return f && f->mFldType == FldType_Hyperlink;
}

cLink *cQorForm::QorForm_Get_Link(uint16_t aFileID, uint16_t aFldID, uint16_t aRow) {
  if (!QorForm_Fld_Is_Link(aFileID, aFldID)) return nullptr;
  auto *fld = static_cast<cHyperlinkFld *>(QorForm_Get_DB()->DB_Get_Fld(aFileID, aFldID));
  cLRBf *l = nullptr;
  if (aFileID == QorForm_Get_BaseFileID()) {
    l = QorForm_Get_LRBf();
  } else {
    cOneToManyFld *via = QorForm_Get_OneToManyFld(aFileID);
    cOneToManyRecBfTbl *rows = via ? QorForm_Get_Rows(via->mFldID, true) : nullptr;
    if (!rows || aRow < 1 || aRow > rows->mNumLines + 1) return nullptr;
    // The empty row holds no buffers yet; asking for them would add a child.
    if (aRow > rows->mNumLines) return dynamic_cast<cLink *>(Obj_Finish_New(fld->ObjectFld_New_Obj()));
    l = rows->OneToManyBfTbl_Get_LRBf(aRow, true);
  }
  cObj *o = l ? HyperlinkFld_Get_Link(fld, l, aFileID, aFldID, true) : nullptr;
  auto *link = dynamic_cast<cLink *>(o);
  if (!link) Disp_Obj(o);
  return link;
}

bool cQorForm::QorForm_Put_Link(uint16_t aFileID, uint16_t aFldID, uint16_t aRow, cLink *aLink) {
  if (!aLink || !QorForm_Fld_Is_Link(aFileID, aFldID)) return false;
  cOneToManyFld *via = aFileID == QorForm_Get_BaseFileID() ? nullptr : QorForm_Get_OneToManyFld(aFileID);
  cOneToManyRecBfTbl *rows = via ? QorForm_Get_Rows(via->mFldID, true) : nullptr;
  if (via && (!rows || aRow < 1 || aRow > rows->mNumLines + 1)) return false;
  const bool newRow = rows && aRow == rows->mNumLines + 1;
  cLRBf *l = QorForm_Get_File_LRBf(aFileID, true, aRow);
  if (l && l->LRBf_Put_FldObj(aFileID, aFldID, aLink)) return true;
  if (newRow && rows->mNumLines == aRow) rows->OneToManyBfTbl_Delete_Line(aRow);
  return false;
}

void cQorForm::QorForm_Set_Changed() {
  if (mLRBf) mLRBf->LRBf_Set_Changed(QorForm_Get_BaseFileID());
}

// ---- values for the objects ----------------------------------------------------------------

int32_t cQorForm::QorForm_Get_NumRows(uint16_t aOneToManyFldID) {
  cOneToManyRecBfTbl *rows = aOneToManyFldID ? QorForm_Get_Rows(aOneToManyFldID, true) : nullptr;
  return rows ? rows->mNumLines : 0;
}

uint16_t cQorForm::QorForm_Get_Row_RecID(uint16_t aOneToManyFldID, int32_t aRow) {
  cOneToManyRecBfTbl *rows = QorForm_Get_Rows(aOneToManyFldID, false);
  if (rows) return aRow >= 1 && aRow <= rows->mNumLines ? rows->OneToManyBfTbl_Get_RecID(aRow) : Form_NoRec;
  cDB *db = QorForm_Get_DB();
  auto *fld = db ? dynamic_cast<cOneToManyFld *>(db->DB_Get_Fld(QorForm_Get_BaseFileID(), aOneToManyFldID)) : nullptr;
  uint16_t rec = fld && mLRBf ? fld->OneToManyFld_Get_RecID(mLRBf->mBaseRecID, aRow) : 0;
  return rec ? rec : Form_NoRec;
}

// The child record a row of a file reached through a one-to-many field
// shows, when no buffers hold it: the row list's, once the rows were
// deleted or sorted there, else the stored list's.
static uint16_t Child_RecID(cQorForm *aForm, uint16_t aFileID, uint16_t aRow) {
  cOneToManyFld *fld = aForm->QorForm_Get_OneToManyFld(aFileID);
  const uint16_t rec = fld && aForm->mLRBf ? aForm->QorForm_Get_Row_RecID(fld->mFldID, aRow) : 0;
  return rec == Form_NoRec ? 0 : rec;
}

bool cQorForm::QorForm_Is_FldVal_Nil(uint16_t aFileID, uint16_t aFldID, uint16_t aRecID, uint16_t aRow) {
  if (cLRBf *l = QorForm_Get_File_LRBf(aFileID, false, aRow)) return l->LRBf_Is_Nil(aFileID, aFldID);
  cDB *db = QorForm_Get_DB();
  uint16_t rec = aRecID ? aRecID : Child_RecID(this, aFileID, aRow);
  return !db || !rec || db->DB_Is_FldVal_Nil(aFileID, aFileID, aFldID, rec);
}

double cQorForm::QorForm_Get_FldVal_Num(uint16_t aFileID, uint16_t aFldID, uint16_t aRecID, uint16_t aRow) {
  if (cLRBf *l = QorForm_Get_File_LRBf(aFileID, false, aRow)) return l->LRBf_Get_Num(aFileID, aFldID);
  cDB *db = QorForm_Get_DB();
  uint16_t rec = aRecID ? aRecID : Child_RecID(this, aFileID, aRow);
  return db && rec ? db->DB_Get_FldVal_Num(aFileID, aFileID, aFldID, rec) : 0;
}

bool cQorForm::QorForm_Get_FldVal_Str(uint16_t aFileID, uint16_t aFldID, uint16_t aRow, cStr *aOut) {
  aOut->Str_Clear();
  if (cLRBf *l = QorForm_Get_File_LRBf(aFileID, false, aRow)) {
    l->LRBf_Get_FldVal_Str(aFileID, aFldID, aOut, nullptr);
    return true;
  }
  cDB *db = QorForm_Get_DB();
  uint16_t rec = Child_RecID(this, aFileID, aRow);
  if (!db || !rec) return false;
  db->DB_Get_FldVal_Str(aFileID, aFileID, aFldID, rec, nullptr, aOut);
  return true;
}

// Without buffers that hold the file there is nothing to store into: true.
// The empty row below the last child becomes a child only when a value
// goes in: an emptied entry adds no row, and a refused value takes back
// the row it made. Text typed over a link changes only the half of the
// link its field shows; over no link it makes one of that text.
bool cQorForm::QorForm_Put_FldVal_Str(uint16_t aFileID, uint16_t aFldID, uint16_t aRow, const cStr *aText) {
  cOneToManyFld *via = aFileID == QorForm_Get_BaseFileID() ? nullptr : QorForm_Get_OneToManyFld(aFileID);
  cOneToManyRecBfTbl *rows = via ? QorForm_Get_Rows(via->mFldID, true) : nullptr;
  const bool newRow = rows && aRow == rows->mNumLines + 1;
  if (newRow && (!aText || aText->Str_Is_Empty())) return true;
  if (aText && !aText->Str_Is_Empty() && QorForm_Fld_Is_Link(aFileID, aFldID)) {
    if (cLink *link = QorForm_Get_Link(aFileID, aFldID, aRow)) {
      static_cast<cHyperlinkFld *>(QorForm_Get_DB()->DB_Get_Fld(aFileID, aFldID))->HyperlinkFld_Put_Shown(link, aText);
      if (QorForm_Put_Link(aFileID, aFldID, aRow, link)) return true;
      Disp_Obj(link);
      return false;
    }
  }
  cLRBf *l = QorForm_Get_File_LRBf(aFileID, true, aRow);
  if (!l || l->LRBf_Put_FldVal_Str(aFileID, aFldID, nullptr, aText)) return true;
  if (newRow && rows->mNumLines == aRow) rows->OneToManyBfTbl_Delete_Line(aRow);
  return false;
}

bool cQorForm::QorForm_Get_Fld_Name(uint16_t aFileID, uint16_t aFldID, cStr *aOut) {
  aOut->Str_Clear();
  cDB *db = QorForm_Get_DB();
  cFld *fld = db && aFileID && aFldID ? db->DB_Get_Fld(aFileID, aFldID) : nullptr;
  if (fld) fld->Fld_Get_Name(aOut);
  return fld != nullptr;
}

void cQorForm::QorForm_Get_Fld_Desc(uint16_t aFileID, uint16_t aFldID, cStr *aOut) {
  cDB *db = QorForm_Get_DB();
  cFld *fld = db && aFileID && aFldID ? db->DB_Get_Fld(aFileID, aFldID) : nullptr;
  if (fld) fld->Fld_Get_TypeDesc(aOut, true, false);
}

void cQorForm::QorForm_Get_Fld_Label(uint16_t aFileID, uint16_t aFldID, cStr *aOut) {
  cStr name;
  aOut->Str_Clear();
  if (!QorForm_Get_Fld_Name(aFileID, aFldID, &name)) return;
  if (aFileID == QorForm_Get_BaseFileID()) {
    aOut->Str_Set(&name);
    return;
  }
  cOneToManyFld *via = QorForm_Get_OneToManyFld(aFileID);
  if (!via) return;
  via->Fld_Get_Name(aOut);
  aOut->Str_Append_CStr(".");
  aOut->Str_Append(&name);
}

int16_t cQorForm::QorForm_Get_Fld_DTyp(uint16_t aFileID, uint16_t aFldID) {
  cDB *db = QorForm_Get_DB();
  cFld *fld = db && aFileID && aFldID ? db->DB_Get_Fld(aFileID, aFldID) : nullptr;
  return fld ? fld->Fld_Get_DTyp() : 0;
}

int16_t cQorForm::QorForm_Get_Fld_Align(uint16_t aFileID, uint16_t aFldID) {
  cDB *db = QorForm_Get_DB();
  cFld *fld = db && aFileID && aFldID ? db->DB_Get_Fld(aFileID, aFldID) : nullptr;
  return fld ? fld->Fld_Get_Align() : -1;
}

void cQorForm::QorForm_Format_FldVal(uint16_t aFileID, uint16_t aFldID, double aValue, cStr *aOut) {
  cDB *db = QorForm_Get_DB();
  cFld *fld = db ? db->DB_Get_Fld(aFileID, aFldID) : nullptr;
  aOut->Str_Clear();
  if (fld) {
    fld->Fld_Val_To_Str(fld->Fld_Num_To_Val(aValue), nullptr, aOut);
    return;
  }
  char t[40];
  snprintf(t, sizeof t, "%g", aValue);
  aOut->Str_Set_CStr(t);
}
