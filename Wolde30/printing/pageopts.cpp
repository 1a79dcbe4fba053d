// Page Options' model (see pageopts.h).
#include "pageopts.h"

#include <cmath>
#include <cstdio>

#include "numfmt.h"
#include "printobj.h"
#include "str.h"

namespace {
constexpr uint16_t kAcrossMask = 0xFF << 3;

// The distance a field edits, or null for fields 7-9.
int16_t *Dist_Of(PageOptsEdit *e, int16_t aField) {
  PrtFmt &f = e->mFmts[e->mShown];
  switch (aField) {
    case 1: return &f.Margins.left;
    case 2: return &f.Margins.right;
    case 3: return &f.Margins.top;
    case 4: return &f.Margins.bottom;
    case 5: return &e->mHdrDist;
    case 6: return &e->mFtrDist;
    case 10: return &f.BorderLineSize;
    case 11: return &f.BorderOffsets.left;
    case 12: return &f.BorderOffsets.top;
    case 13: return &f.BorderOffsets.right;
    case 14: return &f.BorderOffsets.bottom;
    default: return nullptr;
  }
}

uint8_t *Byte_Of(PrtFmt *f, int16_t aBox) {
  switch (aBox) {
    case 1: return &f->FillPage;
    case 3: return &f->RepeatLLckCols;
    case 4: return &f->RepeatRLckCols;
    case 5: return &f->RepeatTopHdgs;
    case 6: return &f->RepeatBotHdgs;
    case 9: return &f->ShowBorder;
    default: return nullptr;
  }
}

// The flag bits of the boxes that live in the flag word.
uint16_t Flag_Of(int16_t aBox) {
  switch (aBox) {
    case 2: return 1u << 2;    // Print Back to Front
    case 7: return 1u << 1;    // Break Page at Records
    case 8: return 1u << 0;    // Break Page at Columns
    case 10: return 1u << 13;  // Print Row Numbers
    default: return 0;
  }
}

// Puts a value the user changed (it differs from what was read) into aTo.
template <class T>
void Pageopts_Put(T *aTo, T aEdit, T aRead) {
  if (aEdit != aRead) *aTo = aEdit;
}

void Pageopts_Put_Rect(Rect *aTo, const Rect &aEdit, const Rect &aRead) {
  Pageopts_Put(&aTo->left, aEdit.left, aRead.left);
  Pageopts_Put(&aTo->top, aEdit.top, aRead.top);
  Pageopts_Put(&aTo->right, aEdit.right, aRead.right);
  Pageopts_Put(&aTo->bottom, aEdit.bottom, aRead.bottom);
}

// The flag word by the units the dialog edits: each box's bit and the
// pages across as one number; the bits it never edits stay as in aTo.
void Pageopts_Put_Flags(uint16_t *aTo, uint16_t aEdit, uint16_t aRead) {
  static constexpr uint16_t kUnits[] = {1u << 0, 1u << 1, 1u << 2, kAcrossMask, 1u << 13};
  for (uint16_t mask : kUnits)
    if ((aEdit & mask) != (aRead & mask)) *aTo = static_cast<uint16_t>((*aTo & ~mask) | (aEdit & mask));
}

// Every value of a format that the user changed, into aTo.
void Pageopts_Put_Changes(PrtFmt *aTo, const PrtFmt &aEdit, const PrtFmt &aRead) {
  Pageopts_Put(&aTo->PageAlign, aEdit.PageAlign, aRead.PageAlign);
  Pageopts_Put_Rect(&aTo->Margins, aEdit.Margins, aRead.Margins);
  Pageopts_Put(&aTo->ShowBorder, aEdit.ShowBorder, aRead.ShowBorder);
  Pageopts_Put(&aTo->BorderLineSize, aEdit.BorderLineSize, aRead.BorderLineSize);
  Pageopts_Put_Rect(&aTo->BorderOffsets, aEdit.BorderOffsets, aRead.BorderOffsets);
  Pageopts_Put(&aTo->BlankRecsMin, aEdit.BlankRecsMin, aRead.BlankRecsMin);
  Pageopts_Put(&aTo->BlankRecsMax, aEdit.BlankRecsMax, aRead.BlankRecsMax);
  Pageopts_Put(&aTo->FillPage, aEdit.FillPage, aRead.FillPage);
  Pageopts_Put(&aTo->RepeatLLckCols, aEdit.RepeatLLckCols, aRead.RepeatLLckCols);
  Pageopts_Put(&aTo->RepeatRLckCols, aEdit.RepeatRLckCols, aRead.RepeatRLckCols);
  Pageopts_Put(&aTo->RepeatTopHdgs, aEdit.RepeatTopHdgs, aRead.RepeatTopHdgs);
  Pageopts_Put(&aTo->RepeatBotHdgs, aEdit.RepeatBotHdgs, aRead.RepeatBotHdgs);
  Pageopts_Put_Flags(&aTo->PrtFlags, aEdit.PrtFlags, aRead.PrtFlags);
}
}  // namespace

PageOptsItems PageOpts_Items_For(int16_t aFmt, bool aShowBorder) {
  PageOptsItems it{};
  for (bool &b : it.mCheck) b = true;
  for (bool &b : it.mEdit) b = true;
  for (bool &b : it.mStatic) b = true;
  const bool wall = aFmt == 1;
  for (int16_t i = 3; i <= 8; ++i) it.mCheck[i] = !wall;
  it.mStatic[1] = it.mStatic[2] = !wall;
  it.mCheck[9] = it.mStatic[3] = wall;
  for (int16_t i = 10; i <= 14; ++i) it.mEdit[i] = wall;
  it.mEdit[9] = aFmt == 2;
  if (aFmt == 2) it.mCheck[8] = false;
  it.mCheck[0] = it.mEdit[0] = it.mStatic[0] = false;
  for (int16_t i = 0; i < 15; ++i) it.mEditOn[i] = it.mEdit[i] && (i < 10 || aShowBorder);
  for (int16_t i = 0; i < 5; ++i) it.mStaticOn[i] = it.mStatic[i] && (i != 3 || aShowBorder);
  return it;
}

int32_t PageOpts_Field_Value(const PageOptsEdit &aEdit, int16_t aField) {
  const PrtFmt &f = aEdit.mFmts[aEdit.mShown];
  switch (aField) {
    case 7: return f.BlankRecsMin;
    case 8: return f.BlankRecsMax;
    case 9: return (f.PrtFlags & kAcrossMask) >> 3;
    default: {
      const int16_t *d = Dist_Of(const_cast<PageOptsEdit *>(&aEdit), aField);
      return d ? *d : 0;
    }
  }
}

void PageOpts_Field_Text(const PageOptsEdit &aEdit, int16_t aField, cStr *aOut) {
  const int32_t v = PageOpts_Field_Value(aEdit, aField);
  if (aField >= 7 && aField <= 9) {
    char buf[16];
    snprintf(buf, sizeof buf, "%d", static_cast<int>(v));
    aOut->Str_Set_CStr(buf);
    return;
  }
  NumFmt fmt;
  NumFmt_Init_Dflt(&fmt, 2);
  NumFmt_Format_Num(v / 100.0, fmt, true, aOut);
}

int16_t PageOpts_Store_Text(PageOptsEdit *aEdit, int16_t aField, const char *aText) {
  double num = 0;
  if (!aText || !NumFmt_Parse_CStr(aText, &num) || !std::isfinite(num)) return PageOptsErr_NotNum;
  return PageOpts_Store_Num(aEdit, aField, num);
}

int16_t PageOpts_Store_Num(PageOptsEdit *aEdit, int16_t aField, double aNum) {
  if (aField < 1 || aField > 14) return PageOptsErr_None;
  // Hundredths truncated toward zero; the small lift keeps 1.15 from
  // becoming 114 through the binary fraction.
  const double h = aNum > 0 ? std::floor(aNum * 100 + 1e-6) : 0;
  if (h > 32767) return PageOptsErr_TooBig;
  const int16_t v = static_cast<int16_t>(h);
  PrtFmt &f = aEdit->mFmts[aEdit->mShown];
  switch (aField) {
    case 7: f.BlankRecsMin = static_cast<int16_t>(v / 100); break;
    case 8: f.BlankRecsMax = static_cast<int16_t>(v / 100); break;
    case 9: {
      int32_t n = v / 100;
      if (n > PageOpts_MaxAcross) return PageOptsErr_TooBig;
      if (n < 1) n = 1;
      f.PrtFlags = static_cast<uint16_t>((f.PrtFlags & ~kAcrossMask) | (n << 3));
      break;
    }
    default: *Dist_Of(aEdit, aField) = v; break;
  }
  return PageOptsErr_None;
}

void PageOpts_Set_Check(PageOptsEdit *aEdit, int16_t aBox, bool aOn) {
  PrtFmt &f = aEdit->mFmts[aEdit->mShown];
  if (uint8_t *b = Byte_Of(&f, aBox)) *b = aOn ? 1 : 0;
  else if (uint16_t bit = Flag_Of(aBox)) f.PrtFlags = static_cast<uint16_t>(aOn ? f.PrtFlags | bit : f.PrtFlags & ~bit);
}

bool PageOpts_Get_Check(const PageOptsEdit &aEdit, int16_t aBox) {
  PrtFmt f = aEdit.mFmts[aEdit.mShown];
  if (uint8_t *b = Byte_Of(&f, aBox)) return *b != 0;
  return (f.PrtFlags & Flag_Of(aBox)) != 0;
}

void PageOpts_Set_Align(PageOptsEdit *aEdit, int16_t aRadio) {
  if (aRadio >= 4 && aRadio <= 6) aEdit->mFmts[aEdit->mShown].PageAlign = static_cast<int16_t>(aRadio - 5);
}

int16_t PageOpts_Check(const PageOptsEdit &aEdit, const Rect &aPaper, const Rect &aUsable, int16_t aHRes,
                       int16_t aVRes) {
  const PrtFmt &f = aEdit.mFmts[aEdit.mShown];
  const Rect body = PrintObj_Inset_Margins(aPaper, aUsable, aHRes, aVRes, f.Margins.left, f.Margins.right,
                                           f.Margins.top, f.Margins.bottom);
  if (body.right - body.left < PageOpts_MinBody || body.bottom - body.top < PageOpts_MinBody)
    return PageOptsErr_Margins;
  if (f.BlankRecsMax >= 1 && f.BlankRecsMin > f.BlankRecsMax) return PageOptsErr_Blanks;
  return PageOptsErr_None;
}

void PageOpts_Load(PageOptsEdit *aEdit, const cSRpt *aRpt, int16_t aHdr, int16_t aFtr) {
  for (int16_t i = 0; i < PageOpts_NumFmts; ++i) aEdit->mFmts[i] = aEdit->mRead[i] = aRpt->PrtFmts[i];
  const int16_t cur = aRpt->CurPrtFmt;
  aEdit->mShown = cur >= 0 && cur < PageOpts_NumFmts ? cur : 0;
  aEdit->mHdrDist = aEdit->mHdrRead = aHdr;
  aEdit->mFtrDist = aEdit->mFtrRead = aFtr;
}

void PageOpts_Reload(PageOptsEdit *aEdit, const cSRpt *aRpt, int16_t aHdr, int16_t aFtr) {
  for (int16_t i = 0; i < PageOpts_NumFmts; ++i) {
    PrtFmt now = aRpt->PrtFmts[i];
    Pageopts_Put_Changes(&now, aEdit->mFmts[i], aEdit->mRead[i]);
    aEdit->mFmts[i] = now;
    aEdit->mRead[i] = aRpt->PrtFmts[i];
  }
  int16_t hdr = aHdr, ftr = aFtr;
  PageOpts_Store_Dists(*aEdit, &hdr, &ftr);
  aEdit->mHdrDist = hdr;
  aEdit->mFtrDist = ftr;
  aEdit->mHdrRead = aHdr;
  aEdit->mFtrRead = aFtr;
}

void PageOpts_Store(const PageOptsEdit &aEdit, cSRpt *aRpt) {
  aRpt->CurPrtFmt = aEdit.mShown;
  Pageopts_Put_Changes(&aRpt->PrtFmts[aEdit.mShown], aEdit.mFmts[aEdit.mShown], aEdit.mRead[aEdit.mShown]);
}

void PageOpts_Store_Dists(const PageOptsEdit &aEdit, int16_t *aHdr, int16_t *aFtr) {
  Pageopts_Put(aHdr, aEdit.mHdrDist, aEdit.mHdrRead);
  Pageopts_Put(aFtr, aEdit.mFtrDist, aEdit.mFtrRead);
}
