// Enumeration of the system's font families and the Font menu.
#include "fontmgr.h"

#include "str.h"
#include "sysfonttbl.h"
#include "uapp.h"

namespace {
// Each family reported under each script: added, or its script appended.
int CALLBACK Font_Enum_Wide(const LOGFONTW *aFont, const TEXTMETRICW *, DWORD aType, LPARAM) {
  const ENUMLOGFONTEXW *e = reinterpret_cast<const ENUMLOGFONTEXW *>(aFont);
  cStr name(reinterpret_cast<const UniChar *>(e->elfLogFont.lfFaceName));
  cStr script(reinterpret_cast<const UniChar *>(e->elfScript));
  Font_Add_Family(&name, &script, reinterpret_cast<const uint8_t *>(&e->elfLogFont), sizeof(LOGFONTW),
                  static_cast<int16_t>(aType));
  return -1;
}

int CALLBACK Font_Enum_Narrow(const LOGFONTA *aFont, const TEXTMETRICA *, DWORD aType, LPARAM) {
  const ENUMLOGFONTEXA *e = reinterpret_cast<const ENUMLOGFONTEXA *>(aFont);
  cStr name, script;
  name.Str_Set_ANSI(e->elfLogFont.lfFaceName);
  script.Str_Set_ANSI(reinterpret_cast<const char *>(e->elfScript));
  Font_Add_Family(&name, &script, reinterpret_cast<const uint8_t *>(&e->elfLogFont), sizeof(LOGFONTA),
                  static_cast<int16_t>(aType));
  return -1;
}
}  // namespace

bool Font_Build_Table() {
  bool wide = wApp->UApp_Unicode();
  if (!Font_New_Table(wide)) return false;
  HDC dc = CreateDCW(L"DISPLAY", nullptr, nullptr, nullptr);
  if (!dc) return false;
  if (wide) {
    LOGFONTW all{};
    all.lfCharSet = DEFAULT_CHARSET;
    EnumFontFamiliesExW(dc, &all, reinterpret_cast<FONTENUMPROCW>(Font_Enum_Wide), 0, 0);
  } else {
    LOGFONTA all{};
    all.lfCharSet = DEFAULT_CHARSET;
    EnumFontFamiliesExA(dc, &all, reinterpret_cast<FONTENUMPROCA>(Font_Enum_Narrow), 0, 0);
  }
  DeleteDC(dc);
  return true;
}

void Font_Build_Menu(HMENU aMenu, UINT aBase) {
  for (int16_t id = 1; id <= Font_Count(); ++id) {
    cStr name;
    Font_Get_Name(id, &name);
    UniChar text[LF_FACESIZE + 1];
    name.Str_Copy_To_Wide(text, LF_FACESIZE, true);
    AppendMenuW(aMenu, MF_STRING, aBase + UINT(id), reinterpret_cast<const wchar_t *>(text));
  }
  DeleteMenu(aMenu, aBase, MF_BYCOMMAND);
}

void Font_Setup_Menu(HMENU aMenu) {
  Font_Build_Table();
  Font_Build_Menu(aMenu, Font_Menu_Base);
}
