// The item block of control panels: the records of every panel version
// widened to the current sizes, pinned by golden bytes in both byte orders;
// truncated and lying resources refused; the state operations and their
// change lists, which are what the panel redraws.
#include "cpanitems.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include "uidef_testkit.h"

using uidefkit::DefWtr;
using uidefkit::Rec;

namespace {

struct Ctl {
  int16_t mType;
  std::vector<uint8_t> mBytes;
};

// A panel definition of a version holding records already in that
// version's sizes, each type's records in the order given, and aTrailing
// bytes behind them in the block.
DefWtr Cpanitems_Panel(uint32_t aVersion, ByteOrder aOrder, const std::vector<Ctl> &aCtls, size_t aTrailing = 0) {
  DefWtr w(aOrder);
  w.U32(2).U16(UIDefTag_CPan);
  uidefkit::Put_Util(w, 1);
  w.U32(aVersion);
  std::vector<uint8_t> block;
  int16_t counts[13] = {}, offsets[13] = {};
  for (int16_t t = 1; t <= 13; ++t) {
    offsets[t - 1] = static_cast<int16_t>(block.size());
    for (const Ctl &c : aCtls)
      if (c.mType == t) {
        ++counts[t - 1];
        block.insert(block.end(), c.mBytes.begin(), c.mBytes.end());
      }
  }
  block.insert(block.end(), aTrailing, 0xEE);
  for (int16_t n : counts) w.U16(static_cast<uint16_t>(n));
  for (int16_t o : offsets) w.U16(static_cast<uint16_t>(o));
  w.Block(block).U16(1).U16(0).U16(2);
  return w;
}

// A record of n bytes whose byte i is a + i (so that a shifted byte shows),
// with the rectangle at 18 set in the given order.
std::vector<uint8_t> Pattern(size_t n, uint8_t a, ByteOrder aOrder, int16_t aTop, int16_t aBottom) {
  std::vector<uint8_t> v(n);
  for (size_t i = 0; i < n; ++i) v[i] = static_cast<uint8_t>(a + i);
  Bytes_Put_U16(&v[18], 10, aOrder);
  Bytes_Put_U16(&v[20], static_cast<uint16_t>(aTop), aOrder);
  Bytes_Put_U16(&v[22], 90, aOrder);
  Bytes_Put_U16(&v[24], static_cast<uint16_t>(aBottom), aOrder);
  return v;
}

ErrCd Load(const DefWtr &w, CPanItems *aItems) {
  CPanDef d;
  ErrCd err = UIDef_Read_CPan(w.Bytes(), &d);
  if (err) return err;
  return aItems->Items_Load(d);
}

}  // namespace

// Two edit texts, a button and two matrices (the second 12 pixels high) in
// each version: edit texts grow from 44 to 48 bytes up to version 1,
// matrices from 66 to 186 up to version 3 and reach 20 pixels up to
// version 2; everything else keeps its bytes.
TEST(CPanItems, EveryVersionWidensToTheCurrentRecords) {
  for (ByteOrder order : {Byte_Little, Byte_Big}) {
    for (uint32_t ver : {0u, 1u, 2u, 3u, 4u}) {
      SCOPED_TRACE("version " + std::to_string(ver) + (order == Byte_Big ? " big" : " little"));
      const size_t et = static_cast<size_t>(Ctl_Rec_Size_Ver(CtlType_EText, ver));
      const size_t mx = static_cast<size_t>(Ctl_Rec_Size_Ver(CtlType_PUMatrix, ver));
      std::vector<Ctl> ctls = {{CtlType_EText, Pattern(et, 0x10, order, 5, 26)},
                               {CtlType_EText, Pattern(et, 0x40, order, 30, 51)},
                               {CtlType_Butt, Pattern(36, 0x70, order, 60, 85)},
                               {CtlType_PUMatrix, Pattern(mx, 0x20, order, 100, 130)},
                               {CtlType_PUMatrix, Pattern(mx, 0x60, order, 140, 152)}};
      CPanItems it;
      ASSERT_EQ(Load(Cpanitems_Panel(ver, order, ctls, ver == 4 ? 10 : 0), &it), ErrNone);
      EXPECT_EQ(it.mVersion, ver) << "the version read is kept";
      ASSERT_EQ(it.mBlock.size(), 2 * 48 + 36 + 2 * 186 + (ver == 4 ? 10u : 0u));
      const uint16_t offsets[14] = {0, 0, 0, 0, 0, 0, 96, 132, 132, 132, 132, 132, 132, 504};
      for (int16_t t = 1; t <= 13; ++t) EXPECT_EQ(it.mOffset[t], offsets[t]) << t;
      for (int16_t n = 1; n <= 2; ++n) {
        const uint8_t *r = it.Items_Get(CtlType_EText, n);
        std::vector<uint8_t> want = ctls[static_cast<size_t>(n - 1)].mBytes;
        want.resize(48, 0);
        if (ver > 1) want = ctls[static_cast<size_t>(n - 1)].mBytes;
        EXPECT_EQ(std::vector<uint8_t>(r, r + 48), want) << "edit text " << n;
      }
      const uint8_t *b = it.Items_Get(CtlType_Butt, 1);
      EXPECT_EQ(std::vector<uint8_t>(b, b + 36), ctls[2].mBytes);
      for (int16_t n = 1; n <= 2; ++n) {
        const uint8_t *r = it.Items_Get(CtlType_PUMatrix, n);
        std::vector<uint8_t> want = ctls[static_cast<size_t>(n + 2)].mBytes;
        want.resize(186, 0);
        if (ver <= 2 && n == 2) Bytes_Put_U16(&want[24], 160, order);   // 140 + 20
        EXPECT_EQ(std::vector<uint8_t>(r, r + 186), want) << "matrix " << n;
      }
      EXPECT_EQ(it.Item_Rect(CtlType_PUMatrix, 2).bottom, ver <= 2 ? 160 : 152);
    }
  }
}

// The definition's own example: a version 3 panel with one group frame,
// two matrices and ten trailing bytes (168) reads into a 398-byte block.
TEST(CPanItems, Version3MatricesAndTrailingBytes) {
  std::vector<Ctl> ctls = {{CtlType_GFrame, std::vector<uint8_t>(26, 1)},
                           {CtlType_PUMatrix, Pattern(66, 0, Byte_Little, 0, 40)},
                           {CtlType_PUMatrix, Pattern(66, 0x80, Byte_Little, 0, 40)}};
  DefWtr w = Cpanitems_Panel(3, Byte_Little, ctls, 10);
  CPanDef d;
  ASSERT_EQ(UIDef_Read_CPan(w.Bytes(), &d), ErrNone);
  EXPECT_EQ(d.mBlock.mLen, 168u);
  CPanItems it;
  ASSERT_EQ(it.Items_Load(d), ErrNone);
  EXPECT_EQ(it.mBlock.size(), 398u);
  EXPECT_EQ(it.Items_Get(CtlType_PUMatrix, 2)[65], 0x80 + 65);
  EXPECT_EQ(it.Items_Get(CtlType_PUMatrix, 2)[66], 0);
  // An empty panel: an empty block, every count and offset 0.
  CPanItems none;
  ASSERT_EQ(Load(Cpanitems_Panel(4, Byte_Little, {}), &none), ErrNone);
  EXPECT_TRUE(none.mBlock.empty());
  EXPECT_EQ(none.Items_Total(), 0);
  EXPECT_EQ(none.Items_Get(CtlType_EText, 1), nullptr);
}

// Offsets are derived from the counts: a resource whose stored offsets
// point elsewhere (inside the block) still finds each record after the
// records of the types before it.
TEST(CPanItems, StoredOffsetsAreNotTrusted) {
  std::vector<Ctl> ctls = {{CtlType_Butt, Pattern(36, 0x10, Byte_Little, 1, 2)},
                           {CtlType_Check, Pattern(38, 0x50, Byte_Little, 3, 4)}};
  DefWtr w = Cpanitems_Panel(4, Byte_Little, ctls);
  // The counts start at 41 and the offsets at 67: claim the check box is first.
  Bytes_Put_U16(w.mBytes.data() + 67 + 2 * (CtlType_Check - 1), 0, Byte_Little);
  CPanItems it;
  ASSERT_EQ(Load(w, &it), ErrNone);
  EXPECT_EQ(it.mOffset[CtlType_Check], 36);
  EXPECT_EQ(it.Items_Get(CtlType_Check, 1)[0], 0x50);
  EXPECT_EQ(it.Items_Get(CtlType_Check, 2), nullptr);
  EXPECT_EQ(it.Items_Get(CtlType_Check, 0), nullptr);
}

// The item block bounded by the resource: a block shorter than the counts
// need is refused, whichever version's sizes apply; so is every truncation
// of the resource, and nothing is read past its end (ASan watches the copy).
TEST(CPanItems, ShortBlocksAndTruncationsRefused) {
  for (uint32_t ver : {1u, 3u, 4u}) {
    const size_t et = static_cast<size_t>(Ctl_Rec_Size_Ver(CtlType_EText, ver));
    std::vector<Ctl> ctls = {{CtlType_EText, Pattern(et, 0, Byte_Little, 0, 20)},
                             {CtlType_PUMatrix, Pattern(static_cast<size_t>(Ctl_Rec_Size_Ver(CtlType_PUMatrix, ver)), 0,
                                                        Byte_Little, 0, 30)}};
    DefWtr w = Cpanitems_Panel(ver, Byte_Little, ctls);
    // The block's length is at 93; a count of one more matrix than it holds.
    DefWtr more = w;
    Bytes_Put_U16(more.mBytes.data() + 41 + 2 * (CtlType_PUMatrix - 1), 2, Byte_Little);
    CPanItems it;
    EXPECT_EQ(Load(more, &it), UIDefErr_Count) << ver;
    EXPECT_TRUE(it.mBlock.empty());
    for (size_t len = 0; len < w.mBytes.size(); ++len) {
      std::unique_ptr<uint8_t[]> cut(new uint8_t[len + 1]);
      memcpy(cut.get(), w.mBytes.data(), len);
      CPanDef d;
      ErrCd err = UIDef_Read_CPan(UIDefBytes{cut.get(), static_cast<uint32_t>(len), Byte_Little}, &d);
      EXPECT_NE(err, ErrNone) << ver << " cut at " << len;
      EXPECT_EQ(it.Items_Load(d), ErrNone) << "a refused definition is an empty panel";
      EXPECT_EQ(it.Items_Total(), 0);
    }
  }
  // A definition newer than the reader knows.
  CPanItems it;
  EXPECT_EQ(Load(Cpanitems_Panel(5, Byte_Little, {}), &it), UIDefErr_Form);
}

namespace {
// A panel of three radio buttons in group 1, one in group 2, two check
// boxes, three punch buttons (1 and 2 in group 1), a menu and a matrix.
CPanItems State_Fixture() {
  std::vector<Ctl> ctls;
  for (int16_t g : {1, 1, 1, 2}) {
    Rec r(36, Byte_Little);
    r.At8(0, 1).At8(1, 1).At16(RButtOff_State, 1).At16(RButtOff_Group, g);
    ctls.push_back({CtlType_RButt, r.mBytes});
  }
  for (int i = 0; i < 2; ++i) {
    Rec r(38, Byte_Little);
    r.At8(0, 1).At8(1, 1).At16(CheckOff_State, 1);
    ctls.push_back({CtlType_Check, r.mBytes});
  }
  for (uint8_t g : {1, 1, 0}) {
    Rec r(32, Byte_Little);
    r.At8(0, 1).At8(1, 1).At8(PunchBOff_Group, g);
    ctls.push_back({CtlType_PunchB, r.mBytes});
  }
  Rec menu(54, Byte_Little);
  menu.At16(PUMenuOff_Value, 1);
  ctls.push_back({CtlType_PUMenu, menu.mBytes});
  Rec mx(186, Byte_Little);
  mx.At16(PUMxOff_Value, 3).At16(PUMxOff_Rows, 10).At16(PUMxOff_Cols, 2);
  ctls.push_back({CtlType_PUMatrix, mx.mBytes});
  CPanItems it;
  EXPECT_EQ(Load(Cpanitems_Panel(4, Byte_Little, ctls), &it), ErrNone);
  return it;
}

std::string Cpanitems_Names(const CtlList &aList) {
  std::string s;
  for (const CtlRef &r : aList) s += std::to_string(r.mType) + "." + std::to_string(r.mNum) + " ";
  return s;
}
}  // namespace

// Each operation changes only what differs and lists exactly the items it
// changed, which the panel then redraws.
TEST(CPanItems, StateOperationsCompareThenChange) {
  CPanItems it = State_Fixture();
  CtlList ch;
  auto states = [&](int16_t aType, int16_t n) {
    std::string s;
    for (int16_t i = 1; i <= n; ++i) s += std::to_string(it.Get_Check_State(aType, i));
    return s;
  };
  it.Set_Check_State(CtlType_RButt, 1, 1, 0, Check_On, &ch);
  EXPECT_EQ(Cpanitems_Names(ch), "10.1 ");
  ch.clear();
  it.Set_Check_State(CtlType_RButt, 2, 2, 0, Check_On, &ch);
  EXPECT_EQ(Cpanitems_Names(ch), "10.2 10.1 ") << "only the button that was on goes off";
  EXPECT_EQ(states(CtlType_RButt, 4), "1211");
  ch.clear();
  it.Set_Check_State(CtlType_RButt, 3, 3, 0, Check_Mixed, &ch);
  EXPECT_EQ(states(CtlType_RButt, 4), "3331") << "mixed makes the whole group mixed, not group 2";
  EXPECT_EQ(Cpanitems_Names(ch), "10.3 10.1 10.2 ");
  EXPECT_EQ(it.Item_U8(CtlType_RButt, 3, RButtOff_Three), 1);
  ch.clear();
  it.Set_Check_State(CtlType_RButt, 3, 3, 0, Check_Mixed, &ch);
  EXPECT_TRUE(ch.empty()) << "no change, no redraw";

  ch.clear();
  it.Set_Check_State(CtlType_Check, 1, 2, 2, Check_Mixed, &ch);
  EXPECT_EQ(Cpanitems_Names(ch), "9.1 ") << "the skipped number stays";
  EXPECT_EQ(it.Item_U8(CtlType_Check, 1, CheckOff_Three), 1) << "mixed turns three-state on";
  EXPECT_EQ(it.Get_Check_State(CtlType_Pic, 1), Check_Off);
  EXPECT_EQ(it.Get_Check_State(CtlType_Check, 3), Check_Off);

  ch.clear();
  it.Set_PunchB_State(1, 1, 0, true, &ch);
  it.Set_PunchB_State(3, 3, 0, true, &ch);
  it.Set_PunchB_State(2, 2, 0, true, &ch);
  EXPECT_EQ(Cpanitems_Names(ch), "7.1 7.3 7.1 7.2 ") << "pressing 2 releases 1 of its group, not 3 of none";
  EXPECT_EQ(it.Item_U8(CtlType_PunchB, 1, PunchBOff_Pressed), 0);
  EXPECT_EQ(it.Item_U8(CtlType_PunchB, 3, PunchBOff_Pressed), 1);

  ch.clear();
  it.Set_Enabled(CtlType_Check, 1, 2, 0, false, &ch);
  it.Set_Enabled(CtlType_Check, 1, 2, 0, false, &ch);
  it.Set_Visible(CtlType_Check, 2, 2, 0, false, &ch);
  EXPECT_EQ(Cpanitems_Names(ch), "9.1 9.2 9.2 ");
}

TEST(CPanItems, MenuAndMatrixValues) {
  CPanItems it = State_Fixture();
  CtlList ch;
  it.Set_PUMenu_Value(1, 0, &ch);
  EXPECT_EQ(it.Item_I16(CtlType_PUMenu, 1, PUMenuOff_Value), 0);
  EXPECT_EQ(it.Item_U8(CtlType_PUMenu, 1, PUMenuOff_Cancel), 1) << "none shows the Cancel entry";
  EXPECT_EQ(Cpanitems_Names(ch), "11.1 ");

  ch.clear();
  it.Set_PUMatrix_Value(1, -1, 0, 0, &ch);
  EXPECT_EQ(it.Item_I16(CtlType_PUMatrix, 1, PUMxOff_Value), 0);
  EXPECT_EQ(it.Item_U8(CtlType_PUMatrix, 1, PUMxOff_Cancel), 1);
  EXPECT_EQ(it.Item_I16(CtlType_PUMatrix, 1, PUMxOff_Rows), 10) << "rows and columns left";
  EXPECT_EQ(it.Item_I16(CtlType_PUMatrix, 1, PUMxOff_Cols), 2);
  it.Set_PUMatrix_Value(1, 5, 4, 3, &ch);
  EXPECT_EQ(it.Item_I16(CtlType_PUMatrix, 1, PUMxOff_Rows), 4);
  EXPECT_EQ(it.Item_I16(CtlType_PUMatrix, 1, PUMxOff_Cols), 3);

  // Disabling cells redraws the item only when the chosen cell changes.
  ch.clear();
  it.Enable_PUMatrix_Cells(1, 1, 4, false, &ch);
  EXPECT_TRUE(ch.empty());
  it.Enable_PUMatrix_Cells(1, 5, 9, false, &ch);
  EXPECT_EQ(Cpanitems_Names(ch), "12.1 ");
  EXPECT_TRUE(it.PUMatrix_Cell_Bit(1, 9, PUMxOff_Disabled));
  EXPECT_FALSE(it.PUMatrix_Cell_Bit(1, 10, PUMxOff_Disabled));
  EXPECT_EQ(it.Item_U8(CtlType_PUMatrix, 1, PUMxOff_Disabled), 0xFF) << "cell n is bit n - 1, lowest first";
  EXPECT_EQ(it.Item_U8(CtlType_PUMatrix, 1, PUMxOff_Disabled + 1), 0x01);
  it.Mark_PUMatrix_Cell(1, 512, true);
  EXPECT_EQ(it.Item_U8(CtlType_PUMatrix, 1, PUMxOff_Marked + 63), 0x80);
  it.Mark_PUMatrix_Cell(1, 513, true);   // outside the 512 cells: nothing
  it.Clear_PUMatrix_Marks(1);
  EXPECT_FALSE(it.PUMatrix_Cell_Bit(1, 512, PUMxOff_Marked));
}

// Moving items: the text point moves with flag 1, the inner parts with
// flag 2; a one-line static text moves only its text point.
TEST(CPanItems, MovingItemsTakesTheirParts) {
  std::vector<Ctl> ctls;
  Rec st(30, Byte_Little);
  st.At16(CtlOff_TextH, 5).At16(CtlOff_TextV, 6).At16(CtlOff_StrNum, 1);
  ctls.push_back({CtlType_SText, st.mBytes});
  Rec ck(38, Byte_Little);
  ck.At16(CtlOff_TextH, 30).At16(CtlOff_TextV, 16).At16(CtlOff_StrNum, 2).AtRect(18, 10, 10, 110, 24).AtRect(
      CheckOff_Box, 11, 11, 23, 23);
  ctls.push_back({CtlType_Check, ck.mBytes});
  Rec rb(36, Byte_Little);
  rb.AtRect(18, 0, 0, 100, 14).At16(RButtOff_CentreH, 7).At16(RButtOff_CentreV, 7);
  ctls.push_back({CtlType_RButt, rb.mBytes});
  CPanItems it;
  ASSERT_EQ(Load(Cpanitems_Panel(4, Byte_Little, ctls), &it), ErrNone);
  EXPECT_TRUE(it.Offset_Item(CtlType_SText, 1, 3, 4, 3));
  EXPECT_EQ(it.Item_I16(CtlType_SText, 1, CtlOff_TextH), 8);
  EXPECT_EQ(it.Item_I16(CtlType_SText, 1, CtlOff_TextV), 10);
  EXPECT_TRUE(it.Offset_Item(CtlType_Check, 1, 5, -2, 3));
  EXPECT_EQ(it.Item_Rect(CtlType_Check, 1).left, 15);
  EXPECT_EQ(it.Item_I16(CtlType_Check, 1, CheckOff_Box), 16);
  EXPECT_EQ(it.Item_I16(CtlType_Check, 1, CheckOff_Box + 2), 9);
  EXPECT_EQ(it.Item_I16(CtlType_Check, 1, CtlOff_TextH), 35);
  EXPECT_TRUE(it.Offset_Item(CtlType_RButt, 1, 10, 10, 2));
  EXPECT_EQ(it.Item_I16(CtlType_RButt, 1, RButtOff_CentreH), 17);
  EXPECT_FALSE(it.Offset_Item(CtlType_RButt, 2, 1, 1, 3));
}

// Inserting and deleting records keeps counts, derived offsets and the
// other records intact; default records carry the panel's text source.
TEST(CPanItems, InsertDeleteAndDefaults) {
  CPanItems it = State_Fixture();
  const int32_t total = it.Items_Total();
  std::vector<uint8_t> rec;
  it.Items_Default_Rec(CtlType_EText, Rect{0, 0, 300, 200}, 7, 500, &rec);
  ASSERT_EQ(rec.size(), 48u);
  ASSERT_TRUE(it.Items_Insert(CtlType_EText, 1, rec.data()));
  EXPECT_EQ(it.Items_Total(), total + 1);
  EXPECT_EQ(it.mOffset[CtlType_RButt], 48 + 3 * 32 + 2 * 38);
  EXPECT_EQ(it.Get_I16(it.Items_Get(CtlType_EText, 1), CtlOff_StrList), 500);
  EXPECT_EQ(it.Item_Rect(CtlType_EText, 1).right - it.Item_Rect(CtlType_EText, 1).left, 50);
  EXPECT_EQ(it.Item_I16(CtlType_RButt, 4, RButtOff_Group), 2) << "later records moved intact";
  int16_t t = 0, n = 0;
  ASSERT_TRUE(it.Items_From_Global(it.Items_Global_Index(CtlType_Check, 2), &t, &n));
  EXPECT_EQ(t, CtlType_Check);
  EXPECT_EQ(n, 2);
  EXPECT_FALSE(it.Items_From_Global(it.Items_Total() + 1, &t, &n));
  EXPECT_TRUE(it.Items_Delete(CtlType_EText, 1));
  EXPECT_FALSE(it.Items_Delete(CtlType_EText, 1));
  EXPECT_EQ(it.mOffset[CtlType_RButt], 3 * 32 + 2 * 38);
  EXPECT_EQ(it.Items_Total(), total);
  EXPECT_FALSE(it.Items_Insert(CtlType_EText, 3, rec.data())) << "numbers beyond count + 1";
}
