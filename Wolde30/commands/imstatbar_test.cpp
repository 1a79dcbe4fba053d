// The status bar's five layouts with their panes' edges and texts, the
// Generator's state by setting and bit, and the menu help items of every
// range of commands with their texts.
#include "imstatbar.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {
std::string Narrow(const UniChar *aText) {
  std::string out;
  for (; *aText; ++aText) out += static_cast<char>(*aText);
  return out;
}

struct Panes {
  std::vector<int> mRights;
  std::vector<std::string> mTexts;
};

Panes Lay(const IMStatBarState &aState, int16_t aWidth) {
  IMStatPane panes[IMStatBar_Max_Panes];
  int n = IMStatBar_Layout(&aState, aWidth, panes);
  Panes out;
  for (int i = 0; i < n; ++i) {
    out.mRights.push_back(panes[i].mRight);
    out.mTexts.push_back(Narrow(panes[i].mText));
  }
  return out;
}
}  // namespace

TEST(IMStatBar, FiveLayouts) {
  IMStatBarState rpt;
  rpt.mShownLines = 12;
  rpt.mRecsInUse = 40;
  rpt.mSelLine = 3;
  rpt.mRptName = u"Schedule";
  rpt.mFormName = u"Entry";
  rpt.mToolName = u"Text";
  rpt.mPage = 2;
  rpt.mPages = 9;
  struct Case {
    const char *mName;
    int16_t mFront;
    int32_t mZoom;
    std::vector<int> mRights;
    std::vector<std::string> mTexts;
  } cases[] = {
      {"nothing", IMStat_No_View, 0, {900}, {""}},
      {"preview zoomed", IMStat_Preview, 150, {200, 400, 900},
       {" Page 2 of 9", " Zoom: 150", "Viewing Print Preview"}},
      {"preview fitted", IMStat_Preview, 1, {200, 400, 900},
       {" Page 2 of 9", " Fit To Window ", "Viewing Print Preview"}},
      {"form editor", IMStat_Form_Editor, 0, {200, 900}, {"Text", "Editing Form: Entry"}},
      {"form view", IMStat_Form_View, 0, {200, 400, 600, 900},
       {" Report Generator:  On", "Viewing Record: 3", "Viewing Report: Schedule", "Viewing Form: Entry"}},
      {"report", IMStat_Report, 0, {200, 400, 900},
       {" Report Generator:  On", "12 of 40 Records", "Viewing Report: Schedule"}},
  };
  for (const Case &c : cases) {
    IMStatBarState s = rpt;
    s.mFront = c.mFront;
    s.mZoom = c.mZoom;
    Panes p = Lay(s, 900);
    EXPECT_EQ(p.mRights, c.mRights) << c.mName;
    EXPECT_EQ(p.mTexts, c.mTexts) << c.mName;
  }
}

// "Always" wins over the report's own bit; waiting records are counted
// out; a form view without a selected line names no number; missing names
// leave the label alone.
TEST(IMStatBar, GeneratorStateCountAndMissingParts) {
  struct Case {
    int16_t mGenMode;
    bool mGenOff;
    const char *mText;
  } gens[] = {{0, false, " Report Generator:  On"},
              {0, true, " Report Generator:  Off"},
              {1, true, " Report Generator:  Always On"},
              {2, false, " Report Generator:  Always Off"}};
  for (const Case &c : gens) {
    IMStatBarState s;
    s.mFront = IMStat_Report;
    s.mGenMode = c.mGenMode;
    s.mGenOff = c.mGenOff;
    EXPECT_EQ(Lay(s, 500).mTexts[0], c.mText) << c.mGenMode << c.mGenOff;
    // The Generator switch's tip is the same text.
    UniChar tip[IMStatBar_Text_Cap];
    IMStatBar_Generator_Text(c.mGenMode, c.mGenOff, tip);
    EXPECT_EQ(Narrow(tip), c.mText) << c.mGenMode << c.mGenOff;
  }
  IMStatBarState s;
  s.mFront = IMStat_Report;
  s.mShownLines = 5;
  s.mRecsInUse = 7;
  s.mRecsWaiting = true;
  Panes p = Lay(s, 500);
  EXPECT_EQ(p.mTexts[1], "5 of 7 Records (Records Waiting)");
  EXPECT_EQ(p.mTexts[2], "Viewing Report: ");
  s.mFront = IMStat_Form_View;
  EXPECT_EQ(Lay(s, 500).mTexts[1], "Viewing Record: ");
}

TEST(IMStatBar, MenuHelpItems) {
  struct Case {
    int32_t mCmd, mItem;
  } cases[] = {
      {499, 0},  {500, 1},  {514, 15}, {535, 36}, {536, 37}, {600, 37}, {639, 37}, {640, 38},
      {644, 42}, {645, 43}, {700, 43}, {745, 43}, {746, 44}, {780, 78}, {781, 79}, {786, 84},
      {787, 0},  {51, 0},   {-1, 0},   {2001, 0},
  };
  for (const Case &c : cases) EXPECT_EQ(IMStatBar_Menu_Help_Item(c.mCmd), c.mItem) << c.mCmd;
}

// The texts come from the program's list; items it lacks and ids outside
// the menus give nothing but the id in the developer's detail.
TEST(IMStatBar, MenuHelpTexts) {
  struct Case {
    int32_t mCmd;
    bool mDetail;
    const char *mText;
  } cases[] = {
      {500, false, "Creates a new, default file."},
      {500, true, "Creates a new, default file. 500"},
      {536, false, "Shows this report."},
      {639, false, "Shows this report."},
      {745, false, "Shows this form."},
      {780, false, "Opens the example files."},
      {781, false, ""},
      {786, true, " 786"},
      {900, true, ""},
  };
  for (const Case &c : cases) {
    UniChar text[IMStatBar_Text_Cap];
    IMStatBar_Menu_Help(c.mCmd, c.mDetail, text, IMStatBar_Text_Cap);
    EXPECT_EQ(Narrow(text), c.mText) << c.mCmd;
  }
  UniChar small[8];
  IMStatBar_Menu_Help(500, false, small, 8);
  EXPECT_EQ(Narrow(small), "Creates");
}
