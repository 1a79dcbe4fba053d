// The utility window cUWnd: a window holding an ordered table of utilities,
// numbered from 1 in placing order, to which it hands drawing, mouse,
// wheel, key and Edit events; and the current utility CurUtil, the one
// utility of the program that receives keys and Edit commands.
//
// Contract: clicks and cursors go from the last utility to the first (the
// one drawn on top wins), context clicks and the wheel in table order. With
// flag 1 (the default) the window disposes its utilities with itself. A
// line whose utility could not be read stays empty and the window works
// with the others. CurUtil and the current text editor are saved on a
// modal window's disabled list while it runs and come back when it closes.
// A palette docked in the frame is drawn active beside every window and
// hears nothing of their activation: its utilities become current only
// while the user works in it, from a press in it until a press in another
// window; another window's activation takes the keys back from it.
#pragma once

#include "util.h"
#include "wnd.h"

// Flags of a utility window.
enum : uint32_t { UWndFlag_OwnsUtils = 1, UWndFlag_Face3D = 2, UWndFlag_EraseFace = 4 };
constexpr uint32_t UWnd_Version = 2;
constexpr int32_t UWnd_Old_Size = 80;

// One line of the utility table.
struct UWndLine {
  cUtil *mUtil;   // null until loaded
  int16_t mResID;
};

class cUWnd : public cWnd {
 public:
  uint32_t mUWndVersion = UWnd_Version;
  int16_t mNumUtils = 0;
  cVLT *mUtilTbl = nullptr;   // UWndLine lines; made on first insertion
  uint32_t mFlags = 0;

  void Obj_Init() override;      // UWnd_Init
  void Obj_Dispose() override;   // UWnd_Dispose
  int32_t Obj_Size() override { return UWnd_Old_Size; }
  ErrCd Obj_PutFlds_RWBf(cRWBf *aBuf) override;
  ErrCd Obj_GetFlds_RWBf(cRWBf *aBuf) override;
  void Wnd_Do_Char() override;                  // UWnd_Do_Char
  bool Wnd_Do_KeyDown() override;               // UWnd_Do_KeyDown
  bool Wnd_Enable_EditItems() override;         // UWnd_Enable_EditItems
  bool Wnd_Enable_PasteItem() override;         // UWnd_Enable_PasteItem
  bool Wnd_Do_EditCmd(int16_t aCmd) override;   // UWnd_Do_EditCmd
  bool Wnd_Do_Paste() override;                 // UWnd_Do_Paste
  void Wnd_Active_Changed(bool aActive) override;   // UWnd_Set_Utils_Active
  void Wnd_Shown() override;                    // UWnd_Show_Utils
  void Wnd_Will_Close() override;               // UWnd_Hide_Utils
  void Wnd_Draw_Content() override;             // UWnd_Activate: draws the utilities
  void Wnd_Layout() override;                   // UWnd_Layout
  bool Wnd_Click(Pt aPt) override;              // UWnd_Click
  bool Wnd_Set_Cursor(Pt aPt) override;         // UWnd_Set_Cursor
  bool Wnd_MouseWheel(int16_t aDir, Pt aScreenPt) override;   // UWnd_MouseWheel
  bool Wnd_Context_Click(Pt aPt) override;      // UWnd_Context_Click

  void UWnd_Set_Utils_Active(bool aActive);
  void UWnd_Show_Utils();
  void UWnd_Hide_Utils();
  bool UWnd_Insert_Util(cUtil *aUtil, int16_t aResID, int16_t aPos);
  bool UWnd_Add_Util(cUtil *aUtil, int16_t aResID) { return UWnd_Insert_Util(aUtil, aResID, 0); }
  void UWnd_Remove_Util(cUtil *aUtil, bool aNotify, bool aDispose);
  void UWnd_Remove_Util_At(int16_t aIndex, bool aNotify, bool aDispose);
  cUtil *UWnd_Get_Util(int16_t aIndex);
  int16_t UWnd_Get_ResID(int16_t aIndex);
  int16_t UWnd_Find_UtilIndex(int16_t aResID);
  int16_t UWnd_Index_Of(cUtil *aUtil);
  cUtil *UWnd_Find_Util(int16_t aResID);
  void UWnd_Show_Util(int16_t aResID, bool aVisible, bool aDrawNow);
  void UWnd_Show_Util_Range(int16_t aFirst, int16_t aLast, int16_t aExcept, bool aVisible, bool aDrawNow);
  void UWnd_Sync_ResIDs();
  cUtil *UWnd_Get_Focused_Util();
  bool UWnd_Can_Leave(bool aLeave);
  void UWnd_Dispose_Utils();
  bool UWnd_Move_Focus(int16_t aDir);
};

// Reads the window's definition (kind 2) into aWnd and each given utility
// from the kind 3 definition of its line, in table order; null when the
// window's definition cannot be read.
cUWnd *UWnd_Create_Res(cUWnd *aWnd, int16_t aResID, cUtil *const *aUtils, int16_t aCount);
// Creates each line's utility by the stored type of its definition.
void UWnd_Load_Utils(cUWnd *aWnd, bool aRecord);
// A window whose given utilities must all be in place: UWnd_Create_Res,
// then UWnd_Load_Utils for the lines not given. The given utilities the
// window did not take are freed (they were never finished); when any was
// not taken, the window is disposed and the answer is null.
cUWnd *UWnd_Create_Res_Whole(cUWnd *aWnd, int16_t aResID, cUtil *const *aUtils, int16_t aCount);

// ---- the current utility ----
extern cUtil *CurUtil;
bool CurUtil_Can_Leave();
void CurUtil_Leave();
void CurUtil_Signal(int16_t aFlag);
bool CurUtil_Enable_EditItems();
bool CurUtil_Enable_PasteItem();
bool CurUtil_Do_EditCmd(int16_t aCmd);
bool CurUtil_Do_Paste();
void CurUtil_Push(cVLT *aList);
void CurUtil_Pop(cVLT *aList);
// Whether aUtil may become current and show its caret: not while it sits
// in a docked palette the user is not working in; its activation's focus
// then waits for a press in the dock.
bool Util_May_Be_Current(const cUtil *aUtil);
// A press in aWnd: the dock pressed in is the one the user works in.
void UWnd_Note_Press(cWnd *aWnd);
// aWnd became active: a window other than a dock takes the keys back from
// the docked palettes.
void UWnd_Note_Activated(cWnd *aWnd);
void UApp_Set_KeyHandled(bool aHandled);

typedef bool (*UtilTestProc)(cUtil *aUtil, void *aData);
constexpr int16_t UtilKind_Any = -32767;
cUtil *Util_Find_Shown_Test(int16_t aUtilKind, int16_t aVisMode, UtilTestProc aTest, void *aData);
cUtil *Util_Find_Shown(int16_t aUtilKind, int16_t aVisMode);

// Plugs the current utility into the key routing. Wnd_Install calls it.
void Util_Install_KeyRoute();
