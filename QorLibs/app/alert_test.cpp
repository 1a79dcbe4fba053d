// One-time tips: the tip's stream in both byte orders, the turned-off
// table's stored form with truncation at every offset, the user's file
// across separate loads, and the tip panel's layout.
#include "alert.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "appdata.h"
#include "bytes.h"
#include "docfmt_testutil.h"
#include "fs_testutil.h"

namespace {
std::u16string Text(const cStr &s) {
  std::u16string out;
  for (int32_t i = 0; i < s.mLen; ++i) out += char16_t(s.Str_Get_Char(i));
  return out;
}
std::vector<uint8_t> Alert_Bytes(ByteOrder aOrder) {
  std::vector<uint8_t> b(64);
  ByteWtr w(b.data(), b.size(), aOrder);
  w.Put_U32(2);
  w.Put_U16(0);
  w.Put_U16(2);
  for (const char16_t *s : {u"Tip", u"Sorted."}) {
    std::u16string t(s);
    w.Put_U16(1);
    w.Put_U32(uint32_t(t.size() * 2));
    for (char16_t c : t) w.Put_U16(c);
  }
  w.Put_I16(4080);
  w.Put_I16(0);
  w.Put_I16(2);
  b.resize(w.Offset());
  return b;
}
}  // namespace

TEST(Alert, StreamInBothOrders) {
  for (ByteOrder order : {Byte_Little, Byte_Big}) {
    std::vector<uint8_t> bytes = Alert_Bytes(order);
    wSwap = order == Byte_Big;
    cMemRWBf *buf = Test_Doc_Reader(bytes.data(), int32_t(bytes.size()));
    auto *a = static_cast<cAlert *>(buf->RWBf_Get_Obj(new cAlert));
    wSwap = 0;
    Disp_Obj(buf);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(Text(a->mTitle), u"Tip");
    EXPECT_EQ(Text(a->mText), u"Sorted.");
    EXPECT_EQ(a->mIconID, 4080);
    EXPECT_EQ(a->mNumButtons, 2);
    if (order == Byte_Little) {
      cMemRWBf *out = MemRWBf_Make(64, true);
      ASSERT_EQ(Put_Obj(a, out), 0);
      EXPECT_EQ(std::vector<uint8_t>(out->mData, out->mData + out->mEnd), bytes);
      Disp_Obj(out);
    }
    Disp_Obj(a);
  }
  EXPECT_EQ(Alert_Read_Res(9999), nullptr) << "a tip that does not exist";
}

TEST(TipOff, StoredFormAndDamage) {
  std::vector<int16_t> ids;
  EXPECT_TRUE(TipOff_Insert(&ids, 7));
  EXPECT_TRUE(TipOff_Insert(&ids, 3));
  EXPECT_FALSE(TipOff_Insert(&ids, 7));
  EXPECT_EQ(ids, (std::vector<int16_t>{3, 7})) << "turned off as 7, then 3, kept as 3, 7";
  const std::vector<uint8_t> golden = {2, 0, 0, 0, 10, 0, 1, 0, 2, 0, 0, 0, 3, 0, 7, 0};
  EXPECT_EQ(TipOff_Encode(ids), golden);

  std::vector<int16_t> back;
  EXPECT_TRUE(TipOff_Decode(golden.data(), uint32_t(golden.size()), &back));
  EXPECT_EQ(back, ids);
  for (uint32_t len = 0; len < golden.size(); ++len) {
    std::vector<uint8_t> cut(golden.begin(), golden.begin() + len);
    EXPECT_FALSE(TipOff_Decode(cut.data(), len, &back)) << len;
    EXPECT_TRUE(back.empty());
  }
  struct Flip {
    size_t at;
    uint8_t value;
    bool ok;
  } flips[] = {{0, 3, false}, {4, 11, false}, {6, 2, false}, {8, 3, false}, {8, 1, true}, {11, 0x80, false}};
  for (const Flip &f : flips) {
    std::vector<uint8_t> b = golden;
    b[f.at] = f.value;
    EXPECT_EQ(TipOff_Decode(b.data(), uint32_t(b.size()), &back), f.ok) << f.at;
  }
  // An unsorted file (another writer) is read sorted and without repeats.
  const std::vector<uint8_t> unsorted = {2, 0, 0, 0, 10, 0, 1, 0, 3, 0, 0, 0, 9, 0, 2, 0, 9, 0};
  EXPECT_TRUE(TipOff_Decode(unsorted.data(), uint32_t(unsorted.size()), &back));
  EXPECT_EQ(back, (std::vector<int16_t>{2, 9}));
}

TEST(TipOff, UserFileAcrossLoads) {
  fstest::Scratch profile("tipoff");
  fstest::Set_Profile(profile);
  AppData_Init_Dirs();
  EXPECT_FALSE(TipOff_Is_Off(4080)) << "no file: nothing is off";
  EXPECT_TRUE(TipOff_Add(4085));
  EXPECT_TRUE(TipOff_Add(4080));
  EXPECT_TRUE(TipOff_Add(4085));
  EXPECT_TRUE(TipOff_Is_Off(4080));
  EXPECT_TRUE(TipOff_Is_Off(4085));
  EXPECT_FALSE(TipOff_Is_Off(4081));
  int32_t size = 0;
  Hdl data = READ_AppData(nullptr, AppDir_User, 1, TipOff_File_Number, &size);
  ASSERT_NE(data, nullptr);
  EXPECT_EQ(std::vector<uint8_t>(data, data + size),
            (std::vector<uint8_t>{2, 0, 0, 0, 10, 0, 1, 0, 2, 0, 0, 0, 0xF0, 0x0F, 0xF5, 0x0F}));
  AppData_Free(data);

  const uint8_t junk[] = {1, 2, 3};
  ASSERT_EQ(WRITE_AppData(nullptr, AppDir_User, 1, TipOff_File_Number, nullptr, 0, junk, 3), 0);
  EXPECT_FALSE(TipOff_Is_Off(4080)) << "a damaged file counts as empty";
  EXPECT_TRUE(TipOff_Add(4080));
  EXPECT_TRUE(TipOff_Is_Off(4080));
  AppData_Free_Dirs();
}

namespace {
// A text of a given area: ceil(area / width) lines of 16 pixels.
struct TextArea {
  int32_t area;
  std::vector<int16_t> widths;
};
int32_t Measure(void *aArg, int16_t aWidth) {
  auto *t = static_cast<TextArea *>(aArg);
  t->widths.push_back(aWidth);
  int32_t lines = (t->area + aWidth - 1) / aWidth;
  return lines * 16;
}
}  // namespace

TEST(Alert, PanelLayout) {
  const Rect def{0, 0, 380, 160};
  TextArea shortText{600, {}};   // two lines at 300
  AlertLayout l = Alert_Layout(def, 1280, Measure, &shortText);
  EXPECT_EQ(shortText.widths, (std::vector<int16_t>{300}));
  EXPECT_EQ(l.mText.left, 46);
  EXPECT_EQ(l.mText.top, 34);
  EXPECT_EQ(l.mText.right, 346);
  EXPECT_EQ(l.mText.bottom, 66);
  EXPECT_EQ(l.mFrame.right, 372) << "the definition's frame is wide enough";
  EXPECT_EQ(l.mFrame.bottom, 117);
  EXPECT_EQ(l.mTitle.left, 13);
  EXPECT_EQ(l.mTitle.top, 13);
  EXPECT_EQ(l.mTitle.right, 346);
  EXPECT_EQ(l.mTitle.bottom, 29);
  EXPECT_EQ(l.mIcon.top, 34);
  EXPECT_EQ(l.mIcon.right, 45);
  EXPECT_EQ(l.mPanel.right, 380);
  EXPECT_EQ(l.mPanel.bottom, 152);
  EXPECT_EQ(l.mButtDh, 0);
  EXPECT_EQ(l.mButtDv, 0);

  // A long text widens the box in steps of 10 until it is no taller than wide.
  TextArea longText{20000, {}};
  l = Alert_Layout(def, 1280, Measure, &longText);
  const int32_t w = l.mText.right - l.mText.left, h = l.mText.bottom - l.mText.top;
  EXPECT_EQ((w - 300) % 10, 0);
  EXPECT_LE(h, w);
  EXPECT_GT(h, 0);
  EXPECT_EQ(l.mFrame.right, l.mText.right + 8);
  EXPECT_EQ(l.mPanel.right, l.mFrame.right + 8);
  EXPECT_EQ(l.mButtDh, l.mPanel.right - 380);
  EXPECT_EQ(l.mButtDv, l.mPanel.bottom - 160 + 8);
  EXPECT_EQ(l.mCheckDv, l.mButtDv);
  EXPECT_EQ(l.mWndWidth, l.mFrame.right - l.mFrame.left + 16);

  // On a small display the growth stops once past 60 % of its width.
  TextArea huge{250000, {}};
  l = Alert_Layout(def, 800, Measure, &huge);
  EXPECT_EQ(l.mText.right - l.mText.left, 490) << "480 is 60 % of 800; one more step";
}

TEST(Alert, DumpOfALongTip) {
  auto *a = static_cast<cAlert *>(Obj_Finish_New(new cAlert));
  std::u16string longText(600, u'a');
  a->mText.Str_Set_WChars(reinterpret_cast<const UniChar *>(longText.data()), int32_t(longText.size()));
  a->mTitle.Str_Set(&a->mText);
  a->Alert_Dump();
  Disp_Obj(a);
}
