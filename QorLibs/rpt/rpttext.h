// A text built by appending: 2-byte characters in one block that grows by
// half its size, so building a long text is linear. Handed over to a cStr
// once complete. A failed growth marks the buffer failed; later appends do
// nothing and the text is reported as lost rather than cut silently.
#pragma once

#include "mem.h"
#include "str.h"

class RptTextBuf {
 public:
  RptTextBuf() = default;
  RptTextBuf(const RptTextBuf &) = delete;
  RptTextBuf &operator=(const RptTextBuf &) = delete;
  ~RptTextBuf() { Disp_Hdl(mBlock); }

  void Put(UniChar c) {
    if (mLen >= mCap && !Grow(mLen + 1)) return;
    reinterpret_cast<UniChar *>(mBlock)[mLen++] = c;
  }
  void Put_CStr(const char *aText);
  void Put_Str(const cStr &aText);
  void Clear() { mLen = 0; mFailed = false; }
  int32_t Len() const { return mLen; }
  bool Failed() const { return mFailed; }
  // Sets aOut to the text; false (aOut emptied) when memory ran out.
  bool To_Str(cStr *aOut) const;
  // The same, the block itself handed to aOut rather than copied (a page of
  // tens of megabytes); the buffer is empty afterwards.
  bool Move_To_Str(cStr *aOut);
  // Room for aChars characters in all, so that a text whose size is known
  // about is built without growing; false when memory ran out.
  bool Reserve(int64_t aChars) { return aChars <= mCap || Grow(aChars); }

 private:
  bool Grow(int64_t aNeed);
  Hdl mBlock = nullptr;
  int32_t mLen = 0;
  int32_t mCap = 0;
  bool mFailed = false;
};
