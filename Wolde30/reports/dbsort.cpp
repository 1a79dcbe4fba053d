// Sort definitions: lines, their stream, and the sorted placement of a
// record among those already placed.
#include <cstring>

#include "bug.h"
#include "db.h"
#include "dbsearch.h"
#include "rwbf.h"
#include "strlist.h"

void DBSort::Obj_Init() {
  SortTbl = VLT_New(new cVLT, sizeof(SortLine));
  mName.Str_Set_CStr("Untitled");
  if (!SortTbl) mErr = ErrStream;
}

void DBSort::Obj_Dispose() {
  Disp_Obj(SortTbl);
  SortTbl = nullptr;
  mName.Str_Clear();
  cObj::Obj_Dispose();
}

DBSort *DBSort_New(DBSort *aStorage) { return static_cast<DBSort *>(Obj_Finish_New(aStorage)); }

DBSort *DBSort_Setup(DBSort *aStorage, const char *aName, cDB *aDB, uint16_t aBaseFileID) {
  DBSort *s = DBSort_New(aStorage);
  if (!s) return nullptr;
  if (aName) s->mName.Str_Set_CStr(aName);
  s->BaseFileID = aBaseFileID;
  s->DBSort_Set_DB(aDB);
  return s;
}

DBSort *DBSort_Duplicate(DBSort *aSource, DBSort *aStorage, const char *aName) {
  if (!aSource || !aStorage) {
    Obj_Free_Storage(aStorage);
    return nullptr;
  }
  DBSort *s = static_cast<DBSort *>(Obj_Copy_Via_Stream(aSource, aStorage));
  if (!s) return nullptr;
  s->DBSort_Set_DB(aSource->DB);
  if (aName) s->mName.Str_Set_CStr(aName);
  return s;
}

// ---- lines ----------------------------------------------------------------------------------

bool DBSort::DBSort_Get_Line(int32_t aLine, SortLine *aOut) const {
  return SortTbl && SortTbl->VLT_Get_Line(aLine, aOut);
}

void DBSort::DBSort_Insert_Line(int32_t aLine, const SortLine &aSrc) {
  if (!SortTbl) return;
  if (aLine < 1 || aLine > SortTbl->mNumLines) aLine = SortTbl->mNumLines + 1;
  SortTbl->VLT_Insert_Line(aLine, &aSrc);
}

void DBSort::DBSort_New_Line(int32_t aLine, uint16_t aFileID, uint16_t aFldID, int16_t aSortDir) {
  cFld *fld = DB ? DB->DB_Get_Fld(aFileID, aFldID) : nullptr;
  SortLine l = {aFileID, aFldID, aSortDir, fld ? fld->Fld_Get_DTyp() : static_cast<int16_t>(DTyp_Text)};
  DBSort_Insert_Line(aLine, l);
}

void DBSort::DBSort_Set_LineFld(int32_t aLine, uint16_t aFileID, uint16_t aFldID) {
  SortLine l;
  if (!DBSort_Get_Line(aLine, &l)) return;
  cFld *fld = DB ? DB->DB_Get_Fld(aFileID, aFldID) : nullptr;
  if (fld) l = SortLine{aFileID, aFldID, l.SortDir, fld->Fld_Get_DTyp()};
  else l = SortLine{0, 0, 0, 0};
  SortTbl->VLT_Set_Line(aLine, &l);
}

void DBSort::DBSort_Clear() {
  if (SortTbl) SortTbl->VLT_Set_NumLines(0);
}

bool DBSort::DBSort_Delete_Line(int32_t aLine) { return SortTbl && SortTbl->VLT_Delete_Line(aLine); }

void DBSort::DBSort_Move_Line(int32_t aFrom, int32_t aTo) {
  SortLine l;
  if (!DBSort_Get_Line(aFrom, &l)) return;
  SortTbl->VLT_Delete_Line(aFrom);
  DBSort_Insert_Line(aTo, l);
}

void DBSort::DBSort_Fld_Changed(uint16_t aFileID, uint16_t aFldID, int32_t, bool aChanged, bool aDeleted) {
  if (!aChanged && !aDeleted) return;
  cFld *fld = DB ? DB->DB_Get_Fld(aFileID, aFldID) : nullptr;
  for (int32_t i = DBSort_Num_Lines(); i >= 1; --i) {
    SortLine l;
    DBSort_Get_Line(i, &l);
    if (l.FileID != aFileID || l.FldID != aFldID) continue;
    if (aDeleted || (fld && fld->Fld_Get_DTyp() <= 0)) {
      SortTbl->VLT_Delete_Line(i);
    } else if (fld) {
      l.DTyp = fld->Fld_Get_DTyp();
      SortTbl->VLT_Set_Line(i, &l);
    }
  }
}

void DBSort::DBSort_Dump(const char *aLabel) {
  Bug_Str("Dump DBSort");
  Bug_Str_Text("aDumpStr", aLabel ? aLabel : "");
  Bug_Separator();
  char name[256];
  mName.Str_To_ANSI(name, sizeof name);
  Bug_Str_Text("Sort Name: ", name);
  Bug_Str_Long("BaseFileID = ", BaseFileID);
  Bug_Heading("SortTbl: FileID, FldID, SortDir");
  for (int32_t i = 1; i <= DBSort_Num_Lines(); ++i) {
    SortLine l;
    DBSort_Get_Line(i, &l);
    Bug_TblLine_3Long(i, l.FileID, l.FldID, l.SortDir);
  }
}

// ---- placement ---------------------------------------------------------------------------------

int16_t DBSort::DBSort_Line_DTyp(const SortLine &aLine) const {
  cFld *fld = DB ? DB->DB_Get_Fld(aLine.FileID, aLine.FldID) : nullptr;
  if (!fld) return aLine.DTyp;
  const int16_t type = fld->Fld_Get_DTyp();
  return type > 0 ? type : 0;
}

// The key values of the record being placed are copies the key table owns.
cVLT *DBSort::DBSort_New_KeyTbl(int32_t aCount) {
  if (aCount == 0) return nullptr;
  int32_t n = DBSort_Num_Lines();
  if (aCount != NilLong && aCount > 0 && aCount < n) n = aCount;
  cVLT *keys = VLT_New(new cVLT, sizeof(SortKeyLine));
  for (int32_t i = 1; keys && i <= n; ++i) {
    SortLine l;
    DBSort_Get_Line(i, &l);
    const int16_t type = l.FileID ? DBSort_Line_DTyp(l) : 0;
    if (type <= 0) continue;
    SortKeyLine k = {l.FileID, l.FldID, l.SortDir, type, FldValRef{}};
    keys->VLT_Insert_Line(keys->mNumLines + 1, &k);
  }
  return keys;
}

void DBSort::DBSort_Disp_KeyTbl(cVLT *aKeys) {
  for (int32_t i = 1; aKeys && i <= aKeys->mNumLines; ++i) {
    SortKeyLine k;
    aKeys->VLT_Get_Line(i, &k);
    Disp_Hdl(k.Val.mBlock);
  }
  Disp_Obj(aKeys);
}

// A field of the base file by its value for the record; a field of a
// subfile by the record's first child there (no value for other files).
FldValRef DBSort::Key_Value(const SortKeyLine &aKey, uint16_t aRecID) {
  if (!DB) return FldValRef{};
  if (aKey.FileID == BaseFileID) return DB->DB_Get_FldValRef(BaseFileID, aKey.FileID, aKey.FldID, aRecID, false);
  FldValRef ref = {};
  if (!DB->DB_Get_OneToMany_FldValRef(aKey.FileID, aKey.FldID, aRecID, 1, false, &ref)) return FldValRef{};
  return ref;
}

int32_t DBSort::DBSort_Get_Insert_Pos(uint16_t aRecID, cVLT *aPlaced, int32_t aLo, int32_t aHi, cVLT *aKeys) {
  int32_t placed = aPlaced ? aPlaced->mNumLines : 0;
  if (aHi < 1 || aHi > placed) aHi = placed;
  if (aLo < 1) aLo = 1;
  int32_t nKeys = aKeys ? aKeys->mNumLines : 0;
  for (int32_t i = 1; i <= nKeys; ++i) {
    SortKeyLine k;
    aKeys->VLT_Get_Line(i, &k);
    FldValRef v = Key_Value(k, aRecID);
    const uint8_t *p = FldValRef_Get_Ptr(v);
    int32_t len = p ? v.mLen : 0;
    Hdl copy = len > 0 ? Hdl_New_From_Ptr(p, len) : nullptr;
    Disp_Hdl(k.Val.mBlock);
    k.Val = FldValRef{copy, 0, nullptr, copy ? len : 0};
    aKeys->VLT_Set_Line(i, &k);
  }
  while (aLo <= aHi) {
    int32_t mid = aLo + (aHi - aLo) / 2;
    uint16_t probe = 0;
    aPlaced->VLT_Get_Line_Bytes(mid, 0, &probe, 2);
    int c = 0;
    for (int32_t i = 1; i <= nKeys && c == 0; ++i) {
      SortKeyLine k;
      aKeys->VLT_Get_Line(i, &k);
      FldValRef pv = Key_Value(k, probe);
      const uint8_t *pp = FldValRef_Get_Ptr(pv);
      c = DTyp_Compare(k.DTyp, pp, pp ? pv.mLen : 0, k.Val.mBlock, k.Val.mLen, false, false);
      if (c == 2) c = 0;
      else if (k.SortDir == 2) c = -c;
    }
    if (c > 0) aHi = mid - 1;
    else if (c < 0) aLo = mid + 1;
    else return mid;
  }
  return aLo;
}

// ---- stream ------------------------------------------------------------------------------------

ErrCd DBSort::Obj_PutFlds_RWBf(cRWBf *aBuf) {
  Version = DBSort_Version;
  ErrCd err = cObj::Obj_PutFlds_RWBf(aBuf);
  if (!err) err = aBuf->RWBf_Put_UShort(Version);
  if (!err) err = mName.Str_PutTo_RWBf(aBuf);
  if (!err) err = aBuf->RWBf_Put_UShort(BaseFileID);
  if (!err) err = aBuf->RWBf_Put_UChar(mFlag);
  if (!err) err = Put_Obj(SortTbl, aBuf);
  return mErr = err;
}

ErrCd DBSort::Obj_GetFlds_RWBf(cRWBf *aBuf) {
  DB = nullptr;
  ErrCd err = cObj::Obj_GetFlds_RWBf(aBuf);
  if (!err) err = aBuf->RWBf_Get_UShort(&Version);
  if (!err && (Version < 1 || Version > DBSort_Version)) err = aBuf->mErr = ErrStream;
  if (!err && Version >= 2) {
    err = mName.Str_GetFrom_RWBf(aBuf);
  } else if (!err) {
    char name[256];
    err = aBuf->RWBf_Get_CStr(name, sizeof name);
    if (!err) mName.Str_Set_ANSI(name);
    if (!err && name[0] && mName.Str_Is_Empty()) err = ErrStream;   // the name could not be kept
  }
  if (!err) err = aBuf->RWBf_Get_UShort(&BaseFileID);
  if (!err) err = aBuf->RWBf_Get_UChar(&mFlag);
  if (!err) {
    Disp_Obj(SortTbl);
    SortTbl = static_cast<cVLT *>(aBuf->RWBf_Get_Obj(new cVLT));
    if (!SortTbl) err = aBuf->mErr ? aBuf->mErr : ErrStream;
  }
  // lines of another size are refused; an empty table takes the right one
  if (!err && SortTbl->mSizeLine != static_cast<int16_t>(sizeof(SortLine))) {
    if (SortTbl->mNumLines > 0 || !SortTbl->VLT_Set_SizeLine(sizeof(SortLine))) err = ErrStream;
  }
  if (!err && aBuf->RWBf_Swapped()) SortTbl->VLT_ByteSwap_Lines("iiii", nullptr);
  return mErr = err;
}
