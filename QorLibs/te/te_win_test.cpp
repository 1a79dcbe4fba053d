// The editor on the graphics library's port, checked on offscreen bitmaps:
// the caret is a one-pixel bar, a selection is inverted over its lines,
// typed text is drawn inside the text area and nowhere else, a styled line
// is clipped to its rectangle; and the clipboard commands through the
// system clipboard with its CR LF line ends.
#include <gtest/gtest.h>

#include "gr_testutil.h"
#include "grshape.h"
#include "tbxinput.h"
#include "tbxscrap.h"
#include "te.h"
#include "te_testkit.h"

namespace {
// A window object whose port is the canvas: the editor's drawing lands there.
struct CanvasOwner : cGrOwner {};

class TEOnPort : public ::testing::Test {
 protected:
  void SetUp() override {
    TE_Win_Init();
    Gr_Set_Port(&mOwner, mCanvas.mDC);
  }
  void TearDown() override {
    Disp_Obj(mTE);
    EXPECT_EQ(CurTE, nullptr);
  }
  cTE *Make(const std::u16string &aText, int32_t s, int32_t e) {
    cStr t;
    Set_U(&t, aText);
    mTE = TE_Setup(nullptr, TInfo_Default(), EInfo_Default(), kDest, Rect{0, 0, 300, 100}, &mOwner, &t, s, e);
    return mTE;
  }
  static constexpr Rect kDest{20, 10, 220, 60};
  Canvas mCanvas{300, 100, false};
  CanvasOwner mOwner;
  cTE *mTE = nullptr;
};
}  // namespace

TEST_F(TEOnPort, CaretIsAOnePixelBar) {
  ASSERT_NE(Make(u"", 0, 0), nullptr);
  mTE->TE_Set_Active(true);
  Rect caret = mTE->mRec->TERec_Get_Sel_Rect();
  EXPECT_EQ(caret.right - caret.left, 1);
  EXPECT_EQ(mCanvas.Count_Ink(), caret.bottom - caret.top) << "only the caret's pixels";
  RECT box = mCanvas.Ink_Box();
  EXPECT_EQ(box.left, caret.left);
  EXPECT_EQ(box.top, caret.top);
  EXPECT_EQ(box.bottom, caret.bottom);
  mTE->mRec->mBlinkTime -= TERec_Blink_Ms;
  CurTE_Blink();
  EXPECT_EQ(mCanvas.Count_Ink(), 0) << "the blink hides it";
  mTE->TE_Set_Active(false);
  EXPECT_EQ(mCanvas.Count_Ink(), 0) << "an inactive editor shows no caret";
}

TEST_F(TEOnPort, TypedTextAndSelection) {
  ASSERT_NE(Make(u"", 0, 0), nullptr);
  mTE->TE_Set_Active(true);
  for (char16_t c : std::u16string(u"Hamburg\rQuay")) mTE->TE_Key_Char(c);
  mTE->TE_Set_Active(false);   // caret away: the ink is the text
  RECT ink = mCanvas.Ink_Box();
  EXPECT_GE(ink.left, mTE->mTextArea.left);
  EXPECT_GE(ink.top, mTE->mTextArea.top);
  EXPECT_LE(ink.right, mTE->mTextArea.right);
  EXPECT_LE(ink.bottom, mTE->mTextArea.bottom);
  EXPECT_GT(ink.bottom - ink.top, 16) << "two lines";
  std::vector<uint32_t> plain = Pixels(mCanvas);
  // Selecting "burg" inverts its rectangle; hiding the selection restores the pixels.
  mTE->TE_Set_Sel(3, 7);
  mTE->TE_Set_Active(true);
  Rect h = mTE->mRec->mHilite[0];
  ASSERT_EQ(mTE->mRec->mNumHilite, 1);
  EXPECT_EQ(mCanvas.At(h.left, h.top + 2) ^ plain[size_t((h.top + 2) * 300 + h.left)], 0xFFFFFFu);
  EXPECT_EQ(mCanvas.At(h.right, h.top + 2), plain[size_t((h.top + 2) * 300 + h.right)]);
  mTE->TE_Set_Active(false);
  EXPECT_EQ(Pixels(mCanvas), plain);
}

TEST_F(TEOnPort, StyledLineIsClippedToItsRectangle) {
  cStr s("MMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMM");
  TInfo t = TInfo_Default();
  t.TAlignment = 0;
  Rect r{100, 20, 160, 50};
  TInfo_Draw_String(t, 0, 15, r, Rect{0, 0, 300, 100}, &s);
  RECT ink = mCanvas.Ink_Box();
  EXPECT_GE(ink.left, r.left + 1);
  EXPECT_LE(ink.right, r.right - 1);
  EXPECT_LE(ink.left, r.left + 3) << "centred wider than the box: cut on both sides";
  EXPECT_GE(ink.right, r.right - 3);
}

TEST_F(TEOnPort, ClipboardWithLineEnds) {
  Scrap_Set_Owner(nullptr);
  ASSERT_NE(Make(u"one\rtwo", 0, 7), nullptr);
  ASSERT_TRUE(mTE->TE_Copy());
  ASSERT_TRUE(OpenClipboard(nullptr));
  HANDLE h = GetClipboardData(CF_UNICODETEXT);
  ASSERT_NE(h, nullptr);
  EXPECT_EQ(std::wstring(static_cast<const wchar_t *>(GlobalLock(h))), L"one\r\ntwo");
  GlobalUnlock(h);
  HANDLE a = GetClipboardData(CF_TEXT);
  ASSERT_NE(a, nullptr);
  EXPECT_STREQ(static_cast<const char *>(GlobalLock(a)), "one\r\ntwo");
  GlobalUnlock(a);
  CloseClipboard();
  mTE->TE_Set_Sel(7, 7);
  ASSERT_TRUE(mTE->TE_Paste());
  EXPECT_EQ(U(mTE->mRec->mText), u"one\rtwoone\rtwo") << "CR LF comes back as CR";
  ASSERT_TRUE(mTE->TE_Cut()) << "a cut of nothing empties the clipboard";
  EXPECT_FALSE(IsClipboardFormatAvailable(CF_UNICODETEXT));
  EXPECT_FALSE(mTE->TE_Paste());
}

namespace {
// A scripted mouse for the toolbox: each position is read once, then the
// button goes up.
std::vector<Pt> gPath;
size_t gStep = 0;
bool Path_Down() { return gStep < gPath.size(); }
void Path_Pos(Pt *aPt) { *aPt = gPath[std::min(gStep++, gPath.size() - 1)]; }
void Path_Wait(int32_t) {}
const TbxMouseSource kPath{Path_Down, Path_Pos, Path_Wait};
}  // namespace

TEST_F(TEOnPort, DragLeavesExactlyTheNewHighlightInverted) {
  ASSERT_NE(Make(u"Hamburg Quay\rsecond line", 0, 0), nullptr);
  std::vector<uint32_t> plain = Pixels(mCanvas);
  mTE->TE_Set_Active(true);
  Tbx_Install_Mouse(&kPath);
  // Forwards onto the second line, back onto the first, forwards again: the
  // highlight grows and shrinks by exclusive-or.
  gPath = {Pt{60, 20}, Pt{60, 34}, Pt{90, 34}, Pt{40, 20}, Pt{70, 34}};
  gStep = 0;
  mTE->TE_Click(Pt{30, 20}, 1, false);
  Tbx_Install_Mouse(nullptr);
  ASSERT_EQ(mTE->mRec->mSelMode, TESel_Range);
  std::vector<uint32_t> want = plain;
  for (int16_t i = 0; i < mTE->mRec->mNumHilite; ++i) {
    Rect h = mTE->mRec->mHilite[i];
    for (int y = h.top; y < h.bottom; ++y)
      for (int x = h.left; x < h.right; ++x) want[size_t(y * 300 + x)] ^= 0xFFFFFF;
  }
  std::vector<uint32_t> got = Pixels(mCanvas);
  for (auto &p : got) p &= 0xFFFFFF;
  for (auto &p : want) p &= 0xFFFFFF;
  EXPECT_EQ(got, want);
  EXPECT_EQ(mTE->mRec->mNumHilite, 2) << "a range over two lines";
}
