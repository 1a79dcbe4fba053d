// The application's password dialogs, answering the hooks of the portable
// document code: Enter Password asks for a document's password (when it is
// opened, saved as a copy or its password is to be changed) and the
// modeless Set File Password edits a document's password record.
//
// Contract: Dialogs_Install is called once, after the windows and panels
// are installed and before any document is opened. A Set File Password
// dialog closes before its document's record is disposed.
#pragma once

class cPassword;

void Dialogs_Install();
// Set File Password for a document's record (File > Set Password, once
// Doc_Set_Password_Allowed agreed); the dialog already open for the record
// comes to the front instead.
void Password_Set_Dialog(cPassword *aRec);
