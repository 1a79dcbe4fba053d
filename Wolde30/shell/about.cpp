// The about box's model (see about.h).
#include "about.h"

void AboutList_Setup(AboutList *aList, const Rect &aItem, int16_t aSize) {
  aList->mListRect = aItem;
  aList->mListSize = aSize;
  aList->mTextLeft = 4;
  aList->mTextBase = aSize > 9 ? 13 : 12;
  aList->mLineHth = aSize > 9 ? 16 : 14;
  const int32_t lines = (aItem.bottom - aItem.top - 1) / aList->mLineHth;
  aList->mPageLines = lines > 0 ? lines : 0;
  aList->mListRect.bottom = int16_t(aItem.top + aList->mPageLines * aList->mLineHth + 1);
  aList->mFirstLine = 1;
  aList->mNumLines = aList->mWrapLine = aList->mPageLines + About_ExtraLines;
}

int32_t AboutList_Scroll(AboutList *aList, int32_t aBy) {
  int32_t first = aList->mFirstLine + aBy;
  if (aBy >= 1 && first > aList->mWrapLine) first = 1;
  if (aBy < 0 && first < 1) first = aList->mWrapLine;
  aList->mFirstLine = first;
  return aList->mLineHth * aBy;
}

int32_t AboutList_Line_Of_Row(const AboutList &aList, int32_t aRow) {
  if (aList.mNumLines <= 0) return 0;
  int32_t line = aList.mFirstLine + aRow;
  while (line > aList.mWrapLine) line -= aList.mWrapLine;
  return line;
}

int32_t AboutList_Line_At(const AboutList &aList, Pt aPt) {
  const Rect &r = aList.mListRect;
  if (aPt.x < r.left || aPt.x >= r.right || aPt.y < r.top || aPt.y >= r.bottom || aList.mLineHth <= 0) return 0;
  int32_t line = (aPt.y - r.top) / aList.mLineHth + aList.mFirstLine;
  if (aList.mNumLines > 0 && line > aList.mNumLines) line = (line - 1) % aList.mNumLines + 1;
  return line;
}

AboutSrc About_Line_Src(int32_t aLine, int32_t aPageLines, int16_t *aItem) {
  *aItem = 0;
  switch (aLine) {
    case 6: return AboutSrc_Platform;
    case 7: return AboutSrc_Version;
    case 9: return AboutSrc_Processor;
    case 12: case 13: *aItem = int16_t(aLine - 3); return AboutSrc_Support;
    case 15: case 16: *aItem = int16_t(aLine - 14); return AboutSrc_Notice;
    default: break;
  }
  const int32_t k = aLine - aPageLines;
  if (aLine <= About_FixedLines || k < 1) return AboutSrc_Empty;
  if (k <= About_Credits) {
    *aItem = int16_t(k);
    return AboutSrc_Credit;
  }
  if (k == About_Credits + 1) return AboutSrc_Registry;
  if (k == About_Credits + 2) return AboutSrc_Path;
  if (k == About_Credits + 3) return AboutSrc_Empty;
  if (k <= About_ExtraLines) {
    *aItem = int16_t(k - About_Credits - 3);
    return AboutSrc_Warning;
  }
  return AboutSrc_Empty;
}

void AboutKeys_Init(AboutKeys *aKeys) {
  static const char kSeq[] = "DuskOwl";
  for (int i = 0; i < 10; ++i) aKeys->mKeySeq[i] = i < int(sizeof kSeq) ? kSeq[i] : 0;
  aKeys->mKeyPos = 0;
}

void AboutKeys_Char(AboutKeys *aKeys, char aChar) {
  if (aKeys->mKeyPos == About_KeyDone) aKeys->mKeyPos = 0;
  if (aKeys->mKeyPos >= 0 && aKeys->mKeyPos < 9 && aChar == aKeys->mKeySeq[aKeys->mKeyPos]) {
    ++aKeys->mKeyPos;
    if (aKeys->mKeySeq[aKeys->mKeyPos] == 0) aKeys->mKeyPos = About_KeyDone;
  } else {
    aKeys->mKeyPos = 0;
  }
}

const char *About_Platform_Text(int32_t aPlatform, int32_t aMinor) {
  switch (aPlatform) {
    case 0: return "Windows 3.1 (Win32s)";
    case 1: return aMinor == 10 ? "Windows 98" : "Windows 95";
    case 2: return "Windows NT ";
    default: return "--- OS X?";
  }
}
