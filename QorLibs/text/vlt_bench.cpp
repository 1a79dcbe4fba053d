// Benchmarks of the tables at their largest ID range: a sorted table of
// 65,535 16-bit keys built with find-and-insert, a binary search of each
// key, and a block table of 65,535 blocks edited at random.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <random>
#include <vector>

#include "blktbl.h"
#include "vlt.h"

namespace {

constexpr int32_t kLines = 65535;

std::vector<uint16_t> Shuffled_Keys() {
  std::vector<uint16_t> keys(kLines);
  for (int32_t i = 0; i < kLines; ++i) keys[static_cast<size_t>(i)] = static_cast<uint16_t>(i + 1);
  std::shuffle(keys.begin(), keys.end(), std::mt19937(42));
  return keys;
}

cVLT *Sorted_Table(const std::vector<uint16_t> &aKeys) {
  cVLT *t = VLT_New(new cVLT, 2);
  for (uint16_t k : aKeys) t->VLT_Find_Insert(2, &k, KeyKind_UShort, 0, 0, true, nullptr, &k);
  return t;
}

void BM_VLT_Sorted_Insert_65535(benchmark::State &aState) {
  std::vector<uint16_t> keys = Shuffled_Keys();
  for (auto _ : aState) {
    cVLT *t = Sorted_Table(keys);
    benchmark::DoNotOptimize(t->mNumLines);
    Disp_Obj(t);
  }
  aState.SetItemsProcessed(aState.iterations() * kLines);
}
BENCHMARK(BM_VLT_Sorted_Insert_65535)->Unit(benchmark::kMillisecond);

void BM_VLT_Binary_Search_65535(benchmark::State &aState) {
  std::vector<uint16_t> keys = Shuffled_Keys();
  cVLT *t = Sorted_Table(keys);
  for (auto _ : aState) {
    int32_t found = 0, line = 0;
    for (uint16_t k : keys) found += t->VLT_Find(2, &k, KeyKind_UShort, 0, 0, &line);
    benchmark::DoNotOptimize(found);
  }
  aState.SetItemsProcessed(aState.iterations() * kLines);
  Disp_Obj(t);
}
BENCHMARK(BM_VLT_Binary_Search_65535)->Unit(benchmark::kMillisecond);

// Appending lines one by one: linear thanks to geometric growth.
void BM_VLT_Append_65535(benchmark::State &aState) {
  for (auto _ : aState) {
    cVLT *t = VLT_New(new cVLT, 4);
    for (uint32_t i = 0; i < kLines; ++i) t->VLT_Insert_Value(0, i);
    benchmark::DoNotOptimize(t->mNumLines);
    Disp_Obj(t);
  }
  aState.SetItemsProcessed(aState.iterations() * kLines);
}
BENCHMARK(BM_VLT_Append_65535)->Unit(benchmark::kMillisecond);

// 65,535 blocks of 0..31 bytes, then 65,535 random edits: set (a new length,
// with padding), insert, delete and move.
void BM_BlkTbl_Random_Edits_65535(benchmark::State &aState) {
  uint8_t bytes[32] = {0};
  for (auto _ : aState) {
    std::mt19937 rng(7);
    cBlkTbl *b = BlkTbl_New(new cBlkTbl);
    for (int32_t i = 1; i <= kLines; ++i) b->BlkTbl_Set_Blk(i, false, nullptr, 0, bytes, static_cast<int32_t>(1 + rng() % 31));
    for (int32_t n = 0; n < kLines; ++n) {
      int32_t i = static_cast<int32_t>(1 + rng() % static_cast<uint32_t>(b->mNumBlks));
      int32_t len = static_cast<int32_t>(rng() % 32);
      switch (rng() % 8) {
        case 0: b->BlkTbl_Insert_Blk(i, true, nullptr, 0, bytes, len); break;
        case 1: b->BlkTbl_Delete_Blk(i); break;
        case 2: b->BlkTbl_Move_Blk(i, static_cast<int32_t>(1 + rng() % static_cast<uint32_t>(b->mNumBlks))); break;
        default: b->BlkTbl_Set_Blk(i, true, nullptr, 0, bytes, len); break;
      }
    }
    benchmark::DoNotOptimize(b->mNumBlks);
    Disp_Obj(b);
  }
  aState.SetItemsProcessed(aState.iterations() * kLines);
}
BENCHMARK(BM_BlkTbl_Random_Edits_65535)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
