// The Header/Footer Setup dialog's windows and the string lists its code
// asks for by number. The resource library's string-list source
// (Tovel/tovel.strl) includes this header, so the lists take these numbers.
//
// Contract: the header holds nothing but #defines, so the resource tool
// reads it too. A window's captions (kind 7) may share a number with one of
// the report layer's header/footer texts (kind 6): the kinds keep them
// apart.
#pragma once

// The dialog's window and multi-page panel (captions kind 7, tips kind 9,
// balloon help kind 10), its cell panel (kinds 7 and 10) and the first of
// its three column lists, left, centre and right (kinds 7, 9 and 10).
#define HdrFtrDlg_ResID 3050
#define HdrFtrDlg_CellID 3051
#define HdrFtrDlg_FirstColID 3053
#define HdrFtrDlg_CenterColID 3054
#define HdrFtrDlg_RightColID 3055
// Asked before Paste All replaces what the header/footer holds (kind 7).
#define HdrFtrDlg_PasteAskID 3056
// The Header/Footer Cell Attributes window (kinds 7 and 10).
#define HdrFtrAttr_ResID 3065
