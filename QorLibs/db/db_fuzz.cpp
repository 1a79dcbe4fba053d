// Arbitrary bytes as a whole document: the header, then the root database
// with its files, fields, value columns and reports. A document that reads
// is then walked the way the program would: every value of every record,
// values across Link fields between every pair of files, field tables and
// a record deletion, every calculated column of a small file recomputed
// through the stored update lists and rebuilt ones, records edited through
// record sets and one-to-many lists and saved, and it is written and read
// back. Every path must end cleanly, however the IDs, counts and Link
// fields of the document lie.
#include <cstddef>
#include <cstdint>

#include "calckeytbl.h"
#include "datetime.h"
#include "db.h"
#include "dbcalcmgr.h"
#include "dbfpkg.h"
#include "lrbf.h"
#include "onetomanybftbl.h"
#include "numfmt.h"
#include "rwbf.h"
#include "watch.h"

namespace {

void Walk_Values(cDB *aDB) {
  cStr text;
  int32_t lastFile = aDB->mFileSrv ? aDB->mFileSrv->mLastID : 0;
  for (int32_t fid = 1; fid <= lastFile && fid <= 8; ++fid) {
    cDBFile *file = aDB->DB_Get_File(static_cast<uint16_t>(fid));
    if (!file) continue;
    int32_t lastFld = file->mFldSrv ? file->mFldSrv->mLastID : 0;
    int32_t lastRec = file->mRecSrv ? file->mRecSrv->mLastID : 0;
    for (int32_t base = 1; base <= lastFile && base <= 8; ++base)
      for (int32_t f = 1; f <= lastFld && f <= 16; ++f)
        for (int32_t r = 1; r <= lastRec && r <= 16; ++r)
          aDB->DB_Get_FldVal_Str(static_cast<uint16_t>(base), static_cast<uint16_t>(fid), static_cast<uint16_t>(f),
                                 static_cast<uint16_t>(r), nullptr, &text);
    cVLT *tbl = aDB->DB_Build_FldTbl(nullptr, 0, static_cast<uint16_t>(fid), 1, 0, false, 100, nullptr);
    Disp_Obj(tbl);
    cVLT *flds = VLT_New(new cVLT, 4);
    aDB->DB_Collect_FldTbl(static_cast<uint16_t>(fid), 1, flds, 0, nullptr);
    aDB->DB_Collect_Linked_FileIDs(static_cast<uint16_t>(fid), flds, 0, nullptr);
    Disp_Obj(flds);
  }
}

void Delete_First_Recs(cDB *aDB) {
  cObjVLT *aff = aDB->DB_New_RecTbl(), *del = aDB->DB_New_RecTbl();
  cVLT *vals = VLT_New(new cVLT, 4);
  int32_t lastFile = aDB->mFileSrv ? aDB->mFileSrv->mLastID : 0;
  for (int32_t fid = 1; fid <= lastFile && fid <= 8; ++fid)
    aDB->DB_Delete_Rec(static_cast<uint16_t>(fid), 1, aff, vals, del);
  Disp_Obj(aff);
  Disp_Obj(del);
  Disp_Obj(vals);
}

bool Is_Big_File(cDB *aDB, uint16_t aFileID) {
  cDBFile *file = aDB->DB_Get_File(aFileID);
  return file && file->mRecSrv && file->mRecSrv->mLastID > 64;
}

// A file may hold 65,535 records without a byte each (a record is an ID in
// use). The walk recomputes a column once for each field it depends on,
// many passes over a file that the program never makes at once: it keeps
// to fields whose dependents all live in small files.
bool Reaches_Big_File(cDB *aDB, DBCalcMgr *aMgr, uint16_t aFileID, uint16_t aFldID) {
  if (Is_Big_File(aDB, aFileID)) return true;
  cVLT *list = aMgr->DBCalcMgr_Get_UpdtTbl(aFileID, aFldID);
  for (int32_t i = 1; list && i <= list->mNumLines; ++i)
    if (Is_Big_File(aDB, FldPair_At(list, i).mFileID)) return true;
  return false;
}

// The calculation manager read from the document, then rebuilt from the
// formulas and used to recompute every column that depends on a field.
// First what the program recomputes when it opens a document, every column
// that reads the document's date, in files of any size.
void Recalc_All(cDB *aDB) {
  DBCalcMgr *mgr = DB_Get_CalcMgr(aDB);
  if (mgr) mgr->DBCalcMgr_Recalc_FileDate_Flds();
  int32_t lastFile = aDB->mFileSrv ? aDB->mFileSrv->mLastID : 0;
  for (int32_t fid = 1; mgr && fid <= lastFile && fid <= 8; ++fid) {
    cDBFile *file = aDB->DB_Get_File(static_cast<uint16_t>(fid));
    int32_t lastFld = file && file->mFldSrv ? file->mFldSrv->mLastID : 0;
    for (int32_t f = 1; f <= lastFld && f <= 16; ++f)
      if (!Reaches_Big_File(aDB, mgr, static_cast<uint16_t>(fid), static_cast<uint16_t>(f)))
        mgr->DBCalcMgr_Recalc_All(static_cast<uint16_t>(fid), static_cast<uint16_t>(f), true);
    mgr->_Build_DependencyTbl(static_cast<uint16_t>(fid));
  }
}

// The one-to-many lists of record 1 of a file: a child added and edited,
// the first one deleted, sorted, committed.
void Edit_Lists(cDB *aDB, uint16_t aFileID) {
  cDBFile *file = aDB->DB_Get_File(aFileID);
  cOneToManyBfTbl *tbl = OneToManyBfTbl_New(new cOneToManyBfTbl, aDB, aFileID);
  int32_t lastFld = file && file->mFldSrv ? file->mFldSrv->mLastID : 0;
  cStr two("2");
  for (int32_t f = 1; tbl && f <= lastFld && f <= 16; ++f) {
    cOneToManyRecBfTbl *list = tbl->OneToManyBfTbl_Get_FldTbl(static_cast<uint16_t>(f), 1, true);
    if (!list || list->mNumLines > 64) continue;
    list->OneToManyBfTbl_Get_Line(list->mNumLines + 1, true);
    list->OneToManyBfTbl_Put_FldVal_Str(list->mNumLines, 1, &two);
    list->OneToManyBfTbl_Delete_Line(1);
    list->OneToManyBfTbl_Sort_By_Fld(list->mChildFileID, 1, 2);
  }
  if (tbl) tbl->OneToManyBfTbl_Commit(1);
  Disp_Obj(tbl);
}

// A record set over each file: its first record selected, a text put into
// every field (recalculating what depends on it), a new record, and the set
// written and read back as subclasses stream it.
void Edit_Through_Sets(cDB *aDB) {
  int32_t lastFile = aDB->mFileSrv ? aDB->mFileSrv->mLastID : 0;
  cStr one("1");
  for (int32_t fid = 1; fid <= lastFile && fid <= 8; ++fid) {
    cLRBf *set = LRBf_Setup(new cLRBf, aDB, static_cast<uint16_t>(fid));
    if (!set) continue;
    set->LRBf_Set_BaseRec(1);
    cDBFile *file = aDB->DB_Get_File(static_cast<uint16_t>(fid));
    int32_t lastFld = file && file->mFldSrv ? file->mFldSrv->mLastID : 0;
    bool small = !file || !file->mRecSrv || file->mRecSrv->mLastID <= 64;
    for (int32_t f = 1; small && f <= lastFld && f <= 16; ++f)
      set->LRBf_Put_FldVal_Str(static_cast<uint16_t>(fid), static_cast<uint16_t>(f), nullptr, &one);
    cMemRWBf *buf = MemRWBf_Make(256, true);
    if (buf && set->Obj_PutTo_RWBf(buf) == 0 && buf->RWBf_Fill() == 0) {
      cLRBf *into = new cLRBf;
      into->mDB = aDB;
      Disp_Obj(buf->RWBf_Get_Obj(into));
    }
    Disp_Obj(buf);
    if (small) set->LRBf_Save_If_Changed();
    set->LRBf_New_Rec(fid % 2 == 0);
    Disp_Obj(set);
    Edit_Lists(aDB, static_cast<uint16_t>(fid));
  }
}

void Write_And_Read(cDB *aDB) {
  cMemRWBf *buf = MemRWBf_Make(1024, true);
  if (!buf) return;
  if (DBFPkg_Write_Doc(buf, aDB) == 0 && buf->RWBf_Fill() == 0) {
    cObj *again = nullptr;
    DBFPkg_Read_Doc(buf, &again);
    Disp_Obj(again);
  }
  Disp_Obj(buf);
}

}  // namespace

// What the process keeps from one input to the next is made before the
// first: the makers, the fields' text scratch, the room of the watch list
// and the system's time zone, read with the clock. The first input then frees all it allocates, and libFuzzer's leak
// check, which runs an input again when it did not, runs each once.
extern "C" int LLVMFuzzerInitialize(int *, char ***) {
  NumFmt_Set_Dflt_Syms();
  VLT_Register_Makers();
  Fld_Register_Makers();
  DB_Register_Makers();
  FldScratch_Text_Block(2);
  static const int kProbe = 0;
  Watch_Tell(&kProbe, 0, WatchEvt_Hidden);
  DateTime_Get_Now();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *aData, size_t aSize) {
  DocHdr_Defaults();
  cMemRWBf *buf = MemRWBf_Make_Reader(aData, static_cast<int32_t>(aSize));
  if (!buf) return 0;
  cObj *root = nullptr;
  DBFPkg_Read_Doc(buf, &root);
  Disp_Obj(buf);
  cDB *db = DBFPkg_As_DB(root);
  if (db) {
    Walk_Values(db);
    Recalc_All(db);
    Edit_Through_Sets(db);
    Write_And_Read(db);
    Delete_First_Recs(db);
  }
  Disp_Obj(root);
  DocHdr_Defaults();
  return 0;
}
