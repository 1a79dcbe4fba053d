// The saved arrangement of one of the program's palette sets: the
// framework's palette-set record followed by the set's four-character tag
// and a 32-bit version word.
//
// Contract: written as the base record, the tag ("PRMI" report and form
// views, "MFMI" form editor, "RPMI" print preview; its four characters in
// this order) and the version 1. Read back through the bounded reader; a
// tag that is none of the three fails the read with IMPalSetErr_Tag (any of
// the three is accepted for any set), and a short file fails it with the
// stream error. The caller then falls back to the set's default layout.
#pragma once

#include "palset.h"

enum : int32_t { IMPalSet_Report = 2, IMPalSet_FormEdit = 3, IMPalSet_Preview = 4 };
constexpr int32_t IMPalSetState_Version = 1;
constexpr ErrCd IMPalSetErr_Tag = -1;

class cIMPalSetState : public cCtrlPalSet {
 public:
  int32_t mStateVersion = IMPalSetState_Version;

  ErrCd Obj_PutFlds_RWBf(cRWBf *aBuf) override;
  ErrCd Obj_GetFlds_RWBf(cRWBf *aBuf) override;
  // Given a set number (2-4, as the manager does when it stores the set)
  // or one of the three tags, puts that tag into the record; any other
  // value leaves it.
  void PalSet_Set_Tag(uint32_t aTag) override;
};

// The tag of set n as stored (its first character in the high byte), 0
// for a number that has none.
uint32_t IMPalSet_Tag_Of(int32_t aSetNum);
bool IMPalSet_Tag_Known(uint32_t aTag);
// A new record: toolbar shown, version 1, no tag yet. Null when memory
// runs out.
cIMPalSetState *IMPalSetState_New();
