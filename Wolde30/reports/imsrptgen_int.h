// What the Generator's units share and nothing else uses.
#pragma once

#include <vector>

#include "imsrptgen.h"

// The order (indexes into aRecs) that placing the records one after the
// other with the sort's insertion rule gives; false, and nothing done, when
// a key of the sort is not a field of its base file.
bool IMGen_Place_Sorted(DBSort *aSort, const std::vector<uint16_t> &aRecs, std::vector<int32_t> *aOut);

// The position (from 1) the insertion rule gives a record among aPlaced
// lines in key order, of which aBelow have a smaller key and aEqual the
// same key: a binary search stopping at the first probe of an equal key.
int32_t IMGen_Rule_Pos(int32_t aPlaced, int32_t aBelow, int32_t aEqual);

// The order (indexes into aRank) the rule gives records placed one after
// the other whose keys have the ranks aRank (1..aRanks, equal keys equal
// ranks).
void IMGen_Place_Runs(const std::vector<int32_t> &aRank, int32_t aRanks, std::vector<int32_t> *aOut);

// Every used RecID of the file from 1 up to the highest handed out, runs of
// free IDs skipped through the file's free list; the progress steps.
template <class Proc>
void IMGen_For_Used_RecIDs(cDBFile *aFile, Proc aProc);

// The hooks, each safe to call when unset.
void IMGen_Progress_Start(int16_t aItem, int32_t aMax);
void IMGen_Progress_Step(int32_t aAt);
void IMGen_Progress_End();
void IMGen_VDate_Palettes();
bool IMGen_Can_Leave_Util();

#include "dbfile.h"
#include "idtbl.h"

template <class Proc>
void IMGen_For_Used_RecIDs(cDBFile *aFile, Proc aProc) {
  cIDTbl *ids = aFile ? aFile->mRecSrv : nullptr;
  if (!ids) return;
  int32_t last = ids->mLastID, line = 0, nextFree = 0;
  if (!ids->IDTbl_Find_First_Free(1, &line, &nextFree)) nextFree = 0;
  for (int32_t id = 1; id <= last; ++id) {
    if (id == nextFree) {
      id = ids->IDTbl_Skip_Free_IDs(id, &line, &nextFree);
      if (id > last) break;
    }
    aProc(static_cast<uint16_t>(id));
  }
}
