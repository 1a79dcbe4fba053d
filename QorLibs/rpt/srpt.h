// The report model cSRpt: everything a report shows and prints apart from
// the records' values: its columns, its display lines and their heights, the
// schedule band with its time scales and working week, three print formats,
// the gridline and current-date-line settings, and its owned sub-objects
// (font map, print object, scale-line tables, time-period sums, column
// summaries, header and footer).
//
// Contract: the report owns every table and sub-object it points to and
// disposes them with itself; the views in SRETbl are not owned. Every change
// of a setting that a view shows ends in SRpt_Update_SREs, which fans the
// layout and redraw codes out to every open view. Lines, display positions,
// view columns and ColIDs count from 1; a missing one answers 0, null or
// false. A framework report makes no time-period sums, print object or
// header and footer of its own: a subclass makes them through the virtual
// operations. A stored header/footer is read into SRpt_New_HdrFtr's
// storage, or made by its tag when the report makes none, and belongs to
// the report that read it. Text is measured through the installed measurer
// (rptmsr.h).
//
// Stream: see srptstrm.cpp (the record written now, version 3) and
// srptconv.cpp (older versions, converted on reading).
#pragma once

#include "datetime.h"
#include "dbrpt.h"
#include "rect.h"
#include "rptmsr.h"
#include "scaleitr.h"
#include "teinfo.h"
#include "tstyle.h"
#include "vlt.h"

class cDB;
class cFld;
class FontMap;
class cScaleLineTbl;
class cTimePerSum;
class cColSum;
class cSRptLRBf;
struct ScaleLine;

constexpr int16_t SRpt_Version = 3;
constexpr int32_t SRpt_Image_Size = 406;
constexpr int16_t SRpt_LibVers_Now = 7;        // report library version written now
constexpr int16_t SRpt_LibVers_Flds = 3;       // from here on: the field-wise record
constexpr int16_t SRpt_LibVers_ColSum = 4;
constexpr int16_t SRpt_LibVers_AutoFit = 5;
constexpr int16_t SRpt_LibVers_HdrFtr = 7;
// The most schedule columns a report keeps: view columns number the report
// columns (at most one per two bytes of a document) and the schedule
// columns together in 32 bits.
constexpr int32_t SRpt_Max_SchdlCols = 0x3FFFFFFF;

// What the report asks of a view that shows it. The report editor view
// implements it; tests use a fake.
class cSRptView {
 public:
  virtual ~cSRptView() = default;
  virtual bool SRptView_Is_Open() { return true; }
  virtual void SRptView_Layout() {}
  virtual void SRptView_Rebuild_Lines(int32_t aFromLine) {}
  // 1 the view, 2 the lines, 3 the current date's line, 4 the top scale,
  // 5 the bottom scale, 6 the time-period sums band, 7 the column summaries.
  virtual void SRptView_Inval(int16_t aRedrawCode) {}
  // Lines from aLine on changed: the view moves its first line when needed,
  // rebuilds, lays out and invalidates.
  virtual void SRptView_Lines_Changed_From(int32_t aLine) {}
  virtual void SRptView_Shift_ColOrigin(int32_t aDelta) {}
  virtual void SRptView_Master_Unloaded() {}
  virtual void SRptView_Redraw_Cells(int32_t aLine, int32_t aCellLine, uint16_t aFileID,
                                     uint16_t aFldID) {}
  // The page the view last set itself up to print or preview (0 until the
  // first), and how many pages it prints.
  virtual int16_t SRptView_Get_PrintPage() { return 0; }
  virtual int16_t SRptView_Get_NumPrintPages() { return 0; }
};

// One print format; distances in hundredths of an inch.
struct PrtFmt {
  int16_t PrtFmtType;
  int16_t PageAlign;
  Rect Margins;
  uint8_t ShowBorder;
  int16_t BorderLineSize;   // hundredths of a pixel
  Rect BorderOffsets;
  int16_t BlankRecsMin, BlankRecsMax;
  uint8_t FillPage;
  uint8_t RepeatLLckCols, RepeatRLckCols, RepeatTopHdgs, RepeatBotHdgs;
  uint16_t PrtFlags;
  int16_t PrtFmtSpare;
};

// A column record; a record of all zero bytes is a free line of ColTbl.
struct ColRec {
  uint16_t FileID;
  uint16_t FldID;
  int16_t FldType;
  uint8_t ValFmt[10];
  cStr *Title;        // owned
  uint8_t UseFldName;
  int16_t ColWth;
  TStyle HdgTInfo;
  TStyle DataTInfo;
  uint8_t ColFlagA;
  int16_t LnkFldID;
  uint8_t MstrCol;
  uint8_t Spare[2];   // kept from old column tables, never written
};

enum : int16_t { WW_FirstWorkDay, WW_LastWorkDay, WW_NumWorkDays, WW_DayOffset, WW_DayStart,
                 WW_DayEnd, WW_WorkHours, WW_HourOffset };

// Text styles as the report reads the stored 16 bytes: font, size, style
// bits, vertical alignment (byte 5), alignment (bytes 6-7: -1 left, 0
// centre, 1 right), leading, palette colour and a last word.
TStyle RptStl_Make(int16_t aFont, int16_t aSize, uint8_t aStyle, int16_t aAlign, uint8_t aVAlign,
                   uint32_t aColor);
inline int16_t RptStl_Align(const TStyle &s) { return s.mHAlign; }
inline uint8_t RptStl_VAlign(const TStyle &s) { return s.mColor; }
inline uint32_t RptStl_Color(const TStyle &s) { return s.mRGB; }
bool RptStl_Equal(const TStyle &a, const TStyle &b);
TStyle RptStl_Unset();

class cSRpt : public cDBRpt {
 public:
  Rect CurWindRect = {0x7FFF, 0, 0, 0};
  Rect SavedWindRect = {};
  int16_t AuxSizeA = 20, AuxLimA = NilShort, AuxSizeB = 20, AuxLimB = NilShort;
  cObj *mPrintObj = nullptr;   // owned
  int16_t AuxWord1 = 0, AuxWord2 = 0;
  int16_t CurPrtFmt = 0;
  PrtFmt PrtFmts[3] = {};
  int16_t GridKind = NilShort;
  uint32_t GridColor = static_cast<uint32_t>(NilLong);
  int16_t GridWth = NilShort;
  uint8_t ShowVertGrid = 1, ShowHorzGrid = 1, ShowSchdlVertGrid = 1, ShowSchdlHorzGrid = 1;
  DateTime CurDate = {NilLong, NilShort};
  int16_t CurDateInterval = 15;
  int16_t CurDateWth = 3;
  int16_t CurDatePat = 1;
  uint32_t CurDateColor = 4;
  uint8_t ShowCurDate = 1;
  uint8_t AuxFlagA = 0;
  DateTime SchdlStart = {NilLong, NilShort};
  DateTime SchdlEnd = {NilLong, NilShort};
  DateTime SchdlOrigin = {NilLong, NilShort};
  int32_t NumSchdlCols = 26;
  int16_t SchdlBeforeRptCol = 2;
  int16_t NumLLckCols = 1;
  int16_t NumRLckCols = 0;
  int16_t BaseUnits = 3;
  int16_t GridsPerUnit = 1;
  int16_t WeekNaming = 1;
  int16_t WeekDay = 1;
  int16_t SnapCount[7] = {};
  int16_t SnapUnits[7] = {};
  int16_t SnapPixels = -1;
  uint8_t SnapOn = 1;
  uint8_t AuxFlagB = 0;
  cObjVLT *ScaleTbl = nullptr;      // owned; line s = cScaleLineTbl of scale s
  cObjVLT *BotScaleTbl = nullptr;   // owned
  int16_t UnitWth[7] = {};
  int16_t WorkWeek[8] = {};
  int16_t ShadePat = 22;
  uint32_t ShadeColor = 4;
  uint8_t WorkTimeOnly = 0;
  uint8_t ShadeAllNonWork = 0;
  int16_t DefLineHth = 20;
  int32_t TotHthLines = 0;
  uint8_t ShowTopScale = 1, ShowColSums = 1, BotScaleSameAsTop = 0, ShowTimePerSums = 0;
  int16_t TopScaleHth = 0, BotScaleHth = 0;
  int16_t AuxValue = 500;
  cVLT *RecDisTbl = nullptr;        // owned, u16 RecIDs
  cVLT *ColTbl = nullptr;           // owned, ColRec lines
  cVLT *ColDisTbl = nullptr;        // owned, u16 ColIDs
  int16_t AuxCoord = 10;
  uint8_t AutoFitNotes = 1, AutoFitOther = 1;
  cTimePerSum *TimePerSum = nullptr;   // owned
  cColSum *ColSum = nullptr;           // owned
  int16_t RecHthMin = NilShort;
  cObj *HdrFtr = nullptr;              // owned
  int16_t Version = 0;
  cVLT *SRETbl = nullptr;              // owned table of view pointers (views not owned)
  FontMap *mFontMap = nullptr;         // owned
  cVLT *MstrRecDisTbl = nullptr;       // RecDisTbl itself, or an owned master list
  int32_t MstrTotHthLines = NilLong;

  // ---- cObj ----
  void Obj_Init() override;
  cObj *Obj_ClearErr() override;
  void Obj_Dispose() override;
  void Obj_SetType() override { mType = DBRpt_Type; }
  int32_t Obj_Size() override { return SRpt_Image_Size; }
  cObj *Obj_SetImage(const uint8_t *aImage, int32_t aLen, cRWBf *aBuf) override;
  ErrCd Obj_PutTo_RWBf(cRWBf *aBuf) override { return Obj_PutFlds_RWBf(aBuf); }
  ErrCd Obj_GetFrom_RWBf(cRWBf *aBuf) override;
  ErrCd Obj_PutFlds_RWBf(cRWBf *aBuf) override;
  ErrCd Obj_GetFlds_RWBf(cRWBf *aBuf) override;
  void DBRpt_Set_DB(cDB *aDB) override { SRpt_Set_DB(aDB); }
  void DBRpt_Recs_Deleted() override;
  void DBRpt_Fld_Deleted(uint16_t aFileID, uint16_t aFldID, int16_t aA, bool aTypes, bool aDel,
                         int32_t aFlags) override {
    SRpt_Fld_Changed(aFileID, aFldID, aA, aTypes, aDel, aFlags);
  }

  // ---- virtual operations of the report ----
  virtual void SRpt_Reset_Lines();
  virtual void SRpt_Fld_Changed(uint16_t aFileID, uint16_t aFldID, int16_t aA, bool aTypesChanged,
                                bool aDeleted, int32_t aFlags);
  virtual void SRpt_Set_DB(cDB *aDB);
  virtual void SRpt_Restore_Lines(bool aRecount, bool aRedraw);
  virtual int32_t SRpt_Get_Col_RecID(int32_t aLine, uint16_t aColID, cVLT *aList);
  virtual void SRpt_Add_TotHth(int32_t aNew, int32_t aOld);
  virtual cSRptLRBf *SRpt_New_LRBf(uint16_t aFileID);
  virtual cTimePerSum *SRpt_New_TimePerSum();
  virtual cTimePerSum *SRpt_Make_TimePerSum() { return nullptr; }
  virtual cColSum *SRpt_New_ColSum();
  virtual cColSum *SRpt_Make_ColSum();
  virtual cObj *SRpt_New_HdrFtr() { return nullptr; }
  virtual cObj *SRpt_Make_HdrFtr();
  virtual cObj *SRpt_New_PrintObj() { return nullptr; }
  virtual TStyle SRpt_Get_Col_DataTInfo(int32_t aPos);
  virtual void SRpt_Replace_Fld(uint16_t aFileID, uint16_t aFldID, uint16_t aNewFileID,
                                uint16_t aNewFldID);
  virtual void SRpt_Get_Col_Title(uint16_t aColID, cStr *aOut);
  virtual bool SRpt_Col_Query(int32_t) { return false; }
  virtual int32_t SRpt_Query() { return 0; }
  virtual int16_t SRpt_Get_Col_DataWth(int32_t aPos);
  virtual int16_t SRpt_Get_Col_HdgWth(int32_t aPos);
  virtual int16_t SRpt_Get_Col_NaturalWth(int32_t aPos);
  // The text layout of a column's values in a style: aNone for a title (no
  // field at all), a null field for a blank column. Wrapped for titles,
  // blank columns and notes while notes are fitted; a field of a linked file
  // keeps one line unless its layout breaks at returns only.
  EInfo SRpt_Get_Col_EInfo(const TStyle &aStl, cFld *aFld, bool aNone = false);
  // The value style and layout of a display position's cells.
  void SRpt_Get_Cell_TEInfo(int32_t aPos, TInfo *aTInfo, EInfo *aEInfo);
  virtual void SRpt_Calc_HdgHths(bool aRedraw);
  virtual void SRpt_Delete_Orphan_Fld(uint16_t aFileID, uint16_t aFldID);
  virtual void SRpt_Delete_ViewCol(int32_t aViewCol, bool aOrphan, bool aRedraw);
  virtual void SRpt_Set_ColWth(int32_t aPos, int16_t aWth, bool aRedraw, bool aRelayout);
  virtual void SRpt_Set_UnitWth(int16_t aWth, bool aRedraw);
  virtual void SRpt_Set_LineHth(int32_t aLine, int16_t aHth, bool aRedraw) {}
  virtual int16_t SRpt_Get_LineHth(int32_t aLine) { return DefLineHth; }
  virtual int16_t SRpt_Get_LineHth_Del(int32_t aLine) { return DefLineHth; }
  virtual bool SRpt_Line_Query(int32_t) { return false; }
  // The time span of a line's record, from its start to its finish (either
  // may be nil), which the time-period sums add the record into; false when
  // the line has none. A report keeps no dates of its own: a subclass
  // answers from its records.
  virtual bool SRpt_Get_Line_Span(int32_t aLine, DateTime *aStart, DateTime *aFinish) { return false; }
  virtual int32_t SRpt_Get_NumLines();
  virtual bool SRpt_Is_Not_PrtFmt1() { return CurPrtFmt != 1; }
  // The print object's paper and usable rectangles and the page (the paper
  // within the usable area), made with the print object when missing; false
  // when there is none or no reader was installed (SRpt_Install_PageRects).
  virtual bool SRpt_Get_Page_Rects(Rect *aPaper, Rect *aUsable, Rect *aPage);

  // ---- views ----
  void SRpt_Add_SRE(cSRptView *aView);
  void SRpt_Remove_SRE(cSRptView *aView);
  cSRptView *SRpt_Get_SRE(int32_t aIndex);
  int32_t SRpt_Num_SREs() const { return SRETbl ? SRETbl->mNumLines : 0; }
  void SRpt_Update_SREs(int16_t aLayout, int16_t aRedraw);
  void SRpt_Lines_Changed_From(int32_t aLine);

  // ---- sums ----
  bool SRpt_Has_ColSums();
  bool SRpt_Shows_ColSums();
  bool SRpt_Has_TimePerSums();
  void SRpt_Hold_ColSums(bool aHold, bool aRecompute, bool aRedraw);
  void SRpt_Hold_TimePerSums(bool aHold, bool aRecompute, bool aRedraw);
  void SRpt_Hold_Sums(bool aHold, bool aRecompute, bool aRedraw);
  void SRpt_Regenerate_Sums(bool aRedraw);
  void SRpt_Update_ColSums(cVLT *aChanged, bool aRedraw);
  void SRpt_Redraw_ColSums(bool aFlag);
  void SRpt_Redraw_TimePerSums(bool aFlag);
  void SRpt_Redraw_Sums(bool aFlag);
  int16_t SRpt_Get_ColSums_Hth();

  // ---- print formats and settings ----
  static PrtFmt SRpt_Get_Dflt_PrtFmt(int16_t aIndex);
  void SRpt_Get_CurPrtFmt(PrtFmt *aOut);
  int16_t SRpt_Get_Border_Space(int16_t aSide, int16_t aPPI);
  void SRpt_Set_CurDate(int32_t aDay, int16_t aMins);
  void SRpt_Set_AutoFitNotes(bool aFlag) { AutoFitNotes = aFlag; }
  void SRpt_Set_AutoFitOther(bool aFlag) { AutoFitOther = aFlag; }
  static void SRpt_Get_Nil_GridPen(int16_t *aKind, int32_t *aColor, int16_t *aWth);
  // aSysFlags: the frame's system flags word (bit 5: the monitors were set up).
  static void SRpt_Get_Dflt_GridPen(bool aBold, uint16_t aSysFlags, int16_t *aKind, int16_t *aColor,
                                    int16_t *aWth);
  void SRpt_Set_Changed();

  // ---- scale bands ----
  int16_t SRpt_Get_TopScaleHth() const { return TopScaleHth; }
  int16_t SRpt_Get_BotBandHth() const { return BotScaleSameAsTop ? TopScaleHth : BotScaleHth; }
  static cScaleLineTbl *SRpt_Get_ScaleLineTbl(cObjVLT *aTbl, int16_t aScale);
  cScaleLineTbl *SRpt_Get_TopLineTbl();
  cScaleLineTbl *SRpt_Get_BotLineTbl();
  Rect SRpt_Get_TopScaleLine_Rect(const Rect &aBand, int16_t aOffset, int32_t aLine);
  Rect SRpt_Get_BotScaleLine_Rect(const Rect &aBand, int16_t aOffset, int32_t aLine);
  void SRpt_Set_TopScaleLine_Hth(int32_t aLine, int16_t aHth, bool aRedraw);
  void SRpt_Set_BotScaleLine_Hth(int32_t aLine, int16_t aHth, bool aRedraw);
  void SRpt_Set_TopScaleHth(int16_t aHth, bool aRedraw);
  void SRpt_Set_BotScaleHth(int16_t aHth, bool aRedraw);
  void SRpt_Reset_TopScaleLines(int32_t aPos);
  void SRpt_Reset_BotScaleLines(int32_t aPos);

  // ---- columns (srptcol.cpp) ----
  uint16_t SRpt_Get_ColID(int32_t aPos);
  ColRec *SRpt_Get_Col(int32_t aPos);
  ColRec *SRpt_Get_ColRec(uint16_t aColID);
  int32_t SRpt_Get_ColPos(uint16_t aColID);
  int32_t SRpt_Num_DisCols() const { return ColDisTbl ? ColDisTbl->mNumLines : 0; }
  void SRpt_Get_Col_FileFldID(int32_t aPos, uint16_t *aFileID, uint16_t *aFldID);
  void SRpt_Get_ColID_FileFldID(uint16_t aColID, uint16_t *aFileID, uint16_t *aFldID);
  cFld *SRpt_Get_Col_Fld(int32_t aPos);
  cFld *SRpt_Get_ColID_Fld(uint16_t aColID);
  bool SRpt_Find_ColID(uint16_t aFileID, uint16_t aFldID, uint16_t *aColID);
  int32_t SRpt_Find_DisCol(uint16_t aFileID, uint16_t aFldID, int32_t *aStart);
  int32_t SRpt_Get_NumViewCols();
  int16_t SRpt_Get_ColKind(int32_t aViewCol, int32_t *aNum);
  int32_t SRpt_Get_ViewColNum(int32_t aPos);
  int32_t SRpt_Get_SchdlViewCol(int32_t aSchdlCol);
  int32_t SRpt_Get_After_SchdlViewCol();
  int32_t SRpt_Count_SchdlCols(int32_t aViewCol, int32_t aSchdlCol, int32_t aLast);
  int32_t SRpt_Count_NoCols(int32_t aViewCol, int32_t aLast);
  static int32_t SRpt_Clamp_Count(int32_t a, int32_t b, int32_t c);
  void SRpt_Get_DisCol_Title(int32_t aPos, cStr *aOut);
  TStyle SRpt_Get_Col_TInfo(int32_t aPos);
  void SRpt_Set_Col_Align(uint16_t aColID, int16_t aAlign);
  void SRpt_Set_Fld_Align(uint16_t aFileID, uint16_t aFldID, int16_t aAlign);
  void SRpt_Set_Col_Fld(uint16_t aColID, uint16_t aFileID, uint16_t aFldID);
  cFld *SRpt_Make_Col_Fld(uint16_t aFileID, uint16_t aColID, int16_t aFldType);
  int32_t SRpt_Get_ColPos_RecID(int32_t aLine, int32_t aPos, cVLT *aList);
  ColRec SRpt_Dflt_ColRec(uint16_t aFileID, uint16_t aFldID);
  uint16_t SRpt_Add_FldCol(uint16_t aFileID, uint16_t aFldID, int32_t aPos);
  uint16_t SRpt_Add_Col(const ColRec &aRec, int32_t aPos);
  void SRpt_Insert_DisCol(uint16_t aColID, int32_t aFrom, int32_t aTo, bool aRedraw);
  void SRpt_Add_BlankCol(int32_t aFrom, int32_t aTo, bool aRedraw);
  void SRpt_Remove_DisCol(int32_t aViewCol, bool aRedraw);
  void SRpt_Delete_Col(uint16_t aColID, bool aOrphan);
  int16_t SRpt_Get_ColWth(int32_t aPos);
  int16_t SRpt_Get_ViewColWth(int32_t aViewCol);
  int32_t SRpt_Get_ViewCols_Wth(int32_t aFirst, int32_t aLast);
  int32_t SRpt_Get_TotWth();
  int32_t SRpt_Get_LLckWth(int32_t aFrom);
  int32_t SRpt_Get_RLckWth(int32_t aFrom);
  int32_t SRpt_Get_ScrlRptColsWth();
  int32_t SRpt_Get_TotHth();
  void SRpt_Get_Size(Rect *aOut);

  // ---- display lines (srptline.cpp) ----
  uint16_t SRpt_Get_RecID(int32_t aLine);
  bool SRpt_Has_Subset() const { return MstrRecDisTbl && MstrRecDisTbl != RecDisTbl; }
  bool SRpt_Mstr_LNum(int32_t *aLine);
  bool SRpt_Mstr_Insert_LNum(int32_t aLine, int32_t *aMstr);
  void SRpt_Set_RecID(uint16_t aRecID, int32_t aLine, bool aMaster, bool aRedraw);
  void SRpt_Insert_RecID(uint16_t aRecID, int32_t aLine, bool aSums, bool aMaster, bool aRedraw);
  void SRpt_Remove_Line(int32_t aLine, bool aSums, bool aMaster, bool aRedraw);
  void Delete_Record(uint16_t aRecID, int32_t aLine, bool aMaster, bool aRedraw);
  void SRpt_Restore_Mstr();
  void SRpt_Recount_TotHth(bool aRestore);
  void SRpt_Set_DefLineHth(int16_t aHth, bool aAdjust, bool aRedraw);
  void SRpt_Bind_LRBf(cSRptLRBf *aBuf, int32_t aLine, int32_t aCellLine, uint16_t aRecID);
  // The lines as tab-separated text (srpttext.cpp); false when memory ran out.
  bool SRpt_Get_Lines_Text(cStr *aOut, bool aTitles);

  // ---- time scale (tscale.cpp) ----
  int16_t SRpt_Get_BaseUnits() const { return BaseUnits; }
  int16_t SRpt_Get_UnitWth() const;
  bool SRpt_Has_Schdl() const { return SchdlBeforeRptCol >= 1; }
  void SRpt_Round_DateTime(int16_t aUnits, DateTime *aDT, bool aNearest, int16_t aStartMonth,
                           int32_t *aPerNum);
  int32_t SRpt_Get_Units_Minutes(const DateTime &aStart, int16_t aUnits, int16_t aStartMonth);
  DateTime SRpt_SchdlCol_To_DateTime(int32_t aCol);
  int32_t SRpt_DateTime_To_SchdlCol(const DateTime &aDT, int32_t *aRem);
  DateTime SRpt_Period_To_DateTime(int16_t aUnits, int32_t aN, int16_t aStartMonth);
  int32_t SRpt_DateTime_To_Period(int16_t aUnits, const DateTime &aDT, bool aNearest,
                                  int16_t aStartMonth);
  int32_t SRpt_Get_NumPeriods(int16_t aUnits, int16_t aStartMonth);
  void SRpt_Get_Period_Range(int16_t aUnits, int32_t aN, DateTime *aStart, DateTime *aEnd,
                             int16_t aStartMonth);
  int32_t SRpt_X_To_SchdlCol(int32_t aFirstCol, int16_t aX);
  DateTime SRpt_X_To_DateTime(int32_t aFirstCol, int16_t aX);
  int16_t SRpt_DateTime_To_X(int32_t aFirstCol, const DateTime &aDT);
  DateTime SRpt_Snap_DateTime(const DateTime &aDT);
  void SRpt_Schdl_Changed();
  void SRpt_Calc_SchdlOrigin();
  void SRpt_Calc_WorkWeek();
  void SRpt_Calc_TopScaleHth();
  void SRpt_Calc_BotScaleHth();
  void SRpt_Fit_TopScale_Lines();
  void SRpt_Fit_BotScale_Lines();
  int16_t SRpt_Get_WeekStart() const;
  void SRpt_Get_Day_Bounds(int16_t *aFrom, int16_t *aTo);
  int32_t SRpt_Next_WorkDay(int32_t aDay, int32_t *aNextOff);
  int32_t SRpt_Get_Next_OffDay(int32_t aDay);
  int32_t SRpt_Count_WorkTime(const DateTime &aFrom, const DateTime &aTo, int16_t aUnit);
  void SRpt_Move_Into_WorkTime(DateTime *aDT);
  bool SRpt_In_WorkTime_Mode(int16_t aUnits) const;
  void SRpt_Build_ScaleTbls();
  static void SRpt_Get_Dflt_WorkWeek(int16_t aOut[8]);
  ScaleLine SRpt_Get_Dflt_ScaleLine(int16_t aUnits);
  void SRpt_Sanitize_Schdl();
  // Every line of the current top (bottom) table, line 1 first, with its
  // rectangle in a band shifted by the scroll offsets and that rectangle
  // clipped to the band's top and bottom (scaleitr.cpp).
  typedef void (*BandLineProc)(cScaleLineTbl *aTbl, int32_t aLine, const Rect &aLineRect,
                               const Rect &aClipped, void *aArg, int32_t aExtra);
  void SRpt_Walk_TopScale(BandLineProc aProc, const Rect &aBand, void *aArg, int16_t aDX, int16_t aDY,
                          int32_t aExtra);
  void SRpt_Walk_BotScale(BandLineProc aProc, const Rect &aBand, void *aArg, int16_t aDX, int16_t aDY,
                          int32_t aExtra);
  // Every period of every line of the current top (bottom) table, or of the
  // top table's base line, over aLim from schedule column aFirstCol, whose
  // left edge lies aOffset pixels left of aLim (scaleitr.cpp).
  void SRpt_Walk_TopScale_Periods(SLinePerProc aProc, const Rect &aLim, int32_t aFirstCol, int16_t aOffset,
                                  void *aArg);
  void SRpt_Walk_BotScale_Periods(SLinePerProc aProc, const Rect &aLim, int32_t aFirstCol, int16_t aOffset,
                                  void *aArg);
  void SRpt_Walk_BaseLine_Periods(SLinePerProc aProc, const Rect &aLim, int32_t aFirstCol, int16_t aOffset,
                                  void *aArg);

 protected:
  ErrCd SRpt_Put_ColTbl(cRWBf *aBuf);
  ErrCd SRpt_Get_ColTbl(cRWBf *aBuf);
  ErrCd SRpt_Get_Old_ColTbl(cRWBf *aBuf);
  ErrCd SRpt_Get_Flat(cRWBf *aBuf);
  cObj *SRpt_Make_Old_PrintObj(const uint8_t *aRec, int32_t aLen, bool aFromPC);
  void SRpt_Free_ColTbl();
  void SRpt_Free_Owned();
  ErrCd SRpt_Finish_Read();
  void SRpt_Swap_ValFmts();
  // A table of 2-byte lines, its lines converted by aLayout ("i" values,
  // "u" coordinates) when the writer's byte order was the other.
  cVLT *SRpt_Read_Shorts(cRWBf *aBuf, ErrCd *aErr, const char *aLayout = "i");
  void SRpt_Image_Defaults();
  static int16_t Hdg_Wth(const TStyle &aStl, const cStr &aTitle);

  // The flat image's words, kept until the image is finished.
  uint8_t mFlat[SRpt_Image_Size] = {};   // the flat image of an old report, until finished
  int32_t mFlatLen = 0;
  uint8_t mReadSwapped = 0;   // read from the other byte order: formats to swap on attaching
  int32_t mReadVerNum = 0;
};

// Finishes a constructed report and gives its base part the name, database
// and base file; null when finishing failed (the report is then disposed).
cSRpt *SRpt_Finish_New(cSRpt *aRpt, const cStr *aName, cDB *aDB, uint16_t aBaseFileID);
// The layer that knows the print object installs how its rectangles are read.
typedef bool (*SRptPageRectsProc)(cObj *aPrintObj, Rect *aPaper, Rect *aUsable);
void SRpt_Install_PageRects(SRptPageRectsProc aProc);
// Registers the report engine's classes with the makers by tag.
void SRpt_Register_Makers();
