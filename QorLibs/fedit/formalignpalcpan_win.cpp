#include "formalignpalcpan.h"

#include "qorformedit.h"
#include "uidef.h"

void cFormAlignPalCPan::CPan_Edit(int16_t aItemType, int16_t aItemNum) {
  QorFormEdit *e = FormPal_Get_FormEdit();
  if (aItemType != CtlType_PunchB) return;
  CPan_Set_PunchB_State(aItemNum, aItemNum, 0, false);
  cFormEditHost *c = e ? e->mCore : nullptr;
  if (!c) return;
  switch (aItemNum) {
    case 1: c->FormEdit_Align(256); break;
    case 2: c->FormEdit_Align(512); break;
    case 3: c->FormEdit_Align(1); break;
    case 4: c->FormEdit_Align(2); break;
    case 5: c->FormEdit_Align_Centers(0x300); break;
    case 6: c->FormEdit_Equal_Spacing(1); break;
    case 7: c->FormEdit_Align_Centers(3); break;
    case 8: c->FormEdit_Equal_Spacing(2); break;
    case 9: c->FormEdit_Equal_Size(FormEdit_NilShort); break;
    case 10: c->FormEdit_Equal_Size(2); break;
    case 11: c->FormEdit_Equal_Size(1); break;
    case 12: c->FormEdit_Center_Sel(0); break;
    case 13: c->FormEdit_Center_Sel(3); break;
    case 14: c->FormEdit_Center_Sel(768); break;
    default: break;
  }
}
