// The form view's dialogs and menus whose string lists its code asks for by
// number. The program's string-list source (resources/varnel.strl) includes
// this header, so the lists take these numbers.
//
// Contract: the header holds nothing but #defines, so the resource tool
// reads it too. A menu (kind 11) may share a number with a palette's tips
// of the form editor (kind 9): the kinds keep them apart.
#pragma once

// The form view's context menu and the menu on a table's cells (kind 11).
#define FormView_Context_List 3604
#define FormView_Table_List 3605
// The Organize Forms dialog: its window and panel (captions kind 7,
// balloon help kind 10) and its list of forms (kinds 7, 9 and 10).
#define OrgForms_ResID 3622
#define OrgForms_List_ResID 3623
// The Print Form dialog: its window and panel (kinds 7 and 10) and its
// messages (kind 6).
#define PrintForm_ResID 3640
