// A text built by appending characters of one width (2-byte characters, or
// bytes for a text that is 7-bit by construction, like a page of HTML) in
// one block that grows by half its size, so building a long text is linear.
// A failed growth marks the buffer failed; later appends do nothing and the
// text is reported as lost rather than cut silently.
#pragma once

#include <cstring>

#include "mem.h"
#include "qtypes.h"

template <class Ch>
class RptCharBuf {
 public:
  RptCharBuf() = default;
  RptCharBuf(const RptCharBuf &) = delete;
  RptCharBuf &operator=(const RptCharBuf &) = delete;
  ~RptCharBuf() { Disp_Hdl(mBlock); }

  void Put(Ch c) {
    if (mLen >= mCap && !Grow(int64_t{mLen} + 1)) return;
    Chars()[mLen++] = c;
  }
  // aCount bytes of 7-bit text, each a character.
  void Put_Ascii(const char *aText, int32_t aCount) {
    if (aCount <= 0 || (int64_t{mLen} + aCount > mCap && !Grow(int64_t{mLen} + aCount))) return;
    Ch *out = Chars() + mLen;
    if constexpr (sizeof(Ch) == 1) {
      memcpy(out, aText, static_cast<size_t>(aCount));
    } else {
      for (int32_t i = 0; i < aCount; ++i) out[i] = static_cast<Ch>(static_cast<uint8_t>(aText[i]));
    }
    mLen += aCount;
  }
  void Put_CStr(const char *aText) {
    if (aText) Put_Ascii(aText, static_cast<int32_t>(strlen(aText)));
  }
  void Clear() {
    mLen = 0;
    mFailed = false;
  }
  int32_t Len() const { return mLen; }
  bool Failed() const { return mFailed; }
  // Room for aChars characters in all, so that a text whose size is known
  // about is built without growing; false when memory ran out.
  bool Reserve(int64_t aChars) { return aChars <= mCap || Grow(aChars); }
  // Room for aCount more characters, written by the caller at Tail() and
  // counted with Added(); false when memory ran out.
  bool Room(int32_t aCount) { return int64_t{mLen} + aCount <= mCap || Grow(int64_t{mLen} + aCount); }
  Ch *Tail() { return Chars() + mLen; }
  void Added(int32_t aCount) { mLen += aCount; }
  const Ch *Data() const { return Chars(); }
  // The block itself, cut to the text and handed to the caller with its
  // length in characters; the buffer is empty afterwards. Null when the
  // text is empty or was lost (the buffer cleared) or when the block could
  // not be cut (the text kept: Data() and Len() still give it).
  Hdl Take_Block(int32_t *aLen) {
    *aLen = 0;
    if (mFailed || mLen == 0) {
      Clear();
      return nullptr;
    }
    Hdl h = Hdl_Resize_Array(mBlock, mLen, sizeof(Ch));
    if (!h) return nullptr;
    *aLen = mLen;
    mBlock = nullptr;
    mLen = mCap = 0;
    return h;
  }

 private:
  Ch *Chars() const { return reinterpret_cast<Ch *>(mBlock); }

  bool Grow(int64_t aNeed) {
    if (mFailed) return false;
    int64_t cap = mCap < 64 ? 64 : mCap + mCap / 2;
    if (cap < aNeed) cap = aNeed;
    if (cap > MaxLong / 2) {
      mFailed = true;
      return false;
    }
    Hdl h = Hdl_Resize_Array(mBlock, cap, sizeof(Ch));
    if (!h) {
      mFailed = true;
      return false;
    }
    mBlock = h;
    mCap = static_cast<int32_t>(cap);
    return true;
  }

  Hdl mBlock = nullptr;
  int32_t mLen = 0;
  int32_t mCap = 0;
  bool mFailed = false;
};

// A page of bytes (see RptCharBuf).
using RptByteBuf = RptCharBuf<char>;
