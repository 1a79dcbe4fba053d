// Owned 2-byte texts in their stored form.
#include "ustr.h"

#include <cstring>

#include "bytes.h"
#include "mem.h"
#include "os.h"
#include "rwbf.h"
#include "swap.h"

ErrCd UText_Put_RWBf(cRWBf *aBuf, const UText &aText) {
  ErrCd err = aBuf->RWBf_Put_UShort(1);
  size_t bytes = 0;
  if (!err && !Chk_Mul_Size(aText.size(), 2, &bytes)) err = ErrStream;
  if (!err && bytes > static_cast<size_t>(MaxLong)) err = ErrStream;
  if (!err) err = aBuf->RWBf_Put_Long(static_cast<int32_t>(bytes));
  for (size_t i = 0; !err && i < aText.size(); ++i) err = aBuf->RWBf_Put_UShort(aText[i]);
  return err;
}

static ErrCd UText_Take_Block(cRWBf *aBuf, Hdl *aBlock, int32_t *aCount) {
  *aBlock = nullptr;
  *aCount = 0;
  int32_t count = 0;
  ErrCd err = aBuf->RWBf_Get_Long(&count);
  if (err) return err;
  if (count < 0 || count > aBuf->RWBf_Bytes_Left()) return ErrStream;
  if (count == 0) return 0;
  Hdl h = Hdl_New(count);
  if (!h) return ErrStream;
  err = aBuf->RWBf_Get_Bytes(nullptr, 0, h, count);
  if (err) {
    Disp_Hdl(h);
    return err;
  }
  *aBlock = h;
  *aCount = count;
  return 0;
}

ErrCd UText_Get_RWBf(cRWBf *aBuf, UText *aText, size_t aMaxChars) {
  uint16_t version = 0;
  ErrCd err = aBuf->RWBf_Get_UShort(&version);
  Hdl h = nullptr;
  int32_t count = 0;
  if (!err) err = UText_Take_Block(aBuf, &h, &count);
  if (err) return err;
  size_t chars = static_cast<size_t>(count) / 2;
  if (aMaxChars && chars > aMaxChars) chars = aMaxChars;
  UText text(chars, u'\0');
  ByteOrder order = wSwap ? Byte_Big : Byte_Little;
  for (size_t i = 0; i < chars; ++i) text[i] = Bytes_Get_U16(h + 2 * i, order);
  Disp_Hdl(h);
  *aText = text;
  return 0;
}

ErrCd UText_Get_Narrow_Block(cRWBf *aBuf, UText *aText, size_t aMaxChars) {
  Hdl h = nullptr;
  int32_t count = 0;
  ErrCd err = UText_Take_Block(aBuf, &h, &count);
  if (err) return err;
  size_t n = 0;
  while (n < static_cast<size_t>(count) && h[n] != 0) ++n;
  if (aMaxChars && n > aMaxChars) n = aMaxChars;
  UText text;
  if (n) {
    text.resize(n);
    size_t got = Os_Narrow_To_Wide(reinterpret_cast<const char *>(h), n, &text[0], n);
    text.resize(got);
  }
  Disp_Hdl(h);
  *aText = text;
  return 0;
}

UText UText_From_Ascii(const char *aText) {
  UText out;
  for (; aText && *aText; ++aText) out.push_back(static_cast<UniChar>(static_cast<uint8_t>(*aText)));
  return out;
}

void UText_To_CStr(const UText &aText, char *aOut, size_t aCap) {
  if (!aOut || aCap == 0) return;
  size_t n = Os_Wide_To_Narrow(aText.data(), aText.size(), aOut, aCap - 1);
  if (n > aCap - 1) n = aCap - 1;
  aOut[n] = 0;
}

UText UText_From_CStr(const char *aText, size_t aMaxChars) {
  if (!aText) return UText();
  size_t n = strnlen(aText, aMaxChars);
  UText out(n, u'\0');
  if (n) out.resize(Os_Narrow_To_Wide(aText, n, &out[0], n));
  return out;
}
