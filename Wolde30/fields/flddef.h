// Defining fields: the field table of one file (its fields in display
// order, special fields of the main file followed by their subfields) with
// the field definition panel's pending name and type, as the Define Fields
// window and Field Setup's Subfield Definition show them. cFldDef is the
// pair's state and every change it makes to the database; the windows only
// show it and pass the user's actions on.
//
// Rights of a table (a bit set): 1 new fields, 2 deleting, 4 type changes,
// 8 moving. The first lines of a kind's subfile are the kind's own
// subfields (application-defined): never deleted, moved, retyped or
// preceded by another field. Lines of another file than the table's (the
// subfields shown under their owner) are never retyped or moved; deleting
// one deletes its owner with it, as the database does.
//
// Contract: every action first enters the pending edits
// (FldDef_Enter_Changes) and does nothing when they are refused. The
// table's lines follow the database after each action. A type change that
// involves a kind builds the new field before it deletes the old one, so a
// failed build leaves the old field and its data in place.
#pragma once

#include <cstdint>

#include "applists.h"
#include "str.h"

class cDB;
class cFld;
class cVLT;

enum : int16_t {
  FldDefRight_New = 1,
  FldDefRight_Delete = 2,
  FldDefRight_Type = 4,
  FldDefRight_Move = 8,
  FldDefRight_All = 15,
};

// The Field Type pop-up: 15 cells, 9 and 12 separators.
constexpr int16_t FldDef_Num_Cells = 15;
int16_t FldType_To_Cell(int16_t aFldType);
int16_t Cell_To_FldType(int16_t aCell);
// Separators never; in a Subfield Definition only Text, Number, Date, Time
// and Calculation.
bool FldDef_Cell_Enabled(int16_t aCell, bool aSubFlds);
// A type's name in the table: the text of its cell.
void FldDef_Type_Name(int16_t aFldType, cStr *aOut);

// What the last FldDef_Enter_Changes did.
enum : int16_t {
  FldDefOut_Nothing = 0,      // nothing pending or no field selected
  FldDefOut_Refused = 1,      // the utility may not be left, the tip declined, a build failed
  FldDefOut_Renamed = 2,      // the type stayed
  FldDefOut_Converted = 3,    // converted in place: FldID and values kept
  FldDefOut_Rebuilt_Kind = 4,    // a new kind field with a new subfile
  FldDefOut_Rebuilt_Plain = 5,   // a kind became an ordinary field
};

// Items of FldDef_Msg_List, and the tip.
constexpr int16_t FldDef_Msg_Delete_Ask = 2;
constexpr int16_t FldDef_Msg_Appl_Delete = 3;
constexpr int16_t FldDef_Msg_Appl_Move = 4;
constexpr int16_t FldDef_Tip_Type_Change = 2;

// Calculation ...: the formula editor works on a copy of the field; after
// its OK the copy takes the field's place (name, FldID, position, choice
// list and default value) and the field's values are computed anew; a new
// result type gets that type's default display format. Null (false) for a
// field that is no Calculation.
class cCalculationFld;
cCalculationFld *FldDef_Copy_Calc(cDB *aDB, cFld *aFld);
bool FldDef_Replace_Calc(cDB *aDB, cFld *aFld, cCalculationFld *aCopy);

struct FldDefLine {
  uint16_t mFileID, mFldID;
  int16_t mFldType;
};

class cFldDef {
 public:
  cDB *mDB = nullptr;           // not owned: the document's
  uint16_t mFileID = 0;
  int16_t mRights = 0;
  int32_t mApplLines = 0;
  bool mSubFlds = false;        // a Subfield Definition: only ordinary cells
  cVLT *mLines = nullptr;       // owned, 6-byte FldDefLine lines
  int32_t mCurLine = 0;         // 0 none
  uint16_t mPendFldID = 0;      // the new field whose edits are pending
  bool mEdited = false;         // name or type typed and not entered
  cStr mName;                   // the edited name
  int16_t mCell = 1;            // the type cell shown
  bool mCellChosen = false;     // the user chose that cell (else the type stays)
  bool mNameTyped = false;      // mName differs from the name shown
  int16_t mOutcome = FldDefOut_Nothing;

  cFldDef() = default;
  ~cFldDef();
  cFldDef(const cFldDef &) = delete;
  cFldDef &operator=(const cFldDef &) = delete;

  // Remembers the table and builds its lines; selects line 1 (or none).
  void FldTbl_Setup(cDB *aDB, uint16_t aFileID, int16_t aRights);
  // Builds the lines again after another window changed the file; the
  // selection and its pending edits follow their field.
  void FldDef_Build_Lines();
  int32_t FldDef_Num_Lines() const;     // with "<New Field>" when new fields are allowed
  bool FldDef_Is_New_Line(int32_t aLine) const;
  FldDefLine FldDef_Get_Line(int32_t aLine) const;
  cFld *FldDef_Get_Fld(int32_t aLine) const;
  cFld *FldDef_Sel_Fld() const { return FldDef_Get_Fld(mCurLine); }
  int32_t FldDef_Find_Line(uint16_t aFileID, uint16_t aFldID) const;
  bool FldDef_Is_Appl_Line(int32_t aLine) const;
  cFld *FldDef_Deleted_Fld(int32_t aLine) const;   // the field a delete of the line takes away
  bool FldDef_Can_Retype(int32_t aLine) const;

  // Selecting a line enters the pending edits first; the "<New Field>"
  // line makes a new field. False when refused (the selection stays).
  bool FldDef_Select(int32_t aLine);
  bool FldDef_Move_Sel(int32_t aDelta);
  // The user's edits of the panel.
  void FldDef_Edit_Name(const cStr *aName);
  bool FldDef_Choose_Cell(int16_t aCell);
  void FldDef_Clear_Changes();
  bool FldDef_Enter_Changes(bool aAsk);

  bool FldTbl_New_Fld();
  bool FldTbl_Delete_Fld();
  bool FldTbl_Move_Fld(int32_t aFrom, int32_t aTo);

 private:
  void FldDef_Show_Sel();
  void FldDef_Make_Lines();
  int32_t FldDef_File_Pos(int32_t aLine) const;
  bool FldDef_Rebuild(cFld *aOld, int16_t aNewType, cFld **aNew);
  void FldDef_Reselect(uint16_t aFileID, uint16_t aFldID);
};
