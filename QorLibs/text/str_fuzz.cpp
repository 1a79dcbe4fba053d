// Fuzz target: strings read from a stream. The first byte chooses the byte
// order of the stream; the rest is a stream of stored strings read until the first
// error. Each string read is scanned, parsed, compared, copied out into small
// buffers and written back, and must read back equal.
#include <cstring>

#include "numfmt.h"
#include "rwbf.h"
#include "str.h"
#include "swap.h"
#include "txtscan.h"

namespace {

void Exercise(const cStr &s) {
  for (int16_t mode = 0; mode <= 5; ++mode) {
    int32_t pos = 0;
    for (int calls = 0; calls <= s.mLen + 1; ++calls) {
      cStr tok;
      int16_t r = Str_Next_Token(&s, &pos, mode, mode & 1, true, mode & 2, mode & 4, &tok);
      if (r == Tok_End || r == Tok_None) break;
    }
  }
  double v = 0;
  NumFmt_Parse_Num(&s, &v);
  Str_Is_Numeric_Text(&s, true);
  Str_Is_Decimal(&s);
  s.Str_Get_Double();
  s.Str_Get_Long();
  cStr out;
  NumFmt fmt{1, 1, 1, 1, 0, 0, 0, s.Str_Get_Short()};
  NumFmt_Format_Num(s.Str_Get_Double(), fmt, true, &out);
  char small[8];
  s.Str_To_ANSI(small, sizeof small);
  s.Str_Copy_To_Bytes(small, sizeof small - 1, true);
  uint8_t p[8];
  s.Str_To_PStr(p, 7);
  cStr copy;
  copy.Str_Set(&s);
  copy.Str_CR_To_CRLF();
  copy.Str_CRLF_To_CR();
  copy.Str_Trim_Char(' ');
  s.Str_Compare_Locale(&copy, true);
  s.Str_Find_Str_NoCase(&copy);
}

void Round_Trip(const cStr &s) {
  cMemRWBf *buf = MemRWBf_Make(64, true);
  if (!buf) return;
  if (s.Str_PutTo_RWBf(buf) == 0) {
    Hdl data = Hdl_Clone(buf->mData, buf->mEnd);
    int32_t n = buf->mEnd;
    cMemRWBf *in = MemRWBf_Make(64, false);
    if (data && in) {
      in->RWBf_Attach_Data(data, n);
      data = nullptr;
      cStr back;
      if (back.Str_GetFrom_RWBf(in) != 0 || back.Str_Cmp(&s) != 0 || back.mLen != s.mLen)
        __builtin_trap();
    }
    Disp_Hdl(data);
    Disp_Obj(in);
  }
  Disp_Obj(buf);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *aData, size_t aSize) {
  if (aSize < 1 || aSize > (1u << 20)) return 0;
  static bool once = (NumFmt_Init(), true);
  (void)once;
  cMemRWBf *buf = MemRWBf_Make(64, false);
  Hdl h = Hdl_New(static_cast<int32_t>(aSize - 1));
  if (!buf || !h) {
    Disp_Hdl(h);
    Disp_Obj(buf);
    return 0;
  }
  memcpy(h, aData + 1, aSize - 1);
  buf->RWBf_Attach_Data(h, static_cast<int32_t>(aSize - 1));
  StrmFmt fmt = StrmFmt_Own();
  fmt.mSwap = aData[0] & 1;
  buf->RWBf_Set_Fmt(fmt);
  for (int i = 0; i < 64; ++i) {
    cStr s;
    if (s.Str_GetFrom_RWBf(buf) != 0) break;
    Exercise(s);
    Round_Trip(s);
  }
  NumFmt r{};
  NumFmt_GetFrom_RWBf(buf, &r);
  // The same bytes as a symbols record: format and parse with whatever it holds.
  Hdl again = Hdl_Clone(h, NilLong);
  cMemRWBf *syms = again ? MemRWBf_Make(64, false) : nullptr;
  if (syms) {
    syms->RWBf_Attach_Data(again, static_cast<int32_t>(aSize - 1));
    syms->RWBf_Set_Fmt(fmt);
    again = nullptr;
    if (NumFmt_Get_Syms(syms) == 0) {
      cStr sample("(1,234.50)%");
      Exercise(sample);
      Exercise(mThouSep);
    }
    NumFmt_Set_Dflt_Syms();
    Disp_Obj(syms);
  }
  Disp_Hdl(again);
  // The raw bytes as text with a byte-order mark, copied and referenced.
  Hdl raw = Hdl_New(static_cast<int32_t>(aSize));
  if (raw) {
    memcpy(raw, aData, aSize);
    cStr a, b;
    a.Str_Set_Text_BOM(raw, 1, nullptr, static_cast<int32_t>(aSize - 1), true);
    b.Str_Set_Text_BOM(raw, 1, nullptr, static_cast<int32_t>(aSize - 1), false);
    Exercise(a);
    Exercise(b);
    b.Str_Clear();
    Disp_Hdl(raw);
  }
  Disp_Obj(buf);
  return 0;
}
