// The clipboard primitives: the program's clipboard format codes are mapped
// to the system's by the application object. The clipboard must be open
// (and, before putting, emptied) around the put and get calls.
#pragma once

#include <windows.h>

#include "mem.h"

// The window that owns the clipboard while the program has it open; none
// until the frame window exists.
void Scrap_Set_Owner(HWND aWnd);
bool Scrap_Open();
void Scrap_Close();
void Scrap_Empty();
bool Scrap_Has_Type(int16_t aCode);
// Copies aSize bytes (from aBlock + aOffset, else from aPtr) as the code's
// data; with aFree the block is freed whatever happens.
bool Scrap_Put(int16_t aCode, Hdl aBlock, int32_t aOffset, const void *aPtr, int32_t aSize, bool aFree);
// The code's data into *aBlock (resized, or a new block when null).
bool Scrap_Get(int16_t aCode, Hdl *aBlock, int32_t *aSize);
