// The report's seam to text measuring: the width of a text and the height
// of one line in a text style. The window side installs a measurer over the
// real fonts; without one the fixed-width measurer answers, which the tests
// and the benchmark use too.
#pragma once

#include "str.h"
#include "tstyle.h"

class cRptMsr {
 public:
  virtual ~cRptMsr() = default;
  // Pixel width of characters aFrom..aTo-1 of the text (aTo -1: to the end).
  virtual int32_t Msr_Text_Wth(const TStyle &aStl, const cStr &aText, int32_t aFrom, int32_t aTo) = 0;
  virtual int16_t Msr_Line_Hth(const TStyle &aStl) = 0;
};

// Every character aCharWth pixels wide (more for a bold style), every line
// aLineHth pixels high, whatever the font.
class cFixedMsr : public cRptMsr {
 public:
  int16_t mCharWth = 7;
  int16_t mLineHth = 14;
  int32_t Msr_Text_Wth(const TStyle &aStl, const cStr &aText, int32_t aFrom, int32_t aTo) override;
  int16_t Msr_Line_Hth(const TStyle &aStl) override { return mLineHth; }
};

// The installed measurer; the fixed-width one when none was installed.
cRptMsr *RptMsr_Get();
void RptMsr_Install(cRptMsr *aMsr);   // null goes back to the fixed-width one
int32_t RptMsr_Text_Wth(const TStyle &aStl, const cStr &aText);
int32_t RptMsr_CStr_Wth(const TStyle &aStl, const char *aText);
// Lines of a text wrapped at word boundaries (and at carriage returns and
// line feeds) into aWth pixels.
int32_t RptMsr_Wrapped_Lines(const TStyle &aStl, const cStr &aText, int32_t aWth);
