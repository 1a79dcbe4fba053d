// The formula language's texts: the keywords (list 850), the function
// signatures (list 851), the category names (list 852) and the function
// descriptions (list 853), item numbers from 1.
//
// Calc_Get_ListItem asks the resource lookup (string-list kind 6: the
// program, then the resource libraries). While no resource library is loaded
// (tools, tests, a missing library) lists 850 to 852 come from a built-in copy
// of the same texts, so that formulas still read; the descriptions (853) are
// the editor's and come only from the resources. An unknown list or item
// answers false and an empty text.
#pragma once

#include "calcatom.h"
#include "calclists.h"

constexpr int16_t Calc_NumFuncts = 66;
constexpr int32_t Calc_ListItem_Max = 256;   // characters of one item, with its end

bool Calc_Get_ListItem(int16_t aList, int16_t aItem, cStr *aOut);
// The whole list, for callers that read many items; null when neither the
// resources nor the built-in copy have it. The caller disposes it.
class cStrList;
cStrList *Calc_Get_List(int16_t aList);
// The built-in item of lists 850 to 852 as 1-byte text, or null.
const char *Calc_Get_ListItem_Ascii(int16_t aList, int16_t aItem);
