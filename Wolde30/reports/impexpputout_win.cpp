// An export text put out to its file or the clipboard (see impexpputout.h).
#include "applog.h"
#include "filepkg.h"
#include "imimpexp.h"
#include "impexpputout.h"
#include "msgbox.h"
#include "str.h"
#include "tbxscrap.h"

namespace {

constexpr int16_t kMsgList = 1086, kAskReplace = 19, kLostChars = 20;
constexpr uint16_t kKindImpExp = 3, kKindHTML = 4;
constexpr int16_t kScrapText = 1, kScrapUnicode = 2;

// The file to write: the remembered one when it may be replaced, else one
// chosen with Save As (which asks about an existing file itself).
bool Choose_File(cImpExpPrefs *aPrefs) {
  if (aPrefs->File && FileInfo_Get_Path(aPrefs->File)[0]) {
    if (!FileInfo_Exists(aPrefs->File, nullptr)) return true;
    cStr path(FileInfo_Get_Path(aPrefs->File));
    AppLog_Line("export asks to replace the file");
    return !Ask_Str_Res_Subst(7, kMsgList, kAskReplace, &path);
  }
  cFileInfo *chosen = FilePkg_Ask_Save_FileInfo(aPrefs->ExpDest == 3 ? kKindHTML : kKindImpExp, nullptr);
  if (!chosen) return false;
  if (aPrefs->File) Disp_Obj(aPrefs->File);
  aPrefs->File = chosen;
  return true;
}

bool To_File(cImpExpPrefs *aPrefs, const cStr &aText) {
  if (!Choose_File(aPrefs)) {
    AppLog_Line("export not written");
    return false;
  }
  std::vector<uint8_t> bytes;
  int32_t lost = 0;
  ImpExp_Out_Bytes(aText, aPrefs->WideText, &bytes, &lost);
  ErrCd err = ImpExp_Write_File(FileInfo_Get_Path(aPrefs->File), bytes);
  if (err) {
    Alert_File_Error(int16_t(err));
    AppLog_Line("export file error");
    return false;
  }
  int32_t v[2] = {int32_t(bytes.size()), lost};
  AppLog_Line_Nums("export written ", 2, v);
  if (lost > 0) {
    cStr count;
    count.Str_Append_Long(lost);
    Alert_Str_Res_Subst(7, kMsgList, kLostChars, &count);
  }
  return true;
}

// The text as it is (its record ends are CR LF already), Unicode and ANSI,
// each with its terminating zero.
bool To_Clipboard(const cStr &aText) {
  std::vector<UniChar> wide(size_t(aText.mLen) + 1, 0);
  aText.Str_Copy_To_Wide(wide.data(), aText.mLen, false);
  std::vector<uint8_t> ansi;
  ImpExp_Out_Bytes(aText, false, &ansi, nullptr);
  ansi.push_back(0);
  if (!Scrap_Open()) return false;
  Scrap_Empty();
  bool ok = Scrap_Put(kScrapUnicode, nullptr, 0, wide.data(), int32_t(wide.size() * 2), false);
  ok = Scrap_Put(kScrapText, nullptr, 0, ansi.data(), int32_t(ansi.size()), false) && ok;
  Scrap_Close();
  return ok;
}

}  // namespace

bool ImpExp_Put_Out(cImpExpPrefs *aPrefs, const cStr &aText) {
  if (!aPrefs) return false;
  if (aPrefs->ExpDest == 1 || aPrefs->ExpDest == 3) return To_File(aPrefs, aText);
  if (aPrefs->ExpDest != 2 || aText.Str_Is_Empty()) return false;
  const bool ok = To_Clipboard(aText);
  int32_t v[1] = {aText.mLen};
  AppLog_Line_Nums(ok ? "export on the clipboard " : "export not on the clipboard ", 1, v);
  return ok;
}
