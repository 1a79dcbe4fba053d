// The field list's model: one line per listed database field (file, field,
// data type and the name shown), loaded from a list of (FileID, FldID)
// pairs, the field of a line, the text and hint of a cell, and the drag
// that takes a field out of the list onto a target.
//
// Contract: the list owns its line table and every line's name string; it
// does not own the database. Loading skips pairs whose field does not exist
// and keeps the given order. Lines are numbered from 1; a line outside 1 to
// the number of lines has no field. The drag runs on a mouse seam in screen
// coordinates, so that what it decides (moved or not, dropped or not) needs
// no window.
#pragma once

#include "db.h"
#include "pt.h"
#include "rect.h"
#include "str.h"
#include "vlt.h"

constexpr int16_t FldList_ResID = 4035;   // the panel's definition (kind 3, `Tabl`)
constexpr int16_t FldList_HintMap = 12;   // the hint map kind
// Cursors of the list and of the drag.
enum : int16_t { FldCur_Hand = 503, FldCur_Drop = 538, FldCur_NoDrop = 539 };

// One line of the list, as the line table holds it.
struct FldTblLine {
  uint16_t FileID;
  uint16_t FldID;
  int16_t DTyp;
  cStr *FieldName;   // owned
};

class cFldList {
 public:
  cVLT *mLines = nullptr;   // owned: FldTblLine lines
  cDB *mDB = nullptr;       // not owned

  virtual ~cFldList();
  // The name a line shows; the base gives the field's name.
  virtual void FldList_Get_Fld_Name(cStr *aName, cFld *aFld, uint16_t aFileID, uint16_t aFldID);

  // The empty line table; false when it cannot be made.
  bool FldList_Make_Lines();
  void FldList_Free_Names();
  void FldList_Dispose_Lines();
  // aPairs: lines whose first four bytes are FileID and FldID. Answers the
  // number of lines made.
  int32_t FldList_Load(cVLT *aPairs, cDB *aDB);
  int32_t FldList_Num_Lines() const { return mLines ? mLines->mNumLines : 0; }
  bool FldList_Get_Line(int32_t aLine, FldTblLine *aOut) const;
  // The pair of a line from 1 to the number of lines; else false.
  bool FldList_Get_Field(int32_t aLine, uint16_t *aFileID, uint16_t *aFldID) const;
  // Sector 1 gives the line's name; a line without its name string traces
  // and leaves aOut as it was. Other sectors give the empty string.
  void FldList_Cell_Text(int16_t aSector, int32_t aLine, cStr *aOut) const;
  // The description of the line's field; empty for a line outside the list
  // or a field that no longer exists.
  void FldList_Hint_Text(int32_t aLine, cStr *aOut) const;
};

// What the drag needs of the mouse and the screen. Points are in screen
// coordinates; FldDrag_None (0, 0) stands for no point.
class cFldDragIO {
 public:
  virtual ~cFldDragIO() = default;
  virtual bool FldDrag_Still_Down() = 0;
  virtual Pt FldDrag_Mouse() = 0;
  virtual void FldDrag_Set_Cursor(int16_t aCursor) = 0;
  virtual void FldDrag_Feedback(Pt aFrom, Pt aTo) = 0;
  virtual void FldDrag_Wait() {}
};
constexpr Pt FldDrag_None{0, 0};

// Tracks the mouse from aStart while the button is down, between the list's
// rectangle aPnl and the target aTarget (empty: nothing is a target). Sets
// *aDrop when the last point lies in the target and not in the list; the
// answer is the last point.
Pt FldList_Track_Drag(cFldDragIO *aIO, Pt aStart, const Rect &aPnl, const Rect &aTarget, bool *aDrop);
