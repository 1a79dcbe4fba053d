// The report editor view cSRE: the utility that shows one report in a
// utility window, with its two pixel scroll bars, its frame and size-box
// corner, the selection's highlight while it has the keyboard focus, the
// hit test's cursor over the mouse, wheel and bar scrolling, and the
// invalidations through which the report and the view ask for repainting.
// The layout, hit testing, scroll walks and selection table are the
// portable ones below (cSRELayout, cSREHit, cSRESel); drawing is cSREDraw's.
//
// Contract: SRpt_New_SRE allocates a view, SRE_New finishes it as a
// utility, keeps the database and attaches the report (null, the object
// disposed, when the utility cannot be finished). The owner puts the view
// into its window (UWnd_Insert_Util, Util_Set_Wnd); showing the window makes
// the bars and lays the view out into the window's content rectangle; every
// resize lays it out again. The owner removes the view from the report
// (SRpt_Remove_SRE) before disposing it. While the view is not shown,
// scrolling and invalidation do nothing; a scroll bar that cannot be made
// stays missing and is skipped. Until the editing operations exist, clicks
// other than on the bars are only traced, and the sums' parts do nothing.
#pragma once

#include "sredraw.h"
#include "util.h"

class cDB;
class cSRE;
class cSRE_SBar;

// Frame and bar sizes: a scroll bar takes at least this many pixels.
constexpr int16_t SRE_Min_SBar_Wth = 17;

class cSRE : public cUtil, public cSREDraw {
 public:
  cDB *DB = nullptr;                 // not owned
  cSRE_SBar *VSBar = nullptr;        // owned; made when first shown
  cSRE_SBar *HSBar = nullptr;        // owned
  int32_t LRBfLine = 0;
  uint8_t CellDirty = 0;
  // The cursor the last mouse-over set (0: none), for a caller's log.
  int32_t LastCursor = 0;
  // The last click's hit kind (0: none), for a caller's log.
  int16_t LastClickKind = 0;

  // ---- the utility's slots ----
  void Obj_Init() override;
  void Obj_Dispose() override;
  void Util_Set_Wnd(cUWnd *aWnd) override;
  void Util_Show_Active(bool aActive) override { SRE_Set_Sel_Focus(aActive); }
  bool Util_Is_Focused() override { return SelType > 0; }
  void Util_Leave() override;
  void Util_Redraw_Focus(int16_t) override { SRE_Inval_Sel(); }
  void Util_Will_Show() override;
  void Util_Shown_Changed(bool aShown) override;
  void Util_Draw_Active(bool aActive) override;
  void Util_Layout() override;   // the window changed size
  void Util_Draw_Content() override;
  bool Util_Click(Pt aPt) override;
  bool Util_Set_Cursor(Pt aPt) override;
  bool Util_Context_Click(Pt aPt) override;
  bool Util_MouseWheel(int16_t aDir, Pt aPt) override;
  bool Util_Get_ZoomRect(Rect *aOut) override;

  // ---- the report's view ----
  bool SRptView_Is_Open() override { return mShown != 0; }
  void SRptView_Layout() override { SRE_Layout(false, true); }
  void SRptView_Rebuild_Lines(int32_t aFromLine) override;
  void SRptView_Inval(int16_t aRedrawCode) override;
  void SRptView_Lines_Changed_From(int32_t aLine) override;
  void SRptView_Shift_ColOrigin(int32_t aDelta) override;

  // ---- attachment and frame ----
  void SRE_Attach_Rpt(cSRpt *aRpt);
  virtual void SRE_Get_Frame_Rect(Rect *aOut);
  virtual void SRE_Get_View_Rect(Rect *aOut);
  virtual void SRE_Get_SBar_Insets(int16_t aOrient, Rect *aOut) { *aOut = Rect{0, 0, 0, 0}; }
  void SRE_Make_SBars();
  void SRE_Set_SBar_Rects();
  cSRE_SBar *SRE_Bar(int16_t aOrient) const { return aOrient == 1 ? HSBar : VSBar; }
  // The report's scroll bar width: the system's, at least 17 pixels.
  static int16_t SRE_SBar_Wth(bool aVert);

  // ---- layout ----
  // Lays the view out for its window; aBars gives the bars their sizes,
  // aInval repaints the whole view.
  virtual void SRE_Layout(bool aInval, bool aBars);
  virtual void SRE_Sel_After_Layout();
  virtual void SRE_Layout_Hook() {}
  void SRE_Set_SBar_Sizes();
  // Sets a report column's width to its widest value (the nil long: every
  // selected column of a column selection); nothing changes when no value
  // has a width.
  void SRE_Fit_ColWth(int32_t aViewCol);
  int16_t SRE_Widest_Value(int32_t aViewCol);

  // ---- scrolling through the bars ----
  // Scrolls the view's pixels with a bar (1 horizontal, 2 vertical) by aDelta,
  // moving its thumb; false when nothing moved or there is no bar.
  bool SRE_Scroll_Bar(int16_t aOrient, int32_t aDelta);
  void SRE_Scroll_To_Cell(int32_t aLine, int32_t aViewCol, int32_t aCellLine);
  // The bar's contents moved by aDelta: the origins follow and the view is
  // laid out again.
  void SRE_Bar_Scrolled(int16_t aOrient, int32_t aDelta);
  bool SRE_Point_In_SBar(int16_t aOrient, Pt aPt) override;

  // ---- focus, selection and clicks ----
  void SRE_Set_Sel_Focus(bool aOn);
  // The selection's operations, after which the view is or stops being the
  // current utility with its selection.
  void SRE_Select(int16_t aType, bool aOn, bool aDraw, const SelEntry &aEntry) {
    cSRESel::SRE_Select(aType, aOn, aDraw, aEntry);
    SRE_Sync_CurUtil();
  }
  bool SRE_Click_Sel(int16_t aType, int16_t aMode, const SelEntry &aEntry, int16_t aClicks = 1) {
    bool done = cSRESel::SRE_Click_Sel(aType, aMode, aEntry, aClicks);
    SRE_Sync_CurUtil();
    return done;
  }
  virtual void SRE_Sel_Changed() {}
  virtual void SRE_Hover_Hook(const HitRec &aRec) {}
  virtual void SRE_Do_Click(Pt aPt, const HitRec &aRec);
  bool SRE_Can_Leave_Cur() override;
  void SRE_Leave_Cur() override;
  void SRE_Invert_Sel_Tbl_Line(const SelEntry &aEntry) override;

  // ---- invalidation ----
  void SRE_Inval_Rect(const Rect &aRect);
  void SRE_Inval_View();
  void SRE_Inval_Lines();
  void SRE_Inval_Lines_From(int32_t aLine);
  void SRE_Inval_TopScale();
  void SRE_Inval_BotScale();
  void SRE_Inval_Sel_Entry(const SelEntry &aEntry);
  void SRE_Inval_Sel();
  void SRE_Inval_Sel_Rect(int16_t aSelType, int16_t aGroup, const SelEntry &aEntry);
  void SRE_Inval_Cell(int16_t aGroup, int32_t aLine, int32_t aViewCol, int32_t aCellLine, bool aFlag);
  // The upper scale lines of the scrolling group's top and bottom bands,
  // whose labels are held in the visible part of their periods.
  void SRpt_Inval_Upper_ScaleLines();

 protected:
  // Makes the view's window the current port; false when it has none or
  // the view is not shown.
  bool SRE_Port() const;
  void SRE_Draw_Corner();
  void SRE_Sync_CurUtil();
};

// Allocates a report view; a subclass allocates its own larger object.
cSRE *SRpt_New_SRE(cSRpt *aRpt);
// Finishes a view as a utility of the rectangle and ResID, keeps the
// database and attaches the report; null when it cannot be finished.
cSRE *SRE_New(cSRE *aView, const Rect &aRect, cDB *aDB, cSRpt *aRpt, int16_t aResID);
