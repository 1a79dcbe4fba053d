// One level of undo: at most one current command (wUndoCmd), which the
// Edit menu's first item undoes and then redoes, back and forth. Starting a
// command disposes the previous one. The text-field commands keep a copy of
// an editor's text and selection; undoing swaps it with the editor's, so
// redo is the same exchange. A run of typing in one field is one command.
//
// Contract: the commands only point at their target window and object; the
// frame drops the current command when either goes away (Undo_Clear_Cmd,
// Undo_Drop_Wnd, Undo_Drop_Util), and a disposed editor drops every command
// that points at it. The window side (visibility, activation, the current
// utility) is reached through UndoHooks, installed by the window layer;
// without them a command's target counts as visible and active.
#pragma once

#include "menucmds.h"
#include "obj.h"
#include "str.h"
#include "telists.h"

class cTE;

enum : int16_t { UndoState_None = 0, UndoState_Undo = 1, UndoState_Redo = 2 };

// The items of the command names' table (Undo_Name_List).
enum : int16_t {
  UndoName_Text = 1,
  UndoName_Test = 2,
  UndoName_Cut = 3,
  UndoName_Copy = 4,
  UndoName_Paste = 5,
  UndoName_Clear = 6,
  UndoName_Delete = 7,
  UndoName_Typing = 8,
  UndoName_Records = 9,
  UndoName_Replace = 10,
};

class cUndoCmd : public cObj {
 public:
  cObj *mTargetWnd = nullptr;   // not owned
  void *mTargetObj = nullptr;   // not owned
  int16_t mMenuList = 0;
  int16_t mMenuItem = 0;
  int16_t mState = 0;
  uint8_t mKeep = 0;   // survives the user's leaving the target utility

  // What undoing needs, taken when the command starts; aArgs is the
  // starter's own (null for the text-field commands).
  virtual void Undo_Save(void *aArgs) {}
  virtual bool Undo_Undo() { return true; }
  // A command whose undo swaps its saved state with the current one redoes
  // by the same step.
  virtual bool Undo_Redo() { return Undo_Undo(); }
  // Whether undoing this command takes back whatever is typed or edited in
  // aTE as well (the editor belongs to something the command made): the
  // editor's typing and edit commands then leave it current.
  virtual bool Undo_Covers_TE(const cTE *aTE) { (void)aTE; return false; }
};

// The text of an editor, kept for its undo and redo.
class cTEUndoCmd : public cUndoCmd {
 public:
  cTE *mTE = nullptr;   // not owned
  cStr mText;
  int32_t mSelStart = 0;
  int32_t mSelEnd = 0;

  void Obj_Dispose() override;
  void Undo_Save(void *aArgs) override;
  bool Undo_Undo() override;
};

class cTypingUndoCmd : public cTEUndoCmd {
 public:
  void Undo_Save(void *aArgs) override;
  bool Undo_Undo() override;
};

class cTECutUndoCmd : public cTEUndoCmd {};

// Copying changes no text: undoing it only flips the command's state.
class cTECopyUndoCmd : public cUndoCmd {};

// What undo needs of the window layer; every entry may be missing.
struct UndoHooks {
  bool (*mWnd_Visible)(cObj *aWnd);
  bool (*mWnd_Active)(cObj *aWnd);
  void (*mWnd_Show)(cObj *aWnd);            // brings it to the front
  void (*mTE_Set_Port)(cTE *aTE);           // the editor's window becomes the drawing port
  void (*mText_Changed)();                  // the current utility's text-changed operation
  cObj *(*mCur_Util_Wnd)();
  void *(*mCur_Util)();
};
void Undo_Install_Hooks(const UndoHooks *aHooks);

extern cUndoCmd *wUndoCmd;     // the current command, null when none
extern uint8_t wUndoTyping;    // a typing run is open
extern cTE *wUndoTypingTE;     // the editor the typing run belongs to

// Makes aCmd (fresh storage, not yet finished) the current command; a
// command that cannot be finished leaves none. Answers the current command.
cUndoCmd *Undo_Start_Cmd(cUndoCmd *aCmd, cObj *aWnd, void *aObj, int16_t aList, int16_t aItem,
                         void *aArgs = nullptr);
void Undo_Clear_Cmd();
// The Undo/Redo menu command: nothing without a command, a target window or
// when that window is hidden; an inactive target is brought to the front.
void Undo_Do();
int16_t Undo_Get_State();
// The application's drop operations.
void Undo_Drop_Wnd(cObj *aWnd);
void Undo_Drop_Util(void *aUtil);
// Before a character changes the current editor: a new typing command
// unless the open run belongs to that editor or the current command covers
// it.
void Undo_Start_Typing();
// A click in an editor ends the typing run.
void Undo_End_Typing();
// The text-field commands of Cut, Copy, Clear and Paste (and of inserting
// the date or time: Paste), started for the current utility before the
// edit, unless the current command covers the current editor.
void Undo_Start_EditCmd(int16_t aName);
// A disposed editor: commands that point at it are dropped.
void Undo_Forget_TE(cTE *aTE);
