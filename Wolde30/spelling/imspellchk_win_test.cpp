// The program's checker gives its Spell Check and Spell Check Options
// windows the program's panels, which answer the spelling help topic; a
// bare checker still gets the framework's panels, which answer none. The
// Spell Check window the checker opens holds the program's panel.
#include <gtest/gtest.h>

#include "appdata.h"
#include "fs_testutil.h"
#include "imspellchk.h"
#include "imspellcpan.h"
#include "pnldlg.h"
#include "spellcpan.h"
#include "testframe.h"
#include "uapp.h"

namespace {

class SpellApp : public UApp {};
SpellApp gSpellApp;

class IMSpellPanels : public testing::Test {
 protected:
  void SetUp() override {
    fstest::Set_Profile(mProfile);
    AppData_Init_Dirs();
  }
  void TearDown() override {
    DELETE_AppData(AppDir_User, 1, Spell_AppData_Number);
    AppData_Free_Dirs();
  }
  fstest::Scratch mProfile{"imspellpanels"};
};

TEST_F(IMSpellPanels, EachCheckerMakesItsOwnPanels) {
  auto *app = new cIMSpellChk;
  auto *bare = new cSpellChk;
  struct {
    const char *name;
    cSpellChk *chk;
    int16_t help;
  } cases[] = {{"program's checker", app, IMSpell_HelpTopic}, {"bare checker", bare, 0}, {"no checker", nullptr, 0}};
  for (const auto &c : cases) {
    cSpellCPan *dlg = Spell_Win_New_DlgPanel(c.chk);
    cSpellOptCPan *opt = Spell_Win_New_OptPanel(c.chk);
    ASSERT_TRUE(dlg && opt) << c.name;
    EXPECT_EQ(dynamic_cast<cIMSpellCPan *>(dlg) != nullptr, c.help != 0) << c.name;
    EXPECT_EQ(dynamic_cast<cIMSpellOptCPan *>(opt) != nullptr, c.help != 0) << c.name;
    EXPECT_EQ(dlg->SpellCPan_Get_HlpID(), c.help) << c.name;
    opt->mDfltHlpID = 7;   // the program's topic stands whatever the definition's default
    EXPECT_EQ(opt->PnlCPan_Get_HlpID(0), c.help ? c.help : 7) << c.name;
    if (c.help) {
      EXPECT_EQ(opt->PnlCPan_Get_HlpID(1), c.help) << c.name;
    }
    Obj_Free_Storage(dlg);
    Obj_Free_Storage(opt);
  }
  app->Obj_Dispose();
  bare->Obj_Dispose();
}

TEST_F(IMSpellPanels, TheOpenedDialogHoldsTheProgramsPanel) {
  if (!wApp) UApp_Install(&gSpellApp);
  wApp->UApp_Init_ResLibs();   // the window's definition is Tovel's
  Pnl_Install();
  if (!wMainWnd) Test_Start_Frame();
  Pnl_Init();
  Spell_Win_Install();
  Spell_Win_Set_Alert([](int16_t, int16_t aItem) { ADD_FAILURE() << "alert " << aItem; });
  auto *chk = static_cast<cIMSpellChk *>(Obj_Finish_New(new cIMSpellChk));
  ASSERT_NE(chk, nullptr);
  ASSERT_TRUE(chk->Spell_Open_Dialog());
  cSpellCPan *shown = Spell_Win_Panel();
  ASSERT_NE(shown, nullptr);
  EXPECT_EQ(shown, chk->mDlgPanel);
  EXPECT_EQ(shown->SpellCPan_Get_HlpID(), IMSpell_HelpTopic);
  chk->Spell_Close_Dialog();
  EXPECT_EQ(Spell_Win_Panel(), nullptr);
  chk->Obj_Dispose();
  Spell_Win_Set_Alert(nullptr);
  Spell_Install_Dialog({});
  wApp->UApp_Free_ResLibs();
}

}  // namespace
