// The attribute sheets' field tables: entries read or refused, each line of
// each sheet mapped to its own field (and only that field), the label lists
// as the resources hold them, the page count and page table applied on OK,
// and the static text's text box turned on and off.
#include "attrfields.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "qtypes.h"
#include "str.h"
#include "strlist.h"

namespace {

std::string Shown(const AttrSlot &aSlot) {
  char buf[40];
  AttrSlot_Show(aSlot, buf, sizeof buf);
  return buf;
}

TEST(AttrEntry, ReadsSigned16BitNumbersAndRefusesTheRest) {
  struct Case {
    const char *mText;
    bool mOk;
    int16_t mValue;
  } cases[] = {
      {"12", true, 12},          {"-5", true, -5},         {" 7 ", true, 7},        {"+3", true, 3},
      {"", true, NilShort},      {"   ", true, NilShort},  {"32767", true, 32767}, {"-32768", true, -32768},
      {"32768", false, 0},       {"-32769", false, 0},     {"abc", false, 0},       {"12x", false, 0},
      {"1 2", false, 0},         {"--1", false, 0},        {"-", false, 0},         {"0x10", false, 0},
      {"0000000000000000000000000000001", true, 1},   // 31 characters
      {"00000000000000000000000000000001", false, 0},  // 32
  };
  for (const Case &c : cases) {
    int16_t v = 99;
    EXPECT_EQ(AttrEntry_Read(c.mText, &v), c.mOk) << '"' << c.mText << '"';
    if (c.mOk) EXPECT_EQ(v, c.mValue) << '"' << c.mText << '"';
  }
}

// The window's fields, all in one place so that a line storing into the
// wrong field shows as a difference anywhere.
struct WndFields {
  uint32_t mStyle = 0;
  uint8_t mDispOnHide = 0;
  int16_t mSaveWPos = 0;
  uint8_t mModal = 0;
  int16_t mWTyp0 = 0;
  uint32_t mFlags2 = 0;
  WndAttrRefs Refs() { return WndAttrRefs{&mStyle, &mDispOnHide, &mSaveWPos, &mModal, &mWTyp0, &mFlags2}; }
  bool operator==(const WndFields &o) const {
    return mStyle == o.mStyle && mDispOnHide == o.mDispOnHide && mSaveWPos == o.mSaveWPos && mModal == o.mModal &&
           mWTyp0 == o.mWTyp0 && mFlags2 == o.mFlags2;
  }
};

TEST(WndAttr, EachLineStoresItsOwnFieldAndShowsIt) {
  struct Case {
    int16_t mLine;
    const char *mEntry;
    const char *mShown;
    void (*mExpect)(WndFields *);
  } cases[] = {
      {1, "1", "1", [](WndFields *f) { f->mStyle = 1; }},
      {2, "9", "1", [](WndFields *f) { f->mStyle = 2; }},
      {3, "1", "1", [](WndFields *f) { f->mStyle = 32; }},
      {4, "5", "1", [](WndFields *f) { f->mStyle = 4 | 8; }},
      {5, "-1", "1", [](WndFields *f) { f->mStyle = 64; }},
      {6, "300", "44", [](WndFields *f) { f->mDispOnHide = 44; }},
      {7, "-2", "-2", [](WndFields *f) { f->mSaveWPos = -2; }},
      {8, "-1", "-1", [](WndFields *f) { f->mModal = 255; }},
      {9, "1234", "1234", [](WndFields *f) { f->mWTyp0 = 1234; }},
      {10, "1", "1", [](WndFields *f) { f->mFlags2 = 1; }},
      {11, "1", "1", [](WndFields *f) { f->mFlags2 = 2; }},
      {12, "1", "1", [](WndFields *f) { f->mFlags2 = 4; }},
  };
  for (const Case &c : cases) {
    WndFields f, want;
    ASSERT_TRUE(AttrSlot_Store(WndAttr_Slot(f.Refs(), c.mLine), c.mEntry)) << c.mLine;
    c.mExpect(&want);
    EXPECT_TRUE(f == want) << "line " << c.mLine;
    EXPECT_EQ(Shown(WndAttr_Slot(f.Refs(), c.mLine)), c.mShown) << c.mLine;
  }
}

TEST(WndAttr, SizeFlagSetsAndClearsBothBitsAndOthersStay) {
  WndFields f;
  f.mStyle = 1 | 2 | 64;
  ASSERT_TRUE(AttrSlot_Store(WndAttr_Slot(f.Refs(), 4), "5"));
  EXPECT_EQ(f.mStyle, 1u | 2 | 4 | 8 | 64);
  EXPECT_EQ(Shown(WndAttr_Slot(f.Refs(), 4)), "1");
  f.mStyle = 1 | 8;   // one size bit alone shows as set
  EXPECT_EQ(Shown(WndAttr_Slot(f.Refs(), 4)), "1");
  ASSERT_TRUE(AttrSlot_Store(WndAttr_Slot(f.Refs(), 4), "0"));
  EXPECT_EQ(f.mStyle, 1u);
  EXPECT_EQ(Shown(WndAttr_Slot(f.Refs(), 4)), "0");
  ASSERT_TRUE(AttrSlot_Store(WndAttr_Slot(f.Refs(), 1), "0"));
  EXPECT_EQ(f.mStyle, 0u);
}

TEST(WndAttr, BadEntriesAndLinesOutsideStoreNothing) {
  WndFields f;
  f.mSaveWPos = 7;
  const WndFields before = f;
  for (int16_t line = 1; line <= WndAttr_Lines; ++line)
    for (const char *bad : {"x", "70000", "1.5"}) EXPECT_FALSE(AttrSlot_Store(WndAttr_Slot(f.Refs(), line), bad));
  EXPECT_FALSE(AttrSlot_Store(WndAttr_Slot(f.Refs(), 0), "1"));
  EXPECT_FALSE(AttrSlot_Store(WndAttr_Slot(f.Refs(), 13), "1"));
  EXPECT_EQ(Shown(WndAttr_Slot(f.Refs(), 13)), "");
  EXPECT_TRUE(f == before);
  // An empty entry is the nil short: a flag it sets, a 16-bit field it holds.
  ASSERT_TRUE(AttrSlot_Store(WndAttr_Slot(f.Refs(), 7), ""));
  EXPECT_EQ(f.mSaveWPos, NilShort);
}

TEST(PnlAttr, PanelLinesThenPageCountAndHelpID) {
  int16_t fields[5] = {}, copy = 3, help = 0;
  CPanAttrRefs r{&fields[0], &fields[1], &fields[2], &fields[3], &fields[4]};
  for (int16_t line = 1; line <= PnlAttr_Lines; ++line)
    ASSERT_TRUE(AttrSlot_Store(PnlAttr_Slot(r, &copy, &help, line), std::to_string(line * 10).c_str()));
  EXPECT_EQ(std::vector<int16_t>(fields, fields + 5), (std::vector<int16_t>{10, 20, 30, 40, 50}));
  EXPECT_EQ(copy, 60);
  EXPECT_EQ(help, 70);
  EXPECT_FALSE(AttrSlot_Store(CPanAttr_Slot(r, 6), "1")) << "a control panel has 5 lines";
  EXPECT_FALSE(AttrSlot_Store(PnlAttr_Slot(r, &copy, &help, 8), "1"));
}

// Pages 1..n with utilities 100p+1 .. 100p+p.
PnlPages Pages(int16_t n) {
  PnlPages p;
  for (int16_t pg = 1; pg <= n; ++pg) {
    p.Pages_Insert(0);
    for (int16_t k = 1; k <= pg; ++k) p.Pages_Add_Util(pg, static_cast<int16_t>(100 * pg + k));
  }
  return p;
}

TEST(PnlAttr, PageCountAppliedDeletesFromTheEndOrAppendsEmptyPages) {
  PnlPages p = Pages(3);
  PnlAttr_Apply_NumPanels(&p, 1);
  EXPECT_EQ(p.mNumPanels, 1);
  EXPECT_EQ(p.mWords, (std::vector<int16_t>{1, 0, 101})) << "pages 3 and 2 go with their utilities";
  p = Pages(3);
  PnlAttr_Apply_NumPanels(&p, 5);
  EXPECT_EQ(p.mNumPanels, 5);
  EXPECT_EQ(p.Pages_NumUtils(3), 3);
  EXPECT_EQ(p.Pages_NumUtils(4), 0);
  EXPECT_EQ(p.Pages_NumUtils(5), 0);
  EXPECT_EQ(p.mWords.size(), 3u + 4 + 5 + 2 + 2);
  PnlAttr_Apply_NumPanels(&p, -4);
  EXPECT_EQ(p.mNumPanels, 0);
  EXPECT_TRUE(p.mWords.empty());
}

// A page count typed large gives a page table longer than 32767 words:
// every page stays addressable, and going back to one page leaves the
// first page as it was.
TEST(PnlAttr, LargePageCountKeepsEveryPageAddressable) {
  PnlPages p = Pages(2);
  PnlAttr_Apply_NumPanels(&p, 16500);
  ASSERT_EQ(p.mNumPanels, 16500);
  EXPECT_EQ(p.Pages_NumUtils(2), 2);
  EXPECT_EQ(p.Pages_NumUtils(16500), 0);
  p.Pages_Add_Util(16500, 7);
  EXPECT_EQ(p.Pages_Util(16500, 1), 7);
  EXPECT_EQ(p.Pages_HlpID(16500, 5), 0);
  PnlAttr_Apply_NumPanels(&p, 1);
  EXPECT_EQ(p.mWords, (std::vector<int16_t>{1, 0, 101}));
}

TEST(PageAttr, FilledFromThePageAndRebuiltFromTheLinesLeft) {
  PnlPages p = Pages(5);
  PageAttrTable t = PageAttr_Fill(p, 5);
  EXPECT_EQ(t.mIDs[0], 501);
  EXPECT_EQ(t.mIDs[4], 505);
  EXPECT_EQ(t.mIDs[5], NilShort);
  ASSERT_TRUE(AttrSlot_Store(PageAttr_Slot(&t, 2), ""));
  ASSERT_TRUE(AttrSlot_Store(PageAttr_Slot(&t, 4), ""));
  ASSERT_TRUE(AttrSlot_Store(PageAttr_Slot(&t, 7), "900"));
  EXPECT_EQ(Shown(PageAttr_Slot(&t, 1)), "501");
  EXPECT_FALSE(AttrSlot_Store(PageAttr_Slot(&t, 21), "1"));
  const std::vector<int16_t> page4 = {p.Pages_Util(4, 1), p.Pages_Util(4, 4)};
  PageAttr_Apply(&p, 5, t);
  EXPECT_EQ(p.Pages_NumUtils(5), 4);
  EXPECT_EQ(p.Pages_Util(5, 1), 501);
  EXPECT_EQ(p.Pages_Util(5, 2), 503);
  EXPECT_EQ(p.Pages_Util(5, 3), 505);
  EXPECT_EQ(p.Pages_Util(5, 4), 900);
  EXPECT_EQ((std::vector<int16_t>{p.Pages_Util(4, 1), p.Pages_Util(4, 4)}), page4) << "other pages untouched";
  PageAttr_Apply(&p, 9, t);   // no such page
  EXPECT_EQ(p.mNumPanels, 5);
}

TEST(PageAttr, UtilitiesPastTheTableAreKept) {
  PnlPages p;
  p.Pages_Insert(0);
  for (int16_t k = 1; k <= 23; ++k) p.Pages_Add_Util(1, k);
  PageAttrTable t = PageAttr_Fill(p, 1);
  t.mIDs[0] = NilShort;
  PageAttr_Apply(&p, 1, t);
  ASSERT_EQ(p.Pages_NumUtils(1), 22);
  EXPECT_EQ(p.Pages_Util(1, 1), 2);
  EXPECT_EQ(p.Pages_Util(1, 19), 20);
  EXPECT_EQ(p.Pages_Util(1, 22), 23);
}

// ---- items ----

CPanItems One_Item(int16_t aType, ByteOrder aOrder = Byte_Little) {
  CPanItems it;
  it.mOrder = aOrder;
  it.Items_Derive_Offsets();
  std::vector<uint8_t> rec;
  it.Items_Default_Rec(aType, Rect{0, 0, 400, 300}, 0, 0, &rec);
  EXPECT_TRUE(it.Items_Insert(aType, 1, rec.data()));
  return it;
}

// Where each line of each type's sheet lives in the record: offset and
// width (2 or 1).
struct LineField {
  int16_t mOff;
  int16_t mWidth;
};
const std::vector<LineField> kHeadFields = {{4, 2},  {6, 2},  {8, 2},  {10, 2}, {12, 1}, {14, 2},
                                            {16, 2}, {18, 2}, {20, 2}, {22, 2}, {24, 2}};
struct TypeCase {
  int16_t mType;
  int16_t mLabels;   // the type's own list, 0 none
  std::vector<LineField> mOwn;
};
const std::vector<TypeCase> kTypeCases = {
    {CtlType_GFrame, 0, {}},
    {CtlType_SText, ItemAttr_SText_Labels, {{28, 1}, {26, 2}}},
    {CtlType_Pic, ItemAttr_Pic_Labels, {{26, 2}}},
    {CtlType_Icon, ItemAttr_Icon_Labels, {{26, 2}}},
    {CtlType_EText, ItemAttr_EText_Labels, {{26, 1}, {36, 1}, {28, 2}, {30, 2}, {32, 2}, {34, 2}}},
    {CtlType_Butt, 0, {}},
    {CtlType_PunchB, ItemAttr_PunchB_Labels, {{26, 2}, {29, 1}, {30, 1}, {31, 1}}},
    {CtlType_InvButt, 0, {}},
    {CtlType_Check, 0, {}},
    {CtlType_RButt, ItemAttr_RButt_Labels, {{32, 2}}},
    {CtlType_PUMenu, 0, {}},
    {CtlType_PUMatrix,
     ItemAttr_PUMx_Labels,
     {{36, 2}, {38, 2}, {40, 2}, {42, 1}, {43, 1}, {44, 2}, {46, 2}, {48, 2}, {50, 2}, {26, 2}, {28, 2}, {30, 2}, {32, 2},
      {54, 1}, {55, 1}, {56, 1}, {57, 1}, {34, 1}}},
    {CtlType_User, 0, {}},
};

TEST(ItemAttr, LineCountsAndLabelsMatchTheResourceLists) {
  EXPECT_EQ(StrList_Get_Res_Count(6, ItemAttr_Labels), ItemAttr_Head_Lines);
  EXPECT_EQ(StrList_Get_Res_Count(6, WndAttr_Labels), WndAttr_Lines);
  EXPECT_GE(StrList_Get_Res_Count(6, CPanAttr_Labels), CPanAttr_Lines);
  EXPECT_EQ(StrList_Get_Res_Count(6, PnlAttr_Labels2), 2);
  for (const TypeCase &c : kTypeCases) {
    EXPECT_EQ(ItemAttr_Type_Labels(c.mType), c.mLabels) << c.mType;
    EXPECT_EQ(ItemAttr_Lines(c.mType), 11 + static_cast<int16_t>(c.mOwn.size())) << c.mType;
    if (c.mLabels) EXPECT_EQ(StrList_Get_Res_Count(6, static_cast<uint16_t>(c.mLabels)), c.mOwn.size()) << c.mType;
  }
  cStr s;
  int16_t list = 0, item = 0;
  ItemAttr_Label(CtlType_PUMatrix, 21, &list, &item);
  StrList_Get_Res_Str(&s, 6, static_cast<uint16_t>(list), item);
  char buf[32];
  s.Str_To_ANSI(buf, sizeof buf);
  EXPECT_STREQ(buf, "LabelR_L");
  ItemAttr_Label(CtlType_SText, 11, &list, &item);
  StrList_Get_Res_Str(&s, 6, static_cast<uint16_t>(list), item);
  s.Str_To_ANSI(buf, sizeof buf);
  EXPECT_STREQ(buf, "CntlR_B");
  ItemAttr_Label(CtlType_SText, 14, &list, &item);
  EXPECT_EQ(list, 0);
}

// Every line of every type, in both byte orders: the entry lands in its own
// bytes and nowhere else, and the line shows it back.
TEST(ItemAttr, EachLineWritesOnlyItsFieldAndReadsItBack) {
  for (ByteOrder order : {Byte_Little, Byte_Big})
    for (const TypeCase &c : kTypeCases) {
      std::vector<LineField> fields = kHeadFields;
      fields.insert(fields.end(), c.mOwn.begin(), c.mOwn.end());
      for (size_t i = 0; i < fields.size(); ++i) {
        const int16_t line = static_cast<int16_t>(i + 1);
        if (c.mType == CtlType_SText && line == 12) continue;   // the text box: below
        CPanItems it = One_Item(c.mType, order);
        const std::vector<uint8_t> before = it.mBlock;
        const int16_t value = fields[i].mWidth == 2 ? static_cast<int16_t>(-300 - line) : static_cast<int16_t>(-line);
        ASSERT_TRUE(ItemAttr_Store(&it, c.mType, 1, line, std::to_string(value).c_str(), Rect{}));
        std::vector<uint8_t> want = before;
        const int16_t off = fields[i].mOff;
        if (fields[i].mWidth == 2) {
          Bytes_Put_U16(&want[static_cast<size_t>(off)], static_cast<uint16_t>(value), order);
        } else {
          want[static_cast<size_t>(off)] = static_cast<uint8_t>(value);
        }
        EXPECT_EQ(it.mBlock, want) << "type " << c.mType << " line " << line;
        char buf[16];
        ASSERT_TRUE(ItemAttr_Show(it, c.mType, 1, line, buf, sizeof buf));
        EXPECT_EQ(std::string(buf), std::to_string(value)) << "type " << c.mType << " line " << line;
      }
      CPanItems it = One_Item(c.mType, order);
      const std::vector<uint8_t> before = it.mBlock;
      const int16_t past = static_cast<int16_t>(fields.size() + 1);
      EXPECT_FALSE(ItemAttr_Store(&it, c.mType, 1, past, "1", Rect{})) << c.mType;
      EXPECT_FALSE(ItemAttr_Store(&it, c.mType, 1, 0, "1", Rect{})) << c.mType;
      EXPECT_FALSE(ItemAttr_Store(&it, c.mType, 1, 3, "abc", Rect{})) << c.mType;
      EXPECT_EQ(it.mBlock, before) << c.mType;
    }
}

TEST(ItemAttr, EightBitFieldsShowSignExtendedAndTakeTheLowByte) {
  CPanItems it = One_Item(CtlType_PUMatrix);
  char buf[16];
  ASSERT_TRUE(ItemAttr_Show(it, CtlType_PUMatrix, 1, 16, buf, sizeof buf));   // alignment 255 by default
  EXPECT_STREQ(buf, "-1");
  ASSERT_TRUE(ItemAttr_Store(&it, CtlType_PUMatrix, 1, 16, "513", Rect{}));
  EXPECT_EQ(it.Item_U8(CtlType_PUMatrix, 1, PUMxOff_Align), 1);
  EXPECT_EQ(it.Item_U8(CtlType_PUMatrix, 1, PUMxOff_Align - 1), 0) << "the neighbour untouched";
}

TEST(ItemAttr, TextBoxActsOnlyWhenTheFlagChanges) {
  CPanItems it = One_Item(CtlType_SText);
  const Rect extent{40, 50, 140, 66};
  auto flag = [&] { return it.Item_U8(CtlType_SText, 1, STextOff_Wrapped); };
  auto rect = [&] { return it.Item_Rect(CtlType_SText, 1); };
  auto same = [](Rect a, Rect b) { return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom; };
  ASSERT_EQ(flag(), 0);
  ASSERT_TRUE(ItemAttr_Store(&it, CtlType_SText, 1, 12, "1", extent));
  EXPECT_EQ(flag(), 1);
  EXPECT_TRUE(same(rect(), Rect{38, 48, 142, 68}));
  EXPECT_EQ(it.Item_I16(CtlType_SText, 1, STextOff_Align), 1);
  // Set again (an extent that moved meanwhile): nothing changes.
  it.Set_I16(it.Items_Get(CtlType_SText, 1), STextOff_Align, -1);
  ASSERT_TRUE(ItemAttr_Store(&it, CtlType_SText, 1, 12, "2", Rect{0, 0, 10, 10}));
  EXPECT_EQ(flag(), 2);
  EXPECT_TRUE(same(rect(), Rect{38, 48, 142, 68})) << "the box is kept";
  EXPECT_EQ(it.Item_I16(CtlType_SText, 1, STextOff_Align), -1);
  ASSERT_TRUE(ItemAttr_Store(&it, CtlType_SText, 1, 12, "0", extent));
  EXPECT_EQ(flag(), 0);
  EXPECT_TRUE(same(rect(), Rect{0, 0, 0, 0}));
  it.Set_Rect(it.Items_Get(CtlType_SText, 1), CtlOff_Rect, Rect{1, 2, 3, 4});
  ASSERT_TRUE(ItemAttr_Store(&it, CtlType_SText, 1, 12, "0", extent));
  EXPECT_TRUE(same(rect(), Rect{1, 2, 3, 4})) << "cleared again: nothing";
}

TEST(ItemAttr, AMissingItemShowsNothingAndTakesEntriesWithoutEffect) {
  CPanItems it = One_Item(CtlType_Butt);
  const std::vector<uint8_t> before = it.mBlock;
  char buf[16] = "x";
  EXPECT_FALSE(ItemAttr_Show(it, CtlType_Butt, 2, 1, buf, sizeof buf));
  EXPECT_STREQ(buf, "");
  EXPECT_TRUE(ItemAttr_Store(&it, CtlType_Butt, 2, 1, "5", Rect{}));
  EXPECT_TRUE(ItemAttr_Store(&it, CtlType_SText, 1, 12, "1", Rect{0, 0, 9, 9}));
  EXPECT_FALSE(ItemAttr_Store(&it, CtlType_Butt, 2, 1, "bad", Rect{})) << "a bad entry is still refused";
  EXPECT_EQ(it.mBlock, before);
}

}  // namespace
