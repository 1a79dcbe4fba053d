// Find and replace: the program's one set of find settings (cFindRepPrefs
// in wFindRepPrefs, the defaults at every start, never stored in a
// document) and the matching of the find text in one cell's text.
//
// Contract: matching compares 2-byte characters by the locale, ignoring
// case unless the settings say otherwise. Contains, Starts With and Ends
// With look from a start position; Is compares the whole cell. With Whole
// Word, a candidate touching a word character (a-z, A-Z, 0-9, '_') on
// either side is refused and the next candidate in the cell is tried.
#pragma once

#include <cstdint>

#include "obj.h"
#include "str.h"

enum : uint16_t { FindRep_Contains = 1, FindRep_StartsWith, FindRep_EndsWith, FindRep_Is };

class cFindRepPrefs : public cObj {
 public:
  cStr *FindText = nullptr;   // owned; none or empty finds nothing
  cStr *ReplText = nullptr;   // owned; none or empty deletes what is found
  uint8_t MatchCase = 0;
  uint8_t WholeWord = 0;
  uint8_t WrapAround = 1;
  uint8_t SearchCells = 1;
  uint8_t SearchSchdl = 0;    // kept and copied; schedule columns are never searched
  uint8_t SelColOnly = 0;
  uint16_t MatchKind = FindRep_Contains;

  void Obj_Dispose() override;
  ErrCd Obj_PutTo_RWBf(cRWBf *aBuf) override { return Obj_PutFlds_RWBf(aBuf); }
  ErrCd Obj_GetFrom_RWBf(cRWBf *aBuf) override { return Obj_GetFlds_RWBf(aBuf); }
  ErrCd Obj_PutFlds_RWBf(cRWBf *aBuf) override;
  ErrCd Obj_GetFlds_RWBf(cRWBf *aBuf) override;
};

extern cFindRepPrefs *wFindRepPrefs;

// The settings with their defaults into wFindRepPrefs.
void FindRepPrefs_Make();
// wFindRepPrefs becomes a copy of aPrefs (kept when the copy fails).
void FindRepPrefs_Set(const cFindRepPrefs *aPrefs);
// aTarget as a copy of aSource through a memory stream; on failure aTarget
// is disposed and null answered.
cFindRepPrefs *FindRepPrefs_Clone(const cFindRepPrefs *aSource, cFindRepPrefs *aTarget);

bool FindRep_Has_Find_Text(const cFindRepPrefs *aPrefs);
// The first match of the find text in aCell at or after aStart by the match
// kind; aPos is counted from aStart (0 for Is).
bool FindRep_Match_Text(const cFindRepPrefs *aPrefs, const cStr *aCell, int32_t aStart, int32_t *aPos);
// Whether a match of aLen characters at aPos (from the cell's start) stands
// as a whole word; always true without Whole Word.
bool FindRep_Is_Whole_Word(const cFindRepPrefs *aPrefs, const cStr *aCell, int32_t aPos, int32_t aLen);
// The first match at or after aStart that stands as a whole word and that
// aAccept (when given) does not refuse; aPos from the cell's start.
bool FindRep_Match_Cell_Text(const cFindRepPrefs *aPrefs, const cStr *aCell, int32_t aStart, int32_t *aPos,
                             bool (*aAccept)(void *aCtx, int32_t aPos, int32_t aLen) = nullptr,
                             void *aCtx = nullptr);
