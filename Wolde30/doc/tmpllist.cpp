// The template list of the New File chooser, apart from its window.
#include "tmpllist.h"

#include <algorithm>
#include <string>

#include "applists.h"
#include "bug.h"
#include "fileinfo.h"
#include "os.h"
#include "wtext.h"

namespace {
// String list TmplList_Names_List (kind 6): the folder names, and the
// names listed first.
constexpr int16_t kNamesKind = 6;
enum : int16_t { kTemplateItem = 1, kTmpllistTemplatesItem = 2, kInfoItem = 3, kTmplInfoItem = 4 };

void Load_Name(int16_t aItem, const char *aDflt, cStr *aOut) {
  if (!aOut->Str_Get_StrList_Item(kNamesKind, TmplList_Names_List, aItem) || aOut->Str_Is_Empty())
    aOut->Str_Set_CStr(aDflt);
}

// The folder aName inside aBase, as a path.
bool Sub_Folder(const UniChar *aBase, const cStr &aName, std::u16string *aOut) {
  UniChar name[256];
  if (aName.Str_Copy_To_Wide(name, 256, true) <= 0) return false;
  *aOut = aBase;
  if (!aOut->empty() && aOut->back() != Os_Path_Sep()) aOut->push_back(Os_Path_Sep());
  *aOut += name;
  return true;
}

int Collect_File(const UniChar *aName, bool aIsDir, void *aArg) {
  if (!aIsDir) static_cast<std::vector<std::u16string> *>(aArg)->emplace_back(aName);
  return 0;
}

// Every file of a folder, in case-blind name order.
void Add_Folder(cTmplList *aList, const std::u16string &aDir) {
  std::vector<std::u16string> names;
  Os_Dir_List(aDir.c_str(), Collect_File, &names);
  std::stable_sort(names.begin(), names.end(), [](const std::u16string &a, const std::u16string &b) {
    return WText_Cmp_NoCase(a.c_str(), b.c_str()) < 0;
  });
  std::u16string inside = aDir + Os_Path_Sep();
  for (const auto &n : names) TmplList_Add(aList, inside.c_str(), n.c_str());
}

bool Lists_First(const cStr &aName) {
  for (int16_t item : {kInfoItem, kTmplInfoItem}) {
    cStr first;
    Load_Name(item, item == kInfoItem ? "TemplateInfo" : "TmplInfo", &first);
    if (aName.Str_Cmp_NoCase(&first) == 0) return true;
  }
  return false;
}
}  // namespace

void cTmplList::Obj_Dispose() {
  TmplList_Clear();
  cObj::Obj_Dispose();
}

const TmplLine *cTmplList::TmplList_Line(int32_t aLine) const {
  return aLine >= 1 && aLine <= TmplList_Count() ? &mLines[size_t(aLine - 1)] : nullptr;
}

bool cTmplList::TmplList_Is_Sep(int32_t aLine) const {
  const TmplLine *l = TmplList_Line(aLine);
  return l && !l->mFile;
}

void cTmplList::TmplList_Clear() {
  for (TmplLine &l : mLines) {
    delete l.mName;
    Disp_Obj(l.mFile);
  }
  mLines.clear();
}

bool TmplList_Add(cTmplList *aList, const UniChar *aDir, const UniChar *aName) {
  if (!aList || !aName || aList->TmplList_Count() >= TmplList_Max_Lines - 1) return false;
  if (aList->TmplList_Count() > 0 && aList->TmplList_Count() == aList->mFirstCount)
    aList->mLines.push_back(TmplLine{new cStr("____________"), nullptr});
  cFileInfo *file = FileInfo_New(aDir);
  if (!file || FileInfo_Append_Name(file, aName)) {
    Disp_Obj(file);
    return false;
  }
  int32_t len = WStr_Len(aName);
  if (len > 4 && (WText_Equal_Ascii(aName + len - 4, ".vrn", false) || WText_Equal_Ascii(aName + len - 4, ".VRN", false)))
    len -= 4;
  std::u16string shown(aName, size_t(len));
  auto *name = new cStr(shown.c_str());
  TmplLine line{name, file};
  if (Lists_First(*name)) aList->mLines.insert(aList->mLines.begin(), line);
  else aList->mLines.push_back(line);
  return true;
}

void TmplList_Build(cTmplList *aList, const UniChar *aProgDir, const UniChar *aUserDir) {
  if (!aList) return;
  aList->TmplList_Clear();
  aList->mFirstCount = NilLong;
  cStr plural, single;
  Load_Name(kTmpllistTemplatesItem, "Templates", &plural);
  Load_Name(kTemplateItem, "Template", &single);
  std::u16string dir;
  if (aProgDir) {
    if (Sub_Folder(aProgDir, plural, &dir) && Os_Dir_Exists(dir.c_str())) Add_Folder(aList, dir);
    else if (Sub_Folder(aProgDir, single, &dir) && Os_Dir_Exists(dir.c_str())) Add_Folder(aList, dir);
    else Bug_Str("Does !DIR_EXIST()?");
  }
  aList->mFirstCount = aList->TmplList_Count();
  if (aUserDir && Sub_Folder(aUserDir, plural, &dir)) {
    if (!Os_Dir_Exists(dir.c_str())) Os_Dir_Create(dir.c_str());
    Add_Folder(aList, dir);
  }
}

void TmplList_Dump(const cTmplList *aList) {
  if (!aList) return;
  for (const TmplLine &l : aList->mLines) {
    if (l.mFile) FileInfo_Bug_Path(l.mFile, "TmplList_Dump ");
    else Bug_Str("____________");
  }
  Bug_Str_Long("TmplList_Dump NumLines = ", aList->TmplList_Count());
}
