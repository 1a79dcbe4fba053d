// The layout of a context menu as its string list describes it, one entry a
// line, with no menu system: the lines are read in order and each entry is
// handed to a builder with its place and command id.
//
// Markers inside a line: "(-" alone is a separator; a text ending in ":>"
// opens a sub-menu (the following lines are its entries); ":<" makes the
// line the last entry of its sub-menu; ":_PC" is cut off with what follows;
// a line with ":_Mac" belongs to another platform and is left out without
// taking a number. Sub-menus are numbered 1, 2, 3 ... depth first in the
// order their lines open them; the top level is 0. Within each level the
// entries count from 1 (separators and sub-menu entries included), and an
// entry's command id is its level's number x 100 + its item number. A
// sub-menu that is never closed runs to the end of the list.
#pragma once

#include "qtypes.h"

class cStrList;

constexpr int32_t CtxMenu_Text_Max = 255;

class cCtxMenuBuilder {
 public:
  virtual ~cCtxMenuBuilder() = default;
  // An ordinary entry or a separator appended to the level's menu.
  virtual void CtxBuild_Item(int16_t aLevel, int16_t aCmd, const UniChar *aText, int32_t aLen) = 0;
  virtual void CtxBuild_Separator(int16_t aLevel, int16_t aCmd) = 0;
  // A sub-menu entry of the level that opens sub-menu aNew; false stops the
  // building (no memory for the sub-menu).
  virtual bool CtxBuild_Open(int16_t aLevel, int16_t aNew, const UniChar *aText, int32_t aLen) = 0;
};

// Builds every line of the list; answers the number of sub-menus opened.
int16_t CtxMenu_Build_Layout(cStrList *aList, cCtxMenuBuilder *aBuilder);
// The sub-menu number and item number of a command id.
inline int16_t CtxMenu_Cmd_SubMenu(int32_t aCmd) { return int16_t(aCmd / 100); }
inline int16_t CtxMenu_Cmd_Item(int32_t aCmd) { return int16_t(aCmd % 100); }
inline int32_t CtxMenu_Cmd(int16_t aSubMenu, int16_t aItem) { return int32_t(aSubMenu) * 100 + aItem; }
