// Modal panel dialogs opened from their definitions: the utility window
// (kind 2) of a number with its panels, the first of them the dialog's
// panel object supplied by the caller (a cPnlCPan or cCPan subclass), the
// others made by their stored class.
//
// Contract: PnlDlg_Open answers the shown window or null when its
// definition cannot be read (the caller's objects are then disposed);
// PnlDlg_Run runs it modally and answers the number of the button that
// ended it (wModalResult: 1 OK, 2 Cancel), the window being closed and
// disposed when it returns.
#pragma once

#include "pnlcpan.h"
#include "uwnd.h"

// aPanels (aCount of them, nulls allowed) are the objects of the window's
// first utilities in order; the others are made by their stored class.
cUWnd *PnlDlg_Open(int16_t aWndResID, cCPan *const *aPanels, int16_t aCount, int16_t aFirstPage);
int16_t PnlDlg_Run(int16_t aWndResID, cCPan *const *aPanels, int16_t aCount, int16_t aFirstPage);
inline int16_t PnlDlg_Run(int16_t aWndResID, cCPan *aPanel) { return PnlDlg_Run(aWndResID, &aPanel, 1, 1); }
