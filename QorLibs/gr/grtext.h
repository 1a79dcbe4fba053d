// Text on the current port: the font's metrics, and measuring and drawing
// strings (widths, baselines, alignment) with the port's font and colour.
//
// Text is measured and drawn in the port's current font, made first when a
// setter marked it. A port that records a metafile cannot answer metrics:
// they are taken from a separate display context with the port's font
// selected into it. A failed metrics call leaves the record zeroed, a
// failed measurement answers 0 (with a beep and a trace). Strings are drawn
// with their baseline at the given point, on a transparent background; on
// a printer port the point and the font are scaled by hand. Positions in a
// string count from 0 and an end beyond the text means its end.
#pragma once

#include "qtypes.h"
#include "rect.h"

class cStr;

struct GrFontInfo {
  int16_t mAscent;
  int16_t mDescent;
  int16_t mLeading;   // external leading
  int16_t mHeight;
};

// Fills the record from the port's font and answers its height.
int16_t Gr_Get_Font_Info(GrFontInfo *aInfo);

// Width in pixels of characters aFrom..aTo.
int32_t Str_Get_Width(const cStr *aStr, int32_t aFrom = 0, int32_t aTo = 0x7FFFFFFF);
// Draws characters aFrom..aTo with the baseline at (x, y); the 16-bit nil x
// draws at the port's current position.
void Str_Draw(const cStr *aStr, int16_t x, int16_t y, int32_t aFrom = 0, int32_t aTo = 0x7FFFFFFF);
// Draws centred between left and right when the width fits inside
// (right - left - margin); answers the width.
int32_t Str_Draw_Centered(const cStr *aStr, int16_t aLeft, int16_t aRight, int16_t aXOffset, int16_t y,
                          int16_t aMargin);
// Start of the text for alignment -1 left, 0 centred, 1 right; 0 for others.
int16_t Str_Calc_Align_X(const cStr *aStr, int16_t aAlign, int16_t aLeft, int16_t aRight);
// Baseline of a line of the port's font in a rectangle: kind 0 at the top,
// 1 centred, 2 at the bottom.
int16_t Str_Calc_Baseline(int16_t aKind, const Rect &aRect);
int16_t Str_Calc_Line_Baseline(int16_t y);
void Str_Calc_Center_Point(const cStr *aStr, const Rect &aRect, int16_t *x, int16_t *y);

// The raw text functions: n characters of 1-byte or 2-byte text.
int32_t Text_Width_A(const char *aText, int32_t n);
int32_t Text_Width_W(const UniChar *aText, int32_t n);
int32_t Text_Width_W_Via_A(const UniChar *aText, int32_t n);
int32_t Text_Width_Offscreen_A(const char *aText, int32_t n);
int32_t Text_Width_Offscreen_W(const UniChar *aText, int32_t n);
void Text_Draw_A(int16_t x, int16_t y, const char *aText, int32_t n);
void Text_Draw_W(int16_t x, int16_t y, const UniChar *aText, int32_t n);
void Text_Draw_W_Via_A(int16_t x, int16_t y, const UniChar *aText, int32_t n);
