// Text formats: the seven format lists (font, size, style, alignment,
// vertical alignment, leading, colour) behind menus and format panels.
//
// cFmtMenu keeps the style being edited as a change record (each field a
// value or its keep value), maps a chosen item of a list to a change of that
// record, keeps the lists' marks, asks for values no item offers ("Other
// ..." size, spacing and font), merges the styles of several selected texts
// into one record in which the fields that differ read as keep, and hands
// the record on through SendTInfo; the owner applies it with
// TInfo_Apply_Change. Items count from 1.
//
// In the base the lists are runs of menu commands (first commands in
// mFirstItems, 0 = the list is absent); cFmtPalMenu puts them in the pop-up
// matrices of a format panel instead. Marks, the dialogs and the menu reach
// the window layer through FmtMenuHooks; without hooks the marks are only
// kept by the object and every dialog answers "cancelled".
#pragma once

#include "obj.h"
#include "teinfo.h"
#include "telists.h"

class FontMap;
class cFmtMenu;

enum : int16_t {
  FmtList_Font = 0,
  FmtList_Size = 1,
  FmtList_Style = 2,
  FmtList_Align = 3,
  FmtList_VAlign = 4,
  FmtList_Leading = 5,
  FmtList_Color = 6,
  FmtList_Count = 7,
};

constexpr int16_t FmtMenu_Size_Other = 10;
constexpr int16_t FmtMenu_Leading_Other = 4;
constexpr int16_t FmtMenu_Other_Marker = -32766;   // 0x8002: the value of an "Other ..." item
constexpr int16_t FmtMenu_Max_Items = 64;          // marks kept per list
constexpr int16_t FmtPal_Font_Items = 24;

struct FmtMenuHooks {
  // A menu command's check mark.
  void (*mMark_Cmd)(int16_t aCmd, bool aMarked);
  // The number dialog: mode 1 a size, 2 a spacing; aValue is the basis
  // (NilShort = empty) and takes the answer; false when cancelled.
  bool (*mAsk_Number)(int16_t aMode, int16_t *aValue);
  // The font dialog on a system font id; false when cancelled.
  bool (*mAsk_Font)(int16_t *aFontID);
};
void FmtMenu_Install_Hooks(const FmtMenuHooks &aHooks);

class cFmtMenu : public cObj {
 public:
  int16_t mLocators[FmtList_Count] = {};
  int16_t mFirstItems[FmtList_Count] = {};
  int16_t mDlgNum = FmtMenu_Dlg_Number;
  int16_t mDlgNum2 = FmtMenu_Dlg_Number;
  int16_t mCurFontItem = 0;
  int16_t mFontItemCount = 0;
  TInfo mStyle = {};
  uint8_t mHasValue = 0;
  // The marks as last set, by list and item.
  bool mMarks[FmtList_Count][FmtMenu_Max_Items + 1] = {};

  void Obj_Init() override;

  virtual void *FmtMenu_Get_Menu() { return nullptr; }
  virtual bool FmtMenu_Cmd_To_Item(int16_t aCmd, int16_t aItem, int16_t *aList, int16_t *aListItem);
  virtual int16_t FmtMenu_Item_To_Cmd(int16_t aList, int16_t aItem, int16_t *aCell);
  virtual void FmtMenu_Mark(int16_t aList, int16_t aItem, bool aMarked);
  virtual void SendTInfo(const TInfo &aStyle);

  bool FmtMenu_Do_Cmd(int16_t aCmd, int16_t aItem);
  void FmtMenu_Font(int16_t aItem, bool aSend, bool aAsk);
  void FmtMenu_Size(int16_t aItem, bool aSend, bool aAsk);
  void FmtMenu_Style(int16_t aItem, bool aSend, bool aAsk);
  void FmtMenu_Align(int16_t aItem, bool aSend, bool aAsk);
  void FmtMenu_VAlign(int16_t aItem, bool aSend, bool aAsk);
  void FmtMenu_Leading(int16_t aItem, bool aSend, bool aAsk);
  void FmtMenu_Color(int16_t aItem, bool aSend, bool aAsk);
  void FmtMenu_Select_Value(int16_t aList, int32_t aValue);
  void FmtMenu_Clear_Marks();
  void FmtMenu_Show_Style();
  void FmtMenu_Merge(const TInfo &aInfo, FontMap *aMap, bool aShow);
  void FmtMenu_Reset();
  bool FmtMenu_Is_Marked(int16_t aList, int16_t aItem) const;
  // Items in a list: the font list's "Other ..." item is the font item count.
  int16_t FmtMenu_List_Items(int16_t aList) const;

 private:
  void Clear_List(int16_t aList);
  void Follow_Font_Item();
  void Send() { SendTInfo(mStyle); }
};

// The adapter of a format panel: lists are pop-up matrices of the panel,
// marks are cell marks. The panel side installs its own marking and sending.
struct FmtPalHooks {
  void (*mMark_Cell)(void *aPanel, int16_t aMatrix, int16_t aCell, bool aMarked);
  void (*mSend)(void *aPanel, const TInfo &aStyle);
};

class cFmtPalMenu : public cFmtMenu {
 public:
  void *mPanel = nullptr;   // not owned
  FmtPalHooks mHooks = {};

  void Obj_Init() override;
  bool FmtMenu_Cmd_To_Item(int16_t aMatrix, int16_t aCell, int16_t *aList, int16_t *aListItem) override;
  int16_t FmtMenu_Item_To_Cmd(int16_t aList, int16_t aItem, int16_t *aCell) override;
  void FmtMenu_Mark(int16_t aList, int16_t aItem, bool aMarked) override;
  void SendTInfo(const TInfo &aStyle) override;
};

cFmtMenu *FmtMenu_Create(cFmtMenu *aObj);

// The maps between items and values.
int16_t FmtMenu_Size_To_Item(int16_t aSize);
int16_t FmtMenu_Item_To_Size(int16_t aItem);
int16_t FmtMenu_Leading_To_Item(int16_t aLeading);
int16_t FmtMenu_Item_To_Leading(int16_t aItem);
int16_t FmtMenu_Align_To_Item(int16_t aAlign);
int16_t FmtMenu_Item_To_Align(int16_t aItem);
int16_t FmtMenu_VAlign_To_Item(int16_t aVAlign);
uint8_t FmtMenu_Item_To_VAlign(int16_t aItem);
int16_t FmtMenu_Color_To_Item(int32_t aColor);
int32_t FmtMenu_Item_To_Color(int16_t aItem);
