// Registry access by full key path ("ROOT\sub\key", the root named exactly
// as in the table of Reg_Root_Key) and the registry entry lines of the
// string tables: "root\key[:name] [= value]", blanks around the parts
// ignored, a trailing "\" on the key dropped, no name = the default value.
// Every operation answers false on failure and nothing else. Texts are
// 2-byte throughout; key paths, names and values hold at most 255
// characters. Natively there is no registry and every access fails.
#pragma once

#include "mem.h"

constexpr int32_t Reg_Text_Max = 256;
enum : uint32_t { Reg_Type_Str = 1, Reg_Type_Binary = 3 };

struct RegEntry {
  uint32_t mRoot;
  UniChar mKey[Reg_Text_Max];
  UniChar mName[Reg_Text_Max];
  UniChar mValue[Reg_Text_Max];
  bool mHasValue;
};

uint32_t Reg_Root_Key(const UniChar *aName, int32_t aLen = -1);
bool Reg_Split_Root(UniChar *aPath, uint32_t *aRoot);
// Parses an entry line; false when it has no root, an unknown root or an
// empty key.
bool Reg_Parse_Entry(const UniChar *aLine, RegEntry *aEntry);

bool Reg_Set_Value(uint32_t aRoot, const UniChar *aKey, const UniChar *aName, uint32_t aType,
                   const void *aData, uint32_t aSize);
bool Reg_Create_Key(uint32_t aRoot, const UniChar *aKey);
bool Reg_Key_Exists(uint32_t aRoot, const UniChar *aKey);
bool Reg_Delete_One(uint32_t aRoot, const UniChar *aKey);
bool Reg_Query_Value(const UniChar *aPath, const UniChar *aName, void *aBuf, uint32_t *aSize);

bool Reg_Set_Str(uint32_t aRoot, const UniChar *aKey, const UniChar *aName, const UniChar *aValue);
bool Reg_Set_Binary(uint32_t aRoot, const UniChar *aKey, const UniChar *aName, Hdl aBlock,
                    int32_t aOffset, const void *aPtr, uint32_t aSize);
bool Reg_Set_Str_Path(const UniChar *aPath, const UniChar *aName, const UniChar *aValue);
bool Reg_Set_Binary_Path(const UniChar *aPath, const UniChar *aName, Hdl aBlock, int32_t aOffset,
                         const void *aPtr, uint32_t aSize);
bool Reg_Query_Str(const UniChar *aPath, const UniChar *aName, UniChar *aOut, int32_t aCap);
bool Reg_Query_Entry(const UniChar *aLine, UniChar *aOut, int32_t aCap);
bool Reg_Set_Entry(const UniChar *aLine);
bool Reg_Entry_Key_Exists(const UniChar *aLine);
bool Reg_Entry_Is_Set(const UniChar *aLine);
bool Reg_Value_Equals(const UniChar *aPath, const UniChar *aName, const UniChar *aText);
bool Reg_Entry_Key_Exists_Res(uint16_t aList, uint16_t aItem);
bool Reg_Entry_Is_Set_Res(uint16_t aList, uint16_t aItem);
bool Reg_Set_Entries(uint16_t aList, uint16_t aFirst, bool aStopOnFail);
bool Reg_Install_Entries(uint16_t aList, uint16_t aFirst, uint16_t aTestItem, bool aStopOnFail);
bool Reg_Delete_Key(const UniChar *aPath, bool aWithParents);
