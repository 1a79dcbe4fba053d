// Edit buffers of one-to-many lists: cOneToManyBfTbl holds, for one parent
// record, a record list (cOneToManyRecBfTbl) per one-to-many field of the
// parent file; a record list holds, per listed child record, its RecID and,
// once it is edited, a record set over the child file.
//
// Contract: the tables own their lists and record sets. A line with RecID 0
// is a child not stored yet; a line without a record set shows the stored
// values. Child records deleted from a list are deleted at its next save.
// Committing saves the children, then stores each list for the parent;
// only lines whose RecID names a stored child are written, so a failed
// child save leaves no RecID 0 in the parent's list, and the commit
// answers false. A child whose deletion fails stays recorded, is tried
// again at the next save, and is stored in the parent's list until it is
// gone; a child that another writer listed for the same parent after the
// load stays listed, after the table's own; so no child stays in the file
// outside every list.
#pragma once

#include "db.h"

class cLRBf;
class cOneToManyRecBfTbl;

// Whether a list may be sorted on a field; the application installs its
// check (which may tell the user why not). Without one every field sorts.
typedef bool (*OneToManySortCheck)(cFld *aFld, bool aTell);
void OneToManyBfTbl_Set_Sort_Check(OneToManySortCheck aCheck);

class cOneToManyBfTbl : public cVLT {
 public:
  cDB *mDB = nullptr;   // not owned
  uint16_t mFileID = 0; // the parent file

  // A list whose field is deleted or replaced goes with it, typed children
  // and all: a commit never stores them, under whatever field takes the
  // FldID next.
  void Obj_Dispose() override;
  void VLT_Disp_Lines() override;

  cOneToManyRecBfTbl *OneToManyBfTbl_Get_FldTbl(uint16_t aFldID, uint16_t aParentRecID, bool aCreate);
  bool OneToManyBfTbl_Commit(uint16_t aParentRecID);
  uint16_t OneToManyBfTbl_Key(int32_t aLine);
  cOneToManyRecBfTbl *OneToManyBfTbl_List(int32_t aLine);
};

class cOneToManyRecBfTbl : public cVLT {
 public:
  cDB *mDB = nullptr;   // not owned
  uint16_t mChildFileID = 0;
  uint16_t mParentFileID = 0;
  uint16_t mParentRecID = 0;
  cVLT *mDeleted = nullptr;   // owned, u16 RecIDs to delete at the save

  void Obj_Dispose() override;
  void VLT_Disp_Lines() override;

  uint16_t OneToManyBfTbl_Get_RecID(int32_t aLine);
  void OneToManyBfTbl_Clear_RecID(int32_t aLine);
  bool OneToManyBfTbl_Insert_Line(int32_t aPos);
  uint8_t *OneToManyBfTbl_Get_Line(int32_t aLine, bool aCreate);
  cLRBf *OneToManyBfTbl_Get_LRBf(int32_t aLine, bool aCreate);
  bool OneToManyBfTbl_Get_FldValRef(int32_t aLine, uint16_t aFldID, FldValRef *aRef);
  void OneToManyBfTbl_Get_FldVal_Str(int32_t aLine, uint16_t aFldID, cStr *aStr);
  bool OneToManyBfTbl_Put_FldVal_Str(int32_t aLine, uint16_t aFldID, const cStr *aStr);
  bool OneToManyBfTbl_Delete_Line(int32_t aLine);
  bool OneToManyBfTbl_Move_Line(int32_t aFrom, int32_t aTo) { return VLT_Move_Line(aFrom, aTo); }
  void OneToManyBfTbl_Sort_By_Fld(uint16_t aFileID, uint16_t aFldID, int16_t aDirection);
  void OneToManyBfTbl_Set_Parent(uint16_t aParentRecID, bool aRelink);
  bool OneToManyBfTbl_Save();
  // A new table of the RecIDs to store as the parent's list; null when
  // memory runs out.
  cVLT *OneToManyBfTbl_Listed_RecIDs();

 private:
  cLRBf *Line_LRBf(int32_t aLine);
  void Set_Line_LRBf(int32_t aLine, cLRBf *aLRBf);
  bool Delete_Recorded();
  void Delete_Child(uint16_t aRecID);
};

constexpr int16_t OneToManyBf_Line_Size = static_cast<int16_t>(2 + sizeof(void *));

cOneToManyBfTbl *OneToManyBfTbl_New(cOneToManyBfTbl *aStorage, cDB *aDB, uint16_t aParentFileID);
cOneToManyRecBfTbl *OneToManyRecBfTbl_New(cOneToManyRecBfTbl *aStorage, cDB *aDB, uint16_t aParentFileID,
                                          uint16_t aParentRecID, uint16_t aChildFileID);
