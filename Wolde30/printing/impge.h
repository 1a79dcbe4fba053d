// The page editor (print preview) cIMPgE: the framework's page view shown
// by the document window in place of its report (an overlay), one printed
// page at a time, with the hand and zoom tools (each with its cursor over
// the page), the margins and the
// header/footer lines dragged on the page, and Escape closing it through
// the document window. The report variant is cIMRptPgE (impgerpt.h).
//
// Contract: a report view has at most one page editor; the editor holds
// its database, source view and report without owning them and goes with
// the document window's overlay. Every use of the printer is bracketed by
// PrStat_Begin / PrStat_End; a refused begin stops the command.
//
// The File menu's printing commands (IMPgE_Do_Cmd): Page Options 510, Page
// Setup 511, Print Preview 512 and Print 513. Without a printer, Print
// draws the report's pages as metafile pages, one per sheet, and logs them
// ("printed page N bytes B"); with VARNEL_PRINT_DIR set, each is kept
// there as pageN.emf.
#pragma once

#include <cstdint>

#include "pgview.h"

class cDB;

enum : int16_t {
  PgE_ResID = 7,
  PgE_Tool_Hand = 0,
  PgE_Tool_Zoom = 1,
};

class cIMPgE : public cPgView {
 public:
  cDB *mDB = nullptr;          // not owned
  cUtil *mSrcView = nullptr;   // not owned
  uint8_t mShowToolbar = 0;
  uint8_t mFormByte = 0;
  int16_t mTool = PgE_Tool_Zoom;
  int16_t mLoggedCursor = 0;   // the tool's cursor last told the log

  void Obj_Init() override;
  bool Util_Do_KeyDown() override;
  // Taking the activation shows the preview's palette set (4), also when
  // the window comes back to the front with its preview still open.
  void Util_Draw_Active(bool aActive) override;
  // A right click: the preview's context menu at the point, while the
  // current utility may be left.
  bool Util_Context_Click(Pt aPt) override;
  // Where the base finds nothing (a handle, the page map, a modifier's
  // zoom or hand), the page's usable area answers for the chosen tool: the
  // hand (cursor 503) scrolls a page at 100% and brings any other
  // magnification to 100%; the zoom tool zooms as an Alt-click does
  // (cursors 505 in, 504 out).
  bool PgView_Hit_Test(Pt aPt, PgViewHit *aHit, int16_t *aCursor) override;
  // Tells the log the magnification reached ("pge zoom 0": the whole page).
  void PgView_Zoom(Pt aPt, int16_t aCmd) override;
  // Empty: the page tab holds the map, the window draws none over the desk.
  Rect PgView_PgMapMaxRect() override;

  virtual void PgE_Forget_Source() = 0;
  virtual int16_t PgE_Source_Kind() = 0;   // 0 report, 1 form
  // Lays the pages out again from the source (margins, paper, pagination).
  virtual bool PgE_Setup_Pages() = 0;
  void PgE_Rebuild();
};

bool Print_Begin(bool aReportError);
// The front document window's page editor, or null.
cIMPgE *Print_Get_PgE();
// Rebuilds the page editor of a report view (the front one for null).
void PgE_Refresh(cUtil *aView, bool aFlag);
// The File menu's printing commands; true when aCmd is one of them.
bool IMPgE_Do_Cmd(int16_t aCmd);
// Installs the reader of the reports' page rectangles from their print
// objects (a US Letter sheet while no printer is chosen).
void IMPgE_Install();
