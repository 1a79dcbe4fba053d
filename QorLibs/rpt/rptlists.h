// The report layer's string lists that its code asks for by number. The
// resource library's string-list source (Tovel/tovel.strl) includes this
// header, so the lists take these numbers.
//
// Contract: the header holds nothing but #defines, so the resource tool
// reads it too.
#pragma once

// A header/footer's texts (kind 6): its cells' item types, its page
// variables' names, its display options' names and the presets (a menu
// text, then its formula).
#define HdrFtr_TypeNames_ID 3050
#define HdrFtr_VarNames_ID 3051
#define HdrFtr_OptNames_ID 3052
#define HdrFtr_UI_ID 3053
// The widest texts of a date, time and number column, which size a column
// to its data (string table).
#define SRpt_ColSample_List 910
// The HTML table export's default texts: title, header, footer, author,
// address and the rest of its preferences (kind 6). The page views' hints
// (kind 9) share the number.
#define HtmlTbl_Dflt_List 150
