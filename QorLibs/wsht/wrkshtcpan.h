// The panel worksheet cWrkShtCPan: the worksheet utility of a control panel
// of the window under design. Besides what every worksheet utility does
// (select, move and resize the whole panel), it edits the panel's items: a
// press selects an item (Shift toggles), a rubber band toggles the items it
// meets, a drag moves the selection (by a label: the labels only; with
// Alt: the rectangles only; with Ctrl: copies, the originals staying), the
// eight handles resize an item, the arrows nudge, Delete deletes, and Cut,
// Copy and Paste take items through the "CPIT" clipboard record. Every
// change is made on the model panel at once; adding, deleting, moving and
// resizing are undoable.
//
// Contract: selection mode 2 holds item records (wrkshtitems.h) in (type,
// number) order. Texts of items live in the panel's own string list, which
// each change writes back at once; string numbers stay in step with it.
// Inserting an item, and so pasting and duplicating, needs the
// edited-resource folder and does nothing without it. A clipboard record
// that is refused pastes nothing; Cut deletes nothing unless the items
// reached the clipboard.
#pragma once

#include <string>

#include "wrkshtutil.h"

class cCPan;
class cItemListTabl;
class cItemScrapVLT;

// The program's clipboard format of panel items ("CPIT").
constexpr int16_t WrkSht_Scrap_CPIT = 5;

class cWrkShtCPan : public cWrkShtUtil {
 public:
  cItemListTabl *mItemList = nullptr;   // the item palette's list while open, not owned
  cUWnd *mPalWnd = nullptr;             // the item palette's window while open
  int16_t mHitType = 0;        // the item the last hit test found, 0 none
  int16_t mHitNum = 0;
  int16_t mHitHandle = 0;      // 0 its body, 1 to 8 a handle, -1 its label

  void Obj_Dispose() override;
  bool Util_Do_KeyDown() override;
  bool Util_Enable_EditItems() override;
  bool Util_Enable_PasteItem() override;
  bool Util_Do_EditCmd(int16_t aCmd) override;
  bool Util_Do_Paste() override;
  void Util_Will_Hide() override;
  void Util_Draw_All() override;

  void WrkShtUtil_Show_Edit_Pallette() override;
  // The palette's list: its own for each kind of panel.
  virtual cItemListTabl *WrkShtCPan_New_List();
  bool WrkShtUtil_Nudge(int16_t aDir) override;
  void WrkShtUtil_Draw_SelMark(const uint8_t *aRec, size_t aLen) override;
  void WrkShtUtil_Erase_SelMark(const uint8_t *aRec, size_t aLen) override;
  void WrkShtUtil_Open_Sel(const uint8_t *aRec, size_t aLen) override;
  void WrkShtUtil_Add_SelRec(const uint8_t *aRec, size_t aLen) override;
  bool WrkShtUtil_Click_Body(Pt aPt, Rect *aBand) override;
  bool WrkShtUtil_Click_Hit(Pt aPt, int16_t aHitKind) override;
  bool WrkShtUtil_Hit_Test(Pt aPt, int16_t *aHitKind, int16_t *aCursor, bool aClick) override;

  cCPan *WrkShtCPan_Model() const;
  // Inserts aRec as item (aType, aNum) (0: after the last of its type) with
  // its text; false without the edited-resource folder or when refused.
  bool WrkShtCPan_Insert_Item(int16_t aType, int16_t aNum, const uint8_t *aRec, const std::u16string &aText,
                              bool aSelect, bool aDraw, bool aInval, int16_t *aMade = nullptr);
  void WrkShtCPan_Delete_Sel(bool aUndoable);
  // Moves item (aType, aFrom) to number aTo of its type with its text (the
  // item list's line drag). The selection is left first and the current
  // undo command dropped: both name items by numbers that change. False
  // without the edited-resource folder or when refused.
  bool WrkShtCPan_Move_Item(int16_t aType, int16_t aFrom, int16_t aTo);
  void WrkShtCPan_Set_Item_Rect(int16_t aType, int16_t aNum, const Rect &aRect, bool aUndoable);
  // Moves every selected item's parts (1 labels, 2 rectangles, 3 both).
  void WrkShtCPan_Offset_Sel(int16_t aKind, int16_t aDx, int16_t aDy);
  void WrkShtCPan_Inval_Item(int16_t aType, int16_t aNum);
  // The selected items with their texts.
  void WrkShtCPan_Sel_Scrap(cItemScrapVLT *aOut);
  // Selects exactly the items of the table, at their numbers.
  void WrkShtCPan_Select_Scrap(const cItemScrapVLT &aScrap);
  // Inserts the items of the table at their numbers (aAppend: after the
  // last of their type, offset by aDx, aDy); stops at the first refusal.
  int32_t WrkShtCPan_Insert_Scrap(const cItemScrapVLT &aScrap, bool aAppend, int16_t aDx, int16_t aDy,
                                  bool aDraw);
  std::u16string WrkShtCPan_Item_Text(int16_t aType, int16_t aNum);
  bool WrkShtCPan_Click_Item(Pt aPt);
  void WrkShtCPan_Drag_Sel(Pt aPt, int16_t aType, int16_t aNum, int16_t aHandle, int16_t aAxis, bool aCopy);
  void WrkShtCPan_Size_Item(Pt aPt, int16_t aType, int16_t aNum, int16_t aHandle);
  // Copies the selection and selects the copies; the copy of (aType, aNum)
  // is given back. False without the edited-resource folder.
  bool WrkShtCPan_Duplicate_Sel(int16_t *aType, int16_t *aNum);
  bool WrkShtCPan_Copy_Sel();
  bool WrkShtCPan_Paste();

  // After each item change ("move", "paste", "copy" ...): the item list
  // follows and the worksheet window is told (for tests).
  void WrkShtCPan_Note(const char *aWhat);
  // The palette's panel was hidden: its window and list are gone.
  void WrkShtCPan_Palette_Gone();

 private:
  Rect Label_Rect(int16_t aType, int16_t aNum);
  void Close_Palette();
  void Erase_Marks();
};
