// Time-bar definitions: the list, its lines and looks, its stream, and the
// validation of one definition.
#include "grbar.h"

#include <cstring>
#include <initializer_list>

#include "datetime.h"

namespace {

constexpr int16_t kDfltBodyFill = 7;    // yellow: the first definition's body
constexpr int16_t kOtherBodyFill = 3;   // green: every later one
constexpr int16_t kDiamond = 4, kSquare = 5;
constexpr int16_t kStartTimeDflt = 480, kFinishTimeDflt = 1020;

// The fewest bytes a stored line takes (a version-1 point has 8).
constexpr int64_t kMinLineBytes = 2 + 8 + 8 + 4 + 20 + 16 + 20;

cStr *Copy_Text(const cStr *aText) {
  if (!aText) return nullptr;
  cStr *s = new cStr;
  if (s) s->Str_Set(aText);
  return s;
}

void Free_Text(cStr **aText) {
  delete *aText;
  *aText = nullptr;
}

ErrCd Put_Point(cRWBf *aBuf, const GrBarPoint &p) {
  ErrCd err = 0;
  for (uint16_t v : {p.DateFile, p.DateFld, p.TimeFile, p.TimeFld, p.LabelFile, p.LabelFld})
    if (!err) err = aBuf->RWBf_Put_UShort(v);
  // Every point is written with its text, an empty one too, and one that
  // has no text object (made here, or read from before labels) as empty:
  // every point read back has a text object, so this is the form a read
  // list writes again.
  static const cStr kNoText;
  const cStr *text = p.LabelText ? p.LabelText : &kNoText;
  if (!err) err = aBuf->RWBf_Put_Ptr(text);
  if (!err) err = text->Str_PutTo_RWBf(aBuf);
  if (!err) err = aBuf->RWBf_Put_ULong(static_cast<uint32_t>(p.StaticDate));
  if (!err) err = aBuf->RWBf_Put_Short(p.StaticTime);
  if (!err) err = aBuf->RWBf_Put_UChar(p.EmptyToCur);
  return err;
}

ErrCd Get_Label_Text(cRWBf *aBuf, uint16_t aVersion, GrBarPoint *p) {
  p->LabelText = new cStr;
  if (!p->LabelText) return ErrStream;
  if (aVersion == 4) {
    int32_t len = 0;
    Hdl block = aBuf->RWBf_Get_Block(&len);
    if (!block && aBuf->mErr) return aBuf->mErr;
    if (block) p->LabelText->Str_Set_Bytes(reinterpret_cast<const char *>(block), len);
    Disp_Hdl(block);
    return 0;
  }
  uint32_t present = 0;
  ErrCd err = aBuf->RWBf_Get_Ptr(&present);
  if (!err && present) err = p->LabelText->Str_GetFrom_RWBf(aBuf);
  return err;
}

ErrCd Get_Point(cRWBf *aBuf, uint16_t aVersion, GrBarPoint *p) {
  ErrCd err = 0;
  for (uint16_t *v : {&p->DateFile, &p->DateFld, &p->TimeFile, &p->TimeFld})
    if (!err) err = aBuf->RWBf_Get_UShort(v);
  if (!err && aVersion >= 4) {
    err = aBuf->RWBf_Get_UShort(&p->LabelFile);
    if (!err) err = aBuf->RWBf_Get_UShort(&p->LabelFld);
    if (!err) err = Get_Label_Text(aBuf, aVersion, p);
  }
  if (!err && aVersion >= 2) {
    uint32_t day = 0;
    err = aBuf->RWBf_Get_ULong(&day);
    p->StaticDate = static_cast<int32_t>(day);
    if (!err) err = aBuf->RWBf_Get_Short(&p->StaticTime);
  }
  if (!err && aVersion >= 3) err = aBuf->RWBf_Get_UChar(&p->EmptyToCur);
  return err;
}

ErrCd Put_PointLook(cRWBf *aBuf, const GrBarPointLook &l) {
  ErrCd err = aBuf->RWBf_Put_Coord(l.Size);
  if (!err) err = aBuf->RWBf_Put_Short(l.FillPat);
  if (!err) err = aBuf->RWBf_Put_Color(static_cast<uint32_t>(l.FillColor));
  if (!err) err = aBuf->RWBf_Put_Short(l.OutlineWth);
  if (!err) err = aBuf->RWBf_Put_Short(l.OutlinePat);
  if (!err) err = aBuf->RWBf_Put_Color(static_cast<uint32_t>(l.OutlineColor));
  if (!err) err = aBuf->RWBf_Put_Coord(l.XOffset);
  if (!err) err = aBuf->RWBf_Put_Coord(l.YOffset);
  return err;
}

ErrCd Put_BodyLook(cRWBf *aBuf, const GrBarLook &l) {
  ErrCd err = aBuf->RWBf_Put_Coord(l.Height);
  if (!err) err = aBuf->RWBf_Put_Short(l.FillPat);
  if (!err) err = aBuf->RWBf_Put_Color(static_cast<uint32_t>(l.FillColor));
  if (!err) err = aBuf->RWBf_Put_Short(l.OutlineWth);
  if (!err) err = aBuf->RWBf_Put_Short(l.OutlinePat);
  if (!err) err = aBuf->RWBf_Put_Color(static_cast<uint32_t>(l.OutlineColor));
  return err;
}

ErrCd Get_Color(cRWBf *aBuf, int32_t *aOut) {
  uint32_t c = 0;
  ErrCd err = aBuf->RWBf_Get_Color(&c);
  *aOut = static_cast<int32_t>(c);
  return err;
}

ErrCd Get_PointLook(cRWBf *aBuf, GrBarPointLook *l) {
  ErrCd err = aBuf->RWBf_Get_Coord(&l->Size);
  if (!err) err = aBuf->RWBf_Get_Short(&l->FillPat);
  if (!err) err = Get_Color(aBuf, &l->FillColor);
  if (!err) err = aBuf->RWBf_Get_Short(&l->OutlineWth);
  if (!err) err = aBuf->RWBf_Get_Short(&l->OutlinePat);
  if (!err) err = Get_Color(aBuf, &l->OutlineColor);
  if (!err) err = aBuf->RWBf_Get_Coord(&l->XOffset);
  if (!err) err = aBuf->RWBf_Get_Coord(&l->YOffset);
  return err;
}

ErrCd Get_BodyLook(cRWBf *aBuf, GrBarLook *l) {
  ErrCd err = aBuf->RWBf_Get_Coord(&l->Height);
  if (!err) err = aBuf->RWBf_Get_Short(&l->FillPat);
  if (!err) err = Get_Color(aBuf, &l->FillColor);
  if (!err) err = aBuf->RWBf_Get_Short(&l->OutlineWth);
  if (!err) err = aBuf->RWBf_Get_Short(&l->OutlinePat);
  if (!err) err = Get_Color(aBuf, &l->OutlineColor);
  return err;
}

ErrCd Put_Entry(cRWBf *aBuf, const GrBarEntry &e) {
  ErrCd err = aBuf->RWBf_Put_Short(e.Line.GraphLine);
  if (!err) err = Put_Point(aBuf, e.Line.Start);
  if (!err) err = Put_Point(aBuf, e.Line.Finish);
  if (!err) err = aBuf->RWBf_Put_Short(e.Line.StartShape);
  if (!err) err = aBuf->RWBf_Put_Short(e.Line.FinishShape);
  if (!err) err = Put_PointLook(aBuf, e.Looks.StartLook);
  if (!err) err = Put_BodyLook(aBuf, e.Looks.BodyLook);
  if (!err) err = Put_PointLook(aBuf, e.Looks.FinishLook);
  return err;
}

// A point before version 2 has no static values: they are nil.
void Clear_Point(GrBarPoint *p) {
  memset(p, 0, sizeof *p);
  p->StaticDate = NilLong;
  p->StaticTime = NilShort;
}

// Checks one end: its date (aDateCode) and its time (aDateCode + 1).
bool VDate_Point(GrBarPoint *p, bool aFix, int16_t aDateCode, int16_t aTimeDflt, int16_t *aCode) {
  *aCode = 0;
  if (p->DateFile == GrBar_NoFld) {
    if (p->DateFld == 0 && aFix) p->StaticDate = NilLong;
    if (p->DateFld == 1 && p->StaticDate == NilLong) {
      *aCode = aDateCode;
      return false;
    }
  } else if (aFix) {
    p->StaticDate = NilLong;
  }
  int16_t timeCode = static_cast<int16_t>(aDateCode + 1);
  if (p->TimeFile != GrBar_NoFld) {
    if (!p->TimeFile || !p->TimeFld) {
      *aCode = timeCode;
      return false;
    }
    if (aFix) p->StaticTime = NilShort;
    return true;
  }
  if (p->TimeFld == 0) {
    if (aFix) p->StaticTime = NilShort;
  } else if (p->TimeFld == 1 && p->StaticTime == NilShort) {
    *aCode = timeCode;
    if (!aFix) return false;
    p->StaticTime = aTimeDflt;
    *aCode = 0;
  }
  return true;
}

}  // namespace

GrBarPointLook GrBar_Dflt_PointLook() { return GrBarPointLook{11, 1, 1, 25, 1, 0, 0, 0}; }
GrBarLook GrBar_Dflt_BodyLook() { return GrBarLook{7, 4, 0, 25, 1, 0}; }

GrBarLineTL *GrBarLineTL_New(GrBarLineTL *aStorage) {
  return static_cast<GrBarLineTL *>(VLT_New(aStorage, static_cast<int16_t>(sizeof(GrBarEntry))));
}

void GrBarLineTL::VLT_Disp_Lines() {
  for (int32_t i = 1; i <= mNumLines; ++i) GrBarLine_Free_Labels(&GrBarLineTL_Entry(i)->Line);
}

GrBarEntry *GrBarLineTL::GrBarLineTL_Entry(int32_t aLine) {
  return VLT_Line_Valid(aLine) ? reinterpret_cast<GrBarEntry *>(VLT_Get_LinePtr(aLine)) : nullptr;
}

bool GrBarLineTL::GrBarLineTL_Get_Line(int32_t aLine, GrBarLine *aOut) {
  GrBarEntry *e = GrBarLineTL_Entry(aLine);
  if (!e) return false;
  *aOut = e->Line;
  return true;
}

bool GrBarLineTL::GrBarLineTL_Insert_New(const GrBarLine &aRec, int32_t aLine) {
  if (!VLT_Line_Valid(aLine)) aLine = mNumLines + 1;
  GrBarEntry e;
  memset(&e, 0, sizeof e);
  e.Line = aRec;
  e.Line.Start.LabelText = Copy_Text(aRec.Start.LabelText);
  e.Line.Finish.LabelText = Copy_Text(aRec.Finish.LabelText);
  e.Line.StartShape = kDiamond;
  e.Line.FinishShape = kSquare;
  e.Looks.StartLook = GrBar_Dflt_PointLook();
  e.Looks.StartLook.Size = 7;
  e.Looks.FinishLook = e.Looks.StartLook;
  e.Looks.BodyLook = GrBar_Dflt_BodyLook();
  e.Looks.BodyLook.Height = 5;
  e.Looks.BodyLook.FillPat = 1;
  e.Looks.BodyLook.FillColor = aLine == 1 ? kDfltBodyFill : kOtherBodyFill;
  if (VLT_Insert_Line(aLine, &e)) return true;
  GrBarLine_Free_Labels(&e.Line);
  return false;
}

void GrBarLineTL::GrBarLineTL_Set_Line(int32_t aLine, const GrBarLine &aRec) {
  GrBarEntry *e = GrBarLineTL_Entry(aLine);
  if (!e) return;
  cStr *start = Copy_Text(aRec.Start.LabelText), *finish = Copy_Text(aRec.Finish.LabelText);
  GrBarLine_Free_Labels(&e->Line);
  e->Line.GraphLine = aRec.GraphLine;
  e->Line.Start = aRec.Start;
  e->Line.Finish = aRec.Finish;
  e->Line.Start.LabelText = start;
  e->Line.Finish.LabelText = finish;
}

void GrBarLineTL::GrBarLineTL_Set_Look(int32_t aLine, const GrBarLooks &aLooks, int16_t aStartShape,
                                       int16_t aFinishShape) {
  GrBarEntry *e = GrBarLineTL_Entry(aLine);
  if (!e) return;
  e->Looks = aLooks;
  e->Line.StartShape = aStartShape;
  e->Line.FinishShape = aFinishShape;
}

void GrBarLineTL::GrBarLineTL_Move_Line(int32_t aFrom, int32_t aTo) {
  if (VLT_Line_Valid(aFrom) && VLT_Line_Valid(aTo)) VLT_Move_Line(aFrom, aTo);
}

void GrBarLineTL::GrBarLineTL_Delete_Line(int32_t aLine) {
  GrBarEntry *e = GrBarLineTL_Entry(aLine);
  if (!e) return;
  GrBarLine_Free_Labels(&e->Line);
  VLT_Delete_Line(aLine);
}

void GrBarLineTL::GrBarLineTL_Clear() {
  VLT_Disp_Lines();
  VLT_Set_NumLines(0);
}

ErrCd GrBarLineTL_PutTo_RWBf(GrBarLineTL *aList, cRWBf *aBuf) {
  aList->Version = GrBarLineTL_Version;
  ErrCd err = aBuf->RWBf_Put_UShort(aList->Version);
  if (!err) err = aBuf->RWBf_Put_Long(aList->mNumLines);
  for (int32_t i = 1; i <= aList->mNumLines && !err; ++i) err = Put_Entry(aBuf, *aList->GrBarLineTL_Entry(i));
  return aList->mErr = err;
}

ErrCd GrBarLineTL_GetFrom_RWBf(GrBarLineTL *aList, cRWBf *aBuf) {
  aList->GrBarLineTL_Clear();
  int32_t n = 0;
  ErrCd err = aBuf->RWBf_Get_UShort(&aList->Version);
  if (!err) err = aBuf->RWBf_Get_Long(&n);
  // A newer list may hold fields this one cannot place.
  if (!err && aList->Version > GrBarLineTL_Version) err = ErrStream;
  if (!err && (n < 0 || n * kMinLineBytes > aBuf->RWBf_Bytes_Left())) err = ErrStream;
  // Lines are added as they are read whole, so a failure keeps only the
  // lines read before it, each with the texts it owns.
  for (int32_t i = 1; i <= n && !err; ++i) {
    GrBarEntry e;
    memset(&e, 0, sizeof e);
    GrBarLine_Clear(&e.Line);
    err = aBuf->RWBf_Get_Short(&e.Line.GraphLine);
    if (!err) err = Get_Point(aBuf, aList->Version, &e.Line.Start);
    if (!err) err = Get_Point(aBuf, aList->Version, &e.Line.Finish);
    if (!err) err = aBuf->RWBf_Get_Short(&e.Line.StartShape);
    if (!err) err = aBuf->RWBf_Get_Short(&e.Line.FinishShape);
    if (!err) err = Get_PointLook(aBuf, &e.Looks.StartLook);
    if (!err) err = Get_BodyLook(aBuf, &e.Looks.BodyLook);
    if (!err) err = Get_PointLook(aBuf, &e.Looks.FinishLook);
    if (!err && !aList->VLT_Insert_Line(i, &e)) err = ErrStream;
    if (err) GrBarLine_Free_Labels(&e.Line);
  }
  return aList->mErr = err;
}

GrBarLineTL *GrBarLineTL_Duplicate(GrBarLineTL *aList) {
  cMemRWBf *buf = MemRWBf_Make(512, true);
  if (!buf) return nullptr;
  GrBarLineTL *copy = nullptr;
  if (GrBarLineTL_PutTo_RWBf(aList, buf) == 0) {
    buf->mPos = 0;
    copy = GrBarLineTL_New(new GrBarLineTL);
    if (copy && GrBarLineTL_GetFrom_RWBf(copy, buf) != 0) {
      Disp_Obj(copy);
      copy = nullptr;
    }
  }
  Disp_Obj(buf);
  return copy;
}

void GrBarLine_Clear(GrBarLine *aRec) {
  memset(aRec, 0, sizeof *aRec);
  aRec->GraphLine = NilShort;
  Clear_Point(&aRec->Start);
  Clear_Point(&aRec->Finish);
}

void GrBarLine_Free_Labels(GrBarLine *aRec) {
  Free_Text(&aRec->Start.LabelText);
  Free_Text(&aRec->Finish.LabelText);
}

bool GrBarLine_VDate(GrBarLine *aRec, bool aFix, int16_t *aCode) {
  *aCode = 0;
  if (aRec->GraphLine < 1) {
    *aCode = GrBarErr_NoGraphLine;
    if (!aFix) return false;
    aRec->GraphLine = 1;
  }
  if (!VDate_Point(&aRec->Start, aFix, GrBarErr_NoStartDate, kStartTimeDflt, aCode)) return false;
  return VDate_Point(&aRec->Finish, aFix, GrBarErr_NoFinishDate, kFinishTimeDflt, aCode);
}

int16_t GrBarLine_Get_FldEnds(const GrBarLine &aRec) {
  return static_cast<int16_t>((aRec.Start.DateFile != GrBar_NoFld ? 1 : 0) +
                              (aRec.Finish.DateFile != GrBar_NoFld ? 2 : 0));
}

GrBarPoint *GrBarLine_Get_Point(GrBarLine *aRec, int16_t aWhich) {
  if (aWhich == GrBar_Start) return &aRec->Start;
  if (aWhich == GrBar_Finish) return &aRec->Finish;
  return nullptr;
}

void GrBarLine_Get_Label_Text(GrBarLine *aRec, int16_t aWhich, cStr *aOut) {
  GrBarPoint *p = GrBarLine_Get_Point(aRec, aWhich);
  if (p && p->LabelText) aOut->Str_Set(p->LabelText);
  else aOut->Str_Set_CStr("");
}

void GrBarLine_Set_Label_Text(GrBarLine *aRec, int16_t aWhich, const cStr *aText) {
  GrBarPoint *p = GrBarLine_Get_Point(aRec, aWhich);
  if (!p) return;
  if (!aText || aText->mLen == 0) {
    Free_Text(&p->LabelText);
    return;
  }
  if (!p->LabelText) p->LabelText = new cStr;
  if (p->LabelText) p->LabelText->Str_Set(aText);
}

void GrBarLine_Set_Label_Fld(GrBarLine *aRec, int16_t aWhich, uint16_t aFileID, uint16_t aFldID) {
  GrBarPoint *p = GrBarLine_Get_Point(aRec, aWhich);
  if (!p) return;
  p->LabelFile = aFileID;
  p->LabelFld = aFldID;
  if (!p->LabelText) p->LabelText = new cStr;
}
