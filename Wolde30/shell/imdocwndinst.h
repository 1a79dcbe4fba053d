// The document windows put into the program: what only a whole program does
// at its start, once the makers and the features above the document
// window's interface (imdocwnd.h) are all at hand.
#pragma once

// Registers the makers of what documents hold, makes the database manager
// (when there is none) and installs the windows into the documents' roads: Doc_Show makes and
// shows a window, Doc_Close closes it, a first save retitles it, an open
// document of a file asked for again comes to the front.
void DocWnd_Install();
