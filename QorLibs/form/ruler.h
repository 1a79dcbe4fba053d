// The ruler of a page view as stored: its settings and guides. Drawing
// and tracking belong to the page view's windows.
//
// Readers check every count against the bytes left before allocating; a
// record that cannot be read whole answers the buffer's error.
#pragma once

#include "obj.h"
#include "vlt.h"

class cRWBf;

// The ruler's stored settings and guides (4-byte lines: position, 0 vertical
// or 1 horizontal).
class cRuler : public cObj {
 public:
  uint16_t mVersion = 1;
  int16_t mThick = 20;
  int16_t mUnits = 1;
  cVLT *mGuides = nullptr;   // owned
  uint8_t mShowRulers = 1;
  uint8_t mShowGuides = 1;
  uint8_t mLockGuides = 0;
  uint32_t mGuideColor = 2;
  int16_t mGuidePat = 0;
  int16_t mSnapDist = 5;
  int16_t mZeroX = NilShort;
  int16_t mZeroY = NilShort;
  int16_t mID = 0;

  void Obj_Init() override;
  void Obj_Dispose() override;
  int32_t Obj_Size() override { return 4; }
  ErrCd Obj_PutTo_RWBf(cRWBf *aBuf) override { return Obj_PutFlds_RWBf(aBuf); }
  ErrCd Obj_GetFrom_RWBf(cRWBf *aBuf) override { return Obj_GetFlds_RWBf(aBuf); }
  ErrCd Obj_PutFlds_RWBf(cRWBf *aBuf) override;
  ErrCd Obj_GetFlds_RWBf(cRWBf *aBuf) override;

  bool Ruler_Add_Guide(int16_t aOrient, int16_t aPos);
};

cRuler *Ruler_New(cRuler *aStorage, int16_t aID);
