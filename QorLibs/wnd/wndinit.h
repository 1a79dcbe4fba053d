// Initialisers and savers of services whose objects come later (context
// menus, tool tips, scroll bars, control panels and palettes), called at
// their place in the start-up and quit; the scroll bars' sizes are read here
// already because the frame's hit test uses them.
#pragma once

void CtxMenu_Init();
void ToolTip_Init();
void SBar_Init_Metrics();
// The control panels' start-up, which the panel layer above installs.
void CPan_Init();
void CPan_Install_Init(void (*aInit)());
void CPal_Save_State();
// Reads the non-client metrics into the scroll-bar sizes; false when the
// system refused (the sizes then stay).
bool ScrollBar_Read_Metrics();
