// Search and sort definitions of a report: DBSearch, the criteria that a
// record of the report's base file (or of one of its one-to-many subfiles)
// must pass, and DBSort, the keys that order the records; with the sort key
// table of one generation and the sorted placement of a record.
//
// Criteria evaluate from left to right without precedence (a And b Or c is
// (a And b) Or c); a bracketed group is evaluated first and joined to what
// precedes it by the linker of the line before the group. The stack of
// pending results is sized to the lines, so no stored criteria can overrun
// it. A line on a subfile field combines the base record's children by
// MultiVal: 1 all must pass, 2 one must pass, 3 the first decides, 4 the
// last decides; a record without children is compared once with the empty
// value. A line whose child table cannot be had fails.
//
// Keys in memory: a search line owns a block of at least the key type's
// size (KeyLen may be shorter), so no key is ever read past its block. A
// KeyLen of 0 is a key without a value ("Cost =" with nothing typed), which
// compares as the empty value; reading keeps it, in every line form.
//
// Keys by name: the value menu (File Date, File Time, then the fields) and
// a bracketed name take the search and sort field table of the application
// database, named by full names (an owner's name and "." before a subfield
// of a contact or a log); a name matches whole first, then as the start of
// a name. A reference key shows as the full name, so it types back to the
// same field.
//
// Stream of DBSearch (versions 1 to 4, 4 written): the tag block, u16
// version, the name (a string; an 8-bit text before version 4), u16
// BaseFileID, u8 Invalid (from version 2), the lines (version 4: u16 format
// 1, u32 count, then each line field by field with its key by type; older:
// a table of 56-byte lines with the key inside, text keys of 1-byte
// characters and at most 40 bytes), i16 MultiVal (from version 3).
// Stream of DBSort (version 2 written): the tag block, u16 version, the name
// (8-bit text before version 2), u16 BaseFileID, u8 flag, the table of
// 8-byte lines {FileID, FldID, SortDir, DTyp}.
// A read that fails leaves nothing half-made; the reader disposes the object.
#pragma once

#include <vector>

#include "fld.h"
#include "obj.h"
#include "str.h"
#include "vlt.h"

class cDB;

constexpr uint16_t DBSearch_Version = 4;
constexpr uint16_t DBSort_Version = 2;
constexpr int16_t Search_KeyLen_None = -1;
constexpr int16_t Search_KeyLen_Ref = static_cast<int16_t>(0x8002);
constexpr uint16_t Search_Ref_Special = 0xFFFE;
constexpr int32_t Search_Old_Line = 56;
constexpr int32_t Search_Old_Key = 40;
constexpr int32_t Search_Empty_Key = 40;   // the key block of a line without a value

enum : int16_t { Search_Eq = 1, Search_Ne, Search_Lt, Search_Gt, Search_Le, Search_Ge };
enum : int16_t { Search_And = 1, Search_Or = 2 };
enum : int16_t { Search_All = 1, Search_Any, Search_First, Search_Last };
enum : int16_t { Search_Special_FileDate = 1, Search_Special_FileTime = 2 };

// The faults DBSearch_VDate finds, in the order they are tested.
enum : int16_t {
  SearchFault_None = 0,
  SearchFault_NestedParen = 1,
  SearchFault_NoComp = 2,
  SearchFault_CloseParen = 3,
  SearchFault_NoLinker = 4,
  SearchFault_OpenGroup = 5,
  SearchFault_NoValue = 6,
};

struct SearchLine {
  uint16_t FileID;   // 0: an empty line
  uint16_t FldID;
  int16_t Comp;
  int16_t Linker;
  int16_t WildCard;
  int16_t DTyp;
  int16_t KeyLen;
  Hdl KeyVal;        // owned
  uint8_t LParen;
  uint8_t RParen;
};

// The lines of a search; disposing the table frees their keys.
class cSearchTbl : public cVLT {
 public:
  void VLT_Disp_Lines() override;
};

class DBSearch : public cObj {
 public:
  uint16_t Version = DBSearch_Version;
  cSearchTbl *SearchTbl = nullptr;   // owned
  cStr mName;
  uint16_t BaseFileID = 0;
  uint8_t Invalid = 0;
  int16_t MultiVal = Search_First;
  cDB *DB = nullptr;                 // not owned, not stored

  void Obj_Init() override;
  void Obj_Dispose() override;
  void Obj_SetType() override { mType = 0; }   // no tag of its own, whatever was read
  int32_t Obj_Size() override { return 4; }    // the image is the tag alone
  ErrCd Obj_PutTo_RWBf(cRWBf *aBuf) override { return Obj_PutFlds_RWBf(aBuf); }
  ErrCd Obj_GetFrom_RWBf(cRWBf *aBuf) override { return Obj_GetFlds_RWBf(aBuf); }
  ErrCd Obj_PutFlds_RWBf(cRWBf *aBuf) override;
  ErrCd Obj_GetFlds_RWBf(cRWBf *aBuf) override;
  virtual void DBSearch_Set_DB(cDB *aDB) { DB = aDB; }

  int32_t DBSearch_Num_Lines() const { return SearchTbl ? SearchTbl->mNumLines : 0; }
  bool DBSearch_Get_Line(int32_t aLine, SearchLine *aOut) const;
  void DBSearch_Set_Line(int32_t aLine, uint16_t aFileID, uint16_t aFldID, cDB *aDB);
  void DBSearch_Set_Comp(int32_t aLine, int16_t aComp);
  void DBSearch_Set_Linker(int32_t aLine, int16_t aLinker);
  void DBSearch_Set_WildCard(int32_t aLine, int16_t aWildCard);
  void DBSearch_Set_Parens(int32_t aLine, bool aLeft, bool aRight);
  int16_t DBSearch_Get_DTyp(int32_t aLine) const;
  cFld *DBSearch_Get_Fld(int32_t aLine) const;
  bool DBSearch_Set_KeyVal(int32_t aLine, Hdl aBlock, int32_t aOffset, const void *aPtr, int32_t aLen);
  // A reference key: another field's value, or a special value (FileID
  // Search_Ref_Special and Search_Special_*).
  bool DBSearch_Set_KeyRef(int32_t aLine, uint16_t aFileID, uint16_t aFldID);
  bool DBSearch_Set_NoValue(int32_t aLine);
  bool DBSearch_Set_KeyVal_From_Str(int32_t aLine, const cStr *aText);
  // The value menu: 1 File Date, 2 File Time, 3 and up the offered fields.
  bool DBSearch_Set_KeyVal_From_Menu(int32_t aLine, int32_t aChoice);
  void DBSearch_Get_KeyVal_Str(int32_t aLine, cStr *aOut);
  int16_t DBSearch_VDate(int32_t *aLine) const;
  void DBSearch_Remove_Empty_Lines();
  bool DBSearch_Match_Rec(uint16_t aRecID);
  void DBSearch_Fld_Changed(uint16_t aFileID, uint16_t aFldID, int32_t aUnused, bool aChanged, bool aDeleted);
  void DBSearch_Dump(const char *aLabel);

 private:
  friend class DBSearchPass;
  // A line and its field (null when there is none).
  struct LineFld {
    SearchLine mLine;
    cFld *mFld;
  };
  LineFld Line_Fld(int32_t aLine) const;
  template <class GetLine> bool Join_Lines(int32_t aLines, uint16_t aRecID, GetLine aGet);
  bool Match_Line(const SearchLine &aLine, cFld *aFld, uint16_t aBaseRecID, uint16_t aRecID);
  bool Compare(const SearchLine &aLine, const FldValRef &aValue, const void *aKey, int32_t aKeyLen);
  void Put_Line(int32_t aLine, const SearchLine &aSrc);
  ErrCd Get_Lines(cRWBf *aBuf);
  ErrCd Get_Old_Lines(cRWBf *aBuf);
  void Invalidate_Line(int32_t aLine);
  void Key_To_Old_Text(uint16_t aFileID, uint16_t aFldID, const SearchLine &aLine, cStr *aText);
};

// The bytes a key of a type holds (0 for a type without keys), and a new
// zeroed key block of at least that size and the 4 bytes of a reference.
int32_t Search_Key_Size(int16_t aDTyp);
Hdl Search_New_Key(int32_t aLen, int16_t aDTyp);

// Many records matched in one go (a generation): the search's lines read
// and their fields looked up once, not again for every record. The answers
// are DBSearch_Match_Rec's as long as neither the search nor the
// document's fields change while the pass lives.
class DBSearchPass {
 public:
  explicit DBSearchPass(DBSearch *aSearch);
  bool DBSearchPass_Match(uint16_t aRecID);

 private:
  DBSearch *mSearch;
  std::vector<DBSearch::LineFld> mLines;
};

DBSearch *DBSearch_New(DBSearch *aStorage);
DBSearch *DBSearch_Setup(DBSearch *aStorage, const cStr *aName, cDB *aDB, uint16_t aBaseFileID);
// A copy through a memory stream, with this search's database and a new
// name; null (the storage disposed) on any error.
DBSearch *DBSearch_Duplicate(DBSearch *aSource, DBSearch *aStorage, const cStr *aName);

struct SortLine {
  uint16_t FileID;
  uint16_t FldID;
  int16_t SortDir;   // 2 descending, else ascending
  int16_t DTyp;
};

struct SortKeyLine {
  uint16_t FileID;
  uint16_t FldID;
  int16_t SortDir;
  int16_t DTyp;
  FldValRef Val;     // the value of the record being placed
};

class DBSort : public cObj {
 public:
  uint16_t Version = DBSort_Version;
  cVLT *SortTbl = nullptr;   // owned, SortLine lines
  cStr mName;
  uint16_t BaseFileID = 0;
  uint8_t mFlag = 0;
  cDB *DB = nullptr;         // not owned, not stored

  void Obj_Init() override;
  void Obj_Dispose() override;
  void Obj_SetType() override { mType = 0; }
  int32_t Obj_Size() override { return 4; }
  ErrCd Obj_PutTo_RWBf(cRWBf *aBuf) override { return Obj_PutFlds_RWBf(aBuf); }
  ErrCd Obj_GetFrom_RWBf(cRWBf *aBuf) override { return Obj_GetFlds_RWBf(aBuf); }
  ErrCd Obj_PutFlds_RWBf(cRWBf *aBuf) override;
  ErrCd Obj_GetFlds_RWBf(cRWBf *aBuf) override;
  virtual void DBSort_Set_DB(cDB *aDB) { DB = aDB; }

  int32_t DBSort_Num_Lines() const { return SortTbl ? SortTbl->mNumLines : 0; }
  bool DBSort_Get_Line(int32_t aLine, SortLine *aOut) const;
  void DBSort_New_Line(int32_t aLine, uint16_t aFileID, uint16_t aFldID, int16_t aSortDir);
  void DBSort_Insert_Line(int32_t aLine, const SortLine &aSrc);
  void DBSort_Set_LineFld(int32_t aLine, uint16_t aFileID, uint16_t aFldID);
  void DBSort_Clear();
  bool DBSort_Delete_Line(int32_t aLine);
  void DBSort_Move_Line(int32_t aFrom, int32_t aTo);
  // The kind a line's key compares by: its field's own now (a field may
  // change kind after the line was made, and a copy of the sort is not
  // told), the line's for a missing field, 0 for a field that cannot sort.
  int16_t DBSort_Line_DTyp(const SortLine &aLine) const;
  cVLT *DBSort_New_KeyTbl(int32_t aCount);
  void DBSort_Disp_KeyTbl(cVLT *aKeys);
  // The position among the placed RecIDs (u16 lines) lo..hi at which the
  // record goes; hi below 1 is the last placed line, lo below 1 is 1.
  int32_t DBSort_Get_Insert_Pos(uint16_t aRecID, cVLT *aPlaced, int32_t aLo, int32_t aHi, cVLT *aKeys);
  void DBSort_Fld_Changed(uint16_t aFileID, uint16_t aFldID, int32_t aUnused, bool aChanged, bool aDeleted);
  void DBSort_Dump(const char *aLabel);

 private:
  FldValRef Key_Value(const SortKeyLine &aKey, uint16_t aRecID);
};

DBSort *DBSort_New(DBSort *aStorage);
DBSort *DBSort_Setup(DBSort *aStorage, const char *aName, cDB *aDB, uint16_t aBaseFileID);
DBSort *DBSort_Duplicate(DBSort *aSource, DBSort *aStorage, const char *aName);

// What a search tells the user goes through the documents' message path
// (Doc_Tell_Message, and so the trace): a reference key whose type is not
// the line's, "Field/Value MisMatch ..." (list 194, item 9), and a typed
// key that the field does not take, the invalid-entry text of list 191 for
// the field's kind (text, number, date, time).
//
// The one-time tip "Invalid Search" when a changed field makes the search
// invalid: the program installs it; without one there is only the trace.
constexpr int16_t DBSearch_Invalid_Tip = 4;   // the tip's definition
typedef void (*SearchInvalidTipProc)();
void DBSearch_Install_Invalid_Tip(SearchInvalidTipProc aProc);
