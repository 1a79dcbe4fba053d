// Spelling of reports and forms: which fields are checked.
#include "imspell.h"

#include <gtest/gtest.h>

#include "imdb_testkit.h"
#include "imfld_testkit.h"

namespace {

TEST(IMSpell, WhichFieldsAreChecked) {
  cIMDB *db = IMDB_New(nullptr, nullptr);
  cStr main("Main File"), cname("Who"), sname("Log");
  db->DB_Add_File(0, new cDBFile, &main, true, true);
  cFld *title = Add_Fld(db, 1, FldType_Text, "Title");
  cFld *number = Add_Fld(db, 1, FldType_Number, "Cost");
  cFld *date = Add_Fld(db, 1, FldType_Date, "Due");
  cFld *calc = db->DB_Add_Fld(1, db->DB_New_Fld(FldType_Calculation), &cname, true, true);
  cFld *hidden = db->DB_Add_Fld(1, db->DB_New_Fld(FldType_Text), &sname, true, false);
  cIMOneToManyFld *contact = IMDB_Add_Special_Fld(db, 1, IMFldType_Contact, &cname);
  cIMOneToManyFld *log = IMDB_Add_Special_Fld(db, 1, IMFldType_SubLog, &sname);
  ASSERT_TRUE(title && number && date && calc && hidden && contact && log);
  struct {
    const char *name;
    cFld *fld;
    bool checked;
  } cases[] = {
      {"text", title, true},
      {"number", number, false},
      {"date", date, false},
      {"calculation", calc, false},
      {"hidden", hidden, false},
      {"computed by its kind", db->DB_Get_Fld(contact->mChildFileID, Contact_FullAddr), false},
      {"a list's text", db->DB_Get_Fld(contact->mChildFileID, Contact_City), true},
      {"none", nullptr, false},
  };
  for (const auto &c : cases) EXPECT_EQ(IMSpell_Fld_Checked(db, c.fld), c.checked) << c.name;
  EXPECT_FALSE(IMSpell_Fld_Checked(nullptr, title));
  Disp_Obj(db);
}

}  // namespace
