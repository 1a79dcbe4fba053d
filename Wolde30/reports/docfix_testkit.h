// Documents for the user tests and the benchmarks, made through the
// application's own operations: the golden database with as many records
// as asked (field "n" holding 1, 2, ...) and reports that list them all.
#pragma once

#include <string>

#include "datetime.h"
#include "imdb_testkit.h"
#include "imfld_testkit.h"
#include "imsrpt.h"

inline void DocFix_Add_Records(cIMDB *aDB, int32_t aCount) {
  for (int32_t i = 3; i <= aCount; ++i) New_Rec(aDB, 1);
  for (int32_t i = 1; i <= aCount; ++i) Put_Text(aDB, 1, 1, uint16_t(i), std::to_string(i).c_str());
}

// A column of the field as the program adds one (the default heading and
// value styles, which a zeroed record would lack), aWth pixels wide, at aPos
// (past the last: at the end).
inline uint16_t DocFix_Add_Col(cSRpt *aRpt, uint16_t aFileID, uint16_t aFldID, int16_t aWth, int32_t aPos) {
  const uint16_t id = aRpt->SRpt_Add_FldCol(aFileID, aFldID, aPos);
  if (ColRec *c = aRpt->SRpt_Get_ColRec(id)) c->ColWth = aWth;
  return id;
}

// A report of every record's "n", its Generator off.
inline void DocFix_Add_Report(cIMDB *aDB, const char *aName, int32_t aLines) {
  cIMSRpt *r = IMSRpt_New(aDB, 1);
  if (!r) return;
  r->mName.Str_Set_CStr(aName);
  DocFix_Add_Col(r, 1, 1, 90, NilLong + 1);
  r->GenFlags |= GenOff;
  for (int32_t i = 1; i <= aLines; ++i) r->RecDisTbl->VLT_Insert_Value(r->RecDisTbl->mNumLines + 1, uint32_t(i));
  r->TotHthLines = aLines * r->DefLineHth;
}

// The golden database with aRecords records and the reports "Schedule"
// (current), "Costs" and "Log".
inline cIMDB *DocFix_Reports_DB(int32_t aRecords) {
  cIMDB *db = IMDoc_Golden_DB();
  db->mUpdtInterval = IMDB_Dflt_Interval;
  DocFix_Add_Records(db, aRecords);
  for (const char *name : {"Schedule", "Costs", "Log"}) DocFix_Add_Report(db, name, aRecords);
  db->mCurRptPos = 1;
  return db;
}

// The reports document of two records with three calculations in Main
// File, one reading the document's date, so that opening it recomputes
// two of them over every record: "A" [n] * 1, "B" [A] +
// Duration(FileDate(), FileDate(), 3) and "C" "t" + NumToText([B]). Main
// File then claims 65,532 records, as a file can for a few bytes; records
// 1 and 2 hold values. Its date is day 10,000, long past, so that opening
// it brings the date to the clock. With aTerms (at most 900: a formula
// holds fewer than 32,768 characters), a fourth calculation "D" adds to
// [B] aTerms times the words of the document's date written out: a few
// bytes more make one evaluation of a record cost as much as aTerms.
inline cIMDB *DocFix_Claims_DB(int32_t aTerms = 0) {
  cIMDB *db = DocFix_Reports_DB(2);
  db->DB_Build_CalcMgr();
  Add_Calc(db, 1, "A", "[n] * 1");
  Add_Calc(db, 1, "B", "[A] + Duration(FileDate(), FileDate(), 3)");
  Add_Calc(db, 1, "C", "\"t\" + NumToText([B])");
  std::string sum = "[B]";
  for (int32_t i = 0; i < aTerms; ++i) sum += " + NumWords(DateToText(FileDate()))";
  if (aTerms > 0) Add_Calc(db, 1, "D", sum.c_str());
  db->DB_Get_File(1)->mRecSrv->mLastID = 65532;
  db->mCurDay = 10000;
  return db;
}

// A Hyperlink field "Web" whose record 1 holds a link to
// http://example.invalid/, shown as the current report's last column, or
// with aBeside right after its first column, before the schedule.
inline void DocFix_Add_Link_Col(cIMDB *aDB, bool aBeside = false) {
  cObjectFld *web = ObjectFld_Of(Add_Fld(aDB, 1, FldType_Hyperlink, "Web"));
  if (!web) return;
  cStr path("http://example.invalid/");
  FldValRef ref;
  if (web->Fld_Str_To_Val(&path, nullptr, &ref)) web->Fld_Put_Val(1, ref);
  auto *r = dynamic_cast<cIMSRpt *>(aDB->DB_Get_Rpt(aDB->DB_Get_RptID_At_Pos(1)));
  if (!r) return;
  DocFix_Add_Col(r, 1, web->mFldID, 160, aBeside ? 2 : NilLong + 1);
  // A schedule of eight periods before it, so that the column stays on the
  // screen beside the docked palettes.
  if (!aBeside) r->NumSchdlCols = 8;
  else if (r->SchdlBeforeRptCol == 2) r->SchdlBeforeRptCol = 3;   // the schedule after it
}

// A document for dragging time bars: "Main File" with "Name" and the
// project log "Plan" counted in work days; record 1 ("Deck") plans one row
// from Monday 1 March 2027 8:00 to Friday 17:00, 5 work days. The current
// report "Gantt", its Generator off, shows the name beside a timeline of
// weeks 56 pixels wide (a pixel is three hours) from the week before, with
// the current bar definition over the plan's rows.
// aRows rows of the project log, each a week after the one before; with
// more than two the bars' rows make the line higher than its default.
inline cIMDB *DocFix_Bars_DB(int aRows = 1) {
  NumFmt_Set_Dflt_Syms();
  cIMDB *db = IMDB_New(nullptr, nullptr);
  cStr main("Main File"), plan("Plan");
  db->DB_Add_File(0, new cDBFile, &main, true, true);
  uint16_t nameFld = Add_Fld(db, 1, FldType_Text, "Name")->mFldID;
  auto *log = static_cast<cProjLogFld *>(IMDB_Add_Special_Fld(db, 1, IMFldType_ProjLog, &plan));
  if (!log) return db;
  log->mUnits = DurUnit_WorkDays;
  const uint16_t sub = log->mChildFileID;
  New_Rec(db, 1);
  Put_Text(db, 1, nameFld, 1, "Deck");
  IMDB_Set_RecName_Fld(db, 1, nameFld);
  const int32_t mon = Monday_From(Date_MDY_To_DayNum(3, 1, 2027));
  for (int i = 0; i < aRows; ++i) {
    RowSet row(db, sub, 0, 1);
    row.mSet->LRBf_Put_DateTime(sub, ProjLog_StartDate, ProjLog_StartTime, mon + 7 * i, 480);
    row.mSet->LRBf_Put_DateTime(sub, ProjLog_FinishDate, ProjLog_FinishTime, mon + 7 * i + 4, 1020);
    IMDB_VDate_SubFld_LRBf(db, sub, ProjLog_FinishDate, row.mSet, true);
    row.Save();
  }
  cIMSRpt *r = IMSRpt_New(db, 1);
  if (!r) return db;
  r->mName.Str_Set_CStr("Gantt");
  DocFix_Add_Col(r, 1, nameFld, 90, NilLong + 1);
  r->SchdlBeforeRptCol = 2;
  r->NumSchdlCols = 6;
  r->BaseUnits = 3;
  r->UnitWth[3] = 56;
  r->SchdlStart = DateTime{mon - 7, 0};
  r->SRpt_Schdl_Changed();
  r->DefLineHth = 40;
  r->BarRowHth = 20;
  r->GenFlags |= GenOff;
  r->RecDisTbl->VLT_Insert_Value(1, 1);
  r->TotHthLines = r->DefLineHth;
  if (aRows > 2) r->SRpt_Set_LineHth(1, int16_t(aRows * r->BarRowHth), false);
  IMSRpt_Make_BarDefTbl(r);
  GrBarLine def;
  GrBarLine_Clear(&def);
  def.GraphLine = 1;
  def.Start = GrBarPoint{sub, ProjLog_StartDate, sub, ProjLog_StartTime, 0, 0, nullptr, NilLong, NilShort, 0};
  def.Finish = GrBarPoint{sub, ProjLog_FinishDate, sub, ProjLog_FinishTime, 0, 0, nullptr, NilLong, NilShort, 0};
  r->BarDefTbl->GrBarLineTL_Insert_New(def, 0);
  IMSRpt_Set_CurBarDef(r, 1);
  db->mCurRptPos = 1;
  return db;
}

// The current report shows 40 weeks from Monday 5 January 2026 and prints
// Fit to Pages two pages across, with the format's default margins.
inline void DocFix_Fit_Weeks(cIMDB *aDB) {
  auto *r = dynamic_cast<cIMSRpt *>(aDB->DB_Get_Rpt(aDB->DB_Get_RptID_At_Pos(1)));
  if (!r) return;
  r->NumSchdlCols = 40;
  r->BaseUnits = 3;
  r->SchdlStart = DateTime{Date_MDY_To_DayNum(1, 5, 2026), 0};
  r->SRpt_Schdl_Changed();
  r->CurPrtFmt = 2;
  PrtFmt &f = r->PrtFmts[2];
  f.PrtFlags = uint16_t((f.PrtFlags & ~(0xFF << 3)) | (2 << 3));
}
