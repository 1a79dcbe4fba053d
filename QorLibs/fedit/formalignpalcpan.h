// The form editor's alignment palette (panel 3602): fourteen buttons that
// align, centre, space out and size the selected objects at once.
#pragma once

#include "formpalcpan.h"

class cFormAlignPalCPan : public cFormPalCPan {
 public:
  void CPan_Edit(int16_t aItemType, int16_t aItemNum) override;
};
