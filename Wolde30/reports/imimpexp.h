// The import and export settings a report keeps (cImpExpPrefs): the options
// of the text import and export dialogs and the last file used.
//
// Contract: the settings own their file; disposing them disposes it.
// Stream (version 2 written): the tag block, u16 version, u16 import
// source, u16 import separator, u8 monitor records, add at end, import
// quotes, import first item, match field names, u16 export destination, u16
// export separator, u8 export quotes, export column names, export
// summaries, one record, repeat single values, u16 multiple-value
// separator; from version 2 u8 wide text, u8 file presence and the file.
#pragma once

#include <cstdint>

#include "fileinfo.h"
#include "obj.h"

constexpr uint16_t ImpExpPrefs_Version = 2;

class cImpExpPrefs : public cObj {
 public:
  uint16_t Version = ImpExpPrefs_Version;
  uint16_t ImpSource = 2;      // 1 file, 2 clipboard
  uint16_t ImpSeparator = 1;   // 1 tabs, 2 commas
  uint8_t MonitorRecs = 1;
  uint8_t AddAtEnd = 1;
  uint8_t ImpQuotes = 0;
  uint8_t ImpFirstItem = 1;
  uint8_t MatchFldNames = 0;
  uint16_t ExpDest = 2;        // 1 text file, 2 clipboard, 3 HTML file
  uint16_t ExpSeparator = 1;
  uint8_t ExpQuotes = 0;
  uint8_t ExpColNames = 0;
  uint8_t ExpSums = 0;
  uint8_t WideText = 0;
  uint8_t OneRecord = 0;
  uint8_t RepeatSingle = 1;
  uint16_t MultiValSep = 1;    // 1 tabs, 2 linefeeds
  cFileInfo *File = nullptr;   // owned

  void Obj_Dispose() override;
  int32_t Obj_Size() override { return 4; }
  ErrCd Obj_PutTo_RWBf(cRWBf *aBuf) override { return Obj_PutFlds_RWBf(aBuf); }
  ErrCd Obj_GetFrom_RWBf(cRWBf *aBuf) override { return Obj_GetFlds_RWBf(aBuf); }
  ErrCd Obj_PutFlds_RWBf(cRWBf *aBuf) override;
  ErrCd Obj_GetFlds_RWBf(cRWBf *aBuf) override;
};

cImpExpPrefs *ImpExpPrefs_New();

class cSRpt;
class cStr;
// The heading of the report column at display position aPos as one line of
// text: its line ends as blanks. Export writes headings so, and import
// matches names against them so, that a heading of two lines (a subfield's
// "Client" over "City") finds its column again.
void ImpExp_Heading_Line(cSRpt *aRpt, int32_t aPos, cStr *aOut);
