// Number formats: the symbols, their preferences record, the NumFmt record's
// stream form, formatting and parsing.
#include "numfmt.h"

#include "appdata.h"
#include "bugstr.h"
#include "reslook.h"
#include "rwbf.h"

cStr mDecPt, mDecSep, mThouSep, mListSep, mPctSym, mNegOpen, mNegClose;
cStr mCurSep[2];
double mScale = 1.0;

namespace {

// The preferences file: folder 1 (the user's), type 4 ("DNFM^.ApD"), number 2010.
constexpr int16_t kSymsDir = 1, kSymsType = 4, kSymsNumber = 2010;

cStr *Syms_In_Order(int i) {
  static cStr *const kOrder[6] = {&mDecPt, &mDecSep, &mThouSep, &mListSep, &mCurSep[0], &mCurSep[1]};
  return kOrder[i];
}

// Whole numbers out of a double, truncated toward zero; nil when the result
// does not fit.
int32_t To_Long(double r) {
  if (!(r > -2147483649.0 && r < 2147483648.0)) return NilLong;
  return static_cast<int32_t>(r);
}

void Group_Thousands(cStr *aOut, int32_t aPoint) {
  bool neg = aOut->Str_Get_Char(0) == '-';
  for (int32_t at = aPoint - 3; at > (neg ? 1 : 0); at -= 3) aOut->Str_Insert(&mThouSep, at);
}

// Whether a decimal symbol and a thousands separator let typed numbers be
// read back: a decimal symbol that is not a space, neither of them a digit
// or a sign the reading keeps, and not the same first character (with "."
// for both, 1.5 would read 15).
bool Syms_Read_Numbers(const cStr &aDec, const cStr &aThou) {
  auto usable = [](UniChar c) { return !Char_Is_Digit(c) && c != '-' && c != '('; };
  if (aDec.mLen < 1 || !usable(aDec.Str_Get_Char(0)) || aDec.Str_Get_Char(0) == ' ') return false;
  return aThou.mLen < 1 || (usable(aThou.Str_Get_Char(0)) && aThou.Str_Get_Char(0) != aDec.Str_Get_Char(0));
}

}  // namespace

void NumFmt_Init() {
  if (!NumFmt_Load_Syms()) {
    NumFmt_Set_Dflt_Syms();
    NumFmt_Save_Syms();
  }
  mPctSym.Str_Set_CStr("%");
  mNegOpen.Str_Set_CStr("(");
  mNegClose.Str_Set_CStr(")");
  mScale = 1.0;
}

void NumFmt_Set_Dflt_Syms() {
  mDecPt.Str_Set_CStr(".");
  mDecSep.Str_Set(&mDecPt);
  mThouSep.Str_Set_CStr(",");
  mListSep.Str_Set_CStr(";");
  mCurSep[0].Str_Set_CStr("$");
  mCurSep[1].Str_Clear();
}

bool NumFmt_Load_Syms() {
  cAppDataRWBf *buf = AppDataRWBf_New(kSymsDir, kSymsType, kSymsNumber);
  if (!buf) return false;
  bool ok = AppDataRWBf_Set_Keys(buf, kSymsDir, kSymsType, kSymsNumber, true) == 0 &&
            NumFmt_Get_Syms(buf) == 0;
  Disp_Obj(buf);
  return ok;
}

bool NumFmt_Save_Syms() {
  cAppDataRWBf *buf = AppDataRWBf_New(kSymsDir, kSymsType, kSymsNumber);
  if (!buf) return false;
  bool ok = buf->RWBf_Alloc_Data() == 0 && NumFmt_Put_Syms(buf) == 0 && AppDataRWBf_Save(buf);
  Disp_Obj(buf);
  return ok;
}

ErrCd NumFmt_Put_Syms(cRWBf *aBuf) {
  ErrCd err = aBuf->RWBf_Put_UShort(0);
  for (int i = 0; !err && i < 6; ++i) err = Syms_In_Order(i)->Str_PutTo_RWBf(aBuf);
  return err;
}

ErrCd NumFmt_Get_Syms(cRWBf *aBuf) {
  uint16_t version = 0;
  ErrCd err = aBuf->RWBf_Get_UShort(&version);
  cStr read[6];
  for (int i = 0; !err && i < 6; ++i) err = read[i].Str_GetFrom_RWBf(aBuf);
  if (!err && !Syms_Read_Numbers(read[1], read[2])) err = ErrStream;
  if (err) return err;
  for (int i = 0; i < 6; ++i) Syms_In_Order(i)->Str_Exchange(&read[i]);
  return 0;
}

void NumFmt_Init_Dflt(NumFmt *aFmt, int16_t aDecimals) {
  *aFmt = NumFmt{};
  aFmt->thousands = 1;
  aFmt->decimals = aDecimals;
}

ErrCd NumFmt_PutTo_RWBf(cRWBf *aBuf, const NumFmt *aFmt) {
  const uint8_t flags[7] = {aFmt->thousands, aFmt->currency, aFmt->percent, aFmt->negParen,
                            aFmt->noGroup, aFmt->reserved1, aFmt->reserved2};
  ErrCd err = aBuf->RWBf_Put_UShort(1);
  for (int i = 0; !err && i < 7; ++i) err = aBuf->RWBf_Put_UChar(flags[i]);
  if (!err) err = aBuf->RWBf_Put_Short(aFmt->decimals);
  return err;
}

ErrCd NumFmt_GetFrom_RWBf(cRWBf *aBuf, NumFmt *aFmt) {
  uint16_t version = 0;
  uint8_t flags[7] = {};
  int16_t decimals = 0;
  ErrCd err = aBuf->RWBf_Get_UShort(&version);
  for (int i = 0; !err && i < 7; ++i) err = aBuf->RWBf_Get_UChar(&flags[i]);
  if (!err) err = aBuf->RWBf_Get_Short(&decimals);
  if (err) return err;
  *aFmt = NumFmt{flags[0], flags[1], flags[2], flags[3], flags[4], flags[5], flags[6], decimals};
  return 0;
}

// Exponent text (from a magnitude of 1e14) gets its decimal symbol but no
// grouping, which would land inside the exponent.
void NumFmt_Format_Num(double aValue, NumFmt aFmt, bool aUseSymbols, cStr *aOut) {
  if (!aOut) return;
  if (aValue > 0 && aValue < 1e-31) {
    aOut->Str_Clear();
    return;
  }
  bool paren = aUseSymbols && aFmt.negParen && aValue < 0;
  if (paren) aValue = -aValue;
  aOut->Str_Set_Double(aValue, aFmt.decimals);
  int32_t point = aOut->Str_Find_Last_Char('.');
  if (point >= 1 && mDecSep.mLen > 0) aOut->Str_Set_Char(point, mDecSep.Str_Get_Char(0));
  if (point < 1) point = aOut->mLen;
  bool expo = aOut->Str_Find_Char('E') >= 0;
  if (!aUseSymbols) return;
  if (aFmt.thousands && !aFmt.noGroup && !expo) Group_Thousands(aOut, point);
  if (aFmt.currency) {
    if (mCurSep[0].mLen > 0) aOut->Str_Insert(&mCurSep[0], 0);
    if (mCurSep[1].mLen > 0) aOut->Str_Append(&mCurSep[1]);
  }
  if (aFmt.percent) aOut->Str_Append(&mPctSym);
  if (paren) {
    aOut->Str_Insert(&mNegOpen, 0);
    aOut->Str_Append(&mNegClose);
  }
}

// One pass over the text into a working copy; a character removed lets the
// next one take its place, so "first" means first of what is kept.
bool NumFmt_Parse_Num(const cStr *aText, double *aValue) {
  if (!aText || aText->mLen <= 0) {
    *aValue = NilDouble;
    return true;
  }
  UniChar thou = mThouSep.Str_Get_Char(0), dec = mDecSep.Str_Get_Char(0);
  cStr work;
  work.Str_Set(aText);
  int32_t kept = 0;
  for (int32_t i = 0; i < work.mLen; ++i) {
    UniChar c = work.Str_Get_Char(i);
    if (Char_Is_Digit(c)) {
    } else if (c == ' ' || (thou && c == thou)) {
      continue;
    } else if (dec && c == dec) {
      c = '.';
    } else if (c == '-') {
    } else if (c == '(') {
      if (kept != 0) return false;
      c = '-';
    } else if (c == ')' || c == '%' || NumFmt_Is_CurChar(c)) {
      continue;
    } else {
      return false;
    }
    work.Str_Set_Char(kept++, c);
  }
  if (kept == 0) {
    *aValue = NilDouble;
    return true;
  }
  work.Str_Delete(kept, Str_End);
  *aValue = work.Str_Get_Double();
  return true;
}

bool NumFmt_Parse_CStr(const char *aText, double *aValue) {
  cStr s(aText);
  return NumFmt_Parse_Num(&s, aValue);
}

bool NumFmt_Is_CurChar(UniChar aChar) {
  for (const cStr &sym : mCurSep)
    for (int32_t i = 0; i < sym.mLen; ++i)
      if (sym.Str_Get_Char(i) == aChar) return true;
  return false;
}

int32_t NumFmt_Unscale(int32_t v) { return To_Long(v / mScale); }
int32_t NumFmt_Scale(int32_t v) { return To_Long(v * mScale); }

void NumFmt_Dump() {
  Bug_Str_StrObj("mListSep: ", &mListSep);
  Bug_Str_StrObj("mCurSep[0]: ", &mCurSep[0]);
  Bug_Str_StrObj("mCurSep[1]: ", &mCurSep[1]);
}
