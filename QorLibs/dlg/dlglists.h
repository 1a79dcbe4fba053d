// The dialog layer's windows whose texts its code asks for by number. The
// resource library's string-list source (Tovel/tovel.strl) includes this
// header, so the lists take these numbers.
//
// Contract: the header holds nothing but #defines, so the resource tool
// reads it too. A window's texts (kinds 7 and 10) may share a number with
// a list of the layers below (kind 6): the kinds keep them apart.
#pragma once

// The Calculation Setup dialog's window (captions kind 7, balloon help
// kind 10).
#define CalcSetup_WndID 2000
// Its formula panel (captions kind 7, the functions' pop-up kind 8,
// balloon help kind 10) and its field, operator and function lists
// (balloon help kind 10). The database layer's texts of the dialog (kind
// 6, CalcSetup_Str_*) share these numbers: the kinds keep them apart.
#define CalcSetup_FormulaPnl 2001
#define CalcSetup_FldTabl 2002
#define CalcSetup_OpTabl 2003
#define CalcSetup_FunctTabl 2004
// Hyperlink Properties: its window (captions kind 7, balloon help kind 10)
// and its title (kind 6).
#define LinkDlg_ResID 3250
