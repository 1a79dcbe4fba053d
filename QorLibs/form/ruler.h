// The ruler of a page view: a horizontal strip along the top of the view
// and a vertical strip down its left edge, with ticks and numbers in
// inches, centimetres or pixels from a movable zero, and guides (lines the
// user drags out of the rulers onto the page). This holds its fields, its
// stored form, the tick arithmetic, what a point hits, the guide table and
// snapping; the page view draws it and tracks the mouse.
//
// Contract: positions are window pixels; guide positions and the zero point
// are stored relative to the page origin (mOrgX, mOrgY). While the rulers
// are hidden their thickness counts 0. A stored guide count is checked
// against the bytes left before any guide is read; a read that fails leaves
// the ruler as it was.
#pragma once

#include <vector>

#include "obj.h"
#include "pt.h"
#include "rect.h"

class cRWBf;
class cLayGrid;

constexpr int16_t Ruler_Nil = static_cast<int16_t>(0x8001);
enum : int16_t { Units_Inches = 1, Units_Pixels = 2, Units_Cm = 3 };
enum : int16_t { Guide_Vertical = 0, Guide_Horizontal = 1 };
// Where a point lies.
enum : int16_t { RulerPart_None = 0, RulerPart_Corner = 1, RulerPart_HRuler = 2, RulerPart_VRuler = 3, RulerPart_Page = 4 };
enum : int16_t { RulerCur_Vertical = 501, RulerCur_Horizontal = 502, RulerCur_Corner = 511 };

struct RulerGuide {
  int16_t mPos;      // from the page origin
  int16_t mOrient;   // Guide_Vertical: x = position; Guide_Horizontal: y = position
};

// One tick of a ruler: its position along the ruler, the length of its
// line, and its number when it is a numbered tick.
struct RulerTick {
  int16_t mPos;
  int16_t mLen;
  bool mNumbered;
  int32_t mNumber;
};

// Pixels between two numbered ticks.
int16_t Ruler_Units_Per_Major(int16_t aUnits, int16_t aPPI);
// Pixels between two ticks.
int16_t Ruler_Tick_Step(int16_t aUnits, int16_t aPPI);

class cRuler : public cObj {
 public:
  cRuler();
  ErrCd Obj_PutTo_RWBf(cRWBf *aBuf) override { return Obj_PutFlds_RWBf(aBuf); }
  ErrCd Obj_GetFrom_RWBf(cRWBf *aBuf) override { return Obj_GetFlds_RWBf(aBuf); }
  ErrCd Obj_PutFlds_RWBf(cRWBf *aBuf) override;
  ErrCd Obj_GetFlds_RWBf(cRWBf *aBuf) override;

  int32_t Obj_Size() override { return 4; }
  int16_t Ruler_Thick() const { return mShowRulers ? mThick : 0; }
  void Ruler_Set_ViewRect(const Rect &aRect);
  void Ruler_Set_DragRect(const Rect &aRect) { mDragRect = aRect; }
  // Answers whether anything changed (the caller redraws both rulers).
  bool Ruler_Set_Zero(int16_t x, int16_t y);
  void Ruler_Set_Units(int16_t aUnits) { mUnits = aUnits; }
  Rect Ruler_HRect() const;   // the horizontal strip, with the corner
  Rect Ruler_VRect() const;   // the vertical strip, with the corner
  Rect Ruler_Corner() const;
  int16_t Ruler_Part_At(Pt p) const;
  // The cursor a point shows, 0 when the ruler has none for it.
  int16_t Ruler_Hit_Cursor(Pt p) const;
  // The ticks of one ruler (horizontal when aHorizontal), in drawing order:
  // from the zero to the far end, then from the zero back to the near end.
  std::vector<RulerTick> Ruler_Ticks(bool aHorizontal, int16_t aPPI) const;
  // Appends a guide unless an equal one exists; answers whether it did.
  bool Ruler_Add_Guide(int16_t aOrient, int16_t aPos);
  void Ruler_Clear_Guides() { mGuides.clear(); }
  // The first guide within 1 pixel of the point (index from 0), -1 when
  // none or when the guides are locked or hidden.
  int32_t Ruler_Guide_At(Pt p) const;
  // The window position of a guide's line.
  int16_t Ruler_Guide_Window_Pos(const RulerGuide &g) const;
  // The coordinate of the point on an axis (1 x, 2 y), moved onto the first
  // guide of that axis within the snapping distance.
  int16_t Ruler_Snap(Pt p, int16_t aAxis) const;
  // A guide dragged to a window position: added when the point lies on the
  // page, else dropped. Answers whether it was added.
  bool Ruler_Drop_Guide(int16_t aOrient, Pt p);

  int16_t mVersion = 1;
  Rect mViewRect{};
  Rect mDragRect{};
  int16_t mThick = 20;
  int16_t mUnits = Units_Inches;
  Pt mTrackPt{Ruler_Nil, Ruler_Nil};
  void *mOwner = nullptr;
  std::vector<RulerGuide> mGuides;
  uint8_t mShowRulers = 1;
  uint8_t mShowGuides = 1;
  uint8_t mLockGuides = 0;
  uint32_t mGuideColor = 2;
  int16_t mGuidePat = 0;
  int16_t mSnapDist = 5;
  int16_t mZeroX = Ruler_Nil, mZeroY = Ruler_Nil;
  int16_t mOrgX = 0, mOrgY = 0;
  cLayGrid *mGrid = nullptr;
  int16_t mID = 0;
};

// Finishes a constructed ruler (a new one when aStorage is null) and gives
// it the owner's number; null when it cannot be made.
cRuler *Ruler_New(cRuler *aStorage, int16_t aID);
// A copy through a memory stream, without the empty guides of the source;
// the target, or null when the copy failed.
cRuler *Ruler_Clone(cRuler *aSource, cRuler *aTarget);
