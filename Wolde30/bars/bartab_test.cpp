// The Generator and Bars tabs' state: the state item and button per
// Generator setting, the plug band and which presses toggle, the Bars list
// only with a time scale, definitions and the Generator off, the selected
// current definition and samples capped at 13 pixels.
#include <gtest/gtest.h>

#include "bartab.h"
#include "imsrpt_testkit.h"

namespace {

struct TabRpt {
  DBDocState mState;
  cDB *mDB = Sample_DB();
  cIMSRpt *mRpt = IMSRpt_New(mDB, kTasks);
  TabRpt() {
    GrBarShape_Init_Table();
    mRpt->SchdlBeforeRptCol = 2;
    IMSRpt_Make_BarDefTbl(mRpt);
    for (int16_t g = 1; g <= 3; ++g) {
      GrBarLine d;
      GrBarLine_Clear(&d);
      d.GraphLine = g;
      d.Start.DateFile = d.Finish.DateFile = kTasks;
      mRpt->BarDefTbl->GrBarLineTL_Insert_New(d, 0);
    }
    GrBarLooks looks = mRpt->BarDefTbl->GrBarLineTL_Entry(2)->Looks;
    looks.BodyLook.Height = 20;
    looks.FinishLook.Size = 30;
    mRpt->BarDefTbl->GrBarLineTL_Set_Look(2, looks, 4, 5);
  }
  ~TabRpt() { Disp_Obj(mDB); }
};

TEST(GenTab, StateItemsButtonAndSwitch) {
  TabRpt t;
  struct Case {
    int16_t mode;
    uint16_t flags;
    int16_t item, icon;
    bool enabled, toggles;
  } cases[] = {
      {IMSRpt_GenSwitch, 0, 1, 220, false, true},
      {IMSRpt_GenSwitch, GenOff, 2, 220, false, true},
      {IMSRpt_GenSwitch, GenOff | MissingRecs, 2, 221, true, true},
      {IMSRpt_GenAlwaysOn, 0, 3, 220, false, false},
      {IMSRpt_GenAlwaysOff, GenOff, 4, 220, false, false},
  };
  Rect item{0, 0, 120, 40};   // wider than tall: the band is vertical, x 52..68
  for (const Case &c : cases) {
    t.mRpt->GenMode = c.mode;
    t.mRpt->GenFlags = c.flags;
    EXPECT_EQ(GenTab_State_Item(t.mRpt), c.item);
    EXPECT_EQ(GenTab_Button_Icon(t.mRpt), c.icon);
    EXPECT_EQ(GenTab_Button_Enabled(t.mRpt), c.enabled);
    EXPECT_EQ(GenTab_Click_Toggles(t.mRpt, item, Pt{60, 20}, Pt{55, 30}), c.toggles) << c.mode;
  }
  t.mRpt->GenMode = IMSRpt_GenSwitch;
  EXPECT_FALSE(GenTab_Click_Toggles(t.mRpt, item, Pt{10, 20}, Pt{10, 20}));   // on a report icon
  EXPECT_FALSE(GenTab_Click_Toggles(t.mRpt, item, Pt{60, 20}, Pt{90, 20}));   // released outside
  Rect band = GenTab_Plug_Rect(Rect{0, 0, 40, 120});   // taller than wide: a horizontal band
  EXPECT_EQ(band.top, 52);
  EXPECT_EQ(band.bottom, 68);
  EXPECT_EQ(band.right, 40);
  EXPECT_EQ(GenTab_State_Item(nullptr), 0);
}

TEST(BarTab, ListOnlyWithScaleDefinitionsAndGeneratorOff) {
  TabRpt t;
  t.mRpt->GenFlags = GenOff;
  IMSRpt_Set_CurBarDef(t.mRpt, 2);
  EXPECT_EQ(BarTab_Num_Lines(t.mRpt), 3);
  EXPECT_EQ(BarTab_Selected(t.mRpt), 2);
  GrBarDraw d;
  ASSERT_TRUE(BarTab_Sample(t.mRpt, 2, Rect{0, 0, 101, 20}, &d));
  EXPECT_EQ(d.BodyLook.Height, 13);   // 20 drawn 13 high
  EXPECT_EQ(d.FinishLook.Size, 13);
  EXPECT_EQ(d.StartLook.Size, 7);
  EXPECT_EQ(d.StartX, 25);
  EXPECT_EQ(d.FinishX, 76);
  EXPECT_FALSE(BarTab_Sample(t.mRpt, 4, Rect{0, 0, 101, 20}, &d));
  IMSRpt_Set_CurBarDef(t.mRpt, 7);
  EXPECT_EQ(BarTab_Selected(t.mRpt), 0);
  struct Case {
    const char *what;
    void (*change)(cIMSRpt *);
  } cases[] = {
      {"Generator on", [](cIMSRpt *r) { r->GenFlags = 0; }},
      {"no time scale", [](cIMSRpt *r) { r->SchdlBeforeRptCol = 0; }},
      {"showing a form", [](cIMSRpt *r) { r->FormShown = 1; }},
      {"no definitions", [](cIMSRpt *r) { IMSRpt_Disp_BarDefTbl(r); }},
  };
  for (const Case &c : cases) {
    TabRpt u;
    u.mRpt->GenFlags = GenOff;
    c.change(u.mRpt);
    EXPECT_EQ(BarTab_Num_Lines(u.mRpt), 0) << c.what;
    EXPECT_EQ(BarTab_Selected(u.mRpt), 0) << c.what;
  }
  EXPECT_EQ(BarTab_Num_Lines(nullptr), 0);
}

}  // namespace
