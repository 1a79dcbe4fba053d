// The attribute sheets' field tables (see attrfields.h).
#include "attrfields.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "qtypes.h"

bool AttrEntry_Read(const char *aText, int16_t *aOut) {
  if (!aText || std::strlen(aText) > static_cast<size_t>(AttrEntry_Max_Chars)) return false;
  const char *p = aText;
  while (*p == ' ') ++p;
  if (!*p) {
    *aOut = NilShort;
    return true;
  }
  const char *digits = p + (*p == '-' || *p == '+' ? 1 : 0);
  if (!std::isdigit(static_cast<unsigned char>(*digits))) return false;
  char *end = nullptr;
  const long v = std::strtol(p, &end, 10);
  while (*end == ' ') ++end;
  if (*end || v < -32768 || v > 32767) return false;
  *aOut = static_cast<int16_t>(v);
  return true;
}

void AttrValue_Text(int32_t aValue, char *aOut, int32_t aSize) {
  if (aSize > 0) snprintf(aOut, static_cast<size_t>(aSize), "%d", static_cast<int>(aValue));
}

bool AttrSlot_Show(const AttrSlot &aSlot, char *aOut, int32_t aSize) {
  if (aSize > 0) aOut[0] = 0;
  if (!aSlot.mPtr) return false;
  switch (aSlot.mKind) {
    case AttrSlot::I16: AttrValue_Text(*static_cast<int16_t *>(aSlot.mPtr), aOut, aSize); return true;
    case AttrSlot::U8: AttrValue_Text(static_cast<int8_t>(*static_cast<uint8_t *>(aSlot.mPtr)), aOut, aSize); return true;
    case AttrSlot::Bits:
      AttrValue_Text((*static_cast<uint32_t *>(aSlot.mPtr) & aSlot.mMask) ? 1 : 0, aOut, aSize);
      return true;
    default: return false;
  }
}

bool AttrSlot_Store(const AttrSlot &aSlot, const char *aText) {
  if (!aSlot.mPtr || aSlot.mKind == AttrSlot::None) return false;
  int16_t v = 0;
  if (!AttrEntry_Read(aText, &v)) return false;
  switch (aSlot.mKind) {
    case AttrSlot::I16: *static_cast<int16_t *>(aSlot.mPtr) = v; break;
    case AttrSlot::U8: *static_cast<uint8_t *>(aSlot.mPtr) = static_cast<uint8_t>(v & 0xFF); break;
    case AttrSlot::Bits: {
      auto *word = static_cast<uint32_t *>(aSlot.mPtr);
      *word = v ? (*word | aSlot.mMask) : (*word & ~aSlot.mMask);
      break;
    }
    default: return false;
  }
  return true;
}

namespace {

AttrSlot Slot(AttrSlot::Kind aKind, void *aPtr, uint32_t aMask = 0) {
  AttrSlot s;
  s.mKind = aKind;
  s.mPtr = aPtr;
  s.mMask = aMask;
  return s;
}

}  // namespace

AttrSlot WndAttr_Slot(const WndAttrRefs &r, int16_t aLine) {
  switch (aLine) {
    case 1: return Slot(AttrSlot::Bits, r.mStyle, 1);
    case 2: return Slot(AttrSlot::Bits, r.mStyle, 2);
    case 3: return Slot(AttrSlot::Bits, r.mStyle, 32);
    case 4: return Slot(AttrSlot::Bits, r.mStyle, 4 | 8);
    case 5: return Slot(AttrSlot::Bits, r.mStyle, 64);
    case 6: return Slot(AttrSlot::U8, r.mDispOnHide);
    case 7: return Slot(AttrSlot::I16, r.mSaveWPosType);
    case 8: return Slot(AttrSlot::U8, r.mModal);
    case 9: return Slot(AttrSlot::I16, r.mWTyp0);
    case 10: return Slot(AttrSlot::Bits, r.mFlags2, 1);
    case 11: return Slot(AttrSlot::Bits, r.mFlags2, 2);
    case 12: return Slot(AttrSlot::Bits, r.mFlags2, 4);
    default: return AttrSlot{};
  }
}

AttrSlot CPanAttr_Slot(const CPanAttrRefs &r, int16_t aLine) {
  int16_t *const fields[CPanAttr_Lines] = {r.mNextUtil, r.mPrevUtil, r.mReturnButt, r.mEnterButt, r.mCancelButt};
  if (aLine < 1 || aLine > CPanAttr_Lines) return AttrSlot{};
  return Slot(AttrSlot::I16, fields[aLine - 1]);
}

AttrSlot PnlAttr_Slot(const CPanAttrRefs &aRefs, int16_t *aNumPanelsCopy, int16_t *aDfltHlpID, int16_t aLine) {
  if (aLine == 6) return Slot(AttrSlot::I16, aNumPanelsCopy);
  if (aLine == 7) return Slot(AttrSlot::I16, aDfltHlpID);
  return CPanAttr_Slot(aRefs, aLine);
}

void PnlAttr_Apply_NumPanels(PnlPages *aPages, int16_t aWanted) {
  if (aWanted < 0) aWanted = 0;
  // The pages after the last one wanted go at once, with their utilities:
  // one by one from the end, each would walk the table again.
  if (aPages->mNumPanels > aWanted) {
    aPages->mWords.resize(aPages->Pages_Entry(static_cast<int16_t>(aWanted + 1)));
    aPages->mNumPanels = aWanted;
  }
  while (aPages->mNumPanels < aWanted) aPages->Pages_Insert(0);
}

PageAttrTable PageAttr_Fill(const PnlPages &aPages, int16_t aPage) {
  PageAttrTable t;
  const int16_t n = aPages.Pages_NumUtils(aPage);
  for (int16_t k = 1; k <= PageAttr_Lines; ++k) t.mIDs[k - 1] = k <= n ? aPages.Pages_Util(aPage, k) : NilShort;
  return t;
}

void PageAttr_Apply(PnlPages *aPages, int16_t aPage, const PageAttrTable &aTable) {
  if (aPage < 1 || aPage > aPages->mNumPanels) return;
  // The table shows 20 utilities; those past it are kept after its lines.
  std::vector<int16_t> beyond;
  for (int16_t k = PageAttr_Lines + 1; k <= aPages->Pages_NumUtils(aPage); ++k)
    beyond.push_back(aPages->Pages_Util(aPage, k));
  for (int16_t k = aPages->Pages_NumUtils(aPage); k >= 1; --k) aPages->Pages_Remove_Util(aPage, k);
  for (int16_t id : aTable.mIDs)
    if (id != NilShort) aPages->Pages_Add_Util(aPage, id);
  for (int16_t id : beyond) aPages->Pages_Add_Util(aPage, id);
}

AttrSlot PageAttr_Slot(PageAttrTable *aTable, int16_t aLine) {
  if (aLine < 1 || aLine > PageAttr_Lines) return AttrSlot{};
  return Slot(AttrSlot::I16, &aTable->mIDs[aLine - 1]);
}

// ---- items ----

namespace {

struct ItemField {
  int16_t mOff;
  bool mWide;   // i16; otherwise u8
};

const ItemField kHead[ItemAttr_Head_Lines] = {
    {CtlOff_TextH, true}, {CtlOff_TextV, true}, {CtlOff_Font, true}, {CtlOff_Size, true},
    {CtlOff_Style, false}, {CtlOff_StrList, true}, {CtlOff_StrNum, true}, {CtlOff_Rect, true},
    {CtlOff_Rect + 2, true}, {CtlOff_Rect + 4, true}, {CtlOff_Rect + 6, true}};
const ItemField kSText[] = {{STextOff_Wrapped, false}, {STextOff_Align, true}};
const ItemField kPic[] = {{PicOff_ID, true}};
const ItemField kEText[] = {{ETextOff_Editable, false}, {ETextOff_Stepper, false}, {ETextOff_StyleList, true},
                            {ETextOff_StyleIndex, true}, {ETextOff_Filter, true}, {ETextOff_MaxLen, true}};
const ItemField kPunchB[] = {{PunchBOff_Icon, true}, {PunchBOff_Track, false}, {PunchBOff_Group, false},
                             {PunchBOff_Narrow, false}};
const ItemField kRButt[] = {{RButtOff_Group, true}};
const ItemField kPUMx[] = {
    {PUMxOff_CellList, true}, {PUMxOff_CellFont, true}, {PUMxOff_CellSize, true}, {PUMxOff_CellStyle, false},
    {PUMxOff_Align, false},   {PUMxOff_Cols, true},     {PUMxOff_Rows, true},     {PUMxOff_CellW, true},
    {PUMxOff_CellH, true},    {PUMxOff_Rect2, true},    {PUMxOff_Rect2 + 2, true}, {PUMxOff_Rect2 + 4, true},
    {PUMxOff_Rect2 + 6, true}, {PUMxOff_Grid, false},   {PUMxOff_HiliteKind, false}, {PUMxOff_Cancel, false},
    {PUMxOff_Marks, false},   {PUMxOff_Style, false}};

struct TypeFields {
  int16_t mType;
  int16_t mLabels;
  const ItemField *mFields;
  int16_t mCount;
};

#define ITEM_TYPE(t, list, arr) {t, list, arr, static_cast<int16_t>(sizeof arr / sizeof arr[0])}
const TypeFields kTypes[] = {
    ITEM_TYPE(CtlType_SText, ItemAttr_SText_Labels, kSText),   ITEM_TYPE(CtlType_Pic, ItemAttr_Pic_Labels, kPic),
    ITEM_TYPE(CtlType_Icon, ItemAttr_Icon_Labels, kPic),      ITEM_TYPE(CtlType_EText, ItemAttr_EText_Labels, kEText),
    ITEM_TYPE(CtlType_PunchB, ItemAttr_PunchB_Labels, kPunchB), ITEM_TYPE(CtlType_RButt, ItemAttr_RButt_Labels, kRButt),
    ITEM_TYPE(CtlType_PUMatrix, ItemAttr_PUMx_Labels, kPUMx),
};
#undef ITEM_TYPE

const TypeFields *Type_Of(int16_t aType) {
  for (const TypeFields &t : kTypes)
    if (t.mType == aType) return &t;
  return nullptr;
}

const ItemField *Field_Of(int16_t aType, int16_t aLine) {
  if (aLine >= 1 && aLine <= ItemAttr_Head_Lines) return &kHead[aLine - 1];
  const TypeFields *t = Type_Of(aType);
  const int16_t k = static_cast<int16_t>(aLine - ItemAttr_Head_Lines);
  return t && k >= 1 && k <= t->mCount ? &t->mFields[k - 1] : nullptr;
}

}  // namespace

int16_t ItemAttr_Type_Labels(int16_t aType) {
  const TypeFields *t = Type_Of(aType);
  return t ? t->mLabels : 0;
}

int16_t ItemAttr_Lines(int16_t aType) {
  const TypeFields *t = Type_Of(aType);
  return static_cast<int16_t>(ItemAttr_Head_Lines + (t ? t->mCount : 0));
}

void ItemAttr_Label(int16_t aType, int16_t aLine, int16_t *aList, int16_t *aItem) {
  *aList = 0;
  *aItem = 0;
  if (aLine < 1 || aLine > ItemAttr_Lines(aType)) return;
  if (aLine <= ItemAttr_Head_Lines) {
    *aList = ItemAttr_Labels;
    *aItem = aLine;
  } else {
    *aList = ItemAttr_Type_Labels(aType);
    *aItem = static_cast<int16_t>(aLine - ItemAttr_Head_Lines);
  }
}

bool ItemAttr_Show(const CPanItems &aItems, int16_t aType, int16_t aNum, int16_t aLine, char *aOut, int32_t aSize) {
  if (aSize > 0) aOut[0] = 0;
  const uint8_t *rec = aItems.Items_Get(aType, aNum);
  const ItemField *f = Field_Of(aType, aLine);
  if (!rec || !f) return false;
  AttrValue_Text(f->mWide ? aItems.Get_I16(rec, f->mOff) : static_cast<int8_t>(aItems.Get_U8(rec, f->mOff)), aOut,
                 aSize);
  return true;
}

bool ItemAttr_Store(CPanItems *aItems, int16_t aType, int16_t aNum, int16_t aLine, const char *aText,
                    const Rect &aExtent) {
  int16_t v = 0;
  if (!AttrEntry_Read(aText, &v)) return false;
  uint8_t *rec = aItems->Items_Get(aType, aNum);
  if (!rec) return true;   // the item is gone: taken without effect
  const ItemField *f = Field_Of(aType, aLine);
  if (!f) return false;
  if (!f->mWide) {
    const uint8_t flag = static_cast<uint8_t>(v & 0xFF);
    if (aType == CtlType_SText && f->mOff == STextOff_Wrapped) {
      const bool was = aItems->Get_U8(rec, f->mOff) != 0;
      if (!was && flag) {
        aItems->Set_Rect(rec, CtlOff_Rect,
                         Rect{static_cast<int16_t>(aExtent.left - 2), static_cast<int16_t>(aExtent.top - 2),
                              static_cast<int16_t>(aExtent.right + 2), static_cast<int16_t>(aExtent.bottom + 2)});
        aItems->Set_I16(rec, STextOff_Align, 1);
      } else if (was && !flag) {
        aItems->Set_Rect(rec, CtlOff_Rect, Rect{0, 0, 0, 0});
      }
    }
    aItems->Set_U8(rec, f->mOff, flag);
  } else {
    aItems->Set_I16(rec, f->mOff, v);
  }
  return true;
}
