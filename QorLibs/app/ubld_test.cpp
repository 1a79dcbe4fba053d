// The UI-definition translator: its errors with their lines (a version
// below 210, a keyword and a number as one word, a minus sign, a source
// without a final line end, panel counts no stored field holds), the lists, maps, control lists and tips it
// writes through their own stream writers, read back as the program reads
// them, the version switch, the hooks, PCPath's developer folders, and the
// folder walk over source files with its file errors and failed writes.
#include "ubld.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "alert.h"
#include "bug.h"
#include "editedrestbl.h"
#include "fs_testutil.h"
#include "strlist.h"
#include "uapp.h"
#include "uidef.h"
#include "vlt.h"
#include "os.h"
#include "wtext.h"

#include "ubld_testkit.h"

namespace {

namespace ubld_test {

using namespace ubldkit;

// The written bytes read back into the object by its own stream reader.
template <typename T>
T *Read_Back(const Written &w) {
  cMemRWBf *buf = MemRWBf_Make_Reader(w.bytes.data(), static_cast<int32_t>(w.bytes.size()));
  if (!buf) return nullptr;
  auto *obj = static_cast<T *>(buf->RWBf_Get_Obj(new T));
  Disp_Obj(buf);
  return obj;
}
cStrList *List_Of(const Written &w) { return Read_Back<cStrList>(w); }

std::u16string Str(cStrList *l, int32_t i) {
  UniChar t[600];
  StrList_Get_Str(l, i, t, 600);
  return t;
}

TEST(UBld, ErrorsStopWithTheirCodeAndLine) {
  const struct {
    const char *src;
    int16_t code;
    int32_t line;      // the line the error is traced with (0: none traced)
    size_t written;
  } cases[] = {
      {"209\nStrL\n100\n1\nA\n", 0, 0, 0},            // an old version writes nothing
      {"210\nWnd 250\n", 5, 2, 0},                    // a keyword and a number are one word
      {"210\nStrL\n100\n1\nA\nBogus\n", 5, 6, 1},     // the definitions before stay written
      {"210\nStrL\n-5\n", 3, 3, 0},                   // no minus sign
      {"210\nCtlL\n7\n1\n1\n2\n3\n-4\n", 3, 8, 0},
      {"210\nTEIL\n7\n1\n1\n1\n1\n1\n1\n1x\n", 4, 10, 0},   // the colour is a 32-bit number
      {"210\nStrL\n100\n2\nOne\nTwo", 1, 6, 0},      // no final line end: the last value is lost
      {"210\nStrL\n100\n1\nA\n", 1, 0, 1},            // the normal end, silent
      {"210\nStrL\n100\n1\nA\t", 1, 0, 1},            // a tab closes the last value as well
      {"210\nStrL,100,1,A\r\n", 1, 0, 1},
      {"210\nPCPath\n<Elsewhere>x\n", 8, 3, 0},
      {"210\nCPan\n250\n1\n0,0,10,10\n0\n0\n40000\n", 3, 8, 0},   // a count no 16-bit field holds
      {"210\nCPan\n250\n1\n0,0,10,10\n0\n0\n0,0,0,0,0,0,0,0,0,0,177,0\n", 3, 8, 0},   // offsets past 16 bits
      {"212\nPnlC\n250\n1\n0,0,10,10\n0\n0\n0,0,0,0,0,0,0,0,0,0,0,0,0\n1\n0\n40000\n", 3, 11, 0},
      {"210\nFCMp\n7\n40000\n", 3, 4, 0},   // and so for lists: no entries under a count
      {"210\nTEIL\n7\n40000\n", 3, 4, 0},
      {"210\nStrL\n100\n40000\n", 3, 4, 0},
      {"210\nCtlL\n7\n40000\n", 3, 4, 0},
      {"210\nWnd\n250\n1\n0\n0,0,10,10\n1\n0\n0\n0\n0,0,0,0,0,0,0\n40000\n", 3, 12, 0},
      {"211\nUWnd\n250\n1\n0\n0,0,10,10\n1\n0\n0\n0\n0,0,0,0,0,0,0\n0\n1,1,1\n40000\n", 3, 14, 0},
      {"211\nTabl\n400\n1\n0,0,10,10\n0\n0\n0\n1,1,9,9\n", 1, 9, 0},   // a panel cut short
      {"2x0\n", 3, 1, 0},
  };
  for (const auto &c : cases) {
    Translate(c.src);
    EXPECT_EQ(TransErrCode, c.code) << c.src;
    EXPECT_EQ(gWritten.size(), c.written) << c.src;
    const std::string line =
        "TransErrCode, Line # = " + std::to_string(c.code) + ", " + std::to_string(c.line);
    if (c.line) EXPECT_TRUE(Traced(line)) << c.src << " wants " << line << " in " << (gTrace.empty() ? "" : gTrace.back());
    else EXPECT_FALSE(Traced("TransErrCode")) << c.src;
    UBld_End();
  }
  Translate("209\n");
  EXPECT_TRUE(Traced("Invalid Version #!"));
  UBld_End();
}

TEST(UBld, StringListsAcrossVersionsAndSeparators) {
  // Commas, tabs and line ends separate values; a blank does not; braces
  // hold comments. Vers 213 brings the utility name.
  Translate("210\nStrL,100,2\nOne two\nThree\t{ignored}\nUlSL\t9905\n1\nKey:\r\nVers\n213\n"
      "MxSL\n42\nMy Util\n2\nA\nB\n");
  EXPECT_EQ(TransErrCode, 1);
  ASSERT_EQ(gWritten.size(), 3u);
  EXPECT_EQ(gWritten[0].kind, UIDef_StrL);
  EXPECT_EQ(gWritten[0].id, 100);
  EXPECT_EQ(gWritten[0].name, "Version does not support UtilName");
  cStrList *l = List_Of(gWritten[0]);
  ASSERT_NE(l, nullptr);
  ASSERT_EQ(l->mCount, 2);
  EXPECT_EQ(Str(l, 1), u"One two");
  EXPECT_EQ(Str(l, 2), u"Three");
  Disp_Obj(l);
  EXPECT_EQ(gWritten[1].kind, UIDef_UlSL);
  EXPECT_EQ(gWritten[1].id, 9905);
  EXPECT_EQ(gWritten[2].kind, UIDef_MxSL);
  EXPECT_EQ(gWritten[2].name, "My Util");
  l = List_Of(gWritten[2]);
  ASSERT_NE(l, nullptr);
  EXPECT_EQ(l->mCount, 2);
  Disp_Obj(l);
  EXPECT_EQ(wUDTVersNum, 213);
  UBld_End();

  // A 2-byte source after its byte-order mark.
  std::string wide = "\xFF\xFE";
  for (char ch : std::string("210\nStrL\n5\n1\nW\n")) wide += std::string(1, ch) + std::string(1, '\0');
  Translate(wide);
  ASSERT_EQ(gWritten.size(), 1u);
  EXPECT_EQ(gWritten[0].id, 5);
  UBld_End();
}

TEST(UBld, ControlListsAndTips) {
  Translate("210\nCtlL\n30\n3\n6\n9\n1\n2\n0\n6\n8\n3\n4\n"
      "Qbbt\n16\nFirst half_\nsecond half\nNext line\n~\nTip title\n0\n3\n2\n");
  ASSERT_EQ(TransErrCode, 1);
  ASSERT_EQ(gWritten.size(), 2u);
  // Control list: (type, number in type, first, second, third) per line.
  const Written &c = gWritten[0];
  EXPECT_EQ(c.kind, UIDef_CtlL);
  cVLT *t = Read_Back<cVLT>(c);
  ASSERT_NE(t, nullptr);
  ASSERT_EQ(t->mNumLines, 3);
  int16_t line[5];
  t->VLT_Get_Line(1, line);
  EXPECT_EQ(std::vector<int16_t>(line, line + 5), (std::vector<int16_t>{6, 1, 1, 2, 9}));
  t->VLT_Get_Line(2, line);
  EXPECT_EQ(std::vector<int16_t>(line, line + 5), (std::vector<int16_t>{0, 0, 0, 0, 0}));
  t->VLT_Get_Line(3, line);
  EXPECT_EQ(std::vector<int16_t>(line, line + 5), (std::vector<int16_t>{6, 2, 3, 4, 8}));
  Disp_Obj(t);

  // The tip: "_" joins directly, other lines with one return.
  const Written &q = gWritten[1];
  EXPECT_EQ(q.kind, UIDef_Qbbt);
  auto *a = Read_Back<cAlert>(q);
  ASSERT_NE(a, nullptr);
  char text[128];
  a->mText.Str_To_ANSI(text, sizeof text);
  EXPECT_STREQ(text, "First halfsecond half\rNext line");
  a->mTitle.Str_To_ANSI(text, sizeof text);
  EXPECT_STREQ(text, "Tip title");
  EXPECT_EQ(a->mBitMapID, 3);
  EXPECT_EQ(a->mNumButtons, 2);
  Disp_Obj(a);
  UBld_End();
}

TEST(UBld, WritesIntoTheNamedFolderAndIsSourceFile) {
  fstest::Scratch s("ubld");
  const std::u16string dir = s.Path("out") + fstest::Sep();
  Os_Dir_Create(dir.c_str());
  UniChar saved[UApp_DevPath_Max];
  WText_Copy(saved, UApp_DevPath_Max, wApp->mApplPath);
  WText_Copy(wApp->mApplPath, UApp_DevPath_Max, s.Path("").c_str());
  std::string src = "210\nPCPath\n<DevApplPath>out" + std::string(1, static_cast<char>(fstest::Sep()[0])) +
                    "\nStrL\n321\n2\nx\ny\nFCMp\n321\n1\n6\n1\n2\n";
  wBugMode = 1;
  BugMon_Set_Sink([](const char *aLine) { gTrace.push_back(aLine); });
  UBld_Begin(reinterpret_cast<const uint8_t *>(src.data()), static_cast<int32_t>(src.size()));
  UBld_Translate(nullptr, nullptr);
  UBld_End();
  BugMon_Set_Sink(nullptr);
  wBugMode = 0;
  WText_Copy(wApp->mApplPath, UApp_DevPath_Max, saved);
  EXPECT_EQ(TransErrCode, 1);
  EXPECT_FALSE(fstest::Read_File(dir + u"StrL321.rz").empty());
  EXPECT_EQ(fstest::Read_File(dir + u"FCMp321.rz"), (std::vector<uint8_t>{1, 0, 6, 0, 1, 0, 2, 0}));

  const struct {
    const char16_t *name;
    bool source;
  } names[] = {{u"UtilsW.udt", true}, {u"Utils.udt", false}, {u"strs.ust", true}, {u"a.UST", false}, {u"W.txt", false}};
  for (const auto &n : names) EXPECT_EQ(UBld_Is_Source_File(n.name), n.source);
}

namespace folderkit {

std::vector<uint8_t> Bytes(const std::string &aText) { return std::vector<uint8_t>(aText.begin(), aText.end()); }

// A source that writes into aOut: a string list per ResID given, then aTail.
std::string Source(const std::u16string &aOut, std::initializer_list<int> aIds, const std::string &aTail = "") {
  std::string src = "210\nPCPath\n";
  for (char16_t c : aOut) src += static_cast<char>(c);
  src += "\n";
  for (int id : aIds) src += "StrL\n" + std::to_string(id) + "\n1\nx" + std::to_string(id) + "\n";
  return src + aTail;
}

bool Has(const std::u16string &aDir, int aId) {
  return Os_File_Exists((aDir + u"StrL" + fstest::U(std::to_string(aId).c_str()) + u".rz").c_str());
}

struct Traced {
  Traced() {
    gTrace.clear();
    wBugMode = 1;
    BugMon_Set_Sink([](const char *aLine) { gTrace.push_back(aLine); });
  }
  ~Traced() {
    BugMon_Set_Sink(nullptr);
    wBugMode = 0;
  }
};

}  // namespace folderkit

// A folder walk translates every source file, the nested ones only when
// asked; a bad file stops at its error with the definitions before it
// written, and the files after it are still translated.
TEST(UBld, BuildFolderTranslatesEverySourceFile) {
  using namespace folderkit;
  fstest::Scratch s("ubldwalk");
  const std::u16string src = s.Path("src") + fstest::Sep(), out = s.Path("out") + fstest::Sep();
  const std::u16string sub = src + u"sub" + fstest::Sep();
  for (const std::u16string &d : {src, out, sub, src + u"empty" + fstest::Sep()}) Os_Dir_Create(d.c_str());
  const struct {
    std::u16string path;
    std::string text;
  } files[] = {
      {src + u"one.ust", Source(out, {101})},
      {src + u"twoW.udt", Source(out, {102, 103})},
      {src + u"bad.ust", Source(out, {104}, "Bogus\nStrL\n105\n1\nz\n")},
      {src + u"plain.udt", Source(out, {106})},   // not a source: no "W"
      {src + u"notes.txt", Source(out, {107})},
      {sub + u"deep.ust", Source(out, {108})},
  };
  for (const auto &f : files) ASSERT_TRUE(fstest::Write_File(f.path, Bytes(f.text)));
  cFileInfo *dir = FileInfo_New(src.c_str());
  {
    Traced t;
    EXPECT_EQ(UBld_Build_Folder(dir, false), 0);
    EXPECT_TRUE(ubldkit::Traced("TransErrCode, Line # = 5, 8"));
  }
  for (int id : {101, 102, 103, 104}) EXPECT_TRUE(Has(out, id)) << id;
  for (int id : {105, 106, 107, 108}) EXPECT_FALSE(Has(out, id)) << id;
  cStrList *l = List_Of(Written{UIDef_StrL, 103, fstest::Read_File(out + u"StrL103.rz"), {}});
  ASSERT_NE(l, nullptr);
  EXPECT_EQ(Str(l, 1), u"x103");
  Disp_Obj(l);
  EXPECT_EQ(UBld_Build_Folder(dir, true), 0);
  EXPECT_TRUE(Has(out, 108));
  Disp_Obj(dir);

  cFileInfo *gone = FileInfo_New(s.Path("gone").c_str());
  EXPECT_EQ(UBld_Build_Folder(gone, true), 3);
  Disp_Obj(gone);
}

// A source that cannot be opened or read is traced and answered; in a walk
// it leaves the other files translated. A definition whose write fails
// leaves the resource file it would replace as it was.
TEST(UBld, BuildFileErrorsLeaveOutputsWhole) {
  using namespace folderkit;
  fstest::Scratch s("ubldfail");
  const std::u16string src = s.Path("src") + fstest::Sep(), out = s.Path("out") + fstest::Sep();
  Os_Dir_Create(src.c_str());
  Os_Dir_Create(out.c_str());
  ASSERT_TRUE(fstest::Write_File(src + u"aW.udt", Bytes(Source(out, {201}))));
  ASSERT_TRUE(fstest::Write_File(src + u"b.ust", Bytes(Source(out, {202}))));
  cFileInfo *dir = FileInfo_New(src.c_str());
  {
    Traced t;
    EXPECT_EQ(UBld_Build_File(dir, u"missing.ust"), 2);
    EXPECT_TRUE(ubldkit::Traced("Open - aFileErr = 2"));
    EXPECT_EQ(UBld_Build_File(dir, u"missing.txt"), 0);   // not a source: not opened
  }
  {
    Traced t;
    Os_Fault_Set(Os_Fault_Read, 1);
    EXPECT_NE(UBld_Build_Folder(dir, false), 0);
    Os_Fault_Clear();
    EXPECT_TRUE(ubldkit::Traced("Read - aFileErr = "));
  }
  EXPECT_NE(Has(out, 201), Has(out, 202));   // the file read first failed, the other was written

  const std::vector<uint8_t> old = Bytes("previous resource");
  ASSERT_TRUE(fstest::Write_File(out + u"StrL201.rz", old));
  ASSERT_TRUE(fstest::Write_File(out + u"StrL202.rz", old));
  Os_Fault_Set(Os_Fault_Write, 1);
  EXPECT_EQ(UBld_Build_File(dir, u"aW.udt"), 0);
  Os_Fault_Clear();
  EXPECT_EQ(fstest::Read_File(out + u"StrL201.rz"), old);
  EXPECT_FALSE(Os_File_Exists((out + u"TmpSFile.tsf").c_str()));
  EXPECT_EQ(UBld_Build_File(dir, u"b.ust"), 0);
  EXPECT_NE(fstest::Read_File(out + u"StrL202.rz"), old);
  EXPECT_GT(fstest::Read_File(out + u"StrL202.rz").size(), 4u);
  Disp_Obj(dir);
}

// A failed allocation at any point stops the translation; what was handed
// over before it is exactly what a clean run hands over first, never part
// of a definition (the panel outgrows the buffer's first block).
TEST(UBld, AFailedAllocationWritesNoPartOfADefinition) {
  std::string src = "211\nStrL\n7\n1\nA\nCPan\n300\n1\n0,0,200,150\n0\n0\n0,0,0,0,0,0,0,0,0,0,0,4,0\n";
  for (int i = 0; i < 4; ++i) src += "1,2,3,4\n0\n0\n9\n0\n0\n0\n0\n0\n0\n0\n0,0,0,0\n0\n0\n0\n0\n";
  src += "FCMp\n7\n1\n6\n1\n1\n";
  Translate(src);
  ASSERT_EQ(TransErrCode, 1);
  const std::vector<Written> clean = gWritten;
  ASSERT_EQ(clean.size(), 3u);
  ASSERT_GT(clean[1].bytes.size(), 512u);
  UBld_End();
  for (long n = 1; n < 200; ++n) {
    Os_Fault_Set(Os_Fault_Alloc, n);
    Translate(src);
    Os_Fault_Clear();
    UBld_End();
    ASSERT_LE(gWritten.size(), clean.size());
    for (size_t i = 0; i < gWritten.size(); ++i) {
      EXPECT_EQ(gWritten[i].kind, clean[i].kind) << "allocation " << n;
      EXPECT_EQ(gWritten[i].bytes, clean[i].bytes) << "allocation " << n << ", definition " << i;
    }
  }
}

}  // namespace

}  // namespace ubld_test
