// Test helpers of the report tests: makers, a report with per-line heights
// and a fake view that records what the report asks of it, a report over
// the database sample, and stored report bytes built field by field in
// either byte order.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <initializer_list>
#include <string>
#include <vector>

#include "colsum.h"
#include "db_testkit.h"
#include "fontmap.h"
#include "hdrftr.h"
#include "scaleln.h"
#include "srpt.h"
#include "timepersum.h"

inline const bool gRptTestMakers = (SRpt_Register_Makers(), true);

// A report that keeps a height per display line (0 = DefLineHth).
class cTestRpt : public cSRpt {
 public:
  std::vector<int16_t> mHths;
  int16_t SRpt_Get_LineHth(int32_t aLine) override {
    return aLine >= 1 && aLine <= int32_t(mHths.size()) && mHths[aLine - 1] ? mHths[aLine - 1] : DefLineHth;
  }
};

inline cTestRpt *New_Rpt(cDB *aDB = nullptr, uint16_t aBaseFileID = 1) {
  cStr name("Schedule");
  return static_cast<cTestRpt *>(SRpt_Finish_New(new cTestRpt, &name, aDB, aBaseFileID));
}

// Records the codes and calls the report hands its views.
struct FakeView : cSRptView {
  bool mOpen = true;
  std::vector<std::string> mCalls;
  bool SRptView_Is_Open() override { return mOpen; }
  void SRptView_Layout() override { mCalls.push_back("layout"); }
  void SRptView_Rebuild_Lines(int32_t aFrom) override { mCalls.push_back("rebuild " + std::to_string(aFrom)); }
  void SRptView_Inval(int16_t aCode) override { mCalls.push_back("inval " + std::to_string(aCode)); }
  void SRptView_Lines_Changed_From(int32_t aLine) override { mCalls.push_back("from " + std::to_string(aLine)); }
  void SRptView_Shift_ColOrigin(int32_t aDelta) override { mCalls.push_back("shift " + std::to_string(aDelta)); }
};

// The shape of a report the view's tests lay out: report columns of file 1
// by width, lines by height (0: DefLineHth, 20), a schedule of day columns
// before a report column (0: none) and the locked columns.
struct LayoutShape {
  std::vector<int16_t> cols;    // report column widths in display order
  std::vector<int16_t> lines;   // line heights (0 = DefLineHth)
  int16_t schdlBefore = 0;      // 0: no schedule
  int32_t numSchdl = 0;
  int16_t unitWth = 10;
  int16_t llck = 0, rlck = 0;
};

// Gives a new test report the columns, schedule, locks and lines of aShape,
// with no headings and the default gridlines.
inline void Fix_Layout(cTestRpt *r, const LayoutShape &aShape) {
  for (int16_t w : aShape.cols) {
    ColRec c = {};
    c.FileID = 1;
    c.ColWth = w;
    r->SRpt_Add_Col(c, NilLong + 1);
  }
  r->SchdlBeforeRptCol = aShape.schdlBefore;
  r->NumSchdlCols = aShape.numSchdl;
  r->BaseUnits = 3;
  r->UnitWth[3] = aShape.unitWth;
  r->NumLLckCols = aShape.llck;
  r->NumRLckCols = aShape.rlck;
  r->BotScaleSameAsTop = 0;
  r->GridWth = NilShort;
  r->DefLineHth = 20;
  r->mHths = aShape.lines;
  int32_t tot = 0;
  for (size_t i = 0; i < aShape.lines.size(); ++i) {
    r->RecDisTbl->VLT_Insert_Value(r->RecDisTbl->mNumLines + 1, uint32_t(i + 1));
    tot += aShape.lines[i] ? aShape.lines[i] : 20;
  }
  r->TotHthLines = tot;
}

inline std::vector<uint16_t> Shorts_Of(cVLT *aTbl) {
  std::vector<uint16_t> out;
  for (int32_t i = 1; aTbl && i <= aTbl->mNumLines; ++i) {
    uint16_t v = 0;
    aTbl->VLT_Get_Line(i, &v);
    out.push_back(v);
  }
  return out;
}

// Where two byte strings first differ, for failure messages.
inline std::string First_Diff(const Bytes &a, const Bytes &b) {
  size_t i = 0;
  while (i < a.size() && i < b.size() && a[i] == b[i]) ++i;
  if (i == a.size() && i == b.size()) return "same";
  return "differ at " + std::to_string(i) + " of " + std::to_string(a.size()) + "/" + std::to_string(b.size()) +
         ": " + (i < a.size() ? std::to_string(a[i]) : "end") + " vs " + (i < b.size() ? std::to_string(b[i]) : "end");
}

// The document a report test reads: byte order, format version and the
// two library versions; restored afterwards.
struct RptDoc {
  DocState mState;
  int16_t mLib0 = wDocHdr.LibVers[0], mLib1 = wDocHdr.LibVers[1];
  RptDoc(bool aBig, int16_t aLib1 = SRpt_LibVers_Now, int32_t aVer = DocHdr_VerNum, int16_t aLib0 = 10)
      : mState(aBig ? 1 : 0, aVer) {
    wDocHdr.LibVers[0] = aLib0;
    wDocHdr.LibVers[1] = aLib1;
  }
  ~RptDoc() {
    wDocHdr.LibVers[0] = mLib0;
    wDocHdr.LibVers[1] = mLib1;
  }
};

// A report read from bytes in the test's document format; null on error.
inline cSRpt *Read_Rpt(const Bytes &aBytes, ErrCd *aErr = nullptr, int32_t *aLeft = nullptr) {
  cMemRWBf *buf = Reader_Of(aBytes);
  cSRpt *rpt = static_cast<cSRpt *>(buf->RWBf_Get_Obj(new cTestRpt));
  if (aErr) *aErr = rpt ? 0 : (buf->mErr ? buf->mErr : -99);
  if (aLeft) *aLeft = buf->RWBf_Left();
  Disp_Obj(buf);
  return rpt;
}

// Stored fields in one byte order: a coordinate is given as the value read
// back, and stored as the other platform's 72-per-inch value when big.
struct RptFix : Fixture {
  explicit RptFix(bool aBig) : Fixture(aBig) {}
  RptFix &U8(uint8_t v) { Fixture::U8(v); return *this; }
  RptFix &U16(uint32_t v) { Fixture::U16(v); return *this; }
  RptFix &U32(uint32_t v) { Fixture::U32(v); return *this; }
  RptFix &Raw(std::initializer_list<uint8_t> aBytes) { Fixture::Raw(aBytes); return *this; }
  RptFix &I16(int32_t v) { U16(uint32_t(uint16_t(int16_t(v)))); return *this; }
  RptFix &I32(int32_t v) { U32(uint32_t(v)); return *this; }
  RptFix &Coord(int32_t v) { return I16(mBig && v != NilShort && (v > 3 || v < -3) ? v * 3 / 4 : v); }
  RptFix &Pt(int32_t x, int32_t y) { return mBig ? Coord(y).Coord(x) : Coord(x).Coord(y); }
  RptFix &R(int32_t l, int32_t t, int32_t r, int32_t b) { return Pt(l, t).Pt(r, b); }
  RptFix &F64(double d) {
    uint64_t u;
    memcpy(&u, &d, 8);
    if (mBig) U32(uint32_t(u >> 32)).U32(uint32_t(u));
    else U32(uint32_t(u)).U32(uint32_t(u >> 32));
    return *this;
  }
  RptFix &Stl(int16_t font, int16_t size, uint8_t style, uint8_t valign, int16_t align, int16_t lead,
              uint32_t color, int16_t last = 0) {
    I16(font).I16(size).U8(style).U8(valign).I16(align).I16(lead).U32(color).I16(last);
    return *this;
  }
  RptFix &Str(const char16_t *aText) {
    std::u16string s(aText);
    U16(1).U32(uint32_t(2 * s.size()));
    for (char16_t c : s) U16(c);
    return *this;
  }
  RptFix &Block(std::initializer_list<uint8_t> aBytes) {
    U32(uint32_t(aBytes.size()));
    return Raw(aBytes);
  }
  RptFix &Tag(int16_t aTag) {   // the tag block is written in the writer's order
    U32(2);
    return I16(aTag);
  }
  RptFix &DT(int16_t mins, int32_t day) { return I16(mins).I32(day); }
  RptFix &Shorts(std::initializer_list<uint16_t> aLines) {   // a 2-byte table
    U32(14).I16(VLT_Type).I16(0).I32(int32_t(aLines.size())).I16(2).U32(1);
    U32(uint32_t(2 * aLines.size()));
    for (uint16_t v : aLines) U16(v);
    return *this;
  }
};

// One scale line of the quarter unit, its label style two words.
inline void Fix_Quarter_Line(RptFix &f, int16_t aHth, bool aBase) {
  f.I16(5).Coord(aHth).Stl(0, 9, 0, 1, 0, 0, 0).U8(0);
  f.U16(1).I16(3).I16(2);
  f.I16(NilShort).U32(uint32_t(NilLong)).I16(NilShort).U8(1).U8(aBase).U8(aBase);
}

// A table of six scale-line tables of one quarter line each.
inline void Fix_ScaleTbl(RptFix &f, int16_t aHth, bool aTop) {
  f.U32(14).I16(VLT_Type).I16(0).I32(6).I16(4).U32(1);
  f.U32(24);
  for (int i = 0; i < 6; ++i) f.U32(1);
  for (int16_t s = 1; s <= 6; ++s) {
    f.Tag(ScaleLineTbl_Type).U16(ScaleLineTbl_Version).I16(s).U32(1);
    Fix_Quarter_Line(f, aHth, aTop);
  }
}

// A stored header/footer behind its presence word (version 5, distances
// 0.75 and 0.4 inch, footer hidden): the header's left column a blank cell
// above "Plan" in bold 10 points; the footer's centre the report's name and,
// on every page but the first, "Page n of m"; its right column "Draft" on
// the last page only, in document font 1.
inline void Fix_HdrFtr(RptFix &f) {
  f.U32(1).Tag(HdrFtr_Type).I16(5).U8(1).U8(0).I16(75).I16(40);
  f.I32(2);
  f.I16(0).I16(HFItem_Blank).I16(HFOpt_All).Stl(0, 9, 0, 0, -1, 0, 0).I16(0);
  f.I16(0).I16(HFItem_Static).I16(HFOpt_All).Stl(0, 10, 1, 0, -1, 0, 0).I16(1).Str(u"Plan");
  f.I32(0).I32(0).I32(0);
  f.I32(2);
  f.I16(1).I16(HFItem_Var).I16(HFOpt_All).Stl(0, 9, 0, 0, 0, 0, 0).I16(2).Str(u"[Report Name]");
  f.I16(1).I16(HFItem_Var).I16(HFOpt_NotFirst).Stl(0, 9, 0, 0, 0, 0, 0).I16(3);
  f.Str(u"\"Page \" + [Page Number] + \" of \" + [Total Pages]");
  f.I32(1);
  f.I16(2).I16(HFItem_Static).I16(HFOpt_Last).Stl(1, 9, 0, 0, 1, 0, 4).I16(4).Str(u"Draft");
}

// A stored report as a document of the given report library version writes
// it: two columns (line 2 free), lines 5, 0, 7, one column summary block,
// the header/footer above when asked, and before library version 7 an older
// print record when one is given.
inline Bytes Rpt_Fixture(bool aBig, int16_t aLib = SRpt_LibVers_Now, int16_t aCurPrtFmts[4] = nullptr,
                         bool aHdrFtr = false, const Bytes *aPrintRec = nullptr) {
  RptFix f(aBig);
  f.Tag(DBRpt_Type).U16(1).Str(u"Plan").U16(3).U16(1);
  if (aLib >= 7) f.I16(3);
  f.R(8, 12, 400, 300).R(0, 0, 0, 0);
  f.I16(20).I16(NilShort).I16(24).I16(NilShort);
  if (aPrintRec && aLib < 7) {
    f.U32(1).U32(uint32_t(aPrintRec->size()));
    f.mB.insert(f.mB.end(), aPrintRec->begin(), aPrintRec->end());
  } else {
    f.U32(0);                                // no print object
  }
  f.I16(5).I16(6);
  int16_t fmts[4] = {1, 1, 1, 1};
  for (int i = 0; i < 4; ++i) f.I16(aCurPrtFmts ? aCurPrtFmts[i] : fmts[i]);
  for (int16_t k = 0; k < 3; ++k) {
    f.I16(k).I16(k - 1).I16(50).I16(100).I16(50).I16(100 + k);
    f.U8(k == 1).I16(k == 1 ? 500 : 0).R(k == 1 ? 48 : 0, 0, 0, k == 1 ? 52 : 0);
    f.I16(k).I16(2 * k).U8(1).U8(k == 1).U8(0).U8(1).U8(1).U8(0).U8(0);
    f.U16(0x1003 + k).U16(0);
  }
  f.I16(NilShort).U32(uint32_t(NilLong)).I16(NilShort);
  f.U8(1).U8(0).U8(1).U8(0);
  f.DT(600, 16000);
  f.I16(15).Coord(8).I16(1).U32(4).U8(1).U8(0);
  f.DT(0, 15950).DT(NilShort, NilLong).DT(0, 15946);
  f.I32(40);
  for (int16_t v : {2, 1, 0, 5, 1, 1, 2}) f.I16(v);
  for (int i = 0; i < 7; ++i) f.I16(i == 1 ? 15 : 1).I16(i == 1 ? 9 : (i ? i - 1 : 0));
  f.I16(-1).U8(1).U8(0);
  Fix_ScaleTbl(f, 16, true);
  Fix_ScaleTbl(f, 16, false);
  for (int v : {0, 72, 24, 28, 40, 44, 72}) f.Coord(v);
  for (int16_t v : {2, 6, 5, 0, 540, 1020, 8, 0}) f.I16(v);
  f.I16(22).U32(4).U8(0).U8(0);
  f.Coord(20).I32(60);
  f.U8(1).U8(1).U8(0).U8(0);
  f.Coord(16).Coord(16).I16(500);
  f.Shorts({5, 0, 7});
  f.I32(NilLong);
  // The column table: Cost on line 1, line 2 free; in the old form before
  // the report had a version word.
  if (aLib >= 7) {
    f.U16(1).I32(2);
    f.U16(1).U16(2).I16(FldType_Number).Raw({1, 0, 0, 0, 0, 0, 0, 0, 2, 0}).U32(1).Str(u"Cost");
    f.U8(0).Coord(48).Stl(0, 9, 0, 1, 0, 0, 0).Stl(0, 9, 1, 0, 1, 0, 0).U8(1).I16(0).U8(0);
    f.U16(0).U16(0).I16(0).Raw({0, 0, 0, 0, 0, 0, 0, 0, 0, 0}).U32(0);
    f.U8(0).Coord(0).Stl(0, 0, 0, 0, 0, 0, 0).Stl(0, 0, 0, 0, 0, 0, 0).U8(0).I16(0).U8(0);
  } else {
    f.U32(14).I16(VLT_Type).I16(0).I32(2).I16(106).U32(1).U32(212);
    size_t start = f.mB.size();
    f.U16(1).U16(2).I16(FldType_Number).Raw({1, 0, 0, 0, 0, 0, 0, 0, 2, 0});
    const char title[33] = "Cost";
    for (char c : title) f.U8(uint8_t(c));
    f.U8(0).Coord(48).Stl(0, 9, 0, 1, 0, 0, 0).Stl(0, 9, 1, 0, 1, 0, 0).U8(1).U8(0).I16(0).U8(0).U8(0);
    while (f.mB.size() < start + 212) f.U8(0);
  }
  f.Shorts({1});
  f.Coord(12).U8(1);
  if (aLib >= 5) f.U8(0);
  f.U32(0);                                  // no time-period sums
  if (aLib >= 4) {
    // Column summaries: one 70-byte block for ColID 1 (Count and Total).
    f.U32(1).Tag(0).U16(1);
    f.U32(16).I16(0).I16(0).I32(1).U32(1).U32(1);
    f.U32(8).U32(0).U32(70);
    f.U32(70).U8(0xC0).U8(0).I16(0).U8(0x80).U8(0).Stl(-32766, 0, 0, 0, 0, 0, 0);
    f.U32(3).F64(12.5).F64(NilDouble).F64(NilDouble).F64(NilDouble).F64(NilDouble).I16(0).I16(0);
  }
  if (aLib >= 5) f.Coord(NilShort);
  if (aLib >= 7 && aHdrFtr) Fix_HdrFtr(f);
  else if (aLib >= 7) f.U32(0);              // no header and footer
  FontMap *map = FontMap_Init(new FontMap);
  f.Tag(map->mType).U32(map->mVersion);
  std::u16string def;
  if (map->mDefName)
    for (int32_t i = 0; i < map->mDefName->mLen; ++i) def += char16_t(map->mDefName->Str_Get_Char(i));
  f.Str(def.c_str()).I16(map->mDefID).I32(0);
  Disp_Obj(map);
  return f.mB;
}
