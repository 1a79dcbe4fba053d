// The toolbar's lists that the palette layer asks for by number. The
// program's string-list source (resources/varnel.strl) includes this
// header, so the lists take these numbers.
//
// Contract: the header holds nothing but #defines, so the resource tool
// reads it too.
#pragma once

// The full list of placeable buttons: its control list, the buttons' names
// (kind 9) and the toolbar menu item's two texts (string table). The
// default arrangement's control list follows it.
#define TBar_Full_List 600
#define TBar_Default_List 601
// The toolbar's context menu (kind 11): Hide Toolbar, Customize.
#define ToolBar_Context_List 101
// Organize Palettes: its window and its palette list (captions kind 7,
// balloon help kind 10).
#define OrgPal_WndID 5070
#define OrgPal_ListID 5071
