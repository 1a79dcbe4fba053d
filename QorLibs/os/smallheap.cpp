// The small-block front end (smallheap.h). A run is committed whole when
// its class takes it, and handed out block by block from its start, so a
// run's pages are touched only as its blocks are first used.
#include "smallheap.h"

#include <cstring>

void *cSmallHeap::SmallHeap_Alloc(size_t aSize, bool aZero) {
  if (aSize > SmallHeap_Max) return nullptr;
  const uint8_t c = static_cast<uint8_t>(aSize ? (aSize - 1) / 16 : 0);
  void *block = mFree[c];
  if (block) {
    mFree[c] = mFree[c]->mNext;
  } else {
    if (mNext[c] == mEnd[c] && !New_Run(c)) return nullptr;
    block = mNext[c];
    mNext[c] += Class_Bytes(c);
    if (!aZero) return block;   // untouched pages come zeroed
  }
  if (aZero) memset(block, 0, aSize);
  return block;
}

void cSmallHeap::SmallHeap_Free(void *aPtr) {
  const uint8_t c = mRunClass[Run_Of(aPtr)];
  FreeBlock *f = static_cast<FreeBlock *>(aPtr);
  f->mNext = mFree[c];
  mFree[c] = f;
}

bool cSmallHeap::New_Run(uint8_t aClass) {
  if (!mBase) {
    if (mRefused) return false;
    if (mArenaBytes > kMaxRuns * SmallHeap_Run) mArenaBytes = kMaxRuns * SmallHeap_Run;
    mArenaBytes -= mArenaBytes % SmallHeap_Run;
    mBase = mArenaBytes ? static_cast<char *>(mPages.mReserve(mArenaBytes)) : nullptr;
    mRefused = !mBase;
    if (!mBase) return false;
  }
  if ((mRunsUsed + 1) * SmallHeap_Run > mArenaBytes) return false;
  char *run = mBase + mRunsUsed * SmallHeap_Run;
  if (!mPages.mCommit(run, SmallHeap_Run)) return false;
  mRunClass[mRunsUsed++] = aClass;
  const size_t bytes = Class_Bytes(aClass);
  mNext[aClass] = run;
  mEnd[aClass] = run + SmallHeap_Run / bytes * bytes;
  return true;
}
