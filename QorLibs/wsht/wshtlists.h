// The worksheets' palettes and the string lists their code asks for by
// number. The resource library's string-list source (Tovel/tovel.strl)
// includes this header, so the lists take these numbers.
//
// Contract: the header holds nothing but #defines, so the resource tool
// reads it too. A palette's captions (kind 7) may share a number with one
// of the resource editor's label lists (kind 6): the kinds keep them apart.
#pragma once

// The window worksheet's palette: its window and panel (captions kind 7,
// pop-ups kind 8) and its utility list (kind 7, its tags' names kind 8).
#define WrkSht_Pal_ResID 9920
#define WrkSht_List_ResID 9921
// The item palette of a panel worksheet: its window, panel and matrix list
// (kind 7, pop-ups kind 8) and its item list (kind 7).
#define ItemPal_ResID 9930
#define ItemList_ResID 9931
// The sector palette of a list/grid panel worksheet: its window and panel
// and its sector list (kind 7).
#define SectorPal_ResID 9935
#define SectorList_ResID 9936

// The attribute sheets' labels of a list/grid panel (kind 6): the table's
// and one sector's.
#define TablAttr_Labels 9925
#define SectorAttr_Labels 9926
