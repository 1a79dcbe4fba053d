// The watch registry (see watch.h).
#include "watch.h"

#include <vector>

namespace {
struct Watch {
  void *mWatcher;
  const void *mObj;
  uint32_t mID;
  WatchProc mProc;
};

std::vector<Watch> gWatches;
// The watches still to be told by each Watch_Tell running (innermost last):
// a watcher dropped meanwhile leaves these lists too, so it is never
// called after its drop.
std::vector<std::vector<Watch> *> gPending;

bool Hits(const Watch &aW, const void *aObj, uint32_t aID) {
  return aW.mObj == aObj && (aW.mID == aID || aID == 0);
}

template <class Pred>
void Drop_If(Pred aPred) {
  std::erase_if(gWatches, aPred);
  for (std::vector<Watch> *list : gPending) std::erase_if(*list, aPred);
}
}  // namespace

bool Watch_Add(void *aWatcher, const void *aObj, uint32_t aID, WatchProc aProc) {
  if (!aWatcher || !aObj || !aProc) return false;
  for (const Watch &w : gWatches)
    if (w.mWatcher == aWatcher && w.mObj == aObj && w.mID == aID && w.mProc == aProc) return true;
  gWatches.push_back(Watch{aWatcher, aObj, aID, aProc});
  return true;
}

void Watch_Drop(void *aWatcher) {
  Drop_If([aWatcher](const Watch &w) { return w.mWatcher == aWatcher; });
}

void Watch_Drop_Target(void *aWatcher, const void *aObj, uint32_t aID) {
  Drop_If([=](const Watch &w) { return w.mWatcher == aWatcher && w.mObj == aObj && w.mID == aID; });
}

int32_t Watch_Tell(const void *aObj, uint32_t aID, int16_t aEvt) {
  if (!aObj) return 0;
  std::vector<Watch> pending;
  for (const Watch &w : gWatches)
    if (Hits(w, aObj, aID)) pending.push_back(w);
  // A gone target can never be reached again through a watch.
  if (aEvt == WatchEvt_Gone) std::erase_if(gWatches, [=](const Watch &w) { return Hits(w, aObj, aID); });
  gPending.push_back(&pending);
  int32_t n = 0;
  while (!pending.empty()) {
    Watch w = pending.front();
    pending.erase(pending.begin());
    w.mProc(w.mWatcher, w.mObj, w.mID, aEvt);
    ++n;
  }
  gPending.pop_back();
  return n;
}

int32_t Watch_Count_Of(const void *aWatcher) {
  int32_t n = 0;
  for (const Watch &w : gWatches) n += w.mWatcher == aWatcher;
  return n;
}

bool Watch_Is_Watched(const void *aObj, uint32_t aID) {
  for (const Watch &w : gWatches)
    if (Hits(w, aObj, aID)) return true;
  return false;
}
