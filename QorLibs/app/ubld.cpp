// The UI-definition translator (see ubld.h).
//
// Error codes (TransErrCode):
//   1 the text ended: in a definition, or silently where a keyword was due
//   2 the scanner failed
//   3 a 16-bit number was expected: not digits with at most one '.', or
//     a count that no stored 16-bit field can hold
//   4 a 32-bit number was expected: the same
//   5 a keyword that is none of the table in Translate_Keyword
//   8 a PCPath with '<' that names neither developer folder
#include "ubld.h"

#include <cstring>
#include <string>
#include <vector>

#include "alert.h"
#include "bug.h"
#include "filepkg.h"
#include "reslook.h"
#include "strlist.h"
#include "txtscan.h"
#include "uapp.h"
#include "ubldpanel.h"
#include "uidef.h"
#include "uidefput.h"
#include "vlt.h"
#include "wtext.h"

int16_t TransErrCode = 0;
int16_t wUDTVersNum = 0;

namespace {

cStr UBldStr;            // the source text (a copy of the loaded bytes)
int32_t gPos = 0;        // the scanner's position in UBldStr
int32_t gLine = 0;       // counts from 1
int32_t gTokLine = 0;    // the line the last token was read on
cStr gOutFolder;         // the last PCPath

constexpr unsigned kInfoBeep = 0x40;
constexpr int32_t kTextMax = 512;

void Set_Err(int16_t aCode, bool aSilent = false) {
  if (TransErrCode) return;
  TransErrCode = aCode;
  if (aSilent) return;
  // The line of the value at fault, not the next one its line end led to.
  Bug_Str_LongN("TransErrCode, Line # = ", 2, int32_t(aCode), gTokLine ? gTokLine : gLine);
  Os_Beep(kInfoBeep);
}

bool Is_Blank(UniChar c) { return c == ' '; }

void Trim_Blanks(cStr *aTok) {
  int32_t from = 0, to = aTok->mLen;
  while (from < to && Is_Blank(aTok->Str_Get_Char(from))) ++from;
  while (to > from && Is_Blank(aTok->Str_Get_Char(to - 1))) --to;
  if (from == 0 && to == aTok->mLen) return;
  cStr part;
  aTok->Str_Get_Substr(&part, from, to);
  aTok->Str_Set(&part);
}

// The scanner answers the end of the text also for a token that the text's
// last character closed; a definition's last token is taken as one closed
// by that character, and only a token the text cuts off is the end.
int16_t Closed_At_End(int16_t aResult, bool aWord, const cStr &aTok) {
  if (aResult != Tok_End || gPos < 1 || gPos > UBldStr.mLen) return aResult;
  const UniChar c = UBldStr.Str_Get_Char(gPos - 1);
  if (c == 13) return Tok_CR;
  if (c == 10) return Tok_LF;
  if (aTok.Str_Is_Empty()) return aResult;
  const bool delim = aWord ? !Char_Is_WordChar(c) : c == 9;
  return delim ? int16_t{Tok_Delim} : aResult;
}

// One token: a word (scanner mode 3) or a text up to a tab or line end
// (mode 1). False, with the token empty, when an error is set or set here.
bool Get_Token(cStr *aTok, bool aWord, bool aEndAllowed) {
  for (;;) {
    aTok->Str_Clear();
    if (TransErrCode) return false;
    if (gPos >= UBldStr.mLen) {
      Set_Err(UBldErr_End, aEndAllowed);
      return false;
    }
    const int32_t before = gPos;
    gTokLine = gLine;
    const int16_t r = Closed_At_End(Str_Next_Token(&UBldStr, &gPos, aWord ? 3 : 1, true, false, false, true, aTok),
                                    aWord, *aTok);
    if (r == Tok_None || gPos <= before) {
      Set_Err(UBldErr_Scan);
      return false;
    }
    if (r == Tok_End) {
      aTok->Str_Clear();
      Set_Err(UBldErr_End, aEndAllowed);
      return false;
    }
    if (r == Tok_CR || r == Tok_LF) {
      // A CR LF pair is one line end.
      if (r == Tok_CR && gPos < UBldStr.mLen && UBldStr.Str_Get_Char(gPos) == '\n') ++gPos;
      ++gLine;
      if (aTok->Str_Is_Empty()) continue;
    }
    if (aWord) {
      Trim_Blanks(aTok);
      if (aTok->Str_Is_Empty()) continue;
    }
    return true;
  }
}

// Digits with at most one '.', or nothing.
bool Is_Number(const cStr *aTok) {
  int dots = 0;
  for (int32_t i = 0; i < aTok->mLen; ++i) {
    const UniChar c = aTok->Str_Get_Char(i);
    if (c == '.' && ++dots <= 1) continue;
    if (c < '0' || c > '9') return false;
  }
  return true;
}

}  // namespace

int16_t UBld_Get_Short() {
  cStr tok;
  if (!Get_Token(&tok, true, false)) return 0;
  if (!Is_Number(&tok)) {
    Set_Err(UBldErr_Short);
    return 0;
  }
  return tok.Str_Get_Short();
}

int32_t UBld_Get_Long() {
  cStr tok;
  if (!Get_Token(&tok, true, false)) return 0;
  if (!Is_Number(&tok)) {
    Set_Err(UBldErr_Long);
    return 0;
  }
  return tok.Str_Get_Long();
}

int16_t UBld_Get_Count() {
  const int16_t n = UBld_Get_Short();
  if (n < 0) Set_Err(UBldErr_Short);
  return TransErrCode ? 0 : n;
}

bool UBld_Get_Bool() { return UBld_Get_Short() == 1; }

Rect UBld_Get_Rect() {
  Rect r;
  r.left = UBld_Get_Short();
  r.top = UBld_Get_Short();
  r.right = UBld_Get_Short();
  r.bottom = UBld_Get_Short();
  return r;
}

void UBld_Set_Err(int16_t aCode) { Set_Err(aCode); }

namespace {

bool Get_Text(cStr *aOut) {
  if (!Get_Token(aOut, false, false)) return false;
  if (aOut->mLen > kTextMax) {
    cStr head;
    aOut->Str_Get_Substr(&head, 0, kTextMax - 1);
    aOut->Str_Set(&head);
  }
  return true;
}

bool Get_Version() {
  cStr tok;
  if (!Get_Token(&tok, true, false) || !Is_Number(&tok)) {
    Bug_Str("No Version #!");
    if (!TransErrCode) Set_Err(UBldErr_Short);
    wUDTVersNum = 0;
  } else {
    wUDTVersNum = tok.Str_Get_Short();
  }
  Bug_Str_Long("wUDTVersNum = ", wUDTVersNum);
  if (wUDTVersNum < 210) {
    Bug_Str("Invalid Version #!");
    wUDTVersNum = 0;
  }
  return wUDTVersNum != 0 && !TransErrCode;
}

// The path of a PCPath: as written, or with a developer folder for its
// "<...>" part.
void Get_Path() {
  cStr path;
  if (!Get_Text(&path)) return;
  const int32_t lt = path.Str_Find_Char('<');
  if (lt < 0) {
    gOutFolder.Str_Set(&path);
    return;
  }
  cStr appl, libs;
  appl.Str_Set_CStr("<DevApplPath>");
  libs.Str_Set_CStr("<DevQorLibsPath>");
  const UniChar *base = nullptr;
  if (path.Str_Find_Str(&appl) >= 0) base = wApp ? wApp->mApplPath : nullptr;
  else if (path.Str_Find_Str(&libs) >= 0) base = wApp ? wApp->mLibsPath : nullptr;
  if (!base) return Set_Err(UBldErr_Path);
  cStr tail;
  const int32_t gt = path.Str_Find_Char('>');
  if (gt >= 0) path.Str_Get_Substr(&tail, gt + 1, Str_End);
  gOutFolder.Str_Set_WStr(base);
  gOutFolder.Str_Append(&tail);
}

// ---- the definition readers: each answers its object, or null on an error ----

cObj *Read_StrList(int16_t aKind, cUBldRWBf *aBuf) {
  const int16_t id = UBld_Get_Short();
  Bug_Str_Long("ResID = ", id);
  if (wUDTVersNum >= 213) Get_Text(&aBuf->mUtilName);
  else aBuf->mUtilName.Str_Set_CStr("Version does not support UtilName");
  const int16_t count = UBld_Get_Count();
  cStrList *list = StrList_New();
  if (!list) return nullptr;
  cStr text;
  bool lost = false;   // a string the list could not take (memory ran out)
  for (int16_t i = 0; i < count && !TransErrCode && !lost; ++i) {
    if (!Get_Text(&text)) break;
    int32_t len = -1;
    const int32_t at = StrList_Insert_Str(list, list->mCount + 1, &text);
    lost = !at || !StrList_Get_StrPtr(list, at, &len) || len != text.mLen;
  }
  if (TransErrCode || lost) {
    Disp_Obj(list);
    return nullptr;
  }
  ResRWBf_Set_Res(aBuf, aKind, static_cast<uint16_t>(id));
  ResRWBf_Set_WriteFlag(aBuf, 1);
  return list;
}

// A definition in its stored form, built by the writer of that form
// (uidefput.h); its stream writer puts the bytes.
class cUBldDef : public cObj {
 public:
  UIDefWtr mW;
  ErrCd Obj_PutTo_RWBf(cRWBf *aBuf) override {
    return mErr = aBuf->RWBf_Put_Bytes(nullptr, 0, mW.mB.data(), static_cast<int32_t>(mW.mB.size()));
  }
};

cUBldDef *New_Def() { return static_cast<cUBldDef *>(Obj_Finish_New(new cUBldDef)); }

// The definition read, with the buffer's (kind, ResID) set; none after an
// error.
cObj *Def_Done(cUBldDef *aDef, cUBldRWBf *aBuf, int16_t aKind, int16_t aResID) {
  if (TransErrCode) {
    Disp_Obj(aDef);
    return nullptr;
  }
  ResRWBf_Set_Res(aBuf, aKind, static_cast<uint16_t>(aResID));
  return aDef;
}

// An item map: (control type, control number, string item) triples.
cObj *Read_Map(int16_t aKind, cUBldRWBf *aBuf) {
  const int16_t id = UBld_Get_Short();
  Bug_Str_Long("ResID = ", id);
  const int16_t count = UBld_Get_Count();
  std::vector<UIDefMapEntry> map;
  for (int16_t i = 0; i < count && !TransErrCode; ++i) {
    UIDefMapEntry e;
    e.mCtlType = UBld_Get_Short();
    e.mCtlNum = UBld_Get_Short();
    e.mItem = UBld_Get_Short();
    map.push_back(e);
  }
  cUBldDef *def = TransErrCode ? nullptr : New_Def();
  if (!def) return nullptr;
  UIDef_Put_Map(def->mW, map.data(), static_cast<int16_t>(map.size()));
  return Def_Done(def, aBuf, aKind, id);
}

// A text-style list: per entry the style and its edit information, in the
// source's order; a version-210 source's sizes are 9.
cObj *Read_TEIL(cUBldRWBf *aBuf) {
  const int16_t id = UBld_Get_Short();
  Bug_Str_Long("ResID = ", id);
  const int16_t count = UBld_Get_Count();
  std::vector<TEILEntry> list;
  for (int16_t i = 0; i < count && !TransErrCode; ++i) {
    TEILEntry e{};
    e.mFont = UBld_Get_Short();
    e.mSize = UBld_Get_Short();
    if (wUDTVersNum == 210) e.mSize = 9;
    e.mStyle = static_cast<uint8_t>(UBld_Get_Short());
    e.mAlign = UBld_Get_Short();
    e.mLeading = UBld_Get_Short();
    e.mColor = static_cast<uint32_t>(UBld_Get_Long());
    e.mExtra = UBld_Get_Short();
    e.mInset = UBld_Get_Short();
    e.mBaseline = UBld_Get_Short();
    e.mLSpacing = UBld_Get_Short();
    e.mMargins = UBld_Get_Rect();
    e.mWrap = UBld_Get_Short();
    e.mGrow = UBld_Get_Short();
    e.mFilter = UBld_Get_Short();
    e.mMaxLen = UBld_Get_Short();
    list.push_back(e);
  }
  cUBldDef *def = TransErrCode ? nullptr : New_Def();
  if (!def) return nullptr;
  UIDef_Put_TEIL(def->mW, list.data(), static_cast<int16_t>(list.size()));
  return Def_Done(def, aBuf, UIDef_TEIL, id);
}

// A panel of kind 3, read and written by ubldpanel.h.
cObj *Read_Panel(int aWhich, cUBldRWBf *aBuf) {
  cUBldDef *def = New_Def();
  if (!def) return nullptr;
  int16_t id = 0;
  if (aWhich == 2) UBld_Read_Tabl(&def->mW, &id);
  else UBld_Read_CPan(&def->mW, &id, aWhich == 1);
  return Def_Done(def, aBuf, UIDef_Util, id);
}

// A control list: 10-byte lines of control type, its number within the
// type (counted from 1), then the first, second and third numbers.
cObj *Read_CtlL(cUBldRWBf *aBuf) {
  const int16_t id = UBld_Get_Short();
  const int16_t count = UBld_Get_Count();
  Bug_Str_Long("ResID = ", id);
  Bug_Str_Long("NumItems = ", count);
  cVLT *tbl = TransErrCode ? nullptr : VLT_New(new cVLT, 10);
  if (!tbl) return nullptr;
  int16_t perType[64] = {0};
  for (int16_t i = 0; i < count && !TransErrCode; ++i) {
    int16_t line[5] = {0, 0, 0, 0, 0};
    line[0] = UBld_Get_Short();
    if (line[0] != 0) {
      const int16_t third = UBld_Get_Short(), first = UBld_Get_Short(), second = UBld_Get_Short();
      line[1] = static_cast<int16_t>(line[0] > 0 && line[0] < 64 ? ++perType[line[0]] : 1);
      line[2] = first, line[3] = second, line[4] = third;
    }
    if (!TransErrCode && !tbl->VLT_Insert_Line(tbl->mNumLines + 1, line)) break;
  }
  if (TransErrCode || tbl->mNumLines != count) {
    Disp_Obj(tbl);
    return nullptr;
  }
  ResRWBf_Set_Res(aBuf, UIDef_CtlL, static_cast<uint16_t>(id));
  return tbl;
}

// A one-time tip: lines up to one starting with "~" ("_" at a line's end
// joins the next directly, else a return), then title, icon, bitmap and
// the number of buttons.
cObj *Read_Qbbt(cUBldRWBf *aBuf) {
  const int16_t id = UBld_Get_Short();
  Bug_Str_Long("ResID = ", id);
  auto *tip = static_cast<cAlert *>(Obj_Finish_New(new cAlert));
  if (!tip) return nullptr;
  cStr line;
  bool join = true;   // no return before the first line
  while (Get_Text(&line) && line.Str_Get_Char(0) != '~') {
    const bool glue = line.mLen > 0 && line.Str_Get_Char(line.mLen - 1) == '_';
    cStr part;   // the token refers to the source: the "_" is cut from a copy
    line.Str_Get_Substr(&part, 0, glue ? line.mLen - 2 : line.mLen - 1);
    if (!join) tip->mText.Str_Append_CStr("\r");
    tip->mText.Str_Append(&part);
    join = glue;
  }
  cStr title;
  if (Get_Text(&title)) {
    if (title.Str_Get_Char(0) == '~') tip->mTitle.Str_Clear();
    else tip->mTitle.Str_Set(&title);
  }
  tip->mIconID = UBld_Get_Short();
  tip->mBitMapID = UBld_Get_Short();
  tip->mNumButtons = UBld_Get_Short();
  if (TransErrCode) {
    Disp_Obj(tip);
    return nullptr;
  }
  ResRWBf_Set_Res(aBuf, UIDef_Qbbt, static_cast<uint16_t>(id));
  return tip;
}

// A window (kind 1) or utility window (kind 2): the title comes from its
// item, the style bits from the seven flags, and a window with extra
// triples floats.
cObj *Read_Wnd(bool aUWnd, cUBldRWBf *aBuf) {
  WndDef d{};
  d.mResID = UBld_Get_Short();
  Bug_Str_Long("ResID = ", d.mResID);
  d.mKind = UBld_Get_Short();
  d.mTitleItem = UBld_Get_Short();
  d.mRect = UBld_Get_Rect();
  d.mDisposeOnClose = UBld_Get_Bool();
  d.mPosSaveType = UBld_Get_Short();
  d.mRefNum = UBld_Get_Short();
  d.mModal = UBld_Get_Bool();
  static const uint32_t kStyleBits[7] = {1, 2, 12, 48, 64, 128, 256};
  for (uint32_t bit : kStyleBits)
    if (UBld_Get_Bool()) d.mStyle |= bit;
  const int16_t triples = UBld_Get_Count();
  for (int32_t i = 0; i < triples * 3 && !TransErrCode; ++i) UBld_Get_Short();
  d.mFloating = triples > 0 ? -1 : 0;
  d.mUWndMark = aUWnd ? 1 : 0;
  cUBldDef *def = New_Def();
  if (!def) return nullptr;
  if (aUWnd) {
    uint32_t flags = UBld_Get_Bool() ? 1 : 0;
    if (wUDTVersNum >= 211) {
      if (UBld_Get_Bool()) flags |= 2;
      if (UBld_Get_Bool()) flags |= 4;
    } else {
      flags |= 6;
    }
    const int16_t count = UBld_Get_Count();
    std::vector<int16_t> utils;
    for (int16_t i = 0; i < count && !TransErrCode; ++i) utils.push_back(UBld_Get_Short());
    UIDef_Put_UWnd(def->mW, d, utils.data(), static_cast<int16_t>(utils.size()), flags);
  } else {
    UIDef_Put_Wnd(def->mW, d);
  }
  return Def_Done(def, aBuf, aUWnd ? UIDef_UWnd : UIDef_Wnd, d.mResID);
}

const char *const kStrLists[] = {"StrL", "UlSL", "MxSL", "FCSL", "BnSL", "CMSL"};

// The object a keyword makes; null with no error for the keywords that
// make none (Vers, MacPath, PCPath).
cObj *Translate_Keyword(const cStr *aKey, cUBldRWBf *aBuf) {
  for (int16_t i = 0; i < 6; ++i)
    if (aKey->Str_Cmp_CStr(kStrLists[i]) == 0) return Read_StrList(static_cast<int16_t>(UIDef_StrL + i), aBuf);
  if (aKey->Str_Cmp_CStr("FCMp") == 0) return Read_Map(UIDef_FCMp, aBuf);
  if (aKey->Str_Cmp_CStr("BnMp") == 0) return Read_Map(UIDef_BnMp, aBuf);
  if (aKey->Str_Cmp_CStr("TEIL") == 0) return Read_TEIL(aBuf);
  if (aKey->Str_Cmp_CStr("CtlL") == 0) return Read_CtlL(aBuf);
  if (aKey->Str_Cmp_CStr("Qbbt") == 0) return Read_Qbbt(aBuf);
  if (aKey->Str_Cmp_CStr("Vers") == 0) {
    Get_Version();
    return nullptr;
  }
  if (aKey->Str_Cmp_CStr("MacPath") == 0) {
    cStr ignored;
    Get_Text(&ignored);
    return nullptr;
  }
  if (aKey->Str_Cmp_CStr("PCPath") == 0) {
    Get_Path();
    return nullptr;
  }
  if (aKey->Str_Cmp_CStr("Wnd") == 0) return Read_Wnd(false, aBuf);
  if (aKey->Str_Cmp_CStr("UWnd") == 0) return Read_Wnd(true, aBuf);
  if (aKey->Str_Cmp_CStr("CPan") == 0) return Read_Panel(0, aBuf);
  if (aKey->Str_Cmp_CStr("PnlC") == 0) return Read_Panel(1, aBuf);
  if (aKey->Str_Cmp_CStr("Tabl") == 0) return Read_Panel(2, aBuf);
  Set_Err(UBldErr_Keyword);
  return nullptr;
}

bool Makes_Object(const cStr *aKey) {
  return aKey->Str_Cmp_CStr("Vers") != 0 && aKey->Str_Cmp_CStr("MacPath") != 0 &&
         aKey->Str_Cmp_CStr("PCPath") != 0;
}

}  // namespace

void cUBldRWBf::Obj_Dispose() {
  mUtilName.Str_Clear();
  cResRWBf::Obj_Dispose();
}

void UBld_Begin(const uint8_t *aData, int32_t aLen) {
  UBldStr.Str_Set_Text_BOM(nullptr, 0, const_cast<uint8_t *>(aData), aLen, true);
  gPos = 0;
  gLine = 1;
  gTokLine = 0;
  TransErrCode = 0;
  gOutFolder.Str_Clear();
}

void UBld_End() {
  UBldStr.Str_Clear();
  gPos = 0;
  gLine = 0;
}

int32_t UBld_Line() { return gLine; }
const cStr *UBld_Out_Folder() { return &gOutFolder; }

void UBld_Translate(UBldBeforeHook aBefore, UBldAfterHook aAfter) {
  if (TransErrCode || !Get_Version()) return;
  auto *buf = static_cast<cUBldRWBf *>(Obj_Finish_New(new cUBldRWBf));
  if (!buf) return;
  buf->mGrowStep = 512;
  if (buf->RWBf_Alloc_Data()) {
    Disp_Obj(buf);
    return;
  }
  cStr key;
  while (Get_Token(&key, true, true)) {
    std::string trace = "Keyword: ";
    char text[64];
    key.Str_To_ANSI(text, sizeof text);
    Bug_Str((trace + text).c_str());
    const bool taken = aBefore && aBefore(&key, buf);
    cObj *obj = taken ? nullptr : Translate_Keyword(&key, buf);
    if (TransErrCode) break;
    if (!taken && !Makes_Object(&key)) continue;
    if (!taken && !obj) break;   // a failed put: the buffer holds part of a definition
    ErrCd err = obj ? obj->Obj_PutTo_RWBf(buf) : 0;
    if (!err) err = buf->RWBf_Flush();
    if (!err && !(aAfter && aAfter(&key, buf, obj))) {
      UniChar folder[UApp_DevPath_Max];
      gOutFolder.Str_Copy_To_Wide(folder, UApp_DevPath_Max, true);
      err = ResRWBf_Write_Res(buf, folder[0] ? folder : nullptr);
    }
    Disp_Obj(obj);
    ResRWBf_Reset(buf);
    buf->mUtilName.Str_Clear();
    if (err) {
      Bug_Str_Long("Write - err = ", err);
      break;
    }
  }
  Disp_Obj(buf);
}

bool UBld_Is_Source_File(const UniChar *aName) {
  const int32_t n = aName ? WStr_Len(aName) : 0;
  if (n < 4) return false;
  const UniChar *ext = aName + n - 4;
  auto is = [&](const char *e) {
    for (int i = 0; i < 4; ++i)
      if (ext[i] != static_cast<UniChar>(e[i])) return false;
    return true;
  };
  return is(".ust") || (is(".udt") && n >= 5 && aName[n - 5] == 'W');
}

namespace {

// The whole file in a new block; the file error, traced, when it cannot be
// opened, sized or read.
int Read_Source(const cFileInfo *aDir, const UniChar *aName, Hdl *aData, int32_t *aLen) {
  UniChar path[UApp_Path_Max];
  if (!FileInfo_Full_Path(aDir, aName, path, UApp_Path_Max)) {
    Bug_Str_Long("Open - aFileErr = ", 206);
    return 206;
  }
  OsFile f = nullptr;
  int err = Os_File_Open(path, Os_Open_Read, Os_Share_Read, &f);
  if (err) {
    Bug_Str_Long("Open - aFileErr = ", err);
    return err;
  }
  err = FileInfo_File_Size(f, aLen);
  if (err) Bug_Str_Long("GetEOF - aFileErr = ", err);
  *aData = err ? nullptr : Hdl_New(*aLen > 0 ? *aLen : 1);
  if (!err && !*aData) err = ErrStream;
  if (!err) {
    int32_t got = *aLen;
    err = FileInfo_File_Read(f, *aData, 0, nullptr, &got);
    if (err) Bug_Str_Long("Read - aFileErr = ", err);
  }
  FileInfo_File_Close(f);
  if (err) {
    Disp_Hdl(*aData);
    *aData = nullptr;
  }
  return err;
}

void Translate_Bytes(const uint8_t *aData, int32_t aLen) {
  UBld_Begin(aData, aLen);
  Bug_Str_Long("UBldStr Len = ", UBldStr.mLen);
  UBld_Translate(nullptr, nullptr);
  UBld_End();
}

int Build_File_Hk(cFileInfo *aDir, const UniChar *aName, bool aIsDir, void *aUser) {
  if (aIsDir || !aName) return 0;
  const int err = UBld_Build_File(aDir, aName);
  int &first = *static_cast<int *>(aUser);
  if (err && !first) first = err;
  return 0;   // one file's failure leaves the others to be translated
}

}  // namespace

int UBld_Build_File(const cFileInfo *aDir, const UniChar *aName) {
  if (!UBld_Is_Source_File(aName)) return 0;
  Bug_Str_WText("UBld_Build_File: ", aName, static_cast<size_t>(WStr_Len(aName)));
  Hdl data = nullptr;
  int32_t len = 0;
  const int err = Read_Source(aDir, aName, &data, &len);
  if (err) return err;
  Translate_Bytes(data, len);
  Disp_Hdl(data);
  return 0;
}

int UBld_Build_Folder(const cFileInfo *aDir, bool aSubfolders) {
  int first = 0;
  const int walked = FileInfo_Walk_Dir(aDir, aSubfolders, Build_File_Hk, &first, Walk_Files);
  return first ? first : walked;
}

void UBld_Build_Utils(bool aWholeFolder, bool aSubfolders) {
  if (aWholeFolder) {
    cFileInfo *dir = FilePkg_Ask_Open_FileInfo(2, true);
    const int err = dir ? UBld_Build_Folder(dir, aSubfolders) : Pkg_Cancelled;
    if (dir) Disp_Obj(dir);
    Bug_Str_Long("Done - ", err);
    return;
  }
  FilePkg *pkg = FilePkg_New();
  if (!pkg) return;
  ErrCd err = pkg->FilePkg_Ask_And_Open(2);
  if (!err && pkg->mData) Translate_Bytes(pkg->mData, pkg->mDataSize);
  Bug_Str_Long("Done - ", err);
  Disp_Obj(pkg);
}
