// The Options dialog's General and Numbers pages (see options.h).
#include "options.h"

#include <cerrno>
#include <cstdlib>

#include "recentfiles.h"

int16_t Options_Startup_Radio(uint32_t aOpts) {
  int16_t radio = 0;
  for (int16_t b = 0; b < 5; ++b)
    if (aOpts & (1u << b)) radio = int16_t(b + 1);
  return radio;
}

uint32_t Options_Startup_Apply(uint32_t aOpts, int16_t aRadio) {
  if (aRadio < 1 || aRadio > 5) return aOpts;
  return (aOpts & ~31u) | (1u << (aRadio - 1));
}

// The list keeps at least one file; emptying it is Clear All's.
bool Options_Recent_Valid(int32_t aCount) { return aCount >= 1 && aCount <= Options_Recent_Max(); }

// The separator after the list takes the base id + 1 + count.
static_assert(RecentFiles_Base_Cmd + 1 + RecentFiles_Max_Limit < MenuCmd_File_New);
int32_t Options_Recent_Max() { return RecentFiles_Max_Limit; }

bool Options_Read_Recent(const char *aText, int16_t *aCount) {
  if (!aText) return false;
  while (*aText == ' ') ++aText;
  char *end = nullptr;
  errno = 0;
  const long v = strtol(aText, &end, 10);
  if (end == aText || errno) return false;
  while (*end == ' ') ++end;
  if (*end || v < -32768 || v > 32767 || !Options_Recent_Valid(int32_t(v))) return false;
  *aCount = int16_t(v);
  return true;
}

namespace {
// A symbol character that a number's own text could be mistaken for.
bool Numeric(char16_t c) { return (c >= u'0' && c <= u'9') || c == u'-' || c == u'+'; }

bool Plain(const std::u16string &aSym, size_t aMin, size_t aMax) {
  if (aSym.size() < aMin || aSym.size() > aMax) return false;
  for (char16_t c : aSym)
    if (Numeric(c)) return false;
  return true;
}
}  // namespace

bool Options_Num_Sym_Valid(int16_t aField, const std::u16string &aSym) {
  switch (aField) {
    case OptNum_DecPt: return Plain(aSym, 1, 1) && aSym != u" ";
    case OptNum_ThouSep: return Plain(aSym, 0, 1);
    case OptNum_ListSep: return Plain(aSym, 1, 1);
    case OptNum_CurSym: return Plain(aSym, 0, 4);
    default: return false;
  }
}

int16_t Options_Num_Syms_Refused(const OptNumSyms &aSyms) {
  const std::u16string *syms[4] = {&aSyms.mDecPt, &aSyms.mThouSep, &aSyms.mListSep, &aSyms.mCurSym};
  for (int16_t f = OptNum_DecPt; f <= OptNum_CurSym; ++f)
    if (!Options_Num_Sym_Valid(f, *syms[f - 1])) return f;
  if (aSyms.mThouSep == aSyms.mDecPt) return OptNum_ThouSep;
  if (aSyms.mListSep == aSyms.mDecPt) return OptNum_ListSep;
  if (aSyms.mCurSym.find(aSyms.mDecPt) != std::u16string::npos) return OptNum_CurSym;
  return 0;
}

std::u16string Options_Num_Example(const OptNumSyms &aSyms) {
  return aSyms.mCurSym + u"1" + aSyms.mThouSep + u"234" + aSyms.mDecPt + u"56   7" + aSyms.mListSep + u"8";
}
