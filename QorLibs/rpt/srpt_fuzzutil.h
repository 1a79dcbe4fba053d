// For the fuzz targets of stored reports: the first two input bytes choose
// the stream format the rest is read in (byte order, report library version,
// document format version), so one corpus reaches every version gate.
#pragma once

#include <cstdint>

#include "dochdr.h"

inline StrmFmt SRpt_Fuzz_Fmt(uint8_t aFirst, uint8_t aSecond) {
  static const int16_t kLibs[8] = {1, 2, 3, 4, 5, 6, 7, 7};
  static const int32_t kVers[4] = {101, 122, 130, 133};
  StrmFmt fmt = StrmFmt_Own();
  fmt.mSwap = aFirst & 1;
  fmt.mLibVers[1] = kLibs[(aFirst >> 1) & 7];
  fmt.mLibVers[0] = fmt.mLibVers[1] <= 2 ? 1 : 10;
  fmt.mVerNum = kVers[aSecond & 3];
  return fmt;
}
