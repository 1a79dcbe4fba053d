// The report's measurer over the screen's fonts: widths and line heights of
// report text as the report window draws it, through the text engine's
// measuring of the current drawing port (a display port when none is open).
// The program installs it once at start-up, before any document opens;
// without it the report measures every font as fixed-width text.
#pragma once

#include "rptmsr.h"

class cSREScreenMsr : public cRptMsr {
 public:
  int32_t Msr_Text_Wth(const TStyle &aStl, const cStr &aText, int32_t aFrom, int32_t aTo) override;
  // Ascent plus descent of the style's font; the fixed height when the
  // font answers nothing.
  int16_t Msr_Line_Hth(const TStyle &aStl) override;
};

void SRE_Install_Screen_Msr();
