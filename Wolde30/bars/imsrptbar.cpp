// The bars of a report's records: the dates and times of a bar's two ends,
// their item records and labels, and the definitions that use a field.
#include <algorithm>

#include "db.h"
#include "imdb.h"
#include "imfld.h"
#include "grbardraw.h"
#include "imsrpt.h"
#include "imsrptbar.h"

namespace {

bool Is_Nil_Day(int32_t aDay) { return aDay == NilLong; }

// A stored value of exactly aSize bytes, else false.
bool Item_Value(cIMSRpt *aRpt, uint16_t aFileID, uint16_t aFldID, uint16_t aRecID, void *aOut, int32_t aSize) {
  if (!aRpt->mDB || !aFileID || !aFldID || !aRecID) return false;
  FldValRef ref = aRpt->mDB->DB_Get_FldValRef(aFileID, aFileID, aFldID, aRecID, false);
  return ref.mLen == aSize && FldValRef_Read(ref, aOut, aSize);
}

bool Uses_Fld(const GrBarPoint &p, uint16_t aFileID, uint16_t aFldID) {
  return (p.DateFile == aFileID && p.DateFld == aFldID) || (p.TimeFile == aFileID && p.TimeFld == aFldID) ||
         (p.LabelFile == aFileID && p.LabelFld == aFldID);
}

}  // namespace

bool IMSRpt_Get_Fixed_Date(cIMSRpt *aRpt, const GrBarPoint &aPoint, int32_t *aDay) {
  *aDay = aPoint.DateFld == 0 ? aRpt->CurDate.mDay : aPoint.DateFld == 1 ? aPoint.StaticDate : NilLong;
  return !Is_Nil_Day(*aDay);
}

bool IMSRpt_Get_Fixed_Time(cIMSRpt *aRpt, const GrBarPoint &aPoint, int16_t *aMins) {
  *aMins = aPoint.TimeFld == 0 ? aRpt->CurDate.mMins : aPoint.TimeFld == 1 ? aPoint.StaticTime : NilShort;
  return *aMins != NilShort;
}

bool IMSRpt_Get_Point_DateTime(cIMSRpt *aRpt, const GrBarPoint &aPoint, uint16_t aItemRecID, DateTime *aOut,
                               bool aCurWhenEmpty) {
  *aOut = DateTime{NilLong, NilShort};
  bool tookCur = false;
  if (aPoint.DateFile != GrBar_NoFld) {
    int32_t day = NilLong;
    if (!Item_Value(aRpt, aPoint.DateFile, aPoint.DateFld, aItemRecID, &day, 4)) day = NilLong;
    aOut->mDay = day;
    if (aCurWhenEmpty && Is_Nil_Day(day)) {
      *aOut = aRpt->CurDate;
      tookCur = true;
    }
  } else {
    IMSRpt_Get_Fixed_Date(aRpt, aPoint, &aOut->mDay);
  }
  if (tookCur || Is_Nil_Day(aOut->mDay)) return true;
  if (aPoint.TimeFile != GrBar_NoFld) {
    int16_t mins = NilShort;
    if (!Item_Value(aRpt, aPoint.TimeFile, aPoint.TimeFld, aItemRecID, &mins, 2)) mins = NilShort;
    if (mins == NilShort && aCurWhenEmpty) mins = aRpt->CurDate.mMins;
    aOut->mMins = mins;
  } else {
    IMSRpt_Get_Fixed_Time(aRpt, aPoint, &aOut->mMins);
  }
  return true;
}

void IMSRpt_Get_Bar_DateTimes(cIMSRpt *aRpt, const GrBarLine &aDef, uint16_t aStartItem, uint16_t aFinishItem,
                              DateTime *aStart, DateTime *aFinish, bool *aStartCur, bool *aFinishCur) {
  IMSRpt_Get_Point_DateTime(aRpt, aDef.Start, aStartItem, aStart, false);
  IMSRpt_Get_Point_DateTime(aRpt, aDef.Finish, aFinishItem, aFinish, false);
  *aStartCur = *aFinishCur = false;
  bool hasStart = !Is_Nil_Day(aStart->mDay), hasFinish = !Is_Nil_Day(aFinish->mDay);
  if (hasFinish && !hasStart && aDef.Start.EmptyToCur) {
    *aStart = aRpt->CurDate;
    *aStartCur = true;
  } else if (hasStart && !hasFinish && aDef.Finish.EmptyToCur) {
    *aFinish = aRpt->CurDate;
    *aFinishCur = true;
  }
}

bool IMSRpt_Get_Fixed_DateTime(cIMSRpt *aRpt, int32_t aDefNum, int16_t aEnd, DateTime *aOut) {
  *aOut = DateTime{NilLong, NilShort};
  GrBarLine def;
  if (!aRpt->BarDefTbl || !aRpt->BarDefTbl->GrBarLineTL_Get_Line(aDefNum, &def)) return false;
  const GrBarPoint &p = aEnd == GrBar_Finish ? def.Finish : def.Start;
  // Only values not taken from a field are fixed: a field's end keeps what
  // the drag gives it, whatever static values its point still holds.
  bool day = p.DateFile == GrBar_NoFld && IMSRpt_Get_Fixed_Date(aRpt, p, &aOut->mDay);
  bool mins = p.TimeFile == GrBar_NoFld && IMSRpt_Get_Fixed_Time(aRpt, p, &aOut->mMins);
  return day || mins;
}

bool IMSRpt_Find_BarDef_Of_Fld(cIMSRpt *aRpt, uint16_t aFileID, uint16_t aFldID, int32_t *aNum) {
  *aNum = 0;
  for (int32_t i = 1; aRpt->BarDefTbl && i <= aRpt->BarDefTbl->mNumLines; ++i) {
    GrBarEntry *e = aRpt->BarDefTbl->GrBarLineTL_Entry(i);
    if (Uses_Fld(e->Line.Start, aFileID, aFldID) || Uses_Fld(e->Line.Finish, aFileID, aFldID)) {
      *aNum = i;
      return true;
    }
  }
  return false;
}

int32_t IMSRpt_Get_Bar_SubTbls(cIMSRpt *aRpt, const GrBarLine &aDef, uint16_t aRecID, cVLT *aTbls[2]) {
  int32_t count = NilLong;
  const GrBarPoint *ends[2] = {&aDef.Start, &aDef.Finish};
  for (int i = 0; i < 2; ++i) {
    aTbls[i] = nullptr;
    uint16_t file = ends[i]->DateFile;
    if (!aRpt->mDB || !file || file == GrBar_NoFld || file == aRpt->mDB->DB_Get_MainFileID()) continue;
    cIMOneToManyFld *owner = IMDB_Get_OneToMany_OwnerFld(aRpt->mDB, file);
    // A subfile without owner has no rows for this record: an empty table.
    aTbls[i] = owner ? IMDB_Load_SubRecTbl(owner, aRecID, nullptr) : VLT_New(new cVLT, 2);
    int32_t n = aTbls[i] ? aTbls[i]->mNumLines : 0;
    count = std::max(count == NilLong ? 0 : count, n);
  }
  return count;
}

void IMSRpt_Disp_Bar_SubTbls(cVLT *aTbls[2]) {
  for (int i = 0; i < 2; ++i) {
    Disp_Obj(aTbls[i]);
    aTbls[i] = nullptr;
  }
}

bool IMSRpt_Get_Bar_SubRecs(int32_t aCount, cVLT *const aTbls[2], int32_t k, uint16_t aRecID, uint16_t *aStart,
                            uint16_t *aFinish) {
  uint16_t *items[2] = {aStart, aFinish};
  for (int i = 0; i < 2; ++i) {
    *items[i] = aRecID;
    if (aCount == NilLong || !aTbls[i]) continue;
    uint16_t rec = 0;
    if (!aTbls[i]->VLT_Get_Line(k, &rec)) rec = 0;
    *items[i] = rec;
  }
  return aCount == NilLong || k <= aCount;
}

bool IMSRpt_Get_Line_Bar_DateTimes(cIMSRpt *aRpt, uint16_t aRecID, int32_t aDefNum, int32_t k, DateTime *aStart,
                                   DateTime *aFinish, bool *aStartCur, bool *aFinishCur) {
  *aStart = *aFinish = DateTime{NilLong, NilShort};
  *aStartCur = *aFinishCur = false;
  GrBarLine def;
  if (!aRpt->BarDefTbl || !aRpt->BarDefTbl->GrBarLineTL_Get_Line(aDefNum, &def)) return false;
  cVLT *tbls[2];
  int32_t count = IMSRpt_Get_Bar_SubTbls(aRpt, def, aRecID, tbls);
  uint16_t start = 0, finish = 0;
  bool ok = IMSRpt_Get_Bar_SubRecs(count, tbls, k, aRecID, &start, &finish);
  IMSRpt_Disp_Bar_SubTbls(tbls);
  IMSRpt_Get_Bar_DateTimes(aRpt, def, start, finish, aStart, aFinish, aStartCur, aFinishCur);
  return ok;
}

int16_t IMSRpt_Get_Editable_Ends(cIMSRpt *aRpt, const GrBarLine &aDef) {
  int16_t ends = GrBarLine_Get_FldEnds(aDef);
  const GrBarPoint *points[2] = {&aDef.Start, &aDef.Finish};
  for (int i = 0; i < 2; ++i) {
    const GrBarPoint &p = *points[i];
    // An absent end (no date file) has nothing to refuse.
    if (!(ends & (1 << i)) || !p.DateFile) continue;
    cFld *fld = aRpt->mDB ? aRpt->mDB->DB_Get_Fld(p.DateFile, p.DateFld) : nullptr;
    if (!fld || !IMDB_Can_Edit_Fld(aRpt->mDB, fld, false)) ends = static_cast<int16_t>(ends & ~(1 << i));
  }
  return ends;
}

void IMSRpt_Get_Bar_Label_Look(cIMSRpt *aRpt, GrBarLabel *aLabel, const GrBarDraw &aRec, int16_t aWhich) {
  GrBarLabel_For_End(aLabel, aWhich, aRec, aRpt->BarLblTInfo);
}

void IMSRpt_Get_Bar_Label_Text(cIMSRpt *aRpt, cStr *aOut, const GrBarPoint &aPoint, uint16_t aItemRecID) {
  aOut->Str_Set_CStr("");
  if (aPoint.LabelFile == GrBar_NoFld) {
    if (aPoint.LabelText) aOut->Str_Set(aPoint.LabelText);
  } else if (aPoint.LabelFile && aPoint.LabelFld && aItemRecID && aRpt->mDB) {
    aRpt->mDB->DB_Get_FldVal_Str(aPoint.LabelFile, aPoint.LabelFile, aPoint.LabelFld, aItemRecID, nullptr, aOut);
  }
}
