// Fax raster files and raw CCITT streams: the headers as written, every
// writer read back by its reader or by IMG_decompress_fax, the header
// fields the readers trust, and what they refuse.
#include <gtest/gtest.h>

#include <string>

#include "ccitt.h"
#include "fax.h"
#include "imgset.h"
#include "pixtest_file.h"
#include "imgtype.h"
#include "hostile_util.h"
#include "pixtest_util.h"

namespace fax_test {

using namespace pixtest;

namespace {

// A bilevel picture with runs of every length and single pixels.
Pic Fax_Pic(int32_t aW, int32_t aH) {
  Pic p;
  p.mW = aW;
  p.mH = aH;
  p.mBits = 1;
  p.mTable = {0x000000, 0xFFFFFF};
  uint32_t s = uint32_t(aW * 31 + aH);
  for (int32_t y = 0; y < aH; ++y)
    for (int32_t x = 0; x < aW; ++x) {
      s = s * 1103515245u + 12345;
      bool ink = ((x / 9 + y / 4) % 5 == 0) || (s >> 16) % 53 == 0 || (y % 11 == 0 && x < aW / 2);
      p.mPix.push_back(ink ? 0 : 1);
    }
  return p;
}

ImgHdl Fax_Handle_Of(const Pic &aP, int32_t aXRes = 0, int32_t aYRes = 0) {
  BmpOpts o;
  o.mXRes = aXRes * 10000 / 254;   // dots per metre
  o.mYRes = aYRes * 10000 / 254;
  return Decode(Make_Bmp(aP, o));
}

std::string Fax_Same_Pixels(ImgHdl aH, const Pic &aP) {
  DibHdr h = Hdl_Hdr(aH);
  if (h.mHeight != aP.mH || h.mWidth < aP.mW) return "size " + std::to_string(h.mWidth) + "x" + std::to_string(h.mHeight);
  for (int32_t y = 0; y < aP.mH; ++y)
    for (int32_t x = 0; x < h.mWidth; ++x) {
      uint32_t want = x < aP.mW ? Pic_Rgb(aP, x, y) : 0xFFFFFF;   // a wider row is white beyond
      if (Hdl_Rgb(aH, x, y) != want) return "pixel " + std::to_string(x) + "," + std::to_string(y);
    }
  return "";
}

TEST(FaxFiles, EveryWriterReadsBack) {
  struct Case {
    int32_t mType;
    int32_t mW;
  } cases[] = {{18, 1728}, {18, 203}, {42, 1728}, {42, 203}, {29, 1728}, {29, 97}};
  for (const Case &c : cases) {
    Pic p = Fax_Pic(c.mW, 61);
    Guard h(Fax_Handle_Of(p));
    int32_t err = 0;
    Bytes f = Save_Mem(h.mH, c.mType, &err);
    ASSERT_EQ(err, 0) << c.mType;
    Guard back(Decode(f));
    ASSERT_GE(back.mH, 0) << c.mType << " " << c.mW;
    // An IMT row is whole bytes: a width that is no multiple of 8 comes
    // back rounded up, its pixels all there.
    EXPECT_EQ(Fax_Same_Pixels(back.mH, p), "") << c.mType << " " << c.mW;
  }
}

TEST(FaxFiles, CalsHeaderAsWrittenAndRead) {
  Pic p = Fax_Pic(1728, 2200);
  Guard h(Fax_Handle_Of(p, 200, 200));
  Bytes f = Save_Mem(h.mH, 18);
  ASSERT_GT(f.size(), 2048u);
  EXPECT_EQ(std::string(f.begin() + 1024, f.begin() + 1024 + 22), "rpelcnt: 001728,002200");
  EXPECT_EQ(std::string(f.begin() + 1152, f.begin() + 1152 + 13), "rdensty: 0200");
  EXPECT_EQ(std::string(f.begin() + 896, f.begin() + 896 + 16), "rorient: 000,270");
  EXPECT_EQ(f[1024 + 22], ' ');
  Guard back(Decode(f));
  ASSERT_GE(back.mH, 0);
  DibHdr d = Hdl_Hdr(back.mH);
  EXPECT_EQ(d.mWidth, 1728);
  EXPECT_EQ(d.mHeight, 2200);
  EXPECT_EQ(Fax_Same_Pixels(back.mH, p), "");
  // Record 8 without a comma: the numbers of record 7 (width 0, height
  // 270), which no image has.
  Bytes bad = f;
  bad[1024 + 15] = ' ';
  EXPECT_EQ(Decode(bad), ImgErr_Invalid);
  // The orientation of rorient: 90 and 270 exchanged.
  TempDir dir;
  for (auto [text, deg] : {std::pair<const char *, int32_t>{"090", 270}, {"270", 90}, {"180", 180}, {"000", 0}}) {
    Bytes o = f;
    memcpy(o.data() + 905, text, 3);
    Write_File(dir.Path("o.cal"), o);
    EXPECT_EQ(IMGLOW_get_image_orientation(dir.Path("o.cal").c_str()), deg) << text;
  }
}

// The 30 bytes after "rpelcnt: " as hostile files hold them: digit runs
// longer than any number, a height that runs to the end, no comma in
// record 8 or record 7. Each ends in an error, never in arithmetic past
// the number's range.
TEST(FaxFiles, CalsPixelCountsRefused) {
  Pic p = Fax_Pic(40, 3);
  Guard h(Fax_Handle_Of(p));
  Bytes f = Save_Mem(h.mH, 18);
  ASSERT_GT(f.size(), 2048u);
  struct Case {
    const char *mCounts;   // the 30 bytes at 1033 (spaces after the text)
    const char *mOrient;   // the bytes at 905, or null to keep "000,270"
    int32_t mWant;         // 1: any error
  } cases[] = {
      {"99999999999999999999999999,003", nullptr, 1},
      {"000040,9999999999999999999999 ", nullptr, 1},
      {"000040,99999999999999999999999", nullptr, ImgErr_Invalid},   // height digits to the end
      {"000040,", nullptr, ImgErr_Invalid},                          // no height
      {"000040 000003", "000 270", ImgErr_Invalid},                  // no comma anywhere
      {"000040 000003", "99999999999999999999999999,1", 1},
  };
  for (const Case &c : cases) {
    Bytes b = f;
    memset(b.data() + 1033, ' ', 30);
    memcpy(b.data() + 1033, c.mCounts, strlen(c.mCounts));
    if (c.mOrient) {
      memset(b.data() + 905, ' ', 30);
      memcpy(b.data() + 905, c.mOrient, strlen(c.mOrient));
    }
    int32_t r = Decode(b);
    if (c.mWant == 1) EXPECT_LT(r, 0) << c.mCounts;
    else EXPECT_EQ(r, c.mWant) << c.mCounts;
    if (r >= 0) IMG_delete_bitmap(r);
  }
}

TEST(FaxFiles, HeaderFieldsOfTheOtherReaders) {
  Pic p = Fax_Pic(1728, 40);
  Guard h(Fax_Handle_Of(p));
  Bytes g3lsb = Save_Mem(h.mH, 33), g4lsb = Save_Mem(h.mH, 34), g3msb = Save_Mem(h.mH, 53), g4msb = Save_Mem(h.mH, 52);
  auto with_head = [](Bytes aHead, const Bytes &aData) {
    aHead.insert(aHead.end(), aData.begin(), aData.end());
    return aHead;
  };
  // LSD: 512 bytes; coding 2 is Group 3; bit order 0 or 2 least significant first.
  Bytes lsd(512, 0);
  lsd[0] = lsd[1] = 0xDC;
  Bytes_Put_U16(lsd.data() + 6, 40, Byte_Little);
  Bytes_Put_U16(lsd.data() + 8, 1728, Byte_Little);
  lsd[12] = 2;
  lsd[13] = 0;
  // KFX: bytes a row and height, Group 4 at 512, least significant first.
  Bytes kfx(512, 0);
  memcpy(kfx.data(), ".KF", 3);
  Bytes_Put_U16(kfx.data() + 12, 1728 / 8, Byte_Little);
  Bytes_Put_U16(kfx.data() + 14, 40, Byte_Little);
  // WinFax: width and height at 3 and 5, Group 3 at 128.
  Bytes fxs(128, 0);
  fxs[0] = 0x0B;
  fxs[1] = '#';
  Bytes_Put_U16(fxs.data() + 3, 1728, Byte_Little);
  Bytes_Put_U16(fxs.data() + 5, 40, Byte_Little);
  Bytes lsd4 = lsd;
  lsd4[12] = 4;
  lsd4[13] = 1;
  struct Case {
    const char *mName;
    Bytes mFile;
  } cases[] = {{"lsd", with_head(lsd, g3lsb)},
               {"lsd g4", with_head(lsd4, g4msb)},
               {"kfx", with_head(kfx, g4lsb)},
               {"fxs", with_head(fxs, g3lsb)}};
  for (const Case &c : cases) {
    Guard back(Decode(c.mFile));
    ASSERT_GE(back.mH, 0) << c.mName;
    EXPECT_EQ(Fax_Same_Pixels(back.mH, p), "") << c.mName;
  }
  // WinFax is told by its width: 1727 pixels make no WinFax file.
  Bytes narrow = cases[3].mFile;
  Bytes_Put_U16(narrow.data() + 3, 1727, Byte_Little);
  EXPECT_LT(Decode(narrow), 0);
  // IMT: the field at 4 must be 1.
  Bytes imt = Save_Mem(h.mH, 42);
  imt[4] = 2;
  EXPECT_EQ(Decode(imt), ImgErr_Type);
}

TEST(FaxFiles, RawStreamsThroughDecompressFax) {
  Pic p = Fax_Pic(300, 47);
  Guard h(Fax_Handle_Of(p));
  struct Case {
    int32_t mType, mFaxType, mFill;
  } cases[] = {{33, 3, 2}, {53, 3, 1}, {34, 4, 2}, {52, 4, 1}};
  for (const Case &c : cases) {
    Bytes f = Save_Mem(h.mH, c.mType);
    for (int32_t height : {47, 0}) {
      Img_Mem_Stream_Open_Read(f.data(), f.size());
      Guard back(IMG_decompress_fax(Img_Mem_Fd, 300, height, c.mFaxType, c.mFill));
      ASSERT_GE(back.mH, 0) << c.mType << " height " << height;
      EXPECT_EQ(Fax_Same_Pixels(back.mH, p), "") << c.mType << " height " << height;
    }
  }
}

// A raw Group 4 stream of unknown height that ends without its EOFB, in
// zero fill bits: the rows that came are the image. A 1 bit after the
// zeros is no code and stays an error.
TEST(FaxFiles, Group4StreamWithoutItsEndOfBlock) {
  Pic p = Fax_Pic(300, 47);
  Guard h(Fax_Handle_Of(p));
  Bytes f = Save_Mem(h.mH, 52);
  std::string bits;
  for (uint8_t b : f)
    for (int k = 7; k >= 0; --k) bits += char('0' + ((b >> k) & 1));
  // Coded rows never hold eleven zeros in a row: the first EOL is the EOFB.
  size_t eofb = bits.find("000000000001");
  ASSERT_NE(eofb, std::string::npos);
  for (size_t fill : {size_t(0), size_t(8), size_t(16)}) {
    std::string cut = bits.substr(0, eofb) + std::string(fill, '0');
    while (cut.size() % 8) cut += '0';
    Bytes g;
    for (size_t i = 0; i < cut.size(); i += 8) g.push_back(uint8_t(std::stoi(cut.substr(i, 8), nullptr, 2)));
    Img_Mem_Stream_Open_Read(g.data(), g.size());
    Guard back(IMG_decompress_fax(Img_Mem_Fd, 300, 0, 4, 1));
    ASSERT_GE(back.mH, 0) << "fill " << fill;
    EXPECT_EQ(Fax_Same_Pixels(back.mH, p), "") << "fill " << fill;
    g.push_back(0x01);
    Img_Mem_Stream_Open_Read(g.data(), g.size());
    EXPECT_EQ(IMG_decompress_fax(Img_Mem_Fd, 300, 0, 4, 1), ImgErr_Invalid) << "fill " << fill;
  }
}

TEST(FaxFiles, WritersTakeOneBitOnly) {
  Pic p = Make_Pic(20, 10, 4, 3);
  Guard h(Decode(Make_Bmp(p)));
  for (int32_t type : {18, 42, 29, 33, 34, 52, 53, 7, 8, 10, 16, 51}) {
    Bytes out(1 << 16, 0x5A);
    EXPECT_EQ(IMG_save_bitmap_mem(h.mH, out.data(), out.size(), type), ImgErr_Depth) << type;
    EXPECT_EQ(out, Bytes(1 << 16, 0x5A)) << type;
  }
}

// Brooktrout keeps the width and the height in 16 bits: 65,535 is written
// and read back, one more is refused with nothing written.
TEST(FaxFiles, BrooktroutSizesFitTheirFields) {
  struct Case {
    int32_t mW, mH, mWant;
  } cases[] = {{65535, 2, 0}, {65536, 2, ImgErr_Invalid}, {70000, 2, ImgErr_Invalid}, {8, 65536, ImgErr_Invalid}};
  for (const Case &c : cases) {
    Pic p = Fax_Pic(c.mW, c.mH);
    Guard h(Fax_Handle_Of(p));
    ASSERT_GE(h.mH, 0);
    Bytes out(1 << 20, 0x5A);
    int32_t n = IMG_save_bitmap_mem(h.mH, out.data(), out.size(), 29);
    if (c.mWant < 0) {
      EXPECT_EQ(n, c.mWant) << c.mW << "x" << c.mH;
      EXPECT_EQ(out, Bytes(1 << 20, 0x5A)) << c.mW << "x" << c.mH;
      continue;
    }
    ASSERT_GT(n, 128) << c.mW << "x" << c.mH;
    out.resize(size_t(n));
    EXPECT_EQ(Bytes_Get_U16(out.data() + 9, Byte_Little), uint32_t(c.mW));
    Guard back(Decode(out));
    ASSERT_GE(back.mH, 0);
    EXPECT_EQ(Fax_Same_Pixels(back.mH, p), "") << c.mW << "x" << c.mH;
  }
}

TEST(FaxFiles, DamagedFilesEndCleanly) {
  Pic p = Fax_Pic(64, 12);
  std::vector<Bytes> files;
  {
    Guard h(Fax_Handle_Of(p));
    for (int32_t type : {18, 42, 29}) files.push_back(Save_Mem(h.mH, type));
  }
  for (const Bytes &f : files) Hostile_Sweep(f, "fax", false, 7);
}

}  // namespace

}  // namespace fax_test
