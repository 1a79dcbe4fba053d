// What the Header/Footer Setup dialog does without its windows: the
// working copy it edits, the entries of its Insert Into Cell matrix, and
// putting the copy in force on Apply.
//
// Contract: the working copy holds system font ids; the report's own
// header/footer holds document font indexes. Apply makes the new
// header/footer first and disposes the old one only once it exists, so a
// failure leaves the report with its old header/footer.
#pragma once

#include "hdrftr.h"

class cSRpt;

// A clone of the report's header/footer converted to system font ids (no
// uses counted); null without one or when the clone fails.
cHdrFtr *HdrFtrDlg_Make_Working(cSRpt *aRpt);
// Trims the working copy, then gives the report a clone of it in document
// font indexes (counting each use) and disposes the old one after
// releasing its uses. False, and nothing changed, when the clone fails.
bool HdrFtrDlg_Apply(cSRpt *aRpt, cHdrFtr *aWorking);
// The Insert Into Cell matrix for n entries: one column of up to 9 rows,
// else ceil(n / 10) columns of n / c + n mod c rows.
void HdrFtrDlg_Matrix_Grid(int16_t aCount, int16_t *aCols, int16_t *aRows);
// The working copy's whole stream as the clipboard's "HDFT" data replaces
// the copy: the new one, or null when the data is refused.
cHdrFtr *HdrFtrDlg_Paste_All(cHdrFtr *aWorking, const void *aData, int32_t aSize);
