// The drawing state: setters, the appliers that make GDI objects, and the
// colour and pattern menu maps.
#include "grstate.h"

#include <cstring>

#include "fontmap.h"
#include "grport.h"
#include "grtext.h"
#include "resnum.h"
#include "swap.h"
#include "sysfonttbl.h"
#include "uapp.h"

namespace {
constexpr COLORREF kPalette[16] = {
    RGB(0, 0, 0),       RGB(255, 255, 255), RGB(255, 0, 0),   RGB(0, 255, 0),   RGB(0, 0, 255),   RGB(0, 255, 255),
    RGB(255, 0, 255),   RGB(255, 255, 0),   RGB(192, 192, 192), RGB(160, 160, 164), RGB(128, 0, 0), RGB(0, 128, 0),
    RGB(0, 0, 128),     RGB(0, 128, 128),   RGB(128, 0, 128), RGB(128, 128, 0),
};

void Mark(uint16_t aBits) { GrPort.mFlags |= aBits; }
bool Marked(uint16_t aBit) { return (GrPort.mFlags & aBit) != 0; }

// Selects an object the port made, keeping what it replaced.
void Select_Own(HGDIOBJ aObj, HGDIOBJ *aSlot, HGDIOBJ *aOwn) {
  HGDIOBJ old = SelectObject(GrPort.mDC, aObj);
  if (!*aSlot) *aSlot = old;
  *aOwn = aObj;
}

// A stock object in the port's place: kept like an own object, never deleted.
void Select_Stock(int aStock, HGDIOBJ *aSlot) {
  HGDIOBJ old = SelectObject(GrPort.mDC, GetStockObject(aStock));
  if (!*aSlot) *aSlot = old;
}

// The face of the port's font: the default GUI font without a font id,
// else the system font table's record of the id (a document font index
// translated by the port's font map); false when the table has none.
bool Font_Record(LOGFONTW *aWide, LOGFONTA *aNarrow, bool *aIsWide) {
  *aIsWide = wFontTable ? wFontTable->mWide != 0 : wApp->UApp_Unicode();
  if (GrPort.mFontID == NilShort) {
    *aIsWide = wApp->UApp_Unicode();
    HGDIOBJ gui = GetStockObject(DEFAULT_GUI_FONT);
    return *aIsWide ? GetObjectW(gui, sizeof *aWide, aWide) != 0 : GetObjectA(gui, sizeof *aNarrow, aNarrow) != 0;
  }
  int16_t id = GrPort.mFontMap ? GrPort.mFontMap->FontMap_Get_FontID(GrPort.mFontID) : GrPort.mFontID;
  uint8_t bytes[Font_LogFont_Wide];
  if (!Font_Get_LogFont(id, bytes)) return false;
  if (*aIsWide)
    memcpy(aWide, bytes, sizeof *aWide);
  else
    memcpy(aNarrow, bytes, sizeof *aNarrow);
  return true;
}

template <class LF> void Apply_Port_Size_And_Style(LF *lf) {
  lf->lfHeight = -MulDiv(GrPort.mPoints, wScreenPPI, 72);
  lf->lfWidth = 0;
  lf->lfWeight = (GrPort.mStyle & 1) ? FW_BOLD : FW_NORMAL;
  lf->lfItalic = (GrPort.mStyle & 2) ? 1 : 0;
  lf->lfUnderline = (GrPort.mStyle & 4) ? 1 : 0;
}
}  // namespace

COLORREF Gr_Index_To_Color(int32_t aIndex) { return aIndex >= 0 && aIndex < 16 ? kPalette[aIndex] : 0; }

void Gr_Set_Color(COLORREF aColor) {
  GrPort.mColor = aColor;
  Mark(GrFlag_Pen | GrFlag_Brush | GrFlag_TextColor);
}

void Gr_Set_RGB_Color(uint16_t aRed, uint16_t aGreen, uint16_t aBlue, bool aSixteenBit) {
  uint32_t r = aRed, g = aGreen, b = aBlue;
  if (aSixteenBit) {
    r = r * 255 / 65535;
    g = g * 255 / 65535;
    b = b * 255 / 65535;
  }
  Gr_Set_Color((r & 0xFF) | (g & 0xFF) << 8 | (b & 0xFF) << 16);
}

void Gr_Set_Color_Index(int32_t aIndex) { Gr_Set_Color(Gr_Index_To_Color(aIndex)); }

void Gr_Set_Pen_Size(int16_t aWidth) {
  if (aWidth == GrPort.mPenNum && GrPort.mPenDenom == 0) return;
  GrPort.mPenNum = aWidth;
  GrPort.mPenDenom = 0;
  Mark(GrFlag_Pen);
}

void Gr_Set_Pen_Size_Frac(int16_t aNum, int16_t aDenom) {
  if (aNum == GrPort.mPenNum && aDenom == GrPort.mPenDenom) return;
  GrPort.mPenNum = aNum;
  GrPort.mPenDenom = aDenom;
  Mark(GrFlag_Pen);
}

void Gr_Set_Pat(int16_t aPat) {
  if (aPat == GrPort.mPat) return;
  GrPort.mPat = aPat;
  Mark(GrFlag_Brush);
}

void Gr_Set_HStripe_Pat(int16_t y) { Gr_Set_Pat((y & 1) ? 501 : 25); }
void Gr_Set_VStripe_Pat(int16_t x) { Gr_Set_Pat((x & 1) ? 502 : 6); }

void Gr_Set_Font_Num(int16_t aNumber) {
  if (aNumber == GrPort.mFontNum) return;
  GrPort.mFontNum = aNumber;
  GrPort.mFontID = NilShort;
  Mark(GrFlag_Font);
}

void Gr_Set_Font_ID(int16_t aID) {
  if (aID < 0) {
    Gr_Set_Font_Num(static_cast<int16_t>(-aID));
    return;
  }
  if (aID == GrPort.mFontID) return;
  GrPort.mFontNum = NilShort;
  GrPort.mFontID = aID;
  Mark(GrFlag_Font);
}

void Gr_Set_Font_Size(int16_t aPoints) {
  if (aPoints == GrPort.mPoints) return;
  GrPort.mPoints = aPoints;
  Mark(GrFlag_Font);
}

void Gr_Set_Font_Style(uint8_t aStyle) {
  if (aStyle == GrPort.mStyle) return;
  GrPort.mStyle = aStyle;
  Mark(GrFlag_Font);
}

void Gr_Set_Text_Font(int16_t aID, int16_t aPoints, uint8_t aStyle, bool aCreateNow) {
  Gr_Set_Font_ID(aID);
  Gr_Set_Font_Size(aPoints);
  Gr_Set_Font_Style(aStyle);
  if (aCreateNow) Gr_Apply_Font();
}

void Gr_Pen_Normal() {
  Gr_Set_Color_Index(0);
  Gr_Set_Pen_Size(1);
  Gr_Set_Pat(0);
}

void Gr_Deselect_Object(HGDIOBJ *aSlot, HGDIOBJ *aOwn) {
  if (*aSlot && GrPort.mDC) SelectObject(GrPort.mDC, *aSlot);
  *aSlot = nullptr;
  Gr_Delete_Object(aOwn);
}

void Gr_Delete_Object(HGDIOBJ *aObj) {
  if (*aObj) DeleteObject(*aObj);
  *aObj = nullptr;
}

HBITMAP Gr_Load_Pat_Bitmap(int16_t aPat) {
  if (aPat <= 1) return nullptr;
  return LoadBitmapA(GetModuleHandleW(nullptr), MAKEINTRESOURCEA(Gr_Pat_Res_Base + aPat));
}

void Gr_Apply_Pen() {
  if (!Marked(GrFlag_Pen) || !GrPort.mDC) return;
  int16_t w = Gr_Pen_Width(true);
  Gr_Deselect_Object(&GrPort.mPenSlot, &GrPort.mPenObj);
  HPEN pen = CreatePen(PS_SOLID, w, GrPort.mColor);
  if (pen) Select_Own(pen, &GrPort.mPenSlot, &GrPort.mPenObj);
  GrPort.mFlags &= ~GrFlag_Pen;
}

void Gr_Apply_Brush() {
  if (!Marked(GrFlag_Brush) || !GrPort.mDC) return;
  Gr_Deselect_Object(&GrPort.mBrushSlot, &GrPort.mBrushObj);
  Gr_Delete_Object(reinterpret_cast<HGDIOBJ *>(&GrPort.mPatBitmap));
  GrPort.mPatBitmap = Gr_Load_Pat_Bitmap(GrPort.mPat);
  HBRUSH brush = GrPort.mPatBitmap ? CreatePatternBrush(GrPort.mPatBitmap) : CreateSolidBrush(GrPort.mColor);
  // A port drawing part of a window or picture into a bitmap of its own
  // (an origin offset) starts its patterns where the whole would: the
  // bitmap's squares and dotted lines then join those drawn elsewhere.
  if (GrPort.mOriginX != NilShort)
    SetBrushOrgEx(GrPort.mDC, GrPort.mOriginX & 7, GrPort.mOriginY & 7, nullptr);
  if (brush) Select_Own(brush, &GrPort.mBrushSlot, &GrPort.mBrushObj);
  SetTextColor(GrPort.mDC, GrPort.mColor);
  GrPort.mFlags &= ~GrFlag_Brush;
}

void Gr_Apply_Font() {
  if (!Marked(GrFlag_Font) || !GrPort.mDC) return;
  Gr_Deselect_Object(&GrPort.mFontSlot, &GrPort.mFontObj);
  LOGFONTW wide{};
  LOGFONTA narrow{};
  bool isWide = true;
  GrPort.mFlags &= ~GrFlag_Font;
  if (!Font_Record(&wide, &narrow, &isWide)) {
    Select_Stock(ANSI_VAR_FONT, &GrPort.mFontSlot);
  } else {
    HFONT font;
    if (isWide) {
      Apply_Port_Size_And_Style(&wide);
      font = CreateFontIndirectW(&wide);
    } else {
      Apply_Port_Size_And_Style(&narrow);
      font = CreateFontIndirectA(&narrow);
    }
    if (font) Select_Own(font, &GrPort.mFontSlot, &GrPort.mFontObj);
  }
  GrFontInfo info;
  GrPort.mLineHeight = Gr_Get_Font_Info(&info);
}

void Gr_Apply_Text_Color() {
  if (!Marked(GrFlag_TextColor) || !GrPort.mDC) return;
  SetTextColor(GrPort.mDC, GrPort.mColor);
  GrPort.mFlags &= ~GrFlag_TextColor;
}

int16_t Gr_Color_To_MenuItem(int32_t aIndex) { return aIndex >= 0 && aIndex < 16 ? int16_t(aIndex + 1) : 0; }

int32_t Gr_MenuItem_To_Color(int16_t aItem) { return aItem >= 1 && aItem <= 16 ? aItem - 1 : NilLong; }

int16_t Gr_MenuItem_To_Pat(int16_t aItem) { return Res_Get_Short(Gr_Pat_List_ResID, aItem); }

int16_t Gr_Pat_To_MenuItem(int16_t aPat) {
  int16_t index = 0;
  return Res_Find_Short(Gr_Pat_List_ResID, aPat, &index) ? index : 0;
}
