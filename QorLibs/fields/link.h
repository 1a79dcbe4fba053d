// Launchable links cLink: a display name with a path or address behind it,
// the value of a Hyperlink field. This unit holds the link's data and its
// stream; drawing, tracking and launching belong to the windows.
//
// Contract: the shown text is the display name when it is not empty, else
// the path, else nothing. A third text is kept and streamed only.
//
// Stream: the tag block (tag 0: always read into storage its owner makes),
// u16 version 3, then the display name, the path and the third text as
// strings. Version 1 held the three as 8-bit text blocks with their 0,
// version 2 each behind a presence word.
#pragma once

#include "obj.h"
#include "str.h"

constexpr uint16_t Link_Version = 3;
constexpr uint32_t Link_Dflt_Color = 4;   // blue
constexpr uint8_t Link_Dflt_Style = 4;    // underlined

class cLink : public cObj {
 public:
  cStr mName;
  cStr mPath;
  cStr mThird;
  uint32_t mColor = Link_Dflt_Color;
  uint8_t mStyle = Link_Dflt_Style;

  void Obj_Dispose() override;
  ErrCd Obj_PutTo_RWBf(cRWBf *aBuf) override { return Obj_PutFlds_RWBf(aBuf); }
  ErrCd Obj_GetFrom_RWBf(cRWBf *aBuf) override { return Obj_GetFlds_RWBf(aBuf); }
  ErrCd Obj_PutFlds_RWBf(cRWBf *aBuf) override;
  ErrCd Obj_GetFlds_RWBf(cRWBf *aBuf) override;

  void Link_Get_Text(cStr *aOut) const;
  void Link_Set_Name(const cStr *aName) { mName.Str_Set(aName); }
  void Link_Get_Path(cStr *aOut) const { aOut->Str_Set(&mPath); }
  void Link_Set_Path(const cStr *aPath) { mPath.Str_Set(aPath); }
  // A new link read back from this link's stream; null when that fails.
  cLink *Link_Clone();
};

cLink *Link_New(cLink *aStorage);
