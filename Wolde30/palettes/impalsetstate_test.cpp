// The palette sets' saved records and their default layouts.
#include "impalsetstate.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "impalmgrdflt.h"
#include "rwbf.h"

namespace {
std::vector<uint8_t> Impalsetstate_Bytes_Of(cCtrlPalSet *aSet) {
  int32_t size = 0;
  Hdl h = PalSet_Write_Bytes(aSet, &size);
  std::vector<uint8_t> out(h, h + size);
  Disp_Hdl(h);
  return out;
}

cIMPalSetState *Read(const std::vector<uint8_t> &aBytes, size_t aLen, ErrCd *aErr) {
  return static_cast<cIMPalSetState *>(
      PalSet_Read_Bytes(aBytes.data(), static_cast<int32_t>(aLen), IMPalSetState_New(), aErr));
}

cIMPalSetState *Dflt(int32_t aSetNum) {
  cIMPalSetState *s = IMPalSetState_New();
  EXPECT_TRUE(IMPalMgr_Fill_Dflt(s, aSetNum));
  return s;
}

std::string Hex(const std::vector<uint8_t> &aBytes) {
  static const char d[] = "0123456789abcdef";
  std::string out;
  for (uint8_t b : aBytes) (out += d[b >> 4]) += d[b & 15];
  return out;
}

// Shown tabs by side, "side:tab tab|side:..." for the sides that list any.
std::string Sides(cCtrlPalSet *aSet) {
  std::string out;
  for (int16_t side = 0; side < PalSet_Num_Sides; ++side) {
    if (!aSet->PalSet_Side_Count(side)) continue;
    out += std::to_string(side) + ":";
    for (int32_t i = 1; i <= aSet->PalSet_Side_Count(side); ++i) {
      CtrlPalRec r{};
      if (aSet->PalSet_Get_Rec(int32_t(aSet->PalSet_Side_Entry(side, i)), &r)) out += std::to_string(r.mCurTabID) + " ";
    }
    out += "|";
  }
  return out;
}
}  // namespace

TEST(IMPalMgrDflt, DefaultLayouts) {
  struct Case {
    int32_t set;
    const char *sides;      // the shown palettes, by side
    const char *hidden;     // tabs present but hidden
    uint8_t toolbar;
    const char *tag;
  } cases[] = {
      {IMPalSet_Report, "0:2 |2:1 |3:4 |", "3 5 ", 1, "PRMI"},
      {IMPalSet_FormEdit, "0:7 |1:10 |3:11 |", "6 9 8 ", 0, "MFMI"},
      {IMPalSet_Preview, "0:12 |2:13 |", "", 0, "RPMI"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.set);
    cIMPalSetState *s = Dflt(c.set);
    EXPECT_EQ(Sides(s), c.sides);
    std::string hidden;
    for (int32_t r = 1; r <= s->mNumLines; ++r) {
      CtrlPalRec rec{};
      if (s->PalSet_Get_Rec(r, &rec) && !rec.mShown) hidden += std::to_string(rec.mCurTabID) + " ";
    }
    EXPECT_EQ(hidden, c.hidden);
    EXPECT_EQ(s->mToolbarVis, c.toolbar);
    std::vector<uint8_t> b = Impalsetstate_Bytes_Of(s);
    ASSERT_GE(b.size(), 8u);
    EXPECT_EQ(std::string(b.end() - 8, b.end() - 4), c.tag);
    Disp_Obj(s);
  }
  // every tab once, in its own set; numbers outside 1-13 are no tab
  for (uint16_t t = 1; t <= IMTab_Num; ++t) {
    int count = 0;
    const IMPalDflt *d = IMPalMgr_Dflt_Of(IMPalMgr_Set_Of_Tab(t), &count);
    int seen = 0;
    for (int i = 0; i < count; ++i) seen += d[i].mTabID == t;
    EXPECT_EQ(seen, 1) << t;
  }
  EXPECT_EQ(IMPalMgr_Set_Of_Tab(0), 0);
  EXPECT_EQ(IMPalMgr_Set_Of_Tab(14), 0);
  cIMPalSetState *none = IMPalSetState_New();
  EXPECT_FALSE(IMPalMgr_Fill_Dflt(none, 5));
  Disp_Obj(none);
}

TEST(IMPalSetState, GoldenBytesAndRoundTrip) {
  cIMPalSetState *s = Dflt(IMPalSet_Preview);
  std::vector<uint8_t> b = Impalsetstate_Bytes_Of(s);
  // the framework's record, then "RPMI" and the version word 1
  const char *golden =
      "020000000a000200"                  // the set's stream head, version 2
      "02000000"                          // two records
      "010000000100000001000000"          // top: record 1
      "00000000"                          // bottom: none
      "010000000100000002000000"          // left: record 2
      "00000000"                          // right: none
      "00"                                // no toolbar
      "ff7f010000000c0001800c000000"      // Tools, docked on top
      "0000000000000000" "01"             // floating rectangle, shown
      "00000000000000000000000000000000"  // no sizes kept yet
      "ff7f010000000d0001800d000200"      // Page Map, docked on the left
      "0000000000000000" "01"             // floating rectangle, shown
      "00000000000000000000000000000000"  // no sizes kept yet
      "52504d49"                          // "RPMI"
      "01000000";                         // version 1
  EXPECT_EQ(Hex(b), golden);
  ErrCd err = 0;
  cIMPalSetState *back = Read(b, b.size(), &err);
  ASSERT_NE(back, nullptr) << err;
  EXPECT_EQ(back->mTag, IMPalSet_Tag_Of(IMPalSet_Preview));
  EXPECT_EQ(back->mStateVersion, 1);
  EXPECT_EQ(back->mToolbarVis, 0);
  EXPECT_EQ(Sides(back), Sides(s));
  EXPECT_EQ(Impalsetstate_Bytes_Of(back), b);
  Disp_Obj(back);
  Disp_Obj(s);
}

TEST(IMPalSetState, EveryTruncationRefused) {
  for (int32_t set : {IMPalSet_Report, IMPalSet_FormEdit, IMPalSet_Preview}) {
    cIMPalSetState *s = Dflt(set);
    std::vector<uint8_t> b = Impalsetstate_Bytes_Of(s);
    for (size_t len = 0; len < b.size(); ++len) {
      ErrCd err = 0;
      cIMPalSetState *r = Read(b, len, &err);
      EXPECT_EQ(r, nullptr) << "set " << set << " cut at " << len;
      EXPECT_NE(err, 0);
      Disp_Obj(r);
    }
    Disp_Obj(s);
  }
}

TEST(IMPalSetState, Tags) {
  cIMPalSetState *s = Dflt(IMPalSet_FormEdit);
  std::vector<uint8_t> b = Impalsetstate_Bytes_Of(s);
  size_t at = b.size() - 8;
  struct Case {
    const char *tag;
    bool ok;
  } cases[] = {{"PRMI", true}, {"MFMI", true}, {"RPMI", true}, {"IMRP", false}, {"prmi", false}, {"\0\0\0\0", false}};
  for (const Case &c : cases) {
    std::vector<uint8_t> t = b;
    memcpy(&t[at], c.tag, 4);
    ErrCd err = 0;
    cIMPalSetState *r = Read(t, t.size(), &err);
    EXPECT_EQ(r != nullptr, c.ok) << c.tag;
    if (!c.ok) {
      EXPECT_EQ(err, IMPalSetErr_Tag) << c.tag;
    }
    Disp_Obj(r);
  }
  // a record of the framework's own, without tag and version, is refused
  cCtrlPalSet *plain = PalSet_New(new cCtrlPalSet);
  IMPalMgr_Fill_Dflt(plain, IMPalSet_FormEdit);
  std::vector<uint8_t> p = Impalsetstate_Bytes_Of(plain);
  EXPECT_EQ(p.size(), b.size() - 8);
  ErrCd err = 0;
  EXPECT_EQ(Read(p, p.size(), &err), nullptr);
  EXPECT_NE(err, 0);
  Disp_Obj(plain);
  Disp_Obj(s);
}
