// Field Setup's pages of the special kinds, apart from their windows.
#include "fldkindpage.h"

#include "bug.h"
#include "db.h"
#include "imdb.h"
#include "imfld.h"
#include "vlt.h"

namespace {
struct AddrLine {
  uint16_t mFileID, mFldID;
  int16_t mIncluded;
};
AddrLine Addr_At(cVLT *aTbl, int32_t aLine) {
  AddrLine l{};
  if (aTbl && aLine >= 1 && aLine <= aTbl->mNumLines) aTbl->VLT_Get_Line_Bytes(aLine, 0, &l, 6);
  return l;
}
}  // namespace

cFldKindPage::~cFldKindPage() { Disp_Obj(mAddr); }

bool cFldKindPage::Kind_Init(cDB *aDB, cFld *aFld) {
  mFld = aFld;
  mPage = FldStup_Get_KindPage(aFld);
  mAddrChanged = false;
  bool shown = false;
  if (mPage == FldStupPage_SubLog) shown = SubLogPage_Init(aFld);
  else if (mPage == FldStupPage_ProjLog) shown = ProjLogPage_Init(aFld);
  else shown = AddrPage_Init(aDB, aFld);
  if (!shown) mFld = nullptr;
  return shown;
}

bool cFldKindPage::SubLogPage_Init(cFld *aFld) {
  auto *sub = dynamic_cast<cSubLogFld *>(aFld);
  if (!sub) {
    Bug_Str("Not a SubLog fld");
    return false;
  }
  mUnits = sub->mUnits;
  mFlag = sub->mPassThru != 0;
  return true;
}

bool cFldKindPage::ProjLogPage_Init(cFld *aFld) {
  auto *proj = dynamic_cast<cProjLogFld *>(aFld);
  if (!proj) {
    Bug_Str("Not a ProjLog fld");
    return false;
  }
  mUnits = proj->mUnits;
  mFlag = proj->mShowTimes != 0;
  ProjLogFld_Copy_Modes(proj->mModes, mModes);
  return true;
}

bool cFldKindPage::AddrPage_Init(cDB *aDB, cFld *aFld) {
  auto *addr = dynamic_cast<cFullAddrFld *>(aFld);
  if (!addr) return false;
  if (mAddr) mAddr->VLT_Set_NumLines(0);
  IMFldTblOpts opts;
  mAddr = IMDB_Build_FldTbl_Expanded(aDB, mAddr, addr->mFile ? addr->mFile->mFileID : 0, opts);
  for (int32_t line = mAddr ? mAddr->mNumLines : 0; line >= 1; --line) {
    AddrLine l = Addr_At(mAddr, line);
    if (l.mFldID == addr->mFldID) {
      mAddr->VLT_Delete_Line(line);
      continue;
    }
    l.mIncluded = addr->FullAddrFld_Is_Included(l.mFldID) ? 1 : 0;
    mAddr->VLT_Set_Line(line, &l);
  }
  return true;
}

void cFldKindPage::Kind_Apply(cDB *aDB) {
  if (auto *sub = dynamic_cast<cSubLogFld *>(mFld)) SubLogPage_Apply(sub);
  else if (auto *proj = dynamic_cast<cProjLogFld *>(mFld)) ProjLogPage_Apply(proj);
  else if (auto *addr = dynamic_cast<cFullAddrFld *>(mFld)) AddrPage_Apply(aDB, addr);
}

void cFldKindPage::SubLogPage_Apply(cSubLogFld *aSub) {
  bool unit = aSub->mUnits != mUnits;
  aSub->mUnits = mUnits;
  aSub->mPassThru = mFlag ? 1 : 0;
  if (unit) aSub->SubLogFld_Recalc_All(3);
}

void cFldKindPage::ProjLogPage_Apply(cProjLogFld *aProj) {
  bool unit = aProj->mUnits != mUnits;
  aProj->mUnits = mUnits;
  aProj->mShowTimes = mFlag ? 1 : 0;
  for (int i = 1; i <= 3; ++i) aProj->mModes[i] = mModes[i];
  if (unit) aProj->ProjLogFld_Recalc_All(3);
}

void cFldKindPage::AddrPage_Apply(cDB *aDB, cFullAddrFld *aAddr) {
  if (!mAddrChanged) return;
  Bug_Str("FldStupCntcTabl_Apply");
  for (int32_t line = 1; line <= Addr_Num(); ++line) {
    AddrLine l = Addr_At(mAddr, line);
    aAddr->FullAddrFld_Set_Included(l.mFldID, l.mIncluded != 0);
  }
  auto *contact = aAddr->mFile ? dynamic_cast<cContactFld *>(IMDB_Get_OneToMany_OwnerFld(aDB, aAddr->mFile->mFileID)) : nullptr;
  if (contact) contact->ContactFld_Recalc_All();
  mAddrChanged = false;
}

int32_t cFldKindPage::Addr_Num() const { return mAddr ? mAddr->mNumLines : 0; }
uint16_t cFldKindPage::Addr_FldID(int32_t aLine) const { return Addr_At(mAddr, aLine).mFldID; }
bool cFldKindPage::Addr_Included(int32_t aLine) const { return Addr_At(mAddr, aLine).mIncluded != 0; }

void cFldKindPage::Addr_Toggle(int32_t aLine) {
  if (aLine < 1 || aLine > Addr_Num()) return;
  AddrLine l = Addr_At(mAddr, aLine);
  l.mIncluded = l.mIncluded ? 0 : 1;
  mAddr->VLT_Set_Line(aLine, &l);
  mAddrChanged = true;
}

// Modes: 1 moves the start, 2 the finish, 3 recomputes the duration.
int16_t ProjLogModes_Mode_To_Cell(int16_t aRow, int8_t aMode) {
  for (int16_t cell = 1; cell <= 2; ++cell)
    if (ProjLogModes_Cell_To_Mode(aRow, cell) == aMode) return cell;
  return 0;
}

int8_t ProjLogModes_Cell_To_Mode(int16_t aRow, int16_t aCell) {
  static const int8_t kModes[3][2] = {{2, 3}, {1, 3}, {1, 2}};
  if (aRow < 1 || aRow > 3 || aCell < 1 || aCell > 2) return 0;
  return kModes[aRow - 1][aCell - 1];
}
