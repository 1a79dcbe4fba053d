// The form editor without its window: the form being designed, the
// selection (SelType and SelTbl by drawing position), the editor's page
// rectangles, and every command that changes the form (moving, nudging,
// aligning, spacing, sizing, ordering, deleting, locking, fill, border and
// text style, placing the form on its page, copying into and pasting from a
// form objects record). Each command that changes the form starts its
// undoable action first.
//
// Contract: the window's editor (QorFormEdit) derives from cUtil and owns
// one of these through a subclass that answers the window hooks below:
// invalidating, inverting the marks of one selection entry, the current
// utility's leaving, and starting an undoable command with the editor's
// window. The base answers them as a windowless editor would (nothing to
// draw, the utility may always be left). The form belongs to its manager.
#pragma once

#include <vector>

#include "feditlists.h"
#include "formeditcalc.h"
#include "obj.h"
#include "pt.h"
#include "rect.h"
#include "teinfo.h"

class cQorForm;
class cFormCtrl;
class cRWBf;
class cTE;
class cVLT;
class cUndoCmd;
struct FormClip;

enum : int16_t { FormSel_Never = 0, FormSel_None = 1, FormSel_Objs = 2, FormSel_Frame = 3, FormSel_Text = 4 };
// What committing the text typed in place did (FormEdit_Commit_Text).
enum : int16_t { FormText_Kept = 0, FormText_Ended = 1, FormText_Refused = 2 };
enum : int16_t { FormSelMode_Replace = 0, FormSelMode_Toggle = 1, FormSelMode_Add = 2, FormSelMode_Remove = 3 };
enum : int16_t {
  FormTool_Arrow = 1, FormTool_Image = 2, FormTool_Text = 3, FormTool_Data = 4, FormTool_Circle = 5,
  FormTool_Rect = 6, FormTool_Line = 7, FormTool_Table = 8
};
// The items of the Undo menu's texts of the editor's actions
// (FormUndo_List).
enum : int16_t {
  FormUndo_Move = 1, FormUndo_Attributes = 2, FormUndo_TextAttributes = 3, FormUndo_LineMove = 4,
  FormUndo_TableResize = 5, FormUndo_Order = 6, FormUndo_Form = 7, FormUndo_Delete = 8, FormUndo_New = 9,
  FormUndo_Paste = 10, FormUndo_Resize = 11
};
constexpr uint32_t FormEdit_FramePart = 1;
// The "unchanged" markers of a text style argument.
constexpr int16_t FormEdit_TStyle_Keep = -128;
constexpr int8_t FormEdit_TVAlign_Keep = 127;
constexpr uint32_t FormEdit_NilLong = 0x80000001u;

class cFormEditCore : public cObj {
 public:
  cQorForm *Form = nullptr;   // not owned
  int16_t SelType = FormSel_Never;
  cVLT *SelTbl = nullptr;     // owned, 4-byte entries
  Rect ViewRect{0, 0, 0, 0};
  Rect FrameRect{0, 0, 0, 0};
  Rect PaperRect{0, 0, 0, 0}, UsableRect{0, 0, 0, 0}, PageRect{0, 0, 0, 0};
  int16_t XScroll = 0, YScroll = 0;
  int16_t Tool = FormTool_Arrow;
  int16_t ToolKept = 0;
  uint8_t mActive = 1;
  uint8_t mSelShown = 0;

  void Obj_Init() override;
  void Obj_Dispose() override;

  // ---- window hooks -----------------------------------------------------------
  virtual void FormEdit_Inval(const Rect &) {}
  virtual void FormEdit_Invert_Entry(int16_t /*aType*/, uint32_t /*aEntry*/) {}
  // The current utility's leaving; the base leaves the editor itself.
  virtual bool FormEdit_Can_Leave_Cur() { return true; }
  virtual void FormEdit_Leave_Cur() { FormEdit_Leave(); }
  virtual void FormEdit_Become_Current(bool) {}
  virtual void FormEdit_Sel_Changed() {}
  // The selected objects' settings changed under an unchanged selection
  // (an undo): the palettes show them again.
  virtual void FormEdit_Pals_VDate() {}
  virtual cObj *FormEdit_Undo_Wnd() { return this; }
  // In-place text editing, which the window's editor does: ends it without
  // committing (the object holds what was typed) and answers the edited
  // object's position (0 when none) and the text selection, and starts it
  // again at a text selection.
  virtual uint32_t FormEdit_Suspend_TextEdit(int32_t * /*aSelStart*/, int32_t * /*aSelEnd*/) { return 0; }
  virtual void FormEdit_Resume_TextEdit(uint32_t /*aPos*/, int32_t /*aSelStart*/, int32_t /*aSelEnd*/) {}
  // Whether aTE is the editor of the text being typed in place.
  virtual bool FormEdit_Types_In(const cTE * /*aTE*/) { return false; }
  // Width of a label text in its style (the window measures).
  virtual int16_t FormEdit_Text_Width(const cStr *aText, const TInfo &aInfo);

  // ---- layout -----------------------------------------------------------------
  // Takes the page rectangles with the paper's top-left at ViewRect's
  // top-left plus the scroll offsets, and places the form.
  void FormEdit_Set_Page(const Rect &aView);
  void FormEdit_Place_Form();

  // ---- selection ----------------------------------------------------------------
  void FormEdit_Set_Sel(int16_t aType, bool aAdd, bool aRedraw, uint32_t aEntry);
  bool FormEdit_Select(int16_t aMode, uint32_t aPos);
  bool FormEdit_Select_Frame(int16_t aMode, uint32_t aPart);
  bool FormEdit_Is_Selected(int16_t aType, int32_t *aLine, uint32_t aEntry) const;
  uint32_t FormEdit_Get_SelPos(int32_t aLine) const;
  int32_t FormEdit_Num_Sel() const;
  bool FormEdit_Same_Kind() const;
  bool FormEdit_All_Locked() const;
  std::vector<uint32_t> FormEdit_Get_Sel_IDs() const;
  Rect FormEdit_Get_Sel_Bounds(bool aSkipLocked) const;
  void FormEdit_Inval_Sel();
  // Leaving the editor: the selection goes (type 1, nothing redrawn).
  void FormEdit_Leave();
  // Clears, then selects the objects of the CtrlIDs again at their positions.
  void FormEdit_Reselect_IDs(const std::vector<uint32_t> &aIDs);
  // The text typed into the object being edited in place goes into it
  // (FormText_Kept: the editing goes on; FormText_Refused: the object took
  // none of it). An empty text deletes that object alone (a locked one
  // stays) and ends the editing (FormText_Ended, the selection cleared, as
  // it answers when no text is being edited), so that asking again never
  // reaches the object that now has its drawing position; an object gone
  // from under the editing ends it too.
  int16_t FormEdit_Commit_Text(const cStr &aText);

  // ---- commands -------------------------------------------------------------------
  bool FormEdit_Move_Ctrl(uint32_t aCtrlID, const Rect &aRect, bool aStartUndo);
  void FormEdit_Nudge(int16_t aDir, int16_t aPixels);
  void FormEdit_Align(int16_t aEdge);
  void FormEdit_Align_Centers(int16_t aFlags);
  void FormEdit_Center_Sel(int16_t aAxes);
  void FormEdit_Equal_Size(int16_t aWhich);
  void FormEdit_Equal_Spacing(int16_t aDir);
  void FormEdit_Arrange(int16_t aMode);
  // aForce takes locked objects too (an undo taking back its own objects).
  bool FormEdit_Delete_Sel(bool aUndo, bool aForce = false);
  void FormEdit_Set_Locked(bool aLocked);
  void FormEdit_Set_BorderColor(uint32_t aColor);
  void FormEdit_Set_FillColor(uint32_t aColor);
  void FormEdit_Set_FillPat(int16_t aPat);
  void FormEdit_Set_BorderSize(int16_t aSize);
  // aStyleMask: the style bits the argument sets (a style button sets its
  // own bit in each object and keeps the others).
  void FormEdit_Set_TInfo(const TInfo &aInfo, uint8_t aStyleMask = 0xFF);
  bool FormEdit_Locate_Form(int16_t aMode);
  // The form takes a view rectangle as its frame on the page.
  void FormEdit_Take_Frame(const Rect &aRect);
  // The selected objects (locked too) as a record, measured from the bounds
  // of the unlocked ones; false with no objects selected or a write error.
  bool FormEdit_Write_Sel(cRWBf *aBuf, Rect *aOrigin = nullptr);
  // Reads a record with its top-left at *aAt (null: centred in the form
  // frame) and selects the new objects; false and nothing changed when the
  // record is refused.
  bool FormEdit_Read_Objs(cRWBf *aBuf, const Pt *aAt, std::vector<uint32_t> *aNewIDs);
  bool FormEdit_Duplicate_At(Pt aPt);
  // A label for a data object; false when no corner fits.
  bool FormEdit_Make_Label(cFormCtrl *aData);
  // Starts one of the editor's undoable actions.
  void FormEdit_Start_Undo(cUndoCmd *aCmd, int16_t aItem);

 protected:
  std::vector<FormEditItem> FormEdit_Sel_Items() const;
  // Moves the selected objects whose rectangle changed; the first move
  // starts aUndoItem unless it is 0.
  void FormEdit_Apply_Rects(const std::vector<Rect> &aRects, int16_t aUndoItem);
  template <class F> void FormEdit_Set_Style(int16_t aFormItem, F aSet);
  void FormEdit_Set_Text_TInfo(const TInfo &aInfo, uint8_t aStyleMask);
};

// A text style argument merged into an object's: each field that holds its
// "unchanged" marker keeps the object's; the last field is never changed.
TInfo FormEdit_Merge_TInfo(const TInfo &aOld, const TInfo &aArg, uint8_t aStyleMask = 0xFF);
