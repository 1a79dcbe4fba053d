// The import and export settings' stored forms: version 1 without the wide
// text flag and file, version 2 with its file, in both byte orders, and
// truncation.
#include <gtest/gtest.h>

#include "imsrpt_testkit.h"

namespace {

Bytes Prefs_Bytes(bool aBig, uint16_t aVersion, bool aFile) {
  RptFix f(aBig);
  f.Tag(0).U16(aVersion).U16(1).U16(2).U8(0).U8(0).U8(1).U8(0).U8(1);
  f.U16(3).U16(2).U8(1).U8(0).U8(1).U8(1).U8(0).U16(2);
  if (aVersion > 1) {
    f.U8(1).U8(aFile);
    if (aFile) f.Tag(0).U32(0).U32(0).I16(0).I32(0).U32(1).Str(u"C:\\jobs\\in.txt");
  }
  return f.mB;
}

cImpExpPrefs *Read_Prefs(const Bytes &aBytes) {
  cMemRWBf *buf = Reader_Of(aBytes);
  auto *p = static_cast<cImpExpPrefs *>(buf->RWBf_Get_Obj(new cImpExpPrefs));
  Disp_Obj(buf);
  return p;
}

TEST(ImpExpPrefs, StoredVersionsInBothOrders) {
  for (bool big : {false, true}) {
    for (uint16_t vers : {uint16_t(1), uint16_t(2)}) {
      SCOPED_TRACE(std::to_string(vers) + (big ? " big" : " little"));
      RptDoc doc(big);
      Bytes in = Prefs_Bytes(big, vers, true);
      cImpExpPrefs *p = Read_Prefs(in);
      ASSERT_NE(p, nullptr);
      EXPECT_EQ(p->ImpSource, 1);
      EXPECT_EQ(p->ImpSeparator, 2);
      EXPECT_EQ(p->ImpFirstItem, 0);
      EXPECT_EQ(p->MatchFldNames, 0);   // never on without the first item
      EXPECT_EQ(p->ExpDest, 3);
      EXPECT_EQ(p->RepeatSingle, 0);
      EXPECT_EQ(p->MultiValSep, 2);
      EXPECT_EQ(p->WideText, vers > 1 ? 1 : 0);
      ASSERT_EQ(p->File != nullptr, vers > 1);
      if (p->File) {
        const UniChar *path = FileInfo_Get_Path(p->File);
        EXPECT_EQ(std::u16string(path, path + WStr_Len(path)), u"C:\\jobs\\in.txt");
      }
      {
        DocState own(0);
        Bytes out = Stream_Of(p);
        cImpExpPrefs *again = Read_Prefs(out);
        ASSERT_NE(again, nullptr);
        EXPECT_TRUE(Stream_Of(again) == out);
        Disp_Obj(again);
      }
      for (size_t n = 0; n < in.size(); ++n) {
        cImpExpPrefs *cut = Read_Prefs(Bytes(in.begin(), in.begin() + long(n)));
        EXPECT_EQ(cut, nullptr) << n;
        Disp_Obj(cut);
      }
      Disp_Obj(p);
    }
  }
}

}  // namespace
