// Text import. Line feed ends a line, tab stays in it, bytes 32 to 127 are
// text and every other byte is passed over; a zero byte ends the text in
// the memory stream, is passed over in a file, and is refused (-3) where
// pages are counted or lines measured. Lines are laid out from the top
// margin down, one line height (the extent of "a" in the font on the
// display) apart; the first line that would start at or below the page
// height less the bottom margin and one line begins the next page. A last
// line without its line feed is drawn, and its page counted.
#include "txtimp_win.h"

#include <windows.h>

#include <cstring>

#include "codecio.h"
#include "imgdec.h"
#include "imgerr.h"
#include "imghdl.h"
#include "imgrun.h"

namespace {

constexpr int32_t Txt_Line_Max = 65535;

struct TxtSettings {
  int16_t mXRes = 200, mYRes = 200;
  int32_t mMargins[4] = {1000, 750, 1000, 750};
  int32_t mTabSize = 4;
  int32_t mPageWidth = 8500, mPageHeight = 11000;
  int32_t mFontHeight = -1;
  int16_t mCharsPerLine = 80, mLinesPerPage = 60;
  int16_t mBold = 0, mItalic = 0;
  char mFontName[32] = "Courier New";
} wTxt;

// The page in pixels.
struct TxtLayout {
  int32_t mLeft, mTop, mRight, mBottom, mWidth, mHeight;
  int32_t mLineHeight = 0, mLimit = 0;
};

TxtLayout Txt_Geometry() {
  TxtLayout g;
  g.mLeft = wTxt.mMargins[0] * wTxt.mXRes / 1000;
  g.mTop = wTxt.mMargins[1] * wTxt.mYRes / 1000;
  g.mRight = wTxt.mMargins[2] * wTxt.mXRes / 1000;
  g.mBottom = wTxt.mMargins[3] * wTxt.mYRes / 1000;
  g.mWidth = wTxt.mPageWidth * wTxt.mXRes / 1000;
  g.mHeight = wTxt.mPageHeight * wTxt.mYRes / 1000;
  return g;
}

// The font the settings ask for; aChars in place of the characters per
// line when above 0.
HFONT Txt_Make_Font(const TxtLayout &aG, int32_t aChars) {
  int32_t h = wTxt.mFontHeight, w = 0;
  if (h < 0) {
    int32_t lines = wTxt.mLinesPerPage, chars = aChars > 0 ? aChars : wTxt.mCharsPerLine;
    h = lines ? (aG.mHeight - aG.mTop - aG.mBottom) / lines : 0;
    w = chars ? (aG.mWidth - aG.mLeft - aG.mRight) / chars : 0;
  }
  return CreateFontA(h, w, 0, 0, wTxt.mBold ? FW_BOLD : FW_NORMAL, DWORD(wTxt.mItalic & 0xFF), FALSE, FALSE,
                     DEFAULT_CHARSET, OUT_TT_PRECIS, 0, 0, 0, wTxt.mFontName);
}

// A device context with the font selected, both released on scope exit.
struct TxtDc {
  HDC mDc = nullptr;
  HFONT mFont = nullptr;
  HGDIOBJ mOld = nullptr;
  bool mOwn = false;
  TxtDc(HDC aDc, HFONT aFont, bool aOwn) : mDc(aDc), mFont(aFont), mOwn(aOwn) {
    if (mDc && mFont) mOld = SelectObject(mDc, mFont);
  }
  ~TxtDc() {
    if (mDc && mOld) SelectObject(mDc, mOld);
    if (mFont) DeleteObject(mFont);
    if (mDc && mOwn) DeleteDC(mDc);
  }
  bool Ok() const { return mDc && mFont; }
};

// The line height and the bottom limit of the settings' page.
int32_t Txt_Layout(TxtLayout *aG) {
  *aG = Txt_Geometry();
  if (aG->mWidth < 1 || aG->mHeight < 1) return ImgErr_Invalid;
  TxtDc d(CreateDCA("DISPLAY", nullptr, nullptr, nullptr), Txt_Make_Font(*aG, 0), true);
  SIZE s{};
  if (!d.Ok() || !GetTextExtentPoint32A(d.mDc, "a", 1, &s)) return ImgErr_Memory;
  aG->mLineHeight = s.cy > 0 ? s.cy : 1;
  aG->mLimit = aG->mHeight - aG->mBottom - aG->mLineHeight;
  return 0;
}

enum TxtZero { Zero_Skip, Zero_Ends, Zero_Refused };
constexpr int Txt_End = -1, Txt_Zero = -2;

// The next byte that counts: a line feed, a tab or text; Txt_End at the
// end, Txt_Zero for a refused zero byte.
int Txt_Next(ImgIn *aIn, TxtZero aZero) {
  for (;;) {
    int c = aIn->Get();
    if (c < 0) return Txt_End;
    if (c == 0 && aZero != Zero_Skip) return aZero == Zero_Ends ? Txt_End : Txt_Zero;
    if (c == '\n' || c == '\t' || (c >= 32 && c < 128)) return c;
  }
}

TxtZero Txt_Zero_Rule(ImgFd aFd) { return aFd == Img_Mem_Fd ? Zero_Ends : Zero_Skip; }

// Where page aWanted (1 the first) begins, in bytes after the position;
// -11 when the text has fewer pages.
int64_t Txt_Find_Page(ImgFd aFd, const TxtLayout &aG, int32_t aWanted) {
  if (aWanted == 1) return 0;
  ImgIn *in = Img_Buf_In_New(aFd);
  if (!in) return ImgErr_Memory;
  int32_t y = aG.mTop, page = 1;
  for (int c; (c = Txt_Next(in, Txt_Zero_Rule(aFd))) >= 0;) {
    if (c != '\n' || (y += aG.mLineHeight) < aG.mLimit) continue;
    y = aG.mTop;
    if (++page < aWanted) continue;
    // A page begins only where a line feed or text follows, as it is counted.
    int64_t at = in->Used();
    return Txt_Next(in, Txt_Zero_Rule(aFd)) >= 0 ? at : ImgErr_No_Page;
  }
  return ImgErr_No_Page;
}

// The page's lines drawn into aDc, from the descriptor's position.
int32_t Txt_Draw_Page(ImgFd aFd, HDC aDc, const TxtLayout &aG) {
  ImgIn *in = Img_Buf_In_New(aFd);
  char *line = static_cast<char *>(img_temp_alloc(Txt_Line_Max));
  if (!in || !line) return ImgErr_Memory;
  UINT format = UINT(wTxt.mTabSize & 0xFF) << 8 | 0xE0;   // one line, tabs expanded every tab-size characters
  int32_t y = aG.mTop, len = 0;
  auto draw = [&]() {
    RECT r{aG.mLeft, y, aG.mWidth - aG.mRight, y + aG.mLineHeight};
    if (len > 0) DrawTextA(aDc, line, len, &r, format);
    len = 0;
  };
  for (int c; (c = Txt_Next(in, Txt_Zero_Rule(aFd))) >= 0;) {
    if (c != '\n') {
      if (len < Txt_Line_Max) line[len++] = char(c);
      continue;
    }
    draw();
    if ((y += aG.mLineHeight) >= aG.mLimit) return 0;
  }
  draw();
  return 0;
}

// The page bitmap's rows, top row first, black as 0.
int32_t Txt_Deliver(HDC aDc, HBITMAP aBmp, const TxtLayout &aG, ImgRowFn aRow, void *aCtx) {
  int32_t rowBytes = img_bytes_per_row(aG.mWidth, 1);
  ImgBuf bits;
  if (!bits.Alloc(size_t(rowBytes) * size_t(aG.mHeight))) return ImgErr_Memory;
  struct {
    BITMAPINFOHEADER h;
    RGBQUAD c[2];
  } bi{};
  bi.h.biSize = sizeof bi.h;
  bi.h.biWidth = aG.mWidth;
  bi.h.biHeight = aG.mHeight;
  bi.h.biPlanes = 1;
  bi.h.biBitCount = 1;
  if (GetDIBits(aDc, aBmp, 0, UINT(aG.mHeight), bits.Data(), reinterpret_cast<BITMAPINFO *>(&bi), DIB_RGB_COLORS) !=
      aG.mHeight)
    return ImgErr_Dib_Bits;
  bool whiteFirst = bi.c[0].rgbRed > 128;
  for (int32_t i = 0; i < aG.mHeight; ++i) {
    uint8_t *row = bits.Data() + size_t(aG.mHeight - 1 - i) * size_t(rowBytes);
    if (whiteFirst) Img_Invert_Bytes(row, rowBytes);
    int32_t r = aRow(row, aCtx, i, rowBytes);
    if (r < 0) return r;
  }
  return 0;
}

// Draws the page from the descriptor's position into a white monochrome
// page and hands on its rows.
int32_t Txt_Render(ImgFd aFd, const TxtLayout &aG, ImgRowFn aRow, void *aCtx) {
  HDC mem = CreateCompatibleDC(nullptr);
  HBITMAP bmp = mem ? CreateBitmap(aG.mWidth, aG.mHeight, 1, 1, nullptr) : nullptr;
  int32_t r = ImgErr_Memory;
  if (bmp) {
    HGDIOBJ old = SelectObject(mem, bmp);
    {
      TxtDc font(mem, Txt_Make_Font(aG, 0), false);
      PatBlt(mem, 0, 0, aG.mWidth, aG.mHeight, WHITENESS);
      SetBkMode(mem, TRANSPARENT);
      SetTextColor(mem, RGB(0, 0, 0));
      r = font.Ok() ? Txt_Draw_Page(aFd, mem, aG) : ImgErr_Memory;
    }
    SelectObject(mem, old);
    if (r == 0) r = Txt_Deliver(mem, bmp, aG, aRow, aCtx);
    DeleteObject(bmp);
  }
  if (mem) DeleteDC(mem);
  return r;
}

}  // namespace

int32_t img_text_read(int32_t aStart, ImgRowFn aRow, void *aCtx, ImgDibHdrFn aHdr, ImgFd aFd) {
  int32_t wanted = aStart < 0 ? (aStart & 0xFFFF) + 1 : 1;
  int64_t at = aStart < 0 ? 0 : aStart;
  TxtLayout g;
  int32_t r = Txt_Layout(&g);
  if (r < 0 || (r = Img_Check_Decode_Size(g.mWidth, g.mHeight, 1)) < 0) return r;
  if (img_seek(aFd, at, 0) != at) return ImgErr_Open;
  int64_t page = Txt_Find_Page(aFd, g, wanted);
  if (page < 0) return int32_t(page);
  ImgHeader h;
  h.mWidth = g.mWidth;
  h.mHeight = g.mHeight;
  h.mBits = 1;
  h.mXRes = wTxt.mXRes;
  h.mYRes = wTxt.mYRes;
  Img_Grey_Palette(&h);
  uint8_t block[Dib_Hdr_Block];
  Img_Header_To_Dib(h, block);
  if ((r = aHdr(block, aCtx)) < 0) return r;
  if (img_seek(aFd, at + page, 0) != at + page) return ImgErr_Read;
  r = Txt_Render(aFd, g, aRow, aCtx);
  return r < 0 ? r : 0;
}

int32_t img_text_pages(ImgFd aFd) {
  TxtLayout g;
  int32_t r = Txt_Layout(&g);
  ImgIn *in = r < 0 ? nullptr : Img_Buf_In_New(aFd);
  if (r < 0 || !in) return r < 0 ? r : ImgErr_Memory;
  int32_t y = g.mTop, pages = 0;
  bool unended = false;   // text after the last line feed, which is drawn too
  int c;
  while ((c = Txt_Next(in, Zero_Refused)) >= 0) {
    unended = c != '\n';
    if (c != '\n' || (y += g.mLineHeight) < g.mLimit) continue;
    y = g.mTop;
    ++pages;
  }
  img_temp_free(in);
  if (c == Txt_Zero) return ImgErr_Invalid;
  // The page begun: lines below its top, or a last line without its feed.
  return y > g.mTop || unended ? pages + 1 : pages;
}

namespace {

// The longest count of characters of the lines ended by a line feed.
int32_t Txt_Longest_Line(ImgFd aFd) {
  ImgIn *in = Img_Buf_In_New(aFd);
  if (!in) return ImgErr_Memory;
  int32_t longest = 0, len = 0;
  int c;
  while ((c = Txt_Next(in, Zero_Refused)) >= 0) {
    if (c != '\n') {
      ++len;
    } else {
      longest = len > longest ? len : longest;
      len = 0;
    }
  }
  img_temp_free(in);
  return c == Txt_Zero ? ImgErr_Invalid : longest;
}

// The widest extent of the lines ended by a line feed, in pixels, with
// tabs every tab-size pixels.
int32_t Txt_Widest_Line(ImgFd aFd, HDC aDc) {
  ImgIn *in = Img_Buf_In_New(aFd);
  char *line = static_cast<char *>(img_temp_alloc(Txt_Line_Max));
  if (!in || !line) return ImgErr_Memory;
  INT tab = wTxt.mTabSize;
  int32_t widest = 0, len = 0;
  auto measure = [&]() {
    int32_t w = len > 0 ? LOWORD(GetTabbedTextExtentA(aDc, line, len, 1, &tab)) : 0;
    widest = w > widest ? w : widest;
    len = 0;
  };
  for (int c; (c = Txt_Next(in, Zero_Skip)) >= 0;) {
    if (c == '\n') measure();
    else if (len < Txt_Line_Max) line[len++] = char(c);
  }
  img_temp_free(line);
  img_temp_free(in);
  return widest;
}

}  // namespace

int32_t IMGLOW_get_ascii_page_width(const char *aPath) {
  ImgFd fd = Img_File_Open(aPath, Img_Open_Read);
  if (fd == Img_No_Fd) return ImgErr_Open;
  int32_t longest = Txt_Longest_Line(fd), widest = longest;
  TxtLayout g = Txt_Geometry();
  if (longest >= 0 && img_seek(fd, 0, 0) == 0) {
    TxtDc d(CreateDCA("DISPLAY", nullptr, nullptr, nullptr), Txt_Make_Font(g, longest), true);
    widest = d.Ok() ? Txt_Widest_Line(fd, d.mDc) : ImgErr_Memory;
  }
  img_temp_free_all();
  img_close(fd);
  if (widest < 0) return widest;
  wTxt.mCharsPerLine = int16_t(longest);
  return (wTxt.mXRes ? widest * 1000 / wTxt.mXRes : 0) + wTxt.mMargins[0] + wTxt.mMargins[2];
}

int32_t IMG_import_ascii(const char *aPath, int32_t aPage) {
  ImgFd fd = Img_File_Open(aPath, Img_Open_Read);
  if (fd == Img_No_Fd) return ImgErr_Open;
  int32_t h = IMG_decompress_bitmap_fd(fd, 0, aPage);
  img_close(fd);
  return h;
}

int32_t IMGLOW_set_ascii_attributes(const AsciiAttributes *aA) {
  if (!aA) return 0;
  uint32_t f = aA->mFlags;
  if (f & 0x1) wTxt.mXRes = aA->mXRes;
  if (f & 0x2) wTxt.mYRes = aA->mYRes;
  if (f & 0x4) memcpy(wTxt.mMargins, aA->mMargins, sizeof wTxt.mMargins);
  if (f & 0x8) wTxt.mTabSize = int16_t(aA->mTabSize);
  if (f & 0x10) wTxt.mPageWidth = aA->mPageWidth;
  if (f & 0x20) wTxt.mPageHeight = aA->mPageHeight;
  if (f & 0x40) wTxt.mFontHeight = aA->mFontHeight;
  if (f & 0x80) wTxt.mCharsPerLine = aA->mCharsPerLine;
  if (f & 0x100) wTxt.mLinesPerPage = aA->mLinesPerPage;
  if (f & 0x200) wTxt.mBold = aA->mBold;
  if (f & 0x400) wTxt.mItalic = aA->mItalic;
  if (f & 0x800) {
    memcpy(wTxt.mFontName, aA->mFontName, sizeof wTxt.mFontName);
    wTxt.mFontName[sizeof wTxt.mFontName - 1] = 0;
  }
  return 0;
}

int32_t IMGLOW_get_ascii_attributes(AsciiAttributes *aA) {
  if (!aA) return 0;
  uint32_t f = aA->mFlags;
  if (f & 0x1) aA->mXRes = wTxt.mXRes;
  if (f & 0x2) aA->mYRes = wTxt.mYRes;
  if (f & 0x4) memcpy(aA->mMargins, wTxt.mMargins, sizeof wTxt.mMargins);
  if (f & 0x8) aA->mTabSize = wTxt.mTabSize;
  if (f & 0x10) aA->mPageWidth = wTxt.mPageWidth;
  if (f & 0x20) aA->mPageHeight = wTxt.mPageHeight;
  if (f & 0x40) aA->mFontHeight = wTxt.mFontHeight;
  if (f & 0x80) aA->mCharsPerLine = wTxt.mCharsPerLine;
  if (f & 0x100) aA->mLinesPerPage = wTxt.mLinesPerPage;
  if (f & 0x200) aA->mBold = wTxt.mBold;
  if (f & 0x400) aA->mItalic = wTxt.mItalic;
  if (f & 0x800) memcpy(aA->mFontName, wTxt.mFontName, sizeof wTxt.mFontName);
  return 0;
}

void Txt_Install() { Img_Install_Reader("txt", img_text_read, img_text_pages); }
