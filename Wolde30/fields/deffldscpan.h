// The Define Fields window (370), modeless beside its document: the main
// panel (Done, the hidden Cancel (Hide), Reports...) with the field
// definition panel and the field table of the document's main file.
//
// Contract: the window shows the document's database without owning it;
// when the database is disposed the window closes first, as by Cancel
// (nothing pending is entered). One window per database: asking again
// brings the open one forward with the field selected.
#pragma once

#include "applists.h"
#include "cpan.h"

class cDB;
class cFld;
class cFldDefCPan;
class cUWnd;

enum : int16_t { DefFldsButt_Done = 1, DefFldsButt_Cancel = 2, DefFldsButt_Reports = 3 };

class cDefFldsCPan : public cCPan {
 public:
  cDB *mDB = nullptr;               // the document's, not owned
  cFldDefCPan *mDef = nullptr;      // the window's, not owned

  void Obj_Dispose() override;
  void CPan_Edit(int16_t aItemType, int16_t aItemNum) override;
};

// Opens the window for a document, with the line of the field (its field
// of the main file for a subfield) selected; null when it cannot open.
cUWnd *DefFlds_Show(cDB *aDB, cFld *aFld);
// Opens the window on a Calculation field of the main file and presses
// "Calculation ..." for it (the formula editor runs modally); null for
// any other field.
cUWnd *DefFlds_Show_Calc(cDB *aDB, cFld *aFld);
bool DefFlds_Is_Open(cDB *aDB);
// The open window of a database shows its fields and the selected one
// again (after Field Setup changed them).
void DefFlds_Show_Again(cDB *aDB);
// Closes the window of a database, as by Cancel.
void DefFlds_Close(cDB *aDB);
