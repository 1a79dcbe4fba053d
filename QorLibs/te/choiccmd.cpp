#include "choiccmd.h"

namespace {
constexpr int16_t kKeyClear = 12, kKeyEscape = 27, kKeyUp = 38, kKeyDown = 40;
}

int16_t PopChoicLst_Key_Command(bool aShowing, int16_t aKey, bool aShift) {
  if (!aShowing) return aKey == kKeyDown && aShift ? ChoicCmd_Down : ChoicCmd_None;
  switch (aKey) {
    case kKeyUp:
      return ChoicCmd_Up;
    case kKeyDown:
      return ChoicCmd_Down;
    case kKeyClear:
    case kKeyEscape:
      return ChoicCmd_Close;
    default:
      return ChoicCmd_None;
  }
}

bool ChoicLst_Is_TypeAhead_Char(UniChar aChar) {
  // Letters beyond ASCII: Latin-1 and Latin Extended, less × and ÷.
  const bool accented = aChar >= 0xC0 && aChar <= 0x24F && aChar != 0xD7 && aChar != 0xF7;
  return Char_Is_Letter(aChar) || Char_Is_Digit(aChar) || accented || aChar == ' ' || aChar == '-' || aChar == '.';
}

bool ChoicLst_Type_Ahead(ChoicTypeAhead *aState, UniChar aChar, uint32_t aTime) {
  if (!aState || !ChoicLst_Is_TypeAhead_Char(aChar)) return false;
  // Unsigned difference: the message clock wraps after 49 days.
  if (!aState->mTyped.Str_Is_Empty() && aTime - aState->mLastTime > ChoicLst_TypeAhead_Pause_ms)
    aState->mTyped.Str_Clear();
  aState->mLastTime = aTime;
  aState->mTyped.Str_Insert_Char(aState->mTyped.mLen, aChar);
  return true;
}

int16_t ChoicLst_Presets_Text(bool aHasEditor, bool aHasList, bool aShowing, bool *aEnabled) {
  *aEnabled = aHasEditor && aHasList;
  if (!aHasEditor) return 1;
  if (!aHasList) return 2;
  return aShowing ? 4 : 3;
}

uint32_t ChoicLst_Long_Press_ms(bool aFirstShow) { return aFirstShow ? 167 : 500; }

int16_t ChoicLst_Press_State(Pt aAt, uint32_t aStart, bool aDown, Pt aNow, uint32_t aTime, bool aFirstShow) {
  if (!aDown) return -1;
  const int32_t dx = aNow.x - aAt.x, dy = aNow.y - aAt.y;
  if (dx > ChoicLst_Press_Slop || dx < -ChoicLst_Press_Slop || dy > ChoicLst_Press_Slop || dy < -ChoicLst_Press_Slop)
    return -1;
  return aTime - aStart >= ChoicLst_Long_Press_ms(aFirstShow) ? 1 : 0;
}

bool ChoicLst_Wait_Long_Press(const ChoicPressSource &aSrc, bool aFirstShow) {
  Pt at{};
  if (!aSrc.mLeft_Press || !aSrc.mLeft_Press(&at) || aSrc.mClicks() > 1) return false;
  const uint32_t start = aSrc.mNow();
  for (;;) {
    const int16_t state = ChoicLst_Press_State(at, start, aSrc.mDown(), aSrc.mPos(), aSrc.mNow(), aFirstShow);
    if (state != 0) {
      if (aSrc.mEnd) aSrc.mEnd();
      return state > 0;
    }
    aSrc.mWait();
  }
}
