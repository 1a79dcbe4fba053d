// The window worksheet's selection records, border hit test, drags, new
// places and the definitions it writes back.
#include <gtest/gtest.h>

#include "cpanitems.h"
#include "uidef_testkit.h"
#include "wrkshtcalc.h"
#include "wrkshtsel.h"

namespace {

bool Eq(const Rect &a, const Rect &b) {
  return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}
std::string Wrkshtcalc_Str(const Rect &r) {
  return std::to_string(r.left) + "," + std::to_string(r.top) + "," + std::to_string(r.right) + "," +
         std::to_string(r.bottom);
}

UtilDef Util(int16_t aResID, Rect aRect, uint8_t aVisible, int16_t aKind) {
  UtilDef u{};
  u.mVersion = 2;
  u.mRect = aRect;
  u.mDefRect = aRect;
  u.mResID = aResID;
  u.mCaptListKind = 7;
  u.mFocusLink1 = 0;
  u.mFocusLink2 = -32767;
  u.mVisible = aVisible;
  u.mUtilKind = aKind;
  return u;
}

void Expect_Util(const UtilDef &got, const UtilDef &want) {
  EXPECT_TRUE(Eq(got.mRect, want.mRect)) << Wrkshtcalc_Str(got.mRect);
  EXPECT_TRUE(Eq(got.mDefRect, want.mDefRect)) << Wrkshtcalc_Str(got.mDefRect);
  EXPECT_EQ(got.mResID, want.mResID);
  EXPECT_EQ(got.mVisible, want.mVisible);
  EXPECT_EQ(got.mUtilKind, want.mUtilKind);
  EXPECT_EQ(got.mFocusLink2, want.mFocusLink2);
}

}  // namespace

TEST(WrkShtSel, RecordsAreComparedByteForByteAndStandOnce) {
  cWrkShtSel s;
  const uint8_t item_5_2[4] = {5, 0, 2, 0}, item_5_3[4] = {5, 0, 3, 0}, item_6_2[4] = {6, 0, 2, 0};
  EXPECT_TRUE(s.Is_Empty());
  EXPECT_TRUE(s.Add(item_5_3, 4));
  EXPECT_TRUE(s.Insert(0, item_5_2, 4));
  EXPECT_FALSE(s.Add(item_5_2, 4));   // already selected
  EXPECT_TRUE(s.Add(item_6_2, 4));
  EXPECT_FALSE(s.Insert(5, WrkSht_UtilRec, 2));   // beyond the end
  // Kept in the order given: 5/2, 5/3, 6/2.
  ASSERT_EQ(s.Count(), 3);
  EXPECT_EQ(s.Find(item_5_2, 4), 0);
  EXPECT_EQ(s.Find(item_5_3, 4), 1);
  EXPECT_EQ(s.Find(item_6_2, 4), 2);
  // A record of another length is another record, even with equal bytes.
  EXPECT_EQ(s.Find(item_5_2, 2), -1);
  EXPECT_TRUE(s.Add(WrkSht_UtilRec, WrkSht_UtilRec_Len));
  EXPECT_EQ(s.Find(WrkSht_UtilRec, 2), 3);
  size_t len = 0;
  ASSERT_NE(s.Get(1, &len), nullptr);
  EXPECT_EQ(len, 4u);
  EXPECT_EQ(s.Get(1)[2], 3);
  EXPECT_EQ(s.Get(4), nullptr);
  EXPECT_EQ(s.Get(-1), nullptr);
  s.Delete(1);
  s.Delete(9);   // out of range: nothing
  EXPECT_EQ(s.Count(), 3);
  EXPECT_EQ(s.Find(item_6_2, 4), 1);
  s.Clear();
  EXPECT_TRUE(s.Is_Empty());
}

TEST(WrkShtSel, EachOperationOnASelectedAndAnUnselectedRecord) {
  const struct {
    int16_t op;
    WrkShtSelAct selected, unselected;
  } cases[] = {
      {WrkShtOp_Plain, WrkShtSelAct::Keep, WrkShtSelAct::Replace},
      {WrkShtOp_Toggle, WrkShtSelAct::Deselect, WrkShtSelAct::Select},
      {WrkShtOp_Add, WrkShtSelAct::Keep, WrkShtSelAct::Select},
      {WrkShtOp_Remove, WrkShtSelAct::Deselect, WrkShtSelAct::Keep},
      {7, WrkShtSelAct::Keep, WrkShtSelAct::Keep},
  };
  for (const auto &c : cases) {
    EXPECT_EQ(WrkSht_Sel_Decide(c.op, true), c.selected) << c.op;
    EXPECT_EQ(WrkSht_Sel_Decide(c.op, false), c.unselected) << c.op;
  }
}

TEST(WrkShtCalc, BorderHitTestWithinThreePixels) {
  const Rect r{100, 50, 300, 150};
  const struct {
    int16_t x, y;
    bool hit;
    int16_t handle, cursor;
  } cases[] = {
      {103, 53, false, 0, 0},     // first point inside the inset: the body
      {200, 100, false, 0, 0},    // the middle
      {99, 100, false, 0, 0},     // outside
      {300, 100, false, 0, 0},    // the right edge is outside
      {100, 50, true, 1, 513},    {102, 52, true, 1, 513},  {299, 50, true, 2, 513},
      {100, 149, true, 3, 513},   {299, 149, true, 4, 513}, {100, 100, true, 5, 513},
      {297, 97, true, 6, 513},    {200, 52, true, 7, 513},  {197, 149, true, 8, 513},
      {150, 50, true, 0, 511},    // the border between handles: a move
      {102, 75, true, 0, 511},    {299, 120, true, 0, 511}, {250, 147, true, 0, 511},
      {106, 50, true, 0, 511},    // just past the corner handle
  };
  for (const auto &c : cases) {
    int16_t h = -1, cur = -1;
    EXPECT_EQ(WrkSht_Hit_Border(r, Pt{c.x, c.y}, &h, &cur), c.hit) << c.x << "," << c.y;
    EXPECT_EQ(h, c.handle) << c.x << "," << c.y;
    EXPECT_EQ(cur, c.cursor) << c.x << "," << c.y;
  }
  // Every handle's square lies inside the rectangle on its edge, and its
  // corner on the edge is found as that handle.
  for (int16_t h = 1; h <= 8; ++h) {
    const Rect s = WrkSht_Handle_Rect(r, h);
    EXPECT_EQ(s.right - s.left, WrkSht_Handle_Size);
    EXPECT_TRUE(s.left >= r.left && s.top >= r.top && s.right <= r.right && s.bottom <= r.bottom) << h;
    const Pt at{static_cast<int16_t>(s.right == r.right ? s.right - 1 : s.left),
                static_cast<int16_t>(s.bottom == r.bottom ? s.bottom - 1 : s.top)};
    int16_t got = 0, cur = 0;
    EXPECT_TRUE(WrkSht_Hit_Border(r, at, &got, &cur));
    EXPECT_EQ(got, h);
  }
}

TEST(WrkShtCalc, DragsByHandleAndBorder) {
  const Rect s{100, 50, 300, 150};
  const struct {
    int16_t handle, axis;
    int dx, dy;
    Rect want;
  } cases[] = {
      {0, WrkShtAxis_Free, 15, -7, {115, 43, 315, 143}},
      {0, WrkShtAxis_Horz, 15, -7, {115, 50, 315, 150}},   // Shift, moved across first
      {0, WrkShtAxis_Vert, 15, -7, {100, 43, 300, 143}},
      {1, WrkShtAxis_Free, -10, -5, {90, 45, 300, 150}},
      {2, WrkShtAxis_Free, 10, 5, {100, 55, 310, 150}},
      {3, WrkShtAxis_Free, 10, 5, {110, 50, 300, 155}},
      {4, WrkShtAxis_Free, 20, 30, {100, 50, 320, 180}},
      {5, WrkShtAxis_Free, -10, 40, {90, 50, 300, 150}},    // side handles: one axis only
      {6, WrkShtAxis_Free, 10, 40, {100, 50, 310, 150}},
      {7, WrkShtAxis_Free, 40, -10, {100, 40, 300, 150}},
      {8, WrkShtAxis_Free, 40, 10, {100, 50, 300, 160}},
      {4, WrkShtAxis_Free, -500, -500, {100, 50, 108, 58}},   // never below the minimum
      {1, WrkShtAxis_Free, 500, 500, {292, 142, 300, 150}},
      {0, WrkShtAxis_Free, 40000, 0, {32767, 50, 32767, 150}},   // clamped, not wrapped
  };
  for (const auto &c : cases) {
    Rect got = WrkSht_Track_Rect(s, c.handle, c.axis, c.dx, c.dy);
    EXPECT_TRUE(Eq(got, c.want)) << "handle " << c.handle << " axis " << c.axis << ": " << Wrkshtcalc_Str(got);
  }
}

TEST(WrkShtCalc, NewUtilityIsASquareCentredInTheContent) {
  const struct {
    Rect content, want;
  } cases[] = {
      {{0, 0, 600, 400}, {200, 100, 400, 300}},    // room enough: 200 x 200, not inset
      {{0, 0, 400, 120}, {150, 10, 250, 110}},     // shorter than wide: reaches the top, inset by 10
      {{0, 0, 100, 300}, {0, 100, 100, 200}},       // narrower than high: centred down, not inset
      {{10, 20, 10, 20}, {20, 30, 0, 10}},         // empty content: an empty place
  };
  for (const auto &c : cases) {
    Rect got = WrkSht_New_Util_Rect(c.content);
    EXPECT_TRUE(Eq(got, c.want)) << Wrkshtcalc_Str(c.content) << " -> " << Wrkshtcalc_Str(got);
  }
}

TEST(WrkShtCalc, EmptyPanelsReadBackWithTheirUtilityFields) {
  const UtilDef u = Util(4711, Rect{10, 20, 210, 220}, 1, 1);
  {
    std::vector<uint8_t> d = WrkSht_Empty_Util_Def(UIDefTag_CPan, u);
    CPanDef c;
    ASSERT_EQ(UIDef_Read_CPan(UIDefBytes{d.data(), uint32_t(d.size()), Byte_Little}, &c), ErrNone);
    Expect_Util(c.mUtil, u);
    EXPECT_EQ(uidefkit::CPan_Len(c), d.size());
    for (int16_t n : c.mNumCtls) EXPECT_EQ(n, 0);
  }
  {
    std::vector<uint8_t> d = WrkSht_Empty_Util_Def(UIDefTag_PnlCPan, u);
    PnlCPanDef p;
    ASSERT_EQ(UIDef_Read_PnlCPan(UIDefBytes{d.data(), uint32_t(d.size()), Byte_Little}, &p), ErrNone);
    Expect_Util(p.mCPan.mUtil, u);
    EXPECT_EQ(p.mNumPanels, 0);
    EXPECT_EQ(uidefkit::PnlCPan_Len(p), d.size());
  }
  {
    const UtilDef t = Util(-3, Rect{0, 0, 80, 60}, 0, 2);
    std::vector<uint8_t> d = WrkSht_Empty_Util_Def(UIDefTag_Tabl, t);
    TablDef tb;
    ASSERT_EQ(UIDef_Read_Tabl(UIDefBytes{d.data(), uint32_t(d.size()), Byte_Little}, &tb), ErrNone);
    Expect_Util(tb.mUtil, t);
    EXPECT_EQ(uidefkit::Tabl_Len(tb), d.size());
  }
  EXPECT_TRUE(WrkSht_Empty_Util_Def(UIDefTag_Wnd, u).empty());
  EXPECT_TRUE(WrkSht_Empty_Util_Def(23, u).empty());
}

TEST(WrkShtCalc, PatchedPanelKeepsItsControls) {
  using uidefkit::DefWtr;
  using uidefkit::Rec;
  std::vector<std::pair<int16_t, Rec>> ctls;
  for (int16_t t : {CtlType_Butt, CtlType_EText}) {
    Rec r(static_cast<size_t>(Ctl_Rec_Size(t)), Byte_Little);
    r.At16(16, t);
    ctls.emplace_back(t, r);
  }
  DefWtr w(Byte_Little);
  uidefkit::Put_CPan(w, UIDefTag_CPan, ctls);
  std::vector<uint8_t> d = w.mBytes;
  const UtilDef u = Util(300, Rect{40, 30, 240, 130}, 0, 1);
  ASSERT_TRUE(WrkSht_Patch_Util_Def(&d, u));
  EXPECT_EQ(d.size(), w.mBytes.size());
  CPanDef c;
  ASSERT_EQ(UIDef_Read_CPan(UIDefBytes{d.data(), uint32_t(d.size()), Byte_Little}, &c), ErrNone);
  Expect_Util(c.mUtil, u);
  CtlRec rec;
  ASSERT_EQ(CPanDef_Get_Ctl(c, CtlType_Butt, 1, &rec), ErrNone);
  EXPECT_EQ(rec.mHdr.mCaptItem, CtlType_Butt);
  ASSERT_EQ(CPanDef_Get_Ctl(c, CtlType_EText, 1, &rec), ErrNone);
  EXPECT_EQ(rec.mHdr.mCaptItem, CtlType_EText);
  // A window definition, an old image and a cut definition are left alone.
  const struct {
    const char *what;
    std::vector<uint8_t> bytes;
  } refused[] = {
      {"window", uidefkit::UWnd_Example(Byte_Little).mBytes},
      {"old image", std::vector<uint8_t>{40, 0, 0, 0, 20, 0, 0, 0}},
      {"cut", std::vector<uint8_t>(w.mBytes.begin(), w.mBytes.begin() + 30)},
      {"empty", {}},
  };
  for (const auto &r : refused) {
    std::vector<uint8_t> b = r.bytes;
    EXPECT_FALSE(WrkSht_Patch_Util_Def(&b, u)) << r.what;
    EXPECT_EQ(b, r.bytes) << r.what;
  }
}

TEST(WrkShtCalc, PanelsWrittenFromTheirItemsReadBack) {
  using uidefkit::DefWtr;
  using uidefkit::Rec;
  // A panel of a button and two edit texts; the second edit text moved by
  // (5, 7) as a dragged panel moves its items.
  std::vector<std::pair<int16_t, Rec>> ctls;
  for (int16_t t : {CtlType_Butt, CtlType_EText, CtlType_EText}) {
    Rec r(static_cast<size_t>(Ctl_Rec_Size(t)), Byte_Little);
    r.At16(16, static_cast<int16_t>(ctls.size() + 1)).AtRect(18, 10, 20, 60, 40);
    ctls.emplace_back(t, r);
  }
  for (uint16_t tag : {UIDefTag_CPan, UIDefTag_PnlCPan}) {
    DefWtr w(Byte_Little);
    uidefkit::Put_CPan(w, tag, ctls);
    DefWtr pages(Byte_Little);
    pages.U16(1).U16(10).U16(2);   // one page: utility 2, help 10
    if (tag == UIDefTag_PnlCPan) w.U32(1).U16(1).U16(4400).Block(pages.mBytes);
    CPanDef in;
    PnlCPanDef pin;
    ASSERT_EQ(tag == UIDefTag_CPan ? UIDef_Read_CPan(w.Bytes(), &in) : UIDef_Read_PnlCPan(w.Bytes(), &pin), ErrNone);
    if (tag == UIDefTag_PnlCPan) in = pin.mCPan;
    CPanItems items;
    ASSERT_EQ(items.Items_Load(in), ErrNone);
    items.Offset_Item(CtlType_EText, 2, 5, 7, 3);
    const int16_t butts[3] = {1, 0, 2};
    const UtilDef u = Util(77, Rect{0, 0, 200, 100}, 1, 1);
    std::vector<uint8_t> d =
        WrkSht_CPan_Def(tag, u, items, butts, WrkSht_Pages_Of(w.mBytes.data(), uint32_t(w.mBytes.size())));
    ASSERT_FALSE(d.empty()) << tag;
    CPanDef c;
    PnlCPanDef p;
    const UIDefBytes b{d.data(), uint32_t(d.size()), Byte_Little};
    if (tag == UIDefTag_CPan) {
      ASSERT_EQ(UIDef_Read_CPan(b, &c), ErrNone);
      EXPECT_EQ(uidefkit::CPan_Len(c), d.size());
    } else {
      ASSERT_EQ(UIDef_Read_PnlCPan(b, &p), ErrNone);
      EXPECT_EQ(uidefkit::PnlCPan_Len(p), d.size());
      c = p.mCPan;
      EXPECT_EQ(p.mNumPanels, 1);
      EXPECT_EQ(p.mHelpNum, 4400);
      PnlPage page;
      ASSERT_EQ(PnlCPanDef_Get_Page(p, 1, &page), ErrNone);
      EXPECT_EQ(PnlPage_Util(page, 1), 2);
    }
    Expect_Util(c.mUtil, u);
    EXPECT_EQ(c.mReturnButt, 1);
    EXPECT_EQ(c.mEscapeButt, 2);
    EXPECT_EQ(c.mNumCtls[CtlType_Butt - 1], 1);
    EXPECT_EQ(c.mNumCtls[CtlType_EText - 1], 2);
    CtlRec rec;
    ASSERT_EQ(CPanDef_Get_Ctl(c, CtlType_EText, 1, &rec), ErrNone);
    EXPECT_TRUE(Eq(rec.mHdr.mRect, Rect{10, 20, 60, 40})) << Wrkshtcalc_Str(rec.mHdr.mRect);
    ASSERT_EQ(CPanDef_Get_Ctl(c, CtlType_EText, 2, &rec), ErrNone);
    EXPECT_EQ(rec.mHdr.mCaptItem, 3);
    EXPECT_TRUE(Eq(rec.mHdr.mRect, Rect{15, 27, 65, 47})) << Wrkshtcalc_Str(rec.mHdr.mRect);
  }
  // A panel without pages gets an empty page table; other tags write nothing.
  CPanItems none;
  const int16_t butts[3] = {0, 0, 0};
  std::vector<uint8_t> d = WrkSht_CPan_Def(UIDefTag_PnlCPan, Util(5, Rect{0, 0, 9, 9}, 1, 1), none, butts,
                                           WrkSht_Pages_Of(nullptr, 0));
  PnlCPanDef p;
  ASSERT_EQ(UIDef_Read_PnlCPan(UIDefBytes{d.data(), uint32_t(d.size()), Byte_Little}, &p), ErrNone);
  EXPECT_EQ(p.mNumPanels, 0);
  EXPECT_TRUE(WrkSht_CPan_Def(UIDefTag_Tabl, Util(5, Rect{0, 0, 9, 9}, 1, 1), none, butts, {}).empty());
}
