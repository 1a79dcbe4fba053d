// Password dialogs: a modal panel dialog whose panel is a password panel.
//
// Contract: the dialog opens only when the panel's hidden editor exists;
// without it the window is closed before the user sees it, nothing is
// typed anywhere and the answer is 0 with an empty clear text. On OK the
// field is validated and the clear text handed to the caller; on any
// other ending the caller gets an empty text. The clear text is never
// traced.
#pragma once

#include "passcpan.h"
#include "uwnd.h"

// The shown dialog with the focus in the password field, or null (the
// panel is then disposed).
cUWnd *PassDlg_Open(int16_t aWndResID, cPassCPan *aPanel);
// Runs the dialog modally: the button that ended it (1 OK, 2 Cancel), or 0
// when it could not open. aClear gets the clear text on OK, else empty.
int16_t PassDlg_Run(int16_t aWndResID, cPassCPan *aPanel, cStr *aClear);
// The second half of PassDlg_Run, for a caller that opened the dialog
// itself: runs, reads the clear text and disposes the window.
int16_t PassDlg_Finish(cUWnd *aWnd, cPassCPan *aPanel, cStr *aClear);
