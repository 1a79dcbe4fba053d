// The item block of a control panel and its state operations.
#include "cpanitems.h"

#include <algorithm>
#include <cstring>

namespace {
bool Valid_Type(int16_t t) { return t >= 1 && t <= CPan_Num_CtlTypes; }

}  // namespace

void CPanItems::Items_Clear() {
  mVersion = CPan_Version;
  memset(mCount, 0, sizeof mCount);
  memset(mOffset, 0, sizeof mOffset);
  mBlock.clear();
}

void CPanItems::Items_Derive_Offsets() {
  mOffset[0] = 0;
  mOffset[1] = 0;
  for (int16_t t = 2; t <= CPan_Num_CtlTypes; ++t)
    mOffset[t] = static_cast<uint16_t>(mOffset[t - 1] + mCount[t - 1] * Ctl_Rec_Size(static_cast<int16_t>(t - 1)));
}

size_t CPanItems::Items_Needed() const {
  size_t n = 0;
  for (int16_t t = 1; t <= CPan_Num_CtlTypes; ++t) n += static_cast<size_t>(mCount[t]) * Ctl_Rec_Size(t);
  return n;
}

ErrCd CPanItems::Items_Load(const CPanDef &aDef) {
  Items_Clear();
  const uint32_t ver = aDef.mVersion;
  size_t old = 0, now = 0;
  for (int16_t t = 1; t <= CPan_Num_CtlTypes; ++t) {
    int16_t n = aDef.mNumCtls[t - 1];
    if (n < 0) return UIDefErr_Count;
    size_t bytes = 0;
    if (!Chk_Mul_Size(static_cast<size_t>(n), static_cast<size_t>(Ctl_Rec_Size_Ver(t, ver)), &bytes) ||
        !Chk_Add_Size(old, bytes, &old))
      return UIDefErr_Count;
    now += static_cast<size_t>(n) * Ctl_Rec_Size(t);
  }
  if (old > aDef.mBlock.mLen || now > 0xFFFF) return UIDefErr_Count;
  for (int16_t t = 1; t <= CPan_Num_CtlTypes; ++t) mCount[t] = aDef.mNumCtls[t - 1];
  mOrder = aDef.mBlock.mOrder;
  mVersion = ver;
  const uint8_t *src = aDef.mBlock.mData;
  if (now == old) {
    // Nothing to widen: the block as stored, trailing bytes included.
    mBlock.assign(src, src + aDef.mBlock.mLen);
  } else {
    // Each older record is copied with zero bytes inserted where it grew;
    // the widened block is exactly what the counts need.
    mBlock.assign(now, 0);
    size_t in = 0, out = 0;
    for (int16_t t = 1; t <= CPan_Num_CtlTypes; ++t) {
      const size_t was = static_cast<size_t>(Ctl_Rec_Size_Ver(t, ver)), size = static_cast<size_t>(Ctl_Rec_Size(t));
      for (int16_t n = 0; n < mCount[t]; ++n, in += was, out += size) memcpy(&mBlock[out], src + in, was);
    }
  }
  Items_Derive_Offsets();
  if (ver <= 2) {
    for (int16_t n = 1; n <= mCount[CtlType_PUMatrix]; ++n) {
      uint8_t *r = Items_Get(CtlType_PUMatrix, n);
      Rect rc = Get_Rect(r, CtlOff_Rect);
      if (rc.bottom - rc.top < 20) rc.bottom = static_cast<int16_t>(rc.top + 20);
      Set_Rect(r, CtlOff_Rect, rc);
    }
  }
  return ErrNone;
}

uint8_t *CPanItems::Items_Get(int16_t aType, int16_t aNum) {
  return const_cast<uint8_t *>(static_cast<const CPanItems *>(this)->Items_Get(aType, aNum));
}

const uint8_t *CPanItems::Items_Get(int16_t aType, int16_t aNum) const {
  if (!Valid_Type(aType) || aNum < 1 || aNum > mCount[aType]) return nullptr;
  size_t at = mOffset[aType] + static_cast<size_t>(aNum - 1) * Ctl_Rec_Size(aType);
  if (at + Ctl_Rec_Size(aType) > mBlock.size()) return nullptr;
  return mBlock.data() + at;
}

int32_t CPanItems::Items_Total() const {
  int32_t n = 0;
  for (int16_t t = 1; t <= CPan_Num_CtlTypes; ++t) n += mCount[t];
  return n;
}

int32_t CPanItems::Items_Global_Index(int16_t aType, int16_t aNum) const {
  if (!Valid_Type(aType)) return 0;
  int32_t n = aNum;
  for (int16_t t = 1; t < aType; ++t) n += mCount[t];
  return n;
}

bool CPanItems::Items_From_Global(int32_t aIndex, int16_t *aType, int16_t *aNum) const {
  if (aIndex < 1) return false;
  for (int16_t t = 1; t <= CPan_Num_CtlTypes; ++t) {
    if (aIndex <= mCount[t]) {
      *aType = t;
      *aNum = static_cast<int16_t>(aIndex);
      return true;
    }
    aIndex -= mCount[t];
  }
  return false;
}

int16_t CPanItems::Get_I16(const uint8_t *aRec, int16_t aOff) const {
  return static_cast<int16_t>(Bytes_Get_U16(aRec + aOff, mOrder));
}
void CPanItems::Set_I16(uint8_t *aRec, int16_t aOff, int16_t v) {
  Bytes_Put_U16(aRec + aOff, static_cast<uint16_t>(v), mOrder);
}
Rect CPanItems::Get_Rect(const uint8_t *aRec, int16_t aOff) const {
  return Rect{Get_I16(aRec, aOff), Get_I16(aRec, static_cast<int16_t>(aOff + 2)),
              Get_I16(aRec, static_cast<int16_t>(aOff + 4)), Get_I16(aRec, static_cast<int16_t>(aOff + 6))};
}
void CPanItems::Set_Rect(uint8_t *aRec, int16_t aOff, const Rect &r) {
  Set_I16(aRec, aOff, r.left);
  Set_I16(aRec, static_cast<int16_t>(aOff + 2), r.top);
  Set_I16(aRec, static_cast<int16_t>(aOff + 4), r.right);
  Set_I16(aRec, static_cast<int16_t>(aOff + 6), r.bottom);
}
int16_t CPanItems::Item_I16(int16_t aType, int16_t aNum, int16_t aOff) const {
  const uint8_t *r = Items_Get(aType, aNum);
  return r ? Get_I16(r, aOff) : 0;
}
uint8_t CPanItems::Item_U8(int16_t aType, int16_t aNum, int16_t aOff) const {
  const uint8_t *r = Items_Get(aType, aNum);
  return r ? r[aOff] : 0;
}
Rect CPanItems::Item_Rect(int16_t aType, int16_t aNum) const {
  const uint8_t *r = Items_Get(aType, aNum);
  return r ? Get_Rect(r, CtlOff_Rect) : Rect{0, 0, 0, 0};
}

// ---- editing the block ----

namespace {
Rect Centred(const Rect &aContent, int16_t w, int16_t h) {
  int16_t l = static_cast<int16_t>((aContent.left + aContent.right - w) / 2);
  int16_t t = static_cast<int16_t>((aContent.top + aContent.bottom - h) / 2);
  return Rect{l, t, static_cast<int16_t>(l + w), static_cast<int16_t>(t + h)};
}
}  // namespace

void CPanItems::Items_Default_Rec(int16_t aType, const Rect &aContent, uint8_t aStrSource, int16_t aStrList,
                                  std::vector<uint8_t> *aOut) const {
  aOut->assign(static_cast<size_t>(Ctl_Rec_Size(aType)), 0);
  if (aOut->empty()) return;
  CPanItems self;   // a scratch accessor in this panel's byte order
  self.mOrder = mOrder;
  uint8_t *r = aOut->data();
  static const uint8_t kFace[13] = {1, 2, 0, 0, 0, 3, 4, 5, 6, 7, 0, 0, 0};
  r[CtlOff_Visible] = 1;
  r[CtlOff_Enabled] = 1;
  r[CtlOff_Face] = kFace[aType - 1];
  r[CtlOff_StrSource] = aStrSource;
  self.Set_I16(r, CtlOff_StrList, aStrList);
  self.Set_I16(r, CtlOff_Font, 12);
  self.Set_I16(r, CtlOff_Size, 9);
  static const int16_t kSize[13][2] = {{100, 100}, {100, 16}, {100, 100}, {32, 32},   {50, 21},  {75, 25},  {77, 69},
                                       {100, 100}, {100, 14}, {100, 14},  {100, 20},  {100, 20}, {100, 100}};
  Rect rc = Centred(aContent, kSize[aType - 1][0], kSize[aType - 1][1]);
  switch (aType) {
    case CtlType_GFrame:
      if (rc.top <= aContent.top) rc = Rect{static_cast<int16_t>(rc.left + 10), static_cast<int16_t>(rc.top + 10),
                                            static_cast<int16_t>(rc.right - 10), static_cast<int16_t>(rc.bottom - 10)};
      r[CtlOff_Style] = 1;
      self.Set_I16(r, CtlOff_TextH, static_cast<int16_t>(rc.left + 7));
      break;
    case CtlType_EText:
      r[ETextOff_Editable] = 1;
      r[ETextOff_Stepper] = 1;
      self.Set_I16(r, ETextOff_FirstLine, 1);
      self.Set_I16(r, CtlOff_TextH, rc.left);
      self.Set_I16(r, CtlOff_TextV, static_cast<int16_t>(rc.top - 3));
      self.Set_I16(r, ETextOff_StyleList, 129);
      self.Set_I16(r, ETextOff_StyleIndex, 3);
      self.Set_I16(r, ETextOff_Filter, 1);
      self.Set_I16(r, ETextOff_MaxLen, 5);
      break;
    case CtlType_Butt: r[CtlOff_Style] = 1; break;
    case CtlType_PunchB:
      r[CtlOff_Style] = 1;
      r[PunchBOff_Group] = 1;
      r[PunchBOff_Track] = 1;
      break;
    case CtlType_Check:
      self.Set_Rect(r, CheckOff_Box, Rect{static_cast<int16_t>(rc.left + 1), static_cast<int16_t>(rc.top + 1),
                                          static_cast<int16_t>(rc.left + 13), static_cast<int16_t>(rc.top + 13)});
      self.Set_I16(r, CheckOff_State, Check_Off);
      self.Set_I16(r, CtlOff_TextH, static_cast<int16_t>(rc.left + 17));
      self.Set_I16(r, CtlOff_TextV, static_cast<int16_t>(rc.top + 11));
      break;
    case CtlType_RButt:
      self.Set_I16(r, RButtOff_CentreH, static_cast<int16_t>(rc.left + 7));
      self.Set_I16(r, RButtOff_CentreV, static_cast<int16_t>(rc.top + 7));
      self.Set_I16(r, RButtOff_State, Check_Off);
      self.Set_I16(r, CtlOff_TextH, static_cast<int16_t>(rc.left + 17));
      self.Set_I16(r, CtlOff_TextV, static_cast<int16_t>(rc.top + 11));
      break;
    case CtlType_PUMatrix:
      self.Set_I16(r, CtlOff_TextH, rc.left);
      self.Set_I16(r, CtlOff_TextV, static_cast<int16_t>(rc.top - 3));
      self.Set_I16(r, PUMxOff_CellFont, 12);
      self.Set_I16(r, PUMxOff_CellSize, 9);
      r[PUMxOff_Align] = 255;
      self.Set_I16(r, PUMxOff_Cols, 1);
      self.Set_I16(r, PUMxOff_Rows, 10);
      self.Set_I16(r, PUMxOff_CellW, static_cast<int16_t>(rc.right - rc.left - 1));
      self.Set_I16(r, PUMxOff_CellH, 15);
      self.Set_I16(r, PUMxOff_Value, 1);
      r[PUMxOff_HiliteKind] = 1;
      break;
    default: break;
  }
  self.Set_Rect(r, CtlOff_Rect, rc);
}

bool CPanItems::Items_Insert(int16_t aType, int16_t aNum, const uint8_t *aRec) {
  if (!Valid_Type(aType) || aNum < 1 || aNum > mCount[aType] + 1 || mCount[aType] == 0x7FFF) return false;
  const size_t size = static_cast<size_t>(Ctl_Rec_Size(aType));
  if (Items_Needed() + size > 0xFFFF) return false;
  size_t at = mOffset[aType] + static_cast<size_t>(aNum - 1) * size;
  mBlock.insert(mBlock.begin() + static_cast<std::ptrdiff_t>(at), aRec, aRec + size);
  ++mCount[aType];
  Items_Derive_Offsets();
  return true;
}

bool CPanItems::Items_Delete(int16_t aType, int16_t aNum) {
  if (!Items_Get(aType, aNum)) return false;
  const size_t size = static_cast<size_t>(Ctl_Rec_Size(aType));
  size_t at = mOffset[aType] + static_cast<size_t>(aNum - 1) * size;
  mBlock.erase(mBlock.begin() + static_cast<std::ptrdiff_t>(at), mBlock.begin() + static_cast<std::ptrdiff_t>(at + size));
  --mCount[aType];
  Items_Derive_Offsets();
  return true;
}

bool CPanItems::Items_Copy(int16_t aType, int16_t aNum, std::vector<uint8_t> *aOut) const {
  aOut->clear();
  const uint8_t *r = Items_Get(aType, aNum);
  if (!r) return false;
  aOut->assign(r, r + Ctl_Rec_Size(aType));
  return true;
}

bool CPanItems::Items_Text_In(const uint8_t *aRec, uint8_t aKind, int16_t aList) const {
  return aRec && Get_I16(aRec, CtlOff_StrNum) > 0 && aRec[CtlOff_StrSource] == aKind &&
         Get_I16(aRec, CtlOff_StrList) == aList;
}

void CPanItems::Items_Shift_StrNums(int16_t aStr, bool aInserted, uint8_t aKind, int16_t aList) {
  for (int16_t t = 1; t <= CPan_Num_CtlTypes; ++t)
    for (int16_t n = 1; n <= mCount[t]; ++n) {
      uint8_t *r = Items_Get(t, n);
      if (!Items_Text_In(r, aKind, aList)) continue;
      int16_t s = Get_I16(r, CtlOff_StrNum);
      if (aInserted ? s >= aStr : s > aStr) Set_I16(r, CtlOff_StrNum, static_cast<int16_t>(s + (aInserted ? 1 : -1)));
    }
}

// ---- state operations ----

void CPanItems::Set_Visible(int16_t aType, int16_t aFirst, int16_t aLast, int16_t aSkip, bool aShow, CtlList *aChanged) {
  for (int16_t n = aFirst; n <= aLast && n > 0; ++n) {
    uint8_t *r = Items_Get(aType, n);
    if (!r || n == aSkip || (r[CtlOff_Visible] != 0) == aShow) continue;
    r[CtlOff_Visible] = aShow ? 1 : 0;
    aChanged->push_back({aType, n});
  }
}

void CPanItems::Set_Enabled(int16_t aType, int16_t aFirst, int16_t aLast, int16_t aSkip, bool aEnable, CtlList *aChanged) {
  for (int16_t n = aFirst; n <= aLast && n > 0; ++n) {
    uint8_t *r = Items_Get(aType, n);
    if (!r || n == aSkip || (r[CtlOff_Enabled] != 0) == aEnable) continue;
    r[CtlOff_Enabled] = aEnable ? 1 : 0;
    aChanged->push_back({aType, n});
  }
}

void CPanItems::Set_Check_State(int16_t aType, int16_t aFirst, int16_t aLast, int16_t aSkip, int16_t aState,
                                CtlList *aChanged) {
  if (aType != CtlType_Check && aType != CtlType_RButt) return;
  const int16_t stateOff = aType == CtlType_Check ? CheckOff_State : RButtOff_State;
  const int16_t threeOff = aType == CtlType_Check ? CheckOff_Three : RButtOff_Three;
  for (int16_t n = aFirst; n <= aLast && n > 0; ++n) {
    uint8_t *r = Items_Get(aType, n);
    if (!r || n == aSkip || Get_I16(r, stateOff) == aState) continue;
    Set_I16(r, stateOff, aState);
    if (aState == Check_Mixed) r[threeOff] = 1;
    aChanged->push_back({aType, n});
    if (aType != CtlType_RButt || aState == Check_Off) continue;
    // The radio group: one on turns the others off, one mixed makes them all mixed.
    int16_t group = Get_I16(r, RButtOff_Group);
    if (group == 0) continue;
    int16_t other = aState == Check_On ? Check_Off : Check_Mixed;
    for (int16_t m = 1; m <= mCount[CtlType_RButt]; ++m)
      if (m != n && Item_I16(CtlType_RButt, m, RButtOff_Group) == group)
        Set_Check_State(CtlType_RButt, m, m, 0, other, aChanged);
  }
}

int16_t CPanItems::Get_Check_State(int16_t aType, int16_t aNum) const {
  if (aType == CtlType_Check && Items_Get(aType, aNum)) return Item_I16(aType, aNum, CheckOff_State);
  if (aType == CtlType_RButt && Items_Get(aType, aNum)) return Item_I16(aType, aNum, RButtOff_State);
  return Check_Off;
}

void CPanItems::Set_PunchB_State(int16_t aFirst, int16_t aLast, int16_t aSkip, bool aPressed, CtlList *aChanged) {
  for (int16_t n = aFirst; n <= aLast && n > 0; ++n) {
    uint8_t *r = Items_Get(CtlType_PunchB, n);
    if (!r || n == aSkip || (r[PunchBOff_Pressed] != 0) == aPressed) continue;
    r[PunchBOff_Pressed] = aPressed ? 1 : 0;
    if (aPressed && r[PunchBOff_Group] != 0) {
      uint8_t group = r[PunchBOff_Group];
      for (int16_t m = 1; m <= mCount[CtlType_PunchB]; ++m)
        if (m != n && Item_U8(CtlType_PunchB, m, PunchBOff_Group) == group &&
            Item_U8(CtlType_PunchB, m, PunchBOff_Pressed))
          Set_PunchB_State(m, m, 0, false, aChanged);
    }
    aChanged->push_back({CtlType_PunchB, n});
  }
}

void CPanItems::Set_InvButt_Hilite(int16_t aFirst, int16_t aLast, int16_t aSkip, bool aOn, CtlList *aChanged) {
  for (int16_t n = aFirst; n <= aLast && n > 0; ++n) {
    uint8_t *r = Items_Get(CtlType_InvButt, n);
    if (!r || n == aSkip || (r[InvButtOff_On] != 0) == aOn) continue;
    r[InvButtOff_On] = aOn ? 1 : 0;
    aChanged->push_back({CtlType_InvButt, n});
  }
}

void CPanItems::Set_PUMenu_Value(int16_t aNum, int16_t aValue, CtlList *aChanged) {
  uint8_t *r = Items_Get(CtlType_PUMenu, aNum);
  if (!r) return;
  if (aValue < 1) {
    aValue = 0;
    r[PUMenuOff_Cancel] = 1;
  }
  if (Get_I16(r, PUMenuOff_Value) == aValue) return;
  Set_I16(r, PUMenuOff_Value, aValue);
  aChanged->push_back({CtlType_PUMenu, aNum});
}

void CPanItems::Set_PUMatrix_Size(int16_t aNum, int16_t aRows, int16_t aCols) {
  uint8_t *r = Items_Get(CtlType_PUMatrix, aNum);
  if (!r) return;
  if (aRows != -32767) Set_I16(r, PUMxOff_Rows, aRows);
  if (aCols != -32767) Set_I16(r, PUMxOff_Cols, aCols);
}

void CPanItems::Set_PUMatrix_Value(int16_t aNum, int16_t aValue, int16_t aRows, int16_t aCols, CtlList *aChanged) {
  uint8_t *r = Items_Get(CtlType_PUMatrix, aNum);
  if (!r) return;
  Set_PUMatrix_Size(aNum, aRows > 0 ? aRows : -32767, aCols > 0 ? aCols : -32767);
  if (aValue <= 0) {
    aValue = 0;
    r[PUMxOff_Cancel] = 1;
  }
  if (Get_I16(r, PUMxOff_Value) == aValue) return;
  Set_I16(r, PUMxOff_Value, aValue);
  aChanged->push_back({CtlType_PUMatrix, aNum});
}

void CPanItems::Set_PUMatrix_Cancel(int16_t aFirst, int16_t aLast, int16_t aSkip, bool aFlag) {
  for (int16_t n = aFirst; n <= aLast && n > 0; ++n) {
    uint8_t *r = Items_Get(CtlType_PUMatrix, n);
    if (r && n != aSkip) r[PUMxOff_Cancel] = aFlag ? 1 : 0;
  }
}

bool CPanItems::PUMatrix_Cell_Bit(int16_t aNum, int16_t aCell, int16_t aSetOff) const {
  const uint8_t *r = Items_Get(CtlType_PUMatrix, aNum);
  if (!r || aCell < 1 || aCell > PUMx_Max_Cells) return false;
  return (r[aSetOff + (aCell - 1) / 8] >> ((aCell - 1) % 8)) & 1;
}

namespace {
void Put_Bit(uint8_t *aSet, int16_t aCell, bool aOn) {
  uint8_t bit = static_cast<uint8_t>(1u << ((aCell - 1) % 8));
  if (aOn) aSet[(aCell - 1) / 8] |= bit;
  else aSet[(aCell - 1) / 8] &= static_cast<uint8_t>(~bit);
}
}  // namespace

void CPanItems::Mark_PUMatrix_Cell(int16_t aNum, int16_t aCell, bool aOn) {
  uint8_t *r = Items_Get(CtlType_PUMatrix, aNum);
  if (r && aCell >= 1 && aCell <= PUMx_Max_Cells) Put_Bit(r + PUMxOff_Marked, aCell, aOn);
}

void CPanItems::Clear_PUMatrix_Marks(int16_t aNum) {
  uint8_t *r = Items_Get(CtlType_PUMatrix, aNum);
  if (r) memset(r + PUMxOff_Marked, 0, 64);
}

void CPanItems::Enable_PUMatrix_Cells(int16_t aNum, int16_t aFirst, int16_t aLast, bool aEnable, CtlList *aChanged) {
  uint8_t *r = Items_Get(CtlType_PUMatrix, aNum);
  if (!r) return;
  bool redraw = false;
  for (int16_t c = std::max<int16_t>(aFirst, 1); c <= aLast && c <= PUMx_Max_Cells; ++c) {
    if (PUMatrix_Cell_Bit(aNum, c, PUMxOff_Disabled) == !aEnable) continue;
    Put_Bit(r + PUMxOff_Disabled, c, !aEnable);
    if (c == Get_I16(r, PUMxOff_Value)) redraw = true;
  }
  if (redraw) aChanged->push_back({CtlType_PUMatrix, aNum});
}

// ---- rectangles ----

bool CPanItems::Set_Item_Rect(int16_t aType, int16_t aNum, const Rect &aRect, int16_t aFlags) {
  uint8_t *r = Items_Get(aType, aNum);
  if (!r || (aType == CtlType_SText && !r[STextOff_Wrapped])) return false;
  Rect old = Get_Rect(r, CtlOff_Rect);
  const int16_t dh = static_cast<int16_t>(aRect.left - old.left), dv = static_cast<int16_t>(aRect.top - old.top);
  auto move = [&](int16_t off) {
    Rect x = Get_Rect(r, off);
    Set_Rect(r, off, Rect{static_cast<int16_t>(x.left + dh), static_cast<int16_t>(x.top + dv),
                          static_cast<int16_t>(x.right + dh), static_cast<int16_t>(x.bottom + dv)});
  };
  if (aFlags & 2) Set_Rect(r, CtlOff_Rect, aRect);
  if ((aFlags & 1) && Get_I16(r, CtlOff_StrNum) != 0 && Get_I16(r, CtlOff_TextH) >= 1) {
    Set_I16(r, CtlOff_TextH, static_cast<int16_t>(Get_I16(r, CtlOff_TextH) + dh));
    Set_I16(r, CtlOff_TextV, static_cast<int16_t>(Get_I16(r, CtlOff_TextV) + dv));
  }
  if (aFlags & 2) {
    switch (aType) {
      case CtlType_InvButt:
        move(InvButtOff_Hilite);
        if (Get_I16(r, InvButtOff_Pic)) move(InvButtOff_PicRect);
        break;
      case CtlType_Check: move(CheckOff_Box); break;
      case CtlType_RButt:
        Set_I16(r, RButtOff_CentreH, static_cast<int16_t>(Get_I16(r, RButtOff_CentreH) + dh));
        Set_I16(r, RButtOff_CentreV, static_cast<int16_t>(Get_I16(r, RButtOff_CentreV) + dv));
        break;
      case CtlType_PUMatrix: {
        Rect x = Get_Rect(r, PUMxOff_Rect2);
        if (x.right > x.left && x.bottom > x.top) move(PUMxOff_Rect2);
        break;
      }
      default: break;
    }
  }
  return true;
}

bool CPanItems::Offset_Item(int16_t aType, int16_t aNum, int16_t dh, int16_t dv, int16_t aFlags) {
  uint8_t *r = Items_Get(aType, aNum);
  if (!r) return false;
  if (aType == CtlType_SText && !r[STextOff_Wrapped]) {
    if ((aFlags & 1) && Get_I16(r, CtlOff_StrNum) != 0) {
      Set_I16(r, CtlOff_TextH, static_cast<int16_t>(Get_I16(r, CtlOff_TextH) + dh));
      Set_I16(r, CtlOff_TextV, static_cast<int16_t>(Get_I16(r, CtlOff_TextV) + dv));
    }
    return true;
  }
  Rect x = Get_Rect(r, CtlOff_Rect);
  return Set_Item_Rect(aType, aNum,
                       Rect{static_cast<int16_t>(x.left + dh), static_cast<int16_t>(x.top + dv),
                            static_cast<int16_t>(x.right + dh), static_cast<int16_t>(x.bottom + dv)},
                       aFlags);
}
