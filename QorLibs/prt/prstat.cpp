// The print status object and its installed instance.
#include "prstat.h"

#include "bug.h"

cPrStat *wPrStat = nullptr;

void cPrStat::Obj_Init() { mStatus = mSpare1 = mSpare2 = 1; }

bool cPrStat::PrStat_Begin_Access() {
  mStatus = 0;
  mErr = mStatus;
  return mStatus == 0;
}

void cPrStat::PrStat_Report_Err(int16_t aErr) { Bug_Str_Long("PrErrCd = ", aErr); }

bool cPrStat::PrStat_End_Access() {
  mStatus = 1;
  return true;
}

void PrStat_Install(cPrStat *aStat) {
  if (!wPrStat) wPrStat = aStat;
}

bool PrStat_Begin() { return wPrStat && wPrStat->PrStat_Begin_Access(); }
bool PrStat_End() { return wPrStat && wPrStat->PrStat_End_Access(); }
int16_t PrStat_Get_Status() { return wPrStat ? wPrStat->mStatus : 0; }
void PrStat_Report(int16_t aErr) {
  if (wPrStat) wPrStat->PrStat_Report_Err(aErr);
}
