// The page header and footer of a report: three header and three footer
// columns of rows, each row a static text, a blank cell or a variable text
// (a formula over the page variables), with the texts in one table.
//
// Contract: the text table only grows, so an item's Index never moves;
// deleting an item clears its line. Every item that is not a blank cell
// owns one text line; blank cells own none. After a delete or a move the
// blank cells at the end of that column are gone.
//
// Stream (written as version 5): flags, distances, then the six columns,
// each an i32 row count and its items; an item's text flag is its text's
// number in the order written (0 for none), the line reading gives it.
// Versions 0 and 1 carry only the version; up to 2 an item has an extra
// i16 after Col and no Option; up to 4 texts are 1-byte blocks ending in 0. Stored bytes are untrusted: a Col
// outside 0 to 2, a negative count or a count beyond the bytes left is
// refused, and a refused read leaves the object as it was.
//
// Page variables read the owner report's first view: without a report or a
// view the page number and the page count are 0 and every item shows.
#pragma once

#include "calceng.h"
#include "obj.h"
#include "rect.h"
#include "rptlists.h"
#include "str.h"
#include "teinfo.h"
#include "vlt.h"

class cSRpt;
class cSRptView;
class cHdrFtr;
class FontMap;

constexpr int16_t HdrFtr_Type = 210;
constexpr int16_t HdrFtr_Version = 5;
constexpr int16_t HdrFtr_Var_Count = 9;
constexpr int32_t HdrFtr_Var_MaxChars = 128;

enum : int16_t { HFItem_Static = 0, HFItem_Blank = 1, HFItem_Var = 2 };
enum : int16_t { HFOpt_All = 0, HFOpt_First = 1, HFOpt_NotFirst = 2, HFOpt_Last = 3 };
enum : int16_t {
  HFVar_Date = 1, HFVar_Time, HFVar_RptName, HFVar_FileName, HFVar_PageNum, HFVar_TotalPages,
  HFVar_FileDate, HFVar_FileTime, HFVar_FilePath,
};

struct HdrFtrItem {
  int16_t Col;      // 0 left, 1 centre, 2 right
  int16_t Type;     // HFItem_*
  int16_t Option;   // HFOpt_*
  TInfo mTInfo;
  int16_t Index;    // line of the text table; 0 = none
};

class cHdrFtrCalc : public cCalculation {
 public:
  cHdrFtr *mHdrFtr = nullptr;   // not owned
  int16_t Calc_Bind_Var(const cStr *aName, int32_t aStart, int16_t aLen) override;
  bool Calc_Get_VarVal(const CalcToken &aTok, int32_t aTokNum, CalcAtom *aAtom) override;
};

class cHdrFtr : public cObj {
 public:
  int16_t mVersion = HdrFtr_Version;
  uint8_t mFramed = 0;
  cSRpt *mOwner = nullptr;        // not owned
  cHdrFtrCalc *mCalc = nullptr;   // owned
  uint8_t mShowHeader = 1;
  uint8_t mShowFooter = 1;
  int16_t mHeaderDist = 50;
  int16_t mFooterDist = 50;
  Rect mDrawRect = {0, 0, 0, 0};
  cVLT *mHeaderCols[3] = {};
  cVLT *mFooterCols[3] = {};
  cVLT *mTextTbl = nullptr;       // cStr pointers, owned

  explicit cHdrFtr(cSRpt *aOwner = nullptr) : mOwner(aOwner) {}

  void Obj_Init() override;
  void Obj_SetType() override { mType = HdrFtr_Type; }
  void Obj_Dispose() override;
  int32_t Obj_Size() override { return 4; }
  ErrCd Obj_PutTo_RWBf(cRWBf *aBuf) override { return Obj_PutFlds_RWBf(aBuf); }
  ErrCd Obj_GetFrom_RWBf(cRWBf *aBuf) override { return Obj_GetFlds_RWBf(aBuf); }
  ErrCd Obj_PutFlds_RWBf(cRWBf *aBuf) override;
  ErrCd Obj_GetFlds_RWBf(cRWBf *aBuf) override;

  virtual cHdrFtr *HdrFtr_New_Empty();
  virtual int16_t HdrFtr_Get_UI_ID() { return HdrFtr_UI_ID; }
  virtual int16_t HdrFtr_Get_VarList_ID() { return 0; }
  // Fills aBuf (aCap bytes) with the variable's value; false outside 1 to 9.
  virtual bool HdrFtr_Get_Var_Value(int16_t aVar, uint8_t *aBuf, int32_t aCap, int32_t *aSize, int16_t *aType);

  void HdrFtr_Set_Header_Dist(double aInches) { mHeaderDist = static_cast<int16_t>(aInches * 100); }
  void HdrFtr_Set_Footer_Dist(double aInches) { mFooterDist = static_cast<int16_t>(aInches * 100); }

  cVLT *HdrFtr_Col(int16_t aCol, bool aFooter) const;
  int32_t HdrFtr_Num_Rows(int16_t aCol, bool aFooter) const;
  bool HdrFtr_Get_Item(int32_t aRow, int16_t aCol, bool aFooter, HdrFtrItem *aItem, const cStr **aText) const;
  bool HdrFtr_Get_Item_Or_Add(int32_t aRow, int16_t aCol, bool aFooter, HdrFtrItem *aItem);
  // Takes aText over (null for none).
  bool HdrFtr_Set_Item_At(HdrFtrItem aItem, int32_t aRow, bool aFooter, cStr *aText);
  bool HdrFtr_Insert_Item(HdrFtrItem aItem, int32_t aRow, bool aFooter, cStr *aText);
  void HdrFtr_Delete_Item(int32_t aRow, int16_t aCol, bool aFooter);
  void HdrFtr_Trim_Column(int16_t aCol, bool aFooter);
  void HdrFtr_Trim_All();
  bool HdrFtr_Move_Item(int16_t aCol, int32_t aFrom, bool aFooter, int32_t aTo);
  bool HdrFtr_Update_Item(int32_t aRow, bool aFooter, const HdrFtrItem &aItem);
  void HdrFtr_Get_Item_Text(int32_t aRow, int16_t aCol, bool aFooter, cStr *aOut) const;
  bool HdrFtr_Add_Var_Item(int32_t aRow, int16_t aCol, bool aFooter, int16_t aVar);
  bool HdrFtr_Is_Empty() const;
  bool HdrFtr_Show_On_Page(int32_t aRow, int16_t aCol, bool aFooter, int16_t aPage);
  bool HdrFtr_Eval_Item(cStr *aOut, const cStr *aFormula);
  void HdrFtr_Convert_Fonts(int16_t aMode, bool aCountUses);
  cHdrFtr *HdrFtr_Clone();

  int16_t HdrFtr_Get_Row_Height(int32_t aRow, int16_t aCol, bool aFooter);
  int16_t HdrFtr_Get_Header_Height();
  int16_t HdrFtr_Get_Footer_Height();
  void HdrFtr_Get_Area(const Rect &aPaper, const Rect &aUsable, const Rect &aContent, Rect *aArea) const;
  void HdrFtr_Draw(const Rect &aPaper, const Rect &aUsable, const Rect &aContent);
  void HdrFtr_Draw_Rows(const Rect &aBlock, bool aFooter);

  cSRptView *HdrFtr_Get_View() const;
  int16_t HdrFtr_Print_Page() const;
  int16_t HdrFtr_Num_Print_Pages() const;

 private:
  int16_t Col_Height(int16_t aCol, bool aFooter);
  ErrCd Get_Column(cRWBf *aBuf, int16_t aVersion, bool aFooter);
};

cHdrFtr *HdrFtr_Finish_New(cHdrFtr *aHdrFtr);
// A new item: option 0, no text, the given style or the default one (font
// 0, 9 points, plain, colour 0), aligned by its column.
HdrFtrItem HdrFtr_Make_Item(int16_t aCol, int16_t aType, const TInfo *aStyle);
void HdrFtr_Get_Option_Name(int16_t aOption, cStr *aOut);
// The whole object as the clipboard carries it ("HDFT": the tag block, then
// the fields), and back: null when the bytes are refused.
Hdl HdrFtr_To_Scrap(cHdrFtr *aHdrFtr, int32_t *aSize);
cHdrFtr *HdrFtr_From_Scrap(cHdrFtr *aModel, const void *aData, int32_t aSize);
