// The rules of the date and time style panels, apart from their windows:
// which part and kind each check box of the date panel stands for, how a
// click changes the style and the other boxes, which control follows each
// part in the current order (it is enabled only while the part is shown),
// how the separator fields are relabelled when the order changes, how
// typed separators and time texts are cut, and which time texts a clock
// shows.
#pragma once

#include "datestl.h"

// Date parts in display order of the weekday-first layout.
enum : int16_t { DStlPart_Weekday = 0, DStlPart_Month = 1, DStlPart_Day = 2, DStlPart_Year = 3 };
constexpr int16_t DStl_Num_Boxes = 12;
constexpr int16_t DStl_Sep_Max = 2;    // characters of a separator
constexpr int16_t TStl_Text_Max = 5;   // characters of a time text

// The part (DStlPart_*) and kind of check box n (1 to 12); false outside.
bool DStl_Box_Part(int16_t aBox, int16_t *aPart, uint8_t *aKind);
uint8_t DStl_Get_Kind(const DateStl &aStl, int16_t aPart);
void DStl_Set_Kind(DateStl *aStl, int16_t aPart, uint8_t aKind);
// The boxes that are checked for a style: bit n - 1 for box n.
uint16_t DStl_Checked_Boxes(const DateStl &aStl);
// Box n was clicked and is now checked or not: the part's kind becomes the
// box's kind, or 0; the part's other boxes are cleared by the mask.
void DStl_Box_Changed(DateStl *aStl, int16_t aBox, bool aChecked);

// A control of the panel: type (2 static text, 5 edit text) and number.
struct StlCtl {
  int16_t mType;
  int16_t mNum;
};
// The control that follows a part in the style's order.
StlCtl DStl_Follower(uint16_t aOrder, int16_t aPart);
// Label string numbers of edit texts 2 and 3 and static text 6 for an order.
void DStl_Labels(uint16_t aOrder, int16_t aOut[3]);
// The separator after position aPos (0 to 2) set from typed text, cut to two characters.
void DStl_Set_Sep(DateStl *aStl, int16_t aPos, const cStr *aText);

// Time text k (TStl_HrMinSep .. TStl_Int24Hr) set from typed text, cut to five characters.
void TStl_Set_Text(TimeStl *aStl, int16_t aWhich, const cStr *aText);
// Whether edit text k (1 to 5) is shown for a clock: 2 to 4 with 12 hours, 5 with 24.
bool TStl_Text_Shown(uint16_t aClock, int16_t aEText);
// Check box 1 or 2 (minutes kinds) now checked or not.
void TStl_Minutes_Changed(TimeStl *aStl, int16_t aBox, bool aChecked);
