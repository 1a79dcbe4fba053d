#include "undocmd.h"

#include "te.h"

cUndoCmd *wUndoCmd = nullptr;
uint8_t wUndoTyping = 0;
cTE *wUndoTypingTE = nullptr;

namespace {
const UndoHooks *gUndocmdHooks = nullptr;

cObj *Cur_Util_Wnd() { return gUndocmdHooks && gUndocmdHooks->mCur_Util_Wnd ? gUndocmdHooks->mCur_Util_Wnd() : nullptr; }
void *Cur_Util() { return gUndocmdHooks && gUndocmdHooks->mCur_Util ? gUndocmdHooks->mCur_Util() : nullptr; }

// A target without the window layer counts as visible and active.
bool Wnd_Visible(cObj *w) { return !gUndocmdHooks || !gUndocmdHooks->mWnd_Visible || gUndocmdHooks->mWnd_Visible(w); }
bool Wnd_Active(cObj *w) { return !gUndocmdHooks || !gUndocmdHooks->mWnd_Active || gUndocmdHooks->mWnd_Active(w); }
}  // namespace

void Undo_Install_Hooks(const UndoHooks *aHooks) { gUndocmdHooks = aHooks; }

// ---- the text-field commands ---------------------------------------------------------------

void cTEUndoCmd::Obj_Dispose() {
  mText.Str_Disp();
  cUndoCmd::Obj_Dispose();
}

void cTEUndoCmd::Undo_Save(void *) {
  mTE = CurTE;
  if (!mTE) return;
  mTE->TE_Copy_Text(&mText);
  mTE->TE_Get_Sel(&mSelStart, &mSelEnd);
}

bool cTEUndoCmd::Undo_Undo() {
  if (!mTE) return true;
  cStr now;
  int32_t start = 0, end = 0;
  mTE->TE_Copy_Text(&now);
  mTE->TE_Get_Sel(&start, &end);
  if (gUndocmdHooks && gUndocmdHooks->mTE_Set_Port) gUndocmdHooks->mTE_Set_Port(mTE);
  mTE->TE_Set_Text(&mText, mSelStart, mSelEnd);
  mTE->TE_Redraw(true);
  if (gUndocmdHooks && gUndocmdHooks->mText_Changed) gUndocmdHooks->mText_Changed();
  mTE->mChanged = 1;
  mText.Str_Set(&now);
  mSelStart = start;
  mSelEnd = end;
  return true;
}

void cTypingUndoCmd::Undo_Save(void *aArgs) {
  cTEUndoCmd::Undo_Save(aArgs);
  wUndoTyping = 1;
}

// After an undo the next keystroke opens a new run; after a redo it goes on
// with this one.
bool cTypingUndoCmd::Undo_Undo() {
  const bool wasRedo = mState == UndoState_Redo;
  const bool done = cTEUndoCmd::Undo_Undo();
  wUndoTyping = wasRedo ? 1 : 0;
  return done;
}

// ---- the current command -------------------------------------------------------------------

cUndoCmd *Undo_Start_Cmd(cUndoCmd *aCmd, cObj *aWnd, void *aObj, int16_t aList, int16_t aItem, void *aArgs) {
  Undo_Clear_Cmd();
  if (!aCmd || !Obj_Finish_New(aCmd)) return nullptr;
  aCmd->mTargetWnd = aWnd;
  aCmd->mTargetObj = aObj;
  aCmd->mMenuList = aList;
  aCmd->mMenuItem = aItem;
  aCmd->mState = UndoState_Undo;
  aCmd->Undo_Save(aArgs);
  wUndoCmd = aCmd;
  return aCmd;
}

void Undo_Clear_Cmd() {
  cUndoCmd *cmd = wUndoCmd;
  wUndoCmd = nullptr;
  wUndoTyping = 0;
  wUndoTypingTE = nullptr;
  Disp_Obj(cmd);
}

void Undo_Do() {
  cUndoCmd *cmd = wUndoCmd;
  if (!cmd || !cmd->mTargetWnd || !Wnd_Visible(cmd->mTargetWnd)) return;
  if (!Wnd_Active(cmd->mTargetWnd) && gUndocmdHooks && gUndocmdHooks->mWnd_Show) gUndocmdHooks->mWnd_Show(cmd->mTargetWnd);
  if (cmd->mState == UndoState_Undo) {
    if (cmd->Undo_Undo()) cmd->mState = UndoState_Redo;
  } else if (cmd->mState == UndoState_Redo) {
    if (cmd->Undo_Redo()) cmd->mState = UndoState_Undo;
  }
}

int16_t Undo_Get_State() { return wUndoCmd ? wUndoCmd->mState : UndoState_None; }

void Undo_Drop_Wnd(cObj *aWnd) {
  if (wUndoCmd && wUndoCmd->mTargetWnd == aWnd) Undo_Clear_Cmd();
}

void Undo_Drop_Util(void *aUtil) {
  if (wUndoCmd && wUndoCmd->mTargetObj == aUtil && !wUndoCmd->mKeep) Undo_Clear_Cmd();
}

static bool Undocmd_Covers_CurTE() { return wUndoCmd && CurTE && wUndoCmd->Undo_Covers_TE(CurTE); }

void Undo_Start_Typing() {
  if (wUndoTyping && wUndoTypingTE == CurTE && wUndoCmd) return;
  if (Undocmd_Covers_CurTE()) return;
  Undo_Start_Cmd(new cTypingUndoCmd, Cur_Util_Wnd(), Cur_Util(), Undo_Name_List,
                 UndoName_Typing);
  if (!wUndoCmd) return;
  wUndoTyping = 1;
  wUndoTypingTE = CurTE;
}

void Undo_End_Typing() { wUndoTyping = 0; }

void Undo_Start_EditCmd(int16_t aName) {
  if (Undocmd_Covers_CurTE()) return;
  cUndoCmd *cmd;
  if (aName == UndoName_Cut) cmd = new cTECutUndoCmd;
  else if (aName == UndoName_Copy) cmd = new cTECopyUndoCmd;
  else cmd = new cTEUndoCmd;
  Undo_Start_Cmd(cmd, Cur_Util_Wnd(), Cur_Util(), Undo_Name_List, aName);
}

void Undo_Forget_TE(cTE *aTE) {
  if (!aTE) return;
  if (wUndoTypingTE == aTE) wUndoTypingTE = nullptr;
  auto *te = dynamic_cast<cTEUndoCmd *>(wUndoCmd);
  if (te && te->mTE == aTE) Undo_Clear_Cmd();
}
