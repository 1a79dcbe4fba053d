// The large document the benchmark programs over a document window open: a
// report "Items" of RECORDS records × 10 Text fields F0 .. F9, made by
// importing the import benchmark's tab-separated text into an empty report
// and written as a document file. Field f of record r holds
// "v<f>-<5 digits>". Windows only.
#pragma once

#include <cstdio>
#include <string>

#include "dbfile.h"
#include "docbench_testkit.h"
#include "imimpexp.h"
#include "imimpexpin.h"
#include "imsrpt.h"
#include "imsrptgen.h"
#include "numfmt.h"

constexpr int TsvDoc_Flds = 10;

inline std::string TsvDoc_Text(int32_t aRecords) {
  std::string text;
  for (int32_t r = 0; r < aRecords; ++r) {
    for (int f = 0; f < TsvDoc_Flds; ++f) {
      char cell[16];
      std::snprintf(cell, sizeof cell, "v%d-%05d", f, int((r * 7919 + f) % 100000));
      text += cell;
      text += f + 1 < TsvDoc_Flds ? '\t' : '\r';
    }
    text += '\n';
  }
  return text;
}

// Writes the document at aPath, its report's Generator turned off when
// aGenOff; false when the import or the file failed.
inline bool TsvDoc_Write(const std::string &aPath, int32_t aRecords, bool aGenOff) {
  class cQuietView : public cIMRptView {};
  NumFmt_Set_Dflt_Syms();
  cIMDB *db = IMDB_New(nullptr, nullptr);
  cStr items("Items");
  db->DB_Add_File(0, new cDBFile, &items, true, true);
  for (int f = 0; f < TsvDoc_Flds; ++f) {
    cStr n(("F" + std::to_string(f)).c_str());
    db->DB_Add_Fld(1, db->DB_New_Fld(FldType_Text), &n, true, true);
  }
  cIMSRpt *rpt = IMSRpt_New(db, 1);
  rpt->mName.Str_Set_CStr("Items");
  for (int f = 1; f <= TsvDoc_Flds; ++f) rpt->SRpt_Add_FldCol(1, uint16_t(f), 0);
  db->mCurRptPos = 1;
  cQuietView view;
  IMSRpt_Add_View(rpt, &view);
  cImpExpPrefs *prefs = ImpExpPrefs_New();
  prefs->MonitorRecs = 0;
  const std::string tsv = TsvDoc_Text(aRecords);
  bool ok = false;
  {
    cImpExpRun run(prefs, rpt, &view);
    run.ImpExp_Set_Bytes(reinterpret_cast<const uint8_t *>(tsv.data()), int32_t(tsv.size()));
    ok = run.ImpExp_Import(nullptr) && run.ImpExp_Records() == aRecords;
  }
  IMSRpt_Remove_View(rpt, &view);
  if (aGenOff) rpt->GenFlags |= GenOff;
  ok = ok && rpt->SRpt_Get_NumLines() == aRecords;
  Disp_Obj(prefs);
  if (!ok) {
    Disp_Obj(db);
    return false;
  }
  return DocBench_Write(aPath, db);
}
