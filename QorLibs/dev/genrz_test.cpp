// The resource-script generator on scratch folder trees: the script of a
// first run as golden text, a second run keeping its lines, a script that
// cannot be read left alone, and the resource compiler accepting the
// script with the files' bytes in what it compiles.
#include "genrz.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "fs_testutil.h"

#ifndef _WIN32
#include <unistd.h>
#endif

namespace {

using fstest::U;

std::u16string Native(std::u16string aPath) {
  for (auto &c : aPath)
    if (c == u'/') c = Os_Path_Sep();
  return aPath;
}

std::string Narrow_Path(const std::u16string &aPath) { return std::string(aPath.begin(), aPath.end()); }

std::string Sep() { return std::string(1, static_cast<char>(Os_Path_Sep())); }

std::vector<uint8_t> Genrz_Bytes(const std::string &aText) { return std::vector<uint8_t>(aText.begin(), aText.end()); }

// A 1x1 32-bit icon and a 1x1 24-bit bitmap, as files hold them.
std::vector<uint8_t> Icon_File() {
  std::vector<uint8_t> f = {0, 0, 1, 0, 1, 0, 1, 1, 0, 0, 1, 0, 32, 0, 48, 0, 0, 0, 22, 0, 0, 0,
                            40, 0, 0, 0, 1, 0, 0, 0, 2, 0, 0, 0, 1, 0, 32, 0, 0, 0, 0, 0, 8, 0, 0, 0};
  f.resize(22 + 40, 0);
  for (uint8_t b : {0x11, 0x22, 0x33, 0xFF, 0, 0, 0, 0}) f.push_back(b);
  return f;
}

std::vector<uint8_t> Bitmap_File() {
  std::vector<uint8_t> f = {'B', 'M', 58, 0, 0, 0, 0, 0, 0, 0, 54, 0, 0, 0,
                            40, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 24, 0};
  f.resize(54, 0);
  for (uint8_t b : {0x44, 0x55, 0x66, 0}) f.push_back(b);
  return f;
}

struct Tree {
  fstest::Scratch s{"genrz"};
  std::u16string mRoot;
  std::string mName;
  explicit Tree(const char *aName = "RezUtils") : mName(aName) {
    mRoot = s.Path((mName + "/").c_str());
    Os_Dir_Create(Native(mRoot).c_str());
    Os_Dir_Create(Native(mRoot + u"Panels/").c_str());
  }
  void Put(const char *aRel, const std::vector<uint8_t> &aBytes) {
    ASSERT_TRUE(fstest::Write_File(Native(mRoot + U(aRel)), aBytes));
  }
  std::string Script() {
    auto b = fstest::Read_File(Native(mRoot + U((mName + ".rz").c_str())));
    return std::string(b.begin(), b.end());
  }
  void Run(bool aRebuild = false) {
    cFileInfo *dir = FileInfo_New(Native(mRoot).c_str());
    GenRz_Generate_In(dir, aRebuild, true);
    Disp_Obj(dir);
  }
};

// The script less its date-and-time line (the third).
std::string Without_Stamp(const std::string &aText) {
  size_t a = aText.find("\r\n//");
  size_t b = a == std::string::npos ? a : aText.find("\r\n", a + 2);
  return b == std::string::npos ? aText : aText.substr(0, a + 2) + "//STAMP" + aText.substr(b);
}

std::string Banner(const char *aName) {
  return "/*---------------------------- RTyp_" + std::string(aName) + " ----------------------------------*/";
}

const char *kHeader = "/*------------- File Generated Automatically by Dova Reravur --------------*/";

void Fill(Tree &t) {
  t.Put("Panels/Util9900.rz", Genrz_Bytes("UTIL-9900-BYTES"));
  t.Put("StrL850.rz", Genrz_Bytes("STRL-850-BYTES"));
  t.Put("UWnd-100.rz", Genrz_Bytes("UWND-MINUS-100"));
  t.Put("IntL100.rz", Genrz_Bytes("INTL-100-BYTES"));
  t.Put("Logo17.ico", Icon_File());
  t.Put("Pic5.bmp", Bitmap_File());
  t.Put("notes.txt", Genrz_Bytes("not a resource"));
  t.Put("Wnd12.rz", Genrz_Bytes("a three-letter kind never matches"));
  t.Put("Util0.rz", Genrz_Bytes("ID 0"));
  t.Put("Abcd7.rz", Genrz_Bytes("no such kind"));
  t.Put("Pic.bmp", Genrz_Bytes("no digits"));
}

std::string First_Run_Text() {
  std::string p = "RezUtils" + Sep();
  return std::string("#if 1\r\n") + kHeader + "\r\n//STAMP\r\n" +
         "\r\n" + Banner("UWnd") + "\r\n\t65436\t\tRCTyp_UWnd\t\t" + p + "UWnd-100.rz\r\n" +
         "\r\n" + Banner("Util") + "\r\n\t9900\t\tRCTyp_Util\t\t" + p + "Panels" + Sep() + "Util9900.rz\r\n" +
         "\r\n" + Banner("IntL") + "\r\n\t100\t\t\tRCTyp_IntL\t\t" + p + "IntL100.rz\r\n" +
         "\r\n" + Banner("StrL") + "\r\n\t850\t\t\tRCTyp_StrL\t\t" + p + "StrL850.rz\r\n" +
         "\r\n/*----------------------- GenRz_OS_RTyp_Icon ------------------------------*/\r\n" +
         "\t17\t\t\tIcon\t\t" + p + "Logo17.ico\r\n" +
         "\r\n/*----------------------- GenRz_OS_RTyp_Bitmap ------------------------------*/\r\n" +
         "\t5\t\t\tBitmap\t\t" + p + "Pic5.bmp\r\n" + "#endif\r\n";
}

TEST(GenRz, FirstRunListsTheTreeByKind) {
  Tree t;
  Fill(t);
  t.Run();
  std::string text = t.Script();
  EXPECT_EQ(Without_Stamp(text), First_Run_Text());
  size_t stamp = text.find("\r\n//") + 4;
  EXPECT_NE(text.find('\t', stamp), std::string::npos) << "date, a tab and the time";
}

TEST(GenRz, SecondRunKeepsItsLinesAndAddsNewFiles) {
  Tree t;
  Fill(t);
  t.Run();
  std::string text = t.Script();
  // The developer's own lines: an include stays, other directives and comments go.
  size_t at = text.find("\r\n", text.find("\r\n//") + 2) + 2;
  text.insert(at, "  #include \"defs.h\"\r\n#define EXTRA 1\r\n// mine\r\n");
  t.Put("RezUtils.rz", Genrz_Bytes(text));
  t.Put("123.ico", Icon_File());
  t.Put("StrL851.rz", Genrz_Bytes("STRL-851"));
  t.Run();
  std::string p = "RezUtils" + Sep();
  std::string want = First_Run_Text();
  want.insert(want.find("\r\n//STAMP\r\n") + 11, "#include \"defs.h\"\r\n");
  want.insert(want.find("Logo17.ico\r\n") + 12, "\t23\t\t\tIcon\t\t" + p + "123.ico\r\n");
  want.insert(want.find("StrL850.rz\r\n") + 12, "\t851\t\t\tRCTyp_StrL\t\t" + p + "StrL851.rz\r\n");
  EXPECT_EQ(Without_Stamp(t.Script()), want);
  t.Run();
  EXPECT_EQ(Without_Stamp(t.Script()), want) << "a third run changes nothing";
}

// A run that would change the date-and-time line alone leaves the script
// as it was; a change in what it lists, a line the developer added or a
// missing date-and-time line writes it anew with the time of the run.
TEST(GenRz, AnUnchangedListingKeepsTheScript) {
  enum Change { kNone, kNewFile, kComment, kNoStamp };
  for (Change c : {kNone, kNewFile, kComment, kNoStamp}) {
    SCOPED_TRACE(c);
    Tree t;
    Fill(t);
    t.Run();
    const std::string now = t.Script();
    const size_t a = now.find("\r\n//") + 4, b = now.find("\r\n", a);
    std::string old = now.substr(0, a) + "1/2/03\t4:05 AM" + now.substr(b);
    const size_t e = old.find("\r\n", a);
    if (c == kComment) old.insert(e, "\r\n// mine");
    if (c == kNoStamp) old.erase(a - 4, e - a + 4);
    if (c == kNewFile) t.Put("StrL851.rz", Genrz_Bytes("NEW"));
    t.Put("RezUtils.rz", Genrz_Bytes(old));
    t.Run();
    const std::string text = t.Script();
    if (c == kNone) {
      EXPECT_EQ(text, old);
      continue;
    }
    EXPECT_EQ(text.find("4:05 AM"), std::string::npos) << text;
    EXPECT_EQ(text.find("// mine"), std::string::npos) << text;
    EXPECT_NE(text.find("\r\n//"), std::string::npos) << text;
    EXPECT_EQ(text.find("StrL851.rz") != std::string::npos, c == kNewFile) << text;
  }
}

// A reference's folder or file name may hold a kind's word; the kind is the
// one the line's keyword names, so a rerun leaves every line in its group.
TEST(GenRz, RerunsKeepEachFileInItsKind) {
  struct Case {
    const char *mFolder, *mFile, *mWord;
    bool mIcon;
  } cases[] = {
      {"Icons/", "Pic5.bmp", "Bitmap", false},
      {"Bitmaps/", "Logo7.ico", "Icon", true},
      {"IconBitmap/", "Both9.bmp", "Bitmap", false},
      {"Typ_StrL/", "Pic6.bmp", "Bitmap", false},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.mFolder + std::string(c.mFile));
    Tree t;
    Os_Dir_Create(Native(t.mRoot + U(c.mFolder)).c_str());
    t.Put((c.mFolder + std::string(c.mFile)).c_str(), c.mIcon ? Icon_File() : Bitmap_File());
    t.Put("StrL850.rz", Genrz_Bytes("STRL-850-BYTES"));
    t.Run();
    std::string first = t.Script();
    std::string folder = c.mFolder;
    folder.back() = static_cast<char>(Os_Path_Sep());
    std::string line = std::string("\t\t\t") + c.mWord + "\t\tRezUtils" + Sep() + folder + c.mFile + "\r\n";
    std::string banner = c.mIcon ? "GenRz_OS_RTyp_Icon" : "GenRz_OS_RTyp_Bitmap";
    size_t at = first.find(line);
    ASSERT_NE(at, std::string::npos) << first;
    EXPECT_LT(first.find(banner), at) << first;
    t.Run();
    EXPECT_EQ(Without_Stamp(t.Script()), Without_Stamp(first));
    t.Run();
    EXPECT_EQ(Without_Stamp(t.Script()), Without_Stamp(first)) << "a third run";
  }
}

// In a folder not named "RezUtils" a reference starts at the folder's own
// name, or is the bare file name of an icon or a bitmap; either must read
// back as it was written, whatever the folder is called, so that a run over
// an unchanged tree writes the same lines again.
TEST(GenRz, RerunsKeepReferencesInAnyFolder) {
  for (const char *folder : {"Res", "RC", "Util", "Icon"}) {
    SCOPED_TRACE(folder);
    Tree t(folder);
    t.Put("Panels/Util9900.rz", Genrz_Bytes("UTIL-9900-BYTES"));
    t.Put("StrL850.rz", Genrz_Bytes("STRL-850-BYTES"));
    t.Put("Logo17.ico", Icon_File());
    t.Put("Panels/Pic5.bmp", Bitmap_File());
    t.Run();
    const std::string first = Without_Stamp(t.Script());
    EXPECT_NE(first.find("\t\tLogo17.ico\r\n"), std::string::npos) << first;
    t.Run();
    EXPECT_EQ(Without_Stamp(t.Script()), first);
    t.Run();
    EXPECT_EQ(Without_Stamp(t.Script()), first) << "a third run";
  }
}

// The script is named after its folder whatever script that name is in.
TEST(GenRz, TheScriptTakesItsFoldersWideName) {
  fstest::Scratch s{"genrz"};
  const std::u16string name = u"\u0420\u0435\u0441\u0443\u0440\u0441\u044b";
  const std::u16string root = s.Dir() + name + fstest::Sep();
  Os_Dir_Create(root.c_str());
  ASSERT_TRUE(fstest::Write_File(root + u"StrL850.rz", Genrz_Bytes("S")));
  cFileInfo *dir = FileInfo_New(root.c_str());
  GenRz_Generate_In(dir, false, true);
  GenRz_Generate_In(dir, false, true);
  Disp_Obj(dir);
  auto b = fstest::Read_File(root + name + u".rz");
  const std::string text(b.begin(), b.end());
  EXPECT_NE(text.find("\t850\t\t\tRCTyp_StrL\t\t"), std::string::npos) << text;
}

TEST(GenRz, ReadingKeepsReferencesAsTheyStood) {
  Tree t;
  t.Put("RezUtils.rz", Genrz_Bytes("#if 1\r\n  9900\t\tRCTyp_Util\t\tRezUtils\\Old\\Util9900.rz\r\n"
                             "\t12//not a resource\r\n#endif\r\n"));
  t.Put("Panels/Util9900.rz", Genrz_Bytes("x"));
  t.Run();
  std::string s = t.Script();
  EXPECT_NE(s.find("\t9900\t\tRCTyp_Util\t\tRezUtils\\Old\\Util9900.rz\r\n"), std::string::npos) << s;
  EXPECT_EQ(s.find("Panels"), std::string::npos) << "already listed";
  // (Not "\t12" alone: between noon and one the stamp's time holds it.)
  EXPECT_EQ(s.find("not a resource"), std::string::npos);

  // A script with no line the reader keeps stays without resource lines.
  t.Put("RezUtils.rz", Genrz_Bytes("just words\r\n"));
  t.Run();
  EXPECT_EQ(t.Script().find("RCTyp_"), std::string::npos);
  // A rebuild lists the tree whatever the script held.
  t.Run(true);
  EXPECT_NE(t.Script().find("Panels" + Sep() + "Util9900.rz"), std::string::npos);
}

// The parse of any bytes, wide and narrow.
TEST(GenRz, WideScriptsAreRead) {
  Tree t;
  cFileInfo *dir = FileInfo_New(Native(t.mRoot).c_str());
  cGenRz *g = GenRz_Init(new cGenRz, dir);
  Disp_Obj(dir);
  ASSERT_NE(g, nullptr);
  EXPECT_EQ(g->mFileName, "RezUtils.rz");
  std::string narrow = "17 Icon RezUtils\\a17.ico\n#include \"x\"\n/* RTyp_StrL */";
  std::vector<uint8_t> wide = {0xFF, 0xFE};
  for (char c : narrow) {
    wide.push_back(static_cast<uint8_t>(c));
    wide.push_back(0);
  }
  g->GenRz_Read_Text(wide.data(), static_cast<int32_t>(wide.size()));
  ASSERT_EQ(g->mNumLines, 3);
  GenRzLine l;
  ASSERT_TRUE(g->GenRz_Get_Line(1, &l));
  EXPECT_EQ(l.mKind, GenRz_Kind_Icon);
  EXPECT_EQ(l.mId, 17);
  EXPECT_EQ(*l.mText, "RezUtils\\a17.ico");
  ASSERT_TRUE(g->GenRz_Get_Line(3, &l));
  EXPECT_EQ(l.mType, GenRz_Comment_Line);
  EXPECT_EQ(l.mKind, 6);
  Disp_Obj(g);
}

#ifndef _WIN32
TEST(GenRz, AnUnreadableScriptIsNotRewritten) {
  Tree t;
  t.Put("StrL850.rz", Genrz_Bytes("S"));
  std::string script = Narrow_Path(Native(t.mRoot + u"RezUtils.rz"));
  ASSERT_EQ(symlink("nowhere/RezUtils.rz", script.c_str()), 0);
  t.Run();
  char target[64] = {0};
  EXPECT_GT(readlink(script.c_str(), target, sizeof target - 1), 0) << "the script was replaced";
}

// The script, included by a script that defines the kinds' names, goes
// through the resource compiler; what it compiles holds the files' bytes.
TEST(GenRz, TheResourceCompilerTakesTheScript) {
  if (system("command -v x86_64-w64-mingw32-windres >/dev/null 2>&1") != 0) GTEST_SKIP() << "no windres";
  Tree t;
  Fill(t);
  t.Run();
  std::string rc;
  const char *names[] = {"Wnd", "UWnd", "Util", "TEIL", "IntL", "StrL", "UlSL", "MxSL",
                         "FCSL", "BnSL", "CMSL", "FCMp", "BnMp", "CtlL", "ApDf", "Qbbt"};
  for (int k = 0; k < 16; ++k) rc += "#define RCTyp_" + std::string(names[k]) + " " + std::to_string(1001 + k) + "\n";
  rc += "#include \"RezUtils/RezUtils.rz\"\n";
  std::string dir = Narrow_Path(t.s.Dir());
  ASSERT_TRUE(fstest::Write_File(t.s.Path("all.rc"), Genrz_Bytes(rc)));
  std::string cmd = "cd '" + dir + "' && x86_64-w64-mingw32-windres -i all.rc -O res -o all.res 2>windres.err";
  int rc_result = system(cmd.c_str());
  auto err = fstest::Read_File(t.s.Path("windres.err"));
  ASSERT_EQ(rc_result, 0) << std::string(err.begin(), err.end()) << Without_Stamp(t.Script());
  auto res = fstest::Read_File(t.s.Path("all.res"));
  std::string all(res.begin(), res.end());
  for (const char *held : {"UTIL-9900-BYTES", "STRL-850-BYTES", "UWND-MINUS-100", "INTL-100-BYTES", "\x11\x22\x33",
                           "\x44\x55\x66"})
    EXPECT_NE(all.find(held), std::string::npos) << held;
  EXPECT_EQ(all.find("not a resource"), std::string::npos);
}
#endif

}  // namespace
