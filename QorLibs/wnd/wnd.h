// The window object cWnd: one object per window of the auxiliary class,
// built from a window definition or in code, and shown, moved, drawn,
// activated and closed through it.
//
// Contract: the Windows window exists only between Wnd_Create and
// Wnd_Close; the object outlives it and may be shown again. Drawing is
// deferred: Wnd_Inval_Rect adds to the window's own invalid region and the
// idle tick draws it (Wnd_Draw_First_Pending), on screen or through an
// offscreen bitmap. Kind 4 windows draw their own title bar with close,
// zoom and grow boxes. With dispose on close set (the default) Wnd_Close
// disposes the object, so the caller must not touch it afterwards.
//
// This file also holds the management of all windows together: the walk
// over the thread's windows in z-order, the front window, floating windows,
// modal disabling and the saved positions (WPos500.ApD, read through
// wpostbl.h).
#pragma once

#include <windows.h>
#include <shellapi.h>

#include "grport.h"
#include "rectrgn.h"
#include "str.h"
#include "uidef.h"

class cVLT;

// Window kinds.
enum : int16_t {
  WndKind_Bordered = 1,
  WndKind_Captioned = 2,
  WndKind_Dialog = 3,
  WndKind_DrawnTitle = 4,
  WndKind_Doc = 5,
  WndKind_Tool = 6,
};

// Style flags.
enum : uint32_t {
  WndStyle_SysMenu = 1,      // kind 4: the close box
  WndStyle_DragTitle = 2,    // kind 4: the drawn title bar drags the window
  WndStyle_Sizing = 4,       // or 8; kind 4: the grow box
  WndStyle_Sizing2 = 8,
  WndStyle_MinBox = 16,      // 16 or 32; kind 4: the zoom box
  WndStyle_MaxBox = 32,
  WndStyle_Centre = 64,      // centred on the frame when no position is saved
  WndStyle_Child = 128,
  WndStyle_NoOwner = 256,
};

// Parts of a kind 4 window.
enum : int16_t { WndPart_None = 0, WndPart_Title = 1, WndPart_Grow = 2, WndPart_Close = 3, WndPart_Zoom = 4 };

constexpr uint16_t Wnd_Version = 1002;
constexpr int32_t Wnd_Old_Size = 66;
constexpr int16_t Wnd_DocRefNum = 5;
constexpr int16_t Wnd_TitleBar_Height = 16;

class cWnd : public cGrOwner {
 public:
  uint16_t mVersion = Wnd_Version;
  cStr mTitle;
  int16_t mKind = 0;
  uint32_t mStyle = 0;
  Rect mRect{};                  // client area in screen (kind 5: MDI client) coordinates; empty: the system's
  RectRgn mInvalRgn = nullptr;   // owned
  uint32_t mPortAttr = 0;
  int16_t mPosSaveType = 0;      // 0 none, 1 by ResID, 2 by reference number
  int32_t mFloating = 0;         // -1 floating
  cVLT *mDisabledWnds = nullptr; // while modal: WndDisabled lines, then the pushed current utility
  // mHWnd (cGrOwner) is the window handle, null while not shown.
  uint8_t mModal = 0;
  volatile uint8_t mDone = 0;
  uint8_t mDisposeOnClose = 1;
  uint8_t mShown = 0;
  uint8_t mActive = 0;
  uint8_t mMaximized = 0;
  int16_t mResID = 0;
  int16_t mTitleItem = 0;        // item of string list 129 when the title is empty
  int16_t mRefNum = 0;
  int16_t mSpare[3] = {0, 0, 0};
  int16_t mUWndMark = 0;         // 1 for a utility window
  FontMap *mWndFontMap = nullptr; // not owned; the fonts of the text drawn in the window

  // ---- slots ----
  void Obj_Init() override;      // Wnd_Init
  virtual void Wnd_Reset();
  void Obj_Dispose() override;   // Wnd_Dispose
  int32_t Obj_Size() override { return Wnd_Old_Size; }
  cObj *Obj_SetImage(const uint8_t *aImage, int32_t aLen, cRWBf *aBuf) override;
  ErrCd Obj_PutTo_RWBf(cRWBf *aBuf) override;
  ErrCd Obj_GetFrom_RWBf(cRWBf *aBuf) override;
  ErrCd Obj_PutFlds_RWBf(cRWBf *aBuf) override;
  ErrCd Obj_GetFlds_RWBf(cRWBf *aBuf) override;
  virtual void Wnd_Close_Cmd();
  virtual bool Wnd_Draw_Offscreen();
  virtual void Wnd_Save_Pos();
  virtual void Wnd_Place_Saved();
  virtual void Wnd_Drag(Pt aPt);
  virtual void Wnd_Grow(Pt aPt);
  virtual void Wnd_Do_Char() {}
  virtual bool Wnd_Do_KeyDown() { return false; }
  virtual bool Wnd_Enable_EditItems() { return false; }
  virtual bool Wnd_Enable_PasteItem() { return false; }
  virtual bool Wnd_Do_EditCmd(int16_t aCmd) { return false; }
  virtual bool Wnd_Do_Paste() { return false; }
  virtual void Wnd_Get_Title(cStr *aOut);
  virtual void Wnd_Drop_Undo();
  virtual uint32_t Wnd_Get_PortAttr() { return mPortAttr; }
  virtual void Wnd_Active_Changed(bool aActive) {}
  virtual void Wnd_Shown() {}
  virtual void Wnd_Will_Close() {}
  virtual void Wnd_Draw_Content() {}
  virtual void Wnd_Layout() {}
  virtual bool Wnd_Click(Pt aPt) { return false; }
  virtual bool Wnd_Set_Cursor(Pt aPt) { return false; }
  virtual bool Wnd_MouseWheel(int16_t aDir, Pt aPt);
  virtual void Wnd_Get_SizeLimits(Rect *aOut);
  virtual void Wnd_Adjust_Size(Rect *aRect) {}
  virtual bool Wnd_Zoom();
  virtual bool Wnd_Context_Click(Pt aPt) { return false; }
  virtual int16_t Wnd_Palette(bool aRealise, bool aBackground) { return 0; }
  virtual int16_t _Open_DropFile(int16_t aIndex, const char *aPath);

  // The font map the window's port takes, an open one at once (the owner
  // keeps it alive while the window draws); null: font numbers are the
  // system's own.
  void Wnd_Set_FontMap(FontMap *aMap) {
    mWndFontMap = aMap;
    Gr_Owner_FontMap_Changed(this);
  }
  FontMap *GrOwner_FontMap() override { return mWndFontMap; }

  // ---- state and geometry ----
  bool Wnd_Is_Visible() const { return mHWnd != nullptr && IsWindowVisible(mHWnd); }
  bool Wnd_Is_Active() const { return mHWnd != nullptr && mActive; }
  void Wnd_Set_Active(bool aActive);
  void Wnd_Set_Shown(bool aShown);
  void Wnd_Set_Title(const cStr *aText);
  void Wnd_Set_FileTitle(const UniChar *aPath);
  Rect Wnd_Get_ContentRect();
  void Wnd_Set_Rect(const Rect &aRect);
  void Wnd_Move_To(int16_t x, int16_t y);
  void Wnd_Move_Size(Pt aTopLeft, Pt aBottomRight);
  void Wnd_Set_RectOrigin(int16_t x, int16_t y);
  void Wnd_Read_Rect();
  Rect Wnd_Get_PartRect(int16_t aPart);
  int16_t Wnd_Hit_Part(Pt aPt);
  Pt Wnd_Screen_To_Local_Pt(Pt aPt);
  Pt Wnd_Local_To_Screen_Pt(Pt aPt);
  Rect Wnd_Screen_To_Local_Rect(const Rect &aRect);
  Rect Wnd_Local_To_Screen_Rect(const Rect &aRect);

  // ---- drawing ----
  void Wnd_Set_Port();
  bool Wnd_Draw_Update();
  void Wnd_Update();
  void Wnd_Inval_Whole();
  // The drawn frame of a kind 4 window on the current port: the title bar
  // with its close and zoom boxes before the content, the grow box after it.
  void Wnd_Draw_TitleBar();
  void Wnd_Draw_GrowBox();

  // ---- events from the window procedure ----
  void Wnd_On_Size();
  virtual void Wnd_On_Move();
  void Wnd_On_MouseDown(Pt aPt);
  void Wnd_Do_DropFiles(HDROP aDrop);
  void _Flag_DragAcceptFiles(bool aAccept);

  // Takes the fields of a definition (kind 1) as read from its resource by
  // the definition reader (uidef.h), which also reads the flat images of
  // old definitions; the object stream reads and writes the field form only
  // and refuses an old image (UIDefErr_OldImage).
  void Wnd_Set_Def(const WndDef &aDef);
  // The fields as a definition record, for the stored-form writer
  // (uidefput.h); a title is kept to the longest a definition holds.
  WndDef Wnd_Get_Def() const;

 protected:
  uint8_t mOldImage = 0;   // the stream gave a flat image, not the field form
};

// One line of a modal window's disabled list.
struct WndDisabled {
  cWnd *mWnd;
  uint8_t mActive;
};

cWnd *Wnd_New(cWnd *aObj, int16_t aKind, uint32_t aStyle, const Rect &aRect, int16_t aPosSaveType, int16_t aRefNum);
// Reads window definition aResID (kind 1) into aObj; null (aObj disposed) when it cannot be read.
cWnd *Wnd_New_Res(cWnd *aObj, int16_t aResID);
// The system's style and extended style of the window's frame.
DWORD Wnd_Frame_Style(const cWnd &aWnd, DWORD *aExStyle);
void Wnd_Flag_Floating(cWnd *aWnd);
void Wnd_Create(cWnd *aWnd);
void Wnd_Show_If(cWnd *aWnd);
void Wnd_Close(cWnd *aWnd);
bool Wnd_Full_Drag();
// The window object of one of our windows, or null.
cWnd *Wnd_Of_Hwnd(HWND aWnd);
// Shows the window with frames zooming out of a screen rectangle, or closes
// it with frames zooming into one; the utility variants zoom from and to
// the utility's zoom rectangle when it gives one.
void Wnd_Show_Zoomed(cWnd *aWnd, const Rect &aFrom);
void Wnd_Close_Zoomed(cWnd *aWnd, const Rect &aTo);
class cUtil;
void Wnd_Show_Zoomed_From(cWnd *aWnd, cUtil *aUtil);
void Wnd_Close_Zoomed_To(cWnd *aWnd, cUtil *aUtil);

// ---- invalid region and drawing ----
void Wnd_Inval_Rect(const Rect &aRect);
void Wnd_Inval_InsetRect(const Rect &aRect, int16_t dx, int16_t dy);
void Wnd_Inval(cWnd *aWnd);
bool Wnd_Rect_In_UpdateRgn(const Rect &aRect);
extern RectRgn wCurUpdateRgn;   // the region being drawn, null between drawings

// ---- system geometry ----
Rect WinRect_To_Rect(const RECT &aRect);
RECT Rect_To_WinRect(const Rect &aRect);
Pt WinPt_To_Pt(POINT aPt);
POINT Pt_To_WinPt(Pt aPt);
Rect Win_Get_WindowRect(HWND aWnd);
Rect Wnd_Get_ClientRect(HWND aWnd);
Rect Win_Get_WorkArea();
Pt Win_Get_CursorPos();
Pt Win_ScreenToClient_Pt(HWND aWnd, Pt aPt);
Pt Win_ClientToScreen_Pt(HWND aWnd, Pt aPt);

// ---- all windows together ----
typedef bool (*WndTestProc)(cWnd *aWnd, void *aData);
enum : int16_t { WndVis_All = 0, WndVis_Active = 1, WndVis_Inactive = 2 };
constexpr int16_t Wnd_AnyRef = -32767;   // the nil short: no reference filter
cWnd *Wnd_Enum_ThreadWnds(int16_t aRefNum, int16_t aVisMode, cWnd *aAfter, WndTestProc aTest, void *aData);
cWnd *Wnd_Find_By_ResID(int16_t aRefNum, int16_t aVisMode, cWnd *aAfter);
cWnd *Wnd_Get_FrontWnd();
HWND Wnd_Get_ModalHwnd();
bool Wnd_Is_Blocked(cWnd *aWnd);
void Wnd_Inval_All_ResID(int16_t aRefNum);
void Wnd_Update_All();
// With the program's log open: every window's pending drawing done, then
// the time since aStart logged as "timed aWhat" (AppLog_Timed), so that a
// driver reads how long a user waited for the result on the screen.
void Wnd_Log_Drawn(const char *aWhat, uint64_t aStart);
bool Wnd_Draw_First_Pending();
bool Wnd_Is_Own_Hwnd(HWND aWnd);
void Wnd_Enable_ThreadWnds(cWnd *aWnd, int16_t aVisMode, bool aEnable);
// A window, utility or text editor going away is taken out of the modal
// windows' lists (the windows they disabled, the current utility and text
// editor they keep), so that closing a modal window never gives back
// something disposed while it was up.
void Wnd_Forget_In_Modal_Lists(const void *aGone);
void Wnd_Add_Floating(cWnd *aWnd);
void Wnd_Remove_Floating(cWnd *aWnd);
void Wnd_Activate_Floating(bool aActive);
int32_t Wnd_Num_Floating();
void Wnd_Scroll_Rect(const Rect &aRect, int16_t dx, int16_t dy, Rect *aUncovered, bool aInval);
void Wnd_Cascade();
void Wnd_Tile(int16_t aHow);
bool Wnd_Is_MDIMaximized();
bool Wnd_Front_Char();
bool Wnd_Front_KeyDown();
void Wnd_Front_EditCmd(int16_t aCmd);
void Wnd_Front_Paste();
void Wnd_Map_Pts(cWnd *aFrom, cWnd *aTo, Pt *aPts, int16_t aCount);
// Runs the window modally until it is closed or done.
void Wnd_Run_Modal(cWnd *aWnd);

// ---- saved positions ----
int32_t Wnd_Load_PosTbl(bool aCreate);
bool Wnd_Find_SavedPos(cWnd *aWnd, Rect *aOut);
void Wnd_Forget_Pos(cWnd *aWnd);
void Wnd_Dump_PosTbl();
void Wnd_Free_PosTbl();   // tests: forget the loaded table

// Plugs the window objects into the window procedures, the idle work and
// the key routing. Wnd_Install calls it.
void Wnd_Install_Objects();
