// The document font map: the fonts a report's or a form's text styles use,
// by family name. Text styles store a document font index (a line of the
// map, from 1); index 0 is always the map's default font ("Arial" when
// made, drawn with the first installed family where Arial is missing). Each time a map is read its names are resolved to this machine's
// system font ids (line numbers of the system font table); a name not
// installed resolves to the first family with the same first 8 characters,
// else to 0, which draws with the default font.
//
// An entry holds its system font id, a use count (0 = free) and the family
// name, which the entry owns. Styles count their uses with FontMap_Add_Ref
// and FontMap_Release; an entry whose last use goes is freed, and a freed
// last entry shortens the table.
//
// Stream (field form, version 1): the base object's tag block, a 32-bit
// version, the default name (string form), the 16-bit default id, a 32-bit
// entry count, then per entry its 16-bit id, its 16-bit count and, for a
// count above 0, its name. Documents of format 132 or older hold the old
// form: the table's image with a 32-byte default name and the default id,
// then lines of 36 bytes (id, count, 32-byte name). Counts are checked
// against the bytes left; a map that cannot be read whole answers the
// buffer's error and can still be disposed.
#pragma once

#include "str.h"
#include "vlt.h"

constexpr int32_t FontMap_Old_VerNum = 132;   // documents up to it hold the old form
constexpr int32_t FontMap_Image_Size = 54;
constexpr int32_t FontMap_Old_Line = 36;
constexpr int32_t FontMap_Old_Name = 32;

struct FontMapEntry {
  int16_t mID;      // system font id, 0 = unresolved
  int16_t mCount;   // uses, 0 = free
  cStr *mName;      // owned; null for a free entry
};

class FontMap : public cTrimVLT {
 public:
  uint32_t mVersion = 1;
  cStr *mDefName = nullptr;
  int16_t mDefID = 0;

  void Obj_Init() override;
  void Obj_Dispose() override;
  int32_t Obj_Size() override { return FontMap_Image_Size; }
  ErrCd Obj_PutTo_RWBf(cRWBf *aBuf) override { return Obj_PutFlds_RWBf(aBuf); }
  ErrCd Obj_GetFrom_RWBf(cRWBf *aBuf) override;
  ErrCd Obj_PutFlds_RWBf(cRWBf *aBuf) override;
  ErrCd Obj_GetFlds_RWBf(cRWBf *aBuf) override;
  void Obj_Get_Image(ByteRdr &aRdr) override;
  void VLT_Disp_Lines() override;
  virtual void FontMap_Set_Default_Font();
  virtual void FontMap_Resolve();

  FontMapEntry *FontMap_Entry(int16_t aIndex);
  int16_t FontMap_Get_FontID(int16_t aIndex);
  int16_t FontMap_Find_Index(int16_t aSysID);
  int16_t FontMap_Add_Entry(int16_t aIndex, int16_t aSysID);
  int16_t FontMap_Get_Index(int16_t aSysID, bool aAdd);
  int16_t FontMap_Add_Ref(int16_t aIndex, int16_t aSysID);
  int16_t FontMap_Release(int16_t aIndex);
  void FontMap_Dump(const char *aTitle);

 private:
  ErrCd FontMap_Get_Old(cRWBf *aBuf);
  ErrCd FontMap_Fail(ErrCd aErr);
  char mOldName[FontMap_Old_Name] = {};   // the old image's fields, kept until converted
  int16_t mOldDefID = 0;
};

// Finishes a map in storage its owner made; null when memory runs out.
FontMap *FontMap_Init(FontMap *aStorage);
