// The resource editor's windows and the string lists its code asks for by
// number. The resource library's string-list source (Tovel/tovel.strl)
// includes this header, so the lists take these numbers.
//
// Contract: the header holds nothing but #defines, so the resource tool
// reads it too. A window's captions (kind 7) and a label list (kind 6) may
// share a number: the kinds keep them apart.
#pragma once

// The edited-resource table's window: its captions (kind 7), its tips
// (kind 9) and its balloon help (kind 10).
#define EditRes_Table_ResID 9900
// The table of edited resources inside it (captions kind 7).
#define EditRes_Lines_ResID 9901
// Open Res Item's window (kind 7).
#define EditRes_Item_ResID 9905
// The string-list editor's window (kind 7).
#define StrLEdit_ResID 9910
// Its table of strings by number (captions kind 7).
#define StrLEdit_Tabl_ResID 9911
// The attribute window's sheet (captions kind 7). The worksheet layer's
// sectors' attribute labels (kind 6, SectorAttr_Labels) share the number.
#define AttrTabl_ResID 9926
// The Resource Directory window (kind 7).
#define EditRes_Dir_ResID 9940

// The attribute sheets' labels (kind 6), one list per kind of definition:
// the window, a multi-page panel's two lines after the panel's own, a
// control panel, a panel item's head and one page's utilities.
#define WndAttr_Labels 9920
#define PnlAttr_Labels2 9931
#define CPanAttr_Labels 9932
#define ItemAttr_Labels 9933
#define PageAttr_Labels 9941
// The lines of a panel item's own type after its head (kind 6).
#define ItemAttr_PUMx_Labels 9934
#define ItemAttr_RButt_Labels 9935
#define ItemAttr_PunchB_Labels 9936
#define ItemAttr_SText_Labels 9937
#define ItemAttr_Pic_Labels 9938
#define ItemAttr_Icon_Labels 9939
#define ItemAttr_EText_Labels 9940

// The resource-script generator: the resource type names by kind, then
// icons and bitmaps, and the section banners (kind 6).
#define Genrz_Keywords 9942
#define Genrz_Banners 9943
// The field type names by field type, then the type description's labels
// (string table).
#define DbTbl_TypeNames_List 135
// The database table viewer's windows and tables (captions kind 7): the
// record-buffer test with its table, a calculated field's formula, the
// list of open databases, the table window with its file, field and value
// tables, a field's name and type with the type table, a link field's
// target and a reverse link's source.
#define DbTbl_RecBufWnd 176
#define DbTbl_RecBufTabl 177
#define DbTbl_FormulaWnd 178
#define DbTbl_ListWnd 180
#define DbTbl_TblWnd 181
#define DbTbl_FileTabl 182
#define DbTbl_FldTabl 183
#define DbTbl_ValTabl 184
#define DbTbl_NameWnd 185
#define DbTbl_TypeTabl 186
#define DbTbl_LinkWnd 187
#define DbTbl_RevLinkWnd 188
