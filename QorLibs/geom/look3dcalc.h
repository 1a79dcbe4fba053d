// The device-free part of the three-dimensional look: which system colour
// a colour role stands for in each look mode, and the shapes of the arrow
// and check-mark glyphs. The graphics layer draws with these results.
//
// Roles 1 to 9 name system colours by their index (COLOR_BTNFACE = 15 and
// so on); white and black stand apart, so that the monochrome look and any
// unknown role draw in plain black and white whatever the colour scheme.
#pragma once

#include "pt.h"
#include "rect.h"

typedef int16_t Look3D_Role;

enum : int16_t {
  Look3DRole_Face = 1,
  Look3DRole_GrayText = 2,
  Look3DRole_FaceBack = 3,
  Look3DRole_Shadow = 4,
  Look3DRole_FaceText = 5,
  Look3DRole_DkShadow = 6,
  Look3DRole_Light = 7,
  Look3DRole_Hilite = 8,
  Look3DRole_Window = 9,
};

// The system colour indexes the roles use.
enum : int16_t {
  SysColor_Window = 5,
  SysColor_BtnFace = 15,
  SysColor_BtnShadow = 16,
  SysColor_GrayText = 17,
  SysColor_BtnText = 18,
  SysColor_BtnHilite = 20,
  SysColor_3DDkShadow = 21,
  SysColor_3DLight = 22,
};

// What a role stands for in one mode: a system colour, or white or black.
enum : int16_t { Look3DSrc_Black = -1, Look3DSrc_White = -2 };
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

// The check mark: a tick of seven vertical strokes three pixels tall once the
// look was set up, a cross of six diagonal lines before. Each stroke is a
// line from (x1, y1) to (x2, y2), both ends included.
struct Look3DStroke {
  int16_t x1, y1, x2, y2;
};
int16_t Look3D_Check_Strokes(int16_t x, int16_t y, bool aTick, Look3DStroke aOut[7]);
