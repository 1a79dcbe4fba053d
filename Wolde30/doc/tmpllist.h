// The New File chooser's list of templates, apart from its window: the
// files of the "Templates" folder beside the program, then a separator
// line, then those of the user's "Templates" folder. A line is a name and
// the file's location; a separator line has no location.
//
// Building: the program's folder is "Templates" (or, when that is missing,
// "Template"); a missing one is only traced. The user's folder is made
// when it is missing. Only files are listed, each folder's in case-blind
// name order; a name loses a final ".vrn" or ".VRN" (no other spelling),
// and "TemplateInfo" or "TmplInfo" (any case) goes to line 1. The separator
// comes before the first of the user's files and only when the program's
// folder gave a line.
//
// Contract: the list owns its lines' names and locations; disposing it
// frees them. Lines count from 1; out of range answers null or false.
#pragma once

#include <vector>

#include "obj.h"
#include "str.h"

class cFileInfo;

constexpr int32_t TmplList_Max_Lines = 1000;

struct TmplLine {
  cStr *mName;
  cFileInfo *mFile;   // null: a separator
};

class cTmplList : public cObj {
 public:
  std::vector<TmplLine> mLines;
  int32_t mFirstCount = NilLong;   // the lines the program's folder gave

  void Obj_Dispose() override;
  int32_t TmplList_Count() const { return int32_t(mLines.size()); }
  const TmplLine *TmplList_Line(int32_t aLine) const;
  bool TmplList_Is_Sep(int32_t aLine) const;
  void TmplList_Clear();
};

// Adds the file aName of folder aDir (a path ending in its separator) as the rules above say.
bool TmplList_Add(cTmplList *aList, const UniChar *aDir, const UniChar *aName);
// Fills the list anew from the program's and the user's folders (each the
// folder that holds the "Templates" folder); a null folder is skipped.
void TmplList_Build(cTmplList *aList, const UniChar *aProgDir, const UniChar *aUserDir);
// The trace of every line's location (underscores for a separator).
void TmplList_Dump(const cTmplList *aList);
