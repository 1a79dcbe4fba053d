#include "formpalcalc.h"

FormStyleVals FormPal_Merge_Style(const std::vector<FormStyleVals> &aObjs) {
  if (aObjs.empty()) return {FormPal_Mixed_Long, FormPal_Mixed_Short, FormPal_Mixed_Long, FormPal_Mixed_Short};
  FormStyleVals v = aObjs.front();
  for (const FormStyleVals &o : aObjs) {
    if (o.mFillColor != v.mFillColor) v.mFillColor = FormPal_Mixed_Long;
    if (o.mFillPat != v.mFillPat) v.mFillPat = FormPal_Mixed_Short;
    if (o.mBorderColor != v.mBorderColor) v.mBorderColor = FormPal_Mixed_Long;
    if (o.mBorderSize != v.mBorderSize) v.mBorderSize = FormPal_Mixed_Short;
  }
  return v;
}

int16_t FormPal_BorderSize_To_Cell(int16_t aSize) {
  if (aSize == FormPal_Mixed_Short || aSize < -2) return 0;
  if (aSize == -2) return 1;
  if (aSize == -1) return 2;
  return static_cast<int16_t>(aSize + 2);
}

int16_t FormPal_Cell_To_BorderSize(int16_t aCell) {
  if (aCell == 1) return -2;
  if (aCell == 2) return -1;
  if (aCell < 1) return 1;
  return static_cast<int16_t>(aCell - 2);
}

TInfo FormPal_Merge_TInfo(const std::vector<TInfo> &aObjs, uint8_t *aMixedBits) {
  uint8_t mixed = 0;
  if (aObjs.empty()) {
    if (aMixedBits) *aMixedBits = 0xFF;
    return TInfo{FormPal_Mixed_Short, FormPal_Mixed_Short, 0,
                 FormPal_Mixed_VAlign, FormPal_Mixed_Short, FormPal_Mixed_Short,
                 static_cast<int32_t>(FormPal_Mixed_Long), 0};
  }
  TInfo t = aObjs.front();
  for (const TInfo &o : aObjs) {
    if (o.TFont != t.TFont) t.TFont = FormPal_Mixed_Short;
    if (o.TSize != t.TSize) t.TSize = FormPal_Mixed_Short;
    if (o.TAlignment != t.TAlignment) t.TAlignment = FormPal_Mixed_Short;
    if (o.TLeading != t.TLeading) t.TLeading = FormPal_Mixed_Short;
    if (o.TColor != t.TColor) t.TColor = static_cast<int32_t>(FormPal_Mixed_Long);
    if (o.TVAlign != t.TVAlign) t.TVAlign = FormPal_Mixed_VAlign;
    mixed = static_cast<uint8_t>(mixed | (uint8_t(o.TStyle) ^ uint8_t(aObjs.front().TStyle)));
  }
  t.TStyle = static_cast<int8_t>(uint8_t(t.TStyle) & ~mixed);
  if (aMixedBits) *aMixedBits = mixed;
  return t;
}

uint8_t FormPal_Style_Mask(uint8_t aMixedBits, uint8_t aToggled) {
  return static_cast<uint8_t>((7 & ~aMixedBits) | aToggled);
}
