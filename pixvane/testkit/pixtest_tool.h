// Helpers of the differential tests that run netpbm and ImageMagick on the
// library's test pictures: a scratch folder per test suite, the picture as
// a PPM for the tools, and a tool's PNM output compared with the picture.
// Native only.
#pragma once

#include <gtest/gtest.h>

#include <unistd.h>

#include <cctype>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "pixtest_file.h"

namespace pixtest {

inline bool Have(const char *aTool) {
  std::string cmd = std::string("command -v ") + aTool + " >/dev/null 2>&1";
  return std::system(cmd.c_str()) == 0;
}

inline int Shell(const std::string &aCmd) { return std::system((aCmd + " 2>/dev/null").c_str()); }

// A scratch folder for the tools' files, made once per test suite.
class ToolDiff : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    char tmpl[] = "/tmp/pixdiff_XXXXXX";
    ASSERT_NE(mkdtemp(tmpl), nullptr);
    Dir() = tmpl;
  }
  static void TearDownTestSuite() { std::system(("rm -rf " + Dir()).c_str()); }
  static std::string &Dir() {
    static std::string d;
    return d;
  }
  static std::string Path(const std::string &aName) { return Dir() + "/" + aName; }
  // Fails the test unless every tool is installed.
  static void Need(std::initializer_list<const char *> aTools) {
    for (const char *t : aTools) ASSERT_TRUE(Have(t)) << t << " is not installed";
  }
};

// The picture as a binary PPM.
inline void Write_Ppm(const Pic &aP, const std::string &aPath) {
  std::ostringstream s;
  s << "P6\n" << aP.mW << " " << aP.mH << "\n255\n";
  std::string head = s.str();
  Bytes b(head.begin(), head.end());
  for (int32_t y = 0; y < aP.mH; ++y)
    for (int32_t x = 0; x < aP.mW; ++x) {
      uint32_t c = Pic_Rgb(aP, x, y);
      b.push_back(uint8_t(c >> 16));
      b.push_back(uint8_t(c >> 8));
      b.push_back(uint8_t(c));
    }
  Write_File(aPath, b);
}

// Reads a PBM, PGM or PPM (raw forms, maxval 255) as 0xRRGGBB pixels.
inline bool Read_Pnm(const std::string &aPath, int32_t *aW, int32_t *aH, std::vector<uint32_t> *aPix) {
  Bytes b = Read_File(aPath);
  size_t i = 0;
  auto token = [&]() {
    std::string t;
    while (i < b.size()) {
      if (b[i] == '#') {
        while (i < b.size() && b[i] != '\n') ++i;
      } else if (isspace(b[i])) {
        if (!t.empty()) break;
        ++i;
      } else {
        t += char(b[i++]);
      }
    }
    return t;
  };
  std::string magic = token();
  *aW = std::atoi(token().c_str());
  *aH = std::atoi(token().c_str());
  int maxval = magic == "P4" ? 1 : std::atoi(token().c_str());
  ++i;
  if (maxval != 255 && magic != "P4") return false;
  aPix->clear();
  for (int32_t y = 0; y < *aH; ++y)
    for (int32_t x = 0; x < *aW; ++x) {
      if (magic == "P4") {
        size_t at = i + size_t(y) * size_t((*aW + 7) / 8) + size_t(x / 8);
        if (at >= b.size()) return false;
        aPix->push_back(((b[at] >> (7 - x % 8)) & 1) ? 0 : 0xFFFFFF);
      } else if (magic == "P5") {
        size_t at = i + size_t(y) * size_t(*aW) + size_t(x);
        if (at >= b.size()) return false;
        aPix->push_back(b[at] * 0x010101u);
      } else if (magic == "P6") {
        size_t at = i + 3 * (size_t(y) * size_t(*aW) + size_t(x));
        if (at + 2 >= b.size()) return false;
        aPix->push_back((uint32_t(b[at]) << 16) | (uint32_t(b[at + 1]) << 8) | b[at + 2]);
      } else {
        return false;
      }
    }
  return true;
}

inline std::string Compare_Pnm(const std::string &aPath, const Pic &aP) {
  int32_t w = 0, h = 0;
  std::vector<uint32_t> px;
  if (!Read_Pnm(aPath, &w, &h, &px)) return "unreadable peer output";
  if (w != aP.mW || h != aP.mH) return "size " + std::to_string(w) + "x" + std::to_string(h);
  for (int32_t y = 0; y < h; ++y)
    for (int32_t x = 0; x < w; ++x)
      if (px[size_t(y * w + x)] != Pic_Rgb(aP, x, y))
        return "pixel " + std::to_string(x) + "," + std::to_string(y);
  return "";
}

// A picture over a palette of 2^bits distinct colours (two gray levels
// for one bit, which netpbm keeps as black and white).
inline Pic Palette_Pic(int32_t aW, int32_t aH, int32_t aBits, uint32_t aSeed) {
  Pic p = Make_Pic(aW, aH, aBits, aSeed);
  if (aBits == 1) p.mTable = {0x000000, 0xFFFFFF};
  for (size_t i = 0; i < p.mTable.size() && aBits > 1; ++i) p.mTable[i] = (p.mTable[i] & 0xFFFF00) | uint32_t(i);
  return p;
}

// A picture over aColours distinct colours: 8-bit up to 256 colours, else a
// 24-bit picture of colours that mostly differ.
inline Pic Colours_Pic(int32_t aW, int32_t aH, uint32_t aColours, uint32_t aSeed) {
  Pic p = Palette_Pic(aW, aH, aColours > 256 ? 24 : 8, aSeed);
  if (aColours <= 256)
    for (auto &v : p.mPix) v %= aColours;
  return p;
}

}  // namespace pixtest
