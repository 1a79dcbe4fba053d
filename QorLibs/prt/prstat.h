// The print status: one object per program that brackets every use of the
// printer (printer access) and receives print errors. The application
// creates it at start-up and installs it; without one, printer access is
// refused.
//
// The begin is not counted: nested brackets end at the first end.
#pragma once

#include "obj.h"

class cPrStat : public cObj {
 public:
  int16_t mStatus = 1;   // 1 idle, 0 the printer is in use
  int16_t mSpare1 = 1, mSpare2 = 1;

  void Obj_Init() override;
  virtual bool PrStat_Begin_Access();
  virtual void PrStat_Report_Err(int16_t aErr);
  bool PrStat_End_Access();
};

extern cPrStat *wPrStat;

// A second installation leaves the first object in place.
void PrStat_Install(cPrStat *aStat);
bool PrStat_Begin();
bool PrStat_End();
int16_t PrStat_Get_Status();
void PrStat_Report(int16_t aErr);
