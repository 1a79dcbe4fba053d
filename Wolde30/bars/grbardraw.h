// The geometry of one time bar, without a device: the drawing record
// (GrBarDraw) with its positions and looks, the body and point rectangles,
// the sample layout, the hit test, the rectangles of the drag outline, the
// label record and its layout, and the point-shape table shared by every
// report.
//
// Contract: coordinates are 16-bit pixels; NilShort marks a missing x. A
// body needs both x and a height above 0; a point needs its x (its size may
// be 0: it is then drawn as nothing but still hit at the least hit size).
// Rectangles keep right and bottom exclusive. Shape data handed out by
// GrBarShape_Get belongs to the table, which lives for the whole run: a
// drawing copies it into the scratch block (GrBarShape_Scratch) before
// mapping it, so the table is never changed.
#pragma once

#include <cstdint>

#include "grbar.h"
#include "mem.h"
#include "rect.h"
#include "tstyle.h"

// Bar kinds: a bar from start to finish, a start milestone, a finish one.
enum : uint16_t { GrBarKind_Bar = 0, GrBarKind_StartMile = 1, GrBarKind_FinishMile = 2 };
// Point-shape kinds.
enum : uint16_t {
  GrShape_None = 0,
  GrShape_FitPoly = 1,
  GrShape_Picture = 2,
  GrShape_Rect = 3,
  GrShape_Oval = 4,
  GrShape_StretchPoly = 5,
};
// Hit parts.
enum : int16_t { GrBarPart_None = 0, GrBarPart_Start = 1, GrBarPart_Body = 2, GrBarPart_Finish = 3 };

constexpr int16_t GrBar_Min_Hit_Size = 5;
constexpr int16_t GrBar_Label_Gap = 3;
constexpr int16_t GrBar_Sample_Divisor = 4;
constexpr int16_t GrBar_Preview_Divisor = 8;

struct GrShapeData {
  Hdl mBlock;
  uint32_t mOffset;
  uint16_t mSize;
};

struct GrBarDraw {
  uint16_t Kind;
  uint16_t StartShape;
  GrShapeData StartData;
  GrBarPointLook StartLook;
  GrBarLook BodyLook;
  GrBarPointLook FinishLook;
  GrShapeData FinishData;
  uint16_t FinishShape;
  int16_t StartX, FinishX;
  int16_t CenterY;
};

// A label of one end: anchor GrBar_Start or GrBar_Finish, always
// transparent for bars, offsets in pixels (a positive dy moves it up).
struct GrBarLabel {
  int16_t Anchor;
  uint8_t Transparent;
  int8_t DX, DY;
  TStyle Style;
};

void GrBarDraw_Init(GrBarDraw *aRec);
bool GrBar_Body_Rect(int16_t x1, int16_t x2, int16_t y, int16_t aHeight, Rect *aOut);
bool GrBar_Point_Rect(int16_t x, int16_t y, int16_t aSize, int16_t aXOff, int16_t aYOff, Rect *aOut);
// The bar laid out as a sample inside aRect with a margin of a 1/aDivisor
// of the width on each side.
void GrBarDraw_Set_Sample(GrBarDraw *aRec, const Rect &aRect, int16_t aDivisor);
// The part under p: the finish point, then the start point, then the body.
bool GrBarDraw_Hit(Pt p, const GrBarDraw &aRec, int16_t *aPart);
// The three frames the drag outline inverts (each may be empty).
void GrBarDraw_Outline_Rects(const GrBarDraw &aRec, Rect *aStart, Rect *aBody, Rect *aFinish);
// Sizes and heights limited to aMax (the palette's small samples).
void GrBarDraw_Cap_Sizes(GrBarDraw *aRec, int16_t aMax);

void GrBarLabel_Init(GrBarLabel *aLabel, int16_t aWhich);
// The label of one end of a definition with the report's label style: the
// start's text ends GrBar_Label_Gap pixels left of its point's square, the
// finish's begins as far right of its square.
void GrBarLabel_For_End(GrBarLabel *aLabel, int16_t aWhich, const GrBarDraw &aRec, const TStyle &aStyle);
// Where a label's text of width aWidth and height aAscent + aDescent goes;
// false when its anchor has no x.
bool GrBarLabel_Rect(const GrBarLabel &aLabel, const GrBarDraw &aRec, int16_t aAscent, int16_t aDescent,
                     int16_t aWidth, Rect *aOut);

// The shared point-shape table: made once at start-up (a second call does
// nothing), with the drawing's scratch block.
bool GrBarShape_Init_Table();
void GrBarShape_Dispose_Table();
int16_t GrBarShape_Count();
uint16_t GrBarShape_Get(int16_t aShape, bool aWithData, GrShapeData *aData);
// The scratch block holding a copy of aData, grown as needed; null when
// memory is refused or there is no data.
Hdl GrBarShape_Scratch(const GrShapeData &aData);

// Kind, shapes and looks of definition aLine; false when there is no such
// line (aRec then keeps its defaults).
bool GrBarLineTL_Get_Draw(GrBarLineTL *aList, int32_t aLine, bool aWithData, GrBarDraw *aRec);

// ---- on the current port (Windows builds only: grbardraw_win.cpp) ----------
class cIMSRpt;
// The body, then the start shape, then the finish shape, each only where it
// meets what the port is drawing (its clip: a window's update region).
void GrBarDraw_Draw(const GrBarDraw &aRec);
// Inverts the outline frames; a second call restores the pixels.
void GrBarDraw_XOR_Outline(const GrBarDraw &aRec);
// One label's text beside its end, transparent.
void GrBarLabel_Draw(const GrBarLabel &aLabel, const GrBarDraw &aRec, const cStr *aText);
// The start and finish labels of a drawn bar of definition aDef.
void GrBar_Draw_Labels(cIMSRpt *aRpt, const GrBarLine &aDef, const GrBarDraw &aRec, uint16_t aStartItem,
                       uint16_t aFinishItem);
// Whether a rectangle meets what the current port is drawing.
bool GrBar_Port_Meets(const Rect &aRect);
