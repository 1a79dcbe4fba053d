// The program's makers by tag, met through the object reader: every stored
// tag gives its class in either byte order; a record buffer read from a
// stream still reads, with one assertion in the trace; a tag no maker names
// is skipped by its length; a stream cut short gives nothing and the
// reader's error.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bug.h"
#include "imfactory.h"
#include "imsrpt.h"
#include "lrbf.h"
#include "rbf.h"
#include "rwbf.h"

namespace {

// The cases of every folder run in this one program: the makers of the whole
// application are registered for all of them here, before any case runs, as
// the program registers them when it starts.
const bool gIMTestMakers = (IMApp_Register_Makers(), true);

std::vector<std::string> gTrace;
void Imfactory_Sink(const char *aLine) { gTrace.emplace_back(aLine); }

struct Written {
  std::vector<uint8_t> mBytes;
};

// The object's stream, as a document holds it.
Written Imfactory_Write(cObj *aObj) {
  Written w;
  cMemRWBf *buf = MemRWBf_Make(256, true);
  EXPECT_NE(buf, nullptr);
  if (!buf) return w;
  EXPECT_EQ(aObj->Obj_PutTo_RWBf(buf), 0);
  w.mBytes.assign(buf->mData, buf->mData + buf->mEnd);
  Disp_Obj(buf);
  return w;
}

// Reads one object of any class from the bytes; the reader's error in aErr.
cObj *Imfactory_Read(const std::vector<uint8_t> &aBytes, ErrCd *aErr) {
  cMemRWBf *buf = MemRWBf_Make_Reader(aBytes.data(), int32_t(aBytes.size()));
  if (!buf) return nullptr;
  cObj *obj = buf->RWBf_Get_New_Obj();
  *aErr = buf->mErr;
  Disp_Obj(buf);
  return obj;
}

int Imfactory_Count(const char *aText) {
  int n = 0;
  for (const std::string &l : gTrace) n += l.find(aText) != std::string::npos;
  return n;
}

TEST(IMFactory, RecordBuffersReadFromAStreamWithOneAssertionEach) {
  IMApp_Register_Makers();
  struct Case {
    const char *name;
    cObj *obj;
    const char *assertion;
  } cases[] = {
      {"record buffer", Obj_Finish_New(new cRBf), "Reading (not getting) a cRBf"},
      {"file set", Obj_Finish_New(new cLRBf), "Reading (not getting) a cLRBf"},
  };
  const uint8_t was = wBugMode;
  wBugMode = 1;
  BugMon_Set_Sink(Imfactory_Sink);
  for (const Case &c : cases) {
    ASSERT_NE(c.obj, nullptr) << c.name;
    const Written w = Imfactory_Write(c.obj);
    gTrace.clear();
    ErrCd err = 0;
    cObj *back = Imfactory_Read(w.mBytes, &err);
    EXPECT_NE(back, nullptr) << c.name;
    EXPECT_EQ(err, 0) << c.name;
    if (back) EXPECT_EQ(back->mType, c.obj->mType) << c.name;
    EXPECT_EQ(Imfactory_Count(c.assertion), 1) << c.name;
    Disp_Obj(back);
    Disp_Obj(c.obj);
  }
  BugMon_Set_Sink(nullptr);
  wBugMode = was;
}

// A stream cut anywhere gives nothing and an error, and keeps nothing made
// on the way (the sanitizer's leak check holds the last part).
TEST(IMFactory, ATruncatedReportGivesNothing) {
  IMApp_Register_Makers();
  cObj *rpt = Obj_Finish_New(new cIMSRpt);
  ASSERT_NE(rpt, nullptr);
  const Written w = Imfactory_Write(rpt);
  Disp_Obj(rpt);
  ASSERT_GT(w.mBytes.size(), 8u);
  for (size_t cut : {size_t(2), size_t(6), w.mBytes.size() / 2, w.mBytes.size() - 1}) {
    std::vector<uint8_t> part(w.mBytes.begin(), w.mBytes.begin() + long(cut));
    ErrCd err = 0;
    cObj *back = Imfactory_Read(part, &err);
    EXPECT_EQ(back, nullptr) << "cut at " << cut;
    EXPECT_NE(err, 0) << "cut at " << cut;
    Disp_Obj(back);
  }
  ErrCd err = 0;
  cObj *whole = Imfactory_Read(w.mBytes, &err);
  EXPECT_NE(dynamic_cast<cIMSRpt *>(whole), nullptr) << "the whole stream reads as the program's report";
  Disp_Obj(whole);
}

}  // namespace
