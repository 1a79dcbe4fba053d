// The steps page's layout.
#include "stepspage.h"

#include "rectpt.h"

namespace {
Rect Make(int x, int y, int w, int h) {
  Rect r;
  Rect_Set(&r, int16_t(x), int16_t(y), int16_t(x + w), int16_t(y + h));
  return r;
}
constexpr Rect kEmpty = {0, 0, 0, 0};
}  // namespace

Rect Steps_View_Rect(const Rect &aContent) {
  Rect r = aContent;
  Rect_Inset4(&r, Steps_View_Margin + Steps_View_Left, Steps_View_Margin, Steps_View_Margin, Steps_View_Margin);
  return r;
}

void Steps_Layout(Pt aTopLeft, int16_t aState, StepsPage *aOut, const int16_t *aExtraLines) {
  StepsPage &p = *aOut;
  p.mPanel = Make(aTopLeft.x, aTopLeft.y, Steps_Panel_Wth, Steps_Panel_Hth);
  p.mShadow = p.mPanel;
  Rect_Offset(&p.mShadow, Steps_Shadow, Steps_Shadow);
  p.mInner = p.mPanel;
  Rect_Inset(&p.mInner, Steps_Inset_H, Steps_Inset_V);
  p.mRuleTop = int16_t(p.mInner.top + Steps_Rule_Inset);
  p.mRuleBottom = int16_t(p.mInner.bottom - Steps_Rule_Inset);
  p.mInfo = Make(p.mInner.left, p.mInner.bottom - Steps_Info, Steps_Info, Steps_Info);
  p.mLink = Pt{int16_t(p.mInfo.right + Steps_Link_Dx), int16_t(p.mInfo.top + Steps_Link_Dy)};
  const int16_t next = aState == Steps_State_NoFlds ? 1 : aState == Steps_State_NoRpt ? 2 : 0;
  // The extra lines that fit: the rows' fixed heights leave some room
  // above the lower rule.
  int room = p.mRuleBottom - (p.mRuleTop + Steps_Rows * (Steps_Row_Hth + Steps_Row_Gap));
  int y = p.mRuleTop + Steps_Row_Gap;
  for (int16_t i = 0; i < Steps_Rows; ++i) {
    StepsRow &row = p.mRows[i];
    int extra = aExtraLines && aExtraLines[i] > 0 ? aExtraLines[i] * Steps_Line_Hth : 0;
    if (extra > room) extra = room / Steps_Line_Hth * Steps_Line_Hth;
    room -= extra;
    row.mRect = Make(p.mInner.left, y, p.mInner.right - p.mInner.left, Steps_Row_Hth + extra);
    y += Steps_Row_Hth + extra + Steps_Row_Gap;
    row.mNext = i + 1 == next;
    row.mIcon = row.mNext ? Make(row.mRect.left, row.mRect.top, Steps_Icon, Steps_Icon) : kEmpty;
    row.mButton = row.mNext ? Make(row.mRect.left + Steps_Button_Left,
                                   row.mRect.top + Steps_Row_Hth - Steps_Button_Above - Steps_Button, Steps_Button,
                                   Steps_Button)
                            : kEmpty;
  }
}

int16_t Steps_Hit(const StepsPage &aPage, Pt aPt) {
  if (Pt_In_Rect(aPt, aPage.mRows[0].mButton)) return StepsHit_Step1;
  if (Pt_In_Rect(aPt, aPage.mRows[1].mButton)) return StepsHit_Step2;
  if (Pt_In_Rect(aPt, aPage.mInfo)) return StepsHit_Info;
  return StepsHit_None;
}

int16_t Steps_Help_Topic(int16_t aState) { return aState == Steps_State_NoFlds ? 1019 : 2556; }

void Steps_Row_Strings(int16_t aRow, int16_t *aHead, int16_t *aDetail) {
  const bool ok = aRow >= 1 && aRow <= Steps_Rows;
  *aHead = ok ? int16_t(2 * aRow) : 0;
  *aDetail = ok ? int16_t(2 * aRow + 1) : 0;
}

int16_t Steps_Break_Lines(const UniChar *aText, int32_t aLen, int32_t aWidth,
                          int32_t (*aMeasure)(const UniChar *aText, int32_t aLen), int32_t *aIndent,
                          int32_t *aStarts, int32_t *aEnds, int16_t aMax) {
  int32_t lead = 0;
  while (lead < aLen && aText[lead] == ' ') ++lead;
  *aIndent = lead > 0 ? aMeasure(aText, lead) : 0;
  int16_t n = 0;
  int32_t s = 0;
  while (n < aMax) {
    const int32_t avail = n == 0 ? aWidth : aWidth - *aIndent;
    const int32_t from = n == 0 ? lead : s;   // a first line's leading spaces are no break
    int32_t e = aLen;
    if (n + 1 < aMax && aMeasure(aText + s, aLen - s) > avail) {
      // The last space after which the line still fits; else the first word.
      int32_t fit = -1;
      for (int32_t k = from; k < aLen; ++k) {
        if (aText[k] != ' ' || k == from) continue;
        if (aMeasure(aText + s, k - s) > avail) break;
        fit = k;
      }
      if (fit < 0) {
        fit = from;
        while (fit < aLen && aText[fit] != ' ') ++fit;
      }
      e = fit;
    }
    int32_t end = e;
    while (end > from && aText[end - 1] == ' ') --end;   // the spaces it breaks at go
    aStarts[n] = s;
    aEnds[n] = end;
    ++n;
    while (e < aLen && aText[e] == ' ') ++e;
    if (e >= aLen) break;
    s = e;
  }
  if (n == 0) {
    aStarts[0] = aEnds[0] = 0;
    n = 1;
  }
  return n;
}
