// The submittal log and the project log: their subfields, streams and the
// durations of their rows, counted through the document's work calendar.
#include "bug.h"
#include "datetime.h"
#include "db.h"
#include "imfld.h"
#include "lrbf.h"
#include "rwbf.h"
#include "wrkcal.h"

namespace {

cWrkCal *Cal_Of(cFld *aFld) { return aFld->mFile && aFld->mFile->mDB ? aFld->mFile->mDB->DB_Get_WrkCal() : nullptr; }
cDB *Logfld_DB_Of(cFld *aFld) { return aFld->mFile ? aFld->mFile->mDB : nullptr; }

// Start, finish and duration brought into agreement after one of them
// changed (1 start, 2 finish, 3 duration) with a mode (1 move the start,
// 2 move the finish, 3 recompute the duration). An empty change counts as
// a changed duration for modes 1 and 2 and a changed finish otherwise.
void Log_Solve(DateTime *aStart, DateTime *aFinish, double *aDuration, int16_t aUnit, cWrkCal *aCal,
               int16_t aChanged, int16_t aMode) {
  if (aChanged == NilShort) aChanged = aMode == 1 || aMode == 2 ? 3 : 2;
  Dur_Resolve(aStart, aFinish, aDuration, aUnit, aCal, aChanged, aMode);
}

// Whether a log's subfile is one: another file than the log's own, whose
// first fields have the kind's types. A document that says otherwise is
// left as it is.
bool Subfile_Fits(cOneToManyFld *aLog, const int16_t *aTypes, int aCount) {
  cDB *db = aLog->mFile ? aLog->mFile->mDB : nullptr;
  if (!db || aLog->mChildFileID == aLog->mFile->mFileID) return false;
  for (int i = 0; i < aCount; ++i) {
    cFld *fld = db->DB_Get_Fld(aLog->mChildFileID, static_cast<uint16_t>(i + 1));
    if (!fld || fld->mFldType != aTypes[i]) return false;
  }
  return true;
}

const int16_t kSubLogTypes[6] = {FldType_Date, FldType_Date, FldType_Date, FldType_Date, FldType_Number, FldType_Number};
const int16_t kProjLogTypes[6] = {FldType_Text, FldType_Date, FldType_Time, FldType_Date, FldType_Time, FldType_Number};

DateTime Day_At(int32_t aDay, int16_t aMins) { return aDay == NilLong ? Nil_DateTime() : DateTime{aDay, aMins}; }

ErrCd Store_Long(cDB *aDB, uint16_t aFileID, uint16_t aFldID, uint16_t aRecID, int32_t aValue) {
  ErrCd err = aDB->DB_Put_FldVal(aFileID, aFldID, aRecID, FldValRef_Make(nullptr, 0, &aValue, 4));
  IMFld_Recalc_Dependents(aDB, aFileID, aFldID, aRecID);
  return err;
}

ErrCd Store_Short(cDB *aDB, uint16_t aFileID, uint16_t aFldID, uint16_t aRecID, int16_t aValue) {
  ErrCd err = aDB->DB_Put_FldVal(aFileID, aFldID, aRecID, FldValRef_Make(nullptr, 0, &aValue, 2));
  IMFld_Recalc_Dependents(aDB, aFileID, aFldID, aRecID);
  return err;
}

ErrCd Store_Double(cDB *aDB, uint16_t aFileID, uint16_t aFldID, uint16_t aRecID, double aValue) {
  ErrCd err = aDB->DB_Put_FldVal(aFileID, aFldID, aRecID, FldValRef_Make(nullptr, 0, &aValue, 8));
  IMFld_Recalc_Dependents(aDB, aFileID, aFldID, aRecID);
  return err;
}

struct SubFldLine {
  int16_t mFldType;
  bool mUserEntry;
  const char *mName;
};

void Build_SubFlds(cDB *aDB, cDBFile *aFile, int16_t aList, const SubFldLine *aLines, int32_t aCount,
                   const char *aMainLink, cStr *aMainLinkOut) {
  for (int32_t i = 0; i < aCount; ++i) {
    cStr name;
    IMFld_Res_Text(aList, static_cast<int16_t>(i + 1), aLines[i].mName, &name);
    IMFld_Add_SubFld(aDB, aFile, aDB->DB_New_Fld(aLines[i].mFldType), &name, true, aLines[i].mUserEntry);
  }
  IMFld_Res_Text(aList, static_cast<int16_t>(aCount + 1), aMainLink, aMainLinkOut);
}

const char *const kStatus[] = {"Not Submitted", "In-House",  "Outstanding", "Rejected", "Revise and Resubmit",
                               "Approved as Noted", "Approved", "Reviewed Only"};
}  // namespace

// ---- submittal log -------------------------------------------------------------------------

void SubLogFld_Build_SubFlds(cDB *aDB, cDBFile *aFile, cStr *aMainLink) {
  const SubFldLine lines[] = {
      {FldType_Date, true, "Prim. Date Received"}, {FldType_Date, true, "Date Submitted"},
      {FldType_Date, true, "Date Returned"},       {FldType_Date, true, "Prim. Date Returned"},
      {FldType_Number, false, "Duration"},         {FldType_Number, false, "Primary Duration"},
      {FldType_Text, true, "Status"},
  };
  Build_SubFlds(aDB, aFile, 967, lines, 7, "SubLog: MainLink", aMainLink);
  IMFld_Build_ChoicLst(aFile->DBFile_Get_Fld(SubLog_Status), 0, 968, 3, kStatus, 8);
}

void cSubLogFld::Obj_Init() {
  cIMOneToManyFld::Obj_Init();
  mUnits = DurUnit_WorkDays;
  mPassThru = 0;
}

ErrCd cSubLogFld::IMFld_Put_Rest(cRWBf *aBuf) {
  ErrCd err = aBuf->RWBf_Put_Short(mUnits);
  if (!err) err = aBuf->RWBf_Put_UChar(mPassThru);
  return err;
}

ErrCd cSubLogFld::IMFld_Get_Rest(cRWBf *aBuf) {
  ErrCd err = aBuf->RWBf_Get_Short(&mUnits);
  if (!err) err = aBuf->RWBf_Get_UChar(&mPassThru);
  return err;
}

void SubLogFld_Get_InfoMod(uint16_t aFldID, int16_t *aInfoMod, int16_t *aValType) {
  static const int16_t kMap[5][2] = {{0, 0}, {1, 1}, {1, 2}, {2, 2}, {2, 1}};
  int i = aFldID >= 1 && aFldID <= 4 ? aFldID : 0;
  *aInfoMod = kMap[i][0];
  *aValType = kMap[i][1];
}

void cSubLogFld::SubLogFld_Calc_Duration(DateTime *aStart, DateTime *aEnd, double *aDuration, int16_t aChanged,
                                         int16_t aMode) {
  bool endEmpty = DateTime_Is_Nil(*aEnd);
  if (endEmpty) {
    cDB *db = Logfld_DB_Of(this);
    if (db) db->DB_Get_CurDate(&aEnd->mDay, &aEnd->mMins);
    else *aEnd = DateTime_Get_Now();
  }
  *aDuration = NilDouble;
  Log_Solve(aStart, aEnd, aDuration, mUnits, Cal_Of(this), aChanged, aMode);
  if (endEmpty) *aEnd = Nil_DateTime();
}

void cSubLogFld::SubLogFld_VDate_LRBf(cLRBf *aLRBf, uint16_t aFldID, bool) {
  Bug_Str_Long("cSubLogFld FldID: ", aFldID);
  int16_t infoMod = 0, valType = 0;
  SubLogFld_Get_InfoMod(aFldID, &infoMod, &valType);
  if (infoMod == 0 || !aLRBf || !Subfile_Fits(this, kSubLogTypes, 6)) return;
  Bug_Str_2Long("InfoMod, aValType = ", infoMod, valType);
  SubLogFld_Recalc_Pair(aLRBf, valType, infoMod);
}

// The primary pair is (1, 4) with its result in 6, the secondary (2, 3) in 5.
void cSubLogFld::SubLogFld_Recalc_Pair(cLRBf *aLRBf, int16_t aValType, int16_t aInfoMod) {
  uint16_t startFld = aValType == 1 ? SubLog_PrimReceived : SubLog_Submitted;
  uint16_t endFld = aValType == 1 ? SubLog_PrimReturned : SubLog_Returned;
  uint16_t resFld = aValType == 1 ? SubLog_PrimDuration : SubLog_Duration;
  DateTime start = Day_At(aLRBf->LRBf_Get_Long(mChildFileID, startFld), 0);
  DateTime end = Day_At(aLRBf->LRBf_Get_Long(mChildFileID, endFld), MinsPerDay);
  double dur = NilDouble;
  SubLogFld_Calc_Duration(&start, &end, &dur, aInfoMod, 3);
  aLRBf->LRBf_Put_Date(mChildFileID, startFld, start.mDay);
  aLRBf->LRBf_Put_Date(mChildFileID, endFld, end.mDay);
  aLRBf->LRBf_Put_Double(mChildFileID, resFld, dur);
}

void cSubLogFld::SubLogFld_Recalc_All(int16_t aMode) {
  Bug_Str("Submittal Log - Recalculating Durations and stuff");
  cDB *db = Logfld_DB_Of(this);
  cDBFile *file = db ? db->DB_Get_File(mChildFileID) : nullptr;
  if (!file || !Subfile_Fits(this, kSubLogTypes, 6)) return;
  const uint16_t pairs[2][3] = {{SubLog_PrimReceived, SubLog_PrimReturned, SubLog_PrimDuration},
                                {SubLog_Submitted, SubLog_Returned, SubLog_Duration}};
  uint16_t sub = mChildFileID;
  for (uint16_t rec = IMFld_Next_RecID(file, 0); rec; rec = IMFld_Next_RecID(file, rec))
    for (const auto &p : pairs) {
      double dur = db->DB_Get_FldVal_Double(sub, sub, p[2], rec);
      if (Fld_Double_Is_Nil(dur)) continue;
      DateTime start = Day_At(db->DB_Get_FldVal_Long(sub, sub, p[0], rec), 0);
      DateTime end = Day_At(db->DB_Get_FldVal_Long(sub, sub, p[1], rec), MinsPerDay);
      SubLogFld_Calc_Duration(&start, &end, &dur, NilShort, aMode);
      if (aMode == 1) Store_Long(db, sub, p[0], rec, start.mDay);
      else if (aMode == 2) Store_Long(db, sub, p[1], rec, end.mDay);
      else Store_Double(db, sub, p[2], rec, dur);
    }
}

// ---- project log -----------------------------------------------------------------------------

void ProjLogFld_Build_SubFlds(cDB *aDB, cDBFile *aFile, cStr *aMainLink) {
  const SubFldLine lines[] = {
      {FldType_Text, true, "Name"},        {FldType_Date, true, "Start Date"}, {FldType_Time, true, "Start Time"},
      {FldType_Date, true, "Finish Date"}, {FldType_Time, true, "Finish Time"}, {FldType_Number, true, "Duration"},
  };
  Build_SubFlds(aDB, aFile, 966, lines, 6, "ProjLog: MainLink", aMainLink);
}

void cProjLogFld::Obj_Init() {
  cIMOneToManyFld::Obj_Init();
  mUnits = DurUnit_WorkDays;
  const int8_t modes[4] = {0, 2, 3, 2};
  for (int i = 0; i < 4; ++i) mModes[i] = modes[i];
  mShowTimes = 0;
}

ErrCd cProjLogFld::IMFld_Put_Rest(cRWBf *aBuf) {
  ErrCd err = aBuf->RWBf_Put_Short(mUnits);
  for (int i = 0; i < 4 && !err; ++i) err = aBuf->RWBf_Put_Char(mModes[i]);
  if (!err) err = aBuf->RWBf_Put_UChar(mShowTimes);
  return err;
}

ErrCd cProjLogFld::IMFld_Get_Rest(cRWBf *aBuf) {
  ErrCd err = aBuf->RWBf_Get_Short(&mUnits);
  for (int i = 0; i < 4 && !err; ++i) err = aBuf->RWBf_Get_Char(&mModes[i]);
  if (!err) err = aBuf->RWBf_Get_UChar(&mShowTimes);
  return err;
}

int16_t ProjLogFld_Get_InfoMod(uint16_t aFldID) {
  switch (aFldID) {
    case ProjLog_StartDate:
    case ProjLog_StartTime: return 1;
    case ProjLog_FinishDate:
    case ProjLog_FinishTime: return 2;
    case ProjLog_Duration: return 3;
    default: return 0;
  }
}

void ProjLogFld_Copy_Modes(const int8_t aFrom[4], int8_t aTo[4]) {
  for (int i = 1; i < 4; ++i) aTo[i] = aFrom[i];
}

void cProjLogFld::ProjLogFld_VDate_LRBf(cLRBf *aLRBf, uint16_t aFldID, bool aFlag) {
  Bug_Str_Long("Project Log FldID: ", aFldID);
  int16_t infoMod = ProjLogFld_Get_InfoMod(aFldID);
  if (infoMod == 0 || !aLRBf || !Subfile_Fits(this, kProjLogTypes, 6)) return;
  Bug_Str_Long("InfoMod = ", infoMod);
  ProjLogFld_Complete_DateTime(aLRBf, aFldID);
  int16_t mode = aFlag ? 3 : mModes[infoMod];
  ProjLogFld_Solve(aLRBf, infoMod, mode);
}

// A date without its time takes the day's first (start) or last (finish)
// working minute for the working units, else 0 or 1440; a day without
// working time has no such minute and takes 0 or 1440 too, so that a finish
// typed on a day off is a finish and the row keeps its duration. A time
// without its date takes today.
void cProjLogFld::ProjLogFld_Complete_DateTime(cLRBf *aLRBf, uint16_t aFldID) {
  bool isTime = aFldID == ProjLog_StartTime || aFldID == ProjLog_FinishTime;
  uint16_t d = isTime ? static_cast<uint16_t>(aFldID - 1) : aFldID;
  if (d != ProjLog_StartDate && d != ProjLog_FinishDate) return;
  DateTime dt;
  aLRBf->LRBf_Get_DateTime(mChildFileID, d, d + 1, &dt);
  bool dayEmpty = dt.mDay == NilLong, timeEmpty = dt.mMins == NilShort;
  if (isTime && !timeEmpty) {
    if (!dayEmpty) return;
    dt.mDay = Date_Get_Today();
  } else if (dayEmpty) {
    dt.mMins = NilShort;
  } else if (timeEmpty) {
    bool start = d == ProjLog_StartDate;
    cWrkCal *cal = Cal_Of(this);
    bool work = (mUnits == DurUnit_WorkHours || mUnits == DurUnit_WorkDays) && cal;
    int16_t edge = work ? cal->WrkCal_Get_Day_Bound(start ? 1 : 2, dt.mDay) : NilShort;
    dt.mMins = edge != NilShort ? edge : (start ? 0 : MinsPerDay);
  } else {
    return;
  }
  aLRBf->LRBf_Put_DateTime(mChildFileID, d, d + 1, dt.mDay, dt.mMins);
}

void cProjLogFld::ProjLogFld_Solve(cLRBf *aLRBf, int16_t aChanged, int16_t aMode) {
  DateTime start, finish;
  aLRBf->LRBf_Get_DateTime(mChildFileID, ProjLog_StartDate, ProjLog_StartTime, &start);
  aLRBf->LRBf_Get_DateTime(mChildFileID, ProjLog_FinishDate, ProjLog_FinishTime, &finish);
  double dur = aLRBf->LRBf_Get_Double(mChildFileID, ProjLog_Duration);
  Log_Solve(&start, &finish, &dur, mUnits, Cal_Of(this), aChanged, aMode);
  aLRBf->LRBf_Put_DateTime(mChildFileID, ProjLog_StartDate, ProjLog_StartTime, start.mDay, start.mMins);
  aLRBf->LRBf_Put_DateTime(mChildFileID, ProjLog_FinishDate, ProjLog_FinishTime, finish.mDay, finish.mMins);
  aLRBf->LRBf_Put_Double(mChildFileID, ProjLog_Duration, dur);
}

void cProjLogFld::ProjLogFld_Recalc_All(int16_t aMode) {
  cDB *db = Logfld_DB_Of(this);
  cDBFile *file = db ? db->DB_Get_File(mChildFileID) : nullptr;
  if (!file || !Subfile_Fits(this, kProjLogTypes, 6)) return;
  cWrkCal *cal = Cal_Of(this);
  uint16_t sub = mChildFileID;
  for (uint16_t rec = IMFld_Next_RecID(file, 0); rec; rec = IMFld_Next_RecID(file, rec)) {
    double dur = db->DB_Get_FldVal_Double(sub, sub, ProjLog_Duration, rec);
    if (Fld_Double_Is_Nil(dur)) continue;
    DateTime start = {db->DB_Get_FldVal_Long(sub, sub, ProjLog_StartDate, rec),
                      db->DB_Get_FldVal_Short(sub, sub, ProjLog_StartTime, rec)};
    DateTime finish = {db->DB_Get_FldVal_Long(sub, sub, ProjLog_FinishDate, rec),
                       db->DB_Get_FldVal_Short(sub, sub, ProjLog_FinishTime, rec)};
    int32_t mins = Dur_Units_To_Mins(dur, mUnits, cal);
    bool hasStart = !DateTime_Is_Nil(start), hasFinish = !DateTime_Is_Nil(finish);
    if (aMode == 1 && hasFinish) {
      DateTime out;
      DateTime_Sub_Dur(finish, mins, &out, mUnits, cal);
      if (DateTime_Is_Nil(out)) continue;   // cannot be computed: kept as read
      Store_Long(db, sub, ProjLog_StartDate, rec, out.mDay);
      Store_Short(db, sub, ProjLog_StartTime, rec, out.mMins);
    } else if (aMode == 2 && hasStart) {
      DateTime out;
      DateTime_Add_Dur(start, mins, &out, mUnits, cal, true);
      if (DateTime_Is_Nil(out)) continue;
      Store_Long(db, sub, ProjLog_FinishDate, rec, out.mDay);
      Store_Short(db, sub, ProjLog_FinishTime, rec, out.mMins);
    } else if (aMode == 3 && hasStart) {
      double newDur = NilDouble;
      if (hasFinish) {
        int32_t between = NilLong;
        DateTime_Dur_Between(start, finish, &between, mUnits, cal);
        newDur = Dur_Mins_To_Units(between, mUnits, cal);
        if (Fld_Double_Is_Nil(newDur)) continue;
      }
      Store_Double(db, sub, ProjLog_Duration, rec, newDur);
    }
  }
}
