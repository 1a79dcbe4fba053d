// Objects read back by the form editor (a paste, a delete undone) after
// fields went in between lose only those: a data object its field, a table
// the columns of a subfield, or its binding and every column with its list
// field.
#include <gtest/gtest.h>

#include <vector>

#include "boundform_testkit.h"
#include "formeditcore.h"

namespace {

namespace formeditread_test {

using namespace boundform;

TEST(FormRecord, ObjectsReadBackLoseOnlyTheFieldsTheDocumentNoLongerHolds) {
  constexpr uint16_t kNoFld = 0x8001;
  struct Case {
    const char *mName;
    uint16_t mFile, mFld;   // the field deleted (none: 0)
    uint16_t mNameFld, mChildFld, mList;
  } cases[] = {
      {"nothing gone", 0, 0, kName, kTitle, kWork},
      {"the base field", kProjects, kName, kNoFld, kTitle, kWork},
      {"a subfield", kTasks, kCost, kName, kTitle, kWork},
      {"the child's shown field", kTasks, kTitle, kName, kNoFld, kWork},
      {"the list field", kProjects, kWork, kName, kTitle, 0},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.mName);
    BoundForm b;
    auto *e = static_cast<cFormEditCore *>(Obj_Finish_New(new cFormEditCore));
    e->Form = b.f;
    e->FormEdit_Set_Page(Rect{0, 0, 900, 700});
    for (uint32_t pos = 1; pos <= 3; ++pos) e->FormEdit_Select(FormSelMode_Add, pos);
    std::vector<uint16_t> cols;
    for (int32_t k = 1; k <= b.table->TableCtrl_Get_NumCols(); ++k)
      if (b.table->TableCtrl_Get_Col_FldID(k) != c.mFld || c.mFile != kTasks)
        cols.push_back(b.table->TableCtrl_Get_Col_FldID(k));
    if (!c.mList) cols = {0};   // a table keeps one empty column
    cMemRWBf *buf = MemRWBf_Make(512, true);
    ASSERT_TRUE(e->FormEdit_Write_Sel(buf));
    if (c.mFld) b.db->DB_Delete_Fld(c.mFile, c.mFld, false, 0);
    cMemRWBf *in = MemRWBf_Make_Reader(buf->mData, buf->mPos);
    std::vector<uint32_t> ids;
    ASSERT_TRUE(e->FormEdit_Read_Objs(in, nullptr, &ids));
    Disp_Obj(in);
    Disp_Obj(buf);
    ASSERT_EQ(ids.size(), 3u);
    auto *name = dynamic_cast<DBTextCtrl *>(b.f->QorForm_Get_Ctrl(ids[0]));
    auto *child = dynamic_cast<DBTextCtrl *>(b.f->QorForm_Get_Ctrl(ids[1]));
    auto *table = dynamic_cast<cTableCtrl *>(b.f->QorForm_Get_Ctrl(ids[2]));
    ASSERT_TRUE(name && child && table);
    EXPECT_EQ(name->FldID, c.mNameFld);
    EXPECT_EQ(child->FldID, c.mChildFld);
    EXPECT_EQ(table->OneToManyFldID, c.mList);
    EXPECT_EQ(table->FileID, c.mList ? kTasks : 0);
    std::vector<uint16_t> got;
    for (int32_t k = 1; k <= table->TableCtrl_Get_NumCols(); ++k) got.push_back(table->TableCtrl_Get_Col_FldID(k));
    EXPECT_EQ(got, cols);
    Disp_Obj(e);
  }
}

}  // namespace

}  // namespace formeditread_test
