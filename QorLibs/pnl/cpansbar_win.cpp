// The scroll bars of multi-line edit texts: made when a field whose text
// area (less the bar's 16 pixels) shows 3 lines or more is focused or the
// panel is shown; their range follows the text, their value the field's
// first visible line.
#include <algorithm>

#include "cpan.h"
#include "etextsbar.h"
#include "grclip.h"
#include "te.h"
#include "teinfo.h"
#include "uwnd.h"

namespace {
constexpr int16_t kBarWidth = 16;
constexpr int32_t kDragScrollTicks = 3;   // the pace of lines scrolled by a drag

// Whole or partly shown lines of a text area.
int32_t Visible_Lines(const Rect &aArea, int16_t aSpacing) {
  if (aSpacing <= 0) return 0;
  return (aArea.bottom - aArea.top - 1 + aSpacing - 1) / aSpacing;
}
}  // namespace

void cETextSBar::LineSBar_Scroll_Contents(int32_t aLines, int32_t) {
  if (mPan) mPan->CPan_EText_Scrolled(mNum, aLines);
}

namespace {
// The text area of a field that has a bar: its frame inset by the style's
// margins and one pixel, less the bar's 16 pixels at the right.
bool Bar_Text_Area(cCPan *aPan, int16_t aNum, Rect *aArea, int16_t *aSpacing) {
  const uint8_t *r = aPan->mItems.Items_Get(CtlType_EText, aNum);
  if (!r) return false;
  TEInfo ti;
  aPan->CPan_Get_EText_TInfo(aNum, &ti);
  aPan->CPan_Adjust_EText_TInfo(aNum, &ti);
  Rect f = aPan->mItems.Get_Rect(r, CtlOff_Rect);
  *aArea = Rect{static_cast<int16_t>(f.left + 1 + ti.mEInfo.EMargins.left + 1),
                static_cast<int16_t>(f.top + 1 + ti.mEInfo.EMargins.top + 1),
                static_cast<int16_t>(f.right - 1 - ti.mEInfo.EMargins.right - 1 - kBarWidth),
                static_cast<int16_t>(f.bottom - 1 - ti.mEInfo.EMargins.bottom - 1)};
  *aSpacing = std::max<int16_t>(ti.mEInfo.LSpacing, 1);
  return true;
}
}  // namespace

bool cCPan::CPan_EText_Wants_SBar(int16_t aNum) {
  Rect area{};
  int16_t spacing = 0;
  return Bar_Text_Area(this, aNum, &area, &spacing) && Visible_Lines(area, spacing) >= 3;
}

cLineSBar *cCPan::CPan_EText_SBar(int16_t aNum) const {
  return aNum >= 1 && static_cast<size_t>(aNum) <= mSBars.size() ? mSBars[static_cast<size_t>(aNum - 1)] : nullptr;
}

void cCPan::CPan_Make_SBar(int16_t aNum) {
  if (CPan_EText_SBar(aNum) || !mWnd || !CPan_EText_Wants_SBar(aNum)) return;
  Rect area{};
  int16_t spacing = 0;
  Bar_Text_Area(this, aNum, &area, &spacing);
  const Rect f = mItems.Item_Rect(CtlType_EText, aNum);
  // The bar takes the frame's 16 pixels at the right; it is placed against
  // the right edge of what it is given, overlapping it by one pixel.
  const Rect place{static_cast<int16_t>(f.left + 1), static_cast<int16_t>(f.top + 1), static_cast<int16_t>(f.right - 1 - kBarWidth + 1),
                   static_cast<int16_t>(f.bottom - 1)};
  cETextSBar *bar = new cETextSBar;
  bar->mPan = this;
  bar->mNum = aNum;
  if (!LineSBar_New(bar, area, mWnd, place, SBar_Vert, SBarNew_Width16, spacing,
                    static_cast<int16_t>(std::max<int32_t>(1, Visible_Lines(area, spacing) - 1)))) {
    return;
  }
  bar->SBar_Set_Visible(mShown != 0);
  bar->SBar_Set_Active(mActive != 0);
  mSBars[static_cast<size_t>(aNum - 1)] = bar;
  CPan_Update_SBar(aNum, false);
}

void cCPan::CPan_Update_SBar(int16_t aNum, bool aKeepCaret) {
  cLineSBar *bar = CPan_EText_SBar(aNum);
  uint8_t *r = mItems.Items_Get(CtlType_EText, aNum);
  if (!bar || !r) return;
  const int16_t spacing = std::max<int16_t>(bar->mSmallStep, 1);
  const int32_t visible = std::max<int32_t>(1, Visible_Lines(bar->mContRect, spacing));
  int32_t lines = 1;
  if (aNum == mFocusEText && mTE) {
    lines = mTE->TE_Get_Line_Count();
  } else if (cTE *te = CPan_Open_EText(aNum, 0, 0, true)) {
    lines = te->TE_Get_Line_Count();
    Disp_Obj(te);
  }
  const int32_t max = std::max<int32_t>(1, lines - visible + 1);
  int16_t first = mItems.Get_I16(r, ETextOff_FirstLine);
  if (first > max) {
    first = static_cast<int16_t>(max);
    mItems.Set_I16(r, ETextOff_FirstLine, first);
    if (aNum == mFocusEText && mTE) mTE->TE_Set_First_Line(first);
  }
  const bool draw = mShown && mWnd && mWnd->mHWnd;
  bar->SBar_Set_Max(max, draw);
  bar->SBar_Set_Value(aNum == mFocusEText && mTE ? mTE->mFirstLine : first, draw);
  if (!aKeepCaret || aNum != mFocusEText || !mTE) return;
  // The caret's line kept in view: above the first, it becomes the first;
  // at or below the last, one more line shows below it.
  const int32_t line = mTE->TE_Sel_End_Line(), top = mTE->mFirstLine;
  if (line < top) static_cast<cETextSBar *>(bar)->LineSBar_Scroll_By(line - top);
  else if (line >= top + visible - 1) static_cast<cETextSBar *>(bar)->LineSBar_Scroll_By(line - top - visible + 2);
}

bool CPan_EText_Track(TERec *aRec, bool *aScrolled) {
  cTE *te = CurTE;
  if (!te || te->mRec != aRec) return true;
  if (te->TE_Is_HScroller()) return te->TE_Drag_Scroll(aScrolled);
  cCPan *pan = dynamic_cast<cCPan *>(CurUtil);
  cLineSBar *bar = pan && pan->mTE == te ? pan->CPan_EText_SBar(pan->mFocusEText) : nullptr;
  const TESystem *sys = TE_System();
  TEMouse *mouse = sys && sys->mMouse ? sys->mMouse(te) : nullptr;
  if (!bar || !mouse) return true;
  // Dragged past the text's bottom or top edge: one more line comes into view.
  const Pt p = mouse->TEMouse_Pos();
  const int32_t step = p.y >= te->mTextArea.bottom ? 1 : p.y < te->mTextArea.top ? -1 : 0;
  if (step == 0 || !static_cast<cETextSBar *>(bar)->LineSBar_Scroll_By(step)) return true;
  *aScrolled = true;
  pan->CPan_Set_Port();
  Gr_Set_Clip_Rect(te->mTextArea, false);
  if (sys->mWait) sys->mWait(kDragScrollTicks);
  return true;
}

void cCPan::CPan_EText_Scrolled(int16_t aNum, int32_t aLines) {
  uint8_t *r = mItems.Items_Get(CtlType_EText, aNum);
  if (!r) return;
  mItems.Set_I16(r, ETextOff_FirstLine, static_cast<int16_t>(mItems.Get_I16(r, ETextOff_FirstLine) + aLines));
  if (aNum == mFocusEText && mTE) {
    mTE->TE_Scroll_Lines(aLines);
    if (mShown) {
      CPan_Set_Port();
      mTE->TE_Redraw(true);
    }
  } else {
    CPan_Draw_Item_Range(CtlType_EText, aNum, aNum, 0);
  }
}
