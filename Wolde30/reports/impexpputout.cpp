// An export text's bytes and its file (see impexpputout.h).
#include "impexpputout.h"

#include <cstring>

#include "filepkg.h"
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
    for (int32_t i = 0; i < n; ++i) {
      aOut->push_back(uint8_t(wide[size_t(i)] & 0xFF));
      aOut->push_back(uint8_t(wide[size_t(i)] >> 8));
    }
    return;
  }
  // A code page of up to two bytes a character.
  std::vector<char> narrow(size_t(n) * 2 + 1);
  const int32_t got = WStr_To_ANSI(narrow.data(), int32_t(narrow.size()), wide.data(), n) - 1;
  aOut->assign(narrow.begin(), narrow.begin() + (got > 0 ? got : 0));
  if (!aLost) return;
  // What came back from the bytes differs where a character was lost.
  std::vector<UniChar> back(size_t(n) + 1);
  const int32_t again = ANSI_To_WStr(back.data(), n + 1, narrow.data(), got > 0 ? got : 0) - 1;
  for (int32_t i = 0; i < n; ++i)
    if (i >= again || back[size_t(i)] != wide[size_t(i)]) ++*aLost;
}

ErrCd ImpExp_Write_File(const UniChar *aPath, const std::vector<uint8_t> &aBytes) {
  FilePkg *pkg = FilePkg_New();
  if (!pkg) return Pkg_No_Buffer;
  Hdl data = Hdl_New_From_Ptr(aBytes.data(), int32_t(aBytes.size()));
  ErrCd err = aBytes.empty() || data ? pkg->FilePkg_Set_Path(aPath) : Pkg_No_Buffer;
  if (!err) {
    pkg->FilePkg_Set_Data(data, int32_t(aBytes.size()));
    err = pkg->FilePkg_Save_To_Disk();
  }
  Disp_Obj(pkg);   // the package leaves its data to its maker
  Disp_Hdl(data);
  return err;
}
