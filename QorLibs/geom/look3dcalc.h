// The device-free part of the three-dimensional look: which system colour
// a colour role stands for in each look mode, the lines of the bevels of
// buttons, edges and boxes, and the shapes of the arrow and check-mark
// glyphs. The graphics layer draws with these results.
//
// Roles 1 to 9 name system colours by their index (COLOR_BTNFACE = 15 and
// so on); white and black stand apart, so that the monochrome look and any
// unknown role draw in plain black and white whatever the colour scheme.
#pragma once

#include "pt.h"
#include "rect.h"

typedef int16_t Look3D_Role;

constexpr int16_t Look3DRole_Face = 1;
constexpr int16_t Look3DRole_GrayText = 2;
constexpr int16_t Look3DRole_FaceBack = 3;
constexpr int16_t Look3DRole_Shadow = 4;
constexpr int16_t Look3DRole_FaceText = 5;
constexpr int16_t Look3DRole_DkShadow = 6;
constexpr int16_t Look3DRole_Light = 7;
constexpr int16_t Look3DRole_Hilite = 8;
constexpr int16_t Look3DRole_Window = 9;

// The system colour indexes the roles use.
constexpr int16_t SysColor_Window = 5;
constexpr int16_t SysColor_BtnFace = 15;
constexpr int16_t SysColor_BtnShadow = 16;
constexpr int16_t SysColor_GrayText = 17;
constexpr int16_t SysColor_BtnText = 18;
constexpr int16_t SysColor_BtnHilite = 20;
constexpr int16_t SysColor_3DDkShadow = 21;
constexpr int16_t SysColor_3DLight = 22;

// What a role stands for in one mode: a system colour, or white or black.
constexpr int16_t Look3DSrc_Black = -1;
constexpr int16_t Look3DSrc_White = -2;
int16_t Look3D_Role_Source(Look3D_Role aRole, bool aColorMode);

// Colours compare on their low 24 bits.
inline bool Look3D_Same_RGB(uint32_t a, uint32_t b) { return ((a ^ b) & 0xFFFFFF) == 0; }

// The colour (0x00BBGGRR) of a role, the system colours read through the
// given function at every call. Disabled text answers the button shadow
// when the grey-text colour equals the button face or the face role's
// colour, so that it never vanishes into the face.
uint32_t Look3D_Role_RGB(Look3D_Role aRole, bool aColorMode, uint32_t (*aSysColor)(int16_t aIndex));

// The arrow triangle for direction 1 down, 2 right, 3 up, 4 left: four
// points, the first repeated at the end. False for any other direction.
bool Look3D_Arrow_Points(const Rect &aRect, int16_t aDirection, Pt aOut[4]);

// The lines of the bevels, as the drawing primitives draw them in order:
// each in a colour role, or in plain black or white. Every line includes
// both of its end points. (L, T, R, B) below is the rectangle the
// primitive's description names; right and bottom are exclusive.
constexpr int16_t Look3DInk_Black = 0;
constexpr int16_t Look3DInk_White = -2;
struct Look3DLine {
  int16_t mInk;   // a colour role, Look3DInk_Black or Look3DInk_White
  int16_t x1, y1, x2, y2;
};
struct Look3DLines {
  Look3DLine mLine[12];
  int16_t mCount;
};
// A button's face: the rectangle filled with the face colour, and the bevel
// on the caller's rectangle inset by 1 (inside its frame).
Rect Look3D_Button_Face_Fill(const Rect &aRect, int16_t aWidth, bool aPressed);
void Look3D_Button_Face_Lines(const Rect &aRect, int16_t aWidth, bool aPressed, Look3DLines *aOut);
// A framed button going down or up: the rectangle whose pixels move, and
// the bevel drawn after.
void Look3D_Button_Press_Lines(const Rect &aRect, int16_t aWidth, bool aPressed, Look3DLines *aOut);
void Look3D_Sunken_Edge_Lines(const Rect &aRect, bool aColorMode, Look3DLines *aOut);
void Look3D_Sunken_Bevel_Lines(const Rect &aRect, Look3DLines *aOut);
void Look3D_Inset_Box_Lines(const Rect &aRect, Look3DLines *aOut);
// On the caller's rectangle inset by 1, inside the rounded frame.
void Look3D_Round_Button_Lines(const Rect &aRect, Look3DLines *aOut);
void Look3D_Round_Press_Lines(const Rect &aRect, bool aPressed, Look3DLines *aOut);
void Look3D_Etched_Lines(int16_t x1, int16_t y1, int16_t x2, int16_t y2, Look3DLines *aOut);

// The check mark: a tick of seven vertical strokes three pixels tall once the
// look was set up, a cross of six diagonal lines before. Each stroke is a
// line from (x1, y1) to (x2, y2), both ends included.
struct Look3DStroke {
  int16_t x1, y1, x2, y2;
};
int16_t Look3D_Check_Strokes(int16_t x, int16_t y, bool aTick, Look3DStroke aOut[7]);
