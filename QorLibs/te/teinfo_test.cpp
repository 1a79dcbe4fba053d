// Text styles: defaults, the change record, stored entries and line x.
#include "teinfo.h"

#include <gtest/gtest.h>

#include "fontmap.h"
#include "reslook.h"
#include "rwbf.h"
#include "temeasure.h"

TEST(TInfo, DefaultsAndEquality) {
  TInfo t = TInfo_Default();
  EXPECT_EQ(t.TFont, -12);
  EXPECT_EQ(t.TSize, 10);
  EXPECT_EQ(t.TAlignment, -1);
  EInfo e = EInfo_Default();
  EXPECT_EQ(e.EInset, 3);
  EXPECT_EQ(e.EBaseline, 14);
  EXPECT_EQ(e.LSpacing, 16);
  EXPECT_EQ(e.BrkType, 2);
  EXPECT_EQ(e.EMaxLen, 32000);
  TInfo other = t;
  other.TExtra = 99;
  EXPECT_TRUE(TInfo_Is_Equal(t, other)) << "TExtra is carried, not compared";
  other.TColor = 2;
  EXPECT_FALSE(TInfo_Is_Equal(t, other));
  TInfo none = TInfo_Make_None();
  EXPECT_EQ(uint16_t(none.TFont), 0x8002);
  EXPECT_FALSE(TInfo_Is_Equal(none, t));
}

TEST(TInfo, LeadingAndEInfoMake) {
  struct Case {
    int16_t height, leading, want;
  } cases[] = {{15, 0, 15}, {15, -1, 22}, {15, -2, 30}, {15, 3, 18}, {-3, -1, -4}};
  for (const Case &c : cases) {
    int16_t h = c.height;
    Leading_Apply(&h, c.leading);
    EXPECT_EQ(h, c.want) << c.height << " with " << c.leading;
  }
  TEFixedMeasure m;
  m.mAscent = 11;
  m.mDescent = 4;   // 15 high
  TInfo t = TInfo_Default();
  EInfo e = EInfo_Make(t, 2, 1, 0, 0, true, true, &m);
  EXPECT_EQ(e.LSpacing, 14) << "an odd height made even";
  EXPECT_EQ(e.EInset, 3);
  EXPECT_EQ(e.EBaseline, 13);
  EXPECT_EQ(e.BrkType, 2);
  EXPECT_EQ(e.EMargins.right, 2);
  t.TLeading = -1;
  EXPECT_EQ(EInfo_Make(t, 0, 0, 0, 0, false, true, &m).LSpacing, 22) << "22 is even and stays";
  EXPECT_EQ(EInfo_Make(t, 0, 0, 0, 0, false, true, &m).BrkType, 0);
  EXPECT_EQ(EInfo_Text_Width(10, 110, e), 96);
  EXPECT_EQ(EInfo_Lines_Height(e, 3), 14 * 3 + 4 + 1);
}

TEST(TInfo, ChangeRecord) {
  TInfo base = TInfo_Make(5, 10, 1, -1, 3, 7);
  TInfo t = base;
  EXPECT_FALSE(TInfo_Apply_Change_NoMap(TInfo_Make_Keep(), &t));
  EXPECT_TRUE(TInfo_Is_Equal(t, base) && t.TExtra == base.TExtra);

  struct Case {
    int16_t size, start, want;
    bool changed;
  } sizes[] = {{TISize_Larger, 254, 254, false}, {TISize_Smaller, 1, 1, false}, {TISize_Larger, 10, 11, true},
               {TISize_Smaller, 10, 9, true},    {24, 10, 24, true},           {10, 10, 10, false}};
  for (const Case &c : sizes) {
    TInfo x = base;
    x.TSize = c.start;
    TInfo ch = TInfo_Make_Keep();
    ch.TSize = c.size;
    EXPECT_EQ(TInfo_Apply_Change_NoMap(ch, &x), c.changed) << c.size << " on " << c.start;
    EXPECT_EQ(x.TSize, c.want);
  }
  TInfo ch = TInfo_Make_Keep();
  ch.TStyle = 4;
  ch.TColor = 9;
  ch.TVAlign = 2;
  ch.TExtra = 55;
  TInfo x = base;
  EXPECT_TRUE(TInfo_Apply_Change_NoMap(ch, &x));
  EXPECT_EQ(x.TStyle, 4);
  EXPECT_EQ(x.TColor, 9);
  EXPECT_EQ(x.TVAlign, 2);
  EXPECT_EQ(x.TExtra, 7) << "a change record's TExtra is ignored";
}

TEST(TInfo, FontChangeFollowsTheMapsUseCounts) {
  FontMap *map = FontMap_Init(new FontMap);
  ASSERT_NE(map, nullptr);
  int16_t a = map->FontMap_Get_Index(2, true);
  int16_t b = map->FontMap_Get_Index(4, true);
  TInfo t = TInfo_Default();
  t.TFont = a;
  TInfo ch = TInfo_Make_Keep();
  ch.TFont = 2;
  EXPECT_FALSE(TInfo_Apply_Change(ch, &t, map)) << "the same font: no use released or added";
  EXPECT_EQ(map->FontMap_Entry(a)->mCount, 1);
  map->FontMap_Add_Ref(a, 2);   // a second style uses a
  ch.TFont = 4;
  EXPECT_TRUE(TInfo_Apply_Change(ch, &t, map));
  EXPECT_EQ(t.TFont, b);
  EXPECT_EQ(map->FontMap_Entry(a)->mCount, 1);
  EXPECT_EQ(map->FontMap_Entry(b)->mCount, 2);
  Disp_Obj(map);
}

namespace {
// A text-style list of two entries, as the resource compiler stores it.
std::vector<uint8_t> gList;
const uint8_t *List_Lookup(int16_t aMode, int16_t aKind, uint16_t aId, uint32_t *aSize) {
  if (aKind != TEInfo_Res_Kind || aId != 200 || gList.empty()) return nullptr;
  if (aSize) *aSize = uint32_t(gList.size());
  return aMode == ResMode_Exists ? reinterpret_cast<const uint8_t *>("") : gList.data();
}
}  // namespace

TEST(TEInfo, ListResource) {
  TEInfo one = TEInfo_Default();
  TEInfo two = TEInfo_Default();
  two.mTInfo.TSize = 9;
  two.mTInfo.TColor = 33;
  two.mEInfo.BrkType = -1;
  two.mEInfo.EMargins = Rect{1, 2, 3, 4};
  uint8_t bytes[TEInfo_Bytes];
  gList = {2, 0};
  for (const TEInfo *e : {&one, &two}) {
    TEInfo_Write(*e, bytes);
    gList.insert(gList.end(), bytes, bytes + TEInfo_Bytes);
  }
  // The stored layout, pinned: font -12, size 9, style, valign, alignment
  // -1, leading, colour 33, extra, then the EInfo.
  const uint8_t golden[] = {0xF4, 0xFF, 9, 0, 0, 0, 0xFF, 0xFF, 0, 0, 33, 0, 0, 0, 0, 0, 3, 0, 14, 0,
                            16,   0,    1, 0, 2, 0, 3, 0, 4, 0, 0xFF, 0xFF, 0, 0, 0, 0, 0x00, 0x7D};
  EXPECT_EQ(std::vector<uint8_t>(gList.begin() + 2 + TEInfo_Bytes, gList.end()),
            std::vector<uint8_t>(golden, golden + sizeof golden));
  Res_Install_Lookup(List_Lookup);
  TEInfo got{};
  EXPECT_TRUE(TEInfo_Get_Res(200, 2, &got));
  EXPECT_EQ(got.mTInfo.TSize, 9);
  EXPECT_EQ(got.mEInfo.BrkType, -1);
  EXPECT_EQ(got.mEInfo.EMargins.bottom, 4);
  TEInfo untouched = TEInfo_Default();
  untouched.mTInfo.TSize = 77;
  TEInfo keep = untouched;
  for (int16_t index : {0, 3, -1}) {
    EXPECT_FALSE(TEInfo_Get_Res(200, index, &keep)) << index;
    EXPECT_EQ(keep.mTInfo.TSize, 77);
  }
  EXPECT_FALSE(TEInfo_Get_Res(201, 1, &keep)) << "no such list";
  gList.resize(2 + TEInfo_Bytes + 20);   // the second entry cut short
  EXPECT_FALSE(TEInfo_Get_Res(200, 2, &keep));
  EXPECT_EQ(keep.mTInfo.TSize, 77);
  EXPECT_TRUE(TEInfo_Get_Res(200, 1, &keep));
  gList[0] = 0x50;   // a count far beyond the data
  EXPECT_FALSE(TEInfo_Get_Res(200, 40, &keep));
  Res_Install_Lookup(nullptr);
}

TEST(TInfo, LineX) {
  Rect r{10, 0, 110, 20};
  struct Case {
    int16_t align, offset;
    int32_t width, want;
  } cases[] = {{-1, 4, 30, 14}, {1, 4, 30, 76}, {0, 4, 30, 45}, {0, 0, 140, -10}, {5, 6, 30, 6}};
  for (const Case &c : cases) {
    TInfo t = TInfo_Default();
    t.TAlignment = c.align;
    EXPECT_EQ(TInfo_Line_X(t, c.offset, r, c.width), c.want) << c.align << " " << c.width;
  }
}

TEST(TInfo, StreamRecordBothWays) {
  TInfo t = TInfo_Make(-7, 12, 3, 1, 0x0A0B0C0D, -5);
  t.TVAlign = 2;
  t.TLeading = -1;
  cMemRWBf *buf = MemRWBf_Make(64, true);
  ASSERT_NE(buf, nullptr);
  ASSERT_EQ(TInfo_Put_RWBf(buf, t), 0);
  // The bytes, in the order of the fields, as TInfo_Read takes them too.
  const uint8_t golden[] = {0xF9, 0xFF, 12, 0, 3, 2, 1, 0, 0xFF, 0xFF, 0x0D, 0x0C, 0x0B, 0x0A, 0xFB, 0xFF};
  TInfo fromBytes{};
  ASSERT_TRUE(TInfo_Read(golden, sizeof golden, &fromBytes));
  auto same = [](const TInfo &a, const TInfo &b) { return TInfo_Is_Equal(a, b) && a.TExtra == b.TExtra; };
  EXPECT_TRUE(same(fromBytes, t));
  buf->RWBf_Fill();
  TInfo back{};
  ASSERT_EQ(TInfo_Get_RWBf(buf, &back), 0);
  EXPECT_TRUE(same(back, t));
  TInfo keep = TInfo_Default();
  EXPECT_NE(TInfo_Get_RWBf(buf, &keep), 0) << "nothing more to read";
  EXPECT_TRUE(TInfo_Is_Equal(keep, TInfo_Default()));
  EXPECT_FALSE(TInfo_Read(golden, 15, &keep));
  Disp_Obj(buf);
}
