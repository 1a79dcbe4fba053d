// The palette lists' line drag (wrkshtlinedrag.h).
#include "wrkshtlinedrag.h"

#include <windows.h>

#include "tbxinput.h"
#include "wrkshtcalc.h"

bool WrkSht_Line_Drag_Hit(TablCell *aHit, int16_t *aCursor, int32_t aLines) {
  if (!Key_Is_Down_Evt(VK_SHIFT) || aHit->mLine < 1 || aHit->mLine > aLines) return false;
  aHit->mKind = TablHit_DragLine;
  *aCursor = WrkSht_Cursor_LineDrag;
  return true;
}
