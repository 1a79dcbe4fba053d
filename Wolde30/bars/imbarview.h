// Time bars in the application's report view on screen: each record's bars
// drawn with their labels on its line of the time-scale pane, and a press
// on a bar handed to the drag.
//
// Contract: the view's report is an application report (cIMSRpt); any other
// report draws and tracks nothing. Drawing goes into the current port and
// leaves out what lies outside its clip.
#pragma once

// The drawing and the press are declared where the view calls them
// (imsrebars.h).
#include "imsrebars.h"
