// The application report's stream: the framework report's fields, then the
// application's, read through every version gate from 1 to 17.
//
// A value a version did not store takes its default. A search, sort, line
// height table or settings object announced but not read whole ends the
// read with an error; so does a stored version newer than this program's.
#include "imsrpt.h"

#include <initializer_list>

#include "printobj.h"
#include "rwbf.h"

namespace {

ErrCd Or_Fail(ErrCd aErr) { return aErr ? aErr : ErrStream; }

// An owned object behind a presence word.
ErrCd Put_Owned(cRWBf *aBuf, cObj *aObj) {
  ErrCd err = aBuf->RWBf_Put_Ptr(aObj);
  if (!err && aObj) err = Put_Obj(aObj, aBuf);
  return err;
}

template <class T> ErrCd Get_Owned(cRWBf *aBuf, T *aStorage, T **aOut) {
  uint32_t present = 0;
  ErrCd err = aBuf->RWBf_Get_Ptr(&present);
  if (err || !present) {
    Obj_Free_Storage(aStorage);
    return err;
  }
  if (!aStorage) return ErrStream;
  *aOut = static_cast<T *>(aBuf->RWBf_Get_Obj(aStorage));
  return *aOut ? 0 : Or_Fail(aBuf->mErr);
}

}  // namespace

ErrCd cIMSRpt::Obj_PutFlds_RWBf(cRWBf *aBuf) {
  ErrCd err = cSRpt::Obj_PutFlds_RWBf(aBuf);
  if (!err) err = aBuf->RWBf_Put_UShort(IMSRpt_Version);
  if (!err) err = aBuf->RWBf_Put_UShort(GenFlags);
  if (!err) err = aBuf->RWBf_Put_Short(GenMode);
  if (!err) err = aBuf->RWBf_Put_Coord(MaxLineHth);
  if (!err) err = aBuf->RWBf_Put_UChar(SpareFlag);
  if (!err) err = aBuf->RWBf_Put_UChar(InRptMenu);
  if (!err) err = LineHthTbl && ImpExpPrefs ? Put_Obj(LineHthTbl, aBuf) : ErrStream;
  if (!err) err = aBuf->RWBf_Put_Coord(BarRowHth);
  if (!err) err = Put_Owned(aBuf, DBSrch);
  if (!err) err = Put_Owned(aBuf, mDBSort);
  if (!err) err = aBuf->RWBf_Put_Ptr(BarDefTbl);
  if (!err && BarDefTbl) err = GrBarLineTL_PutTo_RWBf(BarDefTbl, aBuf);
  if (!err) err = aBuf->RWBf_Put_Long(CurBarDef);
  if (!err) err = aBuf->RWBf_Put_TStyle(BarLblTInfo);
  if (!err) err = Put_Obj(ImpExpPrefs, aBuf);
  for (uint8_t v : {ShowRptName, RptMenuBreak, SubfldTitles, FormShown})
    if (!err) err = aBuf->RWBf_Put_UChar(v);
  if (!err) err = aBuf->RWBf_Put_Long(FormID);
  if (!err) err = aBuf->RWBf_Put_UChar(UseDfltForm);
  if (!err) err = aBuf->RWBf_Put_Long(DfltFormID);
  return mErr = err;
}

// The framework report cannot make the print object (the page setup lives
// above it); without storage of its class a stored one could not be read.
cObj *cIMSRpt::SRpt_New_PrintObj() { return new cPrintObj; }

// The framework's oldest reports are one flat image; the application's
// fields follow it as they follow the field-wise record.
ErrCd cIMSRpt::Obj_GetFrom_RWBf(cRWBf *aBuf) {
  if (aBuf->RWBf_LibVers(1) >= SRpt_LibVers_Flds) return Obj_GetFlds_RWBf(aBuf);
  IMSRpt_Free_Owned();
  return mErr = IMSRpt_Get_AppFlds(aBuf, SRpt_Get_Flat(aBuf));
}

ErrCd cIMSRpt::Obj_GetFlds_RWBf(cRWBf *aBuf) {
  IMSRpt_Free_Owned();
  return mErr = IMSRpt_Get_AppFlds(aBuf, cSRpt::Obj_GetFlds_RWBf(aBuf));
}

ErrCd cIMSRpt::IMSRpt_Get_AppFlds(cRWBf *aBuf, ErrCd aErr) {
  IMSRpt_App_Defaults();
  ErrCd err = aErr;
  if (!err) err = aBuf->RWBf_Get_UShort(&RptVers);
  if (!err && RptVers > IMSRpt_Version) err = ErrStream;
  if (!err && RptVers > 4) err = aBuf->RWBf_Get_UShort(&GenFlags);
  if (!err && RptVers > 7) err = aBuf->RWBf_Get_Short(&GenMode);
  if (!err) err = aBuf->RWBf_Get_Coord(&MaxLineHth);
  if (!err) err = aBuf->RWBf_Get_UChar(&SpareFlag);
  if (!err && RptVers > 8) err = aBuf->RWBf_Get_UChar(&InRptMenu);
  if (!err) err = IMSRpt_Get_Owned(aBuf);
  if (!err) err = IMSRpt_Get_Options(aBuf);
  if (err) return err;
  if (aBuf->RWBf_Swapped()) SRpt_Recount_TotHth(false);
  CurDateInterval = 1;
  return 0;
}

// The line heights, the bar row height, the search, sort and bar
// definitions, the current definition, the label style and the settings.
ErrCd cIMSRpt::IMSRpt_Get_Owned(cRWBf *aBuf) {
  ErrCd err = 0;
  // Heights are coordinates: scaled as well as swapped from the other order.
  if (RptVers > 3) LineHthTbl = SRpt_Read_Shorts(aBuf, &err, "u");
  else LineHthTbl = VLT_New(new cVLT, 2);
  if (!err && !LineHthTbl) err = ErrStream;
  if (!err && RptVers > 6) err = aBuf->RWBf_Get_Coord(&BarRowHth);
  if (!err && RptVers > 1) err = Get_Owned(aBuf, new DBSearch, &DBSrch);
  if (!err && RptVers > 2) err = Get_Owned(aBuf, new DBSort, &mDBSort);
  if (!err && RptVers > 5) {
    uint32_t present = 0;
    err = aBuf->RWBf_Get_Ptr(&present);
    if (!err && present) {
      BarDefTbl = GrBarLineTL_New(new GrBarLineTL);
      err = BarDefTbl ? GrBarLineTL_GetFrom_RWBf(BarDefTbl, aBuf) : ErrStream;
    }
  }
  if (!err && RptVers > 10) err = aBuf->RWBf_Get_Long(&CurBarDef);
  if (!err && RptVers > 13) err = aBuf->RWBf_Get_TStyle(&BarLblTInfo);
  if (!err && RptVers > 9) {
    ImpExpPrefs = static_cast<cImpExpPrefs *>(aBuf->RWBf_Get_Obj(new cImpExpPrefs));
    if (!ImpExpPrefs) err = Or_Fail(aBuf->mErr);
  } else if (!err) {
    ImpExpPrefs = ImpExpPrefs_New();
    if (!ImpExpPrefs) err = ErrStream;
  }
  return err;
}

// The view and menu options and the form shown beside the report.
ErrCd cIMSRpt::IMSRpt_Get_Options(cRWBf *aBuf) {
  ErrCd err = 0;
  if (RptVers > 11) err = aBuf->RWBf_Get_UChar(&ShowRptName);
  if (!err && RptVers > 12) err = aBuf->RWBf_Get_UChar(&RptMenuBreak);
  if (!err && RptVers > 14) err = aBuf->RWBf_Get_UChar(&SubfldTitles);
  if (!err && RptVers > 15) {
    err = aBuf->RWBf_Get_UChar(&FormShown);
    if (!err) err = aBuf->RWBf_Get_Long(&FormID);
  }
  if (!err && RptVers > 16) {
    err = aBuf->RWBf_Get_UChar(&UseDfltForm);
    if (!err) err = aBuf->RWBf_Get_Long(&DfltFormID);
  }
  return err;
}
