// The report model: defaults, ownership, views and update codes, sums,
// print formats and settings, the scale bands' heights.
#include "srpt.h"

#include <cstring>
#include <initializer_list>

#include "bug.h"
#include "colsum.h"
#include "db.h"
#include "dbcalcmgr.h"
#include "fontmap.h"
#include "dbfpkg.h"
#include "hdrftr.h"
#include "scaleln.h"
#include "srptlrbf.h"
#include "timepersum.h"

TStyle RptStl_Make(int16_t aFont, int16_t aSize, uint8_t aStyle, int16_t aAlign, uint8_t aVAlign,
                   uint32_t aColor) {
  TStyle s;
  memset(&s, 0, sizeof s);
  s.mFont = aFont;
  s.mSize = aSize;
  s.mStyle = aStyle;
  s.mColor = aVAlign;
  s.mHAlign = aAlign;
  s.mRGB = aColor;
  return s;
}

bool RptStl_Equal(const TStyle &a, const TStyle &b) {
  return a.mFont == b.mFont && a.mSize == b.mSize && a.mStyle == b.mStyle && a.mColor == b.mColor &&
         a.mHAlign == b.mHAlign && a.mVAlign == b.mVAlign && a.mRGB == b.mRGB;
}

TStyle RptStl_Unset() {
  TStyle s;
  memset(&s, 0, sizeof s);
  s.mFont = -32766;
  return s;
}

cSRpt *SRpt_Finish_New(cSRpt *aRpt, const cStr *aName, cDB *aDB, uint16_t aBaseFileID) {
  return static_cast<cSRpt *>(DBRpt_Init(aRpt, aName, aDB, aBaseFileID));
}

// ---- creation and disposal --------------------------------------------------------

PrtFmt cSRpt::SRpt_Get_Dflt_PrtFmt(int16_t aIndex) {
  PrtFmt f;
  memset(&f, 0, sizeof f);
  f.PrtFmtType = aIndex;
  f.Margins = Rect{50, 100, 50, 100};
  switch (aIndex) {
    case 0:
      f.RepeatTopHdgs = f.RepeatBotHdgs = 1;
      f.PrtFlags = 0x1003;
      break;
    case 1:
      f.PageAlign = -1;
      f.ShowBorder = 1;
      f.BorderLineSize = 500;
      f.BorderOffsets = Rect{50, 100, 50, 50};
      f.PrtFlags = 0x1800;
      break;
    default:
      f.RepeatLLckCols = f.RepeatRLckCols = f.RepeatTopHdgs = f.RepeatBotHdgs = 1;
      f.PrtFlags = 0x100A;
      break;
  }
  return f;
}

void cSRpt::SRpt_Get_Dflt_WorkWeek(int16_t aOut[8]) {
  const int16_t ww[8] = {2, 6, 5, 0, 540, 1020, 8, 0};
  memcpy(aOut, ww, sizeof ww);
}

// The defaults of every field that a table or object does not carry.
void cSRpt::SRpt_Image_Defaults() {
  static const int16_t kUnitWth[7] = {0, 72, 24, 28, 42, 42, 72};
  memcpy(UnitWth, kUnitWth, sizeof UnitWth);
  for (int s = 1; s <= 6; ++s) {
    SnapCount[s] = s == 1 ? 15 : 1;
    SnapUnits[s] = static_cast<int16_t>(s == 1 ? 9 : s - 1);
  }
  SRpt_Get_Dflt_WorkWeek(WorkWeek);
}

void cSRpt::Obj_Init() {
  DateTime now = DateTime_Get_Now();
  cDBRpt::Obj_Init();
  CurWindRect = Rect{0x7FFF, 0, 0, 0};
  mFontMap = FontMap_Init(new FontMap);
  for (int16_t i = 0; i < 3; ++i) PrtFmts[i] = SRpt_Get_Dflt_PrtFmt(i);
  CurDate = now;
  SchdlStart = DateTime{now.mDay - 31, 0};
  SchdlEnd = DateTime{NilLong, NilShort};
  SRpt_Image_Defaults();
  SRpt_Build_ScaleTbls();
  RecDisTbl = VLT_New(new cVLT, 2);
  MstrRecDisTbl = RecDisTbl;
  MstrTotHthLines = NilLong;
  ColTbl = VLT_New(new cVLT, static_cast<int16_t>(sizeof(ColRec)));
  ColDisTbl = VLT_New(new cVLT, 2);
  // A report without its tables is refused: its creator disposes it.
  if (!mFontMap || !ScaleTbl || !BotScaleTbl || !RecDisTbl || !ColTbl || !ColDisTbl) {
    mErr = ErrStream;
    return;
  }
  TimePerSum = SRpt_Make_TimePerSum();
  ColSum = SRpt_Make_ColSum();
  HdrFtr = SRpt_Make_HdrFtr();
  SRpt_Schdl_Changed();
  mErr = ColSum ? 0 : ErrStream;
}

cObj *cSRpt::Obj_ClearErr() {
  mFontMap = nullptr;
  ScaleTbl = BotScaleTbl = nullptr;
  RecDisTbl = ColTbl = ColDisTbl = SRETbl = MstrRecDisTbl = nullptr;
  mPrintObj = nullptr;
  TimePerSum = nullptr;
  ColSum = nullptr;
  HdrFtr = nullptr;
  return cDBRpt::Obj_ClearErr();
}

void cSRpt::SRpt_Free_ColTbl() {
  for (int32_t i = 1; ColTbl && i <= ColTbl->mNumLines; ++i) {
    ColRec *c = reinterpret_cast<ColRec *>(ColTbl->VLT_Get_LinePtr(i));
    delete c->Title;
    c->Title = nullptr;
  }
  Disp_Obj(ColTbl);
  ColTbl = nullptr;
}

void cSRpt::SRpt_Free_Owned() {
  Disp_Obj(mFontMap);
  Disp_Obj(mPrintObj);
  Disp_Obj(ScaleTbl);
  Disp_Obj(BotScaleTbl);
  if (SRpt_Has_Subset()) Disp_Obj(MstrRecDisTbl);
  Disp_Obj(RecDisTbl);
  SRpt_Free_ColTbl();
  Disp_Obj(ColDisTbl);
  Disp_Obj(TimePerSum);
  Disp_Obj(ColSum);
  Disp_Obj(HdrFtr);
  mFontMap = nullptr;
  mPrintObj = nullptr;
  ScaleTbl = BotScaleTbl = nullptr;
  RecDisTbl = MstrRecDisTbl = ColDisTbl = nullptr;
  TimePerSum = nullptr;
  ColSum = nullptr;
  HdrFtr = nullptr;
}

void cSRpt::Obj_Dispose() {
  SRpt_Free_Owned();
  Disp_Obj(SRETbl);
  SRETbl = nullptr;
  cDBRpt::Obj_Dispose();
}

// Storage for the sums a stream reads; SRpt_Make_TimePerSum finishes new ones.
cTimePerSum *cSRpt::SRpt_New_TimePerSum() {
  cTimePerSum *s = new cTimePerSum;
  if (s) s->Rpt = this;
  return s;
}
cColSum *cSRpt::SRpt_New_ColSum() { return new cColSum; }

cColSum *cSRpt::SRpt_Make_ColSum() {
  cColSum *c = ColSum_Init(SRpt_New_ColSum());
  if (c) c->ColSum_Set_Rpt(this);
  return c;
}

cObj *cSRpt::SRpt_Make_HdrFtr() { return Obj_Finish_New(SRpt_New_HdrFtr()); }

cSRptLRBf *cSRpt::SRpt_New_LRBf(uint16_t aFileID) {
  return SRptLRBf_New(new cSRptLRBf, mDB, aFileID);
}

void cSRpt::SRpt_Set_Changed() {
  if (mDB) DB_Set_Changed(mDB, true);
}

// ---- views ----------------------------------------------------------------------------

void cSRpt::SRpt_Add_SRE(cSRptView *aView) {
  if (!aView) return;
  if (!SRETbl && !(SRETbl = VLT_New(new cVLT, static_cast<int16_t>(sizeof(cSRptView *))))) return;
  SRETbl->VLT_Insert_Line(SRETbl->mNumLines + 1, &aView);
  if (TimePerSum) TimePerSum->View = aView;
  if (ColSum) ColSum->ColSum_Set_View(aView);
}

void cSRpt::SRpt_Remove_SRE(cSRptView *aView) {
  for (int32_t i = 1; SRETbl && i <= SRETbl->mNumLines; ++i) {
    if (SRpt_Get_SRE(i) != aView) continue;
    SRETbl->VLT_Delete_Line(i);
    break;
  }
  if (TimePerSum && TimePerSum->View == aView) TimePerSum->View = SRpt_Num_SREs() >= 1 ? SRpt_Get_SRE(1) : nullptr;
  if (ColSum && ColSum->View == aView) ColSum->View = SRpt_Num_SREs() >= 1 ? SRpt_Get_SRE(1) : nullptr;
  if (SRETbl && SRETbl->mNumLines == 0) {
    Disp_Obj(SRETbl);
    SRETbl = nullptr;
  }
}

cSRptView *cSRpt::SRpt_Get_SRE(int32_t aIndex) {
  cSRptView *v = nullptr;
  if (SRETbl) SRETbl->VLT_Get_Line(aIndex, &v);
  return v;
}

void cSRpt::SRpt_Update_SREs(int16_t aLayout, int16_t aRedraw) {
  for (int32_t i = 1; i <= SRpt_Num_SREs(); ++i) {
    cSRptView *v = SRpt_Get_SRE(i);
    if (!v || !v->SRptView_Is_Open()) continue;
    if (aLayout == 4) v->SRptView_Rebuild_Lines(1);
    if (aLayout >= 1 && aLayout <= 4) v->SRptView_Layout();
    if (aRedraw >= 1 && aRedraw <= 5) v->SRptView_Inval(aRedraw);
  }
}

void cSRpt::SRpt_Lines_Changed_From(int32_t aLine) {
  for (int32_t i = 1; i <= SRpt_Num_SREs(); ++i) {
    cSRptView *v = SRpt_Get_SRE(i);
    if (v && v->SRptView_Is_Open()) v->SRptView_Lines_Changed_From(aLine);
  }
}

// ---- sums ------------------------------------------------------------------------------

bool cSRpt::SRpt_Shows_ColSums() { return ColSum && ShowColSums; }
bool cSRpt::SRpt_Has_ColSums() { return SRpt_Shows_ColSums() && ColSum->ColSum_Any_Blk(); }

bool cSRpt::SRpt_Has_TimePerSums() {
  return ShowTimePerSums && TimePerSum && TimePerSum->TimePerSum_Get_NumRows() > 0 && SchdlBeforeRptCol >= 1;
}

void cSRpt::SRpt_Hold_ColSums(bool aHold, bool aRecompute, bool aRedraw) {
  if (SRpt_Has_ColSums()) ColSum->ColSum_Set_Hold(aHold, aRecompute, aRedraw);
}

void cSRpt::SRpt_Hold_TimePerSums(bool aHold, bool aRecompute, bool aRedraw) {
  if (SRpt_Has_TimePerSums()) TimePerSum->TimePerSum_Set_Hold(aHold, aRecompute, aRedraw);
}

void cSRpt::SRpt_Hold_Sums(bool aHold, bool aRecompute, bool aRedraw) {
  SRpt_Hold_ColSums(aHold, aRecompute, aRedraw);
  SRpt_Hold_TimePerSums(aHold, aRecompute, aRedraw);
}

void cSRpt::SRpt_Regenerate_Sums(bool aRedraw) {
  if (SRpt_Has_TimePerSums()) TimePerSum->TimePerSum_Regenerate();
  if (SRpt_Has_ColSums()) ColSum->ColSum_Regenerate(0);
  if (aRedraw) SRpt_Redraw_Sums(false);
}

void cSRpt::SRpt_Update_ColSums(cVLT *aChanged, bool aRedraw) {
  if (!SRpt_Has_ColSums() || ColSum->Held) return;
  for (int32_t p = 1; aChanged && p <= SRpt_Num_DisCols(); ++p) {
    ColRec *col = SRpt_Get_Col(p);
    uint16_t id = SRpt_Get_ColID(p);
    if (!col || !ColSum->ColSum_Has_Entry(id)) continue;
    int32_t line = 0;
    if (aChanged->VLT_Find2(2, &col->FileID, 1, 0, &col->FldID, 1, 2, 1, &line)) ColSum->ColSum_Regenerate(id);
  }
  if (aChanged && aRedraw) SRpt_Redraw_Sums(true);
}

void cSRpt::SRpt_Redraw_ColSums(bool aFlag) {
  if (SRpt_Has_ColSums()) ColSum->ColSum_Inval(aFlag);
}

void cSRpt::SRpt_Redraw_TimePerSums(bool aFlag) {
  if (SRpt_Has_TimePerSums()) TimePerSum->TimePerSum_Inval(aFlag);
}

void cSRpt::SRpt_Redraw_Sums(bool aFlag) {
  SRpt_Redraw_ColSums(aFlag);
  SRpt_Redraw_TimePerSums(aFlag);
}

int16_t cSRpt::SRpt_Get_ColSums_Hth() { return SRpt_Has_ColSums() ? ColSum->ColSum_Get_Hth() : 0; }

// ---- print formats and settings --------------------------------------------------------

void cSRpt::SRpt_Get_CurPrtFmt(PrtFmt *aOut) {
  *aOut = PrtFmts[CurPrtFmt >= 0 && CurPrtFmt <= 2 ? CurPrtFmt : 0];
}

int16_t cSRpt::SRpt_Get_Border_Space(int16_t aSide, int16_t aPPI) {
  PrtFmt f;
  SRpt_Get_CurPrtFmt(&f);
  int32_t off;
  switch (aSide) {
    case 1: off = f.BorderOffsets.top; break;
    case 2: off = f.BorderOffsets.left; break;
    case 3: off = f.BorderOffsets.bottom; break;
    case 4: off = f.BorderOffsets.right; break;
    default: return 0;
  }
  int32_t line = (f.BorderLineSize + 99) / 100;
  return static_cast<int16_t>(off * aPPI / 100 + line);
}

void cSRpt::SRpt_Set_CurDate(int32_t aDay, int16_t aMins) {
  if (ShowCurDate) SRpt_Update_SREs(0, 3);
  CurDate = DateTime{aDay, aMins};
  if (ShowCurDate) SRpt_Update_SREs(0, 3);
  DBCalcMgr *mgr = mDB ? static_cast<DBCalcMgr *>(mDB->mCalcMgr) : nullptr;
  if (mgr && mgr->DBCalcMgr_Recalc_FileDate_Flds()) SRpt_Regenerate_Sums(true);
}

void cSRpt::SRpt_Get_Nil_GridPen(int16_t *aKind, int32_t *aColor, int16_t *aWth) {
  *aKind = NilShort;
  *aColor = NilLong;
  *aWth = NilShort;
}

void cSRpt::SRpt_Get_Dflt_GridPen(bool aBold, uint16_t aSysFlags, int16_t *aKind, int16_t *aColor,
                                  int16_t *aWth) {
  if (aBold) {
    *aKind = 1;
    *aColor = 0;
    *aWth = -1;
    return;
  }
  bool monitors = (aSysFlags & (1u << 5)) != 0;
  *aKind = monitors ? 1 : 2;
  *aColor = monitors ? 8 : 0;
  *aWth = 1;
}

int32_t cSRpt::SRpt_Get_NumLines() { return RecDisTbl ? RecDisTbl->mNumLines : 0; }

// ---- scale bands ----------------------------------------------------------------------

cScaleLineTbl *cSRpt::SRpt_Get_ScaleLineTbl(cObjVLT *aTbl, int16_t aScale) {
  return aTbl ? static_cast<cScaleLineTbl *>(aTbl->ObjVLT_Get_Obj(aScale)) : nullptr;
}

cScaleLineTbl *cSRpt::SRpt_Get_TopLineTbl() { return SRpt_Get_ScaleLineTbl(ScaleTbl, BaseUnits); }

cScaleLineTbl *cSRpt::SRpt_Get_BotLineTbl() {
  return SRpt_Get_ScaleLineTbl(BotScaleSameAsTop ? ScaleTbl : BotScaleTbl, BaseUnits);
}

Rect cSRpt::SRpt_Get_TopScaleLine_Rect(const Rect &aBand, int16_t aOffset, int32_t aLine) {
  cScaleLineTbl *t = SRpt_Get_TopLineTbl();
  if (!t || aLine < 1 || aLine > t->ScaleLineTbl_Get_NumLines()) return Rect{0, 0, 0, 0};
  int32_t bottom = aBand.top - aOffset + TopScaleHth + 1, top = bottom;
  for (int32_t i = 1; i <= aLine; ++i) {
    if (i > 1) bottom = top + 1;
    top = bottom - 1 - t->ScaleLineTbl_Get_Line(i)->Hth;
  }
  return Rect{aBand.left, static_cast<int16_t>(top), aBand.right, static_cast<int16_t>(bottom)};
}

Rect cSRpt::SRpt_Get_BotScaleLine_Rect(const Rect &aBand, int16_t aOffset, int32_t aLine) {
  cScaleLineTbl *t = SRpt_Get_BotLineTbl();
  if (!t || aLine < 1 || aLine > t->ScaleLineTbl_Get_NumLines()) return Rect{0, 0, 0, 0};
  int32_t top = aBand.top - aOffset, bottom = top;
  for (int32_t i = 1; i <= aLine; ++i) {
    if (i > 1) top = bottom - 1;
    bottom = top + 1 + t->ScaleLineTbl_Get_Line(i)->Hth;
  }
  return Rect{aBand.left, static_cast<int16_t>(top), aBand.right, static_cast<int16_t>(bottom)};
}

void cSRpt::SRpt_Set_TopScaleLine_Hth(int32_t aLine, int16_t aHth, bool aRedraw) {
  cScaleLineTbl *t = SRpt_Get_TopLineTbl();
  ScaleLine *l = t ? t->ScaleLineTbl_Get_Line(aLine) : nullptr;
  if (!l || l->Hth == aHth) return;
  l->Hth = aHth;
  SRpt_Set_Changed();
  SRpt_Calc_TopScaleHth();
  if (aRedraw) SRpt_Update_SREs(1, 1);
}

void cSRpt::SRpt_Set_BotScaleLine_Hth(int32_t aLine, int16_t aHth, bool aRedraw) {
  cScaleLineTbl *t = SRpt_Get_BotLineTbl();
  ScaleLine *l = t ? t->ScaleLineTbl_Get_Line(aLine) : nullptr;
  if (!l || l->Hth == aHth) return;
  l->Hth = aHth;
  SRpt_Set_Changed();
  SRpt_Calc_BotScaleHth();
  if (aRedraw) SRpt_Update_SREs(1, 1);
}

void cSRpt::SRpt_Set_TopScaleHth(int16_t aHth, bool aRedraw) {
  if (aHth == TopScaleHth) return;
  TopScaleHth = aHth;
  SRpt_Set_Changed();
  SRpt_Fit_TopScale_Lines();
  if (aRedraw) SRpt_Update_SREs(1, 1);
}

void cSRpt::SRpt_Set_BotScaleHth(int16_t aHth, bool aRedraw) {
  if (aHth == BotScaleHth) return;
  BotScaleHth = aHth;
  SRpt_Set_Changed();
  SRpt_Fit_BotScale_Lines();
  if (aRedraw) SRpt_Update_SREs(1, 1);
}

void cSRpt::SRpt_Reset_TopScaleLines(int32_t aPos) {
  cScaleLineTbl *t = SRpt_Get_TopLineTbl();
  if (!t) return;
  t->ScaleLineTbl_Set_Line(aPos, SRpt_Get_Dflt_ScaleLine(t->BaseUnits));
  SRpt_Set_Changed();
  SRpt_Calc_TopScaleHth();
  SRpt_Update_SREs(1, 1);
}

void cSRpt::SRpt_Reset_BotScaleLines(int32_t aPos) {
  cScaleLineTbl *t = SRpt_Get_BotLineTbl();
  if (!t) return;
  t->ScaleLineTbl_Set_Line(aPos, SRpt_Get_Dflt_ScaleLine(t->BaseUnits));
  SRpt_Set_Changed();
  SRpt_Calc_BotScaleHth();
  SRpt_Update_SREs(1, 1);
}

void cSRpt::SRpt_Set_UnitWth(int16_t aWth, bool aRedraw) {
  if (BaseUnits < 1 || BaseUnits > 6 || aWth < 1 || UnitWth[BaseUnits] == aWth) return;
  UnitWth[BaseUnits] = aWth;
  SRpt_Set_Changed();
  if (aRedraw) SRpt_Update_SREs(4, 1);
}

namespace {
SRptPageRectsProc gPageRects = nullptr;
}  // namespace

void SRpt_Install_PageRects(SRptPageRectsProc aProc) { gPageRects = aProc; }

// A print object made here is finished: it starts from the default
// printer's paper and settings, not from an empty page setup.
bool cSRpt::SRpt_Get_Page_Rects(Rect *aPaper, Rect *aUsable, Rect *aPage) {
  if (!mPrintObj) mPrintObj = Obj_Finish_New(SRpt_New_PrintObj());
  if (!mPrintObj || !gPageRects || !gPageRects(mPrintObj, aPaper, aUsable)) return false;
  *aPage = {aPaper->left > aUsable->left ? aPaper->left : aUsable->left,
            aPaper->top > aUsable->top ? aPaper->top : aUsable->top,
            aPaper->right < aUsable->right ? aPaper->right : aUsable->right,
            aPaper->bottom < aUsable->bottom ? aPaper->bottom : aUsable->bottom};
  return true;
}

// ---- makers -------------------------------------------------------------------------------

void SRpt_Register_Makers() {
  Obj_Register_Maker(ScaleLineTbl_Type, Obj_Maker<cScaleLineTbl>);
  Obj_Register_Maker(HdrFtr_Type, Obj_Maker<cHdrFtr>);
}
