// Spelling of reports and forms: which fields' texts the checker is given.
//
// Contract: a field is checked only when it exists, its values are text
// (value kind 1) and it may be typed into; calculations, number, date and
// time fields, hidden fields and the fields a project kind computes are
// never checked. Nothing is said to the user while deciding.
#pragma once

class cDB;
class cFld;

bool IMSpell_Fld_Checked(cDB *aDB, cFld *aFld);
