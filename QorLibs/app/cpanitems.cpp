// The item block of a control panel and its state operations.
#include "cpanitems.h"

int16_t Ctl_Rec_Size_V(int16_t aType, uint32_t aVersion) {
  if (aType == CtlType_EText && aVersion <= 1) return CtlSize_EText_V1;
  if (aType == CtlType_PUMatrix && aVersion <= 3) return CtlSize_PUMatrix_V3;
  return Ctl_Rec_Size(aType);
}
