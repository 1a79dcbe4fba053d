// The layout grid of a page view as stored: increments, offsets, snapping
// distances, colours and patterns.
//
// Readers check every count against the bytes left before allocating; a
// record that cannot be read whole answers the buffer's error.
#pragma once

#include "obj.h"
#include "rect.h"

class cRWBf;

// The layout grid's stored settings.
class cLayGrid : public cObj {
 public:
  uint16_t mVersion = 1;
  Rect mPageRect = {0, 0, 0, 0};
  Rect mClipRect = {0, 0, 0, 0};
  int16_t mVInc = 0, mHInc = 0;   // half the screen's pixels per inch when made
  int16_t mVOffset = 0, mHOffset = 0;
  int16_t mHSnap = 5, mVSnap = 5;
  uint32_t mHColor = 8;
  int16_t mHPat = 502;
  uint32_t mVColor = 8;
  int16_t mVPat = 501;
  uint8_t mSnap = 1, mShowH = 1, mShowV = 1, mUnits = 1, mShow = 1;
  int16_t mID = 0;

  void Obj_Init() override;
  int32_t Obj_Size() override { return 4; }
  ErrCd Obj_PutTo_RWBf(cRWBf *aBuf) override { return Obj_PutFlds_RWBf(aBuf); }
  ErrCd Obj_GetFrom_RWBf(cRWBf *aBuf) override { return Obj_GetFlds_RWBf(aBuf); }
  ErrCd Obj_PutFlds_RWBf(cRWBf *aBuf) override;
  ErrCd Obj_GetFlds_RWBf(cRWBf *aBuf) override;
};

cLayGrid *LayGrid_New(cLayGrid *aStorage, int16_t aID);
