// Lists of 16-bit numbers kept in raw-data resources (kind 5): a 16-bit
// count, then that many numbers, little-endian. Items count from 1; the
// list is never read past the resource's real size.
#pragma once

#include "qtypes.h"

constexpr int16_t ResKind_RawData = 5;

// Number i of the list; the 16-bit nil when i is outside 1..count or the
// resource is missing or shorter than its count says.
int16_t Res_Get_Short(uint16_t aResID, int32_t i);
// Whether the value is in the list, and its position (the 16-bit nil when not).
bool Res_Find_Short(uint16_t aResID, int16_t aValue, int16_t *aIndex);
