// One-to-many fields (type 17): each record of the field's file (the parent
// file) lists records of another file (the child file) in order. The value
// of a parent record is a Table value of 2-byte lines, each a child RecID.
//
// Stream: the Table field's record, then u16 (a word kept as it is) and u16
// child FileID. Lists of a document of the other byte order are swapped
// line by line.
#pragma once

#include "fldvar.h"

constexpr int16_t FldTag_OneToMany = 122;
constexpr int32_t OneToManyFld_Shown_RecIDs = 10;

class cOneToManyFld : public cTableFld {
 public:
  uint16_t mWord = 0;
  uint16_t mChildFileID = 0;

  void Obj_SetType() override;
  ErrCd Obj_PutFlds_RWBf(cRWBf *aBuf) override;
  void Fld_Get_TypeName(cStr *aStr) override;
  void Fld_Val_To_Str(const FldValRef &aRef, const FldFmt *aFmt, cStr *aStr) override;
  // Whether the list is set up, and described, through its subfields.
  virtual bool OneToManyFld_Edit_Thru_SubFld() { return false; }

  uint16_t OneToManyFld_Get_RecID(uint16_t aParentRecID, int32_t aLine);
  int32_t OneToManyFld_Find_RecID(uint16_t aParentRecID, uint16_t aChildRecID);
  uint8_t *OneToManyFld_Get_Line(int32_t aLine, cVLT *aTbl);
  // Sets line aLine of the parent's list (0 appends).
  void OneToManyFld_Set_RecID(uint16_t aParentRecID, int32_t aLine, uint16_t aChildRecID);
  // The parent's list copied into a table of wider lines, the RecID at
  // aOffset of each (a new table when aTbl is null; aSizeLine 0 = 2).
  cVLT *OneToManyFld_Load_Lines(uint16_t aParentRecID, cVLT *aTbl, int16_t aSizeLine, int32_t aOffset);
  // The parent's list made from the first word of each line; with
  // aDropEmpty a RecID of 0 is left out. Answers the lines stored.
  int32_t OneToManyFld_Save_Lines(uint16_t aParentRecID, cVLT *aTbl, bool aDropEmpty);

 protected:
  ErrCd VarFld_Get_Rest(cRWBf *aBuf) override;
  ErrCd Fld_Get_Old_Rest(cRWBf *) override { return ErrStream; }
};

cOneToManyFld *OneToManyFld_Finish_New(cOneToManyFld *aStorage, const cStr *aName, bool aListed,
                                       bool aUserEntry, uint16_t aChildFileID);
