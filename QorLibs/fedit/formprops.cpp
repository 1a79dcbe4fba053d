// The Form Properties dialog's values (formprops.h).
#include "formprops.h"

#include <cmath>

#include "numfmt.h"
#include "pict.h"
#include "qorform.h"

namespace {

int16_t To_Px(double aValue, int16_t aUnits) {
  double px = std::trunc(Units_To_Pixels(aValue, aUnits));
  return int16_t(px > 32000 ? 32000 : px < -32000 ? -32000 : px);
}

// The arrows' step of a unit: a quarter inch, a pixel, a millimetre.
double Step_Of(int16_t aUnits) { return aUnits == Units_Pixels ? 1.0 : aUnits == Units_Cm ? 0.1 : 0.25; }

// A length cut so that it and the other length along the same side end
// within aSpan; -1 when what is left is below aLeast (the other length
// alone already reaches past the area).
int16_t FormProps_Fit_Len(int16_t aPx, int16_t aOther, int16_t aSpan, int16_t aLeast) {
  const int32_t room = int32_t(aSpan) - aOther;
  const int32_t got = aPx > room ? room : aPx;
  return got < aLeast ? int16_t(-1) : int16_t(got);
}

}  // namespace

cFormProps::~cFormProps() { Disp_Obj(BkPict); }

bool cFormProps::FormProps_Init(cQorForm *aForm, const Rect &aUsable) {
  if (!aForm) return false;
  Form = aForm;
  Usable = aUsable;
  Form->QorForm_Get_Name(&Name);
  Units = Form->Units;
  Height = Form->Height;
  Width = Form->Width;
  XOffset = Form->XOffset;
  YOffset = Form->YOffset;
  TopMargin = Form->TopMargin;
  SideMargin = Form->SideMargin;
  FillColor = Form->FillColor;
  FillPat = Form->FillPat;
  BorderColor = Form->BorderColor;
  BorderPat = Form->BorderPat;
  BorderSize = Form->QorForm_Get_BorderSize(true);
  if (!BkPict) BkPict = Pict_New(nullptr);
  if (BkPict) {
    BkPict->Pict_Clear();
    Form->QorForm_Get_BkPict(BkPict, true);
  }
  BkPictMode = Form->BkPictMode;
  PrintBk = Form->PrintBk;
  PageSetupChanged = false;
  mBase = FormProps_Vals();
  mBaseName.Str_Set(&Name);
  return true;
}

cFormProps::Vals cFormProps::FormProps_Vals() const {
  return Vals{Units,   Height,    Width,      XOffset,     YOffset,     TopMargin, SideMargin,
              FillPat, BorderPat, BorderSize, BkPictMode,  FillColor,   BorderColor, PrintBk};
}

int16_t *cFormProps::FormProps_Length(int16_t aField) {
  switch (aField) {
    case FormLen_Height: return &Height;
    case FormLen_Width: return &Width;
    case FormLen_XOffset: return &XOffset;
    case FormLen_YOffset: return &YOffset;
    case FormLen_TopMargin: return &TopMargin;
    case FormLen_SideMargin: return &SideMargin;
    default: return nullptr;
  }
}

void cFormProps::FormProps_Field_Text(int16_t aField, cStr *aOut) {
  if (aField == FormLen_Name) {
    aOut->Str_Set(&Name);
    return;
  }
  int16_t *len = FormProps_Length(aField);
  aOut->Str_Clear();
  if (len) aOut->Str_Set_Double(Units_From_Pixels(*len, Units), 2);
}

// Apply writes only what the dialog changed, so the form keeps the editor's
// offsets and sizes where the dialog's copies are as opened.
int16_t cFormProps::FormProps_Kept(int16_t aField) const {
  switch (aField) {
    case FormLen_Height: return Form && Height == mBase.Height ? Form->Height : Height;
    case FormLen_Width: return Form && Width == mBase.Width ? Form->Width : Width;
    case FormLen_XOffset: return Form && XOffset == mBase.XOffset ? Form->XOffset : XOffset;
    default: return Form && YOffset == mBase.YOffset ? Form->YOffset : YOffset;
  }
}

// Sizes and offsets are kept within the usable area: a size is cut so
// that its offset and it end on the area's edge, an offset moved back so
// that the size fits. A limit that would leave a negative offset or a
// size below a pixel refuses the number instead.
bool cFormProps::FormProps_VDate(int16_t aField, const cStr *aText) {
  if (aField == FormLen_Name) {
    Name.Str_Set(aText);
    return true;
  }
  int16_t *len = FormProps_Length(aField);
  double v = 0;
  if (!len) return true;
  if (!NumFmt_Parse_Num(aText, &v)) return false;
  const bool size = aField == FormLen_Height || aField == FormLen_Width;
  if (v == NilDouble) {
    if (size) return false;
    v = 0;
  }
  if (size ? v < 0.25 : v < 0) return false;
  const int16_t px = To_Px(v, Units);
  const int16_t span = int16_t(aField == FormLen_Height || aField == FormLen_YOffset ? Usable.bottom - Usable.top
                                                                                        : Usable.right - Usable.left);
  int16_t got = px;
  switch (aField) {
    case FormLen_Height: got = FormProps_Fit_Len(px, FormProps_Kept(FormLen_YOffset), span, 1); break;
    case FormLen_Width: got = FormProps_Fit_Len(px, FormProps_Kept(FormLen_XOffset), span, 1); break;
    case FormLen_XOffset: got = FormProps_Fit_Len(px, FormProps_Kept(FormLen_Width), span, 0); break;
    case FormLen_YOffset: got = FormProps_Fit_Len(px, FormProps_Kept(FormLen_Height), span, 0); break;
    default: break;
  }
  // No size of a pixel or more, or no offset of 0 or more, fits: refused
  // rather than stored as something the user did not type.
  if (got < 0) return false;
  *len = got;
  return true;
}

bool cFormProps::FormProps_Step(int16_t aField, int16_t aDir, const cStr *aText, cStr *aOut) {
  int16_t *len = FormProps_Length(aField);
  double v = 0;
  if (!len) return false;
  if (!NumFmt_Parse_Num(aText, &v) || v == NilDouble) v = Units_From_Pixels(*len, Units);
  v += aDir == 1 ? Step_Of(Units) : -Step_Of(Units);
  const bool size = aField == FormLen_Height || aField == FormLen_Width;
  // Rounding the step keeps 0.25 - 0.25 at 0, not a trace below it.
  v = std::round(v * 10000.0) / 10000.0;
  if (size ? v <= 0 : v < 0) return false;
  const int16_t px = To_Px(v, Units);
  // A size just above a step (0.26 inch) stepped down is above 0 yet less
  // than a pixel: ignored like 0, so the form never gets a size of 0.
  if (size && px < 1) return false;
  *len = px;
  if (aOut) aOut->Str_Set_Double(v, 2);
  return true;
}

void cFormProps::FormProps_Set_Units(int16_t aUnits) {
  if (aUnits >= Units_Inches && aUnits <= Units_Cm) Units = aUnits;
}

int16_t cFormProps::FormProps_Size_Cell(int16_t aSize) {
  return aSize == -2 ? 1 : aSize == -1 ? 2 : aSize >= 1 ? int16_t(aSize + 2) : 0;
}

int16_t cFormProps::FormProps_Cell_Size(int16_t aCell) {
  return aCell == 1 ? -2 : aCell == 2 ? -1 : aCell > 2 ? int16_t(aCell - 2) : NilShort;
}

namespace {

template <class T> void Take(T *aField, T aNow, T aBase) {
  if (aNow != aBase) *aField = aNow;
}

}  // namespace

void cFormProps::FormProps_Apply() {
  if (!Form) return;
  const Vals now = FormProps_Vals();
  if (Name.Str_Cmp(&mBaseName) != 0) Form->QorForm_Set_Name(&Name);
  Take(&Form->Units, now.Units, mBase.Units);
  Take(&Form->Height, now.Height, mBase.Height);
  Take(&Form->Width, now.Width, mBase.Width);
  Take(&Form->XOffset, now.XOffset, mBase.XOffset);
  Take(&Form->YOffset, now.YOffset, mBase.YOffset);
  Take(&Form->TopMargin, now.TopMargin, mBase.TopMargin);
  Take(&Form->SideMargin, now.SideMargin, mBase.SideMargin);
  Take(&Form->FillColor, now.FillColor, mBase.FillColor);
  Take(&Form->FillPat, now.FillPat, mBase.FillPat);
  Take(&Form->BorderColor, now.BorderColor, mBase.BorderColor);
  Take(&Form->BorderPat, now.BorderPat, mBase.BorderPat);
  if (BorderSize != NilShort) Take(&Form->BorderSize, now.BorderSize, mBase.BorderSize);
  if (BkPict) {
    if (BkPict->Pict_Is_Empty() && Form->BkPict) Form->BkPict->Pict_Clear();
    else Form->QorForm_Set_BkPict(BkPict, false);
  }
  Take(&Form->BkPictMode, now.BkPictMode, mBase.BkPictMode);
  Take(&Form->PrintBk, now.PrintBk, mBase.PrintBk);
  mBase = now;
  mBaseName.Str_Set(&Name);
  PageSetupChanged = false;
}

bool cFormProps::FormProps_Has_BkPict() const { return BkPict && !BkPict->Pict_Is_Empty(); }
