// The small-block front end over an arena of a few runs: blocks of every
// size apart and aligned, freed blocks taken again, a full arena and a
// refused reservation answered with null so that the caller asks its heap.
#include "smallheap.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

namespace {

// The address space the arena takes: one zeroed reservation, commits counted
// and refused on demand.
struct FakePages {
  static inline void *sBlock = nullptr, *sReserved = nullptr;
  static inline int sCommits = 0;
  static inline bool sRefuseReserve = false, sRefuseCommit = false;
  static void *Reserve(size_t aBytes) {
    if (sRefuseReserve) return nullptr;
    sBlock = std::calloc(1, aBytes + SmallHeap_Run);
    if (!sBlock) return nullptr;
    const uintptr_t at = reinterpret_cast<uintptr_t>(sBlock);
    sReserved = reinterpret_cast<void *>((at + SmallHeap_Run - 1) / SmallHeap_Run * SmallHeap_Run);
    return sReserved;
  }
  static bool Commit(void *, size_t) {
    ++sCommits;
    return !sRefuseCommit;
  }
};

class SmallHeap : public ::testing::Test {
 protected:
  void SetUp() override {
    FakePages::sBlock = FakePages::sReserved = nullptr;
    FakePages::sCommits = 0;
    FakePages::sRefuseReserve = FakePages::sRefuseCommit = false;
  }
  void TearDown() override { std::free(FakePages::sBlock); }
  std::unique_ptr<cSmallHeap> Heap(size_t aRuns) {
    return std::make_unique<cSmallHeap>(SmallHeapPages{FakePages::Reserve, FakePages::Commit}, aRuns * SmallHeap_Run);
  }
};

// Sizes at the edges of the classes, each block filled whole with a byte of
// its own: no block overlaps another, each is 16-byte aligned, holds its
// size rounded up to 16 (an empty one 16), and is the arena's.
TEST_F(SmallHeap, BlocksOfEverySizeAreApartAndAligned) {
  auto h = Heap(64);
  const size_t sizes[] = {0, 1, 15, 16, 17, 31, 32, 100, 255, 256, 257, 511, 512};
  struct Block {
    uint8_t *mAt;
    size_t mBytes;
    uint8_t mFill;
  };
  std::vector<Block> blocks;
  for (int round = 0; round < 40; ++round)
    for (size_t s : sizes) {
      auto *p = static_cast<uint8_t *>(h->SmallHeap_Alloc(s, false));
      ASSERT_NE(p, nullptr) << s;
      EXPECT_EQ(reinterpret_cast<uintptr_t>(p) % 16, 0u) << s;
      EXPECT_TRUE(h->SmallHeap_Owns(p));
      const size_t want = s ? (s + 15) / 16 * 16 : 16;
      ASSERT_EQ(h->SmallHeap_Size(p), want) << s;
      const auto fill = static_cast<uint8_t>(blocks.size() * 7 + 1);
      std::memset(p, fill, want);
      blocks.push_back(Block{p, want, fill});
    }
  for (const Block &b : blocks)
    for (size_t i = 0; i < b.mBytes; ++i) ASSERT_EQ(b.mAt[i], b.mFill);
  EXPECT_EQ(h->SmallHeap_Alloc(SmallHeap_Max + 1, false), nullptr) << "a larger block is the heap's";
}

// A freed block is the next one of its class, and of no other; asked
// zeroed, it comes back zeroed though its first bytes held the free list.
TEST_F(SmallHeap, FreedBlocksAreTakenAgainAndZeroedWhenAsked) {
  auto h = Heap(8);
  void *a = h->SmallHeap_Alloc(40, false), *b = h->SmallHeap_Alloc(40, false);
  std::memset(a, 0xAB, 48);
  std::memset(b, 0xCD, 48);
  h->SmallHeap_Free(a);
  h->SmallHeap_Free(b);
  void *other = h->SmallHeap_Alloc(100, false);
  EXPECT_NE(other, a);
  EXPECT_NE(other, b);
  EXPECT_EQ(h->SmallHeap_Alloc(33, false), b) << "the last freed first";
  auto *z = static_cast<uint8_t *>(h->SmallHeap_Alloc(48, true));
  EXPECT_EQ(z, a);
  for (int i = 0; i < 48; ++i) ASSERT_EQ(z[i], 0) << i;
  auto *fresh = static_cast<uint8_t *>(h->SmallHeap_Alloc(48, true));
  for (int i = 0; i < 48; ++i) ASSERT_EQ(fresh[i], 0) << i;
}

// Two runs: a class takes the first, then the second when the first is
// used up; another class then finds none, and the first gets a block again
// once one of its own is freed.
TEST_F(SmallHeap, AFullArenaAnswersNullUntilABlockIsFreed) {
  auto h = Heap(2);
  ASSERT_NE(h->SmallHeap_Alloc(500, false), nullptr);
  std::vector<void *> small;
  while (void *p = h->SmallHeap_Alloc(16, false)) small.push_back(p);
  EXPECT_EQ(small.size(), SmallHeap_Run / 16);
  EXPECT_EQ(h->SmallHeap_Alloc(200, false), nullptr) << "no run left for a third class";
  EXPECT_EQ(FakePages::sCommits, 2);
  h->SmallHeap_Free(small[100]);
  EXPECT_EQ(h->SmallHeap_Alloc(1, false), small[100]);
  EXPECT_EQ(h->SmallHeap_Alloc(1, false), nullptr);
  std::vector<void *> big;
  while (void *p = h->SmallHeap_Alloc(512, false)) big.push_back(p);
  EXPECT_EQ(big.size() + 1, SmallHeap_Run / 512) << "the 500-byte block's run holds the rest";
}

// Addresses the arena did not give: outside it, or in the part of it no
// run uses yet.
TEST_F(SmallHeap, OnlyItsOwnBlocksAreOwned) {
  auto h = Heap(4);
  int local = 0;
  EXPECT_FALSE(h->SmallHeap_Owns(&local)) << "before the arena exists";
  auto *p = static_cast<char *>(h->SmallHeap_Alloc(64, false));
  ASSERT_NE(p, nullptr);
  auto *base = static_cast<char *>(FakePages::sReserved);
  EXPECT_FALSE(h->SmallHeap_Owns(&local));
  EXPECT_FALSE(h->SmallHeap_Owns(base - 1));
  EXPECT_TRUE(h->SmallHeap_Owns(base + SmallHeap_Run - 1));
  EXPECT_FALSE(h->SmallHeap_Owns(base + SmallHeap_Run)) << "a run not yet taken";
}

// A refused reservation or commit is a null block, never a crash; the
// reservation is not asked for again.
TEST_F(SmallHeap, RefusedPagesAnswerNull) {
  FakePages::sRefuseReserve = true;
  auto h = Heap(4);
  EXPECT_EQ(h->SmallHeap_Alloc(10, false), nullptr);
  FakePages::sRefuseReserve = false;
  EXPECT_EQ(h->SmallHeap_Alloc(10, false), nullptr);
  EXPECT_EQ(FakePages::sReserved, nullptr);

  auto h2 = Heap(4);
  FakePages::sRefuseCommit = true;
  EXPECT_EQ(h2->SmallHeap_Alloc(10, false), nullptr);
  EXPECT_FALSE(h2->SmallHeap_Owns(FakePages::sReserved));
  FakePages::sRefuseCommit = false;
  EXPECT_NE(h2->SmallHeap_Alloc(10, false), nullptr);
}

}  // namespace
