// The document header: reading in both byte orders, refusing what this
// program cannot read, the defaults and the dump.
#include "uapp.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bug.h"
#include "datestl.h"
#include "rwbf.h"
#include "swap.h"

namespace {

std::vector<std::string> gUappLines;
void Uapp_Capture(const char *aLine) { gUappLines.push_back(aLine); }

class DocHdrTest : public ::testing::Test {
 protected:
  void SetUp() override { wApp->UApp_DocHdr_Defaults(); }
  void TearDown() override {
    wApp->UApp_DocHdr_Defaults();
    wBugMode = 0;
    BugMon_Set_Sink(nullptr);
  }
  static ErrCd Read(const std::vector<uint8_t> &aBytes) {
    cMemRWBf *buf = MemRWBf_Make_Reader(aBytes.data(), static_cast<int32_t>(aBytes.size()));
    ErrCd err = wApp->UApp_DocHdr_Read(buf);
    Disp_Obj(buf);
    return err;
  }
};

// A header written on a big-endian machine: VerNum 133, library versions 10 and 7.
const std::vector<uint8_t> kMacHdr = {0, 0, 0, 28, 0, 0, 0, 0x85, 0, 0, 0, 0, 0x1C, 0x6D,
                                      0, 10, 0, 7, 0, 0, 0, 0, 0, 0, 0, 0, 0, 3};
const std::vector<uint8_t> kPcHdr = {28, 0, 0, 0, 0x85, 0, 0, 0, 1, 0, 0x6D, 0x1C, 0, 0,
                                     10, 0, 7, 0, 0, 0, 0, 0, 0, 0, 0, 0, 3, 0};

TEST(UAppFactory, KnownClassWithoutMemoryIsNoObject) {
  UApp base;
  Os_Fault_Set(Os_Fault_Alloc, 1);
  EXPECT_EQ(base.UApp_New_Obj(10), nullptr);   // a table, but the heap refused
  Os_Fault_Clear();
  cObj *bare = base.UApp_New_Obj(12345);
  ASSERT_NE(bare, nullptr);
  Disp_Obj(bare);
}

}  // namespace

TEST_F(DocHdrTest, MacHeaderSetsSwap) {
  ASSERT_EQ(Read(kMacHdr), 0);
  DocHdr h;
  wApp->UApp_DocHdr_Get(&h);
  EXPECT_EQ(h.VerNum, 133);
  EXPECT_EQ(h.MachType, 0);
  EXPECT_EQ(h.Date, 7277);
  EXPECT_EQ(h.LibVers[0], 10);
  EXPECT_EQ(h.LibVers[6], 3);
  EXPECT_EQ(wSwap, 1);
}

TEST_F(DocHdrTest, PcHeaderClearsSwapAndWritesBackTheSameBytes) {
  wSwap = 1;
  ASSERT_EQ(Read(kPcHdr), 0);
  EXPECT_EQ(wSwap, 0);
  uint8_t out[DocHdr_Size];
  DocHdr_To_Bytes(wDocHdr, out);
  EXPECT_EQ(std::vector<uint8_t>(out, out + DocHdr_Size), kPcHdr);
}

TEST_F(DocHdrTest, RefusesWhatItCannotRead) {
  struct Case {
    const char *what;
    size_t at;
    uint8_t value;
    ErrCd err;
  } cases[] = {
      {"size 29", 0, 29, DocHdr_Err_Bad},
      {"format 134", 4, 0x86, DocHdr_Err_Newer},
      {"library 0 at 11", 14, 11, DocHdr_Err_Newer},
      {"library 1 at 8", 16, 8, DocHdr_Err_Newer},
      {"library 6 at 4", 26, 4, DocHdr_Err_Newer},
      {"older format 120", 4, 120, 0},
  };
  for (const Case &c : cases) {
    wApp->UApp_DocHdr_Defaults();
    wSwap = 0;
    std::vector<uint8_t> bytes = kPcHdr;
    bytes[c.at] = c.value;
    EXPECT_EQ(Read(bytes), c.err) << c.what;
    if (c.err) {
      EXPECT_EQ(wDocHdr.VerNum, 133) << c.what;   // the previous header stays
      EXPECT_EQ(wDocHdr.LibVers[0], 0) << c.what;
    }
  }
  EXPECT_EQ(Read(std::vector<uint8_t>(kPcHdr.begin(), kPcHdr.begin() + 27)), ErrStream);
  EXPECT_EQ(wApp->UApp_DocHdr_Read(nullptr), 2);
}

TEST_F(DocHdrTest, DefaultsAndDump) {
  DocHdr h;
  wApp->UApp_DocHdr_Get(&h);
  EXPECT_EQ(h.HdrSize, 28);
  EXPECT_EQ(h.VerNum, 133);
  EXPECT_EQ(h.MachType, 1);
  EXPECT_EQ(h.Date, NilLong);
  gUappLines.clear();
  BugMon_Set_Sink(Uapp_Capture);
  wBugMode = 1;
  wApp->UApp_DocHdr_Dump(nullptr);
  ASSERT_GE(gUappLines.size(), 4u);
  EXPECT_EQ(gUappLines[0], "VerNum, wSwap = 133, 0");
  EXPECT_EQ(gUappLines[1], "MachType = <PC>");
  EXPECT_EQ(gUappLines[2], "No Date");
  gUappLines.clear();
  DateTime_Set_Dflts();
  h.Date = 7277;   // Friday, 3 December 1999
  wApp->UApp_DocHdr_Dump(&h);
  ASSERT_GE(gUappLines.size(), 3u);
  EXPECT_EQ(gUappLines[2].rfind("Date = <", 0), 0u) << gUappLines[2];
  EXPECT_NE(gUappLines[2].find("1999"), std::string::npos) << gUappLines[2];
}
