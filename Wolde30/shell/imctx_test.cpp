// The context menus' items against their lists, and the report view's
// choice of menu by spot.
#include "imctx.h"
#include "imctxspot.h"

#include <gtest/gtest.h>

#include <string>

#include "imbarhit.h"
#include "obj.h"
#include "srehit.h"
#include "strlist.h"

namespace {

std::string Item_Text(int16_t aMenu, int16_t aItem) {
  cStrList *list = StrList_Get_Res(11, uint16_t(aMenu));
  if (!list) return "<no list>";
  int32_t len = 0;
  const UniChar *p = StrList_Get_StrPtr(list, aItem, &len);
  std::string out;
  for (int32_t i = 0; p && i < len; ++i) out += char(p[i]);
  Disp_Obj(list);
  return out;
}

constexpr int16_t kAllMenus[] = {500, 501, 502, 503, 504, 505, 506, 507, 508, 509, 510, 511,
                                 512, 513, 514, 515, 516, 517, 518, 551, 552, 553, 558};

}  // namespace

// Every list has an action behind each item but its separators, and
// nothing past its last item.
TEST(IMCtx, ListsAndActionsAgree) {
  for (int16_t m : kAllMenus) {
    const int32_t n = StrList_Get_Res_Count(11, uint16_t(m));
    ASSERT_GT(n, 0) << m;
    for (int16_t i = 1; i <= n; ++i) {
      const bool sep = Item_Text(m, i) == "(-";
      EXPECT_EQ(IMCtx_Item(m, i).mAct == IMCtxAct_None, sep) << m << " item " << i << " " << Item_Text(m, i);
    }
    EXPECT_EQ(IMCtx_Item(m, int16_t(n + 1)).mAct, IMCtxAct_None) << m;
    EXPECT_EQ(IMCtx_Item(m, 0).mAct, IMCtxAct_None) << m;
  }
  EXPECT_EQ(IMCtx_Item(519, 1).mAct, IMCtxAct_None);
}

// Items by number: what a user's choice runs.
TEST(IMCtx, ItemNumbers) {
  struct Case {
    int16_t menu, item;
    const char *text;
    IMCtxAct act;
    int16_t arg;
  } cases[] = {
      {500, 1, "Report Setup...", IMCtxAct_RptSetup, 0},
      {500, 4, "Header/Footer...", IMCtxAct_HdrFtr, 0},
      {500, 6, "Organize...", IMCtxAct_Cmd, 535},
      {512, 4, "Header/Footer...", IMCtxAct_HdrFtr, 0},
      // the sort items only with the Generator off; without them the rest shift by three
      {501, 1, "Sort Ascending", IMCtxAct_Cmd, 776},
      {501, 2, "Sort Descending", IMCtxAct_Cmd, 777},
      {501, 5, "Hide", IMCtxAct_Hide, 0},
      {501, 11, "Define Fields...", IMCtxAct_Cmd, 507},
      {551, 1, "Insert", IMCtxAct_RptSetup, 0},
      {551, 2, "Hide", IMCtxAct_Hide, 0},
      {551, 7, "Field Setup...", IMCtxAct_Cmd, 508},
      // a calculated column's Define Fields opens on its formula
      {552, 1, "Sort Ascending", IMCtxAct_Cmd, 776},
      {552, 10, "Field Setup...", IMCtxAct_Cmd, 508},
      {552, 11, "Define Fields...", IMCtxAct_DefineCalc, 0},
      {553, 7, "Field Setup...", IMCtxAct_Cmd, 508},
      {553, 8, "Define Fields...", IMCtxAct_DefineCalc, 0},
      {502, 1, "Report Setup-Graph...", IMCtxAct_RptGraph, 0},
      {502, 3, "Text Attributes...", IMCtxAct_TextAttr, 5},
      {503, 1, "Setup Bar...", IMCtxAct_SetupBar, 0},
      {504, 2, "Report Setup-Graph...", IMCtxAct_RptGraph, 0},
      {505, 2, "Text Attributes...", IMCtxAct_TextAttr, 0},
      {506, 1, "Report Setup...", IMCtxAct_RptSetup, 0},
      {507, 3, "Paste", IMCtxAct_Paste, 0},
      {507, 4, "Delete", IMCtxAct_Cmd, 520},
      {507, 6, "Delete Line", IMCtxAct_DeleteLine, 0},
      {507, 9, "Filter Excluding Selection", IMCtxAct_Cmd, 775},
      {507, 11, "Edit Record...", IMCtxAct_Cmd, 747},
      {507, 15, "Paste Current Time", IMCtxAct_Cmd, 523},
      {507, 16, "Calendar...", IMCtxAct_Calendar, 0},
      {508, 6, "Insert Record", IMCtxAct_Cmd, 521},
      {508, 8, "Get Waiting Records", IMCtxAct_Cmd, 754},
      {508, 11, "Hide Unselected", IMCtxAct_Cmd, 773},
      {508, 13, "Text Attributes...", IMCtxAct_TextAttr, 0},
      {558, 3, "Duplicate Record...", IMCtxAct_Cmd, 748},
      {558, 6, "Text Attributes...", IMCtxAct_TextAttr, 0},
      {509, 1, "Edit...", IMCtxAct_EditField, 0},
      {510, 9, "Paste Current Date", IMCtxAct_Cmd, 522},
      {511, 1, "What's This?", IMCtxAct_Help, 36},
      {513, 1, "Print", IMCtxAct_Cmd, 513},
      {513, 2, "Export Picture...", IMCtxAct_Cmd, 771},
      {513, 5, "Page Setup...", IMCtxAct_Cmd, 511},
      {513, 9, "Zoom In", IMCtxAct_Zoom, 1},
      {513, 10, "Zoom Out", IMCtxAct_Zoom, 3},
      {513, 12, "Close", IMCtxAct_Cmd, 503},
      {514, 7, "Sort Descending", IMCtxAct_ListSort, 2},
      {514, 13, "Done", IMCtxAct_Done, 0},
      {515, 8, "Calendar...", IMCtxAct_Calendar, 0},
      {515, 10, "Done", IMCtxAct_Done, 0},
      {516, 6, "Done", IMCtxAct_Done, 0},
      {517, 1, "More Information...", IMCtxAct_DocHelp, 0},
      {518, 2, "Edit HyperLink", IMCtxAct_LinkEdit, 0},
      {518, 5, "Create Shortcut", IMCtxAct_LinkShortcut, 0},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(std::to_string(c.menu) + " item " + std::to_string(c.item));
    EXPECT_EQ(Item_Text(c.menu, c.item), c.text);
    const IMCtxItem it = IMCtx_Item(c.menu, c.item);
    EXPECT_EQ(it.mAct, c.act);
    EXPECT_EQ(it.mArg, c.arg);
  }
}

TEST(IMCtx, HeadingAndRowMenus) {
  EXPECT_EQ(IMCtx_ColHdg_Menu(true, false), 501);
  EXPECT_EQ(IMCtx_ColHdg_Menu(true, true), 552);
  EXPECT_EQ(IMCtx_ColHdg_Menu(false, false), 551);
  EXPECT_EQ(IMCtx_ColHdg_Menu(false, true), 553);
  EXPECT_EQ(IMCtx_Row_Menu(true), 508);
  EXPECT_EQ(IMCtx_Row_Menu(false), 558);
}

// The report view's choice: the summaries, the action column and the
// header come before the point analysis.
TEST(IMCtx, ReportViewChoice) {
  struct Case {
    const char *name;
    IMCtxSpot spot;
    int16_t menu;
    const char *trace;
  };
  auto S = [](auto aSet) {
    IMCtxSpot s;
    aSet(&s);
    return s;
  };
  const Case cases[] = {
      {"summary over a cell", S([](IMCtxSpot *s) { s->mOnSummary = true; s->mHitKind = Hit_Text_Cell; }), 506, nullptr},
      {"action heading", S([](IMCtxSpot *s) { s->mOnActnHdg = true; s->mOnActnCell = true; }), 0, "Action Heading"},
      {"action cell, Generator off", S([](IMCtxSpot *s) { s->mOnActnCell = true; s->mGenOff = true; }), 508, nullptr},
      {"action cell, Generator on", S([](IMCtxSpot *s) { s->mOnActnCell = true; }), 558, nullptr},
      {"header over a heading", S([](IMCtxSpot *s) { s->mInHeader = true; s->mHitKind = Hit_Col_Title; }), 500, nullptr},
      {"top scale", S([](IMCtxSpot *s) { s->mHitKind = Hit_TopScaleLine; }), 505, nullptr},
      {"bottom scale", S([](IMCtxSpot *s) { s->mHitKind = Hit_BotScaleLine; }), 505, nullptr},
      {"heading, Generator off", S([](IMCtxSpot *s) { s->mHitKind = Hit_Col_Title; s->mGenOff = true; }), 501, nullptr},
      {"heading of a calculation", S([](IMCtxSpot *s) { s->mHitKind = Hit_Col_Title; s->mCalcFld = true; }), 553, nullptr},
      {"chart, no bar", S([](IMCtxSpot *s) { s->mHitKind = Hit_SchdlLines; }), 502, nullptr},
      {"chart, a bar", S([](IMCtxSpot *s) { s->mHitKind = Hit_SchdlLines; s->mOnBar = true; }), 503, nullptr},
      {"bars' chart, no bar", S([](IMCtxSpot *s) { s->mHitKind = Hit_Bar; }), 502, nullptr},
      {"bars' chart, a bar", S([](IMCtxSpot *s) { s->mHitKind = Hit_Bar; s->mOnBar = true; }), 503, nullptr},
      {"row heading", S([](IMCtxSpot *s) { s->mHitKind = Hit_Cell; s->mGenOff = true; }), 508, nullptr},
      {"data cell", S([](IMCtxSpot *s) { s->mHitKind = Hit_Text_Cell; }), 507, nullptr},
      {"hyperlink cell", S([](IMCtxSpot *s) { s->mHitKind = Hit_Hot_Cell; s->mLinkFld = true; }), 518, nullptr},
      {"other hot cell", S([](IMCtxSpot *s) { s->mHitKind = Hit_Hot_Cell; }), 0, nullptr},
      {"column edge", S([](IMCtxSpot *s) { s->mHitKind = Hit_Col_Edge; }), 0, nullptr},
      {"empty content", S([](IMCtxSpot *s) { s->mInContent = true; }), 500, nullptr},
      {"outside", IMCtxSpot{}, 0, "Context analyze blew (from cIMSRE)"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    const char *trace = "unset";
    EXPECT_EQ(IMCtx_SRE_Menu(c.spot, &trace), c.menu);
    EXPECT_EQ(trace ? std::string(trace) : "", c.trace ? std::string(c.trace) : "");
  }
}
