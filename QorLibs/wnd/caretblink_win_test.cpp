// The current text editor's caret blinks on the application's idle tick
// once the window layer is installed as the program installs it.
#include <gtest/gtest.h>

#include "appwnd.h"
#include "msgloop.h"
#include "os.h"
#include "te.h"
#include "uapp.h"

namespace {
UApp gCaretblinkWinTestApp;
}  // namespace

TEST(CaretBlink, TheIdleTickBlinksTheCurrentEditorsCaret) {
  UApp *saved = wApp;
  UApp_Install(&gCaretblinkWinTestApp);
  Wnd_Install();
  gCaretblinkWinTestApp.mIdleFlags = -1;
  cStr text;
  text.Str_Set_CStr("abc");
  cTE *te = TE_Setup(nullptr, TInfo_Default(), EInfo_Default(), Rect{0, 0, 100, 20}, Rect{0, 0, 100, 20}, nullptr,
                     &text, -1, -1);
  ASSERT_NE(te, nullptr);
  te->mRec->TERec_Set_Sel(TESel_Caret, TEPos{1, -1}, TEPos{1, -1});
  te->mRec->mSelVisible = 1;
  te->mSelShown = 1;
  CurTE = te;
  // Two ticks, each more than the blink period after the last change.
  for (int tick = 0; tick < 2; ++tick) {
    const uint8_t shown = te->mRec->mCaretShown;
    te->mRec->mBlinkTime = Os_Tick_Count() - 2 * TERec_Blink_Ms;
    UApp_Do_Idle();
    EXPECT_NE(te->mRec->mCaretShown, shown) << "tick " << tick;
  }
  Disp_Obj(te);
  EXPECT_EQ(CurTE, nullptr);
  UApp_Install(saved);
}
