// What a choice list matches: the prefix search over its items (from a
// start item, wrapping once, ignoring case) and the auto-completion of a
// field from the first item that begins with its text: the field then
// holds the whole item with the completed tail selected, so typing on
// replaces it.
#pragma once

#include "strlist.h"
#include "te.h"

// The first item from aStart (from 1) on, wrapping after the last, whose
// first characters equal the text ignoring case; 0 when none does.
int32_t ChoicLst_Find_Prefix(cStrList *aItems, const cStr *aText, int32_t aStart);
// Completes the editor's text from the items: the matching item (0 when the
// text is empty or nothing matches, and the field is left as it is).
int32_t ChoicLst_Complete(cTE *aTE, cStrList *aItems);
