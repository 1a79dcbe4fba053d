// Bar Setup without its window: the working copy of one definition of
// Report Setup's bar list, which cells and parts the bar has, the clear
// buttons, OK's validation and write-back; and the typed entries: a part's size (a point's
// side or the body's height) as a whole number of pixels (a fraction is
// dropped), and the outline's
// width in pixels with two decimals, kept in hundredths.
//
// Contract: an empty entry stores 0. Text that is not a number changes
// nothing. A value the stored 16-bit field cannot hold (a size above 32,767,
// an outline whose hundredths would pass 32,767) or a negative one is
// refused as an invalid entry, never wrapped.
#pragma once

#include <cstdint>
#include <vector>

#include "datetime.h"
#include "grbar.h"
#include "str.h"

enum BarSetupEntry : int16_t {
  BarSetup_Stored = 0,    // the value was taken (0 for an empty entry)
  BarSetup_NotNum = 1,    // not a number: nothing changes
  BarSetup_Invalid = 2,   // out of range: refused with the invalid-entry alert
};

BarSetupEntry BarSetup_Parse_Size(const cStr *aText, int16_t *aOut);
BarSetupEntry BarSetup_Parse_Outline(const cStr *aText, int16_t *aHundredths);
// The width in the user's number format with two decimals: 50 shows 0.50.
void BarSetup_Format_Outline(int16_t aHundredths, cStr *aOut);
// A static date (aRow BarComp_Date) or time typed in an end's editor, by
// the document's date order and time style: a blank text gives no value
// (nil), which OK then asks for; false for a text that is not one.
bool BarSetup_Parse_Static(int16_t aRow, const cStr *aText, int32_t *aDay, int16_t *aMins);

// Rows of the components table.
enum : int16_t { BarComp_Date = 1, BarComp_Time = 2, BarComp_Label = 3 };
// Parts of the appearance table.
enum : int16_t { BarPart_Start = 1, BarPart_Body = 2, BarPart_Finish = 3 };

// The texts of string list 338 that begin a components cell.
enum : int16_t {
  BarText_None = 0,
  BarText_CurDate = 6,
  BarText_StaticDate = 7,
  BarText_CurTime = 8,
  BarText_StaticTime = 9,
  BarText_StaticLabel = 10,
};

class cDB;

struct BarFldRef {
  uint16_t FileID, FldID;
};

// The working copy: it owns its own label texts; the list is changed only
// by BarSetup_Apply (OK). Closing without OK (Cancel, Report Setup or the
// document closing) changes nothing.
class cBarSetup {
 public:
  GrBarLineTL *mList = nullptr;   // Report Setup's working list, not owned
  int32_t mLineNum = 0;
  GrBarLine mLine = {};
  GrBarLooks mLooks = {};
  int16_t mStartShape = 0, mFinishShape = 0;
  DateTime mNow = {NilLong, NilShort};

  cBarSetup() { GrBarLine_Clear(&mLine); }
  ~cBarSetup() { GrBarLine_Free_Labels(&mLine); }
  cBarSetup(const cBarSetup &) = delete;
  cBarSetup &operator=(const cBarSetup &) = delete;

  // False when the list has no line aLine.
  bool BarSetup_Open(GrBarLineTL *aList, int32_t aLine, DateTime aNow);
  // A components cell of an end without date is hatched: not selectable.
  bool BarSetup_Cell_Selectable(int16_t aRow, int16_t aWhich) const;
  // A part the bar does not have (an absent end's point, a milestone's body).
  bool BarSetup_Part_Selectable(int16_t aPart) const;
  // "Clear Start" / "Clear Finish": the end becomes absent.
  void BarSetup_Clear_End(int16_t aWhich);
  // OK: validates with repairs; on failure the message code (100..104) and
  // the dialog stays; on success the line and its looks are written.
  bool BarSetup_Apply(int16_t *aCode);

  // A components cell: the item of list 338 it begins with (BarText_*)
  // and the value after it: "now"'s or the static date (format 1, four-digit
  // year) or time, the static label, or else the field's full name (empty
  // without one). A hatched cell has neither.
  int16_t BarSetup_Cell_Text(cDB *aDB, int16_t aRow, int16_t aWhich, cStr *aValue) const;
  // The fields the field list offers for a cell: dates of file 1 with its
  // special fields' subfields, time fields of the end's date file, or all
  // fields of the end's date file for a label.
  void BarSetup_Fields(cDB *aDB, int16_t aRow, int16_t aWhich, std::vector<BarFldRef> *aOut) const;
  // A field chosen in the list becomes the cell's source.
  void BarSetup_Choose_Fld(int16_t aRow, int16_t aWhich, BarFldRef aFld);
  // The editors' choices of where an end's value comes from:
  // 1 a field, 2 the current date or time, 3 the static one (the label's:
  // 0 none, 1 a field, 3 the static label).
  int16_t BarSetup_Source(int16_t aRow, int16_t aWhich) const;
  void BarSetup_Set_Source(int16_t aRow, int16_t aWhich, int16_t aSource);
};
