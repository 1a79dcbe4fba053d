// The application's report: creation, duplication, naming, its owned
// definitions, its per-line heights and the height its bar rows take, what
// a changed field leaves of its bar definitions, and its title's style.
#include "imsrpt.h"

#include <algorithm>
#include <cstdio>

#include "db.h"
#include "dbfile.h"
#include "imfld.h"
#include "imhdrftr.h"
#include "imsrereact.h"
#include "strlist.h"
#include "watch.h"

namespace {

// Print formats keep six flag bytes; the application starts with the last
// one clear.
void Clear_Last_PrtFlag(PrtFmt *aFmt) { aFmt->RepeatBotHdgs = 0; }

void Drop_Fld(GrBarPoint *p, uint16_t aFileID, uint16_t aFldID, bool aDeleted) {
  if (p->DateFile == aFileID && p->DateFld == aFldID) p->DateFile = p->DateFld = 0;
  else if (p->TimeFile == aFileID && p->TimeFld == aFldID) p->TimeFile = p->TimeFld = 0;
  if (aDeleted && p->LabelFile == aFileID && p->LabelFld == aFldID) p->LabelFile = p->LabelFld = 0;
}

}  // namespace

TStyle GrBar_Dflt_Label_TInfo() { return RptStl_Make(0, 9, 0, 0, 1, 0); }

void cIMSRpt::IMSRpt_App_Defaults() {
  RptVers = IMSRpt_Version;
  GenFlags = 0;
  GenMode = IMSRpt_GenSwitch;
  MaxLineHth = NilShort;
  SpareFlag = 1;
  ShowRptName = 1;
  BarRowHth = 20;
  CurBarDef = 1;
  BarLblTInfo = GrBar_Dflt_Label_TInfo();
  InRptMenu = 1;
  RptMenuBreak = 0;
  SubfldTitles = 1;
  FormID = 0;
  FormShown = 0;
  UseDfltForm = 0;
  DfltFormID = 1;
}

void cIMSRpt::Obj_Init() {
  cSRpt::Obj_Init();
  if (mErr) return;
  for (PrtFmt &f : PrtFmts) Clear_Last_PrtFlag(&f);
  IMSRpt_App_Defaults();
  LineHthTbl = VLT_New(new cVLT, 2);
  ImpExpPrefs = ImpExpPrefs_New();
  if (!LineHthTbl || !ImpExpPrefs) mErr = ErrStream;
}

void cIMSRpt::IMSRpt_Free_Owned() {
  Disp_Obj(LineHthTbl);
  Disp_Obj(DBSrch);
  Disp_Obj(mDBSort);
  Disp_Obj(BarDefTbl);
  Disp_Obj(ImpExpPrefs);
  LineHthTbl = nullptr;
  DBSrch = nullptr;
  mDBSort = nullptr;
  BarDefTbl = nullptr;
  ImpExpPrefs = nullptr;
}

void cIMSRpt::Obj_Dispose() {
  Watch_Tell(this, 0, WatchEvt_Gone);
  IMSRpt_Free_Owned();
  cSRpt::Obj_Dispose();
}

void cIMSRpt::SRpt_Reset_Lines() {
  cSRpt::SRpt_Reset_Lines();
  if (LineHthTbl) LineHthTbl->VLT_Set_NumLines(0);
  TotHthLines = 0;
  if (ColSum) SRpt_Regenerate_Sums(false);
}

void cIMSRpt::SRpt_Set_DB(cDB *aDB) {
  cSRpt::SRpt_Set_DB(aDB);
  if (DBSrch) DBSrch->DBSearch_Set_DB(aDB);
  if (mDBSort) mDBSort->DBSort_Set_DB(aDB);
}

int16_t cIMSRpt::SRpt_Get_LineHth(int32_t aLine) {
  int16_t h = 0;
  if (LineHthTbl && LineHthTbl->VLT_Line_Valid(aLine)) LineHthTbl->VLT_Get_Line(aLine, &h);
  return h > 0 ? h : DefLineHth;
}

void cIMSRpt::IMSRpt_Put_LineHth(int32_t aLine, int16_t aHth) {
  if (!LineHthTbl || aLine < 1) return;
  if (aHth == DefLineHth || aHth < 0) aHth = 0;
  if (aLine > LineHthTbl->mNumLines) {
    if (!aHth || !LineHthTbl->VLT_Set_NumLines(aLine)) return;
  }
  LineHthTbl->VLT_Set_Line(aLine, &aHth);
  int32_t n = LineHthTbl->mNumLines;
  int16_t last = 0;
  while (n > 0 && LineHthTbl->VLT_Get_Line(n, &last) && last == 0) --n;
  LineHthTbl->VLT_Set_NumLines(n);
}

// A line without a record would get one from the Generator first; a
// document without its report view has no Generator, so the height is kept
// for the line as it is.
void cIMSRpt::SRpt_Set_LineHth(int32_t aLine, int16_t aHth, bool aRedraw) {
  int16_t old = SRpt_Get_LineHth(aLine);
  IMSRpt_Put_LineHth(aLine, aHth);
  if (aLine <= SRpt_Get_NumLines()) SRpt_Add_TotHth(SRpt_Get_LineHth(aLine), old);
  if (aRedraw) SRpt_Update_SREs(1, 2);
}

// ---- the header and footer ------------------------------------------------------------------

cObj *cIMSRpt::SRpt_New_HdrFtr() { return new cIMHdrFtr(this); }

// The default: the report's name above the page number, centred in the
// footer's rows 1 and 2.
cObj *cIMSRpt::SRpt_Make_HdrFtr() {
  auto *h = static_cast<cHdrFtr *>(cSRpt::SRpt_Make_HdrFtr());
  if (h) {
    h->HdrFtr_Add_Var_Item(1, 1, true, HFVar_RptName);
    h->HdrFtr_Add_Var_Item(2, 1, true, HFVar_PageNum);
  }
  return h;
}

// ---- making, naming and copying ------------------------------------------------------------

void IMSRpt_Make_Dflt_Name(cDB *aDB, cStr *aOut) {
  char text[32];
  snprintf(text, sizeof text, "Report #%ld", static_cast<long>((aDB ? aDB->DB_Get_NumRpts() : 0) + 1));
  aOut->Str_Set_CStr(text);
}

cIMSRpt *IMSRpt_New(cDB *aDB, uint16_t aBaseFileID) {
  if (!aDB) return nullptr;
  cStr name;
  IMSRpt_Make_Dflt_Name(aDB, &name);
  cIMSRpt *rpt = static_cast<cIMSRpt *>(SRpt_Finish_New(new cIMSRpt, &name, aDB, aBaseFileID));
  if (rpt && !aDB->DB_Add_Rpt(rpt, 0)) {
    Disp_Obj(rpt);
    return nullptr;
  }
  return rpt;
}

cIMSRpt *IMSRpt_Duplicate(cIMSRpt *aRpt) {
  if (!aRpt) return nullptr;
  cIMSRpt *copy = static_cast<cIMSRpt *>(Obj_Copy_Via_Stream(aRpt, new cIMSRpt));
  if (!copy) return nullptr;
  copy->SRpt_Set_DB(aRpt->mDB);
  cStr name;
  name.Str_Set(&aRpt->mName);
  name.Str_Append_CStr(" Copy");
  copy->mName.Str_Set(&name);
  return copy;
}

void IMSRpt_Set_DBSrch(cIMSRpt *aRpt, DBSearch *aSrch) {
  if (aRpt->DBSrch != aSrch) Disp_Obj(aRpt->DBSrch);
  aRpt->DBSrch = aSrch;
}

void IMSRpt_Set_DBSort(cIMSRpt *aRpt, DBSort *aSort) {
  if (aRpt->mDBSort != aSort) Disp_Obj(aRpt->mDBSort);
  aRpt->mDBSort = aSort;
}

bool IMSRpt_Get_CurBarDef(cIMSRpt *aRpt, int32_t *aOut) {
  *aOut = 0;
  if (!aRpt->BarDefTbl) return false;
  *aOut = aRpt->CurBarDef;
  return aRpt->CurBarDef >= 1 && aRpt->CurBarDef <= aRpt->BarDefTbl->mNumLines;
}

void IMSRpt_Set_CurBarDef(cIMSRpt *aRpt, int32_t aNum) { aRpt->CurBarDef = aNum; }

void IMSRpt_Make_BarDefTbl(cIMSRpt *aRpt) {
  if (!aRpt->BarDefTbl) aRpt->BarDefTbl = GrBarLineTL_New(new GrBarLineTL);
}

void IMSRpt_Disp_BarDefTbl(cIMSRpt *aRpt) {
  Disp_Obj(aRpt->BarDefTbl);
  aRpt->BarDefTbl = nullptr;
}

int16_t IMSRpt_Get_BarRows_Hth(cIMSRpt *aRpt) {
  int32_t top = 0;
  for (int32_t i = 1; aRpt->BarDefTbl && i <= aRpt->BarDefTbl->mNumLines; ++i)
    top = std::max<int32_t>(top, aRpt->BarDefTbl->GrBarLineTL_Entry(i)->Line.GraphLine);
  int32_t h = top * aRpt->BarRowHth;
  return static_cast<int16_t>(std::clamp<int32_t>(h, 0, MaxShort));
}

void IMSRpt_BarDefs_Drop_Fld(cIMSRpt *aRpt, uint16_t aFileID, uint16_t aFldID, bool aTypeChanged, bool aDeleted) {
  if (!aTypeChanged && !aDeleted) return;
  for (int32_t i = 1; aRpt->BarDefTbl && i <= aRpt->BarDefTbl->mNumLines; ++i) {
    GrBarEntry *e = aRpt->BarDefTbl->GrBarLineTL_Entry(i);
    Drop_Fld(&e->Line.Start, aFileID, aFldID, aDeleted);
    Drop_Fld(&e->Line.Finish, aFileID, aFldID, aDeleted);
  }
}

void cIMSRpt::SRpt_Fld_Changed(uint16_t aFileID, uint16_t aFldID, int16_t aA, bool aTypesChanged, bool aDeleted,
                               int32_t aFlags) {
  IMSRpt_BarDefs_Drop_Fld(this, aFileID, aFldID, aTypesChanged, aDeleted);
  cSRpt::SRpt_Fld_Changed(aFileID, aFldID, aA, aTypesChanged, aDeleted, aFlags);
  IMSRpt_VDate_Fld(this, aFileID, aFldID, aTypesChanged, aDeleted, aFlags);
}

// The owner is named as the field's full name names it: not for the main
// file's fields, nor for a list whose subfield stands for the list.
void cIMSRpt::SRpt_Get_Col_Title(uint16_t aColID, cStr *aOut) {
  cSRpt::SRpt_Get_Col_Title(aColID, aOut);
  ColRec *c = SRpt_Get_ColRec(aColID);
  cFld *fld = c && c->UseFldName && SubfldTitles && mDB ? SRpt_Get_ColID_Fld(aColID) : nullptr;
  if (!fld || !fld->mFile || fld->mFile->mFileID == mDB->DB_Get_MainFileID()) return;
  cIMOneToManyFld *owner = IMDB_Get_OneToMany_OwnerFld(mDB, fld->mFile->mFileID);
  if (!owner || owner->OneToManyFld_Edit_Thru_SubFld()) return;
  cStr title;
  title.Str_Set(&owner->mName);
  title.Str_Append_CStr("\r");
  title.Str_Append(aOut);
  aOut->Str_Set(&title);
}

TStyle IMSRpt_Get_Title_TInfo(cIMSRpt *aRpt) {
  static const int16_t kSteps[] = {9, 10, 12, 14, 18, 24, 36, 48};
  TStyle t = aRpt->SRpt_Get_Col_TInfo(1);
  t.mStyle |= 1;
  // A heading stored without a size (a zeroed style) is drawn at the
  // default size, so its title steps up from there, not from nothing.
  if (t.mSize < 1) t.mSize = kSteps[0];
  int32_t next = std::min<int32_t>(t.mSize + 2, INT16_MAX);
  for (size_t i = 0; i + 1 < sizeof kSteps / sizeof kSteps[0]; ++i)
    if (t.mSize == kSteps[i]) next = kSteps[i + 1];
  t.mSize = static_cast<int16_t>(next);
  return t;
}
