// The menu commands that open the application's dialogs on the front
// document window's document and report: Define Fields (507), Report >
// New, Setup, Text Attributes and Organize Reports (529, 530, 533, 535),
// and Tools > File Date & Time and Work Calendar (755, 756).
//
// Contract: IMApp_Install_Dialogs is called once at start-up, after the
// panels are installed; from then on a document's modeless dialogs close
// with it, as by Cancel. IMApp_Do_Dialog_Cmd answers whether it took the
// command; a command without a front document (or, for the report's
// commands, without a shown report) is taken and does nothing.
#pragma once

#include <cstdint>

void IMApp_Install_Dialogs();
bool IMApp_Do_Dialog_Cmd(int16_t aCmd);
