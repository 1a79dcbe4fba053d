// Mouse trackers over a report view's window: the polling loop and the bar
// tracker.
#include "imbartrkobj.h"

#include <windows.h>

#include <algorithm>

#include "applog.h"
#include "bug.h"
#include "grclip.h"
#include "grport.h"
#include "grstate.h"
#include "rectpt.h"
#include "sre.h"
#include "tbxinput.h"
#include "uwnd.h"
#include "wnd.h"

namespace {

constexpr int32_t kPauseTicks = 2;

Rect Pane_Rect(cSRE *aView, int16_t aPane) {
  Rect out;
  if (!Rect_Intersect(aView->SchdlRect[aPane - 1], aView->LinesRect, &out)) out = Rect{0, 0, 0, 0};
  return out;
}

}  // namespace

// ---- the tracker base ------------------------------------------------------------------------

bool IMTrkObj::IMTrkObj_Port() {
  if (!mView || !mView->mWnd || !mView->mWnd->mHWnd) return false;
  mView->mWnd->Wnd_Set_Port();
  if (!Gr_Port_Open()) return false;
  Gr_Pen_Normal();
  Gr_Set_Clip_Rect_Inset(Pane_Rect(mView, mPane), 1, 1);
  return true;
}

void IMTrkObj::IMTrkObj_Setup_For_Track(Pt) { Bug_Str("IMTrkObj_Setup_For_Track"); }

bool IMTrkObj::IMTrkObj_Need_AutoScroll(Pt aPt, bool aX, bool aY, int32_t *aDX, int32_t *aDY) {
  *aDX = *aDY = 0;
  if (!mView || (!aX && !aY)) return false;
  return mView->SRE_Get_Drag_Scroll(aPt, aX, aY, aDX, aDY) && (*aDX || *aDY);
}

void IMTrkObj::IMTrkObj_AutoScroll(int32_t aDX, int32_t aDY) {
  if (aDX) mView->SRE_Scroll_Bar(1, aDX);
  if (aDY) mView->SRE_Scroll_Bar(2, aDY);
  // The uncovered part is drawn now: no message is handled until release.
  if (mView->mWnd && mView->mWnd->mHWnd) UpdateWindow(mView->mWnd->mHWnd);
  IMTrkObj_Port();
}

void IMTrkObj::IMTrkObj_Pause() { Tbx_Wait(kPauseTicks); }

void IMTrkObj::IMTrkObj_Toggle_Feedback(bool *aShown) { *aShown = !*aShown; }

void IMTrkObj::IMTrkObj_Track_To(Pt, DateTime *aDT) { DateTime_Trace(aDT->mDay, aDT->mMins); }

void IMTrkObj::IMTrkObj_Inval_Row() {
  int32_t top = 0, bottom = 0;
  if (!mView || !mView->mWnd || !mView->SRE_Get_Line_YRange(mLine, &top, &bottom)) return;
  mView->mWnd->Wnd_Set_Port();
  Rect r = mView->LinesRect;
  r.top = static_cast<int16_t>(std::max<int32_t>(top, r.top));
  r.bottom = static_cast<int16_t>(std::min<int32_t>(bottom + 1, r.bottom));
  if (r.bottom > r.top) Wnd_Inval_Rect(r);
}

void IMTrkObj::IMTrkObj_End_Track(int64_t aMins, int16_t aDY) {
  Bug_Str_LongN("MinsOff, yBarCOff = ", 2, static_cast<int32_t>(aMins), static_cast<int32_t>(aDY));
}

bool IMTrkObj::IMTrkObj_Track(Pt aMouse, int64_t *aMins, int16_t *aDY) {
  *aMins = 0;
  *aDY = 0;
  if (!IMTrkObj_Port()) return false;
  const int32_t slopX = GetSystemMetrics(SM_CXDRAG), slopY = GetSystemMetrics(SM_CYDRAG);
  bool shown = false, begun = false;
  Pt start{static_cast<int16_t>(aMouse.x + mXOff), static_cast<int16_t>(aMouse.y + mYOff)};
  Pt last = start;
  mStartY = start.y;
  bool fresh = false;
  while (Mouse_Still_Down()) {
    Pt m;
    Mouse_Get_Pos(&m);
    Pt p{static_cast<int16_t>(m.x + mXOff), static_cast<int16_t>(m.y + mYOff)};
    if (mConstraints & IMTrk_YFixed) p.y = start.y;
    if (mConstraints & IMTrk_XFixed) p.x = start.x;
    // The release writes nothing within the drag threshold (a trembling
    // click is a click), so until the mouse leaves it nothing is drawn,
    // tracked or scrolled that would promise a move.
    if (!IMBar_Drag_Begun(&begun, start, p, slopX, slopY)) {
      if (p.x != last.x || p.y != last.y) {
        int32_t held[2] = {p.x - start.x, p.y - start.y};
        AppLog_Line_Nums("bar held ", 2, held);
        last = p;
      }
      IMTrkObj_Pause();
      continue;
    }
    int32_t dx = 0, dy = 0;
    bool scroll = IMTrkObj_Need_AutoScroll(m, !(mConstraints & IMTrk_XFixed), !(mConstraints & IMTrk_YFixed),
                                           &dx, &dy);
    if (scroll) fresh = true;
    if (fresh || p.x != last.x || p.y != last.y) {
      DateTime dt = mView->SRE_X_To_DateTime(mPane, p.x);
      if (shown) IMTrkObj_Toggle_Feedback(&shown);
      if (scroll) {
        IMTrkObj_AutoScroll(dx, dy);
        Pt_Offset(&p, static_cast<int16_t>(-dx), static_cast<int16_t>(-dy));
        Pt_Offset(&start, static_cast<int16_t>(-dx), static_cast<int16_t>(-dy));
        dt = mView->SRE_X_To_DateTime(mPane, p.x);
      }
      IMTrkObj_Track_To(p, &dt);
      if (!shown) IMTrkObj_Toggle_Feedback(&shown);
      int32_t moved[2] = {p.x - start.x, p.y - start.y};
      AppLog_Line_Nums("bar tracked ", 2, moved);
      mLast = dt;
      last = p;
      fresh = false;
    }
    IMTrkObj_Pause();
  }
  if (shown) IMTrkObj_Toggle_Feedback(&shown);
  // The last date-time is read off the pixel grid, never the stored value: a
  // release back at the press would write the value rounded to a pixel.
  if (!begun || !IMBar_Release_Moved(start, last, slopX, slopY)) return false;
  *aMins = IMBar_Mins_Between(mInitial, mLast);
  *aDY = static_cast<int16_t>(last.y - mStartY);
  return *aMins != 0 || *aDY != 0;
}

// ---- the bar tracker -------------------------------------------------------------------------

void IMBarTrkObj::IMTrkObj_Setup_For_Track(Pt aMouse) {
  if (!IMSRE_Setup_Bar_Track(mView, mHit, aMouse, &mTrk)) return;
  mMode = static_cast<uint16_t>(mHit.Mode);
  mGrabY = mTrk.Draw.CenterY;
  mConstraints |= IMTrk_YFixed;
  mInitial = mLast = mTrk.Initial;
  mXOff = mTrk.XOffset;
  mYOff = static_cast<int16_t>(mGrabY - aMouse.y);
}

void IMBarTrkObj::IMTrkObj_AutoScroll(int32_t aDX, int32_t aDY) {
  IMTrkObj::IMTrkObj_AutoScroll(aDX, aDY);
  // The ends keep their date-times: their x follow the scrolled scale.
  mTrk.Draw.StartX = IMBarTrk_X(mTrk, mTrk.Start);
  mTrk.Draw.FinishX = IMBarTrk_X(mTrk, mTrk.Finish);
  if (mTrk.Draw.CenterY != NilShort) mTrk.Draw.CenterY = static_cast<int16_t>(mTrk.Draw.CenterY - aDY);
}

void IMBarTrkObj::IMTrkObj_Toggle_Feedback(bool *aShown) {
  *aShown = !*aShown;
  if (!IMTrkObj_Port()) return;
  GrBarDraw_XOR_Outline(mTrk.Draw);
}

void IMBarTrkObj::IMTrkObj_Track_To(Pt aPt, DateTime *aDT) {
  IMBarTrk_Track_To(&mTrk, *aDT, aPt.y);
  *aDT = mTrk.Last;
}

void IMBarTrkObj::IMTrkObj_End_Track(int64_t aMins, int16_t aDY) {
  IMTrkObj::IMTrkObj_End_Track(aMins, aDY);
  mWritten = IMSRE_Bar_Write_Back(mView, mHit, mTrk);
  IMTrkObj_Inval_Row();
}

int16_t IMSRE_Track_Bar(cSRE *aView, Pt aMouse, const IMBarHit &aHit) {
  if (!aView || !aHit.Bar) return 0;
  if (Key_Is_Down(VK_RBUTTON) && !Key_Is_Down(VK_LBUTTON)) return 0;
  if (!CurUtil_Can_Leave()) return 0;
  Bug_Str_Long("Track Graph Bar: ", aHit.Mode);
  IMBarTrkObj *trk = static_cast<IMBarTrkObj *>(Obj_Finish_New(new IMBarTrkObj));
  if (!trk) return 0;
  trk->mView = aView;
  trk->mLine = aHit.Line;
  trk->mHit = aHit;
  trk->IMTrkObj_Setup_For_Track(aMouse);
  int64_t mins = 0;
  int16_t dy = 0;
  if (trk->mTrk.Mode && trk->IMTrkObj_Track(aMouse, &mins, &dy)) trk->IMTrkObj_End_Track(mins, dy);
  int16_t written = trk->mWritten;
  Disp_Obj(trk);
  return written;
}
