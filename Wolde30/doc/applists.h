// The application's string-table lists and string lists that its code asks
// for by number. The program's string-list source (resources/varnel.strl)
// includes this header, so the lists take these numbers.
//
// Contract: the header holds nothing but #defines, so the resource tool
// reads it too.
#pragma once

// The document's messages and questions, by item.
#define DocMsg_List 194
#define DocAsk_List 197

// Export Data's page: its definition and its texts (kind 7). Items 19 to 21
// are the exports' messages, 22 the picture export's window title, 23 the
// HTML table options' title.
#define ExportPage_Res 1086

// The Navigation tab's panel: its definition, its tips (kind 9: the
// buttons' by number, then "View: " and "Report: " for the Views and
// Reports lists and pop-ups) and the Reports and Views lists' entries
// (kind 6).
#define NavPnl_ResID 3550
