// A text of 2-byte characters built by appending (see rptcharbuf.h), handed
// over to a cStr once complete.
#pragma once

#include "rptcharbuf.h"
#include "str.h"

class RptTextBuf : public RptCharBuf<UniChar> {
 public:
  void Put_Str(const cStr &aText);
  // aCount 2-byte characters as stored, at any alignment.
  void Put_Char_Bytes(const uint8_t *aBytes, int32_t aCount) {
    if (aCount <= 0 || !aBytes || !Room(aCount)) return;
    memcpy(Tail(), aBytes, size_t(aCount) * sizeof(UniChar));
    Added(aCount);
  }
  // Sets aOut to the text; false (aOut emptied) when memory ran out.
  bool To_Str(cStr *aOut) const;
  // The same, the block itself handed to aOut rather than copied (a page of
  // tens of megabytes); the buffer is empty afterwards.
  bool Move_To_Str(cStr *aOut);
};
