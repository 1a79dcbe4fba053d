// Links in the windows: drawing a link in its colour and underline, tracking
// a press on it (red while the mouse is inside, launched on a release
// inside), copying its path to the clipboard, saving it as an Internet
// shortcut (on the desktop, or where the user chooses), and the program's side of launching it (the
// shell's open, the questions and messages of utility list 3255, the open
// document's folder), which Link_Win_Install hands to linklaunch.h.
//
// Contract: drawing and tracking use the current port; the link's colour
// is restored after tracking whatever happened. The shell gets the whole
// resolved path (wide when the program's text mode is wide).
#pragma once

#include "linklaunch.h"
#include "rect.h"
#include "tstyle.h"

constexpr uint32_t Link_Pressed_Color = 2;   // red

void Link_Win_Install();

// Draws the shown text (or, with aPath, the path) left aligned in the
// rectangle, in the link's colour with its style bits added to the style
// given (the default text style when none), under the port's clip. It
// erases nothing: what lies under the text (a cell's gridlines, a line's
// colour) stays.
void Link_Draw(cLink *aLink, const Rect &aRect, const TStyle *aStyle, bool aPath);
// Tracks a press begun in the rectangle until the button is released,
// erasing the rectangle before each redraw, so that it should leave out
// what must stay (a cell's gridlines); true when it was released inside (the link was then launched, asking).
bool Link_Track(cLink *aLink, const Rect &aRect, const TStyle *aStyle, bool aPath);
// Called after every redraw while tracking, with whether the link shows
// pressed (for views that mirror the link, and tests); null: none.
typedef void (*LinkDrawnProc)(cLink *aLink, bool aPressed);
void Link_Set_Drawn_Proc(LinkDrawnProc aProc);

// The path on the clipboard as text (wide and 8-bit); false when the
// clipboard could not be had. An empty path leaves the clipboard empty.
bool Link_Copy_Path(cLink *aLink);
// An Internet shortcut to the link, named after its shown text: on the
// desktop, or, with aAsk, where the user chooses in the Save As dialog
// (the desktop and that name suggested). The file is written whole or not
// at all: a failed write leaves no part of it and keeps a file it would
// have replaced. False when there is no desktop folder, the user
// cancelled or the write failed (with aAsk the user is told why).
bool Link_Save_URLFile(cLink *aLink, bool aAsk = false);
// The file kind (list 1002) of Internet shortcuts in the file dialogs.
constexpr uint16_t Link_URLFile_Kind = 10;
