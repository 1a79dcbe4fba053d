// Text files through the file operations of fileinfo.h.
#include "filestr.h"

#include "mem.h"

int FileInfo_File_Write_Str(OsFile aFile, const cStr *aStr, bool aRaw) {
  cStr wide;
  wide.Str_Set(aStr);
  const UniChar *chars = static_cast<const UniChar *>(wide.Str_Text_Ptr());
  if (aRaw) return FileInfo_File_Write(aFile, nullptr, 0, chars, wide.mLen * 2);
  // Up to two bytes a character in the code page, and the terminator.
  size_t cap = static_cast<size_t>(wide.mLen) * 2;
  Hdl narrow = Hdl_New_Array(int64_t{wide.mLen} * 2 + 1, 1);
  if (!narrow) return -1;
  size_t n = Os_Wide_To_Narrow(chars, static_cast<size_t>(wide.mLen), reinterpret_cast<char *>(narrow), cap + 1);
  int err = FileInfo_File_Write(aFile, narrow, 0, nullptr, static_cast<int32_t>(n));
  Disp_Hdl(narrow);
  return err;
}

int FileInfo_File_Read_Str(OsFile aFile, cStr *aStr, bool aCopy, Hdl *aBlock) {
  if (!aBlock) aCopy = true;
  else *aBlock = nullptr;
  int32_t size = 0;
  int err = FileInfo_File_Size(aFile, &size);
  if (err) return err;
  Hdl h = Hdl_New(size);
  if (!h) return -1;
  int32_t got = size;
  err = FileInfo_File_Read(aFile, h, 0, nullptr, &got);
  if (err) {
    Disp_Hdl(h);
    return err;
  }
  aStr->Str_Set_Text_BOM(h, 0, nullptr, size, aCopy);
  if (aCopy) Disp_Hdl(h);
  else *aBlock = h;
  return 0;
}
