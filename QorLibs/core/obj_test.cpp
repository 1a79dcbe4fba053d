// Objects through the stream: image and field-wise forms, memory and file
// buffers, both byte orders, the factory, and reads that must fail cleanly.
#include "obj.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "obj_testkit.h"
#include "os.h"

namespace {

class ObjStream : public ::testing::Test {
 protected:
  void SetUp() override {
    Test_Register_Makers();
    wSwap = 0;
    VerNum = DocHdr_VerNum;
  }
  void TearDown() override {
    wSwap = 0;
    VerNum = DocHdr_VerNum;
    Os_Fault_Clear();
  }

  static std::vector<uint8_t> Bytes_Of(cRWBf *aBuf) {
    return std::vector<uint8_t>(aBuf->mData, aBuf->mData + aBuf->mEnd);
  }
  static cMemRWBf *Reader_Over(const std::vector<uint8_t> &aBytes) {
    return Test_Doc_Reader(aBytes.data(), static_cast<int32_t>(aBytes.size()));
  }
};

cTestImg *Make_Img() {
  cTestImg *img = static_cast<cTestImg *>(Obj_Finish_New(new cTestImg));
  img->mA = -2;
  img->mB = 0x01020304;
  img->mChildWord = 1;
  img->mD = 2.5;
  return img;
}

}  // namespace

// The stored image of cTestImg, as this machine writes it.
static const uint8_t kImgLE[] = {
    22, 0, 0, 0,                        // block count
    0x85, 0x03, 0, 0,                   // tag 901, error 0
    0xFE, 0xFF,                         // a = -2
    0x04, 0x03, 0x02, 0x01,             // b
    0x01, 0, 0, 0,                      // presence word
    0, 0, 0, 0, 0, 0, 0x04, 0x40};      // 2.5
// The same object as a big-endian machine wrote it, with a stale error code.
static const uint8_t kImgBE[] = {
    0, 0, 0, 22,
    0x03, 0x85, 0x00, 0x07,
    0xFF, 0xFE,
    0x01, 0x02, 0x03, 0x04,
    0, 0, 0, 1,
    0x40, 0x04, 0, 0, 0, 0, 0, 0};

TEST_F(ObjStream, ImageFormIsByteExact) {
  cMemRWBf *buf = MemRWBf_Make(16, true);
  cTestImg *img = Make_Img();
  ASSERT_EQ(Put_Obj(img, buf), 0);
  EXPECT_EQ(Bytes_Of(buf), std::vector<uint8_t>(kImgLE, kImgLE + sizeof kImgLE));
  Disp_Obj(img);
  Disp_Obj(buf);
}

TEST_F(ObjStream, ImageReadsInBothByteOrders) {
  for (int swapped = 0; swapped < 2; ++swapped) {
    std::vector<uint8_t> bytes = swapped ? std::vector<uint8_t>(kImgBE, kImgBE + sizeof kImgBE)
                                         : std::vector<uint8_t>(kImgLE, kImgLE + sizeof kImgLE);
    wSwap = static_cast<uint8_t>(swapped);
    cMemRWBf *buf = Reader_Over(bytes);
    cObj *obj = buf->RWBf_Get_New_Obj();
    ASSERT_NE(obj, nullptr) << swapped;
    EXPECT_EQ(obj->mType, kTagImg);
    EXPECT_EQ(obj->mErr, 0);   // whatever the stored image held
    cTestImg *img = static_cast<cTestImg *>(obj);
    EXPECT_EQ(img->mA, -2);
    EXPECT_EQ(img->mB, 0x01020304);
    EXPECT_EQ(img->mChildWord, 1u);
    EXPECT_EQ(img->mD, 2.5);
    Disp_Obj(obj);
    Disp_Obj(buf);
  }
}

TEST_F(ObjStream, FieldWiseRoundTripWithChildThroughFile) {
  UniChar dir[260];
  ASSERT_EQ(Os_Temp_Dir(dir, 240), 0);
  size_t n = 0;
  while (dir[n]) ++n;
  const char *name = "varnel_obj_test.tmp";
  for (size_t i = 0; name[i]; ++i) dir[n++] = static_cast<UniChar>(name[i]);
  dir[n] = 0;

  cTestFlds *flds = static_cast<cTestFlds *>(Obj_Finish_New(new cTestFlds));
  strcpy(flds->mName, "Submittals");
  flds->mChild = Make_Img();
  OsFile f = nullptr;
  ASSERT_EQ(Os_File_Open(dir, Os_Open_Create, Os_Share_None, &f), 0);
  cFileRWBf *out = FileRWBf_Make(8, f);   // a tiny buffer crosses many chunks
  ASSERT_EQ(Put_Obj(flds, out), 0);
  ASSERT_EQ(out->RWBf_Flush(), 0);
  Disp_Obj(out);
  Os_File_Close(f);
  Disp_Obj(flds);

  ASSERT_EQ(Os_File_Open(dir, Os_Open_Read, Os_Share_Read, &f), 0);
  cFileRWBf *in = FileRWBf_Make(8, f);
  cObj *obj = in->RWBf_Get_New_Obj();
  ASSERT_NE(obj, nullptr);
  ASSERT_EQ(obj->mType, kTagFlds);
  cTestFlds *back = static_cast<cTestFlds *>(obj);
  EXPECT_STREQ(back->mName, "Submittals");
  ASSERT_NE(back->mChild, nullptr);
  EXPECT_EQ(static_cast<cTestImg *>(back->mChild)->mB, 0x01020304);
  // nothing is left: the next read is the end of the file
  EXPECT_EQ(in->RWBf_Get_New_Obj(), nullptr);
  EXPECT_EQ(in->mErr, ErrStream);
  Disp_Obj(obj);
  Disp_Obj(in);
  Os_File_Close(f);
  Os_File_Delete(dir);
}

TEST_F(ObjStream, FieldWiseHeaderIsSixBytes) {
  cMemRWBf *buf = MemRWBf_Make(64, true);
  cTestFlds *flds = static_cast<cTestFlds *>(Obj_Finish_New(new cTestFlds));
  ASSERT_EQ(flds->cObj::Obj_PutFlds_RWBf(buf), 0);
  const std::vector<uint8_t> want = {2, 0, 0, 0, 0x86, 0x03};
  EXPECT_EQ(Bytes_Of(buf), want);
  Disp_Obj(flds);
  Disp_Obj(buf);
}

// A field-wise class need not give an image size: its image is its tag
// alone, and reading it back asks none (the base's answer beeps).
TEST_F(ObjStream, FieldWiseReadWithoutAnImageSizeMakesNoComplaint) {
  struct cNoSize : cTestFlds {
    int32_t Obj_Size() override { return cObj::Obj_Size(); }
  };
  cMemRWBf *buf = MemRWBf_Make(64, true);
  cNoSize *flds = static_cast<cNoSize *>(Obj_Finish_New(new cNoSize));
  strcpy(flds->mName, "Bids");
  ASSERT_EQ(Put_Obj(flds, buf), 0);
  const std::vector<uint8_t> bytes = Bytes_Of(buf);
  cMemRWBf *in = Reader_Over(bytes);
  const long beeps = Os_Beep_Count();
  auto *back = static_cast<cNoSize *>(in->RWBf_Get_Obj(new cNoSize));
  ASSERT_NE(back, nullptr);
  EXPECT_STREQ(back->mName, "Bids");
  EXPECT_EQ(back->mType, kTagFlds);
  EXPECT_EQ(Os_Beep_Count(), beeps);
  Disp_Obj(back);
  Disp_Obj(flds);
  Disp_Obj(in);
  Disp_Obj(buf);
}

TEST_F(ObjStream, UnknownTagGivesBareObjectAndLongImageIsNotOverrun) {
  // An unknown class: a bare cObj that consumed its block.
  std::vector<uint8_t> unknown = {6, 0, 0, 0, 0x39, 0x30, 1, 2, 3, 4};
  cMemRWBf *buf = Reader_Over(unknown);
  cObj *obj = buf->RWBf_Get_New_Obj();
  ASSERT_NE(obj, nullptr);
  EXPECT_EQ(buf->RWBf_Left(), 0);
  Disp_Obj(obj);
  Disp_Obj(buf);

  // A block too short to hold a tag.
  buf = Reader_Over({1, 0, 0, 0, 0x85});
  obj = buf->RWBf_Get_New_Obj();
  ASSERT_NE(obj, nullptr);
  EXPECT_EQ(obj->mType, 0);
  Disp_Obj(obj);
  Disp_Obj(buf);

  // A cTestImg image claiming 4,000 bytes: read up to the class's size only.
  std::vector<uint8_t> longer(kImgLE, kImgLE + sizeof kImgLE);
  longer[0] = 0xA0;
  longer[1] = 0x0F;
  longer.resize(4 + 4000, 0xEE);
  buf = Reader_Over(longer);
  obj = buf->RWBf_Get_New_Obj();
  ASSERT_NE(obj, nullptr);
  EXPECT_EQ(static_cast<cTestImg *>(obj)->mD, 2.5);
  Disp_Obj(obj);
  Disp_Obj(buf);
}

TEST_F(ObjStream, HostileCountsFailCleanly) {
  struct Case {
    const char *what;
    std::vector<uint8_t> bytes;
  } cases[] = {
      {"count past the data", {0xFF, 0xFF, 0xFF, 0x7F, 0x85, 0x03}},
      {"negative count", {0xFF, 0xFF, 0xFF, 0xFF}},
      {"empty block", {0, 0, 0, 0}},
      {"short count", {22, 0}},
      {"child presence but no child", {2, 0, 0, 0, 0x86, 0x03, 3, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0}},
      {"text longer than its field", {2, 0, 0, 0, 0x86, 0x03, 3, 0, 40, 0, 0, 0, 'x', 'x'}},
  };
  for (const Case &c : cases) {
    cMemRWBf *buf = Reader_Over(c.bytes);
    EXPECT_EQ(buf->RWBf_Get_New_Obj(), nullptr) << c.what;
    Disp_Obj(buf);
  }
}

// Each object names a child of any class, so a stream can nest objects as
// deep as its length allows: a few megabytes of them must end the read with
// an error, not with the stack run out.
TEST_F(ObjStream, DeepNestingFailsCleanly) {
  const uint8_t level[] = {2, 0, 0, 0, 0x86, 0x03, 3, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0};
  std::vector<uint8_t> bytes;
  for (int i = 0; i < 500000; ++i) bytes.insert(bytes.end(), level, level + sizeof level);
  cMemRWBf *buf = Reader_Over(bytes);
  EXPECT_EQ(buf->RWBf_Get_New_Obj(), nullptr);
  EXPECT_NE(buf->mErr, 0);
  Disp_Obj(buf);
}

TEST_F(ObjStream, TruncationAtEveryOffsetFails) {
  cMemRWBf *out = MemRWBf_Make(32, true);
  cTestFlds *flds = static_cast<cTestFlds *>(Obj_Finish_New(new cTestFlds));
  strcpy(flds->mName, "Log");
  flds->mChild = Make_Img();
  ASSERT_EQ(Put_Obj(flds, out), 0);
  std::vector<uint8_t> whole = Bytes_Of(out);
  Disp_Obj(flds);
  Disp_Obj(out);
  for (size_t cut = 0; cut < whole.size(); ++cut) {
    cMemRWBf *buf = Reader_Over(std::vector<uint8_t>(whole.begin(), whole.begin() + cut));
    EXPECT_EQ(buf->RWBf_Get_New_Obj(), nullptr) << cut;
    Disp_Obj(buf);
  }
}

TEST_F(ObjStream, FailedInitAndFailedAllocation) {
  cTestFlds *flds = new cTestFlds;
  flds->mFailInit = true;
  EXPECT_EQ(Obj_Finish_New(flds), nullptr);   // disposed, nothing leaks
  Os_Fault_Set(Os_Fault_Alloc, 1);
  EXPECT_EQ(new cTestImg, nullptr);
  EXPECT_EQ(Obj_Finish_New(nullptr), nullptr);
  cMemRWBf *buf = MemRWBf_Make(8, true);
  EXPECT_EQ(Put_Obj(nullptr, buf), 0);
  EXPECT_EQ(buf->mEnd, 0);
  Disp_Obj(nullptr);
  Disp_Obj(buf);
}

TEST_F(ObjStream, FailedReadAtEveryAllocationLeavesNothing) {
  cMemRWBf *out = MemRWBf_Make(32, true);
  cTestFlds *flds = static_cast<cTestFlds *>(Obj_Finish_New(new cTestFlds));
  flds->mChild = Make_Img();
  Put_Obj(flds, out);
  std::vector<uint8_t> whole = Bytes_Of(out);
  Disp_Obj(flds);
  Disp_Obj(out);
  for (long nth = 1; nth < 12; ++nth) {
    cMemRWBf *buf = Reader_Over(whole);
    Os_Fault_Set(Os_Fault_Alloc, nth);
    cObj *obj = buf->RWBf_Get_New_Obj();
    Os_Fault_Clear();
    if (obj) {
      EXPECT_NE(static_cast<cTestFlds *>(obj)->mChild, nullptr) << nth;
      Disp_Obj(obj);
    }
    Disp_Obj(buf);
  }
}

TEST_F(ObjStream, FactoryByTagOnOlderFormats) {
  VerNum = 120;   // an older document: the tag still leads the image
  cMemRWBf *buf = Reader_Over(std::vector<uint8_t>(kImgLE, kImgLE + sizeof kImgLE));
  cObj *obj = buf->RWBf_Get_New_Obj();
  ASSERT_NE(obj, nullptr);
  EXPECT_EQ(obj->mType, kTagImg);
  Disp_Obj(obj);
  Disp_Obj(buf);
}

