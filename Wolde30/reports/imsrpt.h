// The application's report cIMSRpt: the framework's report with what the
// application keeps per report: the Generator's settings and state, a height
// per display line, its search and sort definitions, its time-bar
// definitions, its text import and export settings, its Report menu entry
// and the form shown beside it.
//
// Contract: the report owns LineHthTbl, DBSrch, DBSort, BarDefTbl and
// ImpExpPrefs and disposes them with itself. Its header/footer is a
// cIMHdrFtr that knows the report, whether made, read or copied. A height stored in LineHthTbl is
// never the default line height (0 stands for it) and the table drops its
// trailing zeros.
//
// Stream (version 17 written; read from any earlier version, see
// imsrptstrm.cpp): the framework report's fields, then u16 version, u16
// GenFlags, i16 GenMode, coordinate MaxLineHth, u8 SpareFlag, u8 InRptMenu,
// the LineHthTbl table, coordinate BarRowHth, the search, the sort and the
// bar definitions each behind a presence word, i32 CurBarDef, the 16-byte
// label text style, the ImpExpPrefs object, u8 ShowRptName, u8
// RptMenuBreak, u8 SubfldTitles, u8 FormShown, i32 FormID, u8 UseDfltForm,
// i32 DfltFormID.
#pragma once

#include <cstdint>
#include <vector>

#include "dbsearch.h"
#include "grbar.h"
#include "imimpexp.h"
#include "srpt.h"

constexpr int16_t IMSRpt_Type = 1100;
constexpr uint16_t IMSRpt_Version = 17;

enum : uint16_t {
  GenOff = 0x0001,
  MissingRecs = 0x0002,
  NeedsGen = 0x0100,
};

enum : int16_t { IMSRpt_GenSwitch = 0, IMSRpt_GenAlwaysOn = 1, IMSRpt_GenAlwaysOff = 2 };

// The default text style of bar labels: font 0, size 9, plain, centred,
// vertically middle, colour 0.
TStyle GrBar_Dflt_Label_TInfo();

class cIMSRpt : public cSRpt {
 public:
  uint16_t RptVers = IMSRpt_Version;
  uint16_t GenFlags = 0;
  int16_t GenMode = IMSRpt_GenSwitch;
  int16_t MaxLineHth = NilShort;
  uint8_t SpareFlag = 1;
  uint8_t ShowRptName = 1;
  cVLT *LineHthTbl = nullptr;   // owned, i16 lines
  int16_t BarRowHth = 20;
  DBSearch *DBSrch = nullptr;   // owned
  DBSort *mDBSort = nullptr;    // owned
  GrBarLineTL *BarDefTbl = nullptr;   // owned
  int32_t CurBarDef = 1;
  TStyle BarLblTInfo = {};
  cImpExpPrefs *ImpExpPrefs = nullptr;   // owned
  uint8_t InRptMenu = 1;
  uint8_t RptMenuBreak = 0;
  uint8_t SubfldTitles = 1;
  int32_t FormID = 0;
  uint8_t FormShown = 0;
  uint8_t UseDfltForm = 0;
  int32_t DfltFormID = 1;
  // Not stored: set while an IMSRpt_LineHth_Hold lives (imsrptgen.h); the
  // dynamic columns it took (owned by the hold).
  bool mLineHthHeld = false;
  cVLT *mHeldDynCols = nullptr;

  // ---- cObj ----
  void Obj_Init() override;
  void Obj_Dispose() override;
  void Obj_SetType() override { mType = IMSRpt_Type; }
  ErrCd Obj_PutTo_RWBf(cRWBf *aBuf) override { return Obj_PutFlds_RWBf(aBuf); }
  ErrCd Obj_GetFrom_RWBf(cRWBf *aBuf) override;
  ErrCd Obj_PutFlds_RWBf(cRWBf *aBuf) override;
  ErrCd Obj_GetFlds_RWBf(cRWBf *aBuf) override;

  // ---- the report's operations ----
  void SRpt_Reset_Lines() override;
  void SRpt_Set_DB(cDB *aDB) override;
  void SRpt_Set_LineHth(int32_t aLine, int16_t aHth, bool aRedraw) override;
  int16_t SRpt_Get_LineHth(int32_t aLine) override;
  int16_t SRpt_Get_LineHth_Del(int32_t aLine) override { return SRpt_Get_LineHth(aLine); }
  // A column of a special field's subfile shows the line's rows there
  // in the list's order (IMSRpt_Get_NumSubLines); other linked columns are
  // the framework's.
  int32_t SRpt_Get_Col_RecID(int32_t aLine, uint16_t aColID, cVLT *aList) override;
  // A column of a special field's subfield is titled with the field's name,
  // a carriage return and its own title while SubfldTitles is set.
  void SRpt_Get_Col_Title(uint16_t aColID, cStr *aOut) override;
  // The application's line buffer (imsrptlrbf.h).
  cSRptLRBf *SRpt_New_LRBf(uint16_t aFileID) override;
  // Storage for the print object a stored report brings along.
  cObj *SRpt_New_PrintObj() override;

  // The header/footer with the application's variables; a new report's
  // default one carries Report Name and Page Number centred in the footer.
  cObj *SRpt_New_HdrFtr() override;
  cObj *SRpt_Make_HdrFtr() override;

  // A deleted field (or one whose type changed) leaves the bar definitions.
  void SRpt_Fld_Changed(uint16_t aFileID, uint16_t aFldID, int16_t aA, bool aTypesChanged, bool aDeleted,
                        int32_t aFlags) override;

  // Stores a line's height (0 for the default) without touching the total.
  void IMSRpt_Put_LineHth(int32_t aLine, int16_t aHth);

 private:
  void IMSRpt_Free_Owned();
  void IMSRpt_App_Defaults();
  ErrCd IMSRpt_Get_AppFlds(cRWBf *aBuf, ErrCd aErr);
  ErrCd IMSRpt_Get_Owned(cRWBf *aBuf);
  ErrCd IMSRpt_Get_Options(cRWBf *aBuf);
};

// The rows the line's record has in the subfile of the column's special
// field, appended to aList (4-byte RecIDs) when given; 0 when the column's
// file has no owner.
int32_t IMSRpt_Get_NumSubLines(cIMSRpt *aRpt, int32_t aLine, uint16_t aColID, cVLT *aList);
// The same rows' RecIDs, in the list's order; empty when there are none.
std::vector<uint16_t> IMSRpt_Get_SubLine_RecIDs(cIMSRpt *aRpt, int32_t aLine, uint16_t aColID);
// The most rows the record has in the subfile of any column not of the
// base file, at least 1: the lines a record takes in a text export.
int32_t IMSRpt_Get_Rec_NumSubRows(cIMSRpt *aRpt, uint16_t aRecID);

// A new report of the database over a base file, named "Report #n" and added
// to the database's reports at the end; null without a database or on failure.
cIMSRpt *IMSRpt_New(cDB *aDB, uint16_t aBaseFileID);
void IMSRpt_Make_Dflt_Name(cDB *aDB, cStr *aOut);
// Fills the database's table of the reports (imdbparts.h): a new "now",
// the lines of deleted records dropped, the reports marked for
// regeneration.
void IMSRpt_Install_DB();
// A copy through a memory stream named "<name> Copy", not added to the
// database; null on failure.
cIMSRpt *IMSRpt_Duplicate(cIMSRpt *aRpt);
void IMSRpt_Set_DBSrch(cIMSRpt *aRpt, DBSearch *aSrch);
void IMSRpt_Set_DBSort(cIMSRpt *aRpt, DBSort *aSort);
bool IMSRpt_Get_CurBarDef(cIMSRpt *aRpt, int32_t *aOut);
void IMSRpt_Set_CurBarDef(cIMSRpt *aRpt, int32_t aNum);
void IMSRpt_Make_BarDefTbl(cIMSRpt *aRpt);
void IMSRpt_Disp_BarDefTbl(cIMSRpt *aRpt);
// The height the bar rows take in a line: the highest graph line of the
// definitions times BarRowHth (the bars of each record are in bars/imsrptbar.h).
int16_t IMSRpt_Get_BarRows_Hth(cIMSRpt *aRpt);
// A field deleted, or whose type changed, leaves the definitions' ends that
// took their date or time from it; a deleted one leaves their labels too.
void IMSRpt_BarDefs_Drop_Fld(cIMSRpt *aRpt, uint16_t aFileID, uint16_t aFldID, bool aTypeChanged, bool aDeleted);
// The report name's style: the first column's heading style, bold, one size up.
TStyle IMSRpt_Get_Title_TInfo(cIMSRpt *aRpt);
