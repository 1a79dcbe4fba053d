// Test helpers of the application report and its bar definitions: stored
// bytes built field by field in either byte order, for any version of the
// bar list and of the report's own fields.
#pragma once

#include <gtest/gtest.h>

#include "imfld.h"
#include "imsrpt.h"
#include "rpt_testkit.h"

// A point's label text: null stores no text object (absent in version 5),
// "" an empty one.
inline void Fix_Point(RptFix &f, int aVers, uint16_t aDateFile, uint16_t aDateFld, uint16_t aTimeFile,
                      uint16_t aTimeFld, uint16_t aLblFile, const char *aLabel, uint32_t aDay, int16_t aMins,
                      uint8_t aEmptyToCur) {
  f.U16(aDateFile).U16(aDateFld).U16(aTimeFile).U16(aTimeFld);
  if (aVers >= 4) {
    f.U16(aLblFile).U16(aLabel && *aLabel ? 1 : 0);
    std::string s = aLabel ? aLabel : "";
    if (aVers == 4) {
      f.U32(uint32_t(s.size()));
      for (char c : s) f.U8(uint8_t(c));
    } else if (aLabel) {
      std::u16string w(s.begin(), s.end());
      f.U32(1).Str(w.c_str());
    } else {
      f.U32(0);
    }
  }
  if (aVers >= 2) f.U32(aDay).I16(aMins);
  if (aVers >= 3) f.U8(aEmptyToCur);
}

inline void Fix_PointLook(RptFix &f, int16_t aSize, int32_t aFill, int16_t aYOff) {
  f.Coord(aSize).I16(1).I32(aFill).I16(25).I16(1).I32(0).Coord(0).Coord(aYOff);
}

// Two definitions: a bar on graph line 1 from a date field of the base file
// (labelled "Start") to the current date with a static time, and a start
// milestone on graph line 2 from a subfile's date field. Every point of a
// list read from version 4 on has a label text, empty when none was stored,
// and is written so; aAbsent stores the empty ones of version 5 as absent.
inline void Fix_BarList(RptFix &f, int aVers, bool aAbsent = false) {
  const char *none = aAbsent ? nullptr : "";
  f.U16(uint16_t(aVers)).I32(2);
  f.I16(1);
  Fix_Point(f, aVers, 1, 3, 1, 4, GrBar_NoFld, "Start", uint32_t(NilLong), NilShort, 0);
  Fix_Point(f, aVers, GrBar_NoFld, 0, GrBar_NoFld, 1, 0, none, uint32_t(NilLong), 1020, 1);
  f.I16(4).I16(5);
  Fix_PointLook(f, 8, 1, 8);
  f.Coord(12).I16(1).I32(7).I16(25).I16(1).I32(0);
  Fix_PointLook(f, 8, 2, 0);
  f.I16(2);
  Fix_Point(f, aVers, 5, 2, GrBar_NoFld, 0, 5, none, 16100, 480, 0);
  Fix_Point(f, aVers, 0, 0, 0, 0, 0, none, uint32_t(NilLong), NilShort, 0);
  f.I16(3).I16(0);
  Fix_PointLook(f, 12, 3, 0);
  f.Coord(8).I16(4).I32(3).I16(50).I16(0).I32(2);
  Fix_PointLook(f, 0, 0, 0);
}

struct IMRptOpts {
  bool mSearch = true;
  bool mSort = true;
  bool mBars = true;
  int mBarVers = GrBarLineTL_Version;
  bool mHdrFtr = false;   // the framework part's header/footer (Fix_HdrFtr)
  std::vector<int16_t> mLineHths = {12, 28};   // as read back; stored at 72 per inch when big
};

// A table of 2-byte coordinate lines.
inline void Fix_Coords(RptFix &f, const std::vector<int16_t> &aLines) {
  int32_t n = int32_t(aLines.size());
  f.U32(14).I16(VLT_Type).I16(0).I32(n).I16(2).U32(1);
  f.U32(uint32_t(2 * n));
  for (int16_t v : aLines) f.Coord(v);
}

// The application's fields of a report of version aVers, every value away
// from its default.
inline void Fix_AppPart(RptFix &f, int aVers, const IMRptOpts &o = IMRptOpts()) {
  f.U16(uint16_t(aVers));
  if (aVers > 4) f.U16(GenOff | NeedsGen);
  if (aVers > 7) f.I16(IMSRpt_GenAlwaysOff);
  f.Coord(40).U8(0);
  if (aVers > 8) f.U8(0);
  if (aVers > 3) Fix_Coords(f, o.mLineHths);
  if (aVers > 6) f.Coord(16);
  if (aVers > 1) {
    f.U32(o.mSearch);
    if (o.mSearch) {   // "Open items" over file 1, no lines, MultiVal 2
      f.Tag(0).U16(4).Str(u"Open items").U16(1).U8(0).U16(1).U32(0).I16(2);
    }
  }
  if (aVers > 2) {
    f.U32(o.mSort);
    if (o.mSort) {   // "By date": descending on field 3 of file 1
      f.Tag(0).U16(2).Str(u"By date").U16(1).U8(0);
      f.U32(14).U16(VLT_Type).U16(0).U32(1).U16(8).U32(1).U32(8);
      f.U16(1).U16(3).U16(2).U16(7);
    }
  }
  if (aVers > 5) {
    f.U32(o.mBars);
    if (o.mBars) Fix_BarList(f, o.mBarVers);
  }
  if (aVers > 10) f.I32(2);
  if (aVers > 13) f.Stl(0, 10, 1, 1, -1, 0, 4);
  if (aVers > 9) {
    f.Tag(0).U16(2).U16(1).U16(2).U8(0).U8(0).U8(1).U8(1).U8(1);
    f.U16(3).U16(2).U8(1).U8(1).U8(1).U8(1).U8(0).U16(2).U8(1).U8(0);
  }
  if (aVers > 11) f.U8(0);
  if (aVers > 12) f.U8(1);
  if (aVers > 14) f.U8(0);
  if (aVers > 15) f.U8(1).I32(7);
  if (aVers > 16) f.U8(1).I32(3);
}

// A whole stored application report: the framework report's record (lines
// 5, 0, 7; total height 60) under the application's tag, then its own fields.
inline Bytes IMRpt_Fixture(bool aBig, int aVers = IMSRpt_Version, const IMRptOpts &o = IMRptOpts()) {
  RptFix f(aBig);
  f.mB = Rpt_Fixture(aBig, SRpt_LibVers_Now, nullptr, o.mHdrFtr);
  f.mB[4] = uint8_t(aBig ? IMSRpt_Type >> 8 : IMSRpt_Type & 0xFF);
  f.mB[5] = uint8_t(aBig ? IMSRpt_Type & 0xFF : IMSRpt_Type >> 8);
  Fix_AppPart(f, aVers, o);
  return f.mB;
}

inline cIMSRpt *Read_IMRpt(const Bytes &aBytes, ErrCd *aErr = nullptr, int32_t *aLeft = nullptr) {
  cMemRWBf *buf = Reader_Of(aBytes);
  cIMSRpt *rpt = static_cast<cIMSRpt *>(buf->RWBf_Get_Obj(new cIMSRpt));
  if (aErr) *aErr = rpt ? 0 : (buf->mErr ? buf->mErr : -99);
  if (aLeft) *aLeft = buf->RWBf_Left();
  Disp_Obj(buf);
  return rpt;
}

// A bar list read from bytes in the test's document format; null on error.
inline GrBarLineTL *Read_Bars(const Bytes &aBytes, ErrCd *aErr = nullptr) {
  cMemRWBf *buf = Reader_Of(aBytes);
  GrBarLineTL *list = GrBarLineTL_New(new GrBarLineTL);
  ErrCd err = GrBarLineTL_GetFrom_RWBf(list, buf);
  if (aErr) *aErr = err;
  if (!err && buf->RWBf_Left() != 0) err = -98;
  Disp_Obj(buf);
  if (err) {
    Disp_Obj(list);
    return nullptr;
  }
  return list;
}

inline Bytes Bars_Stream(GrBarLineTL *aList) {
  cMemRWBf *buf = MemRWBf_Make(64, true);
  EXPECT_EQ(GrBarLineTL_PutTo_RWBf(aList, buf), 0);
  Bytes out(buf->mData, buf->mData + buf->mEnd);
  Disp_Obj(buf);
  return out;
}
