// The page view: a utility that shows one printed page on a grey desk,
// whole or magnified, with the page map, the margin and header/footer
// guides, zooming by Alt-clicks and the hand scroll. The page's content is
// recorded into an enhanced metafile in source units and played back
// scaled; a deriving class draws the content (the base draws the sample
// page), gives the page count and takes the dragged lines.
//
// Docking its tabs in palettes is not done here: the view lives in a plain
// window; the readout of a dragged line's margin is kept (mLastMargin), not
// shown in a box.
#pragma once

#include "pgmap.h"
#include "pgviewcalc.h"
#include "util.h"

struct PgViewHit {
  int16_t mKind;   // 1 zoom, 2 hand, 4 page map, 5 margin handle, 6 header/footer handle
  int16_t mSub;
  int32_t mWord;
  int16_t mIndex;
};

class cPgView : public cUtil {
 public:
  uint8_t mUseBitmap = 0;
  uint8_t mUseWinMeta = 0;
  int16_t mPgMapWidth = 139;
  int16_t mPgMapTop = 30;
  PgViewGeom mGeom{{0, 0, 0, 0}, {0, 0, 0, 0}, PgMode_Whole, NilLong, {0, 0}, {0, 0, 0, 0}};
  Rect SrcUseableRect{};
  Rect SrcPage{};
  Rect mSrcHdrFtr{};
  Rect DestMaxVR{};
  int16_t PageNum = 1;
  PgMapGrid mPgMap{{0, 0, 0, 0}, 0, 0};
  uint8_t mShowUseable = 1;
  uint8_t mPgMapActive = 1;
  uint8_t mShowGuides = 1;
  int16_t mPagesAcross = 1, mPagesDown = 1;
  uint16_t mCtrlTabID = 0;   // the control-palette tab serving the view; 0: every shown tab

  void Util_Will_Show() override;
  void Util_Layout() override;
  void Util_Draw_Content() override;
  bool Util_Click(Pt aPt) override;
  bool Util_Set_Cursor(Pt aPt) override;

  virtual void PgView_Page_Changed(int16_t aPage) {}
  virtual void PgView_Set_Page(int16_t aPage);
  virtual void PgView_Layout(bool aInval);
  virtual Rect PgView_PgMapMaxRect();
  // Revalidates the controls of the view's control-palette tab and lays the
  // status bar out again; true.
  virtual bool PgView_Update_Controls();
  virtual void PgView_Reset_Pages(bool aInval, bool aWhole);
  virtual void PgView_Set_SrcRect(int16_t aKind, int16_t aSide, const Rect &aRect);
  virtual void PgView_Zoom(Pt aPt, int16_t aCmd);
  virtual void PgView_Do_Hit(Pt aPt, const PgViewHit &aHit);
  virtual bool PgView_Hit_Test(Pt aPt, PgViewHit *aHit, int16_t *aCursor);
  // The two key-driven parts of the hit test: with aToolChosen (the page
  // editor's hand or zoom tool) the Ctrl, Shift and Alt tests are skipped.
  bool PgView_Hit_Hand(Pt aPt, PgViewHit *aHit, int16_t *aCursor, bool aToolChosen);
  bool PgView_Hit_Zoom(Pt aPt, PgViewHit *aHit, int16_t *aCursor, bool aToolChosen);
  // Hover: the hit's cursor, and the item under the mouse announced to the
  // tool tip ("Page Map", the margin and header/footer lines).
  bool PgView_Hover(Pt aPt);
  // The area a hit names: the page map's grid or the handle's rectangle.
  Rect PgView_Hit_Rect(const PgViewHit &aHit) const;
  virtual void PgView_Draw_Guides();
  virtual void PgView_Draw_SrcPage();
  virtual void PgView_Draw_Page();

  void PgView_Set_MagLevel(int32_t aLevel, bool aInval);
  // Whole page (1) or magnified (2); the paper is laid out again at once.
  void PgView_Set_ViewMode(int16_t aMode);
  int16_t PgView_Get_NumPages() const { return int16_t(mPagesAcross * mPagesDown); }
  void PgView_Scroll_By(int16_t dx, int16_t dy);
  // Drags a margin or header/footer line and hands the result to
  // PgView_Set_SrcRect; the margin it gave is kept in mLastMargin.
  void PgView_Drag_Line(Pt aPt, const PgViewHit &aHit);
  int16_t mLastMargin = 0;   // hundredths of an inch
  Rect PgView_Map(const Rect &aSrc) const;
};

// Finishes a page view: its source rectangles and an empty utility rectangle.
cPgView *PgView_New(cPgView *aView, const Rect &aPaper, const Rect &aUsable, const Rect &aPage, int16_t aResID);
