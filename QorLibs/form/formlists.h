// The string lists (kind 6) and context menus (kind 11) the form layer and
// the report view above it ask for by number. The string-list sources (resources/varnel.strl,
// Tovel/tovel.strl) include this header, so the lists take these numbers.
//
// Contract: the header holds nothing but #defines, so the resource tool
// reads it too.
#pragma once

// The form editor's placeholders: a data object without a field (item 1),
// a table column without a subfield (item 2).
#define FormList_Placeholders 3601
// The form manager's names: "Copy of ", "Untitled", "Untitled ". No
// string-list source holds this list, so the manager's built-in texts (the
// same) are used; Organize Forms' window has the number in other kinds.
#define FormMgr_StrList 3622
// The context menus of the objects in data entry: the edit items on the
// text being typed (the form editor's menu inside the text typed in place
// too), and the hyperlink menu of a link value.
#define FormCtx_Edit_List 3602
#define FormCtx_Link_List 3603
// The column summaries' labels, long, medium and short: item 6 (form - 1)
// + kind, kinds Count to Std Dev. The program's string table of the same
// number holds them too, for the report's drawing and the text export.
#define FormList_SumLabels 155
