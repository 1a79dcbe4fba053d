// The report printed through the print job: the report view's pagination
// of the current print format over the page rectangles it is given, the
// pages in pagination's order (across first), each laid out from its
// page-break records and drawn whole with the printer's pens, then its
// page header and footer with the page number and count.
//
// Contract: the view (not owned) is the report's view for the job's time,
// so that the header and footer ask it for the page and the page count;
// the printable builds the page-break tables when the job asks for its
// setup and answers false (nothing printed) when they cannot be made or
// hold no page. The current print format's flag word decides the job:
// "Print Back to Front" (0x04) prints the pages last first, and its
// one-sheet bit (0x800) lays a Wall Chart out on one enlarged sheet. The
// device's port is current when a page is drawn.
#pragma once

#include "printjob.h"
#include "sredraw.h"

// The progress units of a page: the drawing's counted steps.
constexpr int16_t SREPrint_Page_Units = 11;

class cSREPrint : public cPrintable {
 public:
  cSREDraw *View = nullptr;   // not owned
  Rect Paper{}, Usable{}, Page{};
  int32_t DrawCount = 0;      // the draw steps of the last page, for a caller's log

  cSREPrint(cSREDraw *aView, const Rect &aPaper, const Rect &aUsable, const Rect &aPage)
      : View(aView), Paper(aPaper), Usable(aUsable), Page(aPage) {}

  bool Util_Get_Print_Job(uint32_t *aFlags, int16_t *aUnits, uint16_t *aList, uint16_t *aItem) override;
  int16_t Util_Get_NumPages() override { return View ? View->SRptView_Get_NumPrintPages() : 0; }
  FontMap *Util_Get_Print_FontMap() override;
  bool Util_Print_Page(int16_t aPage, int32_t *aJobWord, int32_t aZero) override;
  // Lays one page out and draws it into the current port; false for a page
  // that pagination does not hold. The drawing's steps advance aCounter (the
  // job's, so that its progress runs over the whole job), else DrawCount
  // from 0.
  bool SRE_Print_Page(int16_t aPage, int32_t *aCounter = nullptr);
};

// The print format's flag word as the pagination's flags: its one-sheet
// bit (0x800) becomes the pagination's bit 0.
uint32_t SREPrint_PgBrk_Flags(uint16_t aPrtFlags);
// The print format's flag word as the print job's flags: "Print Back to
// Front" (0x04) becomes the job's reverse order.
uint32_t SREPrint_Job_Flags(uint16_t aPrtFlags);
