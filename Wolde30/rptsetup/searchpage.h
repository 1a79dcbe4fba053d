// The Search page of Report Setup as a model: the criteria table over a
// working copy of the report's search ("Dup Search"), the chooser list
// beside it that follows the current cell (fields, comparers, or the
// File Date, File Time and the fields as values), and the rule for fields
// with several lines. The report's own search changes only in
// SearchPage_Apply; disposing the page drops the working copy.
//
// Contract:
// - The table shows the search's lines and one empty line after them;
//   cells are (line, sector) with sectors 1 "(", 2 "Field", 3 "Comparer",
//   4 "Value", 5 ")", 6 "And/Or". A line without a field accepts only its
//   Field cell.
// - A typed comparer is one of the six symbols exactly; anything else is
//   refused ("Invalid Comparer ...", list 306 item 9) and the cell stays
//   open. A typed value goes through the search's own conversion, which
//   tells its own refusals.
// - A check that finds a fault opens the cell the fault names and tells
//   "Invalid Filter Criteria ..." (list 306 item 10).
#pragma once

#include <cstdint>
#include <vector>

#include "dbsearch.h"

class cIMSRpt;

enum : int16_t { SrchSect_LParen = 1, SrchSect_Fld, SrchSect_Comp, SrchSect_Value, SrchSect_RParen, SrchSect_Linker };
enum : int16_t { SrchList_Flds = 1, SrchList_Comps, SrchList_Values };

class cSearchPage {
 public:
  cDB *mDB = nullptr;            // not owned
  uint16_t mBaseFileID = 1;
  DBSearch *mSrch = nullptr;     // owned working copy
  std::vector<uint32_t> mFlds;   // offered fields: FileID << 16 | FldID
  int16_t mListMode = SrchList_Flds;
  int32_t mCurLine = 1;
  int16_t mCurSect = SrchSect_Fld;
  bool mEditing = false;         // the current cell is open for typing
  int16_t mRadio = 0;            // 1 first, 2 last, 3 any, 4 all lines; 0 none

  ~cSearchPage();
  void SearchPage_Init(cDB *aDB, cIMSRpt *aRpt);
  int32_t SearchPage_Num_Rows() const { return mSrch ? mSrch->DBSearch_Num_Lines() + 1 : 0; }
  void SearchPage_Cell_Text(int32_t aLine, int16_t aSect, cStr *aOut) const;
  // A click in a cell: selects it and toggles, cycles or opens it.
  bool SearchPage_Click(int32_t aLine, int16_t aSect);
  // The end of typing in the open cell; false keeps it open.
  bool SearchPage_End_Edit(const cStr *aText);
  int32_t SearchPage_Num_ListLines() const;
  void SearchPage_List_Text(int32_t aLine, cStr *aOut) const;
  bool SearchPage_List_Click(int32_t aLine);
  bool SearchPage_Delete_Line();         // Backspace or Delete on a Field cell
  void SearchPage_Insert_Line(int32_t aLine);
  void SearchPage_Clear();
  // The check when the page is left (aRemove false) or applied (true).
  bool SearchPage_VDate(bool aRemove, bool aTell);
  bool SearchPage_Apply(cIMSRpt *aRpt);

  static int16_t SearchPage_Comp_Of(const cStr *aText);   // 0 when none
  static int16_t SearchPage_Fault_Sect(int16_t aFault);
  static int16_t SearchPage_MultiVal_Of(int16_t aRadio);
  static int16_t SearchPage_Radio_Of(int16_t aMultiVal);

 private:
  void Select(int32_t aLine, int16_t aSect, bool aEdit);
  void First_Cell();
  bool Line_Has_Fld(int32_t aLine) const;
};

extern const char *const SearchPage_Comps[7];   // 1..6: "=" .. ">="
