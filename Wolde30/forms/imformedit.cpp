// The form editor's field placing, without the window (imformedit.h).
#include "imformedit.h"

#include "db.h"
#include "dbfile.h"
#include "imdb.h"
#include "imfld.h"
#include "qorform.h"
#include "rectpt.h"
#include "tablectrl.h"
#include "vlt.h"

namespace {

bool Is_Proj_Kind(int16_t aType) { return aType >= 1000 && aType <= 1099; }

struct Imformedit_FldLine {
  uint16_t mFileID, mFldID;
  int16_t mType;
};

cFld *Imformedit_Fld_Of(cDB *aDB, uint16_t aFileID, uint16_t aFldID) {
  return aDB && aFileID && aFldID ? aDB->DB_Get_Fld(aFileID, aFldID) : nullptr;
}

cVLT *Plain_FldTbl(cDB *aDB, cVLT *aTbl, uint16_t aFileID) {
  IMFldTblOpts opts;
  opts.mExpandDepth = 0;
  return IMDB_Build_FldTbl_Expanded(aDB, aTbl, aFileID, opts);
}

// Appends the fields of a contact's subfile to aOut.
void Add_Contact_Flds(cDB *aDB, const Imformedit_FldLine &aLine, cVLT *aOut) {
  auto *fld = dynamic_cast<cOneToManyFld *>(Imformedit_Fld_Of(aDB, aLine.mFileID, aLine.mFldID));
  if (!fld || !fld->mChildFileID || fld->mChildFileID == aLine.mFileID) return;
  cVLT *sub = Plain_FldTbl(aDB, nullptr, fld->mChildFileID);
  for (int32_t i = 1; sub && i <= sub->mNumLines; ++i) {
    Imformedit_FldLine l{};
    if (sub->VLT_Get_Line(i, &l) && !IMFld_Is_Special_Type(l.mType)) aOut->VLT_Insert_Line(aOut->mNumLines + 1, &l);
  }
  Disp_Obj(sub);
}

}  // namespace

Pt IMFormEdit_Kind_Size(int16_t aFldType) {
  if (aFldType >= IMFldType_ListOfText && aFldType <= IMFldType_ListOfURL) return Pt{150, 69};
  if (aFldType == IMFldType_SubLog) return Pt{340, 103};
  if (aFldType == IMFldType_ProjLog) return Pt{237, 102};
  return Pt{192, 31};
}

int32_t IMFormEdit_Kind_Cols(int16_t aFldType, IMFormEditCol *aOut, int16_t *aRowHeight) {
  static const IMFormEditCol kSubLog[] = {{7, 150}, {6, 54}, {4, 68}, {1, 68}};
  static const IMFormEditCol kProjLog[] = {{6, 56}, {4, 73}, {2, 66}, {1, 42}};
  *aRowHeight = 0;
  if (aFldType >= IMFldType_ListOfText && aFldType <= IMFldType_ListOfURL) {
    aOut[0] = IMFormEditCol{1, 0};
    return 1;
  }
  const IMFormEditCol *cols = aFldType == IMFldType_SubLog ? kSubLog : aFldType == IMFldType_ProjLog ? kProjLog : nullptr;
  if (!cols) return 0;
  if (aFldType == IMFldType_SubLog) *aRowHeight = 35;
  for (int32_t i = 0; i < IMFormEdit_Max_Cols; ++i) aOut[i] = cols[i];
  return IMFormEdit_Max_Cols;
}

Rect IMFormEdit_Dflt_CtrlSize(cDB *aDB, uint16_t aFileID, uint16_t aFldID) {
  cFld *f = Imformedit_Fld_Of(aDB, aFileID, aFldID);
  if (!f) return Rect{0, 0, 0, 0};
  const Pt s = IMFormEdit_Kind_Size(f->mFldType);
  return Rect{0, 0, s.x, s.y};
}

cVLT *IMFormEdit_Build_FldTbl(cDB *aDB, bool aKeepProj, bool aOnlyProj, uint16_t aFileID) {
  if (!aDB) return nullptr;
  cVLT *all = Plain_FldTbl(aDB, nullptr, aFileID ? aFileID : 1);
  if (!all) return nullptr;
  cVLT *out = VLT_New(new cVLT, int16_t(sizeof(Imformedit_FldLine)));
  for (int32_t i = 1; out && i <= all->mNumLines; ++i) {
    Imformedit_FldLine l{};
    if (!all->VLT_Get_Line(i, &l)) continue;
    const bool proj = Is_Proj_Kind(l.mType);
    if (proj ? !aKeepProj : aOnlyProj) continue;
    if (l.mType == IMFldType_Contact) Add_Contact_Flds(aDB, l, out);
    else out->VLT_Insert_Line(out->mNumLines + 1, &l);
  }
  Disp_Obj(all);
  return out;
}

cFormCtrl *IMFormEdit_Make_FldCtrl(cQorForm *aForm, uint16_t aFileID, uint16_t aFldID, Pt aPt, const Rect &aPage) {
  cDB *db = aForm ? aForm->QorForm_Get_DB() : nullptr;
  cFld *f = Imformedit_Fld_Of(db, aFileID, aFldID);
  if (!f) return nullptr;
  Rect r = IMFormEdit_Dflt_CtrlSize(db, aFileID, aFldID);
  Rect_Offset(&r, aPt.x, aPt.y);
  // Back inside the page, one edge after the other.
  if (r.left < aPage.left) Rect_Offset(&r, int16_t(aPage.left - r.left), 0);
  if (r.top < aPage.top) Rect_Offset(&r, 0, int16_t(aPage.top - r.top));
  if (r.right > aPage.right) Rect_Offset(&r, int16_t(aPage.right - r.right), 0);
  if (r.bottom > aPage.bottom) Rect_Offset(&r, 0, int16_t(aPage.bottom - r.bottom));
  IMFormEditCol cols[IMFormEdit_Max_Cols];
  int16_t rowHeight = 0;
  const int32_t n = IMFormEdit_Kind_Cols(f->mFldType, cols, &rowHeight);
  auto *sub = n ? dynamic_cast<cOneToManyFld *>(f) : nullptr;
  cFormCtrl *c = aForm->QorForm_New_Ctrl(sub ? Ctrl_Table : Ctrl_DBText);
  if (!c) return nullptr;
  c->Ctrl_Set_Rect(r);
  if (auto *t = dynamic_cast<cTableCtrl *>(c)) {
    t->OneToManyFldID = aFldID;
    t->FileID = sub->mChildFileID;
    if (rowHeight) t->RowHeight = rowHeight;
    // A column is added in front of the others: the last first.
    for (int32_t i = n - 1; i >= 0; --i)
      t->TableCtrl_Add_Col(cols[i].mFldID, cols[i].mWidth ? cols[i].mWidth : int16_t(r.right - r.left));
  } else if (auto *d = dynamic_cast<DBTextCtrl *>(c)) {
    d->FileID = aFileID;
    d->FldID = aFldID;
  }
  return c;
}
