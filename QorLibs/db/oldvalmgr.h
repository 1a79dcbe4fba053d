// The old-value store OldValMgr: per data file and record, a copy of the
// values fields had before they were changed, so that a caller can read
// the value a field had before a pending change, falling back to the
// current value where nothing was kept. Nothing is streamed.
//
// Contract: the store owns what it keeps, object copies included; keeping
// a field's value again replaces what was kept. An empty value is kept as
// a 1-byte marker, which no field value can be (field values are 2-byte
// texts or values of 2, 4 or 8 bytes), so every real value reads back as
// itself.
#pragma once

#include "blktbl.h"
#include "db.h"

class OldValTbl;

class OldValMgr : public cObj {
 public:
  cDB *mDB = nullptr;                  // not owned
  uint32_t mCurChgID = 0;
  cObjVLT *mOldValIndxTbl = nullptr;   // owned, line FileID = that file's OldValTbl

  void Obj_Init() override;
  void Obj_Dispose() override;

  void OldValMgr_Keep_Val(uint16_t aFileID, uint16_t aFldID, uint16_t aRecID);
  bool OldValMgr_Get_Old(uint16_t aFileID, uint16_t aFldID, uint16_t aRecID, FldValRef *aRef);
  FldValRef OldValMgr_Get_Val(uint16_t aFileID, uint16_t aFldID, uint16_t aRecID);
  FldValRef OldValMgr_Get_FldValRef(uint16_t aFileID, uint16_t aBaseFileID, uint16_t aFldID, uint16_t aRecID);
  int16_t OldValMgr_Get_Short(uint16_t aFileID, uint16_t aBaseFileID, uint16_t aFldID, uint16_t aRecID);
  uint16_t OldValMgr_Get_UShort(uint16_t aFileID, uint16_t aBaseFileID, uint16_t aFldID, uint16_t aRecID);
  int32_t OldValMgr_Get_Long(uint16_t aFileID, uint16_t aBaseFileID, uint16_t aFldID, uint16_t aRecID);
  double OldValMgr_Get_Double(uint16_t aFileID, uint16_t aBaseFileID, uint16_t aFldID, uint16_t aRecID);
  void OldValMgr_Clear();
  void OldValMgr_Dump();

 private:
  OldValTbl *File_Tbl(uint16_t aFileID, bool aMake);
};

// The kept values of one file: lines {u16 RecID, u32 ChgID, the record's
// value blocks (owned)} sorted by RecID.
class OldValTbl : public cVLT {
 public:
  cDB *mDB = nullptr;   // not owned
  uint16_t mFileID = 0;

  void VLT_Disp_Lines() override;
  void OldValTbl_Clear();
  cBlkTbl *OldValTbl_Get_Blks(uint16_t aRecID, bool aMake);

 private:
  void Release_Line(int32_t aLine);
};

OldValMgr *OldValMgr_New(OldValMgr *aStorage, cDB *aDB);
