// The import and export settings of a report and their stream.
#include "imimpexp.h"

#include <initializer_list>

#include "rwbf.h"
#include "srpt.h"

cImpExpPrefs *ImpExpPrefs_New() { return static_cast<cImpExpPrefs *>(Obj_Finish_New(new cImpExpPrefs)); }

void ImpExp_Heading_Line(cSRpt *aRpt, int32_t aPos, cStr *aOut) {
  aRpt->SRpt_Get_DisCol_Title(aPos, aOut);
  for (int32_t i = 0; i < aOut->mLen; ++i) {
    const UniChar c = aOut->Str_Get_Char(i);
    if (c == 13 || c == 10) aOut->Str_Set_Char(i, ' ');
  }
}

void cImpExpPrefs::Obj_Dispose() {
  Disp_Obj(File);
  File = nullptr;
  cObj::Obj_Dispose();
}

ErrCd cImpExpPrefs::Obj_PutFlds_RWBf(cRWBf *aBuf) {
  ErrCd err = cObj::Obj_PutFlds_RWBf(aBuf);
  if (!err) err = aBuf->RWBf_Put_UShort(ImpExpPrefs_Version);
  for (uint16_t v : {ImpSource, ImpSeparator})
    if (!err) err = aBuf->RWBf_Put_UShort(v);
  for (uint8_t v : {MonitorRecs, AddAtEnd, ImpQuotes, ImpFirstItem, MatchFldNames})
    if (!err) err = aBuf->RWBf_Put_UChar(v);
  for (uint16_t v : {ExpDest, ExpSeparator})
    if (!err) err = aBuf->RWBf_Put_UShort(v);
  for (uint8_t v : {ExpQuotes, ExpColNames, ExpSums, OneRecord, RepeatSingle})
    if (!err) err = aBuf->RWBf_Put_UChar(v);
  if (!err) err = aBuf->RWBf_Put_UShort(MultiValSep);
  if (!err) err = aBuf->RWBf_Put_UChar(WideText);
  if (!err) err = aBuf->RWBf_Put_UChar(File ? 1 : 0);
  if (!err && File) err = Put_Obj(File, aBuf);
  return mErr = err;
}

ErrCd cImpExpPrefs::Obj_GetFlds_RWBf(cRWBf *aBuf) {
  Disp_Obj(File);
  File = nullptr;
  ErrCd err = cObj::Obj_GetFlds_RWBf(aBuf);
  if (!err) err = aBuf->RWBf_Get_UShort(&Version);
  for (uint16_t *v : {&ImpSource, &ImpSeparator})
    if (!err) err = aBuf->RWBf_Get_UShort(v);
  for (uint8_t *v : {&MonitorRecs, &AddAtEnd, &ImpQuotes, &ImpFirstItem, &MatchFldNames})
    if (!err) err = aBuf->RWBf_Get_UChar(v);
  for (uint16_t *v : {&ExpDest, &ExpSeparator})
    if (!err) err = aBuf->RWBf_Get_UShort(v);
  for (uint8_t *v : {&ExpQuotes, &ExpColNames, &ExpSums, &OneRecord, &RepeatSingle})
    if (!err) err = aBuf->RWBf_Get_UChar(v);
  if (!err) err = aBuf->RWBf_Get_UShort(&MultiValSep);
  if (!ImpFirstItem) MatchFldNames = 0;
  if (err || Version <= 1) return mErr = err;
  uint8_t present = 0;
  err = aBuf->RWBf_Get_UChar(&WideText);
  if (!err) err = aBuf->RWBf_Get_UChar(&present);
  if (!err && present) {
    File = static_cast<cFileInfo *>(aBuf->RWBf_Get_Obj(new cFileInfo));
    if (!File) err = aBuf->mErr ? aBuf->mErr : ErrStream;
  }
  return mErr = err;
}
