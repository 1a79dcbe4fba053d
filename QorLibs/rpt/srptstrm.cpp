// The report's stream record (version 3), its column table, and reading
// through every version gate of the document's format.
//
// Reading gates on the report library version (the second of the document
// header's library versions), the report's own Version and the format
// version VerNum. Every table read is checked to be of its class and line
// size; every count against the bytes left; a sub-object that cannot be
// made or read ends reading with an error, never with success.
#include <cstring>
#include <initializer_list>
#include <typeinfo>

#include "bug.h"
#include "colsum.h"
#include "db.h"
#include "fld.h"
#include "fontmap.h"
#include "hdrftr.h"
#include "rwbf.h"
#include "scaleln.h"
#include "srpt.h"
#include "timepersum.h"

namespace {

ErrCd Put_DateTime(cRWBf *aBuf, const DateTime &aDT) {
  ErrCd err = aBuf->RWBf_Put_Short(aDT.mMins);
  if (!err) err = aBuf->RWBf_Put_Long(aDT.mDay);
  return err;
}

ErrCd Get_DateTime(cRWBf *aBuf, DateTime *aDT) {
  ErrCd err = aBuf->RWBf_Get_Short(&aDT->mMins);
  if (!err) err = aBuf->RWBf_Get_Long(&aDT->mDay);
  return err;
}

ErrCd Or_Fail(ErrCd aErr) { return aErr ? aErr : ErrStream; }

ErrCd Put_PrtFmt(cRWBf *aBuf, const PrtFmt &f) {
  ErrCd err = aBuf->RWBf_Put_Short(f.PrtFmtType);
  if (!err) err = aBuf->RWBf_Put_Short(f.PageAlign);
  const int16_t m[4] = {f.Margins.left, f.Margins.top, f.Margins.right, f.Margins.bottom};
  for (int16_t v : m)
    if (!err) err = aBuf->RWBf_Put_Short(v);
  if (!err) err = aBuf->RWBf_Put_UChar(f.ShowBorder);
  if (!err) err = aBuf->RWBf_Put_Short(f.BorderLineSize);
  if (!err) err = aBuf->RWBf_Put_Rect(f.BorderOffsets);
  if (!err) err = aBuf->RWBf_Put_Short(f.BlankRecsMin);
  if (!err) err = aBuf->RWBf_Put_Short(f.BlankRecsMax);
  const uint8_t flags[7] = {f.FillPage, f.ShowBorder, f.RepeatLLckCols, f.RepeatRLckCols,
                            f.RepeatTopHdgs, f.RepeatBotHdgs, f.RepeatBotHdgs};
  for (uint8_t v : flags)
    if (!err) err = aBuf->RWBf_Put_UChar(v);
  if (!err) err = aBuf->RWBf_Put_UShort(f.PrtFlags);
  if (!err) err = aBuf->RWBf_Put_UShort(static_cast<uint16_t>(f.PrtFmtSpare));
  return err;
}

// Versions up to 2 kept the margins as 8 raw bytes, which a document of
// the other byte order converts as two 32-bit values.
ErrCd Get_PrtFmt(cRWBf *aBuf, int16_t aVersion, PrtFmt *f) {
  ErrCd err = aBuf->RWBf_Get_Short(&f->PrtFmtType);
  if (!err) err = aBuf->RWBf_Get_Short(&f->PageAlign);
  if (!err && aVersion <= 2) {
    uint8_t raw[8] = {};
    err = aBuf->RWBf_Get_Bytes(nullptr, 0, raw, 8);
    if (!err && aBuf->RWBf_Swapped()) {
      Swap_Long(raw);
      Swap_Long(raw + 4);
    }
    ByteRdr r(raw, 8, Byte_Little);
    f->Margins = Rect{r.Get_I16(), r.Get_I16(), r.Get_I16(), r.Get_I16()};
  } else if (!err) {
    int16_t *m[4] = {&f->Margins.left, &f->Margins.top, &f->Margins.right, &f->Margins.bottom};
    for (int16_t *v : m)
      if (!err) err = aBuf->RWBf_Get_Short(v);
  }
  if (!err) err = aBuf->RWBf_Get_UChar(&f->ShowBorder);
  if (!err) err = aBuf->RWBf_Get_Short(&f->BorderLineSize);
  if (!err) err = aBuf->RWBf_Get_Rect(&f->BorderOffsets);
  if (!err) err = aBuf->RWBf_Get_Short(&f->BlankRecsMin);
  if (!err) err = aBuf->RWBf_Get_Short(&f->BlankRecsMax);
  uint8_t *flags[7] = {&f->FillPage, &f->ShowBorder, &f->RepeatLLckCols, &f->RepeatRLckCols,
                       &f->RepeatTopHdgs, &f->RepeatBotHdgs, &f->RepeatBotHdgs};
  for (uint8_t *v : flags)
    if (!err) err = aBuf->RWBf_Get_UChar(v);
  if (!err) err = aBuf->RWBf_Get_UShort(&f->PrtFlags);
  uint16_t spare = 0;
  if (!err) err = aBuf->RWBf_Get_UShort(&spare);
  f->PrtFmtSpare = static_cast<int16_t>(spare);
  return err;
}

// A table of scale-line tables: every present line must be one.
cObjVLT *Get_ScaleTbl(cRWBf *aBuf, ErrCd *aErr) {
  cObjVLT *t = static_cast<cObjVLT *>(aBuf->RWBf_Get_Obj(new cObjVLT));
  if (!t) {
    *aErr = Or_Fail(aBuf->mErr);
    return nullptr;
  }
  for (int32_t i = 1; i <= t->mNumLines; ++i) {
    cObj *o = t->ObjVLT_Get_Obj(i);
    if (o && !dynamic_cast<cScaleLineTbl *>(o)) {
      Disp_Obj(t);
      *aErr = ErrStream;
      return nullptr;
    }
  }
  return t;
}

}  // namespace

// A table of 2-byte lines (RecIDs, ColIDs, heights), in this machine's order.
cVLT *cSRpt::SRpt_Read_Shorts(cRWBf *aBuf, ErrCd *aErr, const char *aLayout) {
  cVLT *t = static_cast<cVLT *>(aBuf->RWBf_Get_Obj(new cVLT));
  if (!t || t->mSizeLine != 2) {
    *aErr = t ? ErrStream : Or_Fail(aBuf->mErr);
    Disp_Obj(t);
    return nullptr;
  }
  if (aBuf->RWBf_Swapped()) t->VLT_ByteSwap_Lines(aLayout, nullptr);
  return t;
}

// ---- the column table ----------------------------------------------------------------

ErrCd cSRpt::SRpt_Put_ColTbl(cRWBf *aBuf) {
  int32_t n = ColTbl ? ColTbl->mNumLines : 0;
  ErrCd err = aBuf->RWBf_Put_UShort(1);
  if (!err) err = aBuf->RWBf_Put_Long(n);
  for (int32_t i = 1; i <= n && !err; ++i) {
    ColRec c;
    ColTbl->VLT_Get_Line(i, &c);
    err = aBuf->RWBf_Put_UShort(c.FileID);
    if (!err) err = aBuf->RWBf_Put_UShort(c.FldID);
    if (!err) err = aBuf->RWBf_Put_Short(c.FldType);
    if (!err) err = aBuf->RWBf_Put_Bytes(nullptr, 0, c.ValFmt, 10);
    if (!err) err = aBuf->RWBf_Put_Ptr(c.Title);
    if (!err && c.Title) err = c.Title->Str_PutTo_RWBf(aBuf);
    if (!err) err = aBuf->RWBf_Put_UChar(c.UseFldName);
    if (!err) err = aBuf->RWBf_Put_Coord(c.ColWth);
    if (!err) err = aBuf->RWBf_Put_TStyle(c.HdgTInfo);
    if (!err) err = aBuf->RWBf_Put_TStyle(c.DataTInfo);
    if (!err) err = aBuf->RWBf_Put_UChar(c.ColFlagA);
    if (!err) err = aBuf->RWBf_Put_Short(c.LnkFldID);
    if (!err) err = aBuf->RWBf_Put_UChar(c.MstrCol);
  }
  return err;
}

ErrCd cSRpt::SRpt_Get_ColTbl(cRWBf *aBuf) {
  uint16_t version = 0;
  int32_t n = 0;
  ErrCd err = aBuf->RWBf_Get_UShort(&version);
  if (!err) err = aBuf->RWBf_Get_Long(&n);
  // A record takes 57 bytes at least.
  if (!err && (n < 0 || static_cast<int64_t>(n) * 57 > aBuf->RWBf_Bytes_Left())) err = ErrStream;
  if (err) return err;
  ColTbl = VLT_New(new cVLT, static_cast<int16_t>(sizeof(ColRec)));
  if (!ColTbl || !ColTbl->VLT_Set_NumLines(n)) return ErrStream;
  for (int32_t i = 1; i <= n && !err; ++i) {
    ColRec *c = reinterpret_cast<ColRec *>(ColTbl->VLT_Get_LinePtr(i));
    memset(c, 0, sizeof *c);
    uint32_t present = 0;
    err = aBuf->RWBf_Get_UShort(&c->FileID);
    if (!err) err = aBuf->RWBf_Get_UShort(&c->FldID);
    if (!err) err = aBuf->RWBf_Get_Short(&c->FldType);
    if (!err) err = aBuf->RWBf_Get_Bytes(nullptr, 0, c->ValFmt, 10);
    if (!err) err = aBuf->RWBf_Get_Ptr(&present);
    if (!err && present) {
      c->Title = new cStr;
      err = c->Title ? c->Title->Str_GetFrom_RWBf(aBuf) : ErrStream;
    }
    if (!err) err = aBuf->RWBf_Get_UChar(&c->UseFldName);
    if (!err) err = aBuf->RWBf_Get_Coord(&c->ColWth);
    if (!err) err = aBuf->RWBf_Get_TStyle(&c->HdgTInfo);
    if (!err) err = aBuf->RWBf_Get_TStyle(&c->DataTInfo);
    if (!err) err = aBuf->RWBf_Get_UChar(&c->ColFlagA);
    if (!err) err = aBuf->RWBf_Get_Short(&c->LnkFldID);
    if (!err) err = aBuf->RWBf_Get_UChar(&c->MstrCol);
  }
  return err;
}

// ---- the record ------------------------------------------------------------------------

ErrCd cSRpt::Obj_PutFlds_RWBf(cRWBf *aBuf) {
  ErrCd err = cDBRpt::Obj_PutFlds_RWBf(aBuf);
  if (!err) err = aBuf->RWBf_Put_Short(SRpt_Version);
  if (!err) err = aBuf->RWBf_Put_Rect(CurWindRect);
  if (!err) err = aBuf->RWBf_Put_Rect(SavedWindRect);
  for (int16_t v : {AuxSizeA, AuxLimA, AuxSizeB, AuxLimB})
    if (!err) err = aBuf->RWBf_Put_Short(v);
  if (!err) err = aBuf->RWBf_Put_Ptr(mPrintObj);
  if (!err && mPrintObj) err = Put_Obj(mPrintObj, aBuf);
  if (!err) err = aBuf->RWBf_Put_Short(AuxWord1);
  if (!err) err = aBuf->RWBf_Put_Short(AuxWord2);
  for (int i = 0; i < 4 && !err; ++i) err = aBuf->RWBf_Put_Short(CurPrtFmt);
  for (int i = 0; i < 3 && !err; ++i) err = Put_PrtFmt(aBuf, PrtFmts[i]);
  if (!err) err = aBuf->RWBf_Put_Short(GridKind);
  if (!err) err = aBuf->RWBf_Put_Color(GridColor);
  if (!err) err = aBuf->RWBf_Put_Short(GridWth);
  for (uint8_t v : {ShowVertGrid, ShowHorzGrid, ShowSchdlVertGrid, ShowSchdlHorzGrid})
    if (!err) err = aBuf->RWBf_Put_UChar(v);
  if (!err) err = Put_DateTime(aBuf, CurDate);
  if (!err) err = aBuf->RWBf_Put_Short(CurDateInterval);
  if (!err) err = aBuf->RWBf_Put_Coord(CurDateWth);
  if (!err) err = aBuf->RWBf_Put_Short(CurDatePat);
  if (!err) err = aBuf->RWBf_Put_Color(CurDateColor);
  if (!err) err = aBuf->RWBf_Put_UChar(ShowCurDate);
  if (!err) err = aBuf->RWBf_Put_UChar(AuxFlagA);
  for (const DateTime *d : {&SchdlStart, &SchdlEnd, &SchdlOrigin})
    if (!err) err = Put_DateTime(aBuf, *d);
  if (!err) err = aBuf->RWBf_Put_Long(NumSchdlCols);
  for (int16_t v : {SchdlBeforeRptCol, NumLLckCols, NumRLckCols, BaseUnits, GridsPerUnit, WeekNaming, WeekDay})
    if (!err) err = aBuf->RWBf_Put_Short(v);
  for (int i = 0; i < 7 && !err; ++i) {
    err = aBuf->RWBf_Put_Short(SnapCount[i]);
    if (!err) err = aBuf->RWBf_Put_Short(SnapUnits[i]);
  }
  if (!err) err = aBuf->RWBf_Put_Short(SnapPixels);
  if (!err) err = aBuf->RWBf_Put_UChar(SnapOn);
  if (!err) err = aBuf->RWBf_Put_UChar(AuxFlagB);
  if (!err) err = ScaleTbl && BotScaleTbl ? Put_Obj(ScaleTbl, aBuf) : ErrStream;
  if (!err) err = Put_Obj(BotScaleTbl, aBuf);
  for (int i = 0; i < 7 && !err; ++i) err = aBuf->RWBf_Put_Coord(UnitWth[i]);
  for (int i = 0; i < 8 && !err; ++i) err = aBuf->RWBf_Put_Short(WorkWeek[i]);
  if (!err) err = aBuf->RWBf_Put_Short(ShadePat);
  if (!err) err = aBuf->RWBf_Put_Color(ShadeColor);
  if (!err) err = aBuf->RWBf_Put_UChar(WorkTimeOnly);
  if (!err) err = aBuf->RWBf_Put_UChar(ShadeAllNonWork);
  if (!err) err = aBuf->RWBf_Put_Coord(DefLineHth);
  if (!err) err = aBuf->RWBf_Put_Long(TotHthLines);
  for (uint8_t v : {ShowTopScale, ShowColSums, BotScaleSameAsTop, ShowTimePerSums})
    if (!err) err = aBuf->RWBf_Put_UChar(v);
  if (!err) err = aBuf->RWBf_Put_Coord(TopScaleHth);
  if (!err) err = aBuf->RWBf_Put_Coord(BotScaleHth);
  if (!err) err = aBuf->RWBf_Put_Short(AuxValue);
  if (!err) err = RecDisTbl && ColDisTbl && mFontMap ? Put_Obj(RecDisTbl, aBuf) : ErrStream;
  bool subset = SRpt_Has_Subset();
  if (!err) err = aBuf->RWBf_Put_Long(subset ? MstrTotHthLines : NilLong);
  if (!err && subset) err = Put_Obj(MstrRecDisTbl, aBuf);
  if (!err) err = SRpt_Put_ColTbl(aBuf);
  if (!err) err = Put_Obj(ColDisTbl, aBuf);
  if (!err) err = aBuf->RWBf_Put_Coord(AuxCoord);
  if (!err) err = aBuf->RWBf_Put_UChar(AutoFitNotes);
  if (!err) err = aBuf->RWBf_Put_UChar(AutoFitOther);
  for (cObj *o : {static_cast<cObj *>(TimePerSum), static_cast<cObj *>(ColSum)}) {
    if (!err) err = aBuf->RWBf_Put_Ptr(o);
    if (!err && o) err = Put_Obj(o, aBuf);
  }
  if (!err) err = aBuf->RWBf_Put_Coord(RecHthMin);
  if (!err) err = aBuf->RWBf_Put_Ptr(HdrFtr);
  if (!err && HdrFtr) err = Put_Obj(HdrFtr, aBuf);
  if (!err) err = Put_Obj(mFontMap, aBuf);
  return mErr = err;
}

// An object read into storage the report makes, or by its tag when the
// report makes none. A tag of no class this program knows is refused: the
// bare object made for it reads none of the member's fields (the rest of
// the report would be read out of step) and writes an empty block that no
// reader takes.
static cObj *Get_Member(cRWBf *aBuf, cObj *aStorage, ErrCd *aErr) {
  cObj *o = aStorage ? aBuf->RWBf_Get_Obj(aStorage) : aBuf->RWBf_Get_New_Obj();
  if (o && typeid(*o) == typeid(cObj)) {
    Disp_Obj(o);
    o = nullptr;
    *aErr = ErrStream;
  } else if (!o) {
    *aErr = Or_Fail(aBuf->mErr);
  }
  return o;
}

// The header/footer, read into the report's storage or made by its tag:
// anything else in its place is refused, and what is read belongs to this
// report, whose name, pages and font map its variables and fonts use.
static cObj *Get_HdrFtr(cSRpt *aRpt, cRWBf *aBuf, ErrCd *aErr) {
  cObj *o = Get_Member(aBuf, aRpt->SRpt_New_HdrFtr(), aErr);
  auto *h = dynamic_cast<cHdrFtr *>(o);
  if (o && !h) {
    Disp_Obj(o);
    *aErr = ErrStream;
  }
  if (h) h->mOwner = aRpt;
  return h;
}

ErrCd cSRpt::Obj_GetFlds_RWBf(cRWBf *aBuf) {
  int16_t lib = aBuf->RWBf_LibVers(1);
  SRpt_Free_Owned();
  mReadSwapped = aBuf->RWBf_Swapped();
  mReadVerNum = aBuf->RWBf_VerNum();
  ErrCd err = cDBRpt::Obj_GetFlds_RWBf(aBuf);
  uint32_t present = 0;
  Version = 0;
  if (!err && lib >= SRpt_LibVers_Now) err = aBuf->RWBf_Get_Short(&Version);
  if (!err) err = aBuf->RWBf_Get_Rect(&CurWindRect);
  if (!err) err = aBuf->RWBf_Get_Rect(&SavedWindRect);
  for (int16_t *v : {&AuxSizeA, &AuxLimA, &AuxSizeB, &AuxLimB})
    if (!err) err = aBuf->RWBf_Get_Short(v);
  if (!err) err = aBuf->RWBf_Get_Ptr(&present);
  if (!err && present) {
    if (Version <= 1) {
      // An older print record: the print object, when the report makes one,
      // takes its page setup from it.
      int32_t len = 0;
      Hdl rec = aBuf->RWBf_Get_Block(&len);
      if (!rec && aBuf->mErr) err = aBuf->mErr;
      if (!err) {
        mPrintObj = Obj_Finish_New(SRpt_New_PrintObj());
        SRpt_Take_Old_PrintRec(rec, len, !aBuf->RWBf_Swapped());
      }
      Disp_Hdl(rec);
    } else {
      mPrintObj = Get_Member(aBuf, SRpt_New_PrintObj(), &err);
    }
  }
  if (!err) err = aBuf->RWBf_Get_Short(&AuxWord1);
  if (!err) err = aBuf->RWBf_Get_Short(&AuxWord2);
  for (int i = 0; i < 4 && !err; ++i) err = aBuf->RWBf_Get_Short(&CurPrtFmt);
  for (int i = 0; i < 3 && !err; ++i) err = Get_PrtFmt(aBuf, Version, &PrtFmts[i]);
  if (!err) err = aBuf->RWBf_Get_Short(&GridKind);
  if (!err) err = aBuf->RWBf_Get_Color(&GridColor);
  if (!err) err = aBuf->RWBf_Get_Short(&GridWth);
  for (uint8_t *v : {&ShowVertGrid, &ShowHorzGrid, &ShowSchdlVertGrid, &ShowSchdlHorzGrid})
    if (!err) err = aBuf->RWBf_Get_UChar(v);
  if (!err) err = Get_DateTime(aBuf, &CurDate);
  if (!err) err = aBuf->RWBf_Get_Short(&CurDateInterval);
  if (!err) err = aBuf->RWBf_Get_Coord(&CurDateWth);
  if (!err) err = aBuf->RWBf_Get_Short(&CurDatePat);
  if (!err) err = aBuf->RWBf_Get_Color(&CurDateColor);
  if (!err) err = aBuf->RWBf_Get_UChar(&ShowCurDate);
  if (!err) err = aBuf->RWBf_Get_UChar(&AuxFlagA);
  for (DateTime *d : {&SchdlStart, &SchdlEnd, &SchdlOrigin})
    if (!err) err = Get_DateTime(aBuf, d);
  if (!err) err = aBuf->RWBf_Get_Long(&NumSchdlCols);
  for (int16_t *v : {&SchdlBeforeRptCol, &NumLLckCols, &NumRLckCols, &BaseUnits, &GridsPerUnit, &WeekNaming, &WeekDay})
    if (!err) err = aBuf->RWBf_Get_Short(v);
  for (int i = 0; i < 7 && !err; ++i) {
    err = aBuf->RWBf_Get_Short(&SnapCount[i]);
    if (!err) err = aBuf->RWBf_Get_Short(&SnapUnits[i]);
  }
  if (!err) err = aBuf->RWBf_Get_Short(&SnapPixels);
  if (!err) err = aBuf->RWBf_Get_UChar(&SnapOn);
  if (!err) err = aBuf->RWBf_Get_UChar(&AuxFlagB);
  if (!err) ScaleTbl = Get_ScaleTbl(aBuf, &err);
  if (!err) BotScaleTbl = Get_ScaleTbl(aBuf, &err);
  for (int i = 0; i < 7 && !err; ++i) err = aBuf->RWBf_Get_Coord(&UnitWth[i]);
  for (int i = 0; i < 8 && !err; ++i) err = aBuf->RWBf_Get_Short(&WorkWeek[i]);
  if (!err) err = aBuf->RWBf_Get_Short(&ShadePat);
  if (!err) err = aBuf->RWBf_Get_Color(&ShadeColor);
  if (!err) err = aBuf->RWBf_Get_UChar(&WorkTimeOnly);
  if (!err) err = aBuf->RWBf_Get_UChar(&ShadeAllNonWork);
  if (!err) err = aBuf->RWBf_Get_Coord(&DefLineHth);
  if (!err) err = aBuf->RWBf_Get_Long(&TotHthLines);
  for (uint8_t *v : {&ShowTopScale, &ShowColSums, &BotScaleSameAsTop, &ShowTimePerSums})
    if (!err) err = aBuf->RWBf_Get_UChar(v);
  if (!err) err = aBuf->RWBf_Get_Coord(&TopScaleHth);
  if (!err) err = aBuf->RWBf_Get_Coord(&BotScaleHth);
  if (!err) err = aBuf->RWBf_Get_Short(&AuxValue);
  if (!err) RecDisTbl = SRpt_Read_Shorts(aBuf, &err);
  MstrRecDisTbl = RecDisTbl;
  if (!err) err = aBuf->RWBf_Get_Long(&MstrTotHthLines);
  if (!err && MstrTotHthLines != NilLong) {
    MstrRecDisTbl = SRpt_Read_Shorts(aBuf, &err);
    if (!MstrRecDisTbl) MstrRecDisTbl = RecDisTbl;
  }
  if (!err) err = Version <= 1 ? SRpt_Get_Old_ColTbl(aBuf) : SRpt_Get_ColTbl(aBuf);
  if (!err) ColDisTbl = SRpt_Read_Shorts(aBuf, &err);
  if (!err) err = aBuf->RWBf_Get_Coord(&AuxCoord);
  if (!err) err = aBuf->RWBf_Get_UChar(&AutoFitNotes);
  AutoFitOther = AutoFitNotes;
  if (!err && lib >= SRpt_LibVers_AutoFit) err = aBuf->RWBf_Get_UChar(&AutoFitOther);
  if (!err) err = aBuf->RWBf_Get_Ptr(&present);
  if (!err && present) {
    TimePerSum = static_cast<cTimePerSum *>(Get_Member(aBuf, SRpt_New_TimePerSum(), &err));
  }
  if (!err && lib >= SRpt_LibVers_ColSum) {
    err = aBuf->RWBf_Get_Ptr(&present);
    if (!err && present) ColSum = static_cast<cColSum *>(Get_Member(aBuf, SRpt_New_ColSum(), &err));
  } else if (!err) {
    ColSum = SRpt_Make_ColSum();
    if (!ColSum) err = ErrStream;
  }
  RecHthMin = NilShort;
  if (!err && lib >= SRpt_LibVers_AutoFit) err = aBuf->RWBf_Get_Coord(&RecHthMin);
  if (!err && lib >= SRpt_LibVers_HdrFtr) {
    err = aBuf->RWBf_Get_Ptr(&present);
    if (!err && present) HdrFtr = Get_HdrFtr(this, aBuf, &err);
  } else if (!err) {
    HdrFtr = SRpt_Make_HdrFtr();
  }
  if (!err) {
    FontMap *map = new FontMap;
    if (map && aBuf->RWBf_VerNum() > FontMap_Old_VerNum) map = FontMap_Init(map);
    mFontMap = map ? static_cast<FontMap *>(aBuf->RWBf_Get_Obj(map)) : nullptr;
    if (!mFontMap) err = Or_Fail(aBuf->mErr);
  }
  if (!err) err = SRpt_Finish_Read();
  return mErr = err;
}
