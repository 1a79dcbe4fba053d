// Documents for the user tests and the benchmarks, made through the
// application's own operations: the golden database with as many records
// as asked (field "n" holding 1, 2, ...) and reports that list them all.
#pragma once

#include <string>

#include "imdb_testkit.h"
#include "imsrpt.h"

inline void DocFix_Add_Records(cIMDB *aDB, int32_t aCount) {
  for (int32_t i = 3; i <= aCount; ++i) New_Rec(aDB, 1);
  for (int32_t i = 1; i <= aCount; ++i) Put_Text(aDB, 1, 1, uint16_t(i), std::to_string(i).c_str());
}

// A report of every record's "n", its Generator off.
inline void DocFix_Add_Report(cIMDB *aDB, const char *aName, int32_t aLines) {
  cIMSRpt *r = IMSRpt_New(aDB, 1);
  if (!r) return;
  r->mName.Str_Set_CStr(aName);
  ColRec c = {};
  c.FileID = 1;
  c.FldID = 1;
  c.FldType = FldType_Long;
  c.UseFldName = 1;
  c.ColWth = 90;
  r->SRpt_Add_Col(c, NilLong + 1);
  r->GenFlags |= IMSRpt_GenOff;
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

// A Hyperlink field "Web" whose record 1 holds a link to
// http://example.invalid/, shown as the current report's last column.
inline void DocFix_Add_Link_Col(cIMDB *aDB) {
  cObjectFld *web = ObjectFld_Of(Add_Fld(aDB, 1, FldType_Hyperlink, "Web"));
  if (!web) return;
  cStr path("http://example.invalid/");
  FldValRef ref;
  if (web->Fld_Str_To_Val(&path, nullptr, &ref)) web->Fld_Put_Val(1, ref);
  auto *r = dynamic_cast<cIMSRpt *>(aDB->DB_Get_Rpt(aDB->DB_Get_RptID_At_Pos(1)));
  if (!r) return;
  ColRec c = {};
  c.FileID = 1;
  c.FldID = web->mFldID;
  c.FldType = FldType_Hyperlink;
  c.UseFldName = 1;
  c.ColWth = 160;
  r->SRpt_Add_Col(c, NilLong + 1);
  // A schedule of eight periods before it, so that the column stays on the
  // screen beside the docked palettes.
  r->NumSchdlCols = 8;
}
