// The old-value store: keeping and reading the values fields had before a
// change, per file and record.
#include "oldvalmgr.h"

#include <cstring>

#include "bug.h"
#include "fldobj.h"

namespace {
constexpr int16_t kLineSize = static_cast<int16_t>(2 + 4 + sizeof(cBlkTbl *));
const uint8_t kEmptyMark = 0;   // a kept empty value: one byte, which no value is

cBlkTbl *Line_Blks(cVLT *aTbl, int32_t aLine) {
  cBlkTbl *blks = nullptr;
  if (aTbl->VLT_Line_Valid(aLine)) memcpy(&blks, aTbl->VLT_LinePtr_NoCheck(aLine) + 6, sizeof blks);
  return blks;
}

cObj *Blk_Obj(cBlkTbl *aBlks, uint16_t aFldID) {
  cObj *obj = nullptr;
  uint8_t *addr = nullptr;
  int32_t len = 0;
  if (aBlks && aBlks->BlkTbl_Get_Blk(aFldID, false, nullptr, &addr, &len) && len == static_cast<int32_t>(sizeof obj))
    memcpy(&obj, addr, sizeof obj);
  return obj;
}
}  // namespace

OldValMgr *OldValMgr_New(OldValMgr *aStorage, cDB *aDB) {
  OldValMgr *mgr = static_cast<OldValMgr *>(Obj_Finish_New(aStorage));
  if (mgr) mgr->mDB = aDB;
  return mgr;
}

void OldValMgr::Obj_Init() {
  mOldValIndxTbl = ObjVLT_New(new cObjVLT);
  if (!mOldValIndxTbl) mErr = ErrStream;
}

void OldValMgr::Obj_Dispose() {
  Disp_Obj(mOldValIndxTbl);
  mOldValIndxTbl = nullptr;
  cObj::Obj_Dispose();
}

void OldValMgr::OldValMgr_Clear() {
  if (mOldValIndxTbl) mOldValIndxTbl->VLT_Disp_Lines();
}

OldValTbl *OldValMgr::File_Tbl(uint16_t aFileID, bool aMake) {
  OldValTbl *tbl = mOldValIndxTbl && aFileID ? static_cast<OldValTbl *>(mOldValIndxTbl->ObjVLT_Get_Obj(aFileID)) : nullptr;
  if (tbl || !aMake || !mOldValIndxTbl || !aFileID) return tbl;
  tbl = static_cast<OldValTbl *>(VLT_New(new OldValTbl, kLineSize));
  if (!tbl) return nullptr;
  tbl->mDB = mDB;
  tbl->mFileID = aFileID;
  mOldValIndxTbl->ObjVLT_Set_Obj(aFileID, tbl);
  if (mOldValIndxTbl->ObjVLT_Get_Obj(aFileID) == tbl) return tbl;
  Disp_Obj(tbl);
  return nullptr;
}

// An object field keeps a copy of its object; a kept copy is replaced.
void OldValMgr::OldValMgr_Keep_Val(uint16_t aFileID, uint16_t aFldID, uint16_t aRecID) {
  cFld *fld = mDB ? mDB->DB_Get_Fld(aFileID, aFldID) : nullptr;
  OldValTbl *tbl = fld ? File_Tbl(aFileID, true) : nullptr;
  cBlkTbl *blks = tbl ? tbl->OldValTbl_Get_Blks(aRecID, true) : nullptr;
  if (!blks) return;
  FldValRef cur = mDB->DB_Get_FldValRef(aFileID, aFileID, aFldID, aRecID, false);
  cObjectFld *objFld = ObjectFld_Of(fld);
  cObj *old = objFld ? Blk_Obj(blks, aFldID) : nullptr;
  if (objFld) {
    cObj *copy = objFld->ObjectFld_Clone_Ref(cur);
    bool ok = copy ? blks->BlkTbl_Set_Blk(aFldID, false, nullptr, 0, &copy, sizeof copy)
                   : blks->BlkTbl_Set_Blk(aFldID, false, nullptr, 0, &kEmptyMark, 1);
    if (!ok) Disp_Obj(copy);
    else Disp_Obj(old);
    return;
  }
  if (cur.mLen <= 0) blks->BlkTbl_Set_Blk(aFldID, false, nullptr, 0, &kEmptyMark, 1);
  else blks->BlkTbl_Set_Blk(aFldID, false, cur.mBlock, cur.mOffset, cur.mBlock ? nullptr : cur.mPtr, cur.mLen);
}

bool OldValMgr::OldValMgr_Get_Old(uint16_t aFileID, uint16_t aFldID, uint16_t aRecID, FldValRef *aRef) {
  *aRef = FldValRef{};
  OldValTbl *tbl = File_Tbl(aFileID, false);
  cBlkTbl *blks = tbl ? tbl->OldValTbl_Get_Blks(aRecID, false) : nullptr;
  int32_t offset = 0, len = 0;
  uint8_t *addr = nullptr;
  if (!blks || !blks->BlkTbl_Get_Blk(aFldID, false, &offset, &addr, &len) || len <= 0) return false;
  if (len > 1) *aRef = FldValRef_Make(blks->mData, offset, addr, len);
  return true;
}

FldValRef OldValMgr::OldValMgr_Get_Val(uint16_t aFileID, uint16_t aFldID, uint16_t aRecID) {
  cFld *fld = mDB ? mDB->DB_Get_Fld(aFileID, aFldID) : nullptr;
  FldValRef ref;
  if (!fld) return FldValRef{};
  return OldValMgr_Get_Old(aFileID, aFldID, aRecID, &ref) ? ref : fld->Fld_Get_Val(aRecID, false);
}

FldValRef OldValMgr::OldValMgr_Get_FldValRef(uint16_t aFileID, uint16_t aBaseFileID, uint16_t aFldID,
                                             uint16_t aRecID) {
  return aFileID == aBaseFileID ? OldValMgr_Get_Val(aFileID, aFldID, aRecID) : FldValRef{};
}

namespace {
template <typename T> T Oldvalmgr_Ref_As(const FldValRef &aRef, T aNil) {
  T v = aNil;
  if (aRef.mLen != static_cast<int32_t>(sizeof v) || !FldValRef_Read(aRef, &v, sizeof v)) return aNil;
  return v;
}
}  // namespace

int16_t OldValMgr::OldValMgr_Get_Short(uint16_t aFileID, uint16_t aBaseFileID, uint16_t aFldID, uint16_t aRecID) {
  return Oldvalmgr_Ref_As<int16_t>(OldValMgr_Get_FldValRef(aFileID, aBaseFileID, aFldID, aRecID), NilShort);
}

uint16_t OldValMgr::OldValMgr_Get_UShort(uint16_t aFileID, uint16_t aBaseFileID, uint16_t aFldID, uint16_t aRecID) {
  return Oldvalmgr_Ref_As<uint16_t>(OldValMgr_Get_FldValRef(aFileID, aBaseFileID, aFldID, aRecID), NilID);
}

int32_t OldValMgr::OldValMgr_Get_Long(uint16_t aFileID, uint16_t aBaseFileID, uint16_t aFldID, uint16_t aRecID) {
  return Oldvalmgr_Ref_As<int32_t>(OldValMgr_Get_FldValRef(aFileID, aBaseFileID, aFldID, aRecID), NilLong);
}

double OldValMgr::OldValMgr_Get_Double(uint16_t aFileID, uint16_t aBaseFileID, uint16_t aFldID, uint16_t aRecID) {
  return Oldvalmgr_Ref_As<double>(OldValMgr_Get_FldValRef(aFileID, aBaseFileID, aFldID, aRecID), NilDouble);
}

void OldValMgr::OldValMgr_Dump() {
  int32_t n = mOldValIndxTbl ? mOldValIndxTbl->mNumLines : 0;
  Bug_Str_4Hex("OldValMgr - DB, CurChgID, OldValIndxTbl, OldValIndxTbl.NumLines = ",
               static_cast<uint32_t>(reinterpret_cast<uintptr_t>(mDB)), mCurChgID,
               static_cast<uint32_t>(reinterpret_cast<uintptr_t>(mOldValIndxTbl)), static_cast<uint32_t>(n));
  Bug_Str("OldValIndxTbl");
  Bug_Str("OldValTbl, NumLines");
  for (int32_t f = 1; f <= n; ++f) {
    OldValTbl *tbl = static_cast<OldValTbl *>(mOldValIndxTbl->ObjVLT_Get_Obj(f));
    if (!tbl) continue;
    Bug_TblLine_2Long(f, 1, tbl->mNumLines);
    Bug_Str_Long("FileID = ", f);
    Bug_Str("OldValTbl");
    Bug_Str("RecID, ChgID, NumBlks");
    for (int32_t i = 1; i <= tbl->mNumLines; ++i) {
      uint16_t rec = 0;
      uint32_t chg = 0;
      memcpy(&rec, tbl->VLT_LinePtr_NoCheck(i), 2);
      memcpy(&chg, tbl->VLT_LinePtr_NoCheck(i) + 2, 4);
      cBlkTbl *blks = Line_Blks(tbl, i);
      Bug_TblLine_3Long(i, rec, static_cast<int32_t>(chg), blks ? blks->mNumBlks : 0);
    }
  }
}

// ---- a file's kept values -----------------------------------------------------------------

cBlkTbl *OldValTbl::OldValTbl_Get_Blks(uint16_t aRecID, bool aMake) {
  int32_t line = 0;
  if (VLT_Find(2, &aRecID, KeyKind_UShort, 0, 1, &line)) return Line_Blks(this, line);
  if (!aMake) return nullptr;
  cBlkTbl *blks = BlkTbl_New(new cBlkTbl);
  if (!blks) return nullptr;
  uint8_t bytes[kLineSize] = {};
  memcpy(bytes, &aRecID, 2);
  memcpy(bytes + 6, &blks, sizeof blks);
  if (VLT_Insert_Line(line, bytes)) return blks;
  Disp_Obj(blks);
  return nullptr;
}

void OldValTbl::Release_Line(int32_t aLine) {
  cBlkTbl *blks = Line_Blks(this, aLine);
  if (!blks) return;
  cDBFile *file = mDB ? mDB->DB_Get_File(mFileID) : nullptr;
  for (int32_t id = 1; file && id <= blks->mNumBlks; ++id)
    if (ObjectFld_Of(file->DBFile_Get_Fld(static_cast<uint16_t>(id)))) Disp_Obj(Blk_Obj(blks, static_cast<uint16_t>(id)));
  memset(VLT_LinePtr_NoCheck(aLine) + 6, 0, sizeof blks);
  Disp_Obj(blks);
}

void OldValTbl::VLT_Disp_Lines() {
  for (int32_t i = 1; i <= mNumLines; ++i) Release_Line(i);
  mNumLines = 0;
}

void OldValTbl::OldValTbl_Clear() { VLT_Disp_Lines(); }
