// The print job without the printer: which pages go out in which order,
// how often, and what stops the job. A printable object (a report, a form,
// the page editor) supplies the pages; a print device stands for the
// printer's document (a printer DC on Windows, metafile pages in tests).
//
// The range comes from the dialog as signed 16-bit values: a first page of
// 0 or less is 1, a last page of 0 or less is 0x7FFF ("all"), a reversed
// range is swapped, and both ends are cut to the page count. Reverse order
// runs from the last page down. Without collation each page goes out
// `copies` times in a row; with it the whole range goes out `copies` times.
//
// The job ends the device's document on every path once it was started:
// EndDoc after the last page, AbortDoc when a page is cancelled or the
// device fails a page, and the device is released in every case.
#pragma once

#include <vector>

#include "qtypes.h"

class FontMap;

constexpr uint32_t PrintJob_Reverse = 1;   // job flag bit 0

// What a printable object answers to the job.
class cPrintable {
 public:
  virtual ~cPrintable() = default;
  // Flags, progress units per page (0 or less: no progress), the progress
  // message's list and item; false: print nothing.
  virtual bool Util_Get_Print_Job(uint32_t *aFlags, int16_t *aUnits, uint16_t *aList, uint16_t *aItem) {
    return true;
  }
  virtual int16_t Util_Get_NumPages() { return 1; }
  virtual FontMap *Util_Get_Print_FontMap() { return nullptr; }
  // Draws the page on the current port; false cancels the job. aJobWord is
  // 0 at the start of the job and kept from page to page for the printable.
  virtual bool Util_Print_Page(int16_t aPage, int32_t *aJobWord, int32_t aZero) { return true; }
};

// The printer's document. Start_Doc answers a negative value on failure;
// End_Page a negative one when the page could not be printed.
class cPrintDevice {
 public:
  virtual ~cPrintDevice() = default;
  virtual int32_t PD_Start_Doc() = 0;
  virtual void PD_Start_Page() = 0;
  virtual int32_t PD_End_Page() = 0;
  virtual void PD_End_Doc() = 0;
  virtual void PD_Abort_Doc() = 0;
  virtual void PD_Release() = 0;   // the device context goes, on every path
  virtual void PD_Progress(bool aShow, int32_t aMax, uint16_t aList, uint16_t aItem) {}
  virtual void PD_Beep() {}
};

struct PrintJobRange {
  int16_t mFirst, mLast, mStep;
};

// The pages of the job in the order they go out, before copies.
PrintJobRange PrintJob_Range(int16_t aFrom, int16_t aTo, int16_t aNumPages, bool aReverse);
// Every page printed in order, copies and collation included.
std::vector<int16_t> PrintJob_Sequence(const PrintJobRange &aRange, int16_t aCopies, bool aCollate);

struct PrintJobSetup {
  int16_t mFrom, mTo;   // the dialog's range, as signed 16-bit values
  int16_t mCopies;
  bool mCollate;
  uint32_t mFlags;
  int16_t mUnits;
  uint16_t mMsgList, mMsgItem;
};

// The job loop; answers the error that ended it (0, -1 cancelled, or the
// device's negative start or page result) and releases the device in every
// case.
int32_t PrintJob_Run(cPrintable *aDoc, cPrintDevice *aDev, const PrintJobSetup &aSetup);
