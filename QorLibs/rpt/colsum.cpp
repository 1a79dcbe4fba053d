// Column summaries: blocks, statistics, regeneration and the stream.
#include "colsum.h"

#include <cmath>
#include <cstring>
#include <initializer_list>

#include "bug.h"
#include "bytes.h"
#include "db.h"
#include "fld.h"
#include "fontmap.h"
#include "numfmt.h"
#include "rptmsr.h"
#include "rwbf.h"
#include "srpt.h"
#include "te.h"

namespace {

const char *kBlkLayout = "[2c]i[2c]Tlddddd[2i]";

bool Bit_Get(const uint8_t aBits[2], int aN) { return (aBits[aN / 8] >> (7 - aN % 8)) & 1; }
void Bit_Put(uint8_t aBits[2], int aN, bool aOn) {
  uint8_t m = static_cast<uint8_t>(0x80 >> (aN % 8));
  aBits[aN / 8] = static_cast<uint8_t>(aOn ? aBits[aN / 8] | m : aBits[aN / 8] & ~m);
}

bool Is_Nil(double v) { return v == NilDouble; }

}  // namespace

ColSumBlk ColSumBlk_Dflt() {
  ColSumBlk b;
  memset(&b, 0, sizeof b);
  Bit_Put(b.OptBits, 0, true);
  b.SumTInfo = RptStl_Unset();
  b.Total = b.Average = b.MinVal = b.MaxVal = b.StdDev = NilDouble;
  return b;
}

void ColSumBlk_To_Bytes(const ColSumBlk &b, uint8_t aOut[ColSumBlk_Size]) {
  ByteWtr w(aOut, ColSumBlk_Size);
  w.Put_Bytes(b.ShowBits, 2);
  w.Put_I16(b.Spare1);
  w.Put_Bytes(b.OptBits, 2);
  w.Put_I16(b.SumTInfo.mFont);
  w.Put_I16(b.SumTInfo.mSize);
  w.Put_U8(b.SumTInfo.mStyle);
  w.Put_U8(b.SumTInfo.mColor);
  w.Put_I16(b.SumTInfo.mHAlign);
  w.Put_I16(b.SumTInfo.mVAlign);
  w.Put_U32(b.SumTInfo.mRGB);
  w.Put_I16(b.SumTInfo.mLeading);
  w.Put_U32(b.Count);
  for (double v : {b.Total, b.Average, b.MinVal, b.MaxVal, b.StdDev}) w.Put_F64(v);
  w.Put_I16(b.Spare2);
  w.Put_I16(b.Spare3);
}

void ColSumBlk_From_Bytes(const uint8_t aIn[ColSumBlk_Size], ColSumBlk *b) {
  ByteRdr r(aIn, ColSumBlk_Size);
  r.Get_Bytes(b->ShowBits, 2);
  b->Spare1 = r.Get_I16();
  r.Get_Bytes(b->OptBits, 2);
  b->SumTInfo.mFont = r.Get_I16();
  b->SumTInfo.mSize = r.Get_I16();
  b->SumTInfo.mStyle = r.Get_U8();
  b->SumTInfo.mColor = r.Get_U8();
  b->SumTInfo.mHAlign = r.Get_I16();
  b->SumTInfo.mVAlign = r.Get_I16();
  b->SumTInfo.mRGB = r.Get_U32();
  b->SumTInfo.mLeading = r.Get_I16();
  b->Count = r.Get_U32();
  for (double *v : {&b->Total, &b->Average, &b->MinVal, &b->MaxVal, &b->StdDev}) *v = r.Get_F64();
  b->Spare2 = r.Get_I16();
  b->Spare3 = r.Get_I16();
}

int16_t ColSum_Fld_Kind(cFld *aFld) {
  if (!aFld) return 0;
  switch (aFld->Fld_Get_CalcDTyp()) {
    case DTyp_Double: case DTyp_Long: case DTyp_Short: return 2;
    case DTyp_Date: return 7;
    case DTyp_Time: return 8;
    default: return 1;
  }
}

cColSum *ColSum_Init(cColSum *aStorage) { return static_cast<cColSum *>(Obj_Finish_New(aStorage)); }

void cColSum::Obj_Init() {
  ColSumTL = BlkTbl_New(new cBlkTbl);
  if (!ColSumTL) mErr = ErrStream;
}

cObj *cColSum::Obj_ClearErr() {
  ColSumTL = nullptr;
  return cObj::Obj_ClearErr();
}

void cColSum::Obj_Dispose() {
  Disp_Obj(ColSumTL);
  ColSumTL = nullptr;
  cObj::Obj_Dispose();
}

ErrCd cColSum::Obj_PutFlds_RWBf(cRWBf *aBuf) {
  ErrCd err = cObj::Obj_PutFlds_RWBf(aBuf);
  if (!err) err = aBuf->RWBf_Put_UShort(1);
  if (!err) err = ColSumTL ? Put_Obj(ColSumTL, aBuf) : ErrStream;
  return mErr = err;
}

ErrCd cColSum::Obj_GetFlds_RWBf(cRWBf *aBuf) {
  ColSumTL = nullptr;
  ErrCd err = cObj::Obj_GetFlds_RWBf(aBuf);
  if (!err) err = aBuf->RWBf_Get_UShort(&Version);
  if (!err) {
    ColSumTL = static_cast<cBlkTbl *>(aBuf->RWBf_Get_Obj(new cBlkTbl));
    if (!ColSumTL) err = aBuf->mErr ? aBuf->mErr : ErrStream;
  }
  if (err) return mErr = err;
  // A block of another length holds no summaries; the others are swapped
  // into this machine's order when the writer's was the other.
  for (int32_t i = 1; i <= ColSumTL->mNumBlks; ++i) {
    int32_t off = 0, len = 0;
    uint8_t *addr = nullptr;
    if (ColSumTL->BlkTbl_Get_Blk(i, false, &off, &addr, &len) && len != ColSumBlk_Size) ColSumTL->BlkTbl_Empty_Blk(i);
  }
  if (aBuf->RWBf_Swapped()) ColSumTL->BlkTbl_ByteSwap_Blks(kBlkLayout, nullptr);
  return mErr = 0;
}

bool cColSum::ColSum_Get_Blk(uint16_t aColID, bool aCreate, ColSumBlk *aOut) {
  if (!ColSumTL || aColID == 0) return false;
  int32_t off = 0, len = 0;
  uint8_t *addr = nullptr;
  if (ColSumTL->BlkTbl_Get_Blk(aColID, false, &off, &addr, &len) && len == ColSumBlk_Size) {
    if (aOut) ColSumBlk_From_Bytes(addr, aOut);
    return true;
  }
  if (!aCreate) return false;
  ColSumBlk b = ColSumBlk_Dflt();
  if (!ColSum_Put_Blk(aColID, b)) return false;
  if (aOut) *aOut = b;
  return true;
}

bool cColSum::ColSum_Put_Blk(uint16_t aColID, const ColSumBlk &aBlk) {
  if (!ColSumTL || aColID == 0) return false;
  uint8_t raw[ColSumBlk_Size];
  ColSumBlk_To_Bytes(aBlk, raw);
  return ColSumTL->BlkTbl_Set_Blk(aColID, false, nullptr, 0, raw, ColSumBlk_Size);
}

bool cColSum::ColSum_Has_Entry(uint16_t aColID) { return ColSum_Get_Blk(aColID, false, nullptr); }

bool cColSum::ColSum_Any_Blk() {
  for (int32_t i = 1; ColSumTL && i <= ColSumTL->mNumBlks; ++i)
    if (ColSum_Has_Entry(static_cast<uint16_t>(i))) return true;
  return false;
}

bool cColSum::ColSum_Get_Opt(uint16_t aColID, int16_t aOpt) {
  ColSumBlk b;
  if (!ColSum_Get_Blk(aColID, false, &b)) return aOpt == 1;
  return aOpt >= 1 && aOpt <= 16 && Bit_Get(b.OptBits, aOpt - 1);
}

int16_t cColSum::ColSum_Get_LabelMode(uint16_t aColID) {
  return static_cast<int16_t>((ColSum_Get_Opt(aColID, 1) ? 1 : 0) + (ColSum_Get_Opt(aColID, 2) ? 2 : 0));
}

bool cColSum::ColSum_Is_Shown(uint16_t aColID, int16_t aStat) {
  ColSumBlk b;
  return aStat >= 1 && aStat <= 6 && ColSum_Get_Blk(aColID, false, &b) && Bit_Get(b.ShowBits, aStat - 1);
}

bool cColSum::ColSum_Any_Shown(int16_t aStat) {
  for (int32_t p = 1; Rpt && p <= Rpt->SRpt_Num_DisCols(); ++p)
    if (ColSum_Is_Shown(Rpt->SRpt_Get_ColID(p), aStat)) return true;
  return false;
}

double cColSum::ColSum_Get_Value(uint16_t aColID, int16_t aStat) {
  ColSumBlk b;
  if (!ColSum_Is_Shown(aColID, aStat) || !ColSum_Get_Blk(aColID, false, &b)) return NilDouble;
  switch (aStat) {
    case Stat_Count: return b.Count;
    case Stat_Total: return b.Total;
    case Stat_Average: return b.Average;
    case Stat_MinVal: return b.MinVal;
    case Stat_MaxVal: return b.MaxVal;
    case Stat_StdDev: return b.StdDev;
    default: return NilDouble;
  }
}

void cColSum::ColSum_Get_Text(uint16_t aColID, int16_t aStat, cStr *aOut) {
  aOut->Str_Clear();
  if (Held) {
    aOut->Str_Set_CStr("***");
    return;
  }
  double v = ColSum_Get_Value(aColID, aStat);
  if (Is_Nil(v)) return;
  if (aStat == Stat_Count) {
    NumFmt fmt;
    NumFmt_Init_Dflt(&fmt, 0);
    NumFmt_Format_Num(v, fmt, true, aOut);
    return;
  }
  ColRec *col = Rpt ? Rpt->SRpt_Get_ColRec(aColID) : nullptr;
  cFld *fld = Rpt ? Rpt->SRpt_Get_ColID_Fld(aColID) : nullptr;
  if (!col || !fld) {
    Bug_Str("NIL here");
    return;
  }
  FldFmt fmt;
  memcpy(&fmt, col->ValFmt, sizeof fmt);
  FldValRef ref = fld->Fld_Num_To_Val(v);
  fld->Fld_Val_To_Str(ref, &fmt, aOut);
}

void cColSum::ColSum_Remove(uint16_t aColID) {
  ColSumBlk b;
  if (!ColSum_Get_Blk(aColID, false, &b)) return;
  Bug_Str("deleting this one");
  if (!RptStl_Equal(b.SumTInfo, RptStl_Unset()) && Rpt && Rpt->mFontMap)
    Rpt->mFontMap->FontMap_Release(b.SumTInfo.mFont);
  ColSumTL->BlkTbl_Empty_Blk(aColID);
}

void cColSum::ColSum_Set_Shown(uint16_t aColID, int16_t aStat, bool aOn) {
  ColSumBlk b;
  if (aStat < 1 || aStat > 6 || !ColSum_Get_Blk(aColID, aOn, &b)) return;
  Bit_Put(b.ShowBits, aStat - 1, aOn);
  ColSum_Put_Blk(aColID, b);
  if (!b.ShowBits[0] && !b.ShowBits[1]) ColSum_Remove(aColID);
}

void cColSum::ColSum_Set_Opt(uint16_t aColID, int16_t aOpt, bool aOn) {
  ColSumBlk b;
  if (aOpt < 1 || aOpt > 16 || !ColSum_Get_Blk(aColID, aOn, &b)) return;
  Bit_Put(b.OptBits, aOpt - 1, aOn);
  ColSum_Put_Blk(aColID, b);
  if (!b.ShowBits[0] && !b.ShowBits[1]) ColSum_Remove(aColID);
}

void cColSum::ColSum_Set_LabelMode(uint16_t aColID, int16_t aMode) {
  ColSum_Set_Opt(aColID, 1, aMode & 1);
  ColSum_Set_Opt(aColID, 2, aMode & 2);
}

TStyle cColSum::ColSum_Get_TInfo(uint16_t aColID) {
  ColSumBlk b;
  if (ColSum_Get_Blk(aColID, false, &b) && !RptStl_Equal(b.SumTInfo, RptStl_Unset())) return b.SumTInfo;
  int32_t pos = Rpt ? Rpt->SRpt_Get_ColPos(aColID) : 0;
  if (pos > 0) return Rpt->SRpt_Get_Col_DataTInfo(pos);
  return RptStl_Make(-12, 10, 0, -1, 0, 0);
}

bool cColSum::ColSum_Is_Valid(cDB *aDB, uint16_t aFileID, uint16_t aFldID, int16_t aStat, cFld *aFld,
                              int16_t aKind) {
  int16_t kind = aKind;
  if (!kind) {
    cFld *fld = aFld ? aFld : (aDB ? aDB->DB_Get_Fld(aFileID, aFldID) : nullptr);
    if (!fld) return false;
    kind = ColSum_Fld_Kind(fld);
  }
  if (aStat < 1 || aStat > 6) return false;
  if (kind == 2) return true;
  if (kind == 7 || kind == 8) return aStat != Stat_Total && aStat != Stat_StdDev;
  return aStat == Stat_Count;
}

int16_t cColSum::ColSum_Get_Stat_At(uint16_t, int16_t aPos) {
  static const int16_t kStat[7] = {0, 2, 3, 6, 4, 5, 1};
  return aPos >= 1 && aPos <= 6 ? kStat[aPos] : 0;
}

int16_t cColSum::ColSum_Get_Stat_Pos(uint16_t, int16_t aStat) {
  static const int16_t kPos[7] = {0, 6, 1, 2, 4, 5, 3};
  return aStat >= 1 && aStat <= 6 ? kPos[aStat] : 0;
}

void cColSum::ColSum_Fld_Changed(uint16_t aFileID, uint16_t aFldID, bool aTypeChanged, bool aDeleted) {
  for (int32_t p = 1; Rpt && p <= Rpt->SRpt_Num_DisCols(); ++p) {
    ColRec *col = Rpt->SRpt_Get_Col(p);
    if (!col || col->FileID != aFileID || col->FldID != aFldID) continue;
    uint16_t id = Rpt->SRpt_Get_ColID(p);
    if (aDeleted) {
      ColSum_Remove(id);
    } else if (aTypeChanged) {
      cFld *fld = Rpt->SRpt_Get_ColID_Fld(id);
      for (int16_t s = 1; s <= 6; ++s)
        if (ColSum_Is_Shown(id, s) && !ColSum_Is_Valid(nullptr, 0, 0, s, fld, 0)) ColSum_Set_Shown(id, s, false);
    }
  }
}

// ---- regeneration ------------------------------------------------------------------

void cColSum::ColSum_Each(uint16_t aColID, void (cColSum::*aOp)(uint16_t)) {
  if (Held || !Rpt) return;
  if (aColID) {
    (this->*aOp)(aColID);
    return;
  }
  for (int32_t p = 1; p <= Rpt->SRpt_Num_DisCols(); ++p) (this->*aOp)(Rpt->SRpt_Get_ColID(p));
}

void cColSum::ColSum_Reset(uint16_t aColID) { ColSum_Each(aColID, &cColSum::Reset_One); }
void cColSum::ColSum_Finish(uint16_t aColID) { ColSum_Each(aColID, &cColSum::Finish_One); }
void cColSum::ColSum_Regenerate(uint16_t aColID) { ColSum_Each(aColID, &cColSum::Regenerate_One); }

void cColSum::Reset_One(uint16_t aColID) {
  ColSumBlk b;
  if (!ColSum_Get_Blk(aColID, false, &b)) return;
  b.Count = 0;
  b.Total = b.Average = b.MinVal = b.MaxVal = b.StdDev = NilDouble;
  Bit_Put(b.OptBits, 2, true);
  ColSum_Put_Blk(aColID, b);
}

void cColSum::Regenerate_One(uint16_t aColID) {
  ColSumBlk b;
  if (!ColSum_Get_Blk(aColID, false, &b)) return;
  Reset_One(aColID);
  ColSum_Get_Blk(aColID, false, &b);
  ColRec *col = Rpt->SRpt_Get_ColRec(aColID);
  int32_t n = Rpt->SRpt_Get_NumLines();
  cVLT *linked = col && col->FileID != Rpt->mBaseFileID ? VLT_New(new cVLT, 2) : nullptr;
  for (int32_t line = 1; col && line <= n; ++line) {
    uint16_t rec = Rpt->SRpt_Get_RecID(line);
    if (!linked) {
      if (rec) Add_Record(col, col->FileID, rec, &b);
      continue;
    }
    linked->VLT_Set_NumLines(0);
    int32_t count = Rpt->SRpt_Get_Col_RecID(line, aColID, linked);
    for (int32_t i = 1; i <= count && i <= linked->mNumLines; ++i) {
      uint16_t other = 0;
      linked->VLT_Get_Line(i, &other);
      Add_Record(col, col->FileID, other, &b);
    }
  }
  Disp_Obj(linked);
  ColSum_Put_Blk(aColID, b);
  Finish_One(aColID);
}

void cColSum::ColSum_Add_Line(int32_t aLine, uint16_t aColID) {
  if (Held || !Rpt) return;
  ColRec *col = Rpt->SRpt_Get_ColRec(aColID);
  ColSumBlk b;
  uint16_t rec = Rpt->SRpt_Get_RecID(aLine);
  if (!col || !rec || !ColSum_Get_Blk(aColID, false, &b)) return;
  if (col->FileID == Rpt->mBaseFileID) {
    Add_Record(col, col->FileID, rec, &b);
  } else {
    cVLT *linked = VLT_New(new cVLT, 2);
    int32_t count = linked ? Rpt->SRpt_Get_Col_RecID(aLine, aColID, linked) : 0;
    for (int32_t i = 1; i <= count && i <= linked->mNumLines; ++i) {
      uint16_t other = 0;
      linked->VLT_Get_Line(i, &other);
      Add_Record(col, col->FileID, other, &b);
    }
    Disp_Obj(linked);
  }
  ColSum_Put_Blk(aColID, b);
}

// One record's value: counted when not nil; for numbers, dates and times
// also the running total, extremes, mean and squared deviations.
void cColSum::Add_Record(const void *aCol, uint16_t aFileID, uint16_t aRecID, ColSumBlk *b) {
  const ColRec *col = static_cast<const ColRec *>(aCol);
  cDB *db = Rpt->mDB;
  cFld *fld = db ? db->DB_Get_Fld(aFileID, col->FldID) : nullptr;
  if (!fld || db->DB_Is_FldVal_Nil(aFileID, aFileID, col->FldID, aRecID)) return;
  int16_t kind = ColSum_Fld_Kind(fld);
  if (kind != 2) b->Count += 1;
  double v = db->DB_Get_FldVal_Num(aFileID, aFileID, col->FldID, aRecID);
  if (Is_Nil(v) || !std::isfinite(v)) return;
  if (kind == 2) b->Count += 1;
  double n = b->Count;
  if (Is_Nil(b->Total)) {
    b->Total = b->MinVal = b->MaxVal = b->Average = v;
    b->StdDev = 0;
    return;
  }
  b->Total += v;
  if (v < b->MinVal) b->MinVal = v;
  if (v > b->MaxVal) b->MaxVal = v;
  double delta = v - b->Average;
  b->Average += delta / n;
  b->StdDev += delta * (v - b->Average);
}

void cColSum::Finish_One(uint16_t aColID) {
  ColSumBlk b;
  if (!ColSum_Get_Blk(aColID, false, &b)) return;
  if (b.Count < 2 || Is_Nil(b.Total)) {
    b.StdDev = NilDouble;
  } else {
    double var = b.StdDev / (static_cast<double>(b.Count) - 1.0);
    b.StdDev = std::sqrt(var > 0 ? var : 0);
  }
  b.Average = Is_Nil(b.Total) || b.Count == 0 ? NilDouble : b.Total / b.Count;
  ColSum_Put_Blk(aColID, b);
}

void cColSum::ColSum_Set_Hold(bool aOn, bool aRecompute, bool aRedraw) {
  if ((Held != 0) == aOn) return;
  Held = 0;
  if (aRecompute) {
    if (aOn) ColSum_Reset(0);
    else ColSum_Regenerate(0);
  }
  if (aRedraw) ColSum_Inval(true);
  if (aOn) Held = 1;
}

namespace {

// One summary line as the view draws it: in the screen's font when the text
// engine measures with it, else by the report's measurer.
int16_t Sum_Line_Hth(const TStyle &aStl) {
  const TESystem *sys = TE_System();
  if (!sys || !sys->mMeasure) return RptMsr_Get()->Msr_Line_Hth(aStl);
  const TInfo ti = TInfo_From_Stored(aStl);
  int16_t ascent = 0, descent = 0;
  sys->mMeasure->TEM_Set_Font(ti.TFont, ti.TSize, ti.TStyle);
  sys->mMeasure->TEM_Metrics(&ascent, &descent);
  const int32_t h = int32_t(ascent) + descent;
  return h > 0 ? static_cast<int16_t>(h > MaxShort ? MaxShort : h) : RptMsr_Get()->Msr_Line_Hth(aStl);
}

}  // namespace

int16_t cColSum::ColSum_Get_Hth() {
  if (!Rpt || !Rpt->ColDisTbl) {
    Bug_Str("thing is nil");
    return 0;
  }
  int32_t most = 0;
  for (int32_t p = 1; p <= Rpt->SRpt_Num_DisCols(); ++p) {
    uint16_t id = Rpt->SRpt_Get_ColID(p);
    int16_t lh = Sum_Line_Hth(ColSum_Get_TInfo(id));
    int32_t h = 0;
    for (int16_t s = 1; s <= 6; ++s)
      if (ColSum_Is_Shown(id, s)) h += lh + 1;
    if (h > most) most = h;
  }
  return static_cast<int16_t>(most > MaxShort ? MaxShort : most);
}

// Every summary cell: the changed mark is not kept up to date by every
// road that recomputes, and a cell drawn once more costs little.
void cColSum::ColSum_Inval(bool) {
  if (!View) return;
  View->SRptView_Inval(7);
}

void cColSum::ColSum_Dump(uint16_t aColID) {
  if (aColID) {
    Dump_One(aColID);
    return;
  }
  for (int32_t p = 1; Rpt && p <= Rpt->SRpt_Num_DisCols(); ++p) Dump_One(Rpt->SRpt_Get_ColID(p));
}

void cColSum::Dump_One(uint16_t aColID) {
  Bug_Str_Long("ColID", aColID);
  ColSumBlk b;
  if (!ColSum_Get_Blk(aColID, false, &b)) {
    Bug_Str("*** No Entry");
    return;
  }
  ColRec *col = Rpt ? Rpt->SRpt_Get_ColRec(aColID) : nullptr;
  if (col) Bug_Str_2Long("*** ColTL.FileID, ColTL.FldID = ", col->FileID, col->FldID);
  Bug_Str_6Long("*** Show Count, Total, Average, MinVal, MaxVal, StdDev= ", Bit_Get(b.ShowBits, 0),
                Bit_Get(b.ShowBits, 1), Bit_Get(b.ShowBits, 2), Bit_Get(b.ShowBits, 3),
                Bit_Get(b.ShowBits, 4), Bit_Get(b.ShowBits, 5));
  for (int16_t s = 1; s <= 6; ++s) {
    if (!ColSum_Is_Shown(aColID, s)) continue;
    cStr text;
    ColSum_Get_Text(aColID, s, &text);
    char buf[64];
    text.Str_To_ANSI(buf, sizeof buf);
    Bug_Str_Text("***   ", buf);
  }
}
