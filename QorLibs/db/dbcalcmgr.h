// The calculation manager DBCalcMgr of a database: for every field whose
// value calculated fields use, the ordered list of calculated fields to
// recompute when it changes (ModUpdateTbl, kept with the document), built
// from the formulas' token tables through the transient dependency table
// DepTbl, which exists only during a rebuild.
//
// Contract: both tables are sorted by (FileID, FldID), each key once. An
// update list names calculated fields of the key's file in an order where
// each comes after every calculated field it uses, directly or not; a
// record set recomputes a list in that order without recursion. Three
// pseudo-fields of FileID 0 stand for values of the database: 65002 the
// current date and time, 65003 the work calendar, 65004 the first day of
// the week. An update table that ends a rebuild empty is disposed (null).
//
// Stream: the tag block (tag 0: always read into storage the database
// makes), i16 version 1, a presence word (1 or 0) and, when present, the
// update table as a table of 8-byte lines {u16 FileID, u16 FldID, u32 1
// when a list follows, else 0}, then each present list as a table of
// 4-byte lines {u16 FileID, u16 FldID}. A table of the wrong line size is
// refused; nothing half-read is kept.
#pragma once

#include "calckeytbl.h"
#include "db.h"

class cCalculationFld;

enum : uint16_t {
  CalcPseudo_FileDate = 65002,   // FileDate(), FileTime()
  CalcPseudo_WrkCal = 65003,     // Duration
  CalcPseudo_FirstDay = 65004,   // DayOfWeek
};
constexpr int16_t DBCalcMgr_Version = 1;
constexpr int16_t DBCalcMgr_Stored_Line = 8;
constexpr int32_t DBCalcMgr_Max_Depth = 256;   // calculated fields followed inside one build

class DBCalcMgr : public cObj {
 public:
  int16_t mVersion = DBCalcMgr_Version;
  cDB *mDB = nullptr;                   // not owned
  cCalcKeyTbl *mDepTbl = nullptr;       // owned, only during a rebuild
  cCalcKeyTbl *mModUpdateTbl = nullptr; // owned, may be null

  void Obj_Dispose() override;
  ErrCd Obj_PutTo_RWBf(cRWBf *aBuf) override { return Obj_PutFlds_RWBf(aBuf); }
  ErrCd Obj_GetFrom_RWBf(cRWBf *aBuf) override { return Obj_GetFlds_RWBf(aBuf); }
  ErrCd Obj_PutFlds_RWBf(cRWBf *aBuf) override;
  ErrCd Obj_GetFlds_RWBf(cRWBf *aBuf) override;
  virtual cVLT *DBCalcMgr_Get_FldList(uint16_t aFileID, int32_t aFirstPos);
  virtual void DBCalcMgr_Fld_Changed(uint16_t aFileID, uint16_t aFldID, int16_t aFldType, bool aChanged,
                                     bool aDeleted);
  virtual bool DBCalcMgr_Recalc_All(uint16_t aFileID, uint16_t aFldID, bool aSelf);

  cVLT *DBCalcMgr_Get_UpdtTbl(uint16_t aFileID, uint16_t aFldID);
  void _Build_DependencyTbl(uint16_t aFileID);
  bool DBCalcMgr_Recalc_FileDate_Flds();
  void DBCalcMgr_Rename_Fld(uint16_t aFileID, uint16_t aFldID, const cStr *aPrevName);
  void DBCalcMgr_Build_Dump(uint16_t aFileID);
  void DBCalcMgr_Dump_DepTbl();
  void DBCalcMgr_Dump_UpdtTbl();

 private:
  cCalculationFld *Calc_Fld(FldPair aPair);
  int16_t Dependency_Pass(cVLT *aFlds);
  int16_t Build_Deps(cCalculationFld *aFld, int32_t aDepth);
  void Add_Dep(FldPair aOwner, FldPair aUsed);
  int16_t Check_Against(FldPair aOwner, FldPair aUsed);
  void Update_Pass(uint16_t aFileID);
  void Prune_Pseudo_Lists(uint16_t aFileID);
  void Add_To_UpdtTbl(FldPair aCalc, FldPair aUsed);
  void Disp_DepTbl();
  void Recalc_List(cVLT *aList);
  ErrCd Get_UpdtTbl(cRWBf *aBuf);
};

// Finishes new storage for a database; null (the storage released) when
// creation fails.
DBCalcMgr *DBCalcMgr_Setup(DBCalcMgr *aStorage, cDB *aDB);
// The database's calculation manager, or null.
DBCalcMgr *DB_Get_CalcMgr(cDB *aDB);
