// Bar Setup's typed entries: part sizes and the outline width.
#include "barsetup.h"

#include <cmath>

#include "numfmt.h"

namespace {

bool Is_Blank(const cStr *aText) {
  for (int32_t i = 0; aText && i < aText->mLen; ++i)
    if (aText->Str_Get_Char(i) != ' ' && aText->Str_Get_Char(i) != '\t') return false;
  return true;
}

BarSetupEntry Parse(const cStr *aText, double aScale, int16_t *aOut) {
  if (Is_Blank(aText)) {
    *aOut = 0;
    return BarSetup_Stored;
  }
  double v = 0;
  if (!NumFmt_Parse_Num(aText, &v) || std::isnan(v)) return BarSetup_NotNum;
  double scaled = std::trunc(v * aScale + (v >= 0 ? 1e-9 : -1e-9));
  if (scaled < 0 || scaled > INT16_MAX) return BarSetup_Invalid;
  *aOut = static_cast<int16_t>(scaled);
  return BarSetup_Stored;
}

}  // namespace

BarSetupEntry BarSetup_Parse_Size(const cStr *aText, int16_t *aOut) { return Parse(aText, 1, aOut); }

BarSetupEntry BarSetup_Parse_Outline(const cStr *aText, int16_t *aHundredths) {
  return Parse(aText, 100, aHundredths);
}

void BarSetup_Format_Outline(int16_t aHundredths, cStr *aOut) {
  NumFmt fmt;
  NumFmt_Init_Dflt(&fmt, 2);
  NumFmt_Format_Num(aHundredths / 100.0, fmt, true, aOut);
}
