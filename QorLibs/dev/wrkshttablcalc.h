// The list/grid panel worksheet's rules without a window: where the three
// in-place drags start (a sector's right edge, the line height, the title
// height) and what each does to the table, the fitting of the table to
// whole lines, sectors added, deleted and moved with their titles in the
// table's string list, and the table's and a sector's attributes as the
// attribute sheets show and store them.
//
// Contract: every operation changes the table in place and never undoes.
// The line height stays at least 1 whatever a drag or a sheet entry gives,
// because the layout and the fitting divide by it. Titles live outside the
// table (its string list): the caller hands in what inserts and deletes an
// item; a sector's title is the item number in its title field, 0 none.
#pragma once

#include <cstdint>
#include <functional>

#include "pt.h"
#include "rect.h"
#include "tabl.h"

// Hit kinds after the border's 1, and their cursors.
enum : int16_t { WrkShtTablHit_None = 0, WrkShtTablHit_Edge = 2, WrkShtTablHit_Line = 3, WrkShtTablHit_Title = 4 };
constexpr int16_t WrkShtTabl_Cursor_Edge = 501;
constexpr int16_t WrkShtTabl_Cursor_Height = 502;

// The line height a value asks for, kept at least 1.
int16_t WrkShtTabl_Line_Height(int32_t aValue);

// What a point inside the table's border hits: a sector's right edge (not
// the last one's; *aSector set), the line height below the first line, the
// title area's bottom, or nothing. *aCursor is the cursor to show.
int16_t WrkShtTabl_Hit(const cTabl &aTabl, Pt aPt, int16_t *aSector, int16_t *aCursor);

// The size a drag gives: the distance from the anchor to the mouse, kept
// within the limit, made even (an odd size loses a pixel), at least 0.
int16_t WrkShtTabl_Drag_Size(int32_t aAnchor, int32_t aMouse, int32_t aLimit);
// The track rectangles of the three drags (the anchor is their left or top).
Rect WrkShtTabl_Edge_Track(const cTabl &aTabl, int16_t aSector);
Rect WrkShtTabl_Line_Track(const cTabl &aTabl, int16_t aPortBottom);
Rect WrkShtTabl_Title_Track(const cTabl &aTabl);

// The results of the drags; each is true when the table changed (and was
// laid out again). A sector's right edge becomes its left + size + 1.
bool WrkShtTabl_Set_Sector_Right(cTabl *aTabl, int16_t aSector, int16_t aSize);
bool WrkShtTabl_Set_Line_Height(cTabl *aTabl, int16_t aSize);
bool WrkShtTabl_Set_Title_Height(cTabl *aTabl, int16_t aSize);

// The pixels the bottom must come up so that the cells area less one pixel
// holds whole lines; 0 when it does.
int16_t WrkShtTabl_Fit_Excess(const cTabl &aTabl);
// The rectangle aRect with its bottom pulled up to fit whole lines.
Rect WrkShtTabl_Fit_Rect(const cTabl &aTabl, const Rect &aRect);

// The table's string list as the sector commands change it: insert a text
// at a position (1-based) giving its item number, or 0 when it failed;
// delete an item.
using WrkShtTitle_Insert = std::function<int32_t(int32_t aPos, const char *aText)>;
using WrkShtTitle_Delete = std::function<void(int32_t aItem)>;

// Appends a new sector with the defaults, titled "Sector #N" at the place
// after the titles of the sectors before it; the other titles after it are
// renumbered. A title that could not be inserted leaves the sector
// untitled. The new sector's number.
int16_t WrkShtTabl_Add_Sector(cTabl *aTabl, const WrkShtTitle_Insert &aInsert);
// Deletes sector n with its title (an untitled sector deletes none) and
// renumbers the titles after it; false when there is no sector n.
bool WrkShtTabl_Delete_Sector(cTabl *aTabl, int16_t aSector, const WrkShtTitle_Delete &aDelete);
// Moves sector aDragged before sector aTarget (0 or beyond the last
// appends); the titles stay with their sectors. False when there is no
// such sector.
bool WrkShtTabl_Move_Sector(cTabl *aTabl, int16_t aTarget, int16_t aDragged);
// The number a sector has after sector aDeleted went, or after a move from
// aDragged to aTarget; 0 for the sector deleted or moved itself.
int16_t WrkShtTabl_Sector_After_Delete(int16_t aSector, int16_t aDeleted);
int16_t WrkShtTabl_Sector_After_Move(int16_t aSector, int16_t aTarget, int16_t aDragged, int16_t aCount);

// ---- attributes, lines from 1 in the order of the sheets' label lists ----
namespace TablAttr {
enum : int16_t {
  NextUtil = 1, PrevUtil, HasSBar, GrowSlider, TrackSlider, SB16Bit, ShadowWth, FrameTableRect, TitleSep,
  TitleGridType, FrameTitleRect, ContGridType, FrameContRect, HthCell, SequenceInput, Insertable, LocalSelection,
  MustHaveSel
};
}
namespace SectorAttr {
enum : int16_t {
  NumHCells = 1, LGrid, RGrid, TEInfoLID, TEInfoID, EditType, MaxChars, TitleStrID, TitleTEInfoLID, TitleTEInfoID,
  TitleLGrid, TitleRGrid, InpType, Blk_TrackType, Blk_DisType, Blk_UndoOnUp, Blk_EraseOnUp, Blk_SelOffsets_L,
  Blk_SelOffsets_T, Blk_SelOffsets_R, Blk_SelOffsets_B
};
}
constexpr int16_t TablAttr_Count = TablAttr::MustHaveSel;
constexpr int16_t SectorAttr_Count = SectorAttr::Blk_SelOffsets_B;

// The table's attributes with its utility's two focus links (lines 1, 2).
struct TablAttrs {
  cTabl *mTabl;
  int16_t *mNext;
  int16_t *mPrev;
};
// A value as shown (8-bit fields sign-extended); Tabl_Nil shows empty: the
// scroll-bar bits without a scroll bar and lines beyond the last.
int16_t TablAttr_Get(const TablAttrs &aAttrs, int16_t aLine);
// Lines 4 to 6 take no entry while the table has no scroll bar.
bool TablAttr_Is_Valid(const cTabl &aTabl, int16_t aLine);
// Stores a value read from an entry (Tabl_Nil when it was empty).
void TablAttr_Set(const TablAttrs &aAttrs, int16_t aLine, int16_t aValue);
int16_t SectorAttr_Get(const TablSec &aSec, int16_t aLine);
void SectorAttr_Set(TablSec *aSec, int16_t aLine, int16_t aValue);
