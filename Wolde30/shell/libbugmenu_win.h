// The framework's Bug menu (501) in the program: appended once when the
// developer debug mode turns on, its check marks kept on the menu bar and
// written to the program's log ("bug level <id> checked <0|1>").
#pragma once

void LibBug_Win_Install();
