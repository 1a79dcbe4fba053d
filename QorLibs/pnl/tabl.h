// The list/grid panel's model: numbered lines across sectors (vertical bands
// with their own title, cell kind, text style and columns), the current
// cell, the layout of the inner, title and cells rectangles, the line
// scroll bar's range and the first visible line, hit testing, keyboard
// navigation between cells, inserting and dragging lines, and the stored
// form of panel definitions and documents.
//
// Contract: cTabl owns no window. It computes where things are and what a
// click, key or drag means; the window side draws and tracks the mouse and
// feeds it the points, the Ctrl key and whether the scroll bar was hit.
// Cells are (sector, column, line), all from 1; 0 is none. Out-of-range
// sectors, columns and lines give null, empty rectangles or false, never an
// error. Subclasses override the hooks (text of a cell, validation, insert
// and move of lines) and call the operations.
#pragma once

#include <vector>

#include "bytes.h"
#include "pt.h"
#include "rect.h"
#include "uidef.h"

constexpr int16_t Tabl_Nil = static_cast<int16_t>(0x8001);   // no scroll bar; the whole-line sector
constexpr uint32_t Tabl_Version = 2;
constexpr uint16_t Tabl_TypeTag = 22;
constexpr int16_t Tabl_Sector_Bytes = 46;
constexpr ErrCd TablErr_Form = -60;    // not a panel of this kind or version
constexpr ErrCd TablErr_Count = -61;   // a sector count or block beyond the bytes

// Scroll-bar creation flags.
enum : int16_t { TablSBar_Prop = 1, TablSBar_Live = 2, TablSBar_W16 = 4 };

enum : int16_t { TablCell_None = 0, TablCell_Text = 1, TablCell_Selected = 2 };
// What a point hits.
enum : int16_t {
  TablHit_Click = 1,         // a plain click in a kind-2 cell
  TablHit_TrackCell = 2,     // track the selection within the cell
  TablHit_TrackSector = 3,   // track the selection over the sector
  TablHit_Text = 4,          // a text cell
  TablHit_Insert = 5,        // Ctrl-click: insert a line
  TablHit_DragCell = 6,      // drag the cell's line (subclasses only)
  TablHit_DragLine = 7,      // drag a whole line
  TablHit_SBar = 8,
};
// Sector cell kinds and click modes.
enum : int16_t { TablKind_Text = 1, TablKind_Select = 2, TablKind_Inert = 3 };
enum : int16_t { TablMode_TrackCell = 2, TablMode_TrackSector = 3, TablMode_DragLine = 100 };
// Navigation directions.
enum : int16_t { TablDir_Up = 1, TablDir_Back = 2, TablDir_Down = 3, TablDir_Forward = 4 };
// Cursors.
enum : int16_t { TablCur_Insert = 508, TablCur_Select = 510, TablCur_Drag = 515, TablCur_IBeam = 32513 };

class UIDefWtr;
class cStr;
class cZeppelinWnd;

// An item map of the panel's cells (kind 12 hints, kind 13 help bubbles):
// the bytes as the resource gives them, or none.
struct TablMap {
  const uint8_t *mData;
  uint32_t mLen;
};
// The text item of the first entry of a cell map whose number is the
// sector; 0 when there is none or the map is malformed.
int16_t Tabl_Map_Sector_Item(const TablMap &aMap, int16_t aSector);
constexpr int32_t Tabl_Hint_Bytes = 256;

struct TablCell {
  int16_t mKind, mSector, mColumn, mLine;
};

// The 46-byte sector record, in memory as stored.
struct TablSec {
  Rect mRect;             // the definition gives the width; the layout the position
  int16_t mColumns;
  int16_t mStep;          // a column is step + 1 wide; the next starts step further
  uint8_t mByte12;
  uint8_t mRightLine;     // a vertical line at the right edge in the cells area
  int16_t mCellList, mCellEntry;     // the cells' text style
  int16_t mFilter, mMaxLen;          // EFilter, EMaxLen
  int16_t mTitle;                    // 0 none; > 0 string item; -b bitmap b
  int16_t mTitleList, mTitleEntry;   // the title's text style
  uint8_t mByte28;
  uint8_t mTitleSep;      // separator after this sector; ends a title button group
  int16_t mKind;          // TablKind_
  int16_t mClickMode;     // TablMode_ for kind 2
  int16_t mHilite;        // 1 inverted, 2 2-pixel frame, 3 brackets
  uint8_t mMomentary;
  uint8_t mEraseOnUp;
  Rect mInsets;           // content insets of kind-2 cells
};

TablSec TablSec_From_Def(const TablSector &aDef);

class cTabl {
 public:
  cTabl();   // the defaults of a new panel with one default sector
  virtual ~cTabl() = default;

  // ---- overridable hooks ----------------------------------------------------
  virtual int16_t Tabl_Max_Lines() { return 1000; }
  virtual int16_t Tabl_Min_Lines() { return 3; }
  virtual bool Tabl_Can_Focus_Cell(int16_t aSector, int16_t aColumn, int16_t aLine);
  // Make a cell current as the keyboard does; the base records it.
  virtual bool Tabl_Activate_Cell(int16_t aKind, int16_t aSector, int16_t aColumn, int16_t aLine);
  virtual bool Tabl_Is_Cell_Valid(int16_t aSector, int16_t aColumn, int16_t aLine);
  virtual bool Tabl_Can_Edit_Cell(int16_t, int16_t, int16_t, bool) { return true; }
  virtual void Tabl_Set_Cell_Cursor(Pt, int16_t, int16_t, int16_t, int16_t *) {}
  virtual bool Tabl_Insert_Line(int16_t, int16_t, int16_t, int16_t) { return true; }
  virtual bool Tabl_Move_Line(int16_t, int16_t, int16_t, int16_t) { return true; }
  virtual void Tabl_Cell_Changed() {}
  virtual bool Tabl_Is_Line_Empty(int16_t, int16_t, int16_t, int16_t) { return true; }
  virtual bool Tabl_VDate_Cell(int16_t, int16_t, int16_t) { return true; }
  virtual bool Tabl_Classify_Hit(TablCell *aHit, int16_t *aCursor);
  // Text held elsewhere: a pointer and a length; 0 or less means none, and
  // the cell shows its line number.
  virtual void Tabl_Get_Cell_Data(int16_t, int16_t, int16_t, const char **aData, int32_t *aLen) {
    *aData = nullptr;
    *aLen = 0;
  }
  // The text of a cell (the line number when the data gives none).
  virtual void Tabl_Get_Cell_Text(int16_t aSector, int16_t aColumn, int16_t aLine, char *aOut, int32_t aSize);
  // A cell's own hint, written into a buffer of Tabl_Hint_Bytes; the base
  // has none.
  virtual bool Tabl_Get_Cell_Hint(char *aBuf, int16_t aSector, int16_t aColumn, int16_t aLine, const TablMap &aMap,
                                  int16_t aMapID, cZeppelinWnd *aWnd);
  // The hint of a cell that takes the place of its map's entry: the
  // cell's own hint as a string; false with an empty string when there is none.
  virtual bool Tabl_Get_Custom_Cell_Text(cStr *aOut, int16_t aSector, int16_t aColumn, int16_t aLine,
                                         const TablMap &aMap, int16_t aMapID, cZeppelinWnd *aWnd);

  // ---- sectors ----------------------------------------------------------------
  int16_t Tabl_Num_Sectors() const { return static_cast<int16_t>(mSectors.size()); }
  TablSec *Tabl_Get_Sector(int16_t n);
  const TablSec *Tabl_Get_Sector(int16_t n) const;
  // A copy of sector *aNum (when it exists) or the defaults, title 0;
  // *aNum becomes n + 1 and aName, when given, "Sector #" and that number.
  TablSec Tabl_New_Sector(int16_t *aNum, char *aName = nullptr, int32_t aNameSize = 0) const;
  void Tabl_Insert_Sector(int16_t aPos, const TablSec &aSec);   // at 1..n+1
  void Tabl_Delete_Sector(int16_t n);
  int16_t Tabl_Get_TitlePos(int16_t n) const;
  void Tabl_Shift_TitleStrIDs(int16_t k, bool aInserted);

  // ---- layout, lines, scroll range ---------------------------------------------
  void Tabl_Set_Rect(const Rect &aRect);   // the utility rectangle, then the layout
  void Tabl_Calc_Layout();
  bool Tabl_Has_SBar() const { return mSBarFlags != Tabl_Nil; }
  int16_t Tabl_SBar_Width() const { return (mSBarFlags & TablSBar_W16) ? 16 : 17; }
  void Tabl_Set_NumLines(uint16_t n);
  void Tabl_Drop_Last_Line();
  int32_t Tabl_Last_Line() const { return mNumLines + (mExtraLine ? 1 : 0); }
  void Tabl_Update_SBar();   // the range m and the first visible line within it
  // The distance the list scrolls to show a line; 0 when it is shown or the
  // panel has no scroll bar.
  int32_t Tabl_Scroll_Distance(int32_t aLine) const;
  void Tabl_Scroll_By(int32_t aLines);   // the first visible line and the bar's value
  void Tabl_Scroll_To_Line(int32_t aLine) { Tabl_Scroll_By(Tabl_Scroll_Distance(aLine)); }
  // The bottom of a fitted rectangle from a proposed top and bottom.
  int16_t Tabl_Fit_Bottom(int16_t aTop, int16_t aBottom, bool aFlagA) const;

  // ---- geometry -------------------------------------------------------------
  // A line's top from the top of the first shown line; a line far off the
  // page is kept at a fixed distance outside the cells.
  int32_t Tabl_Line_Top(int32_t aTop, int32_t aLine) const;
  Rect Tabl_Get_Cell_Rect(int16_t aSector, int16_t aColumn, int32_t aLine, bool aInner) const;
  Rect Tabl_Get_Line_Rect(int32_t aLine, bool aInset) const;
  Rect Tabl_Get_Title_Rect(int16_t aSector) const;
  bool Tabl_Find_Cell(Pt p, bool aCheck, int16_t *aSector, int16_t *aColumn, int16_t *aLine);
  int32_t Tabl_Line_At_Point(Pt p, int16_t aSector, int16_t aColumn, int16_t aLine) const;

  // ---- hits, navigation, lines ---------------------------------------------
  // aCtrl: Ctrl is down now; aOnSBar: the point hits the visible scroll bar.
  bool Tabl_Hit_Test(Pt p, bool aCtrl, bool aOnSBar, TablCell *aHit, int16_t *aCursor);
  bool Tabl_Can_Insert_At(Pt p, int16_t aSector, int16_t aColumn, int16_t aLine) const;
  // The first position the focus lands on when it arrives from another
  // utility in a direction; false when no cell takes it.
  bool Tabl_Take_Focus(int16_t aDir);
  bool Tabl_Move_Focus_Cell(int16_t aDir, int16_t aSector, int16_t aColumn, int16_t aLine);
  bool Tabl_Step_Cell(int16_t aDir, int16_t *aSector, int16_t *aColumn, int16_t *aLine) const;
  bool Tabl_Next_Sector(int16_t aDir, int16_t *aSector) const;
  int16_t Tabl_Sector_Focus_Kind(int16_t aSector) const;
  // After the current text cell changed: the extra line becomes a line when
  // typed into; an emptied last line is given back.
  void Tabl_Update_Extra_Line(bool aCellTextEmpty);
  // A Ctrl-click: the new line's number, or 0 when refused.
  int32_t Tabl_Insert_Line_At(Pt p, int16_t aSector, int16_t aColumn, int16_t aLine);
  // A drag released at p: the target line, or 0 when nothing moves.
  int32_t Tabl_Drop_Line(Pt p, int16_t aSector, int16_t aColumn, int16_t aLine);
  bool Tabl_Is_Cur_Cell(int16_t aKind, int16_t aSector, int16_t aColumn, int16_t aLine) const;
  // While a line is dragged with the mouse at aY: -1 to scroll a line up
  // (above the cells), 1 down (at or below their bottom), 0 when the point
  // is over the cells or the list cannot scroll that way.
  int16_t Tabl_AutoScroll_Step(int16_t aY) const;
  // A following click counts as a double click only inside the cell's
  // content: the click counter's rectangle becomes it, in the coordinates
  // the counter sees (the window's).
  void Tabl_Remember_Cell_Rect(int16_t aSector, int16_t aColumn, int16_t aLine) const;

  // ---- stored form ----------------------------------------------------------
  // A definition read by the resource reader: fields and sectors.
  ErrCd Tabl_Set_From_Def(const TablDef &aDef);
  // The table fields after the utility's (stream version through sectors);
  // the sector block is read by its fields in the stream's byte order.
  ErrCd Tabl_Get_Flds(ByteRdr &r);
  // Written by the one writer of the stored form (uidefput.h) from the
  // record the fields make.
  void Tabl_Put_Flds(UIDefWtr &w) const;
  TablDef Tabl_Get_Def(std::vector<TablSector> *aSectors) const;

  // ---- fields -----------------------------------------------------------------
  Rect mRect{};   // the utility rectangle
  int16_t mSBarFlags = 6;
  Rect mInner{};
  int16_t mFrameStyle = 1;
  uint8_t mFrameShown = 1;
  Rect mTitleRect{0, 0, 0, 23};
  int16_t mTitleStyle = 3;
  int16_t mTitleWord = 1;
  uint8_t mTitleFrame = 1;
  Rect mCells{};
  int16_t mGridStyle = 1;
  uint8_t mGridByte = 1;
  int16_t mLineHeight = 18;
  int16_t mVisLines = 0;
  int16_t mPageLines = 0;
  uint16_t mNumLines = 0;
  uint16_t mFirstLine = 1;
  uint8_t mEnabled = 1;
  uint8_t mExtraLine = 0;
  uint8_t mInsertOK = 0;
  uint8_t mSelfEdit = 0;
  uint8_t mKeepSel = 0;
  std::vector<TablSec> mSectors;
  TablCell mCur{};
  // The scroll bar's range and value (1..mSBarMax), kept by the model.
  int32_t mSBarMax = 1;
};
