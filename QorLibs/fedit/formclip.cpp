// The form objects record (formclip.h).
#include "formclip.h"

#include <algorithm>

#include "formctrl.h"
#include "qorform.h"
#include "rectpt.h"
#include "rwbf.h"

namespace {

int16_t Formclip_C16(int32_t v) { return static_cast<int16_t>(std::clamp<int32_t>(v, -32768, 32767)); }

void Dispose_All(std::vector<cFormCtrl *> *aCtrls) {
  for (cFormCtrl *c : *aCtrls) Disp_Obj(c);
  aCtrls->clear();
}

// One stored object, made and read as its kind; null when refused.
cFormCtrl *Read_Ctrl(cRWBf *aBuf, cQorForm *aForm, int16_t aKind) {
  if (aKind < Ctrl_Rect || aKind > Ctrl_Image) return nullptr;
  cFormCtrl *c = aForm->QorForm_New_Ctrl(aKind);
  if (!c) return nullptr;
  int16_t tag = c->mType;
  c = static_cast<cFormCtrl *>(aBuf->RWBf_Get_Obj(c));
  if (c && (c->mType != tag || c->Ctrl_Get_Kind() != aKind)) {
    Disp_Obj(c);
    c = nullptr;
  }
  return c;
}

}  // namespace

void FormClip_Add(FormClip *aClip, cFormCtrl *aCtrl) {
  if (!aClip || !aCtrl) return;
  Rect f = aCtrl->Ctrl_Get_Frame();
  aClip->Items.push_back({aCtrl, Formclip_C16(f.left - aClip->Origin.left), Formclip_C16(f.top - aClip->Origin.top)});
}

ErrCd FormClip_Write(const FormClip *aClip, cRWBf *aBuf) {
  ErrCd err = aBuf->RWBf_Put_Rect(aClip->Origin);
  if (!err) err = aBuf->RWBf_Put_ULong(static_cast<uint32_t>(aClip->Items.size()));
  for (const FormClipItem &i : aClip->Items) {
    if (err) break;
    cFormCtrl *c = i.mCtrl;
    err = aBuf->RWBf_Put_Short(i.mDX);
    if (!err) err = aBuf->RWBf_Put_Short(i.mDY);
    if (!err) err = aBuf->RWBf_Put_Short(c->mForm ? c->mForm->QorForm_Get_Ctrl_Kind(c) : c->Ctrl_Get_Kind());
    if (err) break;
    // The record carries this machine's fonts. The object keeps its own
    // document fonts: converting back would turn a family not installed
    // here into the default font, and move a font two entries share to
    // the first of them without its use.
    TInfo *styles[Ctrl_Max_Styles];
    int16_t kept[Ctrl_Max_Styles];
    const int32_t n = c->Ctrl_Text_Styles(styles);
    for (int32_t s = 0; s < n; ++s) kept[s] = styles[s]->TFont;
    c->Ctrl_Convert_Font(1, false);
    err = c->Obj_PutTo_RWBf(aBuf);
    for (int32_t s = 0; s < n; ++s) styles[s]->TFont = kept[s];
  }
  return err;
}

ErrCd FormClip_Read(FormClip *aClip, cRWBf *aBuf, cQorForm *aForm, const Pt *aAt, const Rect &aFrame) {
  if (!aClip || !aBuf || !aForm) return ErrStream;
  Rect origin{};
  uint32_t count = 0;
  if (aBuf->RWBf_Get_Rect(&origin) || aBuf->RWBf_Get_ULong(&count)) return ErrStream;
  if (count > 65535 || int64_t(count) * FormClip_MinObjSize > aBuf->RWBf_Bytes_Left()) return ErrStream;
  if (!aAt) Rect_Center_In(&origin, aFrame);
  const Pt at = aAt ? *aAt : Pt{origin.left, origin.top};
  std::vector<cFormCtrl *> made;
  for (uint32_t n = 0; n < count; ++n) {
    int16_t dx = 0, dy = 0, kind = 0;
    cFormCtrl *c = nullptr;
    if (!aBuf->RWBf_Get_Short(&dx) && !aBuf->RWBf_Get_Short(&dy) && !aBuf->RWBf_Get_Short(&kind))
      c = Read_Ctrl(aBuf, aForm, kind);
    if (!c) {
      Dispose_All(&made);
      return ErrStream;
    }
    made.push_back(c);
    Rect r = c->Ctrl_Get_Rect();
    Rect_Move_To(&r, Formclip_C16(int32_t(at.x) + dx - aFrame.left), Formclip_C16(int32_t(at.y) + dy - aFrame.top));
    c->Ctrl_Set_Rect(r);
    c->Locked = 0;
    c->CtrlID = 0;
    c->mForm = aForm;
  }
  std::vector<uint32_t> added;
  for (size_t n = 0; n < made.size(); ++n) {
    cFormCtrl *c = made[n];
    c->Ctrl_Convert_Font(2, true);
    aForm->QorForm_Add_Ctrl(c, 0);
    if (c->CtrlID && aForm->QorForm_Get_Ctrl(c->CtrlID) == c) {
      added.push_back(c->CtrlID);
      continue;
    }
    // The form is full: what was added goes again, so nothing is pasted.
    c->Ctrl_Convert_Font(1, true);
    for (uint32_t id : added) aForm->QorForm_Delete_Ctrl(id, true);
    for (size_t k = n; k < made.size(); ++k) Disp_Obj(made[k]);
    return ErrStream;
  }
  aClip->NewIDs.insert(aClip->NewIDs.end(), added.begin(), added.end());
  aClip->Origin = origin;
  return 0;
}
