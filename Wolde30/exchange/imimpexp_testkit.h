// Test helpers of the import and export of text (tests and the fuzz target): a document whose report
// shows Name and Cost of its Items and the items of their list of texts.
#pragma once

#include <string>

#include "db_testkit.h"
#include "dbfile.h"
#include "imdb_testkit.h"
#include "imfld_testkit.h"
#include "imimpexp.h"
#include "imimpexpout.h"
#include "imsrptgen.h"
#include "imsrptgen_int.h"
#include "numfmt.h"

enum : uint16_t { kImpExpItems = 1, kImpExpName = 1, kImpExpCost = 2 };

// The Generator fills a report's lines only while a view shows it.
class cQuietView : public cIMRptView {};

// A document holding the file "Items", the report a fixture makes on it
// shown by a quiet view, and the import and export settings.
struct ImpExpDoc {
  DBDocState mState;
  cQuietView mView;
  cIMDB *mDB = nullptr;
  cIMSRpt *mRpt = nullptr;
  cImpExpPrefs *mPrefs = ImpExpPrefs_New();

  explicit ImpExpDoc(const char *aName) {
    NumFmt_Set_Dflt_Syms();
    cStr name(aName);
    mDB = IMDB_New(&name, nullptr);
    cStr items("Items");
    mDB->DB_Add_File(0, new cDBFile, &items, true, true);
  }
  ~ImpExpDoc() {
    IMSRpt_Remove_View(mRpt, &mView);
    Disp_Obj(mPrefs);
    Disp_Obj(mDB);
  }
};

struct ExportDoc : ImpExpDoc {
  uint16_t mCostCol = 0;

  cIMOneToManyFld *mList = nullptr;

  // With aRows: Deck (12; items x, y, z), Pier (3) and Bore, "A" (no cost).
  explicit ExportDoc(bool aRows = true, bool aListCol = true) : ImpExpDoc("Export") {
    const int16_t types[] = {FldType_Text, FldType_Number};
    const char *names[] = {"Name", "Cost"};
    for (int i = 0; i < 2; ++i) {
      cStr n(names[i]);
      mDB->DB_Add_Fld(kImpExpItems, mDB->DB_New_Fld(types[i]), &n, true, true);
    }
    cStr tags("Tags");
    cIMOneToManyFld *list = mList = IMDB_Add_Special_Fld(mDB, kImpExpItems, IMFldType_ListOfText, &tags);
    mRpt = IMSRpt_New(mDB, kImpExpItems);
    mRpt->SRpt_Add_FldCol(kImpExpItems, kImpExpName, 0);
    mCostCol = mRpt->SRpt_Add_FldCol(kImpExpItems, kImpExpCost, 0);
    if (aListCol) mRpt->SRpt_Add_FldCol(list->mChildFileID, 1, 0);
    if (aRows) {
      uint16_t deck = Add("Deck", 12);
      Add("Pier", 3);
      Add("Bore, \"A\"", 0);
      for (const char *t : {"x", "y", "z"}) {
        RowSet row(mDB, list->mChildFileID, 0, deck);
        row.Put(1, t);
        row.Save();
      }
    }
    IMSRpt_Add_View(mRpt, &mView);
    IMSRpt_Regenerate(mRpt);
  }
  uint16_t Add(const char *aName, double aCost) {
    cDBFile *f = mDB->DB_Get_File(kImpExpItems);
    uint16_t rec = f->DBFile_New_RecID();
    std::string s(aName);
    std::u16string n(s.begin(), s.end());
    f->DBFile_Put_FldVal(kImpExpName, rec, FldValRef_Make(nullptr, 0, n.data(), int32_t(2 * n.size())));
    if (aCost) f->DBFile_Put_FldVal(kImpExpCost, rec, FldValRef_Make(nullptr, 0, &aCost, 8));
    return rec;
  }
  // Each line's record as "name/cost/item,item".
  std::string Rows() {
    std::string out;
    for (int32_t l = 1; l <= mRpt->SRpt_Get_NumLines(); ++l) {
      uint16_t rec = mRpt->SRpt_Get_RecID(l);
      cStr t;
      mDB->DB_Get_FldVal_Str(kImpExpItems, kImpExpItems, kImpExpName, rec, nullptr, &t);
      out += Text_Of(t) + "/";
      mDB->DB_Get_FldVal_Str(kImpExpItems, kImpExpItems, kImpExpCost, rec, nullptr, &t);
      out += Text_Of(t) + "/";
      cVLT *rows = IMDB_Load_SubRecTbl(mList, rec, nullptr);
      for (int32_t i = 1; rows && i <= rows->mNumLines; ++i) {
        uint16_t r = 0;
        rows->VLT_Get_Line(i, &r);
        mDB->DB_Get_FldVal_Str(mList->mChildFileID, mList->mChildFileID, 1, r, nullptr, &t);
        out += (i > 1 ? "," : "") + Text_Of(t);
      }
      Disp_Obj(rows);
      out += "|";
    }
    return out;
  }
  std::string Export() {
    cStr out;
    return ImpExp_Build_Export(mPrefs, mRpt, &out) ? Text_Of(out) : "(out of memory)";
  }
};

