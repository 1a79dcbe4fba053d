// The form manager: IDs and positions, new untitled forms, duplicates,
// deleting and moving, the Form-menu flags, and its stream (an empty
// manager's golden bytes in both orders).
#include <gtest/gtest.h>

#include "form_testkit.h"

namespace {

Bytes Empty_Mgr_Bytes(bool aBig) {
  FormFix f(aBig);
  f.Tag().U16(2).U32(0).U32(0);
  return f.mB;
}

TEST(FormMgrStream, EmptyManagerReadsAndWritesInBothByteOrders) {
  for (bool big : {false, true}) {
    DocState doc(big ? 1 : 0);
    ErrCd err = 0;
    cFormMgr *m = static_cast<cFormMgr *>(Read_Into(Empty_Mgr_Bytes(big), New_Test_Mgr(), &err));
    ASSERT_NE(m, nullptr) << big << " err " << err;
    EXPECT_EQ(m->FormMgr_Get_NumForms(), 0);
    EXPECT_EQ(m->IDTbl->mNumLines, 0);
    EXPECT_EQ(m->VersNum, 2);
    EXPECT_EQ(Written(m), Empty_Mgr_Bytes(false));
    Disp_Obj(m);
  }
}

TEST(FormMgr, IDsAreTheLowestFreeAndTheTableTrimsItsEnd) {
  cTestFormMgr *m = New_Test_Mgr();
  ASSERT_NE(m, nullptr);
  EXPECT_EQ(m->FormMgr_New_Untitled(), 1u);
  EXPECT_EQ(m->FormMgr_New_Untitled(), 2u);
  EXPECT_EQ(m->FormMgr_New_Untitled(), 3u);
  m->FormMgr_Delete_At_Pos(m->FormMgr_Get_Pos(2));
  EXPECT_EQ(m->FormMgr_Get_Form(2), nullptr);
  EXPECT_EQ(m->FormMgr_New_Untitled(), 2u);   // the freed ID is given again
  m->FormMgr_Delete_At_Pos(m->FormMgr_Get_Pos(3));
  EXPECT_EQ(m->IDTbl->mNumLines, 2);           // the last line dropped
  EXPECT_EQ(m->FormMgr_Next_FormID(), 3u);
  EXPECT_EQ(m->FormMgr_Get_FormID(1), 1u);
  EXPECT_EQ(m->FormMgr_Get_FormID(2), 2u);
  EXPECT_EQ(m->FormMgr_Get_FormID(0), 0u);
  EXPECT_EQ(m->FormMgr_Get_FormID(3), 0u);
  Disp_Obj(m);
}

TEST(FormMgr, UntitledNamesCountOnFromTheHighestNumber) {
  struct Case {
    std::vector<const char *> mNames;
    const char *mNext;
  } cases[] = {
      {{}, "Untitled 1"},
      {{"Plan"}, "Untitled 1"},
      {{"Untitled 3", "Untitled 7"}, "Untitled 8"},
      {{"Untitled"}, "Untitled 1"},          // the prefix alone counts as 0
      {{"Untitled x", "Untitled 2"}, "Untitled 3"},
      {{"Untitled -5"}, "Untitled 1"},
  };
  for (const Case &c : cases) {
    cTestFormMgr *m = New_Test_Mgr();
    for (const char *n : c.mNames) {
      cQorForm *f = m->FormMgr_New_Form_Obj();
      cStr name(n);
      f->QorForm_Set_Name(&name);
      m->FormMgr_Add_Form(f, 0);
    }
    uint32_t id = m->FormMgr_New_Untitled();
    cStr got;
    m->FormMgr_Get_Form(id)->QorForm_Get_Name(&got);
    EXPECT_EQ(Text_Of(got), c.mNext) << c.mNames.size();
    Disp_Obj(m);
  }
}

TEST(FormMgr, DuplicateAppendsACopyWithANewIDShowing) {
  cTestFormMgr *m = New_Test_Mgr();
  cQorForm *f = m->FormMgr_New_Form_Obj();
  cStr name("Plan");
  f->QorForm_Set_Name(&name);
  f->Width = 300;
  f->QorForm_Add_Ctrl(f->QorForm_New_Ctrl(Ctrl_DBText), 0);
  m->FormMgr_Add_Form(f, 0);
  m->FormMgr_Set_Showing(1, 0);
  EXPECT_EQ(m->FormMgr_Duplicate_At_Pos(1), 2);
  cQorForm *copy = m->FormMgr_Get_Form_At_Pos(2);
  ASSERT_NE(copy, nullptr);
  cStr got;
  copy->QorForm_Get_Name(&got);
  EXPECT_EQ(Text_Of(got), "Copy of Plan");
  EXPECT_EQ(m->FormMgr_Get_FormID(2), 2u);
  EXPECT_TRUE(m->FormMgr_Get_Showing(2));
  EXPECT_EQ(copy->Width, 300);
  EXPECT_EQ(copy->QorForm_Get_NumCtrls(), 1);
  EXPECT_EQ(copy->mFormMgr, m);
  EXPECT_EQ(m->FormMgr_Duplicate_At_Pos(0), 0);
  EXPECT_EQ(m->FormMgr_Duplicate_At_Pos(5), 0);
  EXPECT_EQ(m->FormMgr_Get_NumForms(), 2);
  Disp_Obj(m);
}

TEST(FormMgr, MoveFlagsAndOutOfRangeArgumentsChangeNothing) {
  cTestFormMgr *m = New_Test_Mgr();
  for (int i = 0; i < 3; ++i) m->FormMgr_New_Untitled();
  m->FormMgr_Move(1, 3);
  EXPECT_EQ(m->FormMgr_Get_FormID(1), 2u);
  EXPECT_EQ(m->FormMgr_Get_FormID(3), 1u);
  m->FormMgr_Move(0, 1);
  m->FormMgr_Move(1, 4);
  EXPECT_EQ(m->FormMgr_Get_FormID(1), 2u);
  m->FormMgr_Set_MenuBreak(2, 1);
  m->FormMgr_Set_Showing(3, 0);
  m->FormMgr_Set_MenuBreak(9, 1);
  EXPECT_TRUE(m->FormMgr_Get_MenuBreak(2));
  EXPECT_FALSE(m->FormMgr_Get_Showing(3));
  EXPECT_FALSE(m->FormMgr_Get_MenuBreak(9));
  m->FormMgr_Delete_At_Pos(0);
  m->FormMgr_Delete_At_Pos(4);
  EXPECT_EQ(m->FormMgr_Get_NumForms(), 3);
  Disp_Obj(m);
}

TEST(FormMgr, DumpListsPositionsAndIDs) {
  TraceCapture trace;
  cTestFormMgr *m = New_Test_Mgr();
  m->FormMgr_New_Untitled();
  trace.Lines().clear();
  m->FormMgr_Dump();
  ASSERT_EQ(trace.Lines().size(), 4u);
  EXPECT_EQ(trace.Lines()[0], "============= Form Manager ===============");
  EXPECT_EQ(trace.Lines()[2], "NumLines in ID Table, Next Free = 1, 2");
  EXPECT_EQ(trace.Lines()[3], "Untitled 1 (Position, ID, MenuBreak, Showing) = 1, 1, 0, 1");
  Disp_Obj(m);
}

}  // namespace
