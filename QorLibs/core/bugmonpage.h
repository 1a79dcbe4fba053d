// The trace window's page without the window: the line height, the current
// line, the lines that fit and the texts now shown, so that the window can
// draw a new line where it belongs, scroll when it is full and draw its
// page again when it is uncovered.
//
// Contract: lines count from 1; the current line is 0 on a cleared page.
// A new line on a full page scrolls the page up by one line height and is
// drawn at the bottom; otherwise it is drawn below the last one. A page
// that fits no line still takes lines (drawn above the top, kept one).
#pragma once

#include <cstdint>
#include <deque>
#include <string>

struct BugMonPage {
  int16_t mLineHeight = 16;
  int16_t mCurLine = 0;
  int16_t mLinesPerPage = 0;
  std::deque<std::string> mTexts;   // the shown lines, top first
};

// A cleared page for a client area aHeight pixels high.
void BugMonPage_Clear(BugMonPage *aPage, int32_t aHeight);
// Moves to the next line; true when the page scrolled up to make room.
bool BugMonPage_New_Line(BugMonPage *aPage);
// The baseline of line aLine (1 is the top line).
int16_t BugMonPage_Baseline(const BugMonPage &aPage, int16_t aLine);
// Keeps aText as the current line's text (after BugMonPage_New_Line).
void BugMonPage_Keep(BugMonPage *aPage, const char *aText);
// A new line holding aText; true when the page scrolled.
bool BugMonPage_Add(BugMonPage *aPage, const char *aText);
