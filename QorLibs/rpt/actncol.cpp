// Action columns (see actncol.h): the model, its stream, geometry, hit
// tests and clicks.
#include "actncol.h"

#include "bug.h"
#include "bytes.h"
#include "resnum.h"
#include "rwbf.h"
#include "srpt.h"

namespace {

constexpr Rect kNilRect = {0, 0, 0, 0};

bool Is_Empty(const Rect &r) { return r.right <= r.left || r.bottom <= r.top; }
bool Actncol_In(Pt p, const Rect &r) { return p.x >= r.left && p.x < r.right && p.y >= r.top && p.y < r.bottom; }

void Dump_Rect(const char *aText, const Rect &r) { Bug_Str_Rect(aText, r.left, r.top, r.right, r.bottom); }

}  // namespace

cActnCol *ActnCol_Finish_New(cActnCol *aObj) { return static_cast<cActnCol *>(Obj_Finish_New(aObj)); }

cActnCol *ActnCol_Setup(cActnCol *aObj, uint16_t aListID) {
  cActnCol *a = ActnCol_Finish_New(aObj);
  if (!a) return nullptr;
  int16_t types[64];
  int32_t n = 0;
  for (int16_t t; n < 64 && (t = Res_Get_Short(aListID, n + 1)) != NilShort;) types[n++] = t;
  a->ActnCol_Setup_Types(types, n);
  return a;
}

cObj *cActnCol::Obj_ClearErr() {
  SRE = nullptr;
  Host = nullptr;
  ActnColRect = kNilRect;
  return cObj::Obj_ClearErr();
}

void cActnCol::Obj_Dispose() {
  Disp_Obj(ColTbl);
  Disp_Obj(ColDisTbl);
  ColTbl = nullptr;
  ColDisTbl = nullptr;
  cObj::Obj_Dispose();
}

// ---- stream ------------------------------------------------------------------------------

void cActnCol::Obj_Get_Image(ByteRdr &aRdr) {
  Version = aRdr.Get_U16();
  mOldColTbl = aRdr.Get_U32();
  mOldDisTbl = aRdr.Get_U32();
  ColWth = aRdr.Get_I16();
  Visible = aRdr.Get_U8();
}

void cActnCol::Obj_Put_Image(ByteWtr &aWtr) {
  aWtr.Put_U16(Version);
  aWtr.Put_U32(ColTbl ? 1 : 0);
  aWtr.Put_U32(ColDisTbl ? 1 : 0);
  aWtr.Put_I16(ColWth);
  aWtr.Put_U8(Visible);
}

ErrCd cActnCol::Obj_PutFlds_RWBf(cRWBf *aBuf) {
  ErrCd err = cObj::Obj_PutFlds_RWBf(aBuf);
  if (!err) err = aBuf->RWBf_Put_UShort(2);
  if (!err) err = aBuf->RWBf_Put_Ptr(ColTbl);
  if (!err && ColTbl) err = Put_Obj(ColTbl, aBuf);
  if (!err) err = aBuf->RWBf_Put_Ptr(ColDisTbl);
  if (!err && ColDisTbl) err = Put_Obj(ColDisTbl, aBuf);
  if (!err) err = aBuf->RWBf_Put_Short(ColWth);
  if (!err) err = aBuf->RWBf_Put_UChar(Visible);
  return mErr = err;
}

namespace {

// One stored table: its lines must be aSize bytes; swapped by aLayout when
// the stream has the other byte order. Null and -1 on any fault.
cVLT *Get_Table(cRWBf *aBuf, cVLT *aStorage, int16_t aSize, const char *aLayout, ErrCd *aErr) {
  cVLT *t = static_cast<cVLT *>(aBuf->RWBf_Get_Obj(aStorage));
  if (!t || t->mSizeLine != aSize || t->mNumLines < 0) {
    Disp_Obj(t);
    *aErr = ErrStream;
    return nullptr;
  }
  if (aBuf->RWBf_Swapped()) t->VLT_ByteSwap_Lines(aLayout, nullptr);
  if (t->mNumLines == 0) {   // an empty table is kept as none
    Disp_Obj(t);
    return nullptr;
  }
  return t;
}

}  // namespace

ErrCd cActnCol::ActnCol_Get_Tables(cRWBf *aBuf, uint32_t aHasCols, uint32_t aHasDis) {
  ErrCd err = 0;
  if (aHasCols) ColTbl = static_cast<cTrimVLT *>(Get_Table(aBuf, new cTrimVLT, 6, "iii", &err));
  if (!err && aHasDis) ColDisTbl = Get_Table(aBuf, new cVLT, 2, "i", &err);
  return err;
}

ErrCd cActnCol::Obj_GetFrom_RWBf(cRWBf *aBuf) {
  if (aBuf->RWBf_LibVers(1) >= ActnCol_LibVers_Flds) return Obj_GetFlds_RWBf(aBuf);
  Obj_SetType();
  Obj_ClearErr();
  ColTbl = nullptr;
  ColDisTbl = nullptr;
  ErrCd err = ActnCol_Get_Tables(aBuf, mOldColTbl, mOldDisTbl);
  if (!err) {
    // Every shown ColID must name a column.
    for (int32_t p = 1; p <= ActnCol_Num_Shown() && !err; ++p)
      if (!ActnCol_Get_Col(ActnCol_Get_ColID(p), nullptr)) err = ErrStream;
  }
  if (!err) ActnCol_Calc_Wth();
  Version = 2;
  return mErr = err;
}

ErrCd cActnCol::Obj_GetFlds_RWBf(cRWBf *aBuf) {
  ColTbl = nullptr;
  ColDisTbl = nullptr;
  SRE = nullptr;
  Host = nullptr;
  ActnColRect = kNilRect;
  ErrCd err = cObj::Obj_GetFlds_RWBf(aBuf);
  uint32_t has = 0;
  if (!err) err = aBuf->RWBf_Get_UShort(&Version);
  if (!err) err = aBuf->RWBf_Get_Ptr(&has);
  if (!err && has) err = ActnCol_Get_Tables(aBuf, has, 0);
  if (!err) err = aBuf->RWBf_Get_Ptr(&has);
  if (!err && has) err = ActnCol_Get_Tables(aBuf, 0, has);
  if (!err) err = aBuf->RWBf_Get_Short(&ColWth);
  if (!err) err = aBuf->RWBf_Get_UChar(&Visible);
  for (int32_t p = 1; p <= ActnCol_Num_Shown() && !err; ++p)
    if (!ActnCol_Get_Col(ActnCol_Get_ColID(p), nullptr)) err = ErrStream;
  if (!err) ActnCol_Calc_Wth();
  Version = 2;
  return mErr = err;
}

// ---- columns -----------------------------------------------------------------------------

bool cActnCol::ActnCol_Ensure_Tables() {
  if (!ColTbl) ColTbl = static_cast<cTrimVLT *>(VLT_New(new cTrimVLT, 6));
  if (!ColDisTbl) ColDisTbl = VLT_New(new cVLT, 2);
  return ColTbl && ColDisTbl;
}

void cActnCol::ActnCol_Setup_Types(const int16_t *aTypes, int32_t aCount) {
  for (int32_t i = 0; i < aCount; ++i) {
    Visible = 1;
    int16_t t = aTypes[i];
    ActnCol_Add_Col(t, t == 1 ? 22 : 14, t == 1 ? 1 : 0, MaxLong);
  }
  ActnCol_Calc_Wth();
}

int16_t cActnCol::ActnCol_Add_Col(int16_t aType, int16_t aWth, uint16_t aFlags, int32_t aPos) {
  if (!ActnCol_Ensure_Tables()) return 0;
  int32_t id = ColTbl->VLT_Find_First_Empty();
  if (id < 1) id = ColTbl->mNumLines + 1;
  if (id > 0x7FFF) return 0;
  ActnColRec rec = {aType, aWth, aFlags};
  ColTbl->VLT_Set_Line(id, &rec);
  if (aPos >= 0) ActnCol_Insert_ColID(static_cast<int16_t>(id), aPos);
  return static_cast<int16_t>(id);
}

bool cActnCol::ActnCol_Get_Col(int16_t aColID, ActnColRec *aRec) {
  ActnColRec rec;
  if (!ColTbl || !ColTbl->VLT_Get_Line(aColID, &rec)) return false;
  if (!rec.ActnType && !rec.Wth && !rec.ActnFlags) return false;
  if (aRec) *aRec = rec;
  return true;
}

int16_t cActnCol::ActnCol_Find_Type(int16_t aType) {
  for (int32_t id = 1; ColTbl && id <= ColTbl->mNumLines; ++id) {
    ActnColRec rec;
    if (ActnCol_Get_Col(static_cast<int16_t>(id), &rec) && rec.ActnType == aType) return static_cast<int16_t>(id);
  }
  return 0;
}

void cActnCol::ActnCol_Insert_ColID(int16_t aColID, int32_t aPos) {
  if (!ColDisTbl) ColDisTbl = VLT_New(new cVLT, 2);
  if (!ColDisTbl) return;
  if (aPos < 1 || aPos > ColDisTbl->mNumLines) aPos = ColDisTbl->mNumLines + 1;
  ColDisTbl->VLT_Insert_Value(aPos, static_cast<uint16_t>(aColID));
}

void cActnCol::ActnCol_Clear_Display() {
  if (!ColTbl || !ColDisTbl) return;
  ColDisTbl->VLT_Set_NumLines(0);
  ColWth = 0;
}

void cActnCol::ActnCol_Calc_Wth() {
  int32_t w = 0;
  for (int32_t p = 1; p <= ActnCol_Num_Shown(); ++p) {
    ActnColRec rec;
    if (ActnCol_Get_Col(ActnCol_Get_ColID(p), &rec)) w += rec.Wth;
  }
  ColWth = SRE_Clamp16(w);
}

void cActnCol::ActnCol_Set_Col_Wth(int16_t aColID, int16_t aWth, bool aRecalc, bool aUpdate) {
  ActnColRec rec;
  if (!ActnCol_Get_Col(aColID, &rec) || rec.Wth == aWth) return;
  rec.Wth = aWth;
  ColTbl->VLT_Set_Line(aColID, &rec);
  if (aRecalc) ActnCol_Calc_Wth();
  if (aUpdate && SRE && SRE->Rpt) SRE->Rpt->SRpt_Update_SREs(1, 1);
}

int16_t cActnCol::ActnCol_Get_ColID(int32_t aPos) {
  int16_t id = 0;
  if (ColDisTbl && ColDisTbl->VLT_Get_Line(aPos, &id)) return id;
  return 0;
}

int16_t cActnCol::ActnCol_Get_ColPos(int16_t aColID) {
  for (int32_t p = 1; p <= ActnCol_Num_Shown(); ++p)
    if (ActnCol_Get_ColID(p) == aColID) return static_cast<int16_t>(p);
  return NilShort;
}

void cActnCol::ActnCol_Remove_Pos(int32_t aPos) {
  if (!ColDisTbl || !ColDisTbl->VLT_Delete_Line(aPos)) return;
  if (!ColDisTbl->mNumLines) {
    Disp_Obj(ColDisTbl);
    ColDisTbl = nullptr;
  }
}

void cActnCol::ActnCol_Delete_Col(int16_t aColID) {
  if (!ActnCol_Get_Col(aColID, nullptr)) return;
  for (int16_t p; (p = ActnCol_Get_ColPos(aColID)) != NilShort;) ActnCol_Remove_Pos(p);
  ColTbl->VLT_Clear_Line(aColID);
  if (!ColTbl->mNumLines) {
    Disp_Obj(ColTbl);
    ColTbl = nullptr;
  }
  ActnCol_Calc_Wth();
}

// ---- geometry ----------------------------------------------------------------------------

void cActnCol::ActnCol_Attach(cSREHit *aView, cActnColHost *aHost) {
  SRE = aView;
  Host = aHost;
  ActnCol_Layout();
}

void cActnCol::ActnCol_Layout() {
  if (SRE && Visible && ColTbl && ColDisTbl) {
    const Rect &r = SRE->RptRect;
    int16_t left = SRE_Clamp16(int32_t(r.left) - (ColWth + 2));
    ActnColRect = {left, r.top, SRE_Clamp16(int32_t(left) + ColWth + 1), r.bottom};
    if (SRE->ContRect.left > left) SRE->ContRect.left = left;
  } else {
    ActnColRect = kNilRect;
  }
  auto band = [&](const Rect &aFrom) {
    if (Is_Empty(ActnColRect)) return kNilRect;
    return Rect{ActnColRect.left, aFrom.top, ActnColRect.right, aFrom.bottom};
  };
  TopHdgRect = SRE ? band(SRE->HdgRect[0]) : kNilRect;
  BotHdgRect = SRE ? band(SRE->HdgRect[1]) : kNilRect;
  SumsHdgRect = SRE ? band(SRE->HdgRect[2]) : kNilRect;
  ActnRect = SRE ? band(SRE->LinesRect) : kNilRect;
}

bool cActnCol::ActnCol_Get_Line_Span(int32_t aLine, int32_t *aTop, int32_t *aBottom) {
  *aTop = *aBottom = 0;
  if (!SRE || Is_Empty(ActnRect)) return false;
  return SRE->SRE_Get_Line_YRange(aLine, aTop, aBottom);
}

bool cActnCol::ActnCol_Get_Col_Span(int32_t aPos, int32_t *aLeft, int32_t *aRight) {
  *aLeft = *aRight = 0;
  if (Is_Empty(ActnColRect) || aPos < 1 || aPos > ActnCol_Num_Shown()) return false;
  int32_t x = ActnColRect.left;
  ActnColRec rec = {};
  for (int32_t p = 1; p <= aPos; ++p) {
    if (!ActnCol_Get_Col(ActnCol_Get_ColID(p), &rec)) rec.Wth = 0;
    if (p < aPos) x += rec.Wth;
  }
  *aLeft = x;
  *aRight = x + rec.Wth + 1;
  return true;
}

bool cActnCol::ActnCol_Get_Cell_Rect(int32_t aLine, int32_t aPos, Rect *aRect) {
  int32_t l, r, t, b;
  *aRect = kNilRect;
  if (!ActnCol_Get_Col_Span(aPos, &l, &r) || !ActnCol_Get_Line_Span(aLine, &t, &b)) return false;
  *aRect = {SRE_Clamp16(l), SRE_Clamp16(t), SRE_Clamp16(r), SRE_Clamp16(b)};
  return true;
}

bool cActnCol::ActnCol_Get_Hdg_Rect(int32_t aPos, Rect *aRect) {
  int32_t l, r;
  *aRect = kNilRect;
  if (Is_Empty(TopHdgRect) || !ActnCol_Get_Col_Span(aPos, &l, &r)) return false;
  *aRect = {SRE_Clamp16(l), TopHdgRect.top, SRE_Clamp16(r), TopHdgRect.bottom};
  return true;
}

void cActnCol::ActnCol_Inval_Cell(int32_t aLine, int32_t aPos) {
  Rect r;
  if (Host && ActnCol_Get_Cell_Rect(aLine, aPos, &r)) Host->ActnHost_Inval(r);
}

void cActnCol::ActnCol_Inval_Type(int16_t aType, int32_t aLine) {
  for (int32_t p = 1; p <= ActnCol_Num_Shown(); ++p) {
    ActnColRec rec;
    if (ActnCol_Get_Col(ActnCol_Get_ColID(p), &rec) && rec.ActnType == aType) ActnCol_Inval_Cell(aLine, p);
  }
}

void cActnCol::ActnCol_Get_Visible_Lines(int32_t *aFirst, int32_t *aLast) {
  *aFirst = 0;
  *aLast = -1;
  if (!SRE || Is_Empty(ActnRect) || !SRE->vView.Lines.Shown) return;
  *aFirst = SRE->vView.Lines.TopLine;
  *aLast = SRE->vView.Lines.LastLine;
}

// ---- mouse -------------------------------------------------------------------------------

bool cActnCol::ActnCol_Hit_Other(Pt aPt, ActnHitRec *aHit, int32_t *aCursor) {
  if (!SRE) return false;
  // The view's test looks in its lines band: the point is taken across.
  Pt p = {aPt.x, aPt.y};
  p.x = SRE->LinesRect.left;
  int16_t kind = 0;
  int32_t line = 0;
  if (!SRE->SRE_Hit_Line_Edge(p, &kind, &line, aCursor) || kind != Hit_Line_Edge) return false;
  aHit->Kind = ActnHit_View;
  aHit->Line = line;
  return true;
}

void cActnCol::ActnCol_Track_THdg(Pt, const ActnEvent &aEvent, int32_t aPos) {
  if (!aEvent.RightBtn) Bug_Str_Long("ActnCol_Track_THdg - ", aPos);
}

bool cActnCol::ActnCol_Cell_Action(Pt aPt, int32_t aLine, int32_t, int16_t aType) {
  if (aType == 1) {
    ActnCol_Select_Line(aPt, aLine);
    return true;
  }
  Bug_Str_Long("ActnCell.Type: ", aType);
  return false;
}

bool cActnCol::ActnCol_Get_Cursor(int16_t aType, int32_t *aCursor) {
  if (aType != 1) return false;
  *aCursor = Cur_SelRow;
  return true;
}

bool cActnCol::ActnCol_Hit_Test(Pt aPt, const ActnEvent &aEvent, ActnHitRec *aHit, int32_t *aCursor) {
  *aHit = {};
  *aCursor = Cur_Arrow;
  if (Is_Empty(ActnColRect) || !Actncol_In(aPt, ActnColRect)) return false;
  if (Actncol_In(aPt, TopHdgRect) && SRE && SRE->Rpt && SRE->Rpt->ShowTopScale) {
    for (int32_t p = 1; p <= ActnCol_Num_Shown(); ++p) {
      int32_t l, r;
      ActnColRec rec;
      if (!ActnCol_Get_Col_Span(p, &l, &r) || !ActnCol_Get_Col(ActnCol_Get_ColID(p), &rec)) continue;
      int32_t edge = r - 1;
      if ((rec.ActnFlags & 1) && !aEvent.RightBtn && aPt.x >= edge - 2 && aPt.x < edge + 3) {
        *aHit = {ActnHit_THdg_Edge, 0, p, rec.ActnType, 0};
        *aCursor = Cur_ColWth;
        return true;
      }
    }
    for (int32_t p = 1; p <= ActnCol_Num_Shown(); ++p) {
      int32_t l, r;
      ActnColRec rec;
      if (ActnCol_Get_Col_Span(p, &l, &r) && aPt.x >= l && aPt.x < r && ActnCol_Get_Col(ActnCol_Get_ColID(p), &rec)) {
        *aHit = {ActnHit_THdg, 0, p, rec.ActnType, 0};
        return true;
      }
    }
    return false;
  }
  if (Actncol_In(aPt, BotHdgRect)) return true;
  if (!Actncol_In(aPt, ActnRect)) return false;
  if (ActnCol_Hit_Other(aPt, aHit, aCursor)) return true;
  int32_t first, last;
  ActnCol_Get_Visible_Lines(&first, &last);
  for (int32_t line = first; line <= last; ++line) {
    int32_t t, b;
    if (!ActnCol_Get_Line_Span(line, &t, &b) || aPt.y < t || aPt.y >= b) continue;
    for (int32_t p = 1; p <= ActnCol_Num_Shown(); ++p) {
      int32_t l, r;
      ActnColRec rec;
      if (!ActnCol_Get_Col_Span(p, &l, &r) || aPt.x < l || aPt.x >= r) continue;
      if (!ActnCol_Get_Col(ActnCol_Get_ColID(p), &rec)) return false;
      ActnHitRec hit = {ActnHit_Cell, line, p, rec.ActnType, 0};
      if (!ActnCol_Cell_Enabled(hit)) return false;
      *aHit = hit;
      if (!ActnCol_Get_Cursor(rec.ActnType, aCursor)) *aCursor = Cur_Arrow;
      return true;
    }
    return false;
  }
  return false;
}

void cActnCol::ActnCol_Mouse_Over(Pt aPt, const ActnEvent &aEvent) {
  ActnHitRec hit;
  int32_t cursor;
  if (!ActnCol_Hit_Test(aPt, aEvent, &hit, &cursor) || !Host) return;
  Host->ActnHost_Set_Cursor(cursor);
  int16_t list, item;
  Rect r;
  if (hit.Kind == ActnHit_THdg && ActnCol_Get_Hint(hit.ActnType, &list, &item) && ActnCol_Get_Hdg_Rect(hit.Pos, &r))
    Host->ActnHost_Arm_Hint(list, item, r);
}

void cActnCol::ActnCol_Select_Line(Pt aPt, int32_t aLine) {
  if (SRE && Host) Host->ActnHost_Track_Lines(aPt, aLine);
}

bool cActnCol::ActnCol_Click(Pt aPt, const ActnEvent &aEvent) {
  ActnHitRec hit;
  int32_t cursor;
  if (!ActnCol_Hit_Test(aPt, aEvent, &hit, &cursor)) return false;
  switch (hit.Kind) {
    case ActnHit_THdg: ActnCol_Track_THdg(aPt, aEvent, hit.Pos); break;
    case ActnHit_THdg_Edge: {
      int32_t l, r;
      int16_t id = ActnCol_Get_ColID(hit.Pos);
      if (aEvent.RightBtn || !Host || !ActnCol_Get_Col_Span(hit.Pos, &l, &r)) break;
      int16_t x = Host->ActnHost_Drag_VLine(aPt, SRE_Clamp16(l + ActnCol_Min_Wth), SRE ? SRE->ViewRect.right : 32000);
      if (x == NilShort) break;
      int32_t w = x - l;
      if (w < ActnCol_Min_Wth) w = ActnCol_Min_Wth;
      ActnCol_Set_Col_Wth(id, SRE_Clamp16(w), true, true);
      break;
    }
    case ActnHit_Cell: ActnCol_Cell_Action(aPt, hit.Line, hit.Pos, hit.ActnType); break;
    case ActnHit_View:
      if (Host) Host->ActnHost_Track_LineHth(aPt, hit.Line);
      break;
    default: break;
  }
  return true;
}

void cActnCol::ActnCol_Dump() {
  if (!ColTbl) {
    Bug_Str("ColTbl = NIL");
  } else {
    ColTbl->VLT_Dump("ColTbl", "ActnType, Wth");
    for (int32_t i = 1; i <= ColTbl->mNumLines; ++i) {
      ActnColRec rec = {};
      ColTbl->VLT_Get_Line(i, &rec);
      Bug_TblLine_2Long(i, rec.ActnType, rec.Wth);
    }
  }
  if (!ColDisTbl) Bug_Str("ColDisTbl = NIL");
  else ColDisTbl->VLT_Dump_Shorts("ColDisTbl", "ColID");
  Bug_Str_2Long("ColWth, Visible = ", ColWth, Visible);
  Bug_Str_Hex("SRE = ", static_cast<uint32_t>(reinterpret_cast<uintptr_t>(SRE)));
  Dump_Rect("ActnColRect = ", ActnColRect);
  Dump_Rect("TopHdgRect = ", TopHdgRect);
  Dump_Rect("BotHdgRect = ", BotHdgRect);
  Dump_Rect("ActnRect = ", ActnRect);
}
