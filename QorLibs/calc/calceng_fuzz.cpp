// Arbitrary input to the formula engine: with a first byte "F" the rest is a
// formula text (one character per byte, bytes 0x80 and up widened to other
// planes), tokenized, checked and evaluated against a record; otherwise the
// rest is a formula stream, read and evaluated, token by token and from its
// plan, which must agree. Every path must end in a result or an error code,
// within bounded time and memory.
#include <cstddef>
#include <cstdint>
#include <string>

#include "calc_testkit.h"
#include "rwbf.h"

namespace {

struct Value {
  bool mOk;
  int16_t mErr, mType;
  double mVal;
  std::u16string mText;
};

Value Evaluate_Once(cTestCalc *c, bool aPlan) {
  c->Calc_Reset_Eval();
  CalcAtom a;
  CalcAtom_Init(&a, false);
  CalcRange r;
  Value v{};
  v.mOk = aPlan ? c->Calc_Eval_Formula(&a) : c->Calc_Eval_Expr(&a, &r) && c->Calc_Get_EvalErrCd() == 0;
  v.mErr = c->Calc_Get_EvalErrCd();
  v.mType = a.DTyp;
  v.mVal = a.mVal;
  if (v.mOk) {
    cStr s;
    CalcAtom_Get_Str(&a, &s);
    for (int32_t i = 0; i < s.mLen; ++i) v.mText += static_cast<char16_t>(s.Str_Get_Char(i));
  }
  CalcAtom_Disp(&a);
  return v;
}

// The formula's plan must come to what walking its tokens comes to.
void Evaluate(cTestCalc *c) {
  if (!c->Calc_Evaluate()) return;
  const Value walked = Evaluate_Once(c, false), planned = Evaluate_Once(c, true);
  const bool same_val = walked.mVal == planned.mVal || (walked.mVal != walked.mVal && planned.mVal != planned.mVal);
  if (walked.mOk != planned.mOk || walked.mErr != planned.mErr || walked.mType != planned.mType || !same_val ||
      walked.mText != planned.mText)
    __builtin_trap();
}

void Fuzz_Text(const uint8_t *aData, size_t aSize) {
  cTestCalc *c = static_cast<cTestCalc *>(Calc_Finish_New(new cTestCalc));
  if (!c) return;
  c->mRec = {4, -2.5, "Some text", 7305, 600, true};
  UniChar *chars = static_cast<UniChar *>(Os_Heap_Alloc((aSize + 1) * sizeof(UniChar), false));
  if (chars) {
    for (size_t i = 0; i < aSize; i++) chars[i] = aData[i] < 0x80 ? aData[i] : static_cast<UniChar>(aData[i] * 131);
    cStr text;
    text.Str_Set_WChars(chars, static_cast<int32_t>(aSize));
    c->Calc_Set_Formula(&text);
    if (c->_Build_TokenTbl() == 0) Evaluate(c);
    Os_Heap_Free(chars);
  }
  Disp_Obj(c);
}

void Fuzz_Stream(const uint8_t *aData, size_t aSize, bool aSwap) {
  cMemRWBf *buf = MemRWBf_Make_Reader(aData, static_cast<int32_t>(aSize));
  if (!buf) return;
  StrmFmt fmt = StrmFmt_Own();
  fmt.mSwap = aSwap;
  buf->RWBf_Set_Fmt(fmt);
  cObj *obj = buf->RWBf_Get_Obj(Calc_Finish_New(new cTestCalc));
  if (obj) Evaluate(static_cast<cTestCalc *>(obj));
  Disp_Obj(obj);
  Disp_Obj(buf);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *aData, size_t aSize) {
  static bool ready = false;
  if (!ready) {
    DocHdr_Defaults();
    Calc_Test_Init_Styles();
    ready = true;
  }
  if (aSize == 0) return 0;
  if (aData[0] == 'F') Fuzz_Text(aData + 1, aSize - 1);
  else Fuzz_Stream(aData + 1, aSize - 1, aData[0] & 1);
  return 0;
}
