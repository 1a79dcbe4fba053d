// The record set cLRBf: a base file and every file reached from it through
// Link fields, one record buffer (cRBf) per file. Forms, report lines and
// dialogs read and edit records through it.
//
// Contract: the file list is the base file, then the linked files in
// depth-first order, each once. A buffer's parent is the first Link field
// of a listed file that points to its file; that field holds its RecID
// (the base file has no parent). Selecting a record of a file writes its
// RecID into the parent's Link field and loads the linked records below
// it. Each put of a value recalculates, in the order of the calculation
// manager's update list and without recursion, the calculated fields that
// depend on it; a failed evaluation stores the blank value. A file outside
// the set reads as nil and ignores puts.
//
// Stream (tag 120): the tag block, u16 version 1, u16 base FileID, u16 base
// RecID, u32 n and n u16 FileIDs, u32 m and m buffer lines (a presence
// word, then the buffer), then the no-recalc, keep-state, delete and
// keep-empty flags (u8 each). The database is not streamed.
//
// Saving walks the files from the last to the first, so a record reached
// through a link is stored first and a new one's RecID reaches the Link
// field that points to it before that record is stored; new child records
// are then appended to their owners' one-to-many lists. A buffer that is
// empty (or marked for deletion) deletes its record with what depends on
// it. A save that cannot store a value answers false with the first error
// and leaves the buffers that were not saved changed.
#pragma once

#include "datetime.h"
#include "db.h"
#include "rbf.h"

constexpr int16_t LRBf_Type = 120;
constexpr uint16_t LRBf_Version = 1;

class DBCalcMgr;

class cLRBf : public cObj {
 public:
  uint16_t mVersion = LRBf_Version;
  cDB *mDB = nullptr;           // not owned
  uint16_t mBaseFileID = 0;
  uint16_t mBaseRecID = 0;
  cVLT *mFileList = nullptr;    // owned, u16 FileIDs
  cObjVLT *mRBfTbl = nullptr;   // owned, line FileID = that file's buffer
  cVLT *mAffVals = nullptr;     // owned, during a save only
  cObjVLT *mAffRecs = nullptr;  // owned, during a save only
  uint8_t mNoRecalc = 0;
  uint8_t mKeepState = 0;
  uint8_t mDelete = 0;
  uint8_t mKeepEmpty = 0;

  void Obj_Init() override;
  cObj *Obj_ClearErr() override;
  void Obj_Dispose() override;
  void Obj_SetType() override { mType = LRBf_Type; }
  ErrCd Obj_PutTo_RWBf(cRWBf *aBuf) override { return Obj_PutFlds_RWBf(aBuf); }
  ErrCd Obj_GetFrom_RWBf(cRWBf *aBuf) override { return Obj_GetFlds_RWBf(aBuf); }
  ErrCd Obj_PutFlds_RWBf(cRWBf *aBuf) override;
  ErrCd Obj_GetFlds_RWBf(cRWBf *aBuf) override;
  virtual void LRBf_Build_FileList();
  virtual cRBf *LRBf_New_RBf(uint16_t aFileID);
  virtual void LRBf_New_Rec(bool aOnlyBase);
  virtual void LRBf_Set_BaseRec(uint16_t aRecID);
  virtual bool LRBf_Put_FldValRef(uint16_t aFileID, uint16_t aFldID, const FldValRef &aRef);
  // Saving: the one-to-many lists after the buffers were saved, the hook the
  // report engine and the application replace (it calls the former), the
  // save itself, and the hooks before and after it.
  virtual void LRBf_Update_OneToMany();
  virtual void LRBf_Update_Rpts() { LRBf_Update_OneToMany(); }
  virtual bool LRBf_Save_If_Changed();
  virtual bool LRBf_Can_Save() { return true; }
  virtual void LRBf_Before_Save() {}
  virtual void LRBf_After_Save() {}

  // ---- records ----
  cRBf *LRBf_Get_RBf(uint16_t aFileID);
  bool LRBf_Set_CurRec(uint16_t aFileID, uint16_t aRecID, bool aLoad);
  void LRBf_Load_Linked(uint16_t aFileID);
  void LRBf_Clear_All();
  void LRBf_Keep_RecIDs();

  // ---- values ----
  FldValRef LRBf_Get_FldValRef(uint16_t aFileID, uint16_t aFldID, bool aNilAsEmpty);
  bool LRBf_Is_Nil(uint16_t aFileID, uint16_t aFldID);
  double LRBf_Get_Num(uint16_t aFileID, uint16_t aFldID);
  void LRBf_Get_FldVal_Str(uint16_t aFileID, uint16_t aFldID, cStr *aStr, const FldFmt *aFmt);
  bool LRBf_Put_FldVal_Str(uint16_t aFileID, uint16_t aFldID, const FldFmt *aOption, const cStr *aStr);
  int32_t LRBf_Get_Long(uint16_t aFileID, uint16_t aFldID);
  double LRBf_Get_Double(uint16_t aFileID, uint16_t aFldID);
  void LRBf_Get_DateTime(uint16_t aFileID, uint16_t aDateFldID, uint16_t aTimeFldID, DateTime *aOut);
  bool LRBf_Put_Short(uint16_t aFileID, uint16_t aFldID, int16_t aValue);
  bool LRBf_Put_Date(uint16_t aFileID, uint16_t aFldID, int32_t aDay);
  bool LRBf_Put_DateTime(uint16_t aFileID, uint16_t aDateFldID, uint16_t aTimeFldID, int32_t aDay, int16_t aMins);
  bool LRBf_Put_Double(uint16_t aFileID, uint16_t aFldID, double aValue);
  bool LRBf_Put_FldObj(uint16_t aFileID, uint16_t aFldID, cObj *aObj);
  cObj *LRBf_Get_FldObj(uint16_t aFileID, uint16_t aFldID);

  // ---- change state and saving ----
  // Every buffer describes its stored record again, as a save does unless
  // the keep-state flag is set; the delete flag is cleared.
  void LRBf_Reset_States();
  bool LRBf_Is_Changed();
  void LRBf_Set_Changed(uint16_t aFileID);
  void LRBf_Set_Delete(bool aFlag);
  void LRBf_Mark_Delete(bool aUnlink);
  cVLT *LRBf_Get_Affected_RecIDs(uint16_t aFileID);
  void LRBf_Collect_Affected_Flds();
  void LRBf_Disp_Affected();

  // ---- defaults and recalculation ----
  void LRBf_Apply_DfltVals(bool aAllFlds, uint16_t aFileID);
  void LRBf_Recalc(DBCalcMgr *aMgr, uint16_t aFileID, uint16_t aFldID);
  void LRBf_Recalc(uint16_t aFileID, uint16_t aFldID);

  int32_t LRBf_Num_Files() const { return mFileList ? mFileList->mNumLines : 0; }
  uint16_t LRBf_FileID_At(int32_t aLine);

 private:
  int32_t File_Line(uint16_t aFileID);
  ErrCd Get_Buffers(cRWBf *aBuf);
  ErrCd Save_One(cRBf *aRBf);
  bool Revive_Gone(cRBf *aRBf);
  void Delete_One(cRBf *aRBf);
  void Add_Changed_Flds(cRBf *aRBf);
  void New_Affected();
  void Keep_Affected();

  // The affected tables of the last save, emptied, for the next one: a
  // record set saved record after record (an import) makes them once.
  cVLT *mSpareVals = nullptr;      // owned
  cObjVLT *mSpareRecs = nullptr;   // owned
};

// Finishes new storage over a database and base file, with a buffer for
// every file of the set; null (released) when creation fails.
cLRBf *LRBf_Setup(cLRBf *aStorage, cDB *aDB, uint16_t aBaseFileID);
// A copy of the link a record set holds for a Hyperlink field (the caller
// owns it); without one, a new link when aCreate is set, else null.
class cHyperlinkFld;
cObj *HyperlinkFld_Get_Link(cHyperlinkFld *aFld, cLRBf *aLRBf, uint16_t aFileID, uint16_t aFldID, bool aCreate);

// The makers streams use for the tags of buffers and record sets: only
// subclasses are read in practice, so the plain classes are reported and
// made without a database.
cObj *RBf_Maker();
cObj *LRBf_Maker();
