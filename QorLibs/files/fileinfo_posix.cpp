// The shell services have no counterpart in the native build: special
// folders answer an empty text and mail is not available.
#include "fileinfo.h"

void AppData_Special_Dir(UniChar *aOut, int32_t aCap, int) {
  if (aCap > 0) aOut[0] = 0;
}
void FileInfo_Get_Desktop_Dir(UniChar *aOut, int32_t aCap) { AppData_Special_Dir(aOut, aCap, 0); }
void FileInfo_Get_Documents_Dir(UniChar *aOut, int32_t aCap) { AppData_Special_Dir(aOut, aCap, 5); }
int FileInfo_Mail_File(const cFileInfo *, const UniChar *, const UniChar *, bool) { return 126; }
