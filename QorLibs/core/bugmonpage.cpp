// The trace window's page (see bugmonpage.h).
#include "bugmonpage.h"

#include <algorithm>

void BugMonPage_Clear(BugMonPage *aPage, int32_t aHeight) {
  aPage->mLineHeight = 16;
  aPage->mCurLine = 0;
  const int32_t n = aHeight > 0 ? aHeight / aPage->mLineHeight : 0;
  aPage->mLinesPerPage = static_cast<int16_t>(std::min<int32_t>(n, INT16_MAX));
  aPage->mTexts.clear();
}

bool BugMonPage_New_Line(BugMonPage *aPage) {
  if (aPage->mCurLine >= aPage->mLinesPerPage) return true;
  ++aPage->mCurLine;
  return false;
}

int16_t BugMonPage_Baseline(const BugMonPage &aPage, int16_t aLine) {
  return static_cast<int16_t>((aLine - 1) * aPage.mLineHeight + 12);
}

void BugMonPage_Keep(BugMonPage *aPage, const char *aText) {
  aPage->mTexts.emplace_back(aText ? aText : "");
  const size_t keep = static_cast<size_t>(std::max<int16_t>(aPage->mLinesPerPage, 1));
  while (aPage->mTexts.size() > keep) aPage->mTexts.pop_front();
}

bool BugMonPage_Add(BugMonPage *aPage, const char *aText) {
  const bool scrolled = BugMonPage_New_Line(aPage);
  BugMonPage_Keep(aPage, aText);
  return scrolled;
}
