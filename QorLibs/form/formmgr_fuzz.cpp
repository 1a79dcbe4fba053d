// Fuzz target: any bytes as a stored form manager with its forms, read in
// the byte order that the first byte chooses. A manager that reads must
// write, read back to the same bytes, and answer hit tests, tab moves and
// table geometry without fault.
#include <cstdint>
#include <cstring>

#include "formmgr.h"
#include "qorform.h"
#include "rwbf.h"
#include "tablectrl.h"
#include "vlt.h"

namespace {

cFormMgr *Read(const uint8_t *aData, int32_t aSize, bool aSwap) {
  cMemRWBf *buf = MemRWBf_Make_Reader(aData, aSize);
  if (!buf) return nullptr;
  StrmFmt fmt = StrmFmt_Own();
  fmt.mSwap = aSwap ? 1 : 0;
  buf->RWBf_Set_Fmt(fmt);
  cFormMgr *m = static_cast<cFormMgr *>(buf->RWBf_Get_Obj(FormMgr_New(nullptr, nullptr, 1)));
  Disp_Obj(buf);
  return m;
}

void Exercise(cQorForm *f) {
  f->QorForm_Set_Frame(Rect{0, 0, 800, 800}, Pt{3, 5}, false);
  FormHit hit{};
  for (int16_t y = 0; y < 400; y += 37)
    for (int16_t x = 0; x < 400; x += 41) f->QorForm_Hit_Test(Pt{x, y}, &hit);
  f->QorForm_Set_CurRec(1, false);
  for (int32_t p = 1; p <= f->QorForm_Get_NumCtrls(); ++p) {
    f->QorForm_Next_Tab_Ctrl(3, p, &hit);
    cFormCtrl *c = f->QorForm_Get_Ctrl_At_Pos(p);
    if (c && c->Ctrl_Get_Kind() == Ctrl_Table) {
      auto *t = static_cast<cTableCtrl *>(c);
      t->TableCtrl_Get_Cell_Rect(1, 1);
      t->TableCtrl_Next_Cell(4, 1, 1, &hit);
      Rect r = t->Frame;
      t->Ctrl_Resize_Done(&r);
    }
  }
  f->QorForm_Tile_Origins(nullptr, 0);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *aData, size_t aSize) {
  static bool ready = (VLT_Register_Makers(), true);
  (void)ready;
  if (aSize < 1 || aSize > 1 << 20) return 0;
  cFormMgr *m = Read(aData + 1, static_cast<int32_t>(aSize - 1), aData[0] & 1);
  if (!m) return 0;
  for (int32_t i = 1; i <= m->FormMgr_Get_NumForms(); ++i) Exercise(m->FormMgr_Get_Form_At_Pos(i));
  cMemRWBf *out = MemRWBf_Make(256, true);
  if (out && m->Obj_PutTo_RWBf(out) == 0) {
    cFormMgr *again = Read(out->mData, out->mEnd, false);
    if (!again) __builtin_trap();
    cMemRWBf *out2 = MemRWBf_Make(256, true);
    if (out2 && again->Obj_PutTo_RWBf(out2) == 0 &&
        (out2->mEnd != out->mEnd || memcmp(out2->mData, out->mData, static_cast<size_t>(out->mEnd)) != 0))
      __builtin_trap();
    Disp_Obj(out2);
    Disp_Obj(again);
  }
  Disp_Obj(out);
  Disp_Obj(m);
  return 0;
}
