// The File Date and Time dialog's panel (420): the computer's date and time
// (items 1, 2), the interval (3), the document's date and time (4, 5) and
// the fixed date and time (6, 7), radio group 10 (1 Automatically Update,
// 2 Set File Date/Time to:), OK and Cancel. It edits a FileDateEdit and
// applies it to the document on OK.
#pragma once

#include "cpan.h"
#include "filedate.h"
#include "fldvalfm.h"
#include "recformwnd.h"

enum : int16_t { FileDateButt_OK = 1, FileDateButt_Cancel = 2 };

class cFileDateCPan : public cCPan {
 public:
  cIMDB *mDB = nullptr;   // not owned
  FileDateEdit mEdit;

  void CPan_Edit(int16_t aItemType, int16_t aItemNum) override;
  bool CPan_VDate_EText(int16_t aNum) override;

  void FileDateCPan_Setup(cIMDB *aDB);
  void FileDateCPan_Enable();
  void FileDateCPan_Show_Items();
};
