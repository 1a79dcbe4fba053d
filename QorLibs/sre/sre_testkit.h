// Test helpers of the report view's tests and test programs: the database
// sample in a database with the default work calendar (weekends shaded),
// with as many more tasks as asked, and the sample report over its tasks.
#pragma once

#include <string>

#include "db_testkit.h"
#include "srpt.h"
#include "wrkcal.h"

class cCalDB : public cDB {
 public:
  cWrkCal *mCal = nullptr;
  cWrkCal *DB_Get_WrkCal() override { return mCal; }
};

// The database sample's tasks Piers, Deck and Bore with their notes, then
// aMore tasks "Task 4", "Task 5", ... of 8 hours each, all of the project
// Bridge.
inline cDB *Cal_Sample_DB(int32_t aMore = 0) {
  auto *db = static_cast<cCalDB *>(DB_Init_New(new cCalDB, nullptr, nullptr));
  db->mCal = WrkCal_New(new cWrkCal);
  Sample_Schema(db);
  // Every task belongs to the project its dependent link needs, so that a
  // task edited through a record buffer stays a record.
  uint16_t project = New_Rec(db, kProjects);
  Put_Text(db, kProjects, kName, project, "Bridge");
  struct { const char *mTitle, *mHours; } tasks[] = {{"Piers", "40"}, {"Deck", "120"}, {"Bore", "300"}};
  for (auto &t : tasks) {
    uint16_t r = New_Rec(db, kTasks);
    Put_Text(db, kTasks, kTitle, r, t.mTitle);
    Put_Text(db, kTasks, kHours, r, t.mHours);
    Put_Link(db, kTasks, kProject, r, project);
  }
  for (int32_t i = 0; i < aMore; ++i) {
    uint16_t r = New_Rec(db, kTasks);
    Put_Text(db, kTasks, kTitle, r, ("Task " + std::to_string(i + 4)).c_str());
    Put_Text(db, kTasks, kHours, r, "8");
    Put_Link(db, kTasks, kProject, r, project);
  }
  struct { const char *mNote; uint16_t mTask; } notes[] = {{"check rebar", 1}, {"pour Friday", 2}, {nullptr, 1}};
  for (auto &n : notes) {
    uint16_t r = New_Rec(db, kNotes);
    if (n.mNote) Put_Text(db, kNotes, kNote, r, n.mNote);
    Put_Link(db, kNotes, kTask, r, n.mTask);
  }
  return db;
}

// The sample report: the tasks' titles, hours and linked notes; aDays days
// in the schedule between Hours and Notes; the title column locked at the
// left; a top heading of 30; aLines task records as its lines.
inline void Fix_Sample_Rpt(cSRpt *r, cDB *aDB, int32_t aLines = 3, int32_t aDays = 14) {
  r->NumLLckCols = 1;
  r->NumRLckCols = 0;
  r->DefLineHth = 20;
  auto add = [&](uint16_t aFile, uint16_t aFld, int16_t aWth, const char *aTitle) {
    ColRec c = {};
    c.FileID = aFile;
    c.FldID = aFld;
    c.ColWth = aWth;
    cFld *fld = aDB->DB_Get_Fld(aFile, aFld);
    c.FldType = fld ? fld->mFldType : 0;
    c.DataTInfo = RptStl_Make(0, 9, 0, -1, 0, 0);
    c.HdgTInfo = RptStl_Make(0, 9, 1, 0, 0, 0);
    uint16_t id = r->SRpt_Add_Col(c, NilLong + 1);
    ColRec *rec = r->SRpt_Get_ColRec(id);
    rec->Title = new cStr(aTitle);
    rec->UseFldName = 0;
    return id;
  };
  add(kTasks, kTitle, 90, "Task");
  add(kTasks, kHours, 50, "Hours");
  uint16_t notes = add(kNotes, kNote, 100, "Notes");
  r->SRpt_Get_ColRec(notes)->LnkFldID = kTask;
  r->SchdlBeforeRptCol = 3;
  r->NumSchdlCols = aDays;
  r->BaseUnits = 2;
  r->UnitWth[2] = 16;
  r->ShowTopScale = 1;
  r->TopScaleHth = 30;
  r->ShowColSums = 0;
  r->BotScaleHth = 0;
  r->ShowCurDate = 0;
  r->GridKind = NilShort;
  for (int32_t id = 1; id <= aLines; ++id) r->RecDisTbl->VLT_Insert_Value(r->RecDisTbl->mNumLines + 1, uint32_t(id));
  r->TotHthLines = 20 * aLines;
}
