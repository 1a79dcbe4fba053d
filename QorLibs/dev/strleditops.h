// What the string-list editor does to the list it edits, without its window:
// loading a resource list (or starting an empty one), a typed text stored on
// a line, a string deleted, moved or an empty one inserted, and saving the
// list as an edited resource that the program reads from then on.
//
// Contract: lines count from 1; line n shows string n, and the line after
// the last string takes a new one. Out-of-range lines change nothing.
#pragma once

#include <cstdint>

#include "strlist.h"

// The list (kind, ID) as the resource lookup gives it (an edited copy
// first), or a new empty list when there is none; null when memory runs out.
cStrList *StrLEdit_Load(int16_t aKind, uint16_t aId);
// A line past the last string appends the text; other lines replace their
// string. The number of strings after it.
int32_t StrLEdit_Store_Text(cStrList *aList, int32_t aLine, const cStr *aText);
// Deletes string aLine; the line to select after it (the last string's, 1
// for an empty list), or 0 when aLine is no string's line.
int32_t StrLEdit_Delete(cStrList *aList, int32_t aLine);
// Moves string aFrom to line aTo (taken out, then inserted there); false
// when either is no string's line or they are equal.
bool StrLEdit_Move(cStrList *aList, int32_t aFrom, int32_t aTo);
// An empty string inserted at line aAt (1 to count + 1).
bool StrLEdit_Insert_Empty(cStrList *aList, int32_t aAt);
// Saves the list as resource (kind, ID) into the edited-resource folder,
// found or asked for, the pair marked as edited; Pkg_Not_Found when no
// folder is had, else the writer's error.
ErrCd StrLEdit_Save(cStrList *aList, int16_t aKind, uint16_t aId);
