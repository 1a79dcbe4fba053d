// The old-value store: values kept before a change read back, later keeps
// replace earlier ones, empty values and values that look like a marker
// are told apart, object values are kept as copies, and what was never
// kept falls back to the current value.
#include <gtest/gtest.h>

#include "db_testkit.h"
#include "fldobj.h"
#include "link.h"
#include "oldvalmgr.h"

namespace {

TEST(OldValMgr, KeepsWhatValuesWereBeforeAChange) {
  cDB *db = Sample_DB();
  cFld *count = Add_Fld(db, kTasks, FldType_Integer, "Count");
  OldValMgr *mgr = OldValMgr_New(new OldValMgr, db);
  ASSERT_NE(mgr, nullptr);
  FldValRef ref;
  EXPECT_FALSE(mgr->OldValMgr_Get_Old(kTasks, kTitle, 1, &ref)) << "nothing kept yet";
  cStr now;
  db->DB_Get_Fld(kTasks, kTitle)->Fld_Val_To_Str(mgr->OldValMgr_Get_Val(kTasks, kTitle, 1), nullptr, &now);
  EXPECT_EQ(Text_Of(now), "Piers") << "nothing kept: the current value";

  mgr->OldValMgr_Keep_Val(kTasks, kTitle, 1);
  Put_Text(db, kTasks, kTitle, 1, "Piles");
  mgr->OldValMgr_Keep_Val(kTasks, kHours, 1);
  Put_Text(db, kTasks, kHours, 1, "2");
  ASSERT_TRUE(mgr->OldValMgr_Get_Old(kTasks, kTitle, 1, &ref));
  cStr text;
  db->DB_Get_Fld(kTasks, kTitle)->Fld_Val_To_Str(ref, nullptr, &text);
  EXPECT_EQ(Text_Of(text), "Piers");
  EXPECT_EQ(mgr->OldValMgr_Get_Long(kTasks, kTasks, kHours, 1), 40);
  EXPECT_EQ(mgr->OldValMgr_Get_Long(kTasks, kNotes, kHours, 1), NilLong) << "another base file";
  EXPECT_EQ(mgr->OldValMgr_Get_Long(kTasks, kTasks, kHours, 2), 120) << "never kept: the current value";

  mgr->OldValMgr_Keep_Val(kTasks, kHours, 1);
  EXPECT_EQ(mgr->OldValMgr_Get_Long(kTasks, kTasks, kHours, 1), 2) << "keeping again keeps the later value";

  mgr->OldValMgr_Keep_Val(kNotes, kNote, 3);   // note 3 holds no text
  ASSERT_TRUE(mgr->OldValMgr_Get_Old(kNotes, kNote, 3, &ref));
  EXPECT_EQ(ref.mLen, 0);

  int16_t marker = static_cast<int16_t>(0x8002);
  db->DB_Put_FldVal(kTasks, count->mFldID, 1, FldValRef_Make(nullptr, 0, &marker, 2));
  mgr->OldValMgr_Keep_Val(kTasks, count->mFldID, 1);
  EXPECT_EQ(mgr->OldValMgr_Get_Short(kTasks, kTasks, count->mFldID, 1), marker) << "a real value, not the empty mark";

  mgr->OldValMgr_Clear();
  EXPECT_FALSE(mgr->OldValMgr_Get_Old(kTasks, kTitle, 1, &ref));
  Disp_Obj(mgr);
  Disp_Obj(db);
}

TEST(OldValMgr, ObjectValuesAreKeptAsCopies) {
  cDB *db = Sample_DB();
  cObjectFld *web = Add_Web(db, "old site");
  cStr other("new site");
  FldValRef ref;
  OldValMgr *mgr = OldValMgr_New(new OldValMgr, db);
  mgr->OldValMgr_Keep_Val(kProjects, web->mFldID, 1);
  mgr->OldValMgr_Keep_Val(kProjects, web->mFldID, 1);   // the first copy is replaced
  web->Fld_Str_To_Val(&other, nullptr, &ref);
  web->Fld_Put_Val(1, ref);
  ASSERT_TRUE(mgr->OldValMgr_Get_Old(kProjects, web->mFldID, 1, &ref));
  EXPECT_NE(FldValRef_Get_Obj(ref), web->ObjectFld_Get_Obj(1));
  cStr text;
  web->Fld_Val_To_Str(ref, nullptr, &text);
  EXPECT_EQ(Text_Of(text), "old site");
  mgr->OldValMgr_Keep_Val(kProjects, web->mFldID, 2);   // no object: kept as empty
  ASSERT_TRUE(mgr->OldValMgr_Get_Old(kProjects, web->mFldID, 2, &ref));
  EXPECT_EQ(ref.mLen, 0);
  Disp_Obj(mgr);
  Disp_Obj(db);
}

}  // namespace
