// Test helpers over the committed fuzz seeds of stored reports: a seed read
// from the folder of the tests' sources (VARNEL_TEST_DATA), and the fuzz
// targets' promise checked on it: a report read from a seed is refused with
// an error, or what it writes reads back and writes the same bytes again.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "rwbf.h"
#include "srpt_fuzzutil.h"
#include "vlt_testutil.h"

// The bytes of fuzz-seeds/<unit>/<name> beside the tests; empty when the
// file cannot be read.
inline Bytes Seed_Of(const char *aUnit, const char *aName) {
  const char *dir = getenv("VARNEL_TEST_DATA");
  Bytes out;
  if (!dir || !*dir) return out;
  FILE *f = fopen((std::string(dir) + "/fuzz-seeds/" + aUnit + "/" + aName).c_str(), "rb");
  if (!f) return out;
  uint8_t chunk[4096];
  size_t n = 0;
  while ((n = fread(chunk, 1, sizeof chunk, f)) > 0) out.insert(out.end(), chunk, chunk + n);
  fclose(f);
  return out;
}

// A report of class T read from a seed: the first two bytes choose the
// stream format as the fuzz targets do. Null with *aErr set when refused.
template <class T> T *Read_Seed_Rpt(const Bytes &aBytes, const StrmFmt &aFmt, int32_t aSkip, ErrCd *aErr) {
  cMemRWBf *buf = MemRWBf_Make_Reader(aBytes.data() + aSkip, int32_t(aBytes.size()) - aSkip);
  if (!buf) return nullptr;
  buf->RWBf_Set_Fmt(aFmt);
  T *rpt = static_cast<T *>(buf->RWBf_Get_Obj(new T));
  *aErr = rpt ? 0 : (buf->mErr ? buf->mErr : -99);
  Disp_Obj(buf);
  return rpt;
}

// Answers the error when the seed's report is refused, else 0 once its
// write-read-write round trip was checked.
template <class T> ErrCd Expect_Seed_Refused_Or_Stable(const Bytes &aSeed, const std::string &aWhat) {
  EXPECT_GE(aSeed.size(), 2u) << aWhat << ": no seed";
  if (aSeed.size() < 2) return -99;
  ErrCd err = 0;
  T *rpt = Read_Seed_Rpt<T>(aSeed, SRpt_Fuzz_Fmt(aSeed[0], aSeed[1]), 2, &err);
  if (!rpt) {
    EXPECT_NE(err, 0) << aWhat;
    return err;
  }
  Bytes first = Stream_Of(rpt);
  Disp_Obj(rpt);
  ErrCd againErr = 0;
  T *again = Read_Seed_Rpt<T>(first, StrmFmt_Own(), 0, &againErr);
  EXPECT_NE(again, nullptr) << aWhat << ": what it wrote does not read back, error " << againErr;
  if (!again) return 0;
  Bytes second = Stream_Of(again);
  Disp_Obj(again);
  EXPECT_TRUE(second == first) << aWhat << ": written again differently, " << second.size() << " bytes against "
                               << first.size();
  return 0;
}
