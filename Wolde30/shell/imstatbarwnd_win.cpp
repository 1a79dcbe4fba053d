// The program's status bar on the framework's status window.
#include "imstatbarwnd.h"

#include "applog.h"
#include "str.h"

void IMStatBar_Get_State(IMStatBarState *aState) { *aState = IMStatBarState{}; }

void cIMStatBar::StatBar_Layout_Normal(int32_t aWidth) {
  IMStatBarState state;
  IMStatBar_Get_State(&state);
  IMStatPane panes[IMStatBar_Max_Panes];
  const int16_t width = aWidth > 0x7FFF ? 0x7FFF : aWidth < 0 ? 0 : int16_t(aWidth);
  const int n = IMStatBar_Layout(&state, width, panes);
  if (!StatBar_Set_NumParts(int16_t(n))) return;
  for (int i = 0; i < n; ++i) StatBar_Set_PartEdge(int16_t(i + 1), panes[i].mRight);
  StatBar_Apply_Parts(false);
  for (int i = 0; i < n; ++i) {
    cStr text(panes[i].mText);
    StatBar_Set_PartText(int16_t(i + 1), &text, 0);
  }
}

void cIMStatBar::StatBar_Show_MenuHelp(int32_t aCmd) {
  int32_t v[1] = {aCmd};
  AppLog_Line_Nums("menu help ", 1, v);
  UniChar help[IMStatBar_Text_Cap];
  IMStatBar_Menu_Help(aCmd, false, help, IMStatBar_Text_Cap);
  if (!help[0]) {
    cStatBar::StatBar_Show_MenuHelp(aCmd);
    return;
  }
  cStr text(help);
  StatBar_Set_PartText(1, &text, 0);
}
