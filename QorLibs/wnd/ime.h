// Input-method support: a character composed by an input method arrives as
// WM_IME_CHAR and is routed like a typed one; the composition window stands
// at the caret of the active text editor in the editor's font size. Without
// an input-method context the composition calls answer false and change
// nothing.
#pragma once

#include <windows.h>

#include "rect.h"

class cTE;

// WM_IME_CHAR: routed as a character (true); other messages false.
bool Ime_Do_Message(HWND aWnd, UINT aMsg, WPARAM aW);
// A Unicode window's value as it is; otherwise the double-byte character
// (lead byte in the high byte) converted from the system code page.
uint16_t Ime_Char_To_Unicode(HWND aWnd, WPARAM aChar);
enum : int16_t { ImeComp_Default = 0, ImeComp_Point = 2 };
bool Ime_Set_CompWindow(const Rect &aRect, HWND aWnd, int16_t aStyle);
bool Ime_Get_CompFont(LOGFONTA *aFont, HWND aWnd);
bool Ime_Set_CompFont(const LOGFONTA *aFont, HWND aWnd);
// The text editor's part: its window, its caret rectangle, its font size in
// points.
void Ime_Follow_Caret(HWND aWnd, const Rect &aCaret, int16_t aPoints);
// The editor's hook: an active editor of a window moves the composition
// window to its caret (the start of its selection) when it becomes active
// and whenever its caret moves.
void Ime_Follow_TE(cTE *aTE);
void Ime_Close_Window(HWND aWnd);
