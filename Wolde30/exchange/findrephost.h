// Find and replace in the program: the find walk's host over the
// application's report view, and the Edit menu's Find Again, Replace and
// Replace/Find Again on the report a document window shows.
//
// Contract: the commands act on the view given (a cUtil as the document
// window keeps it) with wFindRepPrefs, and do nothing for any other
// utility or without the settings.
#pragma once

class cUtil;

void FindRep_Cmd_Find_Next(cUtil *aView);
void FindRep_Cmd_Replace_All(cUtil *aView);
// Replace (undoable), and with aFindNext Replace/Find Again.
void FindRep_Cmd_Replace(cUtil *aView, bool aFindNext);
// Whether the find and the replace text are set (the menu's enabling).
bool FindRep_Has_Texts(bool *aReplace);
