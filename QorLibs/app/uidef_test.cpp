// Window, utility-window and panel definitions: every record layout from
// golden bytes in the writer's little-endian order and in the swapped order,
// old window images, truncation at every offset, and counts, offsets and
// lengths that point past the resource.
#include "uidef.h"

#include <gtest/gtest.h>

#include <memory>

#include "uidef_testkit.h"

namespace {

using uidefkit::DefWtr;
using uidefkit::Rec;

const ByteOrder kOrders[] = {Byte_Little, Byte_Big};

bool Uidef_Same(const Rect &a, const Rect &b) {
  return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

// The utility window example as stored on the PC, and the same swapped.
const uint8_t kUWndLE[66] = {
    0x02, 0x00, 0x00, 0x00, 0x00, 0x00,                                      // header
    0xEA, 0x03, 0x01, 0x00, 0x00, 0x00, 0x00, 0x00,                          // 1002, empty title
    0x03, 0x00, 0x01, 0x00, 0x00, 0x00,                                      // kind 3, style 1
    0x00, 0x00, 0x00, 0x00, 0x47, 0x02, 0x5F, 0x01,                          // 0, 0, 583, 351
    0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0x01, 0x01,                          // saved by ResID
    0xFA, 0x00, 0x03, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x01, 0x00,
    0x02, 0x00, 0x00, 0x00, 0x03, 0x00, 0xFA, 0x00, 0xFB, 0x00, 0xFC, 0x00, 0x07, 0x00, 0x00, 0x00};
const uint8_t kUWndBE[66] = {
    0x00, 0x00, 0x00, 0x02, 0x00, 0x00,
    0x03, 0xEA, 0x00, 0x01, 0x00, 0x00, 0x00, 0x00,
    0x00, 0x03, 0x00, 0x00, 0x00, 0x01,
    0x00, 0x00, 0x00, 0x00, 0x02, 0x47, 0x01, 0x5F,
    0x00, 0x01, 0x00, 0x00, 0x00, 0x00, 0x01, 0x01,
    0x00, 0xFA, 0x00, 0x03, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x01,
    0x00, 0x00, 0x00, 0x02, 0x00, 0x03, 0x00, 0xFA, 0x00, 0xFB, 0x00, 0xFC, 0x00, 0x00, 0x00, 0x07};

// Every reader on the first n bytes, for every n short of the whole, in an
// allocation of exactly n bytes so that a read past it is caught.
template <typename Def, typename Reader>
void Expect_Every_Cut_Refused(const UIDefBytes &aRes, Reader aRead) {
  for (uint32_t n = 0; n < aRes.mLen; ++n) {
    std::unique_ptr<uint8_t[]> cut(new uint8_t[n + 1]);
    if (n) memcpy(cut.get(), aRes.mData, n);
    Def def;
    memset(&def, 0x5A, sizeof def);
    ErrCd err = aRead(UIDefBytes{n ? cut.get() : nullptr, n, aRes.mOrder}, &def);
    ASSERT_NE(err, ErrNone) << "cut at " << n;
    Def zero;
    memset(&zero, 0, sizeof zero);
    ASSERT_EQ(memcmp(&def, &zero, sizeof def), 0) << "a refused record is left zeroed, cut at " << n;
  }
}

}  // namespace

TEST(UIDef, UtilityWindowGoldenBothOrders) {
  const uint8_t *golden[] = {kUWndLE, kUWndBE};
  for (int i = 0; i < 2; ++i) {
    ByteOrder order = kOrders[i];
    DefWtr w = uidefkit::UWnd_Example(order);
    ASSERT_EQ(w.mBytes.size(), 66u);
    EXPECT_EQ(memcmp(w.mBytes.data(), golden[i], 66), 0) << "order " << order;
    UWndDef d;
    ASSERT_EQ(UIDef_Read_UWnd(UIDefBytes{golden[i], 66, order}, &d), ErrNone);
    EXPECT_EQ(d.mWnd.mVersion, 1002);
    EXPECT_EQ(d.mWnd.mTitleLen, 0);
    EXPECT_EQ(d.mWnd.mKind, 3);
    EXPECT_EQ(d.mWnd.mStyle, 1u);
    EXPECT_TRUE(Uidef_Same(d.mWnd.mRect, Rect{0, 0, 583, 351}));
    EXPECT_EQ(d.mWnd.mPosSaveType, 1);
    EXPECT_EQ(d.mWnd.mFloating, 0);
    EXPECT_EQ(d.mWnd.mModal, 1);
    EXPECT_EQ(d.mWnd.mDisposeOnClose, 1);
    EXPECT_EQ(d.mWnd.mResID, 250);
    EXPECT_EQ(d.mWnd.mTitleItem, 3);
    EXPECT_EQ(d.mWnd.mUWndMark, 1);
    EXPECT_FALSE(d.mWnd.mOldImage);
    EXPECT_EQ(d.mVersion, 2u);
    EXPECT_EQ(d.mFlags, 7u);
    ASSERT_EQ(d.mNumUtils, 3);
    EXPECT_EQ(UWndDef_Util_ID(d, 1), 250);
    EXPECT_EQ(UWndDef_Util_ID(d, 3), 252);
    EXPECT_EQ(UWndDef_Util_ID(d, 0), 0);
    EXPECT_EQ(UWndDef_Util_ID(d, 4), 0);
    // A window reader takes the window part and leaves the rest.
    WndDef wd;
    ASSERT_EQ(UIDef_Read_Wnd(UIDefBytes{golden[i], 66, order}, &wd), ErrNone);
    EXPECT_EQ(wd.mResID, 250);
    Expect_Every_Cut_Refused<UWndDef>(UIDefBytes{golden[i], 66, order}, UIDef_Read_UWnd);
    Expect_Every_Cut_Refused<WndDef>(UIDefBytes{golden[i], 50, order}, UIDef_Read_Wnd);
  }
}

TEST(UIDef, WindowTitlesAndVersions) {
  for (ByteOrder order : kOrders) {
    // 1002: UTF-16 title; floating -1.
    DefWtr w(order);
    w.U32(2).U16(0).U16(1002).U16(1).U32(6).U16('A').U16(0x00E9).U16(0x4E2D);
    w.U16(4).U32(0x181).R(-5, -6, 100, 200).U16(2).U32(0xFFFFFFFF).U8(0).U8(1);
    w.U16(7).U16(0).U16(42).U16(0).U16(0).U16(0).U16(0);
    WndDef d;
    ASSERT_EQ(UIDef_Read_Wnd(w.Bytes(), &d), ErrNone);
    ASSERT_EQ(d.mTitleLen, 3);
    EXPECT_EQ(d.mTitle[1], 0x00E9);
    EXPECT_EQ(d.mTitle[2], 0x4E2D);
    EXPECT_EQ(d.mKind, 4);
    EXPECT_EQ(d.mStyle, 0x181u);
    EXPECT_TRUE(Uidef_Same(d.mRect, Rect{-5, -6, 100, 200}));
    EXPECT_EQ(d.mFloating, -1);
    EXPECT_EQ(d.mRefNum, 42);
    Expect_Every_Cut_Refused<WndDef>(w.Bytes(), UIDef_Read_Wnd);

    // 1001: 1-byte title with its 0; 1000: none.
    DefWtr n(order);
    n.U32(2).U16(0).U16(1001).U32(4).U8('T').U8('i').U8(0xE9).U8(0);
    n.U16(2).U32(1).R(0, 0, 0, 0).U16(0).U32(0).U8(0).U8(1).U16(9).U16(5).U16(0).U16(0).U16(0).U16(0).U16(0);
    ASSERT_EQ(UIDef_Read_Wnd(n.Bytes(), &d), ErrNone);
    ASSERT_EQ(d.mTitleLen, 3);
    EXPECT_EQ(d.mTitle[2], 0x00E9);
    EXPECT_EQ(d.mResID, 9);
    DefWtr none(order);
    none.U32(2).U16(0).U16(1000);
    none.U16(2).U32(1).R(0, 0, 0, 0).U16(0).U32(0).U8(0).U8(1).U16(9).U16(5).U16(0).U16(0).U16(0).U16(0).U16(0);
    ASSERT_EQ(UIDef_Read_Wnd(none.Bytes(), &d), ErrNone);
    EXPECT_EQ(d.mTitleLen, 0);
    EXPECT_EQ(d.mTitleItem, 5);
  }
}

TEST(UIDef, OldWindowImages) {
  for (ByteOrder order : kOrders) {
    // The 60-byte image: tag, error, kind 2, style, rectangle, run-time
    // members, position saving, floating, more run-time members, the state
    // bytes, then the numbers.
    DefWtr w(order);
    w.U32(60).U16(0).U16(0).U16(2).U32(0x21).R(1, 2, 300, 400).U32(0xDEAD).U32(0xBEEF);
    w.U16(2).U32(0).U32(0x1111).U32(0x2222).U8(1).U8(1).U8(1).U8(1).U8(1).U8(1);
    w.U16(77).U16(4).U16(11).U16(0).U16(0).U16(0).U16(0);
    ASSERT_EQ(w.mBytes.size(), 64u);
    WndDef d;
    ASSERT_EQ(UIDef_Read_Wnd(w.Bytes(), &d), ErrNone);
    EXPECT_TRUE(d.mOldImage);
    EXPECT_EQ(d.mVersion, 0);
    EXPECT_EQ(d.mKind, 2);
    EXPECT_EQ(d.mStyle, 0x21u);
    EXPECT_TRUE(Uidef_Same(d.mRect, Rect{1, 2, 300, 400}));
    EXPECT_EQ(d.mPosSaveType, 2);
    EXPECT_EQ(d.mModal, 1);
    EXPECT_EQ(d.mDisposeOnClose, 1);
    EXPECT_EQ(d.mResID, 77);
    EXPECT_EQ(d.mTitleItem, 4);
    EXPECT_EQ(d.mRefNum, 11);
    Expect_Every_Cut_Refused<WndDef>(w.Bytes(), UIDef_Read_Wnd);

    // A 74-byte utility-window image with its table block of 6-byte lines.
    DefWtr u(order);
    u.U32(74).Raw(std::vector<uint8_t>(w.mBytes.begin() + 4, w.mBytes.end()));
    u.U32(2).U16(2).U32(0x5555).U32(3);
    u.U32(12).U16(250).U32(0).U16(251).U32(0);
    UWndDef ud;
    ASSERT_EQ(UIDef_Read_UWnd(u.Bytes(), &ud), ErrNone);
    EXPECT_EQ(ud.mVersion, 1u);
    EXPECT_EQ(ud.mFlags, 3u);
    ASSERT_EQ(ud.mNumUtils, 2);
    EXPECT_EQ(UWndDef_Util_ID(ud, 1), 250);
    EXPECT_EQ(UWndDef_Util_ID(ud, 2), 251);
    Expect_Every_Cut_Refused<UWndDef>(u.Bytes(), UIDef_Read_UWnd);
    // A block that disagrees with the count, and an image without a table.
    DefWtr bad = u;
    bad.mBytes.resize(bad.mBytes.size() - 16);
    bad.U32(6).U16(250).U32(0);
    EXPECT_EQ(UIDef_Read_UWnd(bad.Bytes(), &ud), UIDefErr_Count);
    DefWtr none(order);
    none.U32(74).Raw(std::vector<uint8_t>(w.mBytes.begin() + 4, w.mBytes.end())).U32(2).U16(2).U32(0).U32(3);
    ASSERT_EQ(UIDef_Read_UWnd(none.Bytes(), &ud), ErrNone);
    EXPECT_EQ(ud.mNumUtils, 0);
  }
}

TEST(UIDef, WindowFormsRefused) {
  struct Case {
    const char *what;
    std::vector<uint8_t> bytes;   // little-endian
    ErrCd err;
  } cases[] = {
      {"empty", {}, UIDefErr_Short},
      {"length 1", {1, 0, 0, 0, 0, 0}, UIDefErr_Form},
      {"panel tag", {2, 0, 0, 0, 20, 0, 0xEA, 3}, UIDefErr_Form},
      {"field version 500", {2, 0, 0, 0, 0, 0, 0xF4, 1}, UIDefErr_Form},
      {"newer version", {2, 0, 0, 0, 0, 0, 0xEB, 3}, UIDefErr_Form},
      {"image beyond the resource", {60, 0, 0, 0, 0, 0, 0, 0, 2, 0}, UIDefErr_Count},
      {"image too short for a window", {10, 0, 0, 0, 0, 0, 0, 0, 2, 0, 0, 0, 0, 0}, UIDefErr_Form},
      {"title marker 2", {2, 0, 0, 0, 0, 0, 0xEA, 3, 2, 0, 0, 0, 0, 0}, UIDefErr_Form},
      {"title past the end", {2, 0, 0, 0, 0, 0, 0xEA, 3, 1, 0, 0xFF, 0xFF, 0xFF, 0x7F, 0x41, 0}, UIDefErr_Count},
      {"odd title", {2, 0, 0, 0, 0, 0, 0xEA, 3, 1, 0, 3, 0, 0, 0, 0x41, 0, 0x42}, UIDefErr_Value},
  };
  for (const Case &c : cases) {
    WndDef d;
    EXPECT_EQ(UIDef_Read_Wnd(UIDefBytes{c.bytes.data(), static_cast<uint32_t>(c.bytes.size()), Byte_Little}, &d),
              c.err)
        << c.what;
  }
  // An old image whose kind word is 0 or 1000 and up is not a window image.
  DefWtr w(Byte_Little);
  w.U32(60).U16(0).U16(0).U16(1000).Raw(std::vector<uint8_t>(54, 0));
  WndDef d;
  EXPECT_EQ(UIDef_Read_Wnd(w.Bytes(), &d), UIDefErr_Form);
  // A title longer than a window keeps is refused, not cut.
  DefWtr t(Byte_Little);
  t.U32(2).U16(0).U16(1002).U16(1).U32(2 * 256).Raw(std::vector<uint8_t>(512, 0x41));
  t.U16(2).U32(1).R(0, 0, 0, 0).U16(0).U32(0).U8(0).U8(1).U16(9).U16(5).U16(0).U16(0).U16(0).U16(0).U16(0);
  EXPECT_EQ(UIDef_Read_Wnd(t.Bytes(), &d), UIDefErr_Value);
  // The same for 1-byte titles: 255 characters and their 0 fit, 256 do not.
  for (uint32_t chars : {255u, 256u}) {
    DefWtr n(Byte_Little);
    n.U32(2).U16(0).U16(1001).U32(chars + 1).Raw(std::vector<uint8_t>(chars, 0x41)).U8(0);
    n.U16(2).U32(1).R(0, 0, 0, 0).U16(0).U32(0).U8(0).U8(1).U16(9).U16(5).U16(0).U16(0).U16(0).U16(0).U16(0);
    EXPECT_EQ(UIDef_Read_Wnd(n.Bytes(), &d), chars == 255u ? ErrNone : UIDefErr_Value) << chars;
    if (chars == 255u) {
      EXPECT_EQ(d.mTitleLen, 255);
    }
  }
  // Utility counts past the list.
  for (uint16_t count : {uint16_t{4000}, uint16_t{0xFFFF}}) {
    DefWtr u = uidefkit::UWnd_Example(Byte_Little);
    Bytes_Put_U16(u.mBytes.data() + 54, count, Byte_Little);
    UWndDef ud;
    EXPECT_EQ(UIDef_Read_UWnd(u.Bytes(), &ud), UIDefErr_Count) << count;
  }
}

namespace {

// One record of every control type, each field put at its offset.
std::vector<std::pair<int16_t, Rec>> All_Controls(ByteOrder o) {
  std::vector<std::pair<int16_t, Rec>> v;
  for (int16_t t = 1; t <= CPan_Num_CtlTypes; ++t) {
    Rec r(static_cast<size_t>(Ctl_Rec_Size(t)), o);
    r.At8(0, 1).At8(1, 1).At8(2, static_cast<uint8_t>(t)).At16(4, 17).At16(6, 30).At16(8, 12).At16(10, 9);
    r.At8(12, 5).At8(13, 7).At16(14, 300).At16(16, t).AtRect(18, 10, 20, 110, 40 + t);
    switch (t) {
      case CtlType_SText: r.At16(26, 42).At8(28, 1); break;
      case CtlType_Pic: r.At16(26, 501); break;
      case CtlType_Icon: r.At16(26, -3); break;
      case CtlType_EText:
        r.At8(26, 2).At16(28, 300).At16(30, 31).At16(32, 32).At16(34, 34).At8(36, 9).At16(42, 1);
        break;
      case CtlType_Butt: r.At16(26, 133).AtRect(28, 1, 2, 3, 4); break;
      case CtlType_PunchB: r.At16(26, 6).At8(29, 1).At8(30, 255); break;
      case CtlType_InvButt:
        r.AtRect(26, 5, 6, 7, 8).At8(34, 1).At8(35, 2).At8(37, 3).At8(38, 4).At16(40, 12).AtRect(42, 9, 10, 11, 12);
        break;
      case CtlType_Check: r.AtRect(26, 11, 21, 23, 33).At16(34, 1).At8(36, 1); break;
      case CtlType_RButt: r.At16(26, 17).At16(28, 27).At16(30, 1).At16(32, 3).At8(34, 1); break;
      case CtlType_PUMenu:
        r.At16(26, 1800).At16(28, 9).AtRect(30, 1, 1, 2, 2).AtRect(38, 10, 20, 110, 51).At16(46, 1).At8(48, 3);
        r.At8(49, 4).At32(50, 0x01020304);
        break;
      case CtlType_PUMatrix:
        r.AtRect(26, 3, 4, 5, 6).At8(34, 7).At16(36, 8).At16(38, 9).At16(40, 10).At8(42, 11).At8(43, 12);
        r.At16(44, 13).At16(46, 14).At16(48, 99).At16(50, 31).At16(52, 1).At8(54, 15).At8(55, 16).At8(57, 1);
        r.At32(58, 0xA0000001).At32(118, 0xA000000F).At32(122, 0xB0000001).At32(182, 0xB000000F);
        break;
      case CtlType_User: r.At32(26, 0xCAFEF00D); break;
      default: break;
    }
    v.emplace_back(t, r);
  }
  return v;
}

void Expect_All_Controls(const CPanDef &d) {
  for (int16_t t = 1; t <= CPan_Num_CtlTypes; ++t) {
    CtlRec c;
    ASSERT_EQ(CPanDef_Get_Ctl(d, t, 1, &c), ErrNone) << t;
    EXPECT_EQ(c.mType, t);
    const CtlHdr &h = c.mHdr;
    EXPECT_EQ(h.mEnabled, 1);
    EXPECT_EQ(h.mShown, 1);
    EXPECT_EQ(h.mFaceStyle, t);
    EXPECT_EQ(h.mCaptX, 17);
    EXPECT_EQ(h.mCaptY, 30);
    EXPECT_EQ(h.mCaptFont, 12);
    EXPECT_EQ(h.mCaptSize, 9);
    EXPECT_EQ(h.mCaptStyle, 5);
    EXPECT_EQ(h.mCaptSource, 7);
    EXPECT_EQ(h.mCaptList, 300);
    EXPECT_EQ(h.mCaptItem, t);
    EXPECT_TRUE(Uidef_Same(h.mRect, Rect{10, 20, 110, static_cast<int16_t>(40 + t)})) << t;
    EXPECT_EQ(CPanDef_Get_Ctl(d, t, 2, &c), UIDefErr_Count);
  }
  CtlRec c;
  CPanDef_Get_Ctl(d, CtlType_SText, 1, &c);
  EXPECT_EQ(c.mSText.mStyleNum, 42);
  EXPECT_EQ(c.mSText.mOwnRect, 1);
  CPanDef_Get_Ctl(d, CtlType_Pic, 1, &c);
  EXPECT_EQ(c.mPic.mPicID, 501);
  CPanDef_Get_Ctl(d, CtlType_Icon, 1, &c);
  EXPECT_EQ(c.mIcon.mIconID, -3);
  CPanDef_Get_Ctl(d, CtlType_EText, 1, &c);
  EXPECT_EQ(c.mEText.mOption1, 2);
  EXPECT_EQ(c.mEText.mTextList, 300);
  EXPECT_EQ(c.mEText.mNum[0], 31);
  EXPECT_EQ(c.mEText.mNum[2], 34);
  EXPECT_EQ(c.mEText.mOption2, 9);
  EXPECT_EQ(c.mEText.mNum42, 1);
  CPanDef_Get_Ctl(d, CtlType_Butt, 1, &c);
  EXPECT_EQ(c.mButt.mPicNum, 133);
  EXPECT_TRUE(Uidef_Same(c.mButt.mPicRect, Rect{1, 2, 3, 4}));
  CPanDef_Get_Ctl(d, CtlType_PunchB, 1, &c);
  EXPECT_EQ(c.mPunchB.mNum, 6);
  EXPECT_EQ(c.mPunchB.mOption, 1);
  EXPECT_EQ(c.mPunchB.mByteNum, 255);
  CPanDef_Get_Ctl(d, CtlType_InvButt, 1, &c);
  EXPECT_TRUE(Uidef_Same(c.mInvButt.mRect2, Rect{5, 6, 7, 8}));
  EXPECT_EQ(c.mInvButt.mOption[0], 1);
  EXPECT_EQ(c.mInvButt.mOption[1], 2);
  EXPECT_EQ(c.mInvButt.mOption[2], 3);
  EXPECT_EQ(c.mInvButt.mOption[3], 4);
  EXPECT_EQ(c.mInvButt.mNum, 12);
  EXPECT_TRUE(Uidef_Same(c.mInvButt.mRect3, Rect{9, 10, 11, 12}));
  CPanDef_Get_Ctl(d, CtlType_Check, 1, &c);
  EXPECT_TRUE(Uidef_Same(c.mCheck.mBox, Rect{11, 21, 23, 33}));
  EXPECT_EQ(c.mCheck.mNum34, 1);
  EXPECT_EQ(c.mCheck.mChecked, 1);
  CPanDef_Get_Ctl(d, CtlType_RButt, 1, &c);
  EXPECT_EQ(c.mRButt.mCentreX, 17);
  EXPECT_EQ(c.mRButt.mCentreY, 27);
  EXPECT_EQ(c.mRButt.mNum30, 1);
  EXPECT_EQ(c.mRButt.mGroup, 3);
  EXPECT_EQ(c.mRButt.mSelected, 1);
  CPanDef_Get_Ctl(d, CtlType_PUMenu, 1, &c);
  EXPECT_EQ(c.mPUMenu.mList, 1800);
  EXPECT_EQ(c.mPUMenu.mDigit, 9);
  EXPECT_TRUE(Uidef_Same(c.mPUMenu.mRect2, Rect{1, 1, 2, 2}));
  EXPECT_TRUE(Uidef_Same(c.mPUMenu.mRectCopy, Rect{10, 20, 110, 51}));
  EXPECT_EQ(c.mPUMenu.mCurItem, 1);
  EXPECT_EQ(c.mPUMenu.mByte48, 3);
  EXPECT_EQ(c.mPUMenu.mByte49, 4);
  EXPECT_EQ(c.mPUMenu.mLong50, 0x01020304u);
  CPanDef_Get_Ctl(d, CtlType_PUMatrix, 1, &c);
  const CtlPUMatrix &m = c.mPUMatrix;
  EXPECT_TRUE(Uidef_Same(m.mRect2, Rect{3, 4, 5, 6}));
  EXPECT_EQ(m.mByte34, 7);
  EXPECT_EQ(m.mNum36, 8);
  EXPECT_EQ(m.mNum38, 9);
  EXPECT_EQ(m.mItemSize, 10);
  EXPECT_EQ(m.mByte42, 11);
  EXPECT_EQ(m.mByte43, 12);
  EXPECT_EQ(m.mNum44, 13);
  EXPECT_EQ(m.mNum46, 14);
  EXPECT_EQ(m.mAreaWidth, 99);
  EXPECT_EQ(m.mAreaHeight, 31);
  EXPECT_EQ(m.mNum52, 1);
  EXPECT_EQ(m.mByte54, 15);
  EXPECT_EQ(m.mByte55, 16);
  EXPECT_EQ(m.mOption57, 1);
  EXPECT_EQ(m.mTable58[0], 0xA0000001u);
  EXPECT_EQ(m.mTable58[15], 0xA000000Fu);
  EXPECT_EQ(m.mTable58[1], 0u);
  EXPECT_EQ(m.mTable122[0], 0xB0000001u);
  EXPECT_EQ(m.mTable122[15], 0xB000000Fu);
  CPanDef_Get_Ctl(d, CtlType_User, 1, &c);
  EXPECT_EQ(c.mUser.mLong26, 0xCAFEF00Du);
}

}  // namespace

TEST(UIDef, ControlPanelEveryRecordBothOrders) {
  for (ByteOrder order : kOrders) {
    DefWtr w(order);
    uidefkit::Put_CPan(w, UIDefTag_CPan, All_Controls(order));
    uint16_t tag = 0;
    ASSERT_EQ(UIDef_Panel_Tag(w.Bytes(), &tag), ErrNone);
    EXPECT_EQ(tag, UIDefTag_CPan);
    CPanDef d;
    ASSERT_EQ(UIDef_Read_CPan(w.Bytes(), &d), ErrNone);
    EXPECT_EQ(d.mUtil.mVersion, 2u);
    EXPECT_TRUE(Uidef_Same(d.mUtil.mRect, Rect{10, 20, 310, 220}));
    EXPECT_TRUE(Uidef_Same(d.mUtil.mDefRect, Rect{10, 20, 310, 221}));
    EXPECT_EQ(d.mUtil.mResID, 300);
    EXPECT_EQ(d.mUtil.mCaptListKind, 7);
    EXPECT_EQ(d.mUtil.mFocusLink1, 2);
    EXPECT_EQ(d.mUtil.mFocusLink2, NilShort);
    EXPECT_EQ(d.mUtil.mVisible, 1);
    EXPECT_EQ(d.mUtil.mUtilKind, 1);
    EXPECT_EQ(d.mVersion, 4u);
    EXPECT_EQ(d.mBlock.mLen, 26u + 30 + 28 + 28 + 48 + 36 + 32 + 50 + 38 + 36 + 54 + 186 + 30);
    EXPECT_EQ(d.mReturnButt, 1);
    EXPECT_EQ(d.mOutlineButt, 0);
    EXPECT_EQ(d.mEscapeButt, 2);
    Expect_All_Controls(d);
    Expect_Every_Cut_Refused<CPanDef>(w.Bytes(), UIDef_Read_CPan);
    // A record reader given fewer bytes than its type's record.
    for (int16_t t = 1; t <= CPan_Num_CtlTypes; ++t) {
      std::vector<uint8_t> rec(static_cast<size_t>(Ctl_Rec_Size(t)) - 1, 0);
      CtlRec c;
      EXPECT_EQ(Ctl_Read(UIDefBytes{rec.data(), static_cast<uint32_t>(rec.size()), order}, t, &c), UIDefErr_Short);
    }
  }
  CtlRec c;
  uint8_t rec[200] = {};
  EXPECT_EQ(Ctl_Read(UIDefBytes{rec, 200, Byte_Little}, 0, &c), UIDefErr_Form);
  EXPECT_EQ(Ctl_Read(UIDefBytes{rec, 200, Byte_Little}, 14, &c), UIDefErr_Form);
}

// Two buttons and two punch buttons: counts 0 but 2 for types 6 and 7,
// offsets 0 up to type 6, 72 for type 7, 136 after, a 136-byte block.
TEST(UIDef, ControlPanelButtonsExample) {
  std::vector<std::pair<int16_t, Rec>> ctls;
  for (int16_t t : {CtlType_Butt, CtlType_Butt, CtlType_PunchB, CtlType_PunchB}) {
    Rec r(static_cast<size_t>(Ctl_Rec_Size(t)), Byte_Little);
    r.At16(16, static_cast<int16_t>(ctls.size() + 1));
    ctls.emplace_back(t, r);
  }
  DefWtr w(Byte_Little);
  uidefkit::Put_CPan(w, UIDefTag_CPan, ctls);
  CPanDef d;
  ASSERT_EQ(UIDef_Read_CPan(w.Bytes(), &d), ErrNone);
  const int16_t offsets[13] = {0, 0, 0, 0, 0, 0, 72, 136, 136, 136, 136, 136, 136};
  for (int t = 0; t < 13; ++t) {
    EXPECT_EQ(d.mCtlOffset[t], offsets[t]) << t + 1;
    EXPECT_EQ(d.mNumCtls[t], t == 5 || t == 6 ? 2 : 0) << t + 1;
  }
  EXPECT_EQ(d.mBlock.mLen, 136u);
  CtlRec c;
  ASSERT_EQ(CPanDef_Get_Ctl(d, CtlType_Butt, 2, &c), ErrNone);
  EXPECT_EQ(c.mHdr.mCaptItem, 2);
  ASSERT_EQ(CPanDef_Get_Ctl(d, CtlType_PunchB, 2, &c), ErrNone);
  EXPECT_EQ(c.mHdr.mCaptItem, 4);
  EXPECT_EQ(CPanDef_Get_Ctl(d, CtlType_PunchB, 3, &c), UIDefErr_Count);
  EXPECT_EQ(CPanDef_Get_Ctl(d, CtlType_SText, 1, &c), UIDefErr_Count);
}

TEST(UIDef, ControlPanelCountsPastTheBlockRefused) {
  std::vector<std::pair<int16_t, Rec>> ctls;
  for (int16_t t : {CtlType_Butt, CtlType_Butt, CtlType_PunchB, CtlType_PunchB})
    ctls.emplace_back(t, Rec(static_cast<size_t>(Ctl_Rec_Size(t)), Byte_Little));
  DefWtr w(Byte_Little);
  uidefkit::Put_CPan(w, UIDefTag_CPan, ctls);
  // Header 6, utility fields 31, version 4: the counts start at 41, the
  // offsets at 67, the block's length at 93.
  struct Case {
    const char *what;
    size_t at;
    uint32_t value;
    int width;
    ErrCd err;
  } cases[] = {
      {"punch buttons 3", 41 + 12, 3, 2, UIDefErr_Count},
      {"buttons 4", 41 + 10, 4, 2, UIDefErr_Count},
      {"negative count", 41 + 10, 0xFFFF, 2, UIDefErr_Count},
      {"count 32767", 41 + 24, 0x7FFF, 2, UIDefErr_Count},
      {"offset past", 67 + 12, 100, 2, UIDefErr_Count},
      {"negative offset", 67 + 12, 0xFFF0, 2, UIDefErr_Count},
      {"an empty type's offset far out", 67 + 0, 30000, 2, UIDefErr_Count},
      {"block longer than the resource", 93, 137 + 6, 4, UIDefErr_Count},
      {"block of 4 GB", 93, 0xFFFFFFFF, 4, UIDefErr_Count},
      {"block too short for the records", 93, 135, 4, UIDefErr_Count},
      {"utility version 1", 6, 1, 4, UIDefErr_Form},
      {"panel version 5", 37, 5, 4, UIDefErr_Form},
      {"old panel image", 0, 126, 4, UIDefErr_OldImage},
      {"tag of a list panel", 4, 22, 2, UIDefErr_Form},
  };
  for (const Case &c : cases) {
    DefWtr bad = w;
    if (c.width == 2)
      Bytes_Put_U16(bad.mBytes.data() + c.at, static_cast<uint16_t>(c.value), Byte_Little);
    else
      Bytes_Put_U32(bad.mBytes.data() + c.at, c.value, Byte_Little);
    if (c.value == 126) bad.mBytes.resize(130, 0);
    CPanDef d;
    EXPECT_EQ(UIDef_Read_CPan(bad.Bytes(), &d), c.err) << c.what;
    EXPECT_EQ(d.mBlock.mData, nullptr) << c.what;
  }
  // A block shorter than its length claims leaves the record unread, and
  // every single-byte corruption ends in a clean answer.
  for (size_t at = 0; at < w.mBytes.size(); ++at) {
    for (uint8_t v : {uint8_t{0x00}, uint8_t{0x7F}, uint8_t{0x80}, uint8_t{0xFF}}) {
      DefWtr bad = w;
      bad.mBytes[at] = v;
      CPanDef d;
      if (UIDef_Read_CPan(bad.Bytes(), &d) != ErrNone) continue;
      for (int16_t t = 1; t <= CPan_Num_CtlTypes; ++t)
        for (int16_t n = 1; n <= d.mNumCtls[t - 1]; ++n) {
          CtlRec c;
          ASSERT_EQ(CPanDef_Get_Ctl(d, t, n, &c), ErrNone) << at;
        }
    }
  }
}

TEST(UIDef, MultiPagePanels) {
  for (ByteOrder order : kOrders) {
    // No pages: the version, a 0 and the help number, and nothing after.
    DefWtr w(order);
    uidefkit::Put_CPan(w, UIDefTag_PnlCPan, {});
    w.U32(1).U16(0).U16(4400);
    PnlCPanDef d;
    ASSERT_EQ(UIDef_Read_PnlCPan(w.Bytes(), &d), ErrNone);
    EXPECT_EQ(d.mVersion, 1u);
    EXPECT_EQ(d.mNumPanels, 0);
    EXPECT_EQ(d.mHelpNum, 4400);
    PnlPage page;
    EXPECT_EQ(PnlCPanDef_Get_Page(d, 1, &page), UIDefErr_Count);
    Expect_Every_Cut_Refused<PnlCPanDef>(w.Bytes(), UIDef_Read_PnlCPan);
    CPanDef cp;
    EXPECT_EQ(UIDef_Read_CPan(w.Bytes(), &cp), UIDefErr_Form);   // tag 21

    // Two pages: utilities 2 and 3 with help 10, then none with help 11,
    // then utility 4 with help 12.
    DefWtr p(order);
    uidefkit::Put_CPan(p, UIDefTag_PnlCPan, {});
    DefWtr table(order);
    table.U16(2).U16(10).U16(2).U16(3).U16(0).U16(11).U16(1).U16(12).U16(4);
    p.U32(1).U16(3).U16(4400).Block(table.mBytes);
    ASSERT_EQ(UIDef_Read_PnlCPan(p.Bytes(), &d), ErrNone);
    ASSERT_EQ(PnlCPanDef_Get_Page(d, 1, &page), ErrNone);
    EXPECT_EQ(page.mNumUtils, 2);
    EXPECT_EQ(page.mHelpNum, 10);
    EXPECT_EQ(PnlPage_Util(page, 2), 3);
    EXPECT_EQ(PnlPage_Util(page, 3), 0);
    ASSERT_EQ(PnlCPanDef_Get_Page(d, 2, &page), ErrNone);
    EXPECT_EQ(page.mNumUtils, 0);
    ASSERT_EQ(PnlCPanDef_Get_Page(d, 3, &page), ErrNone);
    EXPECT_EQ(page.mHelpNum, 12);
    EXPECT_EQ(PnlPage_Util(page, 1), 4);
    EXPECT_EQ(PnlCPanDef_Get_Page(d, 4, &page), UIDefErr_Count);
    Expect_Every_Cut_Refused<PnlCPanDef>(p.Bytes(), UIDef_Read_PnlCPan);

    // Page counts past the table.
    for (uint16_t pages : {uint16_t{4}, uint16_t{0xFFFF}}) {
      DefWtr bad(order);
      uidefkit::Put_CPan(bad, UIDefTag_PnlCPan, {});
      bad.U32(1).U16(pages).U16(4400).Block(table.mBytes);
      EXPECT_EQ(UIDef_Read_PnlCPan(bad.Bytes(), &d), UIDefErr_Count) << pages;
    }
    DefWtr big(order);
    big.U16(2).U16(10).U16(2).U16(3).U16(0).U16(11).U16(50).U16(12).U16(4);
    DefWtr bad(order);
    uidefkit::Put_CPan(bad, UIDefTag_PnlCPan, {});
    bad.U32(1).U16(3).U16(4400).Block(big.mBytes);
    EXPECT_EQ(UIDef_Read_PnlCPan(bad.Bytes(), &d), UIDefErr_Count);
  }
}

namespace {

DefWtr Tabl_Fixture(ByteOrder o, int16_t aSectors) {
  DefWtr w(o);
  w.U32(2).U16(UIDefTag_Tabl);
  uidefkit::Put_Util(w, 2);
  w.U32(2).U16(0x8001);
  w.R(0, 0, 200, 18).U16(3).U8(1);
  w.R(0, 18, 200, 300).U16(4).U16(5).U8(0);
  w.R(0, 300, 200, 316).U16(6).U8(1);
  w.U16(7).U16(8).U16(9).U16(0).U16(1).U8(1).U8(0).U8(1).U8(0).U16(static_cast<uint16_t>(aSectors));
  std::vector<uint8_t> block;
  for (int16_t s = 1; s <= aSectors; ++s) {
    Rec r(TablSector_Size, o);
    r.AtRect(0, static_cast<int16_t>(100 * (s - 1)), 0, static_cast<int16_t>(100 * s), 300).At16(8, 1);
    r.At16(10, 99).At8(12, 1).At8(13, 2).At16(14, 310).At16(16, 16).At16(18, 18).At16(20, 20).At16(22, 22);
    r.At16(24, 311).At16(26, 26).At8(28, 28).At8(29, 29).At16(30, s).At16(32, 32).At16(34, 34).At8(36, 36);
    r.At8(37, 37).AtRect(38, 1, 2, 3, 4);
    block.insert(block.end(), r.mBytes.begin(), r.mBytes.end());
  }
  if (aSectors > 0) w.Block(block);
  return w;
}

}  // namespace

TEST(UIDef, ListPanelsAndSectors) {
  for (ByteOrder order : kOrders) {
    DefWtr w = Tabl_Fixture(order, 2);
    TablDef d;
    ASSERT_EQ(UIDef_Read_Tabl(w.Bytes(), &d), ErrNone);
    EXPECT_EQ(d.mUtil.mUtilKind, 2);
    EXPECT_EQ(d.mVersion, 2u);
    EXPECT_EQ(d.mLineOpts, NilShort);
    EXPECT_TRUE(Uidef_Same(d.mArea[1].mRect, Rect{0, 18, 200, 300}));
    EXPECT_EQ(d.mArea[0].mNum[0], 3);
    EXPECT_EQ(d.mArea[0].mOption, 1);
    EXPECT_EQ(d.mArea[1].mNum[1], 5);
    EXPECT_EQ(d.mArea[2].mNum[0], 6);
    EXPECT_EQ(d.mArea[2].mOption, 1);
    EXPECT_EQ(d.mNum[2], 9);
    EXPECT_EQ(d.mWord[0], 0);
    EXPECT_EQ(d.mWord[1], 1);
    EXPECT_EQ(d.mOption[2], 1);
    ASSERT_EQ(d.mNumSectors, 2);
    TablSector s;
    ASSERT_EQ(TablDef_Get_Sector(d, 2, &s), ErrNone);
    EXPECT_TRUE(Uidef_Same(s.mArea, Rect{100, 0, 200, 300}));
    EXPECT_EQ(s.mNum8, 1);
    EXPECT_EQ(s.mColWidth, 99);
    EXPECT_EQ(s.mOption12, 1);
    EXPECT_EQ(s.mOption13, 2);
    EXPECT_EQ(s.mTitleList, 310);
    EXPECT_EQ(s.mNum16[0], 16);
    EXPECT_EQ(s.mNum16[3], 22);
    EXPECT_EQ(s.mList24, 311);
    EXPECT_EQ(s.mNum26, 26);
    EXPECT_EQ(s.mOption28, 28);
    EXPECT_EQ(s.mOption29, 29);
    EXPECT_EQ(s.mSectorKind, 2);
    EXPECT_EQ(s.mNum32, 32);
    EXPECT_EQ(s.mNum34, 34);
    EXPECT_EQ(s.mOption36, 36);
    EXPECT_EQ(s.mOption37, 37);
    EXPECT_TRUE(Uidef_Same(s.mRect38, Rect{1, 2, 3, 4}));
    EXPECT_EQ(TablDef_Get_Sector(d, 3, &s), UIDefErr_Count);
    EXPECT_EQ(TablDef_Get_Sector(d, 0, &s), UIDefErr_Count);
    Expect_Every_Cut_Refused<TablDef>(w.Bytes(), UIDef_Read_Tabl);

    DefWtr none = Tabl_Fixture(order, 0);
    ASSERT_EQ(UIDef_Read_Tabl(none.Bytes(), &d), ErrNone);
    EXPECT_EQ(d.mNumSectors, 0);
    Expect_Every_Cut_Refused<TablDef>(none.Bytes(), UIDef_Read_Tabl);

    // Sector counts that disagree with the block, or run past it.
    for (uint16_t count : {uint16_t{1}, uint16_t{3}, uint16_t{0xFFFF}}) {
      DefWtr bad = w;
      size_t at = bad.mBytes.size() - 4 - 2 * TablSector_Size - 2;
      Bytes_Put_U16(bad.mBytes.data() + at, count, order);
      EXPECT_NE(UIDef_Read_Tabl(bad.Bytes(), &d), ErrNone) << count;
      EXPECT_EQ(d.mSectors.mData, nullptr);
    }
  }
}

#ifndef _WIN32
#include <string>
#include <vector>

#include "reslook.h"
#include "strlist.h"
#include "zeppelin.h"

extern const OsResItem gOsResTable[];   // the native build's resource table
extern const uint32_t gOsResCount;

namespace {

// A caption item must name a text that exists: an item of the string list
// of the caption's kind, or a string of the string table.
void Expect_Caption(const CtlHdr &h, const std::string &aWhere) {
  if (h.mCaptItem == 0) return;
  if (h.mCaptSource == 0) {
    UniChar text[256];
    EXPECT_GE(UApp_Load_Str(static_cast<uint16_t>(h.mCaptList), static_cast<uint16_t>(h.mCaptItem), text, 256), 0)
        << aWhere;
  } else {
    EXPECT_GE(StrList_Get_Res_Count(h.mCaptSource, static_cast<uint16_t>(h.mCaptList)), h.mCaptItem) << aWhere;
  }
}

void Expect_Panel_Captions(const CPanDef &c, int aId) {
  for (int16_t t = 1; t <= CPan_Num_CtlTypes; ++t)
    for (int16_t n = 1; n <= c.mNumCtls[t - 1]; ++n) {
      CtlRec x;
      std::string where = "panel " + std::to_string(aId) + " control " + std::to_string(t) + " " + std::to_string(n);
      ASSERT_EQ(CPanDef_Get_Ctl(c, t, n, &x), 0) << where;
      Expect_Caption(x.mHdr, where);
    }
}

// A map entry names a control of the panel (or a sector of a list panel)
// of the map's number, and an item of the text list of its kind.
void Expect_Map_Entries(const OsResItem &m) {
  uint32_t size = 0;
  const uint8_t *panel = Res_Get_Data(3, m.mId, &size);
  ASSERT_NE(panel, nullptr) << "map " << m.mId << " has a panel";
  UIDefBytes b = {panel, size, Byte_Little};
  uint16_t tag = 0;
  ASSERT_EQ(UIDef_Panel_Tag(b, &tag), 0);
  int32_t texts = StrList_Get_Res_Count(m.mType == 1012 ? 9 : 10, m.mId);
  CPanDef c;
  TablDef t;
  bool tabl = tag == UIDefTag_Tabl;
  PnlCPanDef p;
  if (tabl) {
    ASSERT_EQ(UIDef_Read_Tabl(b, &t), 0);
  } else if (tag == UIDefTag_PnlCPan) {
    ASSERT_EQ(UIDef_Read_PnlCPan(b, &p), 0);
    c = p.mCPan;
  } else {
    ASSERT_EQ(UIDef_Read_CPan(b, &c), 0);
  }
  uint16_t n = Bytes_Get_U16(m.mData, Byte_Little);
  for (uint16_t i = 0; i < n; ++i) {
    const uint8_t *e = m.mData + 2 + 6 * i;
    int16_t type = static_cast<int16_t>(Bytes_Get_U16(e, Byte_Little));
    int16_t num = static_cast<int16_t>(Bytes_Get_U16(e + 2, Byte_Little));
    int16_t item = static_cast<int16_t>(Bytes_Get_U16(e + 4, Byte_Little));
    if (tabl) {
      EXPECT_TRUE(type >= 1 && type <= t.mNumSectors) << "map " << m.mId << " sector " << type;
    } else {
      CtlRec x;
      EXPECT_EQ(CPanDef_Get_Ctl(c, type, num, &x), 0) << "map " << m.mId << " control " << type << " " << num;
    }
    EXPECT_TRUE(item >= 1 && item <= texts) << "map " << m.mId << " text " << item;
  }
}

// Every window, panel and item map of the program and the resource library
// reads back through its reader to its last byte, its utilities exist, and
// every text it names is there.
TEST(UIDefShipped, EveryDefinitionReadsToItsEndAndItsNamesExist) {
  int defs = 0;
  for (uint32_t i = 0; i < gOsResCount; ++i) {
    const OsResItem &r = gOsResTable[i];
    int kind = r.mType - 1000;
    if (kind != 1 && kind != 2 && kind != 3 && kind != 4 && kind != 12 && kind != 13) continue;
    ++defs;
    uint32_t end = 0;
    ASSERT_EQ(uidefkit::Read_Any(kind, r.mData, r.mSize, &end), 0) << "kind " << kind << " " << r.mId;
    EXPECT_EQ(end, r.mSize) << "kind " << kind << " " << r.mId;
    UIDefBytes b = {r.mData, r.mSize, Byte_Little};
    if (kind == 2) {
      UWndDef u;
      ASSERT_EQ(UIDef_Read_UWnd(b, &u), 0);
      EXPECT_EQ(u.mWnd.mResID, r.mId);
      EXPECT_EQ(u.mWnd.mUWndMark, 1);
      for (int16_t k = 1; k <= u.mNumUtils; ++k)
        EXPECT_TRUE(Res_Has(3, static_cast<uint16_t>(UWndDef_Util_ID(u, k)))) << "window " << r.mId << " utility " << k;
    } else if (kind == 3) {
      uint16_t tag = 0;
      ASSERT_EQ(UIDef_Panel_Tag(b, &tag), 0);
      CPanDef c;
      PnlCPanDef p;
      TablDef t;
      if (tag == UIDefTag_CPan) {
        ASSERT_EQ(UIDef_Read_CPan(b, &c), 0);
        EXPECT_EQ(c.mUtil.mResID, r.mId);
        Expect_Panel_Captions(c, r.mId);
      } else if (tag == UIDefTag_PnlCPan) {
        ASSERT_EQ(UIDef_Read_PnlCPan(b, &p), 0);
        Expect_Panel_Captions(p.mCPan, r.mId);
      } else {
        ASSERT_EQ(UIDef_Read_Tabl(b, &t), 0);
        for (int16_t s = 1; s <= t.mNumSectors; ++s) {
          TablSector x;
          ASSERT_EQ(TablDef_Get_Sector(t, s, &x), 0);
          if (x.mNum16[3] > 0)
            EXPECT_GE(StrList_Get_Res_Count(t.mUtil.mCaptListKind, static_cast<uint16_t>(r.mId)), x.mNum16[3])
                << "list panel " << r.mId << " sector " << s;
        }
      }
    } else if (kind == 12 || kind == 13) {
      Expect_Map_Entries(r);
    }
  }
  EXPECT_GE(defs, 20);
}

// A window definition holds the client rectangle; the frame the system adds
// around it is outside.
Rect Client_Of(const WndDef &w) {
  return Rect{0, 0, static_cast<int16_t>(w.mRect.right - w.mRect.left),
              static_cast<int16_t>(w.mRect.bottom - w.mRect.top)};
}

// Inside, allowing the one pixel that stacked page buttons reach past the
// client's top left.
bool Inside(const Rect &r, const Rect &c) {
  return r.left >= c.left - 1 && r.top >= c.top - 1 && r.right <= c.right && r.bottom <= c.bottom;
}

// Two controls that overlap by more than a shared edge.
bool Overlap(const Rect &a, const Rect &b) {
  return a.left < b.right - 1 && b.left < a.right - 1 && a.top < b.bottom - 1 && b.top < a.bottom - 1;
}

// Every window's utilities and the controls the user works with lie inside
// its client area, and no two such controls of a panel cover each other.
TEST(UIDefShipped, ControlsFitTheirWindowsAndDoNotOverlap) {
  int windows = 0;
  for (uint32_t i = 0; i < gOsResCount; ++i) {
    const OsResItem &r = gOsResTable[i];
    if (r.mType != 1002) continue;
    ++windows;
    UWndDef u;
    ASSERT_EQ(UIDef_Read_UWnd({r.mData, r.mSize, Byte_Little}, &u), 0);
    Rect client = Client_Of(u.mWnd);
    for (int16_t k = 1; k <= u.mNumUtils; ++k) {
      uint16_t id = static_cast<uint16_t>(UWndDef_Util_ID(u, k));
      uint32_t size = 0;
      const uint8_t *data = Res_Get_Data(3, id, &size);
      ASSERT_NE(data, nullptr);
      UIDefBytes b = {data, size, Byte_Little};
      uint16_t tag = 0;
      ASSERT_EQ(UIDef_Panel_Tag(b, &tag), 0);
      std::string where = "window " + std::to_string(r.mId) + " utility " + std::to_string(id);
      CPanDef c;
      if (tag == UIDefTag_Tabl) {
        TablDef t;
        ASSERT_EQ(UIDef_Read_Tabl(b, &t), 0);
        EXPECT_TRUE(Inside(t.mUtil.mRect, client)) << where;
        continue;
      }
      if (tag == UIDefTag_PnlCPan) {
        PnlCPanDef p;
        ASSERT_EQ(UIDef_Read_PnlCPan(b, &p), 0);
        c = p.mCPan;
      } else {
        ASSERT_EQ(UIDef_Read_CPan(b, &c), 0);
      }
      EXPECT_TRUE(Inside(c.mUtil.mRect, client)) << where;
      std::vector<std::pair<std::string, Rect>> live;
      for (int16_t t = CtlType_EText; t <= CtlType_PUMatrix; ++t) {
        if (t == CtlType_InvButt) continue;
        for (int16_t n = 1; n <= c.mNumCtls[t - 1]; ++n) {
          CtlRec x;
          ASSERT_EQ(CPanDef_Get_Ctl(c, t, n, &x), 0);
          const Rect &q = x.mHdr.mRect;
          if (!x.mHdr.mShown || (q.right <= q.left && q.bottom <= q.top)) continue;
          std::string name = where + " control " + std::to_string(t) + " " + std::to_string(n);
          EXPECT_TRUE(Inside(q, client)) << name;
          for (const auto &other : live) EXPECT_FALSE(Overlap(q, other.second)) << name << " covers " << other.first;
          live.push_back({name, q});
        }
      }
    }
  }
  EXPECT_GE(windows, 30);
}

// Both modules carry panel 306; the search finds the program's copy, which
// comes first in the table.
TEST(UIDefShipped, TheProgramsPanelHidesTheLibrarys) {
  int copies = 0;
  for (uint32_t i = 0; i < gOsResCount; ++i)
    copies += gOsResTable[i].mType == 1003 && gOsResTable[i].mId == 306;
  EXPECT_EQ(copies, 2);
  uint32_t size = 0;
  const uint8_t *data = Res_Get_Data(3, 306, &size);
  ASSERT_NE(data, nullptr);
  CPanDef c;
  ASSERT_EQ(UIDef_Read_CPan({data, size, Byte_Little}, &c), 0);
  EXPECT_EQ(c.mUtil.mRect.right, 320) << "the program's copy";
}

// A panel with balloon help explains every control the user works with,
// not just some: every entry field, button, check box, radio button and
// pop-up (a list panel: every sector) has an entry, placeholders hidden
// with no place aside, and the entries are
// sorted by type, then number, as the lookup's binary search needs.
TEST(UIDefShipped, BalloonMapsCoverEveryWorkingControlInOrder) {
  int maps = 0;
  for (uint32_t i = 0; i < gOsResCount; ++i) {
    const OsResItem &m = gOsResTable[i];
    if (m.mType != 1013) continue;
    ++maps;
    const std::string where = "balloon map " + std::to_string(m.mId);
    uint32_t size = 0;
    const uint8_t *panel = Res_Get_Data(3, static_cast<uint16_t>(m.mId), &size);
    ASSERT_NE(panel, nullptr) << where;
    UIDefBytes b = {panel, size, Byte_Little};
    uint16_t tag = 0;
    ASSERT_EQ(UIDef_Panel_Tag(b, &tag), 0);
    const uint16_t n = Bytes_Get_U16(m.mData, Byte_Little);
    ASSERT_GE(m.mSize, 2u + 6u * n) << where;
    int32_t last = -1;
    for (uint16_t k = 0; k < n; ++k) {
      const uint8_t *e = m.mData + 2 + 6 * k;
      int32_t key = int32_t(Bytes_Get_U16(e, Byte_Little)) << 16 | Bytes_Get_U16(e + 2, Byte_Little);
      EXPECT_GT(key, last) << where << " entry " << k + 1 << " out of order";
      last = key;
    }
    if (tag == UIDefTag_Tabl) {
      TablDef t;
      ASSERT_EQ(UIDef_Read_Tabl(b, &t), 0);
      for (int16_t sec = 1; sec <= t.mNumSectors; ++sec)
        EXPECT_NE(Zeppelin_Map_Find(m.mData, m.mSize, sec, 0), 0) << where << " sector " << sec;
      continue;
    }
    CPanDef c;
    if (tag == UIDefTag_PnlCPan) {
      PnlCPanDef p;
      ASSERT_EQ(UIDef_Read_PnlCPan(b, &p), 0);
      c = p.mCPan;
    } else {
      ASSERT_EQ(UIDef_Read_CPan(b, &c), 0);
    }
    for (int16_t type : {CtlType_EText, CtlType_Butt, CtlType_PunchB, CtlType_Check, CtlType_RButt, CtlType_PUMenu,
                         CtlType_PUMatrix})
      for (int16_t num = 1; num <= c.mNumCtls[type - 1]; ++num) {
        CtlRec x;
        ASSERT_EQ(CPanDef_Get_Ctl(c, type, num, &x), 0);
        const Rect &q = x.mHdr.mRect;
        // A placeholder: hidden, and empty or a speck (the page panels keep
        // controls that never show at 4,4 - 6,6).
        if (!x.mHdr.mShown && q.right - q.left <= 2 && q.bottom - q.top <= 2) continue;
        EXPECT_NE(Zeppelin_Map_Find(m.mData, m.mSize, type, num), 0) << where << " control " << type << " " << num;
      }
  }
  EXPECT_GE(maps, 14);
}

}  // namespace
#endif
