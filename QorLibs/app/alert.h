// One-time tips: cAlert, a titled text with an icon that the program shows
// in a window of its own (definition 4080), which the user can turn off
// for good; the turned-off table that remembers them; and the tip panel's
// layout, which grows the text box until the text is about as wide as tall.
//
// Stream form of a tip (resource kind 16): the object header, a 16-bit
// version 2, the title and the text as strings, then IconID, BitMapID and
// NumButtons (16-bit each); version 1 had both texts as length-prefixed
// 1-byte text. The turned-off table is the application-data file (folder 1,
// type 1, number 4080): the object header with the table's tag (10), a
// 16-bit version 1, a 32-bit count, then the ResIDs (16-bit, ascending). A
// file that is missing, short or malformed counts as empty and is never
// read past its end.
#pragma once

#include <vector>

#include "obj.h"
#include "rect.h"
#include "str.h"

constexpr int16_t Alert_Wnd_ResID = 4080;      // the window, its panel and its icon
constexpr int16_t TipOff_File_Number = 4080;
constexpr uint16_t Alert_Version = 2;
constexpr uint16_t TipOff_Version = 1;

class cAlert : public cObj {
 public:
  uint16_t mVersion = Alert_Version;
  cStr mTitle;
  cStr mText;
  int16_t mIconID = 0;
  int16_t mBitMapID = 0;
  int16_t mNumButtons = 0;
  int16_t mResID = 0;

  void Obj_Init() override;   // the product name as title
  void Obj_Dispose() override;
  ErrCd Obj_PutTo_RWBf(cRWBf *aBuf) override { return Obj_PutFlds_RWBf(aBuf); }
  ErrCd Obj_GetFrom_RWBf(cRWBf *aBuf) override { return Obj_GetFlds_RWBf(aBuf); }
  ErrCd Obj_PutFlds_RWBf(cRWBf *aBuf) override;
  ErrCd Obj_GetFlds_RWBf(cRWBf *aBuf) override;
  void Alert_Dump();
};

// The tip of definition aResID (kind 16), null when there is none or it
// cannot be read.
cAlert *Alert_Read_Res(int16_t aResID);

// ---- the turned-off table ----
// The stored form of a sorted list of ResIDs, and its reading (false, with
// aOut empty, when the bytes are not a whole table).
std::vector<uint8_t> TipOff_Encode(const std::vector<int16_t> &aIDs);
bool TipOff_Decode(const uint8_t *aData, uint32_t aLen, std::vector<int16_t> *aOut);
// Inserts aID at its sorted place; false when it was there already.
bool TipOff_Insert(std::vector<int16_t> *aIDs, int16_t aID);
bool TipOff_Is_Off(int16_t aResID);
// Adds aResID to the user's file (written only when it was absent).
bool TipOff_Add(int16_t aResID);

// ---- the tip panel's layout ----
struct AlertLayout {
  Rect mPanel;   // the panel's new rectangle
  Rect mFrame;
  Rect mTitle;
  Rect mIcon;
  Rect mText;
  int16_t mWndWidth, mWndHeight;   // the window's new size
  int16_t mCheckDv;                // the check box moves down by this
  int16_t mButtDh, mButtDv;        // the buttons move by these
};
// aMeasure answers the height of the tip's text laid out in a given width;
// aDisplayWidth is the main display's width.
AlertLayout Alert_Layout(const Rect &aPanelDef, int16_t aDisplayWidth, int32_t (*aMeasure)(void *, int16_t),
                         void *aArg);
