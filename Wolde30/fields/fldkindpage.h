// Field Setup's pages of the special kinds, apart from their windows: a
// submittal log's unit and form display, a project log's unit, form display
// and recalculation modes (edited through the Date/Time Calculation dialog
// on the page's own copy), and the table of a contact's subfields that its
// Full Address includes.
//
// Contract: the page keeps copies; nothing reaches the field until
// Kind_Apply, which recomputes every row only when the unit changed, and
// rebuilds every contact's full address only when the table changed.
#pragma once

#include <cstdint>

#include "fldstup.h"

class cDB;
class cFld;
class cFullAddrFld;
class cProjLogFld;
class cSubLogFld;
class cVLT;

class cFldKindPage {
 public:
  cFld *mFld = nullptr;       // not owned: the log or the Full Address
  int16_t mPage = FldStupPage_None;
  int16_t mUnits = 0;
  bool mFlag = false;         // "Pass-Thru Dates" or "Dates and Times"
  int8_t mModes[4] = {};      // a project log's, by row 1-3
  cVLT *mAddr = nullptr;      // owned: 6-byte lines {FileID, FldID, included}
  bool mAddrChanged = false;

  cFldKindPage() = default;
  ~cFldKindPage();
  cFldKindPage(const cFldKindPage &) = delete;
  cFldKindPage &operator=(const cFldKindPage &) = delete;

  // False (the page left empty) for a field of another kind.
  bool Kind_Init(cDB *aDB, cFld *aFld);
  void Kind_Apply(cDB *aDB);

  int32_t Addr_Num() const;
  uint16_t Addr_FldID(int32_t aLine) const;
  bool Addr_Included(int32_t aLine) const;
  void Addr_Toggle(int32_t aLine);

 private:
  bool SubLogPage_Init(cFld *aFld);
  bool ProjLogPage_Init(cFld *aFld);
  bool AddrPage_Init(cDB *aDB, cFld *aFld);
  void SubLogPage_Apply(cSubLogFld *aSub);
  void ProjLogPage_Apply(cProjLogFld *aProj);
  void AddrPage_Apply(cDB *aDB, cFullAddrFld *aAddr);
};

// The Date/Time Calculation dialog: each row (1 start, 2 finish, 3
// duration) offers the two other parts; a mode outside the row's cells has
// no cell (0), a cell outside 1-2 no mode (0).
int16_t ProjLogModes_Mode_To_Cell(int16_t aRow, int8_t aMode);
int8_t ProjLogModes_Cell_To_Mode(int16_t aRow, int16_t aCell);
