// The program's help file: item n of string table list Msg_List_HelpFiles
// taken in the program's folder ("Help\VrnlHelp.hlp"), opened by the
// system's help engine over the frame window.
//
// Contract: nothing is opened when the file is not there; the caller asks
// UApp_Get_HelpPath first and tells the user which file it looked for.
#pragma once

#include <cstdint>

#include "qtypes.h"

// The help file's full path; true when the file exists.
bool UApp_Get_HelpPath(int16_t aItem, UniChar *aOut, int32_t aCap);
// Opens the help file with a help command and its data: 0, or -1 when the
// file is missing or the engine refuses.
int16_t UApp_Show_Help(int16_t aItem, uint32_t aCmd, uintptr_t aData);
