// The layout grid of a page view: vertical and horizontal lines at a start
// offset and an increment, each direction with its own colour and pattern,
// and snapping of points onto the lines. This holds its fields, its stored
// form, the conversions of its values to and from the units the settings
// dialog shows, the lines to draw and snapping.
//
// Contract: an increment below 1 draws and snaps nothing in its direction
// and is kept as it is stored, so a grid read from a document with a bad
// increment neither divides by it nor loops.
#pragma once

#include <vector>

#include "obj.h"
#include "pt.h"
#include "rect.h"

class cRWBf;

enum : int16_t { Grid_Axis_X = 1, Grid_Axis_Y = 2 };
enum : int16_t { GridField_VOffset = 1, GridField_VInc = 2, GridField_HOffset = 3, GridField_HInc = 4 };
constexpr int16_t Grid_Pat_VDots = 501;
constexpr int16_t Grid_Pat_HDots = 502;

class cLayGrid : public cObj {
 public:
  cLayGrid();
  ErrCd Obj_PutTo_RWBf(cRWBf *aBuf) override { return Obj_PutFlds_RWBf(aBuf); }
  ErrCd Obj_GetFrom_RWBf(cRWBf *aBuf) override { return Obj_GetFlds_RWBf(aBuf); }
  ErrCd Obj_PutFlds_RWBf(cRWBf *aBuf) override;
  ErrCd Obj_GetFlds_RWBf(cRWBf *aBuf) override;

  int32_t Obj_Size() override { return 4; }
  void LayGrid_Set_Rects(const Rect &aPage, const Rect &aClip) {
    mPageRect = aPage;
    mClipRect = aClip;
  }
  // Values in mUnits.
  double LayGrid_Get_VInc() const { return To_Units(mVInc); }
  double LayGrid_Get_HInc() const { return To_Units(mHInc); }
  double LayGrid_Get_VOffset() const { return To_Units(mVOffset); }
  double LayGrid_Get_HOffset() const { return To_Units(mHOffset); }
  // An increment that comes to less than 1 pixel is refused (false) and the
  // stored one kept; one below twice the snapping distance stores the
  // snapping distance.
  bool LayGrid_Set_VInc(double v);
  bool LayGrid_Set_HInc(double v);
  void LayGrid_Set_VOffset(double v) { mVOffset = To_Pixels(v); }
  void LayGrid_Set_HOffset(double v) { mHOffset = To_Pixels(v); }
  // The settings dialog's four values by field (GridField_*), in mUnits;
  // setting answers false when the value is refused and nothing changed.
  double LayGrid_Get_Field(int16_t aField) const;
  bool LayGrid_Set_Field(int16_t aField, double v);
  // The positions of the lines to draw: x of the vertical lines or y of the
  // horizontal ones; none while that direction or the grid is hidden.
  std::vector<int16_t> LayGrid_Lines(bool aVertical) const;
  int16_t LayGrid_Snap(Pt p, int16_t aAxis) const;

  double To_Units(int16_t v) const;
  int16_t To_Pixels(double v) const;

  int16_t mVersion = 1;
  Rect mPageRect{};
  Rect mClipRect{};
  int16_t mVInc, mHInc;
  int16_t mVOffset = 0, mHOffset = 0;
  int16_t mHSnap = 5, mVSnap = 5;
  uint32_t mHColor = 8;
  int16_t mHPat = Grid_Pat_HDots;
  uint32_t mVColor = 8;
  int16_t mVPat = Grid_Pat_VDots;
  uint8_t mSnap = 1, mShowH = 1, mShowV = 1;
  uint8_t mUnits = 1;
  uint8_t mShow = 1;
  int16_t mID = 0;
};

// Finishes a constructed grid (a new one when aStorage is null) and gives it
// the owner's number; null when it cannot be made.
cLayGrid *LayGrid_New(cLayGrid *aStorage, int16_t aID);
cLayGrid *LayGrid_Clone(cLayGrid *aSource, cLayGrid *aTarget);
