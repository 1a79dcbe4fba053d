// The definitions the window worksheet writes back on Save, read again as
// the program reads a stored definition.
#include <gtest/gtest.h>

#include <vector>

#include "editedrestbl.h"
#include "fileinfo.h"
#include "fs_testutil.h"
#include "obj.h"
#include "pnlcpan.h"
#include "reslook.h"
#include "str.h"
#include "strlist.h"
#include "wrkshtpalcpan.h"
#include "uidef.h"
#include "uidefput.h"
#include "wnd.h"
#include "wrkshtcalc.h"
#include "wrkshtutil.h"
#include "wrkshtutiltabl.h"
#include "wrkshtwnd.h"

namespace {

// A multi-page panel of an ID no definition has (as after a new ID was
// typed), its pages as the attribute sheets leave them: page p lists p
// utilities.
cPnlCPan *Wrkshtwnd_Pnl(int16_t aPages, int16_t aHelp) {
  auto *p = static_cast<cPnlCPan *>(Obj_Finish_New(new cPnlCPan));
  p->mResID = 31771;
  p->mDfltHlpID = aHelp;
  for (int16_t pg = 1; pg <= aPages; ++pg) {
    p->mPages.Pages_Insert(0);
    for (int16_t k = 1; k <= pg; ++k) p->mPages.Pages_Add_Util(pg, static_cast<int16_t>(100 * pg + k));
  }
  return p;
}

TEST(WrkShtSave, MultiPagePanelKeepsItsPagesAndHelp) {
  for (int16_t pages : {0, 1, 3}) {
    SCOPED_TRACE(pages);
    cPnlCPan *p = Wrkshtwnd_Pnl(pages, 44);
    const std::vector<uint8_t> def = WrkSht_Util_Def(p);
    PnlCPanDef d;
    ASSERT_EQ(UIDef_Read_PnlCPan(UIDefBytes{def.data(), uint32_t(def.size()), Byte_Little}, &d), ErrNone);
    EXPECT_EQ(d.mNumPanels, pages);
    EXPECT_EQ(d.mHelpNum, 44);
    PnlPages back;
    ASSERT_EQ(back.Pages_Load(d), ErrNone);
    EXPECT_EQ(back.mWords, p->mPages.mWords);
    Disp_Obj(p);
  }
}

// A window definition (2, aID) listing the utilities aUtils, written with
// the control panels among them into an edited-resource folder.
void Wrkshtwnd_Put_Window(int16_t aID, const std::vector<int16_t> &aUtils, const std::vector<int16_t> &aPanels,
                          uint16_t aTag = UIDefTag_CPan) {
  WndDef d{};
  d.mVersion = 1002;
  d.mKind = 3;
  d.mStyle = 1;
  d.mRect = Rect{60, 60, 460, 360};
  d.mResID = aID;
  UIDefWtr w;
  UIDef_Put_UWnd(w, d, aUtils.data(), static_cast<int16_t>(aUtils.size()), 7);
  wResEditTbl->EditedResTbl_Add_Res(UIDef_UWnd, static_cast<uint16_t>(aID));
  ASSERT_EQ(Res_Write_Data(w.mB.data(), int32_t(w.mB.size()), UIDef_UWnd, uint16_t(aID), 0, nullptr), ErrNone);
  int16_t left = 10;
  for (int16_t id : aPanels) {
    UtilDef u{};
    u.mRect = u.mDefRect = Rect{left, 10, static_cast<int16_t>(left + 80), 90};
    u.mResID = id;
    u.mCaptListKind = 7;
    u.mVisible = 1;
    u.mUtilKind = 1;
    left = static_cast<int16_t>(left + 100);
    u.mUtilKind = aTag == UIDefTag_Tabl ? 2 : 1;
    const std::vector<uint8_t> def = WrkSht_Empty_Util_Def(aTag, u);
    wResEditTbl->EditedResTbl_Add_Res(UIDef_Util, static_cast<uint16_t>(id));
    ASSERT_EQ(Res_Write_Data(def.data(), int32_t(def.size()), UIDef_Util, uint16_t(id), 0, nullptr), ErrNone);
  }
}

// An edited-resource table on a folder of its own while a test runs.
struct WrkshtwndFolder {
  fstest::Scratch s{"wrkshtwnd"};
  cEditedResTbl *mSaved = wResEditTbl;
  std::u16string mDir = s.Path("rez") + fstest::Sep();
  WrkshtwndFolder() {
    Os_Dir_Create(mDir.c_str());
    wResEditTbl = EditedResTbl_New(new cEditedResTbl, FileInfo_New(mDir.c_str()));
  }
  // The bytes of the definition file of (aKind, aID) in the folder.
  std::vector<uint8_t> File(int16_t aKind, int16_t aID) const {
    UniChar name[64];
    if (!UApp_ResFile_Name(aKind, static_cast<uint16_t>(aID), name, 64)) return {};
    return fstest::Read_File(mDir + name);
  }
  ~WrkshtwndFolder() {
    if (wResEditTbl) Disp_Obj(wResEditTbl);
    wResEditTbl = mSaved;
  }
};

// A control panel or a list/grid panel given an ID no definition has takes
// its texts (its captions, its sectors' titles: its own string list) to the
// new ID, where the panel saved under it reads them.
TEST(WrkShtOpen, ARenumberedPanelTakesItsTextsAlong) {
  for (uint16_t tag : {uint16_t(UIDefTag_CPan), uint16_t(UIDefTag_Tabl)}) {
    SCOPED_TRACE(tag);
    WrkshtwndFolder f;
    ASSERT_NE(wResEditTbl, nullptr);
    ASSERT_NO_FATAL_FAILURE(Wrkshtwnd_Put_Window(31800, {31801}, {31801}, tag));
    const std::u16string caption = u"Caption";
    ASSERT_EQ(StrList_Insert_Res_Str(caption.c_str(), int32_t(caption.size()), 7, 31801, 1, true), 1);
    cWrkShtWnd *w = WrkSht_Open(2, 31800, false);
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(w->mNumUtils, 1);
    EXPECT_TRUE(WrkSht_Bring_In_Util(w, 1, "31850"));
    ASSERT_NE(w->mModel->UWnd_Get_Util(1), nullptr);
    EXPECT_EQ(w->mModel->UWnd_Get_Util(1)->mResID, 31850);
    WrkSht_Save(w);
    Wnd_Close(w);
    EXPECT_FALSE(f.File(7, 31850).empty()) << "no string list in the folder";
    UniChar text[32] = {0};
    EXPECT_GT(StrList_Get_Res_Str(text, 32, 7, 31850, 1), 0);
    EXPECT_EQ(std::u16string(text), caption);
  }
}

// A window given a new ID on the palette is saved beside the definitions
// it was read from, as its utilities are.
TEST(WrkShtOpen, AWindowGivenANewIDIsSavedInItsFolder) {
  WrkshtwndFolder f;
  ASSERT_NE(wResEditTbl, nullptr);
  ASSERT_NO_FATAL_FAILURE(Wrkshtwnd_Put_Window(31900, {31901}, {31901}));
  cWrkShtWnd *w = WrkSht_Open(2, 31900, false);
  ASSERT_NE(w, nullptr);
  ASSERT_NE(w->mPalette, nullptr);
  cStr id;
  id.Str_Set_CStr("31910");
  w->mPalette->CPan_Set_EText(WrkShtPal_ID, &id);
  EXPECT_TRUE(w->mPalette->CPan_VDate_EText(WrkShtPal_ID));
  EXPECT_EQ(w->mModel->mResID, 31910);
  WrkSht_Save(w);
  Wnd_Close(w);
  const std::vector<uint8_t> saved = f.File(UIDef_UWnd, 31910);
  ASSERT_FALSE(saved.empty()) << "no window definition in the folder";
  UWndDef back;
  ASSERT_EQ(UIDef_Read_UWnd(UIDefBytes{saved.data(), uint32_t(saved.size()), Byte_Little}, &back), ErrNone);
  EXPECT_EQ(back.mWnd.mResID, 31910);
  EXPECT_EQ(UWndDef_Util_ID(back, 1), 31901);
}

// A window naming a utility no definition holds: the worksheet shows the
// others, the model keeps the line, and what is done to a line of the
// worksheet is done to the utility it shows, so that Save writes the
// window as the worksheet left it with the missing utility in its place.
TEST(WrkShtOpen, ALineWithoutItsUtilityKeepsItsPlace) {
  WrkshtwndFolder f;
  ASSERT_NE(wResEditTbl, nullptr);
  ASSERT_NO_FATAL_FAILURE(Wrkshtwnd_Put_Window(31700, {31701, 31702, 31703}, {31701, 31703}));

  cWrkShtWnd *w = WrkSht_Open(2, 31700, false);
  ASSERT_NE(w, nullptr);
  cUWnd *m = w->mModel;
  auto ids = [](cUWnd *aWnd) {
    std::vector<int16_t> v;
    for (int16_t i = 1; i <= aWnd->mNumUtils; ++i) v.push_back(aWnd->UWnd_Get_ResID(i));
    return v;
  };
  EXPECT_EQ(ids(w), (std::vector<int16_t>{31701, 31703}));
  EXPECT_EQ(ids(m), (std::vector<int16_t>{31701, 31702, 31703}));
  // The two panels the list shows exchanged, then the one now second
  // given an ID no definition has.
  ASSERT_TRUE(WrkSht_Swap_Utils(w, 1, 2, false));
  EXPECT_EQ(ids(m), (std::vector<int16_t>{31703, 31702, 31701}));
  EXPECT_TRUE(WrkSht_Bring_In_Util(w, 2, "31750"));
  EXPECT_EQ(ids(w), (std::vector<int16_t>{31703, 31750}));
  EXPECT_EQ(ids(m), (std::vector<int16_t>{31703, 31702, 31750}));
  for (int16_t i = 1; i <= w->mNumUtils; ++i) {
    auto *ws = dynamic_cast<cWrkShtUtil *>(w->UWnd_Get_Util(i));
    ASSERT_NE(ws, nullptr);
    ASSERT_NE(ws->mWrapped, nullptr);
    EXPECT_EQ(ws->mWrapped->mResID, w->UWnd_Get_ResID(i)) << "line " << i;
  }
  WrkSht_Save(w);
  Wnd_Close(w);
  uint32_t size = 0;
  const uint8_t *data = Res_Get_Data(UIDef_UWnd, 31700, &size);
  ASSERT_NE(data, nullptr);
  UWndDef back;
  ASSERT_EQ(UIDef_Read_UWnd(UIDefBytes{data, size, Byte_Little}, &back), ErrNone);
  std::vector<int16_t> got;
  for (int16_t i = 1; i <= back.mNumUtils; ++i) got.push_back(UWndDef_Util_ID(back, i));
  EXPECT_EQ(got, (std::vector<int16_t>{31703, 31702, 31750}));
  Res_Release_Data(data);
}

}  // namespace
