// The import of delimited text into a report's records.
#include "imimpexpin.h"

#include <algorithm>
#include <cstring>
#include <optional>

#include "bug.h"
#include "db.h"
#include "dbcalcmgr.h"
#include "dbfile.h"
#include "dbonetomanymgr.h"
#include "fldobj.h"
#include "fldvalrec.h"
#include "fldvar.h"
#include "imdb.h"
#include "imfld.h"
#include "imimpexp.h"
#include "imsrpt.h"
#include "imsrptgen.h"
#include "lrbf.h"
#include "txtscan.h"

namespace {

std::u16string Imimpexpin_Text_Of(const cStr &aText) {
  std::u16string out;
  for (int32_t i = 0; i < aText.mLen; ++i) out.push_back(char16_t(aText.Str_Get_Char(i)));
  return out;
}

// A quoted field's doubled quotes, each one quote in the value, as the
// export writes a value's quotes.
void Undouble_Quotes(cStr *aField) {
  const std::u16string text = Imimpexpin_Text_Of(*aField);
  if (text.find(u"\"\"") == std::u16string::npos) return;
  std::u16string out;
  for (size_t i = 0; i < text.size(); ++i) {
    out.push_back(text[i]);
    if (text[i] == u'"' && i + 1 < text.size() && text[i + 1] == u'"') ++i;
  }
  aField->Str_Set_WChars(reinterpret_cast<const UniChar *>(out.data()), int32_t(out.size()));
}

}  // namespace

cImpExpRun::cImpExpRun(const cImpExpPrefs *aPrefs, cIMSRpt *aRpt, cIMRptView *aView)
    : mPrefs(aPrefs), mRpt(aRpt), mView(aView) {}

cImpExpRun::~cImpExpRun() { Disp_Obj(mRec); }

void cImpExpRun::ImpExp_Set_Bytes(const uint8_t *aBytes, int32_t aCount) {
  mText.Str_Set_Text_BOM(nullptr, 0, const_cast<uint8_t *>(aBytes), aCount, true);
  mPos = 0;
  mStatus = 0;
}

void cImpExpRun::ImpExp_Set_Text(const cStr *aText) {
  mText.Str_Set(aText);
  mPos = 0;
  mStatus = 0;
}

int16_t cImpExpRun::ImpExp_Read_Field(cStr *aOut) {
  int16_t mode = mPrefs->ImpSeparator == 2 ? 2 : 1;
  const int32_t start = mPos;
  mStatus = Str_Next_Token(&mText, &mPos, mode, false, mPrefs->ImpQuotes != 0, true, true, aOut);
  // Empty fields are kept, so the field began where the read did.
  if (mPrefs->ImpQuotes && aOut && start >= 0 && start < mText.mLen && mText.Str_Get_Char(start) == '"')
    Undouble_Quotes(aOut);
  return mStatus;
}

void cImpExpRun::ImpExp_Read_Line(std::vector<std::u16string> *aNames) {
  cStr field;
  for (;;) {
    int16_t st = ImpExp_Read_Field(&field);
    if (aNames && (st == Tok_Delim || st == Tok_CR)) aNames->push_back(Imimpexpin_Text_Of(field));
    if (st != Tok_Delim && st != Tok_LF) return;
  }
}

// Each name is compared with the report's column headings in display
// order, ordinally over its first 255 characters; the first equal one
// gives the column's field, none gives (0, 0) and the column is dropped.
// A heading is compared as the export writes it, on one line.
void cImpExpRun::ImpExp_Build_ColNameTbl() {
  std::vector<std::u16string> names;
  ImpExp_Read_Line(&names);
  mColNameTbl.clear();
  mMatched = true;
  mColsSet = false;
  cStr title;
  for (const std::u16string &name : names) {
    std::u16string key = name.substr(0, 255);
    std::pair<uint16_t, uint16_t> fld{0, 0};
    for (int32_t p = 1; p <= mRpt->SRpt_Num_DisCols(); ++p) {
      ImpExp_Heading_Line(mRpt, p, &title);
      if (Imimpexpin_Text_Of(title).substr(0, 255) != key) continue;
      mRpt->SRpt_Get_Col_FileFldID(p, &fld.first, &fld.second);
      break;
    }
    mColNameTbl.push_back(fld);
  }
}

int32_t cImpExpRun::ImpExp_Num_Cols() {
  return mMatched ? int32_t(mColNameTbl.size()) : mRpt->SRpt_Num_DisCols();
}

void cImpExpRun::ImpExp_Get_Col_Fld(int32_t aCol, uint16_t *aFileID, uint16_t *aFldID) {
  *aFileID = *aFldID = 0;
  if (!mMatched) {
    mRpt->SRpt_Get_Col_FileFldID(aCol, aFileID, aFldID);
  } else if (aCol >= 1 && aCol <= int32_t(mColNameTbl.size())) {
    *aFileID = mColNameTbl[size_t(aCol - 1)].first;
    *aFldID = mColNameTbl[size_t(aCol - 1)].second;
  }
}

const std::vector<cImpExpRun::Col> &cImpExpRun::Cols() {
  if (mColsSet) return mCols;
  mCols.assign(size_t(std::max(ImpExp_Num_Cols(), 0)), Col{});
  for (size_t i = 0; i < mCols.size(); ++i) {
    Col &c = mCols[i];
    ImpExp_Get_Col_Fld(int32_t(i + 1), &c.mFileID, &c.mFldID);
    cFld *fld = c.mFileID ? mRpt->mDB->DB_Get_Fld(c.mFileID, c.mFldID) : nullptr;
    c.mFld = fld && IMDB_Can_Edit_Fld(mRpt->mDB, fld, false) ? fld : nullptr;
  }
  mColsSet = true;
  return mCols;
}

void cImpExpRun::Put_Value(cFldValFm *aRec, const Col &aCol, int32_t aItem, const cStr &aText) {
  if (!aCol.mFld) return;
  if (!aRec) return Direct_Put(aCol, aText);
  int32_t item = aCol.mFileID == mRpt->mBaseFileID ? 0 : aItem;
  if (!aRec->FldValFm_Put_FldVal_Str(aCol.mFileID, aCol.mFldID, item, &aText)) ++mRefused;
}

// Making the record buffer once and renewing it for each line saves
// building its field table and record set again for every line.
cFldValFm *cImpExpRun::Record_For(uint16_t aRecID) {
  if (mRec && mRec->FldValRec_FileID() == mRpt->mBaseFileID && mRec->FldValFm_Renew(aRecID)) return mRec;
  Disp_Obj(mRec);
  mRec = FldValFm_New(new cFldValFm, nullptr, mRpt->mDB, mRpt->mBaseFileID, aRecID);
  return mRec;
}

// The record a line was shown with when the run began, unless it was
// deleted since; none beyond those lines.
uint16_t cImpExpRun::Line_Rec(int32_t aLine) const {
  if (aLine < 1 || aLine > int32_t(mLineRecs.size())) return 0;
  const uint16_t rec = mLineRecs[size_t(aLine - 1)];
  cDBFile *file = rec && mRpt->mDB ? mRpt->mDB->DB_Get_File(mRpt->mBaseFileID) : nullptr;
  return file && !file->DBFile_Is_RecID_Free(rec, nullptr) ? rec : 0;
}

cFldValFm *cImpExpRun::ImpExp_Parse_Data(int32_t aLine) {
  cFldValFm *out = Record_For(Line_Rec(aLine));
  if (out) Parse_Fields(out);
  return out;
}

// Items follow one another after the last column on one line (the base
// file's columns left out), or come on lines joined by lone line feeds
// that repeat every column. Without a record the values go to the direct
// store.
void cImpExpRun::Parse_Fields(cFldValFm *aRec) {
  const std::vector<Col> &cols = Cols();
  cStr text;
  bool continuation = false;
  for (int32_t k = 1;; ++k) {
    bool read = false;
    for (const Col &col : cols) {
      if (continuation && col.mFileID == mRpt->mBaseFileID) continue;
      read = true;
      if (ImpExp_Read_Field(&text) == Tok_None) return;
      if (col.mFileID && !text.Str_Is_Empty()) Put_Value(aRec, col, k, text);
      if (mStatus != Tok_Delim) break;
    }
    // A report of the base file's columns alone has no list for the fields
    // past them: they are dropped with the rest of the line.
    if (!read) {
      ImpExp_Read_Line(nullptr);
      return;
    }
    if (mStatus != Tok_Delim && mStatus != Tok_LF) return;
    if (mMatched) {
      ImpExp_Read_Line(nullptr);
      return;
    }
    continuation = mStatus == Tok_Delim;
  }
}

bool cImpExpRun::Store(cFldValFm *aRec, int32_t aLine) {
  if (!aRec->FldValRec_Store() || !aRec->FldValFm_Store_Subs()) return false;
  ++mRecords;
  Show(aRec->FldValRec_RecID(), aLine);
  return true;
}

// Lines leave the report during a run only with their records (the
// monitor's deletions), and IDs are given to new records only when free,
// so a record whose ID is on no line when the first record is shown and was
// not shown since is on none: it is placed without a search of every line.
void cImpExpRun::Show(uint16_t aRecID, int32_t aLine) {
  if (!mMonitoring) return;
  if (mMayBeShown.empty()) {
    mMayBeShown.assign(size_t{DB_Max_ID} + 1, false);
    for (int32_t l = 1; l <= mRpt->SRpt_Get_NumLines(); ++l) mMayBeShown[mRpt->SRpt_Get_RecID(l)] = true;
  }
  const bool seen = mMayBeShown[aRecID];
  mMayBeShown[aRecID] = true;
  if (!(mRpt->GenFlags & GenOff)) {
    if (seen) IMSRpt_Update_Single_Rec(mRpt, mView, aRecID, false);
    else IMSRpt_Place_New_Rec(mRpt, mView, aRecID);
  } else {
    if (mView) mView->IMRptView_Leave(0);
    IMSRpt_Add_New_Rec(mRpt, mView, aRecID, aLine, false);
    Select_Rec(aRecID);
  }
}

// The record just written is the selection, as one the Generator places
// is, so that the monitor's Delete Last Record deletes that record: a
// record already on its line is left unselected by the report.
void cImpExpRun::Select_Rec(uint16_t aRecID) {
  const int32_t line = mView ? IMSRpt_Get_RecDisLNum(mRpt, aRecID, 1) : NilLong;
  if (line == NilLong) return;
  mView->IMRptView_Clear_Sel();
  mView->IMRptView_Add_Sel(IMSel_Lines, line, 0);
}

// ---- the direct store of new records ----------------------------------------------------

// Asked once per run, when the first new record comes: the run's record
// buffer shows whether the base file's record set holds other files.
bool cImpExpRun::Direct_Suits() {
  if (!mDirectOn) return false;
  cDB *db = mRpt->mDB;
  cDBFile *file = db ? db->DB_Get_File(mRpt->mBaseFileID) : nullptr;
  cFldValFm *rec = Record_For(0);
  if (!file || !file->mFldSrv || !rec || !rec->mLRBf || rec->mLRBf->LRBf_Num_Files() != 1) return false;
  DBCalcMgr *calc = DB_Get_CalcMgr(db);
  if (calc && calc->mModUpdateTbl && calc->mModUpdateTbl->mNumLines > 0) return false;
  DBOneToManyMgr *lists = DB_Get_OneToManyMgr(db);
  OneToManyLine l;
  int32_t at = 0;
  if (lists && lists->DBOneToManyMgr_Find_Line(mRpt->mBaseFileID, 1, &l, &at)) return false;
  for (const Col &c : Cols()) {
    if (!c.mFld) continue;
    if (c.mFileID != mRpt->mBaseFileID || IMFld_Is_Special_Type(c.mFld->mFldType) || c.mFld->Fld_As_Link() ||
        c.mFld->Fld_Is_ObjVal())
      return false;
  }
  int32_t last = std::min<int32_t>(file->mFldSrv->mLastID, DB_Max_ID);
  mVals.assign(size_t(std::max(last, 0)) + 1, Val{});
  for (size_t id = 1; id < mVals.size(); ++id) {
    Val &v = mVals[id];
    v.mFld = file->DBFile_Get_Fld(uint16_t(id));
    v.mDflt = v.mFld && v.mFld->mDfltVal;
  }
  return true;
}

// A value as a record buffer keeps it: padded to an even length with a
// zero byte.
void cImpExpRun::Keep(Val *aVal, const FldValRef &aRef) {
  const uint8_t *src = aRef.mLen > 0 ? FldValRef_Get_Ptr(aRef) : nullptr;
  aVal->mKept.assign(size_t(std::max(aRef.mLen, 0)) + (aRef.mLen & 1), 0);
  if (src) std::copy(src, src + aRef.mLen, aVal->mKept.begin());
  aVal->mAt = nullptr;
  aVal->mPut = true;
  mAnyPut = true;
}

// The new record's default values, as a new record buffer takes them.
void cImpExpRun::Direct_Start() {
  mAnyPut = false;
  for (size_t id = 1; id < mVals.size(); ++id) {
    Val &v = mVals[id];
    v.mPut = false;
    FldValRef dflt = {};
    if (v.mDflt && v.mFld->Fld_Get_DfltVal(&dflt) && dflt.mLen > 0) Keep(&v, dflt);
  }
}

// A text field's value is the characters read, taken where they lie unless
// doubled quotes made them a string of their own.
void cImpExpRun::Direct_Put(const Col &aCol, const cStr &aText) {
  FldValRef ref = {};
  const uint8_t *text = static_cast<const uint8_t *>(mText.Str_Text_Ptr());
  if (aCol.mFldID < mVals.size() && aCol.mFld->Fld_Str_Ref_Val(aText, &ref) && !aCol.mFld->Fld_Is_Nil(ref)) {
    const uint8_t *at = FldValRef_Get_Ptr(ref);
    if (text && at >= text && at + ref.mLen <= text + mText.mBytes) {
      Val &v = mVals[aCol.mFldID];
      v.mAt = at;
      v.mLen = ref.mLen;
      v.mPut = mAnyPut = true;
      return;
    }
  }
  if (!aCol.mFld->Fld_Str_To_Val(&aText, nullptr, &ref)) {
    ++mRefused;
    return;
  }
  if (aCol.mFld->Fld_Is_Nil(ref)) ref = FldValRef{};
  if (aCol.mFldID < mVals.size()) Keep(&mVals[aCol.mFldID], ref);
}

// A field put empty stores its nil value, as a saved buffer does.
bool cImpExpRun::Direct_Store(int32_t aLine) {
  cDBFile *file = mRpt->mDB->DB_Get_File(mRpt->mBaseFileID);
  uint16_t rec = file ? file->DBFile_New_RecID() : 0;
  if (rec == 0) return false;
  ErrCd first = 0;
  for (size_t id = 1; id < mVals.size(); ++id) {
    const Val &v = mVals[id];
    cFld *fld = v.mPut ? v.mFld : nullptr;
    if (!fld) continue;
    FldValRef ref = v.mAt              ? FldValRef_Make(nullptr, 0, v.mAt, v.mLen)
                    : !v.mKept.empty() ? FldValRef_Make(nullptr, 0, v.mKept.data(), int32_t(v.mKept.size()))
                    : fld->Fld_Get_NilPtr() ? FldValRef_Make(nullptr, 0, fld->Fld_Get_NilPtr(), fld->Fld_Get_ValSize())
                                            : FldValRef{};
    cObjectFld *obj = ObjectFld_Of(fld);   // a default of an object field is copied, as a buffer's save does
    ErrCd err = obj ? obj->ObjectFld_Put_Copy(rec, ref) : fld->Fld_Put_Val(rec, ref);
    if (err && !first) first = err;
    fld->Fld_Step_DfltVal();
  }
  if (first) return false;
  ++mRecords;
  ++mDirectRecords;
  Show(rec, aLine);
  return true;
}

// A text column's values sit in one table of the field that grows as
// records are added, copying what it holds at each step: before a run room
// is made for as many more records as the text has lines and for an equal
// share of its characters per column; after it, room left over is given
// back. The tables' stored form does not depend on their room.
void cImpExpRun::Size_Columns(bool aFit) {
  cDBFile *file = mRpt->mDB ? mRpt->mDB->DB_Get_File(mRpt->mBaseFileID) : nullptr;
  int32_t cols = mRpt->SRpt_Num_DisCols();
  if (!file || !file->mRecSrv || cols < 1) return;
  int32_t lines = 0;
  const uint8_t *text = static_cast<const uint8_t *>(mText.Str_Text_Ptr());
  for (int32_t i = 0; !aFit && text && i < mText.mLen; ++i) {
    UniChar c = text[i];
    if (mText.Str_Char_Size() == 2) memcpy(&c, text + size_t(i) * 2, 2);
    lines += c == 13;
  }
  for (int32_t p = 1; p <= cols; ++p) {
    uint16_t fileID = 0, fldID = 0;
    mRpt->SRpt_Get_Col_FileFldID(p, &fileID, &fldID);
    cVarFld *fld = fileID == mRpt->mBaseFileID ? dynamic_cast<cVarFld *>(file->DBFile_Get_Fld(fldID)) : nullptr;
    if (!fld || !fld->mVals) continue;
    if (aFit) fld->Fld_Fit_Vals();
    else fld->Fld_Reserve_Vals(file->mRecSrv->mLastID + lines,
                               int64_t{fld->mVals->BlkTbl_Data_Len()} + int64_t{mText.mLen} * 2 / cols);
  }
}

void cImpExpRun::ImpExp_Set_Monitor(bool aOn) {
  mMonitoring = aOn;
  mRpt->SRpt_Hold_Sums(!aOn, aOn, aOn);
}

bool cImpExpRun::ImpExp_Run_Import(const ImpExpMonitor *aMonitor) {
  mPos = 0;
  mStatus = 0;
  mMatched = false;
  mColNameTbl.clear();
  mColsSet = false;
  mRecords = mRefused = mDirectRecords = 0;
  mMayBeShown.clear();
  if (!mPrefs->ImpFirstItem) {
    ImpExp_Read_Line(nullptr);
    if (mStatus == Tok_End || mStatus == Tok_None) return true;
  } else if (mPrefs->MatchFldNames) {
    ImpExp_Build_ColNameTbl();
  }
  int32_t line = mPrefs->AddAtEnd ? mRpt->SRpt_Get_NumLines() : 0;
  mLineRecs.clear();
  for (int32_t l = 1; !mPrefs->AddAtEnd && l <= mRpt->SRpt_Get_NumLines(); ++l)
    mLineRecs.push_back(mRpt->SRpt_Get_RecID(l));
  if (mPrefs->AddAtEnd) Size_Columns(false);
  bool stop = false, ok = true;
  mDirect = -1;
  // Records shown as they come each place a line; nothing of the report's
  // columns or styles changes meanwhile.
  std::optional<IMSRpt_LineHth_Hold> hold;
  if (mMonitoring) hold.emplace(mRpt, mView);
  while (!stop && mStatus != Tok_End && mStatus != Tok_None) {
    Bug_Str_Long("_Parse_Data - DisLNum = ", ++line);
    const bool fresh = Line_Rec(line) == 0;
    if (fresh && mDirect < 0) mDirect = Direct_Suits();
    if (fresh && mDirect > 0) {
      Direct_Start();
      Parse_Fields(nullptr);
      if (mStatus != Tok_None && mAnyPut && !Direct_Store(line)) {
        ok = false;
        break;
      }
    } else {
      cFldValFm *rec = ImpExp_Parse_Data(line);
      bool changed = rec && rec->mLRBf && rec->mLRBf->LRBf_Is_Changed();
      if (!rec || (mStatus != Tok_None && changed && !Store(rec, line))) {
        ok = false;
        break;
      }
    }
    if (!mMonitoring || !aMonitor || !aMonitor->mAsk) continue;
    switch (aMonitor->mAsk(aMonitor->mCtx)) {
      case 2: ImpExp_Set_Monitor(false); break;
      case 3:
        if (aMonitor->mDelete_Selected) aMonitor->mDelete_Selected(aMonitor->mCtx);
        break;
      case 4: stop = true; break;
      default: break;
    }
  }
  if (mPrefs->AddAtEnd) Size_Columns(true);
  // The records stored before a refused one are in the file all the same.
  if (ok || mRecords > 0) IMDB_Set_Rpts_Dirty(mRpt->mDB, mRpt->mRptID, true);
  return ok;
}

// A run that stops at a refused record has stored the records before it:
// an unmonitored run shows them as a finished one does, and the sums held
// for it are resumed either way.
bool cImpExpRun::ImpExp_Import(const ImpExpMonitor *aMonitor) {
  ImpExp_Set_Monitor(mPrefs->MonitorRecs != 0);
  const bool ok = ImpExp_Run_Import(aMonitor);
  if (!mMonitoring) {
    mRpt->SRpt_Hold_Sums(false, true, true);
    if (ok || mRecords > 0) {
      IMSRpt_Set_Dirty(mRpt, true);
      IMSRpt_Gen_IfNecessary(mRpt, 1, 2, false);
      if (mRpt->GenFlags & GenOff) IMSRpt_Run_Generator(mRpt, mView);
    }
  }
  return ok;
}
