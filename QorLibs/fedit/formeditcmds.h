// The form editor's undoable actions. Each is started by the command that
// changes the form (cFormEditCore::FormEdit_Start_Undo), records at once
// what it needs, and keeps the other side's values as it undoes, so that
// undo and redo alternate exactly any number of times. The swapping
// actions redo by undoing again; deleting and re-creating objects are each
// other's reverse. Every action sets the keep flag, since undo and redo
// leave the editor first.
//
// Places are kept relative to the page (the form frame's or the paper's
// top-left), so an undo after the view scrolled lands where the objects
// were on the page. Objects missing at undo time are skipped.
#pragma once

#include <vector>

#include "pt.h"
#include "rect.h"
#include "teinfo.h"
#include "undocmd.h"

class cFormEditCore;
class cMemRWBf;

// One object's state: its position, frame (relative to the form frame) and
// fill, border and text settings.
struct FormObjState {
  uint32_t mPos;
  Rect mFrame;
  uint32_t BorderColor;
  int16_t BorderPat;
  int16_t BorderSize;
  uint32_t FillColor;
  int16_t FillPat;
  TInfo mTInfo;
};

class cFormEditUndoCmd : public cUndoCmd {
 public:
  bool FormEdit_Targets(const cFormEditCore *e) const { return mTargetObj == e; }
  // The object at aPos left the form without an action of its own: the
  // places recorded above it move down one, and its own is forgotten.
  virtual void FormEdit_Pos_Removed(int32_t aPos) { (void)aPos; }

 protected:
  cFormEditCore *FormEdit_Core() const { return static_cast<cFormEditCore *>(mTargetObj); }
  // The editor and its form exist and the current utility was left.
  bool FormEdit_Enter();
};

// The state of the object at aPos of the editor's form, as the actions keep it.
FormObjState FormEdit_Obj_State(const cFormEditCore *e, uint32_t aPos, cFormCtrl *c);

class cFormObjStateCmd : public cFormEditUndoCmd {
 public:
  std::vector<FormObjState> StateTbl;
  void Undo_Save(void *aArgs) override;
  void FormEdit_Pos_Removed(int32_t aPos) override;
  // The object at aPos was changed without an action of its own (Object
  // Properties' Apply) from aBefore: the fill, border and text settings it
  // changed are kept as they are now by this action's undo and redo, which
  // give back only their own.
  void FormEdit_Keep_Change(uint32_t aPos, const FormObjState &aBefore);

 protected:
  void Reselect();
  void Show_Swapped();
  // Enters the editor, selects the saved objects again and hands each one
  // still on the form to aSwap with its saved state, which aSwap exchanges
  // with the object's own; false when the editor could not be entered.
  template <class Swap>
  bool Swap_States(Swap aSwap);
};

class cFormMoveCmd : public cFormObjStateCmd {
 public:
  bool Undo_Undo() override;
};

class cFormStyleCmd : public cFormObjStateCmd {
 public:
  bool Undo_Undo() override;
};

class cFormTextStyleCmd : public cFormObjStateCmd {
 public:
  bool Undo_Undo() override;
};

class cFormLineCmd : public cFormEditUndoCmd {
 public:
  Pt StartPt{0, 0}, EndPt{0, 0};   // relative to the form frame
  uint16_t CtrlID = 0;             // set by the creator before the start
  void Undo_Save(void *aArgs) override;
  bool Undo_Undo() override;
};

// A table's handles also drag its columns' edges: the widths are kept too.
class cFormTableCmd : public cFormEditUndoCmd {
 public:
  uint16_t CtrlID = 0;   // set by the creator before the start
  int16_t RowHeight = 0, TitleHeight = 0;
  Rect mRect{0, 0, 0, 0};   // relative to the form frame
  std::vector<int16_t> ColWidths;
  void Undo_Save(void *aArgs) override;
  bool Undo_Undo() override;
};

class cFormOrderCmd : public cFormEditUndoCmd {
 public:
  struct Line {
    uint32_t mCtrlID;
    uint8_t mSelected;
  };
  std::vector<Line> OrderTbl;
  void Undo_Save(void *aArgs) override;
  bool Undo_Undo() override;
};

class cFormFrameCmd : public cFormEditUndoCmd {
 public:
  double Height = 0, Width = 0, XOffset = 0, YOffset = 0;
  uint32_t FillColor = 0;
  int16_t FillPat = 0;
  uint32_t BorderColor = 0;
  int16_t BorderSize = 0;
  void Undo_Save(void *aArgs) override;
  bool Undo_Undo() override;
};

// Objects kept as a form objects record, placed relative to the paper.
// Taking them off again keeps them anew as they are then, locked or not,
// so that bringing them back gives what was taken, in its places in the
// drawing and tab orders.
class cFormObjsCmd : public cFormEditUndoCmd {
 public:
  cMemRWBf *Buf = nullptr;          // owned
  std::vector<uint32_t> PosTbl;
  std::vector<uint8_t> LockTbl;     // each kept object's lock, in the record's order
  std::vector<int32_t> PlaceTbl;    // its position in the drawing order, in the same order
  std::vector<int32_t> TabTbl;      // its place in the tab order, 0 when it has none
  int32_t DX = 0, DY = 0;
  void Obj_Init() override;
  void Obj_Dispose() override;
  void FormEdit_Pos_Removed(int32_t aPos) override;

 protected:
  bool Recreate();
  bool Remove();
  void Keep_Sel(bool aUnlockedOnly);
  void Put_Back(const std::vector<uint32_t> &aIDs);
};

class cFormDeleteCmd : public cFormObjsCmd {
 public:
  void Undo_Save(void *aArgs) override;
  bool Undo_Undo() override { return Recreate(); }
  bool Undo_Redo() override { return Remove(); }
};

// Text typed into a new static text belongs to its making: the one Undo
// takes the object away with what was typed.
class cFormNewCmd : public cFormObjsCmd {
 public:
  void Undo_Save(void *aArgs) override;
  bool Undo_Covers_TE(const cTE *aTE) override;
  bool Undo_Undo() override { return Remove(); }
  bool Undo_Redo() override { return Recreate(); }
};
