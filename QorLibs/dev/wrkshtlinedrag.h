// The line drag of the worksheets' palette lists (utilities, items,
// sectors): a press with Shift held on one of the lines that stand for
// something becomes a drag of that whole line, shown by cursor 515; the
// list's move operation then decides what the drop does.
#pragma once

#include "tabl.h"

// True, with the hit made a line drag and the cursor set, when Shift is
// held (as recorded with the mouse message) and the hit's line is one of
// lines 1 to aLines; otherwise the hit is left as it was.
bool WrkSht_Line_Drag_Hit(TablCell *aHit, int16_t *aCursor, int32_t aLines);
