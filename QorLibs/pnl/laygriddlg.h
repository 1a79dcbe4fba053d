// The Rulers and Grids dialog (window GridDlg_ResID): the multi-page panel
// cGridPnlCPan (OK, Cancel, Apply and the page buttons Rulers and Grids)
// over the Rulers page cRulerPgCPan (3661) and the Grids page cGridPgCPan
// (3662). The pages edit copies of the view's ruler and grid; each shows
// its colours and patterns in pop-up matrices of swatches (cell n of a
// colour matrix is palette colour n - 1, of a pattern matrix the n-th
// pattern of the pattern menus) and redraws its example after each change.
//
// Contract: nothing reaches the view's ruler and grid before Apply or OK,
// which copy both copies back only once the focused field is valid; Cancel
// leaves them as they were. A field whose text is not a number, or whose
// increment comes to less than 1 pixel, is refused: it shows the stored
// value again and keeps the focus. The dialog owns its copies, never the
// view's ruler, grid or window.
#pragma once

#include "laygrid.h"
#include "pnlcpan.h"
#include "pnllists.h"
#include "ruler.h"

class cUWnd;
class cWnd;

enum : int16_t { GridDlg_Page_Rulers = 1, GridDlg_Page_Grids = 2 };
// The check boxes of the two pages.
enum : int16_t { RulerPgCheck_ShowGuides = 1, RulerPgCheck_ShowRulers = 2, RulerPgCheck_LockGuides = 3 };
enum : int16_t { GridPgCheck_ShowV = 1, GridPgCheck_ShowH = 2, GridPgCheck_Snap = 3 };
// The pop-up matrices of the two pages. The cells of the units matrices are
// the units' numbers (1 inches, 2 pixels, 3 centimetres).
enum : int16_t { RulerPgMx_Color = 1, RulerPgMx_Pat = 2, RulerPgMx_Units = 3 };
enum : int16_t { GridPgMx_VColor = 1, GridPgMx_VPat = 2, GridPgMx_HColor = 3, GridPgMx_HPat = 4, GridPgMx_Units = 5 };
// The example of each page is its user item 1.
constexpr int16_t GridDlg_Example = 1;

// The matrix cell that shows a palette colour, and the colour of a cell.
int16_t GridDlg_Color_Cell(uint32_t aColor);
uint32_t GridDlg_Cell_Color(int16_t aCell);
// The cell that shows a line pattern: the pattern's own, or for a dotted
// pattern the menus do not list, the cell of aLook (a pattern that looks
// the same); 0 draws solid.
int16_t GridDlg_Pat_Cell(int16_t aPat, int16_t aLook);
// Draws the swatch of a colour or pattern cell.
void GridDlg_Draw_Color_Cell(const Rect &aCell, int16_t aCellNum);
void GridDlg_Draw_Pat_Cell(const Rect &aCell, int16_t aCellNum);
// Draws a line-size cell of a border menu (cells 2 and on): the hairline as
// a one-pixel bar, the others as bars of their size, on white.
void GridDlg_Draw_Size_Cell(const Rect &aCell, int16_t aCellNum);

class cGridPnlCPan : public cPnlCPan {
 public:
  cWnd *mOwner = nullptr;       // the view's window, not owned
  cRuler *mViewRuler = nullptr;  // not owned
  cLayGrid *mViewGrid = nullptr;  // not owned
  cRuler *mRuler = nullptr;      // the copy the pages edit, owned
  cLayGrid *mGrid = nullptr;     // owned

  void Obj_Dispose() override;
  bool PnlCPan_Apply() override;
  int16_t PnlCPan_Get_HlpID(int16_t aPage) override;
  // Makes the copies; false when either cannot be made.
  bool GridDlg_Setup(cWnd *aOwner, cRuler *aRuler, cLayGrid *aGrid);
};

class cRulerPgCPan : public cCPan {
 public:
  cRuler *mRuler = nullptr;   // the dialog's copy
  void RulerPg_Setup(cRuler *aRuler);
  void CPan_Edit(int16_t aItemType, int16_t aItemNum) override;
  void CPan_Draw_PUMatrix_Cell(const uint8_t *aRec, int16_t aNum, const Rect &aCell, int16_t aCellNum,
                               bool aColours) override;
  void CPan_Draw_User(uint8_t *aRec, int16_t aNum) override;
};

class cGridPgCPan : public cCPan {
 public:
  cLayGrid *mGrid = nullptr;   // the dialog's copy
  void GridPg_Setup(cLayGrid *aGrid);
  // Shows the stored value of an edit text (GridField_* numbers them).
  void GridPg_Show_Field(int16_t aNum);
  void CPan_Edit(int16_t aItemType, int16_t aItemNum) override;
  void CPan_Draw_PUMatrix_Cell(const uint8_t *aRec, int16_t aNum, const Rect &aCell, int16_t aCellNum,
                               bool aColours) override;
  void CPan_Draw_User(uint8_t *aRec, int16_t aNum) override;
  bool CPan_VDate_EText(int16_t aNum) override;
  bool CPan_Step_EText_Value(int16_t aNum, int16_t aDir, cStr *aText, double *aValue) override;
  // A new unit for the values, taken once the focused field is valid;
  // answers whether it was.
  bool GridPg_Set_Units(int16_t aUnits);
  // A typed value was refused; the user hears it.
  virtual void GridPg_Refused(int16_t aNum);
};

// The dialog's window on the requested page (GridDlg_Page_*), shown; null
// without a ruler and a grid or when the window cannot be made. aPanels,
// when given, are the dialog's three panel objects (nulls allowed).
cUWnd *LayGrid_Open_Dialog(cWnd *aOwner, cRuler *aRuler, cLayGrid *aGrid, int16_t aFirstPage,
                           cCPan *const *aPanels = nullptr);
// Opens the dialog and runs it modally; answers the button that ended it
// (1 OK, 2 Cancel), 0 when it did not open.
int16_t LayGrid_Show_Dialog(cWnd *aOwner, cRuler *aRuler, cLayGrid *aGrid, int16_t aFirstPage);
