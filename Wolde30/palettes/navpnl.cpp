// The Navigation panel's model (see navpnl.h).
#include "navpnl.h"

#include <initializer_list>

NavPnlStates NavPnl_States(int32_t aNumLines, int32_t aCurLine, bool aFormShown) {
  NavPnlStates s{};
  for (int16_t b : {NavBtn_First, NavBtn_Prev, NavBtn_Next, NavBtn_Last, NavBtn_New, NavBtn_GoTo}) s.mOn[b] = true;
  if (aNumLines <= 1) {
    s.mOn[NavBtn_First] = s.mOn[NavBtn_Prev] = s.mOn[NavBtn_Next] = s.mOn[NavBtn_Last] = false;
  } else if (aCurLine == 1) {
    s.mOn[NavBtn_First] = s.mOn[NavBtn_Prev] = false;
  } else if (aCurLine != 0 && aCurLine >= aNumLines) {
    s.mOn[NavBtn_Next] = s.mOn[NavBtn_Last] = false;
  }
  if (aNumLines <= 1) s.mOn[NavBtn_GoTo] = false;
  s.mOn[NavBtn_Enter] = s.mOn[NavBtn_Cancel] = aFormShown;
  return s;
}

int32_t NavPnl_Line_Of(int16_t aSelKind, int32_t aSelLine) {
  return aSelKind >= 5 && aSelKind <= 7 && aSelLine > 0 ? aSelLine : 0;
}

int32_t NavPnl_Target(int32_t aCurLine, int32_t aNumLines, int32_t aOffset, bool aToFirst, bool aToLast) {
  if (aToFirst) return 1;
  if (aToLast) return aNumLines;
  const int64_t t = int64_t(aCurLine) + aOffset;
  return t < 0 ? 0 : t > 0x7FFFFFFF ? 0x7FFFFFFF : int32_t(t);
}

bool NavPnl_Line_Valid(int32_t aLine, int32_t aNumLines) { return aLine >= 1 && aLine <= aNumLines; }
