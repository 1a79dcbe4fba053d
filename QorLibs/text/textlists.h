// The text layer's string tables that its code asks for by number: the
// names dates and times are written and read with. The resource library's
// string-list source (Tovel/tovel.strl) includes this header, so the tables
// take these numbers.
//
// Contract: the header holds nothing but #defines, so the resource tool
// reads it too. The months' three tables and the weekdays' three follow
// one another (initials, short, full), so a style picks one by offset.
#pragma once

#define DateName_Month_Initial 1005
#define DateName_Month_Short 1006
#define DateName_Month_Full 1007
#define DateName_Day_Initial 1008
#define DateName_Day_Short 1009
#define DateName_Day_Full 1010
// "1st" to "4th"; "First" to "Fourth", then the quarter's "Q" and
// "Quarter".
#define DateName_Ordinal 1011
#define DateName_Ordinal_Word 1012
// The duration units, Generic to Years.
#define DateName_Units 1014
#define DateName_Fiscal_Quarter 1015
#define DateName_Fiscal_Year 1016
// The week's labels ("W", "Wk", "Week"), the ordinal endings and " of 52".
#define DateName_Week 1017
// The time texts: the separator, " AM", " PM", " Mid", " hr".
#define DateName_Time 1018
