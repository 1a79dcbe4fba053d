// Fuzz target: any bytes as a form objects record placed on the clipboard,
// read in the byte order that the first byte chooses and pasted into a form
// centred. A record that pastes must write its objects again and that copy
// must paste into another form with as many objects; one that does not
// paste must leave the form as it was.
#include <cstdint>

#include "formclip.h"
#include "formctrl.h"
#include "qorform.h"
#include "rwbf.h"
#include "vlt.h"

namespace {

cMemRWBf *Reader(const uint8_t *aData, int32_t aSize, bool aSwap) {
  cMemRWBf *buf = MemRWBf_Make_Reader(aData, aSize);
  if (!buf) return nullptr;
  StrmFmt fmt = StrmFmt_Own();
  fmt.mSwap = aSwap ? 1 : 0;
  buf->RWBf_Set_Fmt(fmt);
  return buf;
}

cQorForm *New_Form() {
  cQorForm *f = QorForm_New(nullptr, nullptr);
  if (f) f->QorForm_Set_Frame(Rect{0, 0, 2000, 2000}, Pt{30, 40}, true);
  return f;
}

// Pastes; the bytes a copy of the pasted objects writes (empty when none).
bool Paste(cQorForm *aForm, const uint8_t *aData, int32_t aSize, bool aSwap, cMemRWBf **aOut) {
  cMemRWBf *in = Reader(aData, aSize, aSwap);
  if (!in) return false;
  FormClip clip;
  int32_t before = aForm->QorForm_Get_NumCtrls();
  ErrCd err = FormClip_Read(&clip, in, aForm, nullptr, aForm->Frame);
  Disp_Obj(in);
  if (err) {
    if (aForm->QorForm_Get_NumCtrls() != before) __builtin_trap();
    return false;
  }
  if (aForm->QorForm_Get_NumCtrls() != before + static_cast<int32_t>(clip.NewIDs.size())) __builtin_trap();
  FormClip copy;
  copy.Origin = clip.Origin;
  for (uint32_t id : clip.NewIDs) {
    cFormCtrl *c = aForm->QorForm_Get_Ctrl(id);
    if (!c) __builtin_trap();
    FormClipItem item{c, 0, 0};
    copy.Items.push_back(item);
  }
  // Places relative to the pasted origin, so a second paste lands the same.
  for (FormClipItem &i : copy.Items) {
    Rect f = i.mCtrl->Ctrl_Get_Frame();
    i.mDX = static_cast<int16_t>(f.left - copy.Origin.left);
    i.mDY = static_cast<int16_t>(f.top - copy.Origin.top);
  }
  *aOut = MemRWBf_Make(512, true);
  if (*aOut && FormClip_Write(&copy, *aOut) != 0) {
    Disp_Obj(*aOut);
    *aOut = nullptr;
  }
  FormHit hit{};
  for (int16_t y = 0; y < 600; y += 53)
    for (int16_t x = 0; x < 600; x += 47) aForm->QorForm_Hit_Test(Pt{x, y}, &hit);
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *aData, size_t aSize) {
  static bool ready = (VLT_Register_Makers(), true);
  (void)ready;
  if (aSize < 1 || aSize > 1 << 20) return 0;
  cQorForm *form = New_Form();
  if (!form) return 0;
  cMemRWBf *out = nullptr;
  if (Paste(form, aData + 1, static_cast<int32_t>(aSize - 1), aData[0] & 1, &out) && out) {
    cQorForm *again = New_Form();
    cMemRWBf *out2 = nullptr;
    if (again && !Paste(again, static_cast<const uint8_t *>(out->mData), out->mPos, false, &out2)) __builtin_trap();
    if (again && again->QorForm_Get_NumCtrls() != form->QorForm_Get_NumCtrls()) __builtin_trap();
    Disp_Obj(out2);
    Disp_Obj(again);
  }
  Disp_Obj(out);
  Disp_Obj(form);
  return 0;
}
