// A panel worksheet's item rules without a window: the selection records of
// items, which items have a rectangle and which a label, the item hit test,
// what a drag moves, the least sizes of pop-up matrices, and inserting and
// deleting items while the texts' string numbers and the panel's string
// list stay consistent.
//
// Texts: the texts of a panel's items live in the panel's own string list
// (aListKind, aListID below), one per item that has a text there, in the
// order of those items by type 1 to 13 and then by number; an item's string
// number is its text's position there (0: no text). An item may instead
// name a text of another list (the string table, a list several panels
// share): such a text is never inserted, deleted or moved here, and its
// number never shifts.
//
// Contract: items are addressed by (type 1 to 13, number from 1); an item
// that does not exist is never touched. Records of the selection (mode 2)
// are 4 bytes: the type and the number, each unsigned 16-bit little-endian.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "cpanitems.h"
#include "pt.h"
#include "rect.h"
#include "wrkshtsel.h"

constexpr size_t WrkSht_ItemRec_Len = 4;
void WrkSht_Item_Rec(int16_t aType, int16_t aNum, uint8_t aOut[WrkSht_ItemRec_Len]);
// False for a record that is not an item's.
bool WrkSht_Item_Of_Rec(const uint8_t *aRec, size_t aLen, int16_t *aType, int16_t *aNum);
// The item of record i of a selection; false for another record.
bool WrkSht_Sel_Item(const cWrkShtSel &aSel, int32_t aIndex, int16_t *aType, int16_t *aNum);
// Where an item's record goes so that the selection stays in (type, number)
// order.
int32_t WrkSht_Item_Sel_Pos(const cWrkShtSel &aSel, int16_t aType, int16_t aNum);

// A static text has a rectangle only as a text box, and then no label;
// buttons, punch buttons, invisible buttons, check boxes and radio buttons
// have no label of their own; every other item has both.
bool WrkSht_Item_Has_Rect(const CPanItems &aItems, int16_t aType, int16_t aNum);
bool WrkSht_Item_Has_Label(const CPanItems &aItems, int16_t aType, int16_t aNum);

// The rectangle of an item's label as drawn (empty when it shows none).
typedef std::function<Rect(int16_t aType, int16_t aNum)> WrkShtLabelRect;

// The item under aPt: the selected items from the last to the first, then
// every item from type 13 down and the last number down. Only visible
// items hit; the label first (handle -1; a group frame's label gives 0),
// then the rectangle (a group frame only on its 3-pixel border), giving
// its handle (0 inside).
bool WrkSht_Item_Hit(const CPanItems &aItems, const cWrkShtSel &aSel, Pt aPt, const WrkShtLabelRect &aLabel,
                     int16_t *aType, int16_t *aNum, int16_t *aHandle);

// What a drag of the hit item moves: the rectangle, the label, or both.
// A label hit moves the label alone; Alt moves rectangles alone.
struct WrkShtDragParts {
  bool mRect;
  bool mLabel;
};
WrkShtDragParts WrkSht_Drag_Parts(bool aHasRect, bool aHasLabel, bool aLabelHit, bool aAlt);
// The move kinds of a drag: 1 labels, 2 rectangles, 3 both.
enum : int16_t { WrkShtMove_Labels = 1, WrkShtMove_Rects = 2, WrkShtMove_Both = 3 };
int16_t WrkSht_Move_Kind(bool aHasLabel, const WrkShtDragParts &aParts);

// A rectangle for item (type, number): a pop-up matrix of matrix type 3 is
// kept at least 22 x 22, any other at least 20 high.
Rect WrkSht_Item_Fit_Rect(const CPanItems &aItems, int16_t aType, int16_t aNum, const Rect &aRect);

// Where a text for item (type, number) goes in the panel's string list: 1
// plus the items with a text in that list before it (aNum 0: after the last
// of its type).
int16_t WrkSht_Item_StrPos(const CPanItems &aItems, int16_t aType, int16_t aNum, uint8_t aListKind,
                           int16_t aListID);

// The panel's string list as the item operations change it.
class WrkShtItemTexts {
 public:
  virtual ~WrkShtItemTexts() = default;
  virtual bool Texts_Insert(int16_t aPos, const std::u16string &aText) = 0;
  virtual void Texts_Delete(int16_t aPos) = 0;
};

// Inserts aRec as item (aType, *aNum) (0: after the last of its type; the
// number used is given back); the items after it in its type move up. A
// text goes into the list at its place, the record naming that list
// (aListKind, aListID) and place, and every later text's number moves up;
// without a text the record's string number becomes 0. False, with nothing
// changed, when the type is full or the text cannot be inserted.
bool WrkSht_Insert_Item(CPanItems *aItems, WrkShtItemTexts *aTexts, int16_t aType, int16_t *aNum,
                        const uint8_t *aRec, const std::u16string &aText, uint8_t aListKind, int16_t aListID);
// Deletes item (type, number) and its text in the panel's list; the later
// texts' numbers move down and the items after it in its type move down by
// one number.
bool WrkSht_Delete_Item(CPanItems *aItems, WrkShtItemTexts *aTexts, int16_t aType, int16_t aNum,
                        uint8_t aListKind, int16_t aListID);
// Moves item (type, aFrom) to number aTo of its type; the items between
// move by one number. Its text, aText, moves in the list to the place the
// items' order gives it, and the string numbers follow, so every item
// keeps its text. False, with nothing changed, for a missing item, a
// number outside the type, the same number, or a list that refuses.
bool WrkSht_Move_Item(CPanItems *aItems, WrkShtItemTexts *aTexts, int16_t aType, int16_t aFrom, int16_t aTo,
                      const std::u16string &aText, uint8_t aListKind, int16_t aListID);
