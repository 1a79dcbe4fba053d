// Text editors of form objects: where they lie, what they show, how they
// clip, and a static text that holds every typed character at once.
#include <gtest/gtest.h>

#include "form_testkit.h"
#include "te.h"

namespace {

struct EditForm {
  cTestForm *f = New_Test_Form();
  EditForm() {
    f->mFlds[1] = TestFld{"Item", DTyp_Text, {"Doors", "Frames"}};
    f->mFlds[2] = TestFld{"Cost", DTyp_Double, {"120", "80"}};
    f->mNumRows = 2;
  }
  ~EditForm() { Disp_Obj(f); }
  template <class T> T *Add(int16_t aKind, Rect r) {
    T *c = static_cast<T *>(f->QorForm_New_Ctrl(aKind));
    c->Ctrl_Set_Rect(r);
    f->QorForm_Add_Ctrl(c, 0);
    return c;
  }
  void Place() { f->QorForm_Set_Frame(Rect{0, 0, 300, 200}, Pt{10, 20}, true); }
};

std::string Text(cTE *te) {
  cStr s;
  te->TE_Get_Text(&s);
  return Text_Of(s);
}

TEST(FormEditors, DataObjectEditorShowsTheValueInItsTextRectangle) {
  EditForm e;
  auto *d = e.Add<DBTextCtrl>(Ctrl_DBText, Rect{10, 10, 110, 34});
  d->FileID = 1;
  d->FldID = 1;
  e.Place();
  cTE *te = d->Ctrl_New_Editor(0, 32000, nullptr);
  ASSERT_NE(te, nullptr);
  EXPECT_EQ(Text(te), "[Item]") << "the design look";
  EXPECT_TRUE(Rect_Is_Equal(te->mDest, Rect{21, 31, 119, 53})) << "Frame inset by 1 for the sunken look";
  EXPECT_EQ(te->mEInfo.EGrowKind, 3);
  EXPECT_EQ(te->mEInfo.BrkType, 0);
  Disp_Obj(te);
  e.f->QorForm_Set_CurRec(1, false);
  te = d->Ctrl_New_Editor(0, 32000, nullptr);
  EXPECT_EQ(Text(te), "Doors");
  // Clipped to the form's inner rectangle, or to the object itself.
  EXPECT_TRUE(Rect_Is_Equal(te->mView, Rect{21, 31, 119, 53}));
  Disp_Obj(te);
  d->ClipToForm = 0;
  te = d->Ctrl_New_Editor(0, 0, nullptr);
  EXPECT_TRUE(Rect_Is_Equal(te->mView, d->Frame));
  e.f->QorForm_Set_Frame(Rect{0, 0, 300, 200}, Pt{40, 20}, true);
  d->Ctrl_Place_Editor(te);
  EXPECT_TRUE(Rect_Is_Equal(te->mView, Rect{0, 0, 300, 200}));
  EXPECT_EQ(te->mDest.left, 51);
  Disp_Obj(te);
}

TEST(FormEditors, StaticTextHoldsWhatIsTyped) {
  EditForm e;
  auto *s = e.Add<cStaticTextCtrl>(Ctrl_StaticText, Rect{10, 50, 200, 70});
  cStr title("Site");
  s->StaticText_Set_Text(&title);
  s->TextX = 4;
  e.Place();
  cTE *te = s->Ctrl_New_Editor(4, 4, nullptr);
  ASSERT_NE(te, nullptr);
  EXPECT_EQ(te->mDest.left, 24) << "inset by the text offset";
  EXPECT_EQ(te->mEInfo.BrkType, 2);
  EXPECT_EQ(te->mEInfo.EGrowKind, 2);
  te->TE_Set_Sel(4, 4);   // without a window the editor takes no selection of its own
  for (UniChar c : {u' ', u'L', u'o', u'g'}) te->TE_Key_Char(c);
  EXPECT_EQ(Text_Of(s->mText), "Site Log") << "the object follows every key";
  EXPECT_TRUE(te->mChanged);
  Disp_Obj(te);
  EXPECT_EQ(e.Add<cFormCtrl>(Ctrl_Rect, Rect{0, 0, 5, 5})->Ctrl_New_Editor(0, 0, nullptr), nullptr);
}

TEST(FormEditors, CellEditorsTakeTheCellAndItsFieldAlignment) {
  EditForm e;
  auto *t = e.Add<cTableCtrl>(Ctrl_Table, Rect{10, 100, 210, 180});
  t->OneToManyFldID = 9;
  t->TableCtrl_Add_Col(2, 80);
  t->TableCtrl_Add_Col(1, 120);
  e.Place();
  e.f->QorForm_Set_CurRec(3, false);
  cTE *te = t->TableCtrl_New_Cell_Editor(2, 2, 0, 32000, nullptr);
  ASSERT_NE(te, nullptr);
  EXPECT_EQ(Text(te), "80");
  EXPECT_TRUE(Rect_Is_Equal(te->mDest, t->TableCtrl_Get_Cell_Rect(2, 2)));
  EXPECT_EQ(te->mTInfo.TAlignment, -1);
  EXPECT_EQ(te->mEInfo.BrkType, 0);
  Disp_Obj(te);
  EXPECT_EQ(t->TableCtrl_New_Cell_Editor(3, 1, 0, 0, nullptr), nullptr);
}

}  // namespace
