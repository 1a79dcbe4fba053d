// A front end for small blocks over a heap that is slow at them. Objects
// and their tables are made and disposed by the dozen for every record a
// form stores; a general heap takes a lock and walks its lists for each.
// Here every block of up to SmallHeap_Max bytes comes from one arena of
// address space, cut into runs of 64 KB that each hold blocks of one size
// (a multiple of 16, so every block is 16-byte aligned), and a freed block
// goes on the free list of its size, the first one taken again.
//
// Contract: SmallHeap_Alloc answers null for a larger size and when the
// arena has no run left for the size (the caller then asks its heap);
// SmallHeap_Owns tells the arena's blocks from every other address, so
// that the caller frees each block where it came from. Pages freed here
// stay with the arena for the next block of their size. Not locked: the
// caller holds its own lock around every call.
#pragma once

#include <cstddef>
#include <cstdint>

// The system's address space, as the arena takes it: a reservation of
// aBytes aligned to 64 KB (null when refused), and pages of it made usable,
// zero-filled until first written (a zeroed block is not cleared again).
struct SmallHeapPages {
  void *(*mReserve)(size_t aBytes);
  bool (*mCommit)(void *aAt, size_t aBytes);
};

constexpr size_t SmallHeap_Max = 512;
constexpr size_t SmallHeap_Run = 64 << 10;

class cSmallHeap {
 public:
  constexpr cSmallHeap(SmallHeapPages aPages, size_t aArenaBytes) : mPages(aPages), mArenaBytes(aArenaBytes) {}
  cSmallHeap(const cSmallHeap &) = delete;
  cSmallHeap &operator=(const cSmallHeap &) = delete;

  void *SmallHeap_Alloc(size_t aSize, bool aZero);
  bool SmallHeap_Owns(const void *aPtr) const {
    const uintptr_t p = reinterpret_cast<uintptr_t>(aPtr), base = reinterpret_cast<uintptr_t>(mBase);
    return mBase && p >= base && p < base + mRunsUsed * SmallHeap_Run;
  }
  // The bytes the block at aPtr, one of the arena's, holds.
  size_t SmallHeap_Size(const void *aPtr) const { return Class_Bytes(mRunClass[Run_Of(aPtr)]); }
  void SmallHeap_Free(void *aPtr);

 private:
  static constexpr size_t kClasses = SmallHeap_Max / 16;
  static constexpr size_t kMaxRuns = 1 << 16;
  static size_t Class_Bytes(uint8_t aClass) { return (size_t(aClass) + 1) * 16; }
  size_t Run_Of(const void *aPtr) const {
    return size_t(static_cast<const char *>(aPtr) - mBase) / SmallHeap_Run;
  }
  bool New_Run(uint8_t aClass);

  struct FreeBlock {
    FreeBlock *mNext;
  };
  SmallHeapPages mPages;
  size_t mArenaBytes;
  char *mBase = nullptr;
  bool mRefused = false;                   // the arena could not be reserved
  size_t mRunsUsed = 0;
  FreeBlock *mFree[kClasses] = {};
  char *mNext[kClasses] = {};              // the class's newest run: its next untouched block
  char *mEnd[kClasses] = {};               //   and its end
  uint8_t mRunClass[kMaxRuns] = {};
};
