// The message a field gives when it refuses a typed text: the one of its
// kind (a date, a time, a number, else the general one), with the text
// logged as "invalid entry TEXT". The record forms and Field Setup's
// default value ask it.
#pragma once

class cFld;
class cTE;

// Tells the user that the field refused the editor's text, and clears the
// editor's refusal so the message is given once.
void Fld_Alert_Invalid(cTE *aTE, cFld *aFld);
