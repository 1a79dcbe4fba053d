// Resource lookup and the resource libraries of the application object.
#include <cstring>

#include "appdata.h"
#include "bug.h"
#include "bytes.h"
#include "editres.h"
#include "uapp.h"
#include "vlt.h"
#include "wtext.h"

cEditedResTbl *wEditedResTbl = nullptr;

namespace {

constexpr int16_t kLibLine = static_cast<int16_t>(sizeof(OsModule) + sizeof(UniChar *));
constexpr uint16_t kStringType = 6;   // the standard string-table type

struct LibLine {
  OsModule mModule;
  UniChar *mName;
};

bool Lib_Line(cVLT *aTbl, int32_t aIndex, LibLine *aLine) {
  return aTbl && aTbl->VLT_Get_Line(aIndex, aLine);
}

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

// The libraries of "Bin"; a handful in practice, more are left out.
constexpr int32_t kMaxLibs = 64;
struct NameList {
  UniChar *mNames[kMaxLibs];
  int32_t mCount = 0;
};

int Collect_Dll(const UniChar *aName, bool aIsDir, void *aArg) {
  NameList &list = *static_cast<NameList *>(aArg);
  if (aIsDir || !WText_Has_NoCase(aName, ".dll") || list.mCount == kMaxLibs) return 0;
  int32_t len = WStr_Len(aName);
  UniChar *copy = reinterpret_cast<UniChar *>(Hdl_New((len + 1) * 2));
  if (!copy) return 0;
  WText_Copy(copy, len + 1, aName);
  list.mNames[list.mCount++] = copy;
  return 0;
}

}  // namespace

int16_t UApp_Res_Type(int16_t aKind) { return aKind == 5 ? 10 : static_cast<int16_t>(1000 + aKind); }

const uint8_t *UApp::UApp_Get_Res(int16_t aMode, int16_t aKind, uint16_t aId, uint32_t *aSize) {
  uint32_t size = 0;
  if (aSize) *aSize = 0;
  uint16_t type = aMode == ResMode_StrBlock ? kStringType : static_cast<uint16_t>(UApp_Res_Type(aKind));
  uint16_t id = aMode == ResMode_StrBlock ? static_cast<uint16_t>(aId / 16 + 1) : aId;
  int32_t libs = ResDLLInstTbl ? ResDLLInstTbl->mNumLines : 0;
  for (int32_t i = 0; i <= libs; ++i) {
    LibLine line = {Os_Res_Program(), nullptr};
    if (i > 0 && !Lib_Line(ResDLLInstTbl, i, &line)) continue;
    if (aMode >= ResMode_Menu && aMode <= ResMode_Bitmap) {
      if (void *handle = Os_Res_Load_Ui(line.mModule, aMode, aId)) return static_cast<const uint8_t *>(handle);
      continue;
    }
    const uint8_t *data = nullptr;
    int err = Os_Res_Find(line.mModule, type, id, &data, &size);
    if (err == 1814 || err == 1813) continue;
    BUG_ASSERT(err == 0, "Found Res, but couldn't load");
    if (err) return nullptr;
    if (aSize) *aSize = size;
    return data;
  }
  if (aMode != ResMode_Exists) Bug_Str_2Long("Resource not found: ", aKind, aId);
  return nullptr;
}

const uint8_t *UApp::UApp_Get_ResData(int16_t aKind, uint16_t aId, uint32_t *aSize) {
  int32_t index = 0;
  if (wEditedResTbl && wEditedResTbl->EditedResTbl_Has(aKind, aId, 0, &index)) {
    if (const uint8_t *data = wEditedResTbl->EditedResTbl_Get_Data(aKind, aId, aSize)) return data;
  }
  return UApp_Get_Res(ResMode_Data, aKind, aId, aSize);
}

bool UApp::UApp_Has_Res(int16_t aKind, uint16_t aId) {
  int32_t index = 0;
  if (wEditedResTbl && wEditedResTbl->EditedResTbl_Has(aKind, aId, 0, &index) &&
      wEditedResTbl->EditedResTbl_File_Exists(aKind, aId))
    return true;
  return UApp_Get_Res(ResMode_Exists, aKind, aId) != nullptr;
}

void UApp::UApp_Release_ResData(const uint8_t *aData) {
  int32_t index = 0;
  if (aData && wEditedResTbl && wEditedResTbl->EditedResTbl_Owns_Data(aData, &index))
    wEditedResTbl->EditedResTbl_Release(aData);
}

ErrCd UApp::UApp_Write_ResData(const uint8_t *aData, int32_t aLen, int16_t aKind, uint16_t aId,
                               uint8_t aFlag, const UniChar *aFolder) {
  int32_t index = 0;
  if (wEditedResTbl && wEditedResTbl->EditedResTbl_Has(aKind, aId, aFlag, &index))
    return wEditedResTbl->EditedResTbl_Write(aData, aLen, aKind, aId, aFlag);
  UniChar folder[UApp_Path_Max], name[260];
  folder[0] = 0;
  if (aFolder && aFolder[0]) WText_Copy(folder, UApp_Path_Max, aFolder);
  else UApp_Load_Str(1001, 17, folder, UApp_Path_Max);
  cFileInfo *loc = FileInfo_New(folder);
  if (!loc) return -1;
  OsFile f = nullptr;
  int err = UApp_ResFile_Name(aKind, aId, name, 260) ? FileInfo_OpenNew(loc, name, &f) : -1;
  if (!err) {
    err = FileInfo_File_Write(f, nullptr, 0, aData, aLen);
    int closeErr = FileInfo_File_Close(f);
    if (!err) err = closeErr;
  }
  Disp_Obj(loc);
  return static_cast<ErrCd>(err);
}

// Every file of "Bin" whose name contains ".dll", in case-blind name order so
// that the search order does not depend on the file system; loaded as data,
// so no code of a library placed there ever runs.
void UApp::UApp_Init_ResLibs() {
  UApp_Free_ResLibs();
  ResDLLInstTbl = VLT_New(new cVLT, kLibLine);
  if (const cFileInfo *bin = AppData_Bin_Dir()) UApp_Load_ResLib_Dir(FileInfo_Get_Path(bin));
}

void UApp::UApp_Load_ResLib_Dir(const UniChar *aFolder) {
  if (!ResDLLInstTbl) return;
  NameList list;
  Os_Dir_List(aFolder, Collect_Dll, &list);
  for (int32_t i = 1; i < list.mCount; ++i)   // insertion sort: a handful of names
    for (int32_t k = i; k > 0 && WText_Cmp_NoCase(list.mNames[k - 1], list.mNames[k]) > 0; --k) {
      UniChar *t = list.mNames[k - 1];
      list.mNames[k - 1] = list.mNames[k];
      list.mNames[k] = t;
    }
  for (int32_t i = 0; i < list.mCount; ++i)
    if (UApp_Load_ResLib(aFolder, list.mNames[i]) != 0) Disp_Hdl(reinterpret_cast<Hdl>(list.mNames[i]));
}

// Takes the name's block on success.
int UApp::UApp_Load_ResLib(const UniChar *aFolder, const UniChar *aName) {
  UniChar path[UApp_Path_Max];
  const UniChar sep[2] = {Os_Path_Sep(), 0};
  int32_t len = WStr_Len(aFolder);
  bool hasSep = len > 0 && (aFolder[len - 1] == u'\\' || aFolder[len - 1] == u'/');
  if (!ResDLLInstTbl || !WText_Copy(path, UApp_Path_Max, aFolder) ||
      (!hasSep && !WText_Append(path, UApp_Path_Max, sep)) || !WText_Append(path, UApp_Path_Max, aName))
    return -1;
  LibLine line = {nullptr, const_cast<UniChar *>(aName)};
  if (Os_Res_Lib_Load(path, &line.mModule) != 0) return -1;
  if (ResDLLInstTbl->VLT_Insert_Line(ResDLLInstTbl->mNumLines + 1, &line)) return 0;
  Os_Res_Lib_Free(line.mModule);
  return -1;
}

void UApp::UApp_Free_ResLibs() {
  LibLine line;
  for (int32_t i = 1; Lib_Line(ResDLLInstTbl, i, &line); ++i) {
    Os_Res_Lib_Free(line.mModule);
    Disp_Hdl(reinterpret_cast<Hdl>(line.mName));
  }
  if (ResDLLInstTbl) Disp_Obj(ResDLLInstTbl);
  ResDLLInstTbl = nullptr;
}

OsModule UApp::UApp_Get_ResLib(int32_t aIndex) {
  LibLine line;
  return Lib_Line(ResDLLInstTbl, aIndex, &line) ? line.mModule : nullptr;
}

OsModule UApp::UApp_Find_ResLib(const UniChar *aName) {
  LibLine line;
  for (int32_t i = 1; Lib_Line(ResDLLInstTbl, i, &line); ++i)
    if (WText_Cmp_NoCase(line.mName, aName) == 0) return line.mModule;
  return nullptr;
}

void UApp::UApp_Dump_ResLibs() {
  if (!ResDLLInstTbl) {
    Bug_Str("ResDLLInstTbl is NIL!");
    return;
  }
  LibLine line;
  for (int32_t i = 1; Lib_Line(ResDLLInstTbl, i, &line); ++i)
    Bug_Str_WText("DLL: ", line.mName, static_cast<size_t>(WStr_Len(line.mName)));
}

int32_t UApp_Load_Str(uint16_t aList, uint16_t aItem, UniChar *aOut, int32_t aCap) {
  if (aCap > 0) aOut[0] = 0;
  uint32_t number = static_cast<uint32_t>(aList) * 64 + aItem, size = 0;
  if (number > 0xFFFF) return -1;
  const uint8_t *block = wApp->UApp_Get_Res(ResMode_StrBlock, 0, static_cast<uint16_t>(number), &size);
  return block ? Block_Str(block, size, static_cast<int>(number % 16), aOut, aCap) : -1;
}

// ---- resource file names ------------------------------------------------------

bool UApp_Get_ResFileBase(int16_t aKind, UniChar *aOut, int32_t aCap) {
  if (aKind < 1 || aKind > 16 || UApp_Load_Str(1001, static_cast<uint16_t>(aKind), aOut, aCap) < 0) return false;
  int32_t caret = WText_Find(aOut, u'^');
  if (caret >= 0) aOut[caret] = 0;
  return true;
}

bool UApp_ResFile_Name(int16_t aKind, uint16_t aId, UniChar *aOut, int32_t aCap) {
  UniChar pattern[64];
  if (aKind < 1 || aKind > 16 || UApp_Load_Str(1001, static_cast<uint16_t>(aKind), pattern, 64) < 0) return false;
  int32_t caret = WText_Find(pattern, u'^');
  if (caret < 0) return WText_Copy(aOut, aCap, pattern);
  return WText_Copy(aOut, aCap, pattern, caret) && WText_Append_Num(aOut, aCap, aId) &&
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
    if (n > 0 && next >= u'0' && next <= u'9' && WText_Equal(base, n, aFileName, n, true)) {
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
  for (int32_t i = at; aFileName[i] && aFileName[i] != u'.'; ++i) {
    if (aFileName[i] < u'0' || aFileName[i] > u'9' || id > 100000000) return -1;
    id = id * 10 + (aFileName[i] - u'0');
  }
  return id;
}
