// Test helpers shared by the table tests: streaming an object into bytes,
// reading bytes back through a memory buffer, building byte fixtures in
// either byte order, a guard that restores the document state, and a
// capture of trace lines.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "bug.h"
#include "docfmt_testutil.h"
#include "rwbf.h"
#include "swap.h"
#include "vlt.h"

typedef std::vector<uint8_t> Bytes;

// The table makers, registered once for every test that reads tables.
inline const bool gVLTTestMakers = (VLT_Register_Makers(), true);

// The document state a test reads in (see docfmt_testutil.h); restores the
// previous one when the test ends.
struct DocState {
  uint8_t mSwap = wSwap;
  int32_t mVer = VerNum;
  DocState(uint8_t aSwap = 0, int32_t aVer = DocHdr_VerNum) {
    wSwap = aSwap;
    VerNum = aVer;
  }
  ~DocState() {
    wSwap = mSwap;
    VerNum = mVer;
  }
};

// The stream of one object, as written.
inline Bytes Stream_Of(cObj *aObj, ErrCd *aErr = nullptr) {
  cMemRWBf *buf = MemRWBf_Make(64, true);
  ErrCd err = aObj->Obj_PutTo_RWBf(buf);
  if (aErr) *aErr = err;
  Bytes out(buf->mData, buf->mData + buf->mEnd);
  Disp_Obj(buf);
  return out;
}

// A memory buffer that reads the given bytes; dispose it with Disp_Obj.
inline cMemRWBf *Reader_Of(const Bytes &aBytes) {
  cMemRWBf *buf = MemRWBf_Make(64, false);
  Hdl data = Hdl_New_From_Ptr(aBytes.data(), static_cast<int32_t>(aBytes.size()));
  buf->RWBf_Attach_Data(data, static_cast<int32_t>(aBytes.size()));
  return Test_Doc_Fmt_On(buf);
}

// Builds stored bytes field by field in one byte order.
struct Fixture {
  Bytes mB;
  bool mBig;
  explicit Fixture(bool aBig) : mBig(aBig) {}
  Fixture &U8(uint8_t v) {
    mB.push_back(v);
    return *this;
  }
  Fixture &U16(uint32_t v) {
    return mBig ? U8(uint8_t(v >> 8)).U8(uint8_t(v)) : U8(uint8_t(v)).U8(uint8_t(v >> 8));
  }
  Fixture &U32(uint32_t v) {
    return mBig ? U16(v >> 16).U16(v & 0xFFFF) : U16(v & 0xFFFF).U16(v >> 16);
  }
  Fixture &Raw(std::initializer_list<uint8_t> aBytes) {
    mB.insert(mB.end(), aBytes);
    return *this;
  }
};

// Captures the trace lines written while it lives (debug mode on).
struct TraceCapture {
  static std::vector<std::string> &Lines() {
    static std::vector<std::string> lines;
    return lines;
  }
  uint8_t mMode = wBugMode;
  TraceCapture() {
    Lines().clear();
    wBugMode = 1;
    BugMon_Set_Sink([](const char *aLine) { Lines().push_back(aLine); });
  }
  ~TraceCapture() {
    BugMon_Set_Sink(nullptr);
    wBugMode = mMode;
  }
};
