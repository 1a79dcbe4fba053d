// The appending text buffer's handing over to strings.
#include "rpttext.h"

// The characters are copied at once (a report's texts and the exports are
// built of many short ones).
void RptTextBuf::Put_Str(const cStr &aText) {
  const int32_t n = aText.mLen;
  if (n <= 0 || !Room(n)) return;
  Added(aText.Str_Copy_To_Wide(Tail(), n, false));
}

bool RptTextBuf::To_Str(cStr *aOut) const {
  if (Failed()) {
    aOut->Str_Clear();
    return false;
  }
  aOut->Str_Set_WChars(Len() ? Data() : nullptr, Len());
  return true;
}

// The block becomes the string's own, cut to the text (the string's block
// holds its characters and no more).
bool RptTextBuf::Move_To_Str(cStr *aOut) {
  int32_t len = 0;
  Hdl h = Failed() || Len() == 0 ? nullptr : Take_Block(&len);
  if (!h) {   // lost, empty, or a block that could not be cut: copied
    const bool ok = To_Str(aOut);
    Clear();
    return ok;
  }
  aOut->Str_Disp();
  aOut->mText = h;
  aOut->mLen = len;
  aOut->mBytes = len * 2;
  return true;
}
