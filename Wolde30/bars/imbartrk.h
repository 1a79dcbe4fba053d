// Dragging a time bar, without a view: which drag a press starts (its mode,
// whether the report lets its ends be edited, its cursor), and the state of
// one drag with its constraints, snapping and the midnight rules.
//
// Modes: 1 draw a new bar on an empty graph line, 2 the start point, 3 the
// body (the whole bar), 4 the finish point, 5 a bar whose finish is empty,
// 6 a bar whose start is empty. Editable ends: bit 1 the start's date may
// be written, bit 2 the finish's.
//
// Contract: date-times are plain minutes (no work calendar). A start never
// rests at minute 1440 (it becomes minute 0 of the next day); a finish moved
// onto midnight rests at minute 1440 of the day before. A date-time without
// minutes counts as midnight. The caller maps date-times to x through a
// function it hands in; nil date-times map to NilShort.
#pragma once

#include <cstdint>

#include "datetime.h"
#include "grbardraw.h"

enum : int16_t {
  IMBarMode_None = 0,
  IMBarMode_New = 1,
  IMBarMode_Start = 2,
  IMBarMode_Body = 3,
  IMBarMode_Finish = 4,
  IMBarMode_NoFinish = 5,
  IMBarMode_NoStart = 6,
};
enum : uint32_t { IMBarWrite_Start = 1, IMBarWrite_Finish = 2 };
enum : int16_t {
  IMBarCurs_New = 600,
  IMBarCurs_Start = 601,
  IMBarCurs_Finish = 602,
  IMBarCurs_Move = 603,
  IMBarCurs_No = 604,
};

// The item a press at y targets on a row whose top is aRowTop: 0 and false
// for a miss. aItems < 0: the bar's dates are in the row's own record (only
// item 1); otherwise a list of aItems items, of which only those that exist
// are targets (the graph line below the last has no record to write to).
bool IMBar_Item_At(int16_t y, int16_t aRowTop, int16_t aRowHth, int16_t aGraphLine, int32_t aItems,
                   int32_t *aItem);
// The mode from the bar's ends and the part hit (GrBarPart_*); None for a
// miss.
int16_t IMBar_Pick_Mode(uint16_t aKind, bool aHasStart, bool aHasFinish, bool aHit, int16_t aPart);
bool IMBar_Mode_Allowed(int16_t aMode, int16_t aEditableEnds);
int16_t IMBar_Mode_Cursor(int16_t aMode, uint16_t aKind, bool aAllowed);

// A date-time snapped to an end's fixed date and time (either may be nil).
DateTime IMBar_Snap(DateTime aDT, DateTime aFixed);
// aDT + aMins as a start (never minute 1440) or as a finish (midnight is
// minute 1440 of the day before).
DateTime IMBar_Add_Start(DateTime aDT, int64_t aMins);
DateTime IMBar_Add_Finish(DateTime aDT, int64_t aMins);
int64_t IMBar_Mins_Between(DateTime aFrom, DateTime aTo);
// Whether a release lies beyond the drag threshold (aSlopX, aSlopY pixels
// on either side) of the press: only then did the mouse drag anything.
bool IMBar_Release_Moved(Pt aPress, Pt aRelease, int32_t aSlopX, int32_t aSlopY);
// Whether the drag has begun with the mouse at aAt: once the mouse has left
// the drag threshold around the press, *aBegun stays set, also when the
// mouse comes back near the press. Until then a press is a click that draws
// and shows nothing.
bool IMBar_Drag_Begun(bool *aBegun, Pt aPress, Pt aAt, int32_t aSlopX, int32_t aSlopY);

typedef int16_t (*IMBarXProc)(void *aCtx, DateTime aDT);

struct IMBarTrk {
  int16_t Mode;
  uint16_t Kind;
  DateTime Start, Finish;   // being edited
  DateTime Initial, Last;
  uint32_t WriteFlags;
  int16_t SnapEnd;          // GrBar_Start or GrBar_Finish
  DateTime Fixed[2];        // the start's and the finish's fixed date-times
  GrBarDraw Draw;
  int16_t XOffset;          // the dragged end's x less the press's x
  IMBarXProc XOf;
  void *XCtx;
};

// Starts a drag: aDraw is the bar as drawn, aStart and aFinish its ends,
// aAtMouse the date-time under the press at aMouseX.
void IMBarTrk_Setup(IMBarTrk *aTrk, int16_t aMode, const GrBarDraw &aDraw, DateTime aStart, DateTime aFinish,
                    DateTime aAtMouse, int16_t aMouseX, const DateTime aFixed[2], IMBarXProc aXOf, void *aCtx);
// The x whose date-time the drag's end takes for the mouse at aMouseX: the
// end keeps its distance from the mouse.
int16_t IMBarTrk_Track_X(const IMBarTrk &aTrk, int16_t aMouseX);
// The x of a date-time on the drag's scale (NilShort for nil).
int16_t IMBarTrk_X(const IMBarTrk &aTrk, DateTime aDT);
// The drag's end at aDT, constrained and snapped; both ends and the drawing
// record follow; y is the outline's centre.
void IMBarTrk_Track_To(IMBarTrk *aTrk, DateTime aDT, int16_t y);
// What the release writes: the start (also for a new bar) and the finish.
bool IMBarTrk_Writes_Start(const IMBarTrk &aTrk);
bool IMBarTrk_Writes_Finish(const IMBarTrk &aTrk);
