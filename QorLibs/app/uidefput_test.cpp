// The stored-form writers read back by the definition readers: every
// optional part present (a title, utilities, a control block, pages,
// sectors, list entries) and absent, with nothing left over after what the
// reader takes.
#include "uidefput.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "uidef_testkit.h"

namespace {

UIDefBytes Of(const UIDefWtr &w) { return UIDefBytes{w.mB.data(), static_cast<uint32_t>(w.mB.size()), Byte_Little}; }

// The whole of w is one definition of the kind.
void Expect_Whole(int aKind, const UIDefWtr &w) {
  uint32_t end = 0;
  ASSERT_EQ(uidefkit::Read_Any(aKind, w.mB.data(), static_cast<uint32_t>(w.mB.size()), &end), ErrNone) << aKind;
  EXPECT_EQ(end, w.mB.size()) << aKind;
}

WndDef Sample_Wnd(const std::u16string &aTitle) {
  WndDef d{};
  d.mTitleLen = static_cast<int16_t>(aTitle.size());
  for (size_t i = 0; i < aTitle.size() && i < size_t(WndDef_Title_Max); ++i) d.mTitle[i] = aTitle[i];
  d.mKind = 3;
  d.mStyle = 0x10041;
  d.mRect = Rect{-5, 20, 593, 371};
  d.mPosSaveType = 2;
  d.mFloating = -1;
  d.mModal = 1;
  d.mResID = 4080;
  d.mTitleItem = 3;
  d.mRefNum = 9;
  d.mSpare[2] = 7;
  return d;
}

TEST(UIDefPut, WindowsWithAndWithoutTitleAndUtilities) {
  const std::u16string title = u"Fläche";
  UIDefWtr w;
  UIDef_Put_Wnd(w, Sample_Wnd(title));
  Expect_Whole(1, w);
  WndDef back;
  ASSERT_EQ(UIDef_Read_Wnd(Of(w), &back), ErrNone);
  EXPECT_EQ(std::u16string(back.mTitle, size_t(back.mTitleLen)), title);
  EXPECT_EQ(back.mStyle, 0x10041u);
  EXPECT_EQ(back.mRect.left, -5);
  EXPECT_EQ(back.mFloating, -1);
  EXPECT_EQ(back.mSpare[2], 7);
  EXPECT_EQ(back.mUWndMark, 0);

  const int16_t ids[3] = {250, 251, 252};
  for (int16_t n : {3, 0}) {
    WndDef d = Sample_Wnd(u"");
    d.mUWndMark = 1;
    UIDefWtr u;
    UIDef_Put_UWnd(u, d, ids, n, 5);
    Expect_Whole(2, u);
    UWndDef ub;
    ASSERT_EQ(UIDef_Read_UWnd(Of(u), &ub), ErrNone);
    EXPECT_EQ(ub.mWnd.mTitleLen, 0);
    EXPECT_EQ(ub.mNumUtils, n);
    EXPECT_EQ(UWndDef_Util_ID(ub, n), n ? 252 : 0);
    EXPECT_EQ(ub.mFlags, 5u);
  }
}

// A title the record holds more of than a reader takes is kept to the
// longest it takes, so the definition stays readable.
TEST(UIDefPut, AnOverlongTitleIsKeptToWhatAReaderTakes) {
  WndDef d = Sample_Wnd(u"");
  d.mTitleLen = WndDef_Title_Max + 40;
  for (UniChar &c : d.mTitle) c = u'x';
  UIDefWtr w;
  UIDef_Put_Wnd(w, d);
  WndDef back;
  ASSERT_EQ(UIDef_Read_Wnd(Of(w), &back), ErrNone);
  EXPECT_EQ(back.mTitleLen, WndDef_Title_Max);
}

UtilDef Sample_Util(int16_t aKind) {
  UtilDef u{};
  u.mVersion = 2;
  u.mRect = Rect{10, 20, 310, 220};
  u.mDefRect = Rect{10, 20, 310, 221};
  u.mResID = 300;
  u.mCaptListKind = 7;
  u.mFocusLink1 = 2;
  u.mFocusLink2 = NilShort;
  u.mVisible = 1;
  u.mUtilKind = aKind;
  return u;
}

TEST(UIDefPut, PanelsWithAndWithoutControlsAndPages) {
  // Two check boxes and a button; the block is written as given.
  uidefkit::Rec check(size_t(Ctl_Rec_Size(CtlType_Check)), Byte_Little), butt(size_t(Ctl_Rec_Size(CtlType_Butt)), Byte_Little);
  check.At8(0, 1).AtRect(18, 5, 6, 100, 20).At16(34, 1);
  butt.At8(0, 1).AtRect(18, 200, 150, 280, 170);
  std::vector<uint8_t> block;
  const uint8_t pages[] = {2, 0, 9, 0, 1, 0, 2, 0, 0, 0, 0, 0};   // 2 utilities, help 9; none, help 0
  for (bool full : {true, false}) {
    PnlCPanDef d{};
    d.mCPan.mUtil = Sample_Util(1);
    d.mCPan.mVersion = CPan_Def_Version;
    if (full) {
      d.mCPan.mNumCtls[CtlType_Butt - 1] = 1;
      d.mCPan.mNumCtls[CtlType_Check - 1] = 2;
      for (int16_t t = CtlType_PunchB; t <= CPan_Num_CtlTypes; ++t)
        d.mCPan.mCtlOffset[t - 1] = Ctl_Rec_Size(CtlType_Butt);
      for (int16_t t = CtlType_Check + 1; t <= CPan_Num_CtlTypes; ++t)
        d.mCPan.mCtlOffset[t - 1] = static_cast<int16_t>(Ctl_Rec_Size(CtlType_Butt) + Ctl_Rec_Size(CtlType_Check) * 2);
      // The records in type order: the button (6) before the checks (9).
      block.assign(butt.mBytes.begin(), butt.mBytes.end());
      block.insert(block.end(), check.mBytes.begin(), check.mBytes.end());
      block.insert(block.end(), check.mBytes.begin(), check.mBytes.end());
      d.mCPan.mBlock = UIDefBytes{block.data(), uint32_t(block.size()), Byte_Little};
      d.mCPan.mReturnButt = 1;
      d.mCPan.mEscapeButt = 1;
      d.mNumPanels = 2;
      d.mHelpNum = 40;
      d.mPages = UIDefBytes{pages, sizeof pages, Byte_Little};
    }
    d.mVersion = 1;
    UIDefWtr c, p;
    UIDef_Put_CPan(c, d.mCPan);
    UIDef_Put_PnlCPan(p, d);
    Expect_Whole(3, c);
    Expect_Whole(3, p);
    CPanDef cb;
    ASSERT_EQ(UIDef_Read_CPan(Of(c), &cb), ErrNone);
    EXPECT_EQ(cb.mUtil.mFocusLink2, NilShort);
    EXPECT_EQ(cb.mUtil.mDefRect.bottom, 221);
    EXPECT_EQ(cb.mReturnButt, full ? 1 : 0);
    CtlRec rec;
    EXPECT_EQ(CPanDef_Get_Ctl(cb, CtlType_Check, 2, &rec), full ? ErrNone : UIDefErr_Count);
    if (full) EXPECT_EQ(rec.mHdr.mRect.right, 100);
    PnlCPanDef pb;
    ASSERT_EQ(UIDef_Read_PnlCPan(Of(p), &pb), ErrNone);
    EXPECT_EQ(pb.mNumPanels, full ? 2 : 0);
    EXPECT_EQ(pb.mHelpNum, full ? 40 : 0);
    PnlPage page;
    if (!full) continue;
    ASSERT_EQ(PnlCPanDef_Get_Page(pb, 1, &page), ErrNone);
    EXPECT_EQ(page.mHelpNum, 9);
    EXPECT_EQ(PnlPage_Util(page, 2), 2);
    ASSERT_EQ(PnlCPanDef_Get_Page(pb, 2, &page), ErrNone);
    EXPECT_EQ(page.mNumUtils, 0);
  }
}

// Every control record written from what the reader read of it gives back
// each byte the reader reads, at its offset; the bytes it passes over (the
// padding) come out 0.
TEST(UIDefPut, ControlRecordsKeepEveryFieldAtItsOffset) {
  const struct {
    int16_t type;
    std::vector<size_t> padding;   // besides byte 3 of the head
  } types[] = {
      {CtlType_GFrame, {}},   {CtlType_SText, {29}},       {CtlType_Pic, {}},
      {CtlType_Icon, {}},     {CtlType_EText, {27, 37, 38, 39, 40, 41, 44, 45, 46, 47}},
      {CtlType_Butt, {}},     {CtlType_PunchB, {28, 31}},  {CtlType_InvButt, {36, 39}},
      {CtlType_Check, {37}}, {CtlType_RButt, {35}},    {CtlType_PUMenu, {}},
      {CtlType_PUMatrix, {35, 56}}, {CtlType_User, {}},
  };
  for (const auto &t : types) {
    const size_t size = size_t(Ctl_Rec_Size(t.type));
    std::vector<uint8_t> pattern(size);
    for (size_t i = 0; i < size; ++i) pattern[i] = static_cast<uint8_t>(i + 1);
    CtlRec rec;
    ASSERT_EQ(Ctl_Read(UIDefBytes{pattern.data(), uint32_t(size), Byte_Little}, t.type, &rec), ErrNone);
    UIDefWtr w;
    UIDef_Put_Ctl(w, rec);
    ASSERT_EQ(w.mB.size(), size) << t.type;
    std::vector<uint8_t> want = pattern;
    want[3] = 0;
    for (size_t at : t.padding) want[at] = 0;
    EXPECT_EQ(w.mB, want) << "type " << t.type;
  }
  CtlRec none{};
  none.mType = 14;
  UIDefWtr w;
  UIDef_Put_Ctl(w, none);
  EXPECT_TRUE(w.mB.empty());
}

TEST(UIDefPut, ListPanelsWithAndWithoutSectors) {
  TablSector sec[2] = {};
  sec[0].mArea = Rect{11, 44, 91, 219};
  sec[0].mColWidth = 79;
  sec[0].mNum16[3] = 6;
  sec[0].mSectorKind = 1;
  sec[1] = sec[0];
  sec[1].mSectorKind = 3;
  sec[1].mNum34 = 2;
  sec[1].mOption37 = 1;
  sec[1].mRect38 = Rect{1, 2, 3, 4};
  for (int16_t n : {2, 0}) {
    TablDef d{};
    d.mUtil = Sample_Util(2);
    d.mLineOpts = NilShort;
    d.mArea[1].mNum[1] = 5;
    d.mArea[2].mOption = 1;
    d.mNum[0] = 18;
    d.mWord[1] = 1;
    d.mOption[3] = 1;
    d.mNumSectors = n;
    UIDefWtr w;
    UIDef_Put_Tabl(w, d, sec);
    Expect_Whole(3, w);
    TablDef back;
    ASSERT_EQ(UIDef_Read_Tabl(Of(w), &back), ErrNone);
    EXPECT_EQ(back.mLineOpts, NilShort);
    EXPECT_EQ(back.mArea[1].mNum[1], 5);
    EXPECT_EQ(back.mArea[2].mOption, 1);
    EXPECT_EQ(back.mNum[0], 18);
    EXPECT_EQ(back.mOption[3], 1);
    EXPECT_EQ(back.mNumSectors, n);
    TablSector s;
    ASSERT_EQ(TablDef_Get_Sector(back, 2, &s), n ? ErrNone : UIDefErr_Count);
    if (!n) continue;
    EXPECT_EQ(s.mSectorKind, 3);
    EXPECT_EQ(s.mNum34, 2);
    EXPECT_EQ(s.mOption37, 1);
    EXPECT_EQ(s.mRect38.bottom, 4);
    EXPECT_EQ(s.mNum16[3], 6);
  }
}

TEST(UIDefPut, TextStyleListsAndItemMaps) {
  TEILEntry e{};
  e.mFont = -12;
  e.mSize = 9;
  e.mColor = 0x00FF8000;
  e.mMargins = Rect{1, 2, 3, 4};
  e.mMaxLen = 32000;
  const TEILEntry list[2] = {e, e};
  const UIDefMapEntry map[2] = {{6, 1, 1}, {13, 1, 10}};
  for (int16_t n : {2, 0}) {
    UIDefWtr t, m;
    UIDef_Put_TEIL(t, list, n);
    UIDef_Put_Map(m, map, n);
    Expect_Whole(4, t);
    Expect_Whole(12, m);
    EXPECT_EQ(t.mB.size(), 2 + n * TEILEntry_Size);
  }
  UIDefWtr t;
  UIDef_Put_TEIL(t, list, 1);
  // The color is a 32-bit field at offset 10 of the entry, after the count.
  EXPECT_EQ(Bytes_Get_U32(t.mB.data() + 2 + 10, Byte_Little), 0x00FF8000u);
  EXPECT_EQ(Bytes_Get_U16(t.mB.data() + 2 + 36, Byte_Little), 32000);
}

}  // namespace
