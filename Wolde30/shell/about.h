// The about box's model, apart from its window: the line list that scrolls
// round (its geometry, where each line's text comes from, the line under a
// point) and the key sequence that, completed and followed by a click on
// the icon, turns the developer debug mode on.
//
// Contract: the list starts at line 1 each time it is set up; scrolling
// past its last line shows line 1 and back past line 1 shows the last. The
// key state belongs to one open about box: a new box starts at position 0.
#pragma once

#include <cstdint>

#include "applists.h"
#include "pt.h"
#include "rect.h"

enum : int16_t {
  About_FixedLines = 16,    // the first page's lines, system information first
  About_Credits = 43,       // string list About_ResID
  About_Warning = 8,        // string list About_Warning_List
  About_ExtraLines = 54,    // credits, the three lines after them, the warning
  About_KeyDone = -32767,   // the whole sequence typed (the nil short)
};

struct AboutList {
  Rect mListRect;
  int16_t mListSize;
  int16_t mTextLeft, mTextBase, mLineHth;
  int32_t mPageLines, mNumLines, mFirstLine, mWrapLine;
};

// Sets the list up over User item 5's rectangle and font size: whole rows
// plus one pixel, starting at line 1.
void AboutList_Setup(AboutList *aList, const Rect &aItem, int16_t aSize);
// Moves the first line by n, wrapping; answers the pixels the rows move
// (positive: up).
int32_t AboutList_Scroll(AboutList *aList, int32_t aBy);
// The line shown in row r (0-based) from the first line, wrapping.
int32_t AboutList_Line_Of_Row(const AboutList &aList, int32_t aRow);
// The line under a point of the window, or 0 outside the list.
int32_t AboutList_Line_At(const AboutList &aList, Pt aPt);

// Where a line's text comes from.
enum AboutSrc : int16_t {
  AboutSrc_Empty, AboutSrc_Platform, AboutSrc_Version, AboutSrc_Processor, AboutSrc_Support, AboutSrc_Notice,
  AboutSrc_Credit, AboutSrc_Registry, AboutSrc_Path, AboutSrc_Warning,
};
// The source of line n and the item of its list (1-based; the support
// lines are caption items 9 and 10, the notices 1 and 2).
AboutSrc About_Line_Src(int32_t aLine, int32_t aPageLines, int16_t *aItem);

struct AboutKeys {
  char mKeySeq[10];
  int16_t mKeyPos;
};
void AboutKeys_Init(AboutKeys *aKeys);
// One typed character; a break in the run starts again from nothing (the
// breaking character is not tried as a first one).
void AboutKeys_Char(AboutKeys *aKeys, char aChar);
inline bool AboutKeys_Done(const AboutKeys &aKeys) { return aKeys.mKeyPos == About_KeyDone; }

// The platform line for the system's platform id (0 Win32s, 1 the 9x line,
// 2 NT) and minor version.
const char *About_Platform_Text(int32_t aPlatform, int32_t aMinor);
