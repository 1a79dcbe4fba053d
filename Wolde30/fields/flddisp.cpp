// The Display page's values, apart from its window.
#include "flddisp.h"

#include <cstring>

#include "datestl.h"
#include "db.h"
#include "fldstup.h"
#include "imfld.h"
#include "numfmt.h"

namespace {
constexpr int16_t kMaxDecimals = 9;   // as many as a value is drawn with

NumFmt Num_Of(const FldFmt &aFmt) {
  NumFmt n;
  memcpy(&n, &aFmt, sizeof n);
  return n;
}
void Put_Num(FldFmt *aFmt, const NumFmt &aNum) { memcpy(aFmt, &aNum, sizeof aNum); }
uint8_t *Switch_Byte(NumFmt *aNum, int16_t aSwitch) {
  switch (aSwitch) {
    case DispSwitch_Thousands: return &aNum->thousands;
    case DispSwitch_NegParen: return &aNum->negParen;
    case DispSwitch_Currency: return &aNum->currency;
    default: return &aNum->percent;
  }
}
uint16_t Mixed_Bit(int16_t aSwitch) { return static_cast<uint16_t>(1u << (DispSwitch_Mixed_Bit + aSwitch)); }
}  // namespace

void cFldDisp::Disp_Clear() {
  mType = 0;
  mFmt = {};
  mMixed = 0;
}

void cFldDisp::Disp_Merge(int16_t aType, const FldFmt &aFmt) {
  if (mType == 0) {
    mType = aType;
    mFmt = aFmt;
    return;
  }
  if (mType != aType) {
    mType = NilShort;
    return;
  }
  switch (mType) {
    case FldType_Date:
      for (int w = 0; w < 2; ++w)
        if (mFmt.mW[w] != aFmt.mW[w]) mFmt.mW[w] = 0;
      break;
    case FldType_Time:
      if (mFmt.mW[0] != aFmt.mW[0]) mFmt.mW[0] = 0;
      break;
    case FldType_Number: {
      NumFmt a = Num_Of(mFmt), b = Num_Of(aFmt);
      for (int16_t s = DispSwitch_Thousands; s <= DispSwitch_Percent; ++s)
        if (*Switch_Byte(&a, s) != *Switch_Byte(&b, s)) mMixed |= Mixed_Bit(s);
      if (a.decimals != b.decimals) a.decimals = NilShort;
      Put_Num(&mFmt, a);
      break;
    }
    case FldType_Duration:
      if (mFmt.mW[0] != aFmt.mW[0]) mFmt.mW[0] = 0;
      if (mFmt.mW[1] != aFmt.mW[1]) mFmt.mW[1] = NilShort;
      break;
    default: break;
  }
}

bool cFldDisp::Disp_Shows() const { return mType >= FldType_Date && mType <= FldType_Duration; }

bool cFldDisp::Disp_Get(FldFmt *aFmt) const {
  bool any = false;
  auto put = [&](int w, int16_t aMixedValue) {
    if (mFmt.mW[w] == aMixedValue) return;
    aFmt->mW[w] = mFmt.mW[w];
    any = true;
  };
  switch (mType) {
    case FldType_Date:
      put(0, 0);
      put(1, 0);
      break;
    case FldType_Time: put(0, 0); break;
    case FldType_Number: {
      NumFmt mine = Num_Of(mFmt), out = Num_Of(*aFmt);
      for (int16_t s = DispSwitch_Thousands; s <= DispSwitch_Percent; ++s)
        if (!(mMixed & Mixed_Bit(s))) {
          *Switch_Byte(&out, s) = *Switch_Byte(&mine, s);
          any = true;
        }
      if (mine.decimals != NilShort) {
        out.decimals = mine.decimals;
        any = true;
      }
      Put_Num(aFmt, out);
      break;
    }
    case FldType_Duration: put(1, NilShort); break;
    default: break;
  }
  return any;
}

int16_t cFldDisp::Disp_Switch(int16_t aSwitch) const {
  if (mMixed & Mixed_Bit(aSwitch)) return DispCheck_Mixed;
  NumFmt n = Num_Of(mFmt);
  return *Switch_Byte(&n, aSwitch) ? DispCheck_On : DispCheck_Off;
}

void cFldDisp::Disp_Set_Switch(int16_t aSwitch, int16_t aCheck) {
  if (mType != FldType_Number || aSwitch < DispSwitch_Thousands || aSwitch > DispSwitch_Percent) return;
  if (aCheck == DispCheck_Mixed) {
    mMixed |= Mixed_Bit(aSwitch);
    return;
  }
  mMixed &= static_cast<uint16_t>(~Mixed_Bit(aSwitch));
  NumFmt n = Num_Of(mFmt);
  *Switch_Byte(&n, aSwitch) = aCheck == DispCheck_On ? 1 : 0;
  Put_Num(&mFmt, n);
}

void cFldDisp::Disp_Set_Word(int16_t aWord, int16_t aValue) {
  if (aWord >= 0 && aWord < 2 && (mType == FldType_Date || (mType == FldType_Time && aWord == 0))) mFmt.mW[aWord] = aValue;
}

int16_t cFldDisp::Disp_Decimals() const {
  if (mType == FldType_Number) return Num_Of(mFmt).decimals;
  if (mType == FldType_Duration) return mFmt.mW[1];
  return NilShort;
}

bool cFldDisp::Disp_Decimals_Read(const cStr *aText) {
  if (!aText) return true;
  int32_t digits = 0, value = 0;
  for (int32_t i = 0; i < aText->mLen; ++i) {
    const UniChar c = aText->Str_Get_Char(i);
    if (c == ' ') continue;
    if (c < '0' || c > '9' || ++digits > 2) return false;
    value = value * 10 + (c - '0');
  }
  return value <= kMaxDecimals;
}

void cFldDisp::Disp_Type_Decimals(const cStr *aText) {
  int16_t d = aText && !aText->Str_Is_Empty() ? aText->Str_Get_Short() : NilShort;
  if (mType == FldType_Number) {
    NumFmt n = Num_Of(mFmt);
    n.decimals = d;
    Put_Num(&mFmt, n);
  } else if (mType == FldType_Duration) {
    mFmt.mW[1] = d;
  }
}

void cFldDisp::Disp_Example(cStr *aOut, int32_t aToday) const {
  aOut->Str_Clear();
  switch (mType) {
    case FldType_Date:
      if (mFmt.mW[0] && mFmt.mW[1]) Date_To_Str(aToday, aOut, mFmt.mW[0], mFmt.mW[1]);
      break;
    case FldType_Time:
      if (mFmt.mW[0]) Time_Now_To_Str(aOut, mFmt.mW[0]);
      break;
    case FldType_Number:
      if (!(mMixed & (0xF << DispSwitch_Mixed_Bit)) && Num_Of(mFmt).decimals != NilShort)
        NumFmt_Format_Num(-123456789.1234, Num_Of(mFmt), true, aOut);
      break;
    case FldType_Duration:
      if (mFmt.mW[1] != NilShort) {
        NumFmt n;
        memset(&n, 0, sizeof n);
        NumFmt_Init_Dflt(&n, mFmt.mW[1]);
        NumFmt_Format_Num(12345.6789, n, true, aOut);
      }
      break;
    default: break;
  }
}

cFld *FldStup_Disp_Fld(cDB *aDB, cFld *aFld) {
  int16_t t = aFld ? aFld->mFldType : 0;
  if (t >= IMFldType_ListOfText && t <= IMFldType_ListOfURL) return FldStup_First_SubFld(aDB, aFld);
  return aFld;
}

void FldStup_Init_Display(cFldDisp *aDisp, int16_t aDispType, cFld *aFld, cDB *aDB) {
  aDisp->Disp_Clear();
  cFld *fld = FldStup_Disp_Fld(aDB, aFld);
  FldFmt fmt = {};
  if (fld) {
    fld->Fld_Get_Fmt(&fmt);
  } else if (aDB) {
    DBFmt d = aDB->DB_Get_Dflt_Fmt(aDispType);
    memcpy(&fmt, &d, sizeof fmt);
  }
  aDisp->Disp_Merge(aDispType, fmt);
}

void FldStup_Apply_Display(cFldDisp *aDisp, cFld *aFld, cDB *aDB) {
  cFld *fld = FldStup_Disp_Fld(aDB, aFld);
  if (!fld || !aDisp->Disp_Shows()) return;
  FldFmt fmt = {};
  fld->Fld_Get_Fmt(&fmt);
  if (aDisp->Disp_Get(&fmt)) fld->Fld_Set_Fmt(&fmt);
}
