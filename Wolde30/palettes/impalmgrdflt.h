// The program's palette tabs and the default arrangement of its three
// palette sets: which set each tab belongs to, which tabs hold a list and a
// compact pop-up, and, per set, the palettes a fresh set starts with (one
// per tab: its docking side and whether it is shown).
//
// Contract: tab numbers 1-13 are the program's; every tab appears in the
// default layout of its own set exactly once. A filled default set carries
// its tag, and its toolbar flag is set only for the report set.
#pragma once

#include <cstdint>

#include "applists.h"
#include "impalsetstate.h"

enum : uint16_t {
  IMTab_Generator = 1, IMTab_Navigation, IMTab_Bars, IMTab_Reports, IMTab_Views,
  IMTab_FmTools, IMTab_FmAlign, IMTab_FmOrder, IMTab_FmAppearance, IMTab_FmText, IMTab_FmFields,
  IMTab_PgTools, IMTab_PgMap,
  IMTab_Num = 13,
};

struct IMPalDflt {
  uint16_t mTabID;
  int16_t mSide;   // a dock side, 0-3
  bool mShown;
};

// The set a tab belongs to (2, 3 or 4), 0 for a number that is no tab.
int32_t IMPalMgr_Set_Of_Tab(uint16_t aTabID);
// Tabs that own a list and its pop-up companion (Bars, Reports, Views).
bool IMPalMgr_Is_Two_Panel(uint16_t aTabID);
// The default palettes of set n in the order they are added; *aCount 0
// for a number that is no set.
const IMPalDflt *IMPalMgr_Dflt_Of(int32_t aSetNum, int *aCount);
// Adds set n's default palettes to an empty set (hiding those not shown),
// sets its tag and its toolbar flag. False when a palette could not be made.
bool IMPalMgr_Fill_Dflt(cCtrlPalSet *aSet, int32_t aSetNum);
