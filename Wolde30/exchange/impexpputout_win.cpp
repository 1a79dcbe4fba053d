// An export text put out to its file or the clipboard (see impexpputout.h).
#include <utility>
#include <vector>

#include "applists.h"
#include "applog.h"
#include "filepkg.h"
#include "htmltbl.h"
#include "mem.h"
#include "imimpexp.h"
#include "imimpexpout.h"
#include "impexpputout.h"
#include "msgbox.h"
#include "str.h"
#include "tbxscrap.h"

namespace {

constexpr int16_t kAskReplace = 19, kLostChars = 20;
constexpr uint16_t kImpexpputoutWinKindImpExp = 3, kImpexpputoutWinKindHTML = 4;
constexpr int16_t kImpexpputoutWinScrapText = 1, kImpexpputoutWinScrapUnicode = 2;

// The file to write: the remembered one when it may be replaced, else one
// chosen with Save As (which asks about an existing file itself).
bool Choose_File(cImpExpPrefs *aPrefs) {
  if (aPrefs->File && FileInfo_Get_Path(aPrefs->File)[0]) {
    if (!FileInfo_Exists(aPrefs->File, nullptr)) return true;
    cStr path(FileInfo_Get_Path(aPrefs->File));
    AppLog_Line("export asks to replace the file");
    return !Ask_Str_Res_Subst(7, ExportPage_Res, kAskReplace, &path);
  }
  cFileInfo *chosen = FilePkg_Ask_Save_FileInfo(aPrefs->ExpDest == 3 ? kImpexpputoutWinKindHTML : kImpexpputoutWinKindImpExp, nullptr);
  if (!chosen) return false;
  if (aPrefs->File) Disp_Obj(aPrefs->File);
  aPrefs->File = chosen;
  return true;
}

// A file written (aSize bytes, aLost characters the code page could not
// hold) or its error, told in the log and to the user.
bool Told(ErrCd aErr, int32_t aSize, int32_t aLost) {
  if (aErr) {
    Alert_File_Error(int16_t(aErr));
    AppLog_Line("export file error");
    return false;
  }
  int32_t v[2] = {aSize, aLost};
  AppLog_Line_Nums("export written ", 2, v);
  if (aLost > 0) {
    cStr count;
    count.Str_Append_Long(aLost);
    Alert_Str_Res_Subst(7, ExportPage_Res, kLostChars, &count);
  }
  return true;
}

bool Not_Chosen(cImpExpPrefs *aPrefs) {
  if (Choose_File(aPrefs)) return false;
  AppLog_Line("export not written");
  return true;
}

// Unicode and ANSI text, each with its terminating zero.
bool To_Clipboard(const std::vector<UniChar> &aWide, std::vector<uint8_t> aAnsi, int32_t aLen) {
  aAnsi.push_back(0);
  bool ok = Scrap_Open();
  if (ok) {
    Scrap_Empty();
    ok = Scrap_Put(kImpexpputoutWinScrapUnicode, nullptr, 0, aWide.data(), int32_t(aWide.size() * 2), false);
    ok = Scrap_Put(kImpexpputoutWinScrapText, nullptr, 0, aAnsi.data(), int32_t(aAnsi.size()), false) && ok;
    Scrap_Close();
  }
  int32_t v[1] = {aLen};
  AppLog_Line_Nums(ok ? "export on the clipboard " : "export not on the clipboard ", 1, v);
  return ok;
}

}  // namespace

bool ImpExp_Put_Out(cImpExpPrefs *aPrefs, const cStr &aText) {
  if (!aPrefs) return false;
  std::vector<uint8_t> bytes;
  if (aPrefs->ExpDest == 1 || aPrefs->ExpDest == 3) {
    if (Not_Chosen(aPrefs)) return false;
    int32_t lost = 0;
    ImpExp_Out_Bytes(aText, aPrefs->WideText, &bytes, &lost);
    return Told(ImpExp_Write_File(FileInfo_Get_Path(aPrefs->File), bytes), int32_t(bytes.size()), lost);
  }
  if (aPrefs->ExpDest != 2 || aText.Str_Is_Empty()) return false;
  // The text as it is (its record ends are CR LF already).
  std::vector<UniChar> wide(size_t(aText.mLen) + 1, 0);
  aText.Str_Copy_To_Wide(wide.data(), aText.mLen, false);
  ImpExp_Out_Bytes(aText, false, &bytes, nullptr);
  return To_Clipboard(wide, std::move(bytes), aText.mLen);
}

bool ImpExp_Put_Out_Text(cImpExpPrefs *aPrefs, cIMSRpt *aRpt) {
  if (!aPrefs || !aRpt) return false;
  if (aPrefs->ExpDest == 1 || aPrefs->ExpDest == 3) {
    if (Not_Chosen(aPrefs)) return false;
    int32_t written = 0, lost = 0;
    const ErrCd err = ImpExp_Write_Text_Of(FileInfo_Get_Path(aPrefs->File), *aPrefs, aRpt, aPrefs->WideText != 0,
                                           &written, &lost);
    return Told(err, written, lost);
  }
  cStr text;
  if (!ImpExp_Build_Export(aPrefs, aRpt, &text)) {
    AppLog_Line("export not built");
    return false;
  }
  return ImpExp_Put_Out(aPrefs, text);
}

bool ImpExp_Put_Out_Html(cImpExpPrefs *aPrefs, const cImpExpPrefs &aText, cIMSRpt *aRpt, const cTablPrefs &aTable) {
  if (!aPrefs || !aRpt) return false;
  if (aPrefs->ExpDest == 1 || aPrefs->ExpDest == 3) {
    if (Not_Chosen(aPrefs)) return false;
    // The size is read once the file is written (an argument's order of
    // evaluation is the compiler's).
    int32_t written = 0;
    const ErrCd err =
        ImpExp_Write_Html_Of(FileInfo_Get_Path(aPrefs->File), aText, aRpt, aTable, aPrefs->WideText != 0, &written);
    return Told(err, written, 0);
  }
  if (aPrefs->ExpDest != 2) return false;
  cStr text;
  if (!ImpExp_Build_Export(&aText, aRpt, &text, ImpExpTextFor_Page)) {
    AppLog_Line("export not built");
    return false;
  }
  auto *writer = static_cast<cHtmlTblWriter *>(Obj_Finish_New(new cHtmlTblWriter));
  int32_t len = 0;
  Hdl page = writer && HtmlTblWriter_Build(writer, &text, &aTable) == 0 ? HtmlTblWriter_Take_Page(writer, &len) : nullptr;
  Disp_Obj(writer);
  std::vector<uint8_t> bytes;
  std::vector<UniChar> wide;
  if (page) ImpExp_Page_Bytes(reinterpret_cast<const char *>(page), len, false, &bytes, &wide);
  Disp_Hdl(page);
  return page && To_Clipboard(wide, std::move(bytes), len);
}
