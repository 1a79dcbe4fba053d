// The template list built from real folder listings: the program's folder
// (either spelling), the user's (made when missing), the separator, the
// names that lose their extension and the names listed first.
#include "tmpllist.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fileinfo.h"
#include "fs_testutil.h"
#include "os.h"

namespace {
using fstest::U;

struct Tmpllist_Case {
  const char *mName;
  std::vector<std::string> mProg;   // "Dir/file"; a name ending in '/' is a sub-folder
  std::vector<std::string> mUser;
  std::vector<std::string> mWant;   // the lines' names; "-" a separator
};

void Make(const std::u16string &aBase, const std::vector<std::string> &aFiles) {
  for (const std::string &f : aFiles) {
    size_t slash = f.find('/');
    std::u16string dir = aBase + U(f.substr(0, slash).c_str()) + fstest::Sep();
    Os_Dir_Create(dir.c_str());
    std::string rest = f.substr(slash + 1);
    if (rest.empty()) continue;
    if (rest.back() == '/') {
      rest.pop_back();
      Os_Dir_Create((dir + U(rest.c_str())).c_str());
      continue;
    }
    ASSERT_TRUE(fstest::Write_File(dir + U(rest.c_str()), {1})) << f;
  }
}

std::vector<std::string> Tmpllist_Names(const cTmplList &aList) {
  std::vector<std::string> out;
  for (int32_t i = 1; i <= aList.TmplList_Count(); ++i) {
    if (aList.TmplList_Is_Sep(i)) {
      out.push_back("-");
      continue;
    }
    char text[256];
    aList.TmplList_Line(i)->mName->Str_To_ANSI(text, sizeof text);
    out.push_back(text);
  }
  return out;
}
}  // namespace

TEST(TmplList, BuiltFromFolderListings) {
  const Tmpllist_Case cases[] = {
      {"no folders at all", {}, {}, {}},
      {"program's files sorted, any extension, sub-folders left out, only .vrn and .VRN cut",
       {"Templates/b.vrn", "Templates/A.VRN", "Templates/c.Vrn", "Templates/notes.txt", "Templates/Old/"},
       {},
       {"A", "b", "c.Vrn", "notes.txt"}},
      {"the singular folder when the plural is missing", {"Template/Job.vrn"}, {}, {"Job"}},
      {"the plural wins over the singular", {"Templates/One.vrn", "Template/Two.vrn"}, {}, {"One"}},
      {"a separator between the program's and the user's, the info file first",
       {"Templates/Bid.vrn", "Templates/Log.vrn"},
       {"Templates/z.vrn", "Templates/TMPLINFO.vrn"},
       {"TMPLINFO", "Bid", "Log", "-", "z"}},
      {"no separator when the program gave nothing", {"Templates/"}, {"Templates/Mine.vrn"}, {"Mine"}},
      {"the program's info file first too",
       {"Templates/Alpha.vrn", "Templates/TemplateInfo.VRN"},
       {},
       {"TemplateInfo", "Alpha"}},
  };
  for (const Tmpllist_Case &c : cases) {
    fstest::Scratch prog("tmplprog"), user("tmpluser");
    Make(prog.Dir(), c.mProg);
    Make(user.Dir(), c.mUser);
    auto *list = static_cast<cTmplList *>(Obj_Finish_New(new cTmplList));
    ASSERT_NE(list, nullptr);
    for (int pass = 0; pass < 2; ++pass) {   // built again, nothing doubles
      TmplList_Build(list, prog.Dir().c_str(), user.Dir().c_str());
      EXPECT_EQ(Tmpllist_Names(*list), c.mWant) << c.mName << " pass " << pass;
    }
    EXPECT_TRUE(Os_Dir_Exists(user.Path("Templates").c_str())) << c.mName << ": the user's folder is made";
    for (int32_t i = 1; i <= list->TmplList_Count(); ++i) {
      const TmplLine *l = list->TmplList_Line(i);
      if (!l->mFile) continue;
      EXPECT_TRUE(Os_File_Exists(FileInfo_Get_Path(l->mFile))) << c.mName << " line " << i;
    }
    Disp_Obj(list);
  }
}

// A line beyond the list, or line 0, is nothing.
TEST(TmplList, LinesOutOfRange) {
  auto *list = static_cast<cTmplList *>(Obj_Finish_New(new cTmplList));
  EXPECT_EQ(list->TmplList_Line(0), nullptr);
  EXPECT_EQ(list->TmplList_Line(1), nullptr);
  EXPECT_FALSE(list->TmplList_Is_Sep(1));
  ASSERT_TRUE(TmplList_Add(list, u"/x", u"a.vrn"));
  EXPECT_NE(list->TmplList_Line(1), nullptr);
  EXPECT_EQ(list->TmplList_Line(2), nullptr);
  Disp_Obj(list);
}
