// The form editor's palettes, menus and texts whose string lists its code
// asks for by number. The program's string-list source
// (resources/varnel.strl) includes this header, so the lists take these
// numbers.
//
// Contract: the header holds nothing but #defines, so the resource tool
// reads it too. A palette's texts (kinds 7, 8 and 9), a menu (kind 11) and
// a list of kind 6 may share a number: the kinds keep them apart.
#pragma once

// The palettes' panels, with their hover hints (kind 9): tools (and its
// caption, kind 7), alignment, order, fill and border (and its border
// sizes, kind 8), text.
#define FormPal_Tools 3600
#define FormPal_Align 3602
#define FormPal_Order 3604
#define FormPal_Style 3606
#define FormPal_Text 3608
// The menus (kind 11): the page's and the objects'. The one inside the
// text typed in place is the form layer's FormCtx_Edit_List.
#define FormEdit_PageMenu 3600
#define FormEdit_ObjMenu 3601
// The colour names the text palette's hints give (kind 8).
#define FormText_ColorNames 900
// Object Properties' titles by kind (kind 6).
#define ObjProps_Title_List 3625
// The Undo menu's texts of the editor's actions (string table).
#define FormUndo_List 138
