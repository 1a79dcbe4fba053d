// The import and export settings' stored forms: version 1 without the wide
// text flag and file, version 2 with its file, in both byte orders, and
// truncation; and what a dialog's OK puts in place of them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "imimpexp.h"
#include "impexphalf.h"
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

std::vector<int> Imimpexp_Import_Half(const cImpExpPrefs *p) {
  return {p->ImpSource, p->ImpSeparator, p->MonitorRecs, p->AddAtEnd, p->ImpQuotes, p->ImpFirstItem, p->MatchFldNames};
}
std::vector<int> Imimpexp_Export_Half(const cImpExpPrefs *p) {
  return {p->ExpDest,   p->ExpSeparator, p->ExpQuotes,    p->ExpColNames,
          p->ExpSums,   p->OneRecord,    p->RepeatSingle, p->MultiValSep};
}
std::u16string Imimpexp_Path(const cFileInfo *aFile) {
  if (!aFile) return u"(none)";
  const UniChar *path = FileInfo_Get_Path(aFile);
  return std::u16string(path, path + WStr_Len(path));
}
cFileInfo *Imimpexp_File(const char16_t *aPath) {
  return aPath ? FileInfo_New(reinterpret_cast<const UniChar *>(aPath)) : nullptr;
}

// A dialog's OK puts in place its own dialog's options and leaves the
// other's as they are now; the remembered file goes in place when its run
// uses a file or the dialog changed it, and stays otherwise.
TEST(ImpExpPrefs, ADialogPutsInPlaceItsOwnOptions) {
  const struct {
    const char *mWhat;
    ImpExpHalf mHalf;
    uint16_t mWhere;            // the dialog's source or destination
    const char16_t *mOpened;    // the file as the dialog opened
    const char16_t *mShown;     // the file in the dialog at OK
    const char16_t *mWant;      // the report's file after
  } cases[] = {
      {"import from the clipboard, file untouched", ImpExpHalf_Import, 2, u"C:\\old.txt", u"C:\\old.txt", u"C:\\now.txt"},
      {"import from the clipboard, no file either way", ImpExpHalf_Import, 2, nullptr, nullptr, u"C:\\now.txt"},
      {"import from a file it shows", ImpExpHalf_Import, 1, u"C:\\old.txt", u"C:\\old.txt", u"C:\\old.txt"},
      {"import, a file typed", ImpExpHalf_Import, 2, u"C:\\old.txt", u"C:\\typed.txt", u"C:\\typed.txt"},
      {"import, the file forgotten", ImpExpHalf_Import, 2, u"C:\\old.txt", nullptr, nullptr},
      {"export to the clipboard, file untouched", ImpExpHalf_Export, 2, u"C:\\old.txt", u"C:\\old.txt", u"C:\\now.txt"},
      {"export to a page file it shows", ImpExpHalf_Export, 3, u"C:\\old.htm", u"C:\\old.htm", u"C:\\old.htm"},
      {"export to a text file, none shown", ImpExpHalf_Export, 1, nullptr, nullptr, nullptr},
      {"export, a file chosen", ImpExpHalf_Export, 2, nullptr, u"C:\\out.txt", u"C:\\out.txt"},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.mWhat);
    cImpExpPrefs *rpt = ImpExpPrefs_New();
    cImpExpPrefs *dlg = ImpExpPrefs_New();
    ASSERT_TRUE(rpt && dlg);
    // What the other dialog applied while this one was open.
    rpt->ImpSource = 1, rpt->ImpSeparator = 2, rpt->MonitorRecs = 0, rpt->AddAtEnd = 0, rpt->ImpQuotes = 1;
    rpt->ImpFirstItem = 0, rpt->MatchFldNames = 0;
    rpt->ExpDest = 1, rpt->ExpSeparator = 2, rpt->ExpQuotes = 1, rpt->ExpColNames = 1, rpt->ExpSums = 1;
    rpt->OneRecord = 1, rpt->RepeatSingle = 0, rpt->MultiValSep = 2, rpt->WideText = 1;
    rpt->File = Imimpexp_File(u"C:\\now.txt");
    // The dialog's copy: the defaults but for its own choice of place.
    (c.mHalf == ImpExpHalf_Import ? dlg->ImpSource : dlg->ExpDest) = c.mWhere;
    dlg->File = Imimpexp_File(c.mShown);
    cFileInfo *opened = Imimpexp_File(c.mOpened);
    const std::vector<int> mine = c.mHalf == ImpExpHalf_Import ? Imimpexp_Import_Half(dlg) : Imimpexp_Export_Half(dlg);
    const std::vector<int> other = c.mHalf == ImpExpHalf_Import ? Imimpexp_Export_Half(rpt) : Imimpexp_Import_Half(rpt);

    ImpExpPrefs_Put_Half(dlg, rpt, c.mHalf, opened);

    EXPECT_EQ(c.mHalf == ImpExpHalf_Import ? Imimpexp_Import_Half(rpt) : Imimpexp_Export_Half(rpt), mine);
    EXPECT_EQ(c.mHalf == ImpExpHalf_Import ? Imimpexp_Export_Half(rpt) : Imimpexp_Import_Half(rpt), other);
    EXPECT_EQ(rpt->WideText, 1);
    EXPECT_EQ(Imimpexp_Path(rpt->File), c.mWant ? std::u16string(c.mWant) : u"(none)");
    EXPECT_TRUE(rpt->File == nullptr || rpt->File != dlg->File) << "the report's file is its own";
    Disp_Obj(opened);
    Disp_Obj(dlg);
    Disp_Obj(rpt);
  }
}

}  // namespace
