// The string-table lists that hold the standard messages, which the
// framework and the application ask for by number. The string-list sources
// (resources/varnel.strl for the product, Tovel/tovel.strl for the rest)
// include this header, so the lists take these numbers.
//
// Contract: the header holds nothing but #defines, so the resource tool
// reads it too.
#pragma once

// "OK", "Cancel", "Yes", "No", "Stop".
#define Msg_List_Buttons 190
// The invalid-entry alerts: text, too many characters, number, date, time.
#define Msg_List_Info 191
#define Msg_List_Ask 192
// The file alerts: the save question (item 1), then the file-error texts.
#define Msg_List_File 193
// The product: the single-instance prefix, its name (item 2, the messages'
// title), its version, the frame's title and the about box's version text.
#define Msg_List_Product 100
// The help files, in the program's folder (item 2 the program's own).
#define Msg_List_HelpFiles 137
