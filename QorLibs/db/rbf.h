// The record buffer cRBf: the working copy of one record of one data file
// while it is shown or edited, owned by a record set (cLRBf).
//
// Contract: edits go into the buffer; the file changes only when the buffer
// is saved. Block FldID of the value table holds the buffered value of
// field FldID (padded to an even length; empty = nothing buffered). For an
// Object or Hyperlink field the block holds the pointer of an object that
// the buffer owns: a clone, never the stored object. The changed list holds
// the FldIDs changed since the last load or save, ascending, each once;
// 65535 marks the record changed as a whole.
//
// Stream (tag 119, no version word): u16 FileID, u16 RecID, u8 exists,
// u8 deleted, u8 reserved, u16 parent FileID, u16 parent FldID, u16 kept
// RecID, the value table (object blocks as 4-byte presence words: 1 when
// the field has an object), the changed list, then the objects in FldID
// order. Object blocks hold no pointer until their object has been read.
#pragma once

#include "blktbl.h"
#include "db.h"

constexpr int16_t RBf_Type = 119;
constexpr uint16_t RBf_Rec_Changed = 65535;

class cObjectFld;

class cRBf : public cObj {
 public:
  cDB *mDB = nullptr;        // not owned
  uint16_t mFileID = 0;
  uint16_t mRecID = 0;
  uint8_t mExists = 0;
  uint8_t mDeleted = 0;
  uint8_t mReserved = 0;
  uint16_t mParentFileID = 0;
  uint16_t mParentFldID = 0;
  cBlkTbl *mVals = nullptr;  // owned
  uint16_t mKeptRecID = 0;
  cVLT *mChanged = nullptr;  // owned, 2-byte FldIDs

  void Obj_Init() override;
  cObj *Obj_ClearErr() override;
  void Obj_Dispose() override;
  void Obj_SetType() override { mType = RBf_Type; }
  ErrCd Obj_PutTo_RWBf(cRWBf *aBuf) override { return Obj_PutFlds_RWBf(aBuf); }
  ErrCd Obj_GetFrom_RWBf(cRWBf *aBuf) override { return Obj_GetFlds_RWBf(aBuf); }
  ErrCd Obj_PutFlds_RWBf(cRWBf *aBuf) override;
  ErrCd Obj_GetFlds_RWBf(cRWBf *aBuf) override;
  virtual bool RBf_Use_Fld(cDBFile *, cFld *) { return true; }
  virtual bool RBf_Is_Empty();

  cDBFile *RBf_Get_File();
  cFld *RBf_Get_Fld(uint16_t aFldID);
  void RBf_Load(uint16_t aRecID);
  void RBf_Clear();
  void RBf_New();
  // Marks changed every field whose value the buffer holds.
  void RBf_Set_Held_Changed();
  void RBf_Keep_RecID() { mKeptRecID = mRecID; }
  FldValRef RBf_Get_FldValRef(uint16_t aFldID, bool aNilAsEmpty);
  ErrCd RBf_Put_FldValRef(uint16_t aFldID, const FldValRef &aRef);
  void RBf_Clear_FldVal(uint16_t aFldID);
  ErrCd RBf_Put_FldObj(uint16_t aFldID, cObj *aObj);
  cObj *RBf_Get_FldObj(uint16_t aFldID);
  void RBf_Copy_Vals(cRBf *aTarget, bool aMark);
  int32_t RBf_Get_Long(uint16_t aFldID);
  int16_t RBf_Get_Short(uint16_t aFldID);
  double RBf_Get_Double(uint16_t aFldID);
  uint16_t RBf_Get_RecID(uint16_t aFldID);
  void RBf_Set_Changed(uint16_t aFldID);
  void RBf_Set_Rec_Changed() { RBf_Set_Changed(RBf_Rec_Changed); }
  void RBf_Unset_Changed(uint16_t aFldID);
  void RBf_Clear_Changed();
  bool RBf_Has_Changes() const { return mChanged && mChanged->mNumLines > 0; }
  bool RBf_Is_Changed(uint16_t aFldID);
  bool RBf_Is_Empty_Except(uint16_t aFileID, uint16_t aFldID);
  // Stores the changed fields: 0, or the first error (a new record for
  // which no RecID is left is refused with error 600 and stores nothing).
  ErrCd RBf_Save();
  void RBf_Delete();
  void RBf_Set_Mark() { mReserved = 1; }

 private:
  cObj *Blk_Obj(uint16_t aFldID);
  bool Holds_Vals(uint16_t aExcept);
  void Disp_Objs(bool aKeepStored);
  ErrCd Get_Objs(cRWBf *aBuf);
  void Swap_Vals();
};

// Finishes new storage for a file of a database; null (released) when
// creation fails.
cRBf *RBf_Setup(cRBf *aStorage, cDB *aDB, uint16_t aFileID, uint16_t aParentFileID, uint16_t aParentFldID);
