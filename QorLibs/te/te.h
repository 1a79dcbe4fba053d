// The text editor cTE: one styled text in a rectangle of an owner window,
// with its selection, keys, typing filters, clipboard commands and drawing.
// The current editor CurTE is the one whose selection is shown; the frame's
// key routing, idle caret blink and Edit menu address it.
//
// The editor is portable: it reaches the system (drawing, clipboard, beep,
// keys and mouse) through TESystem, which the Windows build installs with
// TE_Win_Init, and the layers above (input method, undo, alerts, the
// current utility) through TEFrameHooks, which they install at start-up.
// Every hook may be missing: the editor then does without it.
//
// Acceptance: an insertion (typed character, inserted or pasted text) is
// refused whole when the text would pass EMaxLen (reason 1), when it holds
// a carriage return and BrkType is below 1 (reason 2), or when the entry
// filter refuses the text it would make (reason 3). Deleting is never
// refused. A disposed editor is never left as CurTE; a cut clears the
// selection only once its copy reached the clipboard.
#pragma once

#include "obj.h"
#include "str.h"
#include "teinfo.h"
#include "terec.h"

class cTE;

enum : int16_t { TERefuse_None = 0, TERefuse_Length = 1, TERefuse_Return = 2, TERefuse_Filter = 3 };

struct TESystem {
  TEMeasure *mMeasure;                             // for new records; none: fixed widths
  TEDraw *(*mBegin_Draw)(cTE *aTE);                // the port made current and clipped; null: no drawing
  void (*mSet_Color)(int32_t aColor);              // the port's text colour from a palette index
  void (*mInvalidate)(cTE *aTE, const Rect &aRect);
  void (*mBeep)();
  void (*mCursor_Release)();                       // typing gives the cursor back to the idle update
  bool (*mScrap_Has_Text)();
  bool (*mScrap_Open)();
  bool (*mScrap_Empty)();
  bool (*mScrap_Put_Text)(const cStr *aText);      // the clipboard is open and empty
  bool (*mScrap_Get_Text)(cStr *aText);            // the clipboard is open
  bool (*mScrap_Close)();
  int16_t (*mKey_Code)();                          // the key or character being handled
  bool (*mKey_Shift)();                            // as the key message recorded it
  bool (*mKey_Ctrl)();
  TEMouse *(*mMouse)(cTE *aTE);                    // for selection drags, in the owner's coordinates
  void (*mWait)(int32_t aTicks);
  void (*mEnd_Draw)(cTE *aTE);                     // a one-shot drawing is over: the caller's clip comes back
};

struct TEFrameHooks {
  void (*mAlert_Invalid)(cTE *aTE);   // chosen by the refusal reason and the filter
  void (*mTyping_Undo)(cTE *aTE);     // start the typing undo command unless one runs for it
  void (*mEnd_Typing)();              // a click ends the typing run
  void (*mPlace_IME)(cTE *aTE);       // the input-method window at the caret
  void (*mSel_Moved)(cTE *aTE);       // the current utility's selection-moved operation
};

void TE_Install_System(const TESystem *aSystem);   // null: none
void TE_Install_Frame_Hooks(const TEFrameHooks *aHooks);
const TESystem *TE_System();

class cTE : public cObj {
 public:
  TInfo mTInfo{};
  EInfo mEInfo{};
  Rect mDest{};
  cObj *mOwner = nullptr;     // the owner window, not owned; none for a one-shot drawing
  TERec *mRec = nullptr;      // owned
  int16_t mFirstLine = 1;
  int32_t mHScroll = 0;
  cObj *mChoicLst = nullptr;  // owned
  Rect mView{};
  Rect mClip{};
  uint8_t mActive = 0;
  uint8_t mSelShown = 0;
  int16_t mRefusal = 0;
  int16_t mRefusals = 0;
  uint8_t mChanged = 0;
  Rect mTextArea{};

  void Obj_Init() override;
  void Obj_Dispose() override;
  virtual void TE_Expand_TERect();
  virtual bool TE_Is_HScroller();
  virtual void TE_Redraw(bool aErase);
  virtual void TE_Invalidate();
  virtual bool TE_Drag_Scroll(bool *aScrolled);

  // ---- style, place and scrolling ----
  void TE_Layout();
  void TE_Set_Info(const TInfo &aTInfo, const EInfo &aEInfo, bool aReBreak, bool aInvalidate);
  void TE_Set_Dest_Rect(const Rect &aRect);
  void TE_Offset_Dest_Rect(int16_t dx, int16_t dy);
  void TE_Set_View_Rect(const Rect &aRect) { mView = aRect; }
  void TE_Set_First_Line(int32_t aLine);
  void TE_Scroll_Lines(int32_t n);
  int16_t TE_Get_Text_Height();
  void TE_Set_Track_Proc(TETrackProc aProc);
  void TE_Set_ChoicLst(cObj *aList);
  bool TE_HScroll(int32_t aDelta);
  void TE_Scroll_To_Sel(bool aUseEnd);
  int32_t TE_HScroll_Max();

  // ---- text and selection ----
  void TE_Set_Text(const cStr *aText, int32_t aStart, int32_t aEnd);
  void TE_Get_Text(cStr *aOut) const;
  void TE_Copy_Text(cStr *aOut) const;
  bool TE_Get_Sel_Text(cStr *aOut) const;
  int32_t TE_Get_Length() const { return mRec->mText.mLen; }
  bool TE_Is_Empty() const { return mRec->mText.mLen < 1; }
  int32_t TE_Get_Line_Count() const { return mRec->mNumLines; }
  int32_t TE_Line_Range(int32_t aLine, int32_t *aFirst, int32_t *aLast) const;
  int32_t TE_Line_Width(int32_t aLine);
  int32_t TE_Sel_End_Line() const;
  void TE_Set_Sel(int32_t aStart, int32_t aEnd);
  void TE_Get_Sel(int32_t *aStart, int32_t *aEnd) const { mRec->TERec_Get_Sel(aStart, aEnd); }
  void TE_Select_All();
  void TE_Set_Active(bool aActive);
  void TE_Show_Sel(bool aShow);

  // ---- drawing ----
  void TE_Draw(bool aCenter);
  void TE_Force_Black();

  // ---- editing ----
  // The refusal reason of an insertion at the selection (0: accepted), kept in mRefusal.
  int16_t TE_Accept(const cStr *aInsert);
  // A typed character: Backspace (8) deletes backwards; other control
  // characters but Return (shortcut keys' 1 to 26) are no text and answer
  // false. Refusals beep twice, then the third in a row alerts.
  bool TE_Key_Char(UniChar aChar);
  // Backspace (8) or Delete (46); an edit only when a character went.
  bool TE_Key_Delete(int16_t aKey);
  bool TE_Insert_Text(const cStr *aText);
  bool TE_Replace_Text(const cStr *aText, int32_t aStart, int32_t aEnd);
  void TE_Clear();
  bool TE_Copy();
  bool TE_Cut();
  bool TE_Paste();
  void TE_Click(Pt aPt, int16_t aClicks, bool aExtend);
  int16_t TE_Arrow_Code(int16_t aKey);
  bool TE_Arrow_Key(int16_t aKey, bool aShift, bool aCtrl);

 private:
  TEDraw *Begin_Draw();
  void Set_Color();
  void Caret_Into_View();
  void Refused_Key();
  void Edited();
};

extern cTE *CurTE;

int16_t TE_Brk_Code(int16_t aBrkType);
// A new editor (aTE null) or aTE set up; null when creation failed.
cTE *TE_Setup(cTE *aTE, const TInfo &aTInfo, const EInfo &aEInfo, const Rect &aDest, const Rect &aView,
              cObj *aOwner, const cStr *aText, int32_t aSelStart, int32_t aSelEnd);
void TE_Draw_Text(const TInfo &aTInfo, const EInfo &aEInfo, const Rect &aDest, const Rect &aView,
                  const cStr *aText, bool aCenter);
int32_t TE_Text_Block_Height(const TInfo &aTInfo, const EInfo &aEInfo, const Rect &aRect, const cStr *aText);
bool TE_Is_Delete_Key(int16_t aKey, bool aKeyDown);

// The current editor's entry points; nothing (or 0) without one.
void CurTE_Blink();
int16_t CurTE_Arrow_Code();
bool CurTE_Arrow_Key();
bool CurTE_Changed();
void TE_Get_CurTE_Text(cStr *aOut);
bool CurTE_Track(TERec *aRec, bool *aScrolled);

// The Windows build's system: the current drawing port, the clipboard as
// Unicode and ANSI text (CR alone in the editor, CR LF on the clipboard),
// the modifier keys of the message being handled and the mouse of the
// toolbox. Installed once at start-up.
void TE_Win_Init();
TEMeasure *TE_Screen_Measure();
