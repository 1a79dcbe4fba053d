// The reports' share of the application's database (their table of
// imdbparts.h): a new "now", records deleted while a report is not shown,
// and the mark that has the document window make a report again when it
// shows it.
#include "imdbparts.h"

#include "datetime.h"
#include "imdb.h"
#include "imsrereact.h"
#include "imsrpt.h"
#include "imsrptgen.h"

namespace {

cIMSRpt *Rpt_At(cDB *aDB, int32_t aPos) {
  return dynamic_cast<cIMSRpt *>(aDB->DB_Get_Rpt(aDB->DB_Get_RptID_At_Pos(aPos)));
}

// The report's part of a new current date. The report keeps the date it
// draws; with the Generator the report is rebuilt when it is next shown.
// The redraw of the columns that depend on the date comes with the report
// view.
void IMSRpt_Set_CurDate(cIMSRpt *aRpt, int32_t aDay, int16_t aMins, bool aDirty) {
  aRpt->CurDate = DateTime{aDay, aMins};
  if (aDirty) aRpt->GenFlags |= NeedsGen;
}

void Imdbrpts_Set_CurDate(cIMDB *aDB, int32_t aDay, int16_t aMins, bool aRecalced) {
  for (int32_t pos = 1; pos <= aDB->DB_Get_NumRpts(); ++pos)
    if (cIMSRpt *rpt = Rpt_At(aDB, pos)) IMSRpt_Set_CurDate(rpt, aDay, aMins, aRecalced);
  if (cIMSRpt *cur = Rpt_At(aDB, aDB->mCurRptPos)) IMSRpt_CurDate_Changed(cur, aRecalced);
}

// A report with the Generator off keeps its own list of RecIDs. Left there
// until the report is shown again, a deleted record's RecID would pass to the
// next new record, which would then stand in the deleted one's line.
// A shown report takes its lines out on the road that deleted them.
void Imdbrpts_Drop_Freed_Lines(cIMDB *aDB, cObjVLT *aDeleted) {
  for (int32_t pos = 1; aDeleted && pos <= aDB->DB_Get_NumRpts(); ++pos) {
    cIMSRpt *rpt = Rpt_At(aDB, pos);
    if (!rpt || !(rpt->GenFlags & GenOff) || IMSRpt_Get_Open_SRE(rpt)) continue;
    cDBFile *file = aDB->DB_Get_File(rpt->mBaseFileID);
    cVLT *ids = aDB->DB_Get_File_RecIDs(rpt->mBaseFileID, aDeleted);
    for (int32_t i = 1; file && ids && i <= ids->mNumLines; ++i) {
      uint16_t rec = 0;
      ids->VLT_Get_Line_Bytes(i, 0, &rec, 2);
      if (!file->DBFile_Is_RecID_Free(rec, nullptr)) continue;
      for (int32_t line; (line = IMSRpt_Get_RecDisLNum(rpt, rec, 1)) != NilLong;) {
        IMSRpt_Delete_Line(rpt, line);
        rpt->GenFlags |= NeedsGen;   // its sums are made again when it is shown
      }
    }
  }
}

// The document window regenerates a report marked so when it shows it.
void Imdbrpts_Set_Dirty(cDB *aDB, uint16_t aSkipRptID, bool aFlag) {
  for (int32_t pos = 1; aDB && pos <= aDB->DB_Get_NumRpts(); ++pos) {
    uint16_t id = aDB->DB_Get_RptID_At_Pos(pos);
    auto *rpt = dynamic_cast<cIMSRpt *>(aDB->DB_Get_Rpt(id));
    if (!rpt || id == aSkipRptID) continue;
    if (aFlag) rpt->GenFlags |= NeedsGen;
    else rpt->GenFlags &= static_cast<uint16_t>(~NeedsGen);
  }
}

}  // namespace

void IMSRpt_Install_DB() {
  IMDB_Install_Rpts(IMDBRptHooks{Imdbrpts_Set_CurDate, Imdbrpts_Drop_Freed_Lines, Imdbrpts_Set_Dirty});
}
