// Resource lookup and the resource libraries of the application object.
#include <cstring>

#include "appdata.h"
#include "bug.h"
#include "uapp.h"
#include "vlt.h"
#include "wtext.h"

namespace {

constexpr int16_t kLibLine = static_cast<int16_t>(sizeof(OsModule) + sizeof(UniChar *));

struct LibLine {
  OsModule mModule;
  UniChar *mName;
};

bool Lib_Line(cVLT *aTbl, int32_t aIndex, LibLine *aLine) {
  return aTbl && aTbl->VLT_Get_Line(aIndex, aLine);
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
  UniChar *copy = reinterpret_cast<UniChar *>(Hdl_New_Array(int64_t{len} + 1, 2));
  if (!copy) return 0;
  WText_Copy(copy, len + 1, aName);
  list.mNames[list.mCount++] = copy;
  return 0;
}

}  // namespace

const uint8_t *UApp::UApp_Get_Res(int16_t aMode, int16_t aKind, uint16_t aId, uint32_t *aSize) {
  if (aSize) *aSize = 0;
  int32_t libs = ResDLLInstTbl ? ResDLLInstTbl->mNumLines : 0;
  for (int32_t i = 0; i <= libs; ++i) {
    LibLine line = {Os_Res_Program(), nullptr};
    if (i > 0 && !Lib_Line(ResDLLInstTbl, i, &line)) continue;
    bool failed = false;
    if (const uint8_t *data = Res_Find_In(line.mModule, aMode, aKind, aId, aSize, &failed)) return data;
    if (failed) return nullptr;
  }
  Res_Trace_Missing(aMode, aKind, aId);
  return nullptr;
}

const uint8_t *UApp::UApp_Get_ResData(int16_t aKind, uint16_t aId, uint32_t *aSize) {
  return Res_Get_Data(aKind, aId, aSize);
}

bool UApp::UApp_Has_Res(int16_t aKind, uint16_t aId) { return Res_Has(aKind, aId); }

void UApp::UApp_Release_ResData(const uint8_t *aData) { Res_Release_Data(aData); }

ErrCd UApp::UApp_Write_ResData(const uint8_t *aData, int32_t aLen, int16_t aKind, uint16_t aId,
                               uint8_t aFlag, const UniChar *aFolder) {
  return Res_Write_Data(aData, aLen, aKind, aId, aFlag, aFolder);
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

