// The form model cQorForm: a page-sized surface of objects (formctrl.h,
// tablectrl.h) that shows one record of its manager's base file.
//
// The form owns its objects by CtrlID (line n of CtrlIOT holds the object
// whose CtrlID is n; an empty line is a free ID, given again to the next new
// object), keeps them in drawing order (PosTbl: position 1 is drawn first)
// and in tab order (TabTbl: data and table objects only). Measurements are
// stored in screen pixels and shown in Units (1 inches, 2 pixels, 3
// centimetres). Frame and VisRect are transient: every view sets them before
// it draws or hit-tests.
//
// The form's stream keeps every CtrlID, position and tab position, holes in
// CtrlIOT included. A stored object kind outside 1 to 7, a position or tab
// entry naming no object, or an object twice in either table fails the read
// with ErrStream.
//
// Record values: the form binds itself to a record of its manager's base
// file through record buffers (cLRBf, made on first use) and, for each
// one-to-many field of the base file, the buffers of its child rows
// (cOneToManyBfTbl, dropped whenever the current record changes). The
// objects reach values through the replaceable operations below, which a
// form without a database answers as empty.
#pragma once

#include "ruler.h"
#include "formctrl.h"
#include "obj.h"
#include "rect.h"
#include "str.h"
#include "vlt.h"

class cFormMgr;
class FontMap;
class cPict;
class cPrintObj;
class cRuler;
class cLayGrid;
class cTableCtrl;
class cDB;
class cLRBf;
class cOneToManyBfTbl;
class cOneToManyRecBfTbl;
class cOneToManyFld;
class cLink;

// Units: Units_Inches, Units_Pixels, Units_Cm (ruler.h).
constexpr uint16_t Form_NoRec = 65535;
constexpr uint16_t QorForm_Version = 2;

double Units_From_Pixels(double aValue, int16_t aUnits);
double Units_To_Pixels(double aValue, int16_t aUnits);

class cQorForm : public cObj {
 public:
  Rect Frame = {0, 0, 0, 0};
  Rect VisRect = {0, 0, 0, 0};
  cObjVLT *CtrlIOT = nullptr;
  cVLT *PosTbl = nullptr;
  cVLT *TabTbl = nullptr;
  FontMap *mFontMap = nullptr;
  cPrintObj *mPrintObj = nullptr;
  uint8_t NoRec = 1;
  cStr *mName = nullptr;
  int16_t Units = Units_Inches;
  int16_t Height = 0, Width = 0, XOffset = 0, YOffset = 0;
  uint32_t FillColor = 1;
  int16_t FillPat = 1;
  int16_t TopMargin = 0, SideMargin = 0;
  uint32_t BorderColor = 0;
  int16_t BorderPat = 0;
  int16_t BorderSize = 1;
  cPict *BkPict = nullptr;
  int16_t BkPictMode = 2;
  uint8_t PrintBk = 1;
  cFormMgr *mFormMgr = nullptr;   // not owned
  cLRBf *mLRBf = nullptr;          // owned, made on first use
  cOneToManyBfTbl *mRows = nullptr;   // owned, made on first use
  uint16_t mCurRecID = 0;
  uint16_t mVersion = QorForm_Version;
  cRuler *mRuler = nullptr;
  cLayGrid *mGrid = nullptr;

  void Obj_Init() override;
  void Obj_Dispose() override;
  int32_t Obj_Size() override { return 4; }
  ErrCd Obj_PutTo_RWBf(cRWBf *aBuf) override { return Obj_PutFlds_RWBf(aBuf); }
  ErrCd Obj_GetFrom_RWBf(cRWBf *aBuf) override { return Obj_GetFlds_RWBf(aBuf); }
  ErrCd Obj_PutFlds_RWBf(cRWBf *aBuf) override;
  ErrCd Obj_GetFlds_RWBf(cRWBf *aBuf) override;

  // ---- replaceable operations ------------------------------------------------
  virtual int16_t QorForm_Get_Class_Code() { return 1; }
  virtual void QorForm_Rec_Committed() {}
  virtual void QorForm_UpDate_LRBf(uint16_t aFileID, uint16_t aFldID, uint16_t aRow);
  virtual int16_t QorForm_Get_Fld_Align(uint16_t aFileID, uint16_t aFldID);
  virtual int16_t QorForm_Get_Ctrl_Kind(cFormCtrl *aCtrl) { return aCtrl ? aCtrl->Ctrl_Get_Kind() : 0; }
  virtual cFormCtrl *QorForm_New_Ctrl(int16_t aKind);

  // Record values (the framework's form answers none).
  virtual bool QorForm_Is_FldVal_Nil(uint16_t aFileID, uint16_t aFldID, uint16_t aRecID, uint16_t aRow);
  virtual double QorForm_Get_FldVal_Num(uint16_t aFileID, uint16_t aFldID, uint16_t aRecID, uint16_t aRow);
  virtual bool QorForm_Get_FldVal_Str(uint16_t aFileID, uint16_t aFldID, uint16_t aRow, cStr *aOut);
  virtual bool QorForm_Put_FldVal_Str(uint16_t aFileID, uint16_t aFldID, uint16_t aRow, const cStr *aText);
  virtual bool QorForm_Get_Fld_Name(uint16_t aFileID, uint16_t aFldID, cStr *aOut);
  // The value type of a field: 0 none (the field does not exist), else the
  // database's value types (FldSum_* of tablectrl.h).
  virtual int16_t QorForm_Get_Fld_DTyp(uint16_t aFileID, uint16_t aFldID);
  // A number formatted as one of the field's values.
  virtual void QorForm_Format_FldVal(uint16_t aFileID, uint16_t aFldID, double aValue, cStr *aOut);
  // Child records of a one-to-many field for the current record, and the
  // child record of a row (65535 when there is none).
  virtual int32_t QorForm_Get_NumRows(uint16_t aOneToManyFldID);
  virtual uint16_t QorForm_Get_Row_RecID(uint16_t aOneToManyFldID, int32_t aRow);
  virtual void QorForm_Set_Changed();
  // Whether a field handles clicks itself (a check box), and its cursor.
  virtual bool QorForm_Fld_Handles_Click(uint16_t, uint16_t) { return false; }
  virtual int16_t QorForm_Fld_Cursor(uint16_t, uint16_t, Pt) { return 0; }
  // The press such a field takes on the value of row aRow, drawn in aArea
  // with aStyle; true when it acted.
  virtual bool QorForm_Fld_Click(uint16_t, uint16_t, uint16_t, Pt, const Rect &, const TInfo &) { return false; }
  // A data object's tip: the field's own description, written only when
  // the field exists.
  virtual void QorForm_Get_Fld_Desc(uint16_t aFileID, uint16_t aFldID, cStr *aOut);
  // A data object's label: the field's name, or for a field of a child
  // file the one-to-many field's name, "." and the field's name.
  virtual void QorForm_Get_Fld_Label(uint16_t aFileID, uint16_t aFldID, cStr *aOut);

  // ---- name, picture and page ----------------------------------------------
  void QorForm_Get_Name(cStr *aOut) const;
  void QorForm_Set_Name(const cStr *aName);
  void QorForm_Set_BkPict(cPict *aPict, bool aTake);
  void QorForm_Get_BkPict(cPict *aPict, bool aCopy);
  bool QorForm_Get_Page_Rects(Rect *aPaper, Rect *aUsable, Rect *aPage);
  void QorForm_Default_Page();

  // ---- measurements -----------------------------------------------------------
  double QorForm_Get_Measure(const int16_t &aField, bool aInUnits) const;
  void QorForm_Set_Measure(int16_t *aField, double aValue, bool aInUnits);
  double QorForm_Get_Height(bool aInUnits) const { return QorForm_Get_Measure(Height, aInUnits); }
  double QorForm_Get_Width(bool aInUnits) const { return QorForm_Get_Measure(Width, aInUnits); }
  double QorForm_Get_XOffset(bool aInUnits) const { return QorForm_Get_Measure(XOffset, aInUnits); }
  double QorForm_Get_YOffset(bool aInUnits) const { return QorForm_Get_Measure(YOffset, aInUnits); }
  double QorForm_Get_TopMargin(bool aInUnits) const { return QorForm_Get_Measure(TopMargin, aInUnits); }
  double QorForm_Get_SideMargin(bool aInUnits) const { return QorForm_Get_Measure(SideMargin, aInUnits); }
  void QorForm_Set_Height(double v, bool aInUnits) { QorForm_Set_Measure(&Height, v, aInUnits); }
  void QorForm_Set_Width(double v, bool aInUnits) { QorForm_Set_Measure(&Width, v, aInUnits); }
  void QorForm_Set_XOffset(double v, bool aInUnits) { QorForm_Set_Measure(&XOffset, v, aInUnits); }
  void QorForm_Set_YOffset(double v, bool aInUnits) { QorForm_Set_Measure(&YOffset, v, aInUnits); }
  void QorForm_Set_TopMargin(double v, bool aInUnits) { QorForm_Set_Measure(&TopMargin, v, aInUnits); }
  void QorForm_Set_SideMargin(double v, bool aInUnits) { QorForm_Set_Measure(&SideMargin, v, aInUnits); }
  void QorForm_Set_Size(const Rect &aRect);
  int16_t QorForm_Get_BorderSize(bool aRaw) const;

  // ---- geometry -------------------------------------------------------------------
  Rect QorForm_Get_Rect() const;
  void QorForm_Set_Frame(const Rect &aVisible, Pt aOrigin, bool aNoOffset);
  Rect QorForm_Get_Inner_Rect() const;
  Rect QorForm_Get_Clip_Rect(bool aInner) const;
  bool QorForm_Hit_Border(Pt aPt, const Rect &aRect, int16_t aNumHandles, int16_t *aHandle) const;

  // ---- objects --------------------------------------------------------------------
  int32_t QorForm_Get_NumCtrls() const;
  uint32_t QorForm_Get_CtrlID(int32_t aPos) const;
  int32_t QorForm_Get_Ctrl_Pos(uint32_t aCtrlID) const;
  cFormCtrl *QorForm_Get_Ctrl(uint32_t aCtrlID) const;
  cFormCtrl *QorForm_Get_Ctrl_At_Pos(int32_t aPos) const;
  void QorForm_Add_Ctrl(cFormCtrl *aCtrl, int32_t aPos);
  void QorForm_Delete_Ctrl(uint32_t aCtrlID, bool aForce);
  bool QorForm_Set_Ctrl_Rect(uint32_t aCtrlID, const Rect &aRect);
  bool QorForm_Move_Ctrl_Pos(int32_t aFrom, int32_t aTo);
  void QorForm_Set_CtrlID_At_Pos(int32_t aPos, uint32_t aCtrlID);
  bool QorForm_Is_Ctrl_Locked(uint32_t aCtrlID) const;
  bool QorForm_Is_Ctrl_Locked_At_Pos(int32_t aPos) const;
  Rect QorForm_Get_Ctrl_Rect(int32_t aPos) const;
  Rect QorForm_Get_Ctrl_Rect_ByID(uint32_t aCtrlID) const;
  Rect QorForm_Get_Ctrl_Bounds(uint32_t aCtrlID) const;

  // ---- tab order ------------------------------------------------------------------
  uint32_t QorForm_Get_Tab_CtrlID(int32_t aTabPos) const;
  int32_t QorForm_Get_Tab_Pos(uint32_t aCtrlID) const;
  void QorForm_Move_Tab(uint32_t aCtrlID, int32_t aTabPos);
  void QorForm_Move_Tab_At_Pos(int32_t aPos, int32_t aTabPos);
  int32_t QorForm_Get_Tab_Ctrl_Pos(int32_t aTabPos) const;
  int32_t QorForm_Get_Ctrl_Tab_Pos(int32_t aPos) const;
  int32_t QorForm_Add_Tab(uint32_t aCtrlID);
  void QorForm_Remove_Tab(uint32_t aCtrlID);

  // ---- hit testing --------------------------------------------------------------
  bool QorForm_Hit_Test(Pt aPt, FormHit *aHit);
  bool QorForm_Next_Tab_Ctrl(int16_t aDirection, int32_t aPos, FormHit *aHit);
  bool QorForm_Ctrl_Click(FormHit *aHit, Pt aPt);
  bool QorForm_Ctrl_Context_Click(FormHit *aHit, Pt aPt, cFormCtxView *aView);
  bool QorForm_Get_Ctrl_Help(Pt aPt, int32_t aPos, cStr *aOut);
  void QorForm_Place_Ctrl_Editor(int32_t aPos, cTE *aTE);
  // The object of a design hit resized by the hit's handle, or a new object
  // drawn by its bottom-right handle; placed in Frame again when it changed.
  bool QorForm_Track_Ctrl_Resize(const FormHit *aHit, Pt aStart, const Rect &aLimit);
  bool QorForm_Track_New_Ctrl(cFormCtrl *aCtrl, Pt aStart, const Rect &aLimit);

  // ---- drawing (the graphics layer) -------------------------------------------
  void QorForm_Draw(bool aBackground, bool aBackgroundOnly, bool aPrinting);
  void QorForm_Draw_Border();
  // Invalidates every data and table object that is not print-only, from
  // the top position down (after the current record changed).
  void QorForm_Inval_Data_Ctrls();
  // Top-left corners of the tiled background picture within Frame; with
  // aWithin, only of the tiles that meet it.
  int32_t QorForm_Tile_Origins(Pt *aOut, int32_t aMax, const Rect *aWithin = nullptr) const;

  // ---- record -----------------------------------------------------------------------
  cDB *QorForm_Get_DB() const;
  uint16_t QorForm_Get_BaseFileID() const;
  void QorForm_Set_CurRec(uint16_t aRecID, bool aCommitFirst);
  cLRBf *QorForm_Get_LRBf();
  cLRBf *QorForm_Get_File_LRBf(uint16_t aFileID, bool aCreate, uint16_t aRow);
  cOneToManyRecBfTbl *QorForm_Get_Rows(uint16_t aFldID, bool aCreate);
  // The one-to-many field of the base file that lists records of aFileID.
  cOneToManyFld *QorForm_Get_OneToManyFld(uint16_t aFileID) const;
  // An object that comes from elsewhere (the clipboard, a delete undone)
  // may show fields the document does not hold (deleted meanwhile, or of
  // another document): a data object loses such a field, a table such
  // columns, or its binding and every column when its list field is not
  // the base file's one-to-many field of the table's file.
  void QorForm_Drop_Missing_Flds(cFormCtrl *aCtrl) const;
  void QorForm_Commit_Rec();
  // Whether the field is a Hyperlink field of the document.
  bool QorForm_Fld_Is_Link(uint16_t aFileID, uint16_t aFldID) const;
  // A copy of the link of a Hyperlink field in row aRow, which the caller
  // owns: an empty new one when the row holds none (the empty row below
  // the children included, which this does not make a child). Null when
  // no buffers can hold the row or the field is no Hyperlink field.
  cLink *QorForm_Get_Link(uint16_t aFileID, uint16_t aFldID, uint16_t aRow);
  // Stores a link as the field's value in row aRow: the buffers take it
  // (true), or it stays the caller's and nothing changed (false). The empty
  // row becomes a child only when the link goes in.
  bool QorForm_Put_Link(uint16_t aFileID, uint16_t aFldID, uint16_t aRow, cLink *aLink);
  void QorForm_New_Rec(bool aMarkChanged);
  bool QorForm_In_Design() const { return NoRec != 0; }

  // ---- copying and dump -------------------------------------------------------------
  cQorForm *QorForm_Copy_To(cQorForm *aDest);
  void QorForm_Dump();

 private:
  ErrCd QorForm_Check_Tables();
};

cQorForm *QorForm_New(cQorForm *aStorage, cFormMgr *aMgr);
