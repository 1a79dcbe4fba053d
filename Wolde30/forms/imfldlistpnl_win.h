// The form editor's Fields tab: the framework's field list showing the
// fields of the front form editor's document, from which the user drags a
// field onto the form being designed.
//
// Contract: the list asks for the front form editor at every use, so it
// follows whichever document window is in front and lists nothing while no
// editor is shown. A field of a subfile shows as the owning field's name,
// ".", and its own name. While a field is dragged, the outline of the
// object it would make (its default size, centred on the pointer) is
// inverted over the editor; a drop in the editor's window places the
// object there, centred where the outline was, as one undoable action.
#pragma once

#include "fldlisttab.h"
#include "fldlisttabl.h"

class cIMFormEdit;

class cIMFldListPnl : public cFldListTabl {
 public:
  const void *mLoadedFor = nullptr;   // the editor whose fields the lines hold
  int32_t mLoadedCount = -1;          // and how many pairs it offered then
  bool mOutlineShown = false;         // the drag's outline is on the screen
  Pt mOutlineAt{0, 0};                // centred there (screen)

  void FldList_Get_Fld_Name(cStr *aName, cFld *aFld, uint16_t aFileID, uint16_t aFldID) override;
  // Reloads the lines when the front editor or its fields changed.
  void FldList_Refresh() override;
  void FldList_Drag_Feedback(Pt aFrom, Pt aTo) override;
  void FldList_Get_Target_Rect(Rect *aOut) override;
  void FldList_Drop(Pt aPt) override;

  // The default size of the current line's object; empty without an editor.
  Rect IMFldList_Dflt_Size();
  // Tells the log where the list's first line lies and how many lines it has.
  void IMFldList_Log_Place();
};

class cIMFldListTab : public cFldListTab {
 public:
  cFldListTabl *FldListTab_New_List() override { return new cIMFldListPnl; }
};
