// Random edits, selections, moves, clicks and re-layouts on a text record
// measured with fixed widths: nothing may crash or overrun, and after every
// step the line table must cover the text in order and the selection lie
// inside it.
#include <cstdlib>

#include "terec.h"

namespace {
void Check(TERec *r) {
  const int32_t len = r->TERec_Length();
  if (r->mNumLines < 1 || r->mStarts[0] != 1 || r->mStarts[r->mNumLines] != len + 1) abort();
  for (int32_t n = 1; n <= r->mNumLines; ++n)
    if (r->mStarts[n] < r->mStarts[n - 1]) abort();
  if (r->mSelMode != TESel_None) {
    int32_t s = 0, e = 0;
    r->TERec_Get_Sel(&s, &e);
    if (s < 0 || e < s || e > len) abort();
  }
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *aData, size_t aSize) {
  static TEFixedMeasure measure;
  if (aSize < 2) return 0;
  TERec *r = TERec_New(0, 10, 0, TEBox{0, 0, int32_t(aData[0]) % 120, 500}, TELineInsets{1, 10, 1, 3}, 14, 10,
                       int16_t(aData[1] % 3), int16_t(aData[1] / 3 % 3 - 1), 0, nullptr, &measure);
  if (!r) return 0;
  r->TERec_Set_Sel(TESel_Caret, TEPos{1, -1}, TEPos{1, -1});
  static const UniChar kChars[] = {'a', 'b', ' ', 13, '_', '.', 'x', ' '};
  for (size_t i = 2; i + 1 < aSize; i += 2) {
    uint8_t op = aData[i], arg = aData[i + 1];
    switch (op % 9) {
      case 0: r->TERec_Type_Char(kChars[arg % 8]); break;
      case 1: {
        cStr s;
        UniChar run[16];
        for (int k = 0; k < 16; ++k) run[k] = kChars[(arg + k * 3) % 8];
        s.Str_Set_WChars(run, 1 + arg % 16);
        r->TERec_Insert(&s);
        break;
      }
      case 2: r->TERec_Delete_Key(arg & 1 ? 8 : 46); break;
      case 3: r->TERec_Set_Sel(TESel_Range, TEPos{arg % 40 - 2, -1}, TEPos{arg / 4, 0}); break;
      case 4: {
        int16_t code = r->TERec_Move_Code(int16_t(35 + arg % 6), true);
        if (code) r->TERec_Move(code, arg & 64, arg & 128);
        break;
      }
      case 5: {
        TEPos hit = r->TERec_Hit(Pt{int16_t(arg % 130 - 5), int16_t(arg / 2)}, arg & 1);
        TEPos s, e;
        r->TERec_Click_Range(hit, int16_t(1 + arg % 3), &s, &e);
        r->TERec_Set_Sel(TESel_Range, s, e);
        break;
      }
      case 6: r->TERec_Clear_Range(); break;
      case 7: {
        r->TERec_Set_Layout(TEBox{0, 0, arg % 100, 400});
        r->TERec_Break_Lines();
        break;
      }
      default: r->TERec_Calc_Hilite(); break;
    }
    Check(r);
  }
  Disp_Obj(r);
  return 0;
}
