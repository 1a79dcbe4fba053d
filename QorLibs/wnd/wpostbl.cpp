// The table of saved window positions.
#include "wpostbl.h"

#include <cstring>

#include "rectpt.h"

namespace {
bool Line_Ok(const WPosLine &l) {
  return (l.mType == WPosSave_ResID || l.mType == WPosSave_RefNum) && l.mRect.right >= l.mRect.left &&
         l.mRect.bottom >= l.mRect.top;
}
WPosLine *Lines(Hdl aBlock) { return reinterpret_cast<WPosLine *>(aBlock); }
}  // namespace

void cWPosTbl::WPosTbl_Clear() {
  if (mLines) Disp_Hdl(mLines);
  mLines = nullptr;
  mCount = 0;
}

ErrCd cWPosTbl::WPosTbl_Read(const uint8_t *aData, size_t aLen) {
  WPosTbl_Clear();
  if (aLen % WPosTbl_Line_Size != 0 || aLen / WPosTbl_Line_Size > size_t(WPosTbl_Max_Lines)) return WPosErr_Size;
  const int32_t n = int32_t(aLen / WPosTbl_Line_Size);
  if (n == 0) return 0;
  Hdl block = Hdl_New_Array(n, sizeof(WPosLine));
  if (!block) return WPosErr_Memory;
  ByteRdr rdr(aData, aLen, Byte_Little);
  for (int32_t i = 0; i < n; ++i) {
    WPosLine &l = Lines(block)[i];
    l.mType = rdr.Get_I16();
    l.mRef = rdr.Get_I16();
    l.mRect = rdr.Get_Rect();
    if (!Line_Ok(l)) {
      Disp_Hdl(block);
      return WPosErr_Line;
    }
  }
  mLines = block;
  mCount = n;
  return 0;
}

Hdl cWPosTbl::WPosTbl_Write(int32_t *aSize) const {
  *aSize = 0;
  if (mCount == 0) return nullptr;
  int32_t bytes = 0;
  if (!Hdl_Array_Bytes(mCount, WPosTbl_Line_Size, &bytes)) return nullptr;
  Hdl out = Hdl_New(bytes);
  if (!out) return nullptr;
  ByteWtr w(out, size_t(bytes), Byte_Little);
  for (int32_t i = 0; i < mCount; ++i) {
    const WPosLine &l = Lines(mLines)[i];
    w.Put_U16(uint16_t(l.mType));
    w.Put_U16(uint16_t(l.mRef));
    w.Put_U16(uint16_t(l.mRect.left));
    w.Put_U16(uint16_t(l.mRect.top));
    w.Put_U16(uint16_t(l.mRect.right));
    w.Put_U16(uint16_t(l.mRect.bottom));
  }
  *aSize = bytes;
  return out;
}

int32_t cWPosTbl::Index_Of(int16_t aType, int16_t aRef) const {
  for (int32_t i = 0; i < mCount; ++i)
    if (Lines(mLines)[i].mType == aType && Lines(mLines)[i].mRef == aRef) return i;
  return -1;
}

bool cWPosTbl::WPosTbl_Find(int16_t aType, int16_t aRef, Rect *aOut) const {
  if (aType == WPosSave_None) return false;
  int32_t i = Index_Of(aType, aRef);
  if (i < 0) return false;
  *aOut = Lines(mLines)[i].mRect;
  return true;
}

ErrCd cWPosTbl::WPosTbl_Put(int16_t aType, int16_t aRef, const Rect &aRect) {
  if (aType == WPosSave_None) return 0;
  int32_t i = Index_Of(aType, aRef);
  if (i < 0) {
    if (mCount >= WPosTbl_Max_Lines) return WPosErr_Size;
    Hdl grown = mLines ? Hdl_Resize_Array(mLines, mCount + 1, sizeof(WPosLine)) : Hdl_New_Array(1, sizeof(WPosLine));
    if (!grown) return WPosErr_Memory;
    mLines = grown;
    i = mCount++;
  }
  Lines(mLines)[i] = WPosLine{aType, aRef, aRect};
  return 0;
}

bool cWPosTbl::WPosTbl_Forget(int16_t aType, int16_t aRef) {
  int32_t i = Index_Of(aType, aRef);
  if (i < 0) return false;
  memmove(&Lines(mLines)[i], &Lines(mLines)[i + 1], size_t(mCount - i - 1) * sizeof(WPosLine));
  --mCount;
  return true;
}

bool cWPosTbl::WPosTbl_Get_Line(int32_t i, WPosLine *aOut) const {
  if (i < 1 || i > mCount) return false;
  *aOut = Lines(mLines)[i - 1];
  return true;
}

Rect WPos_Place_Rect(bool aFound, const Rect &aSaved, const Rect &aOwn, bool aCentre, const Rect &aFrame) {
  if (aFound) return aSaved;
  if (aCentre && !Rect_Is_Empty(aOwn)) return WGeom_Centre_On(aOwn, aFrame);
  return aOwn;
}
