// Context-menu layouts: the form editor's page menu from the program's
// resources with its nested sub-menus and numbering, the platform markers,
// trimming, a sub-menu left open to the end, and a builder that stops.
#include "ctxmenudef.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "strlist.h"

namespace {

// Each entry as "level:cmd text", "level:cmd -" or "level>new text".
class cRecorder : public cCtxMenuBuilder {
 public:
  std::vector<std::string> mOut;
  int16_t mRefuseFrom = 0;   // refuse to open this sub-menu (0: never)

  static std::string Text(const UniChar *t, int32_t n) {
    std::string s;
    for (int32_t i = 0; i < n; ++i) s += char(t[i]);
    return s;
  }
  void CtxBuild_Item(int16_t aLevel, int16_t aCmd, const UniChar *t, int32_t n) override {
    mOut.push_back(std::to_string(aLevel) + ":" + std::to_string(aCmd) + " " + Text(t, n));
  }
  void CtxBuild_Separator(int16_t aLevel, int16_t aCmd) override {
    mOut.push_back(std::to_string(aLevel) + ":" + std::to_string(aCmd) + " -");
  }
  bool CtxBuild_Open(int16_t aLevel, int16_t aNew, const UniChar *t, int32_t n) override {
    if (aNew == mRefuseFrom) return false;
    mOut.push_back(std::to_string(aLevel) + ">" + std::to_string(aNew) + " " + Text(t, n));
    return true;
  }
};

cStrList *Ctxmenudef_List_Of(std::initializer_list<const char16_t *> aItems) {
  cStrList *list = StrList_New();
  for (const char16_t *t : aItems) StrList_Insert_Str(list, 0, t, int32_t(std::u16string(t).size()));
  return list;
}

std::vector<std::string> Layout(cStrList *aList, int16_t *aSubs = nullptr, int16_t aRefuse = 0) {
  cRecorder r;
  r.mRefuseFrom = aRefuse;
  int16_t n = CtxMenu_Build_Layout(aList, &r);
  if (aSubs) *aSubs = n;
  Disp_Obj(aList);
  return r.mOut;
}

}  // namespace

TEST(CtxMenuDef, FormEditorPageMenu) {
  cStrList *list = StrList_Get_Res(11, 3600);
  ASSERT_NE(list, nullptr);
  int16_t subs = 0;
  const std::vector<std::string> want = {
      "0:1 Form Properties", "0:2 -",        "0:3 Paste",         "0:4 -",
      "0>1 Locate Form",     "1:101 Center on Page",                "1>2 Align",
      "2:201 Left",          "2:202 Top",    "2:203 Right",       "2:204 Bottom",
      "1:103 -",             "1:104 Fit To Page",                   "0:6 -",
      "0>3 Rulers",          "3:301 Show Rulers",                   "3:302 -",
      "3:303 Ruler Properties",              "0>4 Guides",        "4:401 Lock Guides",
      "4:402 Show Guides",   "4:403 Remove All Guides",             "4:404 -",
      "4:405 Guide Properties",              "0>5 Grids",         "5:501 Snap To Grid",
      "5:502 Show Grid",     "5:503 -",      "5:504 Grid Properties",
      "0:10 -",              "0:11 Close",
  };
  EXPECT_EQ(Layout(list, &subs), want);
  EXPECT_EQ(subs, 5);
  // "Top" is item 2 of sub-menu 2; "Close" item 11 of the top level.
  EXPECT_EQ(CtxMenu_Cmd_SubMenu(202), 2);
  EXPECT_EQ(CtxMenu_Cmd_Item(202), 2);
  EXPECT_EQ(CtxMenu_Cmd_SubMenu(11), 0);
  EXPECT_EQ(CtxMenu_Cmd_Item(11), 11);
}

TEST(CtxMenuDef, MarkersAndTrimming) {
  struct Case {
    std::initializer_list<const char16_t *> lines;
    std::vector<std::string> want;
  } cases[] = {
      // another platform's entry takes no number; this one's marker is cut with what follows
      {{u"One", u"Mac only:_Mac", u"  Two  :_PC extra", u"Three"}, {"0:1 One", "0:2 Two", "0:3 Three"}},
      // a separator only when "(-" is the whole line after the markers
      {{u"(-", u"(-)", u"Sub :> ignored", u"(- :<", u"After"},
       {"0:1 -", "0:2 (-)", "0>1 Sub", "1:101 -", "0:4 After"}},
      // a closing line that is another platform's ends its sub-menu all the same
      {{u"Sub:>", u"A", u"B:_Mac:<", u"C"}, {"0>1 Sub", "1:101 A", "0:2 C"}},
      // a sub-menu never closed runs to the end
      {{u"A", u"Sub:>", u"B", u"Inner:>", u"C", u"D"},
       {"0:1 A", "0>1 Sub", "1:101 B", "1>2 Inner", "2:201 C", "2:202 D"}},
      // a stray close at the top ends the list there
      {{u"A:<", u"B"}, {"0:1 A"}},
      {{}, {}},
  };
  for (const Case &c : cases) EXPECT_EQ(Layout(Ctxmenudef_List_Of(c.lines)), c.want);
}

TEST(CtxMenuDef, LongTextsAndARefusedSubMenu) {
  std::u16string longText(300, u'x');
  std::vector<std::string> out = Layout(Ctxmenudef_List_Of({longText.c_str()}));
  ASSERT_EQ(out.size(), 1u);
  EXPECT_EQ(out[0].size(), std::string("0:1 ").size() + CtxMenu_Text_Max);
  // Without memory for sub-menu 2 nothing more is built.
  EXPECT_EQ(Layout(Ctxmenudef_List_Of({u"A:>", u"B:<", u"C:>", u"D:<", u"E"}), nullptr, 2),
            (std::vector<std::string>{"0>1 A", "1:101 B"}));
  EXPECT_EQ(CtxMenu_Build_Layout(nullptr, nullptr), 0);
}
