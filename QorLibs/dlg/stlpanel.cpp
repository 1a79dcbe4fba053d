#include "stlpanel.h"

namespace {
// First box and number of boxes of each part.
constexpr int16_t kFirst[4] = {1, 4, 9, 11};
constexpr int16_t kCount[4] = {3, 5, 2, 2};

void Copy_Cut(UniChar *aOut, int32_t aCap, const cStr *aText) {
  int32_t n = aText ? aText->mLen : 0;
  if (n > aCap) n = aCap;
  for (int32_t i = 0; i < n; ++i) aOut[i] = aText->Str_Get_Char(i);
  aOut[n] = 0;
}
}  // namespace

bool DStl_Box_Part(int16_t aBox, int16_t *aPart, uint8_t *aKind) {
  for (int16_t p = 0; p < 4; ++p)
    if (aBox >= kFirst[p] && aBox < kFirst[p] + kCount[p]) {
      *aPart = p;
      *aKind = uint8_t(aBox - kFirst[p] + 1);
      return true;
    }
  return false;
}

uint8_t DStl_Get_Kind(const DateStl &aStl, int16_t aPart) {
  switch (aPart) {
    case DStlPart_Weekday: return aStl.mWeekday;
    case DStlPart_Month: return aStl.mMonth;
    case DStlPart_Day: return aStl.mDay;
    case DStlPart_Year: return aStl.mYear;
    default: return 0;
  }
}

void DStl_Set_Kind(DateStl *aStl, int16_t aPart, uint8_t aKind) {
  switch (aPart) {
    case DStlPart_Weekday: aStl->mWeekday = aKind; break;
    case DStlPart_Month: aStl->mMonth = aKind; break;
    case DStlPart_Day: aStl->mDay = aKind; break;
    case DStlPart_Year: aStl->mYear = aKind; break;
    default: break;
  }
}

uint16_t DStl_Checked_Boxes(const DateStl &aStl) {
  uint16_t mask = 0;
  for (int16_t p = 0; p < 4; ++p) {
    uint8_t k = DStl_Get_Kind(aStl, p);
    if (k > kCount[p]) k = uint8_t(kCount[p]);   // a full year stored as 3 and up
    if (k >= 1) mask = uint16_t(mask | (1u << (kFirst[p] + k - 2)));
  }
  return mask;
}

void DStl_Box_Changed(DateStl *aStl, int16_t aBox, bool aChecked) {
  int16_t part = 0;
  uint8_t kind = 0;
  if (!DStl_Box_Part(aBox, &part, &kind)) return;
  DStl_Set_Kind(aStl, part, aChecked ? kind : 0);
}

StlCtl DStl_Follower(uint16_t aOrder, int16_t aPart) {
  static const StlCtl kTable[3][4] = {
      {{5, 1}, {5, 2}, {5, 3}, {2, 1}},
      {{5, 1}, {5, 3}, {5, 2}, {2, 1}},
      {{5, 1}, {5, 3}, {2, 1}, {5, 2}},
  };
  if (aOrder > 2 || aPart < 0 || aPart > 3) return StlCtl{0, 0};
  return kTable[aOrder][aPart];
}

void DStl_Labels(uint16_t aOrder, int16_t aOut[3]) {
  static const int16_t kLabels[3][3] = {{8, 9, 6}, {9, 8, 6}, {6, 8, 9}};
  const int16_t o = aOrder > 2 ? 0 : int16_t(aOrder);
  for (int i = 0; i < 3; ++i) aOut[i] = kLabels[o][i];
}

void DStl_Set_Sep(DateStl *aStl, int16_t aPos, const cStr *aText) {
  if (aPos < 0 || aPos > 2) return;
  Copy_Cut(aStl->mSep[aPos], DStl_Sep_Max, aText);
}

void TStl_Set_Text(TimeStl *aStl, int16_t aWhich, const cStr *aText) {
  if (aWhich < TStl_HrMinSep || aWhich > TStl_Int24Hr) return;
  Copy_Cut(aStl->mText[aWhich], TStl_Text_Max, aText);
}

bool TStl_Text_Shown(uint16_t aClock, int16_t aEText) {
  if (aEText >= 2 && aEText <= 4) return aClock != Clock_24;
  if (aEText == 5) return aClock == Clock_24;
  return aEText == 1;
}

void TStl_Minutes_Changed(TimeStl *aStl, int16_t aBox, bool aChecked) {
  if (aBox < 1 || aBox > 2) return;
  aStl->mMinsKind = aChecked ? uint16_t(aBox) : 0;
}
