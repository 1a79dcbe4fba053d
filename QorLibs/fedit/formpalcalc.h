// The arithmetic of the form editor's palettes, without windows: what the
// fill and border palette and the text palette show for a selection (a
// value that differs between the objects shows as no choice), the border
// size's cells, and what a new object takes from the palettes.
//
// Contract: "mixed" is the nil long for colours, the nil short for
// patterns, sizes, fonts, alignment and leading, 127 for the vertical
// alignment. The text style is never mixed as a whole: each style bit that
// differs is reported in a mask, so that a style button changes only its
// own bit on each object.
#pragma once

#include <vector>

#include "teinfo.h"

struct FormStyleVals {
  uint32_t mFillColor;
  int16_t mFillPat;
  uint32_t mBorderColor;
  int16_t mBorderSize;   // stored size: -2 none, -1 hairline, n pixels
};

constexpr uint32_t FormPal_Mixed_Long = 0x80000001u;
constexpr int16_t FormPal_Mixed_Short = -32767;
constexpr uint8_t FormPal_Mixed_VAlign = 127;

// The first object's values with every value that another object does not
// share marked mixed; all mixed for no objects.
FormStyleVals FormPal_Merge_Style(const std::vector<FormStyleVals> &aObjs);
// The border size matrix: -2 is cell 1, -1 cell 2, n pixels cell n + 2;
// no cell (0) for mixed sizes and sizes below -2.
int16_t FormPal_BorderSize_To_Cell(int16_t aSize);
// Back: cell 1 -2, cell 2 -1, cell n n - 2; no choice gives 1 pixel.
int16_t FormPal_Cell_To_BorderSize(int16_t aCell);

// The first style with every differing field mixed; the style bits that
// differ are set in *aMixedBits and are clear in the result. All mixed for
// no styles. The last field is not compared.
TInfo FormPal_Merge_TInfo(const std::vector<TInfo> &aObjs, uint8_t *aMixedBits);
// The style bits a palette sets on the selection: the bits shown by the
// buttons (1 bold, 2 italic, 4 underline) that are not mixed, plus the
// bit just toggled (aToggled, 0 for none), which then holds for all.
uint8_t FormPal_Style_Mask(uint8_t aMixedBits, uint8_t aToggled);
