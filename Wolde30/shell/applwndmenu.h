// The Window menu's arrangements of the document windows (759 Cascade, 760
// Tile Horizontally, 761 Tile Vertically) and the Tools menu's Organize
// Palettes (757) for the palette set in use.
#pragma once

#include <cstdint>

// Runs one of those commands; false for any other command. After an
// arrangement the log gets each shown document window's place in the
// frame's client area ("document window at LEFT TOP RIGHT BOTTOM").
bool Do_Window_Menu(int16_t aCmd);
