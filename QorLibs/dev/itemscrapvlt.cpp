// The item clipboard table and the "CPIT" record (itemscrapvlt.h).
#include "itemscrapvlt.h"

#include "cpanitems.h"

namespace {

constexpr uint16_t kLineSize = 4;
// The least a line costs in the stored form: the line and two empty blocks.
constexpr size_t kMinLineBytes = 4 + 4 + 4;

void Put16(std::vector<uint8_t> *aOut, uint16_t v) {
  aOut->push_back(static_cast<uint8_t>(v));
  aOut->push_back(static_cast<uint8_t>(v >> 8));
}
void Put32(std::vector<uint8_t> *aOut, uint32_t v) {
  Put16(aOut, static_cast<uint16_t>(v));
  Put16(aOut, static_cast<uint16_t>(v >> 16));
}
void Put_Rect(std::vector<uint8_t> *aOut, const Rect &r) {
  for (int16_t v : {r.left, r.top, r.right, r.bottom}) Put16(aOut, static_cast<uint16_t>(v));
}

// A block count that must equal the line count, then each block's length.
bool Read_Count(ByteRdr *aRdr, size_t aLines) {
  const uint32_t n = aRdr->Get_U32();
  return !aRdr->Failed() && n == aLines;
}

bool Read_Text(ByteRdr *aRdr, std::u16string *aOut) {
  const uint32_t len = aRdr->Get_U32();
  if (aRdr->Failed() || len > aRdr->Left()) return false;
  if (len == 0) return true;
  if (len % 2 != 0 || len / 2 - 1 > static_cast<uint32_t>(ItemScrap_Max_Text)) return false;
  const uint32_t chars = len / 2 - 1;
  aOut->reserve(chars);
  for (uint32_t i = 0; i < chars; ++i) {
    const uint16_t c = aRdr->Get_U16();
    if (c == 0) return false;
    aOut->push_back(static_cast<char16_t>(c));
  }
  return aRdr->Get_U16() == 0 && !aRdr->Failed();
}

}  // namespace

bool cItemScrapVLT::Scrap_Add(const CPanItems &aItems, int16_t aType, int16_t aNum, const std::u16string &aText) {
  const uint8_t *r = aItems.Items_Get(aType, aNum);
  if (!r) return false;
  if (mLines.empty()) mOrder = aItems.mOrder;
  else if (mOrder != aItems.mOrder) return false;
  ItemScrapLine l;
  l.mType = aType;
  l.mNum = aNum;
  l.mRec.assign(r, r + Ctl_Rec_Size(aType));
  l.mText = aText.size() > static_cast<size_t>(ItemScrap_Max_Text) ? aText.substr(0, ItemScrap_Max_Text) : aText;
  mLines.push_back(std::move(l));
  return true;
}

void cItemScrapVLT::Scrap_Write(std::vector<uint8_t> *aOut) const {
  Put32(aOut, static_cast<uint32_t>(mLines.size()));
  Put16(aOut, kLineSize);
  Put16(aOut, mOrder == Byte_Big ? 1 : 0);
  for (const ItemScrapLine &l : mLines) {
    Put16(aOut, static_cast<uint16_t>(l.mType));
    Put16(aOut, static_cast<uint16_t>(l.mNum));
  }
  Put32(aOut, static_cast<uint32_t>(mLines.size()));
  for (const ItemScrapLine &l : mLines) {
    Put32(aOut, static_cast<uint32_t>(l.mRec.size()));
    aOut->insert(aOut->end(), l.mRec.begin(), l.mRec.end());
  }
  Put32(aOut, static_cast<uint32_t>(mLines.size()));
  for (const ItemScrapLine &l : mLines) {
    if (l.mText.empty()) {
      Put32(aOut, 0);
      continue;
    }
    Put32(aOut, static_cast<uint32_t>((l.mText.size() + 1) * 2));
    for (char16_t c : l.mText) Put16(aOut, static_cast<uint16_t>(c));
    Put16(aOut, 0);
  }
}

bool cItemScrapVLT::Scrap_Read(ByteRdr *aRdr) {
  mLines.clear();
  const uint32_t n = aRdr->Get_U32();
  const uint16_t size = aRdr->Get_U16();
  const uint16_t order = aRdr->Get_U16();
  size_t need = 0;
  if (aRdr->Failed() || size != kLineSize || order > 1 || !Chk_Mul_Size(n, kMinLineBytes, &need) ||
      need > aRdr->Left())
    return false;
  std::vector<ItemScrapLine> lines(n);
  for (ItemScrapLine &l : lines) {
    l.mType = aRdr->Get_I16();
    l.mNum = aRdr->Get_I16();
    if (l.mType < 1 || l.mType > CPan_Num_CtlTypes || l.mNum < 1) return false;
  }
  if (!Read_Count(aRdr, n)) return false;
  for (ItemScrapLine &l : lines) {
    const uint32_t len = aRdr->Get_U32();
    if (aRdr->Failed() || len != static_cast<uint32_t>(Ctl_Rec_Size(l.mType))) return false;
    l.mRec.resize(len);
    if (!aRdr->Get_Bytes(l.mRec.data(), len)) return false;
  }
  if (!Read_Count(aRdr, n)) return false;
  for (ItemScrapLine &l : lines)
    if (!Read_Text(aRdr, &l.mText)) return false;
  mOrder = order ? Byte_Big : Byte_Little;
  mLines = std::move(lines);
  return true;
}

std::vector<uint8_t> ItemClip_Write(const ItemClipHdr &aHdr, const cItemScrapVLT &aScrap) {
  std::vector<uint8_t> out;
  Put_Rect(&out, aHdr.mPanel);
  Put_Rect(&out, aHdr.mBounds);
  aScrap.Scrap_Write(&out);
  return out;
}

bool ItemClip_Read(const uint8_t *aData, size_t aLen, ItemClipHdr *aHdr, cItemScrapVLT *aScrap) {
  aScrap->mLines.clear();
  ByteRdr rdr(aData, aLen, Byte_Little);
  ItemClipHdr h;
  h.mPanel = rdr.Get_Rect();
  h.mBounds = rdr.Get_Rect();
  if (rdr.Failed() || !aScrap->Scrap_Read(&rdr)) return false;
  *aHdr = h;
  return true;
}
