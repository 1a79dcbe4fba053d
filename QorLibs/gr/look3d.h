// The three-dimensional look of the framework's own controls: the one
// global look state, the colours of the colour roles, and the primitives
// that draw bevels, buttons, edges, arrows and the check mark on the current
// port (grport.h).
//
// Coordinates are pixels of the current port; rectangles exclude their right
// and bottom; every line includes both of its end points. The look starts
// monochrome until the first set-up switches it to colour for good; later
// set-ups only change whether erasing uses the face colour. The state is not
// restored after drawing. Primitives leave the port's colour at the last one
// they set; system colours are read at every call, so a change of the
// colour scheme shows at the next drawing.
#pragma once

#include <windows.h>

#include "look3dcalc.h"
#include "rect.h"

struct Look3DState {
  int16_t mMode;           // 0 monochrome, 1 colour
  int16_t mDepthClass;     // 0 until the first set-up, then 1
  uint8_t mEraseWithFace;  // Look3D_Erase_Rect fills with the face colour
  uint8_t mColorDisplay;
  uint8_t m3D;             // colour mode and depth class 1
};
extern Look3DState wLook3D;

COLORREF Look3D_Get_RoleColor(Look3D_Role aRole);
// Sets the role's colour on the port.
void Look3D_Set_Role(Look3D_Role aRole);

// Every display counts as a colour display: the rectangle and whether it is
// in screen coordinates do not change the outcome.
void Look3D_Setup(const Rect &aRect, bool aEraseWithFace, bool aRectIsScreen);
void Look3D_Setup_CurPort(bool aEraseWithFace);

void Look3D_Erase_Rect(const Rect &aRect);
void Look3D_Erase_Inset(const Rect &aRect, int16_t dx, int16_t dy);
// The box around a text field; with aShrink the rectangle comes back 2
// pixels smaller on each side, with aClip the port is clipped to it.
void Look3D_Draw_Inset_Box(Rect *aRect, bool aShrink, bool aClip);
void Look3D_Draw_Sunken_Bevel(const Rect &aRect, bool aInset, bool aErase);
// The 2-pixel sunken edge of wells and views; role 0 leaves the inside.
void Look3D_Draw_Sunken_Edge(const Rect &aRect, Look3D_Role aFillRole);
// The face and bevel inside a 1-pixel frame the caller draws.
void Look3D_Draw_Button_Face(const Rect &aRect, int16_t aWidth, bool aPressed);
void Look3D_Draw_Framed_Button(const Rect &aRect, int16_t aWidth, bool aPressed);
void Look3D_Draw_Shadowed_Button(const Rect &aRect, bool aPressed);
// A framed button going down or coming up under the mouse: its inside moves
// by one pixel and the bevel is redrawn, its contents are not.
void Look3D_Draw_Button_Press(const Rect &aRect, int16_t aWidth, bool aPressed);
void Look3D_Draw_Round_Button(const Rect &aRect);
void Look3D_Draw_Round_Button_Press(const Rect &aRect, bool aPressed);
// A filled triangle in the port's colour: 1 down, 2 right, 3 up, 4 left;
// nothing for any other direction.
void Look3D_Draw_Arrow(const Rect &aRect, int16_t aDirection);
void Look3D_Draw_Check_Mark(int16_t x, int16_t y);
void Look3D_Draw_Etched_Line(int16_t x1, int16_t y1, int16_t x2, int16_t y2);
// A black frame for a rectangle that names its last column and row.
void Look3D_Frame_Rect_Incl(const Rect &aRect);

// Moves the pixels of a rectangle of the port by (dx, dy) within it.
void Look3D_Scroll_Pixels(const Rect &aRect, int16_t dx, int16_t dy);
