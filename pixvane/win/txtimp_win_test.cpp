// Text import under Windows: the attributes, detection's switch, the page
// geometry, where lines land and where pages break, the bytes that do not
// show, zero bytes, and the measured page width. Ink is read back from the
// decoded 1-bit pages.
#include "txtimp_win.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <cstdio>
#include <string>

#include "pixtest_util.h"

namespace txtimp_win_test {

using namespace pixtest;

namespace {

std::string Write_Text(const char *aName, const std::string &aText) {
  std::string path = ::testing::TempDir() + aName;
  FILE *f = fopen(path.c_str(), "wb");
  EXPECT_TRUE(f);
  fwrite(aText.data(), 1, aText.size(), f);
  fclose(f);
  return path;
}

// A text's extent on the display in "Courier New" of the given cell size,
// tabs every 4 pixels.
SIZE Extent(int32_t aHeight, int32_t aWidth, const char *aText) {
  HDC dc = CreateDCA("DISPLAY", nullptr, nullptr, nullptr);
  HFONT f = CreateFontA(aHeight, aWidth, 0, 0, FW_NORMAL, 0, 0, 0, DEFAULT_CHARSET, OUT_TT_PRECIS, 0, 0, 0,
                        "Courier New");
  HGDIOBJ old = SelectObject(dc, f);
  INT tab = 4;
  DWORD e = GetTabbedTextExtentA(dc, aText, int(strlen(aText)), 1, &tab);
  SelectObject(dc, old);
  DeleteObject(f);
  DeleteDC(dc);
  return SIZE{LOWORD(e), HIWORD(e)};
}

// The line height of the default settings: the extent of "a" in their font
// (31 x 16 pixel cells, from 60 lines and 80 characters).
int32_t Default_Line_Height() { return Extent(31, 16, "a").cy; }

// Which line slots of a page hold ink, and whether any ink lies outside
// the margins.
struct Ink {
  std::vector<bool> mSlots;
  bool mOutside = false;
};
Ink Read_Ink(ImgHdl aHdl, int32_t aLineHeight) {
  Ink k;
  DibHdr d = Hdl_Hdr(aHdl);
  for (int32_t y = 0; y < d.mHeight; ++y)
    for (int32_t x = 0; x < d.mWidth; ++x) {
      if (Hdl_Pixel(aHdl, x, y) != 0) continue;
      if (x < 200 || x >= 1500 || y < 150) {
        k.mOutside = true;
        continue;
      }
      size_t slot = size_t((y - 150) / aLineHeight);
      if (k.mSlots.size() <= slot) k.mSlots.resize(slot + 1);
      k.mSlots[slot] = true;
    }
  return k;
}

class TextImport : public ::testing::Test {
 protected:
  void SetUp() override {
    Txt_Install();
    IMGLOW_set_auto_detect(38);
  }
  void TearDown() override { IMGLOW_unset_auto_detect(38); }
};

TEST_F(TextImport, AttributesByFlag) {
  AsciiAttributes a{};
  a.mFlags = 0xFFF;
  IMGLOW_get_ascii_attributes(&a);
  EXPECT_EQ(a.mXRes, 200);
  EXPECT_EQ(a.mYRes, 200);
  EXPECT_EQ(a.mMargins[0], 1000);
  EXPECT_EQ(a.mMargins[1], 750);
  EXPECT_EQ(a.mTabSize, 4);
  EXPECT_EQ(a.mPageWidth, 8500);
  EXPECT_EQ(a.mPageHeight, 11000);
  EXPECT_EQ(a.mFontHeight, -1);
  EXPECT_EQ(a.mCharsPerLine, 80);
  EXPECT_EQ(a.mLinesPerPage, 60);
  EXPECT_STREQ(a.mFontName, "Courier New");
  // Only the name: 32 bytes given, 31 kept.
  AsciiAttributes n{};
  n.mFlags = 0x800;
  n.mXRes = 999;
  memset(n.mFontName, 'z', sizeof n.mFontName);
  EXPECT_EQ(IMGLOW_set_ascii_attributes(&n), 0);
  AsciiAttributes b{};
  b.mFlags = 0xFFF;
  IMGLOW_get_ascii_attributes(&b);
  EXPECT_EQ(b.mXRes, 200);
  EXPECT_EQ(std::string(b.mFontName), std::string(31, 'z'));
  strcpy(n.mFontName, "Courier New");
  IMGLOW_set_ascii_attributes(&n);
}

TEST_F(TextImport, DetectionIsOffUntilAsked) {
  std::string path = Write_Text("pixtxt_switch.txt", "Hello, world\n");
  IMGLOW_unset_auto_detect(38);
  EXPECT_EQ(IMG_import_ascii(path.c_str(), 0), ImgErr_Type);
  EXPECT_EQ(IMGLOW_get_pages(path.c_str()), 1);
  IMGLOW_set_auto_detect(38);
  Guard h(IMG_import_ascii(path.c_str(), 0));
  ASSERT_GE(h.mH, 0);
  DibHdr d = Hdl_Hdr(h.mH);
  EXPECT_EQ(d.mWidth, 1700);
  EXPECT_EQ(d.mHeight, 2200);
  EXPECT_EQ(d.mBits, 1);
  EXPECT_EQ(d.mXRes, 200);
  EXPECT_EQ(IMG_import_ascii((path + ".none").c_str(), 0), ImgErr_Open);
  remove(path.c_str());
}

TEST_F(TextImport, LinesAndPages) {
  int32_t lh = Default_Line_Height();
  ASSERT_GT(lh, 10);
  // Lines per page by the layout rule: a line starts while its top lies
  // above the page height less the bottom margin and one line.
  int32_t perPage = 0;
  for (int32_t y = 150; y < 2200 - 150 - lh; y += lh) ++perPage;
  std::string text;
  const int32_t lines = 2 * perPage + 7;
  for (int32_t i = 0; i < lines; ++i) text += (i % 3 == 1) ? "\n" : "line " + std::to_string(i) + "\tx\n";
  std::string path = Write_Text("pixtxt_pages.txt", text);
  EXPECT_EQ(IMGLOW_get_pages(path.c_str()), 3);
  for (int32_t page = 0; page < 3; ++page) {
    Guard h(IMG_import_ascii(path.c_str(), page));
    ASSERT_GE(h.mH, 0) << page;
    Ink ink = Read_Ink(h.mH, lh);
    EXPECT_FALSE(ink.mOutside) << page;
    int32_t count = page < 2 ? perPage : 7;
    for (int32_t s = 0; s < count; ++s) {
      bool want = (page * perPage + s) % 3 != 1;
      EXPECT_EQ(s < int32_t(ink.mSlots.size()) && ink.mSlots[size_t(s)], want) << page << " slot " << s;
    }
    EXPECT_LE(int32_t(ink.mSlots.size()), count) << page;
  }
  EXPECT_EQ(IMG_import_ascii(path.c_str(), 3), ImgErr_No_Page);
  remove(path.c_str());
}

// A text shorter than the detection window, a line without its feed, and
// a last page that holds only such a line: each is a page, counted and
// imported.
TEST_F(TextImport, ShortTextsAndLinesWithoutAFeed) {
  int32_t lh = Default_Line_Height();
  int32_t perPage = 0;
  for (int32_t y = 150; y < 2200 - 150 - lh; y += lh) ++perPage;
  std::string full;
  for (int32_t i = 0; i < perPage; ++i) full += "x\n";
  struct Case {
    const char *mName;
    std::string mText;
    int32_t mPages;
  } cases[] = {
      {"pixtxt_short.txt", "Hi\n", 1},
      {"pixtxt_tiny.txt", "ok", 1},
      {"pixtxt_nofeed.txt", "one line, no feed", 1},
      {"pixtxt_tail.txt", full + "tail", 2},
      {"pixtxt_full.txt", full, 1},
  };
  for (const Case &c : cases) {
    std::string path = Write_Text(c.mName, c.mText);
    EXPECT_EQ(IMGLOW_get_pages(path.c_str()), c.mPages) << c.mName;
    Guard h(IMG_import_ascii(path.c_str(), c.mPages - 1));
    ASSERT_GE(h.mH, 0) << c.mName;
    Ink ink = Read_Ink(h.mH, lh);
    EXPECT_FALSE(ink.mOutside) << c.mName;
    ASSERT_FALSE(ink.mSlots.empty()) << c.mName;
    EXPECT_TRUE(ink.mSlots[0]) << c.mName;
    // The page after the last counted one is no page, not a blank one.
    EXPECT_EQ(IMG_import_ascii(path.c_str(), c.mPages), ImgErr_No_Page) << c.mName;
    remove(path.c_str());
  }
}

TEST_F(TextImport, BytesThatDoNotShowAndZeroBytes) {
  int32_t lh = Default_Line_Height();
  std::string hidden = Write_Text("pixtxt_hidden.txt", std::string("\r\f\x80\xFF\x01\n\f\nlast line, no feed"));
  EXPECT_EQ(IMGLOW_get_pages(hidden.c_str()), 1) << "a form feed starts no page";
  Guard h(IMG_import_ascii(hidden.c_str(), 0));
  ASSERT_GE(h.mH, 0);
  Ink ink = Read_Ink(h.mH, lh);
  ASSERT_EQ(ink.mSlots.size(), 3u);
  EXPECT_FALSE(ink.mSlots[0]);
  EXPECT_FALSE(ink.mSlots[1]);
  EXPECT_TRUE(ink.mSlots[2]) << "the last line is drawn without its line feed";
  // A zero byte: passed over in a file, refused where pages are counted
  // and lines measured, the end of the text in memory.
  std::string text = std::string("first line\n") + '\0' + "second line\n";
  std::string zero = Write_Text("pixtxt_zero.txt", text);
  EXPECT_EQ(IMGLOW_get_pages(zero.c_str()), ImgErr_Invalid);
  EXPECT_EQ(IMGLOW_get_ascii_page_width(zero.c_str()), ImgErr_Invalid);
  Guard f(IMG_import_ascii(zero.c_str(), 0));
  ASSERT_GE(f.mH, 0);
  EXPECT_EQ(Read_Ink(f.mH, lh).mSlots.size(), 2u);
  Guard m(IMG_decompress_bitmap_mem(text.data(), text.size(), 0));
  ASSERT_GE(m.mH, 0);
  EXPECT_EQ(Read_Ink(m.mH, lh).mSlots.size(), 1u);
  remove(hidden.c_str());
  remove(zero.c_str());
}

TEST_F(TextImport, PageWidthOfTheLongestLine) {
  std::string path = Write_Text("pixtxt_width.txt", "aaaa\naaaaaaaaaa\n\taa\naaaaaaaaaaaaaaaaaaaaaaaaaaaa");
  int32_t w = IMGLOW_get_ascii_page_width(path.c_str());
  AsciiAttributes a{};
  a.mFlags = 0x80;
  IMGLOW_get_ascii_attributes(&a);
  EXPECT_EQ(a.mCharsPerLine, 10) << "the line without a feed does not count";
  // The font's cells are the text width over the longest line's ten
  // characters; that line is the widest.
  int32_t widest = Extent(31, 1300 / 10, "aaaaaaaaaa").cx;
  EXPECT_EQ(w, widest * 1000 / 200 + 2000);
  a.mCharsPerLine = 80;
  IMGLOW_set_ascii_attributes(&a);
  remove(path.c_str());
}

}  // namespace

}  // namespace txtimp_win_test
