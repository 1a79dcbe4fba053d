// What each of the import and export dialogs owns of a report's settings
// (see impexphalf.h).
#include "impexphalf.h"

#include "fileinfo.h"
#include "imimpexp.h"

namespace {

bool Impexphalf_Same_File(const cFileInfo *aOne, const cFileInfo *aOther) {
  if (!aOne || !aOther) return aOne == aOther;
  const UniChar *p = FileInfo_Get_Path(aOne), *q = FileInfo_Get_Path(aOther);
  while (*p && *p == *q) ++p, ++q;
  return *p == *q;
}

}  // namespace

void ImpExpPrefs_Put_Half(const cImpExpPrefs *aFrom, cImpExpPrefs *aTo, ImpExpHalf aHalf, const cFileInfo *aOpened) {
  bool uses;
  if (aHalf == ImpExpHalf_Import) {
    aTo->ImpSource = aFrom->ImpSource, aTo->ImpSeparator = aFrom->ImpSeparator;
    aTo->MonitorRecs = aFrom->MonitorRecs, aTo->AddAtEnd = aFrom->AddAtEnd, aTo->ImpQuotes = aFrom->ImpQuotes;
    aTo->ImpFirstItem = aFrom->ImpFirstItem, aTo->MatchFldNames = aFrom->MatchFldNames;
    uses = aFrom->ImpSource == 1;
  } else {
    aTo->ExpDest = aFrom->ExpDest, aTo->ExpSeparator = aFrom->ExpSeparator, aTo->ExpQuotes = aFrom->ExpQuotes;
    aTo->ExpColNames = aFrom->ExpColNames, aTo->ExpSums = aFrom->ExpSums;
    aTo->OneRecord = aFrom->OneRecord, aTo->RepeatSingle = aFrom->RepeatSingle, aTo->MultiValSep = aFrom->MultiValSep;
    uses = aFrom->ExpDest != 2;
  }
  if (!uses && Impexphalf_Same_File(aFrom->File, aOpened)) return;
  cFileInfo *old = aTo->File;
  aTo->File = aFrom->File ? FileInfo_Clone(aFrom->File) : nullptr;
  Disp_Obj(old);
}
