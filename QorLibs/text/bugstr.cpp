// Trace calls that start from a cStr.
#include "bugstr.h"

#include <cstdarg>
#include <string>

#include "datestl.h"
#include "str.h"

namespace {
std::string Narrow_Of(const cStr *aStr) {
  if (!aStr || aStr->mLen <= 0) return std::string();
  // A code-page character takes at most two bytes.
  std::string out(static_cast<size_t>(aStr->mLen) * 2 + 2, '\0');
  out.resize(static_cast<size_t>(aStr->Str_To_ANSI(out.data(), static_cast<int32_t>(out.size()))));
  return out;
}
}  // namespace

void Bug_StrObj_LongN(const cStr *aStr, int aCount, ...) {
  if (!wBugMode) return;
  va_list ap;
  va_start(ap, aCount);
  std::string text = Narrow_Of(aStr);
  Bug_Vals_V({BugKind_Long, text.c_str(), 0, 0}, aCount, ap);
  va_end(ap);
}

void Bug_StrObj(const cStr *aStr) { Bug_StrObj_LongN(aStr, 0); }
void Bug_StrObj_Long(const cStr *aStr, int32_t v1) { Bug_StrObj_LongN(aStr, 1, v1); }
void Bug_StrObj_2Long(const cStr *aStr, int32_t v1, int32_t v2) { Bug_StrObj_LongN(aStr, 2, v1, v2); }
void Bug_StrObj_3Long(const cStr *aStr, int32_t v1, int32_t v2, int32_t v3) {
  Bug_StrObj_LongN(aStr, 3, v1, v2, v3);
}
void Bug_StrObj_4Long(const cStr *aStr, int32_t v1, int32_t v2, int32_t v3, int32_t v4) {
  Bug_StrObj_LongN(aStr, 4, v1, v2, v3, v4);
}
void Bug_StrObj_5Long(const cStr *aStr, int32_t v1, int32_t v2, int32_t v3, int32_t v4, int32_t v5) {
  Bug_StrObj_LongN(aStr, 5, v1, v2, v3, v4, v5);
}

void Bug_Str_StrObj(const char *aText, const cStr *aStr) {
  if (!wBugMode) return;
  Bug_Str_Text(aText, Narrow_Of(aStr).c_str());
}

void DocHdr_Dump(const DocHdr *aHdr) {
  const DocHdr &h = *aHdr;
  Bug_Str_2Long("VerNum, wSwap = ", h.VerNum, h.MachType != 1);
  Bug_Str_Text("MachType = ", h.MachType == 0 ? "Mac" : "PC");
  if (h.Date > 0) {
    cStr text;
    Date_To_Str_By_Fmt(h.Date, &text, 5, true);   // the long form
    Bug_Str_StrObj("Date = ", &text);
  } else
    Bug_Str("No Date");
  Bug_Str("Lib Versions:");
  for (int i = 0; i < DocHdr_NumLibs; ++i) Bug_TblLine_Long(i, h.LibVers[i]);
}
