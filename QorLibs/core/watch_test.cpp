// The watch registry: who is told of which event, what stays watched, and
// watchers that close others while they are told.
#include "watch.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {
// A holder that logs what it is told and may act on it.
struct Holder {
  std::string mName;
  std::vector<std::string> *mLog = nullptr;
  std::function<void()> mOnTold;
};

void Told(void *aWatcher, const void *, uint32_t aID, int16_t aEvt) {
  auto *h = static_cast<Holder *>(aWatcher);
  h->mLog->push_back(h->mName + (aEvt == WatchEvt_Gone ? " gone " : " hidden ") + std::to_string(aID));
  if (h->mOnTold) h->mOnTold();
}

struct WatchTest : ::testing::Test {
  std::vector<std::string> mLog;
  void TearDown() override {
    for (auto &h : mHolders) Watch_Drop(h.get());
  }
  Holder *Make(const char *aName) {
    mHolders.push_back(std::make_unique<Holder>(Holder{aName, &mLog, nullptr}));
    return mHolders.back().get();
  }
  std::vector<std::unique_ptr<Holder>> mHolders;
};

int gDocA, gDocB;   // two targets; their addresses are what is watched

TEST_F(WatchTest, EachEventReachesTheWatchersOfItsTarget) {
  struct Case {
    const char *what;
    const void *obj;
    uint32_t id;
    int16_t evt;
    std::vector<std::string> told;
    bool wholeStillWatched, rec7StillWatched;
  };
  const Case cases[] = {
      {"the whole document gone tells its entries' watchers too", &gDocA, 0, WatchEvt_Gone,
       {"doc gone 0", "rec7 gone 7", "rec9 gone 9"}, false, false},
      {"one record gone tells that record's watcher alone", &gDocA, 7, WatchEvt_Gone, {"rec7 gone 7"}, true, false},
      {"hidden keeps every watch", &gDocA, 0, WatchEvt_Hidden,
       {"doc hidden 0", "rec7 hidden 7", "rec9 hidden 9"}, true, true},
      {"a record nobody watches tells no one", &gDocA, 8, WatchEvt_Gone, {}, true, true},
      {"another document tells no one", &gDocB, 0, WatchEvt_Gone, {}, true, true},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    mLog.clear();
    Holder *doc = Make("doc"), *rec7 = Make("rec7"), *rec9 = Make("rec9");
    ASSERT_TRUE(Watch_Add(doc, &gDocA, 0, Told));
    ASSERT_TRUE(Watch_Add(rec7, &gDocA, 7, Told));
    ASSERT_TRUE(Watch_Add(rec9, &gDocA, 9, Told));
    EXPECT_EQ(Watch_Tell(c.obj, c.id, c.evt), int32_t(c.told.size()));
    EXPECT_EQ(mLog, c.told);
    EXPECT_EQ(Watch_Is_Watched(&gDocA, 0), c.wholeStillWatched);
    EXPECT_EQ(Watch_Count_Of(rec7) == 1, c.rec7StillWatched);
    for (Holder *h : {doc, rec7, rec9}) Watch_Drop(h);
    EXPECT_FALSE(Watch_Is_Watched(&gDocA, 0));
  }
}

TEST_F(WatchTest, RefusesNullsAndCountsAWatchOnce) {
  Holder *h = Make("h");
  EXPECT_FALSE(Watch_Add(nullptr, &gDocA, 0, Told));
  EXPECT_FALSE(Watch_Add(h, nullptr, 0, Told));
  EXPECT_FALSE(Watch_Add(h, &gDocA, 0, nullptr));
  EXPECT_TRUE(Watch_Add(h, &gDocA, 0, Told));
  EXPECT_TRUE(Watch_Add(h, &gDocA, 0, Told));
  EXPECT_TRUE(Watch_Add(h, &gDocB, 0, Told));
  EXPECT_EQ(Watch_Count_Of(h), 2);
  Watch_Drop_Target(h, &gDocA, 0);
  EXPECT_EQ(Watch_Count_Of(h), 1);
  EXPECT_EQ(Watch_Tell(nullptr, 0, WatchEvt_Gone), 0);
  EXPECT_EQ(Watch_Tell(&gDocB, 0, WatchEvt_Gone), 1);
  EXPECT_EQ(Watch_Count_Of(h), 0);
}

// A dialog that closes its sheet while it is told: the sheet, freed, is
// never called (the sanitizer sees any call into it).
TEST_F(WatchTest, AWatcherClosedByAnotherIsNotToldAfterwards) {
  for (int16_t evt : {WatchEvt_Gone, WatchEvt_Hidden}) {
    mLog.clear();
    Holder *dlg = Make("dlg");
    auto *sheet = new Holder{"sheet", &mLog, nullptr};
    Watch_Add(dlg, &gDocA, 0, Told);
    Watch_Add(sheet, &gDocA, 0, Told);
    dlg->mOnTold = [&sheet] {
      Watch_Drop(sheet);
      delete sheet;
      sheet = nullptr;
    };
    EXPECT_EQ(Watch_Tell(&gDocA, 0, evt), 1);
    EXPECT_EQ(mLog, std::vector<std::string>({evt == WatchEvt_Gone ? "dlg gone 0" : "dlg hidden 0"}));
    Watch_Drop(dlg);
  }
}

// A watcher that, told its report is hidden, takes the report shown now;
// one told that its document is gone closes and drops itself; a nested
// tell from inside a watcher reaches its own target's watchers.
TEST_F(WatchTest, WatchersRetargetAndTellOthersWhileTold) {
  Holder *dlg = Make("export"), *page = Make("page");
  Watch_Add(dlg, &gDocA, 0, Told);
  Watch_Add(page, &gDocB, 0, Told);
  bool moved = false;
  dlg->mOnTold = [dlg, &moved] {
    if (moved) return;
    moved = true;
    Watch_Drop_Target(dlg, &gDocA, 0);
    Watch_Add(dlg, &gDocB, 0, Told);   // not told of the event running
    Watch_Tell(&gDocB, 0, WatchEvt_Hidden);
  };
  EXPECT_EQ(Watch_Tell(&gDocA, 0, WatchEvt_Hidden), 1);
  EXPECT_EQ(mLog, std::vector<std::string>({"export hidden 0", "page hidden 0", "export hidden 0"}));
  EXPECT_FALSE(Watch_Is_Watched(&gDocA, 0));
  EXPECT_EQ(Watch_Count_Of(dlg), 1);
}
}  // namespace
