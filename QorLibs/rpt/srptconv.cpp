// Older report versions, converted as they are read: the flat report image
// of report library versions up to 2, the old column table with its inline
// titles, and the finishing steps every read report goes through.
//
// The flat image and the old column lines are parsed by their offsets in
// the writer's byte order through the bounded reader; a stored image or
// line of another size is refused.
#include <cstring>
#include <initializer_list>

#include "bug.h"
#include "colsum.h"
#include "db.h"
#include "fld.h"
#include "fontmap.h"
#include "printobj.h"
#include "rwbf.h"
#include "scaleln.h"
#include "srpt.h"
#include "timepersum.h"

namespace {

constexpr int32_t kOldColLine = 106;

TStyle Rdr_TStyle(ByteRdr &r) {
  TStyle s;
  s.mFont = r.Get_I16();
  s.mSize = r.Get_I16();
  s.mStyle = r.Get_U8();
  s.mColor = r.Get_U8();
  s.mHAlign = r.Get_I16();
  s.mVAlign = r.Get_I16();
  s.mRGB = r.Get_U32();
  s.mLeading = r.Get_I16();
  return s;
}

int16_t Rdr_Coord(ByteRdr &r, bool aSwapped) {
  int16_t v = r.Get_I16();
  return aSwapped ? Swap_Scale_Coord(v) : v;
}

// A rectangle of the image: its points were stored as one 32-bit word each
// on the other platform, y first, and are rescaled.
Rect Rdr_Rect(ByteRdr &r, bool aSwapped) {
  if (!aSwapped) return r.Get_Rect();
  int16_t t = r.Get_I16(), l = r.Get_I16(), b = r.Get_I16(), rr = r.Get_I16();
  return Rect{Swap_Scale_Coord(l), Swap_Scale_Coord(t), Swap_Scale_Coord(rr), Swap_Scale_Coord(b)};
}

DateTime Rdr_DateTime(ByteRdr &r) {
  DateTime d;
  d.mDay = r.Get_I32();
  d.mMins = r.Get_I16();
  return d;
}

}  // namespace

cObj *cSRpt::Obj_SetImage(const uint8_t *aImage, int32_t aLen, cRWBf *aBuf) {
  mFlatLen = aLen;
  memset(mFlat, 0, sizeof mFlat);
  if (aImage && aLen > 0) memcpy(mFlat, aImage, static_cast<size_t>(aLen < SRpt_Image_Size ? aLen : SRpt_Image_Size));
  return cDBRpt::Obj_SetImage(aImage, aLen, aBuf);
}

ErrCd cSRpt::Obj_GetFrom_RWBf(cRWBf *aBuf) {
  if (aBuf->RWBf_LibVers(1) >= SRpt_LibVers_Flds) return Obj_GetFlds_RWBf(aBuf);
  return mErr = SRpt_Get_Flat(aBuf);
}

// ---- the old column table ------------------------------------------------------------

ErrCd cSRpt::SRpt_Get_Old_ColTbl(cRWBf *aBuf) {
  cVLT *old = static_cast<cVLT *>(aBuf->RWBf_Get_Obj(new cVLT));
  if (!old) return -1;
  if (old->mSizeLine != kOldColLine) {
    Disp_Obj(old);
    return -1;
  }
  SRpt_Free_ColTbl();
  ColTbl = VLT_New(new cVLT, static_cast<int16_t>(sizeof(ColRec)));
  if (!ColTbl || !ColTbl->VLT_Set_NumLines(old->mNumLines)) {
    Disp_Obj(old);
    return ErrStream;
  }
  bool swapped = aBuf->RWBf_Swapped();
  for (int32_t i = 1; i <= old->mNumLines; ++i) {
    uint8_t *line = old->VLT_Get_LinePtr(i);
    ColRec *c = reinterpret_cast<ColRec *>(ColTbl->VLT_Get_LinePtr(i));
    memset(c, 0, sizeof *c);
    if (old->VLT_Is_Line_Empty(line)) continue;
    ByteRdr r(line, kOldColLine, aBuf->RWBf_Order());
    c->FileID = r.Get_U16();
    c->FldID = r.Get_U16();
    c->FldType = r.Get_I16();
    r.Get_Bytes(c->ValFmt, 10);
    char title[34] = {};
    r.Get_Bytes(title, 33);
    c->Title = new cStr;
    if (c->Title) c->Title->Str_Set_ANSI(title);
    c->UseFldName = r.Get_U8();
    c->ColWth = Rdr_Coord(r, swapped);
    c->HdgTInfo = Rdr_TStyle(r);
    c->DataTInfo = Rdr_TStyle(r);
    c->ColFlagA = r.Get_U8();
    c->Spare[0] = r.Get_U8();
    c->LnkFldID = r.Get_I16();
    c->MstrCol = r.Get_U8();
    c->Spare[1] = r.Get_U8();
  }
  Disp_Obj(old);
  return 0;
}

// ---- the flat image ---------------------------------------------------------------------

ErrCd cSRpt::SRpt_Get_Flat(cRWBf *aBuf) {
  SRpt_Free_Owned();
  mReadSwapped = aBuf->RWBf_Swapped();
  mReadVerNum = aBuf->RWBf_VerNum();
  ErrCd err = aBuf->RWBf_LibVers(0) >= DBRpt_Flds_LibVers ? cDBRpt::Obj_GetFlds_RWBf(aBuf)
                                                           : cDBRpt::Obj_GetFrom_RWBf(aBuf);
  if (err) return err;
  if (mFlatLen < SRpt_Image_Size) return ErrStream;
  bool sw = aBuf->RWBf_Swapped();
  int32_t ver = aBuf->RWBf_VerNum();
  ByteRdr r(mFlat, SRpt_Image_Size, aBuf->RWBf_Order());
  r.Seek(46);
  CurWindRect = Rdr_Rect(r, false);
  SavedWindRect = Rdr_Rect(r, false);
  if (sw) {
    CurWindRect = Rect{0x7FFF, 0, 0, 0};
    SavedWindRect = Rect{0, 0, 0, 0};
  }
  AuxSizeA = r.Get_I16();
  AuxLimA = r.Get_I16();
  AuxSizeB = r.Get_I16();
  AuxLimB = r.Get_I16();
  uint32_t printWord = r.Get_U32();
  AuxWord1 = r.Get_I16();
  AuxWord2 = r.Get_I16();
  CurPrtFmt = r.Get_I16();
  for (PrtFmt &f : PrtFmts) {
    f.PrtFmtType = r.Get_I16();
    f.PageAlign = r.Get_I16();
    f.Margins = Rdr_Rect(r, sw);
    f.ShowBorder = r.Get_U8();
    r.Skip(1);
    f.BorderLineSize = r.Get_I16();
    f.BorderOffsets = Rdr_Rect(r, sw);
    f.BlankRecsMin = r.Get_I16();
    f.BlankRecsMax = r.Get_I16();
    f.FillPage = r.Get_U8();
    r.Skip(1);
    f.RepeatLLckCols = r.Get_U8();
    f.RepeatRLckCols = r.Get_U8();
    f.RepeatTopHdgs = r.Get_U8();
    f.RepeatBotHdgs = r.Get_U8();
    f.PrtFlags = r.Get_U16();
    f.PrtFmtSpare = r.Get_I16();
  }
  GridKind = r.Get_I16();
  GridColor = r.Get_U32();
  GridWth = r.Get_I16();
  ShowVertGrid = r.Get_U8();
  ShowHorzGrid = r.Get_U8();
  ShowSchdlVertGrid = r.Get_U8();
  ShowSchdlHorzGrid = r.Get_U8();
  CurDate = Rdr_DateTime(r);
  CurDateInterval = r.Get_I16();
  CurDateWth = Rdr_Coord(r, sw);
  CurDatePat = r.Get_I16();
  CurDateColor = r.Get_U32();
  ShowCurDate = r.Get_U8();
  AuxFlagA = r.Get_U8();
  SchdlStart = Rdr_DateTime(r);
  SchdlEnd = Rdr_DateTime(r);
  SchdlOrigin = Rdr_DateTime(r);
  NumSchdlCols = r.Get_I32();
  for (int16_t *v : {&SchdlBeforeRptCol, &NumLLckCols, &NumRLckCols, &BaseUnits, &GridsPerUnit, &WeekNaming, &WeekDay})
    *v = r.Get_I16();
  for (int16_t &v : SnapCount) v = r.Get_I16();
  for (int16_t &v : SnapUnits) v = r.Get_I16();
  SnapPixels = r.Get_I16();
  SnapOn = r.Get_U8();
  AuxFlagB = r.Get_U8();
  r.Seek(302);
  for (int16_t &v : UnitWth) v = Rdr_Coord(r, sw);
  for (int16_t &v : WorkWeek) v = r.Get_I16();
  ShadePat = r.Get_I16();
  ShadeColor = r.Get_U32();
  WorkTimeOnly = r.Get_U8();
  ShadeAllNonWork = r.Get_U8();
  r.Seek(342);
  DefLineHth = Rdr_Coord(r, sw);
  TotHthLines = r.Get_I32();
  ShowTopScale = r.Get_U8();
  ShowColSums = r.Get_U8();
  BotScaleSameAsTop = r.Get_U8();
  ShowTimePerSums = r.Get_U8();
  TopScaleHth = Rdr_Coord(r, sw);
  BotScaleHth = Rdr_Coord(r, sw);
  AuxValue = r.Get_I16();
  r.Seek(370);
  AuxCoord = Rdr_Coord(r, sw);
  AutoFitNotes = r.Get_U8();
  AutoFitOther = r.Get_U8();
  uint32_t sumWord = r.Get_U32(), colSumWord = r.Get_U32();
  RecHthMin = r.Get_I16();
  r.Seek(388);
  Version = r.Get_I16();
  r.Seek(402);
  int32_t mstrTot = r.Get_I32();

  // What follows the image in the stream.
  FontMap *map = new FontMap;
  if (map && (ver <= 100 || ver > FontMap_Old_VerNum)) map = FontMap_Init(map);
  if (map && ver > 100) map = static_cast<FontMap *>(aBuf->RWBf_Get_Obj(map));
  mFontMap = map;
  if (!mFontMap) return aBuf->mErr ? aBuf->mErr : ErrStream;
  if (printWord && ver > 100) {
    int32_t len = 0;
    Hdl rec = aBuf->RWBf_Get_Block(&len);
    if (!rec && aBuf->mErr) return aBuf->mErr;
    if (!sw && ver != 101) {
      mPrintObj = Obj_Finish_New(SRpt_New_PrintObj());
      SRpt_Take_Old_PrintRec(rec, len, true);
    }
    Disp_Hdl(rec);
  }
  for (cObjVLT **t : {&ScaleTbl, &BotScaleTbl}) {
    cObjVLT *v = static_cast<cObjVLT *>(aBuf->RWBf_Get_Obj(new cObjVLT));
    if (!v) return aBuf->mErr ? aBuf->mErr : ErrStream;
    *t = v;
    for (int32_t i = 1; i <= v->mNumLines; ++i)
      if (v->ObjVLT_Get_Obj(i) && !dynamic_cast<cScaleLineTbl *>(v->ObjVLT_Get_Obj(i))) return ErrStream;
  }
  if (!(RecDisTbl = SRpt_Read_Shorts(aBuf, &err))) return err;
  MstrRecDisTbl = RecDisTbl;
  if ((err = SRpt_Get_Old_ColTbl(aBuf)) != 0) return err;
  if (!(ColDisTbl = SRpt_Read_Shorts(aBuf, &err))) return err;
  MstrTotHthLines = NilLong;
  if (ver > 102 && mstrTot != NilLong) {
    cVLT *m = SRpt_Read_Shorts(aBuf, &err);
    if (!m) return err;
    MstrRecDisTbl = m;
    MstrTotHthLines = mstrTot;
  }
  if (ver < 123) {
    AuxCoord = 10;
    AutoFitNotes = 1;
  }
  AutoFitOther = AutoFitNotes;
  RecHthMin = NilShort;
  if (aBuf->RWBf_LibVers(0) < 2) {
    TimePerSum = SRpt_Make_TimePerSum();
    ColSum = SRpt_Make_ColSum();
  } else {
    if (sumWord) Bug_Str("if I am here something is wrong!");
    if (colSumWord) {
      Bug_Str("cSRpt :: Obj_GetFrom_RWBf -trying to get ColSum");
      Bug_Str("if I am here something is wrong!");
    }
  }
  HdrFtr = SRpt_Make_HdrFtr();
  if ((err = SRpt_Finish_Read()) != 0) return err;
  if (sw) {
    SRpt_Calc_TopScaleHth();
    SRpt_Calc_BotScaleHth();
  }
  return aBuf->mErr;
}

void cSRpt::SRpt_Take_Old_PrintRec(Hdl aRec, int32_t aLen, bool aFromPC) {
  auto *po = dynamic_cast<cPrintObj *>(mPrintObj);
  if (po && aRec && aLen > 0) po->PrintObj_Set_From_OldRec(aRec, aLen, aFromPC);
}

// ---- after reading -----------------------------------------------------------------------

// Every read report: values that would break an invariant or a division
// become defaults, missing scale tables are made, the sums are bound.
ErrCd cSRpt::SRpt_Finish_Read() {
  if (!ScaleTbl || !BotScaleTbl || !RecDisTbl || !ColTbl || !ColDisTbl || !mFontMap) return ErrStream;
  if (CurPrtFmt < 0 || CurPrtFmt > 2) CurPrtFmt = 0;
  for (int16_t s = 1; s <= 6; ++s) {
    for (cObjVLT *t : {ScaleTbl, BotScaleTbl}) {
      if (t->ObjVLT_Get_Obj(s)) continue;
      cScaleLineTbl *lines = ScaleLineTbl_New(new cScaleLineTbl, s);
      if (!lines) return ErrStream;
      ScaleLine l = SRpt_Get_Dflt_ScaleLine(s);
      l.IsBaseLine = 1;
      l.ShowGrid = t == ScaleTbl;
      lines->ScaleLineTbl_Set_Line(1, l);
      t->ObjVLT_Set_Obj(s, lines);
    }
  }
  if (TimePerSum) TimePerSum->TimePerSum_Set_Rpt(this);
  if (ColSum) ColSum->ColSum_Set_Rpt(this);
  SRpt_Sanitize_Schdl();
  // The derived working-week values are stored; only values that would
  // divide by 0 are computed again.
  int16_t nwd = WorkWeek[WW_NumWorkDays], wh = WorkWeek[WW_WorkHours];
  if (nwd < 1 || nwd > 7 || wh < 1 || wh > 24) SRpt_Calc_WorkWeek();
  return 0;
}

// The columns' display formats of a document of the other byte order are
// swapped by their fields' layouts once the report knows its database.
void cSRpt::SRpt_Set_DB(cDB *aDB) {
  cDBRpt::DBRpt_Set_DB(aDB);
  if (aDB && mReadSwapped && mReadVerNum > 102) SRpt_Swap_ValFmts();
  mReadSwapped = 0;
}

void cSRpt::SRpt_Swap_ValFmts() {
  for (int32_t i = 1; ColTbl && mDB && i <= ColTbl->mNumLines; ++i) {
    ColRec *c = SRpt_Get_ColRec(static_cast<uint16_t>(i));
    if (!c || !c->FileID || !c->FldID) continue;
    cFld *fld = mDB->DB_Get_Fld(c->FileID, c->FldID);
    const char *layout = fld ? fld->Fld_Get_FmtLayout() : "";
    if (layout && *layout) Swap_By_Layout_Bounded(c->ValFmt, c->ValFmt + sizeof c->ValFmt, layout, nullptr);
  }
}
