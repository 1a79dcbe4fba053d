// The report editor view's rules that need no window (see imsrerules.h).
#include "imsrerules.h"

#include "imsrpt.h"
#include "qtypes.h"

int32_t IMSRE_Resolve_FormID(const cIMSRpt *aRpt, int32_t aFormID) {
  if (aFormID != 0 || !aRpt) return aFormID;
  if (aRpt->FormShown) return aRpt->FormID;
  if (aRpt->UseDfltForm) return aRpt->DfltFormID;
  return IMSRE_FldValFm;
}

int32_t IMSRE_Move_Target(int32_t aCur, int32_t aOffset, int32_t aNumLines) {
  int64_t target;
  if (aCur <= 0 || aOffset == NilLong) target = 1;
  else if (aOffset == MaxLong) target = aNumLines;
  else target = int64_t(aCur) + aOffset;
  return target >= 1 && target <= aNumLines ? int32_t(target) : 0;
}

bool IMSRE_Line_Is_Selectable(int32_t aNumLines, int32_t aLine, bool aTypingInBlank) {
  if (aLine < 1 || aNumLines < 0) return false;
  return int64_t(aLine) <= int64_t(aNumLines) + (aTypingInBlank ? 2 : 1);
}

int32_t IMSRE_Line_Drop_Target(int32_t aSource, int32_t aUnder, bool aLowerHalf, int32_t aNumLines) {
  if (aSource < 1 || aSource > aNumLines || aUnder < 1 || aUnder > aNumLines) return 0;
  int32_t target = aUnder + (aLowerHalf ? 1 : 0);
  if (target > aSource) --target;
  return target == aSource ? 0 : target;
}

int16_t IMSRE_Cell_Entry_Kind(int16_t aDTyp) {
  switch (aDTyp) {
    case DTyp_Double:
    case DTyp_Long:
    case DTyp_Short:
    case DTyp_UShort: return 4;
    case DTyp_Date: return 5;
    case DTyp_Time: return 6;
    default: return 0;
  }
}

uint32_t IMSRE_GenFeatures_Off(bool aGenOn) {
  uint32_t bits = 0;
  for (int n : {3, 4, 7, 8, 9, 10, 14}) bits |= 1u << n;
  if (aGenOn)
    for (int n : {18, 19, 23}) bits |= 1u << n;
  return bits;
}

EInfo IMSRpt_Get_Title_EInfo(cIMSRpt *aRpt, TEMeasure *aMeasure) {
  return EInfo_Make(TInfo_From_Stored(IMSRpt_Get_Title_TInfo(aRpt)), 0, 2, 1, 0, false, false, aMeasure);
}

int16_t IMSRpt_Get_Title_Hth(cIMSRpt *aRpt, TEMeasure *aMeasure) {
  if (!aRpt || !aRpt->ShowRptName) return 0;
  const int32_t h = EInfo_Lines_Height(IMSRpt_Get_Title_EInfo(aRpt, aMeasure), 1) + 1;
  return int16_t(h > 32767 ? 32767 : h);
}
