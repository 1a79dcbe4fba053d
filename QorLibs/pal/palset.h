// Palette sets: one complete arrangement of the control palettes, as a
// sparse table of palette records (CtrlPalRec, numbered from 1) with four
// side lists (top, bottom, left, right) of record numbers and break markers.
//
// Contract: an emptied record is zeroed, never deleted, so the numbers in
// the side lists stay valid; a record is in exactly one side list when its
// side is 0 to 3 and it is shown, in none otherwise; a side list never
// begins or ends with a break and never holds two in a row. Tab objects are
// opaque here (the window layer's cCtrlTab); the set disposes them when it
// owns them. The palette a tab object shows in is asked through a hook the
// window layer installs (PalSet_Install_TabPal).
//
// Stored form (field-wise, the writer's byte order): tag block 10, version
// i16, record count u32, four side lists (presence word u32, then count u32
// and u32 entries), toolbar flag u8, then per record 0x8001 (empty) or 0x7FFF
// followed by tab count u32, {tab id u16, page i16}..., current tab id u16,
// side i16, floating Rect, shown u8, horizontal and vertical size Rects.
// Version 1 has no pages and no sizes. The file is untrusted: counts are
// bounded by the bytes left; a tab id held twice keeps its first entry and
// a record without tabs is emptied; side entries naming no record, an empty
// one, one listed already, or one that floats, is hidden or sits on another
// side are dropped, and a shown docked record no list holds is listed.
#pragma once

#include "rect.h"
#include "vlt.h"

class cStr;
class cStrList;

constexpr int16_t PalSet_VerNum = 2;
constexpr uint32_t PalSet_Break = 0x80000001u;   // the 32-bit nil: a row ends
constexpr int16_t PalSet_Mark_Empty = NilShort;  // 0x8001
constexpr int16_t PalSet_Mark_Rec = 0x7FFF;
constexpr int16_t PalSet_Side_Float = -1;
constexpr int PalSet_Num_Sides = 4;
constexpr int16_t PalSet_AppData_Type = 8;       // "WrkV^.ApD", ^ = the set number

constexpr ErrCd PalSetErr_Version = -73;         // a version this program does not read

struct CtrlPalTabRec {
  int16_t mPage;     // the page a paged tab last showed floating; NilShort = none
  uint16_t mTabID;
  cObj *mTab;        // the tab object once made for this set; null until then
};

struct CtrlPalRec {
  cVLT *mTabs;       // CtrlPalTabRec lines, owned; null: an empty record
  uint16_t mCurTabID;
  int16_t mSide;
  uint8_t mShown;
  Rect mFloatRect;
  Rect mHSize;
  Rect mVSize;
};

// The palette (window layer) that shows a tab object, or null.
typedef void *(*PalSetTabPalProc)(cObj *aTab);
void PalSet_Install_TabPal(PalSetTabPalProc aProc);

class cCtrlPalSet : public cTrimVLT {
 public:
  uint32_t mTag = 0;
  int16_t mVersion = PalSet_VerNum;
  cVLT *mSides[PalSet_Num_Sides] = {};
  uint8_t mToolbarVis = 1;
  uint8_t mOwnsTabs = 1;

  void Obj_Init() override;
  void Obj_Dispose() override;
  cObj *Obj_SetImage(const uint8_t *aImage, int32_t aLen, cRWBf *aBuf) override;
  ErrCd Obj_PutTo_RWBf(cRWBf *aBuf) override { return Obj_PutFlds_RWBf(aBuf); }
  ErrCd Obj_GetFrom_RWBf(cRWBf *aBuf) override { return Obj_GetFlds_RWBf(aBuf); }
  ErrCd Obj_PutFlds_RWBf(cRWBf *aBuf) override;
  ErrCd Obj_GetFlds_RWBf(cRWBf *aBuf) override;
  virtual void PalSet_Set_Tag(uint32_t aTag) { mTag = aTag; }

  // Records.
  bool PalSet_Get_Rec(int32_t aRec, CtrlPalRec *aOut);   // false: missing or empty
  CtrlPalRec *PalSet_Rec_Ptr(int32_t aRec);              // null: missing or empty
  int32_t PalSet_New_Palette(uint16_t aTabID, int16_t aSide, bool aNewRow, cObj *aTab);
  int32_t PalSet_Add_Rec(const CtrlPalRec &aRec, bool aNewRow);
  cObj *PalSet_Find_Tab(uint16_t aTabID, uint8_t *aShown);
  int32_t PalSet_Find_Rec_Of_Tab(uint16_t aTabID, CtrlPalRec *aOut);
  int32_t PalSet_Find_Rec_Of_Util(const void *aPal, const cObj *aExcluded);
  void *PalSet_Get_Util(int32_t aRec);
  cVLT *PalSet_Get_TabIDs();
  void PalSet_Show_Rec(int32_t aRec);
  void PalSet_Hide_Rec(int32_t aRec);
  void PalSet_Hide_Util(const void *aPal);
  void PalSet_Set_Side(const void *aPal, int16_t aSide);
  void PalSet_Set_Floating(const void *aPal, const Rect &aScreen);
  void PalSet_Set_FloatRect(const void *aPal, const Rect &aScreen);
  void PalSet_Save_Sizes(const void *aPal, const Rect &aHSize, const Rect &aVSize);
  void PalSet_Set_CurTab(uint16_t aTabID);
  void PalSet_Set_TabPage(cObj *aTab, uint16_t aTabID, int16_t aPage);
  void PalSet_Move_Tab_Within(const void *aPal, int32_t aFrom, int32_t aTo);
  void PalSet_Remove_Tab(uint16_t aTabID);
  int32_t PalSet_Move_Tab(uint16_t aTabID, int32_t aRec, int16_t aSide, cObj *aTab);
  int32_t PalSet_Move_Tab_To_Util(cObj *aTab, uint16_t aTabID, const void *aPal);
  void PalSet_Copy_TabPtrs(cCtrlPalSet *aOther);

  // Side lists.
  cVLT *PalSet_Side(int16_t aSide);   // null: no list (or not a dock side)
  int32_t PalSet_Side_Count(int16_t aSide);
  uint32_t PalSet_Side_Entry(int16_t aSide, int32_t aPos);
  void PalSet_Unlink_Rec(int16_t aSide, int32_t aRec);
  void PalSet_Tidy_Breaks(int16_t aSide);
  bool PalSet_Insert_Side_Entry(int16_t aSide, int32_t aPos, uint32_t aEntry);

  void PalSet_Dump_Recs();

 private:
  void PalSet_Empty_Rec(int32_t aRec);
  ErrCd PalSet_Get_Rec_Flds(cRWBf *aBuf, CtrlPalRec *aRec);
  void PalSet_Check_Tabs();
  void PalSet_Check_Sides();
};

// A new set (null when memory runs out); aStorage may be a subclass.
cCtrlPalSet *PalSet_New(cCtrlPalSet *aStorage);
// A copy through the stream into aCopy (a new, empty set from the manager),
// sharing this set's tab objects; null on failure, aCopy disposed.
cCtrlPalSet *PalSet_Clone(cCtrlPalSet *aSet, cCtrlPalSet *aCopy);
// The whole stream of a set (block owned by the caller), and a set read
// from bytes into aSet (a new, empty set; disposed on error, *aErr set).
Hdl PalSet_Write_Bytes(cCtrlPalSet *aSet, int32_t *aSize);
cCtrlPalSet *PalSet_Read_Bytes(const void *aData, int32_t aSize, cCtrlPalSet *aSet, ErrCd *aErr);

// The palette menu: with a palette, "Hide " and its one tab's name (or
// "Hide Palette") and a separator; one item per tab of the set (checked
// when its palette is shown, one flag per tab in aChecked); a separator
// and "Organize...". Tab names come from aName. False when memory runs out.
typedef void (*PalSetNameProc)(uint16_t aTabID, cStr *aOut, void *aArg);
bool PalSet_Build_Menu(cCtrlPalSet *aSet, const void *aPal, PalSetNameProc aName, void *aArg, cStrList *aOut,
                       cVLT *aChecked);
// What a chosen item (from 1) of that menu asks for: 1 hide the palette, 2
// toggle the tab *aTabID, 3 organize; 0 nothing.
enum : int16_t { PalMenu_None = 0, PalMenu_Hide = 1, PalMenu_Toggle = 2, PalMenu_Organize = 3 };
int16_t PalSet_Menu_Choice(cCtrlPalSet *aSet, bool aWithPal, int16_t aItem, uint16_t *aTabID);

// Row moves on any list of entries where aBreak marks a break: the same
// moves are made on a set's side list and on a dock window's rows.
// Along: swap with the neighbour in the row; across: into the next or
// previous row, or a row of its own. False when refused.
bool Rows_Move_Along(cVLT *aList, int32_t aPos, bool aForward, const void *aBreak);
bool Rows_Move_Across(cVLT *aList, int32_t aPos, bool aForward, const void *aBreak);
void Rows_Tidy(cVLT *aList, const void *aBreak);
