// The stored form of UI definitions, written: one writer per form, over the
// plain records the definition readers fill (uidef.h), so that every maker
// of a definition writes the same bytes. The window objects' stream writers
// fill the records from their fields and call these, the worksheet's Save
// goes through the same, the translator (ubld.h) fills them from its
// positional sources, and the build's definition compiler from its
// keyword-and-attribute sources.
//
// Contract: each writer appends to a UIDefWtr, little-endian like every
// definition (a UIDefWtr can be told the other order, which only the
// readers' tests of swapped definitions use). The "_Flds" writers put what follows the object header, for a
// stream writer whose base class has put the header; the others put a whole
// definition, header first. Records are written as given: a writer derives
// nothing and checks nothing, except that a window's title is written in
// the one form that is written (1002, UTF-16) and never beyond the longest
// title a reader takes. The writers use nothing but this header and
// uidef.h's types, so a tool built without the framework can use them.
#pragma once

#include <cstdint>
#include <vector>

#include "uidef.h"

class UIDefWtr {
 public:
  std::vector<uint8_t> mB;
  ByteOrder mOrder = Byte_Little;   // the other only where a test or fuzz target swaps
  UIDefWtr &U8(uint32_t v);
  UIDefWtr &U16(uint32_t v);
  UIDefWtr &U32(uint32_t v);
  UIDefWtr &R(const Rect &r);
  UIDefWtr &Bytes(const uint8_t *aData, size_t aLen);
  // A block: its length as 32 bits, then its bytes.
  UIDefWtr &Block(const uint8_t *aData, size_t aLen);
};

// The object header: the type tag as a 2-byte block.
void UIDef_Put_Header(UIDefWtr &w, uint16_t aTag);

// A window (kind 1): version 1002, the title, the frame and the tail with
// the utility-window mark.
void UIDef_Put_Wnd_Flds(UIDefWtr &w, const WndDef &aWnd);
void UIDef_Put_Wnd(UIDefWtr &w, const WndDef &aWnd);
// A utility window (kind 2): the window, then version 2, its utilities'
// ResIDs and its flags.
void UIDef_Put_UWnd_Flds(UIDefWtr &w, const WndDef &aWnd, const int16_t *aUtilIDs, int16_t aNumUtils,
                         uint32_t aFlags);
void UIDef_Put_UWnd(UIDefWtr &w, const WndDef &aWnd, const int16_t *aUtilIDs, int16_t aNumUtils,
                    uint32_t aFlags);

// The utility fields every panel starts with (31 bytes).
void UIDef_Put_Util_Flds(UIDefWtr &w, const UtilDef &aUtil);
// A control panel's own fields after the utility's: version, counts,
// offsets, the control block (aDef.mBlock, already little-endian) and the
// Return, outline and Escape buttons.
void UIDef_Put_CPan_Flds(UIDefWtr &w, const CPanDef &aDef);
// A multi-page panel's page part after its control panel fields: version,
// the number of pages, the default help number and, with any page, the
// block of pages (aDef.mPages).
void UIDef_Put_Pages(UIDefWtr &w, const PnlCPanDef &aDef);
// A whole control panel (tag 20) or multi-page panel (tag 21).
void UIDef_Put_CPan(UIDefWtr &w, const CPanDef &aDef);
void UIDef_Put_PnlCPan(UIDefWtr &w, const PnlCPanDef &aDef);

// What both definition sources derive alike: a control type's face style
// (0 outside 1 to 13), and the baseline of a caption line of aSize points
// whose middle lies at aMid, with the metrics of the 96-pixel screen the
// definitions are laid out on.
uint8_t UIDef_Ctl_Face(int16_t aType);
int16_t UIDef_Caption_Baseline(int32_t aMid, int32_t aSize);

// One control record of aCtl.mType, Ctl_Rec_Size bytes: the 26-byte head,
// then its type's fields at their offsets, the bytes between them 0.
// Nothing for a type outside 1 to 13.
void UIDef_Put_Ctl(UIDefWtr &w, const CtlRec &aCtl);

// One 46-byte sector of a list/grid panel.
void UIDef_Put_Sector(UIDefWtr &w, const TablSector &aSector);
// A list/grid panel's own fields after the utility's: version, the line
// options, the three areas, the line numbers, the two words, the four
// options, and its aDef.mNumSectors sectors as one block (none when 0).
void UIDef_Put_Tabl_Flds(UIDefWtr &w, const TablDef &aDef, const TablSector *aSectors);
// A whole list/grid panel (tag 22).
void UIDef_Put_Tabl(UIDefWtr &w, const TablDef &aDef, const TablSector *aSectors);

// A one-time tip (kind 16): version 2, the title and the text in the
// string form (a 16-bit 1, the byte count, UTF-16), then the icon, bitmap
// and number of buttons.
struct UIDefTip {
  const UniChar *mTitle;
  int32_t mTitleLen;
  const UniChar *mText;
  int32_t mTextLen;
  int16_t mIconID;
  int16_t mBitMapID;
  int16_t mNumButtons;
};
void UIDef_Put_Tip_Flds(UIDefWtr &w, const UIDefTip &aTip);
void UIDef_Put_Tip(UIDefWtr &w, const UIDefTip &aTip);

// One entry of a text-style list (kind 4): the 38 bytes of a text style
// and its edit information.
struct TEILEntry {
  int16_t mFont;
  int16_t mSize;
  uint8_t mStyle;
  uint8_t mVAlign;
  int16_t mAlign;
  int16_t mLeading;
  uint32_t mColor;
  int16_t mExtra;
  int16_t mInset;
  int16_t mBaseline;
  int16_t mLSpacing;
  Rect mMargins;
  int16_t mWrap;
  int16_t mGrow;
  int16_t mFilter;
  int16_t mMaxLen;
};
constexpr uint32_t TEILEntry_Size = 38;
void UIDef_Put_TEIL(UIDefWtr &w, const TEILEntry *aEntries, int16_t aCount);

// One entry of an item map (kinds 12 and 13): a control and its text item.
struct UIDefMapEntry {
  int16_t mCtlType;
  int16_t mCtlNum;
  int16_t mItem;
};
void UIDef_Put_Map(UIDefWtr &w, const UIDefMapEntry *aEntries, int16_t aCount);
