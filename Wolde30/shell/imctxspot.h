// The report view's choice of context menu by what lies under the click
// (the spot), as plain data so that it is tested without windows; the
// menus and their items are imctx.h's.
#pragma once

#include <cstdint>

#include "imctx.h"

// What the report view found under a context click.
struct IMCtxSpot {
  bool mOnSummary = false;     // a column summary of kind 1
  bool mOnActnCell = false;    // a cell of the action column
  bool mOnActnHdg = false;     // the action column's heading line
  bool mInHeader = false;      // the report's header area
  int16_t mHitKind = 0;        // the point analysis' kind; 0 outside every spot
  bool mOnBar = false;         // a drawn bar under the point (chart area)
  bool mLinkFld = false;       // the cell's field is a hyperlink field
  bool mCalcFld = false;       // the column's field is a calculated field
  bool mGenOff = false;        // the report's Generator is off
  bool mInContent = false;     // the point lies in the view's content
};

// The menu the report view opens there; 0 for none. aTrace, when given,
// receives the trace to log in place of a menu (null when none).
int16_t IMCtx_SRE_Menu(const IMCtxSpot &aSpot, const char **aTrace);
