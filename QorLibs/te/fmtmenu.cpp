// The format lists and their marks (see the header).
#include "fmtmenu.h"

#include "bug.h"
#include "fontmap.h"
#include "recentfonts.h"

namespace {

FmtMenuHooks gFmtmenuHooks = {};

const int16_t kSizes[] = {6, 8, 9, 10, 12, 14, 18, 24, 36};
constexpr int16_t kStyleItems = 4;
constexpr int16_t kAlignItems = 3;
constexpr int16_t kColorItems = 16;

}  // namespace

void FmtMenu_Install_Hooks(const FmtMenuHooks &aHooks) { gFmtmenuHooks = aHooks; }

// ---- maps -------------------------------------------------------------------

int16_t FmtMenu_Size_To_Item(int16_t aSize) {
  if (aSize == NilShort) return 0;
  for (int16_t i = 0; i < 9; ++i)
    if (kSizes[i] == aSize) return static_cast<int16_t>(i + 1);
  return FmtMenu_Size_Other;
}

int16_t FmtMenu_Item_To_Size(int16_t aItem) {
  if (aItem >= 1 && aItem <= 9) return kSizes[aItem - 1];
  return aItem == FmtMenu_Size_Other ? FmtMenu_Other_Marker : NilShort;
}

int16_t FmtMenu_Leading_To_Item(int16_t aLeading) {
  if (aLeading == NilShort) return 0;
  if (aLeading == 0) return 1;
  if (aLeading == -1) return 2;
  if (aLeading == -2) return 3;
  return FmtMenu_Leading_Other;
}

int16_t FmtMenu_Item_To_Leading(int16_t aItem) {
  if (aItem >= 1 && aItem <= 3) return static_cast<int16_t>(1 - aItem);
  return aItem == FmtMenu_Leading_Other ? FmtMenu_Other_Marker : NilShort;
}

int16_t FmtMenu_Align_To_Item(int16_t aAlign) {
  return (aAlign >= -1 && aAlign <= 1) ? static_cast<int16_t>(aAlign + 2) : 0;
}

int16_t FmtMenu_Item_To_Align(int16_t aItem) {
  return (aItem >= 1 && aItem <= 3) ? static_cast<int16_t>(aItem - 2) : NilShort;
}

int16_t FmtMenu_VAlign_To_Item(int16_t aVAlign) {
  return (aVAlign >= 0 && aVAlign <= 2) ? static_cast<int16_t>(aVAlign + 1) : 0;
}

uint8_t FmtMenu_Item_To_VAlign(int16_t aItem) {
  return (aItem >= 1 && aItem <= 3) ? static_cast<uint8_t>(aItem - 1) : TIKeep_VAlign;
}

int16_t FmtMenu_Color_To_Item(int32_t aColor) {
  return (aColor >= 0 && aColor < kColorItems) ? static_cast<int16_t>(aColor + 1) : 0;
}

int32_t FmtMenu_Item_To_Color(int16_t aItem) {
  return (aItem >= 1 && aItem <= kColorItems) ? aItem - 1 : TIKeep_Color;
}

// ---- cFmtMenu -----------------------------------------------------------------

cFmtMenu *FmtMenu_Create(cFmtMenu *aObj) { return static_cast<cFmtMenu *>(Obj_Finish_New(aObj)); }

void cFmtMenu::Obj_Init() {
  cObj::Obj_Init();
  mDlgNum = mDlgNum2 = FmtMenu_Dlg_Number;
  mStyle = TInfo_Make_Keep();
  mStyle.TExtra = 0;
  mHasValue = 0;
}

int16_t cFmtMenu::FmtMenu_List_Items(int16_t aList) const {
  switch (aList) {
    case FmtList_Font: return mFontItemCount;
    case FmtList_Size: return FmtMenu_Size_Other;
    case FmtList_Style: return kStyleItems;
    case FmtList_Align:
    case FmtList_VAlign: return kAlignItems;
    case FmtList_Leading: return FmtMenu_Leading_Other;
    case FmtList_Color: return kColorItems;
    default: return 0;
  }
}

// The list whose run of commands holds the command; the highest first
// command wins where runs would overlap.
bool cFmtMenu::FmtMenu_Cmd_To_Item(int16_t aCmd, int16_t, int16_t *aList, int16_t *aListItem) {
  int16_t best = -1;
  for (int16_t l = 0; l < FmtList_Count; ++l) {
    int16_t first = mFirstItems[l];
    if (first <= 0 || aCmd < first || aCmd - first >= FmtMenu_List_Items(l)) continue;
    if (best < 0 || first > mFirstItems[best]) best = l;
  }
  if (best < 0) return false;
  *aList = best;
  *aListItem = static_cast<int16_t>(aCmd - mFirstItems[best] + 1);
  return true;
}

int16_t cFmtMenu::FmtMenu_Item_To_Cmd(int16_t aList, int16_t aItem, int16_t *aCell) {
  if (aCell) *aCell = 0;
  if (aList < 0 || aList >= FmtList_Count || mFirstItems[aList] <= 0 || aItem <= 0) return 0;
  return static_cast<int16_t>(mFirstItems[aList] + aItem - 1);
}

void cFmtMenu::FmtMenu_Mark(int16_t aList, int16_t aItem, bool aMarked) {
  if (aList < 0 || aList >= FmtList_Count || aItem <= 0 || aItem > FmtMenu_Max_Items) return;
  mMarks[aList][aItem] = aMarked;
  int16_t cmd = FmtMenu_Item_To_Cmd(aList, aItem, nullptr);
  if (cmd > 0 && gFmtmenuHooks.mMark_Cmd) gFmtmenuHooks.mMark_Cmd(cmd, aMarked);
}

void cFmtMenu::SendTInfo(const TInfo &) { Bug_Str("SendTInfo"); }

bool cFmtMenu::FmtMenu_Is_Marked(int16_t aList, int16_t aItem) const {
  if (aList < 0 || aList >= FmtList_Count || aItem <= 0 || aItem > FmtMenu_Max_Items) return false;
  return mMarks[aList][aItem];
}

void cFmtMenu::Clear_List(int16_t aList) {
  int16_t n = aList == FmtList_Font ? 0 : FmtMenu_List_Items(aList);
  if (aList == FmtList_Font) {
    if (mCurFontItem > 0) FmtMenu_Mark(FmtList_Font, mCurFontItem, false);
    return;
  }
  for (int16_t i = 1; i <= n; ++i) FmtMenu_Mark(aList, i, false);
}

bool cFmtMenu::FmtMenu_Do_Cmd(int16_t aCmd, int16_t aItem) {
  int16_t list = 0, item = 0;
  if (!FmtMenu_Cmd_To_Item(aCmd, aItem, &list, &item)) return false;
  switch (list) {
    case FmtList_Font: FmtMenu_Font(item, true, true); break;
    case FmtList_Size: FmtMenu_Size(item, true, true); break;
    case FmtList_Style: FmtMenu_Style(item, true, true); break;
    case FmtList_Align: FmtMenu_Align(item, true, true); break;
    case FmtList_VAlign: FmtMenu_VAlign(item, true, true); break;
    case FmtList_Leading: FmtMenu_Leading(item, true, true); break;
    case FmtList_Color: FmtMenu_Color(item, true, true); break;
    default: Bug_Str_LongN("MenuNum, ItemNum = ", 2, int32_t(list), int32_t(item)); break;
  }
  if (mStyle.TFont != TIKeep_Font) {
    Font_Recent_Add(mStyle.TFont);
    Follow_Font_Item();
  }
  return true;
}

// The recently used fonts head the font list, so adding one renumbers the
// items after it: the current font item and its mark move to the item that
// now names the style's font.
void cFmtMenu::Follow_Font_Item() {
  if (mFontItemCount <= 0) return;
  int16_t item = FontMenu_Font_To_Item(mStyle.TFont, mFontItemCount, true);
  if (item <= 0 || item == mCurFontItem) return;
  Clear_List(FmtList_Font);
  mCurFontItem = item;
  FmtMenu_Mark(FmtList_Font, mCurFontItem, true);
}

void cFmtMenu::FmtMenu_Font(int16_t aItem, bool aSend, bool aAsk) {
  Clear_List(FmtList_Font);
  mCurFontItem = aItem;
  if (aItem > 0 && aItem < mFontItemCount) {
    int16_t id = FontMenu_Item_To_Font(aItem);
    if (id > 0) mStyle.TFont = id;
  } else if (aItem == mFontItemCount && aItem > 0 && aAsk) {
    int16_t id = mStyle.TFont;
    if (gFmtmenuHooks.mAsk_Font && gFmtmenuHooks.mAsk_Font(&id) && id != TIKeep_Font) {
      mStyle.TFont = id;
      int16_t own = FontMenu_Font_To_Item(id, mFontItemCount, true);
      if (own > 0 && own < mFontItemCount) mCurFontItem = own;
    }
  }
  if (mCurFontItem > 0) FmtMenu_Mark(FmtList_Font, mCurFontItem, true);
  if (aSend) Send();
}

void cFmtMenu::FmtMenu_Size(int16_t aItem, bool aSend, bool aAsk) {
  if (aItem >= 1 && aItem < FmtMenu_Size_Other) {
    mStyle.TSize = FmtMenu_Item_To_Size(aItem);
  } else if (aItem == FmtMenu_Size_Other && aAsk) {
    int16_t v = mStyle.TSize;
    if (gFmtmenuHooks.mAsk_Number && gFmtmenuHooks.mAsk_Number(1, &v) && v >= 1) mStyle.TSize = v;
  }
  Clear_List(FmtList_Size);
  FmtMenu_Select_Value(FmtList_Size, mStyle.TSize);
  if (aSend) Send();
}

void cFmtMenu::FmtMenu_Style(int16_t aItem, bool aSend, bool) {
  if (aItem == 0) {
    Clear_List(FmtList_Style);
    mStyle.TStyle = TIKeep_Style;
  } else if (aItem == 1) {
    Clear_List(FmtList_Style);
    mStyle.TStyle = 0;
    FmtMenu_Mark(FmtList_Style, 1, true);
  } else if (aItem >= 2 && aItem <= kStyleItems) {
    int8_t style = mStyle.TStyle == TIKeep_Style ? 0 : mStyle.TStyle;
    int8_t bit = static_cast<int8_t>(1 << (aItem - 2));
    style = static_cast<int8_t>(style ^ bit);
    mStyle.TStyle = style;
    FmtMenu_Mark(FmtList_Style, aItem, (style & bit) != 0);
    FmtMenu_Mark(FmtList_Style, 1, style == 0);
  }
  if (aSend) Send();
}

void cFmtMenu::FmtMenu_Align(int16_t aItem, bool aSend, bool) {
  mStyle.TAlignment = FmtMenu_Item_To_Align(aItem);
  Clear_List(FmtList_Align);
  FmtMenu_Select_Value(FmtList_Align, mStyle.TAlignment);
  if (aSend) Send();
}

void cFmtMenu::FmtMenu_VAlign(int16_t aItem, bool aSend, bool) {
  mStyle.TVAlign = FmtMenu_Item_To_VAlign(aItem);
  Clear_List(FmtList_VAlign);
  FmtMenu_Select_Value(FmtList_VAlign, mStyle.TVAlign);
  if (aSend) Send();
}

void cFmtMenu::FmtMenu_Leading(int16_t aItem, bool aSend, bool aAsk) {
  if (aItem >= 1 && aItem < FmtMenu_Leading_Other) {
    mStyle.TLeading = FmtMenu_Item_To_Leading(aItem);
  } else if (aItem == FmtMenu_Leading_Other && aAsk) {
    int16_t v = mStyle.TLeading < 0 ? NilShort : mStyle.TLeading;
    if (gFmtmenuHooks.mAsk_Number && gFmtmenuHooks.mAsk_Number(2, &v) && v >= 0 && v != NilShort) mStyle.TLeading = v;
  }
  Clear_List(FmtList_Leading);
  FmtMenu_Select_Value(FmtList_Leading, mStyle.TLeading);
  if (aSend) Send();
}

void cFmtMenu::FmtMenu_Color(int16_t aItem, bool aSend, bool) {
  mStyle.TColor = FmtMenu_Item_To_Color(aItem);
  Clear_List(FmtList_Color);
  FmtMenu_Select_Value(FmtList_Color, mStyle.TColor);
  if (aSend) Send();
}

void cFmtMenu::FmtMenu_Select_Value(int16_t aList, int32_t aValue) {
  int16_t v16 = static_cast<int16_t>(aValue);
  int16_t item = 0;
  switch (aList) {
    case FmtList_Font:
      if (aValue == TIKeep_Font || mFontItemCount <= 0) return;
      item = FontMenu_Font_To_Item(v16, mFontItemCount, true);
      if (item <= 0) return;
      mCurFontItem = item;
      break;
    case FmtList_Size: item = FmtMenu_Size_To_Item(v16); break;
    case FmtList_Align: item = FmtMenu_Align_To_Item(v16); break;
    case FmtList_VAlign: item = FmtMenu_VAlign_To_Item(v16); break;
    case FmtList_Leading: item = FmtMenu_Leading_To_Item(v16); break;
    case FmtList_Color: item = FmtMenu_Color_To_Item(aValue); break;
    case FmtList_Style:
      if (aValue == TIKeep_Style) return;
      for (int16_t i = 2; i <= kStyleItems; ++i)
        if (aValue & (1 << (i - 2))) FmtMenu_Mark(FmtList_Style, i, true);
      if (aValue == 0) FmtMenu_Mark(FmtList_Style, 1, true);
      return;
    default: return;
  }
  if (item > 0) FmtMenu_Mark(aList, item, true);
}

void cFmtMenu::FmtMenu_Clear_Marks() {
  for (int16_t l = 0; l < FmtList_Count; ++l) Clear_List(l);
}

void cFmtMenu::FmtMenu_Show_Style() {
  FmtMenu_Clear_Marks();
  FmtMenu_Select_Value(FmtList_Font, mStyle.TFont);
  FmtMenu_Select_Value(FmtList_Size, mStyle.TSize);
  FmtMenu_Select_Value(FmtList_Style, mStyle.TStyle);
  FmtMenu_Select_Value(FmtList_Align, mStyle.TAlignment);
  FmtMenu_Select_Value(FmtList_VAlign, mStyle.TVAlign);
  FmtMenu_Select_Value(FmtList_Leading, mStyle.TLeading);
  FmtMenu_Select_Value(FmtList_Color, mStyle.TColor);
}

void cFmtMenu::FmtMenu_Merge(const TInfo &aInfo, FontMap *aMap, bool aShow) {
  TInfo in = aInfo;
  if (aMap && in.TFont != TIKeep_Font) in.TFont = aMap->FontMap_Get_FontID(in.TFont);
  if (!mHasValue) {
    mStyle = in;
    mHasValue = 1;
  } else {
    if (mStyle.TFont != in.TFont) mStyle.TFont = TIKeep_Font;
    if (mStyle.TSize != in.TSize) mStyle.TSize = TIKeep_Size;
    if (mStyle.TStyle != in.TStyle) mStyle.TStyle = TIKeep_Style;
    if (mStyle.TVAlign != in.TVAlign) mStyle.TVAlign = TIKeep_VAlign;
    if (mStyle.TAlignment != in.TAlignment) mStyle.TAlignment = TIKeep_Align;
    if (mStyle.TLeading != in.TLeading) mStyle.TLeading = TIKeep_Leading;
    if (mStyle.TColor != in.TColor) mStyle.TColor = TIKeep_Color;
  }
  if (aShow) FmtMenu_Show_Style();
}

void cFmtMenu::FmtMenu_Reset() {
  mStyle = TInfo_Make_Keep();
  mStyle.TExtra = 0;
  mHasValue = 0;
}

// ---- cFmtPalMenu ----------------------------------------------------------------

void cFmtPalMenu::Obj_Init() {
  cFmtMenu::Obj_Init();
  const int16_t locators[FmtList_Count] = {1, 2, 3, 4, 4, 5, 6};
  const int16_t firsts[FmtList_Count] = {1, 1, 1, 1, 5, 1, 1};
  for (int16_t l = 0; l < FmtList_Count; ++l) {
    mLocators[l] = locators[l];
    mFirstItems[l] = firsts[l];
  }
  mFontItemCount = FmtPal_Font_Items;
}

bool cFmtPalMenu::FmtMenu_Cmd_To_Item(int16_t aMatrix, int16_t aCell, int16_t *aList, int16_t *aListItem) {
  for (int16_t l = FmtList_Count - 1; l >= 0; --l) {
    if (mLocators[l] != aMatrix) continue;
    if (aCell != 0 && mFirstItems[l] > aCell) continue;
    *aList = l;
    *aListItem = aCell == 0 ? 0 : static_cast<int16_t>(aCell - mFirstItems[l] + 1);
    return true;
  }
  return false;
}

int16_t cFmtPalMenu::FmtMenu_Item_To_Cmd(int16_t aList, int16_t aItem, int16_t *aCell) {
  if (aList < 0 || aList >= FmtList_Count) {
    if (aCell) *aCell = 0;
    return 0;
  }
  if (aCell) *aCell = aItem == 0 ? 0 : static_cast<int16_t>(mFirstItems[aList] + aItem - 1);
  return mLocators[aList];
}

void cFmtPalMenu::FmtMenu_Mark(int16_t aList, int16_t aItem, bool aMarked) {
  if (aList < 0 || aList >= FmtList_Count || aItem <= 0 || aItem > FmtMenu_Max_Items) return;
  mMarks[aList][aItem] = aMarked;
  int16_t cell = 0;
  int16_t matrix = FmtMenu_Item_To_Cmd(aList, aItem, &cell);
  if (mHooks.mMark_Cell && mPanel) mHooks.mMark_Cell(mPanel, matrix, cell, aMarked);
}

void cFmtPalMenu::SendTInfo(const TInfo &aStyle) {
  if (mHooks.mSend && mPanel) mHooks.mSend(mPanel, aStyle);
}
