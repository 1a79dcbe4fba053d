// An export text's bytes and its file (see impexpputout.h).
#include "impexpputout.h"

#include <cstring>

#include "fileinfo.h"
#include "filepkg.h"
#include "htmltbl.h"
#include "imimpexpout.h"
#include "mem.h"
#include "str.h"

namespace {

// 7-bit text is the same bytes in every ANSI code page, so it is taken as
// it is and loses nothing (an HTML page always is 7-bit); false, with
// nothing kept, for any other text.
bool Ascii_Bytes(const cStr &aText, std::vector<uint8_t> *aOut) {
  const int32_t n = aText.mLen;
  const uint8_t *p = static_cast<const uint8_t *>(aText.Str_Text_Ptr());
  if (n <= 0 || !p) return false;
  aOut->resize(size_t(n));
  uint8_t *o = aOut->data();
  unsigned high = 0;
  if (aText.mWidth) {
    for (int32_t i = 0; i < n; ++i) {
      uint16_t c;
      std::memcpy(&c, p + size_t(i) * 2, 2);
      high |= c;
      o[i] = uint8_t(c);
    }
  } else {
    for (int32_t i = 0; i < n; ++i) {
      high |= p[i];
      o[i] = p[i];
    }
  }
  if (high < 0x80) return true;
  aOut->clear();
  return false;
}

// Appends the bytes of aLen characters as a file holds them, without the
// byte-order mark: with aWide 2-byte characters, low byte first; else 7-bit
// text as it is and any other through the code page (up to two bytes a
// character), aLost (when given) adding the characters it could not hold.
void Chars_Bytes(const UniChar *aChars, int32_t aLen, bool aWide, std::vector<uint8_t> *aOut, int32_t *aLost) {
  const size_t n = aLen > 0 ? size_t(aLen) : 0, at = aOut->size();
  if (aWide) {
    aOut->resize(at + n * 2);
    uint8_t *o = aOut->data() + at;
    for (size_t i = 0; i < n; ++i) {
      o[i * 2] = uint8_t(aChars[i] & 0xFF);
      o[i * 2 + 1] = uint8_t(aChars[i] >> 8);
    }
    return;
  }
  aOut->resize(at + n);
  uint8_t *o = aOut->data() + at;
  unsigned high = 0;
  for (size_t i = 0; i < n; ++i) {
    high |= aChars[i];
    o[i] = uint8_t(aChars[i]);
  }
  if (high < 0x80) return;
  aOut->resize(at);
  std::vector<char> narrow(n * 2 + 1);
  const int32_t got = WStr_To_ANSI(narrow.data(), int32_t(narrow.size()), aChars, aLen) - 1;
  aOut->insert(aOut->end(), narrow.begin(), narrow.begin() + (got > 0 ? got : 0));
  if (!aLost) return;
  // What came back from the bytes differs where a character was lost.
  std::vector<UniChar> back(n + 1);
  const int32_t again = ANSI_To_WStr(back.data(), aLen + 1, narrow.data(), got > 0 ? got : 0) - 1;
  for (int32_t i = 0; i < aLen; ++i)
    if (i >= again || back[size_t(i)] != aChars[i]) ++*aLost;
}

// A report's export text written while it is built: the safe save of the
// file package, its content each piece's bytes as it comes (after FF FE
// for wide text), so that a long text is never held whole.
class cTextPkg : public FilePkg {
 public:
  const cImpExpPrefs *mPrefs = nullptr;
  cIMSRpt *mRpt = nullptr;
  bool mWide = false;
  int32_t mWritten = 0, mLost = 0;

  ErrCd FilePkg_Write() override {
    static const uint8_t kBOM[2] = {0xFF, 0xFE};
    mWritten = mLost = 0;
    mErr = mWide ? Put(kBOM, 2) : 0;
    const bool built = !mErr && ImpExp_Build_Export_Pieces(mPrefs, mRpt, &Piece, this);
    return mErr ? mErr : built ? 0 : ErrStream;
  }

 private:
  ErrCd mErr = 0;
  std::vector<uint8_t> mBytes;   // a piece's, its block kept for the next

  ErrCd Put(const void *aBytes, int32_t aLen) {
    if (aLen <= 0) return 0;
    ErrCd err = FilePkg_Map_Err(FileInfo_File_Write(mFile, nullptr, 0, aBytes, aLen));
    if (!err) mWritten += aLen;
    return err;
  }
  static bool Piece(void *aCtx, const UniChar *aChars, int32_t aLen) {
    auto *pkg = static_cast<cTextPkg *>(aCtx);
    pkg->mBytes.clear();
    Chars_Bytes(aChars, aLen, pkg->mWide, &pkg->mBytes, &pkg->mLost);
    pkg->mErr = pkg->Put(pkg->mBytes.data(), int32_t(pkg->mBytes.size()));
    return pkg->mErr == 0;
  }
};

// A page written while it is built: the safe save of the file package,
// its content the writer's pieces as they come (widened, after FF FE, for
// wide text), so that a long page is never held whole. The table text is
// the one given, or a report's export text, turned into rows piece by piece
// while it is built (see Write_Pieces).
class cHtmlPagePkg : public FilePkg {
 public:
  cHtmlTblWriter *mWriter = nullptr;
  const cStr *mText = nullptr;
  const cImpExpPrefs *mPrefs = nullptr;   // with mRpt, the text's settings
  cIMSRpt *mRpt = nullptr;
  const cTablPrefs *mTable = nullptr;
  bool mWide = false;
  int32_t mWritten = 0;

  ErrCd FilePkg_Write() override {
    cStr whole;
    if (mRpt) {
      const ErrCd err = Write_Pieces();
      if (err != kStartAgain) return err;
      if (ErrCd again = Start_Again()) return again;
      if (!ImpExp_Build_Export(mPrefs, mRpt, &whole, ImpExpTextFor_Page)) return ErrStream;
      mText = &whole;
    }
    if (ErrCd err = Put_BOM()) return err;
    const ErrCd err = HtmlTblWriter_Build(mWriter, mText, mTable, &Drain, this);
    mText = nullptr;
    return err;
  }

 private:
  static constexpr ErrCd kStartAgain = -32001;

  int32_t mCols = -1;   // the page's cells a row, once the first piece set it
  bool mAgain = false;

  ErrCd Put(const void *aBytes, int32_t aLen) {
    ErrCd err = FilePkg_Map_Err(FileInfo_File_Write(mFile, nullptr, 0, aBytes, aLen));
    if (!err) mWritten += aLen;
    return err;
  }
  ErrCd Put_BOM() {
    static const uint8_t kBOM[2] = {0xFF, 0xFE};
    mWritten = 0;
    return mWide ? Put(kBOM, 2) : 0;
  }
  static ErrCd Drain(void *aCtx, const char *aBytes, int32_t aLen) {
    auto *pkg = static_cast<cHtmlPagePkg *>(aCtx);
    if (!pkg->mWide) return pkg->Put(aBytes, aLen);
    std::vector<uint8_t> wide;
    ImpExp_Page_Bytes(aBytes, aLen, true, &wide);
    return pkg->Put(wide.data() + 2, int32_t(wide.size() - 2));
  }
  // The rows of each piece of the text as it is built, all with as many
  // cells as the first piece's longest line. The page is the whole text's
  // only when no later line is longer; else kStartAgain. A quoted field
  // never runs past its piece: the export closes every quote it opens
  // within its record.
  ErrCd Write_Pieces() {
    mCols = -1;
    mAgain = false;
    if (ErrCd err = Put_BOM()) return err;
    HtmlTblWriter_Begin(mWriter, mTable, &Drain, this);
    const bool built = ImpExp_Build_Export_Pieces(mPrefs, mRpt, &Piece, this, ImpExpTextFor_Page);
    if (mAgain) return kStartAgain;
    const ErrCd err = HtmlTblWriter_End(mWriter, mTable);
    return err ? err : built ? 0 : ErrStream;
  }
  static bool Piece(void *aCtx, const UniChar *aChars, int32_t aLen) {
    auto *pkg = static_cast<cHtmlPagePkg *>(aCtx);
    const int32_t cols = pkg->mWriter->HtmlTblWriter_Count_Cols_Of(aChars, aLen, nullptr, nullptr);
    if (pkg->mCols >= 0 && cols > pkg->mCols) {
      pkg->mAgain = true;
      return false;
    }
    if (pkg->mCols < 0) pkg->mCols = cols;
    return HtmlTblWriter_Put_Piece_Rows(pkg->mWriter, aChars, aLen, pkg->mCols, pkg->mTable) == 0;
  }
  // The file emptied, to be written again from its start.
  ErrCd Start_Again() {
    mWritten = 0;
    return FilePkg_Map_Err(FileInfo_File_SetEOF(mFile, 0));
  }
};

// The safe save of a page package made ready by aSetUp; the bytes written.
template <class SetUp>
ErrCd Save_Page(const UniChar *aPath, int32_t *aWritten, SetUp aSetUp) {
  *aWritten = 0;
  auto *pkg = static_cast<cHtmlPagePkg *>(Obj_Finish_New(new cHtmlPagePkg));
  if (!pkg) return Pkg_No_Buffer;
  auto *writer = static_cast<cHtmlTblWriter *>(Obj_Finish_New(new cHtmlTblWriter));
  ErrCd err = writer ? pkg->FilePkg_Set_Path(aPath) : ErrCd(Pkg_No_Buffer);
  if (!err) {
    pkg->mWriter = writer;
    aSetUp(pkg);
    err = pkg->FilePkg_Save_To_Disk();
  }
  if (!err) *aWritten = pkg->mWritten;
  Disp_Obj(writer);
  Disp_Obj(pkg);
  return err;
}

}  // namespace

void ImpExp_Out_Bytes(const cStr &aText, bool aWide, std::vector<uint8_t> *aOut, int32_t *aLost) {
  aOut->clear();
  if (aLost) *aLost = 0;
  if (!aWide && Ascii_Bytes(aText, aOut)) return;
  const int32_t n = aText.mLen;
  std::vector<UniChar> wide(size_t(n) + 1);
  aText.Str_Copy_To_Wide(wide.data(), n, false);
  if (aWide) {
    aOut->reserve(size_t(n) * 2 + 2);
    aOut->push_back(0xFF);
    aOut->push_back(0xFE);
  }
  Chars_Bytes(wide.data(), n, aWide, aOut, aLost);
}

void ImpExp_Page_Bytes(const char *aPage, int32_t aLen, bool aWide, std::vector<uint8_t> *aOut,
                       std::vector<UniChar> *aUnicode) {
  const size_t n = aPage && aLen > 0 ? size_t(aLen) : 0;
  if (aUnicode) {
    aUnicode->assign(n + 1, 0);
    for (size_t i = 0; i < n; ++i) (*aUnicode)[i] = uint8_t(aPage[i]);
  }
  if (!aWide) {
    aOut->assign(aPage, aPage + n);
    return;
  }
  aOut->assign(n * 2 + 2, 0);
  (*aOut)[0] = 0xFF;
  (*aOut)[1] = 0xFE;
  for (size_t i = 0; i < n; ++i) (*aOut)[2 + i * 2] = uint8_t(aPage[i]);
}

ErrCd ImpExp_Write_File(const UniChar *aPath, const std::vector<uint8_t> &aBytes) {
  const int32_t size = int32_t(aBytes.size());
  Hdl data = Hdl_New_From_Ptr(aBytes.data(), size);
  FilePkg *pkg = size == 0 || data ? FilePkg_New() : nullptr;
  ErrCd err = pkg ? pkg->FilePkg_Set_Path(aPath) : ErrCd(Pkg_No_Buffer);
  if (!err) {
    pkg->FilePkg_Set_Data(data, size);
    err = pkg->FilePkg_Save_To_Disk();
  }
  Disp_Obj(pkg);   // the package leaves its data to its maker
  Disp_Hdl(data);
  return err;
}

ErrCd ImpExp_Write_Html(const UniChar *aPath, const cStr &aText, const cTablPrefs &aTable, bool aWide,
                        int32_t *aWritten) {
  return Save_Page(aPath, aWritten, [&](cHtmlPagePkg *aPkg) {
    aPkg->mText = &aText;
    aPkg->mTable = &aTable;
    aPkg->mWide = aWide;
  });
}

ErrCd ImpExp_Write_Html_Of(const UniChar *aPath, const cImpExpPrefs &aPrefs, cIMSRpt *aRpt,
                           const cTablPrefs &aTable, bool aWide, int32_t *aWritten) {
  return Save_Page(aPath, aWritten, [&](cHtmlPagePkg *aPkg) {
    aPkg->mPrefs = &aPrefs;
    aPkg->mRpt = aRpt;
    aPkg->mTable = &aTable;
    aPkg->mWide = aWide;
  });
}

ErrCd ImpExp_Write_Text_Of(const UniChar *aPath, const cImpExpPrefs &aPrefs, cIMSRpt *aRpt, bool aWide,
                           int32_t *aWritten, int32_t *aLost) {
  *aWritten = *aLost = 0;
  auto *pkg = static_cast<cTextPkg *>(Obj_Finish_New(new cTextPkg));
  if (!pkg) return Pkg_No_Buffer;
  ErrCd err = pkg->FilePkg_Set_Path(aPath);
  if (!err) {
    pkg->mPrefs = &aPrefs;
    pkg->mRpt = aRpt;
    pkg->mWide = aWide;
    err = pkg->FilePkg_Save_To_Disk();
  }
  if (!err) {
    *aWritten = pkg->mWritten;
    *aLost = pkg->mLost;
  }
  Disp_Obj(pkg);
  return err;
}
