// The spell checker with its dialogs, for tests that drive them as a user
// would. Checks the text given (UTF-8) with a new checker through the
// framework's message loop, and writes to the log named by the first
// argument:
//   item T N L,T,R,B      an item of the Spell Check panel on the screen (type T, number N)
//   dlg L,T,R,B           the Spell Check window on the screen
//   row L,T,R,B           the first line of the suggestion list on the screen
//   ask WORD sugg=S|T...  a word asked about and its suggestions
//   marked N              the suggestion the list marks when the dialog answered (0 none)
//   answer B change=TEXT  the button that answered and the "Change To" text
//   options WORDS         the options dialog opened, with the learned words (joined by "|")
//   alert N               an alert of string list 2500 (1 no dictionary, 2 complete)
//   result TEXT           the checked text (UTF-8)
//   bye
// Arguments: LOG TEXT [fresh]; "fresh" first deletes the settings file.
#include <windows.h>

#include <cstdio>
#include <shellapi.h>

#include <string>

#include "appdata.h"
#include "appwnd.h"
#include "grport.h"
#include "msgloop.h"
#include "pnldlg.h"
#include "spellcpan.h"
#include "tbxinput.h"
#include "te.h"
#include "testlog.h"
#include "uapp.h"
#include "testframe.h"

namespace {
SpellDlgHooks gReal;

class ProgApp : public UApp {};
ProgApp gApp;

std::string Utf8(const std::u16string &s) {
  std::string r;
  for (size_t i = 0; i < s.size(); ++i) {
    char32_t c = s[i];
    if (c >= 0xD800 && c < 0xDC00 && i + 1 < s.size()) c = 0x10000 + ((c - 0xD800) << 10) + (s[++i] - 0xDC00);
    if (c < 0x80) {
      r += char(c);
    } else if (c < 0x800) {
      r += char(0xC0 | (c >> 6));
      r += char(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
      r += char(0xE0 | (c >> 12));
      r += char(0x80 | ((c >> 6) & 0x3F));
      r += char(0x80 | (c & 0x3F));
    } else {
      r += char(0xF0 | (c >> 18));
      r += char(0x80 | ((c >> 12) & 0x3F));
      r += char(0x80 | ((c >> 6) & 0x3F));
      r += char(0x80 | (c & 0x3F));
    }
  }
  return r;
}

std::string Narrow_To_Utf8(const char *a) { return Utf8(Spell_To_Wide(a, strlen(a))); }

bool Open(cSpellChk *aChk) {
  if (!gReal.mOpen(aChk)) return false;
  cSpellCPan *p = Spell_Win_Panel();
  cWnd *w = p ? p->mWnd : nullptr;
  if (!w) return true;
  for (int16_t t : {CtlType_EText, CtlType_Butt, CtlType_Check})
    for (int16_t n = 1; n <= p->mItems.Items_Count(t); ++n)
      Log_Line("item " + std::to_string(t) + " " + std::to_string(n) + " " +
               Rect_Text(w->Wnd_Local_To_Screen_Rect(p->mItems.Item_Rect(t, n))));
  RECT wr;
  if (w->mHWnd && GetWindowRect(w->mHWnd, &wr))
    Log_Line("dlg " + std::to_string(wr.left) + "," + std::to_string(wr.top) + "," + std::to_string(wr.right) + "," +
             std::to_string(wr.bottom));
  if (p->mSugg) {
    Rect row = p->mSugg->Tabl_Get_Cell_Rect(1, 1, 1, true);
    Log_Line("row " + Rect_Text(w->Wnd_Local_To_Screen_Rect(row)));
  }
  return true;
}

int16_t Run(cSpellChk *aChk, const char *aWord, const char *aSugg, char *aChangeTo) {
  std::string sugg;
  for (const char *p = aSugg; *p; p += strlen(p) + 1) sugg += (sugg.empty() ? "" : "|") + Narrow_To_Utf8(p);
  Log_Line("ask " + Narrow_To_Utf8(aWord) + " sugg=" + sugg);
  int16_t b = gReal.mRun(aChk, aWord, aSugg, aChangeTo);
  cSpellCPan *p = Spell_Win_Panel();
  if (p && p->mSugg) Log_Line("marked " + std::to_string(p->mSugg->mCur.mKind ? p->mSugg->mCur.mLine : 0));
  Log_Line("answer " + std::to_string(b) + " change=" + Narrow_To_Utf8(aChangeTo));
  return b;
}

void Options(cSpellChk *aChk) {
  std::string words;
  for (const auto &w : aChk->Spell_User_Word_List()) words += (words.empty() ? "" : "|") + Utf8(w);
  Log_Line("options " + words);
  gReal.mOptions(aChk);
  uint8_t f[5];
  aChk->Spell_Get_Options(&f[0], &f[1], &f[2], &f[3], &f[4]);
  std::string after;
  for (const auto &w : aChk->Spell_User_Word_List()) after += (after.empty() ? "" : "|") + Utf8(w);
  Log_Line("options closed caps=" + std::to_string(f[0]) + " words=" + after);
}

void Alert(int16_t, int16_t aItem) { Log_Line("alert " + std::to_string(aItem)); }
}  // namespace

int main(int argc, char **argv) {
  Log_Open(argc, argv);
  // The text as typed, characters outside the code page included.
  int wargc = 0;
  LPWSTR *wargv = CommandLineToArgvW(GetCommandLineW(), &wargc);
  std::u16string in = wargc > 2 && wargv ? std::u16string(reinterpret_cast<const char16_t *>(wargv[2])) : u"";
  UApp_Install(&gApp);
  Pnl_Install();
  Test_Start_Frame();
  Pnl_Init();
  AppData_Init_Dirs();
  if (argc > 3 && std::string(argv[3]) == "fresh") DELETE_AppData(AppDir_User, 1, Spell_AppData_Number);
  Spell_Win_Install();
  Spell_Win_Set_Alert(Alert);
  gReal = Spell_Win_Hooks();
  SpellDlgHooks mine = gReal;
  mine.mOpen = Open;
  mine.mRun = Run;
  mine.mOptions = Options;
  Spell_Install_Dialog(mine);

  auto *chk = static_cast<cSpellChk *>(Obj_Finish_New(new cSpellChk));
  if (chk) {
    cStr s, out;
    s.Str_Set_WChars(in.data(), int32_t(in.size()));
    chk->Spell_Check_Text(&s, &out);
    std::u16string o;
    for (int32_t i = 0; i < out.mLen; ++i) o += out.Str_Get_Char(i);
    Log_Line("result " + Utf8(o));
    chk->Spell_Alert_Done(false);
    chk->Obj_Dispose();
  }
  UApp_Stop_Tick();
  Log_Line("bye");
  Log_Close();
  return 0;
}
