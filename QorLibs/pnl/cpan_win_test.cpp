// The control panel without a window: faces drawn on an offscreen canvas,
// the arrows' parts, hit testing with and without disabled items, focus
// moves among edit texts and what leaves the panel, Return and Escape, and
// the notification after a state change.
#include "cpan.h"

#include <gtest/gtest.h>

#include "calchoiclst.h"
#include "faces.h"
#include "gr_testutil.h"
#include "look3d.h"
#include "msgloop.h"
#include "numfmt.h"
#include "swap.h"
#include "tablchoiclst.h"
#include "te.h"
#include "teinfo.h"
#include "uidef_testkit.h"
#include "uwnd.h"
#include "zeppelin.h"

using uidefkit::DefWtr;
using uidefkit::Rec;

namespace {

Rec Head(int16_t aType, Rect r, bool aEnabled = true) {
  Rec x(static_cast<size_t>(Ctl_Rec_Size(aType)), Byte_Little);
  x.At8(0, 1).At8(1, aEnabled ? 1 : 0).AtRect(18, r.left, r.top, r.right, r.bottom);
  return x;
}

// A panel of 10,20 .. 310,220: a group frame, four edit texts (the second
// disabled, the third read-only), a default and a cancel button, a
// disabled check box, two radio buttons of group 1, a pop-up menu.
CPanDef Panel_Def(DefWtr *w, bool aCancel) {
  std::vector<std::pair<int16_t, Rec>> ctls;
  ctls.emplace_back(CtlType_GFrame, Head(CtlType_GFrame, Rect{12, 22, 300, 200}));
  for (int i = 0; i < 4; ++i) {
    Rec e = Head(CtlType_EText, Rect{20, int16_t(30 + 25 * i), 120, int16_t(51 + 25 * i)}, i != 1);
    e.At8(ETextOff_Editable, i == 2 ? 0 : 1).At16(ETextOff_FirstLine, 1).At16(ETextOff_MaxLen, 100);
    ctls.emplace_back(CtlType_EText, e);
  }
  ctls.emplace_back(CtlType_Butt, Head(CtlType_Butt, Rect{200, 170, 270, 194}));
  ctls.emplace_back(CtlType_Butt, Head(CtlType_Butt, Rect{120, 170, 190, 194}));
  Rec ck = Head(CtlType_Check, Rect{150, 30, 280, 46}, false);
  ck.AtRect(CheckOff_Box, 151, 31, 163, 43).At16(CheckOff_State, Check_On);
  ctls.emplace_back(CtlType_Check, ck);
  Rec menu = Head(CtlType_PUMenu, Rect{150, 120, 280, 140});
  menu.AtRect(PUMenuOff_Box, 200, 120, 280, 140).AtRect(PUMenuOff_Title, 150, 122, 198, 138);
  ctls.emplace_back(CtlType_PUMenu, menu);
  for (int i = 0; i < 2; ++i) {
    Rec rb = Head(CtlType_RButt, Rect{150, int16_t(60 + 20 * i), 280, int16_t(74 + 20 * i)});
    rb.At16(RButtOff_CentreH, 157).At16(RButtOff_CentreV, int16_t(67 + 20 * i)).At16(RButtOff_State, i ? 1 : 2).At16(
        RButtOff_Group, 1);
    ctls.emplace_back(CtlType_RButt, rb);
  }
  uidefkit::Put_CPan(*w, UIDefTag_CPan, ctls);
  // Put_CPan ends with default button 1, second 0 and cancel 2.
  if (!aCancel) w->mBytes[w->mBytes.size() - 2] = 0;
  CPanDef d;
  EXPECT_EQ(UIDef_Read_CPan(w->Bytes(), &d), ErrNone);
  return d;
}

// A list that counts the times it was asked to show.
class cCountList : public cChoicLst {
 public:
  int *mShows = nullptr;
  bool ChoicLst_Show() override {
    ++*mShows;
    return false;
  }
};

class cLogPan : public cCPan {
 public:
  std::vector<CtlRef> mEdits;
  // The field whose editor gets a counting list, and its count.
  int16_t mListField = 0;
  int mShows = 0;
  cTE *CPan_Open_EText(int16_t aNum, int32_t aStart, int32_t aEnd, bool aOneShot) override {
    cTE *te = cCPan::CPan_Open_EText(aNum, aStart, aEnd, aOneShot);
    if (te && !aOneShot && aNum == mListField)
      if (cCountList *l = static_cast<cCountList *>(ChoicLst_New(new cCountList, te))) l->mShows = &mShows;
    return te;
  }
  // Field 4 takes several lines (Return is its own); field 1 holds decimals.
  bool mStyles = false;
  void CPan_Adjust_EText_TInfo(int16_t aNum, TEInfo *aInOut) override {
    if (mStyles && aNum == 4) aInOut->mEInfo.BrkType = 2;
    if (mStyles && aNum == 1) aInOut->mEInfo.EFilter = 3;
  }
  void CPan_Edit(int16_t aType, int16_t aNum) override { mEdits.push_back({aType, aNum}); }
};

class CPan : public ::testing::Test {
 protected:
  DefWtr mW{Byte_Little};
  cLogPan *mPan = nullptr;
  void SetUp() override {
    if (!TE_System()) TE_Win_Init();
    CurUtil = nullptr;
    mPan = static_cast<cLogPan *>(Obj_Finish_New(new cLogPan));
    ASSERT_NE(mPan, nullptr);
    ASSERT_EQ(mPan->CPan_Load_Def(Panel_Def(&mW, true)), ErrNone);
    mPan->mActive = 1;   // active, not shown: nothing is drawn
  }
  void TearDown() override {
    mPan->Obj_Dispose();
    CurUtil = nullptr;
  }
};

}  // namespace

// Clicks find enabled items of types 5 to 13 only; hints find disabled
// items too (a disabled item's tip still shows) and group frames with a map line.
TEST_F(CPan, HitTestingByMask) {
  int16_t t = 0, n = 0, cursor = 0;
  EXPECT_FALSE(mPan->CPan_Find_Item(Pt{160, 38}, &t, &n, &cursor)) << "the disabled check box";
  EXPECT_FALSE(mPan->CPan_Find_Item(Pt{14, 150}, &t, &n, &cursor)) << "the group frame";
  EXPECT_FALSE(mPan->CPan_Find_Item(Pt{30, 90}, &t, &n, &cursor)) << "the read-only edit text";
  ASSERT_TRUE(mPan->CPan_Find_Item(Pt{30, 40}, &t, &n, &cursor));
  EXPECT_EQ(t, CtlType_EText);
  EXPECT_EQ(cursor, 0x7F01) << "the I-beam over a field";
  EXPECT_FALSE(mPan->CPan_Find_Item(Pt{5, 40}, &t, &n, &cursor)) << "outside the panel";
  Rect r{};
  ASSERT_TRUE(mPan->CPan_Find_Item_Mask(Pt{160, 38}, 0x5FF1, nullptr, 0, &t, &n, &r));
  EXPECT_EQ(t, CtlType_Check);
  const uint8_t map[] = {1, 0, 1, 0, 1, 0, 7, 0};   // one line: GFrame 1, string 7
  ASSERT_TRUE(mPan->CPan_Find_Item_Mask(Pt{14, 150}, 0x5FF1, map, sizeof map, &t, &n, &r));
  EXPECT_EQ(t, CtlType_GFrame);
  bool found = false;
  EXPECT_EQ(Map_Lookup(map, sizeof map, 1, 1, &found), 7);
  EXPECT_TRUE(found);
  EXPECT_EQ(Map_Lookup(map, 5, 1, 1, &found), 0) << "a map cut inside its line";
  EXPECT_FALSE(found);
}

// A disabled item takes no click and so makes no notification, but the
// mouse over it still finds its tool-tip line; an item without a line has none.
TEST_F(CPan, DisabledItemsKeepTheirTips) {
  static const uint8_t kMap[] = {2, 0, 9, 0, 1, 0, 5, 0, 6, 0, 1, 0, 3, 0};   // Check 1: 5, Butt 1: 3
  mPan->mHintMap = kMap;
  mPan->mHintMapLen = sizeof kMap;
  EXPECT_FALSE(mPan->Util_Click(Pt{160, 38}));
  EXPECT_TRUE(mPan->mEdits.empty());
  mPan->Util_Set_Cursor(Pt{160, 38});
  EXPECT_TRUE((mPan->mHintItem == CtlRef{CtlType_Check, 1}));
  EXPECT_EQ(mPan->mHintStr, 5);
  mPan->Util_Set_Cursor(Pt{40, 40});
  EXPECT_EQ(mPan->mHintItem.mType, 0) << "an edit text without a map line";
  mPan->mHintMap = nullptr;   // not the resources': nothing to release
}

// Tab skips the disabled and the read-only field and leaves the panel after
// the last; Shift+Tab likewise before the first. The panel is the current
// utility while a field of it has the focus; hiding or disabling that field
// leaves the panel.
TEST_F(CPan, FocusMovesAndLeaving) {
  EXPECT_TRUE(mPan->Util_Take_Focus(NavDir_Fwd));
  EXPECT_EQ(mPan->mFocusEText, 1);
  EXPECT_EQ(CurUtil, mPan);
  EXPECT_TRUE(mPan->Util_Move_Focus(NavDir_Fwd));
  EXPECT_EQ(mPan->mFocusEText, 4);
  EXPECT_FALSE(mPan->Util_Move_Focus(NavDir_Fwd)) << "Tab from the last";
  EXPECT_TRUE(mPan->Util_Move_Focus(NavDir_Back));
  EXPECT_EQ(mPan->mFocusEText, 1);
  EXPECT_FALSE(mPan->Util_Move_Focus(NavDir_Back)) << "Shift+Tab from the first";
  // Typed text stays with its field when the focus moves on.
  cStr typed("W12");
  mPan->mTE->TE_Insert_Text(&typed);
  mPan->Util_Move_Focus(NavDir_Fwd);
  cStr back;
  mPan->CPan_Get_EText(1, &back);
  EXPECT_EQ(back.Str_Cmp_CStr("W12"), 0);
  mPan->CPan_Hide_Item_Range(CtlType_EText, 4, 4, 0);
  EXPECT_EQ(mPan->mFocusEText, 0);
  EXPECT_NE(CurUtil, mPan) << "hiding the focused field leaves the panel";
  EXPECT_TRUE(mPan->Util_Take_Focus(NavDir_Up));
  EXPECT_EQ(mPan->mFocusEText, 1) << "entering upwards starts after the last shown field";
  mPan->CPan_Enable_Items(CtlType_EText, 1, 1, 0, false);
  EXPECT_EQ(CurUtil, nullptr) << "disabling the focused field leaves the panel";
}

// Return presses the default button and Escape the cancel button, each
// notifying; without a cancel button Escape is not taken.
TEST_F(CPan, ReturnAndEscape) {
  wModalResult = 0;
  EXPECT_TRUE(mPan->CPan_Take_Default_Key(VK_RETURN));
  EXPECT_EQ(wModalResult, 1);
  EXPECT_TRUE(mPan->CPan_Take_Default_Key(VK_ESCAPE));
  EXPECT_EQ(wModalResult, 2);
  ASSERT_EQ(mPan->mEdits.size(), 2u);
  EXPECT_TRUE((mPan->mEdits[1] == CtlRef{CtlType_Butt, 2}));
  mPan->CPan_Enable_Items(CtlType_Butt, 1, 1, 0, false);
  EXPECT_FALSE(mPan->CPan_Take_Default_Key(VK_RETURN)) << "a disabled default button";
  DefWtr w(Byte_Little);
  cLogPan *p = static_cast<cLogPan *>(Obj_Finish_New(new cLogPan));
  ASSERT_EQ(p->CPan_Load_Def(Panel_Def(&w, false)), ErrNone);
  EXPECT_FALSE(p->CPan_Take_Default_Key(VK_ESCAPE));
  EXPECT_TRUE(p->mEdits.empty());
  p->Obj_Dispose();
}

// Beside a field's choice list, Return and Escape press the panel's
// buttons unless the list takes the key: an open table list takes Escape
// (it closes) and Return (its line), an open calendar both; a closed list
// takes neither.
TEST_F(CPan, DefaultKeysBesideAChoiceList) {
  ASSERT_TRUE(mPan->CPan_Focus_EText(1, 0, 0));
  ASSERT_EQ(CurTE, mPan->mTE);
  mPan->mTE->mEInfo.BrkType = 0;   // one line: Return is not the field's
  struct {
    bool cal, showing;
    int16_t key, pressed;
  } cases[] = {{false, false, VK_RETURN, 1}, {false, false, VK_ESCAPE, 2}, {false, true, VK_RETURN, 0},
               {false, true, VK_ESCAPE, 0},  {true, false, VK_RETURN, 1},  {true, false, VK_ESCAPE, 2},
               {true, false, VK_CLEAR, 2},   {true, true, VK_RETURN, 0},   {true, true, VK_ESCAPE, 0}};
  for (const auto &c : cases) {
    cChoicLst *l = c.cal ? ChoicLst_New(new cCalChoicLst, mPan->mTE) : ChoicLst_New(new cTablChoicLst, mPan->mTE);
    ASSERT_NE(l, nullptr);
    l->mShowing = c.showing;   // no window: only the keys are asked
    wModalResult = 0;
    const size_t edits = mPan->mEdits.size();
    const std::string what = std::string(c.cal ? "calendar" : "table list") + (c.showing ? " open" : " closed") +
                             ", key " + std::to_string(c.key);
    EXPECT_EQ(mPan->CPan_Take_Default_Key(c.key), c.pressed != 0) << what;
    EXPECT_EQ(wModalResult, c.pressed) << what;
    EXPECT_EQ(mPan->mEdits.size(), edits + (c.pressed ? 1 : 0)) << what;
    l->mShowing = 0;
  }
}

// Tab into a field offers its list at once, also when the focus enters
// the panel from outside; a field the keys stay in is not asked again.
TEST_F(CPan, TabShowsTheFieldsList) {
  mPan->mListField = 4;
  EXPECT_TRUE(mPan->Util_Take_Focus(NavDir_Fwd));
  EXPECT_EQ(mPan->mShows, 0) << "field 1 has no list";
  EXPECT_TRUE(mPan->Util_Move_Focus(NavDir_Fwd));
  EXPECT_EQ(mPan->mFocusEText, 4);
  EXPECT_EQ(mPan->mShows, 1);
  EXPECT_TRUE(mPan->Util_Move_Focus(NavDir_Back));
  mPan->Util_Leave();
  EXPECT_TRUE(mPan->Util_Take_Focus(NavDir_Up));
  EXPECT_EQ(mPan->mFocusEText, 4);
  EXPECT_EQ(mPan->mShows, 2) << "entering the panel upwards onto the field";
}

// A right click on an item with a bubble line is left to the window (its
// menu) when there is no bubble window to show it.
TEST_F(CPan, ContextClickWithoutBubble) {
  static const uint8_t kMap[] = {1, 0, 6, 0, 1, 0, 4, 0};   // Butt 1: string 4
  cUWnd *w = static_cast<cUWnd *>(Obj_Finish_New(new cUWnd));
  ASSERT_NE(w, nullptr);
  mPan->mWnd = w;
  mPan->mBalloonMap = kMap;
  mPan->mBalloonMapLen = sizeof kMap;
  cZeppelinWnd *bubble = wBubble;
  wBubble = nullptr;
  EXPECT_FALSE(mPan->Util_Context_Click(Pt{230, 180}));
  wBubble = bubble;
  mPan->mBalloonMap = nullptr;
  mPan->mWnd = nullptr;
  w->Obj_Dispose();
}

// A pop-up menu opens with its current line over the control: the lines
// above it as high as the font its box is drawn in (the system's own
// metrics of that font), plus 2; style 2 drops it at the title.
TEST_F(CPan, PopUpMenuPlacedByItsFont) {
  Canvas c(8, 8);
  LOGFONTW lf{};
  GetObjectW(GetStockObject(DEFAULT_GUI_FONT), sizeof lf, &lf);
  lf.lfHeight = -MulDiv(9, wScreenPPI, 72);
  lf.lfWidth = 0;
  lf.lfWeight = FW_NORMAL;
  lf.lfItalic = lf.lfUnderline = 0;
  HFONT f = CreateFontIndirectW(&lf);
  HDC dc = CreateCompatibleDC(nullptr);
  HGDIOBJ old = SelectObject(dc, f);
  TEXTMETRICW tm{};
  ASSERT_TRUE(GetTextMetricsW(dc, &tm));
  SelectObject(dc, old);
  DeleteDC(dc);
  DeleteObject(f);
  const Pt at = mPan->CPan_PUMenu_Origin(1, 3);
  EXPECT_EQ(at.x, 150);
  EXPECT_EQ(at.y, 122 - 2 * (tm.tmHeight + 2)) << "font height " << tm.tmHeight;
  EXPECT_EQ(mPan->CPan_PUMenu_Origin(1, 1).y, 122);
  mPan->mItems.Set_I16(mPan->CPan_Get_Item(CtlType_PUMenu, 1), PUMenuOff_PopStyle, 2);
  EXPECT_EQ(mPan->CPan_PUMenu_Origin(1, 3).y, 122);
}

// Return in a field of several lines is the field's, not the default
// button's; a stepper moves a decimal field by quarters up to 1, then by
// whole numbers, and a whole-number field not below 0.
TEST_F(CPan, ReturnInTextAndSteppers) {
  NumFmt_Set_Dflt_Syms();   // the start-up's number symbols
  mPan->mStyles = true;
  ASSERT_TRUE(mPan->CPan_Focus_EText(4, 0, 0));
  EXPECT_FALSE(mPan->CPan_Take_Default_Key(VK_RETURN));
  EXPECT_TRUE(mPan->mEdits.empty());
  ASSERT_TRUE(mPan->CPan_Focus_EText(1, 0, 32000));
  struct {
    const char *in;
    int16_t dir;
    const char *out;
  } cases[] = {{"0.6", Step_Up, "0.75"}, {"0.75", Step_Up, "1.00"}, {"1", Step_Up, "2.00"},
               {"2", Step_Down, "1.00"}, {"1", Step_Down, "0.75"}, {"0.1", Step_Down, "0.00"}};
  for (const auto &c : cases) {
    cStr in(c.in);
    mPan->mTE->TE_Set_Text(&in, 0, 32000);
    mPan->CPan_Step_Field(1, c.dir);
    cStr out;
    mPan->CPan_Get_EText(1, &out);
    std::string got;
    for (int32_t i = 0; i < out.mLen; ++i) got += char(out.Str_Get_Char(i));
    EXPECT_EQ(got, c.out) << c.in << " " << c.dir;
  }
  cStr bad("abc");
  mPan->mTE->TE_Set_Text(&bad, 0, 32000);
  mPan->CPan_Step_Field(1, Step_Up);
  cStr kept;
  mPan->CPan_Get_EText(1, &kept);
  EXPECT_EQ(kept.Str_Cmp_CStr("abc"), 0) << "a text that is no number stays";
}

namespace {
// A face item over a record built here.
struct Item {
  CPanItems mItems;
  std::vector<uint8_t> mRec;
  FaceItem Face(int16_t aType) { return FaceItem{&mItems, mRec.data(), aType}; }
};
Item Make(int16_t aType, Rect r, uint8_t aFace) {
  Item it;
  it.mRec.assign(static_cast<size_t>(Ctl_Rec_Size(aType)), 0);
  it.mRec[CtlOff_Visible] = 1;
  it.mRec[CtlOff_Enabled] = 1;
  it.mRec[CtlOff_Face] = aFace;
  it.mItems.Set_Rect(it.mRec.data(), CtlOff_Rect, r);
  return it;
}
}  // namespace

// Faces on an offscreen canvas: a group frame 6 pixels tall is one etched
// line and 7 pixels a box; a disabled box that is on shows no tick; the
// spin arrows share one row, which belongs to the upper part.
TEST(Faces, FramesBoxesAndArrows) {
  wLook3D = {};
  Canvas c(80, 60);
  Look3D_Setup(Rect{0, 0, 80, 60}, false, false);
  for (int16_t h : {6, 7}) {
    c.Clear(0xFFFFFF);
    Item g = Make(CtlType_GFrame, Rect{10, 10, 70, int16_t(10 + h)}, Face_GFrame);
    Face_Draw_GFrame(g.Face(CtlType_GFrame), nullptr);
    EXPECT_EQ(c.Ink(10, 13), h == 7) << "the left side of a " << h << "-pixel frame";
    EXPECT_TRUE(c.Ink(30, 10)) << h;
  }
  Item e = Make(CtlType_Check, Rect{10, 10, 70, 26}, Face_Check);
  e.mItems.Set_Rect(e.mRec.data(), CheckOff_Box, Rect{11, 11, 23, 23});
  e.mItems.Set_I16(e.mRec.data(), CheckOff_State, Check_On);
  c.Clear(0xFFFFFF);
  Face_Draw_Check(e.Face(CtlType_Check), nullptr, false);
  const uint32_t window = Look3D_Get_RoleColor(Look3DRole_Window) & 0xFFFFFF;
  int marked = 0;
  for (int y = 13; y < 22; ++y)
    for (int x = 13; x < 22; ++x) marked += c.At(x, y) != window;
  EXPECT_GT(marked, 0) << "an enabled box that is on shows the tick";
  e.mRec[CtlOff_Enabled] = 0;
  c.Clear(0xFFFFFF);
  Face_Draw_Check(e.Face(CtlType_Check), nullptr, false);
  const uint32_t back = Look3D_Get_RoleColor(Look3DRole_FaceBack) & 0xFFFFFF;
  int other = 0;
  for (int y = 13; y < 22; ++y)
    for (int x = 13; x < 22; ++x) other += c.At(x, y) != back;
  EXPECT_EQ(other, 0) << "a disabled box is plain face colour inside";

  ArrowsRec a{1, 1, Rect{50, 10, 61, 29}, Arrows_Spin, {0, 0}};
  Rect p1{}, p2{};
  ASSERT_TRUE(Look3D_Get_Part_Rect(a, 1, &p1));
  ASSERT_TRUE(Look3D_Get_Part_Rect(a, 2, &p2));
  EXPECT_EQ(p1.top, 10);
  EXPECT_EQ(p1.bottom, 20) << "rows 10 to 19";
  EXPECT_EQ(p2.top, 19) << "the shared row 19";
  EXPECT_EQ(p2.bottom, 29);
  int16_t part = 0;
  EXPECT_TRUE(Arrows_Hit_Part(a, Pt{55, 19}, &part));
  EXPECT_EQ(part, 1) << "the shared row is the upper part's";
  EXPECT_TRUE(Arrows_Hit_Part(a, Pt{55, 28}, &part));
  EXPECT_EQ(part, 2);
  a.mEnabled = 0;
  EXPECT_FALSE(Arrows_Hit_Part(a, Pt{55, 12}, &part));
  EXPECT_EQ(part, 0);
  cStr none;
  Rect lr = Label_Get_Rect(e.Face(CtlType_Check), &none);
  EXPECT_TRUE(lr.left == 0 && lr.top == 0 && lr.right == 0 && lr.bottom == 0) << "an empty text has no label";
  wLook3D = {};
}
