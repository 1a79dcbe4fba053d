// The Help menu's tutorial, example and web items (see appllinks.h).
#include "appllinks.h"

#include <cstdio>
#include <string>

#include "applists.h"
#include "applog.h"
#include "bug.h"
#include "linklaunch.h"
#include "menucmds.h"
#include "msgbox.h"
#include "os.h"
#include "reslook.h"
#include "str.h"
#include "uapphelp.h"

namespace {
constexpr int16_t kHelpFileItem = 2;
// The help engine's commands: its finder, and a topic by number.
constexpr uint32_t kHelpFinder = 11, kHelpContext = 1;
// The messages of a help file missing or refused, items of Help_Msg_List.
constexpr int16_t kHelpMissing = 1, kHelpRefused = 2;

// The program's folder, up to and with its last backslash.
std::u16string AppllinksWin_Program_Folder() {
  UniChar path[1024] = {};
  if (Os_Program_Path(path, 1024) != 0) return std::u16string();
  std::u16string p(path);
  const size_t cut = p.find_last_of(u'\\');
  return cut == std::u16string::npos ? std::u16string() : p.substr(0, cut + 1);
}

// The place a command opens: a folder beside the program, or a web page.
void Link_Place(int16_t aCmd, const char16_t *aProgramFolder, std::u16string *aOut) {
  aOut->clear();
  if (aCmd == MenuCmd_Tutorial_Practice || aCmd == MenuCmd_Tutorial_Examples) {
    if (!aProgramFolder || !aProgramFolder[0]) return;
    *aOut = aProgramFolder;
    *aOut += aCmd == MenuCmd_Tutorial_Practice ? u"Tutorials\\" : u"Examples\\";
    return;
  }
  if (aCmd < MenuCmd_Web_Home || aCmd > MenuCmd_Web_Store) return;
  UniChar text[512] = {};
  if (UApp_Load_Str(Help_Web_List, uint16_t(aCmd - MenuCmd_Web_Home + 1), text, 512) > 0) *aOut = text;
}
}  // namespace

bool IMApp_Do_Link_Cmd(int16_t aCmd) {
  if (aCmd != MenuCmd_Tutorial_Practice && aCmd != MenuCmd_Tutorial_Examples &&
      (aCmd < MenuCmd_Web_Home || aCmd > MenuCmd_Web_Store))
    return false;
  std::u16string place;
  Link_Place(aCmd, AppllinksWin_Program_Folder().c_str(), &place);
  char head[32];
  snprintf(head, sizeof head, "help link %d ", aCmd);
  AppLog_Line_W(head, place.c_str());
  if (place.empty()) return true;
  cStr path(place.c_str());
  Link_Launch_Path(&path);
  return true;
}

namespace {
// The help file at the engine's command and data; without the file, or
// refused by the engine, a message names the file.
void Help_Open(uint32_t aCmd, uintptr_t aData) {
  UniChar path[1024] = {};
  const bool there = UApp_Get_HelpPath(kHelpFileItem, path, 1024);
  cStr name(path);
  if (!there) {
    AppLog_Line_W("help not installed: ", path);
    Alert_Str_Res_Subst(6, Help_Msg_List, kHelpMissing, &name);
    return;
  }
  int32_t v[2] = {int32_t(aCmd), int32_t(aData)};
  AppLog_Line_Nums("help opened ", 2, v);
  if (UApp_Show_Help(kHelpFileItem, aCmd, aData) != 0) {
    Bug_Str("Can't open Help");
    Alert_Str_Res_Subst(6, Help_Msg_List, kHelpRefused, &name);
  }
}
}  // namespace

bool Do_Help(int16_t aCmd) {
  if (aCmd != MenuCmd_Help_Contents && aCmd != MenuCmd_Help_Keys && aCmd != MenuCmd_Tutorial_Tutorial) return false;
  const uint32_t cmd = aCmd == MenuCmd_Help_Contents ? kHelpFinder : kHelpContext;
  Help_Open(cmd, aCmd == MenuCmd_Help_Keys ? 84 : aCmd == MenuCmd_Tutorial_Tutorial ? 2506 : 0);
  return true;
}

void Help_Show_Topic(int32_t aTopic) {
  int32_t t[1] = {aTopic};
  AppLog_Line_Nums("help topic ", 1, t);
  Help_Open(kHelpContext, uintptr_t(aTopic));
}
