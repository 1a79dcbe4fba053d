// The Help menu's tutorial, example and web items (see appllinks.h).
#include "appllinks.h"

#include <cstdio>
#include <string>

#include "applog.h"
#include "linklaunch.h"
#include "os.h"
#include "reslook.h"
#include "str.h"

namespace {
enum : int16_t { kPracticeCmd = 779, kExamplesCmd = 780, kWebFirst = 781, kWebLast = 785 };
constexpr uint16_t kWebList = 781;

// The program's folder, up to and with its last backslash.
std::u16string Program_Folder() {
  UniChar path[1024] = {};
  if (Os_Program_Path(path, 1024) != 0) return std::u16string();
  std::u16string p(path);
  const size_t cut = p.find_last_of(u'\\');
  return cut == std::u16string::npos ? std::u16string() : p.substr(0, cut + 1);
}

// The place a command opens: a folder beside the program, or a web page.
void Link_Place(int16_t aCmd, const char16_t *aProgramFolder, std::u16string *aOut) {
  aOut->clear();
  if (aCmd == kPracticeCmd || aCmd == kExamplesCmd) {
    if (!aProgramFolder || !aProgramFolder[0]) return;
    *aOut = aProgramFolder;
    *aOut += aCmd == kPracticeCmd ? u"Tutorials\\" : u"Examples\\";
    return;
  }
  if (aCmd < kWebFirst || aCmd > kWebLast) return;
  UniChar text[512] = {};
  if (UApp_Load_Str(kWebList, uint16_t(aCmd - kWebFirst + 1), text, 512) > 0) *aOut = text;
}
}  // namespace

bool IMApp_Do_Link_Cmd(int16_t aCmd) {
  if (aCmd != kPracticeCmd && aCmd != kExamplesCmd && (aCmd < kWebFirst || aCmd > kWebLast)) return false;
  std::u16string place;
  Link_Place(aCmd, Program_Folder().c_str(), &place);
  char head[32];
  snprintf(head, sizeof head, "help link %d ", aCmd);
  AppLog_Line_W(head, place.c_str());
  if (place.empty()) return true;
  cStr path(place.c_str());
  Link_Launch_Path(&path);
  return true;
}
