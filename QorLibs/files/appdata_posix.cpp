// The native build has no Windows folder.
#include "appdata.h"

cFileInfo *AppData_Windows_Dir() { return nullptr; }
