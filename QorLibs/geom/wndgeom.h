// The device-free geometry of the framework's windows: the parts of a
// window with a drawn title bar, the choice between drawing a pending
// region on screen or offscreen, the strips a scroll uncovers, centring on
// the frame, snapping to the MDI client while dragging and the size limits
// of growing. The window objects apply these to their system windows.
#pragma once

#include "pt.h"
#include "rect.h"

// Parts of a window with a drawn title bar (kind 4).
enum : int16_t { WGeomPart_None = 0, WGeomPart_Title = 1, WGeomPart_Grow = 2, WGeomPart_Close = 3, WGeomPart_Zoom = 4 };
// Which boxes it has, from its style flags.
enum : uint16_t { WGeomBox_Close = 1, WGeomBox_Grow = 2, WGeomBox_Zoom = 4, WGeomBox_Title = 8 };
uint16_t WGeom_Boxes(uint32_t aStyle);

constexpr int16_t WGeom_TitleBar_Height = 16;
constexpr int16_t WGeom_Offscreen_Slack = 100;
constexpr int16_t WGeom_Snap_Distance = 15;

// Part aPart in window coordinates, from the client rectangle (0,0 based);
// the empty rectangle for any other part.
Rect WGeom_Part_Rect(const Rect &aClient, int16_t aPart);
// The part at a point: close, zoom, grow, title, in that order, each only
// when the window has it (the title bar only when it drags the window); 0
// otherwise.
int16_t WGeom_Hit_Part(const Rect &aClient, uint16_t aBoxes, Pt aPt);
// The content rectangle: the client rectangle, below the drawn title bar
// for kind 4.
Rect WGeom_Content_Rect(const Rect &aClient, bool aDrawnTitle);

// Whether a pending region with this bounding box is drawn offscreen: it
// is not empty and not smaller than the client area by more than 100
// pixels in both width and height.
bool WGeom_Use_Offscreen(const Rect &aBounds, const Rect &aClient);

// The strips a scroll by dx, dy uncovers in aRect (the empty rectangle for
// a zero offset).
void WGeom_Scroll_Strips(const Rect &aRect, int16_t dx, int16_t dy, Rect *aHStrip, Rect *aVStrip);

// A rectangle of the same size centred on the frame's rectangle.
Rect WGeom_Centre_On(const Rect &aRect, const Rect &aFrame);
// A dragged rectangle whose edges come within 15 pixels of the matching
// edges of aArea snap to them, keeping its size.
Rect WGeom_Snap_To(const Rect &aRect, const Rect &aArea);
// The new rectangle of a grow from aStart to aNow: the bottom-right corner
// follows the mouse, the size kept within the limits (left, top the
// minimum width and height; right, bottom the maximum).
Rect WGeom_Grow_Rect(const Rect &aRect, Pt aStart, Pt aNow, const Rect &aLimits);
