// The device-free arithmetic of the palette docks: how the frame's client
// area is shared by the four docks and the MDI client, how a dock lays its
// palettes out in rows, the docking zones a dragged palette is tested
// against, the row and slot counts of a drag, and a palette's decorations
// and parts around its content. The palette windows apply these.
//
// Sides: 0 top, 1 bottom, 2 left, 3 right, -1 floating.
#pragma once

#include "pt.h"
#include "rect.h"

enum : int16_t { Dock_Top = 0, Dock_Bottom = 1, Dock_Left = 2, Dock_Right = 3, Dock_Float = -1 };
constexpr int Dock_Num_Sides = 4;
constexpr int16_t Dock_Zone_Depth = 20;

inline bool Dock_Is_Side(int16_t aSide) { return aSide >= 0 && aSide < Dock_Num_Sides; }
inline bool Dock_Is_Horz(int16_t aSide) { return aSide == Dock_Top || aSide == Dock_Bottom; }
inline bool Dock_Is_Vert(int16_t aSide) { return aSide == Dock_Left || aSide == Dock_Right; }

// The client rectangle less the toolbar (its bottom, when shown) and the
// status bar (its top, when present); pass NilShort for a missing one.
Rect Dock_Free_Rect(const Rect &aClient, int16_t aToolBottom, int16_t aStatTop);

// Lays the docks out in aFree in the order top, bottom, left, right: a side
// with a dock (aHas) takes a band as thick as its stored rectangle aSides
// (height for top and bottom, width for left and right); aDocks gets each
// side's band, the empty rectangle for a side without a dock. Answers what
// is left: the MDI client's rectangle.
Rect Dock_Layout(const Rect &aFree, const Rect aSides[Dock_Num_Sides], const bool aHas[Dock_Num_Sides],
                 Rect aDocks[Dock_Num_Sides]);

// A dock that laid out its rows reports its extent: the side's stored
// rectangle takes that thickness against its outer edge.
void Dock_Set_Size(Rect *aSideRect, int16_t aSide, int16_t aHeight, int16_t aWidth);

// The zero-thickness line along a side of the free rectangle.
Rect Dock_Edge_Rect(const Rect &aFree, int16_t aSide);

// One entry of a dock's rows: a break, or a palette of the given size.
struct DockRowItem {
  bool mBreak;
  int16_t mHeight, mWidth;
};
// Places the entries from (0, 0): along x in a top or bottom dock (a break
// starts a new row below the thickest palette so far), along y in a left or
// right dock. aOut gets each palette's rectangle (breaks the empty one);
// answers the extent (largest right, largest bottom).
Pt Dock_Layout_Rows(int16_t aSide, const DockRowItem *aItems, int32_t aCount, Rect *aOut);

// Docking zones of a floating palette's drag, sides tested top, bottom,
// left, right with their screen rectangles: code 4 the band below (3 above)
// a top or bottom side, code 2 the band left of (1 right of) a left or
// right side. Answers the code, with *aSide; 0 when nothing is hit.
int16_t Dock_Zone_Hit(const Rect aScreen[Dock_Num_Sides], Pt aPt, int16_t *aSide);
// Whether a point is within a side's rectangle or one of its two bands.
bool Dock_In_Zones(const Rect &aScreen, int16_t aSide, Pt aPt);

// The counts of a docked palette's drag: movement accumulated along and
// across the dock gives slots of half the palette's length and rows of its
// thickness (divisors never below 1).
struct DockDragCount {
  int16_t mAcross, mRows, mAlong, mSlots;
};
void Dock_Drag_Step(DockDragCount *aCount, int16_t aSide, const Rect &aPal, int16_t dx, int16_t dy);

// A palette's states and decorations around its content rectangle c.
struct PalShape {
  int16_t mSide;     // -1 floating
  int16_t mTabs;     // number of tabs
  bool mSized;       // a tab can be resized along the side
};
constexpr int16_t PalTab_Strip = 18;
constexpr int16_t PalGrip = 13;
Rect PalShape_Decorate(const PalShape &aShape, const Rect &aContent);
Rect PalShape_Content(const PalShape &aShape, const Rect &aPal);
// A palette's natural rectangle for a side: the union of its tabs'
// bounding rectangles (the empty ones left out) with the side's
// decorations around it; the empty rectangle when no tab has one.
Rect PalShape_Natural(const PalShape &aShape, const Rect *aBounds, int16_t aCount);
// What a floating palette offers its tabs: the area below the tab strip of
// a palette as large as aFloat, whose own position does not matter.
Rect PalShape_Float_Target(const Rect &aFloat);
// Parts: 1 tab strip, 2 horizontal resize strip, 3 vertical resize strip,
// 5 the whole palette (4 is never hit).
enum : int16_t { PalPart_None = 0, PalPart_Tabs = 1, PalPart_HSize = 2, PalPart_VSize = 3, PalPart_Body = 5 };
Rect PalShape_Part(const PalShape &aShape, const Rect &aPal, int16_t aPart);
int16_t PalShape_Hit(const PalShape &aShape, const Rect &aPal, Pt aPt);
// Resizing a docked palette by its resize strip: the content area the
// pointer asks for. The edge along the dock (right in a top or bottom dock,
// bottom in a left or right one) follows the pointer less the offset it was
// grabbed at; the other edges stay. Never narrower than the panels' margins
// (PalSize_Min); a floating palette keeps its content.
constexpr int16_t PalSize_Min = 11;
Rect PalShape_Resize_Content(int16_t aSide, const Rect &aContent, Pt aPt, int16_t aGrab);
// The tab rectangles in the strip: aLabelW the label widths; a docked
// palette with one tab has a stub; labels that do not fit share the strip.
void PalShape_Tab_Rects(const PalShape &aShape, const Rect &aPal, const int16_t *aLabelW, Rect *aOut);

// Where a tab dragged along its own strip would land: the position of the
// tab whose span strictly holds aX (0 when none, which drops it at the
// end). The insertion mark is that tab's outline (the tab inset by 2, 3, 2,
// -1) moved by half its width towards the gap the tab would fill: to the
// left when it lies before the dragged tab (aFrom, 1-based), to the right
// after it; the first tab's mark keeps its left edge, the last tab's its
// right edge. False, with no mark, over the dragged tab itself or no tab.
int16_t PalTab_Drop_Pos(const Rect *aTabs, int16_t aCount, int16_t aX);
bool PalTab_Insert_Mark(const Rect *aTabs, int16_t aCount, int16_t aFrom, int16_t aX, Rect *aMark);

// The page a paged tab shows: the wide panel in a top or bottom dock, the
// tall one in a left or right dock; floating, the floating page, unless the
// offered rectangle says otherwise: under 50 pixels high the wide panel
// (only when it already showed it or the tab is current), 50 or more the
// tall one. *aChosen tells whether the rectangle chose (the choice becomes
// the floating page).
int16_t PalTab_Choose_Page(int16_t aSide, const Rect &aOffer, int16_t aWide, int16_t aTall, int16_t aFloatPage,
                           int16_t aPage, bool aCurrent, bool *aChosen);
