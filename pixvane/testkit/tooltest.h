// Helpers of the differential tests that run Debian's image tools: a scratch
// folder, running a shell command, whole files, PNM images and pseudo-random
// test pictures. Native only.
#pragma once

#include <dlfcn.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace tooltest {

// A function of a peer library loaded at run time (dlopen), so that the
// library under test never links it; a missing one ends the program.
template <class F>
F Sym(void *aLib, const char *aName) {
  void *p = aLib ? dlsym(aLib, aName) : nullptr;
  if (!p) {
    fprintf(stderr, "missing %s\n", aName);
    abort();
  }
  return reinterpret_cast<F>(p);
}

inline std::string Scratch() {
  static std::string dir;
  if (dir.empty()) {
    char tmpl[] = "/tmp/pixvane-tools-XXXXXX";
    dir = mkdtemp(tmpl);
  }
  return dir + "/";
}

inline int Shell(const std::string &aCmd) { return std::system((aCmd + " 2>/dev/null").c_str()); }

inline std::vector<uint8_t> Load(const std::string &aPath) {
  std::vector<uint8_t> v;
  if (FILE *f = fopen(aPath.c_str(), "rb")) {
    uint8_t buf[65536];
    size_t n;
    while ((n = fread(buf, 1, sizeof buf, f)) > 0) v.insert(v.end(), buf, buf + n);
    fclose(f);
  }
  return v;
}

inline void Save(const std::string &aPath, const void *aData, size_t aLen) {
  FILE *f = fopen(aPath.c_str(), "wb");
  fwrite(aData, 1, aLen, f);
  fclose(f);
}

// A binary PNM (P5 grey or P6 colour), samples widened to 16 bits.
struct Pnm {
  int mW = 0, mH = 0, mChan = 0, mMax = 0;
  std::vector<uint16_t> mS;
  uint16_t At(int x, int y, int c) const { return mS[(size_t(y) * mW + x) * mChan + c]; }
};

inline bool Pnm_Parse(const std::vector<uint8_t> &aB, Pnm *aOut) {
  size_t p = 0;
  auto num = [&]() {
    while (p < aB.size() && (aB[p] == ' ' || aB[p] == '\n' || aB[p] == '\r' || aB[p] == '\t' || aB[p] == '#')) {
      if (aB[p] == '#')
        while (p < aB.size() && aB[p] != '\n') p++;
      else
        p++;
    }
    int v = 0;
    while (p < aB.size() && aB[p] >= '0' && aB[p] <= '9') v = v * 10 + (aB[p++] - '0');
    return v;
  };
  if (aB.size() < 3 || aB[0] != 'P' || (aB[1] != '5' && aB[1] != '6')) return false;
  aOut->mChan = aB[1] == '5' ? 1 : 3;
  p = 2;
  aOut->mW = num();
  aOut->mH = num();
  aOut->mMax = num();
  p++;
  size_t n = size_t(aOut->mW) * aOut->mH * aOut->mChan;
  int bytes = aOut->mMax > 255 ? 2 : 1;
  if (p + n * bytes > aB.size()) return false;
  aOut->mS.resize(n);
  for (size_t i = 0; i < n; i++)
    aOut->mS[i] = bytes == 2 ? uint16_t(aB[p + 2 * i] << 8 | aB[p + 2 * i + 1]) : aB[p + i];
  return true;
}

inline void Pnm_Write(const std::string &aPath, const Pnm &aImg) {
  std::string head = std::string(aImg.mChan == 1 ? "P5\n" : "P6\n") + std::to_string(aImg.mW) +
                     " " + std::to_string(aImg.mH) + "\n" + std::to_string(aImg.mMax) + "\n";
  std::vector<uint8_t> b(head.begin(), head.end());
  for (uint16_t s : aImg.mS) {
    if (aImg.mMax > 255) b.push_back(uint8_t(s >> 8));
    b.push_back(uint8_t(s));
  }
  Save(aPath, b.data(), b.size());
}

// A picture with smooth areas, edges and noise: like a photo (aPhoto) or
// like a drawing (flat colours and lines).
inline Pnm Picture(int aW, int aH, int aChan, bool aPhoto, uint32_t aSeed = 7) {
  Pnm img;
  img.mW = aW;
  img.mH = aH;
  img.mChan = aChan;
  img.mMax = 255;
  img.mS.resize(size_t(aW) * aH * aChan);
  uint32_t s = aSeed;
  for (int y = 0; y < aH; y++)
    for (int x = 0; x < aW; x++)
      for (int c = 0; c < aChan; c++) {
        s = s * 1664525u + 1013904223u;
        int v;
        if (aPhoto) {
          v = (x * (c + 1) * 255 / (aW + 1) + y * (3 - c) * 255 / (aH + 1)) / 2 + int((s >> 24) & 15) - 8;
          if (((x / 37) + (y / 29)) % 5 == 0) v = 255 - v;
        } else {
          v = ((x / 64 + y / 48) % 4) * 60 + c * 20;
          if (x % 97 == 0 || y % 83 == 0 || (x + y) % 151 == 0) v = 0;
        }
        img.mS[(size_t(y) * aW + x) * aChan + c] = uint16_t(v < 0 ? 0 : v > 255 ? 255 : v);
      }
  return img;
}

}  // namespace tooltest
