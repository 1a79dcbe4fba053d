// Text styles: how the characters of a text look (TInfo, 16 bytes) and how
// its block is laid out in a rectangle (EInfo, 22 bytes), the pair TEInfo
// (38 bytes) of the text-style list resources, their defaults, and the
// change record with which format menus edit a style.
//
// Every text carries one style for the whole text. A change record has the
// TInfo layout; each field holds a new value or its keep value (TIKeep_*).
// Records are read and written field by field (TInfo_Read, TEInfo_Read):
// a short resource answers false and leaves the caller's record untouched.
#pragma once

#include "qtypes.h"
#include "rect.h"
#include "tstyle.h"

class cRWBf;
class FontMap;
class TEMeasure;

struct TInfo {
  int16_t TFont;        // >= 0 a font of the current font map; -n the built-in font n
  int16_t TSize;        // points
  int8_t TStyle;        // 1 bold, 2 italic, 4 underline
  uint8_t TVAlign;      // 0 top, 1 centre, 2 bottom
  int16_t TAlignment;   // -1 left, 0 centre, 1 right
  int16_t TLeading;     // 0 single, -1 one and a half, -2 double, n > 0 adds n pixels
  int32_t TColor;       // palette index 0..15; NilLong keeps the port colour
  int16_t TExtra;       // carried and stored, read by no text operation
};

struct EInfo {
  int16_t EInset;       // left of the destination to the text, margin included
  int16_t EBaseline;    // top of the destination to the first baseline, margin included
  int16_t LSpacing;     // line height, leading applied
  Rect EMargins;        // left, top, right, bottom margins
  int16_t BrkType;      // -1 CR only, none typed; 0 one line; 1 CR only; 2 word wrap and CR
  int16_t EGrowKind;    // 2 grow downwards, 3 scroll sideways (one line), 0 nothing
  int16_t EFilter;      // 0 any; 1, 2 decimal; 3, 4 numeric text (4 with a sign); 5 date; 6 time
  int16_t EMaxLen;      // most characters
};

struct TEInfo {
  TInfo mTInfo;
  EInfo mEInfo;
};

constexpr int32_t TInfo_Bytes = 16;
constexpr int32_t EInfo_Bytes = 22;
constexpr int32_t TEInfo_Bytes = 38;
constexpr int16_t TEInfo_Res_Kind = 4;   // text-style lists, resource type 1004
constexpr int16_t TE_Max_Len = 32000;
constexpr int16_t TInfo_None_Font = -32766;   // 0x8002: "no style chosen"

// Keep values of a change record.
constexpr int16_t TIKeep_Font = NilShort;
constexpr int16_t TIKeep_Size = NilShort;
constexpr int16_t TISize_Smaller = -2;
constexpr int16_t TISize_Larger = -1;
constexpr int8_t TIKeep_Style = -128;
constexpr uint8_t TIKeep_VAlign = 127;
constexpr int16_t TIKeep_Align = NilShort;
constexpr int16_t TIKeep_Leading = NilShort;
constexpr int32_t TIKeep_Color = NilLong;

TInfo TInfo_Make(int16_t aFont, int16_t aSize, int8_t aStyle, int16_t aAlign, int32_t aColor, int16_t aExtra);
void TInfo_Set(TInfo *aInfo, int16_t aFont, int16_t aSize, int8_t aStyle, int16_t aAlign, uint8_t aVAlign,
               int32_t aColor, int16_t aExtra);
TInfo TInfo_Default();
EInfo EInfo_Default();
TEInfo TEInfo_Default();
TInfo TInfo_Make_None();
// A change record that keeps every field.
TInfo TInfo_Make_Keep();
bool TInfo_Is_Equal(const TInfo &a, const TInfo &b);

void Leading_Apply(int16_t *aHeight, int16_t aLeading);
// Metrics of the style's font come from the measurer.
EInfo EInfo_Make(const TInfo &aInfo, int16_t aMargin, int16_t aExtraInset, int16_t aSpaceAbove,
                 int16_t aSpaceBelow, bool aWrap, bool aEvenLines, TEMeasure *aMeasure);
int16_t EInfo_Text_Width(int16_t aLeft, int16_t aRight, const EInfo &aInfo);
int32_t EInfo_Lines_Height(const EInfo &aInfo, int32_t n);

// In streams a TInfo is the 16-byte style record of the read/write buffers
// (RWBf_Put_TStyle, swapped by "iicciiCi" for the other byte order); the
// buffer's record names its fields by their old meaning, so the two convert
// byte position by byte position.
TInfo TInfo_From_Stored(const TStyle &aStored);
TStyle TInfo_To_Stored(const TInfo &aInfo);
ErrCd TInfo_Put_RWBf(cRWBf *aBuf, const TInfo &aInfo);
ErrCd TInfo_Get_RWBf(cRWBf *aBuf, TInfo *aInfo);   // untouched on error

// Field by field, little-endian as the resources store them.
bool TInfo_Read(const uint8_t *aData, size_t aLen, TInfo *aOut);
bool TEInfo_Read(const uint8_t *aData, size_t aLen, TEInfo *aOut);
void TEInfo_Write(const TEInfo &aInfo, uint8_t aOut[TEInfo_Bytes]);
// Entry aIndex (from 1) of the text-style list aListID.
bool TEInfo_Get_Res(int16_t aListID, int16_t aIndex, TEInfo *aOut);

bool TInfo_Apply_Change(const TInfo &aChange, TInfo *aInfo, FontMap *aMap);
bool TInfo_Apply_Change_NoMap(const TInfo &aChange, TInfo *aInfo);

// Where one line of aWidth pixels starts in aRect for the style's alignment.
int32_t TInfo_Line_X(const TInfo &aInfo, int16_t aXOffset, const Rect &aRect, int32_t aWidth);

class cStr;
// Draws one line on the current drawing port (Windows build only): clipped
// to aRect and aClip inset by 1, in the style's font and colour.
void TInfo_Draw_String(const TInfo &aInfo, int16_t aXOffset, int16_t aYOffset, const Rect &aRect,
                       const Rect &aClip, const cStr *aStr);
