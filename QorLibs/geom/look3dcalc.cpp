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
