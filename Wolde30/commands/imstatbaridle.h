// The status bar's idle work, asked for by the views that change what is
// in front (the report view's selection) as well as by the program's idle.
#pragma once

// Lays the normal parts out again when what is in front has changed since
// they were last laid out (idle work). Each pane laid out is logged as
// "status pane: TEXT". The program installs the work with its status bar;
// with none installed (a program or test without the bar) it does nothing.
void IMStatBar_Idle();
void IMStatBar_Install_Idle(void (*aIdle)());   // null: none
