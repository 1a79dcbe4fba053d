// The Object Properties dialog without its window: which pages the selected
// objects get, the working copy the pages edit, the mixed values of a
// multiple selection, the values each page shows and takes, and Apply.
//
// Contract: the dialog edits WorkObj, an owned copy of the object it was
// opened for; nothing reaches the form before ObjProps_Apply, which writes
// into the objects directly (no undoable action). The original object is
// kept by CtrlID and looked up at each use, so that a deleted object is
// seen (ObjProps_Orig answers null; the window then closes). The editor and
// its form are not owned; the window closes the dialog before either goes.
// Pages that depend on one kind (Styles, Data) write only into objects of
// WorkObj's kind, and the Data page only into the original object. The
// appearance, the text style and a static text's text go in as far as the
// pages changed them since the dialog opened (a value chosen back after an
// Apply included), and the objects keep their place, so that what the
// editor and its palettes changed while the dialog stayed open stays.
//
// Mixed values: a 32-bit value that differs among the selected objects is
// FormEdit_NilLong, a 16-bit one NilShort, in a text style TIKeep_Style
// and TIKeep_VAlign for the style and vertical alignment; booleans keep a
// same-value flag. Apply leaves mixed values alone.
#pragma once

#include <vector>

#include "feditlists.h"
#include "formctrl.h"
#include "tablectrl.h"

class cFormEditCore;
class cQorForm;

enum : int16_t { ObjPage_Appear = 1, ObjPage_Text = 2, ObjPage_Style = 3, ObjPage_Data = 4 };
// The titles' items by kind (ObjProps_Title_List), and the pop-ups' sizes.
constexpr int16_t ObjProps_Color_Cells = 16;
constexpr int16_t ObjProps_Size_Cells = 11;
// The Field pop-up: rows of a column, and the cells a pop-up matrix keeps.
constexpr int32_t ObjProps_Fld_Rows = 30;
constexpr int32_t ObjProps_Max_Cells = 512;
constexpr int16_t ObjProps_Min_Img_Size = 10;
// The pages' typed numbers: shadow offsets, image sizes, a table's title
// height, a static text's inset.
enum : int16_t { ObjNum_Offset = 1, ObjNum_ImgSize = 2, ObjNum_TitleHth = 3, ObjNum_TextInset = 4 };
// The table's five same-value flags.
enum : int16_t { TblFlag_Titles = 0, TblFlag_AppFill = 1, TblFlag_VLines = 2, TblFlag_HLines = 3, TblFlag_Double = 4 };

// A field offered by a page, and whether a data object already shows it.
struct ObjFld {
  uint16_t mFileID;
  uint16_t mFldID;
  bool mUsed;
};

// How the Field pop-up lays out its fields.
struct ObjFldLayout {
  int32_t mRows, mCols;
  int32_t mShown;   // fields with a cell; the rest are left out
};

class cObjProps {
 public:
  cFormEditCore *Editor = nullptr;   // not owned
  cQorForm *Form = nullptr;          // not owned
  uint32_t OrigID = 0;
  int16_t OrigKind = 0;
  cFormCtrl *WorkObj = nullptr;      // owned
  bool MultiSel = false, OneKind = false;
  bool HasTextPage = false, HasStylePage = false, HasDataPage = false;

  // Appearance, and as it was at opening after mixing: Apply writes only
  // what the page changed, so that what the palettes set meanwhile stays.
  bool MixedLock = false;
  struct AppearVals {
    uint32_t BorderColor, FillColor, ShadowColor;
    int16_t BorderPat, BorderSize, FillPat, ShadowPat, ShadowX, ShadowY, Show;
    uint8_t Locked;
    bool MixedLock;
  };
  AppearVals AppearBase{};
  static AppearVals ObjProps_Appear_Of(const cFormCtrl *aObj, bool aMixedLock);
  static void ObjProps_Set_Appear(cFormCtrl *aObj, const AppearVals &aVals);
  // Text Attributes: the style the page starts from (fonts as system fonts)
  TInfo TextStyle{};
  // Data object
  std::vector<ObjFld> FldList;
  int32_t TabOrder = 0;
  bool LabelOffered = false;
  bool LabelChecked = false;
  // Static text as the page opened: Apply writes only what the page changed.
  cStr TextBase;
  int16_t TextXBase = 0, TextYBase = 0;
  bool TextApplied = false;   // the text went in once: it goes in at every Apply
  // Image
  int16_t ImgHeight = 0, ImgWidth = 0;
  bool KeepProportion = false;
  // Table data
  std::vector<ObjFld> ListFldList, SubFldList;
  int32_t CurCol = 0;      // the column list's current line
  int32_t CurSubFld = 0;   // the subfield list's current line
  // Table styles
  bool SameFlag[5] = {true, true, true, true, true};
  bool MixedRowHeight = false;
  TInfo TitleTInfo{}, SumTInfo{};
  // The table as the pages opened (after mixing): Apply writes only what
  // the pages changed, so that what the editor changed meanwhile stays.
  struct TableVals {
    uint8_t Flags[5];
    bool Same[5];
    int16_t BoxStyle, TitleFillPat, TitleHeight, RowHeight;
    uint32_t TitleFillColor, VLineColor, HLineColor;
    bool MixedRowHeight;
    int16_t Width;
    std::vector<TableCol> Cols;
  };
  TableVals TableBase{};
  static std::vector<TableCol> ObjProps_Table_Cols(const cTableCtrl *aTable);
  void TableData_Keep_Base();

  cObjProps() = default;
  virtual ~cObjProps();
  cObjProps(const cObjProps &) = delete;
  cObjProps &operator=(const cObjProps &) = delete;

  // ---- the application's field hooks (the base offers none) ------------------------
  // aListFlds 1: the one-to-many fields a table may show; else the fields
  // of aFileID (0: those a data object may show).
  virtual std::vector<ObjFld> ObjProps_Get_FldList(bool aListFlds, uint16_t aFileID);
  // The text of a field's cell ("owner.field (type)"); empty when missing.
  virtual void ObjProps_Fld_Text(uint16_t aFileID, uint16_t aFldID, bool aWithType, cStr *aOut);
  // The file that a one-to-many field reaches; 0 when none.
  virtual uint16_t ObjProps_Link_File(uint16_t, uint16_t) { return 0; }
  // Whether a field is still in the document (the base knows no document).
  virtual bool ObjProps_Fld_Exists(uint16_t, uint16_t) { return true; }

  // ---- the dialog ---------------------------------------------------------------------
  // Sets up for aObj (none: the first selected object); false when there is
  // no object, no editor or no copy.
  bool ObjProps_Setup(cFormEditCore *aEditor, cFormCtrl *aObj);
  // The document's fields changed while the dialog stays open: the working
  // copy loses the fields that went, as the form's objects did, and the
  // pages' field lists are read anew.
  void ObjProps_Flds_Changed();
  cFormCtrl *ObjProps_Orig() const;
  // Whether the page exists; page 1 always does.
  bool ObjProps_Has_Page(int16_t aPage) const;
  int16_t ObjProps_Title_Item() const;
  // The objects Apply writes into: the selected ones at this moment (only
  // the first one unless the dialog opened on several), in selection order.
  std::vector<cFormCtrl *> ObjProps_Targets() const;
  // Writes every page into the objects; aText is the Text Attributes
  // page's style (keep values leave fields alone) or null.
  void ObjProps_Apply(const TInfo *aText);
  // Whether closing makes a label for the data object.
  bool ObjProps_Wants_Label() const;

  // ---- Appearance ---------------------------------------------------------------------
  static int16_t ObjProps_Color_Cell(uint32_t aColor);
  static uint32_t ObjProps_Cell_Color(int16_t aCell);
  static int16_t ObjProps_Size_Cell(int16_t aSize);
  static int16_t ObjProps_Cell_Size(int16_t aCell);
  // A shadow offset typed: a signed number within -32000 to 32000, NilShort
  // for text without a digit.
  static int16_t ObjProps_Parse_Offset(const cStr *aText);
  // Stepping an offset by one (empty counts as 0).
  static int16_t ObjProps_Step_Offset(const cStr *aText, int16_t aDir);
  // A typed number of a page's field of kind aKind (ObjNum_*): leading
  // digits with an optional sign, read up to the first other character.
  // Empty text gives NilShort for an offset (the objects keep their own),
  // else 0. False, aOut untouched, for text without digits or a number
  // outside the kind's range, which the page refuses.
  static bool ObjProps_Read_Num(int16_t aKind, const cStr *aText, int32_t *aOut);
  void ObjAppear_Apply(cFormCtrl *aObj) const;
  // A line has no fill.
  bool ObjAppear_Fill_Enabled() const;

  // ---- Styles (box style) -------------------------------------------------------------
  static int16_t ObjProps_Get_BoxStyle(cFormCtrl *aObj);
  static void ObjProps_Set_BoxStyle(cFormCtrl *aObj, int16_t aStyle);
  void ObjStyle_Apply(cFormCtrl *aObj) const;

  // ---- Text Attributes ----------------------------------------------------------------
  void ObjText_Apply(cFormCtrl *aObj, const TInfo &aStyle) const;
  // The page's style as a change: the fields it shows as the dialog opened
  // become keep values.
  TInfo ObjText_Change(const TInfo &aPage) const;

  // ---- Data object (objpropsdata.cpp) -------------------------------------------------
  void DataObj_Build_FldList();
  bool DataObj_Fld_Used(uint16_t aFileID, uint16_t aFldID) const;
  int32_t DataObj_Find_Fld(uint16_t aFileID, uint16_t aFldID) const;
  static ObjFldLayout ObjProps_Fld_Layout(int32_t aNumFlds);
  void DataObj_Choose(int32_t aCell);
  int32_t DataObj_Tab_Limit() const;
  // A typed tab order (empty text keeps it); stepping by aDir 1 up, 3 down.
  void DataObj_Set_TabOrder(const cStr *aText);
  void DataObj_Step_TabOrder(int16_t aDir);
  void DataObj_Apply(cFormCtrl *aObj);

  // ---- Static text ----------------------------------------------------------------------
  void StaticText_Setup();
  void StaticText_Apply(cFormCtrl *aObj) const;

  // ---- Image ----------------------------------------------------------------------------
  void Image_Setup();
  void ImageSize_Set(int16_t aWhich, int16_t aValue);
  void ImageSizeCPan_Keep_Proportion(int16_t aWhich);
  // Original Size: false when the picture is empty.
  bool Image_Original_Size();
  void Image_Apply(cFormCtrl *aObj);

  // ---- Table data (objpropstable.cpp) ---------------------------------------------------
  cTableCtrl *ObjProps_Table() const;
  void TableData_Setup();
  void TableDataCPan_Load_SubFlds(int32_t aLine);
  void TableData_Choose_ListFld(int32_t aCell);
  int32_t TableDataCPan_Cur_Col() const;
  bool TableDataCPan_Add_Col();
  bool TableDataCPan_Remove_Col();
  void TableDataCPan_Clear_Cols();
  void TableData_Set_Col_Width(int32_t aCol, const cStr *aText);
  // A typed tab order, kept as typed (empty text 0); Apply puts a number
  // below 1 or beyond the tab table last.
  void TableData_Set_TabOrder(const cStr *aText);
  // Whether summary aKind (Sum_Count..Sum_Max) is offered for a column.
  bool TableData_Sum_Offered(int32_t aCol, int16_t aKind) const;
  void TableData_Set_Sum(int16_t aKind, bool aOn);
  void TableData_Apply(cFormCtrl *aObj);
  void TableData_Drop_Gone_Flds();

  // ---- Table styles ---------------------------------------------------------------------
  void TableStyle_Setup();
  void TableStyle_Set_Flag(int16_t aFlag, bool aOn);
  static uint8_t *TableStyle_Flag_Field(cTableCtrl *aTable, int16_t aFlag);
  void TableStyle_Set_RowHeight(const cStr *aText);
  // The arrow keys on Row Height: empty text 8, down stops at 8.
  void TableStyle_Step_RowHeight(const cStr *aText, int16_t aDir, cStr *aOut);
  // The arrow keys on Title Height: empty text 8, down stops at 8, and a
  // number beyond the field steps from 32000.
  void TableStyle_Step_TitleHeight(const cStr *aText, int16_t aDir, cStr *aOut);
  void TableStyle_Apply(cFormCtrl *aObj) const;

 private:
  void ObjAppear_Merge_Sel();
  void ObjProps_Mark_Applied(const TInfo *aText);
  void StaticText_Mark_Applied();
  void Table_Mark_Applied();
  void ObjText_Setup();
  bool ObjProps_Same_Kind() const;
};

// A text style compared field by field with another: each field that
// differs becomes its keep value (the last field is left).
void ObjProps_Merge_Mixed_TInfo(TInfo *aInto, const TInfo &aOther);
