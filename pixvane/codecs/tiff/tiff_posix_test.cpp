// TIFF against libtiff's tools and netpbm. Files that tiffcp, pnmtotiff,
// fax2tiff and ImageMagick make (every compression read, both byte orders,
// strips and tiles, the predictor, separate planes, palette, grey of 1 to
// 16 bits, RGB, bilevel, several pages) decode to the pixels tifftopnm
// gives; the pages we write pass tiffinfo and tiffdump and read back in
// tifftopnm; Deflate answers the compression error. The tools must be
// installed: a missing one fails.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "ccitt.h"
#include "imgtype.h"
#include "hostile_util.h"
#include "imgsave.h"
#include "pixtest_lzw.h"
#include "pixtest_pnm.h"
#include "pixtest_util.h"
#include "tiff.h"
#include "tooltest.h"

namespace tiff_posix_test {

using namespace pixtest;

namespace {

class TiffTools : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    for (const char *t : {"tiffcp", "tifftopnm", "pnmtotiff", "pamdepth", "tiffinfo", "tiffdump", "fax2tiff",
                          "pbmtog3", "g3topbm", "convert", "pgmtopbm"})
      ASSERT_EQ(0, std::system((std::string("command -v ") + t + " >/dev/null 2>&1").c_str())) << t;
    Dir() = tooltest::Scratch() + "tiff/";
    ASSERT_EQ(0, tooltest::Shell("mkdir -p " + Dir()));
    tooltest::Pnm_Write(Dir() + "rgb.ppm", tooltest::Picture(97, 61, 3, false));
    tooltest::Pnm_Write(Dir() + "photo.ppm", tooltest::Picture(96, 64, 3, true));
    tooltest::Pnm_Write(Dir() + "grey.pgm", tooltest::Picture(97, 61, 1, true));
    std::string d = Dir();
    ASSERT_EQ(0, tooltest::Shell("cd " + d + " && pgmtopbm -threshold grey.pgm > bw.pbm && "
                                 "pamdepth 65535 grey.pgm > grey16.pgm && pamdepth 15 grey.pgm > grey4.pgm && "
                                 "pamdepth 3 grey.pgm > grey2.pgm"));
    for (const char *s : {"rgb.ppm", "grey.pgm", "bw.pbm", "grey16.pgm", "grey4.pgm", "grey2.pgm", "photo.ppm"}) {
      std::string base = std::string(s).substr(0, std::string(s).find('.'));
      ASSERT_EQ(0, tooltest::Shell("cd " + d + " && pnmtotiff -none " + s + " > " + base + ".tif")) << s;
    }
    ASSERT_EQ(0, tooltest::Shell("cd " + d + " && convert rgb.ppm -colors 200 -type Palette -compress none pal.tif && "
                                 "convert grey.pgm -colors 12 -type Palette -depth 4 -compress none pal4.tif"));
  }
  static void TearDownTestSuite() { tooltest::Shell("rm -rf " + Dir()); }
  static std::string &Dir() {
    static std::string d;
    return d;
  }
  LzwPlugin mPlug;
};

// The tool's pixels of a TIFF file (page 0) at 8 bits a sample; through
// ImageMagick (libtiff's RGBA reading) for YCbCr, which tifftopnm lacks.
bool Peer_Pixels(const std::string &aTif, tooltest::Pnm *aOut, bool aMagick = false) {
  std::string pnm = aTif + ".pnm";
  std::string cmd = aMagick ? "convert " + aTif + " -depth 8 ppm:" + pnm : "tifftopnm " + aTif + " | pamdepth 255 > " + pnm;
  if (tooltest::Shell(cmd) != 0) return false;
  return tooltest::Pnm_Parse(tooltest::Load(pnm), aOut);
}

// The first pixel farther than aTol from the peer's, "" when none is, or
// with aMeanTol the mean difference over aMeanTol.
std::string Against_Peer(ImgHdl aH, const tooltest::Pnm &aP, int aTol, double aMeanTol = -1) {
  DibHdr h = Hdl_Hdr(aH);
  if (h.mWidth != aP.mW || h.mHeight != aP.mH)
    return "size " + std::to_string(h.mWidth) + "x" + std::to_string(h.mHeight);
  double sum = 0;
  for (int y = 0; y < aP.mH; ++y)
    for (int x = 0; x < aP.mW; ++x) {
      uint32_t c = Hdl_Rgb(aH, x, y);
      for (int k = 0; k < 3; ++k) {
        int d = int((c >> (16 - 8 * k)) & 255) - int(aP.At(x, y, aP.mChan == 1 ? 0 : k));
        d = d < 0 ? -d : d;
        sum += d;
        if (aMeanTol < 0 && d > aTol) return "pixel " + std::to_string(x) + "," + std::to_string(y);
      }
    }
  double mean = sum / (3.0 * aP.mW * aP.mH);
  if (aMeanTol >= 0 && mean > aMeanTol) return "mean difference " + std::to_string(mean);
  return "";
}

// A picture as the PNM a tool would give.
tooltest::Pnm Pic_Pnm(const Pic &aP) {
  tooltest::Pnm n;
  n.mW = aP.mW;
  n.mH = aP.mH;
  n.mChan = 3;
  n.mMax = 255;
  for (int32_t y = 0; y < aP.mH; ++y)
    for (int32_t x = 0; x < aP.mW; ++x)
      for (int k = 0; k < 3; ++k) n.mS.push_back(uint16_t((Pic_Rgb(aP, x, y) >> (16 - 8 * k)) & 255));
  return n;
}

ImgHdl Decode_Page(const Bytes &aB, int32_t aPage) { return IMG_decompress_bitmap_mem(aB.data(), aB.size(), aPage); }

TEST_F(TiffTools, FilesOfLibtiffDecodeToItsPixels) {
  struct Case {
    const char *mSrc, *mOpts;
    int mTol;
    double mMean;
  } cases[] = {
      {"rgb", "-c none", 0, -1},          {"rgb", "-c packbits", 0, -1},     {"rgb", "-c lzw", 0, -1},
      {"rgb", "-c lzw:2", 0, -1},         {"rgb", "-B -c lzw:2", 0, -1},     {"rgb", "-c none -r 7", 0, -1},
      {"rgb", "-c none -t -w 16 -l 16", 0, -1}, {"rgb", "-B -c packbits -t -w 32 -l 16", 0, -1},
      {"rgb", "-c lzw -p separate", 0, -1},     {"rgb", "-B -c none -p separate -r 5", 0, -1},
      {"grey", "-c none", 0, -1},         {"grey", "-B -c packbits -r 3", 0, -1}, {"grey", "-c lzw:2 -r 9", 0, -1},
      {"grey", "-c lzw -t -w 48 -l 32", 0, -1},
      {"grey16", "-c none", 1, -1},       {"grey16", "-B -c none", 1, -1},   {"grey16", "-B -c lzw:2", 1, -1},
      {"grey4", "-c none", 0, -1},        {"grey4", "-c packbits -r 4", 0, -1}, {"grey2", "-c none", 0, -1},
      {"grey2", "-B -c lzw", 0, -1},
      {"pal", "-c none", 0, -1},          {"pal", "-B -c lzw", 0, -1},       {"pal", "-c packbits -t -w 16 -l 16", 0, -1},
      {"pal4", "-c none", 0, -1},
      {"bw", "-c none", 0, -1},           {"bw", "-c packbits", 0, -1},      {"bw", "-c g3", 0, -1},
      {"bw", "-c g3:2d", 0, -1},          {"bw", "-c g3:2d:fill -r 8", 0, -1}, {"bw", "-c g4", 0, -1},
      {"bw", "-B -c g4 -r 5", 0, -1},     {"bw", "-f lsb2msb -c g3:2d", 0, -1}, {"bw", "-f lsb2msb -c g4", 0, -1},
      {"bw", "-c g4 -t -w 16 -l 16", 0, -1}, {"bw", "-B -c lzw", 0, -1},
      {"photo", "-c jpeg -r 16", 0, 3.0}, {"photo", "-c jpeg:r -r 32", 0, 3.0},    {"grey", "-c jpeg -r 16", 0, 2.0},
  };
  std::string d = Dir();
  int n = 0;
  for (const Case &c : cases) {
    std::string out = d + "case" + std::to_string(n++) + ".tif";
    ASSERT_EQ(0, tooltest::Shell("tiffcp " + std::string(c.mOpts) + " " + d + c.mSrc + ".tif " + out))
        << c.mSrc << " " << c.mOpts;
    tooltest::Pnm peer;
    ASSERT_TRUE(Peer_Pixels(out, &peer, c.mMean >= 0)) << c.mSrc << " " << c.mOpts;
    Bytes file = tooltest::Load(out);
    Guard h(Decode_Page(file, 0));
    ASSERT_GE(h.mH, 0) << c.mSrc << " " << c.mOpts;
    EXPECT_EQ(Against_Peer(h.mH, peer, c.mTol, c.mMean), "") << c.mSrc << " " << c.mOpts;
  }
}

// One strip entry whose RowsPerStrip was cut below the height after
// tiffcp wrote it whole: the one strip holds every row, as libtiff's own
// pixels of the uncut file show.
TEST_F(TiffTools, OneStripWithRowsPerStripBelowTheHeight) {
  struct Case {
    const char *mSrc, *mOpts, *mRps;
  } cases[] = {
      {"rgb", "-c none", "8"},     {"rgb", "-B -c packbits", "1"}, {"rgb", "-c lzw:2", "60"},
      {"grey", "-B -c lzw", "7"},  {"grey16", "-B -c lzw:2", "2"},      {"bw", "-c g4", "8"},
      {"bw", "-c g3:2d", "5"},     {"photo", "-c jpeg", "16"},
  };
  std::string d = Dir();
  for (const Case &c : cases) {
    std::string whole = d + "whole.tif", cut = d + "cut.tif", what = std::string(c.mSrc) + " " + c.mOpts;
    ASSERT_EQ(0, tooltest::Shell("tiffcp " + std::string(c.mOpts) + " -r 100000 " + d + c.mSrc + ".tif " + whole))
        << what;
    ASSERT_EQ(0, tooltest::Shell("cp " + whole + " " + cut + " && tiffset -s 278 " + c.mRps + " " + cut)) << what;
    ASSERT_EQ(0, tooltest::Shell("tiffdump " + cut + " | grep -q 'StripOffsets (273) LONG (4) 1<'")) << what;
    tooltest::Pnm peer;
    bool jpeg = std::string(c.mOpts).find("jpeg") != std::string::npos;
    ASSERT_TRUE(Peer_Pixels(whole, &peer, jpeg)) << what;
    Guard h(Decode_Page(tooltest::Load(cut), 0));
    ASSERT_GE(h.mH, 0) << what;
    EXPECT_EQ(Against_Peer(h.mH, peer, 0, jpeg ? 3.0 : -1), "") << what;
  }
}

TEST_F(TiffTools, DeflateIsRefusedAfterTheHeader) {
  std::string d = Dir();
  ASSERT_EQ(0, tooltest::Shell("tiffcp -c zip " + d + "grey.tif " + d + "zip.tif"));
  Bytes file = tooltest::Load(d + "zip.tif");
  struct Ctx {
    int mHdrs = 0;
  } ctx;
  int32_t r = IMGLOW_decompress_bitmap_mem(
      file.data(), file.size(), 0, [](const uint8_t *, void *, int32_t, int32_t) { return 0; }, &ctx,
      [](const uint8_t *, void *aCtx) {
        ++static_cast<Ctx *>(aCtx)->mHdrs;
        return 0;
      });
  EXPECT_EQ(r, ImgErr_Compression);
  EXPECT_EQ(ctx.mHdrs, 1);
  EXPECT_EQ(Decode_Page(file, 0), ImgErr_Compression);
}

TEST_F(TiffTools, PagesOfAMultiPageFile) {
  std::string d = Dir();
  ASSERT_EQ(0, tooltest::Shell("tiffcp -c lzw " + d + "grey.tif " + d + "rgb.tif " + d + "bw.tif " + d + "multi.tif"));
  Bytes file = tooltest::Load(d + "multi.tif");
  const char *src[] = {"grey", "rgb", "bw"};
  for (int p = 0; p < 3; ++p) {
    ASSERT_EQ(0, tooltest::Shell("tiffcp " + d + "multi.tif," + std::to_string(p) + " " + d + "page.tif"));
    tooltest::Pnm peer;
    ASSERT_TRUE(Peer_Pixels(d + "page.tif", &peer));
    Guard h(Decode_Page(file, p));
    ASSERT_GE(h.mH, 0) << src[p];
    EXPECT_EQ(Against_Peer(h.mH, peer, 0), "") << src[p];
  }
  EXPECT_EQ(Decode_Page(file, 3), ImgErr_No_Page);
  tooltest::Save(d + "multi2.tif", file.data(), file.size());
  EXPECT_EQ(IMGLOW_get_pages((d + "multi2.tif").c_str()), 3);
}

TEST_F(TiffTools, FaxFilesOfFax2tiff) {
  std::string d = Dir();
  // pbmtog3 writes T.4 rows of 1728 pixels; fax2tiff re-codes them.
  ASSERT_EQ(0, tooltest::Shell("cd " + d + " && pnmpad -white -width 1728 bw.pbm > fax.pbm && pbmtog3 fax.pbm > fax.g3"));
  for (const char *opts : {"-M -5", "-M -6", "-M -8", "-M -5 -p", "-M -6 -p"}) {
    std::string out = d + "fax.tif";
    ASSERT_EQ(0, tooltest::Shell("fax2tiff " + std::string(opts) + " -o " + out + " " + d + "fax.g3")) << opts;
    tooltest::Pnm peer;
    ASSERT_TRUE(Peer_Pixels(out, &peer)) << opts;
    Guard h(Decode_Page(tooltest::Load(out), 0));
    ASSERT_GE(h.mH, 0) << opts;
    EXPECT_EQ(Against_Peer(h.mH, peer, 0), "") << opts;
  }
}

// The pages we write: libtiff's tools accept them and read the same pixels.
TEST_F(TiffTools, PagesWeWriteAreReadByLibtiff) {
  struct Case {
    int32_t mType, mBits;
    double mMean;
  } cases[] = {{0, 1, -1},  {0, 4, -1},  {0, 8, -1},  {0, 24, -1}, {7, 1, -1},   {8, 1, -1},
               {10, 1, -1}, {16, 1, -1}, {51, 1, -1}, {9, 8, -1},  {9, 24, -1},  {9, 1, -1},
               {40, 24, 6.0}, {40, 8, 3.0}};
  std::string d = Dir();
  for (const Case &c : cases) {
    Pic p = Make_Pic(75, 33, c.mBits, uint32_t(c.mType * 7 + c.mBits));
    if (c.mBits == 1) {
      p.mTable = {0x000000, 0xFFFFFF};
      for (int32_t y = 0; y < p.mH; ++y)
        for (int32_t x = 0; x < p.mW; ++x) p.At(x, y) = ((x / 5 + y / 3) % 3) != 0;
    }
    // JPEG pages of smooth pictures: a photo, and a grey ramp.
    if (c.mType == 40 && c.mBits == 24) p = Pnm_Pic(tooltest::Picture(75, 33, 3, true));
    if (c.mType == 40 && c.mBits == 8) {
      for (uint32_t i = 0; i < 256; ++i) p.mTable[i] = i * 0x010101u;
      for (int32_t y = 0; y < p.mH; ++y)
        for (int32_t x = 0; x < p.mW; ++x) p.At(x, y) = uint32_t((x * 3 + y * 2) & 255);
    }
    Guard h(Decode(Make_Bmp(p)));
    ASSERT_GE(h.mH, 0);
    std::string out = d + "ours" + std::to_string(c.mType) + "_" + std::to_string(c.mBits) + ".tif";
    remove(out.c_str());
    ASSERT_EQ(0, IMG_save_bitmap(h.mH, out.c_str(), c.mType)) << c.mType << " " << c.mBits;
    EXPECT_EQ(0, tooltest::Shell("tiffinfo " + out + " > " + out + ".info 2>&1 && ! grep -qi error " + out + ".info"))
        << c.mType << " " << c.mBits;
    EXPECT_EQ(0, tooltest::Shell("tiffdump " + out + " > /dev/null")) << c.mType;
    tooltest::Pnm peer;
    // libtiff takes the JPEG stream of a colour page for subsampled YCbCr
    // against the page's RGB: such a page is checked against its source.
    bool colourJpeg = c.mType == 40 && c.mBits == 24;
    if (colourJpeg) peer = Pic_Pnm(p);
    else ASSERT_TRUE(Peer_Pixels(out, &peer, c.mType == 40)) << c.mType << " " << c.mBits;
    EXPECT_EQ(Against_Peer(h.mH, peer, 0, c.mMean), "") << c.mType << " " << c.mBits;
    // And back through our reader.
    Guard back(IMG_decompress_bitmap(out.c_str()));
    ASSERT_GE(back.mH, 0) << c.mType << " " << c.mBits;
    EXPECT_EQ(Against_Peer(back.mH, peer, 0, c.mMean), "") << c.mType << " " << c.mBits;
  }
}

// JPEG pages of grey tables that are not the ramp (levels reversed, or a
// few levels): ImageMagick reads the one grey sample the page describes.
TEST_F(TiffTools, JpegPagesOfGreyTablesInAnyOrder) {
  for (bool reversed : {true, false}) {
    Pic p = Make_Pic(64, 32, 8, 4);
    for (uint32_t i = 0; i < 256; ++i) p.mTable[i] = (reversed ? 255 - i : (i % 16) * 17) * 0x010101u;
    for (int32_t y = 0; y < p.mH; ++y)
      for (int32_t x = 0; x < p.mW; ++x) p.At(x, y) = uint32_t(reversed ? x * 3 + y : x / 4);
    Guard h(Decode(Make_Bmp(p)));
    ASSERT_GE(h.mH, 0);
    std::string out = Dir() + (reversed ? "greyrev40.tif" : "grey16_40.tif");
    remove(out.c_str());
    ASSERT_EQ(0, IMG_save_bitmap(h.mH, out.c_str(), 40)) << reversed;
    tooltest::Pnm peer;
    ASSERT_TRUE(Peer_Pixels(out, &peer, true)) << reversed;
    EXPECT_EQ(Against_Peer(h.mH, peer, 0, 3.0), "") << reversed;
  }
}

// A palette page's colour map spans the whole 16-bit range: tiffinfo lists
// every entry as its 8-bit value times 257, and ImageMagick at 16 bits
// gives each pixel exactly that, full intensity included.
TEST_F(TiffTools, ColourMapEntriesReachFullScale) {
  for (int32_t bits : {4, 8}) {
    const int32_t n = 1 << bits;
    Pic p = Make_Pic(16, n / 16 + 1, bits, 9);
    for (int32_t i = 0; i < n; ++i) {
      const uint32_t v = uint32_t(i * 255 / (n - 1));
      p.mTable[size_t(i)] = v << 16 | (255 - v) << 8 | ((v * 7 + 1) & 255);
    }
    p.mTable[1] = 0xFF0001;   // both ends of the range in one entry
    for (int32_t y = 0; y < p.mH; ++y)
      for (int32_t x = 0; x < p.mW; ++x) p.At(x, y) = uint32_t((y * 16 + x) % n);
    Guard h(Decode(Make_Bmp(p)));
    ASSERT_GE(h.mH, 0);
    const std::string out = Dir() + "map" + std::to_string(bits) + ".tif";
    remove(out.c_str());
    ASSERT_EQ(0, IMG_save_bitmap(h.mH, out.c_str(), 0)) << bits;
    // tiffinfo -c: "   i: red green blue" per entry.
    ASSERT_EQ(0, tooltest::Shell("tiffinfo -c " + out + " > " + out + ".info 2>&1")) << bits;
    std::vector<uint8_t> info = tooltest::Load(out + ".info");
    std::string text(info.begin(), info.end());
    size_t at = text.find("Color Map:");
    ASSERT_NE(at, std::string::npos) << text;
    std::vector<std::array<unsigned, 3>> listed;
    std::istringstream lines(text.substr(at));
    std::string line;
    std::getline(lines, line);
    unsigned idx = 0, rgb[3] = {};
    while (std::getline(lines, line) && std::sscanf(line.c_str(), " %u: %u %u %u", &idx, &rgb[0], &rgb[1], &rgb[2]) == 4) {
      ASSERT_EQ(idx, listed.size());
      listed.push_back({rgb[0], rgb[1], rgb[2]});
    }
    ASSERT_EQ(listed.size(), size_t(n)) << text;
    for (int32_t i = 0; i < n; ++i) {
      const uint32_t c = p.mTable[size_t(i)];
      const std::array<unsigned, 3> want{(c >> 16) * 257, ((c >> 8) & 255) * 257, (c & 255) * 257};
      EXPECT_EQ(listed[size_t(i)], want) << bits << " entry " << i;
    }
    // ImageMagick at 16 bits a sample.
    const std::string pnm = out + ".ppm";
    ASSERT_EQ(0, tooltest::Shell("convert " + out + " -depth 16 ppm:" + pnm)) << bits;
    tooltest::Pnm peer;
    ASSERT_TRUE(tooltest::Pnm_Parse(tooltest::Load(pnm), &peer));
    ASSERT_EQ(peer.mMax, 65535);
    ASSERT_EQ(peer.mW, p.mW);
    ASSERT_EQ(peer.mH, p.mH);
    int wrong = 0;
    for (int32_t y = 0; y < p.mH; ++y)
      for (int32_t x = 0; x < p.mW; ++x) {
        const uint32_t c = p.mTable[p.At(x, y)];
        for (int k = 0; k < 3; ++k) wrong += peer.At(x, y, k) != ((c >> (16 - 8 * k)) & 255) * 257;
      }
    EXPECT_EQ(wrong, 0) << bits;
  }
}

TEST_F(TiffTools, SavingTwiceMakesTwoPagesThatLibtiffReads) {
  std::string d = Dir(), out = d + "two.tif";
  remove(out.c_str());
  Pic a = Make_Pic(41, 17, 8, 1), b = Make_Pic(23, 29, 24, 2);
  Guard ha(Decode(Make_Bmp(a))), hb(Decode(Make_Bmp(b)));
  ASSERT_EQ(0, IMG_save_bitmap(ha.mH, out.c_str(), 0));
  size_t first = tooltest::Load(out).size();
  ASSERT_EQ(0, IMG_save_bitmap(hb.mH, out.c_str(), 10 - 10));
  Bytes file = tooltest::Load(out);
  // The second IFD starts at the old end, and the first page links to it.
  EXPECT_EQ(Bytes_Get_U32(file.data() + 8 + 2 + 12 * 19, Byte_Little), first);
  EXPECT_EQ(IMGLOW_get_pages(out.c_str()), 2);
  ASSERT_EQ(0, tooltest::Shell("tiffcp " + out + ",1 " + d + "two1.tif"));
  tooltest::Pnm peer;
  ASSERT_TRUE(Peer_Pixels(d + "two1.tif", &peer));
  EXPECT_EQ(Against_Peer(hb.mH, peer, 0), "");
  Guard p1(Decode_Page(file, 1));
  ASSERT_GE(p1.mH, 0);
  EXPECT_EQ(Compare_Rgb(p1.mH, b), "");
  // A file that holds no little-endian TIFF is replaced, not written over.
  std::string other = d + "other.tif";
  Bytes junk(100000, 'M');
  tooltest::Save(other, junk.data(), junk.size());
  ASSERT_EQ(0, IMG_save_bitmap(ha.mH, other.c_str(), 0));
  Bytes fresh = tooltest::Load(other);
  EXPECT_EQ(fresh.size(), size_t(8 + 2 + 12 * 19 + 4 + 16 + 1536 + 240) + 41u * 17u);
  EXPECT_EQ(IMGLOW_get_pages(other.c_str()), 1);
}

// Small files of the kinds libtiff makes and our writers do not (T.4
// two-dimensional, tiles, separate planes, the predictor, big-endian,
// palette, JPEG): every truncation and flipped bit ends cleanly.
TEST_F(TiffTools, DamagedFilesOfLibtiffEndCleanly) {
  std::string d = Dir();
  ASSERT_EQ(0, tooltest::Shell("cd " + d + " && pnmcut 0 0 13 16 rgb.ppm > small.ppm && pnmcut 0 0 21 9 bw.pbm > "
                               "small.pbm && pnmtotiff -none small.ppm > small.tif && pnmtotiff -none small.pbm > "
                               "smallbw.tif && pnmtotiff -none -truecolor small.ppm > small.tif && convert small.ppm -colors 7 -type Palette -compress none smallpal.tif"));
  struct Case {
    const char *mSrc, *mOpts;
  } cases[] = {{"smallbw", "-c g3:2d -r 4"}, {"smallbw", "-B -c g4 -t -w 16 -l 16"}, {"small", "-c lzw:2 -p separate"},
               {"small", "-B -c packbits -t -w 16 -l 16"}, {"smallpal", "-c lzw"}, {"small", "-c jpeg -r 16"},
               {"smallbw", "-f lsb2msb -c g3 -r 3"}};
  Codes codes = Damaged_Codes();
  codes.push_back(ImgErr_Compression);
  struct Limits {
    Limits() { Img_Set_Decode_Limits(1 << 20, 16 << 20); }
    ~Limits() { Img_Set_Decode_Limits(0, 0); }
  } small;
  for (const Case &c : cases) {
    std::string out = d + "hostile.tif";
    ASSERT_EQ(0, tooltest::Shell("tiffcp " + std::string(c.mOpts) + " " + d + c.mSrc + ".tif " + out)) << c.mOpts;
    Bytes f = tooltest::Load(out);
    ASSERT_GE(Decode_Clean(f, codes), 0) << c.mOpts;
    for (size_t n = 0; n < f.size(); ++n) Decode_Clean(Bytes(f.begin(), f.begin() + long(n)), codes);
    for (size_t i = 0; i < f.size(); i += 2)
      for (int bit = 0; bit < 8; ++bit) {
        Bytes b = f;
        b[i] ^= uint8_t(1 << bit);
        Decode_Clean(b, codes);
      }
  }
}

// Raw CCITT streams between netpbm and us: pbmtog3's T.4 rows into a
// handle, and our Group 3 rows back through g3topbm.
TEST_F(TiffTools, RawGroup3StreamsWithNetpbm) {
  std::string d = Dir();
  ASSERT_EQ(0, tooltest::Shell("cd " + d + " && pnmpad -white -width 1728 bw.pbm > fax.pbm && pbmtog3 fax.pbm > "
                               "fax.g3 && pamdepth 255 fax.pbm > fax.pgm"));
  tooltest::Pnm want;
  ASSERT_TRUE(tooltest::Pnm_Parse(tooltest::Load(d + "fax.pgm"), &want));
  Bytes g3 = tooltest::Load(d + "fax.g3");
  Img_Mem_Stream_Open_Read(g3.data(), g3.size());
  Guard h(IMG_decompress_fax(Img_Mem_Fd, 1728, 0, 3, 1));
  ASSERT_GE(h.mH, 0);
  EXPECT_EQ(Against_Peer(h.mH, want, 0), "");
  // Ours, most significant bit first (type 53), through g3topbm.
  Bytes ours = Save_Mem(h.mH, 53);
  tooltest::Save(d + "ours.g3", ours.data(), ours.size());
  ASSERT_EQ(0, tooltest::Shell("g3topbm " + d + "ours.g3 | pamdepth 255 > " + d + "ours.pgm"));
  tooltest::Pnm back;
  ASSERT_TRUE(tooltest::Pnm_Parse(tooltest::Load(d + "ours.pgm"), &back));
  EXPECT_EQ(Against_Peer(h.mH, back, 0), "");
  // Our Group 4 stream (type 52) as libtiff reads it, wrapped by fax2tiff.
  Bytes g4 = Save_Mem(h.mH, 52);
  tooltest::Save(d + "ours.g4", g4.data(), g4.size());
  ASSERT_EQ(0, tooltest::Shell("fax2tiff -4 -M -X 1728 -o " + d + "ours4.tif " + d + "ours.g4"));
  tooltest::Pnm peer;
  ASSERT_TRUE(Peer_Pixels(d + "ours4.tif", &peer));
  // fax2tiff takes the EOL codes after the end of the block for white rows.
  int32_t rows = Hdl_Hdr(h.mH).mHeight;
  ASSERT_GE(peer.mH, rows);
  for (size_t i = size_t(rows) * size_t(peer.mW) * size_t(peer.mChan); i < peer.mS.size(); ++i) ASSERT_EQ(peer.mS[i], 255);
  peer.mH = rows;
  EXPECT_EQ(Against_Peer(h.mH, peer, 0), "");
}

// Group 3 pages of libtiff with one bit flipped in their strip: the page
// still opens, and decoding goes on at the next EOL, so nearly always only
// the damaged row (and two-dimensional rows coded against it) differ from
// libtiff's pixels of the whole page.
TEST_F(TiffTools, DamagedGroup3RowsCostOnlyTheirRows) {
  std::string d = Dir();
  for (const char *opts : {"-c g3", "-c g3:2d", "-c g3:2d:fill"}) {
    std::string out = d + "damaged.tif";
    ASSERT_EQ(0, tooltest::Shell("tiffcp -r 1000 " + std::string(opts) + " " + d + "bw.tif " + out)) << opts;
    tooltest::Pnm peer;
    ASSERT_TRUE(Peer_Pixels(out, &peer)) << opts;
    Bytes f = tooltest::Load(out);
    // tiffcp puts the one strip (some 290 bytes) right behind the header
    // and the directory after it.
    ASSERT_GT(Bytes_Get_U32(f.data() + 4, Byte_Little), 250u) << opts;
    int32_t tries = 0, few = 0;
    for (size_t at : {size_t(60), size_t(120), size_t(180), size_t(240)})
      for (int bit = 0; bit < 8; ++bit, ++tries) {
        Bytes g = f;
        g[at] ^= uint8_t(1 << bit);
        Guard h(Decode_Page(g, 0));
        ASSERT_GE(h.mH, 0) << opts << " byte " << at << " bit " << bit;
        int32_t bad = 0;
        for (int32_t y = 0; y < peer.mH; ++y) {
          bool differs = false;
          for (int32_t x = 0; x < peer.mW && !differs; ++x) differs = (Hdl_Rgb(h.mH, x, y) & 255) != peer.At(x, y, 0);
          bad += differs;
        }
        few += bad <= 2;
      }
    EXPECT_GE(few * 4, tries * 3) << opts;
  }
}

// Bilevel pages at the coders' limits, as libtiff reads them: one pixel
// wide, widths off the byte, runs past the largest make-up code (2560) and
// past 65535, all-white and all-black rows, a lone last pixel; and a
// picture whose colour table has white first.
TEST_F(TiffTools, BilevelPagesAtTheLimitsReadByLibtiff) {
  std::string d = Dir();
  for (int32_t w : {1, 13, 2600, 70000}) {
    for (bool whiteFirst : {false, true}) {
      Pic p = Make_Pic(w, 6, 1, uint32_t(w));
      p.mTable = whiteFirst ? std::vector<uint32_t>{0xFFFFFF, 0x000000} : std::vector<uint32_t>{0x000000, 0xFFFFFF};
      uint32_t white = whiteFirst ? 0 : 1;
      for (int32_t y = 0; y < p.mH; ++y)
        for (int32_t x = 0; x < p.mW; ++x) {
          bool ink = y == 1 || (y == 2 && x >= w / 2) || (y == 3 && (x * 7 / 3) % 2) || (y == 4 && x == w - 1);
          p.At(x, y) = ink ? white ^ 1 : white;
        }
      Guard h(Decode(Make_Bmp(p)));
      ASSERT_GE(h.mH, 0);
      for (int32_t type : {0, 7, 8, 10, 16, 51}) {
        std::string what = std::to_string(w) + (whiteFirst ? " white first" : "") + " type " + std::to_string(type);
        std::string out = d + "limits.tif";
        remove(out.c_str());
        ASSERT_EQ(0, IMG_save_bitmap(h.mH, out.c_str(), type)) << what;
        tooltest::Pnm peer;
        ASSERT_TRUE(Peer_Pixels(out, &peer)) << what;
        EXPECT_EQ(Against_Peer(h.mH, peer, 0), "") << what;
        Guard back(IMG_decompress_bitmap(out.c_str()));
        ASSERT_GE(back.mH, 0) << what;
        EXPECT_EQ(Against_Peer(back.mH, peer, 0), "") << what;
      }
    }
  }
}

// libtiff's bilevel codings of a page 5000 wide with runs past 2560, in
// one strip and in several, decode to libtiff's pixels.
TEST_F(TiffTools, WideBilevelPagesOfLibtiff) {
  std::string d = Dir();
  Pic p = Make_Pic(5000, 8, 1, 4);
  p.mTable = {0x000000, 0xFFFFFF};
  for (int32_t y = 0; y < p.mH; ++y)
    for (int32_t x = 0; x < p.mW; ++x) p.At(x, y) = y % 2 == 0 ? x < 4000 - y * 300 : (x / 3) % 5 != 0;
  Guard h(Decode(Make_Bmp(p)));
  ASSERT_GE(h.mH, 0);
  std::string base = d + "wide.tif";
  remove(base.c_str());
  ASSERT_EQ(0, IMG_save_bitmap(h.mH, base.c_str(), 0));
  for (const char *opts : {"-c g3", "-c g3:2d", "-c g3:2d:fill", "-c g4", "-f lsb2msb -c g3", "-c g4 -r 3",
                           "-c g3:2d -r 2", "-c packbits"}) {
    std::string out = d + "wide_out.tif";
    ASSERT_EQ(0, tooltest::Shell("tiffcp " + std::string(opts) + " " + base + " " + out)) << opts;
    tooltest::Pnm peer;
    ASSERT_TRUE(Peer_Pixels(out, &peer)) << opts;
    EXPECT_EQ(Against_Peer(h.mH, peer, 0), "") << opts;
    Guard back(IMG_decompress_bitmap(out.c_str()));
    ASSERT_GE(back.mH, 0) << opts;
    EXPECT_EQ(Against_Peer(back.mH, peer, 0), "") << opts;
  }
}
}  // namespace

}  // namespace tiff_posix_test
