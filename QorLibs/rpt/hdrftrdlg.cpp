// The dialog's working copy, its matrix grid, Paste All and Apply.
#include "hdrftrdlg.h"

#include "srpt.h"

cHdrFtr *HdrFtrDlg_Make_Working(cSRpt *aRpt) {
  auto *own = aRpt ? static_cast<cHdrFtr *>(aRpt->HdrFtr) : nullptr;
  cHdrFtr *copy = own ? own->HdrFtr_Clone() : nullptr;
  if (copy) copy->HdrFtr_Convert_Fonts(1, false);
  return copy;
}

bool HdrFtrDlg_Apply(cSRpt *aRpt, cHdrFtr *aWorking) {
  if (!aRpt || !aWorking) return false;
  aWorking->HdrFtr_Trim_All();
  cHdrFtr *fresh = aWorking->HdrFtr_Clone();
  if (!fresh) return false;
  fresh->mOwner = aRpt;
  auto *old = static_cast<cHdrFtr *>(aRpt->HdrFtr);
  if (old) old->HdrFtr_Convert_Fonts(1, true);
  fresh->HdrFtr_Convert_Fonts(2, true);
  aRpt->HdrFtr = fresh;
  Disp_Obj(old);
  return true;
}

void HdrFtrDlg_Matrix_Grid(int16_t aCount, int16_t *aCols, int16_t *aRows) {
  if (aCount <= 9) {
    *aCols = 1;
    *aRows = aCount;
    return;
  }
  int16_t c = int16_t((aCount + 9) / 10);
  *aCols = c;
  *aRows = int16_t(aCount / c + aCount % c);
}

cHdrFtr *HdrFtrDlg_Paste_All(cHdrFtr *aWorking, const void *aData, int32_t aSize) {
  return HdrFtr_From_Scrap(aWorking, aData, aSize);
}
