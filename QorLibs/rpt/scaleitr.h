// Walking the periods of one scale line across a rectangle: the period
// iterator the scale labels, the view's gridlines and the sums use, and
// the running numbers of custom labels.
//
// Contract: a walk always ends: at the limit's right edge, or as soon as a
// period would not move right (a broken unit or width ends it).
#pragma once

#include "datetime.h"
#include "mem.h"
#include "rect.h"

class cSRpt;
class cScaleLineTbl;
struct LabelStl;

class c_ScaleLineItr : public c_Itr {
 public:
  int32_t LineNum = 0;
  cSRpt *Rpt = nullptr;
  int16_t Units = 0;
  Rect PerRect = {};
  Rect LimRect = {};
  int32_t FirstCol = 1;
  uint8_t EveryPeriod = 0;
  int16_t OriginX = 0;
  DateTime PerStart = {};
  int16_t DayFrom = 0, DayTo = 1440;
  int32_t NextOffDay = 0;
  int16_t StartMonth = 1;
  int32_t PerNum = 1;
  DateTime CurStart = {};   // start of the period being done (PerStart has moved on)

  bool Iterator_Begin() override;
  bool Iterator_More() override;
  bool Iterator_Next() override;

 protected:
  void Advance_PerStart();
  int32_t mSteps = 0;
  bool mFirstStep = true;
};

// Calls a function for every period of one line of a table.
typedef bool (*SLinePerProc)(cScaleLineTbl *aTbl, int32_t aLine, const Rect &aPer, const Rect &aLim,
                             const DateTime &aStart, void *aArg);

class c_SRptSLineItr : public c_ScaleLineItr {
 public:
  cScaleLineTbl *LineTbl = nullptr;
  SLinePerProc Callback = nullptr;
  void *CallbackArg = nullptr;
  bool Iterator_Do() override;
};

// Walks line aLine of a table over aPer (its top and bottom kept) up to the
// right edge of aLim, from schedule column aFirstCol at aPer's left edge.
void ScaleLineTbl_Walk_Line(cSRpt *aRpt, cScaleLineTbl *aTbl, int32_t aLine, const Rect &aPer, const Rect &aLim,
                            int32_t aFirstCol, bool aEveryPeriod, SLinePerProc aProc, void *aArg);

// The number a custom label shows for the period of 1-based index aIndex.
int32_t ScaleLine_Custom_Num(const LabelStl &aStl, int32_t aIndex);
