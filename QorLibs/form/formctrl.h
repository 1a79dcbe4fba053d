// Form objects: the base cFormCtrl (kind 1, a rectangle) and the kinds built
// on it: 2 data object, 3 static text, 4 oval, 5 line, 7 picture (the table,
// kind 6, is tablectrl.h). Each object keeps its rectangle in form
// coordinates (Rect) and its view rectangle (Frame = Rect moved by the form's
// origin), hit-tests points in the design look and in data entry, answers
// the cursor of its handles, and writes and reads its own field-wise record
// (the base part, then the kind's own fields).
//
// The form owns its objects; an object points back at its form and never
// outlives it. Drawing is the graphics layer's (formctrl_win.cpp).
#pragma once

#include "formlists.h"
#include "obj.h"
#include "pt.h"
#include "rect.h"
#include "str.h"
#include "teinfo.h"

class cQorForm;
class cLink;
class cPict;
class TEMeasure;
class cTE;
class cRWBf;

enum : int16_t {
  Ctrl_Rect = 1, Ctrl_DBText = 2, Ctrl_StaticText = 3, Ctrl_Circle = 4, Ctrl_Line = 5, Ctrl_Table = 6,
  Ctrl_Image = 7
};
enum : int16_t { CtrlShow_Always = 1, CtrlShow_Screen = 2, CtrlShow_Print = 3 };
constexpr int32_t Ctrl_Max_Styles = 3;   // text styles one object holds at most
enum : uint16_t {
  FormHit_None = 0, FormHit_Text = 1, FormHit_Cell = 2, FormHit_Design = 3, FormHit_FldClick = 6,
  FormHit_Double = 14
};
// Cursor resources of the handles.
enum : int16_t {
  Cursor_Track = 511, Cursor_ColEdge = 501, Cursor_RowEdge = 502, Cursor_DiagDown = 527, Cursor_DiagUp = 526,
  Cursor_HorzEdge = 528, Cursor_VertEdge = 529, Cursor_Move = 530, Cursor_IBeam = 32513
};

// What lies under a point of a form; cleared (all 0) before each test.
struct FormHit {
  uint16_t mKind;
  uint32_t mCtrlID;
  uint32_t mPos;
  Rect mArea;       // design look: the object's Frame
  int32_t mRow;     // table cell, from 1
  int32_t mCol;
  int16_t mHandle;
  int16_t mCursor;
};

// The pointer state the hit tests ask for: the view sets it before it
// hit-tests a press (click count 2 is a double click of the left button).
struct FormClick {
  int16_t mCount;
  bool mLeft;
  // The point the tab order enters objects through. No press lies there
  // (the views never set it to one), so a table asked for this point
  // takes its first cell, and for any other its cell under the point.
  Pt mLastMouse;
};
extern FormClick wFormClick;
// Forgets the press count, so that a third press is no double click.
void FormClick_Reset();

// The items of the context menus of the objects in data entry
// (FormCtx_Edit_List, FormCtx_Link_List; item 3 of the hyperlink menu is a
// separator).
enum : int16_t { FormCtx_Cut = 1, FormCtx_Copy = 2, FormCtx_Paste = 3, FormCtx_Delete = 4 };
enum : int16_t { FormCtx_Launch = 1, FormCtx_EditLink = 2, FormCtx_CopyLink = 4, FormCtx_Shortcut = 5 };

// What an object's context click asks of the view it happened in: the
// menus, the view's open text editor, the typing gate and a link's own
// actions. The form view implements it; the objects show no window
// themselves.
class cFormCtxView {
 public:
  // Shows context-menu list aList at aPt (view coordinates); the item
  // chosen, 0 for none.
  virtual int16_t FormCtx_Track_Menu(int16_t aList, Pt aPt) = 0;
  virtual bool FormCtx_Has_Editor() = 0;
  // Cut, Copy, Paste or Delete on the open editor (nothing without one).
  virtual void FormCtx_Edit_Cmd(int16_t aItem) = 0;
  // Whether a value may be stored in the field being entered now: the
  // pending entry is committed first, and a field that may not be edited
  // or an entry it refuses is told to the user and answers false.
  virtual bool FormCtx_Can_Edit() = 0;
  // Launch, Edit (true when it was confirmed), Copy Link Address, Create
  // Shortcut on a link the caller owns.
  virtual bool FormCtx_Link_Cmd(int16_t aItem, cLink *aLink) = 0;
  // A value the menu stored: (FileID, FldID, row), for the redraws.
  virtual void FormCtx_Value_Stored(uint16_t aFileID, uint16_t aFldID, int32_t aRow) = 0;

 protected:
  ~cFormCtxView() = default;
};

// The hyperlink menu over the link of (aFileID, aFldID) in row aRow (1 for
// the base record and the first child): Launch, Edit (stored in the row's
// buffers when confirmed and let through the gate; the record marked
// changed), Copy Link Address, Create Shortcut. True when an item was
// chosen; false when dismissed, and without a menu when no buffers can
// hold the row.
bool Form_Link_Menu(cQorForm *aForm, uint16_t aFileID, uint16_t aFldID, uint16_t aRow, Pt aPt, cFormCtxView *aView);

class cFormCtrl : public cObj {
 public:
  Rect Frame = {0, 0, 0, 0};
  Rect mRect = {10, 10, 30, 30};
  uint32_t BorderColor = 0;
  int16_t BorderPat = 0;
  int16_t BorderSize = 1;
  uint32_t FillColor = 1;
  int16_t FillPat = 1;
  uint32_t ShadowColor = 0;
  int16_t ShadowPat = 1;
  int16_t ShadowX = 0, ShadowY = 0;
  TInfo mTInfo = {0, 9, 0, 1, 0, 0, 0, 0};
  uint8_t Locked = 0;
  int16_t Show = CtrlShow_Always;
  uint8_t ClipToForm = 1;
  cQorForm *mForm = nullptr;   // not owned
  uint16_t mVersion = 2;
  uint16_t CtrlID = 0;

  int32_t Obj_Size() override { return 4; }
  ErrCd Obj_PutTo_RWBf(cRWBf *aBuf) override { return Obj_PutFlds_RWBf(aBuf); }
  ErrCd Obj_GetFrom_RWBf(cRWBf *aBuf) override { return Obj_GetFlds_RWBf(aBuf); }
  ErrCd Obj_PutFlds_RWBf(cRWBf *aBuf) override;
  ErrCd Obj_GetFlds_RWBf(cRWBf *aBuf) override;

  virtual int16_t Ctrl_Get_Kind() { return Ctrl_Rect; }
  virtual bool Ctrl_Set_Rect(const Rect &aRect);
  virtual bool Ctrl_Set_Rect_From_View(const Rect &aRect);
  virtual Rect Ctrl_Get_Frame() { return Frame; }
  virtual Rect Ctrl_Get_Rect() { return mRect; }
  virtual void Ctrl_Resize_Done(Rect *) {}
  int16_t Ctrl_Get_BorderSize(bool aRaw) const;
  // The border width counting a hairline and no border as 1.
  int16_t Ctrl_Border_Width() const { return Ctrl_Get_BorderSize(false); }
  // Every text style of the object (a table keeps its titles' and sums'
  // besides its own), at most Ctrl_Max_Styles; the font passes go through
  // them all.
  virtual int32_t Ctrl_Text_Styles(TInfo **aOut);
  void Ctrl_Convert_Font(int16_t aMode, bool aCount);
  virtual void Ctrl_Draw();
  virtual Rect Ctrl_Get_Bounds();
  virtual Rect Ctrl_Get_Inval_Rect() { return Ctrl_Get_Bounds(); }
  virtual void Ctrl_Draw_Handles();
  virtual bool Ctrl_Is_Data() { return false; }
  virtual bool Ctrl_Hit(Pt aPt, FormHit *aHit);
  virtual bool Ctrl_Fill_Hit(Pt aPt, FormHit *aHit);
  virtual int16_t Ctrl_Get_Handle_Cursor(int16_t aHandle);
  // A press in data entry that the field takes itself (a check box); true
  // when it acted.
  virtual bool Ctrl_Data_Click(FormHit *, Pt) { return false; }
  // A right-click in data entry, after the view started the entry: the
  // object's context menu; true when it handled the click.
  virtual bool Ctrl_Context_Click(FormHit *, Pt, cFormCtxView *) { return false; }
  virtual void Ctrl_Get_Label(cStr *) {}
  virtual void Ctrl_Map_Frame(const Rect &aFrom, const Rect &aTo);
  virtual void Ctrl_Frame_Moving() {}
  virtual bool Ctrl_Set_Value_Text(const cStr *) { return false; }
  // The text editor through which the object's text is shown and typed
  // (none for shapes); its view is the form's visible rectangle.
  virtual cTE *Ctrl_New_Editor(int16_t, int16_t, cObj *) { return nullptr; }
  virtual void Ctrl_Place_Editor(cTE *) {}
  virtual bool Ctrl_Get_Tip(Pt, cStr *) { return false; }

  // The text of the object as its editor would show it (none: empty).
  virtual void Ctrl_Get_Text(cStr *) {}
  // Where its text lies in view coordinates.
  virtual Rect Ctrl_Text_Rect() { return Frame; }

  // Resizing by a handle: the tracking loop (graphics layer) follows the
  // mouse; the rest is arithmetic here. A locked rectangle, data object,
  // static text or picture refuses; an oval and a line do not.
  virtual bool Ctrl_Track_Resize(int16_t aHandle, Pt aStart, const Rect &aLimit, const Rect &aFormFrame);
  virtual bool Ctrl_Resizes_When_Locked() { return false; }
  // Stores a new view rectangle after a resize drag: adjusted by
  // Ctrl_Resize_Done, taken as Frame, stored in form coordinates; the old
  // and new painted bounds, grown by 2, for invalidation.
  void Ctrl_Finish_Resize(Rect aNewFrame, Rect *aOldBounds, Rect *aNewBounds);

  bool Ctrl_Set_Rect_Parts(int16_t aTop, int16_t aLeft, int16_t aBottom, int16_t aRight);
  void Ctrl_Get_TInfo(TInfo *aOut, bool aRaw);
  void Ctrl_Set_TInfo(const TInfo &aInfo, bool aIsChange);
  cFormCtrl *Ctrl_Copy_To(cFormCtrl *aDest);

 protected:
  // The band of the border: for k from the border width down to 1, the
  // handle band of Frame inset by (width - k).
  bool Ctrl_Hit_Band(Pt aPt, bool aOval, int16_t *aHandle);
  bool Ctrl_Design(FormHit *aHit, int16_t aHandle);
  bool Ctrl_In_Design() const;
  // The frame look's inset of the text for box styles 1 to 4.
  Rect Ctrl_Box_Text_Rect(const Rect &aFrame, int16_t aBoxStyle) const;
};

class cCircleCtrl : public cFormCtrl {
 public:
  bool Ctrl_Resizes_When_Locked() override { return true; }
  int16_t Ctrl_Get_Kind() override { return Ctrl_Circle; }
  ErrCd Obj_PutFlds_RWBf(cRWBf *aBuf) override;
  ErrCd Obj_GetFlds_RWBf(cRWBf *aBuf) override;
  void Ctrl_Draw() override;
  bool Ctrl_Hit(Pt aPt, FormHit *aHit) override;
  int16_t Ctrl_Get_Handle_Cursor(int16_t aHandle) override;
  void Ctrl_Draw_Handles() override;
};

class cLineCtrl : public cFormCtrl {
 public:
  Pt StartPt = {0, 0};
  Pt EndPt = {0, 0};

  int16_t Ctrl_Get_Kind() override { return Ctrl_Line; }
  ErrCd Obj_PutFlds_RWBf(cRWBf *aBuf) override;
  ErrCd Obj_GetFlds_RWBf(cRWBf *aBuf) override;
  bool Ctrl_Set_Rect(const Rect &aRect) override;
  Rect Ctrl_Get_Frame() override;
  Rect Ctrl_Get_Rect() override { return Rect_Of_Pts(StartPt, EndPt); }
  Rect Ctrl_Get_Bounds() override;
  void Ctrl_Draw() override;
  bool Ctrl_Hit(Pt aPt, FormHit *aHit) override;
  bool Ctrl_Fill_Hit(Pt aPt, FormHit *aHit) override;
  void Ctrl_Map_Frame(const Rect &aFrom, const Rect &aTo) override;
  void Ctrl_Draw_Handles() override;

  bool Ctrl_Resizes_When_Locked() override { return true; }
  bool Ctrl_Track_Resize(int16_t aHandle, Pt aStart, const Rect &aLimit, const Rect &aFormFrame) override;

  void LineCtrl_Get_Frame_Pts(Pt *aStart, Pt *aEnd);
  void LineCtrl_Set_Frame_Pts(Pt aStart, Pt aEnd);
  void LineCtrl_Set_Pts(Pt aStart, Pt aEnd);
  // The cursor of an end handle: 527 from top-left to bottom-right, else 526.
  int16_t LineCtrl_End_Cursor();
  static Rect Rect_Of_Pts(Pt a, Pt b);

 private:
  Rect mLineFrame = {0, 0, 0, 0};   // the normalised view rectangle of the end points
};

class DBTextCtrl : public cFormCtrl {
 public:
  uint16_t mCtrlVersion = 2;
  uint16_t FileID = 0;
  uint16_t FldID = 0;
  int16_t BoxStyle = 1;
  uint8_t Enterable = 1;

  int16_t Ctrl_Get_Kind() override { return Ctrl_DBText; }
  ErrCd Obj_PutFlds_RWBf(cRWBf *aBuf) override;
  ErrCd Obj_GetFlds_RWBf(cRWBf *aBuf) override;
  void Ctrl_Draw() override;
  Rect Ctrl_Get_Inval_Rect() override;
  bool Ctrl_Is_Data() override { return true; }
  bool Ctrl_Hit(Pt aPt, FormHit *aHit) override;
  bool Ctrl_Fill_Hit(Pt aPt, FormHit *aHit) override;
  void Ctrl_Get_Label(cStr *aOut) override { DBTextCtrl_Get_Label(aOut); }
  void Ctrl_Get_Text(cStr *aOut) override { DBTextCtrl_Get_Text(aOut); }
  Rect Ctrl_Text_Rect() override { return DBTextCtrl_Get_Frame_Rect(); }
  bool Ctrl_Set_Value_Text(const cStr *aText) override;
  cTE *Ctrl_New_Editor(int16_t aSelStart, int16_t aSelEnd, cObj *aWindow) override;
  void Ctrl_Place_Editor(cTE *aTE) override;
  // Always true; the field's description when the field exists.
  bool Ctrl_Get_Tip(Pt aPt, cStr *aOut) override;
  // The field's own press on the current record; Frame is redrawn.
  bool Ctrl_Data_Click(FormHit *aHit, Pt aPt) override;
  // A hyperlink field offers the hyperlink menu; any other field the edit
  // items on the view's open editor (true when one is open).
  bool Ctrl_Context_Click(FormHit *aHit, Pt aPt, cFormCtxView *aView) override;

  void DBTextCtrl_Get_Text(cStr *aOut);
  void DBTextCtrl_Get_Label(cStr *aOut);
  bool DBTextCtrl_Allows_Entry() const { return Enterable != 0; }
  void DBTextCtrl_Set_Enterable(uint8_t aOn) { Enterable = aOn; }
  Rect DBTextCtrl_Get_Frame_Rect();
};

class cStaticTextCtrl : public cFormCtrl {
 public:
  cStr mText;
  uint16_t mCtrlVersion = 2;
  int16_t BoxStyle = 3;
  int32_t TextX = 0;
  int32_t TextY = 0;

  int16_t Ctrl_Get_Kind() override { return Ctrl_StaticText; }
  ErrCd Obj_PutFlds_RWBf(cRWBf *aBuf) override;
  ErrCd Obj_GetFlds_RWBf(cRWBf *aBuf) override;
  void Ctrl_Draw() override;
  bool Ctrl_Hit(Pt aPt, FormHit *aHit) override;
  bool Ctrl_Fill_Hit(Pt aPt, FormHit *aHit) override;
  bool Ctrl_Set_Value_Text(const cStr *aText) override;
  void Ctrl_Get_Text(cStr *aOut) override { aOut->Str_Set(&mText); }
  Rect Ctrl_Text_Rect() override;
  cTE *Ctrl_New_Editor(int16_t aSelStart, int16_t aSelEnd, cObj *aWindow) override;
  void Ctrl_Place_Editor(cTE *aTE) override;

  void StaticText_Get_Text(cStr *aOut) { aOut->Str_Set(&mText); }
  void StaticText_Set_Text(const cStr *aText) { mText.Str_Set(aText); }
};

class cImageCtrl : public cFormCtrl {
 public:
  uint16_t mCtrlVersion = 2;
  cPict *mPict = nullptr;   // owned
  int16_t BoxStyle = 3;

  void Obj_Init() override;
  void Obj_Dispose() override;
  int16_t Ctrl_Get_Kind() override { return Ctrl_Image; }
  ErrCd Obj_PutFlds_RWBf(cRWBf *aBuf) override;
  ErrCd Obj_GetFlds_RWBf(cRWBf *aBuf) override;
  void Ctrl_Draw() override;
  bool Ctrl_Hit(Pt aPt, FormHit *aHit) override;

  void ImageCtrl_Fit_Picture();
};

// Text is measured through this measurer: the Windows side installs the
// screen's, tests a fixed-width one (the default).
extern TEMeasure *wFormMeasure;
TEMeasure *Form_Measure();

// Converts a text style's font between the form's font map index (mode 2)
// and the system font id (mode 1), counting uses when asked.
void Form_Convert_TInfo_Font(TInfo *aInfo, cQorForm *aForm, int16_t aMode, bool aCount);
// Reads a whole child record into a member its owner made; the error.
ErrCd Form_Get_Member(cRWBf *aBuf, cObj *aMember);

// The editor's part in a resize drag by a handle (and in drawing a new
// object): called for each mouse point with the drag's constraint
// (Drag_Horizontal, Drag_Vertical, Drag_Proportional or 0) before the point
// is kept within the form, it may scroll the view (the scroll in aDx, aDy),
// show the point on its ruler and snap it to its guides and grid. The
// editor sets it around the drag; without one the point is only kept
// within the form.
typedef bool (*FormResizeProc)(const Rect *aRect, Pt *aPt, int16_t aFlags, int16_t *aDx, int16_t *aDy,
                               uint32_t aDatum);
void Form_Set_Resize_Proc(FormResizeProc aProc, uint32_t aDatum);
// Runs the editor's part on a point; false when there is none.
bool Form_Resize_Proc(const Rect *aRect, Pt *aPt, int16_t aFlags, int16_t *aDx, int16_t *aDy);

// Invalidation: the window that shows a form installs where invalid
// rectangles go (view coordinates); without one nothing is invalidated.
typedef void (*FormInvalProc)(const Rect &aRect);
void Form_Set_Inval_Proc(FormInvalProc aProc);
void Form_Inval_Rect(const Rect &aRect);

// Copies a finished object into another finished one through a memory
// stream; the target, or null (the target disposed) when it failed.
cObj *Form_Copy_Obj(cObj *aSrc, cObj *aDest);

// The corner a handle drags (1 top-left, 2 top-right, 3 bottom-left, 4
// bottom-right) and the constraint (Drag_Horizontal 1, Drag_Vertical 2,
// Drag_Proportional 4): with Shift every resize is proportional.
void Ctrl_Resize_Mode(int16_t aHandle, bool aOval, bool aShift, int16_t *aCorner, int16_t *aFlags);
// With Shift a line's moving end snaps to an axis or a 45-degree diagonal
// through the fixed end, by the angle within its quadrant.
Pt LineCtrl_Snap_End(Pt aFixed, Pt aMouse);
// A dropped end one pixel above the fixed end's row (or left of its
// column) is put on it.
Pt LineCtrl_Settle_End(Pt aFixed, Pt aEnd);

// The clip of an object's text: the form's inner clip rectangle met with
// aOwn when the object clips to the form, else its Frame.
Rect Ctrl_Text_Clip(cFormCtrl *aCtrl, const Rect &aOwn);

// Finishes an object in storage of its kind (a rectangle when none is given)
// and gives it its form; null when it could not be made.
cFormCtrl *Ctrl_New(cFormCtrl *aStorage, cQorForm *aForm);
// New storage of a kind, constructed but not finished; null outside 1 to 7.
cFormCtrl *Ctrl_Alloc_Kind(int16_t aKind);
