// Printing's window-layer services, installed into the print object.
#include "printframe.h"

#include "printobjw.h"
#include "statbar.h"
#include "wnd.h"

namespace {
void Show_Progress(uint16_t aList, uint16_t aItem, int32_t aMax) {
  StatBar_Show_Progress(0, int16_t(aList), int16_t(aItem), aMax);
}
}  // namespace

void PrintFrame_Install() { PrintObj_Install_Frame(PrintFrameOps{Wnd_Update_All, Show_Progress, StatBar_End_Progress}); }
