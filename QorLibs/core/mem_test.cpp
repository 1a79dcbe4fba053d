// Memory blocks, arrays in blocks, line searches and typed comparison.
#include "mem.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>

#include "os.h"

TEST(Mem, BlockOfZeroBytesIsUsable) {
  Hdl h = Hdl_New(0);
  ASSERT_NE(h, nullptr);
  EXPECT_EQ(Hdl_Size(h), 32);
  memset(h, 0xAB, 32);
  h = Hdl_Resize(h, 100);
  ASSERT_NE(h, nullptr);
  EXPECT_EQ(Hdl_Size(h), 100);
  EXPECT_EQ(h[31], 0xAB);
  Disp_Hdl(h);
}

TEST(Mem, FailedResizeKeepsTheOldBlock) {
  Hdl h = Hdl_New(8);
  memcpy(h, "abcdefgh", 8);
  Os_Fault_Set(Os_Fault_Alloc, 1);
  EXPECT_EQ(Hdl_Resize(h, 1 << 20), nullptr);
  EXPECT_EQ(Hdl_Size(h), 8);
  EXPECT_EQ(memcmp(h, "abcdefgh", 8), 0);
  // an append that cannot grow leaves the count alone
  int32_t count = 2;
  int32_t elem = 7;
  Os_Fault_Set(Os_Fault_Alloc, 1);
  Hdl same = Mem_Set_Elem(h, 4, &count, 0, &elem, false);
  EXPECT_EQ(same, h);
  EXPECT_EQ(count, 2);
  Disp_Hdl(h);
}

namespace {
// Pages the process has been given anew so far: the system's count of page
// faults where it keeps one, else (Wine) its resident memory in pages, which
// grows by the pages a block touches for the first time and not by pages
// that the process still holds from a block given back.
long Fresh_Pages() {
  const int64_t faults = Os_Page_Faults();
  return static_cast<long>(faults > 0 ? faults : Os_Memory_KB() / 4);
}

bool Heap_Is_The_Systems() {
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
  return false;   // the sanitizer's own allocator holds its blocks its own way
#endif
#endif
  return true;
}
}  // namespace

// A document's columns are freed and made again on every close and open: the
// second time round they must reuse the pages of the first, not fault in new
// ones. Blocks of several sizes below and above the bound of the C library's
// own mapping, each given back and then taken and filled twice.
TEST(Mem, LargeBlocksGivenBackAreTakenAgainWithoutFreshPages) {
  if (!Heap_Is_The_Systems()) GTEST_SKIP() << "a sanitizer's allocator";
  constexpr long kPage = 4096;
  for (int32_t size : {256 << 10, 3 << 20, 16 << 20}) {
    SCOPED_TRACE(size);
    Hdl first = Hdl_New(size);
    ASSERT_NE(first, nullptr);
    memset(first, 1, static_cast<size_t>(size));
    Disp_Hdl(first);
    for (int round = 0; round < 2; ++round) {
      long before = Fresh_Pages();
      Hdl again = Hdl_New(size);
      ASSERT_NE(again, nullptr);
      memset(again, 2, static_cast<size_t>(size));
      long fresh = Fresh_Pages() - before;
      Disp_Hdl(again);
      EXPECT_LT(fresh, size / kPage / 8);
    }
  }
}

// A block grown step by step, as a column is while records are added, and
// given back, grows the second time without fresh pages: counted up to the
// end of its growth, before it is given back again.
TEST(Mem, GrowingBlockReusesThePagesOfTheLastOne) {
  if (!Heap_Is_The_Systems()) GTEST_SKIP() << "a sanitizer's allocator";
  constexpr int32_t kEnd = 12 << 20;
  auto grow = [](long *aFresh) {
    const long before = Fresh_Pages();
    Hdl h = Hdl_New(0);
    for (int32_t size = 64 << 10; h && size <= kEnd; size += size / 2) {
      Hdl grown = Hdl_Resize(h, size);
      if (!grown) break;
      h = grown;
      memset(h, 3, static_cast<size_t>(size));
    }
    bool whole = h && Hdl_Size(h) > kEnd / 2;
    *aFresh = Fresh_Pages() - before;
    Disp_Hdl(h);
    return whole;
  };
  long fresh = 0;
  ASSERT_TRUE(grow(&fresh));
  ASSERT_TRUE(grow(&fresh));
  EXPECT_LT(fresh, kEnd / 4096 / 8);
}

// Sizes at 0, 1, the largest block and beyond, and negative counts or sizes.
// A refused size never reaches the heap; an accepted one does (the heap is
// made to refuse it here, so that no block of 2 GB is ever made).
TEST(Mem, ArrayBlocksAreSizedThroughOneCheck) {
  const int64_t kBig = INT64_MAX;
  struct Case {
    int64_t count, size;
    bool ok;
    int32_t bytes;
  } const cases[] = {
      {0, 4, true, 0},
      {4, 0, true, 0},
      {1, 1, true, 1},
      {3, 2, true, 6},
      {MaxLong, 1, true, MaxLong},
      {1, MaxLong, true, MaxLong},
      {MaxLong / 2, 2, true, MaxLong - 1},
      {MaxLong, 2, false, 0},
      {int64_t{MaxLong} + 1, 1, false, 0},
      {65536, 32768, false, 0},   // 2^31: one past the largest block
      {65536, 65536, false, 0},   // 2^32: 0 in 32-bit arithmetic
      {kBig, 2, false, 0},        // past 64 bits too
      {kBig, kBig, false, 0},
      {-1, 4, false, 0},
      {4, -1, false, 0},
      {-2, -2, false, 0},          // a positive product of two negatives
      {0, -1, false, 0},
      {-1, 0, false, 0},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(testing::Message() << c.count << " x " << c.size);
    int32_t bytes = -7;
    EXPECT_EQ(Hdl_Array_Bytes(c.count, c.size, &bytes), c.ok);
    EXPECT_EQ(bytes, c.bytes);
    for (bool resize : {false, true}) {
      Hdl old = resize ? Hdl_New(8) : nullptr;
      long calls = Os_Fault_Calls(Os_Fault_Alloc);
      Os_Fault_Set(Os_Fault_Alloc, 1);
      Hdl h = resize ? Hdl_Resize_Array(old, c.count, c.size) : Hdl_New_Array(c.count, c.size);
      EXPECT_EQ(h, nullptr);
      EXPECT_EQ(Os_Fault_Calls(Os_Fault_Alloc) - calls, c.ok ? 1 : 0);
      EXPECT_EQ(Hdl_Size(old), resize ? 8 : 0);
      Os_Fault_Clear();
      Disp_Hdl(old);
    }
  }
  Hdl empty = Hdl_New_Array(0, 4);   // a usable block, as Hdl_New(0) gives
  ASSERT_NE(empty, nullptr);
  EXPECT_EQ(Hdl_Size(empty), 32);
  Hdl six = Hdl_Resize_Array(empty, 3, 2);
  ASSERT_NE(six, nullptr);
  EXPECT_EQ(Hdl_Size(six), 6);
  Disp_Hdl(six);
}

TEST(Mem, SetElemAppendsInsertsAndOverwrites) {
  int32_t count = 0;
  Hdl h = Hdl_New(0);
  for (int16_t v : {10, 20, 30}) h = Mem_Set_Elem(h, 2, &count, 0, &v, false);
  int16_t v = 40;
  h = Mem_Set_Elem(h, 2, &count, 0, &v, false);   // index 0 appends
  EXPECT_EQ(count, 4);
  v = 15;
  h = Mem_Set_Elem(h, 2, &count, 2, &v, true);     // insert before element 2
  v = 99;
  h = Mem_Set_Elem(h, 2, &count, 1, &v, false);    // overwrite element 1
  const int16_t want[] = {99, 15, 20, 30, 40};
  ASSERT_EQ(count, 5);
  EXPECT_EQ(memcmp(h, want, sizeof want), 0);
  h = Mem_Delete_Elem(h, 2, &count, 2);
  h = Mem_Delete_Elem(h, 2, &count, 9);   // out of range: nothing
  const int16_t after[] = {99, 20, 30, 40};
  ASSERT_EQ(count, 4);
  EXPECT_EQ(memcmp(h, after, sizeof after), 0);
  Disp_Hdl(h);
}

TEST(Mem, BinarySearchAnswersInsertionLine) {
  const int16_t lines[] = {2, 4, 6};
  Hdl h = Hdl_New_From_Ptr(lines, sizeof lines);
  struct Case {
    int16_t key;
    bool found;
    int32_t line;
  } cases[] = {{5, false, 3}, {1, false, 1}, {7, false, 4}, {4, true, 2}, {2, true, 1}, {6, true, 3}};
  for (const Case &c : cases) {
    int32_t line = -5;
    EXPECT_EQ(Mem_Find_Line_Binary(h, 2, 3, &c.key, KeyKind_Short, 0, &line), c.found) << c.key;
    EXPECT_EQ(line, c.line) << c.key;
  }
  int32_t line = -5;
  EXPECT_FALSE(Mem_Find_Line_Binary(h, 2, 3, &cases[0].key, 9, 0, &line));
  EXPECT_EQ(line, 1);
  EXPECT_FALSE(Mem_Find_Line_Binary(nullptr, 2, 3, &cases[0].key, 1, 0, &line));
  EXPECT_EQ(line, 0);
  Disp_Hdl(h);
}

// Each key kind orders as its own type: a search over lines sorted that way
// finds every line, which a compare of the wrong sign or width would miss.
template <class T>
void Expect_Kind_Orders(int16_t aKind, const T (&aLines)[3]) {
  Hdl h = Hdl_New_From_Ptr(aLines, sizeof aLines);
  for (int32_t i = 0; i < 3; ++i) {
    int32_t line = 0;
    EXPECT_TRUE(Mem_Find_Line_Binary(h, sizeof(T), 3, &aLines[i], aKind, 0, &line)) << aKind << " " << i;
    EXPECT_EQ(line, i + 1) << aKind;
  }
  Disp_Hdl(h);
}

TEST(Mem, KeyKindsCompareAsTheirTypes) {
  Expect_Kind_Orders<int16_t>(KeyKind_Short, {-3, 0, 5});
  Expect_Kind_Orders<uint16_t>(KeyKind_UShort, {1, 0x8000, 0xFFFF});
  Expect_Kind_Orders<int32_t>(KeyKind_Long, {-70000, 1, 70000});
  Expect_Kind_Orders<double>(KeyKind_Double, {-1.5, 0.25, 3.0});
}

TEST(Mem, LinearAndTwoKeySearches) {
  struct Line {
    int16_t a;
    int16_t pad;
    int32_t b;
  } lines[] = {{1, 0, 10}, {1, 0, 20}, {2, 0, 10}, {2, 0, 20}};
  Hdl h = Hdl_New_From_Ptr(lines, sizeof lines);
  int32_t line = 0;
  int16_t a = 2;
  int32_t b = 20;
  EXPECT_TRUE(Mem_Find_Line(h, 8, 4, &a, KeyKind_Short, 0, 1, &line));
  EXPECT_EQ(line, 3);
  EXPECT_TRUE(Mem_Find_Line_2Keys(h, 8, 4, &a, KeyKind_Short, 0, &b, KeyKind_Long, 4, 1, &line));
  EXPECT_EQ(line, 4);
  EXPECT_TRUE(Mem_Find_Line_2Keys_Binary(h, 8, 4, &a, KeyKind_Short, 0, &b, KeyKind_Long, 4, &line));
  EXPECT_EQ(line, 4);
  b = 15;
  EXPECT_FALSE(Mem_Find_Line_2Keys_Binary(h, 8, 4, &a, KeyKind_Short, 0, &b, KeyKind_Long, 4, &line));
  EXPECT_EQ(line, 4);
  EXPECT_FALSE(Mem_Find_Line(h, 8, 4, &a, 5, 0, 1, &line));   // kind 5 never matches
  EXPECT_EQ(line, 5);
  Disp_Hdl(h);
}

TEST(Mem, TypedComparison) {
  const UniChar a[] = {u'a'};
  double nil = NilDouble, big = -1e300;
  EXPECT_EQ(DTyp_Compare(DTyp_Text, nullptr, 0, a, 2, false, false), -1);
  EXPECT_EQ(DTyp_Compare(DTyp_Text, nullptr, 0, a, 2, true, false), 1);
  EXPECT_EQ(DTyp_Compare(DTyp_Text, nullptr, 0, nullptr, 0, true, false), 0);
  EXPECT_EQ(DTyp_Compare(DTyp_Double, &nil, 8, &big, 8, false, false), -1);
  EXPECT_EQ(DTyp_Compare(DTyp_Double, nullptr, 0, &nil, 8, false, false), 0);
  uint8_t t = 1, f = 0;
  EXPECT_EQ(DTyp_Compare(DTyp_Bool, &t, 1, &f, 1, false, false), 2);
  EXPECT_EQ(DTyp_Compare(9, &t, 1, &f, 1, false, false), 2);
  int16_t x = -5, y = 3;
  EXPECT_EQ(DTyp_Compare(DTyp_Short, &x, 2, &y, 2, false, false), -1);
  EXPECT_EQ(DTyp_Compare(DTyp_UShort, &x, 2, &y, 2, false, false), 1);   // 65531 > 3
  EXPECT_TRUE(DTyp_Is_Equal_Narrow(DTyp_Text, "ABC", 3, "abc", 3, true));
  EXPECT_FALSE(DTyp_Is_Equal_Narrow(DTyp_Text, "ABC", 3, "abc", 3, false));
}

TEST(Mem, NarrowTextSearchModes) {
  int32_t pos = 0;
  EXPECT_TRUE(Text_Find_Narrow("concat cat", 10, "cat", 3, 0, false, &pos));
  EXPECT_EQ(pos, 3);
  EXPECT_TRUE(Text_Find_Narrow("concat cat", 10, "cat", 3, 1, false, &pos));
  EXPECT_EQ(pos, 7);
  EXPECT_FALSE(Text_Find_Narrow("concat cat", 10, "cat", 3, 2, false, &pos));
  EXPECT_TRUE(Text_Find_Narrow("Concat", 6, "con", 3, 2, true, &pos));
  EXPECT_EQ(pos, 0);
}

namespace {
struct Counter : c_Itr {
  int n = 0, limit;
  explicit Counter(int aLimit) : limit(aLimit) {}
  bool Iterator_More() override { return n < limit; }
  bool Iterator_Do() override { return true; }
  bool Iterator_Next() override {
    ++n;
    return true;
  }
};
}  // namespace

TEST(Mem, IteratorRunsUntilMoreSaysNo) {
  Counter c(5);
  Iterator_Run(&c);
  EXPECT_EQ(c.n, 5);
  c_Itr base;   // Do answers false: stops after one step
  Iterator_Run(&base);
}
