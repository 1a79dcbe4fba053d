// The formula language's texts: the keywords (list 850), the function
// signatures (list 851), the category names (list 852) and the function
// descriptions (list 853), item numbers from 1.
//
// Calc_Get_ListItem asks the resource lookup first (string-list kind 6) and
// falls back to the built-in copy in calcres.cpp, the same texts the resource
// library carries, while the lookup finds nothing. An unknown list or item
// answers false and an empty text.
#pragma once

#include "calcatom.h"

enum : int16_t {
  CalcRes_Keywords = 850,
  CalcRes_FunctSigs = 851,
  CalcRes_Categories = 852,
  CalcRes_FunctDescs = 853,
};

constexpr int16_t Calc_NumFuncts = 66;

bool Calc_Get_ListItem(int16_t aList, int16_t aItem, cStr *aOut);
// The built-in item as 1-byte text, or null.
const char *Calc_Get_ListItem_Ascii(int16_t aList, int16_t aItem);
