// The item clipboard table cItemScrapVLT: panel items taken with their
// texts, as Copy, Cut, Duplicate and the item commands' undo keep them, and
// the "CPIT" clipboard record: a 16-byte header and the table.
//
// Stored form, little-endian throughout:
//   header   the panel's rectangle, then the union of the items' extents
//            (each left, top, right, bottom as signed 16-bit)
//   table    u32 line count N, u16 line size (4), u16 the records' byte
//            order (0 little, 1 big), then N lines {u16 type, u16 number}
//   records  u32 count (N), then N blocks: u32 length, the item's record
//            (exactly the record size of its type)
//   texts    u32 count (N), then N blocks: u32 length, the text as 2-byte
//            characters followed by a 0 character (length 0: no text)
//
// Contract: any process can place a "CPIT" record on the clipboard, so the
// reader trusts nothing: every count is checked against the bytes left, a
// type outside 1 to 13, a number outside 1 to 32767, a record whose length
// is not its type's size, a text that is odd, unterminated, holds a 0
// character or is over 65535 characters, or a block count unlike the line
// count refuses the whole record, and the table is left empty. Bytes after
// the end are ignored (clipboard blocks may be rounded up).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "bytes.h"
#include "rect.h"

class CPanItems;

constexpr int32_t ItemScrap_Max_Text = 65535;
constexpr size_t ItemClip_Hdr_Len = 16;

struct ItemScrapLine {
  int16_t mType = 0;
  int16_t mNum = 0;
  std::vector<uint8_t> mRec;   // the record, in the table's byte order
  std::u16string mText;        // empty: the item has no text
};

class cItemScrapVLT {
 public:
  ByteOrder mOrder = Byte_Little;   // of the records
  std::vector<ItemScrapLine> mLines;

  int32_t Count() const { return static_cast<int32_t>(mLines.size()); }
  // Takes item (type, number) of aItems with its text; false when there is
  // no such item or the panel's byte order differs from the table's (the
  // first item taken sets it).
  bool Scrap_Add(const CPanItems &aItems, int16_t aType, int16_t aNum, const std::u16string &aText);
  void Scrap_Write(std::vector<uint8_t> *aOut) const;
  // False, and the table empty, when the bytes are refused.
  bool Scrap_Read(ByteRdr *aRdr);
};

struct ItemClipHdr {
  Rect mPanel{0, 0, 0, 0};
  Rect mBounds{0, 0, 0, 0};
};

// The "CPIT" record of a header and a table.
std::vector<uint8_t> ItemClip_Write(const ItemClipHdr &aHdr, const cItemScrapVLT &aScrap);
// False when refused; the table is then empty.
bool ItemClip_Read(const uint8_t *aData, size_t aLen, ItemClipHdr *aHdr, cItemScrapVLT *aScrap);
