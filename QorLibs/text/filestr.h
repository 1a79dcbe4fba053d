// Text files: a string written to an open file and a whole file read as a
// string, through the file operations of fileinfo.h.
#pragma once

#include "fileinfo.h"
#include "str.h"

// A string's characters; unless aRaw, as 1-byte text of the system code page.
int FileInfo_File_Write_Str(OsFile aFile, const cStr *aStr, bool aRaw);
// The whole file as text (byte-order mark honoured); with aCopy the string
// owns a copy, else it refers to the block read, handed out in aBlock for
// the caller to free after the string (without aBlock it is a copy).
int FileInfo_File_Read_Str(OsFile aFile, cStr *aStr, bool aCopy, Hdl *aBlock = nullptr);
