// The formula language's texts: the keywords (list 850), the function
// signatures (list 851), the category names (list 852) and the function
// descriptions (list 853), item numbers from 1.
//
// Calc_Get_ListItem answers the item as the resource lookup would; until the
// resource library's string lists are reachable from portable code the texts
// come from the built-in copy in calcres.cpp, which is the same text the
// resource library carries. An unknown list or item answers false and an
// empty text.
#pragma once

#include "calcatom.h"

enum : int16_t {
  CalcRes_Keywords = 850,
  CalcRes_FunctSigs = 851,
  CalcRes_Categories = 852,
  CalcRes_FunctDescs = 853,
};

constexpr int16_t Calc_NumFuncts = 66;

bool Calc_Get_ListItem(int16_t aList, int16_t aItem, CalcText *aOut);
// The item as 1-byte text, or null; for callers that only compare.
const char *Calc_Get_ListItem_Ascii(int16_t aList, int16_t aItem);
