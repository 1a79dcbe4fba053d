// The print job's page order, copies and collation, and its loop over a
// printable object and a print device.
#include "printjob.h"

#include <utility>

#include "bug.h"

PrintJobRange PrintJob_Range(int16_t aFrom, int16_t aTo, int16_t aNumPages, bool aReverse) {
  int16_t first = aFrom <= 0 ? 1 : aFrom;
  int16_t last = aTo <= 0 ? 0x7FFF : aTo;
  if (first > last) std::swap(first, last);
  if (first > aNumPages) first = aNumPages;
  if (last > aNumPages) last = aNumPages;
  if (aReverse) return PrintJobRange{last, first, -1};
  return PrintJobRange{first, last, 1};
}

std::vector<int16_t> PrintJob_Sequence(const PrintJobRange &aRange, int16_t aCopies, bool aCollate) {
  std::vector<int16_t> out;
  if (aRange.mFirst < 1 || aRange.mLast < 1) return out;
  int16_t copies = aCopies < 1 ? 1 : aCopies;
  for (int16_t c = 1; c <= (aCollate ? copies : 1); ++c) {
    for (int32_t p = aRange.mFirst;; p += aRange.mStep) {
      for (int16_t k = 1; k <= (aCollate ? 1 : copies); ++k) out.push_back(static_cast<int16_t>(p));
      if (p == aRange.mLast) break;
    }
  }
  return out;
}

int32_t PrintJob_Run(cPrintable *aDoc, cPrintDevice *aDev, const PrintJobSetup &aSetup) {
  int16_t n = aDoc->Util_Get_NumPages();
  if (n <= 0) {
    aDev->PD_Release();
    return 0;
  }
  PrintJobRange range = PrintJob_Range(aSetup.mFrom, aSetup.mTo, n, aSetup.mFlags & PrintJob_Reverse);
  int32_t pages = (range.mLast - range.mFirst) * range.mStep + 1;
  int16_t copies = aSetup.mCopies < 1 ? 1 : aSetup.mCopies;
  bool progress = aSetup.mUnits > 0;
  if (progress) aDev->PD_Progress(true, aSetup.mUnits * pages * copies, aSetup.mMsgList, aSetup.mMsgItem);
  if (const int32_t start = aDev->PD_Start_Doc(); start < 0) {
    if (progress) aDev->PD_Progress(false, 0, 0, 0);
    aDev->PD_Release();
    return start;
  }
  int32_t err = 0, jobWord = 0;
  for (int16_t page : PrintJob_Sequence(range, copies, aSetup.mCollate)) {
    aDev->PD_Start_Page();
    if (!aDoc->Util_Print_Page(page, &jobWord, 0)) {
      err = -1;
      aDev->PD_Beep();
      Bug_Str_Long("Printing Canceled = ", err);
      break;
    }
    err = static_cast<int16_t>(aDev->PD_End_Page());
    if (err < 0) {
      aDev->PD_Beep();
      Bug_Str_Long("Printing Error = ", err);
      break;
    }
    err = 0;
  }
  Bug_Str("Close Doc");
  if (err < 0) aDev->PD_Abort_Doc();
  else aDev->PD_End_Doc();
  aDev->PD_Release();
  if (progress) aDev->PD_Progress(false, 0, 0, 0);
  return err;
}
