// Keyboard navigation between the utilities of a window.
#include "utilnav.h"

namespace {
enum : uint16_t { kTab = 9, kReturn = 13, kLeft = 37, kUp = 38, kRight = 39, kDown = 40 };
}

int16_t Nav_Dir_Of_Key(uint16_t aKey, bool aShift, bool aTEClaims, bool aTEMultiLine) {
  if (aTEClaims) return 0;
  switch (aKey) {
    case kTab: return aShift ? 2 : 4;
    case kReturn: return aTEMultiLine ? 0 : 5;
    case kLeft: return 2;
    case kUp: return 1;
    case kRight: return 4;
    case kDown: return 3;
    default: return 0;
  }
}

int16_t Nav_Link_Of_Dir(int16_t aDir) {
  if (aDir == 1 || aDir == 2) return 2;
  if (aDir >= 3 && aDir <= 5) return 1;
  return 0;
}

int16_t Focus_Chain_Move(const FocusChain &aChain, int16_t aCurLine, int16_t aDir) {
  if (aCurLine < 1 || aCurLine > aChain.mCount) return 0;
  int16_t start = aChain.mLink(aChain.mCtx, aCurLine, aDir);
  if (start == 0) start = aCurLine;
  int16_t u = aCurLine;
  // Each step visits a line; more steps than lines means a loop that
  // does not pass the start.
  for (int32_t steps = 0; steps <= aChain.mCount; ++steps) {
    const int16_t link = aChain.mLink(aChain.mCtx, u, aDir);
    if (link == Focus_End) return 0;
    if (link != 0) {
      if (link < 1 || link > aChain.mCount) return 0;
      u = link;
    }
    if (aChain.mTakes(aChain.mCtx, u, aDir)) return u;
    if (link == 0) return 0;
    if (aChain.mLink(aChain.mCtx, u, aDir) == start) return 0;
  }
  return 0;
}
