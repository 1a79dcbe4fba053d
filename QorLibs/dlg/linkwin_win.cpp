// Links in the windows: drawing, tracking, the clipboard, shortcut files
// and the program's side of the launch.
#include "linkwin.h"

#include <windows.h>
#include <shellapi.h>

#include <vector>

#include "appwnd.h"
#include "bug.h"
#include "dbmgr.h"
#include "db.h"
#include "filepkg.h"
#include "fileinfo.h"
#include "linkdlg.h"
#include "grport.h"
#include "grshape.h"
#include "grstate.h"
#include "grtext.h"
#include "msgbox.h"
#include "os.h"
#include "rectpt.h"
#include "tbxinput.h"
#include "tbxscrap.h"

namespace {

LinkDrawnProc gDrawn = nullptr;
constexpr int16_t kScrapText = 1;
constexpr int16_t kScrapUnicode = 2;

std::vector<wchar_t> Wide_Of(const cStr *aStr) {
  std::vector<wchar_t> out;
  for (int32_t i = 0; i < aStr->mLen; ++i) out.push_back(wchar_t(aStr->Str_Get_Char(i)));
  out.push_back(0);
  return out;
}

intptr_t Shell_Open(const cStr *aPath) {
  std::vector<wchar_t> path = Wide_Of(aPath);
  HINSTANCE r = ShellExecuteW(wMainWnd, L"open", path.data(), nullptr, nullptr, SW_SHOWNORMAL);
  return reinterpret_cast<intptr_t>(r);
}

// Ask_* answers true when the user did not press OK.
bool Ask(int16_t aList, int16_t aItem) { return !Ask_UtilStr(aList, aItem); }
void Alert(int16_t aList, int16_t aItem) { Alert_UtilStr(aList, aItem); }

// The current document's folder, up to and including its last backslash.
void Doc_Folder(cStr *aOut) {
  aOut->Str_Clear();
  cDB *db = wDBMgr ? wDBMgr->mCurDB : nullptr;
  auto *pkg = db ? dynamic_cast<FilePkg *>(db->mPkg) : nullptr;
  if (!pkg) return;
  cStr path;
  path.Str_Set_WStr(pkg->FilePkg_Path());
  int32_t cut = path.Str_Find_Last_Char('\\');
  if (cut >= 0) path.Str_Get_Substr(aOut, 0, cut + 1);
}

void Trace(const char *aLabel, const cStr *aText) {
  char text[1024];
  aText->Str_To_ANSI(text, sizeof text);
  Bug_Str_Text(aLabel, text);
}

TStyle Link_Style(cLink *aLink, const TStyle *aStyle) {
  TStyle s = aStyle ? *aStyle : TStyle{NilShort, 9, 0, 0, -1, 0, 0, 0};   // the system's interface font
  s.mStyle = uint8_t(s.mStyle | aLink->mStyle);
  s.mHAlign = -1;
  return s;
}

}  // namespace

void Link_Win_Install() {
  LinkLaunchHooks h;
  h.mOpen = Shell_Open;
  h.mAsk = Ask;
  h.mAlert = Alert;
  h.mDocFolder = Doc_Folder;
  h.mTrace = Trace;
  h.mEdit = Link_Edit;
  Link_Install_Launch(h);
}

void Link_Set_Drawn_Proc(LinkDrawnProc aProc) { gDrawn = aProc; }

void Link_Draw(cLink *aLink, const Rect &aRect, const TStyle *aStyle, bool aPath) {
  if (!aLink || !Gr_Port_Open()) return;
  cStr text;
  if (aPath) aLink->Link_Get_Path(&text);
  else aLink->Link_Get_Text(&text);
  TStyle s = Link_Style(aLink, aStyle);
  Gr_Set_Text_Font(s.mFont, s.mSize, s.mStyle, true);
  Gr_Set_Color_Index(int32_t(aLink->mColor));
  Gr_Apply_Text_Color();
  Str_Draw(&text, int16_t(aRect.left + 1), Str_Calc_Baseline(1, aRect));
}

bool Link_Track(cLink *aLink, const Rect &aRect, const TStyle *aStyle, bool aPath) {
  if (!aLink) return false;
  uint32_t own = aLink->mColor;
  bool inside = false, first = true;
  Pt pt;
  do {
    Mouse_Get_Pos(&pt);
    bool now = Pt_In_Rect(pt, aRect);
    if (now != inside || first) {
      inside = now;
      first = false;
      aLink->mColor = inside ? Link_Pressed_Color : own;
      Gr_Erase_Rect(aRect);
      Link_Draw(aLink, aRect, aStyle, aPath);
      if (gDrawn) gDrawn(aLink, inside);
    }
    Tbx_Wait(1);
  } while (Mouse_Still_Down());
  Mouse_Get_Pos(&pt);
  inside = Pt_In_Rect(pt, aRect);
  aLink->mColor = own;
  Gr_Erase_Rect(aRect);
  Link_Draw(aLink, aRect, aStyle, aPath);
  if (gDrawn) gDrawn(aLink, false);
  if (inside) Link_Launch(aLink, true);
  return inside;
}

bool Link_Copy_Path(cLink *aLink) {
  if (!aLink || !Scrap_Open()) return false;
  Scrap_Empty();
  bool ok = true;
  if (!aLink->mPath.Str_Is_Empty()) {
    std::vector<wchar_t> wide = Wide_Of(&aLink->mPath);
    ok = Scrap_Put(kScrapUnicode, nullptr, 0, wide.data(), int32_t(wide.size() * 2), false);
    std::vector<char> ansi(size_t(aLink->mPath.mLen) * 2 + 1, 0);
    int32_t n = aLink->mPath.Str_To_ANSI(ansi.data(), int32_t(ansi.size()));
    ok = Scrap_Put(kScrapText, nullptr, 0, ansi.data(), n + 1, false) && ok;
  }
  Scrap_Close();
  return ok;
}

bool Link_Save_URLFile(cLink *aLink, bool aAsk) {
  if (!aLink) return false;
  UniChar desk[1024] = {0};
  FileInfo_Get_Desktop_Dir(desk, 1024);
  if (!desk[0] && !aAsk) return false;
  cStr shown, name, file, resolved;
  aLink->Link_Get_Text(&shown);
  Link_Shortcut_Name(&shown, &name);
  if (desk[0]) {
    file.Str_Set_WStr(desk);
    if (file.mLen > 0 && file.Str_Get_Char(file.mLen - 1) != '\\') file.Str_Append_CStr("\\");
  }
  file.Str_Append(&name);
  std::vector<wchar_t> path = Wide_Of(&file);
  const UniChar *suggested = reinterpret_cast<const UniChar *>(path.data());
  cFileInfo *loc = aAsk ? FilePkg_Ask_Save_FileInfo(Link_URLFile_Kind, suggested) : FileInfo_New(suggested);
  if (!loc) return false;   // cancelled
  file.Str_Set_WStr(FileInfo_Get_Path(loc));
  Trace("File Name = ", &file);
  Link_Resolve(&aLink->mPath, &resolved);
  const std::string text = Link_URLFile_Text(&resolved);
  const ErrCd err =
      FilePkg_Write_File(loc, nullptr, reinterpret_cast<const uint8_t *>(text.data()), int32_t(text.size()));
  Disp_Obj(loc);
  if (err && aAsk) Alert_File_Error(err);
  return err == 0;
}
