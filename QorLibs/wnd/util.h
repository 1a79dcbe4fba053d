// The utility base class cUtil: a rectangular unit placed in a utility
// window (cUWnd), from which panels, palettes and views derive.
//
// Contract: a utility draws, takes clicks and the wheel only while it is
// shown and active in a window; showing needs a window that exists and is
// visible, and a utility that cannot be shown stays not shown until its
// window shows it. The utility owns its text editor; its window owns the
// utility when the window's flag 1 is set. Subclasses give the unnamed
// hook slots (Util_Slot_*) their meaning.
#pragma once

#include "obj.h"
#include "pt.h"
#include "rect.h"
#include "str.h"
#include "uidef.h"

class cUWnd;
class cTE;
class cRWBf;

// Navigation directions.
enum : int16_t { NavDir_None = 0, NavDir_Up = 1, NavDir_Back = 2, NavDir_Down = 3, NavDir_Fwd = 4, NavDir_Return = 5 };
// Utility kinds the framework knows.
enum : int16_t { UtilKind_CPan = 1, UtilKind_Tabl = 2 };
// Codes of Util_Notify.
enum : int16_t { UtilNote_Record = 1, UtilNote_Write = 2, UtilNote_Removed = 3 };

constexpr uint32_t Util_Version = 2;

class cUtil : public cObj {
 public:
  uint32_t mVersion = Util_Version;
  Rect mDefRect{};          // as read from the definition
  Rect mRect{};             // in the window's client coordinates
  cUWnd *mWnd = nullptr;    // not owned
  cTE *mTE = nullptr;       // owned
  int16_t mResID = 0;
  int16_t mCaptListKind = 7;
  int16_t mFocusLink1 = 0;  // directions 3, 4, 5; the nil short ends a chain
  int16_t mFocusLink2 = 0;  // directions 1, 2
  uint8_t mShown = 0;
  uint8_t mVisible = 1;
  uint8_t mActive = 0;
  uint8_t mOverlay = 0;
  int16_t mUtilKind = 0;

  // ---- slots ----
  void Obj_Init() override;      // Util_Init
  virtual void Util_Reset();
  void Obj_Dispose() override;   // Util_Dispose
  // The stream form of the utility fields; the panel classes write their
  // header and their own fields around them.
  ErrCd Obj_PutTo_RWBf(cRWBf *aBuf) override;
  ErrCd Obj_GetFrom_RWBf(cRWBf *aBuf) override;
  ErrCd Obj_PutFlds_RWBf(cRWBf *aBuf) override;
  ErrCd Obj_GetFlds_RWBf(cRWBf *aBuf) override;
  virtual void Util_Notify(int16_t aCode, void *aData);
  virtual void Util_Set_ResID(int16_t aResID) { mResID = aResID; }
  virtual void Util_Set_Wnd(cUWnd *aWnd) { mWnd = aWnd; }
  virtual void Util_Set_Rect(const Rect &aRect, int16_t aUnused, bool aInval);
  virtual void Util_Text_Changed() {}
  // The editor's selection moved without a change of text (arrow keys).
  virtual void Util_Sel_Moved() {}
  virtual void Util_Draw_Overlay() {}   // also the selection highlight drawn over the content
  virtual void Util_Show_Active(bool aActive) {}
  virtual void Util_Set_Active(bool aActive);
  virtual bool Util_Cursor_At(Pt aPt);
  virtual bool Util_Click_At(Pt aPt);
  virtual bool Util_Take_Focus(int16_t aDir) { return true; }
  virtual bool Util_Move_Focus(int16_t aDir) { return true; }
  virtual int16_t Util_Get_NavDir();
  virtual void Util_Do_Char();
  virtual bool Util_Do_KeyDown();
  virtual bool Util_Is_Focused() { return false; }
  virtual bool Util_Can_Leave() { return true; }
  virtual void Util_Leave();
  virtual void Util_Redraw_Focus(int16_t aFlag) {}
  virtual void Util_Slot32() {}
  virtual bool Util_Enable_EditItems();
  virtual bool Util_Enable_PasteItem();
  virtual bool Util_Do_EditCmd(int16_t aCmd);
  virtual bool Util_Do_Paste();
  virtual void Util_Slot37() {}
  virtual void Util_Will_Show() {}
  virtual void Util_Will_Hide() {}
  virtual void Util_Shown_Changed(bool aShown) {}
  virtual void Util_Draw_Active(bool aActive) { Util_Show_Active(aActive); }
  virtual void Util_Layout() {}
  virtual void Util_Draw_Content() {}
  virtual void Util_Draw_All();
  virtual bool Util_Click(Pt aPt) { return false; }
  virtual bool Util_Set_Cursor(Pt aPt) { return false; }
  virtual bool Util_Context_Click(Pt aPt) { return false; }
  virtual bool Util_MouseWheel(int16_t aDir, Pt aPt) { return false; }
  virtual bool Util_Get_ZoomRect(Rect *aOut);
  // aArg: the address of the point (Pt) in the window's coordinates.
  virtual bool Util_Point_In_Control(intptr_t aArg) { return false; }
  virtual Rect *Util_Fit_Rect(Rect *aOut, intptr_t a1, intptr_t a2, intptr_t a3, intptr_t a4, intptr_t a5);
  virtual bool Util_Print_Begin(intptr_t a1, intptr_t a2, intptr_t a3, intptr_t a4) { return true; }
  virtual int16_t Util_Print_NumPages() { return 1; }
  virtual void *Util_Print_FontMap() { return nullptr; }
  virtual bool Util_Print_Page(intptr_t aPage, intptr_t aJob, intptr_t a3) { return true; }
  virtual void Util_Print_End() {}
  virtual bool Util_Slot57(intptr_t a1, intptr_t a2) { return false; }
  virtual void Util_Slot58(intptr_t a1, intptr_t a2, intptr_t a3) {}
  virtual void Util_Slot59(intptr_t a1, intptr_t a2) {}
  virtual void Util_Slot60(intptr_t a1, intptr_t a2) {}
  virtual bool Util_Slot61() { return false; }
  virtual bool Util_Point_In_Rect(Pt aPt);
  virtual int16_t Util_Slot63(intptr_t aArg);

  // Takes the utility fields of a definition (kind 3) as read from its resource.
  void Util_Set_Def(const UtilDef &aDef);
  // The utility fields as a definition record, for the stored-form writer
  // (uidefput.h).
  UtilDef Util_Get_Def() const;

  // ---- showing, focus and text ----
  void Util_Show(bool aDrawNow);
  void Util_Hide();
  void Util_Set_Visible(bool aVisible, bool aDrawNow);
  void Util_Draw();
  void Util_Get_Text(cStr *aOut);
  void Util_Ref_Text(cStr *aOut);
  void Util_Dispose_TE();
  int16_t Util_Get_FocusLink(int16_t aDir) const;
  void Util_Set_FocusLinks(int16_t aFirst, int16_t aSecond) {
    mFocusLink1 = aFirst;
    mFocusLink2 = aSecond;
  }
  bool Util_Wnd_Visible() const;
};

cUtil *Util_New(cUtil *aObj, const Rect &aRect, int16_t aUtilKind);

// Sample drawing used by panels.
bool Util_Draw_ColorSample(const Rect &aRect, int16_t aColor, bool aFlag);
void Util_Draw_PatSample(const Rect &aRect, int16_t aPat);
void Util_Draw_PictSample(const Rect &aRect);
