// Column summaries: count, total, average, minimum, maximum and standard
// deviation of a report column's values over the report's display lines.
//
// Contract: block i of ColSumTL belongs to the column whose ColID is i and
// holds one 70-byte ColSumBlk; a column has summaries exactly when its
// block has bytes. A stored block of another length counts as none. While
// held nothing is accumulated and every text is "***". The standard
// deviation is accumulated by the running (Welford) form and never goes
// below 0; while values are being added Average holds the running mean and
// StdDev the sum of squared deviations.
//
// On screen a column's summary cell is its column's extent in the view's
// bottom band; the hit test and the cells read the view's layout.
//
// Stream: the tag block, u16 Version 1, then the block table as an object;
// a document of the other byte order swaps each block by
// "[2c]i[2c]Tlddddd[2i]".
#pragma once

#include "blktbl.h"
#include "obj.h"
#include "pt.h"
#include "rect.h"
#include "str.h"
#include "tstyle.h"

class cSRpt;
class cSRptView;
class cSREHit;
class cDB;
class cFld;

constexpr int32_t ColSumBlk_Size = 70;
enum : int16_t { Stat_Count = 1, Stat_Total, Stat_Average, Stat_MinVal, Stat_MaxVal, Stat_StdDev };

struct ColSumBlk {
  uint8_t ShowBits[2];
  int16_t Spare1;
  uint8_t OptBits[2];
  TStyle SumTInfo;
  uint32_t Count;
  double Total, Average, MinVal, MaxVal, StdDev;
  int16_t Spare2, Spare3;
};

ColSumBlk ColSumBlk_Dflt();
void ColSumBlk_To_Bytes(const ColSumBlk &aBlk, uint8_t aOut[ColSumBlk_Size]);
void ColSumBlk_From_Bytes(const uint8_t aIn[ColSumBlk_Size], ColSumBlk *aBlk);

class cColSum : public cObj {
 public:
  uint16_t Version = 1;
  cBlkTbl *ColSumTL = nullptr;   // owned
  Rect SumRect = {};
  cSRpt *Rpt = nullptr;
  cSRptView *View = nullptr;
  uint8_t Held = 0;

  void Obj_Init() override;
  cObj *Obj_ClearErr() override;
  void Obj_Dispose() override;
  int32_t Obj_Size() override { return 4; }
  ErrCd Obj_PutTo_RWBf(cRWBf *aBuf) override { return Obj_PutFlds_RWBf(aBuf); }
  ErrCd Obj_GetFrom_RWBf(cRWBf *aBuf) override { return Obj_GetFlds_RWBf(aBuf); }
  ErrCd Obj_PutFlds_RWBf(cRWBf *aBuf) override;
  ErrCd Obj_GetFlds_RWBf(cRWBf *aBuf) override;

  virtual bool ColSum_Has_Entry(uint16_t aColID);
  virtual bool ColSum_Get_Opt(uint16_t aColID, int16_t aOpt);
  virtual int16_t ColSum_Get_LabelMode(uint16_t aColID);
  virtual bool ColSum_Any_Shown(int16_t aStat);
  virtual bool ColSum_Is_Shown(uint16_t aColID, int16_t aStat);
  virtual double ColSum_Get_Value(uint16_t aColID, int16_t aStat);
  virtual void ColSum_Get_Text(uint16_t aColID, int16_t aStat, cStr *aOut);

  void ColSum_Set_Rpt(cSRpt *aRpt) { Rpt = aRpt; }
  void ColSum_Set_View(cSRptView *aView) { View = aView; }
  void ColSum_Set_Rect(const Rect &aRect) { SumRect = aRect; }
  bool ColSum_Get_Blk(uint16_t aColID, bool aCreate, ColSumBlk *aOut);
  bool ColSum_Put_Blk(uint16_t aColID, const ColSumBlk &aBlk);
  bool ColSum_Any_Blk();
  void ColSum_Remove(uint16_t aColID);
  void ColSum_Set_Shown(uint16_t aColID, int16_t aStat, bool aOn);
  void ColSum_Set_Opt(uint16_t aColID, int16_t aOpt, bool aOn);
  void ColSum_Set_LabelMode(uint16_t aColID, int16_t aMode);
  TStyle ColSum_Get_TInfo(uint16_t aColID);
  static bool ColSum_Is_Valid(cDB *aDB, uint16_t aFileID, uint16_t aFldID, int16_t aStat,
                              cFld *aFld, int16_t aKind);
  static int16_t ColSum_Get_Stat_At(uint16_t aColID, int16_t aPos);
  static int16_t ColSum_Get_Stat_Pos(uint16_t aColID, int16_t aStat);
  void ColSum_Fld_Changed(uint16_t aFileID, uint16_t aFldID, bool aTypeChanged, bool aDeleted);
  void ColSum_Regenerate(uint16_t aColID);
  void ColSum_Reset(uint16_t aColID);
  void ColSum_Add_Line(int32_t aLine, uint16_t aColID);
  void ColSum_Finish(uint16_t aColID);
  void ColSum_Set_Hold(bool aOn, bool aRecompute, bool aRedraw);
  int16_t ColSum_Get_Hth();
  void ColSum_Inval(bool aChangedOnly);
  void ColSum_Dump(uint16_t aColID);

  // ---- geometry and hit tests (colsumgeom.cpp) ----
  // A column's summary cell: its left and right in the view within the
  // bottom band; false when the column is not shown.
  bool ColSum_Get_Cell_Rect(cSREHit &aView, uint16_t aColID, bool aInset, Rect *aOut);
  // The hit parts: 3 the column's right edge, 2 the band's top edge, 1 the cell.
  bool ColSum_Hit_Test(cSREHit &aView, Pt aPt, bool aRightBtn, uint16_t *aColID, int16_t *aPart, int32_t *aCursor);
  // The mouse over the band: stage 1 sets the cursor, 2 selects the
  // column's summary (part 1), drags the band's height (2) or the column's
  // width (3) through the host. Whether the summaries took the point.
  bool ColSum_Click(cSREHit &aView, class cSumsHost *aHost, Pt aPt, int16_t aStage, bool aRightBtn);

 private:
  void ColSum_Each(uint16_t aColID, void (cColSum::*aOp)(uint16_t));
  void Reset_One(uint16_t aColID);
  void Regenerate_One(uint16_t aColID);
  void Finish_One(uint16_t aColID);
  void Add_Record(const void *aCol, uint16_t aFileID, uint16_t aRecID, ColSumBlk *aBlk);
  void Dump_One(uint16_t aColID);
};

cColSum *ColSum_Init(cColSum *aStorage);
// The label level a summary line shows: from the mode's level (1 long, 2
// medium, 3 short) the first whose label and the value fit the room; 0
// for no label (mode 0, or not even the short one fits).
int16_t ColSum_Label_Level(int16_t aMode, int32_t aRoom, int32_t aValueWth, const int32_t aLabelWth[3]);
// The value kind statistics go by: 2 numbers, 7 dates, 8 times, else 1.
int16_t ColSum_Fld_Kind(cFld *aFld);
