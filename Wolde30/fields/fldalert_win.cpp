// The message of a refused text, by the field's kind (see fldalert.h).
#include "fldalert.h"

#include <string>

#include "applog.h"
#include "fld.h"
#include "imdb.h"
#include "stddlg.h"
#include "str.h"
#include "te.h"

void Fld_Alert_Invalid(cTE *aTE, cFld *aFld) {
  cStr text;
  if (aTE) aTE->TE_Get_Text(&text);
  char ansi[1024];
  text.Str_To_ANSI(ansi, sizeof ansi);
  AppLog_Line((std::string("invalid entry ") + ansi).c_str());
  int16_t type = 0;
  if (IMDB_Fld_Is_Date(aFld)) type = 5;
  else if (IMDB_Fld_Is_Time(aFld)) type = 6;
  else if (aFld && (aFld->mFldType == FldType_Number || aFld->mFldType == FldType_Integer ||
                    aFld->mFldType == FldType_Long || aFld->mFldType == FldType_Duration))
    type = 3;
  if (aTE) aTE->mRefusal = 0;
  Alert_Invalid_Entry(aTE, type);
}
