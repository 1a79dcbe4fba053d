// The application's database: its stream, its "now", the record name and
// alignment table, its subfields and the deletes that cascade through them.
#include "imdb.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "applists.h"
#include "bug.h"
#include "datetime.h"
#include "dbcalcmgr.h"
#include "dbfpkg.h"
#include "dbmgr.h"
#include "dbonetomanymgr.h"
#include "lrbf.h"
#include "onetomanybftbl.h"
#include "dochdr.h"
#include "imdbparts.h"
#include "imdoc.h"
#include "rwbf.h"
#include "srpt.h"
#include "str.h"
#include "watch.h"
#include "wrkcal.h"

namespace {

struct AlignLine {
  uint16_t mFileID;
  uint16_t mFldID;
  int16_t mCode;
};

AlignLine Align_At(cVLT *aTbl, int32_t aLine) {
  AlignLine l{};
  const uint8_t *p = aTbl->VLT_Get_LinePtr(aLine);
  if (p) memcpy(&l, p, sizeof l);
  return l;
}

uint32_t Align_Key(uint16_t aFileID, uint16_t aFldID) { return (uint32_t{aFileID} << 16) | aFldID; }

// The line of a field, or where it would go (as a negative line number).
int32_t Align_Find(cVLT *aTbl, uint16_t aFileID, uint16_t aFldID) {
  uint32_t key = Align_Key(aFileID, aFldID);
  int32_t lo = 1, hi = aTbl ? aTbl->mNumLines : 0;
  while (lo <= hi) {
    int32_t mid = lo + (hi - lo) / 2;
    AlignLine l = Align_At(aTbl, mid);
    uint32_t have = Align_Key(l.mFileID, l.mFldID);
    if (have == key) return mid;
    if (have < key) lo = mid + 1;
    else hi = mid - 1;
  }
  return -lo;
}

// A table read from a document is put in order, so lookups hold whatever
// order it was stored in.
void Align_Sort(cVLT *aTbl) {
  std::vector<AlignLine> lines;
  for (int32_t i = 1; i <= aTbl->mNumLines; ++i) lines.push_back(Align_At(aTbl, i));
  std::stable_sort(lines.begin(), lines.end(), [](const AlignLine &a, const AlignLine &b) {
    return Align_Key(a.mFileID, a.mFldID) < Align_Key(b.mFileID, b.mFldID);
  });
  for (int32_t i = 1; i <= aTbl->mNumLines; ++i) aTbl->VLT_Set_Line(i, &lines[static_cast<size_t>(i - 1)]);
}

// Nothing happens while the current text editor holds an unfinished change.
// A document without windows has no text editor.
bool IMDB_Editor_Has_Change() { return false; }

uint16_t gUntitledCount = 0;

// A message of the database: shown through the documents' message hook.
void IMDB_Tell(int16_t aList, int16_t aItem) { Doc_Tell_Message(aList, aItem); }

}  // namespace

cIMDB *IMDB_Of(cDB *aDB) { return dynamic_cast<cIMDB *>(aDB); }

// ---- the features' parts (see imdbparts.h) ----------------------------------------------------

namespace {
IMDBFormHooks gImdbForms;   // the forms', when the program registers its makers
IMDBRptHooks gImdbRpts;     // the reports', likewise
}  // namespace

void IMDB_Install_Forms(const IMDBFormHooks &aHooks) { gImdbForms = aHooks; }

const IMDBFormHooks &IMDB_Get_Forms() { return gImdbForms; }

cObj *IMDB_New_FormMgr(cIMDB *aDB) { return gImdbForms.mNew_Mgr ? gImdbForms.mNew_Mgr(aDB) : nullptr; }

ErrCd IMDB_Put_FormMgr(cIMDB *aDB, cRWBf *aBuf) {
  return gImdbForms.mPut_Mgr ? gImdbForms.mPut_Mgr(aDB, aBuf) : ErrStream;
}

ErrCd IMDB_Get_FormMgr(cIMDB *aDB, cRWBf *aBuf) {
  return gImdbForms.mGet_Mgr ? gImdbForms.mGet_Mgr(aDB, aBuf) : ErrStream;
}

void IMDB_Forms_Fld_Deleted(cIMDB *aDB, uint16_t aFileID, uint16_t aFldID) {
  if (gImdbForms.mFld_Deleted) gImdbForms.mFld_Deleted(aDB, aFileID, aFldID);
}

void IMDB_Install_Rpts(const IMDBRptHooks &aHooks) { gImdbRpts = aHooks; }

const IMDBRptHooks &IMDB_Get_Rpts() { return gImdbRpts; }

void IMDB_Rpts_Set_CurDate(cIMDB *aDB, int32_t aDay, int16_t aMins, bool aRecalced) {
  if (gImdbRpts.mSet_CurDate) gImdbRpts.mSet_CurDate(aDB, aDay, aMins, aRecalced);
}

void IMDB_Rpts_Drop_Freed_Lines(cIMDB *aDB, cObjVLT *aDeleted) {
  if (gImdbRpts.mDrop_Freed_Lines) gImdbRpts.mDrop_Freed_Lines(aDB, aDeleted);
}

void IMDB_Set_Rpts_Dirty(cDB *aDB, uint16_t aSkipRptID, bool aFlag) {
  if (gImdbRpts.mSet_Dirty) gImdbRpts.mSet_Dirty(aDB, aSkipRptID, aFlag);
}

// ---- cObj -------------------------------------------------------------------------

void cIMDB::Obj_Init() {
  cDB::Obj_Init();
  if (mErr) return;
  IMDB_Give_Defaults(true, true);
  mFormMgr = IMDB_New_FormMgr(this);
  if (!mWrkCal || !mFormMgr) mErr = ErrStream;
}

// The windows that hold the database let go of it while it is still whole.
void cIMDB::Obj_Dispose() {
  Watch_Tell(this, 0, WatchEvt_Gone);
  Disp_Obj(mFormMgr);
  Disp_Obj(mWrkCal);
  Disp_Obj(mFldAlignTbl);
  mFormMgr = nullptr;
  mWrkCal = nullptr;
  mFldAlignTbl = nullptr;
  cDB::Obj_Dispose();
}

void cIMDB::IMDB_Give_Defaults(bool aCal, bool aDate) {
  if (aCal) {
    Disp_Obj(mWrkCal);
    mWrkCal = WrkCal_New(new cWrkCal);
  }
  if (aDate) {
    DateTime now = DateTime_Get_Now();
    mCurDay = now.mDay;
    mCurMins = now.mMins;
    mUpdtInterval = IMDB_Dflt_Interval;
  }
}

ErrCd cIMDB::Obj_PutFlds_RWBf(cRWBf *aBuf) {
  ErrCd err = cDB::Obj_PutFlds_RWBf(aBuf);
  if (err) return mErr = err;
  if (!mWrkCal) return mErr = ErrStream;
  mVersion = IMDB_Version;
  err = aBuf->RWBf_Put_UShort(mVersion);
  if (!err) err = aBuf->RWBf_Put_UShort(mCurRptPos);
  if (!err) err = Put_Obj(mWrkCal, aBuf);
  if (!err) err = aBuf->RWBf_Put_Long(mCurDay);
  if (!err) err = aBuf->RWBf_Put_Short(mCurMins);
  if (!err) err = aBuf->RWBf_Put_Short(mUpdtInterval);
  if (!err) err = aBuf->RWBf_Put_UShort(mRecNameFileID);
  if (!err) err = aBuf->RWBf_Put_UShort(mRecNameFldID);
  if (!err) err = aBuf->RWBf_Put_Ptr(mFldAlignTbl);
  if (!err && mFldAlignTbl) err = Put_Obj(mFldAlignTbl, aBuf);
  if (!err) err = IMDB_Put_FormMgr(this, aBuf);
  return mErr = err;
}

ErrCd cIMDB::Obj_GetFlds_RWBf(cRWBf *aBuf) {
  ErrCd err = cDB::Obj_GetFlds_RWBf(aBuf);
  if (!err) err = IMDB_Get_Own(aBuf);
  return mErr = err;
}

// The oldest documents hold the database as a flat image without the
// program's fields: they get the defaults.
ErrCd cIMDB::Obj_GetFrom_RWBf(cRWBf *aBuf) {
  if (aBuf->RWBf_LibVers(0) >= DB_Flds_LibVers) return Obj_GetFlds_RWBf(aBuf);
  ErrCd err = cDB::Obj_GetFrom_RWBf(aBuf);
  if (err) return err;
  mVersion = 0;
  IMDB_Give_Defaults(true, true);
  if (!mFormMgr) mFormMgr = IMDB_New_FormMgr(this);
  return mErr = mWrkCal && mFormMgr ? 0 : ErrStream;
}

ErrCd cIMDB::IMDB_Get_Own(cRWBf *aBuf) {
  ErrCd err = aBuf->RWBf_Get_UShort(&mVersion);
  if (!err) err = aBuf->RWBf_Get_UShort(&mCurRptPos);
  if (err) return err;
  if (mVersion > IMDB_Version) {
    Bug_Str_Long("cIMDB - newer version: ", mVersion);
    return aBuf->mErr = DocHdr_Err_Newer;   // the reader reports the buffer's error
  }
  if (mVersion > 2) {
    Disp_Obj(mWrkCal);
    mWrkCal = static_cast<cWrkCal *>(aBuf->RWBf_Get_Obj(new cWrkCal));
    if (!mWrkCal) return aBuf->mErr ? aBuf->mErr : ErrStream;
  } else {
    IMDB_Give_Defaults(true, false);
  }
  if (mVersion > 1) {
    err = aBuf->RWBf_Get_Long(&mCurDay);
    if (!err) err = aBuf->RWBf_Get_Short(&mCurMins);
    if (!err) err = aBuf->RWBf_Get_Short(&mUpdtInterval);
    if (err) return err;
  } else {
    IMDB_Give_Defaults(false, true);
  }
  if (mVersion > 3) {
    uint32_t present = 0;
    err = aBuf->RWBf_Get_UShort(&mRecNameFileID);
    if (!err) err = aBuf->RWBf_Get_UShort(&mRecNameFldID);
    if (!err) err = aBuf->RWBf_Get_Ptr(&present);
    if (err) return err;
    Disp_Obj(mFldAlignTbl);
    mFldAlignTbl = nullptr;
    if (present) {
      cVLT *tbl = static_cast<cVLT *>(aBuf->RWBf_Get_Obj(new cVLT));
      if (!tbl) return aBuf->mErr ? aBuf->mErr : ErrStream;
      if (tbl->mNumLines == 0) {
        Disp_Obj(tbl);   // an empty table is no table
      } else if (tbl->mSizeLine != IMDB_Align_Line_Size) {
        Disp_Obj(tbl);
        return ErrStream;
      } else {
        if (aBuf->RWBf_Swapped()) tbl->VLT_ByteSwap_Lines("iii", nullptr);
        Align_Sort(tbl);
        mFldAlignTbl = tbl;
      }
    }
  }
  if (!mFormMgr) mFormMgr = IMDB_New_FormMgr(this);
  if (!mWrkCal || !mFormMgr) return ErrStream;
  return mVersion > 4 ? IMDB_Get_FormMgr(this, aBuf) : 0;
}

// ---- cDB ----------------------------------------------------------------------------

void cIMDB::DB_Get_CurDate(int32_t *aDay, int16_t *aMins) {
  if (aDay) *aDay = mCurDay;
  if (aMins) *aMins = mCurMins;
}

void cIMDB::DB_Build_OneToManyMgr() {
  Bug_Str("cIMDB - Building OneToManyMgr");
  if (!mOneToManyMgr) mOneToManyMgr = DBOneToManyMgr_Finish_New(new DBOneToManyMgr);
  DBOneToManyMgr *mgr = DB_Get_OneToManyMgr(this);
  if (mgr) mgr->DBOneToManyMgr_Add_OneToManyFld(this, DB_Get_MainFileID());
}

bool cIMDB::DB_Is_OneToManyFld(cFld *aFld) {
  return cDB::DB_Is_OneToManyFld(aFld) || (aFld && IMFld_Is_Special_Type(aFld->mFldType));
}

void cIMDB::DB_Fld_Deleted(uint16_t aFileID, uint16_t aFldID, int16_t aFldType, bool aChanged, bool aDeleted,
                           int32_t aArg) {
  cDB::DB_Fld_Deleted(aFileID, aFldID, aFldType, aChanged, aDeleted, aArg);
  if (aDeleted) {
    if (mRecNameFileID == aFileID && mRecNameFldID == aFldID) IMDB_Set_RecName_Fld(this, 0, 0);
    IMDB_Remove_FldAlign(this, aFileID, aFldID);
  } else if (IMDB_Fld_Is_Contact_Sub(this, aFileID, aFldID)) {
    if (auto *contact = dynamic_cast<cContactFld *>(IMDB_Get_OneToMany_OwnerFld(this, aFileID)))
      contact->ContactFld_Recalc_All();
  }
}

void cIMDB::DB_Delete_Rec(uint16_t aFileID, uint16_t aRecID, cObjVLT *aAffRecs, cVLT *aAffVals,
                          cObjVLT *aDelRecs) {
  cObjVLT *own = aDelRecs ? nullptr : DB_New_RecTbl();
  cDB::DB_Delete_Rec(aFileID, aRecID, aAffRecs, aAffVals, aDelRecs ? aDelRecs : own);
  IMDB_Rpts_Drop_Freed_Lines(this, aDelRecs ? aDelRecs : own);
  Disp_Obj(own);
}

// ---- new documents ------------------------------------------------------------------------

cIMDB *IMDB_New(const cStr *aName, cObj *aPkg) {
  return static_cast<cIMDB *>(DB_Init_New(new cIMDB, aName, aPkg));
}

// The program runs on systems with long file names: "Untitled N".
void Doc_Untitled_Name(cStr *aOut) {
  ++gUntitledCount;
  if (!aOut->Str_Get_StrList_Item(6, 136, 1)) aOut->Str_Set_CStr("Untitled");
  cStr space(" ");
  aOut->Str_Append(&space);
  aOut->Str_Append_Long(gUntitledCount);
}

cIMDB *Doc_New(cObj *aPkg) {
  cStr name;
  Doc_Untitled_Name(&name);
  cIMDB *db = IMDB_New(&name, aPkg);
  if (!db) {
    Disp_Obj(aPkg);
    return nullptr;
  }
  cStr mainName("Main File");
  if (!db->DB_Add_File(0, new cDBFile, &mainName, true, true)) {
    Disp_Obj(db);
    return nullptr;
  }
  DBMgr_Add_DB(db, 0);
  DBMgr_Set_CurDB(db);
  return db;
}

// ---- current date -------------------------------------------------------------------

void IMDB_Set_CurDate(cIMDB *aDB, int32_t aDay, int16_t aMins) {
  if (!aDB || IMDB_Editor_Has_Change()) return;
  if (aDay == NilLong || aMins == NilShort) {
    DateTime now = DateTime_Get_Now();
    aDay = now.mDay;
    aMins = now.mMins;
  }
  if (aDB->mUpdtInterval == NilShort) {
    if (aDay == aDB->mCurDay && aMins == aDB->mCurMins) return;
  } else {
    int32_t days = 0;
    int16_t mins = 0;
    DateTime_Diff(aDay, aMins, aDB->mCurDay, aDB->mCurMins, &days, &mins);
    int64_t diff = int64_t{days} * 1440 + mins;
    if (days != NilLong && diff >= 0 && diff < aDB->mUpdtInterval) return;   // a nil date always moves
  }
  aDB->mCurDay = aDay;
  aDB->mCurMins = aMins;
  Bug_Str_2Long("IMDB_Set_CurDate - day, mins = ", aDay, aMins);
  bool recalced = false;
  DBCalcMgr *mgr = DB_Get_CalcMgr(aDB);
  if (mgr && IMDB_Has_FileDate_Flds(aDB)) recalced = mgr->DBCalcMgr_Recalc_FileDate_Flds();
  recalced = IMDB_Recalc_SpecialFlds(aDB) || recalced;
  IMDB_Rpts_Set_CurDate(aDB, aDay, aMins, recalced);
}

void IMDB_Update_CurDate_Now(cIMDB *aDB) {
  if (aDB && aDB->mUpdtInterval != NilShort) IMDB_Set_CurDate(aDB, NilLong, NilShort);
}

bool IMDB_Has_FileDate_Flds(cDB *aDB) {
  DBCalcMgr *mgr = DB_Get_CalcMgr(aDB);
  return mgr && mgr->DBCalcMgr_Get_UpdtTbl(0, CalcPseudo_FileDate);
}

bool IMDB_Has_Dur_Flds(cDB *aDB) {
  DBCalcMgr *mgr = DB_Get_CalcMgr(aDB);
  return mgr && mgr->DBCalcMgr_Get_UpdtTbl(0, CalcPseudo_WrkCal);
}

void IMDB_Refresh_Time_Flds(cIMDB *aDB) {
  if (!aDB) return;
  bool any = IMDB_Recalc_SpecialFlds(aDB);
  if (IMDB_Has_Dur_Flds(aDB)) {
    Bug_Str("Needs updating b/c Dur");
    DB_Get_CalcMgr(aDB)->DBCalcMgr_Recalc_All(0, CalcPseudo_WrkCal, false);
    any = true;
  }
  if (any) IMDB_Set_Rpts_Dirty(aDB, 0, true);
}

// ---- record name and alignments ---------------------------------------------------------

bool IMDB_Get_RecName_Fld(cIMDB *aDB, uint16_t *aFileID, uint16_t *aFldID) {
  *aFileID = aDB ? aDB->mRecNameFileID : 0;
  *aFldID = aDB ? aDB->mRecNameFldID : 0;
  return *aFileID && *aFldID;
}

void IMDB_Set_RecName_Fld(cIMDB *aDB, uint16_t aFileID, uint16_t aFldID) {
  if (!aDB) return;
  aDB->mRecNameFileID = aFileID;
  aDB->mRecNameFldID = aFldID;
}

bool IMDB_Get_FldAlign(cIMDB *aDB, uint16_t aFileID, uint16_t aFldID, int16_t *aCode) {
  cFld *fld = aDB ? aDB->DB_Get_Fld(aFileID, aFldID) : nullptr;
  if (!fld) {
    *aCode = static_cast<int16_t>(IMDB_Align_None);
    return false;
  }
  int32_t line = Align_Find(aDB->mFldAlignTbl, aFileID, aFldID);
  if (line > 0) {
    *aCode = Align_At(aDB->mFldAlignTbl, line).mCode;
    return true;
  }
  *aCode = fld->Fld_Get_Align();
  return false;
}

bool IMDB_Set_FldAlign(cIMDB *aDB, uint16_t aFileID, uint16_t aFldID, int16_t aCode) {
  cFld *fld = aDB ? aDB->DB_Get_Fld(aFileID, aFldID) : nullptr;
  if (!fld) return false;
  if (aCode == fld->Fld_Get_Align()) {
    IMDB_Remove_FldAlign(aDB, aFileID, aFldID);
    return false;
  }
  if (!aDB->mFldAlignTbl) aDB->mFldAlignTbl = VLT_New(new cVLT, IMDB_Align_Line_Size);
  if (!aDB->mFldAlignTbl) return false;
  AlignLine l = {aFileID, aFldID, aCode};
  int32_t line = Align_Find(aDB->mFldAlignTbl, aFileID, aFldID);
  if (line > 0) aDB->mFldAlignTbl->VLT_Set_Line(line, &l);
  else if (!aDB->mFldAlignTbl->VLT_Insert_Line(-line, &l)) return false;
  return true;
}

void IMDB_Remove_FldAlign(cIMDB *aDB, uint16_t aFileID, uint16_t aFldID) {
  cVLT *tbl = aDB ? aDB->mFldAlignTbl : nullptr;
  int32_t line = tbl ? Align_Find(tbl, aFileID, aFldID) : 0;
  if (line > 0) tbl->VLT_Delete_Line(line);
  if (tbl && tbl->mNumLines == 0) {
    Disp_Obj(tbl);
    aDB->mFldAlignTbl = nullptr;
  }
}

void IMSRpt_Take_FldAlign(cSRpt *aRpt, uint16_t aColID) {
  ColRec *c = aRpt ? aRpt->SRpt_Get_ColRec(aColID) : nullptr;
  cIMDB *db = c ? IMDB_Of(aRpt->mDB) : nullptr;
  if (!db || !c->FileID || !c->FldID || !db->DB_Get_Fld(c->FileID, c->FldID)) return;
  int16_t code = 0;
  IMDB_Get_FldAlign(db, c->FileID, c->FldID, &code);   // the field's own when the table has none
  aRpt->SRpt_Set_Col_Align(aColID, code);
}

// ---- fields and subfields ----------------------------------------------------------------

bool IMDB_Is_Special_Fld(cFld *aFld) {
  return aFld && (IMFld_Is_Special_Type(aFld->mFldType) || aFld->mFldType == FldType_Notepad ||
                  aFld->mFldType == IMFldType_FullAddr);
}

bool IMDB_Fld_Is_Contact_Sub(cDB *aDB, uint16_t aFileID, uint16_t) {
  if (!aDB || aFileID == aDB->DB_Get_MainFileID()) return false;
  return dynamic_cast<cContactFld *>(IMDB_Get_OneToMany_OwnerFld(aDB, aFileID)) != nullptr;
}

bool IMDB_Get_TopLevel_Fld(cDB *aDB, uint16_t aFileID, uint16_t aFldID, uint16_t *aMainFileID,
                           uint16_t *aMainFldID) {
  *aMainFileID = 0;
  *aMainFldID = 0;
  if (!aDB) return false;
  // each step climbs to another file; more steps than files is a cycle
  int32_t steps = aDB->mFileSrv ? aDB->mFileSrv->mLastID : 0;
  for (; aFileID != aDB->DB_Get_MainFileID(); --steps) {
    cIMOneToManyFld *owner = IMDB_Get_OneToMany_OwnerFld(aDB, aFileID);
    if (!owner || !owner->mFile || steps <= 0) return false;
    aFileID = owner->mFile->mFileID;
    aFldID = owner->mFldID;
  }
  *aMainFileID = aFileID;
  *aMainFldID = aFldID;
  return true;
}

int32_t IMDB_Count_Appl_Flds(cDB *aDB, uint16_t aFileID) {
  if (!aDB || aFileID == aDB->DB_Get_MainFileID()) return 0;
  cIMOneToManyFld *owner = IMDB_Get_OneToMany_OwnerFld(aDB, aFileID);
  if (!owner) return 0;
  switch (owner->mFldType) {
    case IMFldType_SubLog: return 7;
    case IMFldType_ProjLog: return 6;
    case IMFldType_Contact: return 21;
    default: return 0;
  }
}

bool IMDB_Fld_Is_Date(cFld *aFld) { return aFld && aFld->Fld_Get_DTyp() == DTyp_Date; }
bool IMDB_Fld_Is_Time(cFld *aFld) { return aFld && aFld->Fld_Get_DTyp() == DTyp_Time; }

uint16_t IMDB_Get_SubRecID(cOneToManyFld *aOwner, uint16_t aOwnerRecID, int32_t aLine) {
  return aOwner ? aOwner->OneToManyFld_Get_RecID(aOwnerRecID, aLine) : 0;
}

int32_t IMDB_Get_NumSubRecs(cOneToManyFld *aOwner, uint16_t aOwnerRecID) {
  cVLT *rows = IMDB_Load_SubRecTbl(aOwner, aOwnerRecID, nullptr);
  int32_t n = rows ? rows->mNumLines : 0;
  Disp_Obj(rows);
  return n;
}

int32_t IMDB_Get_NumSubRecs_Of_File(cDB *aDB, uint16_t aSubFileID, uint16_t aOwnerRecID) {
  return IMDB_Get_NumSubRecs(IMDB_Get_OneToMany_OwnerFld(aDB, aSubFileID), aOwnerRecID);
}

cVLT *IMDB_Load_SubRecTbl(cOneToManyFld *aOwner, uint16_t aOwnerRecID, cVLT *aTbl) {
  return aOwner ? aOwner->OneToManyFld_Load_Lines(aOwnerRecID, aTbl, 2, 0) : aTbl;
}

void IMDB_Get_Fld_FullName(cDB *aDB, cStr *aOut, cFld *aFld, bool aOwner, bool aPoint, bool aBreak) {
  aOut->Str_Clear();
  if (!aFld) return;
  cIMOneToManyFld *owner = nullptr;
  if (aOwner && aDB && aFld->mFile && aFld->mFile->mFileID != aDB->DB_Get_MainFileID())
    owner = IMDB_Get_OneToMany_OwnerFld(aDB, aFld->mFile->mFileID);
  if (owner && !owner->OneToManyFld_Edit_Thru_SubFld()) {
    aOut->Str_Set(&owner->mName);
    if (aPoint) aOut->Str_Append_CStr(".");
    if (aBreak) aOut->Str_Append_CStr("\r");
  }
  aOut->Str_Append(&aFld->mName);
}

int16_t IMDB_Get_Content_State(cDB *aDB) {
  if (aDB && aDB->DB_Get_NumRpts() > 0) return 0;
  cDBFile *main = aDB ? aDB->DB_Get_File(aDB->DB_Get_MainFileID()) : nullptr;
  return main && main->DBFile_Get_LastFldPos() > 0 ? 2 : 1;
}

// ---- field tables ---------------------------------------------------------------------------

namespace {
struct Imdb_FldLine {
  uint16_t mFileID, mFldID;
  int16_t mFldType;
};
Imdb_FldLine Fld_Line(cVLT *aTbl, int32_t aLine) {
  Imdb_FldLine l{};
  aTbl->VLT_Get_Line_Bytes(aLine, 0, &l, 6);
  return l;
}
}  // namespace

// Walking from the last line to the first, each special field's subfile is
// built (one level less deep, its Link fields not followed: the MainLink
// leads back to the owner) and its lines inserted after the field's.
cVLT *IMDB_Build_FldTbl_Expanded(cDB *aDB, cVLT *aTbl, uint16_t aFileID, const IMFldTblOpts &aOpts) {
  if (!aDB) return aTbl;
  cVLT *tbl = aDB->DB_Build_FldTbl(aTbl, 0, aFileID, 1, 0, aOpts.mListedOnly, aOpts.mLinkDepth, nullptr);
  if (!tbl || tbl->mSizeLine < 6 || aOpts.mExpandDepth < 1) return tbl;
  IMFldTblOpts sub = aOpts;
  sub.mLinkDepth = 1;
  sub.mExpandDepth = static_cast<int16_t>(aOpts.mExpandDepth - 1);
  for (int32_t line = tbl->mNumLines; line >= 1; --line) {
    Imdb_FldLine l = Fld_Line(tbl, line);
    if (!IMFld_Is_Special_Type(l.mFldType)) continue;
    auto *owner = dynamic_cast<cOneToManyFld *>(aDB->DB_Get_Fld(l.mFileID, l.mFldID));
    cVLT *subTbl = owner && owner->mChildFileID != l.mFileID
                       ? IMDB_Build_FldTbl_Expanded(aDB, VLT_New(new cVLT, tbl->mSizeLine), owner->mChildFileID, sub)
                       : nullptr;
    for (int32_t i = subTbl ? subTbl->mNumLines : 0; i >= 1; --i) tbl->VLT_Insert_Line(line + 1, subTbl->VLT_Get_LinePtr(i));
    Disp_Obj(subTbl);
    if (aOpts.mSubFldsOnly) tbl->VLT_Delete_Line(line);
  }
  return tbl;
}

cVLT *IMDB_Build_SearchSort_FldTbl(cDB *aDB, uint16_t aFileID) {
  IMFldTblOpts opts;
  opts.mListedOnly = false;
  cVLT *tbl = IMDB_Build_FldTbl_Expanded(aDB, nullptr, aFileID, opts);
  for (int32_t line = tbl ? tbl->mNumLines : 0; line >= 1; --line) {
    Imdb_FldLine l = Fld_Line(tbl, line);
    if (!IMDB_Can_SearchSort_Fld(aDB->DB_Get_Fld(l.mFileID, l.mFldID), false)) tbl->VLT_Delete_Line(line);
  }
  return tbl;
}

bool IMDB_Can_SearchSort_Fld(cFld *aFld, bool aTell) {
  if (aFld && aFld->Fld_Get_DTyp() > 0) return true;
  if (aTell) IMDB_Tell(DocMsg_List, 8);
  return false;
}

bool IMDB_Can_SearchSort_FldID(cDB *aDB, uint16_t aFileID, uint16_t aFldID, bool aTell) {
  return IMDB_Can_SearchSort_Fld(aDB ? aDB->DB_Get_Fld(aFileID, aFldID) : nullptr, aTell);
}

// The one-to-many lists of the program's documents sort only on a field
// that searches and sorts, and tell the user when it does not.
namespace {
const bool gIMDBSortCheck = (OneToManyBfTbl_Set_Sort_Check(IMDB_Can_SearchSort_Fld), true);
}

int32_t IMDB_Get_Long_Val(cDB *aDB, uint16_t aBaseFileID, uint16_t aRecID, uint16_t aFileID, uint16_t aFldID) {
  if (!aDB) return NilLong;
  FldValRef ref = aDB->DB_Get_FldValRef(aBaseFileID, aFileID, aFldID, aRecID, false);
  int32_t v = NilLong;
  if (ref.mLen == 4 && FldValRef_Get_Ptr(ref)) memcpy(&v, FldValRef_Get_Ptr(ref), 4);
  return v;
}

int16_t IMDB_Get_Short_Val(cDB *aDB, uint16_t aBaseFileID, uint16_t aRecID, uint16_t aFileID, uint16_t aFldID) {
  if (!aDB) return NilShort;
  FldValRef ref = aDB->DB_Get_FldValRef(aBaseFileID, aFileID, aFldID, aRecID, false);
  int16_t v = NilShort;
  if (ref.mLen == 2 && FldValRef_Get_Ptr(ref)) memcpy(&v, FldValRef_Get_Ptr(ref), 2);
  return v;
}

// ---- deleting fields -------------------------------------------------------------------

void IMDB_Remove_Fld(cDB *aDB, uint16_t aFileID, uint16_t aFldID) {
  if (aDB) aDB->DB_Delete_Fld(aFileID, aFldID, true, 0);
}

void IMDB_Delete_File_Flds(cDB *aDB, uint16_t aFileID) {
  cDBFile *file = aDB ? aDB->DB_Get_File(aFileID) : nullptr;
  if (!file) return;
  for (int32_t pos = file->DBFile_Get_LastFldPos(); pos >= 1; --pos)
    IMDB_Remove_Fld(aDB, aFileID, file->DBFile_Get_FldID_At_Pos(pos));
  aDB->DB_Delete_File(aFileID);
}

void IMDB_Get_Fld_Desc(cDB *aDB, uint16_t aFileID, uint16_t aFldID, cStr *aOut) {
  aOut->Str_Clear();
  if (cFld *fld = aDB && aFldID ? aDB->DB_Get_Fld(aFileID, aFldID) : nullptr) fld->Fld_Get_TypeDesc(aOut, true, true);
}

void IMDB_Delete_Fld(cDB *aDB, uint16_t aBaseFileID, uint16_t aFileID, uint16_t aFldID) {
  cFld *fld = aDB ? aDB->DB_Get_Fld(aFileID, aFldID) : nullptr;
  if (!fld) return;
  bool special = IMFld_Is_Special_Type(fld->mFldType);
  if (!special && aFileID != aBaseFileID) {
    Bug_Str_2Long("Deleting Non-Base Fld: ", aFileID, aFldID);
    cIMOneToManyFld *owner = IMDB_Get_OneToMany_OwnerFld(aDB, aFileID);
    if (!owner || !owner->mFile) return;
    uint16_t ownerFileID = owner->mFile->mFileID, ownerFldID = owner->mFldID;
    IMDB_Delete_Fld(aDB, ownerFileID, ownerFileID, ownerFldID);
    IMDB_Forms_Fld_Deleted(IMDB_Of(aDB), ownerFileID, ownerFldID);
    return;
  }
  if (special) {
    uint16_t child = static_cast<cOneToManyFld *>(fld)->mChildFileID;
    if (child && child != aFileID) IMDB_Delete_File_Flds(aDB, child);
  }
  IMDB_Forms_Fld_Deleted(IMDB_Of(aDB), aFileID, aFldID);
  IMDB_Remove_Fld(aDB, aFileID, aFldID);
  if (DBOneToManyMgr *mgr = DB_Get_OneToManyMgr(aDB)) mgr->DBOneToManyMgr_Add_OneToManyFld(aDB, aFileID);
}

// ---- deleting records and editing cells ------------------------------------------------------

void IMDB_Delete_Rec(cDB *aDB, uint16_t aRecID, uint16_t aRptID, uint16_t aFileID, uint16_t aRowRecID) {
  if (!aDB) return;
  uint16_t main = aDB->DB_Get_MainFileID();
  if (aFileID == 0 || aFileID == static_cast<uint16_t>(NilShort)) aFileID = main;
  if (aFileID == main) {
    cLRBf *set = LRBf_Setup(new cLRBf, aDB, main);
    if (!set) return;
    set->LRBf_Set_BaseRec(aRecID);
    set->LRBf_Set_Delete(true);
    set->LRBf_Save_If_Changed();
    Disp_Obj(set);
  } else {
    cIMOneToManyFld *owner = IMDB_Get_OneToMany_OwnerFld(aDB, aFileID);
    cOneToManyBfTbl *bufs = owner && owner->mFile ? OneToManyBfTbl_New(new cOneToManyBfTbl, aDB, owner->mFile->mFileID) : nullptr;
    cOneToManyRecBfTbl *rows = bufs ? bufs->OneToManyBfTbl_Get_FldTbl(owner->mFldID, aRecID, true) : nullptr;
    if (!rows) {
      Disp_Obj(bufs);
      return;
    }
    for (int32_t line = 1; line <= rows->mNumLines; ++line)
      if (rows->OneToManyBfTbl_Get_RecID(line) == aRowRecID) {
        rows->OneToManyBfTbl_Delete_Line(line);
        bufs->OneToManyBfTbl_Commit(aRecID);
        break;
      }
    Disp_Obj(bufs);
  }
  IMDB_Set_Rpts_Dirty(aDB, aRptID, true);
}

int16_t IMDB_Edit_Refusal(cDB *aDB, cFld *aFld) {
  if (!aFld) return 0;
  if (aFld->mUserEntry) {
    bool entry = aFld->Fld_DfltVal_Editable();
    if (entry && aFld->mFldType != FldType_Calculation) return 0;
    return entry ? 1 : 2;
  }
  cIMOneToManyFld *owner = aDB && aFld->mFile ? IMDB_Get_OneToMany_OwnerFld(aDB, aFld->mFile->mFileID) : nullptr;
  if (!owner || aFld->mFile->mFileID == aDB->DB_Get_MainFileID()) return 0;
  if (owner->mFldType == IMFldType_SubLog && (aFld->mFldID == SubLog_Duration || aFld->mFldID == SubLog_PrimDuration))
    return 3;
  if (owner->mFldType == IMFldType_Contact && aFld->mFldID == Contact_FullAddr) return 4;
  return 0;
}

// Every field that is not user-entered is refused, with or without a reason.
bool IMDB_Can_Edit_Fld(cDB *aDB, cFld *aFld, bool aTell) {
  if (!aFld) return false;
  int16_t reason = IMDB_Edit_Refusal(aDB, aFld);
  bool allowed = aFld->mUserEntry && reason == 0;
  if (!allowed && aTell && reason) IMDB_Tell(IMDB_Refusal_List, reason);
  return allowed;
}
