// Time bars over a laid-out report view, without a window: a row's bar as a
// drawing record, what a press in the time-scale pane would drag, and the
// release's write-back of the dragged date-times into the records.
//
// Contract: the view is the framework's hit-testing layout over an
// application report (its Rpt is a cIMSRpt); other reports answer false.
// Bars react only while the report's Generator is off and only those of its
// current definition. Only rows that hold a record, and only items that
// exist, are targets: a drag never writes to record 0.
#pragma once

#include <cstdint>

#include "grbardraw.h"
#include "imbartrk.h"
#include "srehit.h"

class cIMSRpt;

constexpr int16_t Hit_Bar = 16;
// The time-scale pane's column group.
constexpr int16_t IMBar_Pane = 2;

// What a bar press found, kept in the hit record's spare bytes.
struct IMBarHit {
  int32_t Line, Def, Item;
  uint8_t Bar;   // 1 when a drag is allowed
  int16_t Mode, Part;
  uint8_t OnBar;   // 1 when the point lies on a drawn bar, whatever a drag may do
};

cIMSRpt *IMSRE_Rpt(cSRELayout *aView);
// The bar of definition aDef, item aItem, on a row whose top is aRowTop.
bool GrBarDraw_Fill_Row(cSRELayout *aView, int32_t aDef, uint16_t aStartItem, uint16_t aFinishItem,
                        int16_t aRowTop, int32_t aItem, GrBarDraw *aRec);
// The same for a view line (the row top from the view when aRowTop is
// NilShort); false without such a definition or without a record.
bool IMSRE_Fill_Bar_Draw(cSREHit *aView, int32_t aLine, int32_t aDef, int32_t aItem, int16_t aRowTop,
                         GrBarDraw *aRec);
IMBarHit IMSRE_Bar_Hit_Of(const HitRec &aRec);
// The hit test of a press or hover at aPt: false when not handled (not in
// a row of the time-scale pane, the Generator on, no current definition).
bool IMSRE_Bar_Hit(cSREHit *aView, Pt aPt, HitRec *aRec, int32_t *aCursor);
// Where the first item of definition aDef's bar on view line aLine starts
// and ends across the view and the height of its centre; false when the
// line has no such bar or it lies outside the time scale.
bool IMSRE_Bar_Ends(cSREHit *aView, int32_t aLine, int32_t aDef, int16_t *aStartX, int16_t *aFinishX,
                    int16_t *aCenterY);

// Sets a tracker up for a hit at aPt.
bool IMSRE_Setup_Bar_Track(cSREHit *aView, const IMBarHit &aHit, Pt aPt, IMBarTrk *aTrk);
// Writes what the drag changed; the number of ends written.
int16_t IMSRE_Bar_Write_Back(cSREHit *aView, const IMBarHit &aHit, const IMBarTrk &aTrk);
