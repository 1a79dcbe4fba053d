// The toolbar's arrangement: lines and buttons both ways, the built-in
// lists, finding a button's name, the wrapped rows' height and the saved
// arrangement with its hostile forms.
#include <gtest/gtest.h>

#include <vector>

#include "tbarlist.h"
#include "vlt_testutil.h"

namespace {

TEST(TBarList, LinesAndButtons) {
  struct Case {
    CtlLine line;
    TBarButton button;
  } cases[] = {
      {{7, 23, 0, 824, 23}, {24, 123, 4, 0x20}},   // "Spell Check"
      {{3, 1, 0, 800, 1}, {0, 101, 4, 0x20}},      // another non-zero kind is a button too
      {{0, 4, 0, 800, 0}, {0, 0, 4, 1}},           // a separator has no command
  };
  for (const Case &c : cases) {
    TBarButton b = TBar_Line_To_Button(c.line, TBar_Base_Cmd, TBar_First_Pict);
    EXPECT_EQ(b.mBitmap, c.button.mBitmap);
    EXPECT_EQ(b.mCommand, c.button.mCommand);
    EXPECT_EQ(b.mState, c.button.mState);
    EXPECT_EQ(b.mStyle, c.button.mStyle);
    CtlLine back = TBar_Button_To_Line(b, TBar_Base_Cmd, TBar_First_Pict);
    EXPECT_EQ(back.mKind, c.line.mKind == 0 ? 0 : 7);
    EXPECT_EQ(back.mNumber, 0);
    EXPECT_EQ(back.mPicture, c.line.mPicture);
    EXPECT_EQ(back.mAction, c.line.mKind == 0 ? -100 : c.line.mAction) << "a separator is saved with -100";
  }
}

TEST(TBarList, BuiltinListsAndPositions) {
  cVLT *full = TBar_Builtin_List(TBar_Full_List, false);
  cVLT *def = TBar_Builtin_List(TBar_Default_List, false);
  cVLT *bare = TBar_Builtin_List(TBar_Default_List, true);
  ASSERT_TRUE(full && def && bare);
  int16_t count = 0, largest = 0;
  TBar_Count_Buttons(full, TBar_Base_Cmd, &count, &largest);
  EXPECT_EQ(count, 38);
  EXPECT_EQ(largest, 140);
  TBar_Count_Buttons(def, TBar_Base_Cmd, &count, &largest);
  EXPECT_EQ(def->mNumLines, 32);
  EXPECT_EQ(count, 23);
  EXPECT_EQ(bare->mNumLines, 23);
  TBar_Count_Buttons(nullptr, TBar_Base_Cmd, &count, &largest);
  EXPECT_EQ(largest, TBar_Base_Cmd);
  EXPECT_EQ(TBar_Builtin_List(602, false), nullptr);

  struct Case {
    int16_t command, position;
  } cases[] = {{101, 1}, {123, 23}, {135, 33}, {130, 28}, {140, 38}, {100, 0}, {128, 0}, {141, 0}};
  for (const Case &c : cases) EXPECT_EQ(TBar_Find_Position(full, TBar_Base_Cmd, c.command), c.position) << c.command;
  Disp_Obj(full);
  Disp_Obj(def);
  Disp_Obj(bare);
}

TEST(TBarList, WrappedRowsGiveBackHeight) {
  struct Case {
    std::vector<TBarItem> items;
    int16_t want;
  } cases[] = {
      {{{false, 0}, {true, 0}, {false, 24}}, 16},                                    // wraps at the separator
      {{{false, 0}, {true, 0}, {false, 0}}, 0},                                      // same row
      {{{true, 0}, {false, 0}, {false, 24}}, 0},                                     // a leading separator
      {{{false, 0}, {false, 24}, {true, 24}}, 0},                                    // a trailing one
      {{{false, 0}, {true, 0}, {false, 24}, {true, 24}, {false, 48}}, 32},           // two wraps
      {{{false, 0}, {true, 0}, {true, 0}, {false, 24}}, 0},                          // no button on both sides
  };
  for (const Case &c : cases)
    EXPECT_EQ(TBar_Wrap_Reduction(c.items.data(), int32_t(c.items.size())), c.want);
}

TEST(TBarList, SavedArrangement) {
  cVLT *def = TBar_Builtin_List(TBar_Default_List, false);
  int32_t size = 0;
  Hdl bytes = TBar_Write_Layout(def, &size);
  ASSERT_NE(bytes, nullptr);
  ASSERT_EQ(size, 4 + 14 + 4 + 32 * 10);
  ErrCd err = -9;
  cVLT *back = TBar_Read_Layout(bytes, size, &err);
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(err, 0);
  EXPECT_EQ(back->mNumLines, 32);
  CtlLine l;
  back->VLT_Get_Line(32, &l);
  EXPECT_EQ(l.mAction, 23);
  Disp_Obj(back);
  for (int32_t n = 0; n < size; ++n) {
    EXPECT_EQ(TBar_Read_Layout(bytes, n, &err), nullptr) << n;
    EXPECT_NE(err, 0) << n;
  }
  Disp_Hdl(bytes);
  Disp_Obj(def);

  // a table of 4-byte lines is not an arrangement
  cVLT *other = VLT_New(new cVLT, 4);
  other->VLT_Insert_Value(0, 7);
  bytes = TBar_Write_Layout(other, &size);
  EXPECT_EQ(TBar_Read_Layout(bytes, size, &err), nullptr);
  EXPECT_EQ(err, TBarErr_Layout);
  Disp_Hdl(bytes);
  Disp_Obj(other);
}

// The saved form of a button and a separator, byte by byte: the table's
// image block (tag 10, 2 lines of 10 bytes, present), then its lines.
TEST(TBarList, SavedArrangementGoldenBytes) {
  cVLT *l = VLT_New(new cVLT, CtlLine_Size);
  CtlLine lines[2] = {{7, 0, 0, 800, 1}, {0, 0, 0, 800, -100}};
  for (const CtlLine &x : lines) l->VLT_Insert_Line(0, &x);
  Fixture f(false);
  f.U32(14).U16(10).U16(0).U32(2).U16(10).U32(1).U32(20);
  for (uint32_t v : {7u, 0u, 0u, 800u, 1u, 0u, 0u, 0u, 800u, 0xFF9Cu}) f.U16(v);
  int32_t size = 0;
  Hdl bytes = TBar_Write_Layout(l, &size);
  ASSERT_NE(bytes, nullptr);
  EXPECT_EQ(Bytes(bytes, bytes + size), f.mB);
  ErrCd err = -9;
  cVLT *back = TBar_Read_Layout(f.mB.data(), int32_t(f.mB.size()), &err);
  ASSERT_NE(back, nullptr);
  CtlLine sep{};
  back->VLT_Get_Line(2, &sep);
  EXPECT_EQ(sep.mAction, -100);
  Disp_Obj(back);
  Disp_Hdl(bytes);
  Disp_Obj(l);
}

}  // namespace
