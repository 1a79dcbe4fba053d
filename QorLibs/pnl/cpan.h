// The control panel cCPan: a utility that holds its controls ("items") as
// packed records (cpanitems.h), draws and hit-tests them itself inside its
// window and tells its owner about every completed click through one
// notification, CPan_Edit (type, number). No item is a Windows control.
//
// Contract: a panel is read from its kind 3 definition when it is placed in
// a window (Util_Set_Wnd) or by CPan_Load_Res; a definition that cannot be
// read leaves the panel empty with the error in mErr. Every state operation
// compares before writing and redraws only the items that changed, and
// only while the panel is shown. The value of a check box, radio button,
// punch button, pop-up menu or matrix is changed and drawn before CPan_Edit
// is called, so an override reads the new value. Subclasses override the
// virtual operations; they never touch the block behind the accessors.
#pragma once

#include <memory>

#include "cpanitems.h"
#include "cpanrules.h"
#include "str.h"
#include "util.h"
#include "wndinit.h"   // CPan_Init, the start-up step that runs Pnl_Init

class cTE;
class cLineSBar;
class TERec;
class cPUMatrix;
struct TEInfo;

constexpr int16_t CPan_Tag = 20;

class cCPan : public cUtil {
 public:
  uint32_t mCPanVersion = CPan_Version;
  CPanItems mItems;
  int16_t mFocusEText = 0;     // the edit text holding the keyboard focus
  int16_t mDefaultButt = 0;    // pressed by Return
  int16_t mSecondButt = 0;
  int16_t mCancelButt = 0;     // pressed by Escape and key 12
  const uint8_t *mHintMap = nullptr;    // kind 12 item map, released with the panel
  uint32_t mHintMapLen = 0;
  const uint8_t *mBalloonMap = nullptr; // kind 13
  uint32_t mBalloonMapLen = 0;
  ErrCd mErr = 0;
  bool mLoaded = false;
  std::vector<cLineSBar *> mSBars;      // per edit text, made when needed, owned

  // ---- object and utility slots ----
  void Obj_Init() override;
  void Obj_Dispose() override;
  void Util_Set_Wnd(cUWnd *aWnd) override;
  void Util_Set_Rect(const Rect &aRect, int16_t aMoveItems, bool aInval) override;
  void Util_Text_Changed() override;
  void Util_Set_Active(bool aActive) override;
  bool Util_Take_Focus(int16_t aDir) override;
  bool Util_Move_Focus(int16_t aDir) override;
  void Util_Do_Char() override;
  bool Util_Do_KeyDown() override;
  bool Util_Is_Focused() override { return mFocusEText != 0; }
  bool Util_Can_Leave() override;
  void Util_Leave() override;
  void Util_Redraw_Focus(int16_t aFlag) override;
  bool Util_Do_EditCmd(int16_t aCmd) override;
  bool Util_Do_Paste() override;
  void Util_Shown_Changed(bool aShown) override;
  void Util_Draw_Active(bool aActive) override;
  void Util_Draw_Content() override;
  bool Util_Click(Pt aPt) override;
  bool Util_Set_Cursor(Pt aPt) override;
  bool Util_Context_Click(Pt aPt) override;
  bool Util_Point_In_Control(intptr_t aPt) override;

  // ---- the panel's own slots ----
  virtual bool CPan_Place_Item(CtlRef aItem, Pt aPos, int16_t aLimit, Rect *aOut, bool aFirstInRow);
  virtual void CPan_Get_Item_Order(CtlList *aOut);
  virtual void CPan_Dispose_Menus();
  virtual int16_t CPan_Get_HintMap_ID() { return mResID; }
  virtual bool CPan_Find_Item(Pt aPt, int16_t *aType, int16_t *aNum, int16_t *aCursor);
  virtual void CPan_Get_Item_Text(int16_t aType, int16_t aNum, cStr *aOut);
  virtual void CPan_Draw_Item_Label(int16_t aType, int16_t aNum);
  virtual void CPan_Draw_PunchB(uint8_t *aRec, int16_t aNum);
  virtual void CPan_Draw_Menu_Text(const Rect &aBox, void *aMenu, int16_t aItem);
  virtual void CPan_Draw_User(uint8_t *aRec, int16_t aNum);
  virtual void CPan_Get_Custom_Cell_Text(int16_t aNum, int16_t aCell, cStr *aOut) { aOut->Str_Clear(); }
  virtual void CPan_Get_PUMatrix_Cell_Text(int16_t aNum, int16_t aCell, cStr *aOut);
  virtual void CPan_Draw_PUMatrix_Cell(const uint8_t *aRec, int16_t aNum, const Rect &aCell, int16_t aCellNum,
                                       bool aColours);
  virtual void CPan_Get_EText_TInfo(int16_t aNum, TEInfo *aOut);
  virtual cTE *CPan_Open_EText(int16_t aNum, int32_t aStart, int32_t aEnd, bool aOneShot);
  virtual void CPan_Adjust_EText_TInfo(int16_t aNum, TEInfo *aInOut) {}
  virtual void CPan_Set_Focus_EText(int16_t aNum, int32_t aStart, int32_t aEnd);
  virtual void *CPan_Get_PUMenu_Handle(int16_t aNum);
  virtual bool CPan_Can_Edit_EText(int16_t aType, int16_t aNum, int16_t aWhat) { return true; }
  virtual bool CPan_Item_Accepts_Click(int16_t aType, int16_t aNum);
  virtual void CPan_Edit(int16_t aItemType, int16_t aItemNum);
  virtual void CPan_Get_EText_Text(int16_t aNum, cStr *aOut);
  virtual bool CPan_VDate_EText(int16_t aNum) { return true; }
  virtual void CPan_EText_Changed(int16_t aNum) {}
  virtual bool CPan_Step_EText_Value(int16_t aNum, int16_t aDir, cStr *aText, double *aValue);
  virtual void CPan_Button_Held(int16_t aType, int16_t aNum, bool aInside, int16_t *aStop) {}
  virtual bool CPan_Get_Hint_Text(int16_t aType, int16_t aNum, cStr *aOut);
  virtual void CPan_Get_Custom_EText(int16_t aNum, cStr *aOut) { aOut->Str_Clear(); }
  virtual void CPan_Get_Custom_Text(int16_t aType, int16_t aNum, cStr *aOut) { aOut->Str_Clear(); }

  // ---- reading ----
  // Reads the panel's definition (kind 3, aResID) into the items and fields.
  virtual ErrCd CPan_Load_Res(int16_t aResID);
  ErrCd CPan_Load_Def(const CPanDef &aDef);

  // ---- records ----
  uint8_t *CPan_Get_Item(int16_t aType, int16_t aNum) { return mItems.Items_Get(aType, aNum); }
  int32_t CPan_Count_Items() const { return mItems.Items_Total(); }
  static void CPan_Get_Type_Name(int16_t aType, cStr *aOut);

  // ---- hit testing, focus and keys ----
  bool CPan_Find_Item_Mask(Pt aPt, uint16_t aMask, const uint8_t *aMap, uint32_t aMapLen, int16_t *aType,
                           int16_t *aNum, Rect *aRect);
  bool CPan_Focus_EText(int16_t aNum, int32_t aStart, int32_t aEnd);
  void CPan_Select_EText(int16_t aNum, bool aCheck);
  bool CPan_Move_Focus_From(int16_t aDir, int16_t aFrom);
  void CPan_Step_Field(int16_t aNum, int16_t aDir);
  // ---- scroll bars of edit texts that show 3 lines or more ----
  bool CPan_EText_Wants_SBar(int16_t aNum);
  cLineSBar *CPan_EText_SBar(int16_t aNum) const;
  void CPan_Make_SBar(int16_t aNum);
  void CPan_Update_SBar(int16_t aNum, bool aKeepCaret);
  void CPan_EText_Scrolled(int16_t aNum, int32_t aLines);
  bool CPan_Track_PUMenu(int16_t aNum);
  // Where pop-up menu aNum opens (in the panel's window) to put its line
  // aLine over the control: lines as high as the font its box is drawn in.
  Pt CPan_PUMenu_Origin(int16_t aNum, int16_t aLine);
  // The drop-down arrow of a date field was clicked: the field's open list
  // closes, else its calendar opens.
  void CPan_Drop_Down(int16_t aNum);
  bool CPan_Track_PUMatrix(int16_t aNum);
  // Return, Escape or key 12 for this panel: true when it pressed a button.
  bool CPan_Take_Default_Key(int16_t aKey);
  // The active-state change: the focused edit text's editor follows the
  // panel, and the panel is the current utility while active with one.
  void CPan_Active_Change(bool aActive);
  // The last hint looked up by hover: the item and its string.
  CtlRef mHintItem{0, 0};
  int16_t mHintStr = 0;

  // ---- drawing ----
  void CPan_Set_Port();
  void CPan_Draw_EText(int16_t aNum);
  void CPan_Draw_InvButt(int16_t aNum);
  void CPan_Draw_PUMenu(int16_t aNum);
  void CPan_Draw_PUMatrix(int16_t aNum);
  void CPan_Draw_Items(int16_t aType, int16_t aFirst, int16_t aLast, int16_t aSkip);
  void CPan_Draw_Item_Range(int16_t aType, int16_t aFirst, int16_t aLast, int16_t aSkip);
  void CPan_Redraw(const CtlList &aChanged);
  void CPan_Update_ETexts(int16_t aFirst, int16_t aLast, int16_t aSkip, bool aCheck);
  void CPan_Flash_Button(int16_t aNum);
  bool CPan_Get_Item_Bounds(int16_t aType, int16_t aNum, Rect *aOut);
  void CPan_Fit_Rect(bool aVisibleOnly, bool aRedraw);
  Rect CPan_Arrange(const Rect &aArea, int16_t aMode);

  // ---- item states ----
  void CPan_Show_Items(int16_t aType, int16_t aFirst, int16_t aLast, int16_t aSkip, bool aShow);
  void CPan_Show_Item_Range(int16_t aType, int16_t aFirst, int16_t aLast, int16_t aSkip);
  void CPan_Hide_Item_Range(int16_t aType, int16_t aFirst, int16_t aLast, int16_t aSkip);
  void CPan_Enable_Items(int16_t aType, int16_t aFirst, int16_t aLast, int16_t aSkip, bool aEnable);
  // Shows and enables, or hides and disables, together: for items of a
  // mode, which a definition keeps hidden (and so disabled) until shown.
  void CPan_Show_Enable_Items(int16_t aType, int16_t aFirst, int16_t aLast, int16_t aSkip, bool aOn);
  bool CPan_Is_Item_Enabled(int16_t aType, int16_t aNum);
  bool CPan_Is_Item_Visible(int16_t aType, int16_t aNum);
  void CPan_Set_Check_State(int16_t aType, int16_t aFirst, int16_t aLast, int16_t aSkip, int16_t aState);
  void CPan_Set_Checked(int16_t aType, int16_t aFirst, int16_t aLast, int16_t aSkip, bool aOn);
  int16_t CPan_Get_Check_State(int16_t aType, int16_t aNum) { return mItems.Get_Check_State(aType, aNum); }
  bool CPan_Is_Checked(int16_t aType, int16_t aNum) { return CPan_Get_Check_State(aType, aNum) == Check_On; }
  bool CPan_Is_Check_Mixed(int16_t aType, int16_t aNum) { return CPan_Get_Check_State(aType, aNum) == Check_Mixed; }
  void CPan_Set_PunchB_State(int16_t aFirst, int16_t aLast, int16_t aSkip, bool aPressed);
  bool CPan_Is_PunchB_Pressed(int16_t aNum);
  void CPan_Set_InvButt_Hilite(int16_t aFirst, int16_t aLast, int16_t aSkip, bool aOn);
  void CPan_Set_PUMenu_Value(int16_t aNum, int16_t aValue);
  int16_t CPan_Get_PUMenu_Value(int16_t aNum);
  void CPan_Set_PUMatrix_Value(int16_t aNum, int16_t aValue, int16_t aRows, int16_t aCols);
  int16_t CPan_Get_PUMatrix_Value(int16_t aNum);
  void CPan_Set_PUMatrix_Cancel(int16_t aFirst, int16_t aLast, int16_t aSkip, bool aFlag);
  void CPan_Enable_PUMatrix_Cells(int16_t aNum, int16_t aFirst, int16_t aLast, bool aEnable);
  // A cell's mark shows only in the open matrix: nothing is redrawn.
  void CPan_Mark_PUMatrix_Cell(int16_t aNum, int16_t aCell, bool aMarked);
  int16_t CPan_Get_PUMatrix_Cell_Width(int16_t aNum);
  cPUMatrix *CPan_New_PUMatrix(int16_t aNum);
  void CPan_Set_Item_StrNum(int16_t aType, int16_t aNum, int16_t aStrNum);
  // The text of an edit text: its editor's when focused, else the custom text.
  void CPan_Get_EText(int16_t aNum, cStr *aOut);
  void CPan_Set_EText(int16_t aNum, const cStr *aText);
  // Whether edit text aNum holds the focus and text typed since it was last
  // entered: a refresh from the model must not write over it.
  bool CPan_EText_Typing(int16_t aNum) const;
  void CPan_Offset_Item(int16_t aType, int16_t aNum, int16_t dh, int16_t dv, int16_t aFlags, bool aRedraw);
  void CPan_Move_Item_To(int16_t aType, int16_t aNum, Pt aPt, bool aRedraw);

  // Texts the panel keeps for its edit texts when no subclass supplies them.
  std::vector<std::unique_ptr<cStr>> mETexts;
};

// The string number of an item in an item map (kinds 12 and 13).
int16_t Map_Lookup(const uint8_t *aMap, uint32_t aLen, int16_t aType, int16_t aNum, bool *aFound);
// The drag callback of a focused edit text's editor: a selection dragged
// below or above a field with a scroll bar scrolls it a line at a time.
bool CPan_EText_Track(TERec *aRec, bool *aScrolled);
// Offers Return, Escape and key 12 to the shown panels before anything else.
void CPan_Install_KeyRoute();

// Registers the panel classes' makers and the pop-up matrix window class
// and offers Return and Escape to the panels; runs once, from the
// application's start-up (CPan_Init) once Pnl_Install has plugged it in.
void Pnl_Init();
void Pnl_Install();
