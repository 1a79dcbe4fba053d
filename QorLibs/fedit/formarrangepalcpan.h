// The form editor's order palette (panel 3604): Bring To Front, Bring
// Forward One, Send Backward One and Send To Back for the selection.
#pragma once

#include "formpalcpan.h"

class cFormArrangePalCPan : public cFormPalCPan {
 public:
  void CPan_Edit(int16_t aItemType, int16_t aItemNum) override;
};
