// The program's palette tabs and their default layouts.
#include "impalmgrdflt.h"

namespace {
constexpr IMPalDflt kImpalmgrdfltReport[] = {
    {IMTab_Generator, 2, true}, {IMTab_Bars, 2, false},    {IMTab_Navigation, 0, true},
    {IMTab_Views, 0, false},    {IMTab_Reports, 3, true},
};
constexpr IMPalDflt kFormEdit[] = {
    {IMTab_FmTools, 0, false}, {IMTab_FmAppearance, 0, false}, {IMTab_FmAlign, 0, true},
    {IMTab_FmOrder, 0, false}, {IMTab_FmFields, 3, true},       {IMTab_FmText, 1, true},
};
constexpr IMPalDflt kImpalmgrdfltPreview[] = {{IMTab_PgTools, 0, true}, {IMTab_PgMap, 2, true}};
}  // namespace

int32_t IMPalMgr_Set_Of_Tab(uint16_t aTabID) {
  if (aTabID >= IMTab_Generator && aTabID <= IMTab_Views) return IMPalSet_Report;
  if (aTabID >= IMTab_FmTools && aTabID <= IMTab_FmFields) return IMPalSet_FormEdit;
  if (aTabID == IMTab_PgTools || aTabID == IMTab_PgMap) return IMPalSet_Preview;
  return 0;
}

bool IMPalMgr_Is_Two_Panel(uint16_t aTabID) {
  return aTabID == IMTab_Bars || aTabID == IMTab_Reports || aTabID == IMTab_Views;
}

const IMPalDflt *IMPalMgr_Dflt_Of(int32_t aSetNum, int *aCount) {
  switch (aSetNum) {
    case IMPalSet_Report: *aCount = int(sizeof kImpalmgrdfltReport / sizeof *kImpalmgrdfltReport); return kImpalmgrdfltReport;
    case IMPalSet_FormEdit: *aCount = int(sizeof kFormEdit / sizeof *kFormEdit); return kFormEdit;
    case IMPalSet_Preview: *aCount = int(sizeof kImpalmgrdfltPreview / sizeof *kImpalmgrdfltPreview); return kImpalmgrdfltPreview;
    default: *aCount = 0; return nullptr;
  }
}

bool IMPalMgr_Fill_Dflt(cCtrlPalSet *aSet, int32_t aSetNum) {
  int count = 0;
  const IMPalDflt *d = IMPalMgr_Dflt_Of(aSetNum, &count);
  if (!aSet || !d) return false;
  aSet->mToolbarVis = aSetNum == IMPalSet_Report ? 1 : 0;
  if (uint32_t tag = IMPalSet_Tag_Of(aSetNum)) aSet->PalSet_Set_Tag(tag);
  for (int i = 0; i < count; ++i) {
    int32_t rec = aSet->PalSet_New_Palette(d[i].mTabID, d[i].mSide, false, nullptr);
    if (rec == NilLong) return false;
    if (!d[i].mShown) aSet->PalSet_Hide_Rec(rec);
  }
  return true;
}
