// The database layer's string lists that its code asks for by number. The
// resource library's string-list source (Tovel/tovel.strl) includes this
// header, so the lists take these numbers.
//
// Contract: the header holds nothing but #defines, so the resource tool
// reads it too.
#pragma once

// The Calculation Setup dialog's texts (kind 6): the field list's
// arrangements ("All By Name", "All By Category"); the circular-reference
// text, " is of type:  " and the value types' names; the operators'
// explanations, in the order of the operators; the operators; the formula
// messages (item 14 + error code); the dialog's title; the result types'
// names.
#define CalcSetup_Str_Arrange 2000
#define CalcSetup_Str_Fld 2001
#define CalcSetup_Str_OpDesc 2002
#define CalcSetup_Str_Op 2003
#define CalcSetup_Str_Msg 2004
#define CalcSetup_Str_Title 2005
#define CalcSetup_Str_Result 2006
// The status bar's text while a calculated field is recalculated ("^" takes
// its name; string table).
#define CalcFld_Progress_List 1022
