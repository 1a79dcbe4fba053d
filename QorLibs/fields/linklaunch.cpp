// Links: resolving, the launch with its questions, and Internet shortcuts.
#include "linklaunch.h"

#include <algorithm>

#include "fldlists.h"
#include "strlist.h"

namespace {

LinkLaunchHooks gHooks;

std::u16string Text_Of(const cStr *aStr) {
  std::u16string out;
  for (int32_t i = 0; aStr && i < aStr->mLen; ++i) out += char16_t(aStr->Str_Get_Char(i));
  return out;
}

void Set_Text(cStr *aOut, const std::u16string &aText) {
  aOut->Str_Set_WChars(reinterpret_cast<const UniChar *>(aText.data()), int32_t(aText.size()));
}

char16_t Lower(char16_t c) { return c >= 'A' && c <= 'Z' ? char16_t(c - 'A' + 'a') : c; }

std::u16string Lower(std::u16string aText) {
  for (char16_t &c : aText) c = Lower(c);
  return aText;
}

// Item i of the prefixes (FldList_LinkPrefixes); the list's own texts when the
// resource library is missing.
std::u16string Prefix(int16_t aItem) {
  static const char *const kDflt[] = {"http://", "https://", "ftp://", "www.", "ftp.", "mailto:", "@", ".", "\\\\", ":\\"};
  cStr s;
  if (StrList_Get_Res_Str(&s, 6, FldList_LinkPrefixes, aItem) > 0 && !s.Str_Is_Empty()) return Text_Of(&s);
  std::string d = kDflt[aItem - 1];
  return std::u16string(d.begin(), d.end());
}

// "Contains" ignores case except for "@" and ".".
bool Contains(const std::u16string &aText, int16_t aItem) {
  std::u16string p = Prefix(aItem);
  if (aItem == LinkPre_At || aItem == LinkPre_Dot) return aText.find(p) != std::u16string::npos;
  return Lower(aText).find(Lower(p)) != std::u16string::npos;
}

bool Is_Address(const std::u16string &aText) {
  return Contains(aText, LinkPre_Http) || Contains(aText, LinkPre_Https) || Contains(aText, LinkPre_Ftp) ||
         Contains(aText, LinkPre_Mailto);
}

}  // namespace

void Link_Install_Launch(const LinkLaunchHooks &aHooks) { gHooks = aHooks; }

void Link_Resolve_In(const cStr *aText, const cStr *aDocFolder, cStr *aOut) {
  std::u16string t = Text_Of(aText), folder = Text_Of(aDocFolder), out;
  if (Is_Address(t)) out = t;
  else if (Contains(t, LinkPre_Www)) out = Prefix(LinkPre_Http) + t;
  else if (Contains(t, LinkPre_At) && Contains(t, LinkPre_Dot)) out = Prefix(LinkPre_Mailto) + t;
  else if (Contains(t, LinkPre_FtpHost)) out = Prefix(LinkPre_Ftp) + t;
  else if (t.compare(0, 2, u"\\\\") == 0 || (t.size() >= 3 && t[1] == ':' && t[2] == '\\')) out = t;
  else if (!t.empty() && t[0] == '\\') out = folder.substr(0, folder.find(':') == std::u16string::npos ? 0 : folder.find(':') + 1) + t;
  else out = folder + t;
  Set_Text(aOut, out);
}

void Link_Resolve(const cStr *aText, cStr *aOut) {
  cStr folder;
  if (gHooks.mDocFolder) gHooks.mDocFolder(&folder);
  Link_Resolve_In(aText, &folder, aOut);
}

bool Link_Is_Address(const cStr *aResolved) { return Is_Address(Text_Of(aResolved)); }

// Types the shell runs rather than shows: programs, installers, scripts and
// the files that carry commands.
bool Link_Is_Program(const cStr *aResolved) {
  static const char *const kTypes[] = {
      "exe", "com", "bat", "cmd", "pif", "scr", "cpl", "msi", "msp", "mst", "msc", "lnk", "vb", "vbs",
      "vbe", "js", "jse", "ws", "wsf", "wsc", "wsh", "ps1", "ps1xml", "ps2", "psc1", "psc2", "hta", "jar",
      "reg", "inf", "scf", "application", "gadget", "appref-ms", "dll", "sys", "url", "shb", "shs", "sct"};
  std::u16string t = Lower(Text_Of(aResolved));
  if (t.empty() || Is_Address(t)) return false;
  while (!t.empty() && (t.back() == ' ' || t.back() == '.')) t.pop_back();   // the shell drops them
  size_t dot = t.find_last_of(u'.'), sep = t.find_last_of(u"\\/");
  if (dot == std::u16string::npos || (sep != std::u16string::npos && dot < sep)) return false;
  std::u16string ext = t.substr(dot + 1);
  return std::any_of(std::begin(kTypes), std::end(kTypes), [&](const char *k) {
    std::string s = k;
    return ext == std::u16string(s.begin(), s.end());
  });
}

int16_t Link_Launch_Msg(intptr_t aResult) {
  static const int kMap[][2] = {{0, 1},   {2, 2},   {3, 3},   {11, 4},  {5, 5},   {27, 6},  {30, 7},
                                {29, 8},  {28, 9},  {32, 10}, {31, 12}, {8, 13},  {26, 15}};
  for (const auto &m : kMap)
    if (aResult == m[0]) return int16_t(m[1]);
  return 0;
}

void Link_Shortcut_Name(const cStr *aShown, cStr *aOut) {
  std::u16string t = Text_Of(aShown);
  if (!t.empty() && (t.back() == '\\' || t.back() == '/')) t.pop_back();
  size_t cut = t.find_last_of(u'\\');
  if (cut == std::u16string::npos) cut = t.find_last_of(u'/');
  if (cut != std::u16string::npos) t = t.substr(cut + 1);
  for (char16_t &c : t)
    if (c < 32 || c == 127 || std::u16string(u"\\/:*?\"<>|").find(c) != std::u16string::npos) c = '_';
  Set_Text(aOut, t + u".url");
}

std::string Link_URLFile_Text(const cStr *aResolved) {
  if (!aResolved || aResolved->Str_Is_Empty()) return std::string();
  std::u16string text = u"[InternetShortcut]\r\nURL=";
  std::u16string path = Text_Of(aResolved);
  if (path.find(u'\\') != std::u16string::npos) text += u"file:///";
  text += path;
  cStr s;
  Set_Text(&s, text);
  std::string out(size_t(s.mLen) * 2 + 1, '\0');
  int32_t n = s.Str_To_ANSI(out.data(), int32_t(out.size()));
  out.resize(size_t(std::max(0, n)));
  return out;
}

bool Link_Launch(cLink *aLink, bool aAsk) {
  if (!aLink) return false;
  if (aLink->mPath.Str_Is_Empty()) {
    if (!aAsk || !gHooks.mAsk || !gHooks.mAsk(Link_Msgs_List, Link_Msg_NoAddress)) return false;
    if (gHooks.mEdit) gHooks.mEdit(aLink, false);
    if (aLink->mPath.Str_Is_Empty()) return false;
  }
  cStr path;
  Link_Resolve(&aLink->mPath, &path);
  if (gHooks.mTrace) gHooks.mTrace("LaunchablePath = ", &path);
  if (Link_Is_Program(&path) && (!gHooks.mAsk || !gHooks.mAsk(Link_Msgs_List, Link_Msg_RunsProgram))) return false;
  if (!gHooks.mOpen) return false;
  intptr_t result = gHooks.mOpen(&path);
  if (result > 32) return true;
  int16_t msg = Link_Launch_Msg(result);
  if (msg && gHooks.mAlert) gHooks.mAlert(Link_Msgs_List, msg);
  return false;
}

bool Link_Launch_Path(const cStr *aPath) {
  cLink *link = Link_New(new cLink);
  if (!link) return false;
  link->Link_Set_Path(aPath);
  bool ok = Link_Launch(link, false);
  Disp_Obj(link);
  return ok;
}

bool Link_Launch_CStr(const char *aText) {
  cStr path;
  path.Str_Set_ANSI(aText ? aText : "");
  return Link_Launch_Path(&path);
}
