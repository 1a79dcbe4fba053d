// The Object Properties and Form Properties dialogs of the program's form
// editor: modeless windows over the portable models (objprops.h,
// formprops.h). Object Properties (window ObjProps_WndID) has the pages
// Appearance (3626), Text Attributes (3628), Styles (3629 or a table's
// 3639) and the Data page of a static text (3630), a data object (3632), an
// image (3634) or a table (3636, with its lists 3637 and 3638); Form
// Properties (window FormProps_WndID) the pages Attributes (3621) and
// Appearance (3624).
//
// Contract: a dialog points at its editor and form without owning them and
// watches them (watch.h): Object Properties closes when its object leaves
// the form (deleted, cut, undone away), both close when their form or
// editor goes, so that no dialog outlives what it edits. Apply writes into
// the objects or the form directly; it is not undoable.
#pragma once

class cDB;
class cFormCtrl;
class cIMFormEdit;
class cUWnd;

// Opens Object Properties for the editor's selection (aObj: the object
// double-clicked, or null for the first selected one); false when nothing
// could be opened.
bool ObjProps_Open(cFormCtrl *aObj, cIMFormEdit *aEditor);
// Opens Form Properties on page 1 (Attributes) or 2 (Appearance).
bool FormProps_Show(cIMFormEdit *aEditor, int aPage);
// The open dialogs' windows, for tests and the log (null when none).
cUWnd *ObjProps_Front_Wnd();
// Fields of the document were deleted or changed (Define Fields): the
// Object Properties dialogs open on its forms drop what went and show
// their fields anew.
void ObjProps_Flds_Changed(cDB *aDB);
