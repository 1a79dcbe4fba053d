// The panel layer's dialogs and the string lists its code asks for by
// number. The string-list sources (Tovel/tovel.strl, resources/varnel.strl)
// include this header, so the lists take these numbers.
//
// Contract: the header holds nothing but #defines, so the resource tool
// reads it too. A window's texts (kinds 7 and 8) and a menu (kind 11) may
// share a number: the kinds keep them apart.
#pragma once

// The picture export dialog (captions kind 7, balloon help kind 10).
#define GrphConv_ResID 715
// The Text Attributes dialog (kind 7, its pop-ups kind 8, balloon help
// kind 10).
#define FmtCPan_TextAttrWnd 870
// The pop-up menus' texts: "------" and "Cancel" in front of a menu that
// can be cancelled, "(-" for a separator. No string-list source holds
// this list, so its callers use their built-in texts.
#define PUMenu_Str_List 130
// The pop-up calendar's window (captions kind 7).
#define CalPanel_WndID 3100
// The HTML table options dialog (kinds 7, 8, 9 and 10).
#define TablPrefs_ResID 3150
// The Rulers and Grids dialog (kind 7, its units kind 8) and the ruler's
// context menu (kind 11).
#define GridDlg_ResID 3660
#define RulerMenu_ResID 3660
