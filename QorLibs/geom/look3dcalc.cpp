// Colour roles and glyph shapes of the three-dimensional look.
#include "look3dcalc.h"

int16_t Look3D_Role_Source(Look3D_Role aRole, bool aColorMode) {
  switch (aRole) {
    case Look3DRole_Face:
    case Look3DRole_FaceBack: return aColorMode ? SysColor_BtnFace : Look3DSrc_White;
    case Look3DRole_GrayText: return SysColor_GrayText;
    case Look3DRole_Shadow: return aColorMode ? SysColor_BtnShadow : Look3DSrc_Black;
    case Look3DRole_FaceText: return aColorMode ? SysColor_BtnText : Look3DSrc_Black;
    case Look3DRole_DkShadow: return aColorMode ? SysColor_3DDkShadow : Look3DSrc_White;
    case Look3DRole_Light: return aColorMode ? SysColor_3DLight : Look3DSrc_White;
    case Look3DRole_Hilite: return aColorMode ? SysColor_BtnHilite : Look3DSrc_White;
    case Look3DRole_Window: return SysColor_Window;
    default: return Look3DSrc_Black;
  }
}

namespace {
uint32_t Source_RGB(int16_t aSource, uint32_t (*aSysColor)(int16_t)) {
  if (aSource == Look3DSrc_White) return 0xFFFFFF;
  if (aSource == Look3DSrc_Black || !aSysColor) return 0;
  return aSysColor(aSource) & 0xFFFFFF;
}
}  // namespace

uint32_t Look3D_Role_RGB(Look3D_Role aRole, bool aColorMode, uint32_t (*aSysColor)(int16_t aIndex)) {
  uint32_t c = Source_RGB(Look3D_Role_Source(aRole, aColorMode), aSysColor);
  if (aRole != Look3DRole_GrayText) return c;
  uint32_t face = Source_RGB(SysColor_BtnFace, aSysColor);
  uint32_t role1 = Source_RGB(Look3D_Role_Source(Look3DRole_Face, aColorMode), aSysColor);
  if (Look3D_Same_RGB(c, face) || Look3D_Same_RGB(c, role1)) return Source_RGB(SysColor_BtnShadow, aSysColor);
  return c;
}

bool Look3D_Arrow_Points(const Rect &aRect, int16_t aDirection, Pt aOut[4]) {
  const bool horz = aDirection == 2 || aDirection == 4;
  if (!horz && aDirection != 1 && aDirection != 3) return false;
  // The centre across the arrow, its length along it, and the half height.
  const int32_t m = horz ? (aRect.bottom + aRect.top - 1) / 2 : (aRect.left + aRect.right - 1) / 2;
  const int32_t s = horz ? aRect.right - aRect.left - 1 : aRect.bottom - aRect.top - 1;
  const int32_t h = s / (m < 8 ? 4 : 3);
  int32_t a, c;
  switch (aDirection) {
    case 4: a = aRect.left + h; c = a + h; break;
    case 2: a = aRect.right - h; c = a - h; break;
    case 3: a = aRect.top + h; c = a + h; break;
    default: a = aRect.bottom - h; c = a - h; break;
  }
  const int32_t pts[3][2] = {{a, m}, {c, m + h}, {c, m - h}};
  for (int i = 0; i < 4; ++i) {
    const int32_t *p = pts[i % 3];
    // Along a horizontal arrow x is the moving coordinate; along a vertical one y.
    aOut[i] = horz ? Pt{int16_t(p[0]), int16_t(p[1])} : Pt{int16_t(p[1]), int16_t(p[0])};
  }
  return true;
}

int16_t Look3D_Check_Strokes(int16_t x, int16_t y, bool aTick, Look3DStroke aOut[7]) {
  if (aTick) {
    static const int8_t kTop[7] = {5, 6, 7, 6, 5, 4, 3};
    for (int16_t i = 0; i < 7; ++i)
      aOut[i] = {int16_t(x + 3 + i), int16_t(y + kTop[i]), int16_t(x + 3 + i), int16_t(y + kTop[i] + 2)};
    return 7;
  }
  static const int8_t kCross[6][4] = {{4, 3, 9, 8}, {3, 3, 9, 9}, {3, 4, 8, 9},
                                      {8, 3, 3, 8}, {9, 3, 3, 9}, {9, 4, 4, 9}};
  for (int16_t i = 0; i < 6; ++i)
    aOut[i] = {int16_t(x + kCross[i][0]), int16_t(y + kCross[i][1]), int16_t(x + kCross[i][2]),
               int16_t(y + kCross[i][3])};
  return 6;
}

namespace {

void Add(Look3DLines *aOut, int16_t aInk, int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
  if (aOut->mCount >= 12) return;
  aOut->mLine[aOut->mCount++] = {aInk, int16_t(x1), int16_t(y1), int16_t(x2), int16_t(y2)};
}

Rect Inset1(const Rect &r, int16_t d) {
  return Rect{int16_t(r.left + d), int16_t(r.top + d), int16_t(r.right - d), int16_t(r.bottom - d)};
}

// The shadow at the bottom and right and the highlight at the top and left
// of a raised bevel, one or two pixels wide. The press drawing stops its
// inner shadow one pixel short at the corner.
void Raised(const Rect &r, int16_t aWidth, bool aPress, Look3DLines *aOut) {
  const int32_t L = r.left, T = r.top, R = r.right, B = r.bottom;
  Add(aOut, Look3DRole_Shadow, L, B - 1, R - 1, B - 1);
  Add(aOut, Look3DRole_Shadow, R - 1, T, R - 1, B - 1);
  if (aWidth > 1) {
    Add(aOut, Look3DRole_Shadow, L + 1, B - 2, aPress ? R - 2 : R - 1, B - 2);
    Add(aOut, Look3DRole_Shadow, R - 2, T + 1, R - 2, aPress ? B - 2 : B - 1);
  }
  Add(aOut, Look3DRole_Hilite, L, T, R - 2, T);
  Add(aOut, Look3DRole_Hilite, L, T, L, B - 2);
  if (aWidth > 1) {
    Add(aOut, Look3DRole_Hilite, L, T + 1, R - 3, T + 1);
    Add(aOut, Look3DRole_Hilite, L + 1, T, L + 1, B - 3);
  }
}

void Top_Left(const Rect &r, int16_t aInk, Look3DLines *aOut) {
  Add(aOut, aInk, r.left, r.top, r.right - 1, r.top);
  Add(aOut, aInk, r.left, r.top, r.left, r.bottom - 1);
}

}  // namespace

Rect Look3D_Button_Face_Fill(const Rect &aRect, int16_t aWidth, bool aPressed) {
  return Inset1(aRect, aPressed ? 1 : int16_t(aWidth + 1));
}

void Look3D_Button_Face_Lines(const Rect &aRect, int16_t aWidth, bool aPressed, Look3DLines *aOut) {
  aOut->mCount = 0;
  const Rect r = Inset1(aRect, 1);
  if (aPressed) Top_Left(r, Look3DRole_Shadow, aOut);
  else Raised(r, aWidth, false, aOut);
}

void Look3D_Button_Press_Lines(const Rect &aRect, int16_t aWidth, bool aPressed, Look3DLines *aOut) {
  aOut->mCount = 0;
  const Rect r = Inset1(aRect, 1);
  if (!aPressed) {
    Raised(r, aWidth, true, aOut);
    return;
  }
  const int32_t L = r.left, T = r.top, R = r.right, B = r.bottom;
  Top_Left(r, Look3DRole_Shadow, aOut);
  Add(aOut, Look3DRole_FaceBack, L + 1, T + 1, R - 1, T + 1);
  Add(aOut, Look3DRole_FaceBack, L + 1, T + 1, L + 1, B - 1);
  if (aWidth > 1) {
    Add(aOut, Look3DRole_FaceBack, L + 2, T + 2, R - 1, T + 2);
    Add(aOut, Look3DRole_FaceBack, L + 2, T + 2, L + 2, B - 1);
    Add(aOut, Look3DRole_FaceBack, R - 1, T + 1, R - 1, B - 1);
    Add(aOut, Look3DRole_FaceBack, L + 1, B - 1, R - 1, B - 1);
  }
}

void Look3D_Sunken_Edge_Lines(const Rect &aRect, bool aColorMode, Look3DLines *aOut) {
  aOut->mCount = 0;
  const int32_t L = aRect.left, T = aRect.top, r = aRect.right - 1, b = aRect.bottom - 1;
  const int16_t inner1 = aColorMode ? Look3DRole_DkShadow : Look3DInk_Black;
  const int16_t outer1 = aColorMode ? Look3DRole_Shadow : Look3DRole_Window;
  const int16_t inner2 = aColorMode ? Look3DRole_Light : Look3DInk_Black;
  const int16_t outer2 = aColorMode ? Look3DRole_Hilite : Look3DRole_Window;
  Add(aOut, inner1, L + 1, T + 1, L + 1, b - 2);
  Add(aOut, inner1, L + 2, T + 1, r - 2, T + 1);
  Add(aOut, outer1, L, T, L, b - 1);
  Add(aOut, outer1, L + 1, T, r - 1, T);
  Add(aOut, inner2, L + 1, b - 1, r - 1, b - 1);
  Add(aOut, inner2, r - 1, T + 1, r - 1, b - 2);
  Add(aOut, outer2, r, T, r, b);
  Add(aOut, outer2, L, b, r - 1, b);
}

void Look3D_Sunken_Bevel_Lines(const Rect &aRect, Look3DLines *aOut) {
  aOut->mCount = 0;
  const int32_t L = aRect.left, T = aRect.top, R = aRect.right, B = aRect.bottom;
  Top_Left(aRect, Look3DRole_Shadow, aOut);
  Add(aOut, Look3DRole_Hilite, L, B - 1, R - 1, B - 1);
  Add(aOut, Look3DRole_Hilite, R - 1, T, R - 1, B - 1);
}

void Look3D_Inset_Box_Lines(const Rect &aRect, Look3DLines *aOut) {
  aOut->mCount = 0;
  Top_Left(aRect, Look3DRole_Shadow, aOut);
  // A one-pixel frame in the face colour, one pixel in.
  const Rect f = Inset1(aRect, 1);
  Add(aOut, Look3DRole_FaceBack, f.left, f.top, f.right - 1, f.top);
  Add(aOut, Look3DRole_FaceBack, f.left, f.bottom - 1, f.right - 1, f.bottom - 1);
  Add(aOut, Look3DRole_FaceBack, f.left, f.top, f.left, f.bottom - 1);
  Add(aOut, Look3DRole_FaceBack, f.right - 1, f.top, f.right - 1, f.bottom - 1);
}

void Look3D_Round_Button_Lines(const Rect &aRect, Look3DLines *aOut) {
  aOut->mCount = 0;
  const Rect r = Inset1(aRect, 1);
  const int32_t L = r.left, T = r.top, R = r.right, B = r.bottom;
  Add(aOut, Look3DRole_Shadow, L + 2, B - 1, R - 3, B - 1);
  Add(aOut, Look3DRole_Shadow, R - 1, T + 2, R - 1, B - 3);
  Add(aOut, Look3DInk_White, L + 2, T, R - 3, T);
  Add(aOut, Look3DInk_White, L, T + 2, L, B - 3);
}

void Look3D_Round_Press_Lines(const Rect &aRect, bool aPressed, Look3DLines *aOut) {
  aOut->mCount = 0;
  const Rect r = Inset1(aRect, 1);
  const int32_t L = r.left, T = r.top, R = r.right, B = r.bottom;
  if (aPressed) {
    Add(aOut, Look3DRole_Shadow, L + 2, T, R - 3, T);
    Add(aOut, Look3DRole_Shadow, L, T + 2, L, B - 3);
    Add(aOut, Look3DRole_FaceBack, L + 1, T + 1, R - 2, T + 1);
    Add(aOut, Look3DRole_FaceBack, L + 1, T + 1, L + 1, B - 2);
    Add(aOut, Look3DRole_FaceBack, L + 2, B - 1, R - 3, B - 1);
    Add(aOut, Look3DRole_FaceBack, R - 1, T + 2, R - 1, B - 3);
    return;
  }
  Add(aOut, Look3DRole_FaceBack, L + 1, B - 2, R - 2, B - 2);
  Add(aOut, Look3DRole_FaceBack, R - 2, T + 1, R - 2, B - 2);
  Add(aOut, Look3DRole_Shadow, L + 2, B - 1, R - 3, B - 1);
  Add(aOut, Look3DRole_Shadow, R - 1, T + 2, R - 1, B - 3);
  Add(aOut, Look3DInk_White, L + 2, T, R - 3, T);
  Add(aOut, Look3DInk_White, L, T + 2, L, B - 3);
}

void Look3D_Etched_Lines(int16_t x1, int16_t y1, int16_t x2, int16_t y2, Look3DLines *aOut) {
  aOut->mCount = 0;
  Add(aOut, Look3DRole_Shadow, x1, y1, x2, y2);
  Add(aOut, Look3DRole_Hilite, x1, y1 + 1, x2, y2 + 1);
}
