// The Help menu's items that open places outside the program through the
// shell: the tutorial practice files and the example files (folders
// "Tutorials" and "Examples" beside the program, 779 and 780) and the
// maker's web pages (781-785, their addresses in string list 781).
//
// Contract: IMApp_Do_Link_Cmd answers false for any other command; for
// these it launches the place without asking (they are the program's own)
// and logs "help link ID PATH". A place the shell cannot open is told by
// the launcher's own message.
#pragma once

#include <cstdint>

bool IMApp_Do_Link_Cmd(int16_t aCmd);

// Help's Contents (762), Keyboard Shortcuts (763) and Tutorial (778): the
// program's help file at its finder or topic. Without the file beside the
// program a message names the file looked for; a file the help engine
// refuses is told the same way. False for any other command.
bool Do_Help(int16_t aCmd);
// A topic of the program's help file (What's This? and More
// Information... of the context menus, the steps page's information
// button): logged as "help topic N", then opened or told missing as above.
void Help_Show_Topic(int32_t aTopic);
