// The system font table.
#include "sysfonttbl.h"

#include <cstring>
#include <new>

#include "recentfonts.h"

cSysFontTbl *wFontTable = nullptr;

namespace {
void Free_Line(SysFontLine *aLine) {
  delete aLine->mName;
  aLine->mName = nullptr;
  Disp_Obj(aLine->mScripts);
  aLine->mScripts = nullptr;
}

bool Append_Script(SysFontLine *aLine, const cStr *aScript) {
  cStr own;   // the table keeps 2-byte text whatever the caller's width
  own.Str_Set(aScript);
  return own.Str_Is_Empty() || aLine->mScripts->BlkTbl_Set_Str(0, &own);
}

// A new line for a family: its name and an empty script table.
bool Make_Line(SysFontLine *aLine, const cStr *aName, const uint8_t *aLogFont, int32_t aLogFontSize,
               int16_t aFontType) {
  memset(aLine, 0, sizeof *aLine);
  int32_t n = aLogFontSize < 0 ? 0 : aLogFontSize > Font_LogFont_Wide ? Font_LogFont_Wide : aLogFontSize;
  if (aLogFont && n) memcpy(aLine->mLogFont, aLogFont, size_t(n));
  aLine->mFontType = aFontType;
  aLine->mName = new (std::nothrow) cStr;
  aLine->mScripts = BlkTbl_New(new cBlkTbl);
  if (!aLine->mName || !aLine->mScripts) {
    Free_Line(aLine);
    return false;
  }
  aLine->mName->Str_Set(aName);
  return true;
}
}  // namespace

void cSysFontTbl::Obj_Init() {
  cVLT::Obj_Init();
  mSizeLine = sizeof(SysFontLine);
  if (!mErr) mRecent = static_cast<cRecentFonts *>(Obj_Finish_New(new cRecentFonts));
}

void cSysFontTbl::Obj_Dispose() {
  Disp_Obj(mRecent);
  mRecent = nullptr;
  cVLT::Obj_Dispose();
}

void cSysFontTbl::VLT_Disp_Lines() {
  for (int32_t i = 1; i <= mNumLines; ++i) Free_Line(reinterpret_cast<SysFontLine *>(VLT_LinePtr_NoCheck(i)));
  mNumLines = 0;
}

SysFontLine *cSysFontTbl::FontTbl_Line(int16_t aID) {
  return reinterpret_cast<SysFontLine *>(VLT_Get_LinePtr(aID));
}

cSysFontTbl *Font_New_Table(bool aWide) {
  cSysFontTbl *table = static_cast<cSysFontTbl *>(Obj_Finish_New(new cSysFontTbl));
  if (!table) return nullptr;
  table->mWide = aWide ? 1 : 0;
  Font_Free_Table();
  wFontTable = table;
  return table;
}

void Font_Free_Table() {
  Disp_Obj(wFontTable);
  wFontTable = nullptr;
}

bool FontTbl_Search(const cStr *aName, int32_t *aLine) {
  int32_t lo = 1, hi = wFontTable ? wFontTable->mNumLines : 0;
  while (lo <= hi) {
    int32_t mid = lo + (hi - lo) / 2;
    int c = wFontTable->FontTbl_Line(static_cast<int16_t>(mid))->mName->Str_Compare_Locale(aName, false);
    if (c == 0) {
      *aLine = mid;
      return true;
    }
    if (c < 0)
      lo = mid + 1;
    else
      hi = mid - 1;
  }
  *aLine = lo;
  return false;
}

bool Font_Add_Family(const cStr *aName, const cStr *aScript, const uint8_t *aLogFont, int32_t aLogFontSize,
                     int16_t aFontType) {
  if (!wFontTable) return false;
  int32_t at = 0;
  if (FontTbl_Search(aName, &at)) return Append_Script(wFontTable->FontTbl_Line(static_cast<int16_t>(at)), aScript);
  if (wFontTable->mNumLines >= MaxShort) return false;   // ids are 16-bit
  SysFontLine line;
  if (!Make_Line(&line, aName, aLogFont, aLogFontSize, aFontType)) return false;
  if (!Append_Script(&line, aScript) || !wFontTable->VLT_Insert_Line(at, &line)) {
    Free_Line(&line);
    return false;
  }
  return true;
}

int16_t Font_Count() { return wFontTable ? static_cast<int16_t>(wFontTable->mNumLines) : 0; }

bool Font_Get_Name(int16_t aID, cStr *aName) {
  SysFontLine *line = wFontTable ? wFontTable->FontTbl_Line(aID) : nullptr;
  if (!line) {
    aName->Str_Clear();
    return false;
  }
  aName->Str_Set(line->mName);
  return true;
}

int16_t Font_Find_By_Name(const cStr *aName, int32_t n) {
  for (int16_t id = 1; id <= Font_Count(); ++id) {
    const cStr *name = wFontTable->FontTbl_Line(id)->mName;
    if ((n <= 0 ? name->Str_Cmp(aName) : name->Str_CmpN(aName, n)) == 0) return id;
  }
  return 0;
}

bool Font_Get_LogFont(int16_t aID, uint8_t *aOut) {
  SysFontLine *line = wFontTable ? wFontTable->FontTbl_Line(aID) : nullptr;
  if (!line) return false;
  memcpy(aOut, line->mLogFont, wFontTable->mWide ? Font_LogFont_Wide : Font_LogFont_Narrow);
  return true;
}
