// Detection, the auto-detect switches, the type queries and the dispatch.
#include "imgtype.h"

#include <gtest/gtest.h>

#include <string>

#include "pixtest_util.h"

namespace imgtype_test {

using namespace pixtest;

namespace {

// The first bytes of each format, as its detector wants them.
Bytes Head(std::initializer_list<int> aFirst, size_t aSize = 16) {
  Bytes b(aSize, 0x20);
  size_t i = 0;
  for (int v : aFirst) b[i++] = uint8_t(v);
  return b;
}
Bytes Text(const std::string &s, size_t aSize = 16) {
  Bytes b(aSize, 0x20);
  memcpy(b.data(), s.data(), s.size());
  return b;
}

std::string Detect(const Bytes &aB) {
  Img_Mem_Stream_Open_Read(aB.data(), aB.size());
  char name[4];
  img_detect_type(Img_Mem_Fd, name);
  EXPECT_EQ(img_seek(Img_Mem_Fd, 0, 1), 0);
  return name;
}

TEST(ImgType, DetectsEveryFormatByItsFirstBytes) {
  Bytes pct(540, 0x20), mac(540, 0x20), macPnt(80, 0x20), xbm = Text("#define x_width 8\n", 64);
  pct[523] = 0x11;
  mac[512] = 0xB9; mac[513] = 0; mac[514] = 0xB9; mac[515] = 0;
  memcpy(macPnt.data() + 65, "PNTG", 4);
  struct Case {
    Bytes b;
    const char *name;
  } cases[] = {
      {Text("II*\0"), "tif"}, {Text("MM\0*"), "tif"}, {Text("GIF89a"), "gif"}, {Text("BM"), "bmp"},
      {Head({0x28, 0, 0, 0}), "bmp"}, {Head({0xC5, 0xD0, 0xD3, 0xC6}), "eps"}, {Head({0xB1, 0x68, 0xDE, 0x3A}), "dcx"},
      {Head({0xFF, 0xD8, 0xFF}), "jpg"}, {Head({0xFF, 'W', 'P', 'C'}), "wpg"}, {Text("srcdocid"), "cal"},
      {Head({0x89, 'P', 'N', 'G'}), "png"}, {Text(".KF"), "kfx"}, {Head({'\'', 'C', '1', 0}), "imt"},
      {Text("FORM"), "iff"}, {Head({0xD0, 0xCF, 0x11, 0xE0, 0xA1, 0xB1}), "fpx"}, {Text("GX2"), "gx2"},
      {Head({0xDC, 0xDC}), "lsd"}, {Head({10, 5, 1, 8}), "pcx"}, {Head({0, 0, 1, 0, 1, 0, 32}), "ico"},
      {Head({0, 0, 2, 0, 0}), "tga"}, {Head({0, 1, 1, 0}), "tga"}, {Head({30, 0, 156}), "tga"},
      {Head({0xD7, 0xCD, 0xC6, 0x9A}), "wmf"}, {Head({0xFF, 0xFF, 0xFF, 0xFF}), "pcd"}, {Head({0x50, 0xC3}), "clp"},
      {Head({0, 1, 0, 8}), "img"}, {Head({0xBB, 0, 0, 1}), "btr"}, {Text("DanM"), "msp"}, {Text("LinS"), "msp"},
      {xbm, "xbm"}, {Text("/* XPM */"), "xpm"}, {Head({0, 0, 0, 100, 0, 0, 0, 7}), "xwd"},
      {Head({0x59, 0xA6, 0x6A, 0x95}), "ras"}, {Head({0x0B, '#', 0, 0xC0, 6}), "fxs"},
      {Head({10, 0, 20, 0, 0, 0, 5, 0}), "cut"}, {Text("8BPS"), "psd"}, {pct, "pct"}, {mac, "mac"},
      {macPnt, "mac"},
      // Near misses.
      {Head({0xFF, 0xFF, 0xFF, 0xFE}), ""}, {Head({0, 0, 1, 0, 1, 0, 24}), ""}, {Text("#define"), ""},
      {Head({0x0B, '#', 0, 0xC0, 7}), ""}, {Head({}, 4), ""}, {Head({}, 0), ""},
      {Head({10, 1, 1, 0, 0}), "tga"}, {Head({0x59, 0xA6, 0x6A, 0x95, 0, 0, 0, 7}), "ras"},
  };
  for (const Case &c : cases) EXPECT_EQ(Detect(c.b), c.name) << c.name;
}

TEST(ImgType, AutoDetectSwitches) {
  Bytes txt = Text("plain text here");
  EXPECT_EQ(Detect(txt), "");
  EXPECT_EQ(IMGLOW_set_auto_detect(38), 0);
  EXPECT_EQ(Detect(txt), "txt");
  // A text shorter than the detection window is text; a zero among the
  // bytes it holds is not.
  EXPECT_EQ(Detect(Bytes{'H', 'i', '\n'}), "txt");
  EXPECT_EQ(Detect(Bytes{'H', 'i', 0, '!'}), "");
  EXPECT_EQ(IMGLOW_unset_auto_detect(38), 1);
  EXPECT_EQ(IMGLOW_unset_auto_detect(9), 1);
  EXPECT_EQ(Detect(Text("II*\0")), "");
  EXPECT_EQ(IMGLOW_get_auto_detect(0), 0);
  EXPECT_EQ(IMGLOW_set_auto_detect(0), 0);
  for (int32_t bad : {60, -1, 1000}) {
    EXPECT_EQ(IMGLOW_set_auto_detect(bad), ImgErr_Type);
    EXPECT_EQ(IMGLOW_get_auto_detect(bad), ImgErr_Type);
  }
  EXPECT_EQ(img_detect_slot(12), 1);
  EXPECT_EQ(img_detect_slot(40), 0);
}

TEST(ImgType, DetectedFormatWithoutCodecAndUnknownData) {
  // Every detected format has its codec now: an EPS header that points to
  // no preview is refused by the EPS reader.
  Bytes eps = Head({0xC5, 0xD0, 0xD3, 0xC6});
  EXPECT_EQ(Decode(eps), ImgErr_Invalid);
  EXPECT_EQ(Decode(Text("nothing at all")), ImgErr_Type);
  EXPECT_EQ(Img_Handle_Slots(), 0);
  EXPECT_EQ(Img_Temp_Count(), 0);
}

TEST(ImgType, FileTypeQueries) {
  // A little-endian TIFF whose first directory names LZW compression.
  Bytes tif = {'I', 'I', 42, 0, 8, 0, 0, 0, 1, 0, 3, 1, 3, 0, 1, 0, 0, 0, 5, 0, 0, 0, 0, 0, 0, 0};
  EXPECT_EQ(IMGLOW_get_filetype_mem(tif.data(), tif.size()), 9);
  tif[18] = 1;
  EXPECT_EQ(IMGLOW_get_filetype_mem(tif.data(), tif.size()), 0);
  tif[18] = 9;
  EXPECT_EQ(IMGLOW_get_filetype_mem(tif.data(), tif.size()), ImgErr_Type);
  Bytes xpm = Text("/* XPM */");
  EXPECT_EQ(IMGLOW_get_filetype_mem(xpm.data(), xpm.size()), ImgErr_Type);
  Bytes imt = Head({'\'', 'C', '1', 0});
  EXPECT_EQ(IMGLOW_get_filetype_mem(imt.data(), imt.size()), ImgErr_Type);
  Bytes pcx = Head({10, 5, 1, 8});
  EXPECT_EQ(IMGLOW_get_filetype_mem(pcx.data(), pcx.size()), 2);
  EXPECT_EQ(IMGLOW_get_filetype(""), ImgErr_Open);
  EXPECT_EQ(IMGLOW_get_pages("/no/such/file"), ImgErr_Open);
}

TEST(ImgType, SaveNamesAndWriters) {
  struct Case {
    const char *path;
    int32_t type;
  } cases[] = {{"a.TIF", 0}, {"a.bmp", 1}, {"x.Dib", 48}, {"a.clp", 27}, {"a.ico", 25}, {"a.png", 43},
               {"a.jpg", 13}, {"a.xyz", -1}, {"bm", -1}, {"", -1}};
  for (const Case &c : cases) EXPECT_EQ(Img_Type_Of_Path(c.path), c.type) << c.path;
  EXPECT_TRUE(Img_Type_Appends(11));
  EXPECT_FALSE(Img_Type_Appends(1));
  uint8_t hdr[Dib_Hdr_Block] = {};
  uint8_t out[16];
  EXPECT_EQ(IMGLOW_save_bitmap_mem(out, sizeof out, hdr, 45, nullptr, nullptr), ImgErr_Type);
}

TEST(ImgType, BitmapNameIsBounded) {
  std::string longer(500, 'a');
  EXPECT_EQ(IMGLOW_set_bitmap_name(longer.c_str(), longer.c_str()), 0);
  char artist[Img_Artist_Size], date[Img_Date_Size];
  IMGLOW_get_bitmap_name(artist, date);
  EXPECT_EQ(strlen(artist), size_t(Img_Artist_Size - 1));
  EXPECT_EQ(strlen(date), size_t(Img_Date_Size - 1));
}

}  // namespace

}  // namespace imgtype_test
