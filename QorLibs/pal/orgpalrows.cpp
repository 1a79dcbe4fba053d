// The rows of the Organize Palettes list (see orgpalrows.h).
#include "orgpalrows.h"

#include "str.h"

namespace {
constexpr int16_t kTopSide = 0;
}

cOrgPalRows::~cOrgPalRows() { OrgPalRows_Free(); }

void cOrgPalRows::OrgPalRows_Free() {
  OrgPalRows_Drop_Set();
  Disp_Obj(mRows);
  mRows = nullptr;
  mTabCount = mPalCount = 0;
}

bool cOrgPalRows::OrgPalRows_Set_PalSet(cCtrlPalSet *aCopy) {
  OrgPalRows_Drop_Set();
  mIconID = 5070;
  mSet = aCopy;
  if (!mRows) mRows = VLT_New(new cVLT, sizeof(OrgPalRow));
  if (!mRows) {
    OrgPalRows_Drop_Set();
    return false;
  }
  OrgPalTabl_Build_Rows();
  return true;
}

void cOrgPalRows::OrgPalTabl_Build_Rows() {
  mTabCount = mPalCount = 0;
  if (!mRows) return;
  mRows->VLT_Set_NumLines(0);
  for (int32_t rec = 1; mSet && rec <= mSet->mNumLines; ++rec) {
    CtrlPalRec r;
    if (!mSet->PalSet_Get_Rec(rec, &r)) continue;
    OrgPalRow row{rec, 0};
    mRows->VLT_Insert_Line(0, &row);
    ++mPalCount;
    for (int32_t t = 1; t <= r.mTabs->mNumLines; ++t) {
      CtrlPalTabRec tab;
      r.mTabs->VLT_Get_Line(t, &tab);
      row.mTabID = tab.mTabID;
      mRows->VLT_Insert_Line(0, &row);
      ++mTabCount;
    }
  }
  if (mPalCount < mTabCount) {
    OrgPalRow drop{NilLong, static_cast<uint32_t>(NilLong)};
    mRows->VLT_Insert_Line(0, &drop);
  }
}

int16_t cOrgPalRows::OrgPalRows_Count() const { return mRows ? static_cast<int16_t>(mRows->mNumLines) : 0; }

int16_t cOrgPalRows::OrgPalRows_Kind(int16_t aLine, OrgPalRow *aOut) const {
  OrgPalRow row{};
  if (!mRows || aLine < 1 || aLine > mRows->mNumLines || !mRows->VLT_Get_Line(aLine, &row)) return OrgPalRow_None;
  if (aOut) *aOut = row;
  if (row.mRec == NilLong) return OrgPalRow_Drop;
  return row.mTabID ? OrgPalRow_Tab : OrgPalRow_Pal;
}

void cOrgPalRows::OrgPalRows_Text(int16_t aLine, PalSetNameProc aName, void *aArg, cStr *aOut) const {
  OrgPalRow row;
  aOut->Str_Set_CStr("");
  switch (OrgPalRows_Kind(aLine, &row)) {
    case OrgPalRow_Drop: aOut->Str_Set_CStr("Drop Tab Here to Create New Palette"); break;
    case OrgPalRow_Pal: aOut->Str_Set_CStr("Control Palette"); break;
    case OrgPalRow_Tab: {
      cStr name;
      if (aName) aName(static_cast<uint16_t>(row.mTabID), &name, aArg);
      aOut->Str_Set_CStr("     ");
      aOut->Str_Append(&name);
      aOut->Str_Append_CStr(" Tab");
      break;
    }
    default: break;
  }
}

bool cOrgPalRows::OrgPalRows_Is_Bold(int16_t aLine) const {
  int16_t kind = OrgPalRows_Kind(aLine);
  return kind == OrgPalRow_Pal || kind == OrgPalRow_Drop;
}

bool cOrgPalRows::OrgPalRows_Shown(int16_t aLine) const {
  OrgPalRow row;
  CtrlPalRec r;
  return OrgPalRows_Kind(aLine, &row) == OrgPalRow_Pal && mSet->PalSet_Get_Rec(row.mRec, &r) && r.mShown;
}

bool cOrgPalRows::OrgPalRows_Toggle(int16_t aLine) {
  OrgPalRow row;
  if (OrgPalRows_Kind(aLine, &row) != OrgPalRow_Pal) return false;
  if (OrgPalRows_Shown(aLine))
    mSet->PalSet_Hide_Rec(row.mRec);
  else
    mSet->PalSet_Show_Rec(row.mRec);
  return true;
}

bool cOrgPalRows::OrgPalRows_Move(int16_t aFrom, int16_t aTo) {
  OrgPalRow from, to;
  if (OrgPalRows_Kind(aFrom, &from) != OrgPalRow_Tab) return false;
  int16_t toKind = OrgPalRows_Kind(aTo, &to);
  if (toKind == OrgPalRow_None || to.mRec == from.mRec) return false;
  uint16_t id = static_cast<uint16_t>(from.mTabID);
  if (mSet->PalSet_Find_Rec_Of_Tab(id, nullptr) != from.mRec) return false;
  int32_t target = toKind == OrgPalRow_Drop ? NilLong : to.mRec;
  if (mSet->PalSet_Move_Tab(id, target, kTopSide, nullptr) == NilLong) return false;
  OrgPalTabl_Build_Rows();
  return true;
}

cCtrlPalSet *cOrgPalRows::OrgPalRows_Take_Set() {
  cCtrlPalSet *s = mSet;
  mSet = nullptr;
  return s;
}

void cOrgPalRows::OrgPalRows_Drop_Set() {
  if (!mSet) return;
  mSet->mOwnsTabs = 0;
  Disp_Obj(mSet);
  mSet = nullptr;
}
