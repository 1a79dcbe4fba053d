// The password field's two editors kept in step: the visible editor shows
// one "*" for each character, the hidden one holds the clear text. Before
// every key the hidden selection is copied from the visible one, so typing
// over a selection or deleting it acts on the same characters of both.
//
// Contract: a character the hidden editor refuses (filter, length) goes to
// neither editor. The clear text is read only by the dialog that owns the
// field; nothing here traces or copies it anywhere else.
#pragma once

#include "te.h"

void PassTE_Sync_Sel(cTE *aHidden, const cTE *aVisible);
// A typed character (Backspace 8 included): true when the texts changed.
bool PassTE_Char(cTE *aHidden, cTE *aVisible, UniChar aChar);
// Backspace (8) or Delete (46) as a key-down: true when the texts changed.
bool PassTE_Delete(cTE *aHidden, cTE *aVisible, int16_t aKey);
// As many "*" as the clear text has characters.
void PassTE_Masked(const cStr *aClear, cStr *aOut);
