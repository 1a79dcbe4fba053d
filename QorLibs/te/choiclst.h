// A choice list: ready-made values ("presets") for one text editor, which
// owns it (cTE::TE_Set_ChoicLst). This is the base every kind of list
// shares: its items, the button square at the field's top right, putting
// an item into the field and the base answers of the editor's calls. The
// base list shows nothing: its show traces its items and answers false.
//
// Contract: the items are the list's own copy; an item is entered only
// when it has a text and the list has an editor; the list never shows
// without items.
#pragma once

#include "choiccmd.h"
#include "strlist.h"
#include "te.h"

enum : int16_t { ChoicKind_Menu = 1, ChoicKind_Pop = 2, ChoicKind_Tabl = 3, ChoicKind_Type = 4 };

class cChoicLst : public cObj {
 public:
  int16_t mKind = 0;
  uint8_t mFirstShow = 1;       // the first show selects the field's whole text
  uint8_t mMayShowUnclicked = 1;
  uint8_t mShowing = 0;
  uint8_t mHasButton = 0;       // no caller sets it: the button finds no rectangle
  cStrList *mItems = nullptr;   // owned
  cTE *mEditor = nullptr;

  void Obj_Dispose() override;

  virtual void ChoicLst_Free_List();
  virtual bool ChoicLst_Has_List() { return mItems != nullptr; }
  virtual int32_t ChoicLst_Count() { return mItems ? mItems->mCount : 0; }
  // Item aNum (from 1) into aOut, cleared first: true when it is not empty.
  virtual bool ChoicLst_Get_Item(int32_t aNum, cStr *aOut);
  virtual cStrList *ChoicLst_Get_Items() { return mItems; }
  virtual bool ChoicLst_Claims_Window(const void *aWnd) { return false; }
  // The window of the field the list serves: a press there is the field's
  // own to weigh (its show closes an open list).
  virtual bool ChoicLst_Is_Field_Window(const void *aWnd) { return false; }
  virtual bool ChoicLst_Get_Button_Rect(Rect *aOut);
  virtual void ChoicLst_Sync_Editor();
  virtual bool ChoicLst_Show();
  virtual void ChoicLst_Close() {}
  // A character typed while the list shows is swallowed.
  virtual bool ChoicLst_Do_Char(UniChar aChar) { return mShowing != 0; }
  virtual bool ChoicLst_Text_Changed() { return false; }
  virtual bool ChoicLst_Click(Pt aPt);
  virtual bool ChoicLst_Do_Command(int16_t aCmd, int16_t aKey) { return false; }
  virtual int16_t ChoicLst_Key_Command(int16_t aKey, bool aShift) { return ChoicCmd_None; }
  // Whether the key (a virtual key code) is the list's: a dialog's panel
  // then leaves Return and Escape to it instead of pressing its default or
  // cancel button.
  virtual bool ChoicLst_Takes_Key(int16_t aKey, bool aShift) {
    return ChoicLst_Key_Command(aKey, aShift) != ChoicCmd_None;
  }
  virtual void ChoicLst_Button_Action() {}
  // The editor's window becomes the drawing port; the button square is
  // drawn there (pressed while the list shows). The base list draws nothing.
  virtual void ChoicLst_Set_Port() {}
  virtual void ChoicLst_Draw_Button() {}
  // After the field was drawn: its button square again.
  virtual void ChoicLst_Redraw() { ChoicLst_Draw_Button(); }
  // The message being handled is a single left-button press held still
  // long enough (ChoicLst_Wait_Long_Press on the installed mouse).
  virtual bool ChoicLst_Is_Long_Press();

  void ChoicLst_Attach(cTE *aEditor);
  void ChoicLst_Set_Items(cStrList *aItems);
  int32_t ChoicLst_Find_Prefix(const cStr *aText, int32_t aStart);
  // Puts item aNum at the editor's selection: true when the field changed.
  bool ChoicLst_Enter_Item(int32_t aNum);
  // Tells the installed listener that the field's text changed.
  void ChoicLst_Report_Changed();
  // Whether a window list may open for the message being handled: a press
  // must be a long one; without a press the first show needs the may-show
  // flag. The first show that passes selects the field's whole text.
  bool ChoicLst_May_Open();
  // Whether a menu list opens: only on a long press with items. The first
  // press clears the first-show flag either way; the first long one
  // selects the field's whole text.
  bool ChoicLst_Menu_May_Open();
};

// Closes the current editor's (CurTE) list, when it has one: a window that
// shows or a utility that hides takes the place the list showed in.
void ChoicLst_Close_Current();
// A press in the window aWnd (a system window handle): the current editor's
// list closes unless the window is its own or its field's.
void TE_Close_CurTE_ChoicLst(const void *aWnd);
// The Edit menu's Presets command: the current editor's list shows (as
// Shift+Down would) when hidden and closes when showing; false without one.
bool ChoicLst_Menu_Toggle();
// Shows the editor's choice list when it has one with items (an editor
// reached from the keyboard offers its choices at once); true when shown.
bool TE_Show_ChoicLst(cTE *aTE);
// Finishes a new list and attaches it to the editor; null when it fails.
cChoicLst *ChoicLst_New(cChoicLst *aList, cTE *aEditor);
// Told when an item was entered (the focused panel reports its field's
// change); the window layers install it, unset it does nothing.
using ChoicLstChangedProc = void (*)(cTE *aEditor);
void ChoicLst_Install_Changed(ChoicLstChangedProc aProc);
// The mouse the long press reads; the window layers install the system's,
// unset no message is a press.
void ChoicLst_Install_Press(const ChoicPressSource *aSource);
bool ChoicLst_Is_Left_Press();
