// The panel worksheet on a live panel whose texts live in an edited-resource
// folder: a text the worksheet adds while the panel's string list is open
// in the string-list editor is still there, and every item keeps its own
// text, after the editor saves.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "appwnd.h"
#include "cpan.h"
#include "editedrestbl.h"
#include "fs_testutil.h"
#include "grport.h"
#include "obj.h"
#include "os.h"
#include "osflags.h"
#include "str.h"
#include "strleditcpan.h"
#include "strlist.h"
#include "tbxinput.h"
#include "uapp.h"
#include "uwnd.h"
#include "wnd.h"
#include "wrkshtcpan.h"

namespace {

class WrkshtcpanTest_App : public UApp {};
WrkshtcpanTest_App gWrkshtcpanTestApp;

// The string-list editor is a real window: the frame and the window
// classes first.
class WrkShtCPanTexts : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    UApp_Install(&gWrkshtcpanTestApp);
    UApp_Detect_OS();
    UApp_Register_Classes();
    Gr_Init_Screen_Res();
    Toolbox_Init();
    if (!wMainWnd) UApp_Create_Frame(SW_SHOWNOACTIVATE);
  }
};

struct EditedFolder {
  fstest::Scratch mScratch{"wrkshtcpan"};
  EditedFolder() {
    Disp_Obj(wResEditTbl);
    const std::u16string dir = mScratch.Path("rez") + fstest::Sep();
    Os_Dir_Create(dir.c_str());
    wResEditTbl = EditedResTbl_New(new cEditedResTbl, FileInfo_New(dir.c_str()));
  }
  ~EditedFolder() {
    Disp_Obj(wResEditTbl);
    wResEditTbl = nullptr;
  }
};

std::u16string Item_Text(cCPan *p, int16_t aType, int16_t aNum) {
  cStr s;
  p->CPan_Get_Item_Text(aType, aNum, &s);
  std::u16string out;
  for (int32_t i = 0; i < s.mLen; ++i) out += static_cast<char16_t>(s.Str_Get_Char(i));
  return out;
}

TEST_F(WrkShtCPanTexts, TextAddedWhileTheStringEditorIsOpenSurvivesItsSave) {
  EditedFolder folder;
  ASSERT_NE(wResEditTbl, nullptr);
  ASSERT_NE(wResEditTbl->mFolder, nullptr);
  const uint16_t id = 31002;
  const std::u16string check = u"Check";
  ASSERT_EQ(StrList_Insert_Res_Str(reinterpret_cast<const UniChar *>(check.c_str()), 5, UIDef_UlSL, id, 1, true), 1);

  auto *p = static_cast<cCPan *>(Obj_Finish_New(new cCPan));
  p->mResID = static_cast<int16_t>(id);
  p->mCaptListKind = UIDef_UlSL;
  p->mItems.Items_Derive_Offsets();
  std::vector<uint8_t> rec;
  p->mItems.Items_Default_Rec(CtlType_Check, Rect{0, 0, 300, 200}, UIDef_UlSL, static_cast<int16_t>(id), &rec);
  ASSERT_TRUE(p->mItems.Items_Insert(CtlType_Check, 1, rec.data()));
  p->mItems.Set_I16(p->mItems.Items_Get(CtlType_Check, 1), CtlOff_StrNum, 1);
  ASSERT_EQ(Item_Text(p, CtlType_Check, 1), check);
  auto *ws = static_cast<cWrkShtCPan *>(Obj_Finish_New(new cWrkShtCPan));
  ws->mWrapped = p;

  // "Strings ..." opens the panel's texts; the worksheet then adds a static
  // text, whose text goes before the check box's.
  cUWnd *ed = StrLEdit_Open(UIDef_UlSL, id);
  ASSERT_NE(ed, nullptr);
  p->mItems.Items_Default_Rec(CtlType_SText, Rect{0, 0, 300, 200}, UIDef_UlSL, static_cast<int16_t>(id), &rec);
  ASSERT_TRUE(ws->WrkShtCPan_Insert_Item(CtlType_SText, 0, rec.data(), u"Title", false, false, false));
  ASSERT_EQ(StrList_Get_Res_Count(UIDef_UlSL, id), 2);
  ASSERT_EQ(Item_Text(p, CtlType_Check, 1), check);

  auto *pan = dynamic_cast<cStrLEditCPan *>(ed->UWnd_Get_Util(1));
  ASSERT_NE(pan, nullptr);
  pan->StrLEdit_Save();
  EXPECT_EQ(StrList_Get_Res_Count(UIDef_UlSL, id), 2);
  EXPECT_TRUE(Item_Text(p, CtlType_SText, 1) == u"Title");
  EXPECT_TRUE(Item_Text(p, CtlType_Check, 1) == check);

  Wnd_Close(ed);
  ws->mWrapped = nullptr;
  ws->Obj_Dispose();
  p->Obj_Dispose();
}

}  // namespace
