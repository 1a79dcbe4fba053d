// Spelling of reports and forms: the fields it checks.
#include "imspell.h"

#include "fld.h"
#include "imdb.h"

namespace {
constexpr int16_t kTextValues = 1;
}  // namespace

bool IMSpell_Fld_Checked(cDB *aDB, cFld *aFld) {
  return aDB && aFld && aFld->Fld_Get_DTyp() == kTextValues && IMDB_Can_Edit_Fld(aDB, aFld, false);
}
