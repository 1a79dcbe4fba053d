// The appending text buffer.
#include "rpttext.h"

#include <cstring>

bool RptTextBuf::Grow(int64_t aNeed) {
  if (mFailed) return false;
  int64_t cap = mCap < 64 ? 64 : mCap + mCap / 2;
  if (cap < aNeed) cap = aNeed;
  if (cap > MaxLong / 2) {
    mFailed = true;
    return false;
  }
  Hdl h = Hdl_Resize_Array(mBlock, cap, 2);
  if (!h) {
    mFailed = true;
    return false;
  }
  mBlock = h;
  mCap = static_cast<int32_t>(cap);
  return true;
}

void RptTextBuf::Put_CStr(const char *aText) {
  if (!aText) return;
  const int32_t n = static_cast<int32_t>(strlen(aText));
  if (int64_t{mLen} + n > mCap && !Grow(int64_t{mLen} + n)) return;
  UniChar *out = reinterpret_cast<UniChar *>(mBlock) + mLen;
  for (int32_t i = 0; i < n; ++i) out[i] = static_cast<UniChar>(static_cast<uint8_t>(aText[i]));
  mLen += n;
}

// The characters are copied at once (a report's texts and the exports are
// built of many short ones).
void RptTextBuf::Put_Str(const cStr &aText) {
  const int32_t n = aText.mLen;
  if (n <= 0) return;
  if (int64_t{mLen} + n > mCap && !Grow(int64_t{mLen} + n)) return;
  mLen += aText.Str_Copy_To_Wide(reinterpret_cast<UniChar *>(mBlock) + mLen, n, false);
}

bool RptTextBuf::To_Str(cStr *aOut) const {
  if (mFailed) {
    aOut->Str_Clear();
    return false;
  }
  aOut->Str_Set_WChars(mLen ? reinterpret_cast<const UniChar *>(mBlock) : nullptr, mLen);
  return true;
}

// The block becomes the string's own, cut to the text (the string's block
// holds its characters and no more).
bool RptTextBuf::Move_To_Str(cStr *aOut) {
  if (mFailed || mLen == 0) {
    const bool ok = To_Str(aOut);
    Clear();
    return ok;
  }
  Hdl h = Hdl_Resize_Array(mBlock, mLen, 2);
  if (!h) return To_Str(aOut);
  aOut->Str_Disp();
  aOut->mText = h;
  aOut->mLen = mLen;
  aOut->mBytes = mLen * 2;
  mBlock = nullptr;
  mLen = mCap = 0;
  return true;
}
