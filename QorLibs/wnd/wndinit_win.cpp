// Initialisers whose services come later, and the scroll bars' sizes.
#include "wndinit.h"

#include <windows.h>

#include "appwnd.h"
#include "osflags.h"
#include "zeppelinwnd.h"

int16_t wScrollBarWth = 17, wScrollBarHth = 17;

void CtxMenu_Init() {}
void ToolTip_Init() { Zeppelin_Init(); }
namespace {
void (*gCPanInit)() = nullptr;
}
void CPan_Install_Init(void (*aInit)()) { gCPanInit = aInit; }
void CPan_Init() {
  if (gCPanInit) gCPanInit();
}
void CPal_Save_State() {}

bool ScrollBar_Read_Metrics() {
  NONCLIENTMETRICSW m = {};
  m.cbSize = sizeof m;
  if (!SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof m, &m, 0)) return false;
  wScrollBarWth = static_cast<int16_t>(m.iScrollWidth);
  wScrollBarHth = static_cast<int16_t>(m.iScrollHeight);
  return true;
}

void SBar_Init_Metrics() {
  wScrollBarWth = wScrollBarHth = 17;
  if (wOSFlags & OSBit_NewShell) ScrollBar_Read_Metrics();
}
