// The find walk against a fake view over a real report (Deck 12 with the
// list items x, y, z; Pier 3; Bore, "A"): the order cells and items are
// visited in, wrapping, the selected column, a whole selected cell, the
// schedule columns passed over, the Generator's whole-cell selection,
// Replace All behind each replacement, Replace with nothing, and the beep.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <tuple>

#include "findrepwalk.h"
#include "imimpexp_testkit.h"
#include "os.h"

namespace {

using Key = std::tuple<int32_t, int32_t, int32_t>;

class cFakeHost : public cFindRepHost {
 public:
  explicit cFakeHost(cIMSRpt *aRpt) : mRpt(aRpt) {}

  int16_t Host_SelType() override { return mSelType; }
  bool Host_First_Sel(int32_t *aLine, int32_t *aViewCol) override {
    if (mSelType == 0) return false;
    *aLine = mSelLine;
    *aViewCol = mSelCol;
    return true;
  }
  int32_t Host_Sel_Item() override { return mSelItem; }
  bool Host_Is_Selected(int32_t aLine, int32_t aViewCol, int32_t aItem) override {
    if (mSelType == 0 || aLine != mSelLine || aViewCol != mSelCol) return false;
    return mSelType != 7 || aItem == mSelItem;
  }
  bool Host_Cell_Text(int32_t aLine, int32_t aViewCol, int32_t aItem, cStr *aOut) override {
    auto it = mStored.find(Key(aLine, aViewCol, aItem));
    if (it != mStored.end()) {
      aOut->Str_Set_CStr(it->second.c_str());
      return true;
    }
    int32_t pos = 0;
    return mRpt->SRpt_Get_ColKind(aViewCol, &pos) == 1 && FindRep_Rpt_Cell_Text(mRpt, aLine, pos, aItem, aOut);
  }
  int32_t Host_Num_Items(int32_t aLine, int32_t aViewCol) override {
    int32_t pos = 0;
    return mRpt->SRpt_Get_ColKind(aViewCol, &pos) == 1 ? FindRep_Rpt_Num_Items(mRpt, aLine, pos) : 0;
  }
  bool Host_Editor(int32_t *aFrom, int32_t *aTo, cStr *aText) override {
    if (!mEditing) return false;
    *aFrom = mFrom;
    *aTo = mTo;
    aText->Str_Set_CStr(mText.c_str());
    return true;
  }
  bool Host_Can_Leave() override { return !mRefuseLeave; }
  // Ending the editing stores the editor's text as the cell's.
  void Host_Leave() override {
    if (mEditing) mStored[Key(mSelLine, mSelCol, mSelItem)] = mText;
    mEditing = false;
    mSelType = 0;
  }
  void Host_Select_Cell(int32_t aLine, int32_t aViewCol, int32_t aItem) override {
    Select(6, aLine, aViewCol, aItem);
    mLog += Cell(aLine, aViewCol, aItem) + " ";
  }
  void Host_Select_Text(int32_t aLine, int32_t aViewCol, int32_t aItem, int32_t aFrom, int32_t aTo) override {
    Select(7, aLine, aViewCol, aItem);
    cStr t;
    Host_Cell_Text(aLine, aViewCol, aItem, &t);
    mText = Text_Of(t);
    mEditing = true;
    mFrom = aFrom;
    mTo = aTo;
    mLog += Cell(aLine, aViewCol, aItem) + ":" + std::to_string(aFrom) + "-" + std::to_string(aTo) + " ";
  }
  void Host_Replace_Sel(const cStr *aText, bool aUndoable) override {
    std::string with = Text_Of(*aText);
    mText = mText.substr(0, mFrom) + with + mText.substr(mTo);
    mFrom = mTo = mFrom + int32_t(with.size());
    mUndoSteps += aUndoable;
  }
  bool Host_Gen_On() override { return mGenOn; }
  void Host_Show_Busy() override { ++mBusy; }
  bool Host_Stop_Asked() override { return ++mAsks > mStopAfter; }
  bool Host_Can_Write(int32_t, int32_t aViewCol, int32_t, bool aTell) override {
    const bool refused = mRefusedCols.count(aViewCol) > 0;
    mTold += refused && aTell;
    return !refused;
  }

  void Select(int16_t aType, int32_t aLine, int32_t aViewCol, int32_t aItem) {
    mSelType = aType;
    mSelLine = aLine;
    mSelCol = aViewCol;
    mSelItem = aItem;
  }
  static std::string Cell(int32_t aLine, int32_t aViewCol, int32_t aItem) {
    std::string s = "L" + std::to_string(aLine) + "C" + std::to_string(aViewCol);
    return aItem ? s + "#" + std::to_string(aItem) : s;
  }

  cIMSRpt *mRpt;
  int16_t mSelType = 0;
  int32_t mSelLine = 0, mSelCol = 0, mSelItem = 0;
  bool mEditing = false, mRefuseLeave = false, mGenOn = false;
  int32_t mFrom = 0, mTo = 0, mUndoSteps = 0;
  std::string mText, mLog;
  std::map<Key, std::string> mStored;
  std::set<int32_t> mRefusedCols;   // view columns that may not be written
  int32_t mTold = 0;                // refusals told to the user
  int32_t mBusy = 0;                // times the run showed it is busy
  int32_t mAsks = 0, mStopAfter = INT32_MAX;   // stop questions; the ones answered no
};

struct Findrepwalk_Prefs {
  cFindRepPrefs &mP = *static_cast<cFindRepPrefs *>(Obj_Finish_New(new cFindRepPrefs));
  Findrepwalk_Prefs(const char *aFind, const char *aRepl = nullptr) {
    mP.FindText = new cStr(aFind);
    if (aRepl) mP.ReplText = new cStr(aRepl);
  }
  ~Findrepwalk_Prefs() { Disp_Obj(&mP); }
};

// The view columns of the report: Name, Cost, then the Tags list, with the
// schedule's columns between wherever the report puts them.
int32_t ViewCol_Of(cIMSRpt *aRpt, int32_t aPos) {
  for (int32_t v = 1; v <= aRpt->SRpt_Get_NumViewCols(); ++v) {
    int32_t n = 0;
    if (aRpt->SRpt_Get_ColKind(v, &n) == 1 && n == aPos) return v;
  }
  return 0;
}

// Find Again aTimes over; the selections it made.
std::string Finds(cFakeHost &aHost, cIMSRpt *aRpt, const cFindRepPrefs *aPrefs, int aTimes) {
  aHost.mLog.clear();
  for (int i = 0; i < aTimes; ++i) FindRep_Find_Next(&aHost, aRpt, aPrefs);
  return aHost.mLog;
}

class FindRepWalk : public ::testing::Test {
 protected:
  ExportDoc mDoc;
  cFakeHost mHost{mDoc.mRpt};
  int32_t mName = ViewCol_Of(mDoc.mRpt, 1), mCost = ViewCol_Of(mDoc.mRpt, 2), mTags = ViewCol_Of(mDoc.mRpt, 3);
  std::string C(int32_t aLine, int32_t aViewCol, int32_t aItem = 0) { return cFakeHost::Cell(aLine, aViewCol, aItem); }
};

TEST_F(FindRepWalk, FindAgainVisitsCellsAndItemsInOrderAndWraps) {
  ASSERT_EQ(mDoc.mRpt->SRpt_Get_NumLines(), 3);
  ASSERT_TRUE(mName && mCost && mTags);
  ASSERT_GT(mDoc.mRpt->SRpt_Get_NumViewCols(), 3) << "the report shows schedule columns";
  // "e": Deck; Pier; Bore; then round again to Deck.
  Findrepwalk_Prefs e("e");
  EXPECT_EQ(Finds(mHost, mDoc.mRpt, &e.mP, 4),
            C(1, mName) + ":1-2 " + C(2, mName) + ":2-3 " + C(3, mName) + ":3-4 " + C(1, mName) + ":1-2 ");
  // The list items of one cell, one at a time; a second match in the same
  // cell comes from behind the selection.
  Findrepwalk_Prefs y("y");
  mHost.mSelType = 0;
  long beeps = Os_Beep_Count();
  EXPECT_EQ(Finds(mHost, mDoc.mRpt, &y.mP, 2), C(1, mTags, 2) + ":0-1 ") << "the sole match is the selection";
  EXPECT_EQ(Os_Beep_Count(), beeps + 1);
  Findrepwalk_Prefs two("2");
  mHost.mSelType = 0;
  mDoc.Add("222", 0);
  IMSRpt_Regenerate(mDoc.mRpt);
  EXPECT_EQ(Finds(mHost, mDoc.mRpt, &two.mP, 4),
            C(1, mCost) + ":1-2 " + C(4, mName) + ":0-1 " + C(4, mName) + ":1-2 " + C(4, mName) + ":2-3 ");
}

TEST_F(FindRepWalk, WrapOffSelectedColumnAndAWholeSelectedCell) {
  long beeps = Os_Beep_Count();
  Findrepwalk_Prefs e("e");
  e.mP.WrapAround = 0;
  EXPECT_EQ(Finds(mHost, mDoc.mRpt, &e.mP, 4), C(1, mName) + ":1-2 " + C(2, mName) + ":2-3 " + C(3, mName) + ":3-4 ");
  EXPECT_EQ(Os_Beep_Count(), beeps + 1) << "the end of the report, Wrap-Around off";
  EXPECT_EQ(mHost.mSelLine, 3) << "the selection stays where it was";

  // Only the selected column: "1" is in Cost of Deck (12.00), never in a name.
  Findrepwalk_Prefs one("1");
  one.mP.SelColOnly = 1;
  mHost.Select(1, 0, mName, 0);
  mHost.mEditing = false;
  beeps = Os_Beep_Count();
  EXPECT_EQ(Finds(mHost, mDoc.mRpt, &one.mP, 1), "");
  EXPECT_EQ(Os_Beep_Count(), beeps + 1);
  mHost.Select(1, 0, mCost, 0);
  EXPECT_EQ(Finds(mHost, mDoc.mRpt, &one.mP, 1), C(1, mCost) + ":0-1 ");

  // A whole cell selected: the search starts in the next cell, and the
  // selected cell's own text is refused when the search comes back to it.
  Findrepwalk_Prefs deck("Deck");
  mHost.mEditing = false;
  mHost.Select(6, 1, mName, 0);
  beeps = Os_Beep_Count();
  EXPECT_EQ(Finds(mHost, mDoc.mRpt, &deck.mP, 1), "");
  EXPECT_EQ(Os_Beep_Count(), beeps + 1);
  mHost.Select(6, 2, mName, 0);
  EXPECT_EQ(Finds(mHost, mDoc.mRpt, &deck.mP, 1), C(1, mName) + ":0-4 ");
}

TEST_F(FindRepWalk, MatchKindsWholeWordAndTheGenerator) {
  mDoc.Add("concat cat", 0);
  IMSRpt_Regenerate(mDoc.mRpt);
  Findrepwalk_Prefs cat("cat");
  cat.mP.WholeWord = 1;
  EXPECT_EQ(Finds(mHost, mDoc.mRpt, &cat.mP, 1), C(4, mName) + ":7-10 ") << "the next candidate is tried";
  struct {
    uint16_t mKind;
    const char *mFind;
    std::string mWant;
  } cases[] = {
      {FindRep_StartsWith, "ier", ""},
      {FindRep_StartsWith, "pi", C(2, mName) + ":0-2 "},
      {FindRep_EndsWith, "RE, \"A\"", C(3, mName) + ":2-9 "},
      {FindRep_Is, "z", C(1, mTags, 3) + ":0-1 "},
      {FindRep_Is, "12", ""},
  };
  for (const auto &c : cases) {
    Findrepwalk_Prefs p(c.mFind);
    p.mP.MatchKind = c.mKind;
    mHost.mEditing = false;
    mHost.mSelType = 0;
    EXPECT_EQ(Finds(mHost, mDoc.mRpt, &p.mP, 1), c.mWant) << c.mKind << " " << c.mFind;
  }
  // Is, with the found cell open: the same cell is passed over.
  Findrepwalk_Prefs x("x");
  x.mP.MatchKind = FindRep_Is;
  mHost.mSelType = 0;
  mHost.mEditing = false;
  EXPECT_EQ(Finds(mHost, mDoc.mRpt, &x.mP, 2), C(1, mTags, 1) + ":0-1 ");
  // The Generator on: whole cells are selected and nothing is replaced.
  mHost.mGenOn = true;
  mHost.mSelType = 0;
  mHost.mEditing = false;
  Findrepwalk_Prefs p("ier", "X");
  EXPECT_EQ(Finds(mHost, mDoc.mRpt, &p.mP, 1), C(2, mName) + " ");
  FindRep_Replace_All(&mHost, mDoc.mRpt, &p.mP);
  EXPECT_TRUE(mHost.mStored.empty());
}

TEST_F(FindRepWalk, ReplaceAllGoesOnBehindEachReplacementAndBeeps) {
  Findrepwalk_Prefs p("e", "ee");
  long beeps = Os_Beep_Count();
  FindRep_Replace_All(&mHost, mDoc.mRpt, &p.mP);
  mHost.Host_Leave();
  EXPECT_EQ(Os_Beep_Count(), beeps + 1);
  EXPECT_EQ(mHost.mStored[Key(1, mName, 0)], "Deeck");
  EXPECT_EQ(mHost.mStored[Key(2, mName, 0)], "Pieer");
  EXPECT_EQ(mHost.mStored[Key(3, mName, 0)], "Boree, \"A\"");
  EXPECT_EQ(mHost.mUndoSteps, 0);

  // Every occurrence in one cell, left to right; deleting shrinks it.
  Findrepwalk_Prefs a("ee", "");
  mHost.mStored.clear();
  mHost.mStored[Key(1, mName, 0)] = "eeXeeee";
  FindRep_Replace_All(&mHost, mDoc.mRpt, &a.mP);
  mHost.Host_Leave();
  EXPECT_EQ(mHost.mStored[Key(1, mName, 0)], "X");
}

TEST_F(FindRepWalk, ReplaceTheSelectionIsOneUndoStepAndNeedsTextSelected) {
  Findrepwalk_Prefs p("ie", "");
  FindRep_Replace_Sel(&mHost, &p.mP, true);
  EXPECT_EQ(mHost.mUndoSteps, 0) << "nothing selected";
  FindRep_Find_Next(&mHost, mDoc.mRpt, &p.mP);
  FindRep_Replace_Sel(&mHost, &p.mP, true);
  EXPECT_EQ(mHost.mText, "Pr");
  EXPECT_EQ(mHost.mUndoSteps, 1);
  // An editor whose value does not validate: the run stops silently.
  Findrepwalk_Prefs b("Bo");
  mHost.mRefuseLeave = true;
  long beeps = Os_Beep_Count();
  EXPECT_EQ(FindRep_Find_Next(&mHost, mDoc.mRpt, &b.mP), 0);
  EXPECT_EQ(Os_Beep_Count(), beeps);
  EXPECT_EQ(mHost.mText, "Pr");
}

// Replace All passes over the cells that may not be written without a word
// and counts what it changed; Find still finds there; Replace on a match
// there tells the user why and changes nothing.
TEST_F(FindRepWalk, ReplacingPassesOverCellsThatMayNotBeWritten) {
  struct Case {
    const char *mWhat;
    std::set<int32_t> mRefused;
    int32_t mReplaced;
    const char *mPier, *mItem;
  } cases[] = {
      {"every column writable", {}, 3, "PieR", "Ring"},
      {"Name refused", {mName}, 1, "Pier", "Ring"},
      {"the list refused", {mTags}, 2, "PieR", "ring"},
      {"both refused", {mName, mTags}, 0, "Pier", "ring"},
  };
  for (const Case &c : cases) {
    mHost = cFakeHost(mDoc.mRpt);
    mHost.mRefusedCols = c.mRefused;
    mHost.mStored[Key(1, mTags, 2)] = "ring";
    Findrepwalk_Prefs p("r", "R");
    EXPECT_EQ(FindRep_Replace_All(&mHost, mDoc.mRpt, &p.mP), c.mReplaced) << c.mWhat;
    mHost.Host_Leave();
    cStr pier, item;
    mHost.Host_Cell_Text(2, mName, 0, &pier);
    mHost.Host_Cell_Text(1, mTags, 2, &item);
    EXPECT_EQ(Text_Of(pier), c.mPier) << c.mWhat;
    EXPECT_EQ(Text_Of(item), c.mItem) << c.mWhat;
    EXPECT_EQ(mHost.mTold, 0) << c.mWhat;
  }

  mHost = cFakeHost(mDoc.mRpt);
  mHost.mRefusedCols = {mName};
  Findrepwalk_Prefs p("ie", "X");
  EXPECT_EQ(Finds(mHost, mDoc.mRpt, &p.mP, 1), C(2, mName) + ":1-3 ") << "Find is not refused";
  EXPECT_EQ(FindRep_Replace_Sel(&mHost, &p.mP, true), FindRep_Refused);
  EXPECT_EQ(mHost.mTold, 1);
  EXPECT_EQ(mHost.mText, "Pier");
  EXPECT_EQ(mHost.mUndoSteps, 0);
  mHost.mRefusedCols.clear();
  EXPECT_EQ(FindRep_Replace_Sel(&mHost, &p.mP, true), FindRep_Replaced);
  EXPECT_EQ(mHost.mText, "PXr");
}

// The run shows it is busy once it leaves its first cell, and a stop asked
// for at any later cell ends it there as its end would: a beep and the
// selection as it was.
TEST_F(FindRepWalk, BusyOnceAwayFromTheStartAndStoppedOnAsking) {
  struct Case {
    const char *mFind;
    int32_t mStopAfter;
    std::string mWant;
    int32_t mBusy, mBeeps;
  } cases[] = {
      {"Deck", INT32_MAX, C(1, mName) + ":0-4 ", 0, 0},   // found where it starts
      {"Bore", INT32_MAX, C(3, mName) + ":0-4 ", 1, 0},
      {"q", INT32_MAX, "", 1, 1},                          // round the report
      {"Bore", 0, "", 1, 1},                               // stopped at the second cell
      {"Pier", 0, "", 1, 1},
      {"Pier", 1, "", 1, 1},                               // every cell of line 1 is one ask
  };
  for (const Case &c : cases) {
    mHost = cFakeHost(mDoc.mRpt);
    mHost.mStopAfter = c.mStopAfter;
    Findrepwalk_Prefs p(c.mFind);
    long beeps = Os_Beep_Count();
    EXPECT_EQ(Finds(mHost, mDoc.mRpt, &p.mP, 1), c.mWant) << c.mFind << " " << c.mStopAfter;
    EXPECT_EQ(mHost.mBusy, c.mBusy) << c.mFind << " " << c.mStopAfter;
    EXPECT_EQ(Os_Beep_Count() - beeps, c.mBeeps) << c.mFind << " " << c.mStopAfter;
    if (c.mWant.empty()) EXPECT_EQ(mHost.mSelType, 0) << "the selection stays";
  }
  // Stopped after enough asks to reach line 2, Pier is found.
  mHost = cFakeHost(mDoc.mRpt);
  Findrepwalk_Prefs pier("Pier");
  Finds(mHost, mDoc.mRpt, &pier.mP, 1);
  const int32_t asks = mHost.mAsks;
  mHost = cFakeHost(mDoc.mRpt);
  mHost.mStopAfter = asks;
  EXPECT_EQ(Finds(mHost, mDoc.mRpt, &pier.mP, 1), C(2, mName) + ":0-4 ");
}

TEST_F(FindRepWalk, NothingToSearch) {
  Findrepwalk_Prefs none("");
  long beeps = Os_Beep_Count();
  EXPECT_EQ(FindRep_Find_Next(&mHost, mDoc.mRpt, &none.mP), 0);
  EXPECT_EQ(Os_Beep_Count(), beeps) << "an empty find text makes no sound";
  Findrepwalk_Prefs q("q");
  EXPECT_EQ(FindRep_Find_Next(&mHost, mDoc.mRpt, &q.mP), 0);
  EXPECT_EQ(Os_Beep_Count(), beeps + 1);
  mHost.mSelType = 8;
  EXPECT_EQ(FindRep_Find_Next(&mHost, mDoc.mRpt, &q.mP), 0);
  EXPECT_EQ(Os_Beep_Count(), beeps + 1);
}

}  // namespace
