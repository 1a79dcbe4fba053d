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
// hold no page. The device's port is current when a page is drawn.
#pragma once

#include "printjob.h"
#include "sredraw.h"

class cSREPrint : public cPrintable {
 public:
  cSREDraw *View = nullptr;   // not owned
  Rect Paper{}, Usable{}, Page{};
  uint32_t PgBrkFlags = 0;
  int32_t DrawCount = 0;      // the draw steps of the last page, for a caller's log

  cSREPrint(cSREDraw *aView, const Rect &aPaper, const Rect &aUsable, const Rect &aPage)
      : View(aView), Paper(aPaper), Usable(aUsable), Page(aPage) {}

  bool Util_Get_Print_Job(uint32_t *aFlags, int16_t *aUnits, uint16_t *aList, uint16_t *aItem) override;
  int16_t Util_Get_NumPages() override { return View ? View->SRptView_Get_NumPrintPages() : 0; }
  FontMap *Util_Get_Print_FontMap() override;
  bool Util_Print_Page(int16_t aPage, int32_t *aJobWord, int32_t aZero) override;
  // Lays one page out and draws it into the current port; false for a page
  // that pagination does not hold.
  bool SRE_Print_Page(int16_t aPage);
};
