// The recently used fonts: a short list of system font ids, the latest
// first, shown at the top of the forms' font pop-ups above a separator and
// all the fonts. The system font table owns it; it is read from the user's
// application-data file when made and written again after each addition.
//
// File (folder 1, type 1, number 489), little-endian: 16-bit version 1,
// 16-bit maximum, 32-bit count n, then n 16-bit ids. A missing, empty or
// unreadable file leaves the list empty with maximum 4; a count is bounded
// by the bytes the file holds.
#pragma once

#include "vlt.h"

constexpr int16_t Font_Recent_AppData_Dir = 1;
constexpr int16_t Font_Recent_AppData_Type = 1;
constexpr int16_t Font_Recent_AppData_Number = 489;
constexpr int16_t Font_Recent_Default_Max = 4;

class cRecentFonts : public cVLT {
 public:
  int16_t mMax = Font_Recent_Default_Max;

  void Obj_Init() override;
  bool Recent_Load();
};

// The list of the current system font table; null without one.
cRecentFonts *Font_Recent_List();
// Items the list takes in a font menu: its fonts and a separator, 0 when empty.
int16_t Font_Recent_Menu_Size();
// The font of a recent item; -1 for the separator, 0 outside the list.
int16_t Font_Recent_Get(int16_t aItem);
int16_t Font_Recent_Find(int16_t aID);
// Puts a font not listed yet first (dropping the last beyond the maximum)
// and saves the list; a listed font keeps its place.
void Font_Recent_Add(int16_t aID);
bool Font_Recent_Save();
// Font menus: the recent section first, then every system font by id.
int16_t FontMenu_Item_To_Font(int16_t aItem);
int16_t FontMenu_Font_To_Item(int16_t aID, int16_t aLastItem, bool aWithRecent);
