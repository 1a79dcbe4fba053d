// The resource lookup below the application object: the module search, the
// edited-resource table's place in front of it, resource strings and the
// developer tools' resource file names.
#include "reslook.h"

#include "bug.h"
#include "bytes.h"
#include "editedrestbl.h"
#include "fileinfo.h"
#include "filepkg.h"
#include "fileslists.h"
#include "wtext.h"

namespace {

constexpr uint16_t kStringType = 6;   // the standard string-table type
ResGetProc gLookup = nullptr;

// Item ids of a string block: the string number's remainder by 16.
int32_t Block_Str(const uint8_t *aBlock, uint32_t aSize, int aIndex, UniChar *aOut, int32_t aCap) {
  ByteRdr rdr(aBlock, aSize, Byte_Little);
  for (int i = 0; i < aIndex; ++i) rdr.Skip(static_cast<size_t>(rdr.Get_U16()) * 2);
  uint16_t len = rdr.Get_U16();
  if (rdr.Failed() || len == 0 || rdr.Left() / 2 < len) return -1;
  int32_t n = 0;
  for (; n < len && n + 1 < aCap; ++n) aOut[n] = rdr.Get_U16();
  if (aCap > 0) aOut[n] = 0;
  return n;
}

const uint8_t *Program_Lookup(int16_t aMode, int16_t aKind, uint16_t aId, uint32_t *aSize) {
  bool failed = false;
  const uint8_t *data = Res_Find_In(Os_Res_Program(), aMode, aKind, aId, aSize, &failed);
  if (!data && !failed) Res_Trace_Missing(aMode, aKind, aId);
  return data;
}

bool Edited_Has(int16_t aKind, uint16_t aId, uint8_t aFlag) {
  return wResEditTbl && wResEditTbl->EditedResTbl_Find_Res(aKind, aId, aFlag != 0, nullptr);
}

}  // namespace

int16_t UApp_Res_Type(int16_t aKind) { return aKind == 5 ? 10 : static_cast<int16_t>(1000 + aKind); }

void Res_Install_Lookup(ResGetProc aProc) { gLookup = aProc; }

const uint8_t *Res_Get(int16_t aMode, int16_t aKind, uint16_t aId, uint32_t *aSize) {
  if (aSize) *aSize = 0;
  return (gLookup ? gLookup : Program_Lookup)(aMode, aKind, aId, aSize);
}

const uint8_t *Res_Find_In(OsModule aModule, int16_t aMode, int16_t aKind, uint16_t aId,
                           uint32_t *aSize, bool *aFailed) {
  *aFailed = false;
  if (aMode >= ResMode_Menu && aMode <= ResMode_Bitmap)
    return static_cast<const uint8_t *>(Os_Res_Load_Ui(aModule, aMode, aId));
  uint16_t type = aMode == ResMode_StrBlock ? kStringType : static_cast<uint16_t>(UApp_Res_Type(aKind));
  uint16_t id = aMode == ResMode_StrBlock ? static_cast<uint16_t>(aId / 16 + 1) : aId;
  const uint8_t *data = nullptr;
  uint32_t size = 0;
  int err = Os_Res_Find(aModule, type, id, &data, &size);
  if (err == 1814 || err == 1813) return nullptr;
  BUG_ASSERT(err == 0, "Found Res, but couldn't load");
  if (err) {
    *aFailed = true;
    return nullptr;
  }
  if (aSize) *aSize = size;
  return data;
}

void Res_Trace_Missing(int16_t aMode, int16_t aKind, uint16_t aId) {
  if (aMode != ResMode_Exists) Bug_Str_2Long("Resource not found: ", aKind, aId);
}

const uint8_t *Res_Get_Data(int16_t aKind, uint16_t aId, uint32_t *aSize) {
  if (Edited_Has(aKind, aId, 0)) {
    if (const uint8_t *data = wResEditTbl->EditedResTbl_Get_ResData(aKind, aId, aSize)) return data;
  }
  return Res_Get(ResMode_Data, aKind, aId, aSize);
}

bool Res_Has(int16_t aKind, uint16_t aId) {
  if (Edited_Has(aKind, aId, 0) && wResEditTbl->EditedResTbl_Has_ResFile(aKind, aId)) return true;
  return Res_Get(ResMode_Exists, aKind, aId) != nullptr;
}

void Res_Release_Data(const uint8_t *aData) {
  if (aData && wResEditTbl && wResEditTbl->EditedResTbl_Find_ResData(aData, nullptr))
    wResEditTbl->EditedResTbl_Release_ResData(aData);
  else
    EditedResTbl_Release_Kept(aData);
}

ErrCd Res_Write_Data(const uint8_t *aData, int32_t aLen, int16_t aKind, uint16_t aId, uint8_t aFlag,
                     const UniChar *aFolder) {
  if (Edited_Has(aKind, aId, aFlag)) return wResEditTbl->EditedResTbl_Write_Res(aData, aLen, aKind, aId, aFlag);
  UniChar folder[UApp_Path_Max], name[260];
  folder[0] = 0;
  if (aFolder && aFolder[0]) WText_Copy(folder, UApp_Path_Max, aFolder);
  else UApp_Load_Str(ResLook_Names_List, 17, folder, UApp_Path_Max);
  cFileInfo *loc = FileInfo_New(folder);
  if (!loc) return -1;
  const ErrCd err = UApp_ResFile_Name(aKind, aId, name, 260) ? FilePkg_Write_File(loc, name, aData, aLen) : -1;
  Disp_Obj(loc);
  return err;
}

int32_t UApp_Load_Str(uint16_t aList, uint16_t aItem, UniChar *aOut, int32_t aCap) {
  if (aCap > 0) aOut[0] = 0;
  uint32_t number = static_cast<uint32_t>(aList) * 64 + aItem, size = 0;
  if (number > 0xFFFF) return -1;
  const uint8_t *block = Res_Get(ResMode_StrBlock, 0, static_cast<uint16_t>(number), &size);
  return block ? Block_Str(block, size, static_cast<int>(number % 16), aOut, aCap) : -1;
}

// ---- resource file names ------------------------------------------------------

bool UApp_Get_ResFileBase(int16_t aKind, UniChar *aOut, int32_t aCap) {
  if (aKind < 1 || aKind > 16 || UApp_Load_Str(ResLook_Names_List, static_cast<uint16_t>(aKind), aOut, aCap) < 0) return false;
  int32_t caret = WText_Find(aOut, u'^');
  if (caret >= 0) aOut[caret] = 0;
  return true;
}

bool UApp_ResFile_Name(int16_t aKind, uint16_t aId, UniChar *aOut, int32_t aCap) {
  UniChar pattern[64];
  if (aKind < 1 || aKind > 16 || UApp_Load_Str(ResLook_Names_List, static_cast<uint16_t>(aKind), pattern, 64) < 0) return false;
  int32_t caret = WText_Find(pattern, u'^');
  if (caret < 0) return WText_Copy(aOut, aCap, pattern);
  return WText_Copy(aOut, aCap, pattern, caret) && WText_Append_Num(aOut, aCap, static_cast<int16_t>(aId)) &&
         WText_Append(aOut, aCap, pattern + caret + 1);
}

bool UApp_Find_ResFileKind(const UniChar *aText, int16_t *aKind, bool aIgnoreCase) {
  UniChar base[64];
  for (int16_t k = 1; k <= 16; ++k) {
    if (UApp_Get_ResFileBase(k, base, 64) &&
        WText_Equal(base, WStr_Len(base), aText, WStr_Len(aText), aIgnoreCase)) {
      *aKind = k;
      return true;
    }
  }
  return false;
}

// The kind whose base begins the name, followed by the number: bases are
// three or four characters long ("Wnd", "UWnd"), so the whole base is
// compared, not a fixed four characters.
namespace {
int32_t Base_Of_Name(const UniChar *aFileName, int16_t *aKind) {
  UniChar base[64];
  for (int16_t k = 1; k <= 16; ++k) {
    if (!UApp_Get_ResFileBase(k, base, 64)) continue;
    int32_t n = WStr_Len(base);
    UniChar next = n <= WStr_Len(aFileName) ? aFileName[n] : 0;
    if (n > 0 && ((next >= u'0' && next <= u'9') || next == u'-') && WText_Equal(base, n, aFileName, n, true)) {
      *aKind = k;
      return n;
    }
  }
  return -1;
}
}  // namespace

int16_t UApp_ResFile_Kind(const UniChar *aFileName) {
  int16_t kind = -1;
  return Base_Of_Name(aFileName, &kind) < 0 ? -1 : kind;
}

int32_t UApp_ResFile_ID(const UniChar *aFileName) {
  int16_t kind = 0;
  int32_t at = Base_Of_Name(aFileName, &kind), id = 0;
  if (at < 0) return -1;
  // IDs above 32767 are named as their signed 16-bit value ("Util-25536").
  bool minus = aFileName[at] == u'-';
  for (int32_t i = at + minus; aFileName[i] && aFileName[i] != u'.'; ++i) {
    if (aFileName[i] < u'0' || aFileName[i] > u'9' || id > 100000000) return -1;
    id = id * 10 + (aFileName[i] - u'0');
  }
  if (minus) return id >= 1 && id <= 32768 ? 65536 - id : -1;
  return id;
}
