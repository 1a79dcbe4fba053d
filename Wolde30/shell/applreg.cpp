// The document type's registration.
#include "applreg.h"

#include "reg.h"
#include "reslook.h"
#include "wtext.h"

namespace {
// Sets the default value of the key that item aItem of the list names.
void Set_Default_Of(uint16_t aItem, const UniChar *aValue) {
  UniChar line[Reg_Text_Max];
  RegEntry entry;
  if (UApp_Load_Str(IMApp_Reg_List, aItem, line, Reg_Text_Max) <= 0 || !Reg_Parse_Entry(line, &entry)) return;
  Reg_Set_Str(entry.mRoot, entry.mKey, entry.mName, aValue);
}
}  // namespace

bool IMApp_Register_FileType(const UniChar *aProgPath) {
  if (Reg_Entry_Key_Exists_Res(IMApp_Reg_List, 1)) return false;
  Reg_Set_Entries(IMApp_Reg_List, 1, false);
  UniChar value[Reg_Text_Max];
  // A path too long for a registry value is written nowhere: a cut path
  // would name another program.
  if (!WText_Copy(value, Reg_Text_Max, aProgPath) || !WText_Append_Ascii(value, Reg_Text_Max, ",1")) return true;
  Set_Default_Of(IMApp_Reg_Icon_Item, value);
  value[0] = u'"';
  value[1] = 0;
  if (WText_Append(value, Reg_Text_Max, aProgPath) && WText_Append_Ascii(value, Reg_Text_Max, "\" %1"))
    Set_Default_Of(IMApp_Reg_Open_Item, value);
  return true;
}

bool IMApp_Reregister_FileType(const UniChar *aProgPath) {
  Reg_Delete_Key(u"HKEY_CLASSES_ROOT\\.vrn\\ShellNew", true);
  Reg_Delete_Key(u"HKEY_CLASSES_ROOT\\.vrn", true);
  return IMApp_Register_FileType(aProgPath);
}

bool IMApp_Register_At_Start(bool aFirstRun, const UniChar *aProgPath) {
  return aFirstRun ? IMApp_Reregister_FileType(aProgPath) : IMApp_Register_FileType(aProgPath);
}
