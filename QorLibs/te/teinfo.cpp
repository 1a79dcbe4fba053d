// Text styles, their defaults, the change record and the text-style lists.
#include "teinfo.h"

#include <initializer_list>

#include "bug.h"
#include "bytes.h"
#include "fontmap.h"
#include "reslook.h"
#include "rwbf.h"
#include "swap.h"
#include "temeasure.h"

TInfo TInfo_Make(int16_t aFont, int16_t aSize, int8_t aStyle, int16_t aAlign, int32_t aColor, int16_t aExtra) {
  TInfo t{};
  TInfo_Set(&t, aFont, aSize, aStyle, aAlign, 0, aColor, aExtra);
  return t;
}

void TInfo_Set(TInfo *aInfo, int16_t aFont, int16_t aSize, int8_t aStyle, int16_t aAlign, uint8_t aVAlign,
               int32_t aColor, int16_t aExtra) {
  aInfo->TFont = aFont;
  aInfo->TSize = aSize;
  aInfo->TStyle = aStyle;
  aInfo->TVAlign = aVAlign;
  aInfo->TAlignment = aAlign;
  aInfo->TLeading = 0;
  aInfo->TColor = aColor;
  aInfo->TExtra = aExtra;
}

TInfo TInfo_Default() { return TInfo_Make(-12, 10, 0, -1, 0, 0); }

EInfo EInfo_Default() { return EInfo{3, 14, 16, Rect{0, 0, 0, 0}, 2, 0, 0, TE_Max_Len}; }

TEInfo TEInfo_Default() { return TEInfo{TInfo_Default(), EInfo_Default()}; }

TInfo TInfo_Make_None() {
  TInfo t{};
  t.TFont = TInfo_None_Font;
  return t;
}

TInfo TInfo_Make_Keep() {
  return TInfo{TIKeep_Font, TIKeep_Size, TIKeep_Style, TIKeep_VAlign, TIKeep_Align, TIKeep_Leading, TIKeep_Color, 0};
}

bool TInfo_Is_Equal(const TInfo &a, const TInfo &b) {
  return a.TFont == b.TFont && a.TSize == b.TSize && a.TStyle == b.TStyle && a.TAlignment == b.TAlignment &&
         a.TVAlign == b.TVAlign && a.TLeading == b.TLeading && a.TColor == b.TColor;
}

namespace {
int16_t Teinfo_Clamp16(int32_t v) { return int16_t(v < -32768 ? -32768 : v > 32767 ? 32767 : v); }
}  // namespace

void Leading_Apply(int16_t *aHeight, int16_t aLeading) {
  int32_t h = *aHeight;
  if (aLeading == -2) h *= 2;
  else if (aLeading == -1) h += h / 2;
  else h += aLeading;
  *aHeight = Teinfo_Clamp16(h);
}

EInfo EInfo_Make(const TInfo &aInfo, int16_t aMargin, int16_t aExtraInset, int16_t aSpaceAbove,
                 int16_t aSpaceBelow, bool aWrap, bool aEvenLines, TEMeasure *aMeasure) {
  int16_t ascent = 0, descent = 0;
  if (aMeasure) {
    aMeasure->TEM_Set_Font(aInfo.TFont, aInfo.TSize, aInfo.TStyle);
    aMeasure->TEM_Metrics(&ascent, &descent);
  }
  EInfo e = EInfo_Default();
  e.EInset = Teinfo_Clamp16(int32_t(aExtraInset) + aMargin);
  e.EBaseline = Teinfo_Clamp16(int32_t(ascent) + aSpaceAbove + aMargin);
  e.LSpacing = Teinfo_Clamp16(int32_t(ascent) + descent + aSpaceAbove + aSpaceBelow);
  Leading_Apply(&e.LSpacing, aInfo.TLeading);
  if (aEvenLines && (e.LSpacing & 1)) --e.LSpacing;
  e.EMargins = Rect{aMargin, aMargin, aMargin, aMargin};
  e.BrkType = aWrap ? 2 : 0;
  return e;
}

int16_t EInfo_Text_Width(int16_t aLeft, int16_t aRight, const EInfo &aInfo) {
  return Teinfo_Clamp16(int32_t(aRight) - aLeft - aInfo.EMargins.left - aInfo.EMargins.right);
}

int32_t EInfo_Lines_Height(const EInfo &aInfo, int32_t n) {
  int64_t h = int64_t(aInfo.LSpacing) * n + aInfo.EMargins.top + aInfo.EMargins.bottom + 1;
  return h > MaxLong ? MaxLong : int32_t(h);
}

// ---- stored records --------------------------------------------------------------

namespace {
void Get_TInfo(ByteRdr &r, TInfo *t) {
  t->TFont = r.Get_I16();
  t->TSize = r.Get_I16();
  t->TStyle = r.Get_I8();
  t->TVAlign = r.Get_U8();
  t->TAlignment = r.Get_I16();
  t->TLeading = r.Get_I16();
  t->TColor = r.Get_I32();
  t->TExtra = r.Get_I16();
}

void Get_EInfo(ByteRdr &r, EInfo *e) {
  e->EInset = r.Get_I16();
  e->EBaseline = r.Get_I16();
  e->LSpacing = r.Get_I16();
  e->EMargins = r.Get_Rect();
  e->BrkType = r.Get_I16();
  e->EGrowKind = r.Get_I16();
  e->EFilter = r.Get_I16();
  e->EMaxLen = r.Get_I16();
}
}  // namespace

TInfo TInfo_From_Stored(const TStyle &aStored) {
  return TInfo{aStored.mFont,   aStored.mSize,            int8_t(aStored.mStyle),   aStored.mColor,
               aStored.mHAlign, aStored.mVAlign,          int32_t(aStored.mRGB),    aStored.mLeading};
}

TStyle TInfo_To_Stored(const TInfo &aInfo) {
  return TStyle{aInfo.TFont,      aInfo.TSize,     uint8_t(aInfo.TStyle),  aInfo.TVAlign,
                aInfo.TAlignment, aInfo.TLeading, uint32_t(aInfo.TColor), aInfo.TExtra};
}

ErrCd TInfo_Put_RWBf(cRWBf *aBuf, const TInfo &aInfo) { return aBuf->RWBf_Put_TStyle(TInfo_To_Stored(aInfo)); }

ErrCd TInfo_Get_RWBf(cRWBf *aBuf, TInfo *aInfo) {
  TStyle stored{};
  ErrCd err = aBuf->RWBf_Get_TStyle(&stored);
  if (!err) *aInfo = TInfo_From_Stored(stored);
  return err;
}

bool TInfo_Read(const uint8_t *aData, size_t aLen, TInfo *aOut) {
  ByteRdr r(aData, aLen, Byte_Little);
  TInfo t{};
  Get_TInfo(r, &t);
  if (r.Failed()) return false;
  *aOut = t;
  return true;
}

bool TEInfo_Read(const uint8_t *aData, size_t aLen, TEInfo *aOut) {
  ByteRdr r(aData, aLen, Byte_Little);
  TEInfo t{};
  Get_TInfo(r, &t.mTInfo);
  Get_EInfo(r, &t.mEInfo);
  if (r.Failed()) return false;
  *aOut = t;
  return true;
}

void TEInfo_Write(const TEInfo &aInfo, uint8_t aOut[TEInfo_Bytes]) {
  ByteWtr w(aOut, TEInfo_Bytes, Byte_Little);
  const TInfo &t = aInfo.mTInfo;
  w.Put_I16(t.TFont);
  w.Put_I16(t.TSize);
  w.Put_U8(uint8_t(t.TStyle));
  w.Put_U8(t.TVAlign);
  w.Put_I16(t.TAlignment);
  w.Put_I16(t.TLeading);
  w.Put_I32(t.TColor);
  w.Put_I16(t.TExtra);
  const EInfo &e = aInfo.mEInfo;
  for (int16_t v : {e.EInset, e.EBaseline, e.LSpacing, e.EMargins.left, e.EMargins.top, e.EMargins.right,
                    e.EMargins.bottom, e.BrkType, e.EGrowKind, e.EFilter, e.EMaxLen})
    w.Put_I16(v);
}

bool TEInfo_Get_Res(int16_t aListID, int16_t aIndex, TEInfo *aOut) {
  if (!Res_Has(TEInfo_Res_Kind, uint16_t(aListID))) {
    Bug_Str_2Long("No TEInfo - ", aListID, aIndex);
    return false;
  }
  uint32_t size = 0;
  const uint8_t *data = Res_Get_Data(TEInfo_Res_Kind, uint16_t(aListID), &size);
  if (!data) return false;
  ByteRdr r(data, size, Byte_Little);
  int16_t count = r.Get_I16();
  bool ok = !r.Failed() && aIndex >= 1 && aIndex <= count &&
            r.Skip(size_t(aIndex - 1) * TEInfo_Bytes) &&
            TEInfo_Read(r.Here(), r.Left(), aOut);
  Res_Release_Data(data);
  return ok;
}

// ---- the change record --------------------------------------------------------------

namespace {
template <class T> void Store(T aNew, T *aField, bool *aChanged) {
  if (*aField != aNew) *aChanged = true;
  *aField = aNew;
}
}  // namespace

bool TInfo_Apply_Change(const TInfo &aChange, TInfo *aInfo, FontMap *aMap) {
  bool changed = false;
  int16_t size = aChange.TSize;
  if (size == TISize_Smaller) {
    if (aInfo->TSize >= 2) Store<int16_t>(int16_t(aInfo->TSize - 1), &aInfo->TSize, &changed);
  } else if (size == TISize_Larger) {
    if (aInfo->TSize != NilShort && aInfo->TSize < 254) Store<int16_t>(int16_t(aInfo->TSize + 1), &aInfo->TSize, &changed);
  } else if (size != TIKeep_Size) {
    Store(size, &aInfo->TSize, &changed);
  }
  if (aChange.TStyle != TIKeep_Style) Store(aChange.TStyle, &aInfo->TStyle, &changed);
  if (aChange.TAlignment != TIKeep_Align) Store(aChange.TAlignment, &aInfo->TAlignment, &changed);
  if (aChange.TVAlign != TIKeep_VAlign) Store(aChange.TVAlign, &aInfo->TVAlign, &changed);
  if (aChange.TLeading != TIKeep_Leading) Store(aChange.TLeading, &aInfo->TLeading, &changed);
  if (aChange.TColor != TIKeep_Color) Store(aChange.TColor, &aInfo->TColor, &changed);
  if (aChange.TFont != TIKeep_Font) {
    int16_t code = aMap ? aMap->FontMap_Get_Index(aChange.TFont, false) : aChange.TFont;
    if (code != aInfo->TFont) {
      if (aMap) {
        aMap->FontMap_Release(aInfo->TFont);
        aMap->FontMap_Add_Ref(code, aChange.TFont);
      }
      aInfo->TFont = code;
      changed = true;
    }
  }
  return changed;
}

bool TInfo_Apply_Change_NoMap(const TInfo &aChange, TInfo *aInfo) { return TInfo_Apply_Change(aChange, aInfo, nullptr); }

int32_t TInfo_Line_X(const TInfo &aInfo, int16_t aXOffset, const Rect &aRect, int32_t aWidth) {
  switch (aInfo.TAlignment) {
    case -1: return int32_t(aRect.left) + aXOffset;
    case 0: return Div_Round(int32_t(aRect.left) + aRect.right - 1 - aWidth, 2);
    case 1: return int32_t(aRect.right) - aXOffset - aWidth;
    default: return aXOffset;
  }
}
