// The form model: units, the default page, CtrlIDs and positions, locking,
// tab navigation, hit tests with handles and cursors of every kind, frame
// placement, clip rectangles, the border's handles and background tiling.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <vector>

#include "form_testkit.h"
#include "watch.h"

namespace {

struct FormGuard {
  cTestForm *f = New_Test_Form();
  ~FormGuard() { Disp_Obj(f); }
};

// Design look, a press that is no double click, the last mouse far away.
struct ClickState {
  FormClick mOld = wFormClick;
  ClickState(int16_t aCount = 1, bool aLeft = true) { wFormClick = FormClick{aCount, aLeft, Pt{-999, -999}}; }
  ~ClickState() { wFormClick = mOld; }
};

cFormCtrl *Add(cQorForm *f, int16_t aKind, Rect r, int32_t aPos = 0) {
  cFormCtrl *c = f->QorForm_New_Ctrl(aKind);
  c->Ctrl_Set_Rect(r);
  f->QorForm_Add_Ctrl(c, aPos);
  return c;
}

TEST(FormUnits, ConversionsStoreTruncatedPixels) {
  struct Case {
    int16_t mUnits;
    double mIn;
    int16_t mPixels;
    double mBack;
  } cases[] = {
      {Units_Inches, 1.5, 144, 1.5},
      {Units_Cm, 2.54, 96, 2.54},          // one step, rounded: no pixel lost
      {Units_Cm, 1, 38, 38 / 96.0 * 2.54},
      {Units_Pixels, 100.7, 100, 100},
      {7, 2, 192, 2},                       // other codes as inches
      {Units_Inches, -0.5, -48, -0.5},
      {Units_Inches, 400, 32767, 32767 / 96.0},
      {Units_Cm, -1e9, -32768, -32768 / 96.0 * 2.54},
  };
  FormGuard g;
  for (const Case &c : cases) {
    g.f->Units = c.mUnits;
    g.f->QorForm_Set_Width(c.mIn, true);
    EXPECT_EQ(g.f->Width, c.mPixels) << c.mUnits << " " << c.mIn;
    EXPECT_NEAR(g.f->QorForm_Get_Width(true), c.mBack, 1e-9) << c.mUnits << " " << c.mIn;
    EXPECT_EQ(g.f->QorForm_Get_Width(false), c.mPixels);
  }
  g.f->QorForm_Set_TopMargin(37.9, false);
  EXPECT_EQ(g.f->TopMargin, 37);
}

TEST(FormModel, DefaultPageAndOwnRectangle) {
  FormGuard g;
  EXPECT_EQ(g.f->Height, 1007);
  EXPECT_EQ(g.f->Width, 767);
  EXPECT_EQ(g.f->XOffset, 24);
  EXPECT_EQ(g.f->YOffset, 24);
  EXPECT_EQ(g.f->Units, 1);
  EXPECT_TRUE(Rect_Is_Equal(g.f->QorForm_Get_Rect(), Rect{0, 0, 768, 1008}));
  Rect paper, use, page;
  ASSERT_TRUE(g.f->QorForm_Get_Page_Rects(&paper, &use, &page));
  EXPECT_TRUE(Rect_Is_Equal(page, Rect{0, 0, 768, 1008}));
  g.f->QorForm_Set_Size(Rect{0, 0, 101, 51});
  EXPECT_EQ(g.f->Width, 100);
  EXPECT_EQ(g.f->Height, 50);
}

TEST(FormModel, CtrlIDsAreTheLowestFreeAndPositionsCloseUp) {
  FormGuard g;
  Add(g.f, Ctrl_Rect, Rect{0, 0, 10, 10});
  Add(g.f, Ctrl_DBText, Rect{0, 0, 10, 10});
  Add(g.f, Ctrl_Rect, Rect{0, 0, 10, 10});
  g.f->QorForm_Delete_Ctrl(2, false);
  EXPECT_EQ(g.f->QorForm_Get_NumCtrls(), 2);
  EXPECT_EQ(g.f->QorForm_Get_CtrlID(2), 3u);
  EXPECT_EQ(g.f->TabTbl->mNumLines, 0);
  cFormCtrl *c = Add(g.f, Ctrl_Table, Rect{0, 0, 100, 60}, 1);   // at the bottom
  EXPECT_EQ(c->CtrlID, 2);
  EXPECT_EQ(g.f->QorForm_Get_CtrlID(1), 2u);
  EXPECT_EQ(g.f->QorForm_Get_Tab_CtrlID(1), 2u);
  g.f->QorForm_Delete_Ctrl(3, false);
  EXPECT_EQ(g.f->CtrlIOT->mNumLines, 2);   // the highest ID's line is dropped
  EXPECT_EQ(Add(g.f, Ctrl_Rect, Rect{0, 0, 1, 1})->CtrlID, 3);
  // Locked objects stay unless forced.
  g.f->QorForm_Get_Ctrl(1)->Locked = 1;
  g.f->QorForm_Delete_Ctrl(1, false);
  EXPECT_NE(g.f->QorForm_Get_Ctrl(1), nullptr);
  EXPECT_TRUE(g.f->QorForm_Is_Ctrl_Locked(1));
  g.f->QorForm_Delete_Ctrl(1, true);
  EXPECT_EQ(g.f->QorForm_Get_Ctrl(1), nullptr);
  EXPECT_TRUE(Rect_Is_Empty(g.f->QorForm_Get_Ctrl_Rect_ByID(1)));
  g.f->QorForm_Delete_Ctrl(0, true);
  g.f->QorForm_Delete_Ctrl(40, true);
  EXPECT_EQ(g.f->QorForm_Get_NumCtrls(), 2);
}

// Whoever holds an object by its ID hears when it leaves the form, and every
// holder hears when the form goes; a locked object that stays tells nobody.
TEST(FormModel, ObjectsLeavingAndTheFormGoingTellTheirWatchers) {
  using Told = std::vector<uint32_t>;
  const WatchProc note = [](void *aWatcher, const void *, uint32_t aID, int16_t aEvt) {
    if (aEvt == WatchEvt_Gone) static_cast<Told *>(aWatcher)->push_back(aID);
  };
  cTestForm *f = New_Test_Form();
  Add(f, Ctrl_Rect, Rect{0, 0, 10, 10});
  Add(f, Ctrl_DBText, Rect{0, 0, 10, 10});
  f->QorForm_Get_Ctrl(2)->Locked = 1;
  Told one, two, form;
  Watch_Add(&one, f, 1, note);
  Watch_Add(&two, f, 2, note);
  Watch_Add(&form, f, 0, note);
  f->QorForm_Delete_Ctrl(2, false);
  EXPECT_TRUE(two.empty()) << "a locked object stays";
  f->QorForm_Delete_Ctrl(1, false);
  EXPECT_EQ(one, Told{1});
  EXPECT_TRUE(form.empty()) << "the form itself stays";
  Disp_Obj(f);
  EXPECT_EQ(one, Told{1}) << "told once";
  EXPECT_EQ(two, Told{2});
  EXPECT_EQ(form, Told{0});
  EXPECT_EQ(Watch_Count_Of(&two) + Watch_Count_Of(&form), 0);
}

TEST(FormModel, MovingPositionsClampsToTheTable) {
  FormGuard g;
  for (int i = 0; i < 4; ++i) Add(g.f, Ctrl_Rect, Rect{0, 0, 10, 10});
  struct Case {
    int32_t mFrom, mTo;
    bool mOk;
    std::vector<uint32_t> mOrder;
  } cases[] = {
      {1, 4, true, {2, 3, 4, 1}},   // to the count: on top
      {4, 0, true, {1, 2, 3, 4}},   // below 1 becomes 1
      {2, 99, true, {1, 3, 4, 2}},
      {0, 1, false, {1, 3, 4, 2}},
      {5, 1, false, {1, 3, 4, 2}},
  };
  for (const Case &c : cases) {
    EXPECT_EQ(g.f->QorForm_Move_Ctrl_Pos(c.mFrom, c.mTo), c.mOk);
    std::vector<uint32_t> got;
    for (int32_t p = 1; p <= 4; ++p) got.push_back(g.f->QorForm_Get_CtrlID(p));
    EXPECT_EQ(got, c.mOrder) << c.mFrom << "->" << c.mTo;
  }
}

TEST(FormModel, TabOrderSkipsPrintOnlyAndNeverLoops) {
  FormGuard g;
  g.f->QorForm_Set_CurRec(1, false);   // data entry
  ClickState click;
  cFormCtrl *a = Add(g.f, Ctrl_DBText, Rect{0, 0, 50, 20});
  cFormCtrl *b = Add(g.f, Ctrl_DBText, Rect{0, 30, 50, 50});
  cFormCtrl *t = Add(g.f, Ctrl_Table, Rect{0, 60, 100, 120});
  Add(g.f, Ctrl_Rect, Rect{0, 0, 5, 5});
  FormHit hit{};
  ASSERT_TRUE(g.f->QorForm_Next_Tab_Ctrl(3, 1, &hit));
  EXPECT_EQ(hit.mCtrlID, b->CtrlID);
  EXPECT_EQ(hit.mPos, 2u);
  ASSERT_TRUE(g.f->QorForm_Next_Tab_Ctrl(1, 1, &hit));   // back from the first wraps to the table
  EXPECT_EQ(hit.mCtrlID, t->CtrlID);
  EXPECT_EQ(hit.mKind, FormHit_Cell);
  EXPECT_EQ(hit.mRow, 1);
  EXPECT_EQ(hit.mCol, 1);
  EXPECT_FALSE(g.f->QorForm_Next_Tab_Ctrl(3, 4, &hit));   // the rectangle is not in the tab order
  // Every other tab object print-only: the same object again.
  b->Show = CtrlShow_Print;
  t->Show = CtrlShow_Print;
  ASSERT_TRUE(g.f->QorForm_Next_Tab_Ctrl(3, 1, &hit));
  EXPECT_EQ(hit.mCtrlID, a->CtrlID);
  // All of them print-only: none after one pass.
  a->Show = CtrlShow_Print;
  EXPECT_FALSE(g.f->QorForm_Next_Tab_Ctrl(4, 1, &hit));
  // Moving a tab entry.
  g.f->QorForm_Move_Tab(t->CtrlID, 1);
  EXPECT_EQ(g.f->QorForm_Get_Tab_CtrlID(1), t->CtrlID);
  EXPECT_EQ(g.f->QorForm_Get_Tab_Ctrl_Pos(1), 3);
  g.f->QorForm_Remove_Tab(t->CtrlID);
  EXPECT_EQ(g.f->QorForm_Get_Tab_Pos(t->CtrlID), 0);
}

// Hit tests in the design look: a table of points on objects of each kind.
TEST(FormHitTest, DesignLookHandlesAndCursors) {
  FormGuard g;
  ClickState click;
  g.f->QorForm_Set_Frame(Rect{0, 0, 2000, 2000}, Pt{0, 0}, true);
  cFormCtrl *filled = Add(g.f, Ctrl_Rect, Rect{100, 100, 200, 160});
  cFormCtrl *hollow = Add(g.f, Ctrl_Rect, Rect{300, 100, 400, 160});
  hollow->FillPat = 0;
  hollow->BorderSize = -2;
  cFormCtrl *oval = Add(g.f, Ctrl_Circle, Rect{500, 100, 600, 200});
  auto *line = static_cast<cLineCtrl *>(Add(g.f, Ctrl_Line, Rect{0, 0, 1, 1}));
  line->LineCtrl_Set_Pts(Pt{100, 300}, Pt{300, 400});
  g.f->QorForm_Set_Frame(Rect{0, 0, 2000, 2000}, Pt{0, 0}, true);
  struct Case {
    Pt mPt;
    uint32_t mCtrlID;   // 0: nothing
    int16_t mHandle, mCursor;
  } cases[] = {
      {{150, 130}, filled->CtrlID, 0, Cursor_Move},
      {{100, 100}, filled->CtrlID, 1, Cursor_DiagDown},
      {{199, 100}, filled->CtrlID, 2, Cursor_DiagUp},
      {{100, 159}, filled->CtrlID, 3, Cursor_DiagUp},
      {{199, 159}, filled->CtrlID, 4, Cursor_DiagDown},
      {{100, 130}, filled->CtrlID, 5, Cursor_HorzEdge},
      {{150, 159}, filled->CtrlID, 8, Cursor_VertEdge},
      {{350, 130}, 0, 0, 0},                              // inside a hollow rectangle
      {{350, 101}, hollow->CtrlID, 7, Cursor_VertEdge},   // near its edge
      {{550, 100}, oval->CtrlID, 6, Cursor_VertEdge},     // the oval's top handle
      {{500, 150}, oval->CtrlID, 5, Cursor_HorzEdge},
      {{550, 150}, oval->CtrlID, 0, Cursor_Move},
      {{505, 105}, 0, 0, 0},                              // inside the box, outside the ellipse
      {{100, 300}, line->CtrlID, 1, Cursor_DiagDown},
      {{200, 350}, line->CtrlID, 0, Cursor_Move},
      {{200, 360}, 0, 0, 0},
  };
  for (const Case &c : cases) {
    FormHit hit{};
    bool got = g.f->QorForm_Hit_Test(c.mPt, &hit);
    EXPECT_EQ(got, c.mCtrlID != 0) << c.mPt.x << "," << c.mPt.y;
    if (!got || !c.mCtrlID) continue;
    EXPECT_EQ(hit.mCtrlID, c.mCtrlID) << c.mPt.x << "," << c.mPt.y;
    EXPECT_EQ(hit.mKind, FormHit_Design);
    EXPECT_EQ(hit.mHandle, c.mHandle) << c.mPt.x << "," << c.mPt.y;
    EXPECT_EQ(hit.mCursor, c.mCursor) << c.mPt.x << "," << c.mPt.y;
    EXPECT_EQ(hit.mPos, uint32_t(g.f->QorForm_Get_Ctrl_Pos(c.mCtrlID)));
  }
  // A line from top-right to bottom-left shows the other diagonal at its ends.
  line->LineCtrl_Set_Pts(Pt{300, 300}, Pt{100, 400});
  EXPECT_EQ(line->LineCtrl_End_Cursor(), Cursor_DiagUp);
}

// A border wider than half its object hits as a border that just fills it:
// a stored border of 32,767 pixels neither changes what a point hits nor
// costs a step per pixel of its width at every point (hit tests of such a
// form took seconds).
TEST(FormHitTest, BordersWiderThanTheirObjectHitAsOneThatFillsIt) {
  auto hits = [](int16_t aBorder, std::vector<uint32_t> *aOut) {
    FormGuard g;
    g.f->QorForm_Set_Frame(Rect{0, 0, 2000, 2000}, Pt{0, 0}, true);
    for (auto kind : {Ctrl_Rect, Ctrl_Circle}) {
      cFormCtrl *c = Add(g.f, kind, kind == Ctrl_Rect ? Rect{10, 10, 50, 40} : Rect{70, 10, 111, 45});
      c->FillPat = 0;
      c->BorderSize = aBorder;
    }
    g.f->QorForm_Set_Frame(Rect{0, 0, 2000, 2000}, Pt{0, 0}, true);
    auto start = std::chrono::steady_clock::now();
    for (int16_t y = 0; y < 56; ++y)
      for (int16_t x = 0; x < 122; ++x) {
        FormHit hit{};
        aOut->push_back(g.f->QorForm_Hit_Test(Pt{x, y}, &hit) ? uint32_t(hit.mPos * 16 + hit.mHandle) : 0);
      }
    return std::chrono::steady_clock::now() - start;
  };
  std::vector<uint32_t> filling, huge;
  hits(25, &filling);
  EXPECT_LT(hits(32767, &huge), std::chrono::seconds(2));
  EXPECT_EQ(huge, filling);
  EXPECT_NE(std::count(filling.begin(), filling.end(), 0u), 0);   // points off both objects stay off
}

TEST(FormHitTest, DoubleClicksAndDataEntry) {
  FormGuard g;
  g.f->QorForm_Set_Frame(Rect{0, 0, 2000, 2000}, Pt{0, 0}, true);
  auto *text = static_cast<cStaticTextCtrl *>(Add(g.f, Ctrl_StaticText, Rect{0, 0, 100, 40}));
  auto *data = static_cast<DBTextCtrl *>(Add(g.f, Ctrl_DBText, Rect{0, 100, 100, 130}));
  cFormCtrl *rect = Add(g.f, Ctrl_Rect, Rect{0, 200, 100, 230});
  FormHit hit{};
  {
    ClickState dbl(2);
    ASSERT_TRUE(g.f->QorForm_Hit_Test(Pt{50, 20}, &hit));
    EXPECT_EQ(hit.mKind, FormHit_Text);   // edit the static text in place
    EXPECT_EQ(wFormClick.mCount, 0);      // the double click is used up
  }
  {
    ClickState dbl(2);
    ASSERT_TRUE(g.f->QorForm_Hit_Test(Pt{1, 20}, &hit));
    EXPECT_EQ(hit.mKind, FormHit_Double);
  }
  {
    ClickState dbl(2);
    ASSERT_TRUE(g.f->QorForm_Hit_Test(Pt{50, 115}, &hit));
    EXPECT_EQ(hit.mKind, FormHit_Double);
  }
  g.f->QorForm_Set_CurRec(5, false);
  ClickState click;
  ASSERT_TRUE(g.f->QorForm_Hit_Test(Pt{50, 115}, &hit));
  EXPECT_EQ(hit.mKind, FormHit_Text);
  EXPECT_EQ(hit.mCursor, Cursor_IBeam);
  ASSERT_TRUE(g.f->QorForm_Hit_Test(Pt{50, 215}, &hit));
  EXPECT_EQ(hit.mKind, FormHit_None);
  rect->Show = CtrlShow_Print;
  data->Enterable = 0;
  EXPECT_FALSE(g.f->QorForm_Hit_Test(Pt{50, 215}, &hit));
  EXPECT_FALSE(g.f->QorForm_Hit_Test(Pt{50, 115}, &hit));
  EXPECT_TRUE(g.f->QorForm_Hit_Test(Pt{50, 20}, &hit));
  EXPECT_EQ(hit.mCtrlID, text->CtrlID);
}

// A stored static text may carry any 32-bit text offsets: a double click
// tests its text area all the same, and an offset past the object leaves no
// text area to start editing in.
TEST(FormHitTest, DoubleClicksOnStaticTextsWithExtremeTextOffsets) {
  struct Case {
    int32_t mX, mY;
    uint16_t mKind;
  } cases[] = {{INT32_MAX, 0, FormHit_Double},
               {0, INT32_MAX, FormHit_Double},
               {INT32_MAX - 1, INT32_MAX - 1, FormHit_Double},
               {INT32_MIN, INT32_MIN, FormHit_Text},
               {-70000, 3, FormHit_Text},
               {70000, 3, FormHit_Double}};
  for (const Case &c : cases) {
    FormGuard g;
    g.f->QorForm_Set_Frame(Rect{0, 0, 2000, 2000}, Pt{0, 0}, true);
    auto *text = static_cast<cStaticTextCtrl *>(Add(g.f, Ctrl_StaticText, Rect{0, 0, 100, 40}));
    text->TextX = c.mX;
    text->TextY = c.mY;
    ClickState dbl(2);
    FormHit hit{};
    ASSERT_TRUE(g.f->QorForm_Hit_Test(Pt{50, 20}, &hit)) << c.mX << "," << c.mY;
    EXPECT_EQ(hit.mKind, c.mKind) << c.mX << "," << c.mY;
  }
}

TEST(FormModel, DataObjectTextAndLabelByLook) {
  FormGuard g;
  g.f->mFlds[3] = TestFld{"Cost", DTyp_Double, {"12.5"}};
  auto *d = static_cast<DBTextCtrl *>(Add(g.f, Ctrl_DBText, Rect{0, 0, 10, 10}));
  cStr s;
  d->DBTextCtrl_Get_Text(&s);
  EXPECT_EQ(Text_Of(s), "<Double Click to Define Field>");
  d->FileID = 1;
  d->FldID = 3;
  d->DBTextCtrl_Get_Text(&s);
  EXPECT_EQ(Text_Of(s), "[Cost]");
  g.f->QorForm_Set_CurRec(2, false);
  d->DBTextCtrl_Get_Text(&s);
  EXPECT_EQ(Text_Of(s), "12.5");
  cStr v("14");
  EXPECT_TRUE(d->Ctrl_Set_Value_Text(&v));
  cStr bad("refuse");
  EXPECT_FALSE(d->Ctrl_Set_Value_Text(&bad));
  EXPECT_EQ(g.f->mStored, (std::vector<std::string>{"3/1=14"}));
  g.f->QorForm_Set_CurRec(Form_NoRec, false);
  EXPECT_TRUE(g.f->QorForm_In_Design());
  EXPECT_EQ(g.f->mCurRecID, 2);   // no record leaves the last one alone
}

TEST(FormGeometry, FramePlacementClipAndBorderHandles) {
  FormGuard g;
  g.f->Width = 199;
  g.f->Height = 99;
  g.f->BorderSize = 3;
  cFormCtrl *c = Add(g.f, Ctrl_Rect, Rect{10, 20, 30, 40});
  g.f->QorForm_Set_Frame(Rect{0, 0, 150, 500}, Pt{5, 7}, false);
  EXPECT_TRUE(Rect_Is_Equal(g.f->Frame, Rect{29, 31, 229, 131}));
  EXPECT_TRUE(Rect_Is_Equal(c->Frame, Rect{39, 51, 59, 71}));
  EXPECT_TRUE(Rect_Is_Equal(g.f->QorForm_Get_Inner_Rect(), Rect{31, 33, 227, 129}));
  EXPECT_TRUE(Rect_Is_Equal(g.f->QorForm_Get_Clip_Rect(true), Rect{31, 33, 150, 129}));
  g.f->VisRect = Rect{300, 300, 400, 400};   // not meeting: the unclipped rectangle
  EXPECT_TRUE(Rect_Is_Equal(g.f->QorForm_Get_Clip_Rect(false), g.f->Frame));
  EXPECT_TRUE(c->Ctrl_Set_Rect_From_View(Rect{49, 61, 69, 81}));
  EXPECT_TRUE(Rect_Is_Equal(c->mRect, Rect{20, 30, 40, 50}));
  int16_t h = 0;
  EXPECT_TRUE(g.f->QorForm_Hit_Border(Pt{229, 131}, g.f->Frame, 8, &h));
  EXPECT_EQ(h, 4);
  EXPECT_TRUE(g.f->QorForm_Hit_Border(Pt{129, 34}, g.f->Frame, 8, &h));
  EXPECT_EQ(h, 7);
  EXPECT_FALSE(g.f->QorForm_Hit_Border(Pt{129, 81}, g.f->Frame, 8, &h));
  g.f->BorderSize = -1;
  EXPECT_EQ(g.f->QorForm_Get_BorderSize(false), 1);
  EXPECT_EQ(g.f->QorForm_Get_BorderSize(true), -1);
}

TEST(FormGeometry, TiledPicturesStepByTheirSizeLessOneAndAlwaysAdvance) {
  FormGuard g;
  g.f->Width = 19;
  g.f->Height = 9;
  g.f->QorForm_Set_Frame(Rect{0, 0, 100, 100}, Pt{0, 0}, true);
  g.f->BkPict->mBounds = Rect{0, 0, 10, 10};
  Pt pts[16];
  int32_t n = g.f->QorForm_Tile_Origins(pts, 16);
  ASSERT_EQ(n, 6);   // x 0, 9, 18 by y 0, 9
  EXPECT_EQ(pts[1].y, 9);
  EXPECT_EQ(pts[2].x, 9);
  g.f->BkPict->mBounds = Rect{0, 0, 1, 1};
  EXPECT_EQ(g.f->QorForm_Tile_Origins(nullptr, 0), 21 * 11);
}

// A stored form may be 32,767 pixels square with a 1-pixel picture: the
// billion origins are counted, not visited, and only those asked for are
// written (the count once took seconds, which a document's form drawn on
// screen would hang on).
// Only the tiles that meet a given rectangle (what a clipped port shows)
// are counted and listed, at the places the whole tiling gives them.
TEST(FormGeometry, TiledPicturesWithinARectangleAreTheOnesThatMeetIt) {
  struct Case {
    Rect pict, within;
    int32_t count;
    Pt first;
  } cases[] = {
      {{0, 0, 10, 10}, {20, 20, 40, 40}, 9, {18, 18}},         // x and y 18, 27, 36
      {{0, 0, 10, 10}, {-50, -50, 1, 1}, 1, {0, 0}},           // only the first tile
      {{0, 0, 10, 10}, {200, 0, 300, 100}, 0, {0, 0}},         // beyond the form
      {{0, 0, 1, 1}, {10, 10, 40, 30}, 30 * 20, {10, 10}},     // one per pixel
      {{0, 0, 10, 10}, {0, 0, 101, 101}, 12 * 12, {0, 0}},     // the whole form
  };
  for (const Case &c : cases) {
    FormGuard g;
    g.f->Width = 99;
    g.f->Height = 99;
    g.f->QorForm_Set_Frame(Rect{0, 0, 500, 500}, Pt{0, 0}, true);
    g.f->BkPict->mBounds = c.pict;
    Pt pts[1] = {{-1, -1}};
    EXPECT_EQ(g.f->QorForm_Tile_Origins(pts, 1, &c.within), c.count) << c.within.left;
    if (c.count) {
      EXPECT_EQ(pts[0].x, c.first.x) << c.within.left;
      EXPECT_EQ(pts[0].y, c.first.y) << c.within.left;
    }
  }
}

TEST(FormGeometry, TiledPicturesOnHugeFormsAreCountedWithoutWalkingEveryOrigin) {
  struct Case {
    Rect frame, pict;
    int32_t count;
  } cases[] = {
      {{0, 0, 32767, 32767}, {0, 0, 1, 1}, 32768 * 32768},
      {{-32768, -32768, 32767, 32767}, {0, 0, 0, 0}, INT32_MAX},   // 2^32 origins: the count saturates
      {{0, 0, 32767, 32767}, {5, 5, 2, 2}, 32768 * 32768},        // inverted bounds step by 1 too
      {{10, 10, 9, 40}, {0, 0, 1, 1}, 0},                          // an empty frame holds no tile
  };
  for (const Case &c : cases) {
    FormGuard g;
    g.f->Frame = c.frame;
    g.f->BkPict->mBounds = c.pict;
    Pt pts[3] = {{7, 7}, {7, 7}, {7, 7}};
    auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(g.f->QorForm_Tile_Origins(pts, 2), c.count);
    EXPECT_EQ(g.f->QorForm_Tile_Origins(nullptr, 0), c.count);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
    if (c.count == 0) continue;
    EXPECT_EQ(pts[0].x, c.frame.left);
    EXPECT_EQ(pts[1].x, c.frame.left);
    EXPECT_EQ(pts[1].y, c.frame.top + 1);
    EXPECT_EQ(pts[2].x, 7);   // beyond what was asked for: untouched
  }
}

TEST(FormModel, DumpTracesEachPosition) {
  TraceCapture trace;
  FormGuard g;
  auto *d = static_cast<DBTextCtrl *>(Add(g.f, Ctrl_DBText, Rect{0, 0, 10, 10}));
  d->FileID = 1;
  d->FldID = 4;
  trace.Lines().clear();
  g.f->QorForm_Dump();
  ASSERT_EQ(trace.Lines().size(), 4u);
  EXPECT_EQ(trace.Lines()[0], std::string(43, '='));
  EXPECT_EQ(trace.Lines()[2], "Position, CtrlID, Type, Tab: 1, 1, 2, 1");
  EXPECT_EQ(trace.Lines()[3], "DBTextCtrl(FileID, FldID) 1, 4");
}

}  // namespace

namespace {

TEST(FormResize, HandlesGiveCornersAndConstraints) {
  struct Case {
    int16_t mHandle;
    bool mOval, mShift;
    int16_t mCorner, mFlags;
  } cases[] = {
      {1, false, false, 1, 0}, {4, false, false, 4, 0}, {5, false, false, 3, 1}, {6, false, false, 4, 1},
      {7, false, false, 2, 2}, {8, false, false, 4, 2}, {5, true, false, 1, 1},  {6, true, false, 2, 2},
      {7, true, false, 3, 2},  {8, true, false, 4, 1},  {2, false, true, 2, 4},  {7, false, true, 4, 4},
      {6, true, true, 2, 4},
  };
  for (const Case &c : cases) {
    int16_t corner = 0, flags = -1;
    Ctrl_Resize_Mode(c.mHandle, c.mOval, c.mShift, &corner, &flags);
    EXPECT_EQ(corner, c.mCorner) << c.mHandle << c.mOval << c.mShift;
    EXPECT_EQ(flags, c.mFlags) << c.mHandle << c.mOval << c.mShift;
  }
}

TEST(FormResize, LineEndsSnapByAngleAndSettleOnTheRow) {
  Pt o{100, 100};
  auto at = [&](double deg, int len, int qx, int qy) {   // qx, qy: the quadrant's signs
    double r = deg * 3.14159265358979 / 180;
    return Pt{int16_t(o.x + qx * std::lround(len * std::cos(r))), int16_t(o.y + qy * std::lround(len * std::sin(r)))};
  };
  struct Case {
    Pt mMouse;
    Pt mEnd;
  } cases[] = {
      {at(40, 100, 1, 1), {177, 177}},    // down-right, 40 degrees from the horizontal: the diagonal
      {at(20, 100, 1, 1), {194, 100}},    // 20 degrees: the horizontal
      {at(80, 100, 1, 1), {100, 198}},    // 80 degrees: the vertical
      {at(40, 100, 1, -1), {177, 23}},    // up-right, measured from the vertical: 50 degrees
      {at(20, 100, 1, -1), {194, 100}},   // up-right, 70 degrees from the vertical: the horizontal
      {at(85, 100, -1, 1), {100, 200}},   // down-left near the vertical
      {{100, 160}, {100, 160}},           // on an axis already
  };
  for (const Case &c : cases) {
    Pt p = LineCtrl_Snap_End(o, c.mMouse);
    EXPECT_EQ(p.x, c.mEnd.x) << c.mMouse.x << "," << c.mMouse.y;
    EXPECT_EQ(p.y, c.mEnd.y) << c.mMouse.x << "," << c.mMouse.y;
  }
  struct Settle {
    Pt mEnd, mOut;
  } settles[] = {{{150, 99}, {150, 100}}, {{150, 101}, {150, 101}}, {{99, 160}, {100, 160}}, {{98, 99}, {98, 100}}};
  for (const Settle &s : settles) {
    Pt p = LineCtrl_Settle_End(o, s.mEnd);
    EXPECT_EQ(p.x, s.mOut.x);
    EXPECT_EQ(p.y, s.mOut.y);
  }
}

TEST(FormResize, FinishingAResizeStoresFormCoordinatesAndReportsBothBounds) {
  FormGuard g;
  g.f->QorForm_Set_Frame(Rect{0, 0, 2000, 2000}, Pt{50, 40}, true);
  cFormCtrl *c = Add(g.f, Ctrl_Rect, Rect{10, 10, 30, 30});
  c->ShadowX = 3;
  Rect before = c->Frame, oldB{}, newB{};
  EXPECT_TRUE(Rect_Is_Equal(before, Rect{60, 50, 80, 70}));
  c->Ctrl_Finish_Resize(Rect{60, 50, 100, 90}, &oldB, &newB);
  EXPECT_TRUE(Rect_Is_Equal(c->mRect, Rect{10, 10, 50, 50}));
  EXPECT_TRUE(Rect_Is_Equal(oldB, Rect{58, 48, 85, 72}));
  EXPECT_TRUE(Rect_Is_Equal(newB, Rect{58, 48, 105, 92}));
}

}  // namespace

namespace {

TEST(FormObjects, CopiesSidesLinesAndPictures) {
  FormGuard g;
  g.f->QorForm_Set_Frame(Rect{0, 0, 500, 500}, Pt{5, 5}, true);
  auto *s = static_cast<cStaticTextCtrl *>(Add(g.f, Ctrl_StaticText, Rect{10, 10, 90, 30}));
  cStr text("Notes");
  s->StaticText_Set_Text(&text);
  s->BoxStyle = 2;
  s->Locked = 1;
  // A copy through a stream keeps the kind's fields and its form.
  auto *copy = static_cast<cStaticTextCtrl *>(s->Ctrl_Copy_To(
      static_cast<cStaticTextCtrl *>(Ctrl_New(Ctrl_Alloc_Kind(Ctrl_StaticText), g.f))));
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(Text_Of(copy->mText), "Notes");
  EXPECT_EQ(copy->BoxStyle, 2);
  EXPECT_EQ(copy->Locked, 1);
  EXPECT_EQ(copy->mForm, g.f);
  Disp_Obj(copy);
  // Sides replaced one by one; the nil short keeps a side.
  EXPECT_TRUE(s->Ctrl_Set_Rect_Parts(NilShort, 20, 60, NilShort));
  EXPECT_TRUE(Rect_Is_Equal(s->mRect, Rect{20, 10, 90, 60}));
  EXPECT_TRUE(Rect_Is_Equal(s->Frame, Rect{25, 15, 95, 65}));
  // A line keeps its end points and maps them with its rectangle.
  auto *l = static_cast<cLineCtrl *>(Add(g.f, Ctrl_Line, Rect{0, 0, 1, 1}));
  l->LineCtrl_Set_Pts(Pt{100, 200}, Pt{140, 180});
  EXPECT_TRUE(Rect_Is_Equal(l->Ctrl_Get_Rect(), Rect{100, 180, 141, 201}));
  l->Ctrl_Set_Rect(Rect{100, 180, 182, 221});
  EXPECT_EQ(l->EndPt.x, 180);
  EXPECT_EQ(l->StartPt.y, 219);   // 20 of 21 pixels down becomes 39 of 41
  g.f->QorForm_Set_Frame(Rect{0, 0, 500, 500}, Pt{5, 5}, true);
  Pt a, b;
  l->LineCtrl_Get_Frame_Pts(&a, &b);
  EXPECT_EQ(a.x, 105);
  EXPECT_TRUE(Rect_Is_Equal(l->Ctrl_Get_Bounds(), Rect{104, 184, 187, 226}));
  // A picture sizes its object; the form's background takes a copy.
  auto *img = static_cast<cImageCtrl *>(Add(g.f, Ctrl_Image, Rect{300, 300, 310, 310}));
  img->mPict->Pict_Set_Bits(3, Rect{0, 0, 64, 48}, Hdl_New_From_Ptr("abcd", 4));
  img->ImageCtrl_Fit_Picture();
  EXPECT_EQ(img->Frame.right - img->Frame.left, 64);
  EXPECT_EQ(img->Frame.bottom - img->Frame.top, 48);
  g.f->QorForm_Set_BkPict(img->mPict, false);
  EXPECT_EQ(g.f->BkPict->mKind, 3);
  EXPECT_EQ(Hdl_Size(g.f->BkPict->mBits), 4);
  EXPECT_NE(g.f->BkPict->mBits, img->mPict->mBits);
  cPict *out = Pict_New(nullptr);
  g.f->QorForm_Get_BkPict(out, true);
  EXPECT_TRUE(Rect_Is_Equal(out->mBounds, Rect{0, 0, 64, 48}));
  Disp_Obj(out);
}

TEST(FormObjects, FactoryKindsAndTheirDataRole) {
  FormGuard g;
  struct Case {
    int16_t mKind;
    bool mData;
  } cases[] = {{1, false}, {2, true}, {3, false}, {4, false}, {5, false}, {6, true}, {7, false}};
  for (const Case &c : cases) {
    cFormCtrl *o = g.f->QorForm_New_Ctrl(c.mKind);
    ASSERT_NE(o, nullptr) << c.mKind;
    EXPECT_EQ(o->Ctrl_Get_Kind(), c.mKind);
    EXPECT_EQ(o->Ctrl_Is_Data(), c.mData);
    EXPECT_EQ(o->mForm, g.f);
    Disp_Obj(o);
  }
  for (int16_t k : {0, 8, -1, 32767}) EXPECT_EQ(g.f->QorForm_New_Ctrl(k), nullptr) << k;
}

}  // namespace
