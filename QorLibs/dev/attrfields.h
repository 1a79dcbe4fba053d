// The field tables of the worksheets' attribute sheets, without a window:
// which field each line of a sheet shows and stores, how a value is shown
// (signed decimal; 8-bit fields sign-extended; flags as 0 or 1) and how an
// entry is read (a signed 16-bit number of at most 31 characters, spaces
// around it allowed; an empty entry is NilShort). Sheets: the window under
// design, a control panel, a multi-page panel (its page count applied on
// OK), one page's utility IDs, and a panel item by control type.
//
// Contract: an entry that is not such a number is refused and stores
// nothing; a line outside a sheet shows nothing and refuses its entry; an
// item that does not exist shows nothing and takes every entry without
// effect. 8-bit fields take the low byte of an entry; a flag is set by any
// non-zero entry; "WSz" sets or clears both size bits.
#pragma once

#include <cstdint>

#include "cpanitems.h"
#include "cpanrules.h"
#include "devlists.h"
#include "rect.h"

constexpr int32_t AttrEntry_Max_Chars = 31;

// The entry as a signed 16-bit number; false for anything else.
bool AttrEntry_Read(const char *aText, int16_t *aOut);
// The value as a signed decimal number.
void AttrValue_Text(int32_t aValue, char *aOut, int32_t aSize);

// One line's field in an object in memory.
struct AttrSlot {
  enum Kind : uint8_t { None, I16, U8, Bits } mKind = None;
  void *mPtr = nullptr;   // int16_t, uint8_t or (Bits) uint32_t
  uint32_t mMask = 0;     // Bits: shown 1 when any is set; an entry sets or clears all
};
// The field's value as text (empty and false for a missing field).
bool AttrSlot_Show(const AttrSlot &aSlot, char *aOut, int32_t aSize);
// Reads the entry into the field; false refuses it (nothing stored).
bool AttrSlot_Store(const AttrSlot &aSlot, const char *aText);

// ---- the window under design: 12 lines, labels list WndAttr_Labels ----
constexpr int16_t WndAttr_Lines = 12;
struct WndAttrRefs {
  uint32_t *mStyle;        // window flags: close 1, movable 2, sizable 4 and 8, zoom 32, centred 64
  uint8_t *mDispOnHide;
  int16_t *mSaveWPosType;
  uint8_t *mModal;
  int16_t *mWTyp0;
  uint32_t *mFlags2;       // owns utilities 1, 3-D face 2, face colour 4
};
AttrSlot WndAttr_Slot(const WndAttrRefs &aRefs, int16_t aLine);

// ---- a control panel: 5 lines, labels list CPanAttr_Labels ----
constexpr int16_t CPanAttr_Lines = 5;
struct CPanAttrRefs {
  int16_t *mNextUtil;
  int16_t *mPrevUtil;
  int16_t *mReturnButt;
  int16_t *mEnterButt;
  int16_t *mCancelButt;
};
AttrSlot CPanAttr_Slot(const CPanAttrRefs &aRefs, int16_t aLine);

// ---- a multi-page panel: the panel's 5 lines, then "NumPanels" (a copy,
// applied on OK) and "DfltHlpID" from list PnlAttr_Labels2 ----
constexpr int16_t PnlAttr_Lines = 7;
AttrSlot PnlAttr_Slot(const CPanAttrRefs &aRefs, int16_t *aNumPanelsCopy, int16_t *aDfltHlpID, int16_t aLine);
// Deletes the last page (with its utilities) while there are more than
// aWanted, appends empty pages while fewer; a negative count is taken as 0.
void PnlAttr_Apply_NumPanels(PnlPages *aPages, int16_t aWanted);

// ---- one page's utilities: 20 lines "UtilID" (list PageAttr_Labels) ----
constexpr int16_t PageAttr_Lines = 20;
struct PageAttrTable {
  int16_t mIDs[PageAttr_Lines];
};
// The page's utility IDs in order from line 1, the rest NilShort.
PageAttrTable PageAttr_Fill(const PnlPages &aPages, int16_t aPage);
// Empties the page from its last utility to its first, then adds every
// line that is not NilShort in line order, then the utilities the table
// had no line for; nothing for a missing page.
void PageAttr_Apply(PnlPages *aPages, int16_t aPage, const PageAttrTable &aTable);
AttrSlot PageAttr_Slot(PageAttrTable *aTable, int16_t aLine);

// ---- a panel item: 11 lines of the record's head (list ItemAttr_Labels), then
// the lines of its type's list ----
constexpr int16_t ItemAttr_Head_Lines = 11;
// The label list of the type's own lines; 0 for a type without.
int16_t ItemAttr_Type_Labels(int16_t aType);
int16_t ItemAttr_Lines(int16_t aType);
// The label of a line: its list and the item within it.
void ItemAttr_Label(int16_t aType, int16_t aLine, int16_t *aList, int16_t *aItem);
bool ItemAttr_Show(const CPanItems &aItems, int16_t aType, int16_t aNum, int16_t aLine, char *aOut, int32_t aSize);
// Stores the entry. A static text's text-box flag turned on gives the item
// the rectangle aExtent grown by 2 on every side and alignment 1, turned
// off an empty rectangle; set again to the same state it changes nothing
// else. False refuses the entry.
bool ItemAttr_Store(CPanItems *aItems, int16_t aType, int16_t aNum, int16_t aLine, const char *aText,
                    const Rect &aExtent);
