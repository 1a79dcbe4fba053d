// The appending text buffer.
#include "rpttext.h"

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
  while (aText && *aText) Put(static_cast<UniChar>(static_cast<uint8_t>(*aText++)));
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
