// The data file cDBFile: one table of a database, with its name, FileID,
// its fields by FldID in display order (FldSrv, owned, with their value
// columns), the RecIDs in use (RecSrv) and its linked-by table (LByTbl: one
// {u16 FileID, u16 FldID} line for each Link field of another file that
// points here).
//
// Contract: a record exists while its RecID is in use in RecSrv; the values
// live in the fields. The name holds at most 33 characters, cut on set and
// on read. Every field read from a stream is a cFld that holds this file and
// its own FldID (the reader sets both); anything else in the field server
// fails the read. Walks over Link fields stop at a file already on the
// current path and at DBFile_Max_Depth levels, so a cycle in a document
// cannot loop.
//
// Stream: the tag block, the name (length-prefixed 1-byte text with its 0),
// FileID, four flag bytes, then LByTbl, FldSrv and RecSrv as whole objects.
// Documents of framework library version below 3 hold the 60-byte flat
// image (name 34 bytes, four 4-byte pointer words, FileID, flags) instead of
// the fields before the tables; a shorter block there is refused.
#pragma once

#include "fld.h"
#include "idtbl.h"
#include "objsrv.h"
#include "vlt.h"

class cDB;
class cDBFile;
class cLinkFld;

constexpr int16_t DBFile_Type = 101;
constexpr int32_t DBFile_Name_Size = 34;
constexpr int32_t DBFile_Image_Size = 60;
constexpr int32_t DB_Max_ID = 65535;
constexpr int16_t DBFile_Flds_LibVers = 3;   // from this library version on: field by field
constexpr int32_t DBFile_Max_Depth = 64;     // Link fields followed inside one walk

typedef bool (*DBFileFilter)(cDB *aDB, cDBFile *aFile);
typedef bool (*DBFldFilter)(cDB *aDB, cFld *aFld);

class cDBFile : public cObj {
 public:
  char mFileName[DBFile_Name_Size] = {};
  cDB *mDB = nullptr;          // not owned
  uint16_t mFileID = 0;
  cVLT *mLByTbl = nullptr;     // 4-byte lines {FileID, FldID}
  cObjSrv *mFldSrv = nullptr;
  cIDTbl *mRecSrv = nullptr;
  uint8_t mFlags[4] = {};      // two creation flags, two further ones: stored only
  int32_t mImgLen = 0;         // length of the image block read last

  void Obj_Init() override;
  cObj *Obj_ClearErr() override;
  void Obj_Dispose() override;
  void Obj_SetType() override { mType = DBFile_Type; }
  int32_t Obj_Size() override { return DBFile_Image_Size; }
  cObj *Obj_SetImage(const uint8_t *aImage, int32_t aLen, cRWBf *aBuf) override;
  ErrCd Obj_PutTo_RWBf(cRWBf *aBuf) override { return Obj_PutFlds_RWBf(aBuf); }
  ErrCd Obj_GetFrom_RWBf(cRWBf *aBuf) override;
  ErrCd Obj_PutFlds_RWBf(cRWBf *aBuf) override;
  ErrCd Obj_GetFlds_RWBf(cRWBf *aBuf) override;
  void Obj_Put_Image(ByteWtr &aWtr) override;
  void Obj_Get_Image(ByteRdr &aRdr) override;

  void DBFile_Get_Name(cStr *aStr) const;
  void DBFile_Set_Name(const cStr *aStr);

  cFld *DBFile_Add_Fld(int32_t aPos, cFld *aFld, const cStr *aName, bool aListed, bool aUserEntry);
  uint16_t DBFile_Insert_Fld(cFld *aFld, int32_t aPos);
  void DBFile_Delete_Fld(uint16_t aFldID);
  uint16_t DBFile_Get_FldID_At_Pos(int32_t aPos);
  cFld *DBFile_Get_Fld(uint16_t aFldID) {   // inline: asked for on every value
    return aFldID && mFldSrv ? static_cast<cFld *>(mFldSrv->ObjSrv_Get_Obj(aFldID)) : nullptr;
  }
  int32_t DBFile_Get_LastFldPos();

  void DBFile_Add_LByFld(uint16_t aFileID, uint16_t aFldID);
  void DBFile_Remove_LByFld(uint16_t aFileID, uint16_t aFldID);
  void DBFile_Find_Parent_Link(cVLT *aFileIDs, uint16_t *aFileID, uint16_t *aFldID);

  uint16_t DBFile_New_RecID();
  bool DBFile_Use_RecID(uint16_t aRecID);
  void DBFile_Free_RecID(uint16_t aRecID);
  bool DBFile_Is_RecID_Free(uint16_t aRecID, int32_t *aLine);
  int32_t DBFile_Get_NumRecs();

  ErrCd DBFile_Put_FldVal(uint16_t aFldID, uint16_t aRecID, const FldValRef &aRef);
  FldValRef DBFile_Get_FldValRef(uint16_t aFldID, uint16_t aRecID, bool aNilAsEmpty);
  void DBFile_Delete_All_Recs();
  bool DBFile_Is_Empty();
  bool DBFile_Is_Rec_Empty_Except(uint16_t aRecID, uint16_t aFldID);

  void DBFile_Collect_Linked_FileIDs(cVLT *aTbl, int32_t aOffset, DBFileFilter aFilter);
  void DBFile_Collect_FldTbl(int32_t aStartPos, cVLT *aTbl, int32_t aOffset, DBFldFilter aFilter);

 private:
  ErrCd DBFile_Read_Tables(cRWBf *aBuf);
  void DBFile_Collect_Flds(int32_t aStartPos, cVLT *aTbl, int32_t aOffset, DBFldFilter aFilter,
                           cVLT *aPath);
};

cDBFile *DBFile_New(cDBFile *aStorage, const cStr *aName, cDB *aDB, bool aFlag1, bool aFlag2);
// The Link field behind a field, or null when it is not one.
cLinkFld *DBFile_As_LinkFld(cFld *aFld);
// The file that a Link field's linked FileID names, through its file's database.
cDBFile *DBFile_Get_Linked_File(cDBFile *aFile, cFld *aFld);

// Searches over tables of 16-bit words (a Link field's column: line = RecID).
bool VLT_Find_U16(cVLT *aTbl, int32_t aStart, uint16_t aValue, int32_t *aIndex);
int32_t VLT_Count_U16(cVLT *aTbl, uint16_t aValue, cVLT *aIndexTbl);
// The two 16-bit words that begin a line: {FileID, FldID} of a linked-by
// table or a field list, {FileID, RecID} of a link walk's frame. Both are 0
// when the line is missing or shorter than 4 bytes.
struct FileFldPair {
  uint16_t mFileID;
  uint16_t mFldID;
};
FileFldPair VLT_Get_FileFld(cVLT *aTbl, int32_t aLine);
// Sets of 16-bit values kept as sorted 2-byte lines: true when added.
bool VLT_Add_U16_Set(cVLT *aTbl, uint16_t aValue);
bool VLT_Has_U16(cVLT *aTbl, uint16_t aValue);
