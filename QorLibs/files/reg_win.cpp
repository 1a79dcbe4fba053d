// The registry primitives over the wide registry calls.
#include <windows.h>

#include "reg.h"
#include "wtext.h"

namespace {
HKEY Root_Of(uint32_t aRoot) { return reinterpret_cast<HKEY>(static_cast<ULONG_PTR>(static_cast<LONG>(aRoot))); }
LPCWSTR W(const UniChar *aText) { return reinterpret_cast<LPCWSTR>(aText); }
LPCWSTR Name_Or_Default(const UniChar *aName) { return aName && aName[0] ? W(aName) : nullptr; }
}  // namespace

bool Reg_Set_Value(uint32_t aRoot, const UniChar *aKey, const UniChar *aName, uint32_t aType,
                   const void *aData, uint32_t aSize) {
  HKEY key = nullptr;
  if (!aRoot || RegCreateKeyExW(Root_Of(aRoot), W(aKey), 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key, nullptr))
    return false;
  LONG err = RegSetValueExW(key, Name_Or_Default(aName), 0, aType, static_cast<const BYTE *>(aData), aSize);
  RegCloseKey(key);
  return err == ERROR_SUCCESS;
}

bool Reg_Create_Key(uint32_t aRoot, const UniChar *aKey) {
  HKEY key = nullptr;
  if (!aRoot || RegCreateKeyExW(Root_Of(aRoot), W(aKey), 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key, nullptr))
    return false;
  RegCloseKey(key);
  return true;
}

bool Reg_Key_Exists(uint32_t aRoot, const UniChar *aKey) {
  HKEY key = nullptr;
  if (!aRoot || RegOpenKeyExW(Root_Of(aRoot), W(aKey), 0, KEY_READ, &key)) return false;
  RegCloseKey(key);
  return true;
}

bool Reg_Delete_One(uint32_t aRoot, const UniChar *aKey) {
  return aRoot && RegDeleteKeyW(Root_Of(aRoot), W(aKey)) == ERROR_SUCCESS;
}

bool Reg_Query_Value(const UniChar *aPath, const UniChar *aName, void *aBuf, uint32_t *aSize) {
  UniChar sub[Reg_Text_Max];
  uint32_t root = 0;
  if (!WText_Copy(sub, Reg_Text_Max, aPath) || !Reg_Split_Root(sub, &root) || !root) return false;
  HKEY key = nullptr;
  if (RegOpenKeyExW(Root_Of(root), W(sub), 0, KEY_READ, &key)) return false;
  DWORD size = *aSize;
  LONG err = RegQueryValueExW(key, Name_Or_Default(aName), nullptr, nullptr, static_cast<BYTE *>(aBuf), &size);
  RegCloseKey(key);
  if (err != ERROR_SUCCESS) return false;
  *aSize = size;
  return true;
}
