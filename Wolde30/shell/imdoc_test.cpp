// Documents on disk: saved and opened again through the file package and
// the safe save, paths with quotes, a missing file, a file held by another
// program and the read-only retry, the conversion question of older
// documents, the password's Read Only choice and what it stops, templates,
// a failed Save As, closing, and the current date after opening. The
// questions are answered by a script in place of the dialogs.
#include <gtest/gtest.h>

#include <algorithm>
#include <ctime>
#include <deque>
#include <string>
#include <utility>
#include <vector>

#include "appl.h"
#include "bug.h"
#include "calcfld.h"
#include "datetime.h"
#include "dbmgr.h"
#include "docfix_testkit.h"
#include "fs_testutil.h"
#include "imdb_testkit.h"
#include "imhdrftr.h"
#include "imsrpt.h"
#include "rpt_testkit.h"
#include "watch.h"

namespace {

using fstest::U;

// The answers the dialogs would give, and what they were asked or told.
struct Script {
  std::deque<int16_t> mAnswers;
  std::vector<std::pair<int16_t, int16_t>> mAsked, mTold;
  std::deque<std::pair<int16_t, const char *>> mPassword;   // button, typed text
  int mPwAsked = 0;

  static int16_t Ask(void *aCtx, int16_t aList, int16_t aItem, const cStr *) {
    Script *s = static_cast<Script *>(aCtx);
    s->mAsked.push_back({aList, aItem});
    if (s->mAnswers.empty()) return DocAnswer_Cancel;
    int16_t a = s->mAnswers.front();
    s->mAnswers.pop_front();
    return a;
  }
  static void Tell(void *aCtx, int16_t aList, int16_t aItem) { static_cast<Script *>(aCtx)->mTold.push_back({aList, aItem}); }
  static int16_t Pw(void *aCtx, const cPassword *, bool, bool, cStr *aTyped) {
    Script *s = static_cast<Script *>(aCtx);
    ++s->mPwAsked;
    if (s->mPassword.empty()) return PwAsk_Cancel;
    auto p = s->mPassword.front();
    s->mPassword.pop_front();
    aTyped->Str_Set_CStr(p.second);
    return p.first;
  }
};

class IMDocFiles : public testing::Test {
 protected:
  fstest::Scratch mDir{"varnel-imdoc"};
  Script mScript;

  void SetUp() override {
    DBMgr_Init(new cDBMgr, 0, 0);
    DocUIHooks hooks = {Script::Ask, Script::Tell, &mScript};
    Doc_Install_UI(&hooks);
    Password_Install_Ask(Script::Pw, &mScript);
  }
  void TearDown() override {
    Doc_Install_UI(nullptr);
    Password_Install_Ask(nullptr, nullptr);
    DBMgr_Dispose();
  }
  std::u16string Path(const char *aName) { return mDir.Path(aName); }
  // The golden document written as a file, with a password record of the
  // access given.
  std::u16string Write_Golden(const char *aName, int16_t aAccess = PwAccess_ReadWrite) {
    cIMDB *db = IMDoc_Golden_DB();
    cPassword *pw = IMDoc_Golden_Password();
    pw->mAccess = aAccess;
    EXPECT_TRUE(fstest::Write_File(Path(aName), IMDoc_Of(db, pw)));
    Disp_Obj(pw);
    Disp_Obj(db);
    return Path(aName);
  }
  int32_t Open_DBs() { return wDBMgr->mPosSr ? wDBMgr->mPosSr->mLastPos : 0; }
};

TEST_F(IMDocFiles, SavedAsAndOpenedAgain) {
  cIMDB *db = IMDoc_Golden_DB();
  DocFileRef *ref = DocFileRef_New(true);
  db->mPkg = ref;
  ref->mRoot = db;
  DBMgr_Add_DB(db, 0);
  Snapshot want = Snapshot_Of(db);
  std::u16string path = Path("Plan.vrn");
  ASSERT_TRUE(Doc_SaveAs(db, path.c_str()));
  EXPECT_EQ(fstest::Read_File(path), IMDoc_Of(db)) << "the program's layout on disk";
  Put_Text(db, 1, 1, 1, "77");
  ASSERT_TRUE(Doc_Save_Cmd(db));
  mScript.mAnswers = {DocAnswer_No};
  ASSERT_TRUE(Doc_Close(db));
  EXPECT_EQ(mScript.mAsked, (std::vector<std::pair<int16_t, int16_t>>{{Msg_List_File, 1}})) << "closing asks even when saved";
  EXPECT_EQ(Open_DBs(), 0);

  std::u16string quoted = U("\"") + path + U("\"");
  cIMDB *back = nullptr;
  ASSERT_TRUE(Doc_Open_Path(quoted.c_str(), &back));
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(wDBMgr->mCurDB, back);
  EXPECT_EQ(Get_Text(back, 1, 1, 1, 1), "77");
  EXPECT_EQ(Snapshot_Of(back).size(), want.size());
  EXPECT_EQ(back->mCurDay, IMDoc_Test_Day) << "a fixed date stays";
  EXPECT_FALSE(Doc_Open_Path(U("").c_str(), nullptr));
  EXPECT_TRUE(mScript.mTold.empty());
}

TEST_F(IMDocFiles, MissingFileAndUnrecognizedVersion) {
  EXPECT_FALSE(Doc_Open_Path(Path("none.vrn").c_str(), nullptr));
  Bytes newer = IMDoc_Golden(false);
  newer[4] = 134;   // a newer format
  ASSERT_TRUE(fstest::Write_File(Path("newer.vrn"), newer));
  EXPECT_FALSE(Doc_Open_Path(Path("newer.vrn").c_str(), nullptr));
  EXPECT_EQ(mScript.mTold, (std::vector<std::pair<int16_t, int16_t>>{{DocMsg_List, 6}, {DocMsg_List, 2}}));
  EXPECT_EQ(Open_DBs(), 0);
}

// A file whose header is sound but whose rest is cut short or is not a
// document's is told as one that cannot be opened, never refused in
// silence as if the user had refused its password; nothing is asked.
TEST_F(IMDocFiles, DamagedAfterASoundHeaderIsTold) {
  const Bytes doc = fstest::Read_File(Write_Golden("whole.vrn"));
  const Bytes mac = IMDoc_Golden(true);
  ASSERT_GT(doc.size(), 60u);
  Bytes junk(400);
  for (size_t i = 0; i < junk.size(); ++i) junk[i] = static_cast<uint8_t>(i * 37 + 11);
  auto head_then = [](const Bytes &aDoc, const Bytes &aRest) {
    Bytes b(aDoc.begin(), aDoc.begin() + DocHdr_Size);
    b.insert(b.end(), aRest.begin(), aRest.end());
    return b;
  };
  const struct {
    const char *mWhat;
    Bytes mBytes;
  } cases[] = {
      {"the header alone", Bytes(doc.begin(), doc.begin() + DocHdr_Size)},
      {"the password block's count cut short", Bytes(doc.begin(), doc.begin() + DocHdr_Size + 2)},
      {"the password block cut short", Bytes(doc.begin(), doc.begin() + DocHdr_Size + 8)},
      {"a PC header, then other bytes", head_then(doc, junk)},
      {"a Macintosh header, then other bytes", head_then(mac, junk)},
      {"the database cut short", Bytes(doc.begin(), doc.end() - 10)},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.mWhat);
    mScript.mTold.clear();
    mScript.mAsked.clear();
    mScript.mPwAsked = 0;
    ASSERT_TRUE(fstest::Write_File(Path("damaged.vrn"), c.mBytes));
    EXPECT_FALSE(Doc_Open_Path(Path("damaged.vrn").c_str(), nullptr));
    EXPECT_EQ(mScript.mTold, (std::vector<std::pair<int16_t, int16_t>>{{Msg_List_File, DocFileMsg_Cannot_Open}}));
    EXPECT_TRUE(mScript.mAsked.empty());
    EXPECT_EQ(mScript.mPwAsked, 0);
    EXPECT_EQ(Open_DBs(), 0);
    EXPECT_EQ(fstest::Read_File(Path("damaged.vrn")), c.mBytes);
  }
}

// Held by another program that lets no one in: the user is asked whether to
// open it read-only; Cancel stops quietly, OK still fails and says so.
TEST_F(IMDocFiles, HeldElsewhere) {
  std::u16string path = Write_Golden("held.vrn");
  OsFile other = nullptr;
  ASSERT_EQ(Os_File_Open(path.c_str(), Os_Open_ReadWrite, Os_Share_None, &other), 0);
  mScript.mAnswers = {DocAnswer_Cancel};
  EXPECT_FALSE(Doc_Open_Path(path.c_str(), nullptr));
  EXPECT_TRUE(mScript.mTold.empty());
  mScript.mAnswers = {DocAnswer_Yes};
  EXPECT_FALSE(Doc_Open_Path(path.c_str(), nullptr));
  EXPECT_EQ(mScript.mAsked, (std::vector<std::pair<int16_t, int16_t>>{{DocAsk_List, 2}, {DocAsk_List, 2}}));
  EXPECT_EQ(mScript.mTold, (std::vector<std::pair<int16_t, int16_t>>{{DocMsg_List, 3}}));
  Os_File_Close(other);
  EXPECT_EQ(Open_DBs(), 0);
}

#ifdef _WIN32
// Held by a program that lets others read: OK opens it read-only, and then
// Save refuses and Close asks nothing.
TEST_F(IMDocFiles, OpenedReadOnlyWhenOthersMayRead) {
  std::u16string path = Write_Golden("shared.vrn");
  OsFile other = nullptr;
  ASSERT_EQ(Os_File_Open(path.c_str(), Os_Open_ReadWrite, Os_Share_Read, &other), 0);
  mScript.mAnswers = {DocAnswer_Yes};
  cIMDB *db = nullptr;
  ASSERT_TRUE(Doc_Open_Path(path.c_str(), &db));
  EXPECT_TRUE(Doc_Ref_Of(db)->mReadOnly);
  EXPECT_FALSE(Doc_Save_Cmd(db));
  EXPECT_EQ(mScript.mTold, (std::vector<std::pair<int16_t, int16_t>>{{DocMsg_List, 5}}));
  mScript.mAsked.clear();
  EXPECT_TRUE(Doc_Close(db));
  EXPECT_TRUE(mScript.mAsked.empty());
  Os_File_Close(other);
}

// Held by a program that lets others read, with a password that others may
// only read by: it opens read-only without the password, as the Read Only
// choice would, and Save As asks for the password before it makes an
// editable copy.
TEST_F(IMDocFiles, ACopyOfADocumentHeldElsewhereNeedsItsPassword) {
  std::u16string path = Write_Golden("sharedpw.vrn", PwAccess_ReadOnly);
  OsFile other = nullptr;
  ASSERT_EQ(Os_File_Open(path.c_str(), Os_Open_ReadWrite, Os_Share_Read, &other), 0);
  mScript.mAnswers = {DocAnswer_Yes};
  cIMDB *db = nullptr;
  ASSERT_TRUE(Doc_Open_Path(path.c_str(), &db));
  EXPECT_TRUE(Doc_Ref_Of(db)->mReadOnly);
  EXPECT_EQ(mScript.mPwAsked, 0) << "read-only needs no password";
  mScript.mPassword = {{PwAsk_OK, "wrong"}, {PwAsk_Cancel, ""}};
  EXPECT_FALSE(Doc_SaveAs(db, Path("copy.vrn").c_str()));
  EXPECT_TRUE(fstest::Read_File(Path("copy.vrn")).empty()) << "no copy written";
  EXPECT_TRUE(Doc_Ref_Of(db)->mReadOnly);
  mScript.mPassword = {{PwAsk_OK, "abc"}};
  ASSERT_TRUE(Doc_SaveAs(db, Path("copy.vrn").c_str()));
  EXPECT_FALSE(Doc_Ref_Of(db)->mReadOnly);
  EXPECT_FALSE(fstest::Read_File(Path("copy.vrn")).empty());
  mScript.mAnswers = {DocAnswer_No};
  EXPECT_TRUE(Doc_Close(db));
  Os_File_Close(other);
}
#endif

// Password version 2: the conversion question; Cancel opens nothing and
// says nothing, OK opens, and saving writes the current version.
TEST_F(IMDocFiles, OlderDocumentsAreConverted) {
  Bytes old = IMDoc_Golden(false);
  old[26] = 2;
  ASSERT_TRUE(fstest::Write_File(Path("old.vrn"), old));
  mScript.mAnswers = {DocAnswer_Cancel};
  EXPECT_FALSE(Doc_Open_Path(Path("old.vrn").c_str(), nullptr));
  EXPECT_TRUE(mScript.mTold.empty());
  mScript.mAnswers = {DocAnswer_Yes};
  cIMDB *db = nullptr;
  ASSERT_TRUE(Doc_Open_Path(Path("old.vrn").c_str(), &db));
  EXPECT_EQ(mScript.mAsked, (std::vector<std::pair<int16_t, int16_t>>{{DocAsk_List, 5}, {DocAsk_List, 5}}));
  EXPECT_EQ(wDocHdr.LibVers[6], 0) << "the header is back at the defaults";
  ASSERT_TRUE(Doc_Save_Cmd(db));
  EXPECT_EQ(fstest::Read_File(Path("old.vrn")), IMDoc_Golden(false));
}

// Access 1 and the user chooses Read Only: Save and Save As are refused
// unless the password is given.
TEST_F(IMDocFiles, ReadOnlyByPassword) {
  std::u16string path = Write_Golden("locked.vrn", PwAccess_ReadOnly);
  mScript.mPassword = {{PwAsk_ReadOnly, ""}};
  cIMDB *db = nullptr;
  ASSERT_TRUE(Doc_Open_Path(path.c_str(), &db));
  DocFileRef *ref = Doc_Ref_Of(db);
  EXPECT_TRUE(ref->mReadOnly);
  EXPECT_TRUE(ref->mPwReadOnly);
  EXPECT_FALSE(Doc_Save_Cmd(db));
  EXPECT_FALSE(Doc_Set_Password_Allowed(db));
  EXPECT_EQ(mScript.mTold, (std::vector<std::pair<int16_t, int16_t>>{{DocMsg_List, 5}, {DocMsg_List, 5}}));
  mScript.mPassword = {{PwAsk_OK, "wrong"}, {PwAsk_Cancel, ""}};
  EXPECT_FALSE(Doc_SaveAs(db, Path("copy.vrn").c_str()));
  EXPECT_TRUE(fstest::Read_File(Path("copy.vrn")).empty());
  mScript.mPassword = {{PwAsk_OK, "abc"}};
  ASSERT_TRUE(Doc_SaveAs(db, Path("copy.vrn").c_str()));
  EXPECT_FALSE(Doc_Ref_Of(db)->mReadOnly);
  int asked = mScript.mPwAsked;
  EXPECT_TRUE(Doc_Set_Password_Allowed(db)) << "access 1 asks nothing";
  EXPECT_EQ(mScript.mPwAsked, asked);
  cPassword *pw = nullptr;
  mScript.mPassword = {{PwAsk_OK, "abc"}};
  cIMDB *copy = IMDB_Of_Doc(fstest::Read_File(Path("copy.vrn")), nullptr, &pw);
  EXPECT_NE(copy, nullptr);
  EXPECT_EQ(pw->mAccess, PwAccess_ReadOnly) << "the copy keeps the password";
  Disp_Obj(pw);
  Disp_Obj(copy);
  // refused password: nothing opens, nothing is said
  mScript.mPassword = {{PwAsk_Cancel, ""}};
  mScript.mTold.clear();
  EXPECT_FALSE(Doc_Open_Path(path.c_str(), nullptr));
  EXPECT_TRUE(mScript.mTold.empty());
}

// A holder of the record (the modeless Set File Password) is told before
// the record is disposed: when the document closes, and when Save As moves
// the document to a new reference; the record is still whole when it is told.
namespace {
std::vector<std::string> gReleased;
char gHolder[] = "holder";
void Note_Release(void *, const void *aRec, uint32_t, int16_t) {
  const cStr &pw = static_cast<const cPassword *>(aRec)->mPassword;
  std::string t;
  for (int32_t i = 0; i < pw.mLen; ++i) t += static_cast<char>(pw.Str_Get_Char(i));
  gReleased.push_back(t);
}
}  // namespace

TEST_F(IMDocFiles, HoldersOfThePasswordLetGoFirst) {
  std::u16string path = Write_Golden("held.vrn", PwAccess_ReadWrite);
  cIMDB *db = nullptr;
  ASSERT_TRUE(Doc_Open_Path(path.c_str(), &db));
  gReleased.clear();
  mScript.mAnswers = {DocAnswer_No, DocAnswer_No};   // no saving on closing
  Watch_Add(gHolder, Doc_Ref_Of(db)->mPassword, 0, Note_Release);
  ASSERT_TRUE(Doc_SaveAs(db, Path("moved.vrn").c_str()));
  EXPECT_EQ(gReleased, std::vector<std::string>{"abc"}) << "the old reference's record";
  Watch_Add(gHolder, Doc_Ref_Of(db)->mPassword, 0, Note_Release);
  EXPECT_TRUE(Doc_Close(db));
  EXPECT_EQ(gReleased, (std::vector<std::string>{"abc", "abc"}));
  EXPECT_EQ(Watch_Count_Of(gHolder), 0) << "a gone record keeps no watch";
  ASSERT_TRUE(Doc_Open_Path(path.c_str(), &db));
  EXPECT_TRUE(Doc_Close(db));
  EXPECT_EQ(gReleased.size(), 2u) << "no holder, nobody told";
}

TEST_F(IMDocFiles, TemplateOpensUntitledWithoutRecords) {
  std::u16string path = Write_Golden("Form.vrt");
  Bytes before = fstest::Read_File(path);
  cFileInfo *loc = FileInfo_New(path.c_str());
  cIMDB *db = nullptr;
  ASSERT_TRUE(Doc_Open_Template(loc, &db));
  Disp_Obj(loc);
  EXPECT_EQ(db->DB_Get_NumRecs(1), 0);
  EXPECT_NE(db->DB_Get_Fld(1, 1), nullptr) << "the fields stay";
  cStr title;
  DB_Get_Title(db, &title);
  EXPECT_EQ(Text_Of(title).rfind("Untitled ", 0), 0u) << Text_Of(title);
  DocFileRef *ref = Doc_Ref_Of(db);
  EXPECT_FALSE(ref->mSaved);
  EXPECT_TRUE(ref->mChanged);
  EXPECT_FALSE(ref->mReadOnly);
  EXPECT_EQ(fstest::Read_File(path), before) << "the template is never written";
}

// The lines of every report, as the record IDs they name.
std::vector<std::vector<uint16_t>> Imdoc_Rpt_Lines(cDB *aDB) {
  std::vector<std::vector<uint16_t>> out;
  for (int32_t pos = 1; pos <= aDB->DB_Get_NumRpts(); ++pos) {
    auto *rpt = dynamic_cast<cIMSRpt *>(aDB->DB_Get_Rpt(aDB->DB_Get_RptID_At_Pos(pos)));
    std::vector<uint16_t> ids;
    for (int32_t l = 1; rpt && l <= rpt->SRpt_Get_NumLines(); ++l) ids.push_back(rpt->SRpt_Get_RecID(l));
    out.push_back(ids);
  }
  return out;
}

// A template whose records its reports list: the new document has neither
// the records nor lines naming them, also once saved and opened again, and
// the record made next is no report's line.
TEST_F(IMDocFiles, TemplateWithRecordsStartsWithEmptyReports) {
  cIMDB *made = DocFix_Reports_DB(4);
  ASSERT_TRUE(fstest::Write_File(Path("Jobs.vrt"), IMDoc_Of(made)));
  Disp_Obj(made);
  cFileInfo *loc = FileInfo_New(Path("Jobs.vrt").c_str());
  cIMDB *db = nullptr;
  ASSERT_TRUE(Doc_Open_Template(loc, &db));
  Disp_Obj(loc);
  const std::vector<std::vector<uint16_t>> empty(3);
  EXPECT_EQ(db->DB_Get_NumRecs(1), 0);
  EXPECT_EQ(Imdoc_Rpt_Lines(db), empty);
  for (int32_t pos = 1; pos <= 3; ++pos)
    EXPECT_EQ(static_cast<cSRpt *>(db->DB_Get_Rpt(db->DB_Get_RptID_At_Pos(pos)))->TotHthLines, 0) << pos;
  ASSERT_TRUE(Doc_SaveAs(db, Path("job.vrn").c_str()));
  mScript.mAnswers = {DocAnswer_No};
  ASSERT_TRUE(Doc_Close(db));
  ASSERT_TRUE(Doc_Open_Path(Path("job.vrn").c_str(), &db));
  EXPECT_EQ(db->DB_Get_NumRecs(1), 0);
  EXPECT_EQ(Imdoc_Rpt_Lines(db), empty);
  New_Rec(db, 1);
  EXPECT_EQ(Imdoc_Rpt_Lines(db), empty);
}

// Save As into a folder that does not exist fails and keeps the document on
// its file, which is held open again.
TEST_F(IMDocFiles, FailedSaveAsKeepsTheOldFile) {
  std::u16string path = Write_Golden("keep.vrn");
  cIMDB *db = nullptr;
  ASSERT_TRUE(Doc_Open_Path(path.c_str(), &db));
  std::u16string bad = Path("no-such-folder") + fstest::Sep() + U("x.vrn");
  EXPECT_FALSE(Doc_SaveAs(db, bad.c_str()));
  ASSERT_EQ(mScript.mTold.size(), 1u);
  EXPECT_EQ(mScript.mTold[0].first, 0) << "the save error alert";
  DocFileRef *ref = Doc_Ref_Of(db);
  EXPECT_EQ(std::u16string(ref->FilePkg_Path()), path);
  EXPECT_NE(ref->mFile, nullptr);
  ASSERT_TRUE(Doc_Save_Cmd(db));
  mScript.mAnswers = {DocAnswer_Cancel};
  EXPECT_FALSE(Doc_Close(db));
  EXPECT_EQ(Open_DBs(), 1);
}

// The windows' editors are left before a save or a close: what an editor
// stores is in the file, and an editor that refuses stops the save or the
// close before any question, leaving the file as it was.
struct Editors {
  static inline bool sRefuse = false;
  static inline int sAsked = 0;
  static inline const Script *sScript = nullptr;
  static inline size_t sQuestionsBefore = 0;
  static bool Leave(cDB *aDB) {
    ++sAsked;
    sQuestionsBefore = sScript->mAsked.size();
    if (sRefuse) return false;
    Put_Text(IMDB_Of(aDB), 1, 1, 1, "42");   // the open entry stored
    return true;
  }
};

TEST_F(IMDocFiles, EditorsAreLeftBeforeSaveAndCloseAndARefusalStopsThem) {
  std::u16string path = Write_Golden("edit.vrn");
  const Bytes before = fstest::Read_File(path);
  cIMDB *db = nullptr;
  ASSERT_TRUE(Doc_Open_Path(path.c_str(), &db));
  Editors::sScript = &mScript;
  Editors::sAsked = 0;
  DocWndHooks hooks = {nullptr, nullptr, Editors::Leave, nullptr, nullptr};
  Doc_Install_Wnd(&hooks);
  Editors::sRefuse = true;
  EXPECT_FALSE(Doc_Save_Cmd(db));
  EXPECT_FALSE(Doc_SaveAs(db, Path("copy.vrn").c_str()));
  EXPECT_FALSE(Doc_Close(db));
  EXPECT_EQ(Editors::sAsked, 3);
  EXPECT_TRUE(mScript.mAsked.empty()) << "a refused entry asks nothing";
  EXPECT_EQ(Open_DBs(), 1);
  EXPECT_EQ(fstest::Read_File(path), before);
  EXPECT_TRUE(fstest::Read_File(Path("copy.vrn")).empty()) << "no copy written";

  Editors::sRefuse = false;
  ASSERT_TRUE(Doc_Save_Cmd(db));
  mScript.mAnswers = {DocAnswer_No};
  Editors::sAsked = 0;
  ASSERT_TRUE(Doc_Close(db));
  EXPECT_EQ(Editors::sAsked, 1);
  EXPECT_EQ(Editors::sQuestionsBefore, 0u) << "left before the question";
  Doc_Install_Wnd(nullptr);
  cIMDB *again = IMDB_Of_Doc(fstest::Read_File(path));
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(Get_Text(again, 1, 1, 1, 1), "42") << "the stored entry is in the file";
  EXPECT_EQ(Get_Text(again, 1, 1, 1, 2), "-2");
  Disp_Obj(again);
}

TEST_F(IMDocFiles, DateFollowsTheClockAfterOpening) {
  cIMDB *db = IMDoc_Golden_DB();
  db->mUpdtInterval = 60;
  db->mCurDay = 10000;
  ASSERT_TRUE(fstest::Write_File(Path("clock.vrn"), IMDoc_Of(db)));
  Disp_Obj(db);
  ASSERT_TRUE(Doc_Open_Path(Path("clock.vrn").c_str(), &db));
  EXPECT_EQ(db->mCurDay, DateTime_Get_Now().mDay);
}

// Opening a document whose date follows the clock recomputes the
// calculations that read it over every record its files claim. A file
// claims 65,532 records for a few bytes and holds values for two, and one
// of its calculations adds 20 terms: the open must cost what the file
// holds, and every record must still hold what its own evaluation gives.
TEST_F(IMDocFiles, ClaimedRecordsOpenInTime) {
  cIMDB *db = DocFix_Claims_DB(20);
  ASSERT_TRUE(fstest::Write_File(Path("claims.vrn"), IMDoc_Of(db)));
  Disp_Obj(db);
  const std::clock_t start = std::clock();
  ASSERT_TRUE(Doc_Open_Path(Path("claims.vrn").c_str(), &db));
  const double secs = double(std::clock() - start) / CLOCKS_PER_SEC;
  EXPECT_LT(secs, 1.5) << "processor seconds to open";
  EXPECT_EQ(db->mCurDay, DateTime_Get_Now().mDay);
  cDBFile *file = db->DB_Get_File(1);
  ASSERT_EQ(file->DBFile_Get_NumRecs(), 65532);
  for (uint16_t fld = 3; fld <= 5; ++fld) {   // "B", "C" and "D", which read the date
    cCalculationFld *calc = CalcFld_Of(file->DBFile_Get_Fld(fld));
    ASSERT_NE(calc, nullptr);
    for (uint16_t rec : {1, 2, 3, 4, 40000, 65531, 65532}) {
      CalcAtom atom = calc->mFormula->Calc_New_Atom();
      const bool ok = calc->mFormula->CalcFormula_Eval_Rec(rec, &atom);
      cStr want;
      calc->Fld_Val_To_Str(calc->CalcFld_Atom_Ref(ok, &atom), nullptr, &want);
      CalcAtom_Disp(&atom);
      EXPECT_EQ(Get_Text(db, 1, 1, fld, rec), Text_Of(want)) << "field " << fld << ", record " << rec;
    }
  }
  EXPECT_EQ(Get_Text(db, 1, 1, 4, 65532).substr(0, 1), "t");
  EXPECT_NE(Get_Text(db, 1, 1, 4, 1), Get_Text(db, 1, 1, 4, 65532));
  EXPECT_NE(Get_Text(db, 1, 1, 5, 65532), "");
}

}  // namespace

namespace {

TEST_F(IMDocFiles, NewDocumentsAreUntitledAndCurrent) {
  cIMDB *a = Doc_New(DocFileRef_New(true));
  cIMDB *b = Doc_New(DocFileRef_New(true));
  ASSERT_TRUE(a && b);
  cStr ta, tb;
  DB_Get_Title(a, &ta);
  DB_Get_Title(b, &tb);
  int na = atoi(Text_Of(ta).substr(9).c_str()), nb = atoi(Text_Of(tb).substr(9).c_str());
  EXPECT_EQ(Text_Of(ta).substr(0, 9), "Untitled ");
  EXPECT_EQ(nb, na + 1);
  EXPECT_EQ(wDBMgr->mCurDB, b);
  EXPECT_EQ(Open_DBs(), 2);
  ASSERT_NE(b->DB_Get_File(1), nullptr);
  EXPECT_EQ(b->mUpdtInterval, IMDB_Dflt_Interval);
  EXPECT_EQ(IMDB_Get_Content_State(b), 1);
  // access 2: the current password first
  cPassword *pw = Doc_Ref_Of(b)->mPassword;
  pw->mPassword.Str_Set_CStr("abc");
  pw->mAccess = PwAccess_ReadWrite;
  mScript.mPassword = {{PwAsk_Cancel, ""}};
  EXPECT_FALSE(Doc_Set_Password_Allowed(b));
  mScript.mPassword = {{PwAsk_OK, "abc"}};
  EXPECT_TRUE(Doc_Set_Password_Allowed(b));
}

}  // namespace

namespace {

// The system refuses the n-th write, flush, rename or allocation of a save, for every
// n: the file on disk is the old document or the new one, whole, and a
// failed save leaves the document open, changed and on its file.
TEST_F(IMDocFiles, SaveSurvivesEveryFault) {
  std::u16string path = Write_Golden("fault.vrn");
  Bytes before = fstest::Read_File(path);
  for (int kind : {Os_Fault_Write, Os_Fault_Flush, Os_Fault_Rename, Os_Fault_Alloc}) {
    for (long n = 1;; ++n) {
      SCOPED_TRACE(testing::Message() << "kind " << kind << " call " << n);
      ASSERT_TRUE(fstest::Write_File(path, before));
      cIMDB *db = nullptr;
      ASSERT_TRUE(Doc_Open_Path(path.c_str(), &db));
      Put_Text(db, 1, 1, 1, "99");
      DB_Set_Changed(db, true);
      Bytes after = IMDoc_Of(db, Doc_Ref_Of(db)->mPassword);
      long calls = Os_Fault_Calls(kind);
      Os_Fault_Set(kind, n);
      bool saved = Doc_Save_Cmd(db);
      bool hit = Os_Fault_Calls(kind) - calls >= n;
      Os_Fault_Clear();
      Bytes disk = fstest::Read_File(path);
      EXPECT_TRUE(disk == before || disk == after);
      if (!hit) EXPECT_TRUE(saved);
      if (saved) {
        EXPECT_EQ(disk, after);
      } else {
        EXPECT_EQ(disk, before);
        EXPECT_TRUE(db->DB_Is_Changed());
        EXPECT_EQ(std::u16string(Doc_Ref_Of(db)->FilePkg_Path()), path);
      }
      mScript.mAnswers = {DocAnswer_No};
      EXPECT_TRUE(Doc_Close(db));
      if (!hit) break;
    }
  }
  EXPECT_EQ(Open_DBs(), 0);
}

std::string Eval_Text(cHdrFtr *aHF, const char *aFormula) {
  cStr f(aFormula), out;
  aHF->HdrFtr_Eval_Item(&out, &f);
  return Text_Of(out);
}

// A report with a header/footer, saved by the program and opened again:
// the header/footer comes back as its report's, and its variables name the
// report and the document. The same file cut inside the report is refused
// with a message, not only a trace.
TEST_F(IMDocFiles, AReportWithAHeaderFooterSavesAndOpensAgain) {
  ResLibsScope lists;
  cIMDB *db = IMDoc_Golden_DB();
  cIMSRpt *rpt = IMSRpt_New(db, 1);
  ASSERT_NE(rpt, nullptr);
  uint16_t rptID = rpt->mRptID;
  auto *hf = static_cast<cHdrFtr *>(rpt->HdrFtr);
  ASSERT_NE(hf, nullptr);
  hf->HdrFtr_Set_Item_At(HdrFtr_Make_Item(0, HFItem_Static, nullptr), 1, false, new cStr("Schedule"));
  hf->HdrFtr_Set_Item_At(HdrFtr_Make_Item(2, HFItem_Static, nullptr), 1, false, new cStr("= [File Name]"));
  DocFileRef *ref = DocFileRef_New(true);
  db->mPkg = ref;
  ref->mRoot = db;
  DBMgr_Add_DB(db, 0);
  std::u16string path = Path("Report.vrn");
  ASSERT_TRUE(Doc_SaveAs(db, path.c_str()));
  mScript.mAnswers = {DocAnswer_No};
  ASSERT_TRUE(Doc_Close(db));

  cIMDB *back = nullptr;
  ASSERT_TRUE(Doc_Open_Path(path.c_str(), &back));
  EXPECT_TRUE(mScript.mTold.empty());
  auto *read = dynamic_cast<cIMSRpt *>(back->DB_Get_Rpt(rptID));
  ASSERT_NE(read, nullptr);
  auto *rh = dynamic_cast<cIMHdrFtr *>(read->HdrFtr);
  ASSERT_NE(rh, nullptr);
  EXPECT_EQ(rh->mOwner, read);
  cStr cell;
  rh->HdrFtr_Get_Item_Text(1, 0, false, &cell);
  EXPECT_EQ(Text_Of(cell), "Schedule");
  rh->HdrFtr_Get_Item_Text(1, 2, false, &cell);
  EXPECT_EQ(Text_Of(cell), "= [File Name]");
  rh->HdrFtr_Get_Item_Text(2, 1, true, &cell);
  EXPECT_EQ(Text_Of(cell), "= [Page Number]") << "the default footer";
  EXPECT_EQ(Eval_Text(rh, "[Report Name]"), Text_Of(read->mName));
  cStr title;
  DB_Get_Title(back, &title);
  EXPECT_EQ(Eval_Text(rh, "[File Name]"), Text_Of(title));
  EXPECT_NE(Text_Of(title), "");
  cStr where;
  where.Str_Set_WStr(path.c_str());
  EXPECT_EQ(Eval_Text(rh, "[File Path]"), Text_Of(where));
  mScript.mAnswers = {DocAnswer_No};
  ASSERT_TRUE(Doc_Close(back));

  Bytes whole = fstest::Read_File(path);
  Bytes name = {'S', 0, 'c', 0, 'h', 0, 'e', 0, 'd', 0};
  auto at = std::search(whole.begin(), whole.end(), name.begin(), name.end());
  ASSERT_NE(at, whole.end());
  ASSERT_TRUE(fstest::Write_File(Path("cut.vrn"), Bytes(whole.begin(), at + 3)));
  EXPECT_FALSE(Doc_Open_Path(Path("cut.vrn").c_str(), nullptr));
  EXPECT_EQ(mScript.mTold, (std::vector<std::pair<int16_t, int16_t>>{{Msg_List_File, DocFileMsg_Cannot_Open}}));
  EXPECT_EQ(Open_DBs(), 0);
}

// The n-th read or allocation of an open refused, for every n: nothing is
// left open and nothing leaks; without a fault it opens.
TEST_F(IMDocFiles, OpenSurvivesEveryFault) {
  std::u16string path = Write_Golden("open-fault.vrn");
  for (int kind : {Os_Fault_Read, Os_Fault_Alloc}) {
    for (long n = 1;; ++n) {
      SCOPED_TRACE(testing::Message() << "kind " << kind << " call " << n);
      long calls = Os_Fault_Calls(kind);
      Os_Fault_Set(kind, n);
      cIMDB *db = nullptr;
      bool opened = Doc_Open_Path(path.c_str(), &db);
      bool hit = Os_Fault_Calls(kind) - calls >= n;
      Os_Fault_Clear();
      if (opened) {
        EXPECT_EQ(Get_Text(db, 1, 1, 1, 2), "-2");
        mScript.mAnswers = {DocAnswer_No};
        Doc_Close(db);
      } else {
        EXPECT_TRUE(hit);
        EXPECT_EQ(Open_DBs(), 0);
      }
      if (!hit) break;
      ASSERT_LT(n, 5000);
    }
  }
}

}  // namespace

// A new document's header carries a fixed date, or today's while the
// developer debug mode is on.
TEST(IMDocHdr, TheDebugModeStampsToday) {
  const uint8_t was = wBugMode;
  DocHdr hdr;
  wBugMode = 0;
  IMApp_Set_DocHdr_Dflts(&hdr);
  EXPECT_EQ(hdr.Date, IMApp_Default_Date);
  wBugMode = 1;
  IMApp_Set_DocHdr_Dflts(&hdr);
  EXPECT_EQ(hdr.Date, Date_Get_Today());
  wBugMode = was;
}

namespace {
// A report with bar definitions, a search and a sort inside a whole
// document: the database's report server makes it again by its tag.
TEST(IMSRpt, ReadBackInsideADocumentByItsTag) {
  {
    cIMApp app;   // documents carry the application's header and versions
    DBDocState state;
    cDB *db = Sample_DB();
    ASSERT_NE(db, nullptr);
    cIMSRpt *rpt = IMSRpt_New(db, kTasks);
    ASSERT_NE(rpt, nullptr);
    uint16_t rptID = rpt->mRptID;
    IMSRpt_Make_BarDefTbl(rpt);
    GrBarLine bar;
    GrBarLine_Clear(&bar);
    bar.GraphLine = 2;
    bar.Start.DateFile = kTasks;
    bar.Start.DateFld = 2;
    cStr label("Due");
    GrBarLine_Set_Label_Text(&bar, GrBar_Finish, &label);
    rpt->BarDefTbl->GrBarLineTL_Insert_New(bar, 1);
    GrBarLine_Free_Labels(&bar);
    IMSRpt_Set_DBSort(rpt, DBSort_Setup(new DBSort, "By hours", db, kTasks));
    rpt->mDBSort->DBSort_New_Line(1, kTasks, 2, 2);
    rpt->SRpt_Set_LineHth(3, 50, false);
    rpt->CurDateInterval = 15;
    ErrCd err = 0;
    Bytes doc = Doc_Of(db, &err);
    ASSERT_EQ(err, 0);
    Disp_Obj(db);

    cDB *back = DB_Of_Doc(doc, &err);
    ASSERT_NE(back, nullptr) << err;
    auto *read = dynamic_cast<cIMSRpt *>(back->DB_Get_Rpt(rptID));
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->mDB, back);
    ASSERT_NE(read->BarDefTbl, nullptr);
    ASSERT_EQ(read->BarDefTbl->mNumLines, 1);
    GrBarLine got;
    read->BarDefTbl->GrBarLineTL_Get_Line(1, &got);
    EXPECT_EQ(got.GraphLine, 2);
    EXPECT_EQ(got.Start.DateFld, 2);
    cStr text;
    GrBarLine_Get_Label_Text(&got, GrBar_Finish, &text);
    EXPECT_EQ(Text_Of(text), "Due");
    ASSERT_NE(read->mDBSort, nullptr);
    EXPECT_EQ(read->mDBSort->DB, back);
    EXPECT_EQ(read->mDBSort->DBSort_Num_Lines(), 1);
    EXPECT_EQ(read->SRpt_Get_LineHth(3), 50);
    EXPECT_EQ(read->CurDateInterval, 1);
    // Written again, read and written once more: the same bytes.
    Bytes again = Doc_Of(back);
    EXPECT_EQ(again.size(), doc.size());
    cDB *third = DB_Of_Doc(again);
    ASSERT_NE(third, nullptr);
    Bytes last = Doc_Of(third);
    EXPECT_TRUE(last == again) << First_Diff(last, again);
    Disp_Obj(third);
    Disp_Obj(back);
  }
}
}  // namespace
