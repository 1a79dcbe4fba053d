// Registry key paths and registry entry lines over the registry primitives.
#include "reg.h"

#include "reslook.h"
#include "wtext.h"

namespace {

struct RootName {
  const char *mName;
  uint32_t mKey;
};
const RootName kRoots[] = {
    {"HKEY_CLASSES_ROOT", 0x80000000u},   {"HKEY_CURRENT_CONFIG", 0x80000005u},
    {"HKEY_CURRENT_USER", 0x80000001u},   {"HKEY_LOCAL_MACHINE", 0x80000002u},
    {"HKEY_PERFORMANCE_DATA", 0x80000004u}, {"HKEY_DYN_DATA", 0x80000006u},
};

bool Is_Blank(UniChar c) { return c == u' ' || c == u'\t'; }

// The part [aFrom, aTo) without surrounding blanks into aOut.
bool Trimmed(const UniChar *aText, int32_t aFrom, int32_t aTo, UniChar *aOut) {
  while (aFrom < aTo && Is_Blank(aText[aFrom])) ++aFrom;
  while (aTo > aFrom && Is_Blank(aText[aTo - 1])) --aTo;
  return WText_Copy(aOut, Reg_Text_Max, aText + aFrom, aTo - aFrom);
}

// A key name may hold "/": only "\" separates keys.
int32_t Last_Key_Sep(const UniChar *aPath) {
  int32_t last = -1;
  for (int32_t i = 0; aPath[i]; ++i)
    if (aPath[i] == u'\\') last = i;
  return last;
}

bool Line_Of(uint16_t aList, uint16_t aItem, UniChar *aOut) {
  return UApp_Load_Str(aList, aItem, aOut, Reg_Text_Max) > 0;
}

}  // namespace

uint32_t Reg_Root_Key(const UniChar *aName, int32_t aLen) {
  if (aLen < 0) aLen = WStr_Len(aName);
  for (const RootName &r : kRoots) {
    UniChar name[32] = {0};
    WText_Append_Ascii(name, 32, r.mName);
    if (WText_Equal(name, WStr_Len(name), aName, aLen, false)) return r.mKey;
  }
  return 0;
}

bool Reg_Split_Root(UniChar *aPath, uint32_t *aRoot) {
  int32_t sep = WText_Find(aPath, u'\\');
  *aRoot = 0;
  if (sep < 0) return false;
  *aRoot = Reg_Root_Key(aPath, sep);
  int32_t i = 0;
  for (; aPath[sep + 1 + i]; ++i) aPath[i] = aPath[sep + 1 + i];
  aPath[i] = 0;
  return true;
}

bool Reg_Parse_Entry(const UniChar *aLine, RegEntry *aEntry) {
  UniChar rest[Reg_Text_Max];
  aEntry->mKey[0] = aEntry->mName[0] = aEntry->mValue[0] = 0;
  if (!WText_Copy(rest, Reg_Text_Max, aLine) || !Reg_Split_Root(rest, &aEntry->mRoot) || !aEntry->mRoot)
    return false;
  int32_t len = WStr_Len(rest), eq = WText_Find(rest, u'=');
  aEntry->mHasValue = eq >= 0;
  int32_t keyEnd = eq >= 0 ? eq : len;
  if (eq >= 0 && !Trimmed(rest, eq + 1, len, aEntry->mValue)) return false;
  int32_t colon = WText_Find(rest, u':');
  if (colon >= 0 && colon < keyEnd) {
    if (!Trimmed(rest, colon + 1, keyEnd, aEntry->mName)) return false;
    keyEnd = colon;
  }
  if (!Trimmed(rest, 0, keyEnd, aEntry->mKey)) return false;
  int32_t klen = WStr_Len(aEntry->mKey);
  if (klen > 0 && aEntry->mKey[klen - 1] == u'\\') aEntry->mKey[klen - 1] = 0;
  UniChar key[Reg_Text_Max];
  return Trimmed(aEntry->mKey, 0, WStr_Len(aEntry->mKey), key) && WText_Copy(aEntry->mKey, Reg_Text_Max, key) &&
         key[0] != 0;
}

bool Reg_Set_Str(uint32_t aRoot, const UniChar *aKey, const UniChar *aName, const UniChar *aValue) {
  uint32_t size = static_cast<uint32_t>(WStr_Len(aValue) * 2 + 2);
  return Reg_Set_Value(aRoot, aKey, aName, Reg_Type_Str, aValue, size);
}

bool Reg_Set_Binary(uint32_t aRoot, const UniChar *aKey, const UniChar *aName, Hdl aBlock,
                    int32_t aOffset, const void *aPtr, uint32_t aSize) {
  return Reg_Set_Value(aRoot, aKey, aName, Reg_Type_Binary, aBlock ? aBlock + aOffset : aPtr, aSize);
}

bool Reg_Set_Str_Path(const UniChar *aPath, const UniChar *aName, const UniChar *aValue) {
  UniChar key[Reg_Text_Max];
  uint32_t root = 0;
  return WText_Copy(key, Reg_Text_Max, aPath) && Reg_Split_Root(key, &root) && Reg_Set_Str(root, key, aName, aValue);
}

bool Reg_Set_Binary_Path(const UniChar *aPath, const UniChar *aName, Hdl aBlock, int32_t aOffset,
                         const void *aPtr, uint32_t aSize) {
  UniChar key[Reg_Text_Max];
  uint32_t root = 0;
  return WText_Copy(key, Reg_Text_Max, aPath) && Reg_Split_Root(key, &root) &&
         Reg_Set_Binary(root, key, aName, aBlock, aOffset, aPtr, aSize);
}

bool Reg_Query_Str(const UniChar *aPath, const UniChar *aName, UniChar *aOut, int32_t aCap) {
  UniChar value[129] = {0};
  uint32_t size = 256;
  if (aCap > 0) aOut[0] = 0;
  if (!Reg_Query_Value(aPath, aName, value, &size)) return false;
  int32_t len = static_cast<int32_t>(size / 2);
  if (len > 0 && value[len - 1] == 0) --len;
  WText_Copy(aOut, aCap, value, len);   // a longer value is cut, as the buffer is
  return true;
}

bool Reg_Query_Entry(const UniChar *aLine, UniChar *aOut, int32_t aCap) {
  RegEntry e;
  if (aCap > 0) aOut[0] = 0;
  if (!Reg_Parse_Entry(aLine, &e)) return false;
  UniChar path[Reg_Text_Max];
  WText_Copy(path, Reg_Text_Max, aLine, WText_Find(aLine, u'\\') + 1);
  return WText_Append(path, Reg_Text_Max, e.mKey) && Reg_Query_Str(path, e.mName, aOut, aCap);
}

bool Reg_Set_Entry(const UniChar *aLine) {
  RegEntry e;
  if (!Reg_Parse_Entry(aLine, &e)) return false;
  // A line without a value only makes its key; its caller writes the value.
  if (!e.mHasValue) return Reg_Create_Key(e.mRoot, e.mKey);
  return Reg_Set_Str(e.mRoot, e.mKey, e.mName, e.mValue);
}

bool Reg_Entry_Key_Exists(const UniChar *aLine) {
  RegEntry e;
  return Reg_Parse_Entry(aLine, &e) && Reg_Key_Exists(e.mRoot, e.mKey);
}

bool Reg_Value_Equals(const UniChar *aPath, const UniChar *aName, const UniChar *aText) {
  UniChar value[Reg_Text_Max];
  if (!Reg_Query_Str(aPath, aName, value, Reg_Text_Max)) return false;
  int32_t a = WStr_Len(value), b = WStr_Len(aText);
  return WText_Equal(value, a > 255 ? 255 : a, aText, b > 255 ? 255 : b, false);
}

bool Reg_Entry_Is_Set(const UniChar *aLine) {
  RegEntry e;
  if (!Reg_Parse_Entry(aLine, &e) || !e.mHasValue) return false;
  UniChar path[Reg_Text_Max];
  WText_Copy(path, Reg_Text_Max, aLine, WText_Find(aLine, u'\\') + 1);
  return WText_Append(path, Reg_Text_Max, e.mKey) && Reg_Value_Equals(path, e.mName, e.mValue);
}

bool Reg_Entry_Key_Exists_Res(uint16_t aList, uint16_t aItem) {
  UniChar line[Reg_Text_Max];
  return Line_Of(aList, aItem, line) && Reg_Entry_Key_Exists(line);
}

bool Reg_Entry_Is_Set_Res(uint16_t aList, uint16_t aItem) {
  UniChar line[Reg_Text_Max];
  return Line_Of(aList, aItem, line) && Reg_Entry_Is_Set(line);
}

bool Reg_Set_Entries(uint16_t aList, uint16_t aFirst, bool aStopOnFail) {
  UniChar line[Reg_Text_Max];
  for (uint32_t item = aFirst; item <= 0xFFFF && Line_Of(aList, static_cast<uint16_t>(item), line); ++item)
    if (!Reg_Set_Entry(line) && aStopOnFail) return false;
  return true;
}

bool Reg_Install_Entries(uint16_t aList, uint16_t aFirst, uint16_t aTestItem, bool aStopOnFail) {
  if (Reg_Entry_Key_Exists_Res(aList, aTestItem)) return false;
  return Reg_Set_Entries(aList, aFirst, aStopOnFail);
}

bool Reg_Delete_Key(const UniChar *aPath, bool aWithParents) {
  UniChar path[Reg_Text_Max], key[Reg_Text_Max];
  if (!WText_Copy(path, Reg_Text_Max, aPath)) return false;
  for (;;) {
    uint32_t root = 0;
    if (!WText_Copy(key, Reg_Text_Max, path) || !Reg_Split_Root(key, &root) || !Reg_Delete_One(root, key))
      return false;
    if (!aWithParents) return true;
    int32_t sep = Last_Key_Sep(path);
    path[sep] = 0;
    if (WText_Find(path, u'\\') < 0) return true;
  }
}
