// The application's form editor cIMFormEdit: the framework's editor shown
// in a document window in place of its form view while the user designs
// the shown form. It adds what the application knows: the Edit menu's
// enabling by the kind of selection, the fields offered for placing (the
// project field kinds among them) and how a placed field looks: a data
// object, or a table with preset columns for a list or a log.
//
// Contract: the editor belongs to its document window (which disposes it)
// and points at the window and the form without owning them. Leaving it
// (Escape, the tools' Close) gives the form view back. A form changed in
// the editor marks its document changed, so that it is saved with it.
// IMFormEdit_Install fills the document window's form-editor maker. The
// field functions below need no window and are tested natively.
#pragma once

#include "formctrl.h"

class cDB;
class cQorForm;
class cVLT;

constexpr int16_t IMFormEdit_ResID = 9;

// A preset column of a table placed for a project field kind: the
// subfield and its width (0: the table's default width).
struct IMFormEditCol {
  uint16_t mFldID;
  int16_t mWidth;
};
constexpr int32_t IMFormEdit_Max_Cols = 4;

// The size of an object placed for a field of type aFldType.
Pt IMFormEdit_Kind_Size(int16_t aFldType);
// The preset columns of a table for aFldType into aOut (at most
// IMFormEdit_Max_Cols) and its row height (0: the table's own); answers the
// number of columns, 0 when the type gets a data object.
int32_t IMFormEdit_Kind_Cols(int16_t aFldType, IMFormEditCol *aOut, int16_t *aRowHeight);
// The default rectangle at 0,0 of an object for the field; empty when the
// field does not exist.
Rect IMFormEdit_Dflt_CtrlSize(cDB *aDB, uint16_t aFileID, uint16_t aFldID);
// The fields offered for placing, 6-byte lines {FileID, FldID, type}, of
// file aFileID (1 when 0): project kinds (types 1000-1099) stay only with
// aKeepProj; with aOnlyProj every other line goes; a contact left is
// replaced by its subfile's fields. Null when there is no such file.
cVLT *IMFormEdit_Build_FldTbl(cDB *aDB, bool aKeepProj, bool aOnlyProj, uint16_t aFileID);
// A new object for the field with its top-left at aPt (form coordinates),
// moved back inside aPage where it crosses an edge: a table bound to the
// subfile with its preset columns for a list or a log, else a data object.
// Null when the field does not exist. The caller adds it to the form.
cFormCtrl *IMFormEdit_Make_FldCtrl(cQorForm *aForm, uint16_t aFileID, uint16_t aFldID, Pt aPt, const Rect &aPage);
