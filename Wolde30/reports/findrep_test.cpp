// Find settings and matching: the match kinds with and without case, whole
// words ('a_b' one word, 'a-b' two; 'cat' found in "concat cat" after the
// refused first candidate), starts, a refusing acceptor, and the settings'
// copy through their stream, cut at every byte.
#include <gtest/gtest.h>

#include <string>

#include "db_testkit.h"
#include "findrep.h"
#include "rwbf.h"

namespace {

cFindRepPrefs *Prefs(const char *aFind, uint16_t aKind, bool aCase = false, bool aWhole = false) {
  cFindRepPrefs *p = static_cast<cFindRepPrefs *>(Obj_Finish_New(new cFindRepPrefs));
  if (aFind) p->FindText = new cStr(aFind);
  p->MatchKind = aKind;
  p->MatchCase = aCase;
  p->WholeWord = aWhole;
  return p;
}

struct MatchCase {
  const char *mFind, *mCell;
  uint16_t mKind;
  bool mCase, mWhole;
  int32_t mStart;
  int32_t mWant;   // position from the cell's start, -1 for none
};

const MatchCase kMatches[] = {
    {"deck", "Main Deck", FindRep_Contains, false, false, 0, 5},
    {"deck", "Main Deck", FindRep_Contains, true, false, 0, -1},
    {"Deck", "Main Deck", FindRep_Contains, true, false, 0, 5},
    {"a", "banana", FindRep_Contains, false, false, 2, 3},
    {"main", "Main Deck", FindRep_StartsWith, false, false, 0, 0},
    {"deck", "Main Deck", FindRep_StartsWith, false, false, 0, -1},
    {"deck", "Main Deck", FindRep_StartsWith, false, false, 5, 5},
    {"deck", "Main Deck", FindRep_EndsWith, false, false, 0, 5},
    {"deck", "Main Deck", FindRep_EndsWith, false, false, 6, -1},   // the end lies before the start
    {"main deck", "MAIN DECK", FindRep_Is, false, false, 3, 0},
    {"main", "Main Deck", FindRep_Is, false, false, 0, -1},
    {"longer than the cell", "Deck", FindRep_Contains, false, false, 0, -1},
    {"cat", "concat cat", FindRep_Contains, false, true, 0, 7},
    {"a", "a_b", FindRep_Contains, false, true, 0, -1},
    {"a", "a-b", FindRep_Contains, false, true, 0, 0},
    {"b", "a-b", FindRep_EndsWith, false, true, 0, 2},
    {"cat", "cats", FindRep_Is, false, true, 0, -1},
};

TEST(FindRep, MatchKindsCaseAndWholeWords) {
  for (const MatchCase &m : kMatches) {
    cFindRepPrefs *p = Prefs(m.mFind, m.mKind, m.mCase, m.mWhole);
    cStr cell(m.mCell);
    int32_t pos = -1;
    bool found = FindRep_Match_Cell_Text(p, &cell, m.mStart, &pos);
    EXPECT_EQ(found ? pos : -1, m.mWant) << m.mFind << " in " << m.mCell << " kind " << m.mKind;
    Disp_Obj(p);
  }
}

TEST(FindRep, NoFindTextFindsNothingAndARefusedCandidateGivesWayToTheNext) {
  cFindRepPrefs *none = Prefs(nullptr, FindRep_Contains), *empty = Prefs("", FindRep_Contains);
  cStr cell("anything");
  int32_t pos = 0;
  EXPECT_FALSE(FindRep_Match_Cell_Text(none, &cell, 0, &pos));
  EXPECT_FALSE(FindRep_Match_Cell_Text(empty, &cell, 0, &pos));
  Disp_Obj(none);
  Disp_Obj(empty);
  // The selection already holds the first "ab": the second is found.
  cFindRepPrefs *p = Prefs("ab", FindRep_Contains);
  cStr text("ab ab");
  auto notFirst = [](void *, int32_t aPos, int32_t) { return aPos != 0; };
  ASSERT_TRUE(FindRep_Match_Cell_Text(p, &text, 0, &pos, notFirst));
  EXPECT_EQ(pos, 3);
  Disp_Obj(p);
}

TEST(FindRep, SettingsCopiedThroughTheirStreamAndCutAtEveryByte) {
  FindRepPrefs_Make();
  ASSERT_NE(wFindRepPrefs, nullptr);
  EXPECT_EQ(wFindRepPrefs->MatchKind, FindRep_Contains);
  EXPECT_EQ(wFindRepPrefs->WrapAround, 1);
  EXPECT_FALSE(FindRep_Has_Find_Text(wFindRepPrefs));
  for (bool texts : {false, true}) {
    cFindRepPrefs *p = Prefs(texts ? "pier" : nullptr, FindRep_EndsWith, true, true);
    if (texts) p->ReplText = new cStr("");
    p->SearchSchdl = 1;
    p->SelColOnly = 1;
    FindRepPrefs_Set(p);
    cFindRepPrefs *w = wFindRepPrefs;
    EXPECT_NE(w, p);
    EXPECT_EQ(w->FindText ? Text_Of(*w->FindText) : "(none)", texts ? "pier" : "(none)");
    EXPECT_EQ(w->ReplText != nullptr, texts);
    EXPECT_EQ(w->MatchKind, FindRep_EndsWith);
    EXPECT_EQ(w->MatchCase + w->WholeWord + w->WrapAround + w->SearchCells + w->SearchSchdl + w->SelColOnly, 6);
    // The stream cut anywhere is refused without harm.
    cMemRWBf *out = MemRWBf_Make(64, true);
    ASSERT_EQ(p->Obj_PutTo_RWBf(out), 0);
    std::string bytes(reinterpret_cast<const char *>(out->mData), size_t(out->mEnd));
    ASSERT_GE(bytes.size(), texts ? 30u : 16u);
    for (size_t cut = 0; cut < bytes.size(); ++cut) {
      cMemRWBf *in = MemRWBf_Make_Reader(bytes.data(), int32_t(cut));
      cFindRepPrefs *back = static_cast<cFindRepPrefs *>(Obj_Finish_New(new cFindRepPrefs));
      EXPECT_NE(back->Obj_GetFrom_RWBf(in), 0) << cut;
      Disp_Obj(back);
      Disp_Obj(in);
    }
    Disp_Obj(out);
    Disp_Obj(p);
  }
  Disp_Obj(wFindRepPrefs);
  wFindRepPrefs = nullptr;
}

}  // namespace
