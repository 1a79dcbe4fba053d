// String lists: positions, both stored forms of the resources (packed and
// object stream) in both byte orders, short and damaged data, and every
// string list that the program and the resource library carry.
#include "strlist.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "bytes.h"
#include "docfmt_testutil.h"
#include "resrwbf.h"
#include "str.h"
#include "swap.h"

#ifndef _WIN32
extern const OsResItem gOsResTable[];   // the native build's resource table
extern const uint32_t gOsResCount;
#endif

namespace {

std::u16string Str(cStrList *aList, int32_t i) {
  UniChar text[400];
  StrList_Get_Str(aList, i, text, 400);
  return text;
}

std::vector<std::u16string> All(cStrList *aList) {
  std::vector<std::u16string> v;
  for (int32_t i = 1; i <= aList->mCount; ++i) v.push_back(Str(aList, i));
  return v;
}

cStrList *Strlist_List_Of(std::initializer_list<const char16_t *> aItems) {
  cStrList *list = StrList_New();
  for (const char16_t *t : aItems) StrList_Insert_Str(list, 0, t, static_cast<int32_t>(std::u16string(t).size()));
  return list;
}

cMemRWBf *Reader_Over(const std::vector<uint8_t> &aBytes) {
  return Test_Doc_Reader(aBytes.data(), static_cast<int32_t>(aBytes.size()));
}

// The list read from object-stream bytes, or null; aEnded tells whether
// the read stopped exactly at the end.
cStrList *Read_Object(const std::vector<uint8_t> &aBytes, bool *aEnded = nullptr) {
  cMemRWBf *buf = Reader_Over(aBytes);
  cStrList *list = static_cast<cStrList *>(buf->RWBf_Get_Obj(new cStrList));
  if (aEnded) *aEnded = buf->mPos == buf->mEnd;
  Disp_Obj(buf);
  return list;
}

class StrListTest : public ::testing::Test {
 protected:
  void TearDown() override { wSwap = 0; }
};

TEST_F(StrListTest, Positions) {
  struct Row {
    int32_t mAt;
    std::vector<std::u16string> mAfter;
  } rows[] = {
      {0, {u"a", u"b", u"c", u"new"}},  {4, {u"a", u"b", u"c", u"new"}}, {9, {u"a", u"b", u"c", u"new"}},
      {-2, {u"a", u"b", u"c", u"new"}}, {1, {u"new", u"a", u"b", u"c"}}, {3, {u"a", u"b", u"new", u"c"}},
  };
  for (const Row &r : rows) {
    cStrList *list = Strlist_List_Of({u"a", u"b", u"c"});
    int32_t used = StrList_Insert_Str(list, r.mAt, u"new", 3);
    EXPECT_EQ(All(list), r.mAfter) << r.mAt;
    EXPECT_EQ(used, r.mAt >= 1 && r.mAt <= 4 ? r.mAt : 4);
    EXPECT_EQ(StrList_Data_Size(list), 4 * 2 + 2 * 6);
    Disp_Obj(list);
  }
  cStrList *list = Strlist_List_Of({u"a", u"", u"c"});
  EXPECT_EQ(Str(list, 0), u"");
  EXPECT_EQ(Str(list, 4), u"");
  StrList_Delete_Str(list, 4);
  StrList_Delete_Str(list, 0);
  EXPECT_EQ(list->mCount, 3);
  StrList_Replace_Str(list, 2, u"bb", 2);
  StrList_Delete_Str(list, 1);
  EXPECT_EQ(All(list), (std::vector<std::u16string>{u"bb", u"c"}));
  EXPECT_EQ(StrList_Find_Str(list, u"c", 1), 2);
  EXPECT_EQ(StrList_Find_Str(list, u"C", 1), 0);
  // Only the first 255 characters count.
  std::u16string a(300, u'x'), b(300, u'x');
  b[280] = u'y';
  StrList_Insert_Str(list, 0, a.c_str(), 300);
  EXPECT_EQ(StrList_Find_Str(list, b.c_str(), 300), 3);
  Disp_Obj(list);
}

TEST_F(StrListTest, PackedForm) {
  cStrList *list = StrList_New();
  const uint8_t empty[] = {1, 0, 0, 0, 0, 0};
  EXPECT_EQ(StrList_Fill_Packed(list, empty, sizeof empty, Byte_Little), 0);
  EXPECT_EQ(list->mCount, 0);
  const uint8_t two[] = {1, 0, 0, 0, 2, 0, 3, 'a', 'b', 0xE9, 0};
  EXPECT_EQ(StrList_Fill_Packed(list, two, sizeof two, Byte_Little), 0);
  EXPECT_EQ(All(list), (std::vector<std::u16string>{u"ab\u00E9", u""}));
  Disp_Obj(list);

  // Cut short at every offset, or a count beyond the data: refused.
  for (size_t cut = 0; cut < sizeof two; ++cut) {
    cStrList *l = StrList_New();
    EXPECT_EQ(StrList_Fill_Packed(l, two, cut, Byte_Little), -1) << cut;
    Disp_Obj(l);
  }
  const uint8_t many[] = {1, 0, 0, 0, 0xFF, 0xFF, 1, 'a'};
  cStrList *l = StrList_New();
  EXPECT_EQ(StrList_Fill_Packed(l, many, sizeof many, Byte_Little), -1);
  Disp_Obj(l);
}

// The object stream in this machine's order and in the other one.
TEST_F(StrListTest, ObjectFormInBothByteOrders) {
  cStrList *list = Strlist_List_Of({u"True", u"", u"\u00C4nd"});
  cMemRWBf *buf = MemRWBf_Make(64, true);
  ASSERT_EQ(list->Obj_PutTo_RWBf(buf), 0);
  std::vector<uint8_t> little(buf->mData, buf->mData + buf->mEnd);
  Disp_Obj(buf);
  const std::vector<uint8_t> want = {2, 0, 0, 0, 0, 0, 2, 0, 0, 0, 3, 0, 0, 0, 1, 0, 8, 0, 0, 0, 'T', 0, 'r', 0, 'u', 0,
                                     'e', 0, 1, 0, 0, 0, 0, 0, 1, 0, 6, 0, 0, 0, 0xC4, 0, 'n', 0, 'd', 0};
  EXPECT_EQ(little, want);

  bool ended = false;
  cStrList *back = Read_Object(little, &ended);
  ASSERT_NE(back, nullptr);
  EXPECT_TRUE(ended);
  EXPECT_EQ(All(back), All(list));
  Disp_Obj(back);

  // The same list as the other byte order writes it.
  std::vector<uint8_t> big(little.size());
  ByteWtr bw(big.data(), big.size(), Byte_Big);
  bw.Put_U32(2);
  bw.Put_U16(0);
  bw.Put_U32(2);
  bw.Put_U32(3);
  for (int32_t i = 1; i <= 3; ++i) {
    std::u16string s = Str(list, i);
    bw.Put_U16(1);
    bw.Put_U32(static_cast<uint32_t>(s.size() * 2));
    for (char16_t c : s) bw.Put_U16(c);
  }
  wSwap = 1;
  back = Read_Object(big);
  wSwap = 0;
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(All(back), All(list));
  Disp_Obj(back);

  cStrList *copy = static_cast<cStrList *>(Obj_Copy_Via_Stream(list, new cStrList));
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(All(copy), All(list));
  Disp_Obj(copy);
  Disp_Obj(list);
}

TEST_F(StrListTest, DamagedObjectStreamsFailCleanly) {
  cStrList *list = Strlist_List_Of({u"Min(Arg1, Arg2, ...)", u"Max", u""});
  cMemRWBf *buf = MemRWBf_Make(64, true);
  list->Obj_PutTo_RWBf(buf);
  std::vector<uint8_t> good(buf->mData, buf->mData + buf->mEnd);
  Disp_Obj(buf);
  Disp_Obj(list);
  for (size_t cut = 0; cut < good.size(); ++cut) {
    std::vector<uint8_t> bytes(good.begin(), good.begin() + static_cast<long>(cut));
    EXPECT_EQ(Read_Object(bytes), nullptr) << cut;
  }
  struct Patch {
    size_t mAt;
    uint32_t mValue;
  } patches[] = {{6, 1}, {10, 0x7FFFFFFF}, {10, 0xFFFFFFFF}, {16, 0x7FFFFFF0}, {16, 41}, {16, 0x80000000}};
  for (const Patch &p : patches) {
    std::vector<uint8_t> bytes = good;
    Bytes_Put_U32(bytes.data() + p.mAt, p.mValue, Byte_Little);
    EXPECT_EQ(Read_Object(bytes), nullptr) << p.mAt << " " << p.mValue;
  }
  for (size_t at = 0; at < good.size(); ++at) {   // never a crash, whatever one bit does
    for (int bit = 0; bit < 8; ++bit) {
      std::vector<uint8_t> bytes = good;
      bytes[at] ^= static_cast<uint8_t>(1 << bit);
      if (cStrList *l = Read_Object(bytes)) Disp_Obj(l);
    }
  }
}

// A document may hold a list of a great many strings (a crafted one as many
// as its bytes allow): reading it must take time in proportion to its size,
// not to its square, or opening the document hangs the program.
TEST_F(StrListTest, LongListReadsInTimeProportionalToItsSize) {
  constexpr uint32_t kCount = 20000;
  std::vector<uint8_t> bytes(14 + size_t{kCount} * 8);
  ByteWtr w(bytes.data(), bytes.size(), Byte_Little);
  w.Put_U32(2);
  w.Put_U16(0);
  w.Put_U32(2);
  w.Put_U32(kCount);
  for (uint32_t i = 0; i < kCount; ++i) {
    w.Put_U16(1);
    w.Put_U32(2);
    w.Put_U16(static_cast<uint16_t>(u'a' + i % 26));
  }
  const auto start = std::chrono::steady_clock::now();
  bool ended = false;
  cStrList *list = Read_Object(bytes, &ended);
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  ASSERT_NE(list, nullptr);
  EXPECT_TRUE(ended);
  EXPECT_EQ(list->mCount, static_cast<int32_t>(kCount));
  EXPECT_EQ(StrList_Data_Size(list), static_cast<int32_t>(kCount * 4));
  EXPECT_EQ(Str(list, 1), u"a");
  EXPECT_EQ(Str(list, kCount), std::u16string(1, static_cast<char16_t>(u'a' + (kCount - 1) % 26)));
  EXPECT_LT(seconds, 4.0);
  Disp_Obj(list);

  // The packed form, as older documents and resources hold it.
  constexpr uint32_t kPacked = 40000;
  std::vector<uint8_t> packed(6 + size_t{kPacked} * 2);
  ByteWtr p(packed.data(), packed.size(), Byte_Little);
  p.Put_U32(1);
  p.Put_U16(static_cast<uint16_t>(kPacked));
  for (uint32_t i = 0; i < kPacked; ++i) {
    p.Put_U8(1);
    p.Put_U8(static_cast<uint8_t>('a' + i % 26));
  }
  ASSERT_FALSE(p.Failed());
  list = StrList_New();
  const auto from = std::chrono::steady_clock::now();
  EXPECT_EQ(StrList_Fill_Packed(list, packed.data(), static_cast<uint32_t>(packed.size()), Byte_Little), 0);
  EXPECT_LT(std::chrono::duration<double>(std::chrono::steady_clock::now() - from).count(), 4.0);
  EXPECT_EQ(list->mCount, static_cast<int32_t>(kPacked));
  EXPECT_EQ(Str(list, kPacked), std::u16string(1, static_cast<char16_t>(u'a' + (kPacked - 1) % 26)));
  Disp_Obj(list);
}

// What the formula engine and the file dialogs read, from the compiled
// resources (native build: the resource table of both modules).
TEST_F(StrListTest, ShippedLists) {
  cStrList *keywords = StrList_Get_Res(6, 850);
  ASSERT_NE(keywords, nullptr);
  EXPECT_EQ(All(keywords), (std::vector<std::u16string>{u"True", u"False", u"And", u"Or", u"Not"}));
  Disp_Obj(keywords);
  UniChar text[64];
  EXPECT_EQ(StrList_Get_Res_Str(text, 64, 6, 155, 18), 2);
  EXPECT_EQ(std::u16string(text), u"S:");
  EXPECT_EQ(StrList_Get_Res_Str(text, 64, 6, 155, 19), 0);
  EXPECT_EQ(StrList_Find_Res_Str(u"Or", 2, 6, 850), 4);
  EXPECT_EQ(StrList_Get_Res(6, 4321), nullptr);
  EXPECT_EQ(StrList_Get_Res_Count(6, 4321), 0);
  struct Count {
    uint16_t mId;
    int32_t mItems;
  } counts[] = {{150, 5}, {155, 18}, {850, 5}, {851, 66}, {852, 5}, {853, 66}, {2000, 2}, {2001, 11},
                {2002, 13}, {2003, 13}, {2004, 21}, {2005, 1}, {2006, 5}, {3256, 4}, {3258, 10}};
  for (const Count &c : counts) EXPECT_EQ(StrList_Get_Res_Count(6, c.mId), c.mItems) << c.mId;
  struct KindCount {
    int16_t mKind;
    uint16_t mId;
    int32_t mItems;
  } kinds[] = {{7, 715, 12}, {7, 871, 2}, {7, 3150, 20}, {8, 9930, 14}, {8, 872, 7}, {9, 150, 7}, {9, 3075, 2}, {10, 5070, 5}};
  for (const KindCount &k : kinds) EXPECT_EQ(StrList_Get_Res_Count(k.mKind, k.mId), k.mItems) << k.mKind << "/" << k.mId;

  // A resource buffer ends at the resource's real end.
  cResRWBf *buf = ResRWBf_New(0, false);
  ResRWBf_Set_Res(buf, 6, 850);
  ASSERT_EQ(buf->RWBf_Fill(), 0);
  ASSERT_EQ(buf->RWBf_Skip(buf->mEnd), 0);
  int8_t c = 0;
  EXPECT_EQ(buf->RWBf_Get_Char(&c), -1);
  Disp_Obj(buf);
}

#ifndef _WIN32
// Every string list of both modules decodes and ends exactly at its end.
TEST_F(StrListTest, EveryShippedListIsConsumedToItsEnd) {
  int lists = 0;
  for (uint32_t i = 0; i < gOsResCount; ++i) {
    const OsResItem &r = gOsResTable[i];
    if (r.mType < 1006 || r.mType > 1011) continue;
    ++lists;
    std::vector<uint8_t> bytes(r.mData, r.mData + r.mSize);
    if (Bytes_Get_U32(r.mData, Byte_Little) == 1) {
      ByteRdr rdr(r.mData, r.mSize);
      rdr.Skip(4);
      for (uint16_t n = rdr.Get_U16(); n > 0; --n) rdr.Skip(rdr.Get_U8());
      EXPECT_FALSE(rdr.Failed()) << r.mId;
      EXPECT_EQ(rdr.Left(), 0u) << r.mId;
    } else {
      bool ended = false;
      cStrList *list = Read_Object(bytes, &ended);
      ASSERT_NE(list, nullptr) << r.mId;
      EXPECT_TRUE(ended) << r.mId;
      Disp_Obj(list);
    }
  }
  EXPECT_GT(lists, 10);
}
#endif

}  // namespace

namespace {

TEST(StrListStrings, ThroughTheStringClass) {
  cStrList *list = StrList_New();
  cStr narrow("Plan"), wide(u"\u03A9"), got;
  EXPECT_EQ(StrList_Insert_Str(list, 0, &narrow), 1);
  EXPECT_EQ(StrList_Insert_Str(list, 0, &wide), 2);
  EXPECT_EQ(StrList_Get_Str(list, 1, &got), 4);
  EXPECT_EQ(got.Str_Cmp_CStr("Plan"), 0);
  EXPECT_EQ(StrList_Get_Str(list, 2, &got), 1);
  EXPECT_EQ(got.Str_Get_Char(0), u'\u03A9');
  EXPECT_EQ(StrList_Get_Str(list, 3, &got), 0);
  EXPECT_TRUE(got.Str_Is_Empty());
  Disp_Obj(list);
  EXPECT_EQ(StrList_Get_Res_Str(&got, 6, 852, 2), 14);
  EXPECT_EQ(got.Str_Cmp_CStr("Text Functions"), 0);
}

}  // namespace

TEST(StrListFormat, PackedListsInTheWritersOrderAndResourcesInOurs) {
  cStrList *list = StrList_New();
  const uint8_t big[] = {0, 0, 0, 1, 0, 1, 2, 'h', 'i'};
  EXPECT_EQ(StrList_Fill_Packed(list, big, sizeof big, Byte_Big), 0);
  EXPECT_EQ(All(list), (std::vector<std::u16string>{u"hi"}));
  EXPECT_EQ(StrList_Fill_Packed(list, big, sizeof big, Byte_Little), -1);
  Disp_Obj(list);
  // A resource read while a document of the other byte order is being read.
  wSwap = 1;
  VerNum = 120;
  cStr s;
  EXPECT_GT(StrList_Get_Res_Str(&s, 6, 850, 1), 0);
  EXPECT_EQ(s.Str_Cmp_CStr("True"), 0);
  EXPECT_EQ(wSwap, 1);   // the document's state is back
  EXPECT_EQ(VerNum, 120);
  wSwap = 0;
  VerNum = DocHdr_VerNum;
}
