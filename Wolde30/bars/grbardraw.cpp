// The geometry of one time bar and the shared point-shape table.
#include "grbardraw.h"

#include <algorithm>
#include <cstring>

#include "blktbl.h"
#include "grgeom.h"
#include "rectpt.h"

namespace {

cVLT *gShapeKinds = nullptr;     // 2-byte lines: each shape's kind
cBlkTbl *gShapeData = nullptr;   // block i: shape i's polygon, or empty
Hdl gScratch = nullptr;

struct ShapeDef {
  uint16_t mKind;
  int16_t mCount;
  Pt mPts[5];
};

const ShapeDef kShapes[] = {
    {GrShape_StretchPoly, 4, {{0, -10}, {10, 10}, {-10, 10}, {0, -10}}},
    {GrShape_StretchPoly, 4, {{-10, -10}, {10, -10}, {0, 10}, {-10, -10}}},
    {GrShape_Oval, 0, {}},
    {GrShape_StretchPoly, 5, {{0, -10}, {10, 0}, {0, 10}, {-10, 0}, {0, -10}}},
    {GrShape_Rect, 0, {}},
};

int16_t Grbardraw_S16(int32_t v) { return static_cast<int16_t>(std::clamp<int32_t>(v, INT16_MIN, INT16_MAX)); }

bool Grbardraw_Nil(int16_t x) { return x == NilShort; }

int16_t At_Least(int16_t v, int16_t aMin) { return v < aMin ? aMin : v; }

Hdl Make_Poly(const ShapeDef &d) {
  Hdl poly = Gr_Open_Poly(d.mPts[0]);
  for (int16_t i = 1; poly && i < d.mCount; ++i) poly = Gr_Add_Poly_Point(poly, d.mPts[i]);
  Gr_Close_Poly(poly);
  return poly;
}

bool Add_Shape(const ShapeDef &d) {
  uint16_t kind = d.mKind;
  int32_t n = gShapeKinds->mNumLines + 1;
  if (!gShapeKinds->VLT_Insert_Line(n, &kind)) return false;
  Hdl poly = d.mCount ? Make_Poly(d) : nullptr;
  int32_t size = Gr_Poly_Size(poly);
  bool ok = gShapeData->BlkTbl_Insert_Blk(n, false, poly, 0, nullptr, size);
  Gr_Dispose_Poly(poly);
  return ok;
}

const GrBarPointLook &Look_Of(const GrBarDraw &r, int16_t aWhich) {
  return aWhich == GrBar_Start ? r.StartLook : r.FinishLook;
}

int16_t Grbardraw_X_Of(const GrBarDraw &r, int16_t aWhich) { return aWhich == GrBar_Start ? r.StartX : r.FinishX; }

bool Hit_Point(Pt p, int16_t x, int16_t y, const GrBarPointLook &l) {
  Rect r;
  return GrBar_Point_Rect(x, y, At_Least(l.Size, GrBar_Min_Hit_Size), l.XOffset, l.YOffset, &r) &&
         Pt_In_Rect(p, r);
}

}  // namespace

void GrBarDraw_Init(GrBarDraw *aRec) {
  memset(aRec, 0, sizeof *aRec);
  aRec->StartLook = aRec->FinishLook = GrBar_Dflt_PointLook();
  aRec->BodyLook = GrBar_Dflt_BodyLook();
  aRec->StartX = aRec->FinishX = aRec->CenterY = NilShort;
}

bool GrBar_Body_Rect(int16_t x1, int16_t x2, int16_t y, int16_t aHeight, Rect *aOut) {
  *aOut = Rect{0, 0, 0, 0};
  if (Grbardraw_Nil(x1) || Grbardraw_Nil(x2) || aHeight <= 0) return false;
  int16_t top = Grbardraw_S16(y - aHeight / 2);
  *aOut = Rect{std::min(x1, x2), top, Grbardraw_S16(std::max(x1, x2) + 1), Grbardraw_S16(top + aHeight)};
  return true;
}

bool GrBar_Point_Rect(int16_t x, int16_t y, int16_t aSize, int16_t aXOff, int16_t aYOff, Rect *aOut) {
  *aOut = Rect{0, 0, 0, 0};
  if (Grbardraw_Nil(x) || aSize <= 0) return false;
  int16_t left = Grbardraw_S16(x + aXOff - aSize / 2), top = Grbardraw_S16(y - aYOff - aSize / 2);
  *aOut = Rect{left, top, Grbardraw_S16(left + aSize), Grbardraw_S16(top + aSize)};
  return true;
}

void GrBarDraw_Set_Sample(GrBarDraw *aRec, const Rect &aRect, int16_t aDivisor) {
  int32_t w = aRect.right - aRect.left - 1;
  int32_t m = aDivisor ? w / aDivisor : 0;
  int16_t mid = Grbardraw_S16((aRect.left + aRect.right - 1) / 2);
  aRec->StartX = Grbardraw_S16(aRect.left + m);
  aRec->FinishX = Grbardraw_S16(aRect.right - m);
  aRec->CenterY = Grbardraw_S16((aRect.top + aRect.bottom - 1) / 2);
  if (aRec->Kind == GrBarKind_StartMile) {
    aRec->StartX = mid;
    aRec->FinishX = NilShort;
  } else if (aRec->Kind == GrBarKind_FinishMile) {
    aRec->FinishX = mid;
    aRec->StartX = NilShort;
  }
}

bool GrBarDraw_Hit(Pt p, const GrBarDraw &aRec, int16_t *aPart) {
  *aPart = GrBarPart_None;
  Rect body;
  if (Hit_Point(p, aRec.FinishX, aRec.CenterY, aRec.FinishLook)) *aPart = GrBarPart_Finish;
  else if (Hit_Point(p, aRec.StartX, aRec.CenterY, aRec.StartLook)) *aPart = GrBarPart_Start;
  else if (GrBar_Body_Rect(aRec.StartX, aRec.FinishX, aRec.CenterY,
                           At_Least(aRec.BodyLook.Height, GrBar_Min_Hit_Size), &body) &&
           Pt_In_Rect(p, body))
    *aPart = GrBarPart_Body;
  return *aPart != GrBarPart_None;
}

void GrBarDraw_Outline_Rects(const GrBarDraw &aRec, Rect *aStart, Rect *aBody, Rect *aFinish) {
  *aStart = *aFinish = Rect{0, 0, 0, 0};
  bool hasBody = GrBar_Body_Rect(aRec.StartX, aRec.FinishX, aRec.CenterY, aRec.BodyLook.Height, aBody);
  const GrBarPointLook &s = aRec.StartLook, &f = aRec.FinishLook;
  if (aRec.StartShape && aRec.StartX != aRec.FinishX &&
      GrBar_Point_Rect(aRec.StartX, aRec.CenterY, s.Size, s.XOffset, s.YOffset, aStart) && hasBody)
    aBody->left = Grbardraw_S16(aStart->right - 1);
  if (aRec.FinishShape && GrBar_Point_Rect(aRec.FinishX, aRec.CenterY, f.Size, f.XOffset, f.YOffset, aFinish) &&
      hasBody) {
    if (aRec.FinishX <= aRec.StartX) aBody->left = Grbardraw_S16(aFinish->right - 1);
    else aBody->right = Grbardraw_S16(aFinish->left + 1);
  }
  // The point squares may cover the whole body: nothing of it is left.
  if (hasBody && aBody->right <= aBody->left) *aBody = Rect{0, 0, 0, 0};
}

void GrBarDraw_Cap_Sizes(GrBarDraw *aRec, int16_t aMax) {
  aRec->StartLook.Size = std::min(aRec->StartLook.Size, aMax);
  aRec->FinishLook.Size = std::min(aRec->FinishLook.Size, aMax);
  aRec->BodyLook.Height = std::min(aRec->BodyLook.Height, aMax);
}

void GrBarLabel_Init(GrBarLabel *aLabel, int16_t aWhich) {
  memset(aLabel, 0, sizeof *aLabel);
  aLabel->Anchor = aWhich;
  aLabel->Transparent = 1;
}

void GrBarLabel_For_End(GrBarLabel *aLabel, int16_t aWhich, const GrBarDraw &aRec, const TStyle &aStyle) {
  GrBarLabel_Init(aLabel, aWhich);
  aLabel->Style = aStyle;
  int16_t half = Look_Of(aRec, aWhich).Size / 2;
  int32_t dx = aWhich == GrBar_Start ? -(GrBar_Label_Gap + half) : half + GrBar_Label_Gap;
  aLabel->DX = static_cast<int8_t>(std::clamp<int32_t>(dx, -128, 127));
  aLabel->Style.mHAlign = aWhich == GrBar_Start ? 1 : -1;
}

bool GrBarLabel_Rect(const GrBarLabel &aLabel, const GrBarDraw &aRec, int16_t aAscent, int16_t aDescent,
                     int16_t aWidth, Rect *aOut) {
  *aOut = Rect{0, 0, 0, 0};
  int16_t x = Grbardraw_X_Of(aRec, aLabel.Anchor);
  if (Grbardraw_Nil(x) || Grbardraw_Nil(aRec.CenterY)) return false;
  int32_t h = aAscent + aDescent, left = x + aLabel.DX;
  if (aLabel.Style.mHAlign == 0) left -= aWidth / 2;
  else if (aLabel.Style.mHAlign > 0) left -= aWidth;
  int32_t top = aRec.CenterY - h / 2 - aLabel.DY;
  *aOut = Rect{Grbardraw_S16(left), Grbardraw_S16(top), Grbardraw_S16(left + aWidth + 1), Grbardraw_S16(top + h + 1)};
  return true;
}

bool GrBarShape_Init_Table() {
  if (gShapeKinds) return true;
  gShapeKinds = VLT_New(new cVLT, 2);
  gShapeData = BlkTbl_New(new cBlkTbl);
  gScratch = Hdl_New(64);
  bool ok = gShapeKinds && gShapeData && gScratch;
  for (const ShapeDef &d : kShapes) ok = ok && Add_Shape(d);
  if (!ok) GrBarShape_Dispose_Table();
  return ok;
}

void GrBarShape_Dispose_Table() {
  Disp_Obj(gShapeKinds);
  Disp_Obj(gShapeData);
  Disp_Hdl(gScratch);
  gShapeKinds = nullptr;
  gShapeData = nullptr;
  gScratch = nullptr;
}

int16_t GrBarShape_Count() { return gShapeKinds ? static_cast<int16_t>(gShapeKinds->mNumLines) : 0; }

uint16_t GrBarShape_Get(int16_t aShape, bool aWithData, GrShapeData *aData) {
  *aData = GrShapeData{nullptr, 0, 0};
  uint16_t kind = 0;
  if (!gShapeKinds || !gShapeKinds->VLT_Get_Line(aShape, &kind)) return 0;
  bool hasData = kind == GrShape_FitPoly || kind == GrShape_Picture || kind == GrShape_StretchPoly;
  int32_t off = 0, len = 0;
  uint8_t *addr = nullptr;
  if (aWithData && hasData && gShapeData->BlkTbl_Get_Blk(aShape, false, &off, &addr, &len) && len > 0 &&
      len <= UINT16_MAX)
    *aData = GrShapeData{gShapeData->mData, static_cast<uint32_t>(off), static_cast<uint16_t>(len)};
  return kind;
}

Hdl GrBarShape_Scratch(const GrShapeData &aData) {
  if (!aData.mBlock || !aData.mSize || !gScratch) return nullptr;
  if (aData.mOffset + aData.mSize > static_cast<uint32_t>(Hdl_Size(aData.mBlock))) return nullptr;
  if (Hdl_Size(gScratch) != aData.mSize) {
    Hdl grown = Hdl_Resize(gScratch, aData.mSize);
    if (!grown) return nullptr;
    gScratch = grown;
  }
  memcpy(gScratch, aData.mBlock + aData.mOffset, aData.mSize);
  return gScratch;
}

bool GrBarLineTL_Get_Draw(GrBarLineTL *aList, int32_t aLine, bool aWithData, GrBarDraw *aRec) {
  GrBarDraw_Init(aRec);
  GrBarEntry *e = aList ? aList->GrBarLineTL_Entry(aLine) : nullptr;
  if (!e) return false;
  bool noStart = !e->Line.Start.DateFile, noFinish = !e->Line.Finish.DateFile;
  aRec->Kind = noFinish && !noStart ? GrBarKind_StartMile : noStart && !noFinish ? GrBarKind_FinishMile
                                                                                  : GrBarKind_Bar;
  aRec->StartLook = e->Looks.StartLook;
  aRec->BodyLook = e->Looks.BodyLook;
  aRec->FinishLook = e->Looks.FinishLook;
  aRec->StartShape = GrBarShape_Get(e->Line.StartShape, aWithData, &aRec->StartData);
  aRec->FinishShape = GrBarShape_Get(e->Line.FinishShape, aWithData, &aRec->FinishData);
  return true;
}
