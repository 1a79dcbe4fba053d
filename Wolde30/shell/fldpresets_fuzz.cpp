// Fuzz target over the text pasted into a field's choice list on the
// Presets page: whatever the clipboard holds (the bytes read as UTF-16
// text), the paste ends cleanly, no choice holds a line break, no choice is
// there twice, and pasting the list's own copied text back adds nothing.
#include <cstdint>
#include <cstdlib>

#include "fldpresets.h"
#include "imdb_testkit.h"
#include "imfactory.h"

namespace {
// The makers of every class a document holds, registered before anything
// here is made, as the program registers them when it starts.
const bool gProgMakers = (IMApp_Register_Makers(), true);

cFld *Text_Fld() {
  static cFld *fld = [] {
    NumFmt_Set_Dflt_Syms();
    cIMDB *db = IMDB_New(nullptr, nullptr);
    cStr name("Main File");
    db->DB_Add_File(0, new cDBFile, &name, true, true);
    return Add_Fld(db, 1, FldType_Text, "F");
  }();
  return fld;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *aData, size_t aSize) {
  if (aSize > 1 << 16) return 0;
  cStr text;
  text.Str_Set_Data(nullptr, 0, aData, static_cast<int32_t>(aSize & ~size_t{1}), 2);
  cFldPresets page;
  page.Presets_Init(Text_Fld());
  page.Presets_Choose(Presets_PopUp);
  page.Presets_Paste_Text(&text);
  int32_t n = page.Presets_Num();
  if (n < 0 || n > text.mLen + 1) abort();
  cStr a, b;
  for (int32_t i = 1; i <= n; ++i) {
    page.Presets_Get(i, &a);
    for (int32_t k = 0; k < a.mLen; ++k)
      if (a.Str_Get_Char(k) == 13 || a.Str_Get_Char(k) == 10) abort();
    for (int32_t j = i + 1; j <= n; ++j) {
      page.Presets_Get(j, &b);
      if (a.Str_Cmp(&b) == 0) abort();
    }
  }
  cStr copy;
  page.Presets_Copy_Text(&copy);
  page.Presets_Paste_Text(&copy);
  if (page.Presets_Num() != n) abort();
  return 0;
}
