// Link fields (type 13) and Reverse Link fields (15), a computed field on
// the Calc base (calcfld.h).
//
// A Link field stores, per record, the RecID of a record of its linked file
// (2-byte lines; 0 = no record). A Reverse Link stores nothing: for a
// record it gathers, in increasing order, the RecIDs of the source file
// whose Link field points at it, and hands them out as a reference whose
// length is a count of records, read only by its own operations.
//
// Stream after the field record: Link the column, u16 linked FileID, u8
// dependent flag, u8 second flag; Reverse Link u16 source FileID, u16 shown
// FldID, u16 link FldID. Reverse Link images of the older documents are
// shortened by the Calc base.
#pragma once

#include "calcfld.h"
#include "fldfix.h"

class cLinkFld : public cFixedFld {
 public:
  uint16_t mLinkFileID = 0;
  uint8_t mDependent = 0;
  uint8_t mFlag2 = 0;

  void Obj_SetType() override;
  int32_t Obj_Size() override { return 76; }
  void Fld_Get_TypeName(cStr *aStr) override;
  bool Fld_Is_Nil(const FldValRef &aRef) override;
  const void *Fld_Get_NilPtr() override { return &wNilID; }
  void Fld_Val_To_Str(const FldValRef &aRef, const FldFmt *aFmt, cStr *aStr) override;
  bool Fld_Str_To_Val(const cStr *aStr, const FldFmt *aFmt, FldValRef *aRef) override;
  cLinkFld *Fld_As_Link() override { return this; }

  // Empties the column; the data file takes the field out of the linked
  // file's linked-by table.
  void LinkFld_Unlink();

 protected:
  int16_t FixedFld_Line_Size() override { return 2; }
  ErrCd FixedFld_Put_Fmt(cRWBf *aBuf) override;
  ErrCd FixedFld_Get_Fmt(cRWBf *aBuf) override;
  void FixedFld_Get_Old_Fmt(ByteRdr &aRdr) override;
};

// How a Reverse Link reaches a field of another file of its database.
typedef cFld *(*FldLookupProc)(cFld *aFrom, uint16_t aFileID, uint16_t aFldID);
void RevLinkFld_Set_Lookup(FldLookupProc aProc);

class cRevLinkFld : public cCalcFld {
 public:
  uint16_t mSourceFileID = 0;
  uint16_t mShownFldID = 0;
  uint16_t mLinkFldID = 0;
  cVLT *mWorkTbl = nullptr;   // 2-byte RecIDs, owned

  void Obj_Init() override;
  cObj *Obj_ClearErr() override;
  void Obj_Dispose() override;
  void Obj_SetType() override;
  int32_t Obj_Size() override { return 78; }
  ErrCd Obj_PutFlds_RWBf(cRWBf *aBuf) override;
  ErrCd Obj_GetFlds_RWBf(cRWBf *aBuf) override;
  void Fld_Val_To_Str(const FldValRef &aRef, const FldFmt *aFmt, cStr *aStr) override;
  FldValRef CalcFld_Compute(uint16_t aRecID, bool aNilAsEmpty) override;

  // aLinkedBy: the lines {u16 FileID, u16 FldID, ...} of the linked-by
  // table of this field's file.
  void RevLinkFld_Set_Source(cVLT *aLinkedBy, uint16_t aSourceFileID, uint16_t aShownFldID);
  cFld *RevLinkFld_Get_ShownFld();
  void RevLinkFld_Gather(cVLT *aTbl, uint16_t aRecID);
  FldValRef RevLinkFld_Ref(cVLT *aTbl);
  FldValRef RevLinkFld_Get_ShownVal(cVLT *aTbl, int32_t aLine, bool aNilAsEmpty);

 protected:
  void Fld_Get_Old_Members(ByteRdr &aRdr) override;
  ErrCd Fld_Get_Old_Rest(cRWBf *aBuf) override;
  ErrCd RevLinkFld_New_WorkTbl();
};

// The RecIDs whose value in a Link field is aRecID, in increasing order.
void LinkFld_Gather_Linking(cFld *aLinkFld, uint16_t aRecID, cVLT *aTbl);
