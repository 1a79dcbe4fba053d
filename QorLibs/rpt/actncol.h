// Action columns: a strip of narrow columns standing just left of a report
// view's report area, one cell per display line and column, each column
// with an icon in the top heading. A click in a cell performs the column's
// action on that line; the framework's own action (type 1) numbers the
// lines and selects the clicked one. A subclass adds its own action types,
// icons, hints and cursors through the virtual operations.
//
// Contract: the strip keeps its columns in ColTbl (6-byte lines by ColID,
// a trim table) and shows those listed in ColDisTbl (i16 ColIDs, left to
// right); both tables are made on first use and freed when they empty.
// ColWth is the sum of the shown columns' widths. The strip reads its
// geometry from the view's layout (cSREHit) it is attached to and asks the
// view's host for what needs the window (drags, selection tracking,
// invalidation). Without a view, while not Visible or without a table the
// strip has the nil rectangle, draws nothing and hits nothing.
//
// Stream (version 2, field-wise): u16 Version; a presence word (written 1)
// and ColTbl as a table object; a presence word and ColDisTbl likewise;
// i16 ColWth; u8 Visible. Reports of library version 5 and older hold the
// object as a 62-byte flat image (tag, error, u16 Version at 4, the table
// words at 6 and 10, i16 ColWth at 14, u8 Visible at 16, the view's word
// and five rectangles after) followed by the present tables; the image is
// read by offsets in the stream's byte order. Stored input is untrusted: a
// ColTbl whose lines are not 6 bytes, a ColDisTbl whose lines are not 2
// bytes, a count beyond the bytes left and a ColID in ColDisTbl naming no
// column end the read with -1. The table lines of the other byte order are
// swapped by "iii" and "i". ColWth is recomputed from the tables read.
#pragma once

#include "obj.h"
#include "rect.h"
#include "srehit.h"
#include "vlt.h"

constexpr int16_t ActnCol_Type = 220;
constexpr int32_t ActnCol_Image_Size = 62;
constexpr int16_t ActnCol_LibVers_Flds = 6;   // report library versions from here on: field-wise
constexpr int16_t ActnCol_Min_Wth = 10;

// A ColTbl line.
struct ActnColRec {
  int16_t ActnType;
  int16_t Wth;
  uint16_t ActnFlags;   // bit 0: the width may be dragged
};
static_assert(sizeof(ActnColRec) == 6, "a column record is 6 bytes");

// Hit kinds.
enum : int16_t { ActnHit_THdg = 1, ActnHit_THdg_Edge = 2, ActnHit_Cell = 3, ActnHit_View = 5 };

struct ActnHitRec {
  int16_t Kind;
  int32_t Line;       // display line
  int32_t Pos;        // display position of the column
  int16_t ActnType;
  int16_t Spare;
};

// What the strip asks of the window it stands in.
class cActnColHost {
 public:
  virtual ~cActnColHost() = default;
  // The view tracks a selection of lines from a line (a held button).
  virtual void ActnHost_Track_Lines(Pt aPt, int32_t aLine) {}
  // Drags a column's right edge from aPt; the new right edge, or NilShort
  // when the button was released without a move.
  virtual int16_t ActnHost_Drag_VLine(Pt aPt, int16_t aMinX, int16_t aMaxX) { return NilShort; }
  // The view's drag of a line's height (its lower edge).
  virtual void ActnHost_Track_LineHth(Pt aPt, int32_t aLine) {}
  virtual void ActnHost_Inval(const Rect &aRect) {}
  virtual void ActnHost_Set_Cursor(int32_t aCursor) {}
  virtual void ActnHost_Arm_Hint(int16_t aList, int16_t aItem, const Rect &aRect) {}
  // Tracks a held button over a rectangle; whether it was released inside.
  virtual bool ActnHost_Track_Press(Pt aPt, const Rect &aRect) { return true; }
};

// A mouse event as the strip reads it.
struct ActnEvent {
  uint16_t Mods;    // HitMod_ bits
  bool RightBtn;    // a context click
  int16_t Clicks;   // 1, 2 or 3
};

class cActnCol : public cObj {
 public:
  uint16_t Version = 2;
  cTrimVLT *ColTbl = nullptr;   // owned, ActnColRec by ColID
  cVLT *ColDisTbl = nullptr;    // owned, i16 ColIDs in display order
  int16_t ColWth = 0;
  uint8_t Visible = 0;
  cSREHit *SRE = nullptr;       // the view's layout (not stored)
  cActnColHost *Host = nullptr; // the view's window side (not stored)
  Rect ActnColRect = {}, TopHdgRect = {}, BotHdgRect = {}, SumsHdgRect = {}, ActnRect = {};

  void Obj_SetType() override { mType = ActnCol_Type; }
  cObj *Obj_ClearErr() override;
  void Obj_Dispose() override;
  int32_t Obj_Size() override { return ActnCol_Image_Size; }
  void Obj_Get_Image(ByteRdr &aRdr) override;
  void Obj_Put_Image(ByteWtr &aWtr) override;
  ErrCd Obj_PutTo_RWBf(cRWBf *aBuf) override { return Obj_PutFlds_RWBf(aBuf); }
  ErrCd Obj_GetFrom_RWBf(cRWBf *aBuf) override;
  ErrCd Obj_PutFlds_RWBf(cRWBf *aBuf) override;
  ErrCd Obj_GetFlds_RWBf(cRWBf *aBuf) override;

  // ---- what a subclass overrides ----
  // Clipped to the cell inset by one pixel; the drawing side supplies it.
  virtual void ActnCol_Draw_Cell(const Rect &aCell, int32_t aLine, int16_t aType) {}
  virtual bool ActnCol_Cell_Enabled(const ActnHitRec &aHit) { return true; }
  virtual bool ActnCol_Hit_Other(Pt aPt, ActnHitRec *aHit, int32_t *aCursor);
  virtual void ActnCol_Track_THdg(Pt aPt, const ActnEvent &aEvent, int32_t aPos);
  virtual bool ActnCol_Cell_Action(Pt aPt, int32_t aLine, int32_t aPos, int16_t aType);
  virtual bool ActnCol_Get_Hint(int16_t aType, int16_t *aList, int16_t *aItem) { return false; }
  virtual bool ActnCol_Get_Icon(int16_t aType, int16_t *aIconID) { return false; }
  virtual bool ActnCol_Get_Cursor(int16_t aType, int32_t *aCursor);
  virtual void ActnCol_Dump();

  // ---- columns ----
  // Columns of the given types, in order: widths 22 for type 1 and 14 for
  // the others, only type 1's width draggable; Visible when any.
  void ActnCol_Setup_Types(const int16_t *aTypes, int32_t aCount);
  int32_t ActnCol_Num_Shown() const { return ColDisTbl ? ColDisTbl->mNumLines : 0; }
  int16_t ActnCol_Add_Col(int16_t aType, int16_t aWth, uint16_t aFlags, int32_t aPos);
  int16_t ActnCol_Find_Type(int16_t aType);
  void ActnCol_Insert_ColID(int16_t aColID, int32_t aPos);
  void ActnCol_Clear_Display();
  void ActnCol_Calc_Wth();
  void ActnCol_Set_Col_Wth(int16_t aColID, int16_t aWth, bool aRecalc, bool aUpdate);
  int16_t ActnCol_Get_ColID(int32_t aPos);
  int16_t ActnCol_Get_ColPos(int16_t aColID);
  bool ActnCol_Is_Shown(int16_t aColID) { return ActnCol_Get_ColPos(aColID) != NilShort; }
  bool ActnCol_Get_Col(int16_t aColID, ActnColRec *aRec);
  void ActnCol_Delete_Col(int16_t aColID);
  void ActnCol_Remove_Pos(int32_t aPos);
  int16_t ActnCol_Get_Wth() const { return static_cast<int16_t>(ColWth + 2); }

  // ---- geometry ----
  void ActnCol_Attach(cSREHit *aView, cActnColHost *aHost);
  void ActnCol_Layout();
  bool ActnCol_Get_Line_Span(int32_t aLine, int32_t *aTop, int32_t *aBottom);
  bool ActnCol_Get_Col_Span(int32_t aPos, int32_t *aLeft, int32_t *aRight);
  bool ActnCol_Get_Cell_Rect(int32_t aLine, int32_t aPos, Rect *aRect);
  bool ActnCol_Get_Hdg_Rect(int32_t aPos, Rect *aRect);
  void ActnCol_Inval_Cell(int32_t aLine, int32_t aPos);
  void ActnCol_Inval_Type(int16_t aType, int32_t aLine);
  // The first and last lines the strip shows (0, -1 when none).
  void ActnCol_Get_Visible_Lines(int32_t *aFirst, int32_t *aLast);

  // ---- mouse ----
  bool ActnCol_Hit_Test(Pt aPt, const ActnEvent &aEvent, ActnHitRec *aHit, int32_t *aCursor);
  void ActnCol_Mouse_Over(Pt aPt, const ActnEvent &aEvent);
  bool ActnCol_Click(Pt aPt, const ActnEvent &aEvent);
  void ActnCol_Select_Line(Pt aPt, int32_t aLine);
  bool ActnCol_Track_Press(Pt aPt, const Rect &aRect) { return Host ? Host->ActnHost_Track_Press(aPt, aRect) : true; }

 protected:
  bool ActnCol_Ensure_Tables();
  ErrCd ActnCol_Get_Tables(cRWBf *aBuf, uint32_t aHasCols, uint32_t aHasDis);
  uint32_t mOldColTbl = 0, mOldDisTbl = 0;   // an old image's table words
};

cActnCol *ActnCol_Finish_New(cActnCol *aObj);
// Finishes a new strip and gives it the columns of a number list resource;
// the strip stays hidden when the list is empty or missing.
cActnCol *ActnCol_Setup(cActnCol *aObj, uint16_t aListID);
