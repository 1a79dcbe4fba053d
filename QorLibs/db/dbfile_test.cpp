// Tests of the data file: names cut to their buffer, field positions,
// record IDs, the linked-by table and link walks, the 16-bit word
// searches, and the older stored form.
#include "dbfile.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "db_testkit.h"

namespace {

// Holds a library version for the reads of one test.
struct LibVersState {
  DocHdr mHdr = wDocHdr;
  explicit LibVersState(int16_t aLib) { wDocHdr.LibVers[0] = aLib; }
  ~LibVersState() { wDocHdr = mHdr; }
};

cDBFile *New_File(const char *aName) {
  cStr name(aName);
  return DBFile_New(new cDBFile, &name, nullptr, true, true);
}

TEST(DBFile, NamesAreCutToTheirBufferOnSetAndOnRead) {
  DocState doc;
  LibVersState lib(DB_LibVers_Now);
  std::string n33(33, 'a'), n40(40, 'b'), n255(255, 'c');
  struct { std::string mIn, mWant; } cases[] = {{"", ""}, {"Tasks", "Tasks"}, {n33, n33}, {n40, n40.substr(0, 33)}, {n255, n255.substr(0, 33)}};
  for (auto &c : cases) {
    cDBFile *f = New_File(c.mIn.c_str());
    EXPECT_EQ(std::string(f->mFileName), c.mWant);
    cStr back;
    f->DBFile_Get_Name(&back);
    EXPECT_EQ(Text_Of(back), c.mWant);

    // The same file stored with the long name: the reader cuts it too.
    Bytes stored = Stream_Of(f);
    size_t nameLen = std::strlen(f->mFileName) + 1;
    Fixture fx(false);
    fx.U32(2).U16(DBFile_Type).U32(static_cast<uint32_t>(c.mIn.size() + 1));
    for (char ch : c.mIn) fx.U8(static_cast<uint8_t>(ch));
    fx.U8(0);
    fx.mB.insert(fx.mB.end(), stored.begin() + 6 + 4 + static_cast<long>(nameLen), stored.end());
    cMemRWBf *buf = Reader_Of(fx.mB);
    cDBFile *read = static_cast<cDBFile *>(buf->RWBf_Get_Obj(new cDBFile));
    Disp_Obj(buf);
    ASSERT_NE(read, nullptr) << c.mIn.size();
    EXPECT_EQ(std::string(read->mFileName), c.mWant);
    Disp_Obj(read);
    Disp_Obj(f);
  }
}

TEST(DBFile, FieldPositionsAndRecordIDs) {
  DocState doc;
  cDB *db = DB_Init_New(new cDB, nullptr, nullptr);
  cStr name("F");
  cDBFile *f = db->DB_Add_File(0, new cDBFile, &name, true, true);
  for (const char *n : {"a", "b", "c"}) Add_Fld(db, f->mFileID, FldType_Long, n);
  f->DBFile_Delete_Fld(2);
  EXPECT_EQ(f->DBFile_Get_FldID_At_Pos(2), 3);
  EXPECT_EQ(f->DBFile_Get_FldID_At_Pos(3), 0);
  EXPECT_EQ(f->DBFile_Get_Fld(2), nullptr);
  EXPECT_EQ(f->DBFile_Get_Fld(0), nullptr);
  f->DBFile_Delete_Fld(0);
  cFld *untitled = db->DB_Add_Fld(f->mFileID, db->DB_New_Fld(FldType_Long), nullptr, true, true);
  EXPECT_EQ(Text_Of(untitled->mName), "Untitled");
  EXPECT_EQ(untitled->mFile, f);

  for (int i = 0; i < 3; ++i) f->DBFile_New_RecID();
  f->DBFile_Free_RecID(2);
  EXPECT_EQ(f->DBFile_Get_NumRecs(), 2);
  EXPECT_TRUE(f->DBFile_Is_RecID_Free(2, nullptr));
  EXPECT_TRUE(f->DBFile_Is_RecID_Free(0, nullptr));
  EXPECT_TRUE(f->DBFile_Is_RecID_Free(4, nullptr));
  EXPECT_EQ(f->DBFile_New_RecID(), 2);
  EXPECT_TRUE(f->DBFile_Use_RecID(6));
  EXPECT_EQ(f->DBFile_Get_NumRecs(), 4);   // 4 and 5 became free
  EXPECT_EQ(f->DBFile_Put_FldVal(9, 1, FldValRef{}), -1);

  Put_Text(db, f->mFileID, 1, 1, "5");
  EXPECT_FALSE(f->DBFile_Is_Empty());
  EXPECT_FALSE(f->DBFile_Is_Rec_Empty_Except(1, 3));
  EXPECT_TRUE(f->DBFile_Is_Rec_Empty_Except(1, 1));
  f->DBFile_Delete_All_Recs();
  EXPECT_TRUE(f->DBFile_Is_Empty());
  EXPECT_EQ(f->DBFile_Get_NumRecs(), 0);
  Disp_Obj(db);
}

// A field server read with a LastID far above its last field is trimmed
// to it: the IDs above hold nothing, and every walk over a file's fields
// (default values, record buffers) would otherwise step through them all.
TEST(DBFile, FieldServerLastIDBeyondItsFieldsIsTrimmedOnRead) {
  DocState doc;
  LibVersState lib(DB_LibVers_Now);
  struct Case {
    int32_t mStoredLast, mWantLast;
  } cases[] = {{3, 3}, {4, 3}, {60000, 3}, {65535, 3}};
  for (const Case &c : cases) {
    cDB *db = DB_Init_New(new cDB, nullptr, nullptr);
    cStr name("F");
    cDBFile *f = db->DB_Add_File(0, new cDBFile, &name, true, true);
    for (const char *n : {"a", "b", "c"}) Add_Fld(db, f->mFileID, FldType_Long, n);
    f->mFldSrv->mLastID = c.mStoredLast;
    Bytes stored = Stream_Of(f);
    cMemRWBf *buf = Reader_Of(stored);
    cDBFile *read = static_cast<cDBFile *>(buf->RWBf_Get_Obj(new cDBFile));
    Disp_Obj(buf);
    ASSERT_NE(read, nullptr) << c.mStoredLast;
    EXPECT_EQ(read->mFldSrv->mLastID, c.mWantLast) << c.mStoredLast;
    ASSERT_NE(read->DBFile_Get_Fld(3), nullptr);
    EXPECT_EQ(Text_Of(read->DBFile_Get_Fld(3)->mName), "c");
    EXPECT_EQ(read->mFldSrv->IDTbl_New_ID(), 4) << "the next field takes the ID after the last";
    Disp_Obj(read);
    Disp_Obj(db);
  }
}

TEST(DBFile, LinkedFilesAreCollectedOnceInPreOrder) {
  DocState doc;
  cDB *db = Sample_DB();
  Add_Link(db, kTasks, "Also", kProjects, false);   // a second link to Projects
  cDBFile *tasks = db->DB_Get_File(kTasks);
  EXPECT_EQ(tasks->mLByTbl->mNumLines, 1);
  EXPECT_EQ(db->DB_Get_File(kProjects)->mLByTbl->mNumLines, 2);
  cVLT *ids = VLT_New(new cVLT, 2);
  db->DB_Collect_Linked_FileIDs(kNotes, ids, 0, nullptr);
  std::vector<uint16_t> got;
  for (int32_t i = 1; i <= ids->mNumLines; ++i) got.push_back(*reinterpret_cast<uint16_t *>(ids->VLT_Get_LinePtr(i)));
  EXPECT_EQ(got, (std::vector<uint16_t>{kNotes, kTasks, kProjects}));

  // The parent link is the first linked-by line whose file is listed.
  uint16_t file = 9, fld = 9;
  db->DB_Get_File(kProjects)->DBFile_Find_Parent_Link(ids, &file, &fld);
  EXPECT_EQ(file, kTasks);
  EXPECT_EQ(fld, kProject);
  db->DB_Get_File(kProjects)->DBFile_Remove_LByFld(kTasks, kProject);
  EXPECT_EQ(static_cast<cLinkFld *>(db->DB_Get_Fld(kTasks, kProject))->mLinkFileID, 0);
  db->DB_Get_File(kProjects)->DBFile_Find_Parent_Link(ids, &file, &fld);
  EXPECT_EQ(fld, 4);
  db->DB_Get_File(kProjects)->DBFile_Find_Parent_Link(nullptr, &file, &fld);
  EXPECT_EQ(file, 0);
  Disp_Obj(ids);
  Disp_Obj(db);
}

TEST(VLTU16, FindAndCountOverALinkColumn) {
  cVLT *col = VLT_New(new cVLT, 2);
  for (uint16_t v : {0, 0, 5, 0, 0, 0, 5, 1}) col->VLT_Insert_Value(col->mNumLines + 1, v);
  struct { int32_t mStart; uint16_t mValue; bool mFound; int32_t mIndex; } cases[] = {
      {1, 5, true, 3}, {4, 5, true, 7}, {8, 5, false, 0}, {9, 5, false, 0}, {0, 5, false, 0}, {1, 9, false, 0}, {1, 1, true, 8}};
  for (auto &c : cases) {
    int32_t index = -1;
    EXPECT_EQ(VLT_Find_U16(col, c.mStart, c.mValue, &index), c.mFound) << c.mStart;
    EXPECT_EQ(index, c.mIndex) << c.mStart;
  }
  cVLT *hits = VLT_New(new cVLT, 2);
  EXPECT_EQ(VLT_Count_U16(col, 5, hits), 2);
  EXPECT_EQ(hits->mNumLines, 2);
  EXPECT_EQ(VLT_Count_U16(col, 0, nullptr), 5);
  EXPECT_FALSE(VLT_Find_U16(nullptr, 1, 0, nullptr));
  Disp_Obj(hits);
  Disp_Obj(col);
}

// A set of 2-byte values kept ascending, each once, whatever order they
// come in (ascending runs take a shorter way); also in a table that drops
// trailing empty lines, and values that compare as unsigned.
TEST(VLTU16, SetStaysAscendingAndUnique) {
  struct Case {
    const char *mName;
    std::vector<uint16_t> mAdd;
    std::vector<bool> mAdded;
    std::vector<uint16_t> mWant;
  } cases[] = {
      {"ascending", {1, 2, 7, 65535}, {true, true, true, true}, {1, 2, 7, 65535}},
      {"descending", {9, 4, 1}, {true, true, true}, {1, 4, 9}},
      {"repeats", {3, 3, 5, 3, 5}, {true, false, true, false, false}, {3, 5}},
      {"mixed", {5, 9, 2, 9, 7, 40000, 1}, {true, true, true, false, true, true, true}, {1, 2, 5, 7, 9, 40000}},
  };
  for (const Case &c : cases) {
    for (bool trim : {false, true}) {
      cVLT *set = trim ? VLT_New(new cTrimVLT, 2) : VLT_New(new cVLT, 2);
      for (size_t i = 0; i < c.mAdd.size(); ++i)
        EXPECT_EQ(VLT_Add_U16_Set(set, c.mAdd[i]), c.mAdded[i]) << c.mName << " #" << i << " trim " << trim;
      std::vector<uint16_t> got;
      for (int32_t i = 1; i <= set->mNumLines; ++i) {
        uint16_t v = 0;
        set->VLT_Get_Line(i, &v);
        got.push_back(v);
      }
      EXPECT_EQ(got, c.mWant) << c.mName << " trim " << trim;
      for (uint16_t v : c.mWant) EXPECT_TRUE(VLT_Has_U16(set, v)) << c.mName;
      Disp_Obj(set);
    }
  }
  EXPECT_FALSE(VLT_Add_U16_Set(nullptr, 1));
}

// The 60-byte flat image of documents before library version 3, followed by
// the three tables; its pointer words are never taken.
TEST(DBFile, OldFlatImageReads) {
  DocState doc;
  cDBFile *f = New_File("Old");
  f->mFileID = 7;
  Bytes stored = Stream_Of(f);
  Bytes tables(stored.begin() + 6 + 4 + 4 + 2 + 4, stored.end());
  Disp_Obj(f);
  for (bool big : {false, true}) {
    Fixture fx(big);
    fx.U32(60).U16(DBFile_Type).U16(0);
    const char name[34] = "Old";
    for (char ch : name) fx.U8(static_cast<uint8_t>(ch));
    fx.U32(0xDEADBEEF).U16(7).U32(0x11111111).U32(0x22222222).U32(0x33333333).Raw({1, 1, 3, 4});
    ASSERT_EQ(fx.mB.size(), 64u);
    fx.mB.insert(fx.mB.end(), tables.begin(), tables.end());
    LibVersState lib(2);
    wSwap = 0;   // the tables stay little-endian: only the image is swapped
    cMemRWBf *buf = Reader_Of(fx.mB);
    if (big) {
      // The tag is read in the document's order, before the tables.
      buf->mFmt.mSwap = 1;
    }
    cDBFile *read = new cDBFile;
    Hdl image = buf->RWBf_Get_Block(nullptr);
    ASSERT_NE(image, nullptr);
    read->Obj_SetImage(image, 60, buf);
    Disp_Hdl(image);
    buf->mFmt.mSwap = 0;
    ASSERT_EQ(read->Obj_GetFrom_RWBf(buf), 0) << big;
    EXPECT_EQ(std::string(read->mFileName), "Old");
    EXPECT_EQ(read->mFileID, 7);
    EXPECT_EQ(read->mFlags[3], 4);
    EXPECT_EQ(read->mDB, nullptr);
    ASSERT_NE(read->mFldSrv, nullptr);
    EXPECT_EQ(read->DBFile_Get_LastFldPos(), 0);
    Disp_Obj(buf);
    Disp_Obj(read);
  }
}

// Under an old library version a record that is no whole flat image (the
// tag block of the later form, or a cut image) is refused, even with whole
// tables behind it.
TEST(DBFile, OldRecordShorterThanItsImageIsRefused) {
  DocState doc;
  cDBFile *f = New_File("Old");
  Bytes stored = Stream_Of(f);
  Bytes tables(stored.begin() + 6 + 4 + 4 + 2 + 4, stored.end());
  Disp_Obj(f);
  LibVersState lib(2);
  for (int32_t len : {2, 4, DBFile_Image_Size - 1}) {
    Fixture fx(false);
    fx.U32(static_cast<uint32_t>(len)).U16(DBFile_Type);
    for (int32_t i = 2; i < len; ++i) fx.U8(0);
    fx.mB.insert(fx.mB.end(), tables.begin(), tables.end());
    cMemRWBf *buf = Reader_Of(fx.mB);
    EXPECT_EQ(buf->RWBf_Get_Obj(new cDBFile), nullptr) << len;
    EXPECT_NE(buf->mErr, 0) << len;
    Disp_Obj(buf);
  }
}

}  // namespace
