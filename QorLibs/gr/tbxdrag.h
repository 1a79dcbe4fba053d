// Modal tracking loops that follow the mouse while its button is down and
// show inverted feedback (frames, ellipses, lines, crosses, marked cells)
// on the current port; grid lines; the zoom animation of windows.
//
// Every loop draws its feedback inverted, erases it before drawing it
// again and at the end, so the port is left as it was; the clip is kept
// within the given clip Rect (inset by 1) while the loop runs and restored
// after. Each loop may take a callback, called after the old feedback was
// erased and before the new is drawn, with the loop's geometry by address
// and two scroll offsets (0 on entry) in which it reports how far it
// scrolled the view; a true answer ends the loop. Loops wait 3 ticks after
// each redraw.
#pragma once

#include "pt.h"
#include "rect.h"

// Rectangles, ovals, rubber lines and crosses: the shape before the drag,
// the current point by address, the loop's flags.
typedef bool (*DragShapeProc)(const Rect *aShape, Pt *aPt, int16_t aFlags, int16_t *aDx, int16_t *aDy,
                              uint32_t aDatum);
// An edge dragged along an axis: its anchor, limit, position and size.
typedef bool (*DragLineProc)(Pt aAnchor, Pt aLimit, Pt *aPos, int16_t aAxis, int16_t aSize, uint32_t aDatum);
// Cells of a grid: the grid, the mouse point, its shape and the cell under it.
typedef bool (*GridCellProc)(const Rect *aGrid, Pt aPt, int32_t aColumns, int32_t aRows, int16_t aOrder,
                             int32_t aCell, uint32_t aDatum);

// Flags of the rectangle loops.
enum : int16_t { Drag_Horizontal = 1, Drag_Vertical = 2, Drag_Proportional = 4 };

// Mode 0 moves the rectangle, 1 to 3 its top-left, top-right and bottom-left
// corner, others its bottom-right corner; true when *aRect changed.
bool Drag_Track_Rect(Rect *aRect, Pt aStart, int16_t aMode, int16_t aFlags, const Rect &aClip, int16_t aStyle,
                     DragShapeProc aProc, uint32_t aDatum);
bool Drag_Track_Oval(Rect *aRect, Pt aStart, int16_t aMode, int16_t aFlags, const Rect &aClip, int16_t aStyle,
                     DragShapeProc aProc, uint32_t aDatum);
// The end point of a line from the anchor, kept within low .. high - 1.
Pt Drag_Track_Rubber_Line(Pt aAnchor, Pt aLow, Pt aHigh, const Rect &aClip, int16_t aPen, DragShapeProc aProc,
                          uint32_t aDatum);
// The last size of an edge dragged along an axis (1 x, 2 y) from the anchor.
int16_t Drag_Track_Line(Pt aStart, Pt aAnchor, Pt aLimit, const Rect &aClip, int16_t aMinimum, int16_t aAxis,
                        int16_t aPattern, const Rect &aSpan, bool aEven, DragLineProc aProc, uint32_t aDatum);
Pt Drag_Track_Cross(Pt aStart, const Rect &aSpan, const Rect &aClip, int16_t aPattern, DragShapeProc aProc,
                    uint32_t aDatum);
// The last cell under the mouse (0 outside the grid).
int32_t Grid_Track_Cell(Pt aStart, const Rect &aGrid, int16_t aStyle, int16_t aCellWidth, int16_t aCellHeight,
                        int32_t aColumns, int32_t aRows, int16_t aOrder, GridCellProc aProc, uint32_t aDatum);

void Drag_XOR_Line(Pt p, Pt q, int16_t aPen, const Rect &aClip);
void Drag_XOR_Axis_Line(int16_t aAxis, Pt p, int16_t aPattern, const Rect &aSpan, const Rect &aClip);
void Drag_XOR_Rect(Pt a, Pt b, Rect *aOut, const Rect &aClip, int16_t aStyle);
void Drag_XOR_Oval(Pt a, Pt b, Rect *aOut, const Rect &aClip, int16_t aStyle);
// Style 1 inverts the cell inset by 1, 2 an inverted frame 2 pixels wide,
// 3 inverted bracket marks.
void Grid_Mark_Cell(const Rect &aCell, int16_t aStyle);
void Grid_Draw_VLines(Pt a, Pt b, int16_t aStep);
void Grid_Draw_HLines(Pt a, Pt b, int16_t aStep);

// Frames zooming from one rectangle to another on the screen, at most
// aTrail of them shown at once, one step every aTicks.
void Anim_Zoom_Rects(const Rect &aFrom, const Rect &aTo, int16_t aSteps, int16_t aTrail, int32_t aTicks);
