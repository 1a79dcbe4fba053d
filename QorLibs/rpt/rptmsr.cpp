// The measurer seam and the fixed-width measurer.
#include "rptmsr.h"

namespace {
cFixedMsr gFixed;
cRptMsr *gMsr = nullptr;
}  // namespace

int32_t cFixedMsr::Msr_Text_Wth(const TStyle &aStl, const cStr &aText, int32_t aFrom, int32_t aTo) {
  int32_t to = aTo < 0 || aTo > aText.mLen ? aText.mLen : aTo;
  int32_t from = aFrom < 0 ? 0 : aFrom;
  if (to <= from) return 0;
  int32_t w = mCharWth + ((aStl.mStyle & 1) ? 1 : 0);
  return (to - from) * w;
}

cRptMsr *RptMsr_Get() { return gMsr ? gMsr : &gFixed; }
void RptMsr_Install(cRptMsr *aMsr) { gMsr = aMsr; }

int32_t RptMsr_Text_Wth(const TStyle &aStl, const cStr &aText) {
  return RptMsr_Get()->Msr_Text_Wth(aStl, aText, 0, -1);
}

int32_t RptMsr_CStr_Wth(const TStyle &aStl, const char *aText) {
  cStr s(aText);
  return RptMsr_Text_Wth(aStl, s);
}

int32_t RptMsr_Wrapped_Lines(const TStyle &aStl, const cStr &aText, int32_t aWth) {
  int32_t lines = 1, lineStart = 0, lastBreak = -1;
  for (int32_t i = 0; i < aText.mLen; ++i) {
    UniChar ch = aText.Str_Get_Char(i);
    if (ch == '\r' || ch == '\n') {
      ++lines;
      lineStart = i + 1;
      lastBreak = -1;
      continue;
    }
    if (ch == ' ') lastBreak = i;
    if (RptMsr_Get()->Msr_Text_Wth(aStl, aText, lineStart, i + 1) <= aWth) continue;
    ++lines;
    lineStart = lastBreak > lineStart ? lastBreak + 1 : i;
    lastBreak = -1;
  }
  return lines;
}
