// The field value record: one record of one data file while it is being
// edited or filled (cFldValRec), and the form's record (cFldValFm) that also
// buffers the child rows of the record's special fields.
//
// Contract: nothing reaches the database until the owner asks: the record
// first (FldValRec_Store), then its children (FldValFm_Store_Subs). The
// record owns its record set, its field table and its child buffers; it
// never disposes the database or its owner. Storing the children stops at
// none: every child that can be stored is, and the list stored for each
// special field names exactly the children that exist, so a failure loses
// no child already stored (the answer is then false).
#pragma once

#include "fld.h"
#include "obj.h"

class cDB;
class cHyperlinkFld;
class cLink;
class cLRBf;
class cOneToManyBfTbl;
class cOneToManyRecBfTbl;

class cFldValRec : public cObj {
 public:
  cObj *mOwner = nullptr;        // the document window, not owned; may be null
  cDB *mDB = nullptr;            // not owned
  cLRBf *mLRBf = nullptr;        // owned, made on first need
  cFldRefTbl *mFldTbl = nullptr; // owned: the file's fields in display order

  void Obj_Dispose() override;
  virtual void FldValRec_Set_File(uint16_t aFileID);
  virtual bool FldValRec_Make_LRBf();
  virtual void FldValRec_Set_Rec(uint16_t aRecID);
  virtual bool FldValRec_Store();
  virtual bool FldValRec_Mark_Deleted();

  uint16_t FldValRec_FileID() const { return mFldTbl ? mFldTbl->mFileID : 0; }
  uint16_t FldValRec_RecID() const;
  cFld *FldValRec_Get_Fld(int32_t aLine);
  int32_t FldValRec_Find_Line(uint16_t aFileID, uint16_t aFldID);
};

class cFldValFm : public cFldValRec {
 public:
  cObj *mPanel = nullptr;              // the form's panel, not owned
  cObj *mGrid = nullptr;               // the form's grid, not owned
  cOneToManyBfTbl *mSubBfs = nullptr;  // owned: the special fields' child buffers

  void Obj_Dispose() override;

  // The buffered children of a special field; the record watches the
  // field from then on, and drops them when the field is deleted or
  // replaced (FldValFm_Drop_SubBfTbl).
  cOneToManyRecBfTbl *FldValFm_Get_SubBfTbl(cFld *aFld, bool aCreate);
  cOneToManyRecBfTbl *FldValFm_Get_SubBfTbl_Of(uint16_t aFldID, bool aCreate);
  bool FldValFm_Get_SubFldVal_Str(uint16_t aFileID, uint16_t aFldID, cStr *aOut, int32_t aChild);
  void FldValFm_Make_Copy(bool aFlag);
  bool FldValFm_Store_Subs();
  bool FldValFm_Put_FldVal_Str(uint16_t aFileID, uint16_t aFldID, int32_t aChild, const cStr *aText);
  void FldValFm_Set_Changed();
  // Forgets the buffered children of field aFldID, typed or loaded: its
  // FldID may go to a new field, which must not receive them.
  void FldValFm_Drop_SubBfTbl(uint16_t aFldID);
  // From a put of a plain field's value on, the record watches the field:
  // deleted or replaced, its buffered value is dropped (FldValFm_Drop_FldVal)
  // so that a new field taking its FldID does not receive it.
  void FldValFm_Watch_Fld(cFld *aFld);
  void FldValFm_Drop_FldVal(const cFld *aFld);
  // The link of a Hyperlink field: the record's own (aChild 0), or child
  // aChild's when the field is a subfield of one of the record's special
  // fields. A copy the caller owns; a new link when the value holds none,
  // also on the extra line after the last child. Null for any other field
  // or line.
  cLink *FldValFm_Get_Link(uint16_t aFileID, uint16_t aFldID, int32_t aChild);
  // Stores a copy of aLink as that value (on the extra line a new child)
  // and marks the record changed; false, storing nothing, when the field
  // may not be typed into (aTell: the user is told why) or the line is out
  // of range.
  bool FldValFm_Put_Link(uint16_t aFileID, uint16_t aFldID, int32_t aChild, cLink *aLink, bool aTell);
  // The record made over as FldValFm_New makes it for aRecID of the same
  // file, keeping its field table and record set (the file's fields must
  // not have changed): what was put and not stored is dropped, the child
  // buffers with it. For a run over many records; false without a set.
  bool FldValFm_Renew(uint16_t aRecID);

 private:
  cHyperlinkFld *Link_Fld(uint16_t aFileID, uint16_t aFldID);
  // The buffer holding the value of aChild (0: the record), made on the
  // extra line when aCreate is set; null when there is none.
  cLRBf *Value_LRBf(uint16_t aFileID, int32_t aChild, bool aCreate);
  // The buffered children of the record's special field whose subfile is aFileID.
  cOneToManyRecBfTbl *Children_In(uint16_t aFileID);
};

// A new record of aFileID (RecID 0: a new record); null on failure.
cFldValFm *FldValFm_New(cFldValFm *aStorage, cObj *aOwner, cDB *aDB, uint16_t aFileID, uint16_t aRecID);
