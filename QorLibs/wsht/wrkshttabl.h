// The worksheet utility of a list/grid panel: the model table drawn as the
// finished window shows it, its height kept to whole lines, and three drags
// in place: a sector's right edge (cursor 501), the line height and the
// title area's height (cursor 502). Its edit palette is the sector palette
// (window SectorPal_ResID), which adds, deletes and moves sectors with their titles in
// the table's string list and opens the table's and a sector's attribute
// sheets.
//
// Contract: the model table (the wrapped utility, a cTablPnl) is changed in
// place and nothing of it is undoable; the definitions reach the resources
// when the worksheet is saved, but the titles are written to the table's
// string list at once. The utility owns neither the palette nor the sheets;
// it closes them when it goes, so that none outlives the table it edits.
#pragma once

#include "wrkshtutil.h"
#include "wshtlists.h"

class cSectorListTabl;
class cTablPnl;

class cWrkShtTabl : public cWrkShtUtil {
 public:
  cSectorListTabl *mSectorList = nullptr;   // of the open sector palette
  int16_t mHitSector = 0;                   // whose right edge the last hit test found

  void Obj_Dispose() override;
  void Util_Set_Rect(const Rect &aRect, int16_t aUnused, bool aInval) override;
  void Util_Will_Hide() override;
  void Util_Draw_All() override;
  void WrkShtUtil_Show_Edit_Pallette() override;
  bool WrkShtUtil_Click_Hit(Pt aPt, int16_t aHitKind) override;
  bool WrkShtUtil_Hit_Test(Pt aPt, int16_t *aHitKind, int16_t *aCursor, bool aClick) override;

  cTablPnl *WrkShtTabl_Model() const;
  // The worksheet window made the port with its 3-D look.
  void WrkShtTabl_Prepare_Port();
  // The rectangle grown by 2 redrawn, so that the marks are too.
  void WrkShtTabl_Inval();
  // The bottom pulled up until the cells less a pixel hold whole lines.
  void WrkShtTabl_Fit();
  // Told after each change of the model table, and when a sheet opens
  // (aObj its window), through the worksheet's note.
  void WrkShtTabl_Changed(const char *aWhat, cObj *aObj = nullptr);
  void WrkShtTabl_Close_Palette();
  // The sector commands of the palette and its list.
  void WrkShtTabl_New_Sector();
  void WrkShtTabl_Delete_Sector(int16_t aSector);
  bool WrkShtTabl_Move_Sector(int16_t aTarget, int16_t aDragged);
  void WrkShtTabl_Refresh_List(bool aDraw);
};
