// No registry in the native build: every access fails.
#include "reg.h"

bool Reg_Set_Value(uint32_t, const UniChar *, const UniChar *, uint32_t, const void *, uint32_t) { return false; }
bool Reg_Create_Key(uint32_t, const UniChar *) { return false; }
bool Reg_Key_Exists(uint32_t, const UniChar *) { return false; }
bool Reg_Delete_One(uint32_t, const UniChar *) { return false; }
bool Reg_Query_Value(const UniChar *, const UniChar *, void *, uint32_t *) { return false; }
