// Fuzz target over a contact's clipboard record: whatever the bytes hold,
// reading ends cleanly, never reads more strings than asked or than the
// bytes can hold, and a paste into a card ends cleanly as well.
#include <cstdint>
#include <cstdlib>

#include "contactcard.h"
#include "fldvalfm.h"
#include "imfactory.h"
#include "recform_testkit.h"

namespace {
// The makers of every class a document holds, registered before anything
// here is made, as the program registers them when it starts.
const bool gProgMakers = (IMApp_Register_Makers(), true);

void Count_Each(void *aCtx, int32_t, const cStr *aText) {
  if (aText->mLen < 0) abort();
  ++*static_cast<int32_t *>(aCtx);
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *aData, size_t aSize) {
  int32_t seen = 0;
  int32_t read = ContactScrap_Read(aData, aSize, 20, Count_Each, &seen);
  if (read != seen || read < 0 || read > 20 || static_cast<size_t>(read) * 6 > aSize) abort();
  static RecFormDoc *doc = new RecFormDoc;
  static cFldRefTbl *tbl = ContactCard_Build_FldTbl(doc->mDB, doc->mContact, nullptr);
  cFldValFm *rec = doc->Form(0);
  if (!ContactCard_Paste(rec, doc->mContact, tbl, aData, aSize)) abort();
  Disp_Obj(rec);
  return 0;
}
