// The toolbox's input services: modifier keys as the message being handled
// saw them, the mouse, click counting, cursors, waits in ticks of 1/60
// second, and the display monitors.
//
// The message loop hands the toolbox each message it handles
// (Tbx_Set_Message); keys and clicks of that message answer from it. The
// mouse the tracking loops read comes from a source that tests may replace
// (Tbx_Install_Mouse): the system's button, position and clock by default.
#pragma once

#include <windows.h>

#include "pt.h"
#include "rect.h"

// Modifier flags of the event state (Key_Update_Mods) and of Key_Get_Mods.
enum : uint16_t {
  EvtMod_Shift = 0x04,
  EvtMod_Caps = 0x08,
  EvtMod_Ctrl = 0x10,
  EvtMod_Alt = 0x20,
  KeyMod_Shift = 0x40,
};

struct TbxEventState {
  Pt mMouse;         // screen coordinates
  uint16_t mMods;    // EvtMod_ flags
};
extern TbxEventState wTbxEvent;       // the last Key_Update_Mods
extern TbxEventState wTbxCursorState; // when the cursor was last set
extern uint8_t wCursorSet;

void Toolbox_Init();
void Tbx_Set_Message(const MSG *aMsg);   // the message being handled; null: none
const MSG *Tbx_Message();

void Key_Update_Mods();
bool Key_Is_Down(int aVirtualKey);
bool Key_Is_Down_Evt(int aVirtualKey);
uint16_t Key_Get_Mods();
uint16_t Key_Get_Mods_Evt();

// Where the tracking loops read the mouse: whether the primary button is
// down, its position in screen coordinates, and a wait of n ticks.
struct TbxMouseSource {
  bool (*mDown)();
  void (*mScreenPos)(Pt *aPt);
  void (*mWait)(int32_t aTicks);
};
void Tbx_Install_Mouse(const TbxMouseSource *aSource);   // null: the system's
void Tbx_Wait(int32_t aTicks);   // the mouse source's wait

bool Mouse_Still_Down();
// A drag is tracking the held button: its loop reads the queued mouse
// moves, which also delivers messages other threads send meanwhile.
bool Mouse_Is_Tracking();
void Mouse_Get_Pos(Pt *aPt);          // client coordinates of the port's window
void Mouse_Get_GlobalPos(Pt *aPt);
// 1 a horizontal drag, 2 a vertical one, 0 released first, -1 timed out
// (aTimeout in ticks; the 32-bit nil waits without end).
int16_t Mouse_Wait_Drag(Pt aStart, int16_t aThreshold, int32_t aTimeout);
void Click_Reset();
int16_t Mouse_Click_Count();

void Cursor_Set(int32_t aID);
void Cursor_Set_Temp(int32_t aID);
void Cursor_Mark_Set(uint8_t aValue);

void Tick_Wait(int32_t aTicks);

// 1-based index of the monitor holding the point, else the last main one;
// the 32-bit nil without a table or a main monitor.
int32_t Mon_Find_At_Pt(Pt p);
bool Mon_Get_Rect(int32_t aIndex, Rect *aOut);
