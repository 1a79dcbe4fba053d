// The framework's Bug menu (501) in the program: its actions installed once
// when the developer debug mode turns on (the trace window appends the menu
// itself), its check marks kept on the menu bar and written to the
// program's log ("bug level <id> checked <0|1>").
#pragma once

void LibBug_Win_Install();
