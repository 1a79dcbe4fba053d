// The form editor's arithmetic without a window: selection bounds, the
// results of the align, centre, size, spacing and nudge commands, the moves
// of the order command, the corner of a data object's label, snapping to
// guides and grid, the rubber band's rule, handles and their cursors, the
// form frame's placements on its page, and automatic scrolling's deltas.
//
// Contract: the command functions take the selected objects in selection
// order (lowest drawing position first) with their rectangles in window
// coordinates and their Locked flags, and answer the rectangle each object
// is to take; a locked object always keeps its own. The editor moves the
// objects whose rectangle changed, starting one undoable action with the
// first of them.
#pragma once

#include <utility>
#include <vector>

#include "pt.h"
#include "rect.h"

class cRuler;
class cLayGrid;

struct FormEditItem {
  Rect mRect;
  bool mLocked;
};

constexpr int16_t FormEdit_NilShort = static_cast<int16_t>(0x8001);

enum : int16_t { FormEdit_Edge_Left = 1, FormEdit_Edge_Right = 2, FormEdit_Edge_Top = 256, FormEdit_Edge_Bottom = 512 };
enum : int16_t { FormEdit_Nudge_Up = 1, FormEdit_Nudge_Left = 2, FormEdit_Nudge_Down = 3, FormEdit_Nudge_Right = 4 };
enum : int16_t { FormEdit_Order_Back = 1, FormEdit_Order_Front = 2, FormEdit_Order_Forward = 3, FormEdit_Order_Backward = 4 };
enum : int16_t {
  FormEdit_Locate_Center = 1, FormEdit_Locate_Fit = 2, FormEdit_Locate_Left = 3, FormEdit_Locate_Right = 4,
  FormEdit_Locate_Top = 5, FormEdit_Locate_Bottom = 6
};
enum : int16_t { FormEdit_Axes_Both = 0, FormEdit_Axes_X = 1, FormEdit_Axes_Y = 2 };
// Cursor resources of the editor.
enum : int16_t {
  FormEdit_Cursor_Text = 506, FormEdit_Cursor_DiagUp = 526, FormEdit_Cursor_DiagDown = 527,
  FormEdit_Cursor_Horz = 528, FormEdit_Cursor_Vert = 529, FormEdit_Cursor_Move = 530,
  FormEdit_Cursor_StaticText = 531, FormEdit_Cursor_Rect = 532, FormEdit_Cursor_Data = 533,
  FormEdit_Cursor_Circle = 534, FormEdit_Cursor_Line = 535, FormEdit_Cursor_Image = 536,
  FormEdit_Cursor_Table = 537
};

// Union of the rectangles (locked ones left out when asked), starting from
// left = top = 32767 and right = bottom = 0; the empty rectangle for none.
Rect FormEdit_Calc_Bounds(const std::vector<FormEditItem> &aItems, bool aSkipLocked);

std::vector<Rect> FormEdit_Calc_Align(const std::vector<FormEditItem> &aItems, int16_t aEdge);
std::vector<Rect> FormEdit_Calc_Align_Centers(const std::vector<FormEditItem> &aItems, int16_t aFlags);
// aAxes: 0 both, 3 horizontally, 768 vertically.
std::vector<Rect> FormEdit_Calc_Center(const std::vector<FormEditItem> &aItems, const Rect &aFrame, int16_t aAxes);
// The first item is the model, locked or not; aWhich: the nil short both, 1 width, 2 height.
std::vector<Rect> FormEdit_Calc_Equal_Size(const std::vector<FormEditItem> &aItems, int16_t aWhich);
// aDir: 1 horizontal, 2 vertical. n objects share the free span: n gaps.
std::vector<Rect> FormEdit_Calc_Equal_Spacing(const std::vector<FormEditItem> &aItems, int16_t aDir);
// Nothing moves once the bounds of all reach aInner on that side.
std::vector<Rect> FormEdit_Calc_Nudge(const std::vector<FormEditItem> &aItems, const Rect &aInner, int16_t aDir,
                                      int16_t aPixels);

// The moves (from, to) of the order command over the selected positions
// (ascending, as recorded at its start) of a form of aNumCtrls objects.
std::vector<std::pair<int32_t, int32_t>> FormEdit_Calc_Order_Moves(const std::vector<int32_t> &aSelPos,
                                                                   int32_t aNumCtrls, int16_t aMode);
// The order of CtrlIDs (position 1 first) after those moves.
std::vector<uint32_t> FormEdit_Apply_Order(std::vector<uint32_t> aIDs, const std::vector<int32_t> &aSelPos,
                                           int16_t aMode);

// The label of a data object: 1 left, 2 above, 3 below, 4 right, 0 when no
// candidate top-left corner lies in aFrame; *aRect is the label's rectangle
// (width aWidth + 4 already counted by the caller, height 16) and *aAlign its
// text alignment (1 right, -1 left).
int16_t FormEdit_Calc_Label(const Rect &aData, int16_t aWidth, const Rect &aFrame, Rect *aRect, int16_t *aAlign);

// Guides win over the grid on each axis asked (y first, then x).
void FormEdit_Snap_Coords(const cRuler *aRuler, const cLayGrid *aGrid, Pt *aPt, int16_t aAxes);
// The change a moved selection of aWidth by aHeight takes when its
// top-left lies at aTopLeft: the near edge's snap, else the far edge's plus 1.
Pt FormEdit_Calc_Move_Snap(const cRuler *aRuler, const cLayGrid *aGrid, Pt aTopLeft, int16_t aWidth,
                           int16_t aHeight);
// The change that keeps aMoved inside aInner, one side per axis.
Pt FormEdit_Calc_Keep_Inside(const Rect &aMoved, const Rect &aInner);
// The point a Shift-held move follows: the axis on which the mouse lies
// farther from aCenter moves, the other keeps the press point's.
Pt FormEdit_Calc_Shift_Pt(Pt aMouse, Pt aPress, Pt aCenter);

// A rubber band takes an object when at least two of its four corners lie in it.
bool FormEdit_Band_Takes(const Rect &aBand, const Rect &aRect);

// Handles 1 to 8 of a rectangle: their centre points and 5-pixel squares.
Pt FormEdit_Handle_Pt(const Rect &aRect, int16_t aHandle);
Rect FormEdit_Handle_Rect(const Rect &aRect, int16_t aHandle);
// The cursor of the form frame's border (0) and handles.
int16_t FormEdit_Frame_Cursor(int16_t aHandle);
// A frame handle's dragged corner (1 top-left, 2 top-right, 3 bottom-left,
// 4 bottom-right) and axis constraint (0 none, 1 horizontal only, 2
// vertical only).
void FormEdit_Frame_Drag(int16_t aHandle, int16_t *aCorner, int16_t *aConstraint);
// The form frame placed on the printable area by a Locate Form mode.
Rect FormEdit_Calc_Locate(const Rect &aFrame, const Rect &aUsable, int16_t aMode);

// The scroll deltas a point outside aView asks for on the allowed axes.
Pt FormEdit_Calc_Autoscroll(Pt aPt, const Rect &aView, bool aX, bool aY);
