// The read/write buffer: blocks, typed values in both byte orders, growth,
// reads past the end, and the file buffer under injected faults.
#include "rwbf.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "docfmt_testutil.h"
#include "swap.h"

namespace {

class RWBf : public ::testing::Test {
 protected:
  void TearDown() override {
    wSwap = 0;
    Os_Fault_Clear();
  }
  static cMemRWBf *Reader_Over(const std::vector<uint8_t> &aBytes) {
    return Test_Doc_Reader(aBytes.data(), static_cast<int32_t>(aBytes.size()));
  }
  static std::vector<uint8_t> Bytes_Of(cRWBf *aBuf) {
    return std::vector<uint8_t>(aBuf->mData, aBuf->mData + aBuf->mEnd);
  }
};

std::vector<UniChar> Temp_Path(const char *aName) {
  UniChar dir[260];
  Os_Temp_Dir(dir, 200);
  std::vector<UniChar> path;
  for (size_t i = 0; dir[i]; ++i) path.push_back(dir[i]);
  for (size_t i = 0; aName[i]; ++i) path.push_back(static_cast<UniChar>(aName[i]));
  path.push_back(0);
  return path;
}

}  // namespace

TEST_F(RWBf, EmptyBlockAndEmptyText) {
  cMemRWBf *buf = MemRWBf_Make(16, true);
  ASSERT_EQ(buf->RWBf_Put_Block(nullptr, 0, nullptr, 0), 0);
  ASSERT_EQ(buf->RWBf_Put_CStr(""), 0);
  EXPECT_EQ(Bytes_Of(buf), (std::vector<uint8_t>{0, 0, 0, 0, 1, 0, 0, 0, 0}));
  buf->RWBf_Fill();
  int32_t count = 7;
  EXPECT_EQ(buf->RWBf_Get_Block(&count), nullptr);
  EXPECT_EQ(buf->mErr, 0);
  EXPECT_EQ(count, 0);
  char text[4] = "xyz";
  EXPECT_EQ(buf->RWBf_Get_CStr(text, sizeof text), 0);
  EXPECT_STREQ(text, "");
  Disp_Obj(buf);
}

TEST_F(RWBf, MemoryBufferGrowsByStepAndTrims) {
  cMemRWBf *buf = MemRWBf_Make(512, true);
  std::vector<uint8_t> data(1000, 0x5A);
  ASSERT_EQ(buf->RWBf_Put_Bytes(nullptr, 0, data.data(), 1000), 0);
  EXPECT_EQ(Hdl_Size(buf->mData), 1024);
  ASSERT_EQ(buf->RWBf_Flush(), 0);
  EXPECT_EQ(Hdl_Size(buf->mData), 1000);
  EXPECT_EQ(buf->mEnd, 1000);
  Disp_Obj(buf);
}

TEST_F(RWBf, TypedValuesRoundTripAndSwap) {
  cMemRWBf *buf = MemRWBf_Make(8, true);
  buf->RWBf_Put_Short(-2);
  buf->RWBf_Put_Long(0x12345678);
  buf->RWBf_Put_Double(-0.125);
  buf->RWBf_Put_TStyle(TStyle{3, 12, 1, 2, -1, 4, 0x00FF8000u, 7});
  buf->RWBf_Put_LI(70000, 5);
  buf->RWBf_Put_Rect(Rect{1, 2, 300, 400});
  ASSERT_EQ(buf->mErr, 0);
  buf->RWBf_Fill();
  int16_t s = 0;
  int32_t l = 0;
  double d = 0;
  TStyle t{};
  int32_t li = 0;
  int16_t lis = 0;
  Rect r{};
  EXPECT_EQ(buf->RWBf_Get_Short(&s), 0);
  EXPECT_EQ(buf->RWBf_Get_Long(&l), 0);
  EXPECT_EQ(buf->RWBf_Get_Double(&d), 0);
  EXPECT_EQ(buf->RWBf_Get_TStyle(&t), 0);
  EXPECT_EQ(buf->RWBf_Get_LI(&li, &lis), 0);
  EXPECT_EQ(buf->RWBf_Get_Rect(&r), 0);
  EXPECT_EQ(s, -2);
  EXPECT_EQ(l, 0x12345678);
  EXPECT_EQ(d, -0.125);
  EXPECT_EQ(t.mSize, 12);
  EXPECT_EQ(t.mRGB, 0x00FF8000u);
  EXPECT_EQ(t.mLeading, 7);
  EXPECT_EQ(li, 70000);
  EXPECT_EQ(lis, 5);
  EXPECT_EQ(r.right, 300);
  EXPECT_EQ(buf->RWBf_Get_ShortVal(), NilShort);   // past the end
  EXPECT_EQ(buf->mErr, ErrStream);
  Disp_Obj(buf);

  // The same values as a big-endian machine wrote them.
  wSwap = 1;
  wScreenPPI = 96;
  cMemRWBf *be = Reader_Over({0xFF, 0xFE, 0x12, 0x34, 0x56, 0x78, 0xBF, 0xC0, 0, 0, 0, 0, 0, 0,
                              0, 10, 0, 200, 0, 3});
  EXPECT_EQ(be->RWBf_Get_Short(&s), 0);
  EXPECT_EQ(s, -2);
  EXPECT_EQ(be->RWBf_Get_Long(&l), 0);
  EXPECT_EQ(l, 0x12345678);
  EXPECT_EQ(be->RWBf_Get_Double(&d), 0);
  EXPECT_EQ(d, -0.125);
  Pt p{};
  EXPECT_EQ(be->RWBf_Get_Point(&p), 0);   // (10, 200) in 72-per-inch units
  EXPECT_EQ(p.x, 267);
  EXPECT_EQ(p.y, 13);
  int16_t c = 0;
  EXPECT_EQ(be->RWBf_Get_Coord(&c), 0);
  EXPECT_EQ(c, 3);
  Disp_Obj(be);
}

// A block of a document of the other byte order, read as a stream of its
// own, reads in the document's order; a new buffer reads this machine's.
TEST_F(RWBf, ReaderOfADocumentsBlockTakesItsFormat) {
  const uint8_t hdr[DocHdr_Size] = {0, 0, 0, 28, 0, 0, 0, 120, 0, 0, 0, 0, 0, 0, 0, 2, 0, 7};
  cMemRWBf *doc = MemRWBf_Make_Reader(hdr, sizeof hdr);
  ASSERT_EQ(DocHdr_Read(doc), 0);
  const uint8_t block[] = {0x12, 0x34};
  int16_t v = 0;
  cMemRWBf *inner = MemRWBf_Make_Reader_Of(doc, block, sizeof block);
  EXPECT_TRUE(inner->RWBf_Swapped());
  EXPECT_EQ(inner->RWBf_VerNum(), 120);
  EXPECT_EQ(inner->RWBf_LibVers(0), 2);
  EXPECT_EQ(inner->RWBf_LibVers(1), 7);
  EXPECT_EQ(inner->RWBf_Get_Short(&v), 0);
  EXPECT_EQ(v, 0x1234);
  cMemRWBf *own = MemRWBf_Make_Reader(block, sizeof block);
  EXPECT_EQ(own->RWBf_Get_Short(&v), 0);
  EXPECT_EQ(v, 0x3412);
  EXPECT_EQ(own->RWBf_VerNum(), DocHdr_VerNum);
  Disp_Obj(own);
  Disp_Obj(inner);
  Disp_Obj(doc);
  DocHdr_Defaults();
}

TEST_F(RWBf, StoredCountsAreCheckedBeforeUse) {
  // A block claiming more than is there allocates nothing and fails.
  cMemRWBf *buf = Reader_Over({0x00, 0x00, 0x00, 0x40, 1, 2, 3});
  int32_t count = 0;
  EXPECT_EQ(buf->RWBf_Get_Block(&count), nullptr);
  EXPECT_EQ(buf->mErr, ErrStream);
  Disp_Obj(buf);
  // A text longer than its destination is refused, the destination stays "".
  buf = Reader_Over({9, 0, 0, 0, 'a', 'b', 'c', 'd', 'e', 'f', 'g', 'h', 0});
  char small[4] = "xyz";
  EXPECT_EQ(buf->RWBf_Get_CStr(small, sizeof small), ErrStream);
  EXPECT_STREQ(small, "");
  Disp_Obj(buf);
  // A stored text without its 0 is still terminated.
  buf = Reader_Over({3, 0, 0, 0, 'a', 'b', 'c'});
  char text[8];
  EXPECT_EQ(buf->RWBf_Get_CStr(text, sizeof text), 0);
  EXPECT_STREQ(text, "ab");
  Disp_Obj(buf);
  // Into a pointer with too little room.
  buf = Reader_Over({8, 0, 0, 0, 1, 2, 3, 4, 5, 6, 7, 8});
  uint8_t four[4] = {};
  buf->RWBf_Get_Block_Into(nullptr, 0, four, sizeof four, &count);
  EXPECT_EQ(buf->mErr, ErrStream);
  EXPECT_EQ(count, 0);
  Disp_Obj(buf);
}

TEST_F(RWBf, DiscardReadKeepsTheUnreadTail) {
  cMemRWBf *buf = Reader_Over({1, 2, 3, 4, 5});
  uint8_t two[2];
  buf->RWBf_Get_Bytes(nullptr, 0, two, 2);
  ASSERT_EQ(buf->RWBf_Discard_Read(), 0);
  EXPECT_EQ(Bytes_Of(buf), (std::vector<uint8_t>{3, 4, 5}));
  EXPECT_EQ(buf->mPos, 0);
  Disp_Obj(buf);
}

TEST_F(RWBf, FileBufferReportsShortWritesAndFailedReads) {
  std::vector<UniChar> path = Temp_Path("varnel_rwbf_test.tmp");
  OsFile f = nullptr;
  ASSERT_EQ(Os_File_Open(path.data(), Os_Open_Create, Os_Share_None, &f), 0);
  cFileRWBf *out = FileRWBf_Make(16, f);
  std::vector<uint8_t> data(100);
  for (size_t i = 0; i < data.size(); ++i) data[i] = static_cast<uint8_t>(i);
  Os_Fault_Set(Os_Fault_Write, 3);   // the disk fills on the third chunk
  EXPECT_NE(out->RWBf_Put_Bytes(nullptr, 0, data.data(), 100), 0);
  EXPECT_NE(out->mErr, 0);
  Disp_Obj(out);
  Os_File_Close(f);

  ASSERT_EQ(Os_File_Open(path.data(), Os_Open_Create, Os_Share_None, &f), 0);
  out = FileRWBf_Make(16, f);
  ASSERT_EQ(out->RWBf_Put_Bytes(nullptr, 0, data.data(), 100), 0);
  ASSERT_EQ(out->RWBf_Flush(), 0);
  Disp_Obj(out);
  Os_File_Close(f);

  ASSERT_EQ(Os_File_Open(path.data(), Os_Open_Read, Os_Share_Read, &f), 0);
  cFileRWBf *in = FileRWBf_Make(16, f);
  std::vector<uint8_t> back(100);
  ASSERT_EQ(in->RWBf_Get_Bytes(nullptr, 0, back.data(), 100), 0);
  EXPECT_EQ(back, data);
  EXPECT_TRUE(in->mShortRead);
  uint8_t one;
  EXPECT_EQ(in->RWBf_Get_Bytes(nullptr, 0, &one, 1), ErrStream);   // end of file
  Disp_Obj(in);
  Os_File_Seek(f, 0);
  in = FileRWBf_Make(16, f);
  Os_Fault_Set(Os_Fault_Read, 2);
  EXPECT_NE(in->RWBf_Get_Bytes(nullptr, 0, back.data(), 100), 0);
  Disp_Obj(in);
  Os_File_Close(f);
  Os_File_Delete(path.data());
}
