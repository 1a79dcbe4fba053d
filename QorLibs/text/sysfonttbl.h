// The system font table: the font families installed on this machine, one
// line per family, ordered by family name. A system font id is a line
// number, valid for this run only: documents never store it (the document
// font map stores names and resolves them again).
//
// A line keeps the family's LOGFONT as the enumeration reported it (the
// wide form, 92 bytes, when the table is wide; else the 60-byte narrow form
// followed by zeros), its name, its font type and the script names it was
// reported under. The table owns the names and script tables of its lines
// and the recently-used list. Enumerating the system's fonts is the Windows
// side's; everything else here is portable.
#pragma once

#include "blktbl.h"
#include "str.h"
#include "vlt.h"

constexpr int32_t Font_LogFont_Wide = 92;
constexpr int32_t Font_LogFont_Narrow = 60;

struct SysFontLine {
  uint8_t mLogFont[Font_LogFont_Wide];
  cStr *mName;
  int16_t mFontType;
  cBlkTbl *mScripts;
};

class cRecentFonts;

class cSysFontTbl : public cVLT {
 public:
  cRecentFonts *mRecent = nullptr;
  uint8_t mWide = 1;   // lines hold the wide LOGFONT

  void Obj_Init() override;
  void Obj_Dispose() override;
  void VLT_Disp_Lines() override;

  SysFontLine *FontTbl_Line(int16_t aID);
};

extern cSysFontTbl *wFontTable;

// A new empty table as wFontTable, replacing (and disposing) the old one;
// null when memory runs out.
cSysFontTbl *Font_New_Table(bool aWide);
void Font_Free_Table();
// One report of the enumeration: the family is added at its sorted place,
// or the script is appended to the family already there. False only when
// memory runs out.
bool Font_Add_Family(const cStr *aName, const cStr *aScript, const uint8_t *aLogFont, int32_t aLogFontSize,
                     int16_t aFontType);
// The line holding the name, or the line it would be inserted at.
bool FontTbl_Search(const cStr *aName, int32_t *aLine);
int16_t Font_Count();
// The family name of a system font id; empty when there is no such id.
bool Font_Get_Name(int16_t aID, cStr *aName);
// The first id whose name equals aName (n <= 0) or its first n characters.
int16_t Font_Find_By_Name(const cStr *aName, int32_t n);
// The LOGFONT bytes of an id (92 wide or 60 narrow) into aOut, which holds
// 92; false for an id not in the table.
bool Font_Get_LogFont(int16_t aID, uint8_t *aOut);
