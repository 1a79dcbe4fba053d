#include "formarrangepalcpan.h"

#include "qorformedit.h"
#include "uidef.h"

void cFormArrangePalCPan::CPan_Edit(int16_t aItemType, int16_t aItemNum) {
  static const int16_t kModes[5] = {0, 2, 3, 4, 1};
  QorFormEdit *e = FormPal_Get_FormEdit();
  if (aItemType != CtlType_PunchB) return;
  CPan_Set_PunchB_State(aItemNum, aItemNum, 0, false);
  if (e && e->mCore && aItemNum >= 1 && aItemNum <= 4) e->mCore->FormEdit_Arrange(kModes[aItemNum]);
}
