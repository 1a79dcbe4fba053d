// The menu manager: the frame's menu bar and its pop-ups by command id,
// whole top-level menus from menu resources, and short lists of items that
// the program adds to a pop-up at run time (cMenuObj). A null menu means the
// frame's menu bar. Texts pass through 255-character buffers.
#pragma once

#include <windows.h>

#include "obj.h"

constexpr int32_t MenuMgr_Text_Max = 256;
constexpr int16_t MenuMgr_AtEnd = 0x7FFF;
constexpr uint16_t MenuMgr_NilRef = 0xFFFF;   // "append" for MenuMgr_Insert_Item

HMENU MenuMgr_Get_Menu();
HMENU MenuMgr_Get_SubMenu(int16_t i, int16_t j);
bool MenuMgr_Get_ItemText(HMENU aMenu, uint16_t aId, UniChar *aOut, int32_t aCap);
void MenuMgr_Enable_Items(HMENU aMenu, uint16_t aFirst, uint16_t aLast, bool aEnable);
void MenuMgr_Check_Items(HMENU aMenu, uint16_t aFirst, uint16_t aLast, bool aCheck);
bool MenuMgr_Is_Enabled(HMENU aMenu, uint16_t aId);
void MenuMgr_Set_ItemText(HMENU aMenu, uint16_t aId, const UniChar *aText);
void MenuMgr_Set_ItemsText(HMENU aMenu, uint16_t aFirst, uint16_t aLast, int16_t aList, int16_t aItem, bool aEnable);
// Puts a blank and the text of (list, item) before the item's last tab, so
// that its shortcut text stays last; " ..." after it with aDots.
void MenuMgr_Set_ItemsText_KeepKey(HMENU aMenu, uint16_t aFirst, uint16_t aLast, int16_t aList, int16_t aItem,
                                   bool aDots, bool aEnable);
// The text part of the above, on one item text.
void MenuMgr_Insert_Before_Key(const UniChar *aItem, const UniChar *aAdd, bool aDots, UniChar *aOut, int32_t aCap);
void MenuMgr_Insert_Item(HMENU aMenu, uint16_t aRefId, uint16_t aId, const UniChar *aText);
void MenuMgr_Delete_Item(HMENU aMenu, uint16_t aId);
void MenuMgr_Append_Separator(HMENU aMenu);
void MenuMgr_Append_TopMenu(uint16_t aResId, bool aRedraw);
// Position base + offset, one further while the active document window is
// maximised; the end for MenuMgr_AtEnd. Answers the inserted pop-up or null.
HMENU MenuMgr_Insert_TopMenu(uint16_t aResId, int16_t aBase, int16_t aOffset, bool aRedraw);
bool MenuMgr_Is_Separator_Text(const UniChar *aText);

class cMenuObj : public cObj {
 public:
  HMENU mMenu = nullptr;
  uint16_t mFirstId = 0;
  uint16_t mBaseId = 0;
  uint16_t mLastId = 0;
  uint8_t mSepFlag = 0;
  void Obj_Init() override;
};
cMenuObj *MenuObj_New_TopMenu(cMenuObj *aObj, uint16_t aResId, int16_t aBase, int16_t aOffset, uint16_t aFirstId,
                              uint16_t aBaseId, bool aRedraw);
cMenuObj *MenuObj_Init_Menu(cMenuObj *aObj, HMENU aMenu, uint16_t aFirstId, uint16_t aBaseId);
void MenuObj_Append_Item(cMenuObj *aObj, const UniChar *aText, bool aCheck);
void MenuMgr_Delete_AddedItems(cMenuObj *aObj);
bool MenuObj_Item_Index(const cMenuObj *aObj, uint16_t aId, int16_t *aIndex);
