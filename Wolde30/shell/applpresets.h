// The Edit menu's Presets command (524) on the current text field: the
// editor's own choice list shows or hides; without one, the presets of the
// selected cell's field come up as a pop-up menu beside the text, and the
// one chosen takes the place of the text (Do_Paste_Preset).
#pragma once

#include <cstdint>

// How many presets the current text field offers (0: none), and whether
// its own list is showing.
int32_t IMApp_Presets_Count(bool *aShown);
// Runs the command; false when the field offers no presets.
bool Do_Presets_Cmd();
