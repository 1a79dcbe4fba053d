// The file dialogs have no counterpart in the native build: they answer as
// if the user cancelled.
#include "filepkg.h"

bool FilePkg::FilePkg_Open_Dialog(uint16_t) {
  FilePkg_Set_Path(nullptr);
  return false;
}

bool FilePkg::FilePkg_SaveAs_Dialog(uint16_t) { return false; }
