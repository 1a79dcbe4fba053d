// The resource-script generator (see genrz.h).
#include "genrz.h"

#include <cstring>

#include "bug.h"
#include "datestl.h"
#include "devlists.h"
#include "editedrestbl.h"
#include "editresloc.h"
#include "filepkg.h"
#include "reslook.h"
#include "str.h"
#include "strlist.h"
#include "wtext.h"

namespace {

constexpr int32_t kNameMax = 260;

std::string Narrow(const UniChar *aText, int32_t aLen = -1) {
  std::string s;
  for (int32_t i = 0; aLen < 0 ? aText[i] != 0 : i < aLen; ++i)
    s += aText[i] < 256 ? static_cast<char>(aText[i]) : '?';
  return s;
}

std::string Res_Item(uint16_t aList, int32_t aItem) {
  UniChar text[200];
  return StrList_Get_Res_Str(text, 200, 6, aList, aItem) > 0 ? Narrow(text) : std::string();
}

size_t Find_NoCase(const std::string &aIn, const std::string &aWhat) {
  if (aWhat.empty() || aWhat.size() > aIn.size()) return std::string::npos;
  for (size_t i = 0; i + aWhat.size() <= aIn.size(); ++i) {
    size_t k = 0;
    while (k < aWhat.size() && tolower(static_cast<unsigned char>(aIn[i + k])) ==
                                    tolower(static_cast<unsigned char>(aWhat[k])))
      ++k;
    if (k == aWhat.size()) return i;
  }
  return std::string::npos;
}

bool Equal_NoCase(const std::string &a, const std::string &b) {
  return a.size() == b.size() && Find_NoCase(a, b) == 0;
}

// A file name that is the script's, ignoring the case of ASCII letters.
bool Is_Script(const UniChar *aName, const std::u16string &aScript) {
  return WText_Equal(aName, WStr_Len(aName), aScript.c_str(), static_cast<int32_t>(aScript.size()), true);
}

// Decimal digits, an optional leading minus, wrapped to 16 bits as the
// stored IDs are; false when there are no digits or something else follows.
bool Parse_Id(const std::string &aText, int16_t *aId) {
  size_t i = !aText.empty() && aText[0] == '-' ? 1 : 0;
  if (i >= aText.size()) return false;
  uint32_t n = 0;
  for (; i < aText.size(); ++i) {
    if (aText[i] < '0' || aText[i] > '9') return false;
    n = (n * 10 + static_cast<uint32_t>(aText[i] - '0')) & 0xFFFFu;
  }
  *aId = static_cast<int16_t>(aText[0] == '-' ? (0x10000u - n) & 0xFFFFu : n);
  return true;
}

// The kind whose keyword (less its "RC") a line names; 17 and 18 by
// "Icon" and "Bitmap"; 0 when none.
int16_t Kind_In(const std::string &aLine) {
  for (int16_t k = 1; k <= 16; ++k) {
    std::string key = Res_Item(Genrz_Keywords, k);
    if (key.size() > 2 && aLine.find(key.substr(2)) != std::string::npos) return k;
  }
  if (aLine.find("Icon") != std::string::npos) return GenRz_Kind_Icon;
  if (aLine.find("Bitmap") != std::string::npos) return GenRz_Kind_Bitmap;
  return 0;
}

// Where a resource line's keyword field (the one after its ID) starts, and
// in *aEnd where it ends; npos when the line has none.
size_t Keyword_At(const std::string &aLine, size_t *aEnd) {
  size_t from = aLine.find_first_not_of("-0123456789");
  from = from == std::string::npos ? from : aLine.find_first_not_of(" \t", from);
  *aEnd = from == std::string::npos ? from : aLine.find_first_of(" \t", from);
  return from;
}

// The kind a resource line's keyword names. The reference that follows may
// hold any kind's word in a folder or file name.
int16_t Kind_Of_Res_Line(const std::string &aLine) {
  size_t end = 0;
  const size_t from = Keyword_At(aLine, &end);
  if (from == std::string::npos) return 0;
  return Kind_In(aLine.substr(from, end == std::string::npos ? end : end - from));
}

// A resource line's reference: the field after its keyword from "RezUtils"
// on, else from the script's name in a path, else the whole field (a bare
// file name). Looking past the keyword, a folder named like a part of it
// ("RC", "Util") reads back as written, and so does an icon or a bitmap
// listed by its file name alone.
std::string Ref_Of_Res_Line(const std::string &aLine, const std::string &aName) {
  size_t end = 0;
  if (Keyword_At(aLine, &end) == std::string::npos || end == std::string::npos) return std::string();
  const size_t from = aLine.find_first_not_of(" \t", end);
  if (from == std::string::npos) return std::string();
  const std::string field = aLine.substr(from);
  size_t at = Find_NoCase(field, "RezUtils");
  if (at == std::string::npos && field.find_first_of("\\/") != std::string::npos) at = Find_NoCase(field, aName);
  return at == std::string::npos ? field : field.substr(at);
}

// The walked folder's path from "RezUtils" on (else from the script's
// name, else nothing), followed by the file's name.
std::string File_Ref(const cFileInfo *aDir, const std::string &aScriptName, const std::string &aFile) {
  std::string path = Narrow(FileInfo_Get_Path(aDir));
  size_t at = Find_NoCase(path, "RezUtils");
  if (at == std::string::npos) at = Find_NoCase(path, aScriptName);
  return (at == std::string::npos ? std::string() : path.substr(at)) + aFile;
}

}  // namespace

cGenRz *GenRz_Init(cGenRz *aStorage, const cFileInfo *aFolder) {
  cGenRz *g = static_cast<cGenRz *>(VLT_New(aStorage, 10));
  if (!g) return nullptr;
  g->mFolder = aFolder ? FileInfo_Clone(aFolder) : nullptr;
  if (!g->mFolder) {
    Disp_Obj(g);
    return nullptr;
  }
  std::string path = Narrow(FileInfo_Get_Path(g->mFolder));
  while (!path.empty() && (path.back() == '\\' || path.back() == '/')) path.pop_back();
  size_t cut = path.find_last_of("\\/");
  g->mName = cut == std::string::npos ? path : path.substr(cut + 1);
  g->mFileName = g->mName + ".rz";
  // The file's own name keeps the letters the 8-bit text cannot show.
  std::u16string wide = FileInfo_Get_Path(g->mFolder);
  while (!wide.empty() && (wide.back() == u'\\' || wide.back() == u'/')) wide.pop_back();
  const size_t wcut = wide.find_last_of(u"\\/");
  g->mScriptFile = (wcut == std::u16string::npos ? wide : wide.substr(wcut + 1)) + u".rz";
  return g;
}

void cGenRz::Obj_Dispose() {
  if (mFolder) Disp_Obj(mFolder);
  mFolder = nullptr;
  std::vector<std::string>().swap(mTexts);
  std::string().swap(mRead);
  std::u16string().swap(mScriptFile);
  cVLT::Obj_Dispose();
}

bool cGenRz::GenRz_Get_Line(int32_t aLine, GenRzLine *aOut) {
  const uint8_t *p = VLT_Get_LinePtr(aLine);
  if (!p) return false;
  uint32_t text = 0;
  memcpy(&aOut->mType, p, 2);
  memcpy(&aOut->mKind, p + 2, 2);
  memcpy(&aOut->mId, p + 4, 2);
  memcpy(&text, p + 6, 4);
  aOut->mText = text >= 1 && text <= mTexts.size() ? &mTexts[text - 1] : nullptr;
  return true;
}

void cGenRz::GenRz_Put_Line(int16_t aType, int16_t aKind, int16_t aId, const std::string &aText, int32_t aAt) {
  uint8_t line[10];
  mTexts.push_back(aText);
  uint32_t text = static_cast<uint32_t>(mTexts.size());
  memcpy(line, &aType, 2);
  memcpy(line + 2, &aKind, 2);
  memcpy(line + 4, &aId, 2);
  memcpy(line + 6, &text, 4);
  if (!VLT_Insert_Line(aAt, line)) mTexts.pop_back();
}

void cGenRz::GenRz_Add_Line(const std::string &aLine) {
  int32_t end = mNumLines + 1;
  if (aLine.empty()) return;
  if (aLine[0] == '#') return GenRz_Put_Line(GenRz_Directive_Line, 0, 0, aLine, end);
  if (aLine.compare(0, 2, "//") == 0) return GenRz_Put_Line(GenRz_Comment_Line, 0, 0, aLine, end);
  if (aLine.compare(0, 2, "/*") == 0) return GenRz_Put_Line(GenRz_Comment_Line, Kind_In(aLine), 0, aLine, end);
  if (aLine[0] < '0' || aLine[0] > '9' || (aLine.size() > 1 && aLine[1] == '/') ||
      (aLine.size() > 2 && aLine[2] == '/'))
    return;
  int16_t kind = Kind_Of_Res_Line(aLine);
  Bug_Assert_NoCond(kind != 0, "Can't find Resource?", __FILE__, __LINE__);
  size_t digits = 0;
  while (digits < aLine.size() && aLine[digits] >= '0' && aLine[digits] <= '9') ++digits;
  int16_t id = 0;
  Parse_Id(aLine.substr(0, digits), &id);
  GenRz_Put_Line(GenRz_Res_Line, kind, id, Ref_Of_Res_Line(aLine, mName), end);
}

void cGenRz::GenRz_Read_Text(const uint8_t *aBytes, int32_t aSize) {
  std::string text;
  bool wide = aSize >= 2 && ((aBytes[0] == 0xFF && aBytes[1] == 0xFE) || (aBytes[0] == 0xFE && aBytes[1] == 0xFF));
  if (wide) {
    bool little = aBytes[0] == 0xFF;
    for (int32_t i = 2; i + 1 < aSize; i += 2) {
      uint16_t c = little ? static_cast<uint16_t>(aBytes[i] | aBytes[i + 1] << 8)
                          : static_cast<uint16_t>(aBytes[i] << 8 | aBytes[i + 1]);
      text += c < 256 ? static_cast<char>(c) : '?';
    }
  } else {
    text.assign(reinterpret_cast<const char *>(aBytes), static_cast<size_t>(aSize > 0 ? aSize : 0));
  }
  size_t i = 0;
  while (i < text.size()) {
    while (i < text.size() && strchr(" \t\r\n", text[i]) && text[i]) ++i;
    size_t end = i;
    while (end < text.size() && text[end] != '\r' && text[end] != '\n') ++end;
    if (end > i) GenRz_Add_Line(text.substr(i, end - i));
    i = end;
  }
}

ErrCd cGenRz::GenRz_Read() {
  UniChar name[kNameMax];
  if (!WText_Copy(name, kNameMax, mScriptFile.c_str())) return ErrStream;
  int32_t size = 0;
  Hdl h = FileInfo_Read_All(mFolder, name, &size);
  if (!h) return mErr = -1;
  mRead.assign(reinterpret_cast<const char *>(h), static_cast<size_t>(size > 0 ? size : 0));
  GenRz_Read_Text(h, size);
  Disp_Hdl(h);
  GenRz_Scan_Folder();
  return 0;
}

bool cGenRz::GenRz_Is_Listed(const UniChar *aName) {
  std::string found = Narrow(aName);
  GenRzLine l;
  for (int32_t n = 1; GenRz_Get_Line(n, &l); ++n) {
    if (l.mType != GenRz_Res_Line) continue;
    std::string file;
    if (l.mKind >= 1 && l.mKind <= 16) {
      UniChar name[kNameMax];
      if (UApp_ResFile_Name(l.mKind, static_cast<uint16_t>(l.mId), name, kNameMax)) file = Narrow(name);
    } else if (l.mText) {
      size_t cut = l.mText->find_last_of("\\/");
      file = cut == std::string::npos ? *l.mText : l.mText->substr(cut + 1);
    }
    if (file.size() >= found.size() && Equal_NoCase(file.substr(0, found.size()), found)) return true;
  }
  return false;
}

namespace {

int Scan_Hk(cFileInfo *aLoc, const UniChar *aName, bool aIsDir, void *aUser) {
  cGenRz *g = static_cast<cGenRz *>(aUser);
  if (aIsDir || !aName || g->GenRz_Is_Listed(aName)) return 0;
  if (g->mNumLines == 0) return -2;
  GenRzLine last;
  g->GenRz_Get_Line(g->mNumLines, &last);
  g->GenRz_Add_File(aLoc, aName, last.mType != GenRz_Directive_Line);
  return 0;
}

int Add_Hk(cFileInfo *aLoc, const UniChar *aName, bool aIsDir, void *aUser) {
  if (!aIsDir && aName) static_cast<cGenRz *>(aUser)->GenRz_Add_File(aLoc, aName);
  return 0;
}

}  // namespace

void cGenRz::GenRz_Scan_Folder() { FileInfo_Walk_Dir(mFolder, true, Scan_Hk, this, Walk_Files); }

void cGenRz::GenRz_Add_File(const cFileInfo *aDir, const UniChar *aName, bool aAppend) {
  std::string name = Narrow(aName);
  size_t dot = name.find_last_of('.');
  if (dot == std::string::npos) return;
  std::string ext = name.substr(dot);
  int16_t kind = 0, id = 0;
  std::string ref;
  if (Equal_NoCase(ext, ".ico") || Equal_NoCase(ext, ".bmp")) {
    std::string base = name.substr(0, name.find('.'));
    size_t from = base.size();
    while (from > 1 && base[from - 1] >= '0' && base[from - 1] <= '9') --from;
    if (!Parse_Id(base.substr(from), &id) || id == 0) return;
    kind = Equal_NoCase(ext, ".ico") ? GenRz_Kind_Icon : GenRz_Kind_Bitmap;
    std::string path = Narrow(FileInfo_Get_Path(aDir));
    size_t at = Find_NoCase(path, "RezUtils");
    ref = (at == std::string::npos ? std::string() : path.substr(at)) + name;
  } else {
    if (!Equal_NoCase(ext, ".rz") || Is_Script(aName, mScriptFile) || name.size() < 5) return;
    UniChar four[5] = {aName[0], aName[1], aName[2], aName[3], 0};
    if (!UApp_Find_ResFileKind(four, &kind, true)) return;
    if (!Parse_Id(name.substr(4, name.find('.') - 4), &id) || id == 0) return;
    ref = File_Ref(aDir, mName, name);
  }
  int32_t at = aAppend || mNumLines == 0 ? mNumLines + 1 : mNumLines;
  GenRz_Put_Line(GenRz_Res_Line, kind, id, ref, at);
}

std::string cGenRz::GenRz_Text(const std::string &aStamp) {
  std::string out = "#if 1\r\n" + Res_Item(Genrz_Banners, 19) + "\r\n//" + aStamp + "\r\n";
  GenRzLine l;
  for (int32_t n = 1; GenRz_Get_Line(n, &l); ++n)
    if (l.mType == GenRz_Directive_Line && l.mText && l.mText->find("#include") != std::string::npos)
      out += *l.mText + "\r\n";
  for (int16_t k = 1; k <= GenRz_Kinds; ++k) {
    std::string body, key = Res_Item(Genrz_Keywords, k);
    for (int32_t n = 1; GenRz_Get_Line(n, &l); ++n) {
      if (l.mType != GenRz_Res_Line || l.mKind != k) continue;
      // IDs above 32767 as their unsigned value: the resource compiler
      // refuses a minus sign, and the value names the same resource.
      std::string id = "\t" + std::to_string(static_cast<uint16_t>(l.mId));
      body += id + (id.size() < 5 ? "\t\t\t" : "\t\t") + key + "\t\t" + (l.mText ? *l.mText : "") + "\r\n";
    }
    if (!body.empty()) out += "\r\n" + Res_Item(Genrz_Banners, k) + "\r\n" + body;
  }
  return out + "#endif\r\n";
}

namespace {

// The date-and-time line's text of a script as this generator writes it
// (its third line), or false when the script has none there.
bool Stamp_Of(const std::string &aScript, std::string *aOut) {
  const size_t first = aScript.find("\r\n");
  if (first == std::string::npos) return false;
  const size_t line = aScript.find("\r\n", first + 2);
  if (line == std::string::npos || aScript.compare(line, 4, "\r\n//") != 0) return false;
  const size_t end = aScript.find("\r\n", line + 4);
  if (end == std::string::npos) return false;
  *aOut = aScript.substr(line + 4, end - line - 4);
  return true;
}

}  // namespace

ErrCd cGenRz::GenRz_Write(bool aRegroup) {
  mRegroup = aRegroup;
  std::string stamp;
  if (Stamp_Of(mRead, &stamp) && GenRz_Text(stamp) == mRead) return 0;
  cStr date, time;
  Date_Today_To_Str(&date, 3, 1);
  Time_Now_To_Str(&time, 0);
  char d[64] = {0}, t[64] = {0};
  date.Str_Copy_To_Bytes(d, sizeof d, true);
  time.Str_Copy_To_Bytes(t, sizeof t, true);
  std::string text = GenRz_Text(std::string(d) + "\t" + t);
  FilePkg *pkg = FilePkg_New();
  if (!pkg) return ErrStream;
  UniChar name[kNameMax];
  if (!WText_Copy(name, kNameMax, mScriptFile.c_str())) {
    Disp_Obj(pkg);
    return ErrStream;
  }
  ErrCd err = pkg->FilePkg_Set_FileInfo(mFolder, name, false, true);
  if (!err) {
    pkg->FilePkg_Set_Data(reinterpret_cast<Hdl>(&text[0]), static_cast<int32_t>(text.size()));
    err = pkg->FilePkg_Save_To_Disk();
    pkg->FilePkg_Set_Data(nullptr, 0);
  }
  Disp_Obj(pkg);
  return err;
}

namespace {

struct FindCtx {
  const std::u16string *mWanted;
  bool mFound;
};

int Find_Script_Hk(cFileInfo *, const UniChar *aName, bool aIsDir, void *aUser) {
  FindCtx &c = *static_cast<FindCtx *>(aUser);
  if (aIsDir || !aName || WStr_Len(aName) > 255 || !Is_Script(aName, *c.mWanted)) return 0;
  c.mFound = true;
  return 1;
}

}  // namespace

void GenRz_Generate_In(const cFileInfo *aFolder, bool aRebuild, bool aRegroup) {
  cGenRz *g = GenRz_Init(new cGenRz, aFolder);
  if (!g) return;
  FindCtx find = {&g->mScriptFile, false};
  FileInfo_Walk_Dir(g->mFolder, false, Find_Script_Hk, &find, Walk_Files);
  bool write = true;
  if (find.mFound && !aRebuild) {
    // A script that cannot be read is kept as it is rather than replaced
    // by one that lists nothing.
    write = g->GenRz_Read() == 0;
  } else {
    g->mRegroup = 1;
    FileInfo_Walk_Dir(g->mFolder, true, Add_Hk, g, Walk_Files);
  }
  if (write) g->GenRz_Write(aRegroup);
  Bug_Str(("Generated:  " + g->mFileName).c_str());
  Disp_Obj(g);
}

void GenRz_Generate(bool aRebuild, bool aRegroup, bool aShow) {
  EditedResTbl_Set_Location(0, 0, aShow);
  if (!wResEditTbl || !wResEditTbl->mFolder) return;
  GenRz_Generate_In(wResEditTbl->mFolder, aRebuild, aRegroup);
}
