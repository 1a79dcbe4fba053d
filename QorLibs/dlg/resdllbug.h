// The Bug menu's "Resource DLLs" items: Dump (1059) lists the loaded
// resource libraries and DLL Properties (1060) asks for a library's name
// and traces its version and description.
//
// Contract: the libraries are loaded as data at start-up, so their exports
// cannot be called through those handles; DLL Properties loads the named
// library from the resource-library folder for that call only and frees it
// before it returns. The description is read into a 256-byte buffer whose
// last byte is kept 0, so a description that does not end in time is cut.
#pragma once

#include <cstdint>

#include "qtypes.h"

void Do_ResDLL_BugMenu(int16_t aCmd);
// DLL Properties for a name already chosen (the dialog's answer).
void ResDLL_Trace_Properties(const UniChar *aName);
