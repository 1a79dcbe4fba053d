// The frame's status bar: a status window of the common controls along the
// frame's bottom edge, divided into parts that show texts. While the user
// browses the menus it switches to one part that explains the item under
// the cursor; long operations show their progress in it as a row of blocks
// beside a message (progblocks.h; statprogress.h drives it).
//
// There is one status bar, made once by StatBar_Create; every StatBar_
// operation does nothing while there is none. Once made it takes its place
// in the frame's layout: the frame's client window fills what it leaves.
// The application's subclass lays out its own normal parts and words the
// menu help; it may let the parts' texts widen them (StatBar_Fit_Parts).
// Each layout applied is logged as "status parts X Y H E1 E2 ...": the
// bar's top left corner on the screen, its height and the parts' right
// edges.
#pragma once

#include <windows.h>

#include "mem.h"
#include "obj.h"
#include "progblocks.h"

class cStr;

constexpr int32_t StatBar_Child_Id = 110;
constexpr uint16_t StatBar_Msg_Flags = 768;   // no borders, popped out: messages

class cStatBar : public cObj {
 public:
  HWND mWnd = nullptr;
  Hdl mEdges = nullptr;      // the parts' right edges, 32-bit each
  int16_t mNumParts = 0;
  uint8_t mMode = 0;         // 0 normal, 1 menu help
  int16_t mProgPart = 0;     // the part that shows a progress, from 1; 0 none
  ProgressBlocks mProg = {};

  void Obj_Init() override { mMode = 0; }
  void Obj_Dispose() override;
  // Three parts ending at width - 400, width - 200 and width.
  virtual void StatBar_Layout_Normal(int32_t aWidth);
  virtual void StatBar_After_Layout() {}
  // One borderless part as wide as the bar.
  virtual void StatBar_Layout_MenuHelp(int32_t aWidth);
  virtual void StatBar_Show_MenuHelp(int32_t aCmd);
};

// Takes the given object or makes a cStatBar, makes it the status bar and
// creates its window in the frame; the status bar, or null when it could
// not be made. A second call answers the one that exists.
cStatBar *StatBar_Create(cStatBar *aBar);
cStatBar *StatBar_Get();
// Destroys the window and disposes the status bar (at quit and in tests).
void StatBar_Dispose();
bool StatBar_Is_Visible();
void StatBar_Toggle();
void StatBar_Relayout();
void StatBar_Layout_Parts();
void StatBar_Update();
void StatBar_Redraw();
void StatBar_Invalidate();
bool StatBar_Set_NumParts(int16_t aCount);
void StatBar_Set_PartEdge(int16_t aPart, int32_t x);
// Moves the edges set so far right where a part's text, in the bar's own
// font, needs more room than its edge leaves it; the parts after it move
// as far and the last keeps its edge (statparts.h). aTexts holds a text
// for each part, null for none: aTexts[i] is part i + 1's.
void StatBar_Fit_Parts(const UniChar *const *aTexts, int16_t aCount);
void StatBar_Apply_Parts(bool aClear);
void StatBar_Set_PartText(int16_t aPart, const cStr *aText, uint16_t aFlags);
void StatBar_Set_Text(int16_t aPart, const cStr *aText);
void StatBar_Clear_Part(int16_t aPart, uint16_t aFlags);
// A menu item was highlighted (its id), or the menu closed (negative).
void StatBar_Menu_Select(int32_t aCmd);
void StatBar_Show_Progress(int16_t aKind, int16_t aList, int16_t aItem, int32_t aMax);
void StatBar_Start_Progress(int16_t aPart, int32_t aMax, int32_t aMin);
void StatBar_Set_Progress(int32_t aValue);
void StatBar_End_Progress();
// The progress value shown (0 while no progress is shown).
int32_t StatBar_Get_Progress();
inline int16_t StatBar_Std_Height() { return 24; }
// A part's text as the status window holds it (at most aCap - 1 characters).
int32_t StatBar_Get_PartText(int16_t aPart, UniChar *aOut, int32_t aCap);
