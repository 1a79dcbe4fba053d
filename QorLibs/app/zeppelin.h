// The two hints that explain what lies under the mouse: the tool tip (a
// one-line label after a second's rest on a control) and the help bubble (a
// wrapped explanation after a third of a second, or at once on a right
// click). Utilities report the item under the mouse (Zeppelin_Set_HotItem);
// the message loop's idle work steps each hint's state machine with the
// mouse position and the tick count.
//
// This is the portable part: the state, the idle steps, the hint texts, the
// item maps that tie a panel's controls to texts, the corner placement and
// the bubble's line length. Showing and hiding a window are the virtual
// Zeppelin_Show and Zeppelin_Hide, which the window layer's subclasses fill;
// here they only trace. Areas are in screen coordinates: the reporting
// utility converts them.
#pragma once

#include "obj.h"
#include "pt.h"
#include "rect.h"
#include "str.h"

constexpr int32_t Zeppelin_ToolTip_Delay = 60;   // sixtieths of a second
constexpr int32_t Zeppelin_Bubble_Delay = 20;
constexpr int16_t Zeppelin_ToolTip_Kind = 9;    // string-list kinds of the texts
constexpr int16_t Zeppelin_Bubble_Kind = 10;

class cZeppelinWnd : public cObj {
 public:
  void *mHotOwner = nullptr;   // the utility or window that reported the item, not owned
  Rect mHotArea{};
  Rect mItemArea{};
  uint32_t mHoverStart = 0;
  int32_t mDelay = Zeppelin_ToolTip_Delay;
  uint8_t mEnabled = 0;
  uint8_t mLocked = 0;
  uint8_t mArmed = 0;
  uint8_t mShown = 0;
  int16_t mListKind = Zeppelin_ToolTip_Kind;
  int16_t mListResID = 0;
  int16_t mItem = 0;
  cStr mText;
  void *mDC = nullptr;
  void *mWnd = nullptr;
  void *mMenu = nullptr;
  int16_t mMenuCmd = 0;

  void Obj_Init() override;
  void Obj_Dispose() override;
  virtual bool Zeppelin_Is_Enabled() { return mEnabled != 0; }
  // Also checks or unchecks the Help menu item (Zeppelin_Install_Menu_Check).
  virtual void Zeppelin_Set_Enabled(bool aOn);
  virtual bool Zeppelin_Get_Text(cStr *aOut);
  virtual bool Zeppelin_Show();
  virtual bool Zeppelin_Hide();
  // The tick count that starts the hover time.
  virtual uint32_t Zeppelin_Now();

  void Zeppelin_Set_Menu(void *aMenu, int16_t aCmd) {
    mMenu = aMenu;
    mMenuCmd = aCmd;
  }
  // A utility's report: the item under the mouse. aText, when not empty,
  // is used instead of the list item.
  void Zeppelin_Set_HotItem(void *aOwner, const Rect &aHot, const Rect &aItemArea, int16_t aListResID, int16_t aItem,
                            bool aForce, const cStr *aText);
  void Zeppelin_Reset();
  // One idle step with the mouse in screen coordinates and the tick count
  // in milliseconds.
  void Zeppelin_Idle(Pt aMouse, uint32_t aNow);
  void Zeppelin_Do_Hide();
};

// The tool tip and the help bubble, made once at start-up by the window layer.
extern cZeppelinWnd *wToolTip;
extern cZeppelinWnd *wBubble;

// The Help menu's check marks, set by the window layer.
void Zeppelin_Install_Menu_Check(void (*aCheck)(void *aMenu, int16_t aCmd, bool aOn));

// The idle steps: the tool tip's only while it is enabled and the bubble
// is not; the bubble's while it is enabled.
void Zeppelin_Idle_ToolTip(Pt aMouse, uint32_t aNow);
void Zeppelin_Idle_Bubble(Pt aMouse, uint32_t aNow);
// Every key-down and mouse press: each hint that has an owner is reset.
void Zeppelin_Hide_All();

// Where a hint of aWidth x aHeight goes: the first of eight corners around
// aRef (an empty aRef: the 21 x 21 square around the mouse) that lies wholly
// inside the work area. Answers the corner (1 to 8), or 0 when none fits.
int16_t Zeppelin_Place(const Rect &aRef, Pt aMouse, const Rect &aWork, int16_t aWidth, int16_t aHeight,
                       Rect *aOut);
// The bubble's line length in characters for a text of aChars characters:
// 20, growing by 10 while aChars / length exceeds 5. The bubble is
// 5 x length + 1 pixels wide.
int32_t Zeppelin_Bubble_Chars(int32_t aChars);
inline int32_t Zeppelin_Bubble_Width(int32_t aChars) { return 5 * Zeppelin_Bubble_Chars(aChars) + 1; }
// The same line length in a font whose characters are aTextWth / aChars
// pixels wide on average (at least 5): a wider font would otherwise get
// far fewer characters a line than the length counts on.
int32_t Zeppelin_Bubble_Width_Of(int32_t aChars, int32_t aTextWth);

// Item maps (kinds 12 and 13): a 16-bit count, then per entry ItemType,
// ItemNum, StrID, sorted by type, then number. The text item of a control,
// found by binary search; 0 when the map has none for it or is malformed
// (a count beyond the bytes given).
int16_t Zeppelin_Map_Find(const uint8_t *aMap, uint32_t aLen, int16_t aType, int16_t aNum);
// The looked-up bytes of map (kind, id), null when there is none.
const uint8_t *Zeppelin_Get_Map(int16_t aKind, uint16_t aId, uint32_t *aLen);
void Zeppelin_Dump_Map(const uint8_t *aMap, uint32_t aLen, int16_t aResID);
