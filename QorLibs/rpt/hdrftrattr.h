// The text style of one cell of the Header/Footer Setup dialog's working
// copy, as the Cell Attributes window reads and sets it.
//
// Contract: reading never changes the copy; a line past the column's last
// row reads as the style a new cell there gets. Setting makes that row (the
// rows before it blank cells) when needed, keeps the cell's type, text and
// display option, and changes only the fields the change does not keep.
// Rows are 1-based, columns 0 to 2; anything else is refused.
#pragma once

#include "hdrftr.h"

// Gives a row the dialog made (aNew) the system id of its document font,
// through the report's font map: the working copy holds system font ids.
void HdrFtrDlg_Convert_New_Row(cHdrFtr *aHF, bool aNew, HdrFtrItem *aItem);

bool HdrFtrAttr_Get_Style(cHdrFtr *aHF, int16_t aCol, int32_t aRow, bool aFooter, TInfo *aOut);
bool HdrFtrAttr_Set_Style(cHdrFtr *aHF, int16_t aCol, int32_t aRow, bool aFooter, const TInfo &aChange);
