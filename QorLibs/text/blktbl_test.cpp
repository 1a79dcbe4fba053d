// Tests of the block table: edits against a model, padding and stripping,
// the stored form in both byte orders and the older image, hostile streams.
#include "blktbl.h"

#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "str.h"
#include "vlt_testutil.h"

namespace {

typedef std::vector<std::string> Blocks;

cBlkTbl *Table_Of(const Blocks &aBlocks, bool aPad = false) {
  cBlkTbl *t = BlkTbl_New(new cBlkTbl);
  for (size_t i = 0; i < aBlocks.size(); ++i)
    t->BlkTbl_Set_Blk(static_cast<int32_t>(i + 1), aPad, nullptr, 0, aBlocks[i].data(),
                      static_cast<int32_t>(aBlocks[i].size()));
  return t;
}

Blocks Blocks_Of(cBlkTbl *aTable, bool aStrip = false) {
  Blocks out;
  for (int32_t i = 1; i <= aTable->mNumBlks; ++i) {
    uint8_t *addr = nullptr;
    int32_t len = 0;
    aTable->BlkTbl_Get_Blk(i, aStrip, nullptr, &addr, &len);
    out.emplace_back(reinterpret_cast<char *>(addr), static_cast<size_t>(len));
  }
  return out;
}

std::vector<uint32_t> Offsets_Of(cBlkTbl *aTable) {
  std::vector<uint32_t> out(static_cast<size_t>(aTable->mNumBlks) + 1);
  memcpy(out.data(), aTable->mOffsets, out.size() * 4);
  return out;
}

cBlkTbl *Read_Table(const Bytes &aBytes, ErrCd *aErr = nullptr, int32_t *aLeft = nullptr) {
  cMemRWBf *buf = Reader_Of(aBytes);
  cBlkTbl *t = static_cast<cBlkTbl *>(buf->RWBf_Get_Obj(new cBlkTbl));
  if (aErr) *aErr = buf->mErr;
  if (aLeft) *aLeft = buf->RWBf_Left();
  Disp_Obj(buf);
  return t;
}

TEST(BlkTbl, PaddedBlockPastTheEnd) {
  cBlkTbl *t = BlkTbl_New(new cBlkTbl);
  ASSERT_TRUE(t->BlkTbl_Set_Blk(3, true, nullptr, 0, "abc", 3));
  EXPECT_EQ(t->mNumBlks, 3);
  EXPECT_EQ(Offsets_Of(t), (std::vector<uint32_t>{0, 0, 0, 4}));
  int32_t len = 0;
  EXPECT_TRUE(t->BlkTbl_Get_Blk(3, true, nullptr, nullptr, &len));
  EXPECT_EQ(len, 3);
  EXPECT_TRUE(t->BlkTbl_Get_Blk(3, false, nullptr, nullptr, &len));
  EXPECT_EQ(len, 4);
  EXPECT_FALSE(t->BlkTbl_Has_Blk(1));
  EXPECT_EQ(t->BlkTbl_Find_First_Empty(), 1);
  Disp_Obj(t);
}

TEST(BlkTbl, EditsFollowTheirNumbering) {
  struct Case {
    const char *name;
    void (*op)(cBlkTbl *);
    Blocks want;
  } cases[] = {
      {"empty last drops trailing empties", [](cBlkTbl *t) { t->BlkTbl_Set_Blk(4, false, nullptr, 0, "", 0); },
       {"a"}},
      {"empty a middle block keeps its number", [](cBlkTbl *t) { t->BlkTbl_Empty_Blk(1); }, {"", "", "", "d"}},
      {"delete 2 renumbers", [](cBlkTbl *t) { t->BlkTbl_Delete_Blk(2); }, {"a", "", "d"}},
      {"delete before trailing empty", [](cBlkTbl *t) { t->BlkTbl_Delete_Blk(4); }, {"a"}},
      {"delete out of range", [](cBlkTbl *t) { t->BlkTbl_Delete_Blk(5); }, {"a", "", "", "d"}},
      {"move empty 2 to 3", [](cBlkTbl *t) { t->BlkTbl_Move_Blk(2, 3); }, {"a", "", "", "d"}},
      {"move 1 to 4", [](cBlkTbl *t) { t->BlkTbl_Move_Blk(1, 4); }, {"", "", "d", "a"}},
      {"move 4 to 1", [](cBlkTbl *t) { t->BlkTbl_Move_Blk(4, 1); }, {"d", "a"}},
      {"insert before 2", [](cBlkTbl *t) { t->BlkTbl_Insert_Blk(2, false, nullptr, 0, "xy", 2); },
       {"a", "xy", "", "", "d"}},
      {"insert at 0 appends", [](cBlkTbl *t) { t->BlkTbl_Insert_Blk(0, false, nullptr, 0, "z", 1); },
       {"a", "", "", "d", "z"}},
      {"insert beyond grows", [](cBlkTbl *t) { t->BlkTbl_Insert_Blk(6, false, nullptr, 0, "z", 1); },
       {"a", "", "", "d", "", "z"}},
      {"longer block moves the rest", [](cBlkTbl *t) { t->BlkTbl_Set_Blk(1, false, nullptr, 0, "long", 4); },
       {"long", "", "", "d"}},
      {"clear", [](cBlkTbl *t) { t->BlkTbl_Clear(); }, {}},
  };
  for (const Case &c : cases) {
    cBlkTbl *t = Table_Of({"a", "", "", "d"});
    c.op(t);
    EXPECT_EQ(Blocks_Of(t), c.want) << c.name;
    EXPECT_EQ(t->BlkTbl_Data_Len(), static_cast<int32_t>(Offsets_Of(t).back())) << c.name;
    Disp_Obj(t);
  }
  // An empty first block of three moved to 2 keeps the count.
  cBlkTbl *t = Table_Of({"", "b", "c"});
  t->BlkTbl_Move_Blk(1, 2);
  EXPECT_EQ(Blocks_Of(t), (Blocks{"b", "", "c"}));
  Disp_Obj(t);
}

// Random edits against a plain model of the same rules.
struct Model {
  Blocks b;
  void Trim() {
    while (!b.empty() && b.back().empty()) b.pop_back();
  }
  void Set(int32_t i, std::string s, bool pad) {
    if (i < 1) i = static_cast<int32_t>(b.size()) + 1;
    if (s.empty()) return Empty(i);
    if (pad && (s.size() & 1)) s.push_back('\0');
    if (i > static_cast<int32_t>(b.size())) b.resize(static_cast<size_t>(i));
    b[static_cast<size_t>(i - 1)] = s;
  }
  void Empty(int32_t i) {
    if (i < 1 || i > static_cast<int32_t>(b.size())) return;
    b[static_cast<size_t>(i - 1)].clear();
    if (i == static_cast<int32_t>(b.size())) Trim();
  }
  void Insert(int32_t i, const std::string &s, bool pad) {
    if (i >= 1 && i <= static_cast<int32_t>(b.size())) b.insert(b.begin() + (i - 1), std::string());
    Set(i, s, pad);
  }
  void Delete(int32_t i) {
    if (i < 1 || i > static_cast<int32_t>(b.size())) return;
    b.erase(b.begin() + (i - 1));
    if (!b.empty() && b.back().empty()) Trim();
  }
  void Move(int32_t i, int32_t j) {
    if (i < 1 || i > static_cast<int32_t>(b.size())) return;
    std::string s = b[static_cast<size_t>(i - 1)];
    Delete(i);
    Insert(j, s, false);
  }
};

TEST(BlkTbl, RandomEditsMatchTheModel) {
  std::mt19937 rng(7);
  cBlkTbl *t = BlkTbl_New(new cBlkTbl);
  Model m;
  for (int step = 0; step < 4000; ++step) {
    int32_t n = static_cast<int32_t>(m.b.size());
    int32_t i = static_cast<int32_t>(rng() % static_cast<unsigned>(n + 4)) - 1;
    int32_t j = static_cast<int32_t>(rng() % static_cast<unsigned>(n + 4)) - 1;
    std::string s(rng() % 4 == 0 ? 0 : rng() % 9, static_cast<char>('a' + step % 26));
    bool pad = rng() & 1;
    switch (rng() % 6) {
      case 0: t->BlkTbl_Set_Blk(i, pad, nullptr, 0, s.data(), static_cast<int32_t>(s.size())); m.Set(i, s, pad); break;
      case 1: t->BlkTbl_Insert_Blk(i, pad, nullptr, 0, s.data(), static_cast<int32_t>(s.size())); m.Insert(i, s, pad); break;
      case 2: t->BlkTbl_Delete_Blk(i); m.Delete(i); break;
      case 3: t->BlkTbl_Empty_Blk(i); m.Empty(i); break;
      case 4: t->BlkTbl_Move_Blk(i, j); m.Move(i, j); break;
      default: {   // a block set from another block of the same table
        uint8_t *addr = nullptr;
        int32_t len = 0;
        t->BlkTbl_Get_Blk(j, false, nullptr, &addr, &len);
        if (len > 0) {
          std::string src(reinterpret_cast<char *>(addr), static_cast<size_t>(len));
          t->BlkTbl_Set_Blk(i, false, nullptr, 0, addr, len);
          m.Set(i, src, false);
        }
      }
    }
    ASSERT_EQ(Blocks_Of(t), m.b) << "step " << step;
  }
  Disp_Obj(t);
}

TEST(BlkTbl, ReservedRoomKeepsBytesAndZeroesTheRest) {
  cBlkTbl *t = Table_Of({"ab", "cd"});
  ASSERT_TRUE(t->BlkTbl_Set_Blk(1, false, nullptr, 0, nullptr, 4));
  ASSERT_TRUE(t->BlkTbl_Set_Blk(4, true, nullptr, 0, nullptr, 3));
  EXPECT_EQ(Blocks_Of(t), (Blocks{std::string("ab\0\0", 4), "cd", "", std::string(4, '\0')}));
  Disp_Obj(t);
}

// A cleared table keeps a small data block for the next blocks: what they
// hold and store is a fresh table's, never the old bytes; a large block is
// given back.
TEST(BlkTbl, ClearedTableReusesRoomWithoutOldBytes) {
  DocState doc;
  cBlkTbl *fresh = Table_Of({"abc", std::string(4, '\0'), "z"}, true);
  const Bytes golden = Stream_Of(fresh);
  Disp_Obj(fresh);
  cBlkTbl *t = Table_Of({"qqqqqq", "rrrrrr", "ssssss"}, true);
  t->BlkTbl_Clear();
  EXPECT_EQ(t->mNumBlks, 0);
  EXPECT_GT(Hdl_Size(t->mData), 0);
  ASSERT_TRUE(t->BlkTbl_Set_Blk(1, true, nullptr, 0, "abc", 3));
  ASSERT_TRUE(t->BlkTbl_Set_Blk(2, true, nullptr, 0, nullptr, 4));
  ASSERT_TRUE(t->BlkTbl_Set_Blk(3, true, nullptr, 0, "z", 1));
  EXPECT_EQ(Blocks_Of(t), (Blocks{std::string("abc\0", 4), std::string(4, '\0'), std::string("z\0", 2)}));
  EXPECT_EQ(Stream_Of(t), golden);
  Disp_Obj(t);
  cBlkTbl *big = Table_Of({std::string(5000, 'x')}, true);
  big->BlkTbl_Clear();
  EXPECT_LT(Hdl_Size(big->mData), 1024);
  EXPECT_EQ(Blocks_Of(big), Blocks{});
  Disp_Obj(big);
}

// A large table cleared with its room kept is filled again shorter, as long,
// and past its room: its blocks and stored form are a fresh table's.
TEST(BlkTbl, ClearedTableKeepingItsRoomStoresNoOldBytes) {
  DocState doc;
  const Blocks old = {std::string(3000, 'x'), std::string(2001, 'y')};
  const Blocks refills[] = {
      {"ab", "", "c"},
      {std::string(3000, 'p'), std::string(2001, 'q')},
      {std::string(3000, 'p'), std::string(2001, 'q'), std::string(7000, 'r')},
  };
  for (const Blocks &want : refills) {
    cBlkTbl *fresh = Table_Of(want, true);
    const Bytes golden = Stream_Of(fresh);
    Disp_Obj(fresh);
    cBlkTbl *t = Table_Of(old, true);
    const int32_t room = Hdl_Size(t->mData);
    t->BlkTbl_Clear(true);
    EXPECT_EQ(t->mNumBlks, 0);
    EXPECT_EQ(t->BlkTbl_Data_Len(), 0);
    EXPECT_EQ(Hdl_Size(t->mData), room);
    EXPECT_EQ(Blocks_Of(t), Blocks{});
    for (size_t i = 0; i < want.size(); ++i)
      ASSERT_TRUE(t->BlkTbl_Set_Blk(static_cast<int32_t>(i + 1), true, nullptr, 0, want[i].data(),
                                    static_cast<int32_t>(want[i].size())));
    EXPECT_EQ(Blocks_Of(t, true), want);
    EXPECT_EQ(Stream_Of(t), golden) << want.size() << " blocks";
    Disp_Obj(t);
  }
}

// Room reserved ahead (too much, too little, refused) changes neither the
// blocks nor the stored form; Fit gives back what was left unused.
TEST(BlkTbl, ReservedAheadStoresTheSame) {
  DocState doc;
  const Blocks want = {"ab", "", "xyz", std::string(300, 'q'), "k"};
  cBlkTbl *grown = Table_Of(want, true);
  const Bytes golden = Stream_Of(grown);
  Disp_Obj(grown);
  for (int64_t room : {int64_t{0}, int64_t{5}, int64_t{100000}}) {
    cBlkTbl *t = BlkTbl_New(new cBlkTbl);
    ASSERT_TRUE(t->BlkTbl_Reserve(5, room)) << room;
    for (size_t i = 0; i < want.size(); ++i)
      ASSERT_TRUE(t->BlkTbl_Set_Blk(static_cast<int32_t>(i + 1), true, nullptr, 0, want[i].data(), static_cast<int32_t>(want[i].size())));
    EXPECT_EQ(Blocks_Of(t, true), want) << room;
    EXPECT_EQ(Stream_Of(t), golden) << room;
    t->BlkTbl_Fit();
    EXPECT_LE(Hdl_Size(t->mData), t->BlkTbl_Data_Len() + t->BlkTbl_Data_Len() / 4 + 64) << room;
    EXPECT_EQ(Stream_Of(t), golden) << room;
    Disp_Obj(t);
  }
  cBlkTbl *t = Table_Of({"ab"});
  EXPECT_FALSE(t->BlkTbl_Reserve(-1, 10));
  EXPECT_FALSE(t->BlkTbl_Reserve(1, -10));
  EXPECT_FALSE(t->BlkTbl_Reserve(1, int64_t{MaxLong} + 1));
  Os_Fault_Set(Os_Fault_Alloc, 1);
  EXPECT_FALSE(t->BlkTbl_Reserve(1000, 1 << 20));
  Os_Fault_Set(Os_Fault_Alloc, 0);
  EXPECT_EQ(t->mErr, 0);
  EXPECT_EQ(Blocks_Of(t), (Blocks{"ab"}));
  Disp_Obj(t);
}

TEST(BlkTbl, CopiesAndOutOfRangeReads) {
  cBlkTbl *t = Table_Of({"hello", "", "abc"}, true);
  char dest[8] = "-------";
  EXPECT_TRUE(t->BlkTbl_Copy_Blk(1, true, dest, 3));
  EXPECT_EQ(std::string(dest, 7), "hel----");
  EXPECT_TRUE(t->BlkTbl_Copy_Blk(3, true, dest, NilLong));
  EXPECT_EQ(std::string(dest, 7), "abc----");
  EXPECT_FALSE(t->BlkTbl_Copy_Blk(2, true, dest, NilLong));
  uint8_t *addr = reinterpret_cast<uint8_t *>(dest);
  int32_t len = 9, off = 9;
  EXPECT_FALSE(t->BlkTbl_Get_Blk(4, false, &off, &addr, &len));
  EXPECT_EQ(addr, nullptr);
  EXPECT_EQ(len, 0);
  EXPECT_FALSE(t->BlkTbl_Get_Blk(0, false, nullptr, nullptr, nullptr));
  EXPECT_FALSE(t->BlkTbl_Set_Blk(1, false, t->mData, 60, nullptr, 4));   // beyond the source block
  EXPECT_EQ(Blocks_Of(t, true), (Blocks{"hello", "", "abc"}));

  cBlkTbl *copy = BlkTbl_New(new cBlkTbl);
  ASSERT_TRUE(t->BlkTbl_Copy_To(copy));
  EXPECT_EQ(Blocks_Of(copy), Blocks_Of(t));
  EXPECT_EQ(Offsets_Of(copy), (std::vector<uint32_t>{0, 6, 6, 10}));
  Disp_Obj(copy);
  Disp_Obj(t);
}

TEST(BlkTbl, DumpTracesEveryOffset) {
  cBlkTbl *t = Table_Of({"ab", "", "xyz"});
  TraceCapture trace;
  t->BlkTbl_Dump("Blocks");
  const std::vector<std::string> &lines = TraceCapture::Lines();
  ASSERT_EQ(lines.size(), 6u);
  EXPECT_EQ(lines[1], "NumBlks, BlkSize = 3, 5");
  EXPECT_NE(lines[5].find(" Line #3"), std::string::npos);
  Disp_Obj(t);
}

// ---- stored form ------------------------------------------------------------

// Blocks "ab", empty, "xyz" padded to 4 bytes.
Bytes Golden(bool aBig) {
  Fixture f(aBig);
  f.U32(16).U16(0).U16(0).U32(3).U32(1).U32(1);
  f.U32(16).U32(0).U32(2).U32(2).U32(6);
  f.U32(6).Raw({'a', 'b', 'x', 'y', 'z', 0});
  return f.mB;
}

TEST(BlkTblStream, GoldenBytesInBothOrders) {
  DocState doc;
  cBlkTbl *t = Table_Of({"ab", "", "xyz"}, true);
  EXPECT_EQ(Stream_Of(t), Golden(false));
  Disp_Obj(t);
  for (bool big : {false, true}) {
    wSwap = big;
    cBlkTbl *back = Read_Table(Golden(big));
    ASSERT_NE(back, nullptr) << big;
    EXPECT_EQ(Blocks_Of(back, true), (Blocks{"ab", "", "xyz"}));
    wSwap = 0;
    EXPECT_EQ(Stream_Of(back), Golden(false));
    Disp_Obj(back);
  }
  // An empty table: the image, one offset, an empty data block.
  cBlkTbl *empty = BlkTbl_New(new cBlkTbl);
  Fixture f(false);
  f.U32(16).U16(0).U16(0).U32(0).U32(1).U32(1).U32(4).U32(0).U32(0);
  EXPECT_EQ(Stream_Of(empty), f.mB);
  Disp_Obj(empty);
}

TEST(BlkTblStream, BlocksAreSwappedByTheirOwner) {
  DocState doc(1);
  Fixture f(true);
  f.U32(16).U16(0).U16(0).U32(1).U32(1).U32(1).U32(8).U32(0).U32(4).U32(4).U16(0x0102).U16(0x0304);
  cBlkTbl *t = Read_Table(f.mB);
  ASSERT_NE(t, nullptr);
  EXPECT_TRUE(t->BlkTbl_ByteSwap_Blks("ii", nullptr));
  uint16_t v[2];
  EXPECT_TRUE(t->BlkTbl_Copy_Blk(1, false, v, NilLong));
  EXPECT_EQ(v[0], 0x0102);
  EXPECT_EQ(v[1], 0x0304);
  EXPECT_FALSE(t->BlkTbl_ByteSwap_Blks("iii", nullptr));   // longer than the block: refused
  Disp_Obj(t);
}

TEST(BlkTblStream, OlderDocumentsKeepTheTableInTheImage) {
  for (bool big : {false, true}) {
    DocState doc(big, 100);
    Fixture f(big);
    f.U32(4 + 12 + 5).U32(3).U32(16).U32(18).U32(18).Raw({'a', 'b', 'x', 'y', 'z'});
    f.U32(0xDEADBEEF);
    int32_t left = 0;
    cBlkTbl *t = Read_Table(f.mB, nullptr, &left);
    ASSERT_NE(t, nullptr) << big;
    EXPECT_EQ(left, 4);
    EXPECT_EQ(Blocks_Of(t), (Blocks{"ab", "", "xyz"}));
    Disp_Obj(t);
  }
  struct Case {
    const char *name;
    std::vector<uint32_t> words;
  } bad[] = {
      {"first block not after the offsets", {2, 8, 12}},
      {"offsets falling", {2, 12, 11}},
      {"offset past the image", {2, 12, 40}},
      {"more offsets than the image", {9, 40}},
      {"negative count", {0xFFFFFFFF}},
  };
  DocState doc(0, 100);
  for (const Case &c : bad) {
    Fixture f(false);
    f.U32(static_cast<uint32_t>(c.words.size() * 4 + 2));
    for (uint32_t w : c.words) f.U32(w);
    f.Raw({'a', 'b'});
    ErrCd err = 0;
    EXPECT_EQ(Read_Table(f.mB, &err), nullptr) << c.name;
    EXPECT_EQ(err, ErrStream) << c.name;
  }
}

TEST(BlkTblStream, StoredOffsetsAreCheckedBeforeUse) {
  DocState doc;
  struct Case {
    const char *name;
    int32_t numBlks;
    std::vector<uint32_t> offsets;
    uint32_t dataCount;
  } cases[] = {
      {"first offset not 0", 1, {1, 2}, 2},
      {"offsets falling", 2, {0, 4, 2}, 2},
      {"data shorter than the offsets", 1, {0, 6}, 2},
      {"offsets fewer than the blocks", 3, {0, 2}, 2},
      {"negative block count", -1, {}, 0},
      {"offset beyond 2 GB", 1, {0, 0x80000000u}, 2},
  };
  for (const Case &c : cases) {
    Fixture f(false);
    f.U32(16).U16(0).U16(0).U32(static_cast<uint32_t>(c.numBlks)).U32(1).U32(1);
    f.U32(static_cast<uint32_t>(c.offsets.size() * 4));
    for (uint32_t o : c.offsets) f.U32(o);
    f.U32(c.dataCount).Raw({'a', 'b'});
    ErrCd err = 0;
    EXPECT_EQ(Read_Table(f.mB, &err), nullptr) << c.name;
    EXPECT_EQ(err, ErrStream) << c.name;
  }
}

TEST(BlkTblStream, FailedAllocationsDuringARead) {
  DocState doc;
  Bytes s = Golden(false);
  int failed = 0;
  for (long nth = 1; nth < 20; ++nth) {
    cBlkTbl *storage = new cBlkTbl;
    cMemRWBf *buf = Reader_Of(s);
    Os_Fault_Set(Os_Fault_Alloc, nth);
    cBlkTbl *t = static_cast<cBlkTbl *>(buf->RWBf_Get_Obj(storage));
    Os_Fault_Clear();
    if (t) {
      EXPECT_EQ(Stream_Of(t), s) << nth;
    } else {
      EXPECT_NE(buf->mErr, 0) << nth;
      ++failed;
    }
    Disp_Obj(buf);
    Disp_Obj(t);
  }
  EXPECT_GT(failed, 0);
}

TEST(BlkTblStream, HostileStreamsFailCleanly) {
  Bytes s = Golden(false);
  DocState doc;
  for (size_t n = 0; n < s.size(); ++n) {
    ErrCd err = 0;
    EXPECT_EQ(Read_Table(Bytes(s.begin(), s.begin() + n), &err), nullptr) << n;
    EXPECT_EQ(err, ErrStream) << n;
  }
  for (int32_t ver : {133, 100}) {
    VerNum = ver;
    for (size_t n = 0; n < s.size(); ++n)
      for (int bit = 0; bit < 8; ++bit)
        for (uint8_t swap : {0, 1}) {
          Bytes bad = s;
          bad[n] ^= static_cast<uint8_t>(1 << bit);
          wSwap = swap;
          cBlkTbl *t = Read_Table(bad);
          if (t) Blocks_Of(t);   // every block of a table that was read is readable
          Disp_Obj(t);
        }
  }
}

}  // namespace

TEST(BlkTbl, StringsInAndOutOfBlocks) {
  cBlkTbl *t = BlkTbl_New(new cBlkTbl);
  cStr in(u"Shop drawings");
  ASSERT_TRUE(t->BlkTbl_Set_Str(2, &in));
  cStr copy, ref;
  EXPECT_TRUE(t->BlkTbl_Get_Str(2, &copy));
  EXPECT_TRUE(t->BlkTbl_Ref_Str(2, &ref));
  EXPECT_EQ(copy.mLen, 13);
  EXPECT_EQ(ref.mOwner, 0);
  EXPECT_EQ(copy.Str_Cmp(&in), 0);
  EXPECT_EQ(ref.Str_Cmp(&in), 0);
  EXPECT_FALSE(t->BlkTbl_Get_Str(1, &copy));   // an empty block
  EXPECT_TRUE(copy.Str_Is_Empty());
  EXPECT_FALSE(t->BlkTbl_Get_Str(9, &copy));   // out of range
  ref.Str_Clear();
  Disp_Obj(t);
}
