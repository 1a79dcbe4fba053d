// Scale-line tables: lines, band heights and the stream record.
#include "scaleln.h"

#include <cstring>

#include "bytes.h"
#include "rwbf.h"
#include "str.h"

namespace {

ErrCd Put_WText(cRWBf *aBuf, const UniChar *aText, int32_t aCap) {
  int32_t n = 0;
  while (n < aCap && aText[n]) ++n;
  cStr s;
  s.Str_Set_WChars(aText, n);
  return s.Str_PutTo_RWBf(aBuf);
}

ErrCd Get_WText(cRWBf *aBuf, UniChar *aOut, int32_t aCap) {
  cStr s;
  ErrCd err = s.Str_GetFrom_RWBf(aBuf);
  memset(aOut, 0, sizeof(UniChar) * static_cast<size_t>(aCap));
  if (!err) s.Str_Copy_To_Wide(aOut, aCap - 1, true);
  return err;
}

ErrCd Put_DateStl(cRWBf *aBuf, const DateStl &s) {
  ErrCd err = aBuf->RWBf_Put_UShort(1);
  if (!err) err = aBuf->RWBf_Put_UShort(s.mOrder);
  const uint8_t kinds[4] = {s.mWeekday, s.mMonth, s.mDay, s.mYear};
  for (uint8_t k : kinds)
    if (!err) err = aBuf->RWBf_Put_UChar(k);
  for (int k = 0; k < 3 && !err; ++k) err = Put_WText(aBuf, s.mSep[k], 3);
  return err;
}

ErrCd Get_DateStl(cRWBf *aBuf, DateStl *s) {
  uint16_t version = 0, order = 0;
  uint8_t kinds[4] = {};
  cStr seps[3];
  ErrCd err = aBuf->RWBf_Get_UShort(&version);
  if (!err) err = aBuf->RWBf_Get_UShort(&order);
  for (uint8_t &k : kinds)
    if (!err) err = aBuf->RWBf_Get_UChar(&k);
  for (int k = 0; k < 3 && !err; ++k) err = seps[k].Str_GetFrom_RWBf(aBuf);
  if (!err) DateStl_Set(s, order, kinds[0], kinds[1], kinds[2], kinds[3], seps);
  return err;
}

ErrCd Put_TimeStl(cRWBf *aBuf, const TimeStl &s) {
  ErrCd err = aBuf->RWBf_Put_UShort(1);
  const uint16_t words[4] = {s.mClock, s.mHourDigits, s.mMinsKind, s.mFourth};
  for (uint16_t w : words)
    if (!err) err = aBuf->RWBf_Put_UShort(w);
  for (int k = 0; k < 5 && !err; ++k) err = Put_WText(aBuf, s.mText[k], 6);
  return err;
}

ErrCd Get_TimeStl(cRWBf *aBuf, TimeStl *s) {
  uint16_t version = 0, words[4] = {};
  cStr texts[5];
  ErrCd err = aBuf->RWBf_Get_UShort(&version);
  for (uint16_t &w : words)
    if (!err) err = aBuf->RWBf_Get_UShort(&w);
  for (int k = 0; k < 5 && !err; ++k) err = texts[k].Str_GetFrom_RWBf(aBuf);
  if (!err) TimeStl_Set(s, words[0], words[1], words[2], words[3], texts);
  return err;
}

}  // namespace

// ---- the table ---------------------------------------------------------------

cScaleLineTbl *ScaleLineTbl_New(cScaleLineTbl *aStorage, int16_t aBaseUnits) {
  cScaleLineTbl *t = static_cast<cScaleLineTbl *>(Obj_Finish_New(aStorage));
  if (t) t->BaseUnits = aBaseUnits;
  return t;
}

void cScaleLineTbl::Obj_Init() {
  Lines = VLT_New(new cVLT, static_cast<int16_t>(sizeof(ScaleLine)));
  if (!Lines) mErr = ErrStream;
}

cObj *cScaleLineTbl::Obj_ClearErr() {
  Lines = nullptr;
  return cObj::Obj_ClearErr();
}

void cScaleLineTbl::Obj_Dispose() {
  Disp_Obj(Lines);
  Lines = nullptr;
  cObj::Obj_Dispose();
}

ScaleLine *cScaleLineTbl::ScaleLineTbl_Get_Line(int32_t aLine) {
  return Lines ? reinterpret_cast<ScaleLine *>(Lines->VLT_Get_LinePtr(aLine)) : nullptr;
}

int16_t cScaleLineTbl::ScaleLineTbl_Get_TotHth() {
  int32_t sum = 0;
  for (int32_t i = 1; i <= ScaleLineTbl_Get_NumLines(); ++i) sum += ScaleLineTbl_Get_Line(i)->Hth;
  return static_cast<int16_t>(sum > MaxShort ? MaxShort : sum);
}

// From the last line toward line 1: the line that makes the sum pass the
// height is cut to the rest, the lines below it get 0; a band taller than
// its lines grows line 1.
void cScaleLineTbl::ScaleLineTbl_Fit_Hth(int16_t aHth) {
  int32_t n = ScaleLineTbl_Get_NumLines();
  if (n < 1) return;
  int32_t sum = 0;
  bool cut = false;
  for (int32_t i = n; i >= 1; --i) {
    ScaleLine *l = ScaleLineTbl_Get_Line(i);
    if (cut) {
      l->Hth = 0;
      continue;
    }
    if (sum + l->Hth > aHth) {
      l->Hth = static_cast<int16_t>(aHth - sum < 0 ? 0 : aHth - sum);
      cut = true;
    }
    sum += l->Hth;
  }
  if (!cut && sum < aHth) ScaleLineTbl_Get_Line(1)->Hth = static_cast<int16_t>(ScaleLineTbl_Get_Line(1)->Hth + aHth - sum);
}

bool cScaleLineTbl::ScaleLineTbl_Set_Line(int32_t aLine, const ScaleLine &aRec) {
  return Lines && Lines->VLT_Insert_Line(aLine, &aRec);
}

void cScaleLineTbl::ScaleLineTbl_Delete_Line(int32_t aLine) {
  ScaleLine *l = ScaleLineTbl_Get_Line(aLine);
  if (l && !l->IsBaseLine) Lines->VLT_Delete_Line(aLine);
}

bool cScaleLineTbl::ScaleLineTbl_Move_Line(int32_t aFrom, int32_t aTo) {
  int32_t n = ScaleLineTbl_Get_NumLines();
  if (aFrom < 1 || aFrom > n) return false;
  int32_t to = aTo < 1 ? 1 : (aTo > n + 1 ? n + 1 : aTo);
  if (to == aFrom || to == aFrom + 1) return false;
  ScaleLine rec = *ScaleLineTbl_Get_Line(aFrom);
  Lines->VLT_Delete_Line(aFrom);
  if (to > aFrom) --to;
  return Lines->VLT_Insert_Line(to, &rec);
}

int16_t cScaleLineTbl::ScaleLineTbl_Get_BaseLine() {
  for (int32_t i = 1; i <= ScaleLineTbl_Get_NumLines(); ++i)
    if (ScaleLineTbl_Get_Line(i)->IsBaseLine) return static_cast<int16_t>(i);
  return 0;
}

// ---- stream ------------------------------------------------------------------

ErrCd ScaleLineTbl_Put_Line(cRWBf *aBuf, const ScaleLine &l) {
  const LabelStl &s = l.Label;
  ErrCd err = aBuf->RWBf_Put_Short(l.Units);
  if (!err) err = aBuf->RWBf_Put_Coord(l.Hth);
  if (!err) err = aBuf->RWBf_Put_TStyle(l.LabelTInfo);
  if (!err) err = aBuf->RWBf_Put_UChar(l.Custom);
  if (!err && l.Custom) {
    const int16_t nums[4] = {s.StartNum, s.StepNum, s.LimitNum, s.RestartNum};
    for (int16_t v : nums)
      if (!err) err = aBuf->RWBf_Put_Short(v);
    if (!err) err = Put_WText(aBuf, s.PrefixText, ScaleLine_Text_Cap);
    if (!err) err = Put_WText(aBuf, s.SuffixText, ScaleLine_Text_Cap);
  } else if (!err) {
    switch (l.Units) {
      case 1: err = Put_TimeStl(aBuf, s.Time); break;
      case 2: case 4: case 6: err = Put_DateStl(aBuf, s.Date); break;
      case 3:
        err = Put_DateStl(aBuf, s.Date);
        if (!err) err = aBuf->RWBf_Put_UChar(s.WeekNum);
        break;
      case 5: err = ShortFmt_Put_RWBf(aBuf, s.Quarter.mNumStyle, s.Quarter.mPrefix); break;
      case 7:
        err = ShortFmt_Put_RWBf(aBuf, s.Quarter.mNumStyle, s.Quarter.mPrefix);
        if (!err) err = aBuf->RWBf_Put_Short(s.StartMonth);
        break;
      case 8:
        err = ShortFmt_Put_RWBf(aBuf, s.FYear.mPrefix, s.FYear.mYearKind);
        if (!err) err = aBuf->RWBf_Put_Short(s.StartMonth);
        break;
      default: break;
    }
  }
  if (!err) err = aBuf->RWBf_Put_Short(l.GridKind);
  if (!err) err = aBuf->RWBf_Put_Color(l.GridColor);
  if (!err) err = aBuf->RWBf_Put_Short(l.GridWth);
  if (!err) err = aBuf->RWBf_Put_UChar(l.ShowSep);
  if (!err) err = aBuf->RWBf_Put_UChar(l.ShowGrid);
  if (!err) err = aBuf->RWBf_Put_UChar(l.IsBaseLine);
  return err;
}

ErrCd ScaleLineTbl_Get_Line_Rec(cRWBf *aBuf, ScaleLine *l) {
  memset(l, 0, sizeof *l);
  LabelStl &s = l->Label;
  ErrCd err = aBuf->RWBf_Get_Short(&l->Units);
  if (!err) err = aBuf->RWBf_Get_Coord(&l->Hth);
  if (!err) err = aBuf->RWBf_Get_TStyle(&l->LabelTInfo);
  if (!err) err = aBuf->RWBf_Get_UChar(&l->Custom);
  if (!err && l->Custom) {
    int16_t *nums[4] = {&s.StartNum, &s.StepNum, &s.LimitNum, &s.RestartNum};
    for (int16_t *v : nums)
      if (!err) err = aBuf->RWBf_Get_Short(v);
    if (!err) err = Get_WText(aBuf, s.PrefixText, ScaleLine_Text_Cap);
    if (!err) err = Get_WText(aBuf, s.SuffixText, ScaleLine_Text_Cap);
  } else if (!err) {
    switch (l->Units) {
      case 1: err = Get_TimeStl(aBuf, &s.Time); break;
      case 2: case 4: case 6: err = Get_DateStl(aBuf, &s.Date); break;
      case 3:
        err = Get_DateStl(aBuf, &s.Date);
        if (!err) err = aBuf->RWBf_Get_UChar(&s.WeekNum);
        break;
      case 5: err = ShortFmt_Get_RWBf(aBuf, &s.Quarter.mNumStyle, &s.Quarter.mPrefix); break;
      case 7:
        err = ShortFmt_Get_RWBf(aBuf, &s.Quarter.mNumStyle, &s.Quarter.mPrefix);
        if (!err) err = aBuf->RWBf_Get_Short(&s.StartMonth);
        break;
      case 8:
        err = ShortFmt_Get_RWBf(aBuf, &s.FYear.mPrefix, &s.FYear.mYearKind);
        if (!err) err = aBuf->RWBf_Get_Short(&s.StartMonth);
        break;
      default: break;
    }
  }
  if (!err) err = aBuf->RWBf_Get_Short(&l->GridKind);
  if (!err) err = aBuf->RWBf_Get_Color(&l->GridColor);
  if (!err) err = aBuf->RWBf_Get_Short(&l->GridWth);
  if (!err) err = aBuf->RWBf_Get_UChar(&l->ShowSep);
  if (!err) err = aBuf->RWBf_Get_UChar(&l->ShowGrid);
  if (!err) err = aBuf->RWBf_Get_UChar(&l->IsBaseLine);
  return err;
}

ErrCd cScaleLineTbl::Obj_PutFlds_RWBf(cRWBf *aBuf) {
  ErrCd err = cObj::Obj_PutFlds_RWBf(aBuf);
  if (!err) err = aBuf->RWBf_Put_UShort(ScaleLineTbl_Version);
  if (!err) err = aBuf->RWBf_Put_Short(BaseUnits);
  int32_t n = ScaleLineTbl_Get_NumLines();
  if (!err) err = aBuf->RWBf_Put_ULong(static_cast<uint32_t>(n));
  for (int32_t i = 1; i <= n && !err; ++i) err = ScaleLineTbl_Put_Line(aBuf, *ScaleLineTbl_Get_Line(i));
  return mErr = err;
}

// A unit outside 1..8 becomes the table's scale, a negative height 0.
static void Sanitize_Line(ScaleLine *l, int16_t aBaseUnits) {
  if (!Units_Valid(l->Units)) l->Units = Units_Valid(aBaseUnits) ? aBaseUnits : 3;
  if (l->Hth < 0) l->Hth = 0;
}

ErrCd cScaleLineTbl::Obj_GetFlds_RWBf(cRWBf *aBuf) {
  Lines = nullptr;
  ErrCd err = cObj::Obj_GetFlds_RWBf(aBuf);
  uint16_t first = 0;
  if (!err) err = aBuf->RWBf_Get_UShort(&first);
  if (!err) {
    Lines = VLT_New(new cVLT, static_cast<int16_t>(sizeof(ScaleLine)));
    if (!Lines) err = ErrStream;
  }
  if (!err && first < 100) {
    BaseUnits = static_cast<int16_t>(first);
    Version = 100;
    err = ScaleLineTbl_Get_Old(this, aBuf);
    return mErr = err;
  }
  Version = first;
  uint32_t n = 0;
  if (!err) err = aBuf->RWBf_Get_Short(&BaseUnits);
  if (!err) err = aBuf->RWBf_Get_ULong(&n);
  // Each line takes at least 33 bytes; a count beyond what is left is refused.
  if (!err && static_cast<int64_t>(n) * 33 > aBuf->RWBf_Bytes_Left()) err = ErrStream;
  for (uint32_t i = 1; i <= n && !err; ++i) {
    ScaleLine l;
    err = ScaleLineTbl_Get_Line_Rec(aBuf, &l);
    if (err) break;
    Sanitize_Line(&l, BaseUnits);
    if (!Lines->VLT_Insert_Line(static_cast<int32_t>(i), &l)) err = ErrStream;
  }
  return mErr = err;
}

// ---- older lines ---------------------------------------------------------------

namespace {

constexpr int32_t kOldLine = 82;

// 8-bit text of a fixed field, ending at its first 0 byte or the field's end.
void Old_Text(ByteRdr &r, int32_t aLen, UniChar *aOut, int32_t aCap) {
  uint8_t raw[40] = {};
  r.Get_Bytes(raw, static_cast<size_t>(aLen));
  memset(aOut, 0, sizeof(UniChar) * static_cast<size_t>(aCap));
  for (int32_t i = 0; i < aLen && i < aCap - 1 && raw[i]; ++i) aOut[i] = raw[i];
}

void Old_Str(ByteRdr &r, int32_t aLen, cStr *aOut) {
  UniChar w[40];
  Old_Text(r, aLen, w, 40);
  aOut->Str_Set_WStr(w);
}

void Old_Label(ByteRdr r, int16_t aUnits, bool aCustom, LabelStl *s) {
  if (aCustom) {
    s->StartNum = r.Get_I16();
    s->StepNum = r.Get_I16();
    s->LimitNum = r.Get_I16();
    s->RestartNum = r.Get_I16();
    Old_Text(r, 15, s->PrefixText, ScaleLine_Text_Cap);
    Old_Text(r, 15, s->SuffixText, ScaleLine_Text_Cap);
    return;
  }
  switch (aUnits) {
    case 1: {
      uint16_t w[4];
      for (uint16_t &v : w) v = r.Get_U16();
      cStr texts[5];
      for (cStr &t : texts) Old_Str(r, 6, &t);
      TimeStl_Set(&s->Time, w[0], w[1], w[2], w[3], texts);
      break;
    }
    case 2: case 3: case 4: case 6: {
      uint16_t order = r.Get_U16();
      uint8_t k[4];
      for (uint8_t &v : k) v = r.Get_U8();
      cStr seps[3];
      for (cStr &t : seps) Old_Str(r, 4, &t);
      DateStl_Set(&s->Date, order, k[0], k[1], k[2], k[3], seps);
      if (aUnits == 3) s->WeekNum = r.Get_U8();
      break;
    }
    case 5: case 7:
      s->Quarter.mNumStyle = r.Get_I16();
      s->Quarter.mPrefix = r.Get_I16();
      if (aUnits == 7) s->StartMonth = r.Get_I16();
      break;
    case 8:
      s->FYear.mPrefix = r.Get_I16();
      s->FYear.mYearKind = r.Get_I16();
      s->StartMonth = r.Get_I16();
      break;
    default: break;
  }
}

}  // namespace

// The old lines are parsed by their offsets in the writer's byte order, so
// the stored layout is never trusted beyond the 82 bytes of a line.
ErrCd ScaleLineTbl_Get_Old(cScaleLineTbl *aTbl, cRWBf *aBuf) {
  cVLT *old = static_cast<cVLT *>(aBuf->RWBf_Get_Obj(new cVLT));
  if (!old) return aBuf->mErr ? aBuf->mErr : ErrStream;
  if (old->mSizeLine != kOldLine) {
    Disp_Obj(old);
    return ErrStream;
  }
  ErrCd err = 0;
  for (int32_t i = 1; i <= old->mNumLines && !err; ++i) {
    ByteRdr r(old->VLT_Get_LinePtr(i), kOldLine, aBuf->RWBf_Order());
    ScaleLine l;
    memset(&l, 0, sizeof l);
    l.Units = r.Get_I16();
    int16_t hth = r.Get_I16();
    l.Hth = aBuf->RWBf_Swapped() ? Swap_Scale_Coord(hth) : hth;
    l.LabelTInfo.mFont = r.Get_I16();
    l.LabelTInfo.mSize = r.Get_I16();
    l.LabelTInfo.mStyle = r.Get_U8();
    l.LabelTInfo.mColor = r.Get_U8();
    l.LabelTInfo.mHAlign = r.Get_I16();
    l.LabelTInfo.mVAlign = r.Get_I16();
    l.LabelTInfo.mRGB = r.Get_U32();
    l.LabelTInfo.mLeading = r.Get_I16();
    ByteRdr label = r;
    r.Skip(38);
    l.Custom = r.Get_U8();
    Old_Label(label, l.Units, l.Custom != 0, &l.Label);
    r.Skip(1);
    l.GridKind = r.Get_I16();
    l.GridColor = r.Get_U32();
    l.GridWth = r.Get_I16();
    l.ShowSep = r.Get_U8();
    l.ShowGrid = r.Get_U8();
    l.IsBaseLine = r.Get_U8();
    Sanitize_Line(&l, aTbl->BaseUnits);
    if (!aTbl->ScaleLineTbl_Set_Line(i, l)) err = ErrStream;
  }
  Disp_Obj(old);
  return err;
}
