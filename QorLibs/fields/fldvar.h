// The field types whose values vary in length: Var (type 1, the base),
// Text (2), Notepad (3) and Table (4).
//
// Each keeps block RecID of a cBlkTbl as the value of that record; an empty
// block is no value. Texts are 2-byte characters without a terminator; a
// Table value is one record's table of fixed-size lines laid end to end,
// loaded into a work table (2-byte lines) to be read or edited.
//
// Stream after the field record: the column (a cBlkTbl stream); Text and
// Notepad then u32 text version 1. Fields of version 1 and older images hold
// 8-bit texts, widened on reading; texts of a document of the other byte
// order are swapped character by character.
#pragma once

#include "blktbl.h"
#include "fld.h"

class cVarFld : public cFld {
 public:
  cBlkTbl *mVals = nullptr;

  void Obj_SetType() override;
  int32_t Obj_Size() override { return 72; }
  cObj *Obj_ClearErr() override;
  ErrCd Obj_PutFlds_RWBf(cRWBf *aBuf) override;
  ErrCd Obj_GetFlds_RWBf(cRWBf *aBuf) override;

  ErrCd Fld_New_Vals() override;
  void Fld_Disp_Vals() override;
  bool Fld_Is_Empty() override { return !mVals || mVals->mNumBlks < 1; }
  ErrCd Fld_Put_Val(uint16_t aRecID, const FldValRef &aRef) override;
  FldValRef Fld_Get_Val(uint16_t aRecID, bool aNilAsEmpty) override;
  void Fld_Reserve_Vals(int32_t aRecs, int64_t aBytes) override;
  void Fld_Fit_Vals() override;

 protected:
  void Fld_Get_Old_Members(ByteRdr &aRdr) override;
  ErrCd Fld_Get_Old_Rest(cRWBf *aBuf) override;
  ErrCd VarFld_Get_Column(cRWBf *aBuf);
  virtual ErrCd VarFld_Get_Rest(cRWBf *) { return 0; }   // behind the column
  virtual void VarFld_Fix_Old_Vals(int32_t aVerNum) {}   // format version of the document read
};

class cTextFld : public cVarFld {
 public:
  uint32_t mTextVersion = 1;

  void Obj_SetType() override;
  int32_t Obj_Size() override { return 76; }
  ErrCd Obj_PutFlds_RWBf(cRWBf *aBuf) override;
  FldValRef Fld_Num_To_Val(double aNum) override;
  void Fld_Val_To_Str(const FldValRef &aRef, const FldFmt *aFmt, cStr *aStr) override;
  bool Fld_Val_Chars(const FldValRef &aRef, const uint8_t **aChars, int32_t *aLen) override;
  bool Fld_Str_To_Val(const cStr *aStr, const FldFmt *aFmt, FldValRef *aRef) override;
  bool Fld_Str_Ref_Val(const cStr &aStr, FldValRef *aRef) override;

  bool TextFld_Widen_Vals();
  void TextFld_Swap_Vals();

 protected:
  ErrCd VarFld_Get_Rest(cRWBf *aBuf) override;
  void VarFld_Fix_Old_Vals(int32_t aVerNum) override;
};

class cNotepadFld : public cTextFld {
 public:
  void Obj_SetType() override;
};

class cTableFld : public cVarFld {
 public:
  cTrimVLT *mWorkTbl = nullptr;   // owned

  void Obj_Init() override;
  cObj *Obj_ClearErr() override;
  void Obj_Dispose() override;
  void Obj_SetType() override;
  int32_t Obj_Size() override { return 76; }
  double Fld_Val_To_Num(const FldValRef &aRef) override;
  FldValRef Fld_Num_To_Val(double aNum) override;
  void Fld_Val_To_Str(const FldValRef &aRef, const FldFmt *aFmt, cStr *aStr) override;

  virtual ErrCd TableFld_New_WorkTbl();
  virtual void TableFld_Disp_WorkTbl();
  virtual void TableFld_Set_RecTbl_Line(uint16_t aRecID, int32_t aLine, const void *aLinePtr, cVLT *aTbl,
                                        bool aEmptyAfter);
  void TableFld_Load_RecTbl(uint16_t aRecID, cVLT *aTbl);
  void TableFld_Save_RecTbl(uint16_t aRecID, cVLT *aTbl, bool aEmptyAfter);
  bool TableFld_Get_RecTbl(uint16_t aRecID, int32_t *aCount, int32_t *aSizeLine, FldValRef *aRef);
  uint8_t *TableFld_Get_Line(uint16_t aRecID, int32_t aLine);
  void TableFld_Clear_Tbl(cVLT *aTbl);
  bool TableFld_Swap_Vals(const char *aLayout, SwapSkipProc aSkip);

 protected:
  ErrCd VarFld_Get_Rest(cRWBf *aBuf) override;
  void VarFld_Fix_Old_Vals(int32_t aVerNum) override;
  cVLT *TableFld_Tbl(cVLT *aTbl) { return aTbl ? aTbl : mWorkTbl; }
};

// Text columns as Text fields and calculated text results keep them: 8-bit
// texts widened to 2-byte characters (false when memory runs out), texts
// of the other byte order swapped character by character.
bool VarFld_Widen_Texts(cBlkTbl *aVals);
void VarFld_Swap_Texts(cBlkTbl *aVals);
// A text as a value: its 2-byte characters copied into the shared scratch
// (the empty reference for empty text); a number as text with no decimals
// in the shared number text (at most 255 characters).
bool Fld_Text_To_Val(const cStr *aStr, FldValRef *aRef);
FldValRef Fld_Num_To_Text_Val(double aNum);
