// The items of a control panel as the panel keeps them: one block of packed
// records, first every group frame, then every static text and so on in
// type order, numbered from 1 within a type; and the operations that change
// an item's state without drawing it.
//
// Contract: offsets are derived from the counts, never taken from a
// resource; a block shorter than the counts need is refused when it is
// loaded, so every record the accessors answer lies inside the block. A
// record pointer stays valid only until the block is resized. Records keep
// the byte order of the definition they came from; fields are read and
// written through the accessors, never by casting. Each state operation
// compares before writing and appends to its change list only the items it
// changed, which are the items the panel redraws.
#pragma once

#include <vector>

#include "uidef.h"

// Type 14 is used only in hit results and notifications: the scroll bar of
// an edit text.
constexpr int16_t CtlType_ETextBar = 14;
constexpr uint32_t CPan_Version = 4;

// Face kinds (byte 2 of every record).
enum : uint8_t {
  Face_Other = 0,
  Face_GFrame = 1,
  Face_SText = 2,
  Face_Butt = 3,
  Face_PunchB = 4,
  Face_InvButt = 5,
  Face_Check = 6,
  Face_RButt = 7,
  Face_Arrows = 8,
};

// States of check boxes and radio buttons.
enum : int16_t { Check_Off = 1, Check_On = 2, Check_Mixed = 3 };

// Field offsets inside a record.
enum : int16_t {
  CtlOff_Visible = 0,
  CtlOff_Enabled = 1,
  CtlOff_Face = 2,
  CtlOff_TextH = 4,
  CtlOff_TextV = 6,
  CtlOff_Font = 8,
  CtlOff_Size = 10,
  CtlOff_Style = 12,
  CtlOff_StrSource = 13,
  CtlOff_StrList = 14,
  CtlOff_StrNum = 16,
  CtlOff_Rect = 18,
  CtlOff_Body = 26,
  // SText
  STextOff_Align = 26,
  STextOff_Wrapped = 28,
  // Pic, Icon
  PicOff_ID = 26,
  // EText
  ETextOff_Editable = 26,
  ETextOff_StyleList = 28,
  ETextOff_StyleIndex = 30,
  ETextOff_Filter = 32,
  ETextOff_MaxLen = 34,
  ETextOff_Stepper = 36,
  ETextOff_Arrow1 = 37,
  ETextOff_Arrow2 = 38,
  ETextOff_FirstLine = 42,
  ETextOff_SBar = 44,
  // Butt
  ButtOff_Pic = 26,
  ButtOff_PicRect = 28,
  // PunchB
  PunchBOff_Icon = 26,
  PunchBOff_Pressed = 28,
  PunchBOff_Track = 29,
  PunchBOff_Group = 30,
  PunchBOff_Narrow = 31,
  // InvButt
  InvButtOff_Hilite = 26,
  InvButtOff_Framed = 34,
  InvButtOff_Release = 35,
  InvButtOff_On = 36,
  InvButtOff_Track = 37,
  InvButtOff_Opt2 = 38,
  InvButtOff_IconFlag = 39,
  InvButtOff_Pic = 40,
  InvButtOff_PicRect = 42,
  // Check
  CheckOff_Box = 26,
  CheckOff_State = 34,
  CheckOff_Three = 36,
  // RButt
  RButtOff_CentreH = 26,
  RButtOff_CentreV = 28,
  RButtOff_State = 30,
  RButtOff_Group = 32,
  RButtOff_Three = 34,
  // PUMenu
  PUMenuOff_Menu = 26,
  PUMenuOff_PopStyle = 28,
  PUMenuOff_Box = 30,
  PUMenuOff_Title = 38,
  PUMenuOff_Value = 46,
  PUMenuOff_Cancel = 48,
  // PUMatrix
  PUMxOff_Rect2 = 26,
  PUMxOff_Style = 34,
  PUMxOff_CellList = 36,
  PUMxOff_CellFont = 38,
  PUMxOff_CellSize = 40,
  PUMxOff_CellStyle = 42,
  PUMxOff_Align = 43,
  PUMxOff_Cols = 44,
  PUMxOff_Rows = 46,
  PUMxOff_CellW = 48,
  PUMxOff_CellH = 50,
  PUMxOff_Value = 52,
  PUMxOff_Grid = 54,
  PUMxOff_HiliteKind = 55,
  PUMxOff_Cancel = 56,
  PUMxOff_Marks = 57,
  PUMxOff_Disabled = 58,
  PUMxOff_Marked = 122,
};
constexpr int16_t PUMx_Max_Cells = 512;


// An item: its type and number.
struct CtlRef {
  int16_t mType;
  int16_t mNum;
  bool operator==(const CtlRef &o) const { return mType == o.mType && mNum == o.mNum; }
};
typedef std::vector<CtlRef> CtlList;

class CPanItems {
 public:
  uint32_t mVersion = CPan_Version;   // as read; the block is always of the current sizes
  int16_t mCount[CPan_Num_CtlTypes + 1] = {};    // slot 0 unused
  uint16_t mOffset[CPan_Num_CtlTypes + 1] = {};  // derived
  std::vector<uint8_t> mBlock;
  ByteOrder mOrder = Byte_Little;

  // ---- loading ----
  // Copies the definition's block and widens the records of versions 1 to
  // 3; refuses (UIDefErr_Count) a block shorter than the counts need, and
  // leaves the items empty on any error.
  ErrCd Items_Load(const CPanDef &aDef);
  void Items_Clear();
  void Items_Derive_Offsets();
  size_t Items_Needed() const;   // offset(13) + count(13) x size(13)

  // ---- records ----
  uint8_t *Items_Get(int16_t aType, int16_t aNum);   // CPan_Get_Item
  const uint8_t *Items_Get(int16_t aType, int16_t aNum) const;
  int16_t Items_Count(int16_t aType) const { return aType >= 1 && aType <= CPan_Num_CtlTypes ? mCount[aType] : 0; }
  int32_t Items_Total() const;   // CPan_Count_Items
  int32_t Items_Global_Index(int16_t aType, int16_t aNum) const;
  bool Items_From_Global(int32_t aIndex, int16_t *aType, int16_t *aNum) const;

  uint8_t Get_U8(const uint8_t *aRec, int16_t aOff) const { return aRec[aOff]; }
  void Set_U8(uint8_t *aRec, int16_t aOff, uint8_t v) { aRec[aOff] = v; }
  int16_t Get_I16(const uint8_t *aRec, int16_t aOff) const;
  void Set_I16(uint8_t *aRec, int16_t aOff, int16_t v);
  Rect Get_Rect(const uint8_t *aRec, int16_t aOff) const;
  void Set_Rect(uint8_t *aRec, int16_t aOff, const Rect &r);
  // Field of an item; 0 (or the empty rectangle) for a missing item.
  int16_t Item_I16(int16_t aType, int16_t aNum, int16_t aOff) const;
  uint8_t Item_U8(int16_t aType, int16_t aNum, int16_t aOff) const;
  Rect Item_Rect(int16_t aType, int16_t aNum) const;

  // ---- editing the block (resource editor) ----
  // A default record of a type numbered count + 1, for a panel whose
  // content rectangle and string source are given.
  void Items_Default_Rec(int16_t aType, const Rect &aContent, uint8_t aStrSource, int16_t aStrList,
                         std::vector<uint8_t> *aOut) const;
  bool Items_Insert(int16_t aType, int16_t aNum, const uint8_t *aRec);
  bool Items_Delete(int16_t aType, int16_t aNum);
  // A copy of item (type, number)'s record (CPan_Copy_Item); false, with
  // aOut emptied, for a missing item.
  bool Items_Copy(int16_t aType, int16_t aNum, std::vector<uint8_t> *aOut) const;
  // After string aStr was inserted into (deleted from) list (aKind,
  // aList): the string numbers of the items whose texts live in that list
  // follow; items whose texts come from another list keep theirs.
  void Items_Shift_StrNums(int16_t aStr, bool aInserted, uint8_t aKind, int16_t aList);
  // Whether item record aRec takes its text from list (aKind, aList).
  bool Items_Text_In(const uint8_t *aRec, uint8_t aKind, int16_t aList) const;

  // ---- state operations; (first, last, skip) visit first..last upwards
  // leaving out skip (0 = none), and record what they changed ----
  void Set_Visible(int16_t aType, int16_t aFirst, int16_t aLast, int16_t aSkip, bool aShow, CtlList *aChanged);
  void Set_Enabled(int16_t aType, int16_t aFirst, int16_t aLast, int16_t aSkip, bool aEnable, CtlList *aChanged);
  // Check boxes and radio buttons; state 3 also sets the three-state flag;
  // a radio button set on or mixed takes its group along.
  void Set_Check_State(int16_t aType, int16_t aFirst, int16_t aLast, int16_t aSkip, int16_t aState,
                       CtlList *aChanged);
  int16_t Get_Check_State(int16_t aType, int16_t aNum) const;   // 1 for anything else
  void Set_PunchB_State(int16_t aFirst, int16_t aLast, int16_t aSkip, bool aPressed, CtlList *aChanged);
  void Set_InvButt_Hilite(int16_t aFirst, int16_t aLast, int16_t aSkip, bool aOn, CtlList *aChanged);
  void Set_PUMenu_Value(int16_t aNum, int16_t aValue, CtlList *aChanged);
  void Set_PUMatrix_Value(int16_t aNum, int16_t aValue, int16_t aRows, int16_t aCols, CtlList *aChanged);
  void Set_PUMatrix_Size(int16_t aNum, int16_t aRows, int16_t aCols);
  void Set_PUMatrix_Cancel(int16_t aFirst, int16_t aLast, int16_t aSkip, bool aFlag);
  void Mark_PUMatrix_Cell(int16_t aNum, int16_t aCell, bool aOn);
  void Clear_PUMatrix_Marks(int16_t aNum);
  void Enable_PUMatrix_Cells(int16_t aNum, int16_t aFirst, int16_t aLast, bool aEnable, CtlList *aChanged);
  bool PUMatrix_Cell_Bit(int16_t aNum, int16_t aCell, int16_t aSetOff) const;
  // Offsets an item's rectangle and, with flag 1, its text point and, with
  // flag 2, its inner parts.
  bool Set_Item_Rect(int16_t aType, int16_t aNum, const Rect &aRect, int16_t aFlags);
  bool Offset_Item(int16_t aType, int16_t aNum, int16_t dh, int16_t dv, int16_t aFlags);
};

// Whether the loop of a range operation visits n.
inline bool Ctl_In_Range(int16_t n, int16_t aSkip) { return n != aSkip; }
