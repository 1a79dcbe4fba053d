// A field's choices offered in the editor of a cell or text field that
// shows its value: the pop-up list of the kind the field's choice list
// names (1 a menu at the mouse, 3 a list dropping under the field, 5 the
// calendar), given the field's texts and attached to the editor, which
// owns it from then on.
//
// Contract: a field without a choice list, or of another kind, gets none;
// an editor holds one list at a time (a new one replaces the old).
#pragma once

#include "rect.h"

class cChoicLst;
class cFld;
class cTE;
class cUWnd;

// The list for aFld's editor aEditor, whose field lies at aFieldRect on
// aWnd; null when the field offers no choices.
cChoicLst *Fld_New_ChoicLst(cFld *aFld, cTE *aEditor, cUWnd *aWnd, const Rect &aFieldRect);
