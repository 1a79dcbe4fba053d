// The window worksheet's arithmetic without a window: the eight handles of a
// worksheet utility and the 3-pixel hit test of its border, the rectangle a
// drag gives from a handle or the border, the place of a new utility, and
// the stored definitions (kind 3) the worksheet writes back.
//
// Handles: 1 top-left, 2 top-right, 3 bottom-left, 4 bottom-right (free),
// 5 left and 6 right (horizontal only), 7 top and 8 bottom (vertical only).
#pragma once

#include <cstdint>
#include <vector>

#include "rect.h"
#include "pt.h"
#include "uidef.h"

class CPanItems;
class PnlPages;
class cTabl;

constexpr int16_t WrkSht_Border = 3;       // the hit band inside the edge
constexpr int16_t WrkSht_Handle_Size = 6;  // a handle's square
constexpr int16_t WrkSht_Min_Size = 8;     // a drag keeps at least this
// The cursors of the border (move), the handles (resize) and a line drag.
constexpr int16_t WrkSht_Cursor_Move = 511;
constexpr int16_t WrkSht_Cursor_Size = 513;
constexpr int16_t WrkSht_Cursor_LineDrag = 515;

// The square of handle aHandle (1 to 8) inside aRect.
Rect WrkSht_Handle_Rect(const Rect &aRect, int16_t aHandle);
// The 3-pixel test: false inside aRect inset by 3 (or outside aRect);
// otherwise true with the handle under the point (0 on the border between
// handles) and the cursor it shows.
bool WrkSht_Hit_Border(const Rect &aRect, Pt aPt, int16_t *aHandle, int16_t *aCursor);

// The axis a drag keeps to: 0 free, 1 horizontal, 2 vertical.
enum : int16_t { WrkShtAxis_Free = 0, WrkShtAxis_Horz = 1, WrkShtAxis_Vert = 2 };
// The rectangle a drag by (dx, dy) makes of aStart: a handle moves its edges
// (side handles along their axis only), no handle moves the whole
// rectangle (along aAxis only when given); a resize keeps the minimum size.
Rect WrkSht_Track_Rect(const Rect &aStart, int16_t aHandle, int16_t aAxis, int32_t aDx, int32_t aDy);

// A new utility's place: 200 x 200 shrunk into aContent keeping its
// proportions, centred there, inset by 10 when it reaches the top edge.
Rect WrkSht_New_Util_Rect(const Rect &aContent);

// The utility fields as stored (31 bytes after the 6-byte header).
constexpr uint32_t WrkSht_Util_Flds_At = 6;
constexpr uint32_t WrkSht_Util_Flds_Len = 31;
// The definition aDef (a panel of tag 20, 21 or 22) with its utility fields
// replaced by aUtil; false (aDef untouched) when it is no such definition.
bool WrkSht_Patch_Util_Def(std::vector<uint8_t> *aDef, const UtilDef &aUtil);
// The definition of a new empty panel of tag 20, 21 or 22 with the utility
// fields; empty for any other tag.
std::vector<uint8_t> WrkSht_Empty_Util_Def(uint16_t aTag, const UtilDef &aUtil);
// The definition of a control panel (tag 20) or multi-page panel (tag 21)
// from the panel's items as it keeps them, its Return, outline and Escape
// buttons and, for tag 21, the page part (WrkSht_Pages_Def); empty when the
// items are not of the stored byte order.
std::vector<uint8_t> WrkSht_CPan_Def(uint16_t aTag, const UtilDef &aUtil, const CPanItems &aItems,
                                     const int16_t aButts[3], const std::vector<uint8_t> &aPages);
// The page part of a multi-page panel's definition (what follows its
// control panel fields); an empty page table when it is no such definition.
std::vector<uint8_t> WrkSht_Pages_Of(const uint8_t *aDef, uint32_t aLen);
// The page part of a multi-page panel's definition from its pages as it
// keeps them (their count, utilities and help IDs), its version and its
// default help ID.
std::vector<uint8_t> WrkSht_Pages_Def(const PnlPages &aPages, uint32_t aVersion, int16_t aHelpID);
// The definition of a list/grid panel (tag 22) from the table as it is.
std::vector<uint8_t> WrkSht_Tabl_Def(const UtilDef &aUtil, const cTabl &aTabl);
