// A one-column list on a palette tab (the Reports and Views tabs): lines
// of one kind of entry, separator lines drawn as grey rules, an icon
// before each entry but the Organize line, a place that fills a side dock
// downwards, a tool tip naming the entry under the mouse, and the list's
// lines and place written to the program's log.
//
// Contract: a subclass gives the look (its separator and Organize values,
// the icon and its column, the name the log uses) and builds mLines; it
// shows them through PalList_Show, which selects the current line without
// taking the current utility. Separator lines cannot be selected; no cell
// is edited.
#pragma once

#include <cstdint>
#include <vector>

#include "tablpnl.h"

struct IMPalListLook {
  int32_t mSep, mOrganize;
  int16_t mIcon, mIconLeft;   // the entries' icon and its inset in the cell
  const char *mName;          // "reports list": the log's name of the list
  int16_t mTipItem;           // the tool tip's prefix: an item of list 9 NavPnl_ResID
  bool mTipOrganize;          // the Organize line has a tip too
};

class cIMPalList : public cTablPnl {
 public:
  std::vector<int32_t> mLines;

  explicit cIMPalList(const IMPalListLook &aLook) : mLook(aLook) {}
  bool Tabl_Can_Edit_Cell(int16_t, int16_t, int16_t, bool) override { return false; }
  bool Tabl_Is_Cell_Valid(int16_t aSector, int16_t aColumn, int16_t aLine) override;
  void Util_Draw_Content() override;   // the icons and separator rules over the lines
  Rect *Util_Fit_Rect(Rect *aOut, intptr_t aOffer, intptr_t, intptr_t aSide, intptr_t aFill, intptr_t) override;
  void Util_Set_Rect(const Rect &aRect, int16_t aUnused, bool aInval) override;
  // The tool tip of an entry under the mouse: the prefix and the line's
  // text ("Report: Schedule"); none over a separator.
  bool Util_Set_Cursor(Pt aPt) override;
  // Up, Down and Tab move the mark to an entry and choose it, as a click
  // on it would, so that the mark never rests on an entry the window does
  // not show; onto the Organize line they only move the mark, and Return
  // chooses the marked line.
  bool Util_Move_Focus(int16_t aDir) override;
  bool Util_Do_KeyDown() override;
  bool Tabl_Get_Custom_Cell_Text(cStr *aOut, int16_t aSector, int16_t aColumn, int16_t aLine, const TablMap &aMap,
                                 int16_t aMapID, cZeppelinWnd *aWnd) override;

 protected:
  // The line's entry, 0 for a line out of range.
  int32_t PalList_Line(int16_t aLine) const;
  // Takes the lines, selects line aCur and logs every line and the place.
  void PalList_Show(std::vector<int32_t> aLines, int32_t aCur);
  // Logs the line chosen by a click.
  void PalList_Log_Chosen(int16_t aLine);

 private:
  IMPalListLook mLook;
};
