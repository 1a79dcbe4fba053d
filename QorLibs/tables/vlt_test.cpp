// Tests of the variable-length tables: line editing, the sparse and object
// tables, sorted find-and-insert, the stored form in both byte orders and
// the older image, and hostile streams.
#include "vlt.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <vector>

#include "vlt_testutil.h"

namespace {

typedef std::vector<int16_t> Shorts;

cVLT *Table_Of(const Shorts &aLines, cVLT *aStorage = nullptr) {
  cVLT *t = VLT_New(aStorage ? aStorage : new cVLT, 2);
  for (int16_t v : aLines) t->VLT_Insert_Line(0, &v);
  return t;
}

Shorts Lines_Of(cVLT *aTable) {
  Shorts out;
  for (int32_t i = 1; i <= aTable->mNumLines; ++i) {
    int16_t v;
    memcpy(&v, aTable->VLT_Get_LinePtr(i), 2);
    out.push_back(v);
  }
  return out;
}

cVLT *Read_Table(const Bytes &aBytes, cVLT *aStorage, ErrCd *aBufErr = nullptr, int32_t *aLeft = nullptr) {
  cMemRWBf *buf = Reader_Of(aBytes);
  cVLT *t = static_cast<cVLT *>(buf->RWBf_Get_Obj(aStorage));
  if (aBufErr) *aBufErr = buf->mErr;
  if (aLeft) *aLeft = buf->RWBf_Left();
  Disp_Obj(buf);
  return t;
}

TEST(VLT, LineEditsFollowTheirNumbering) {
  struct Case {
    const char *name;
    std::function<void(cVLT *)> op;
    Shorts want;
  };
  int16_t five = 5;
  const Case cases[] = {
      {"insert at 0 appends", [&](cVLT *t) { t->VLT_Insert_Line(0, &five); }, {10, 20, 30, 40, 5}},
      {"insert past the end appends", [&](cVLT *t) { t->VLT_Insert_Line(9, &five); }, {10, 20, 30, 40, 5}},
      {"insert at 1", [&](cVLT *t) { t->VLT_Insert_Line(1, &five); }, {5, 10, 20, 30, 40}},
      {"insert at the last line", [&](cVLT *t) { t->VLT_Insert_Value(4, 5); }, {10, 20, 30, 5, 40}},
      {"delete 5..2 clips to 2..4", [](cVLT *t) { t->VLT_Delete_Lines(5, 2); }, {10}},
      {"delete below 1 does nothing", [](cVLT *t) { t->VLT_Delete_Lines(0, -3); }, {10, 20, 30, 40}},
      {"delete 3..9", [](cVLT *t) { t->VLT_Delete_Lines(3, 9); }, {10, 20}},
      {"delete line 0", [](cVLT *t) { EXPECT_FALSE(t->VLT_Delete_Line(0)); }, {10, 20, 30, 40}},
      {"delete line 5", [](cVLT *t) { EXPECT_FALSE(t->VLT_Delete_Line(5)); }, {10, 20, 30, 40}},
      {"move down", [](cVLT *t) { EXPECT_TRUE(t->VLT_Move_Line(1, 3)); }, {20, 30, 10, 40}},
      {"move up", [](cVLT *t) { EXPECT_TRUE(t->VLT_Move_Line(4, 1)); }, {40, 10, 20, 30}},
      {"move onto itself", [](cVLT *t) { EXPECT_FALSE(t->VLT_Move_Line(2, 2)); }, {10, 20, 30, 40}},
      {"move out of range", [](cVLT *t) { EXPECT_FALSE(t->VLT_Move_Line(2, 5)); }, {10, 20, 30, 40}},
      {"copy clipped to the end", [](cVLT *t) { t->VLT_Copy_Lines(1, 3, 5); }, {10, 20, 10, 20}},
      {"copy overlapping", [](cVLT *t) { t->VLT_Copy_Lines(2, 1, 3); }, {20, 30, 40, 40}},
      {"copy from an invalid line", [](cVLT *t) { EXPECT_FALSE(t->VLT_Copy_Lines(0, 1, 2)); },
       {10, 20, 30, 40}},
      {"pop", [](cVLT *t) {
         int16_t v = 0;
         EXPECT_TRUE(t->VLT_Pop_Line(2, &v));
         EXPECT_EQ(v, 20);
       }, {10, 30, 40}},
      {"set out of range", [&](cVLT *t) { t->VLT_Set_Line(5, &five); }, {10, 20, 30, 40}},
      {"clear a line", [](cVLT *t) { t->VLT_Clear_Line(4); }, {10, 20, 30, 0}},
      {"fewer lines", [](cVLT *t) { t->VLT_Add_Lines(-3); }, {10}},
      {"negative count", [](cVLT *t) { t->VLT_Set_NumLines(-4); }, {}},
  };
  for (const Case &c : cases) {
    cVLT *t = Table_Of({10, 20, 30, 40});
    c.op(t);
    EXPECT_EQ(Lines_Of(t), c.want) << c.name;
    Disp_Obj(t);
  }
}

TEST(VLT, OutOfRangeAccessAnswersNullOrFalse) {
  cVLT *t = Table_Of({1, 2});
  int16_t v = 7;
  EXPECT_EQ(t->VLT_Get_LinePtr(0), nullptr);
  EXPECT_EQ(t->VLT_Get_LinePtr(3), nullptr);
  EXPECT_FALSE(t->VLT_Get_Line(3, &v));
  EXPECT_EQ(v, 7);
  EXPECT_FALSE(t->VLT_Pop_Line(-1, &v));
  EXPECT_EQ(t->VLT_Find_First_Empty(), 3);
  EXPECT_FALSE(t->VLT_Set_From_Block(t->mData, 30, nullptr, 8));   // past the block
  EXPECT_EQ(Lines_Of(t), (Shorts{1, 2}));
  Disp_Obj(t);

  cObjVLT *o = ObjVLT_New(new cObjVLT);
  cObj *dest = o;
  EXPECT_EQ(o->ObjVLT_Get_Obj(1, &dest), nullptr);
  EXPECT_EQ(dest, nullptr);
  Disp_Obj(o);
}

// A piece of a line is read only when it lies wholly inside an existing line.
TEST(VLT, PartOfALineIsReadOnlyInsideTheLine) {
  cVLT *t = VLT_New(new cVLT, 6);
  const uint8_t lines[2][6] = {{1, 2, 3, 4, 5, 6}, {7, 8, 9, 10, 11, 12}};
  for (const auto &l : lines) t->VLT_Insert_Line(0, l);
  struct Case {
    int32_t line, offset, len;
    bool ok;
    uint8_t first;   // the first byte read
  } const cases[] = {
      {1, 0, 6, true, 1},  {2, 4, 2, true, 11}, {2, 6, 0, true, 0xEE}, {1, 5, 1, true, 6},
      {1, 5, 2, false, 0xEE}, {1, 6, 1, false, 0xEE}, {1, -1, 2, false, 0xEE}, {1, 0, -1, false, 0xEE},
      {1, 0, 7, false, 0xEE}, {0, 0, 2, false, 0xEE}, {3, 0, 2, false, 0xEE}, {1, MaxLong, 2, false, 0xEE},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(testing::Message() << "line " << c.line << " at " << c.offset << " for " << c.len);
    uint8_t out[8];
    memset(out, 0xEE, sizeof out);
    EXPECT_EQ(t->VLT_Get_Line_Bytes(c.line, c.offset, out, c.len), c.ok);
    EXPECT_EQ(out[0], c.first);
    EXPECT_EQ(out[c.ok && c.len > 0 ? c.len : 0], 0xEE) << "nothing is written past the bytes asked for";
  }
  EXPECT_FALSE(t->VLT_Get_Line_Bytes(1, 0, nullptr, 2));
  Disp_Obj(t);
}

TEST(VLT, TrimTableGrowsSparseAndDropsTrailingEmptyLines) {
  cVLT *t = Table_Of({1, 2, 3}, new cTrimVLT);
  int16_t nine = 9, zero = 0;
  t->VLT_Set_Line(6, &nine);
  EXPECT_EQ(Lines_Of(t), (Shorts{1, 2, 3, 0, 0, 9}));
  t->VLT_Set_Line(6, &zero);
  EXPECT_EQ(Lines_Of(t), (Shorts{1, 2, 3}));
  t->VLT_Set_Line(9, &zero);
  EXPECT_EQ(Lines_Of(t), (Shorts{1, 2, 3}));
  t->VLT_Insert_Line(0, &zero);   // an empty line appended to a sparse table is nothing
  EXPECT_EQ(t->mNumLines, 3);
  t->VLT_Set_Line(2, &zero);
  t->VLT_Clear_Line(3);
  EXPECT_EQ(Lines_Of(t), (Shorts{1}));
  t->VLT_Set_Line(0, &nine);   // line 0 is the line after the end
  EXPECT_EQ(Lines_Of(t), (Shorts{1, 9}));
  Disp_Obj(t);
}

// Appending copies a line of the table itself right while its block grows,
// a null source appends a zeroed line, and a sparse table keeps its rule
// of dropping an empty last line.
TEST(VLT, AppendedLinesSurviveTheBlockGrowing) {
  cVLT *t = Table_Of({7});
  Shorts want = {7};
  for (int i = 0; i < 300; ++i) {
    ASSERT_TRUE(t->VLT_Append_Line(t->VLT_Get_LinePtr(t->mNumLines)));
    want.push_back(7);
  }
  ASSERT_TRUE(t->VLT_Append_Line(nullptr));
  want.push_back(0);
  EXPECT_EQ(Lines_Of(t), want);
  Disp_Obj(t);
  cVLT *trim = Table_Of({1, 2}, new cTrimVLT);
  int16_t zero = 0, three = 3;
  trim->VLT_Append_Line(&zero);
  trim->VLT_Append_Line(&three);
  EXPECT_EQ(Lines_Of(trim), (Shorts{1, 2, 3}));
  Disp_Obj(trim);
}

template <typename T>
void Check_Sorted_Insert(int16_t aKind, const std::vector<T> &aInput) {
  // Lines of key then a payload: replacing keeps one line per key, the last
  // payload winning.
  struct Line {
    T key;
    int32_t payload;
  };
  cVLT *t = VLT_New(new cVLT, sizeof(Line));
  std::vector<T> unique;
  for (size_t n = 0; n < aInput.size(); ++n) {
    Line line{};
    line.key = aInput[n];
    line.payload = static_cast<int32_t>(n);
    int32_t at = 0;
    t->VLT_Find_Insert(2, &line.key, aKind, 0, 0, true, &at, &line);
    bool seen = false;
    for (T u : unique) seen = seen || u == aInput[n];
    if (!seen) unique.push_back(aInput[n]);
  }
  ASSERT_EQ(t->mNumLines, static_cast<int32_t>(unique.size()));
  for (int32_t i = 1; i <= t->mNumLines; ++i) {
    Line line;
    t->VLT_Get_Line(i, &line);
    if (i > 1) {
      Line prev;
      t->VLT_Get_Line(i - 1, &prev);
      EXPECT_LT(prev.key, line.key);
    }
    int32_t at = 0;
    EXPECT_TRUE(t->VLT_Find(2, &line.key, aKind, 0, 0, &at));
    EXPECT_EQ(at, i);
    int32_t last = -1;
    for (size_t n = 0; n < aInput.size(); ++n)
      if (aInput[n] == line.key) last = static_cast<int32_t>(n);
    EXPECT_EQ(line.payload, last);
  }
  Disp_Obj(t);
}

TEST(VLT, FindInsertKeepsTablesSortedAndUnique) {
  Check_Sorted_Insert<int16_t>(KeyKind_Short, {5, -3, 12, 5, 0, -32767, 32767, 12, 7});
  Check_Sorted_Insert<uint16_t>(KeyKind_UShort, {65535, 1, 40000, 1, 2, 65535, 300});
  Check_Sorted_Insert<int32_t>(KeyKind_Long, {100000, -5, 7, 100000, -2000000000, 0});
  Check_Sorted_Insert<double>(KeyKind_Double, {2.5, -1e300, 1e-32, 2.5, 0.0, 3.75});
}

TEST(VLT, SearchesAnswerTheLineOrWhereItWouldGo) {
  cVLT *t = Table_Of({10, 20, 30, 20});
  struct Case {
    int16_t mode, key;
    int32_t start;
    bool found;
    int32_t line;
  } cases[] = {
      {1, 20, 1, true, 2}, {1, 20, 3, true, 4}, {1, 99, 1, false, 5}, {1, 10, 2, false, 5},
      {2, 30, 0, true, 3},  {3, 10, 1, false, 5},
  };
  for (const Case &c : cases) {
    int32_t line = -1;
    EXPECT_EQ(t->VLT_Find(c.mode, &c.key, KeyKind_Short, 0, c.start, &line), c.found) << c.mode << " " << c.key;
    EXPECT_EQ(line, c.line) << c.mode << " " << c.key;
  }
  int16_t key = 20, got = 0;
  EXPECT_TRUE(t->VLT_Find_Get(1, &key, KeyKind_Short, 0, 3, nullptr, &got));
  EXPECT_EQ(got, 20);
  EXPECT_TRUE(t->VLT_Find_Delete(1, &key, KeyKind_Short, 0, 1, nullptr));
  EXPECT_EQ(Lines_Of(t), (Shorts{10, 30, 20}));
  Disp_Obj(t);

  // Pairs of (file, field) kept as a sorted set on two keys.
  cVLT *pairs = VLT_New(new cVLT, 4);
  const uint16_t input[][2] = {{2, 7}, {1, 9}, {2, 3}, {1, 9}, {2, 7}, {1, 1}};
  for (const auto &p : input) pairs->VLT_Find2_Insert(2, &p[0], KeyKind_UShort, 0, &p[1], KeyKind_UShort, 2, 0, true, nullptr, p);
  const uint16_t want[][2] = {{1, 1}, {1, 9}, {2, 3}, {2, 7}};
  ASSERT_EQ(pairs->mNumLines, 4);
  for (int32_t i = 1; i <= 4; ++i) {
    uint16_t got2[2];
    pairs->VLT_Get_Line(i, got2);
    EXPECT_EQ(got2[0], want[i - 1][0]);
    EXPECT_EQ(got2[1], want[i - 1][1]);
  }
  uint16_t f = 2, d = 3;
  int32_t line = 0;
  EXPECT_TRUE(pairs->VLT_Find2(1, &f, KeyKind_UShort, 0, &d, KeyKind_UShort, 2, 1, &line));
  EXPECT_EQ(line, 3);
  EXPECT_TRUE(pairs->VLT_Find2_Delete(2, &f, KeyKind_UShort, 0, &d, KeyKind_UShort, 2, 0, nullptr));
  EXPECT_EQ(pairs->mNumLines, 3);
  Disp_Obj(pairs);
}

TEST(VLT, IterationWideningAndEmptyLines) {
  cVLT *t = Table_Of({3, 0, 5, 0, 0, 8});
  std::vector<int32_t> seen;
  auto stop_at_5 = [](int32_t aLine, uint8_t *aPtr, void *aArg) {
    static_cast<std::vector<int32_t> *>(aArg)->push_back(aLine);
    int16_t v;
    memcpy(&v, aPtr, 2);
    return v == 5;
  };
  EXPECT_TRUE(t->VLT_Iterate(stop_at_5, &seen));
  EXPECT_EQ(seen, (std::vector<int32_t>{1, 2, 3}));
  seen.clear();
  EXPECT_TRUE(t->VLT_Iterate_Back(stop_at_5, &seen));
  EXPECT_EQ(seen, (std::vector<int32_t>{6, 5, 4, 3}));

  EXPECT_EQ(t->VLT_Find_First_Empty(), 2);
  t->VLT_Delete_Empty_Lines();
  EXPECT_EQ(Lines_Of(t), (Shorts{3, 5, 8}));

  ASSERT_TRUE(t->VLT_Widen_Lines(6));
  EXPECT_EQ(t->mSizeLine, 6);
  for (int32_t i = 1; i <= 3; ++i) {
    int16_t v;
    memcpy(&v, t->VLT_Get_LinePtr(i), 2);
    EXPECT_EQ(v, (Shorts{3, 5, 8})[i - 1]);
  }
  EXPECT_FALSE(t->VLT_Widen_Lines(4));   // only ever wider

  cVLT *copy = t->VLT_Clone(new cVLT);
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->mNumLines, 3);
  EXPECT_EQ(memcmp(copy->mData, t->mData, 18), 0);
  Disp_Obj(copy);
  Disp_Obj(t);
}

TEST(VLT, ObjectTableOwnsItsObjects) {
  cObjVLT *o = ObjVLT_New(new cObjVLT);
  cVLT *a = Table_Of({1});
  cVLT *b = Table_Of({2});
  o->ObjVLT_Set_Obj(3, a);   // sparse: lines 1 and 2 null
  o->ObjVLT_Set_Obj(1, b);
  EXPECT_EQ(o->mNumLines, 3);
  EXPECT_EQ(o->ObjVLT_Get_Obj(3), a);
  EXPECT_EQ(o->ObjVLT_Get_Obj(2), nullptr);
  o->ObjVLT_Set_Obj(3, nullptr);   // the caller takes a back
  EXPECT_EQ(o->mNumLines, 1);
  Disp_Obj(a);
  EXPECT_EQ(o->VLT_Clone(new cVLT), nullptr);   // ownership is never shared
  Disp_Obj(o);                                   // disposes b (LeakSanitizer checks)
}

TEST(VLT, DumpTracesSizesAndFirstWords) {
  cVLT *t = Table_Of({7, -2});
  TraceCapture trace;
  t->VLT_Dump_Shorts("Title", nullptr);
  const std::vector<std::string> &lines = TraceCapture::Lines();
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[0], "Title");
  EXPECT_EQ(lines[1], "BlockSize, NumLines, SizeLine = " + std::to_string(Hdl_Size(t->mData)) + ", 2, 2");
  EXPECT_NE(lines[2].find(" Line #1"), std::string::npos);
  EXPECT_NE(lines[3].find("-2"), std::string::npos);
  Disp_Obj(t);
}

// ---- stored form ----------------------------------------------------------

Bytes Golden_Shorts(bool aBig) {
  Fixture f(aBig);
  f.U32(14).U16(10).U16(0).U32(3).U16(2).U32(1);   // image block
  f.U32(6);                                        // line block
  return f.mB;
}

TEST(VLTStream, GoldenBytesInBothOrders) {
  DocState doc;
  cVLT *t = Table_Of({1, 2, 0x0304});
  Bytes le = Golden_Shorts(false);
  for (uint16_t v : {1, 2, 0x0304}) {
    le.push_back(uint8_t(v));
    le.push_back(uint8_t(v >> 8));
  }
  EXPECT_EQ(Stream_Of(t), le);
  Disp_Obj(t);

  cVLT *back = Read_Table(le, new cVLT);
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(Lines_Of(back), (Shorts{1, 2, 0x0304}));
  EXPECT_EQ(Stream_Of(back), le);
  Disp_Obj(back);

  // The other byte order: the header converts as it is read; the lines are
  // the owner's to convert with their layout.
  Bytes be = Golden_Shorts(true);
  for (uint16_t v : {1, 2, 0x0304}) {
    be.push_back(uint8_t(v >> 8));
    be.push_back(uint8_t(v));
  }
  wSwap = 1;
  cVLT *swapped = Read_Table(be, new cVLT);
  ASSERT_NE(swapped, nullptr);
  EXPECT_EQ(Lines_Of(swapped), (Shorts{0x0100, 0x0200, 0x0403}));
  EXPECT_TRUE(swapped->VLT_ByteSwap_Lines("i", nullptr));
  EXPECT_EQ(Lines_Of(swapped), (Shorts{1, 2, 0x0304}));
  wSwap = 0;
  EXPECT_EQ(Stream_Of(swapped), le);
  Disp_Obj(swapped);
}

TEST(VLTStream, ObjectTableWritesPresenceWordsThenObjects) {
  DocState doc;
  cObjVLT *o = ObjVLT_New(new cObjVLT);
  o->ObjVLT_Set_Obj(1, Table_Of({7}));
  o->ObjVLT_Set_Obj(3, Table_Of({8, 9}));
  Bytes s = Stream_Of(o);
  Fixture head(false);
  head.U32(14).U16(10).U16(0).U32(3).U16(4).U32(1).U32(12).U32(1).U32(0).U32(1);
  ASSERT_GE(s.size(), head.mB.size());
  EXPECT_EQ(Bytes(s.begin(), s.begin() + head.mB.size()), head.mB);
  EXPECT_EQ(s.size(), head.mB.size() + (4 + 14 + 4 + 2) + (4 + 14 + 4 + 4));
  Disp_Obj(o);

  cObjVLT *back = static_cast<cObjVLT *>(Read_Table(s, new cObjVLT));
  ASSERT_NE(back, nullptr);
  ASSERT_EQ(back->mNumLines, 3);
  EXPECT_EQ(back->ObjVLT_Get_Obj(2), nullptr);
  EXPECT_EQ(Lines_Of(static_cast<cVLT *>(back->ObjVLT_Get_Obj(1))), (Shorts{7}));
  EXPECT_EQ(Lines_Of(static_cast<cVLT *>(back->ObjVLT_Get_Obj(3))), (Shorts{8, 9}));
  EXPECT_EQ(Stream_Of(back), s);
  Disp_Obj(back);
}

TEST(VLTStream, OlderDocumentsKeepTheLinesInTheImage) {
  for (bool big : {false, true}) {
    DocState doc(big, 100);
    Fixture f(big);
    f.U32(12 + 4).U16(0xEEEE).U16(10).U16(0).U32(2).U16(2).U16(0x0102).U16(5);
    f.U32(0xDEADBEEF);   // what follows the table is not read by it
    int32_t left = 0;
    cVLT *t = Read_Table(f.mB, new cVLT, nullptr, &left);
    ASSERT_NE(t, nullptr) << big;
    EXPECT_EQ(left, 4);
    if (big) t->VLT_ByteSwap_Lines("i", nullptr);
    EXPECT_EQ(Lines_Of(t), (Shorts{0x0102, 5}));
    Disp_Obj(t);

    Fixture bad(big);   // more lines than the image holds
    bad.U32(12 + 2).U16(0).U16(10).U16(0).U32(2).U16(2).U16(1);
    ErrCd err = 0;
    EXPECT_EQ(Read_Table(bad.mB, new cVLT, &err), nullptr);
    EXPECT_EQ(err, ErrStream);
  }
}

TEST(VLTStream, StoredCountsAreCheckedBeforeUse) {
  DocState doc;
  struct Case {
    const char *name;
    int32_t numLines;
    int16_t sizeLine;
    int32_t count;
    bool objs;
  } cases[] = {
      {"negative line count", -1, 2, 0, false},
      {"negative line size", 2, -2, 4, false},
      {"block shorter than the lines", 3, 2, 4, false},
      {"block longer than the lines", 1, 2, 4, false},
      {"count beyond the stream", 0x40000000, 2, 0x7FFFFFFE, false},
      {"lines of zero bytes", 5, 0, 0, false},
      {"object lines not 4 bytes", 1, 2, 2, true},
      {"object count overflows memory", 0x7FFFFFF0, 4, 0, true},
  };
  for (const Case &c : cases) {
    Fixture f(false);
    f.U32(14).U16(10).U16(0).U32(uint32_t(c.numLines)).U16(uint16_t(c.sizeLine)).U32(1).U32(uint32_t(c.count));
    for (int i = 0; i < 4; ++i) f.U8(0);
    ErrCd err = 0;
    cVLT *storage = c.objs ? new cObjVLT : new cVLT;
    EXPECT_EQ(Read_Table(f.mB, storage, &err), nullptr) << c.name;
    EXPECT_EQ(err, ErrStream) << c.name;
  }
}

// An object image shorter than a type tag is an object of no known class;
// its tag is not read past the image (the sanitizers check).
TEST(VLTStream, ObjectImageShorterThanItsTag) {
  DocState doc;
  Fixture f(false);
  f.U32(14).U16(10).U16(0).U32(1).U16(4).U32(1).U32(4).U32(1);
  f.U32(1).U8(10);
  cObjVLT *t = static_cast<cObjVLT *>(Read_Table(f.mB, new cObjVLT));
  ASSERT_NE(t, nullptr);
  ASSERT_NE(t->ObjVLT_Get_Obj(1), nullptr);
  EXPECT_EQ(t->ObjVLT_Get_Obj(1)->mType, 0);
  Disp_Obj(t);
}

// Every truncation and every flipped bit of a stream of nested tables ends
// in a table or a clean failure; the sanitizers check the rest.
TEST(VLTStream, HostileStreamsFailCleanly) {
  DocState doc;
  cObjVLT *o = ObjVLT_New(new cObjVLT);
  o->ObjVLT_Set_Obj(1, Table_Of({1, 2}));
  o->ObjVLT_Set_Obj(2, Table_Of({3, 4, 5}));
  o->ObjVLT_Set_Obj(4, Table_Of({}));
  Bytes s = Stream_Of(o);
  Disp_Obj(o);
  for (size_t n = 0; n < s.size(); ++n) {
    ErrCd err = 0;
    EXPECT_EQ(Read_Table(Bytes(s.begin(), s.begin() + n), new cObjVLT, &err), nullptr) << n;
    EXPECT_EQ(err, ErrStream) << n;
  }
  for (size_t n = 0; n < s.size(); ++n) {
    for (int bit = 0; bit < 8; ++bit) {
      Bytes bad = s;
      bad[n] ^= uint8_t(1 << bit);
      for (uint8_t swap : {0, 1}) {
        wSwap = swap;
        Disp_Obj(Read_Table(bad, new cObjVLT));
      }
    }
  }
}

// A plain table read under a failed allocation either fails cleanly or is
// whole. Object tables are only checked for a clean end: when the factory's
// own allocation fails it answers a bare object, which is not this unit's.
TEST(VLTStream, FailedAllocationsDuringARead) {
  DocState doc;
  cVLT *plain = Table_Of({1, 2, 3});
  cObjVLT *o = ObjVLT_New(new cObjVLT);
  o->ObjVLT_Set_Obj(1, Table_Of({1, 2}));
  o->ObjVLT_Set_Obj(3, Table_Of({4}));
  const Bytes streams[] = {Stream_Of(plain), Stream_Of(o)};
  Disp_Obj(plain);
  Disp_Obj(o);
  for (int kind = 0; kind < 2; ++kind) {
    for (long nth = 1; nth < 40; ++nth) {
      cVLT *storage = kind ? new cObjVLT : new cVLT;
      cMemRWBf *buf = Reader_Of(streams[kind]);
      Os_Fault_Set(Os_Fault_Alloc, nth);
      cVLT *t = static_cast<cVLT *>(buf->RWBf_Get_Obj(storage));
      Os_Fault_Clear();
      if (!t) {
        EXPECT_NE(buf->mErr, 0) << nth;
      }
      Disp_Obj(buf);
      if (t && kind == 0) {
        EXPECT_EQ(Stream_Of(t), streams[0]) << nth;
      }
      if (t) {
        EXPECT_EQ(t->mNumLines, 3) << nth;
      }
      Disp_Obj(t);
    }
  }
}

}  // namespace
