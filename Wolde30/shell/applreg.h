// The document type's registration in the system's registry, from the
// entry lines of string table 450: item 1 (".vrn" and its type name) is
// the test entry, item 4 the type's icon key and item 5 its open command's
// key, whose default values name the program's path.
//
// IMApp_Register_FileType writes nothing when the test entry's key exists;
// otherwise it writes every line (a failed line is skipped) and then the
// icon ("<path>,1") and the open command ("\"<path>\" %1", so that a path
// with spaces reaches the program as one argument). IMApp_Reregister_FileType,
// for a user's first start, deletes ".vrn\ShellNew" and ".vrn" first, so
// the keys are written anew and name the current program. Failures are
// never reported; natively there is no registry and nothing happens.
#pragma once

#include <cstdint>

#include "applists.h"
#include "mem.h"

constexpr uint16_t IMApp_Reg_Icon_Item = 4;
constexpr uint16_t IMApp_Reg_Open_Item = 5;

// Answers whether it wrote the keys.
bool IMApp_Register_FileType(const UniChar *aProgPath);
bool IMApp_Reregister_FileType(const UniChar *aProgPath);
// The registration a start makes: anew on a user's first start.
bool IMApp_Register_At_Start(bool aFirstRun, const UniChar *aProgPath);
