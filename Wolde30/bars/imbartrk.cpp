// Dragging a time bar without a view: modes, constraints, snapping and the
// midnight rules.
#include "imbartrk.h"

namespace {

bool Imbartrk_Nil_Day(const DateTime &d) { return d.mDay == NilLong; }

int64_t Mins_Of(const DateTime &d) {
  return static_cast<int64_t>(d.mDay) * MinsPerDay + (d.mMins == NilShort ? 0 : d.mMins);
}

int16_t Imbartrk_X_Of(const IMBarTrk &t, const DateTime &d) {
  return Imbartrk_Nil_Day(d) || !t.XOf ? NilShort : t.XOf(t.XCtx, d);
}

void Imbartrk_Place(IMBarTrk *t) {
  t->Draw.StartX = Imbartrk_X_Of(*t, t->Start);
  t->Draw.FinishX = Imbartrk_X_Of(*t, t->Finish);
}

// The finish follows the mouse (a new bar, the finish point, a bar without
// finish) and may not pass the start.
bool Drags_Finish(const IMBarTrk &t) { return t.SnapEnd == GrBar_Finish; }

DateTime Constrain(const IMBarTrk &t, DateTime d) {
  if (Drags_Finish(t)) {
    if (!Imbartrk_Nil_Day(t.Start) && Mins_Of(d) < Mins_Of(t.Start)) return t.Start;
  } else if (t.Mode == IMBarMode_Start || t.Mode == IMBarMode_NoStart) {
    if (!Imbartrk_Nil_Day(t.Finish) && Mins_Of(d) > Mins_Of(t.Finish)) return t.Finish;
  }
  return d;
}

}  // namespace

bool IMBar_Item_At(int16_t y, int16_t aRowTop, int16_t aRowHth, int16_t aGraphLine, int32_t aItems,
                   int32_t *aItem) {
  *aItem = 0;
  if (aRowHth <= 0 || y < aRowTop) return false;
  int32_t graph = (y - aRowTop) / aRowHth + 1;
  int32_t item = graph - aGraphLine + 1;
  if (item < 1 || (aItems < 0 && item > 1) || (aItems >= 0 && item > aItems)) return false;
  *aItem = item;
  return true;
}

int16_t IMBar_Pick_Mode(uint16_t aKind, bool aHasStart, bool aHasFinish, bool aHit, int16_t aPart) {
  int16_t mode = IMBarMode_None;
  if (aKind == GrBarKind_StartMile) {
    if (!aHasStart) return IMBarMode_New;
  } else if (aKind == GrBarKind_FinishMile) {
    if (!aHasFinish) return IMBarMode_New;
  } else if (!aHasStart && !aHasFinish) {
    return IMBarMode_New;
  } else if (!aHasStart) {
    mode = IMBarMode_NoStart;
  } else if (!aHasFinish) {
    mode = IMBarMode_NoFinish;
  }
  if (!aHit) return IMBarMode_None;
  if (mode) return mode;
  return aPart == GrBarPart_Start ? IMBarMode_Start : aPart == GrBarPart_Body ? IMBarMode_Body
                                  : aPart == GrBarPart_Finish                ? IMBarMode_Finish
                                                                             : IMBarMode_None;
}

bool IMBar_Mode_Allowed(int16_t aMode, int16_t aEditableEnds) {
  switch (aMode) {
    case IMBarMode_New:
    case IMBarMode_Body: return (aEditableEnds & 3) == 3;
    case IMBarMode_Start:
    case IMBarMode_NoStart: return (aEditableEnds & 1) != 0;
    case IMBarMode_Finish:
    case IMBarMode_NoFinish: return (aEditableEnds & 2) != 0;
    default: return false;
  }
}

int16_t IMBar_Mode_Cursor(int16_t aMode, uint16_t aKind, bool aAllowed) {
  if (!aAllowed) return IMBarCurs_No;
  switch (aMode) {
    case IMBarMode_New: return IMBarCurs_New;
    case IMBarMode_Start: return aKind == GrBarKind_StartMile ? IMBarCurs_Move : IMBarCurs_Start;
    case IMBarMode_Body: return IMBarCurs_Move;
    case IMBarMode_Finish: return aKind == GrBarKind_FinishMile ? IMBarCurs_Move : IMBarCurs_Finish;
    case IMBarMode_NoFinish: return IMBarCurs_Finish;
    case IMBarMode_NoStart: return IMBarCurs_Start;
    default: return IMBarCurs_No;
  }
}

DateTime IMBar_Snap(DateTime aDT, DateTime aFixed) {
  if (Imbartrk_Nil_Day(aDT)) return aDT;
  if (!Imbartrk_Nil_Day(aFixed))
    return DateTime{aFixed.mDay, aFixed.mMins != NilShort ? aFixed.mMins : aDT.mMins};
  if (aFixed.mMins == NilShort) return aDT;
  int16_t m = aDT.mMins == NilShort ? 0 : aDT.mMins, t = aFixed.mMins;
  DateTime prev{m > t ? aDT.mDay : aDT.mDay - 1, t};
  DateTime next{m <= t ? aDT.mDay : aDT.mDay + 1, t};
  int64_t at = Mins_Of(aDT);
  return at - Mins_Of(prev) <= Mins_Of(next) - at ? prev : next;
}

int64_t IMBar_Mins_Between(DateTime aFrom, DateTime aTo) {
  if (Imbartrk_Nil_Day(aFrom) || Imbartrk_Nil_Day(aTo)) return 0;
  return Mins_Of(aTo) - Mins_Of(aFrom);
}

bool IMBar_Release_Moved(Pt aPress, Pt aRelease, int32_t aSlopX, int32_t aSlopY) {
  const int32_t dx = aRelease.x - aPress.x, dy = aRelease.y - aPress.y;
  return dx > aSlopX || -dx > aSlopX || dy > aSlopY || -dy > aSlopY;
}

bool IMBar_Drag_Begun(bool *aBegun, Pt aPress, Pt aAt, int32_t aSlopX, int32_t aSlopY) {
  if (!*aBegun) *aBegun = IMBar_Release_Moved(aPress, aAt, aSlopX, aSlopY);
  return *aBegun;
}

DateTime IMBar_Add_Start(DateTime aDT, int64_t aMins) {
  if (Imbartrk_Nil_Day(aDT)) return aDT;
  return Mins64_To_DateTime(Mins_Of(aDT) + aMins);   // minutes 0..1439
}

DateTime IMBar_Add_Finish(DateTime aDT, int64_t aMins) {
  DateTime d = IMBar_Add_Start(aDT, aMins);
  if (!Imbartrk_Nil_Day(d) && d.mMins == 0 && Day_Fits(static_cast<int64_t>(d.mDay) - 1))
    d = DateTime{d.mDay - 1, MinsPerDay};
  return d;
}

void IMBarTrk_Setup(IMBarTrk *aTrk, int16_t aMode, const GrBarDraw &aDraw, DateTime aStart, DateTime aFinish,
                    DateTime aAtMouse, int16_t aMouseX, const DateTime aFixed[2], IMBarXProc aXOf, void *aCtx) {
  IMBarTrk &t = *aTrk;
  t = IMBarTrk{};
  t.Mode = aMode;
  t.Kind = aDraw.Kind;
  t.Draw = aDraw;
  t.Fixed[0] = aFixed[0];
  t.Fixed[1] = aFixed[1];
  t.XOf = aXOf;
  t.XCtx = aCtx;
  t.Start = aStart;
  t.Finish = aFinish;
  if (!Imbartrk_Nil_Day(t.Start) && t.Start.mMins == MinsPerDay) t.Start = IMBar_Add_Start(t.Start, 0);
  t.SnapEnd = GrBar_Start;
  switch (aMode) {
    case IMBarMode_New:
      if (t.Kind == GrBarKind_StartMile) {
        t.Start = aAtMouse;
        t.Finish = Nil_DateTime();
        t.WriteFlags = IMBarWrite_Start;
      } else {
        t.Start = t.Kind == GrBarKind_FinishMile ? Nil_DateTime() : aAtMouse;
        t.Finish = aAtMouse;
        t.WriteFlags = IMBarWrite_Finish;
        t.SnapEnd = GrBar_Finish;
      }
      break;
    case IMBarMode_Start:
    case IMBarMode_NoStart:
      if (aMode == IMBarMode_NoStart) t.Start = t.Finish;
      t.WriteFlags = IMBarWrite_Start;
      break;
    case IMBarMode_Body: t.WriteFlags = IMBarWrite_Start | IMBarWrite_Finish; break;
    default:   // the finish point, or a bar without finish
      if (aMode == IMBarMode_NoFinish) t.Finish = t.Start;
      t.WriteFlags = IMBarWrite_Finish;
      t.SnapEnd = GrBar_Finish;
      break;
  }
  Imbartrk_Place(&t);
  t.Initial = t.Last = t.SnapEnd == GrBar_Finish ? t.Finish : t.Start;
  int16_t x = t.SnapEnd == GrBar_Finish ? t.Draw.FinishX : t.Draw.StartX;
  t.XOffset = x == NilShort || aMouseX == NilShort ? 0 : static_cast<int16_t>(x - aMouseX);
}

int16_t IMBarTrk_X(const IMBarTrk &aTrk, DateTime aDT) { return Imbartrk_X_Of(aTrk, aDT); }

int16_t IMBarTrk_Track_X(const IMBarTrk &aTrk, int16_t aMouseX) {
  int32_t x = int32_t(aMouseX) + aTrk.XOffset;
  return static_cast<int16_t>(x < INT16_MIN ? INT16_MIN : x > INT16_MAX ? INT16_MAX : x);
}

void IMBarTrk_Track_To(IMBarTrk *aTrk, DateTime aDT, int16_t y) {
  IMBarTrk &t = *aTrk;
  DateTime d = IMBar_Snap(Constrain(t, aDT), t.Fixed[t.SnapEnd == GrBar_Finish ? 1 : 0]);
  int64_t mins = IMBar_Mins_Between(t.Last, d);
  if ((t.WriteFlags & IMBarWrite_Start) && !Imbartrk_Nil_Day(t.Start)) t.Start = IMBar_Add_Start(t.Start, mins);
  if ((t.WriteFlags & IMBarWrite_Finish) && !Imbartrk_Nil_Day(t.Finish))
    t.Finish = IMBar_Snap(IMBar_Add_Finish(t.Finish, mins), t.Fixed[1]);
  Imbartrk_Place(&t);
  t.Draw.CenterY = y;
  t.Last = d;
}

bool IMBarTrk_Writes_Start(const IMBarTrk &aTrk) {
  return (aTrk.WriteFlags & IMBarWrite_Start) || (aTrk.Mode == IMBarMode_New && aTrk.Kind == GrBarKind_Bar);
}

bool IMBarTrk_Writes_Finish(const IMBarTrk &aTrk) { return (aTrk.WriteFlags & IMBarWrite_Finish) != 0; }
