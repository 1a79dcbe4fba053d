// The Object Properties dialog's values without a window: pages and titles
// by the selection, mixed values left alone by Apply, the pop-ups' cells,
// the Data pages (fields, tab order, picture sizes, table columns and
// summaries), the table's styles, and a deleted object or a changed
// selection never written through.
#include <gtest/gtest.h>

#include "form_testkit.h"
#include "formeditcore.h"
#include "objprops.h"
#include "undocmd.h"

namespace {

// A dialog whose field hooks offer a table of the test: data fields of
// file 1 and, for the list fields, the fields of child file 2.
class cTestProps : public cObjProps {
 public:
  std::vector<ObjFld> mFlds, mListFlds, mSubFlds;
  std::vector<ObjFld> ObjProps_Get_FldList(bool aList, uint16_t aFileID) override {
    return aList ? mListFlds : aFileID == 2 ? mSubFlds : mFlds;
  }
  uint16_t ObjProps_Link_File(uint16_t, uint16_t aFldID) override {
    for (const ObjFld &f : mListFlds)
      if (f.mFldID == aFldID) return 2;
    return 0;
  }
  bool ObjProps_Fld_Exists(uint16_t aFileID, uint16_t aFldID) override {
    for (const ObjFld &f : aFileID == 2 ? mSubFlds : mFlds)
      if (f.mFldID == aFldID) return true;
    return false;
  }
};

struct Objprops_Kit {
  cTestForm *form = New_Test_Form();
  cFormEditCore *e = static_cast<cFormEditCore *>(Obj_Finish_New(new cFormEditCore));
  Objprops_Kit() {
    e->Form = form;
    e->FormEdit_Set_Page(Rect{0, 0, 900, 700});
  }
  ~Objprops_Kit() {
    Disp_Obj(e);
    Disp_Obj(form);
  }
  cFormCtrl *Add(int16_t aKind, int16_t aLeft = 10) {
    cFormCtrl *c = form->QorForm_New_Ctrl(aKind);
    c->Ctrl_Set_Rect(Rect{aLeft, 10, int16_t(aLeft + 40), 30});
    form->QorForm_Add_Ctrl(c, 0);
    return c;
  }
  void Select(std::initializer_list<cFormCtrl *> aObjs) {
    e->FormEdit_Leave();
    for (cFormCtrl *c : aObjs)
      e->FormEdit_Select(FormSelMode_Add, uint32_t(form->QorForm_Get_Ctrl_Pos(c->CtrlID)));
  }
};

Bytes Stream_Bytes(cFormCtrl *c) { return Written(c); }

TEST(ObjProps, PagesAndTitlesBySelection) {
  struct Case {
    std::vector<int16_t> kinds;
    bool text, style, data;
    int16_t title;
  } cases[] = {
      {{Ctrl_Rect}, false, false, false, 4},
      {{Ctrl_Circle}, false, false, false, 3},
      {{Ctrl_Line}, false, false, false, 2},
      {{Ctrl_DBText}, true, true, true, 6},
      {{Ctrl_StaticText}, true, true, true, 5},
      {{Ctrl_Table}, true, true, true, 7},
      {{Ctrl_Image}, false, true, true, 8},
      {{Ctrl_DBText, Ctrl_DBText}, true, true, false, 6},
      {{Ctrl_StaticText, Ctrl_Rect}, true, false, false, 1},
      {{Ctrl_Rect, Ctrl_StaticText}, false, false, false, 1},
  };
  for (const Case &c : cases) {
    Objprops_Kit k;
    std::vector<cFormCtrl *> objs;
    for (size_t i = 0; i < c.kinds.size(); ++i) objs.push_back(k.Add(c.kinds[i], int16_t(10 + 60 * i)));
    k.e->FormEdit_Leave();
    for (cFormCtrl *o : objs) k.e->FormEdit_Select(FormSelMode_Add, uint32_t(k.form->QorForm_Get_Ctrl_Pos(o->CtrlID)));
    cTestProps p;
    ASSERT_TRUE(p.ObjProps_Setup(k.e, nullptr)) << c.kinds[0];
    EXPECT_EQ(p.ObjProps_Has_Page(ObjPage_Appear), true);
    EXPECT_EQ(p.ObjProps_Has_Page(ObjPage_Text), c.text) << c.kinds[0] << "/" << c.kinds.size();
    EXPECT_EQ(p.ObjProps_Has_Page(ObjPage_Style), c.style) << c.kinds[0] << "/" << c.kinds.size();
    EXPECT_EQ(p.ObjProps_Has_Page(ObjPage_Data), c.data) << c.kinds[0] << "/" << c.kinds.size();
    EXPECT_EQ(p.ObjProps_Title_Item(), c.title) << c.kinds[0] << "/" << c.kinds.size();
  }
  Objprops_Kit k;
  cTestProps p;
  EXPECT_FALSE(p.ObjProps_Setup(k.e, nullptr));   // nothing selected
  EXPECT_FALSE(p.ObjProps_Setup(nullptr, k.Add(Ctrl_Rect)));
}

TEST(ObjProps, LocksOnOffOnStayUnlessClicked) {
  Objprops_Kit k;
  cFormCtrl *a = k.Add(Ctrl_Rect, 10), *b = k.Add(Ctrl_Rect, 70), *c = k.Add(Ctrl_Rect, 130);
  a->Locked = 1, b->Locked = 0, c->Locked = 1;
  k.Select({a, b, c});
  {
    cTestProps p;
    ASSERT_TRUE(p.ObjProps_Setup(k.e, nullptr));
    EXPECT_TRUE(p.MixedLock);
    p.WorkObj->BorderSize = 4;
    p.ObjProps_Apply(nullptr);
    EXPECT_EQ(std::vector<int>({a->Locked, b->Locked, c->Locked}), std::vector<int>({1, 0, 1}));
    EXPECT_EQ(b->BorderSize, 4);
  }
  cTestProps p;
  ASSERT_TRUE(p.ObjProps_Setup(k.e, nullptr));
  p.MixedLock = false;   // the check box clicked off
  p.WorkObj->Locked = 0;
  p.ObjProps_Apply(nullptr);
  EXPECT_EQ(std::vector<int>({a->Locked, b->Locked, c->Locked}), std::vector<int>({0, 0, 0}));
}

TEST(ObjProps, MixedValuesAreLeftAloneByApply) {
  Objprops_Kit k;
  cFormCtrl *a = k.Add(Ctrl_Rect, 10), *b = k.Add(Ctrl_Rect, 70);
  a->FillColor = 3, b->FillColor = 5;
  a->FillPat = b->FillPat = 2;
  a->ShadowX = 2, b->ShadowX = -3;
  a->ShadowY = b->ShadowY = 4;
  a->Show = CtrlShow_Print, b->Show = CtrlShow_Screen;
  k.Select({a, b});
  cTestProps p;
  ASSERT_TRUE(p.ObjProps_Setup(k.e, nullptr));
  EXPECT_EQ(p.WorkObj->FillColor, FormEdit_NilLong);
  EXPECT_EQ(cObjProps::ObjProps_Color_Cell(p.WorkObj->FillColor), 0);   // no cell shown
  EXPECT_EQ(p.WorkObj->FillPat, 2);
  EXPECT_EQ(p.WorkObj->ShadowX, NilShort);
  EXPECT_EQ(p.WorkObj->Show, NilShort);
  p.WorkObj->BorderColor = cObjProps::ObjProps_Cell_Color(7);
  // The Y offset field emptied: the offsets stay as they were.
  cStr empty;
  p.WorkObj->ShadowY = cObjProps::ObjProps_Parse_Offset(&empty);
  p.ObjProps_Apply(nullptr);
  EXPECT_EQ(a->FillColor, 3u);
  EXPECT_EQ(b->FillColor, 5u);
  EXPECT_EQ(a->BorderColor, 6u);
  EXPECT_EQ(b->BorderColor, 6u);
  EXPECT_EQ(a->ShadowX, 2);
  EXPECT_EQ(b->ShadowX, -3);
  EXPECT_EQ(a->ShadowY, 4);
  EXPECT_EQ(a->Show, CtrlShow_Print);
  EXPECT_EQ(b->Show, CtrlShow_Screen);
}

TEST(ObjProps, CellEncodings) {
  struct SizeCase {
    int16_t cell, size;
  } sizes[] = {{1, -2}, {2, -1}, {3, 1}, {5, 3}, {11, 9}, {0, NilShort}, {12, NilShort}};
  for (const SizeCase &c : sizes) {
    EXPECT_EQ(cObjProps::ObjProps_Cell_Size(c.cell), c.size) << c.cell;
    if (c.size != NilShort) EXPECT_EQ(cObjProps::ObjProps_Size_Cell(c.size), c.cell) << c.size;
  }
  EXPECT_EQ(cObjProps::ObjProps_Size_Cell(NilShort), 0);
  EXPECT_EQ(cObjProps::ObjProps_Color_Cell(0), 1);
  EXPECT_EQ(cObjProps::ObjProps_Color_Cell(15), 16);
  EXPECT_EQ(cObjProps::ObjProps_Color_Cell(FormEdit_NilLong), 0);
  EXPECT_EQ(cObjProps::ObjProps_Cell_Color(17), FormEdit_NilLong);
  struct OffCase {
    const char *text;
    int16_t dir, parsed, stepped;
  } offs[] = {{"", 1, NilShort, 1},         {"-4", 3, -4, -5},          {"7", 1, 7, 8},
              {"x", 3, NilShort, -1},        {"32000", 1, 32000, 32000}, {"40000", 1, 32000, 32000},
              {"40000", 3, 32000, 31999},    {"-70000", 1, -32000, -31999},
              {"-99999999999", 1, -32000, -31999}};
  for (const OffCase &c : offs) {
    cStr s;
    s.Str_Set_CStr(c.text);
    EXPECT_EQ(cObjProps::ObjProps_Parse_Offset(&s), c.parsed) << c.text;
    EXPECT_EQ(cObjProps::ObjProps_Step_Offset(&s, c.dir), c.stepped) << c.text;
  }
}

// The pages' typed numbers: a number the field cannot hold is refused, not
// cut to 16 bits (40000 would be a shadow of -25536).
TEST(ObjProps, TypedNumbersOutsideTheirFieldsAreRefused) {
  struct Case {
    int16_t kind;
    const char *text;
    bool ok;
    int32_t value;
  } cases[] = {
      {ObjNum_Offset, "", true, NilShort},       {ObjNum_Offset, " -4", true, -4},
      {ObjNum_Offset, "32000", true, 32000},     {ObjNum_Offset, "40000", false, 0},
      {ObjNum_Offset, "-32001", false, 0},       {ObjNum_Offset, "x", false, 0},
      {ObjNum_ImgSize, "", true, 0},             {ObjNum_ImgSize, "120px", true, 120},
      {ObjNum_ImgSize, "70000", false, 0},       {ObjNum_ImgSize, "-5", false, 0},
      {ObjNum_TitleHth, "0", true, 0},           {ObjNum_TitleHth, "-1", false, 0},
      {ObjNum_TitleHth, "99999999999", false, 0}, {ObjNum_TextInset, "abc", false, 0},
      {ObjNum_TextInset, "-12", true, -12},      {ObjNum_TextInset, "", true, 0},
  };
  for (const Case &c : cases) {
    cStr s;
    s.Str_Set_CStr(c.text);
    int32_t v = 0;
    EXPECT_EQ(cObjProps::ObjProps_Read_Num(c.kind, &s, &v), c.ok) << c.kind << " " << c.text;
    EXPECT_EQ(v, c.value) << c.kind << " " << c.text;
  }
}

TEST(ObjProps, LineHasNoFillAndStylesGoOnlyToTheirKind) {
  Objprops_Kit k;
  cFormCtrl *l = k.Add(Ctrl_Line);
  k.Select({l});
  cTestProps p;
  ASSERT_TRUE(p.ObjProps_Setup(k.e, nullptr));
  EXPECT_FALSE(p.ObjAppear_Fill_Enabled());
  auto *s1 = static_cast<cStaticTextCtrl *>(k.Add(Ctrl_StaticText, 70));
  auto *s2 = static_cast<cStaticTextCtrl *>(k.Add(Ctrl_StaticText, 130));
  s1->BoxStyle = 1, s2->BoxStyle = 3;
  k.Select({s1, s2});
  cTestProps q;
  ASSERT_TRUE(q.ObjProps_Setup(k.e, nullptr));
  cObjProps::ObjProps_Set_BoxStyle(q.WorkObj, 2);
  // The selection grows by a line before Apply: the Styles page skips it.
  k.e->FormEdit_Select(FormSelMode_Add, uint32_t(k.form->QorForm_Get_Ctrl_Pos(l->CtrlID)));
  q.ObjProps_Apply(nullptr);
  EXPECT_EQ(s1->BoxStyle, 2);
  EXPECT_EQ(s2->BoxStyle, 2);
}

TEST(ObjProps, TextStyleKeepsDifferingFontsAndTakesANewSize) {
  Objprops_Kit k;
  cFormCtrl *a = k.Add(Ctrl_StaticText, 10), *b = k.Add(Ctrl_StaticText, 70);
  const int16_t f1 = k.form->mFontMap->FontMap_Get_Index(101, true);
  const int16_t f2 = k.form->mFontMap->FontMap_Get_Index(102, true);
  ASSERT_NE(f1, f2);
  a->mTInfo.TFont = f1, b->mTInfo.TFont = f2;
  a->mTInfo.TSize = 9, b->mTInfo.TSize = 12;
  a->mTInfo.TColor = b->mTInfo.TColor = 4;
  k.Select({a, b});
  cTestProps p;
  ASSERT_TRUE(p.ObjProps_Setup(k.e, nullptr));
  EXPECT_EQ(p.TextStyle.TFont, TIKeep_Font);
  EXPECT_EQ(p.TextStyle.TSize, TIKeep_Size);
  EXPECT_EQ(p.TextStyle.TColor, 4);
  TInfo panel = p.TextStyle;
  panel.TSize = 14;
  p.ObjProps_Apply(&panel);
  EXPECT_EQ(a->mTInfo.TFont, f1);
  EXPECT_EQ(b->mTInfo.TFont, f2);
  EXPECT_EQ(a->mTInfo.TSize, 14);
  EXPECT_EQ(b->mTInfo.TSize, 14);
}

TEST(ObjProps, FieldPopUpLayout) {
  struct Case {
    int32_t flds, rows, cols, shown;
  } cases[] = {{0, 1, 1, 0}, {1, 1, 1, 1}, {30, 30, 1, 30}, {31, 30, 2, 31}, {45, 30, 2, 45},
               {60, 30, 3, 60}, {509, 30, 17, 509}, {510, 30, 17, 510}, {600, 30, 17, 510}};
  for (const Case &c : cases) {
    ObjFldLayout l = cObjProps::ObjProps_Fld_Layout(c.flds);
    EXPECT_EQ(l.mRows, c.rows) << c.flds;
    EXPECT_EQ(l.mCols, c.cols) << c.flds;
    EXPECT_EQ(l.mShown, c.shown) << c.flds;
    EXPECT_LE(l.mRows * l.mCols, ObjProps_Max_Cells) << c.flds;
  }
  // 45 fields: 60 cells, the 15 after the last field disabled.
  ObjFldLayout l = cObjProps::ObjProps_Fld_Layout(45);
  EXPECT_EQ(l.mRows * l.mCols - l.mShown, 15);
}

TEST(ObjProps, DataObjectFieldLabelAndTabOrder) {
  Objprops_Kit k;
  auto *d = static_cast<DBTextCtrl *>(k.Add(Ctrl_DBText, 10));
  auto *other = static_cast<DBTextCtrl *>(k.Add(Ctrl_DBText, 70));
  other->FileID = 1, other->FldID = 5;
  k.Add(Ctrl_DBText, 130);
  ASSERT_EQ(k.form->TabTbl->mNumLines, 3);
  k.Select({d});
  cTestProps p;
  for (uint16_t f = 1; f <= 45; ++f) p.mFlds.push_back({1, f, false});
  ASSERT_TRUE(p.ObjProps_Setup(k.e, nullptr));
  ASSERT_EQ(p.FldList.size(), 45u);
  EXPECT_TRUE(p.FldList[4].mUsed);    // field 5 shown by another object
  EXPECT_FALSE(p.FldList[5].mUsed);
  EXPECT_TRUE(p.LabelOffered);
  p.DataObj_Choose(60);   // beyond the last line: the last field
  EXPECT_EQ(static_cast<DBTextCtrl *>(p.WorkObj)->FldID, 45);
  EXPECT_TRUE(p.LabelChecked);
  p.DataObj_Choose(0);
  EXPECT_FALSE(p.LabelChecked);
  p.DataObj_Choose(7);
  struct TabCase {
    const char *text;
    int32_t want;
  } tabs[] = {{"0", 1}, {"-5", 1}, {"99", 3}, {"2", 2}, {"", 2}};
  for (const TabCase &c : tabs) {
    cStr s;
    s.Str_Set_CStr(c.text);
    p.DataObj_Set_TabOrder(&s);
    EXPECT_EQ(p.TabOrder, c.want) << c.text;
  }
  p.DataObj_Step_TabOrder(1);
  p.DataObj_Step_TabOrder(1);
  EXPECT_EQ(p.TabOrder, 3);   // stops at the last position
  p.DataObj_Step_TabOrder(3), p.DataObj_Step_TabOrder(3), p.DataObj_Step_TabOrder(3);
  EXPECT_EQ(p.TabOrder, 1);
  p.ObjProps_Apply(nullptr);
  EXPECT_EQ(d->FldID, 7);
  EXPECT_EQ(k.form->QorForm_Get_Tab_Pos(d->CtrlID), 1);
  EXPECT_TRUE(p.ObjProps_Wants_Label());
  // An object that already shows an offered field gets no label check box.
  k.Select({other});
  cTestProps q;
  q.mFlds = p.mFlds;
  ASSERT_TRUE(q.ObjProps_Setup(k.e, nullptr));
  EXPECT_FALSE(q.LabelOffered);
}

TEST(ObjProps, StaticTextDataPage) {
  Objprops_Kit k;
  auto *s = static_cast<cStaticTextCtrl *>(k.Add(Ctrl_StaticText));
  k.Select({s});
  cTestProps p;
  ASSERT_TRUE(p.ObjProps_Setup(k.e, nullptr));
  auto *w = static_cast<cStaticTextCtrl *>(p.WorkObj);
  w->mText.Str_Set_CStr("Name:");
  w->TextX = 4, w->TextY = -2;
  EXPECT_EQ(Text_Of(s->mText), "");   // nothing before Apply
  p.ObjProps_Apply(nullptr);
  EXPECT_EQ(Text_Of(s->mText), "Name:");
  EXPECT_EQ(s->TextX, 4);
  EXPECT_EQ(s->TextY, -2);
}

TEST(ObjProps, ImageSizesAndProportion) {
  Objprops_Kit k;
  auto *img = static_cast<cImageCtrl *>(k.Add(Ctrl_Image));
  img->Ctrl_Set_Rect(Rect{10, 10, 210, 110});   // 100 high, 200 wide
  img->mPict->Pict_Set_Bits(3, Rect{0, 0, 200, 100}, Hdl_New(8));
  k.Select({img});
  cTestProps p;
  ASSERT_TRUE(p.ObjProps_Setup(k.e, nullptr));
  EXPECT_TRUE(p.KeepProportion);
  p.ImageSize_Set(1, 50);
  EXPECT_EQ(p.ImgWidth, 100);
  p.ImageSize_Set(2, 75);
  EXPECT_EQ(p.ImgHeight, 37);
  p.ImageSize_Set(1, 4);
  EXPECT_EQ(p.ImgHeight, 10);
  EXPECT_EQ(p.ImgWidth, 20);
  p.KeepProportion = false;
  p.ImageSize_Set(2, 4);
  EXPECT_EQ(p.ImgWidth, 10);
  EXPECT_EQ(p.ImgHeight, 10);
  p.ImageSize_Set(1, 60);
  p.ObjProps_Apply(nullptr);
  EXPECT_EQ(img->mRect.bottom - img->mRect.top, 60);
  EXPECT_EQ(img->mRect.right - img->mRect.left, 10);
  EXPECT_TRUE(p.Image_Original_Size());
  EXPECT_EQ(p.ImgWidth, 200);
  // Without a picture: no lock, and Original Size changes nothing.
  auto *bare = static_cast<cImageCtrl *>(k.Add(Ctrl_Image, 300));
  k.Select({bare});
  cTestProps q;
  ASSERT_TRUE(q.ObjProps_Setup(k.e, nullptr));
  EXPECT_FALSE(q.KeepProportion);
  EXPECT_FALSE(q.Image_Original_Size());
  EXPECT_EQ(q.ImgWidth, 40);
}

struct TableKit : Objprops_Kit {
  cTableCtrl *t = nullptr;
  cTestProps p;
  TableKit() {
    form->mFlds[11] = {"Qty", DTyp_Double, {}};
    form->mFlds[12] = {"Due", DTyp_Date, {}};
    form->mFlds[13] = {"At", DTyp_Time, {}};
    form->mFlds[14] = {"Note", DTyp_Text, {}};
    form->mFlds[15] = {"Count", DTyp_Long, {}};
    t = static_cast<cTableCtrl *>(Add(Ctrl_Table));
    Select({t});
    p.mListFlds = {{1, 9, false}};
    p.mSubFlds = {{2, 11, false}, {2, 12, false}, {2, 13, false}, {2, 14, false}, {2, 15, false}};
  }
  std::vector<uint16_t> Cols(cTableCtrl *aT) {
    std::vector<uint16_t> out;
    for (int32_t i = 1; i <= aT->TableCtrl_Get_NumCols(); ++i) out.push_back(aT->TableCtrl_Get_Col_FldID(i));
    return out;
  }
};

TEST(ObjProps, TableColumnsAddRemoveClear) {
  TableKit k;
  ASSERT_TRUE(k.p.ObjProps_Setup(k.e, nullptr));
  cTableCtrl *w = k.p.ObjProps_Table();
  k.p.TableData_Choose_ListFld(1);
  EXPECT_EQ(k.Cols(w), std::vector<uint16_t>({0}));   // several subfields: one empty column
  EXPECT_EQ(w->OneToManyFldID, 9);
  EXPECT_EQ(w->FileID, 2);
  EXPECT_FALSE(k.p.TableDataCPan_Remove_Col());        // the empty column stays
  ASSERT_TRUE(k.p.TableDataCPan_Add_Col());            // 11 in place of the empty column
  ASSERT_TRUE(k.p.TableDataCPan_Add_Col());            // 12 after it
  k.p.CurCol = 1;
  ASSERT_TRUE(k.p.TableDataCPan_Add_Col());            // 13 after the current column 1
  EXPECT_EQ(k.Cols(w), std::vector<uint16_t>({11, 13, 12}));
  EXPECT_EQ(k.p.CurCol, 2);
  w->TableCtrl_Move_Col(3, 1);                          // the handle of column 3 dragged to line 1
  EXPECT_EQ(k.Cols(w), std::vector<uint16_t>({12, 11, 13}));
  cStr ten;
  ten.Str_Set_CStr("10");
  k.p.TableData_Set_Col_Width(1, &ten);
  EXPECT_EQ(w->TableCtrl_Get_Col_Width(1), 30);
  int32_t sum = 0;
  for (int32_t i = 1; i <= w->TableCtrl_Get_NumCols(); ++i) sum += w->TableCtrl_Get_Col_Width(i);
  EXPECT_EQ(w->mRect.right - w->mRect.left, sum);
  k.p.CurCol = 2;
  ASSERT_TRUE(k.p.TableDataCPan_Remove_Col());
  EXPECT_EQ(k.Cols(w), std::vector<uint16_t>({12, 13}));
  k.p.TableDataCPan_Clear_Cols();
  EXPECT_EQ(k.Cols(w), std::vector<uint16_t>({0}));
  EXPECT_EQ(k.p.TableDataCPan_Cur_Col(), 0);
  // The last subfield added: the subfield list steps no further.
  k.p.CurSubFld = 5;
  k.p.CurCol = 1;
  ASSERT_TRUE(k.p.TableDataCPan_Add_Col());
  EXPECT_EQ(k.p.CurSubFld, 5);
  k.p.CurSubFld = 0;
  EXPECT_FALSE(k.p.TableDataCPan_Add_Col());   // no subfield chosen
  // Nothing reaches the table before Apply; then the columns do, and the
  // title style the Styles page wrote in the same Apply stays.
  EXPECT_EQ(k.Cols(k.t), std::vector<uint16_t>({0}));
  k.p.TitleTInfo.TSize = 17;
  k.p.ObjProps_Apply(nullptr);
  EXPECT_EQ(k.Cols(k.t), std::vector<uint16_t>({15}));
  EXPECT_EQ(k.t->mTitleTInfo.TSize, 17);
  EXPECT_EQ(k.t->OneToManyFldID, 9);
}

// The table's Tab Order is taken as typed: a number below 1 or beyond the
// tab table (an empty field too) puts the table last.
TEST(ObjProps, TableTabOrderOutOfRangeGoesLast) {
  struct TabCase {
    const char *text;
    int32_t want;
  } cases[] = {{"0", 3}, {"", 3}, {"-2", 3}, {"99", 3}, {"2", 2}, {"1", 1}};
  for (const TabCase &c : cases) {
    TableKit k;
    k.Add(Ctrl_DBText, 70);
    k.Add(Ctrl_DBText, 130);
    ASSERT_EQ(k.form->TabTbl->mNumLines, 3);
    k.Select({k.t});
    ASSERT_TRUE(k.p.ObjProps_Setup(k.e, nullptr));
    ASSERT_EQ(k.p.TabOrder, 1);
    cStr s;
    s.Str_Set_CStr(c.text);
    k.p.TableData_Set_TabOrder(&s);
    k.p.ObjProps_Apply(nullptr);
    EXPECT_EQ(k.form->QorForm_Get_Tab_Pos(k.t->CtrlID), c.want) << c.text;
    EXPECT_EQ(k.form->TabTbl->mNumLines, 3) << c.text;
  }
}

TEST(ObjProps, OneSubfieldBecomesTheOnlyColumn) {
  TableKit k;
  k.p.mSubFlds = {{2, 14, false}};
  ASSERT_TRUE(k.p.ObjProps_Setup(k.e, nullptr));
  k.p.TableData_Choose_ListFld(1);
  EXPECT_EQ(k.Cols(k.p.ObjProps_Table()), std::vector<uint16_t>({14}));
}

TEST(ObjProps, SummariesOfferedByFieldType) {
  TableKit k;
  ASSERT_TRUE(k.p.ObjProps_Setup(k.e, nullptr));
  k.p.TableData_Choose_ListFld(1);
  for (int i = 0; i < 5; ++i) k.p.TableDataCPan_Add_Col();
  cTableCtrl *w = k.p.ObjProps_Table();
  struct Case {
    uint16_t fld;
    const char *offered;   // Count, Total, Average, Minimum, Maximum
  } cases[] = {{11, "11111"}, {12, "10111"}, {13, "10111"}, {14, "10000"}, {15, "10000"}};
  for (const Case &c : cases) {
    int32_t col = 0;
    for (int32_t i = 1; i <= w->TableCtrl_Get_NumCols(); ++i)
      if (w->TableCtrl_Get_Col_FldID(i) == c.fld) col = i;
    ASSERT_NE(col, 0) << c.fld;
    std::string got;
    for (int16_t kind = Sum_Count; kind <= Sum_Max; ++kind) got += k.p.TableData_Sum_Offered(col, kind) ? '1' : '0';
    EXPECT_EQ(got, c.offered) << c.fld;
  }
  k.p.TableDataCPan_Clear_Cols();
  std::string empty;
  for (int16_t kind = Sum_Count; kind <= Sum_Max; ++kind) empty += k.p.TableData_Sum_Offered(1, kind) ? '1' : '0';
  EXPECT_EQ(empty, "00000");
  k.p.CurCol = 1;
  k.p.TableData_Set_Sum(Sum_Count, true);
  TableCol col;
  ASSERT_TRUE(w->TableCtrl_Get_Col(1, &col));
  EXPECT_EQ(col.Sums[0], 1);
}

TEST(ObjProps, TableStylesMixedAndRowHeight) {
  Objprops_Kit k;
  auto *a = static_cast<cTableCtrl *>(k.Add(Ctrl_Table, 10));
  auto *b = static_cast<cTableCtrl *>(k.Add(Ctrl_Table, 200));
  a->TitleHeight = 20, b->TitleHeight = 26;
  a->RowHeight = 16, b->RowHeight = 18;
  a->ShowTitles = 1, b->ShowTitles = 0;
  a->mTitleTInfo.TColor = 2, b->mTitleTInfo.TColor = 5;
  a->mTitleTInfo.TSize = b->mTitleTInfo.TSize = 9;
  k.Select({a, b});
  cTestProps p;
  ASSERT_TRUE(p.ObjProps_Setup(k.e, nullptr));
  EXPECT_FALSE(p.SameFlag[TblFlag_Titles]);
  EXPECT_TRUE(p.SameFlag[TblFlag_VLines]);
  EXPECT_EQ(p.ObjProps_Table()->TitleHeight, NilShort);
  EXPECT_TRUE(p.MixedRowHeight);
  EXPECT_EQ(p.TitleTInfo.TColor, TIKeep_Color);
  p.TitleTInfo.TSize = 12;
  p.TableStyle_Set_Flag(TblFlag_VLines, false);
  p.ObjProps_Apply(nullptr);
  EXPECT_EQ(a->TitleHeight, 20);
  EXPECT_EQ(b->TitleHeight, 26);
  EXPECT_EQ(a->RowHeight, 16);
  EXPECT_EQ(b->RowHeight, 18);
  EXPECT_EQ(a->ShowTitles, 1);
  EXPECT_EQ(b->ShowTitles, 0);
  EXPECT_EQ(a->VLines, 0);
  EXPECT_EQ(b->VLines, 0);
  EXPECT_EQ(a->mTitleTInfo.TColor, 2);
  EXPECT_EQ(b->mTitleTInfo.TColor, 5);
  EXPECT_EQ(b->mTitleTInfo.TSize, 12);
  // Row height: typed 2 becomes 8; the arrows start at 8 and stop there.
  struct Case {
    const char *text;
    int16_t dir;   // 0 typed
    int16_t want;
  } rows[] = {{"2", 0, 8}, {"", 1, 8}, {"8", 3, 8}, {"5", 3, 8}, {"12", 3, 11}, {"12", 1, 13}};
  for (const Case &c : rows) {
    cStr s, out;
    s.Str_Set_CStr(c.text);
    if (c.dir) p.TableStyle_Step_RowHeight(&s, c.dir, &out);
    else p.TableStyle_Set_RowHeight(&s);
    EXPECT_EQ(p.ObjProps_Table()->RowHeight, c.want) << c.text << "/" << c.dir;
  }
  EXPECT_FALSE(p.MixedRowHeight);
  p.ObjProps_Apply(nullptr);
  EXPECT_EQ(a->RowHeight, 13);
  EXPECT_EQ(b->RowHeight, 13);
  // Title height's arrows: a number beyond the field steps from its end
  // rather than wrapping to 16 bits.
  struct Step {
    const char *text;
    int16_t dir;
    int16_t want;
  } steps[] = {{"", 1, 8}, {"8", 3, 8}, {"20", 3, 19}, {"20", 1, 21}, {"40000", 1, 32000}, {"40000", 3, 31999},
               {"99999999999", 1, 32000}};
  for (const Step &c : steps) {
    cStr s, out;
    s.Str_Set_CStr(c.text);
    p.TableStyle_Step_TitleHeight(&s, c.dir, &out);
    EXPECT_EQ(p.ObjProps_Table()->TitleHeight, c.want) << c.text << "/" << c.dir;
    EXPECT_EQ(out.Str_Get_Long(), c.want) << c.text << "/" << c.dir;
  }
}

// The dialog is not modal: the object may go, or the selection move to an
// object of another kind, while it is open.
TEST(ObjProps, DeletedObjectOrMovedSelectionIsNeverWrittenThrough) {
  Objprops_Kit k;
  auto *s = static_cast<cStaticTextCtrl *>(k.Add(Ctrl_StaticText, 10));
  cFormCtrl *r = k.Add(Ctrl_Rect, 70);
  k.Select({s});
  cTestProps p;
  ASSERT_TRUE(p.ObjProps_Setup(k.e, nullptr));
  static_cast<cStaticTextCtrl *>(p.WorkObj)->mText.Str_Set_CStr("moved");
  p.WorkObj->BorderSize = 5;
  k.Select({r});
  const Bytes before = Stream_Bytes(r);
  p.ObjProps_Apply(nullptr);
  EXPECT_EQ(Text_Of(s->mText), "moved");   // the data page went to its own object
  EXPECT_EQ(r->BorderSize, 5);              // the appearance to the selection
  Bytes after = Stream_Bytes(r);
  EXPECT_EQ(before.size(), after.size());
  k.form->QorForm_Delete_Ctrl(s->CtrlID, true);
  EXPECT_EQ(p.ObjProps_Orig(), nullptr);
  p.WorkObj->BorderSize = 7;
  p.ObjProps_Apply(nullptr);
  EXPECT_EQ(r->BorderSize, 5);
}

// A field deleted while the dialog stays open (the form's objects lost it
// already) does not come back with Apply: a subfield takes its column, the
// list field the table's binding and columns, a data object's field stays
// gone while the page's other values are written.
TEST(ObjProps, FieldsDeletedWhileOpenAreNotGivenBack) {
  struct Case {
    const char *name;
    bool listGone;
    std::vector<uint16_t> cols;
    uint16_t list;
  } cases[] = {{"subfield", false, {11}, 9}, {"list field", true, {0}, 0}};
  for (const Case &c : cases) {
    TableKit k;
    ASSERT_TRUE(k.p.ObjProps_Setup(k.e, nullptr));
    k.p.TableData_Choose_ListFld(1);
    ASSERT_TRUE(k.p.TableDataCPan_Add_Col());
    ASSERT_TRUE(k.p.TableDataCPan_Add_Col());
    k.p.ObjProps_Apply(nullptr);
    ASSERT_EQ(k.Cols(k.t), std::vector<uint16_t>({11, 12})) << c.name;
    if (c.listGone) {
      k.p.mListFlds.clear();
      k.t->TableCtrl_Delete_All_Cols();
      k.t->OneToManyFldID = k.t->FileID = 0;
    } else {
      k.p.mSubFlds.erase(k.p.mSubFlds.begin() + 1);
      k.t->TableCtrl_Delete_Col(2);
    }
    k.p.ObjProps_Apply(nullptr);
    EXPECT_EQ(k.Cols(k.t), c.cols) << c.name;
    EXPECT_EQ(k.t->OneToManyFldID, c.list) << c.name;
    EXPECT_EQ(k.t->FileID, c.list ? 2 : 0) << c.name;
  }
  Objprops_Kit k;
  auto *d = static_cast<DBTextCtrl *>(k.Add(Ctrl_DBText));
  k.Select({d});
  cTestProps p;
  p.mFlds = {{1, 7, false}};
  ASSERT_TRUE(p.ObjProps_Setup(k.e, nullptr));
  p.DataObj_Choose(1);
  p.mFlds.clear();
  d->FileID = d->FldID = 0x8001;
  static_cast<DBTextCtrl *>(p.WorkObj)->Enterable = 0;
  p.ObjProps_Apply(nullptr);
  EXPECT_EQ(d->FldID, 0x8001);
  EXPECT_EQ(d->FileID, 0x8001);
  EXPECT_EQ(d->Enterable, 0);
}

// Told that fields went while it stays open, the dialog's working copy and
// its lists follow at once, as the form's objects did: what the Data page
// shows is the document's, before any Apply.
TEST(ObjProps, TheWorkingCopyAndListsFollowFieldsDeletedWhileOpen) {
  struct Case {
    const char *name;
    bool listGone;
    std::vector<uint16_t> cols;   // the working copy's columns afterwards
    uint16_t list;
    size_t subFlds;
  } cases[] = {{"subfield", false, {11, 13}, 9, 4}, {"list field", true, {0}, 0, 0}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    TableKit k;
    ASSERT_TRUE(k.p.ObjProps_Setup(k.e, nullptr));
    k.p.TableData_Choose_ListFld(1);
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(k.p.TableDataCPan_Add_Col());
    cTableCtrl *w = k.p.ObjProps_Table();
    ASSERT_EQ(k.Cols(w), std::vector<uint16_t>({11, 12, 13}));
    k.p.CurCol = 3;
    if (c.listGone) {
      k.p.mListFlds.clear();
      k.p.mSubFlds.clear();
    } else {
      k.p.mSubFlds.erase(k.p.mSubFlds.begin() + 1);
    }
    k.p.ObjProps_Flds_Changed();
    EXPECT_EQ(k.Cols(w), c.cols);
    EXPECT_EQ(w->OneToManyFldID, c.list);
    EXPECT_EQ(k.p.ListFldList.size(), c.listGone ? 0u : 1u);
    EXPECT_EQ(k.p.SubFldList.size(), c.subFlds);
    EXPECT_EQ(k.p.CurSubFld, c.subFlds ? 1 : 0);
    EXPECT_EQ(k.p.TableDataCPan_Cur_Col(), c.listGone ? 1 : 2) << "the current column was the third";
    EXPECT_EQ(k.Cols(k.t), std::vector<uint16_t>({0})) << "the form's own table is untouched";
  }
  // A data object's field gone, and one still there.
  for (bool gone : {true, false}) {
    SCOPED_TRACE(gone ? "data object, its field gone" : "data object, another field gone");
    Objprops_Kit k;
    auto *d = static_cast<DBTextCtrl *>(k.Add(Ctrl_DBText));
    k.Select({d});
    cTestProps p;
    p.mFlds = {{1, 7, false}, {1, 8, false}};
    ASSERT_TRUE(p.ObjProps_Setup(k.e, nullptr));
    p.DataObj_Choose(1);
    p.mFlds.erase(p.mFlds.begin() + (gone ? 0 : 1));
    p.ObjProps_Flds_Changed();
    auto *w = static_cast<DBTextCtrl *>(p.WorkObj);
    EXPECT_EQ(w->FldID, gone ? 0x8001 : 7);
    EXPECT_EQ(p.FldList.size(), 1u);
    EXPECT_EQ(d->FldID, 0) << "the object itself waits for Apply";
  }
}

// The dialog stays open while the editor moves the object and the palettes
// colour it: Apply writes what the pages changed and keeps those.
TEST(ObjProps, ApplyKeepsWhatTheEditorChangedMeanwhile) {
  for (int16_t kind : {Ctrl_Table, Ctrl_Image, Ctrl_Rect}) {
    Objprops_Kit k;
    cFormCtrl *c = k.Add(kind);
    k.Select({c});
    cTestProps p;
    ASSERT_TRUE(p.ObjProps_Setup(k.e, nullptr)) << kind;
    p.WorkObj->BorderColor = 4;   // the page's change
    Rect moved = c->mRect;
    Rect_Offset(&moved, 100, 50);
    c->Ctrl_Set_Rect(moved);
    c->FillColor = 7;             // the palette's
    p.ObjProps_Apply(nullptr);
    EXPECT_EQ(c->mRect.left, moved.left) << kind;
    EXPECT_EQ(c->mRect.top, moved.top) << kind;
    EXPECT_EQ(c->FillColor, 7u) << kind;
    EXPECT_EQ(c->BorderColor, 4u) << kind;
  }
}


// The static text retyped in place and the table resized and its row
// height dragged in the editor while the dialog stays open: an Apply that
// only changes the border keeps them.
TEST(ObjProps, ApplyKeepsTextAndSizesChangedInTheEditorMeanwhile) {
  {
    Objprops_Kit k;
    auto *s = static_cast<cStaticTextCtrl *>(k.Add(Ctrl_StaticText));
    s->mText.Str_Set_CStr("Name");
    k.Select({s});
    cTestProps p;
    ASSERT_TRUE(p.ObjProps_Setup(k.e, nullptr));
    cStr typed("Full name");
    s->StaticText_Set_Text(&typed);
    s->TextX = 6;
    p.WorkObj->BorderColor = 4;
    p.ObjProps_Apply(nullptr);
    EXPECT_EQ(Text_Of(s->mText), "Full name");
    EXPECT_EQ(s->TextX, 6);
    EXPECT_EQ(s->BorderColor, 4u);
  }
  TableKit k;
  ASSERT_TRUE(k.p.ObjProps_Setup(k.e, nullptr));
  Rect wider = k.t->mRect;
  wider.right = int16_t(wider.right + 80);
  wider.bottom = int16_t(wider.bottom + 40);
  k.t->Ctrl_Set_Rect(wider);
  k.t->TableCtrl_Set_RowHeight(24, true);
  k.p.WorkObj->BorderColor = 4;
  k.p.ObjProps_Apply(nullptr);
  EXPECT_EQ(k.t->mRect.right, wider.right);
  EXPECT_EQ(k.t->mRect.bottom, wider.bottom);
  EXPECT_EQ(k.t->TableCtrl_Get_Col_Width(1), wider.right - wider.left);
  EXPECT_EQ(k.t->RowHeight, 24);
  EXPECT_EQ(k.t->BorderColor, 4u);
}

// Meanwhile the text palette makes the data object bold and the static
// text's own text is typed in place: Apply writes the spacing and border
// the pages changed and keeps the style and the text.
TEST(ObjProps, ApplyKeepsTheTextAndStyleTheEditorChangedMeanwhile) {
  {
    Objprops_Kit k;
    cFormCtrl *d = k.Add(Ctrl_DBText);
    k.Select({d});
    cTestProps p;
    ASSERT_TRUE(p.ObjProps_Setup(k.e, nullptr));
    TInfo page = p.TextStyle;
    page.TLeading = -2;       // the page's change
    d->mTInfo.TStyle = 1;     // the palette's
    p.ObjProps_Apply(&page);
    EXPECT_EQ(d->mTInfo.TLeading, -2);
    EXPECT_EQ(d->mTInfo.TStyle, 1) << "Apply took back the palette's bold";
  }
  Objprops_Kit k;
  auto *s = static_cast<cStaticTextCtrl *>(k.Add(Ctrl_StaticText));
  s->mText.Str_Set_CStr("Old");
  k.Select({s});
  cTestProps p;
  ASSERT_TRUE(p.ObjProps_Setup(k.e, nullptr));
  p.WorkObj->BorderColor = 4;   // the page's change
  s->mText.Str_Set_CStr("Typed");
  TInfo page = p.TextStyle;
  p.ObjProps_Apply(&page);
  EXPECT_EQ(s->BorderColor, 4u);
  EXPECT_EQ(Text_Of(s->mText), "Typed") << "Apply took back the text typed in place";
  // The selection moved to another text meanwhile: it takes the border,
  // not the size the dialog's object has.
  auto *t = static_cast<cStaticTextCtrl *>(k.Add(Ctrl_StaticText, 70));
  t->mTInfo.TSize = 14;
  k.Select({t});
  p.ObjProps_Apply(&page);
  EXPECT_EQ(t->BorderColor, 4u);
  EXPECT_EQ(t->mTInfo.TSize, 14) << "Apply gave the other text the dialog's size";
}

// A value tried, applied, then chosen back as it was when the dialog
// opened: the second Apply writes it too, on every page.
TEST(ObjProps, AValueChosenBackAfterAnApplyIsAppliedToo) {
  {
    Objprops_Kit k;
    cFormCtrl *r = k.Add(Ctrl_Rect), *q = k.Add(Ctrl_Rect, 70);
    r->BorderSize = q->BorderSize = 1;
    r->ShadowX = q->ShadowX = 2;
    r->Locked = 0, q->Locked = 1;
    k.Select({r, q});
    cTestProps p;
    ASSERT_TRUE(p.ObjProps_Setup(k.e, nullptr));
    ASSERT_TRUE(p.MixedLock);
    p.WorkObj->BorderSize = 4;
    p.WorkObj->ShadowX = 9;
    p.MixedLock = false, p.WorkObj->Locked = 1;   // Lock Item clicked on
    p.ObjProps_Apply(nullptr);
    ASSERT_EQ(r->BorderSize, 4);
    ASSERT_EQ(r->Locked, 1);
    p.WorkObj->BorderSize = 1;
    p.WorkObj->ShadowX = 2;
    p.WorkObj->Locked = 0;                        // and off again
    p.ObjProps_Apply(nullptr);
    for (cFormCtrl *c : {r, q}) {
      EXPECT_EQ(c->BorderSize, 1);
      EXPECT_EQ(c->ShadowX, 2);
      EXPECT_EQ(c->Locked, 0);
    }
    // It stays a change: an object selected afterwards takes it, and keeps
    // what the pages never changed.
    cFormCtrl *z = k.Add(Ctrl_Rect, 130);
    z->BorderSize = 6, z->FillColor = 9;
    k.Select({z});
    p.ObjProps_Apply(nullptr);
    EXPECT_EQ(z->BorderSize, 1);
    EXPECT_EQ(z->FillColor, 9u);
  }
  {
    Objprops_Kit k;
    auto *s = static_cast<cStaticTextCtrl *>(k.Add(Ctrl_StaticText));
    s->mText.Str_Set_CStr("Name");
    s->mTInfo.TSize = 9;
    k.Select({s});
    cTestProps p;
    ASSERT_TRUE(p.ObjProps_Setup(k.e, nullptr));
    auto *w = static_cast<cStaticTextCtrl *>(p.WorkObj);
    TInfo page = p.TextStyle;
    page.TSize = 14;
    w->mText.Str_Set_CStr("Other");
    w->TextX = 5;
    p.ObjProps_Apply(&page);
    ASSERT_EQ(s->mTInfo.TSize, 14);
    ASSERT_EQ(Text_Of(s->mText), "Other");
    page.TSize = 9;
    w->mText.Str_Set_CStr("Name");
    w->TextX = 0;
    p.ObjProps_Apply(&page);
    EXPECT_EQ(s->mTInfo.TSize, 9);
    EXPECT_EQ(Text_Of(s->mText), "Name");
    EXPECT_EQ(s->TextX, 0);
  }
  TableKit k;
  ASSERT_TRUE(k.p.ObjProps_Setup(k.e, nullptr));
  cTableCtrl *w = k.p.ObjProps_Table();
  const uint8_t lines = k.t->VLines;
  k.p.TableStyle_Set_Flag(TblFlag_VLines, !lines);
  k.p.ObjProps_Apply(nullptr);
  ASSERT_EQ(k.t->VLines, uint8_t(!lines));
  k.p.TableStyle_Set_Flag(TblFlag_VLines, lines);
  ASSERT_EQ(w->VLines, lines);
  k.p.ObjProps_Apply(nullptr);
  EXPECT_EQ(k.t->VLines, lines);
}

// The palettes' last change is undone after an Apply: Undo gives back the
// palettes' own settings and keeps the dialog's, and Redo does the same.
TEST(ObjProps, UndoAfterApplyGivesBackOnlyTheEditorsOwnChange) {
  Objprops_Kit k;
  cFormCtrl *r = k.Add(Ctrl_StaticText), *q = k.Add(Ctrl_StaticText, 70);
  for (cFormCtrl *c : {r, q}) c->BorderSize = 1, c->FillColor = 2, c->mTInfo.TSize = 9, c->mTInfo.TStyle = 0;
  k.Select({r, q});
  k.e->FormEdit_Set_FillColor(5);
  {
    cTestProps p;
    ASSERT_TRUE(p.ObjProps_Setup(k.e, nullptr));
    p.WorkObj->BorderSize = 4;
    p.ObjProps_Apply(nullptr);
  }
  TInfo bold = TInfo_Make_Keep();
  bold.TStyle = 1;
  k.e->FormEdit_Set_TInfo(bold);
  {
    cTestProps p;
    ASSERT_TRUE(p.ObjProps_Setup(k.e, nullptr));
    TInfo page = p.TextStyle;
    page.TSize = 14;
    p.ObjProps_Apply(&page);
  }
  Undo_Do();   // the palette's bold
  for (cFormCtrl *c : {r, q}) {
    EXPECT_EQ(c->mTInfo.TStyle, 0);
    EXPECT_EQ(c->mTInfo.TSize, 14) << "Undo took back the dialog's size";
    EXPECT_EQ(c->FillColor, 5u);
    EXPECT_EQ(c->BorderSize, 4);
  }
  Undo_Do();   // and again
  for (cFormCtrl *c : {r, q}) {
    EXPECT_EQ(c->mTInfo.TStyle, 1);
    EXPECT_EQ(c->mTInfo.TSize, 14);
  }
  Undo_Clear_Cmd();
  // A fill undone after the border applied: the border stays.
  k.e->FormEdit_Set_FillColor(7);
  cTestProps p;
  ASSERT_TRUE(p.ObjProps_Setup(k.e, nullptr));
  p.WorkObj->BorderSize = 6;
  p.ObjProps_Apply(nullptr);
  Undo_Do();
  EXPECT_EQ(r->FillColor, 5u);
  EXPECT_EQ(r->BorderSize, 6) << "Undo took back the dialog's border";
  Undo_Do();
  EXPECT_EQ(r->FillColor, 7u);
  EXPECT_EQ(r->BorderSize, 6);
  Undo_Clear_Cmd();
}

}  // namespace
