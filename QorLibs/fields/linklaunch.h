// Launching links, the half that needs no window: the launchable form of a
// link's path (a web or mail address completed, a relative path put in the
// open document's folder), the check that asks before a path opens a
// program or script, the launch with its questions and failure messages,
// and the Internet shortcut's name and text. The windows install how the
// shell opens a path, how a question is asked and a message shown, the
// link dialog and the document's folder (Link_Install_Launch); without
// them a launch opens nothing and answers false.
//
// Contract: the resolved path goes to the shell whole, however long; a path
// that resolves to an executable or script type opens only after the user
// agreed (web and mail addresses open at once); a shortcut's file name
// holds none of \ / : * ? " < > | and no control character.
#pragma once

#include <string>

#include "fldlists.h"
#include "link.h"

// The prefixes that make an address (string list 3258).
enum : int16_t {
  LinkPre_Http = 1, LinkPre_Https, LinkPre_Ftp, LinkPre_Www, LinkPre_FtpHost, LinkPre_Mailto, LinkPre_At,
  LinkPre_Dot, LinkPre_UNC, LinkPre_Drive,
};
constexpr int16_t Link_Msg_NoAddress = 17;
constexpr int16_t Link_Msg_RunsProgram = 18;

// The launchable form of a text with the document's folder (up to and
// including its last backslash; empty without a document).
void Link_Resolve_In(const cStr *aText, const cStr *aDocFolder, cStr *aOut);
// The same with the installed document folder.
void Link_Resolve(const cStr *aText, cStr *aOut);
// Whether the resolved path is a web, ftp or mail address.
bool Link_Is_Address(const cStr *aResolved);
// Whether the resolved path names a file of a type that runs as a program
// or script when opened.
bool Link_Is_Program(const cStr *aResolved);
// The item of utility list Link_Msgs_List for a failed shell result (0: none shown).
int16_t Link_Launch_Msg(intptr_t aResult);

// The shortcut file's name for a shown text ("name.url"), and its bytes.
void Link_Shortcut_Name(const cStr *aShown, cStr *aOut);
std::string Link_URLFile_Text(const cStr *aResolved);

struct LinkLaunchHooks {
  // The shell opens the path; its result (above 32 is success).
  intptr_t (*mOpen)(const cStr *aPath) = nullptr;
  bool (*mAsk)(int16_t aList, int16_t aItem) = nullptr;      // OK or Cancel
  void (*mAlert)(int16_t aList, int16_t aItem) = nullptr;    // OK, information
  bool (*mEdit)(cLink *aLink, bool aSelectName) = nullptr;   // the link dialog
  void (*mDocFolder)(cStr *aOut) = nullptr;
  void (*mTrace)(const char *aLabel, const cStr *aText) = nullptr;
};
void Link_Install_Launch(const LinkLaunchHooks &aHooks);

// Opens the link's path; with aAsk an empty path first asks for one. True
// when the shell opened it.
bool Link_Launch(cLink *aLink, bool aAsk);
// A path or a 1-byte text launched without asking for a missing address.
bool Link_Launch_Path(const cStr *aPath);
bool Link_Launch_CStr(const char *aText);
